// Every pattern entry a class's moves and objects run, tried alone: the
// sample data with only that entry changed - every length from empty to one
// frame short of the sample's, each with the sample's durations, with every
// duration 0 and with every duration one unit - held as the game holds what
// it loads. The move is started as the class starts it, next to a standing
// opponent, and the battle plays on: within a bound the fighter must be
// free again, not kept in the air, with the opponent let go and the
// objects the move spawned ended.
//
// The entries come from the class's own code: the moves its input handling
// starts (every command, stick and button from a stand, a jump and an air
// reaction, with a full meter and boost gauge, again in each mode a move
// leaves the class in, and next to the opponent for the throws), the
// cancels it starts once an attack's hit connected on the idle opponent
// (every input at the first tick after the hit's stop, and at the first
// cancellable one), the reactions and guards the hit decision starts (the
// reaction numbers every class's attacks name, and the defaults), and every
// move and object those run until the fighter is free; and what starts in
// a move that loops (woldane's hover, a run), by input and by the stick it
// reads. Entries nothing starts or runs are listed, not tried (a table
// holds the list each file is expected to give), and so are the attacks
// that never connect.
//
// A case passes when its move started, the fighter came free and its entry
// was shown: the fighter or one of its objects in it at the end of a tick
// (an entry too short to outlast a tick counts when the start entered it;
// one that another move or an object enters is listed). Every case starts
// from the same battle state, which each reset checks, so a case run alone
// (VDR_EVERY_ENTRY_CASES) comes to what it came to in its shard.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "characters/common/move_select.h"
#include "characters/korrin/korrin.h"
#include "characters/roster.h"
#include "core/command_code.h"
#include "core/pattern.h"
#include "core/state_hash.h"
#include "platform/crandom.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/fighter_states.h"
#include "tests/support/sample_folder.h"
#include "tests/support/temp_dir.h"

namespace {

namespace M = MoveNumber;
using class_fixture::ClassBattle;
using fighter_states::Held;
using fighter_states::IdlePose;
using fighter_states::IdOf;

// Ticks a case may take to be free again, and to stay airborne in a row
// (gorvane's longest super runs some 1,600 ticks; lisquet glides down from
// its high jump for 1,400).
constexpr int kFreeTicks = 3000;
// The objects it spawned may play on after it (woldane's capture drop plays
// its scene's long waiting frames out when the scene ends early).
constexpr int kObjectTicks = 6000;
constexpr int kAirborneTicks = 2400;
// The opponent stands this far in front; nearer for a throw (every class's
// throw range is above kThrowGap) and for an attack that misses at kGap.
constexpr double kGap = 60;
constexpr double kThrowGap = 20;
constexpr double kNearGap = 36;
// Far enough for the far normals (a stand B that leaps in, say).
constexpr double kFarGap = 120;
// From the jump's top most air attacks pass over a standing opponent: they
// are tried for a connect from this height too.
constexpr double kLowAirY = -30;
// Every entry's level in a cancel's context: above every cancel level.
constexpr int16_t kOpenLevel = 9;
// Ticks an attack may take to connect on the idle opponent.
constexpr int kConnectTicks = 200;
// Ticks a start holds the stick on the pad (a walk, a flight): long enough
// to run through the frames of the move the stick keeps.
constexpr int kHoldTicks = 120;
// Modes past the first that a class's moves may leave it in, tried at most.
constexpr int kMaxModes = 6;

enum class Durations : uint8_t { Sample, Zero, OneUnit };
constexpr Durations kDurations[] = {Durations::Sample, Durations::Zero, Durations::OneUnit};

const char* DurationsName(Durations d) {
  switch (d) {
    case Durations::Sample: return "SampleDurations";
    case Durations::Zero: return "Duration0";
    case Durations::OneUnit: return "DurationOneUnit";
  }
  return "?";
}

// A pattern file of a class: its own, or korrin's second.
struct File {
  RosterClass cls;
  bool second;
  const char* Word() const { return second ? "korrin2" : RosterOf(cls).dir; }
};

// Each file's cases are run in two halves (every second case), so that the
// largest files do not hold up a parallel run.
constexpr int kHalves = 2;

struct Shard {
  File file;
  Durations durations;
  int half;
};

std::string ShardName(const Shard& s) {
  return std::string(s.file.Word()) + "_" + DurationsName(s.durations) + "_" +
         std::to_string(s.half + 1);
}

void PrintTo(const Shard& s, std::ostream* os) { *os << ShardName(s); }

std::vector<Shard> AllShards() {
  std::vector<Shard> shards;
  for (Durations d : kDurations) {
    for (int c = 0; c < kRosterClassCount; ++c) {
      const auto cls = static_cast<RosterClass>(c);
      for (int h = 0; h < kHalves; ++h) {
        shards.push_back({{cls, false}, d, h});
        if (cls == RosterClass::Korrin) shards.push_back({{cls, true}, d, h});
      }
    }
  }
  return shards;
}

// --- the tables a case edits ---

struct Tables {
  SequenceEntry* sequences;
  PatternEntry* patterns;
};

Tables TablesOf(CharacterBase& f, const File& file) {
  if (auto* k = dynamic_cast<KorrinCharacter*>(&f)) {
    if (file.second) return {k->altSequenceTable, k->altPatternTable};
    return {k->primarySequenceTable, k->primaryPatternTable};
  }
  return {f.sequenceTable, f.patternTable};
}

// Whether the fighter runs the tables of `file` now.
bool Running(const CharacterBase& f, const Tables& t) { return f.patternTable == t.patterns; }

// Moves whose code ends a frame of this many ticks, or fewer, in the update
// it starts: tulk's air strikes run their frames three ticks short.
struct FleetingFrames {
  const char* word;
  int entry;
  int ticks;
};
constexpr FleetingFrames kFleetingFrames[] = {{"tulk", 250, 3}, {"tulk", 252, 3}};

int FleetingTicks(const char* word, int entry) {
  for (const FleetingFrames& f : kFleetingFrames) {
    if (f.entry == entry && std::strcmp(f.word, word) == 0) return f.ticks;
  }
  return 0;
}

// The fighter or one of its live objects in `entry`.
bool Shows(const CharacterBase& f, int entry) {
  if (f.moveNumber == entry) return true;
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == entry) return true;
  }
  return false;
}

struct SavedEntry {
  std::vector<SpriteFrame> sprites;
  std::vector<FrameRecord> records;
};

// The loaded sample tables, to put each edited entry back.
std::vector<SavedEntry> Save(const Tables& t) {
  std::vector<SavedEntry> saved(kMoveTableSize);
  for (int i = 0; i < kMoveTableSize; ++i) {
    const SequenceEntry& s = t.sequences[i];
    const PatternEntry& p = t.patterns[i];
    saved[i].sprites.assign(s.frames, s.frames + s.frameCount);
    saved[i].records.assign(p.frames, p.frames + p.frameCount);
  }
  return saved;
}

void Put(const Tables& t, int entry, const SavedEntry& e, size_t frames, Durations d) {
  SequenceEntry& s = t.sequences[entry];
  PatternEntry& p = t.patterns[entry];
  s.AllocFrames(static_cast<int32_t>(frames));
  p.AllocFrames(static_cast<int32_t>(std::min(frames, e.records.size())));
  for (size_t j = 0; j < frames; ++j) {
    s.frames[j] = e.sprites[j];
    if (d == Durations::Zero) s.frames[j].duration = 0;
    if (d == Durations::OneUnit) s.frames[j].duration = kTicksPerDurationUnit;
  }
  for (size_t j = 0; j < p.frameCount; ++j) p.frames[j] = e.records[j];
}

// The loader's hold, as a class's loading applies it after reading the file.
void HoldAsLoaded(const CharacterBase& f, const File& file, const Tables& t) {
  EntryNeeds needs;
  f.NeededFrames(file.Word(), needs);
  HoldLastFrames(needs, t.sequences, t.patterns);
}

