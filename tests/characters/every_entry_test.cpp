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
// move and object those run until the fighter is free. Entries nothing
// starts or runs are listed, not tried, and so are the attacks that never
// connect.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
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

// An attack started from a stand or a jump (mode 0) and played till its
// hit connected and input is read again (`cancellable`: and its frame is
// cancellable): the context of a cancel. By that point, not by a tick
// count: replays after different cases were seen to land the hit a tick
// apart (the reset between cases does not put back all a battle keeps).
struct Prelude {
  Place place = Place::Ground;
  Input input;
  uint16_t move = 0;
  uint16_t ticks = 0;  // as found; 0: no prelude
  bool cancellable = false;
  bool low = false;  // an air attack started at kLowAirY, not at the jump's top
};

// The prelude's point: the hit connected (not countered), and neither the
// hit's stop nor a freeze keeps the input handling from running.
bool AtPoint(const CharacterBase& f, bool cancellable) {
  if (f.attackResult < AttackResult::Guarded || !selection::Connected(f)) return false;
  if (f.hitstop != 0 || f.Opponent()->opponentFreeze != 0) return false;
  return !cancellable || selection::Cancellable(f);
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
};

std::string StartName(const Start& s) {
  char text[200];
  if (s.kind == Start::ByInput) {
    std::snprintf(text, sizeof text, "%u from %s (mode %d, command %d stick %d,%d buttons %x)",
                  s.move, PlaceName(s.place), s.mode, s.input.command, s.input.stickX,
                  s.input.stickY, s.input.buttons);
    if (s.prelude.ticks > 0) {
      const size_t n = std::strlen(text);
      std::snprintf(text + n, sizeof text - n,
                    " %d ticks into %u%s (command %d stick %d,%d buttons %x), levels open",
                    s.prelude.ticks, s.prelude.move, s.prelude.low ? " from low" : "",
                    s.prelude.input.command, s.prelude.input.stickX, s.prelude.input.stickY,
                    s.prelude.input.buttons);
    }
    if (s.gap != kGap) {
      const size_t n = std::strlen(text);
      std::snprintf(text + n, sizeof text - n, " %g px apart", s.gap);
    }
  } else {
    std::snprintf(text, sizeof text, "%u %s %s", s.move, s.kind == Start::ByHit ? "hit" : "guard",
                  s.place == Place::Ground ? "on the ground" : "in the air");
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

  // Both fighters as at a round's start, `kGap` apart, in the fight.
  void Reset() {
    for (CharacterBase* f : b_->fighter) f->ResetForMatch();
    GameSystem& g = b_->h->Game();
    g.ResetForBattle();
    g.roundAnnounce = 0;
    b_->Place(kGap);
    for (int i = 0; i < kMoveTableSize; ++i) tables_.patterns[i].level = levels_[i];
    SeedCRand(1);  // any draw of the dice alike in every replay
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
        SetInput(s.input);
        f.UpdateState();
        SetInput({});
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
    return true;
  }

  // Starts the prelude's attack and calls `each` after each of its ticks
  // (1, 2, ...) while it runs, till `each` returns false; false when the
  // attack did not start. Ticks, not frames: a frame runs as many ticks as
  // the game's speed asks, and that speed is left by the last case.
  bool PlayAttack(const Prelude& p, const AirPose& air, double gap,
                  const std::function<bool(int)>& each) {
    CharacterBase& f = Me();
    // The sample data's levels let no normal cancel into another nor into
    // the boost cancel (a normal's cancel level is above them): raised to
    // the top for the cancel's context, so that the rows' other tests
    // decide. Reset puts them back.
    for (int i = 0; i < kMoveTableSize; ++i) tables_.patterns[i].level = kOpenLevel;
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
    if (!PlayAttack(p, air, gap, [&](int) {
          if (!AtPoint(Me(), p.cancellable)) return true;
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
  };

  // Plays on until the fighter is free, at most kFreeTicks ticks (its
  // objects kObjectTicks); `seen`
  // (when given) gets each entry of the file's tables run meanwhile, the
  // fighter's moves and its objects'.
  // `waitObjects` false: free once standing, objects left live.
  Outcome PlayOn(std::set<int>* seen = nullptr, bool waitObjects = true) {
    seen_ = seen;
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
    return outcome_;
  }

  // One frame, not drawn: the test looks at no picture, and the logic reads
  // nothing the drawing writes (drawing takes most of a frame's time).
  bool RunFrame() { return b_->h->Run(1, kUndrawn) == 1; }

  // Runs a start and plays it out; false when it did not start.
  bool Run(const Start& s, const AirPose& air, Outcome* out, std::set<int>* seen = nullptr,
           bool waitObjects = true) {
    if (!Begin(s, air)) return false;
    *out = PlayOn(seen, waitObjects && !s.keepsObjects);
    return true;
  }

 private:
  void Record() {
    if (seen_ == nullptr) return;
    CharacterBase& f = Me();
    if (!Running(f, tables_)) return;
    seen_->insert(f.moveNumber);
    for (int i = 0; i < kObjectSlots; ++i) {
      if (f.objectActive[i]) seen_->insert(f.objects[i].moveNumber);
    }
  }

  void Tick() {
    if (hook_ && !hookDone_ && !hook_(++hookTicks_)) hookDone_ = true;
    if (!watching_) return;
    CharacterBase& f = Me();
    CharacterBase& o = Other();
    f.life = kFullLife;
    o.life = kFullLife;
    ++ticks_;
    Record();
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
    bool objects = false;
    for (int i = 0; i < kObjectSlots && !objects; ++i) objects = f.objectActive[i] && !before_[i];
    outcome_.standing = standing && !Held(o.moveNumber) && f.hitstop == 0;
    stood_ = stood_ || outcome_.standing;
    if (outcome_.standing && (!objects || !waitObjects_)) {
      outcome_.free = true;
      watching_ = false;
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
  std::vector<std::string> notApplicable;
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
    Prelude p{attack.place, attack.input, attack.move, 0};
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

// Every input at a prelude point of the attack: the moves it starts, but the
// attack itself.
void ProbeAfter(EntryBattle& b, const AirPose& air, const Start& attack, const ConnectTicks& c,
                bool cancellable, std::map<uint16_t, Start>* found) {
  CharacterBase& f = b.Me();
  const double gap = c.gap;
  const int ticks = cancellable ? c.cancellable : c.first;
  const Prelude p{attack.place, attack.input, attack.move, static_cast<uint16_t>(ticks),
                  cancellable, c.low};
  b.Reset();
  b.RunPrelude(p, air, gap, [&] {
    const Mark mark(f);
    ForEachInput([&](const Input& in) {
      mark.Put(f);
      b.SetInput(in);
      f.UpdateState();
      b.SetInput({});
      const uint16_t m = f.moveNumber;
      if (m == attack.move || found->count(m) != 0) return;
      Start s;
      s.kind = Start::ByInput;
      s.place = attack.place;
      s.input = in;
      s.move = m;
      s.gap = gap;
      s.prelude = p;
      found->emplace(m, s);
    });
    mark.Put(f);
  });
  b.Reset();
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
      const int where = s.place == Place::Ground ? 0 : 1;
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
  std::vector<int> none;
  for (int e = 0; e < kMoveTableSize; ++e) {
    if (d.startsOf.count(e) == 0 && !b.Saved()[e].sprites.empty()) none.push_back(e);
  }
  d.notApplicable.push_back(std::string(file.Word()) +
                            ": entries no start runs (not tried): " + Ranges(none));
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
      const int where = s.place == Place::Ground ? 0 : 1;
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
  const double found = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  if (shard.durations == Durations::Sample && shard.half == 0) {
    for (const std::string& n : d.notApplicable) std::printf("%s\n", n.c_str());
  }
  std::vector<Case> cases;
  const std::vector<Case> all = CasesOf(d, b, shard.durations);
  for (size_t i = shard.half; i < all.size(); i += kHalves) cases.push_back(all[i]);
  size_t ran = 0, failed = 0;
  for (const Case& c : cases) {
    b.Edit(c.entry, c.frames, shard.durations);
    EntryBattle::Outcome o;
    const bool entered = EnterMode(b, d, c.start.mode);
    const bool started = entered && b.Run(c.start, d.air, &o);
    b.Restore(c.entry);
    ++ran;
    if (started && o.free) continue;
    ++failed;
    ADD_FAILURE() << shard.file.Word() << " entry " << c.entry << " on " << c.frames << " of "
                  << b.Saved()[c.entry].sprites.size() << " frames, "
                  << DurationsName(shard.durations) << ", start " << StartName(c.start) << ": "
                  << (!entered ? "its mode was not entered" : !started ? "did not start" : o.fault)
                  << " (move " << o.move << " frame " << o.frame << " y " << o.y
                  << ", opponent in " << o.opponentMove << ", objects live " << Ranges(o.objects)
                  << ", " << o.ticks << " ticks)";
  }
  std::printf("%s: %zu cases, %zu failed (%.1f s finding the starts)\n", ShardName(shard).c_str(),
              ran, failed, found);
  RecordProperty("cases", std::to_string(ran));
  EXPECT_EQ(ran, cases.size());
  EXPECT_GE(cases.size(), kMinCases);
}

INSTANTIATE_TEST_SUITE_P(Files, EveryEntry, ::testing::ValuesIn(AllShards()),
                         [](const ::testing::TestParamInfo<Shard>& i) { return ShardName(i.param); });

}  // namespace
