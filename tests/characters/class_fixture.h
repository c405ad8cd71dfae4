#pragma once
// A headless battle of any two character classes: the battle harness with
// its test fighters replaced, before the first frame, by the fighters the
// game's factory creates for two character ids, on one sample data folder
// that the whole test binary shares.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "characters/exkorrin/exkorrin.h"
#include "characters/roster.h"
#include "core/game_system.h"
#include "platform/file_system.h"
#include "platform/input_device.h"
#include "scenes/battle_scene.h"
#include "scenes/fighter_factory.h"
#include "tests/support/battle_harness.h"
#include "tests/support/reshape_patterns.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

namespace class_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;

class ClassBattle {
 public:
  // The fighters of setup.characterId[0] and [1]; their data folders come
  // from the classes (setup.fighterDir is ignored).
  ClassBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1) {
    h = std::make_unique<BattleHarness>(setup, folder);
    if (!h->Ok()) return;
    Program& p = h->Prog();
    for (int8_t side = 0; side < 2; ++side) {
      CharacterBase* f = CreateFighterForId(h->Scene(), &p.fighterSlots[side],
                                            &p.fighterSlots[1 - side], side,
                                            setup.characterId[side], kLastLoadingId);
      if (f == nullptr) return;
      f->paletteNumber = setup.paletteNumber[side];
      f->cpuControlled = setup.cpu[side] ? 1 : 0;
      f->cpuLevel = cpuLevel;
      fighter[side] = f;
    }
    fighter[0]->PrepareForMatch();
    fighter[1]->PrepareForMatch();
    h->Game().ResetForBattle();
    p.graphics.BuildBlendTables(h->Game().palette);
    ok_ = true;
  }

  bool Ok() const { return ok_ && h && h->Ok(); }

  // Runs frames until the round call is over (both fighters may act).
  void RunToFight() {
    h->Run(1);
    for (int i = 0; i < 2000 && h->Game().roundAnnounce != 0; ++i) h->Run(1);
  }

  // Runs frames until `done` held after one of their ticks (nothing when it
  // holds already), at most `limit` frames; true when it held.
  template <typename Pred>
  bool RunUntil(Pred done, int limit = 3000) {
    bool held = done();
    h->OnEveryTick([&](BattleHarness&, uint32_t) { held = held || done(); });
    for (int i = 0; i < limit && !held; ++i) h->Run(1);
    h->OnEveryTick({});
    return held;
  }

  // Holds `masks[i]` for player `side` during frame i of the coming frames,
  // then releases; returns the frames run.
  uint64_t Play(int side, const std::vector<uint8_t>& masks, uint64_t extra = 0) {
    const uint64_t start = frame_;
    const uint64_t run = h->Run(masks.size() + extra, [&](BattleHarness& b, uint64_t) {
      const uint64_t i = frame_ - start;
      b.HoldButtons(side, i < masks.size() ? masks[i] : 0);
      ++frame_;
    });
    h->HoldButtons(side, 0);
    return run;
  }

  // A recorded match: while `recording`, both players hold script(side,
  // frame) and Esc ends the battle on frame `frames` - 1 (a playback reads
  // the file instead). `each` runs first on every frame of both runs, for
  // what a test sets alike in both. At most `frames` + 5 frames.
  void RunScripted(bool recording, uint64_t frames, uint8_t (*script)(int side, uint64_t frame),
                   const std::function<void(uint64_t frame)>& each = {}) {
    h->Run(frames + 5, [&](BattleHarness& b, uint64_t frame) {
      if (each) each(frame);
      if (!recording) return;
      b.HoldButtons(0, script(0, frame));
      b.HoldButtons(1, script(1, frame));
      b.HoldKey(kKeyEsc, frame + 1 == frames);
    });
  }

  // An F6 restart in the middle of a match: while recording, player `side`
  // holds input(side, frame), F6 goes down on frame `restart` and Esc on
  // frame `end`. `each` runs first on every frame of both runs with the
  // fighter slots, which the restart fills with new fighters. A playback
  // reads the file instead of the input.
  using Input = std::function<uint8_t(int side, uint64_t frame)>;
  using EachFrame = std::function<void(uint64_t frame, CharacterBase** slots)>;
  void RunRestart(bool recording, const Input& input, const EachFrame& each, uint64_t restart,
                  uint64_t end) {
    h->Run(end + 5, [&](BattleHarness& b, uint64_t frame) {
      each(frame, b.Prog().fighterSlots);
      if (!recording) return;
      b.HoldButtons(0, input(0, frame));
      b.HoldButtons(1, input(1, frame));
      b.HoldKey(kKeyF6, frame == restart);
      b.HoldKey(kKeyEsc, frame == end);
    });
  }

  // The same in a scripted match: both players hold script(side, frame +
  // shift) - player 1 `held` instead in the four frames on either side of
  // the restart, when `held` is not 0.
  void RunRestart(bool recording, uint8_t (*script)(int side, uint64_t frame), uint64_t shift,
                  uint8_t held, const EachFrame& each, uint64_t restart = 500, uint64_t end = 900) {
    const auto input = [&](int side, uint64_t frame) {
      const bool around = held != 0 && frame + 4 >= restart && frame <= restart + 4;
      return side == 0 && around ? held : script(side, frame + shift);
    };
    RunRestart(recording, input, each, restart, end);
  }

  // RunRestart on frame 500 with state a fresh fighter does not have: while
  // recording, `dirty` sets it in the fighter slots on the frame before the
  // restart, and `fresh` (when given) reads the new fighters on the frame
  // after.
  using Slots = std::function<void(CharacterBase** slots)>;
  void RunDirtyRestart(bool recording, uint8_t (*script)(int side, uint64_t frame),
                       uint64_t shift, uint8_t held, const Slots& dirty, const Slots& fresh = {}) {
    constexpr uint64_t kRestart = 500;
    RunRestart(recording, script, shift, held, [&](uint64_t frame, CharacterBase** slots) {
      if (!recording) return;
      if (frame == kRestart - 1) dirty(slots);
      if (frame == kRestart + 1 && fresh) fresh(slots);
    });
  }

  // Places the two fighters on the ground, `gap` apart around x 320.
  void Place(double gap) {
    fighter[0]->x = 320 - gap / 2;
    fighter[1]->x = 320 + gap / 2;
    for (CharacterBase* f : fighter) {
      f->y = 0;
      f->vx = f->vy = 0;
    }
    fighter[0]->facing = 1;
    fighter[1]->facing = -1;
  }

  // Both fighters as at a round's start, `gap` apart, with what a match
  // leaves behind cleared, and the game's speed and camera as a battle starts
  // them: tests that run many cases in one battle start each from here.
  void ResetToRoundStart(double gap) {
    h->ReleaseAll();
    for (CharacterBase* f : fighter) {
      f->ResetForMatch();
      ClearWhatAMatchKeeps(*f);
    }
    GameSystem& g = h->Game();
    g.ResetForBattle();
    g.roundAnnounce = 0;
    g.winnerSide = 0;
    g.requestedTicksPerFrame = 0;
    BattleScene& scene = h->Scene();
    scene.ticksPerFrame = 3;
    scene.ResetCamera();
    Place(gap);
  }

  // What a match leaves that ResetForMatch does not put back.
  static void ClearWhatAMatchKeeps(CharacterBase& f) {
    if (auto* ex = dynamic_cast<ExkorrinCharacter*>(&f)) ex->trailX = ex->trailY = 0;
    f.hitVx = f.hitVy = 0;
    f.cornerPushback = 0;
    f.recoveryDelay = 0;
    f.noAirRecovery = f.knockdownVariant = 0;
    f.throwProtection = 0;
    f.hitsRemaining = 0;
    f.comboDamage = 0;
    f.inputX = f.inputY = 0;
    std::fill(std::begin(f.buttonPressed), std::end(f.buttonPressed), 0);
    std::fill(std::begin(f.buttonHeld), std::end(f.buttonHeld), 0);
    f.cpuWalkRightTimer = f.cpuWalkLeftTimer = 0;
    f.bufferedDashTimer = 0;
    std::fill(std::begin(f.objectId), std::end(f.objectId), 0);
    f.score = f.scoreHigh = 0;
    f.scoreChain = 0;
    f.chainDecayStep = 0;
    f.chainDecayTimer = 0;
    f.cpuRoll = f.cpuPlan = 0;
  }

  std::unique_ptr<BattleHarness> h;
  CharacterBase* fighter[2] = {nullptr, nullptr};

 private:
  bool ok_ = false;
  uint64_t frame_ = 0;
};