// --- how a move starts ---

// The fighter's state before its input handling runs.
enum class Place : uint8_t { Ground, Jump, AirReaction };
const char* PlaceName(Place p) {
  return p == Place::Ground ? "ground" : p == Place::Jump ? "jump" : "air reaction";
}

struct AirPose {
  uint16_t move = M::JumpUp, frame = 0, frameTimer = 0;
  double y = -80, vx = 0, vy = 0, ay = 0;
};

struct Input {
  int16_t command = CommandCode::None;
  int8_t stickX = 0, stickY = 0;
  uint8_t buttons = 0;
};

// A move started from a stand or a jump (mode 0) and played to a point
// where input is read again, the context of what starts from there: an
// attack till its hit connected (`cancellable`: and its frame is
// cancellable), the context of a cancel; or a move that loops (woldane's
// hover, a run) till it does, the context of what starts in it. The point
// is found by what happens, not by a tick count, so that it stands
// whatever the edited entry does to the ticks before it.
struct Prelude {
  enum Point : uint8_t { Connect, Loop } point = Connect;
  Place place = Place::Ground;
  Input input;
  uint16_t move = 0;
  uint16_t ticks = 0;  // as found; 0: no prelude
  bool cancellable = false;
  bool low = false;  // an air attack started at kLowAirY, not at the jump's top
  bool loopsInAir = false;  // a loop's point falls in the air
};

// The prelude's point of a connect: the hit connected (not countered), and
// neither the hit's stop nor a freeze keeps the input handling from running.
bool AtPoint(const CharacterBase& f, bool cancellable) {
  if (f.attackResult < AttackResult::Guarded || !selection::Connected(f)) return false;
  if (f.hitstop != 0 || f.Opponent()->opponentFreeze != 0) return false;
  return !cancellable || selection::Cancellable(f);
}

// The prelude's point of a loop: in the move (airborne, or one not idle:
// a run), whose frame went back since the last tick.
bool LoopedAt(const CharacterBase& f, uint16_t move, uint16_t frameBefore) {
  return f.moveNumber == move && (f.y < 0 || !fighter_states::IdlePose(move)) &&
         f.frame < frameBefore && f.hitstop == 0;
}

// A start: the input handling's (a place and an input, maybe after a
// prelude), or the hit decision's (a reaction or guard with the attack
// record it comes from).
struct Start {
  enum Kind : uint8_t { ByInput, ByHit, ByGuard } kind = ByInput;
  int mode = 0;
  Place place = Place::Ground;
  Input input;
  uint16_t move = 0;
  FrameRecord hit;
  double gap = kGap;
  Prelude prelude;
  // It leaves the class in a mode whose objects stay (korrin's item lies
  // until picked up): free once standing.
  bool keepsObjects = false;
  // The stick held on the pad (button:: bits) for kHoldTicks from the
  // start: the poses the stick keeps (a walk, the crouch) and the moves a
  // move's own step starts by the stick (woldane's flights from its hover).
  // `holdOnly`: the hold is the whole start, at the prelude's point.
  uint8_t hold = 0;
  bool holdOnly = false;
};

// A start by input at a prelude's point, `gap` from the opponent.
Start PreludeStart(const Prelude& p, uint16_t move, double gap) {
  Start s;
  s.kind = Start::ByInput;
  s.place = p.place;
  s.move = move;
  s.gap = gap;
  s.prelude = p;
  return s;
}

uint8_t StickMask(int8_t x, int8_t y) {
  return static_cast<uint8_t>((x > 0 ? button::Right : 0) | (x < 0 ? button::Left : 0) |
                              (y > 0 ? button::Down : 0) | (y < 0 ? button::Up : 0));
}

// Where a start finds the fighter, for trying each move once per place: on
// the ground (a run's loop too), or in the air (woldane's hover starts the
// air moves a jump does).
int Where(const Start& s) {
  const bool ground = s.prelude.point == Prelude::Loop ? !s.prelude.loopsInAir
                                                       : s.place == Place::Ground;
  return ground ? 0 : 1;
}

std::string StartName(const Start& s) {
  char text[240];
  if (s.kind != Start::ByInput) {
    std::snprintf(text, sizeof text, "%u %s %s%s", s.move, s.kind == Start::ByHit ? "hit" : "guard",
                  s.place == Place::Ground ? "on the ground" : "in the air",
                  (s.hit.attackFlags & AttackFlags::KnockdownVariant) ? ", landing's other pose"
                                                                       : "");
    return text;
  }
  if (s.holdOnly) {
    std::snprintf(text, sizeof text, "%u from %s (mode %d, the pad %x held %d ticks)", s.move,
                  PlaceName(s.place), s.mode, s.hold, kHoldTicks);
  } else {
    std::snprintf(text, sizeof text, "%u from %s (mode %d, command %d stick %d,%d buttons %x)",
                  s.move, PlaceName(s.place), s.mode, s.input.command, s.input.stickX,
                  s.input.stickY, s.input.buttons);
  }
  if (s.prelude.ticks > 0) {
    const size_t n = std::strlen(text);
    std::snprintf(text + n, sizeof text - n,
                  " %d ticks into %u%s (command %d stick %d,%d buttons %x), %s", s.prelude.ticks,
                  s.prelude.move, s.prelude.low ? " from low" : "", s.prelude.input.command,
                  s.prelude.input.stickX, s.prelude.input.stickY, s.prelude.input.buttons,
                  s.prelude.point == Prelude::Loop ? "at its loop" : "levels open");
  }
  if (s.gap != kGap) {
    const size_t n = std::strlen(text);
    std::snprintf(text + n, sizeof text - n, " %g px apart", s.gap);
  }
  if (s.hold != 0 && !s.holdOnly) {
    const size_t n = std::strlen(text);
    std::snprintf(text + n, sizeof text - n, ", the pad %x held %d ticks", s.hold, kHoldTicks);
  }
  return text;
}

uint64_t ClassHash(const CharacterBase& f) {
  StateHash h;
  f.HashClassState(h);
  return h.Value();
}

// The reactions every class's attacks name, on the ground and in the air,
// each with the first attack record naming it; the defaults of the hit
// decision with a plain record.
struct HitStarts {
  std::map<uint16_t, FrameRecord> ground, air;
};

const HitStarts& HitStartsOfAllClasses() {
  static const HitStarts starts = [] {
    HitStarts s;
    FrameRecord plain;
    plain.hitVx = -3;
    plain.hitVy = -4;
    plain.recoveryDelay = 20;
    plain.defenderHitstop = 8;
    for (uint16_t m = M::StandHitLight; m <= M::CrouchHitHeavy; ++m) s.ground.emplace(m, plain);
    s.air.emplace(M::AirHit, plain);
    std::vector<const char*> words;
    for (int c = 0; c < kRosterClassCount; ++c) {
      words.push_back(RosterOf(static_cast<RosterClass>(c)).dir);
    }
    words.push_back("korrin2");
    for (const char* w : words) {
      for (const sample_data::PatternEntryData& e : sample_data::CharacterPattern(w)) {
        for (const sample_data::PatternFrame& f : e.frames) {
          FrameRecord r;
          r.hitVx = static_cast<float>(static_cast<int16_t>(f.hitVx) / -100.0);
          r.hitVy = static_cast<float>(static_cast<int16_t>(f.hitVy) / 100.0);
          r.recoveryDelay = static_cast<int16_t>(f.recoveryDelay);
          r.attackFlags = static_cast<uint16_t>(f.attackFlags);
          r.defenderHitstop = static_cast<int16_t>(f.defenderHitstop);
          if (f.airHitMove >= 1 && f.airHitMove < M::FirstAttack) s.air.emplace(f.airHitMove, r);
          if (f.groundHitMove >= 1 && f.groundHitMove < M::FirstAttack) {
            s.ground.emplace(f.groundHitMove, r);
          }
        }
      }
    }
    return s;
  }();
  return starts;
}

