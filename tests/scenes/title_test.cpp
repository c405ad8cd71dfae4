// The title seen from outside: the menu drum, the game modes it sets, quit,
// and the attract demo after the idle time.
#include "scenes/title_scene.h"

#include <gtest/gtest.h>

#include "tests/scenes/menu_fixture.h"
#include "tests/support/golden.h"

namespace {

using TitleTest = MenuFixture;

// Buttons, up and down keep the counter running; only left or right (a
// slide) starts it again. Both players count, so 901 idle frames start the
// demo on the next one.
TEST_F(TitleTest, IdleStartsTheAttractDemo) {
  struct Case {
    int slideFrame;  // 0 = none
    uint64_t lastTitleFrame;
  };
  for (const Case& c : {Case{0, 901}, Case{40, 40 + 900}}) {
    SCOPED_TRACE(c.slideFrame);
    Start();
    for (uint64_t frame = 1; frame <= c.lastTitleFrame; ++frame) {
      // Player 2 drums on B and down, player 1 slides once.
      Hold(1, frame % 3 == 0 ? button::B | button::Down : 0);
      Hold(0, static_cast<int>(frame) == c.slideFrame ? button::Right : 0);
      Run(1);
      ASSERT_EQ(Current(), SceneId::Title) << "frame " << frame;
    }
    EXPECT_NE(Game().gameMode, static_cast<int8_t>(GameMode::Demo));
    Run(1);
    EXPECT_EQ(Current(), SceneId::Loading);
    EXPECT_EQ(Game().gameMode, static_cast<int8_t>(GameMode::Demo));
    EXPECT_EQ(SceneAt<TitleScene>(SceneId::Title).idleCounter, 0u);
    EXPECT_EQ(SceneAt<TitleScene>(SceneId::Title).enterState, SceneEnterState::ReenterPending);
  }
}

// Left brings in the next item; button A sets the mode and the computer's
// side for the presser and leaves. Options leaves the run state alone.
TEST_F(TitleTest, MenuItemsSetTheGameMode) {
  struct Case {
    int lefts;
    int player;
    SceneId next;
    int8_t mode;
    int8_t cpuSide[2];
    int8_t humanSide;
  };
  constexpr int8_t kUnchanged = 3;
  const Case cases[] = {
      {0, 1, SceneId::CharacterSelect, 0, {1, 0}, 1},
      {1, 0, SceneId::CharacterSelect, 4, {0, 0}, kUnchanged},
      {2, 0, SceneId::CharacterSelect, 2, {0, 1}, 0},
      {3, 1, SceneId::CharacterSelect, 1, {1, 0}, 1},
      {4, 0, SceneId::CharacterSelect, 5, {0, 0}, kUnchanged},
      {5, 1, SceneId::Options, kUnchanged, {kUnchanged, kUnchanged}, kUnchanged},
      {8, 0, SceneId::CharacterSelect, 4, {0, 0}, kUnchanged},  // past quit, round to versus
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lefts);
    Start();
    Game().gameMode = kUnchanged;
    Game().cpuSide[0] = Game().cpuSide[1] = kUnchanged;
    Game().humanSide = kUnchanged;
    Tap(c.player, button::Left, c.lefts);
    EXPECT_EQ(SceneAt<TitleScene>(SceneId::Title).cursor, c.lefts % TitleScene::kItems);
    Hold(c.player, button::A);
    Run(1);
    EXPECT_EQ(Current(), c.next);
    EXPECT_EQ(Game().gameMode, c.mode);
    EXPECT_EQ(Game().cpuSide[0], c.cpuSide[0]);
    EXPECT_EQ(Game().cpuSide[1], c.cpuSide[1]);
    EXPECT_EQ(Game().humanSide, c.humanSide);
  }
}

// Right on the first item shows quit; A there asks the window to close and
// the program ends before the next frame with the status of a quit.
TEST_F(TitleTest, QuitEndsTheProgram) {
  Program& p = Start();
  Run(2);
  Tap(1, button::Right);
  EXPECT_EQ(SceneAt<TitleScene>(SceneId::Title).cursor, 6);
  const uint32_t presented = p.graphics.LastFrame().presentCount;
  Hold(0, button::A);
  EXPECT_EQ(Run(10), 1u);
  EXPECT_FALSE(p.Running());
  EXPECT_EQ(p.ExitCode(), Program::kExitQuit);
  // The quit frame still drew the title.
  EXPECT_GT(p.graphics.LastFrame().presentCount, presented);
}

TEST_F(TitleTest, FirstFrameMatchesGolden) {
  Program& p = Start();
  Run(1);
  EXPECT_TRUE(LastFrameMatchesGolden("title", p.graphics));
}

}  // namespace
