// The attract demo: an idle title starts a battle between two computer
// fighters; a button ends it at once, and left alone it ends at the result.
// Either way the title follows with nothing left behind.
#include <gtest/gtest.h>

#include "scenes/title_scene.h"
#include "tests/flow/flow_fixture.h"

namespace {

class DemoFlowTest : public FlowFixture {
 protected:
  void RunIntoDemo() {
    ASSERT_TRUE(RunUntil(SceneId::Loading, 1000));
    EXPECT_EQ(Game().gameMode, static_cast<int8_t>(GameMode::Demo));
    Run(1);
    ASSERT_EQ(Current(), SceneId::Battle);
    for (int side = 0; side < 2; ++side) {
      ASSERT_NE(Slot(side), nullptr);
      EXPECT_EQ(Slot(side)->cpuControlled, 1);
      EXPECT_LT(Slot(side)->characterId, 12);
    }
    EXPECT_LT(Game().stage, 12);
  }
  void ExpectNothingLeft() {
    EXPECT_EQ(Slot(0), nullptr);
    EXPECT_EQ(Slot(1), nullptr);
    EXPECT_EQ(Game().stageAnimation, nullptr);
    EXPECT_EQ(Game().replayMode, 0);
  }
};

TEST_F(DemoFlowTest, ButtonEndsTheDemoAndIdleAgainEndsAtTheResult) {
  Start();
  Run(1);
  // Buttons without left or right do not hold the demo off.
  Tap(0, button::B);
  RunIntoDemo();
  Run(60);
  Tap(1, button::A);
  ASSERT_TRUE(RunUntil(SceneId::Title, 5));
  ExpectNothingLeft();
  Run(1);
  EXPECT_EQ(SceneAt<TitleScene>(SceneId::Title).enterState, SceneEnterState::Running);

  // Unattended: the second demo is decided (side 1 knocked out through the
  // hook) and the result returns to the title by itself.
  RunIntoDemo();
  KnockOutSide(1);
  ASSERT_TRUE(RunUntil(SceneId::Result));
  hook_ = nullptr;
  ASSERT_TRUE(RunUntil(SceneId::Title, 200));
  ExpectNothingLeft();
  Run(1);
  EXPECT_EQ(Current(), SceneId::Title);
}

}  // namespace