constexpr uint16_t kGroundGuards[] = {M::StandGuardLight, M::StandGuardMedium,
                                      M::StandGuardHeavy, M::CrouchGuardLight,
                                      M::CrouchGuardMedium, M::CrouchGuardHeavy,
                                      M::JustGuardStand,   M::JustGuardCrouch};
constexpr uint16_t kAirGuards[] = {M::AirGuard, M::JustGuardAir};

// --- one battle per shard, reset for every case ---

class EntryBattle {
 public:
  EntryBattle(const File& file, const std::string& folder) : file_(file) {
    battle_harness::BattleSetup setup;
    setup.characterId[0] = setup.characterId[1] = IdOf(file.cls);
    setup.drawEveryFrame = false;
    setup.hashTicks = false;
    b_ = std::make_unique<ClassBattle>(setup, folder);
    if (!b_->Ok()) return;
    b_->RunToFight();
    tables_ = TablesOf(Me(), file);
    saved_ = Save(tables_);
    for (int i = 0; i < kMoveTableSize; ++i) levels_.push_back(tables_.patterns[i].level);
    b_->h->OnEveryTick([this](battle_harness::BattleHarness&, uint32_t) { Tick(); });
  }

  bool Ok() const { return b_ && b_->Ok() && tables_.sequences != nullptr; }
  CharacterBase& Me() { return *b_->fighter[0]; }
  CharacterBase& Other() { return *b_->fighter[1]; }
  const Tables& Tabs() const { return tables_; }
  const std::vector<SavedEntry>& Saved() const { return saved_; }

  // Entry `entry` as the case has it; back to the sample with frames = its own.
  void Edit(int entry, size_t frames, Durations d) {
    Put(tables_, entry, saved_[entry], frames, d);
    HoldAsLoaded(Me(), file_, tables_);
  }
  void Restore(int entry) {
    Put(tables_, entry, saved_[entry], saved_[entry].sprites.size(), Durations::Sample);
  }

  // Both fighters as at a round's start, `kGap` apart, in the fight, with
  // nothing of the last case left: the game's speed and camera, and every
  // field of the battle's state hash, which is compared with the first
  // reset's (Leaky()).
  void Reset() {
    holdLeft_ = 0;
    b_->ResetToRoundStart(kGap);
    for (int i = 0; i < kMoveTableSize; ++i) tables_.patterns[i].level = levels_[i];
    SeedCRand(1);  // any draw of the dice alike in every replay
    const uint64_t state = ResetState();
    if (resetState_ == 0) resetState_ = state;
    leaky_ = leaky_ || state != resetState_;
  }
  // A reset found the battle otherwise than the first one did.
  bool Leaky() const { return leaky_; }

  // An entry as it is now too short to outlast the tick it is entered in:
  // empty, or every frame of no duration (shown one update each, and a
  // move's own step may pass several in one), or no longer than its move's
  // code lets a frame end in one update.
  bool Fleeting(int entry) const {
    const SequenceEntry& s = tables_.sequences[entry];
    const int within = FleetingTicks(file_.Word(), entry);
    for (int j = 0; j < s.frameCount; ++j) {
      if (s.frames[j].duration > within) return false;
    }
    return true;
  }

  void Pose(Place place, const AirPose& air, double gap = kGap) {
    CharacterBase& f = Me();
    if (gap != kGap) b_->Place(gap);
    f.moveNumber = place == Place::AirReaction ? M::AirHit : place == Place::Jump ? air.move : M::Stand;
    f.ResetMoveState();
    f.ClearBufferedInput();
    f.x = 320 - gap / 2;
    f.facing = 1;
    f.vx = f.vy = f.ay = 0;
    f.y = 0;
    if (place == Place::Jump) {
      f.frame = air.frame;
      f.frameTimer = air.frameTimer;
      f.y = air.y;
      f.vx = air.vx;
      f.vy = air.vy;
      f.ay = air.ay;
    } else if (place == Place::AirReaction) {
      f.y = air.y;
    }
    f.recoveryDelay = 0;
    f.noAirRecovery = 0;
    f.recoveryLock = 0;
    f.hitstop = 0;
    f.superMeter = 3000;
    f.boostGauge = 1000;
    f.boostActive = 0;
    f.airJumpUsed = 0;
    f.airDashUsed = 0;
    f.dashMomentum = 0;
    SetInput({});
  }

  // The pad's buttons (button:: bits) held for the next kHoldTicks ticks.
  void Hold(uint8_t mask) {
    b_->h->HoldButtons(0, mask);
    holdLeft_ = kHoldTicks;
  }
  // The first move other than `besides` the fighter was in while the pad
  // was held (0: none).
  uint16_t HeldInto() const { return heldInto_; }
  void WatchHold(uint16_t besides) {
    holdBesides_ = besides;
    heldInto_ = 0;
  }

  void SetInput(const Input& in) {
    CharacterBase& f = Me();
    f.command = in.command;
    f.inputX = in.stickX;
    f.inputY = in.stickY;
    for (int i = 0; i < 4; ++i) f.buttonPressed[i] = (in.buttons >> i) & 1;
  }

  // Runs the start; false when the move did not start.
  bool Begin(const Start& s, const AirPose& air) {
    CharacterBase& f = Me();
    if (s.kind == Start::ByInput) {
      auto give = [&] {
        if (s.holdOnly) {
          Hold(s.hold);
          Armed();
          return true;
        }
        SetInput(s.input);
        f.UpdateState();
        SetInput({});
        if (s.hold != 0) Hold(s.hold);
        Armed();
        return f.moveNumber == s.move;
      };
      if (s.prelude.ticks == 0) {
        Pose(s.place, air, s.gap);
        return give();
      }
      bool started = false;
      return RunPrelude(s.prelude, air, s.gap, [&] { started = give(); }) && started;
    }
    Pose(s.place == Place::Ground ? Place::Ground : Place::AirReaction, air);
    f.moveNumber = s.move;
    f.ResetMoveState();
    f.FaceOpponent();
    if (s.kind == Start::ByHit) {
      f.hitVx = s.hit.hitVx;
      f.hitVy = s.hit.hitVy;
      f.recoveryDelay = static_cast<int16_t>(s.hit.recoveryDelay * 0.8);
      f.noAirRecovery = (s.hit.attackFlags & AttackFlags::NoAirRecovery) ? 1 : 0;
      f.knockdownVariant = (s.hit.attackFlags & AttackFlags::KnockdownVariant) ? 1 : 0;
    }
    f.hitstop = s.hit.defenderHitstop;
    Armed();
    return true;
  }

  // Starts the prelude's move and calls `each` after each of its ticks
  // (1, 2, ...) while it runs, till `each` returns false; false when the
  // move did not start. Ticks, not frames: a frame runs as many ticks as
  // the game's speed asks, and a move may change that speed.
  bool PlayAttack(const Prelude& p, const AirPose& air, double gap,
                  const std::function<bool(int)>& each) {
    CharacterBase& f = Me();
    // The sample data's levels let no normal cancel into another nor into
    // the boost cancel (a normal's cancel level is above them): raised to
    // the top for the cancel's context, so that the rows' other tests
    // decide. Reset puts them back.
    if (p.point == Prelude::Connect) {
      for (int i = 0; i < kMoveTableSize; ++i) tables_.patterns[i].level = kOpenLevel;
    }
    AirPose from = air;
    if (p.low) from.y = kLowAirY;
    Pose(p.place, from, gap);
    SetInput(p.input);
    f.UpdateState();
    SetInput({});
    if (f.moveNumber != p.move) return false;
    hookTicks_ = 0;
    hookDone_ = false;
    hook_ = [&](int t) { return f.moveNumber == p.move && each(t); };
    for (int frame = 0; frame < kConnectTicks && !hookDone_ && RunFrame(); ++frame) {
    }
    hookDone_ = true;
    return true;
  }

