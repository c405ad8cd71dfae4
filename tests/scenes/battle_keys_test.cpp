// The battle's keys: Esc and the demo buttons leave, F8 pauses, F4/F5 set
// the practice value, F6/F7 set the training dummy.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "platform/input_device.h"
#include "tests/support/battle_harness.h"

namespace {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using battle_harness::ReplaySetup;

// Holds `key` for one frame, then releases it for one frame.
void Tap(BattleHarness& h, uint8_t key) {
  h.HoldKey(key, true);
  h.Run(1);
  h.HoldKey(key, false);
  h.Run(1);
}

TEST(BattleKeys, LeavingGoesToTheSelectOrFromTheDemoToTheTitle) {
  struct Case {
    const char* name;
    GameMode mode;
    bool escape;  // else player 2's button A
    SceneId expected;
  };
  const Case cases[] = {
      {"esc in versus", GameMode::Versus, true, SceneId::CharacterSelect},
      {"esc in training", GameMode::Training, true, SceneId::CharacterSelect},
      {"esc in the demo", GameMode::Demo, true, SceneId::Title},
      {"button in the demo", GameMode::Demo, false, SceneId::Title},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleSetup setup;
    setup.mode = c.mode;
    BattleHarness h(setup);
    ASSERT_TRUE(h.Ok()) << h.Error();
    h.Run(5);
    if (c.escape) {
      h.HoldKey(kKeyEsc, true);
    } else {
      h.HoldButtons(1, button::A);
    }
    h.Run(1);
    EXPECT_EQ(h.CurrentScene(), SceneId::Battle);  // the leave is handled next frame
    h.Run(1);
    EXPECT_EQ(h.CurrentScene(), c.expected);
    EXPECT_EQ(h.Prog().fighterSlots[0], nullptr);
    EXPECT_EQ(h.Prog().fighterSlots[1], nullptr);
    EXPECT_EQ(h.Scene().enterState, SceneEnterState::EnterPending);
  }
}

TEST(BattleKeys, PauseStopsTicksDrawingAndReplayWords) {
  BattleSetup setup;
  setup.replay = ReplaySetup::Record;
  BattleHarness h(setup);
  ASSERT_TRUE(h.Ok()) << h.Error();
  h.Run(3);
  h.HoldKey(kKeyF8, true);
  h.Run(1);  // pauses: this frame already writes nothing
  const uint64_t ticks = h.TotalTicks();
  const uint32_t presents = h.Prog().graphics.LastFrame().presentCount;
  h.Run(5);  // F8 still held: the latch keeps it paused
  h.HoldKey(kKeyF8, false);
  h.Run(5);
  EXPECT_EQ(h.Scene().paused, 1);
  EXPECT_EQ(h.TotalTicks(), ticks);
  EXPECT_EQ(h.Prog().graphics.LastFrame().presentCount, presents);

  Tap(h, kKeyF8);
  EXPECT_EQ(h.Scene().paused, 0);
  EXPECT_GT(h.TotalTicks(), ticks);

  // Esc while paused leaves at the next frame.
  Tap(h, kKeyF8);
  ASSERT_EQ(h.Scene().paused, 1);
  h.HoldKey(kKeyEsc, true);
  h.Run(2);
  EXPECT_EQ(h.CurrentScene(), SceneId::CharacterSelect);
  // Without buttons nothing draws a random number: the file holds the header
  // and, per unpaused frame, the practice word and three ticks of two input
  // words. Paused frames added nothing.
  const uint64_t frames = h.TotalTicks() / 3;
  EXPECT_EQ(h.ReplayWords().size(), 6 + 7 * frames);
}

TEST(BattleKeys, PracticeValueKeys) {
  BattleHarness h;
  ASSERT_TRUE(h.Ok()) << h.Error();
  BattleScene& s = h.Scene();
  // F4 does nothing while the match call runs.
  h.HoldKey(kKeyF4, true);
  h.Run(2);
  EXPECT_EQ(s.practiceValue, 0);
  h.HoldKey(kKeyF4, false);
  for (int i = 0; i < 600 && h.Game().roundAnnounce != 0; ++i) h.Run(1);
  ASSERT_EQ(h.Game().roundAnnounce, 0);

  h.HoldKey(kKeyF4, true);
  h.Run(3);
  EXPECT_EQ(s.practiceValue, 15);
  EXPECT_EQ(h.Fighter(0)->practiceValue, 15);
  EXPECT_EQ(h.Fighter(1)->practiceValue, 15);
  h.Run(397);
  EXPECT_EQ(s.practiceValue, 2000);
  h.Run(1);  // 2000 lasts one frame, then the sweep starts again
  EXPECT_EQ(s.practiceValue, 5);
  h.HoldKey(kKeyF4, false);
  h.Run(1);

  // F5 toggles 1000 and 2000 once per press; 2000 lasts one frame.
  h.HoldKey(kKeyF5, true);
  h.Run(3);
  EXPECT_EQ(s.practiceValue, 1000);  // from 5: anything but 1000 gives 1000
  h.HoldKey(kKeyF5, false);
  h.Run(1);
  h.HoldKey(kKeyF5, true);
  h.Run(1);
  EXPECT_EQ(s.practiceValue, 2000);
  h.Run(1);
  EXPECT_EQ(s.practiceValue, 0);
  EXPECT_EQ(h.Fighter(1)->practiceValue, 0);
}

TEST(BattleKeys, StoryModeIgnoresF4ButNotF5) {
  BattleSetup setup;
  setup.mode = GameMode::Story;
  BattleHarness h(setup);
  ASSERT_TRUE(h.Ok()) << h.Error();
  for (int i = 0; i < 600 && h.Game().roundAnnounce != 0; ++i) h.Run(1);
  h.HoldKey(kKeyF4, true);
  h.Run(3);
  EXPECT_EQ(h.Scene().practiceValue, 0);
  h.HoldKey(kKeyF4, false);
  Tap(h, kKeyF5);
  EXPECT_EQ(h.Scene().practiceValue, 1000);
}

TEST(BattleKeys, TrainingDummyKeys) {
  BattleSetup setup;
  setup.mode = GameMode::Training;
  setup.cpu[1] = true;
  BattleHarness h(setup);
  ASSERT_TRUE(h.Ok()) << h.Error();
  GameSystem& g = h.Game();
  const int8_t stances[] = {1, 2, 0, 1};
  for (int8_t expected : stances) {
    Tap(h, kKeyF6);
    EXPECT_EQ(g.dummyStance, expected);
  }
  h.HoldKey(kKeyF7, true);
  h.Run(4);  // held: acts once
  EXPECT_EQ(g.dummyGuard, 1);
  h.HoldKey(kKeyF7, false);
  h.Run(1);
  Tap(h, kKeyF7);
  EXPECT_EQ(g.dummyGuard, 0);
  // Outside training F6 leaves the dummy alone.
  BattleHarness versus;
  ASSERT_TRUE(versus.Ok());
  Tap(versus, kKeyF6);
  EXPECT_EQ(versus.Game().dummyStance, 0);
}

}  // namespace