// A battle of class C (character id `Id`) on side 0, against `Opponent` by
// default: side[s] sees side s as C, or is null where it is another class.
template <typename C, uint8_t Id, uint8_t Opponent = Id>
class BattleWith : public ClassBattle {
 public:
  BattleWith(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    for (int s = 0; s < 2; ++s) side[s] = dynamic_cast<C*>(fighter[s]);
  }

  // C against the character `opponent`.
  static BattleSetup Against(uint8_t opponent = Opponent) {
    BattleSetup setup;
    setup.characterId[0] = Id;
    setup.characterId[1] = opponent;
    return setup;
  }

  C& me() { return *side[0]; }
  CharacterBase& other() { return *fighter[1]; }

  C* side[2] = {nullptr, nullptr};
};

// Button masks of the scripts (player 1 faces right).
namespace keys {
constexpr uint8_t F = button::Right, Bk = button::Left, D = button::Down, U = button::Up;
constexpr uint8_t DF = button::Down | button::Right, DB = button::Down | button::Left;
constexpr uint8_t UF = button::Up | button::Right;
constexpr uint8_t A = button::A, B = button::B, C = button::C;
}  // namespace keys

// A move that leaves the ground, watched from its start until it came down:
// it flew, it came down, it was still in the move (or in Land) on the tick
// it did, it passed through Fall on the way (its animation over before its
// flight), and the ticks it stood or crouched in the air.
struct LandingRun {
  bool airborne = false;
  bool cameDown = false;
  bool landedInMove = false;
  bool fell = false;
  int standingInTheAir = 0;
};