  // The prelude's attack played to its point, `at` run there; false when the
  // attack did not start or ended before.
  bool RunPrelude(const Prelude& p, const AirPose& air, double gap,
                  const std::function<void()>& at) {
    bool reached = false;
    uint16_t frameBefore = 0;
    if (!PlayAttack(p, air, gap, [&](int) {
          const bool point = p.point == Prelude::Loop ? LoopedAt(Me(), p.move, frameBefore)
                                                   : AtPoint(Me(), p.cancellable);
          frameBefore = Me().frame;
          if (!point) return true;
          reached = true;
          at();
          return false;
        })) {
      return false;
    }
    return reached;
  }

  struct Outcome {
    bool free = false;
    int ticks = 0;
    const char* fault = nullptr;
    bool standing = false;  // free but for objects
    uint16_t move = 0, frame = 0, opponentMove = 0;
    double y = 0;
    std::vector<int> objects;  // spawned and still live
    // The watched entry was shown: the fighter or one of its objects in it
    // at the end of a tick.
    bool shown = false;
    // The tick its start's move first looped (0: never), and whether in
    // the air.
    int loopTick = 0;
    bool loopsInAir = false;
    // What the case came to: the battle's state at its end, its ticks and
    // its verdicts, alike whatever ran before it.
    uint64_t result = 0;
  };

  // Plays on until the fighter is free, at most kFreeTicks ticks (its
  // objects kObjectTicks); `seen`
  // (when given) gets each entry of the file's tables run meanwhile, the
  // fighter's moves and its objects'.
  // `waitObjects` false: free once standing, objects left live.
  // `loopMove`: the move whose loop it notes (0: none).
  Outcome PlayOn(std::set<int>* seen, bool waitObjects, uint16_t loopMove) {
    seen_ = seen;
    loopMove_ = loopMove;
    loopFrame_ = 0;
    waitObjects_ = waitObjects;
    watching_ = true;
    ticks_ = airborne_ = 0;
    stood_ = false;
    outcome_ = {};
    for (int i = 0; i < kObjectSlots; ++i) before_[i] = Me().objectActive[i] != 0;
    Record();
    for (int frame = 0; watching_ && frame < kObjectTicks; ++frame) {
      if (!RunFrame()) {
        outcome_.fault = "the battle left";
        break;
      }
    }
    watching_ = false;
    outcome_.shown = shown_;
    if (!outcome_.free && outcome_.fault == nullptr) outcome_.fault = "not free again";
    CharacterBase& f = Me();
    outcome_.move = f.moveNumber;
    outcome_.frame = f.frame;
    outcome_.y = f.y;
    outcome_.opponentMove = Other().moveNumber;
    outcome_.ticks = ticks_;
    for (int i = 0; i < kObjectSlots; ++i) {
      if (f.objectActive[i] && !before_[i]) outcome_.objects.push_back(f.objects[i].moveNumber);
    }
    std::sort(outcome_.objects.begin(), outcome_.objects.end());
    outcome_.objects.erase(std::unique(outcome_.objects.begin(), outcome_.objects.end()),
                           outcome_.objects.end());
    StateHash h;
    h.Add(HashBattleState(&f, &Other(), &b_->h->Game()));
    h.Add(outcome_.ticks);
    h.Add(outcome_.free);
    h.Add(outcome_.shown);
    outcome_.result = h.Value();
    return outcome_;
  }

  // One frame, not drawn: the test looks at no picture, and the logic reads
  // nothing the drawing writes (drawing takes most of a frame's time).
  bool RunFrame() { return b_->h->Run(1, kUndrawn) == 1; }

  // Runs a start and plays it out; false when it did not start. `watch`:
  // the entry the case changed.
  bool Run(const Start& s, const AirPose& air, Outcome* out, std::set<int>* seen = nullptr,
           bool waitObjects = true, int watch = -1) {
    watch_ = watch;
    shown_ = false;
    const bool begun = Begin(s, air);
    if (begun) {
      const bool own = s.kind == Start::ByInput && s.prelude.ticks == 0;
      *out = PlayOn(seen, waitObjects && !s.keepsObjects, own ? s.move : 0);
    }
    watch_ = -1;
    armed_ = false;
    return begun;
  }

 private:
  // The battle's state hash and what the scene keeps of the game's speed
  // and camera.
  uint64_t ResetState() {
    const BattleScene& scene = b_->h->Scene();
    StateHash h;
    h.Add(HashBattleState(&Me(), &Other(), &b_->h->Game()));
    h.Add(scene.ticksPerFrame);
    h.Add(scene.cameraX);
    h.Add(scene.cameraY);
    h.Add(scene.cameraBias);
    h.Add(scene.verticalFactor);
    return h.Value();
  }

  void Record() {
    if (seen_ == nullptr) return;
    CharacterBase& f = Me();
    if (!Running(f, tables_)) return;
    seen_->insert(f.moveNumber);
    for (int i = 0; i < kObjectSlots; ++i) {
      if (f.objectActive[i]) seen_->insert(f.objects[i].moveNumber);
    }
  }

  // From the start on (a prelude's point may fall within a frame): the
  // watched entry at a tick's end, or a fleeting one entered by the start
  // itself.
  void Armed() {
    armed_ = watch_ >= 0;
    if (armed_ && Fleeting(watch_) && Running(Me(), tables_) && Shows(Me(), watch_)) {
      shown_ = true;
    }
  }

  void Tick() {
    if (armed_ && Running(Me(), tables_) && Shows(Me(), watch_)) shown_ = true;
    if (holdLeft_ > 0) {
      CharacterBase& f = Me();
      if (heldInto_ == 0 && f.moveNumber != holdBesides_) heldInto_ = f.moveNumber;
      if (--holdLeft_ == 0) b_->h->HoldButtons(0, 0);
    }
    if (hook_ && !hookDone_ && !hook_(++hookTicks_)) hookDone_ = true;
    if (!watching_) return;
    CharacterBase& f = Me();
    CharacterBase& o = Other();
    f.life = kFullLife;
    o.life = kFullLife;
    ++ticks_;
    Record();
    if (loopMove_ != 0 && outcome_.loopTick == 0 && LoopedAt(f, loopMove_, loopFrame_)) {
      outcome_.loopTick = ticks_;
      outcome_.loopsInAir = f.y < 0;
    }
    loopFrame_ = f.moveNumber == loopMove_ ? f.frame : 0;
    const GameSystem& g = b_->h->Game();
    if (g.roundOver != 0 || g.roundNumber != 1) {
      outcome_.fault = "the round ended";
      watching_ = false;
      return;
    }
    bool objects = false;
    for (int i = 0; i < kObjectSlots && !objects; ++i) objects = f.objectActive[i] && !before_[i];
    if (outcome_.free) {
      // Free with objects left live: played on while they may show the entry.
      if (shown_ || !objects || ticks_ > kObjectTicks) watching_ = false;
      return;
    }
    airborne_ = f.y < 0 ? airborne_ + 1 : 0;
    if (airborne_ > kAirborneTicks) {
      outcome_.fault = "airborne for good";
      watching_ = false;
      return;
    }
    if (ticks_ > kObjectTicks || (ticks_ > kFreeTicks && !stood_)) {
      outcome_.fault = stood_ ? "its objects live on" : "not free again";
      watching_ = false;
      return;
    }
    const bool standing = f.y == 0 && (IdlePose(f.moveNumber) || f.moveNumber == M::Land);
    outcome_.standing = standing && !Held(o.moveNumber) && f.hitstop == 0;
    stood_ = stood_ || outcome_.standing;
    // Not before the pad is let go: a walk held runs through its frames.
    if (outcome_.standing && (!objects || !waitObjects_) && holdLeft_ == 0) {
      outcome_.free = true;
      if (!objects || watch_ < 0 || shown_) watching_ = false;
    }
  }

