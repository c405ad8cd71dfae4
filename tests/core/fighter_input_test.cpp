#include <gtest/gtest.h>

#include <vector>

#include "platform/input_device.h"
#include "platform/replay_stream.h"
#include "tests/core/test_fighter.h"
#include "tests/support/temp_dir.h"

namespace {

using test_fighter::Battle;
using test_fighter::HoldButtons;
using test_fighter::TestFighter;

class FighterInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_fighter::WriteFixture());
    battle.Prepare();
  }
  // Player 0 holds `mask` for one tick; returns the history byte written.
  uint8_t Press(uint8_t mask) {
    HoldButtons(battle.input, 0, mask);
    battle[0].ReadInput();
    return battle[0].inputHistory[(battle[0].historyPos + 179) % 180];
  }

  ScopedTempDir dir;
  Battle battle;
};

TEST_F(FighterInputTest, StickButtonsAndHistoryBytes) {
  TestFighter& f = battle[0];
  struct Step {
    uint8_t mask;
    int8_t facing;
    int8_t inputX, inputY;
    uint8_t history;
  };
  const Step steps[] = {
      {button::A, 1, 0, 0, 0x10},                           // a new press
      {button::A, 1, 0, 0, 0x00},                           // held: not new
      {button::A | button::Right, 1, 1, 0, 0x01},
      {button::Left | button::Right, 1, -1, 0, 0x02},       // facing right: left wins
      {button::Left | button::Right, -1, 1, 0, 0x01},       // facing left: right wins
      {button::Up | button::Down, 1, 0, -1, 0x08},          // up wins
      {button::Down | button::B | button::D, 1, 0, 1, 0xA4},
  };
  for (const Step& s : steps) {
    f.facing = s.facing;
    const uint8_t history = Press(s.mask);
    SCOPED_TRACE(::testing::Message() << "mask " << int(s.mask));
    EXPECT_EQ(f.inputX, s.inputX);
    EXPECT_EQ(f.inputY, s.inputY);
    EXPECT_EQ(history, s.history);
  }
  EXPECT_EQ(f.recognizeCalls, 7);

  // During the round call presses are not new in the history and no command
  // survives, but the stick still counts.
  Press(0);
  battle.game->roundAnnounce = 2;
  f.command = 12;
  EXPECT_EQ(Press(button::C | button::Down), 0x04);
  EXPECT_EQ(f.buttonPressed[2], 0);
  // (The test class's recognizer writes 99 anyway; the base clears it first.)
  EXPECT_EQ(f.command, CommandCode::None);
}

TEST_F(FighterInputTest, HistoryWrapsAndBuffersPressesDuringAttacksAndDashes) {
  TestFighter& f = battle[0];
  for (int i = 0; i < 185; ++i) Press(i % 2 ? button::A : 0);
  EXPECT_EQ(f.historyPos, 5);

  f.moveNumber = 230;
  Press(0);
  Press(button::B);
  EXPECT_EQ(f.bufferedAttackInput, 0x20);
  f.moveNumber = MoveNumber::BackDash;
  Press(0);
  Press(button::C | button::Left);
  EXPECT_EQ(f.bufferedDashInput, 0x42);
  EXPECT_EQ(f.bufferedDashTimer, 15);
  f.ClearBufferedInput();
  EXPECT_EQ(f.bufferedAttackInput, 0);
  EXPECT_EQ(f.bufferedDashInput, 0);
  f.ClearInputHistory();
  EXPECT_EQ(f.inputHistory[4], 0);
  EXPECT_EQ(f.command, CommandCode::None);
}

TEST_F(FighterInputTest, BackPressOpensTheJustGuardWindowAndWaitsOutHitstop) {
  TestFighter& f = battle[0];  // at x 240, the opponent at 400: back is left
  battle[1].hitstop = 5;
  Press(button::Left);
  EXPECT_EQ(f.backInputTimer, 60);  // frozen while the opponent is in hitstop
  Press(button::Left);
  EXPECT_EQ(f.backInputTimer, 60);
  battle[1].hitstop = 0;
  Press(button::Left);
  EXPECT_EQ(f.backInputTimer, 59);
  Press(0);
  Press(button::Left);  // no fresh window while one is running
  EXPECT_EQ(f.backInputTimer, 57);
  Press(button::Right);  // forward never opens one
  EXPECT_EQ(f.backInputTimer, 56);
}