// Starts move `m` for side 0 of the fight, 250 px from side 1, with full
// gauges (an air jump 30 px up), and watches it for 700 frames.
inline LandingRun RunLanding(ClassBattle& b, uint16_t m) {
  namespace M = MoveNumber;
  LandingRun r;
  b.RunToFight();
  b.Place(250);
  CharacterBase& f = *b.fighter[0];
  f.superMeter = 3000;
  f.boostGauge = 1000;
  if (m >= M::AirJumpUp && m <= M::AirJumpBack) f.y = -30;
  f.moveNumber = m;
  f.ResetMoveState();
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const uint16_t now = f.moveNumber;
    r.airborne = r.airborne || f.y < 0;
    if (f.y < 0 && (now == M::Stand || now == M::Crouch || now == M::StandUp ||
                    now == M::CrouchDown)) {
      ++r.standingInTheAir;
    }
    if (r.airborne && !r.cameDown) {
      r.fell = r.fell || (now == M::Fall && m != M::Fall);
      if (f.y == 0) r.landedInMove = now == m || now == M::Land;
    }
    r.cameDown = r.cameDown || (r.airborne && f.y == 0);
  });
  b.h->Run(700);
  b.h->OnEveryTick({});
  return r;
}

// Writes class `dir`'s pattern file into the data folder `folder` with every
// entry (its index is its move) passed through `edit` first: data too short
// for the class's rules.
inline bool WriteEditedPattern(const std::string& folder, const char* dir,
                               const std::function<void(sample_data::PatternEntryData&)>& edit) {
  std::vector<sample_data::PatternEntryData> entries = sample_data::CharacterPattern(dir);
  for (sample_data::PatternEntryData& e : entries) edit(e);
  const sample_data::Bytes pat = sample_data::PatternFile(entries);
  return WriteFileAtomic(folder + "/" + dir + "/" + dir + ".pat", pat.data(), pat.size());
}

// Writes class `dir`'s pattern file into `folder` with entry `index` passed
// through `edit`; fails (and returns false) when the class has no such entry,
// so a test never runs on data it did not edit.
inline bool WriteEditedEntry(const std::string& folder, const char* dir, int index,
                             const std::function<void(sample_data::PatternEntryData&)>& edit) {
  bool found = false;
  const bool written = WriteEditedPattern(folder, dir, [&](sample_data::PatternEntryData& e) {
    if (e.index != index) return;
    found = true;
    edit(e);
  });
  EXPECT_TRUE(found) << dir << " has no pattern entry " << index;
  return found && written;
}