  // Before each frame's update: the frame is not one that is drawn.
  inline static const battle_harness::FrameScript kUndrawn = [](battle_harness::BattleHarness& h,
                                                                uint64_t) {
    h.Game().framePhase = 0;
  };

  File file_;
  std::unique_ptr<ClassBattle> b_;
  Tables tables_{nullptr, nullptr};
  std::vector<SavedEntry> saved_;
  std::vector<int16_t> levels_;
  std::set<int>* seen_ = nullptr;
  int watch_ = -1;
  bool armed_ = false, shown_ = false;
  int holdLeft_ = 0;
  uint16_t holdBesides_ = 0, heldInto_ = 0;
  uint16_t loopMove_ = 0, loopFrame_ = 0;
  uint64_t resetState_ = 0;
  bool leaky_ = false;
  std::function<bool(int)> hook_;
  bool hookDone_ = true;
  int hookTicks_ = 0;
  bool watching_ = false, waitObjects_ = true, stood_ = false;
  int ticks_ = 0, airborne_ = 0;
  bool before_[kObjectSlots] = {};
  Outcome outcome_;
};

// --- the table, by construction ---

struct Case {
  int entry;
  size_t frames;
  Start start;
};

// What a class's code starts and runs, found on the sample data.
struct Discovery {
  AirPose air;
  std::vector<std::vector<Start>> modes;  // modes[k]: the start that leaves mode k (k > 0)
  std::vector<Start> preludes;            // preludes[k - 1] for mode k
  std::map<int, std::vector<Start>> startsOf;  // entry -> the starts that run it
  // Mode 0's starts whose move loops, with the prelude that plays to it.
  std::vector<std::pair<Start, Prelude>> loopers;
  std::vector<std::string> notApplicable;
  std::vector<int> notTried;  // entries no start runs
};

// Brings the battle into mode `mode` (0: as at the round's start).
bool EnterMode(EntryBattle& b, const Discovery& d, int mode) {
  b.Reset();
  if (mode == 0) return true;
  EntryBattle::Outcome o;
  return b.Run(d.preludes[mode - 1], d.air, &o, nullptr, false) && o.free;
}

// A jump at its height, as the air input handling finds it: the class's
// own jump from the ground, played until it stops rising.
AirPose FindAirPose(EntryBattle& b) {
  b.Reset();
  CharacterBase& f = b.Me();
  AirPose air;
  b.Pose(Place::Ground, air);
  b.SetInput({CommandCode::None, 0, -1, 0});
  f.UpdateState();
  b.SetInput({});
  for (int i = 0; i < 300 && !(f.y < -40 && f.vy >= -0.5) && b.RunFrame(); ++i) {
  }
  if (f.y < -20) {
    air.move = f.moveNumber;
    air.frame = f.frame;
    air.frameTimer = f.frameTimer;
    air.y = f.y;
    air.vx = f.vx;
    air.vy = f.vy;
    air.ay = f.ay;
  }
  b.Reset();
  return air;
}

// The high jumps' commands: no command recognizer and no computer plan
// writes them, so the game never starts 10-12 (forced in, they loop in
// their default handling).
bool Unwritten(int16_t command) { return command >= 3 && command <= 5; }

// Every input the probe gives: every command code, stick and button.
template <typename F>
void ForEachInput(F&& each) {
  for (int16_t command = 0; command < 180; ++command) {
    if (Unwritten(command)) continue;
    // A motion's code carries its button: pressed with it or not at all;
    // without a motion every mix of buttons.
    std::vector<int> mixes = {0};
    if (command == CommandCode::None) {
      for (int m = 1; m < 16; ++m) mixes.push_back(m);
    } else if (command % 10 <= CommandCode::ButtonD) {
      mixes.push_back(1 << (command % 10));
    }
    for (int buttons : mixes) {
      for (int8_t sy : {0, 1, -1}) {
        for (int8_t sx : {0, 1, -1}) each(Input{command, sx, sy, static_cast<uint8_t>(buttons)});
      }
    }
  }
}

// Every input from `place` in the current mode: the moves it starts.
void Probe(EntryBattle& b, const AirPose& air, int mode, Place place,
           std::map<uint16_t, Start>* found, double gap = kGap) {
  CharacterBase& f = b.Me();
  const uint16_t before = place == Place::Ground ? M::Stand
                          : place == Place::Jump ? air.move
                                                 : M::AirHit;
  ForEachInput([&](const Input& in) {
    b.Pose(place, air, gap);
    b.SetInput(in);
    f.UpdateState();
    const uint16_t m = f.moveNumber;
    if (m == before || found->count(m) != 0) return;
    Start s;
    s.kind = Start::ByInput;
    s.mode = mode;
    s.place = place;
    s.input = in;
    s.move = m;
    s.gap = gap;
    if (fighter_states::GroundPose(m) && in.buttons == 0) {
      s.hold = StickMask(in.stickX, in.stickY);
    }
    found->emplace(m, s);
  });
  b.Reset();
}

// What the input handling may change of the fighter: put back between the
// inputs of a probe after a prelude. What it misses only costs a start: each
// found start is replayed whole before it counts.
struct Mark {
  uint16_t move, frame, frameTimer;
  double x, y, vx, vy, ax, ay, boostGauge;
  int8_t facing;
  uint8_t drawMode, boostActive, dashMomentum, airDashUsed, airJumpUsed;
  uint8_t bufferedAttack, bufferedDash, bufferedDashTimer, voice, sound;
  int16_t superMeter, hitstop, invulnerable, armour, hitsRemaining, opponentFreeze;
  int32_t attackResult, flashTicks, superFlashTicks;
  int16_t objectNext, objectOldest;
  std::array<int32_t, kObjectSlots> active;
  std::array<CharacterObject, kObjectSlots> objects;

  explicit Mark(const CharacterBase& f)
      : move(f.moveNumber), frame(f.frame), frameTimer(f.frameTimer), x(f.x), y(f.y), vx(f.vx),
        vy(f.vy), ax(f.ax), ay(f.ay), boostGauge(f.boostGauge), facing(f.facing),
        drawMode(f.drawMode), boostActive(f.boostActive), dashMomentum(f.dashMomentum),
        airDashUsed(f.airDashUsed), airJumpUsed(f.airJumpUsed),
        bufferedAttack(f.bufferedAttackInput), bufferedDash(f.bufferedDashInput),
        bufferedDashTimer(f.bufferedDashTimer), voice(f.voiceRequest), sound(f.soundRequest),
        superMeter(f.superMeter), hitstop(f.hitstop), invulnerable(f.invulnerableTimer),
        armour(f.armourTimer), hitsRemaining(f.hitsRemaining), opponentFreeze(f.opponentFreeze),
        attackResult(f.attackResult), flashTicks(f.flashTicks),
        superFlashTicks(f.superFlashTicks), objectNext(f.objectNext),
        objectOldest(f.objectOldest) {
    std::copy(std::begin(f.objectActive), std::end(f.objectActive), active.begin());
    std::copy(std::begin(f.objects), std::end(f.objects), objects.begin());
  }