TEST_F(FighterInputTest, ComputerAndTrainingDummyWriteNoHistory) {
  TestFighter& f = battle[1];
  f.cpuControlled = 1;
  battle.game->gameMode = 1;  // training: the dummy only takes its stance
  battle.game->dummyStance = 2;
  f.ReadInput();
  EXPECT_EQ(f.inputY, 1);
  EXPECT_EQ(f.cpuRoll, 0);
  battle.game->gameMode = 4;
  f.ReadInput();
  EXPECT_NE(f.inputX, 0);  // the class's computer player ran
  EXPECT_EQ(f.historyPos, 0);
  EXPECT_EQ(f.recognizeCalls, 0);
}

TEST_F(FighterInputTest, RandomScalesReplayWordsIntoItsRange) {
  {
    ReplayStream out;
    out.OpenWrite("words.rep");
    for (int w : {32767, 0, 0, 16384, 16384, 65535, 40000}) out.WriteWord(w);
  }
  battle.game->replay.OpenRead("words.rep");
  battle.game->replayMode = 1;
  TestFighter& f = battle[0];
  EXPECT_EQ(f.Random(0, 100), 99);
  EXPECT_EQ(f.Random(0, 100), 0);
  EXPECT_EQ(f.Random(10, 10), 10);
  EXPECT_EQ(f.Random(5, -5), 0);
  EXPECT_EQ(20 - f.Random(0, 40), 0);  // signed arithmetic on the result
  EXPECT_EQ(f.Random(0, 100), 99);     // a word above 32767 stays in range
  EXPECT_EQ(f.Random(-3, 3), -3 + (6 * (40000 - 32768)) / 32768);
  EXPECT_EQ(f.Random(0, 100), 0);  // the stream has ended
}

// Recording writes every input and random word in draw order; playing the
// file back reproduces the fight tick by tick.
TEST_F(FighterInputTest, ReplayReproducesTheFightTickByTick) {
  const std::vector<uint8_t> script = {0,           button::Right, button::Right, button::Up,
                                       button::Up,  0,             button::Down,  button::A,
                                       button::Left, 0};
  auto run = [&](uint8_t mode, std::vector<uint64_t>& hashes) {
    battle[0].drawsPerTick = 2;
    battle[1].drawsPerTick = 1;
    battle.game->replayMode = mode;
    for (int tick = 0; tick < 120; ++tick) {
      const uint8_t m = script[(tick / 6) % script.size()];
      HoldButtons(battle.input, 0, mode == 2 ? m : 0);
      HoldButtons(battle.input, 1, mode == 2 ? static_cast<uint8_t>(m ^ 0x3) : 0);
      battle.Tick();
      // The fighters alone: the game-wide object knows whether it records or plays.
      hashes.push_back(HashBattleState(battle.fighter[0], battle.fighter[1], nullptr));
    }
  };
  std::vector<uint64_t> recorded, played;
  battle.game->replay.OpenWrite("fight.rep");
  run(2, recorded);
  battle.game->replay.Close();
  const int32_t sum0 = battle[0].randomSum;
  const double x0 = battle[0].x;

  battle.game->replay.OpenRead("fight.rep");
  battle[0].randomSum = battle[1].randomSum = 0;
  for (CharacterBase* f : battle.fighter) f->ResetForMatch();
  battle.game->ResetForBattle();
  battle.game->roundAnnounce = 0;
  run(1, played);
  ASSERT_EQ(recorded.size(), played.size());
  for (size_t i = 0; i < recorded.size(); ++i) ASSERT_EQ(recorded[i], played[i]) << "tick " << i;
  EXPECT_EQ(battle[0].randomSum, sum0);
  EXPECT_EQ(battle[0].x, x0);
  EXPECT_NE(x0, 240);  // the script moved the fighter
  // 120 ticks of two input words and three random words each.
  EXPECT_EQ(battle.game->replay.ReadWord(), 0);
  EXPECT_EQ(battle.game->replay.atEnd, 1);
}

}  // namespace