// The sample data as the generator writes it, or a copy of it with every
// pattern file reshaped as a modder's data may be: each frame shown for one
// displayed frame, each animation cut to its first 1, 2, 3, 4 or 7 frames,
// to its first and last frame, to a random length per entry (two seeds), or
// with its last frame shown four more times.
enum class DataVariant : uint8_t {
  Sample,
  OneFrameEach,
  CutToOne,
  CutToTwo,
  CutToThree,
  CutToFour,
  CutToSeven,
  FirstAndLast,
  RandomCut1,
  RandomCut2,
  LastFrameFourMore,
  NoTickFrames,
  EmptySome,
};
constexpr DataVariant kDataVariants[] = {
    DataVariant::Sample,     DataVariant::OneFrameEach, DataVariant::CutToOne,
    DataVariant::CutToTwo,   DataVariant::CutToThree,   DataVariant::CutToFour,
    DataVariant::CutToSeven, DataVariant::FirstAndLast, DataVariant::RandomCut1,
    DataVariant::RandomCut2, DataVariant::LastFrameFourMore, DataVariant::NoTickFrames,
    DataVariant::EmptySome,
};

inline const char* DataVariantName(DataVariant v) {
  switch (v) {
    case DataVariant::Sample: return "Sample";
    case DataVariant::OneFrameEach: return "OneFrameEach";
    case DataVariant::CutToOne: return "CutToOne";
    case DataVariant::CutToTwo: return "CutToTwo";
    case DataVariant::CutToThree: return "CutToThree";
    case DataVariant::CutToFour: return "CutToFour";
    case DataVariant::CutToSeven: return "CutToSeven";
    case DataVariant::FirstAndLast: return "FirstAndLast";
    case DataVariant::RandomCut1: return "RandomCut1";
    case DataVariant::RandomCut2: return "RandomCut2";
    case DataVariant::LastFrameFourMore: return "LastFrameFourMore";
    case DataVariant::NoTickFrames: return "NoTickFrames";
    case DataVariant::EmptySome: return "EmptySome";
  }
  return "?";
}

// The reshaping of variant `v` (none for the sample data).
inline test_data::Reshape ReshapeOf(DataVariant v) {
  using test_data::ReshapeMode;
  switch (v) {
    case DataVariant::Sample: break;
    case DataVariant::OneFrameEach: return {ReshapeMode::OneTickFrames};
    case DataVariant::CutToOne: return {ReshapeMode::Cut, 1};
    case DataVariant::CutToTwo: return {ReshapeMode::Cut, 2};
    case DataVariant::CutToThree: return {ReshapeMode::Cut, 3};
    case DataVariant::CutToFour: return {ReshapeMode::Cut, 4};
    case DataVariant::CutToSeven: return {ReshapeMode::Cut, 7};
    case DataVariant::FirstAndLast: return {ReshapeMode::FirstAndLast};
    case DataVariant::RandomCut1: return {ReshapeMode::RandomCut, 0, 1};
    case DataVariant::RandomCut2: return {ReshapeMode::RandomCut, 0, 2};
    case DataVariant::LastFrameFourMore: return {ReshapeMode::Longer};
    case DataVariant::NoTickFrames: return {ReshapeMode::NoTickFrames};
    case DataVariant::EmptySome: return {ReshapeMode::EmptySome, 0, 1};
  }
  return {};
}

// The data folder of variant `v`, every pattern file of the set reshaped:
// written on first use and kept until another variant is asked for (one set
// of some 70 MB on disk at a time). Empty when it could not be written.
inline std::string DataVariantFolder(DataVariant v) {
  static std::unique_ptr<ScopedTempDir> dir;
  static DataVariant written = DataVariant::Sample;
  if (dir && written == v) return dir->Path().string();
  dir = std::make_unique<ScopedTempDir>(false);
  written = v;
  std::string error;
  if (!BattleHarness::WriteData(dir->Path().string(), &error) ||
      (v != DataVariant::Sample &&
       !test_data::ReshapePatternFolder(dir->Path().string(), ReshapeOf(v), &error))) {
    ADD_FAILURE() << error;
    dir.reset();
    return {};
  }
  return dir->Path().string();
}

// A computer match at level 4 on a fresh data folder where class `dir` has
// every animation cut to at most `frames` frames of `duration` ticks: moves
// that name later frames, loops that never reach their frame and frames that
// end on every tick. `prepare` runs before the match; returns the frames run
// of `run` (fewer: the battle left).
inline uint64_t CpuMatchOnCutData(BattleSetup setup, const char* dir, int frames, int duration,
                                  uint64_t run,
                                  const std::function<void(ClassBattle&)>& prepare = {}) {
  ScopedTempDir data(false);
  std::string error;
  EXPECT_TRUE(BattleHarness::WriteData(data.Path().string(), &error)) << error;
  EXPECT_TRUE(WriteEditedPattern(data.Path().string(), dir, [&](sample_data::PatternEntryData& e) {
    e.frames.resize(std::min(e.frames.size(), static_cast<size_t>(frames)));
    for (sample_data::PatternFrame& f : e.frames) f.duration = duration;
  }));
  setup.cpu[0] = setup.cpu[1] = true;
  ClassBattle b(setup, data.Path().string(), 4);
  EXPECT_TRUE(b.Ok());
  if (!b.Ok()) return 0;
  if (prepare) prepare(b);
  return b.h->Run(run);
}