  void Put(CharacterBase& f) const {
    f.moveNumber = move, f.frame = frame, f.frameTimer = frameTimer;
    f.x = x, f.y = y, f.vx = vx, f.vy = vy, f.ax = ax, f.ay = ay, f.boostGauge = boostGauge;
    f.facing = facing, f.drawMode = drawMode, f.boostActive = boostActive;
    f.dashMomentum = dashMomentum, f.airDashUsed = airDashUsed, f.airJumpUsed = airJumpUsed;
    f.bufferedAttackInput = bufferedAttack, f.bufferedDashInput = bufferedDash;
    f.bufferedDashTimer = bufferedDashTimer, f.voiceRequest = voice, f.soundRequest = sound;
    f.superMeter = superMeter, f.hitstop = hitstop, f.invulnerableTimer = invulnerable;
    f.armourTimer = armour, f.hitsRemaining = hitsRemaining, f.opponentFreeze = opponentFreeze;
    f.attackResult = attackResult, f.flashTicks = flashTicks;
    f.superFlashTicks = superFlashTicks, f.objectNext = objectNext, f.objectOldest = objectOldest;
    std::copy(active.begin(), active.end(), std::begin(f.objectActive));
    std::copy(objects.begin(), objects.end(), std::begin(f.objects));
  }
};

// The ticks into `attack` of its two prelude points (0: not reached).
struct ConnectTicks {
  double gap = kGap;
  bool low = false;
  int first = 0, cancellable = 0;
};

ConnectTicks FindConnect(EntryBattle& b, const AirPose& air, const Start& attack) {
  CharacterBase& f = b.Me();
  for (const auto& [gap, low] : {std::pair{kGap, false}, std::pair{kNearGap, false},
                                 std::pair{kGap, true}, std::pair{kNearGap, true}}) {
    if (low && attack.place != Place::Jump) break;
    Prelude p{Prelude::Connect, attack.place, attack.input, attack.move, 0};
    p.low = low;
    ConnectTicks c;
    c.gap = gap;
    c.low = low;
    b.Reset();
    const bool started = b.PlayAttack(p, air, gap, [&](int t) {
      if (!AtPoint(f, false)) return true;
      if (c.first == 0) c.first = t;
      if (AtPoint(f, true)) c.cancellable = t;
      return c.cancellable == 0;
    });
    if (!started) break;
    if (c.first > 0) return c;
  }
  b.Reset();
  return {};
}

// Every input at the prelude's point: the moves it starts, but the prelude's
// own.
void ProbeAt(EntryBattle& b, const AirPose& air, const Prelude& p, double gap,
             std::map<uint16_t, Start>* found) {
  CharacterBase& f = b.Me();
  b.Reset();
  b.RunPrelude(p, air, gap, [&] {
    const Mark mark(f);
    ForEachInput([&](const Input& in) {
      mark.Put(f);
      b.SetInput(in);
      f.UpdateState();
      b.SetInput({});
      const uint16_t m = f.moveNumber;
      if (m == p.move || found->count(m) != 0) return;
      Start s = PreludeStart(p, m, gap);
      s.input = in;
      found->emplace(m, s);
    });
    mark.Put(f);
  });
  b.Reset();
  if (p.point != Prelude::Loop) return;
  // What the move's own step starts by the stick.
  for (int8_t sy : {0, 1, -1}) {
    for (int8_t sx : {0, 1, -1}) {
      const uint8_t mask = StickMask(sx, sy);
      if (mask == 0) continue;
      b.WatchHold(p.move);
      if (b.RunPrelude(p, air, gap, [&] { b.Hold(mask); })) {
        for (int i = 0; i < kHoldTicks && b.HeldInto() == 0 && b.RunFrame(); ++i) {
        }
      }
      const uint16_t m = b.HeldInto();
      b.Reset();
      if (m == 0 || found->count(m) != 0) continue;
      Start s = PreludeStart(p, m, gap);
      s.hold = mask;
      s.holdOnly = true;
      found->emplace(m, s);
    }
  }
}

// Every input at a prelude point of the attack.
void ProbeAfter(EntryBattle& b, const AirPose& air, const Start& attack, const ConnectTicks& c,
                bool cancellable, std::map<uint16_t, Start>* found) {
  const int ticks = cancellable ? c.cancellable : c.first;
  const Prelude p{Prelude::Connect, attack.place, attack.input, attack.move,
                  static_cast<uint16_t>(ticks), cancellable, c.low};
  ProbeAt(b, air, p, c.gap, found);
}

std::string Ranges(const std::vector<int>& v) {
  std::string out;
  for (size_t i = 0; i < v.size();) {
    size_t j = i;
    while (j + 1 < v.size() && v[j + 1] == v[j] + 1) ++j;
    out += (out.empty() ? "" : ",") + std::to_string(v[i]);
    if (j > i) out += "-" + std::to_string(v[j]);
    i = j + 1;
  }
  return out;
}

// Each start played out on the sample data: what it runs, and (`modes`)
// the mode it leaves the class in.
void PlayStarts(EntryBattle& b, const File& file, const std::vector<Start>& fresh, int mode,
                uint64_t modeHash, bool modes, std::set<uint64_t>* modeHashes, Discovery* d) {
  for (const Start& s : fresh) {
    if (!EnterMode(b, *d, mode)) break;
    if (ClassHash(b.Me()) != modeHash) continue;
    std::set<int> seen;
    EntryBattle::Outcome o;
    if (!b.Run(s, d->air, &o, &seen)) continue;
    // A start that leaves the class in a new mode may leave its objects
    // live there (korrin's item lies until picked up).
    Start played = s;
    const uint64_t left = ClassHash(b.Me());
    const bool newMode = modes && s.kind == Start::ByInput && o.standing && left != modeHash;
    played.keepsObjects = newMode && !o.free;
    if (newMode && modeHashes->insert(left).second &&
        static_cast<int>(d->preludes.size()) < kMaxModes) {
      d->preludes.push_back(played);
    }
    if (mode == 0 && o.loopTick > 0 && s.kind == Start::ByInput && s.prelude.ticks == 0) {
      Prelude p{Prelude::Loop, s.place, s.input, s.move, static_cast<uint16_t>(o.loopTick)};
      p.loopsInAir = o.loopsInAir;
      d->loopers.emplace_back(s, p);
    }
    if (!o.free && !played.keepsObjects) {
      d->notApplicable.push_back(std::string(file.Word()) + " start " + StartName(s) +
                                 ": not free again on the sample data (" + o.fault + ", move " +
                                 std::to_string(o.move) + " frame " + std::to_string(o.frame) +
                                 " y " + std::to_string(o.y) + ")");
      continue;
    }
    for (int e : seen) d->startsOf[e].push_back(played);
  }
}

