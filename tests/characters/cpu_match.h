#pragma once
// A whole match between two computer players in a headless battle: the
// class under test at `level` as player 1 against a player 2 of strength 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/characters/class_fixture.h"
#include "tests/support/temp_dir.h"

namespace cpu_match {

struct Result {
  bool decided = false;  // the result scene followed
  bool attacked = false;  // player 1 started a move of 200 or above
  int32_t lowestLife = kFullLife;  // of player 2
};

// Two computer players, `id` against `opponentId`, drawn every second
// frame; seed 0 keeps the harness's.
inline battle_harness::BattleSetup ComputerSetup(uint8_t id, uint8_t opponentId,
                                                 uint32_t seed = 0) {
  battle_harness::BattleSetup setup;
  setup.characterId[0] = id;
  setup.characterId[1] = opponentId;
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  setup.seed = seed;
  return setup;
}

// A long run that looks at no picture and no hash: one frame in sixteen
// drawn (enough to run the drawing over odd data under the sanitizers), no
// per-tick hash kept.
inline battle_harness::BattleSetup LookingAtNothing(battle_harness::BattleSetup setup) {
  setup.drawOneIn = 16;
  setup.hashTicks = false;
  return setup;
}

// A match runs at most `frames` frames (a class that spends long in the air
// needs more than most).
inline Result Play(uint8_t id, uint8_t opponentId, const std::string& folder, float level,
                   uint64_t frames = 60000) {
  class_fixture::ClassBattle b(LookingAtNothing(ComputerSetup(id, opponentId)), folder, level);
  EXPECT_TRUE(b.Ok());
  Result r;
  if (!b.Ok()) return r;
  b.fighter[1]->cpuLevel = 2;
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
    r.lowestLife = std::min(r.lowestLife, b.fighter[1]->life);
    r.attacked = r.attacked || b.fighter[0]->moveNumber >= MoveNumber::FirstAttack;
  });
  // A decided match fades out and hands over to the result scene.
  b.h->Run(frames);
  r.decided = b.h->CurrentScene() == SceneId::Result;
  return r;
}

inline void ExpectPlayed(const Result& r, float level) {
  EXPECT_TRUE(r.decided) << "level " << level;
  if (level >= 1) {
    EXPECT_TRUE(r.attacked) << "level " << level;
    EXPECT_LT(r.lowestLife, kFullLife) << "level " << level;
  } else {
    // Level 0 never chooses an attack.
    EXPECT_FALSE(r.attacked);
  }
}

// A row of a class's table of matches: its strength and its opponent.
struct Match {
  float level;
  uint8_t opponentId;
  const char* opponent;  // names the test
};

inline void PrintTo(const Match& m, std::ostream* os) {
  *os << "level " << m.level << " against " << m.opponent;
}

// Every strength from 0 to 4 against each opponent (id and name) in turn.
inline std::vector<Match> EveryLevelAgainst(
    std::initializer_list<std::pair<uint8_t, const char*>> opponents) {
  std::vector<Match> v;
  for (const auto& [id, name] : opponents) {
    for (int level = 0; level <= 4; ++level) v.push_back({static_cast<float>(level), id, name});
  }
  return v;
}

inline std::string MatchName(const ::testing::TestParamInfo<Match>& i) {
  return "Level" + std::to_string(static_cast<int>(i.param.level)) + "Against" +
         i.param.opponent;
}

constexpr int kAny = -9;  // a write not checked

// A single call of the computer player: its strength; the fighter's move,
// frame, height, plan, boost gauge and meter; the opponent's distance ahead
// and its move; the class's own fields (`Own`); and the writes due.
struct NoOwn {};
template <typename Own = NoOwn>
struct Step {
  const char* name;
  float level = 0;
  uint16_t move = MoveNumber::Stand;
  uint16_t frame = 0;
  double y = 0;
  double gap = 100;
  uint16_t opponentMove = MoveNumber::Stand;
  int32_t plan = 0;
  double boost = 0;
  int16_t meter = 0;
  Own own = {};
  // Expected writes.
  int command = kAny;
  int buttonA = kAny;
  int buttonD = kAny;
  int inputX = kAny;
  int inputY = kAny;
  int planAfter = kAny;
};

// Puts `f` (at x 200 facing right, past the first tick of its frame) and
// its opponent `o` in the state of step `c`; the class's own fields are the
// test's to set.
template <typename Own>
void PoseForStep(CharacterBase& f, CharacterBase& o, const Step<Own>& c) {
  f.cpuLevel = c.level;
  f.moveNumber = c.move;
  f.ResetMoveState();
  f.frame = c.frame;
  f.frameTimer = 1;  // not the first tick of a reaction frame
  f.x = 200;
  f.y = c.y;
  f.facing = 1;
  f.cpuPlan = c.plan;
  f.boostGauge = c.boost;
  f.superMeter = c.meter;
  o.x = 200 + c.gap;
  o.y = 0;
  o.moveNumber = c.opponentMove;
  o.hitsRemaining = 0;
}

// The draws of `Random` in a computer step, fed as a played replay feeds
// them: first the common frame's three draws of the just-guard arming (none
// arms), then the values given (`Draw`: a value of Random(lo, hi)), then
// `rest` for every later draw. Used() counts the draws made since, the
// arming's included.
class FedDraws {
 public:
  struct Draw {
    int lo, hi, value;
  };
  static constexpr int kArming = 3;
  FedDraws(GameSystem& game, std::initializer_list<Draw> draws, Draw rest = {0, 100, 50})
      : game_(game) {
    std::vector<uint16_t> words = {Word({0, 1000, 999}), Word({0, 2000, 1999}),
                                   Word({0, 1000, 999})};
    for (const Draw& d : draws) words.push_back(Word(d));
    words.resize(words.size() + kSpare, Word(rest));
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
      bytes.push_back(static_cast<uint8_t>(w & 0xFF));
      bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    const std::string path = dir_ / "draws.rep";
    EXPECT_TRUE(WriteFileAtomic(path, bytes.data(), bytes.size()));
    size_ = game.replay.OpenRead(path.c_str());
    game.replayMode = 1;  // playing
  }
  ~FedDraws() {
    game_.replay.Close();
    game_.replayMode = 0;
  }
  FedDraws(const FedDraws&) = delete;
  FedDraws& operator=(const FedDraws&) = delete;

  int Used() const { return static_cast<int>((size_ - game_.replay.bytesLeft) / 2); }

 private:
  static constexpr size_t kSpare = 64;
  // The smallest word whose draw of Random(lo, hi) gives the value.
  static uint16_t Word(const Draw& d) {
    const int span = d.hi - d.lo;
    return static_cast<uint16_t>(((d.value - d.lo) * 32768 + span - 1) / span);
  }

  GameSystem& game_;
  ScopedTempDir dir_{false};
  uint32_t size_ = 0;
};

// What the call wrote, against what step `c` expects.
template <typename Own>
void ExpectWrites(const CharacterBase& f, const Step<Own>& c) {
  const int got[] = {f.command, f.buttonPressed[0], f.buttonPressed[3],
                     f.inputX,  f.inputY,           f.cpuPlan};
  const int want[] = {c.command, c.buttonA, c.buttonD, c.inputX, c.inputY, c.planAfter};
  const char* what[] = {"command", "A", "D", "inputX", "inputY", "plan"};
  for (size_t i = 0; i < sizeof got / sizeof got[0]; ++i) {
    if (want[i] != kAny) {
      EXPECT_EQ(got[i], want[i]) << c.name << ": " << what[i];
    }
  }
}

}  // namespace cpu_match