// Tick i of input stirred for the tests of moves on animations too short for
// them: the commands in turn, every mix of stick and buttons, a full meter
// and boost gauge.
template <size_t N>
void StirInput(CharacterBase& f, int i, const int16_t (&commands)[N]) {
  f.command = commands[i % N];
  f.inputY = static_cast<int8_t>(i % 3 - 1);
  f.inputX = static_cast<int8_t>((i / 3) % 3 - 1);
  for (int b = 0; b < 4; ++b) f.buttonPressed[b] = (i + b) % 4 == 0;
  f.superMeter = 3000;
  f.boostGauge = 1000;
}

// A scripted match in phases of `length` frames from frame `first` on: in
// each, side 0 types the phase's motion and side 1 pokes from frame
// `pokesFrom` of the phase, once the move has played out.
struct PhasedScript {
  uint64_t first = 200;
  uint64_t length = 420;
  uint64_t count = 0;
  uint64_t pokesFrom = 330;

  constexpr uint64_t Frames() const { return first + count * length; }
  // The phase of a frame (`count`: none), and the frame within it.
  constexpr uint64_t PhaseOf(uint64_t frame) const { return frame < first ? count : (frame - first) / length; }
  constexpr uint64_t FrameIn(uint64_t frame) const { return frame < first ? 0 : (frame - first) % length; }
  // The input of `side` on `frame`; motionOf(phase) gives a phase's motion.
  template <typename MotionOf>
  uint8_t Input(int side, uint64_t frame, MotionOf motionOf) const {
    static constexpr uint8_t kPokes[] = {button::Up, 0, 0, 0, 0, 0, 0, button::B, 0,
                                         button::Down | button::A, 0, 0, button::Left,
                                         button::Left, 0, 0};
    const uint64_t phase = PhaseOf(frame), f = FrameIn(frame);
    if (phase >= count) return 0;
    if (side == 1) return f >= pokesFrom ? kPokes[(f / 3) % sizeof kPokes] : 0;
    const std::vector<uint8_t>& m = motionOf(phase);
    return f < m.size() ? m[f] : 0;
  }
};

// A super of a scripted match: from `frame` after the round call (frame
// 200 of the match) player 1 has `meter` and types `input`.
template <size_t N>
struct SuperCue {
  uint64_t frame;
  int16_t meter;
  uint8_t input[N];
};

// The frames of a script the cues own, `f` counted from frame 200: both
// players settle for `settle` frames before a cue, then player 1 types it
// and holds nothing for the rest of `playOut` frames. On such a frame of
// `side`, `*mask` is what it holds and the result true.
template <size_t N, size_t K>
bool CueOwns(const SuperCue<N> (&cues)[K], int side, uint64_t f, uint64_t settle,
             uint64_t playOut, uint8_t* mask) {
  *mask = 0;
  for (const SuperCue<N>& s : cues) {
    if (f + settle >= s.frame && f < s.frame) return true;
    if (side == 1) continue;
    if (f >= s.frame && f < s.frame + N) {
      *mask = s.input[f - s.frame];
      return true;
    }
    if (f >= s.frame && f < s.frame + playOut) return true;
  }
  return false;
}

// Player 1's meter set on each cue's frame, the same in both runs.
template <size_t N, size_t K>
void SetCueMeters(CharacterBase& f, const SuperCue<N> (&cues)[K], uint64_t frame) {
  for (const SuperCue<N>& s : cues) {
    if (frame + 1 == 200 + s.frame) f.superMeter = s.meter;
  }
}

// What a scripted match leaves, to compare a playback with its recording:
// the state hash of every tick, the sounds, and where the playback ended
// (fed by the test's tick hook, which also sees the game scene leave).
struct ScriptedRun {
  std::vector<uint64_t> hashes;
  std::vector<uint16_t> sounds;
  battle_harness::ReplayEndWatch end;

  void Take(BattleHarness& h) {
    hashes = h.TickHashes();
    sounds = h.Sounds();
  }
};