Discovery Discover(EntryBattle& b, const File& file) {
  Discovery d;
  d.air = FindAirPose(b);
  std::set<uint64_t> modeHashes;
  b.Reset();
  const uint64_t firstHash = ClassHash(b.Me());
  modeHashes.insert(firstHash);
  std::set<std::pair<int, int>> rootKeys;  // (move, place) once over all modes
  auto keep = [&](const std::map<uint16_t, Start>& found, std::vector<Start>* fresh) {
    for (const auto& [m, s] : found) {
      const int where = Where(s);
      if (rootKeys.insert({m, where}).second) fresh->push_back(s);
    }
  };
  std::vector<Start> attacks;  // mode 0's attack starts, the preludes of cancels
  for (int mode = 0; mode <= static_cast<int>(d.preludes.size()) && mode <= kMaxModes; ++mode) {
    if (!EnterMode(b, d, mode)) continue;
    const uint64_t modeHash = ClassHash(b.Me());
    std::vector<Start> fresh;
    for (Place place : {Place::Ground, Place::Jump, Place::AirReaction}) {
      if (!EnterMode(b, d, mode)) break;
      std::map<uint16_t, Start> found;
      Probe(b, d.air, mode, place, &found);
      keep(found, &fresh);
    }
    if (mode == 0) {
      for (const Start& s : fresh) {
        if (s.place != Place::AirReaction && s.move >= M::FirstAttack) attacks.push_back(s);
      }
      // Next to the opponent the throws, far from it the far normals.
      for (double gap : {kThrowGap, kFarGap}) {
        std::map<uint16_t, Start> found;
        if (EnterMode(b, d, mode)) Probe(b, d.air, mode, Place::Ground, &found, gap);
        keep(found, &fresh);
      }
      const HitStarts& hits = HitStartsOfAllClasses();
      for (const auto& [table, place] : {std::pair{&hits.ground, Place::Ground},
                                          std::pair{&hits.air, Place::AirReaction}}) {
        for (const auto& [m, r] : *table) {
          Start s;
          s.kind = Start::ByHit;
          s.place = place;
          s.move = m;
          s.hit = r;
          fresh.push_back(s);
        }
      }
      {
        // The knock-down whose landing takes the other pose (some classes'
        // moves set it on their opponent).
        Start s;
        s.kind = Start::ByHit;
        s.place = Place::AirReaction;
        s.move = M::AirHit;
        s.hit = hits.air.at(M::AirHit);
        s.hit.attackFlags |= AttackFlags::KnockdownVariant;
        fresh.push_back(s);
      }
      for (bool air : {false, true}) {
        for (uint16_t m : air ? std::vector<uint16_t>(std::begin(kAirGuards), std::end(kAirGuards))
                              : std::vector<uint16_t>(std::begin(kGroundGuards),
                                                      std::end(kGroundGuards))) {
          Start s;
          s.kind = Start::ByGuard;
          s.place = air ? Place::AirReaction : Place::Ground;
          s.move = m;
          s.hit.defenderHitstop = 8;
          fresh.push_back(s);
        }
      }
    }
    PlayStarts(b, file, fresh, mode, modeHash, true, &modeHashes, &d);
  }
  // After an attack's hit connected: the cancels, once per move and place
  // (the first attack and tick that reach it).
  std::vector<Start> cancels;
  std::vector<int> missed;
  for (const Start& attack : attacks) {
    const ConnectTicks c = FindConnect(b, d.air, attack);
    if (c.first == 0) {
      missed.push_back(attack.move);
      continue;
    }
    for (bool cancellable : {false, true}) {
      const int ticks = cancellable ? c.cancellable : c.first;
      if (ticks == 0 || (cancellable && ticks == c.first)) continue;
      std::map<uint16_t, Start> found;
      ProbeAfter(b, d.air, attack, c, cancellable, &found);
      keep(found, &cancels);
    }
  }
  PlayStarts(b, file, cancels, 0, firstHash, false, &modeHashes, &d);
  // In the moves that loop and read the fighter's input (woldane's hover,
  // the runs): what starts there.
  std::vector<Start> inLoops;
  for (const auto& [looper, p] : d.loopers) {
    std::map<uint16_t, Start> found;
    ProbeAt(b, d.air, p, looper.gap, &found);
    keep(found, &inLoops);
  }
  PlayStarts(b, file, inLoops, 0, firstHash, false, &modeHashes, &d);
  std::sort(missed.begin(), missed.end());
  missed.erase(std::unique(missed.begin(), missed.end()), missed.end());
  if (!missed.empty()) {
    d.notApplicable.push_back(std::string(file.Word()) +
                              ": attacks whose hit never connects on the idle opponent (no cancel "
                              "tried after them): " + Ranges(missed));
  }
  d.notApplicable.push_back(std::string(file.Word()) +
                            ": commands 3-5 not given: no command recognizer or computer plan "
                            "writes them, so the game never starts the high jumps 10-12 by them");
  b.Reset();
  for (int e = 0; e < kMoveTableSize; ++e) {
    if (d.startsOf.count(e) == 0 && !b.Saved()[e].sprites.empty()) d.notTried.push_back(e);
  }
  d.notApplicable.push_back(std::string(file.Word()) +
                            ": entries no start runs (not tried): " + Ranges(d.notTried));
  return d;
}

// Per entry: its own start at each place where one starts it, else the
// first start that runs it; every length below the sample's.
std::vector<Case> CasesOf(const Discovery& d, const EntryBattle& b, Durations dur) {
  std::vector<Case> cases;
  for (const auto& [entry, starts] : d.startsOf) {
    const SavedEntry& e = b.Saved()[entry];
    std::vector<Start> chosen;
    std::set<int> places;
    for (const Start& s : starts) {
      if (s.move != entry) continue;
      const int where = Where(s);
      if (places.insert(where).second) chosen.push_back(s);
    }
    if (chosen.empty()) chosen.push_back(starts.front());
    for (size_t frames = 0; frames < e.sprites.size(); ++frames) {
      // An empty entry has no durations: tried with the sample's only.
      if (frames == 0 && dur != Durations::Sample) continue;
      bool same = frames > 0 && dur != Durations::Sample;
      for (size_t j = 0; same && j < frames; ++j) {
        same = e.sprites[j].duration == (dur == Durations::Zero ? 0 : kTicksPerDurationUnit);
      }
      if (same) continue;  // the sample's own durations: that shard tries it
      for (const Start& s : chosen) cases.push_back({entry, frames, s});
    }
  }
  return cases;
}

class EveryEntry : public ::testing::TestWithParam<Shard> {
 protected:
  static void SetUpTestSuite() {
    data_ = new ScopedTempDir(false);
    std::string error;
    ASSERT_TRUE(test_data::WriteSampleData(data_->Path().string(), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  inline static ScopedTempDir* data_ = nullptr;
};

// Fewest cases a shard enumerates (half of the smallest file's, durations 0).
constexpr size_t kMinCases = 40;

// The entries of each file that no start runs, so not tried: an entry that
// falls out of reach fails here, and so does one that comes into reach.
// Common to the files: the high jumps 10-12 (their commands 3-5 are written
// by nothing), entries the skeleton starts nowhere (17-49, 78-80, 85,
// 87-95, 159-162, 500-504), the held poses 100-149 (the opponent's throws
// and holds run them), and of each class the numbers its code starts
// nowhere; korrin's second file runs only while its set is on.
struct NotTried {
  const char* word;
  const char* entries;
};
constexpr NotTried kNotTried[] = {
    {"korrin",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,210-219,222-229,235-249,"
     "251-252,262,265-299,303-306,311-404,408,410,412-494,500-504"},
    {"korrin2",
     "2,4-6,8-255,259-302,306-307,311-399,405-412,415-418,429-504"},
    {"pelm",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-199,215-219,222-249,252-255,264-299,"
     "309-314,319-399,403-404,411-413,422-495,500-504"},
    {"tulk",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,171-199,216-219,222-231,233-249,251,261-302,"
     "310-314,318-400,402,405-408,421-422,428-495,500-504"},
    {"seldrin",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,211-219,222-229,236-249,"
     "262-299,310-399,425-495,500-504"},
    {"rivosh",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,210,212-219,222-229,236-249,"
     "262-268,274-299,310-404,410-411,421-495,500-504"},
    {"quenla",
     "11-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,210-219,222-249,255-258,"
     "262-265,269-271,276-299,311-400,406-495,500-504"},
    {"torvesk",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,210-215,217-219,222-249,"
     "253-254,258-259,263-266,273-299,313-399,405,409-410,415-416,449-495,500-504"},
    {"gorvane",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-199,210-219,222-249,259-299,312,314-399,"
     "402,420,424,427-495,500-504"},
    {"dralbe",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,171-177,179-199,210-219,222-249,257,271-299,"
     "301-302,310-311,318-399,403,405-406,411-416,424-426,440-495,500-504"},
    {"pembrall",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-199,210-219,222-249,257-258,268-299,"
     "303-305,310,312,314,317-399,402,418,421-495,500-504"},
    {"bastrel",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-178,180-199,210-219,222-249,253-256,258,"
     "263,267,269-299,307-399,404,418-495,500-504"},
    {"kesh",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,212,222,226-229,236-249,"
     "256-257,271-302,316-329,331-403,407-408,412,420-421,423,427-443,447,450-494,500-504"},
    {"EXkorrin",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,211-219,222-229,236-249,251,"
     "254-255,262,265-269,271-299,306,311-403,408,410,412-418,429-495,500-504"},
    {"woldaneB",
     "10-12,17-19,21-49,78-80,85,87-95,100-149,159-162,172-177,182-199,211-219,222-229,233-249,"
     "260,265-299,309-313,316-399,403,407,420,427,429-433,435-436,452-453,459,461-495,500-504"},
    {"lisquet",
     "11-12,17-49,78-80,85,87-95,100-149,159-162,165-166,172-199,210-249,251-252,254-255,"
     "257-258,260-262,266-399,405-495,500-504"},
    {"huvet",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,171-177,179-199,210-219,222-249,251-253,"
     "263-399,406-495,500-504"},
    {"yelbane",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,179-199,210-219,222-249,262-299,"
     "303-399,403,416-495,500-504"},
    {"frendal",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-199,209-249,253-399,404-495,500-504"},
    // Its flight is 179-181 and its capture scenes 306-308: no code of it
    // starts 182-199 or 309-313.
    {"woldane",
     "10-12,17-49,78-80,85,87-95,100-149,159-162,172-177,182-199,211-219,222-229,233-249,260,"
     "266-299,309-313,317-399,403,407,427,429-433,435-436,453,461-495,500-504"},
};

std::string ExpectedNotTried(const char* word) {
  for (const NotTried& n : kNotTried) {
    if (std::strcmp(n.word, word) == 0) return n.entries;
  }
  return "(no row)";
}

// VDR_EVERY_ENTRY_CASES picks cases of a shard by their number (as a
// failure names them, a comma list; "*" every case) to run alone after the
// search for the starts, and prints each one's line with its result: a
// failing case run alone comes to the result it came to in its shard.
struct Picked {
  bool some = false, print = false;
  std::set<size_t> cases;
};

Picked PickedCases() {
  Picked p;
  const char* env = std::getenv("VDR_EVERY_ENTRY_CASES");
  if (env == nullptr || *env == 0) return p;
  p.print = true;
  if (std::strcmp(env, "*") == 0) return p;
  p.some = true;
  for (const char* c = env; *c != 0;) {
    char* end = nullptr;
    const unsigned long n = std::strtoul(c, &end, 10);
    if (end == c) break;
    p.cases.insert(n);
    c = *end == ',' ? end + 1 : end;
  }
  return p;
}

TEST_P(EveryEntry, EachMoveEndsOnEveryShapeOfItsEntry) {
  const Shard& shard = GetParam();
  EntryBattle b(shard.file, data_->Path().string());
  ASSERT_TRUE(b.Ok());
  const auto t0 = std::chrono::steady_clock::now();
  const Discovery d = Discover(b, shard.file);
  // The cancel context ran: every file but EXkorrin's and korrin's second
  // (which start none on the sample data) reaches the boost cancel.
  if (shard.file.cls != RosterClass::EXkorrin && !shard.file.second) {
    EXPECT_GT(d.startsOf.count(M::BoostCancel), 0u) << shard.file.Word();
  }
  EXPECT_EQ(Ranges(d.notTried), ExpectedNotTried(shard.file.Word()))
      << shard.file.Word() << ": the entries no start runs";
  const double found = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (shard.durations == Durations::Sample && shard.half == 0) {
    for (const std::string& n : d.notApplicable) std::printf("%s\n", n.c_str());
  }
  std::vector<Case> cases;
  const std::vector<Case> all = CasesOf(d, b, shard.durations);
  for (size_t i = shard.half; i < all.size(); i += kHalves) cases.push_back(all[i]);
  ASSERT_GE(cases.size(), kMinCases) << ShardName(shard);

  // A case's verdict: null when the move started, the fighter came free
  // and the entry showed.
  auto run = [&](const Case& c, EntryBattle::Outcome* o, bool* fleeting) -> const char* {
    b.Edit(c.entry, c.frames, shard.durations);
    const bool entered = EnterMode(b, d, c.start.mode);
    const bool started = entered && b.Run(c.start, d.air, o, nullptr, true, c.entry);
    *fleeting = b.Fleeting(c.entry);
    b.Restore(c.entry);
    if (!entered) return "its mode was not entered";
    if (!started) return "did not start";
    if (!o->free) return o->fault;
    if (!o->shown) return "its entry never showed";
    return nullptr;
  };
  auto line = [&](size_t i, const EntryBattle::Outcome& o, const char* verdict) {
    const Case& c = cases[i];
    char result[20];
    std::snprintf(result, sizeof result, "%016llx", static_cast<unsigned long long>(o.result));
    return ShardName(shard) + " case " + std::to_string(i) + ": entry " +
           std::to_string(c.entry) + " on " + std::to_string(c.frames) + " of " +
           std::to_string(b.Saved()[c.entry].sprites.size()) + " frames, start " +
           StartName(c.start) + ": " + (verdict ? verdict : "ends free, shown") + " (move " +
           std::to_string(o.move) + " frame " + std::to_string(o.frame) + " y " +
           std::to_string(o.y) + ", opponent in " + std::to_string(o.opponentMove) +
           ", objects live " + Ranges(o.objects) + ", " + std::to_string(o.ticks) +
           " ticks, result " + result + ")";
  };

  const Picked picked = PickedCases();
  std::vector<uint64_t> results(cases.size(), 0);
  size_t failed = 0, shown = 0;
  // Fleeting entries that a move's own code, an object or the pad enters
  // and leaves within one tick: nothing shows them, their cases check the
  // rest.
  std::set<int> unseenFleeting;
  for (size_t i = 0; i < cases.size(); ++i) {
    if (picked.some && picked.cases.count(i) == 0) continue;
    EntryBattle::Outcome o;
    bool fleeting = false;
    const char* verdict = run(cases[i], &o, &fleeting);
    results[i] = o.result;
    if (o.shown) ++shown;
    if (picked.print) std::printf("%s\n", line(i, o, verdict).c_str());
    if (verdict == nullptr) continue;
    // (A start by the pad alone enters its move within a tick too.)
    const bool byOwnStart = cases[i].start.move == cases[i].entry && !cases[i].start.holdOnly;
    if (!o.shown && o.free && fleeting && !byOwnStart) {
      unseenFleeting.insert(cases[i].entry);
      continue;
    }
    ++failed;
    ADD_FAILURE() << line(i, o, verdict);
  }
  if (!unseenFleeting.empty()) {
    std::printf("%s: not applicable, entries too short to outlast the tick a move or an object "
                "enters them in (nothing shows them; their cases check that the fighter comes "
                "free): %s\n",
                ShardName(shard).c_str(),
                Ranges(std::vector<int>(unseenFleeting.begin(), unseenFleeting.end())).c_str());
  }
  // Run again after all the others, in the other order, a case comes to
  // what it came to before.
  if (!picked.some) {
    for (size_t i : {cases.size() - 1, cases.size() / 2, size_t{0}}) {
      EntryBattle::Outcome o;
      bool fleeting = false;
      const char* verdict = run(cases[i], &o, &fleeting);
      EXPECT_EQ(o.result, results[i]) << "run again: " << line(i, o, verdict);
    }
  }
  EXPECT_FALSE(b.Leaky()) << ShardName(shard) << ": a reset left the battle otherwise";
  std::printf("%s: %zu cases, %zu showed their entry, %zu failed (%.1f s finding the starts)\n",
              ShardName(shard).c_str(), cases.size(), shown, failed, found);
  RecordProperty("cases", std::to_string(cases.size()));
}

INSTANTIATE_TEST_SUITE_P(Files, EveryEntry, ::testing::ValuesIn(AllShards()),
                         [](const ::testing::TestParamInfo<Shard>& i) { return ShardName(i.param); });

}  // namespace