// The playback (watched by `played`) ended with the file after the
// recording's last tick, every word of it read.
inline void ExpectWholeFileRead(const std::vector<uint64_t>& recorded,
                                const battle_harness::ReplayEndWatch& played) {
  EXPECT_EQ(played.ticksBeforeEnd, recorded.size());
  EXPECT_EQ(played.bytesLeftBeforeEnd, 0u) << "words left unread";
}

// The playback went as the recording on every tick, with the same sounds,
// and ended with the file, every word of it read.
inline void ExpectPlaybackOf(const ScriptedRun& rec, const ScriptedRun& play) {
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
  EXPECT_EQ(play.sounds, rec.sounds);
  ExpectWholeFileRead(rec.hashes, play.end);
}

// A move selection case: the fighter's state, input, meter and gauges, the
// opponent's distance and move, the class's own fields (`Own`) and the
// move that must start.
template <typename Own>
struct SelectCase {
  const char* name;
  int16_t command = 99;
  uint16_t move = MoveNumber::Stand;
  uint16_t frame = 0;
  int32_t result = 0;
  double y = 0;
  double gap = 100;  // the opponent this far to the right
  int8_t stickX = 0;
  int8_t stickY = 0;
  uint8_t buttons = 0;  // bit b: button b newly pressed
  uint8_t attackBuffer = 0;
  uint8_t dashBuffer = 0;  // buffered with 10 ticks to run
  int16_t meter = 0;
  double boost = 0;
  uint8_t boostActive = 0;
  uint8_t airJumps = 0;
  uint8_t airDashes = 0;
  uint16_t opponentMove = MoveNumber::Stand;
  Own own = {};
  uint16_t expected = 0;
};

// A failing case names itself.
template <typename Own>
void PrintTo(const SelectCase<Own>& c, std::ostream* os) {
  *os << c.name;
}

// Puts `f` (at x 300, facing right, in the case's move from its start) and
// its opponent `o` (standing on the ground) in the state of case `c`; the
// class's own fields are the test's to set.
template <typename Own>
void PoseForSelection(CharacterBase& f, CharacterBase& o, const SelectCase<Own>& c) {
  f.moveNumber = c.move;
  f.ResetMoveState();
  f.frame = c.frame;
  f.attackResult = c.result;
  f.x = 300;
  f.y = c.y;
  f.facing = 1;
  f.command = c.command;
  f.inputX = c.stickX;
  f.inputY = c.stickY;
  for (int i = 0; i < 4; ++i) f.buttonPressed[i] = (c.buttons >> i) & 1;
  f.bufferedAttackInput = c.attackBuffer;
  f.bufferedDashInput = c.dashBuffer;
  f.bufferedDashTimer = c.dashBuffer != 0 ? 10 : 0;
  f.superMeter = c.meter;
  f.boostGauge = c.boost;
  f.boostActive = c.boostActive;
  f.airJumpUsed = c.airJumps;
  f.airDashUsed = c.airDashes;
  o.x = 300 + c.gap;
  o.y = 0;
  o.moveNumber = c.opponentMove;
}

// What a restart run leaves: the state hash of every tick and the restarts.
struct RestartRun {
  std::vector<uint64_t> hashes;
  int restarts = 0;

  void Take(BattleHarness& h) {
    hashes = h.TickHashes();
    restarts = h.Restarts();
  }
};

// The recording restarted once and ran past `minTicks` ticks; its playback,
// which does not restart, went as it on every tick.
inline void ExpectRestartPlayback(const RestartRun& rec, const RestartRun& play,
                                  size_t minTicks = 1000) {
  EXPECT_EQ(rec.restarts, 1);
  EXPECT_EQ(play.restarts, 0);
  ASSERT_GT(rec.hashes.size(), minTicks);
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
}

// Live objects of a fighter with move number `m`.
inline int CountObjects(const CharacterBase& f, int16_t m) {
  int n = 0;
  for (int i = 0; i < kObjectSlots; ++i) n += f.objectActive[i] && f.objects[i].moveNumber == m;
  return n;
}

// The first slot of a live object with move number `m`, or -1.
inline int FindObject(const CharacterBase& f, int16_t m) {
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == m) return i;
  }
  return -1;
}

// One sample data folder per test binary.
class ClassTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new ScopedTempDir(false);
    std::string error;
    ASSERT_TRUE(BattleHarness::WriteData(data_->Path().string(), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  static std::string Folder() { return data_->Path().string(); }

  inline static ScopedTempDir* data_ = nullptr;
};

}  // namespace class_fixture
