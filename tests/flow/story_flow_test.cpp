// Story mode from the title: eight matches against computer opponents (the
// computer is knocked out through the frame hook), the boss, the staff roll
// and the title; and a lost match, continued and then given up.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "platform/file_system.h"
#include "platform/settings.h"
#include "scenes/fighter_factory.h"
#include "scenes/result_scene.h"
#include "tests/flow/flow_fixture.h"

namespace {

class StoryFlowTest : public FlowFixture {
 protected:
  // Title to the first battle: `player` starts story mode and takes pelm.
  void StartStory(int player) {
    Run(1);
    ChooseTitleItem(0, player);
    ASSERT_EQ(Current(), SceneId::CharacterSelect);
    ASSERT_EQ(Game().humanSide, player);
    RunSelectIntro();
    ChooseSlot(player, 0);
    Run(40);
    Tap(player, button::A);  // the palette: the run starts at once
    ASSERT_TRUE(RunUntil(SceneId::Battle, 3));
  }
};

TEST_F(StoryFlowTest, EightWinsEndAtTheStaffRollAndSetTheClearedBit) {
  Start();
  // Player 2 plays: side 1 is the human.
  StartStory(1);
  GameSystem& g = Game();
  CharacterBase* const human = Slot(1);
  ASSERT_NE(human, nullptr);
  EXPECT_EQ(human->characterId, static_cast<uint8_t>(CharacterId::Pelm));
  KnockOutComputer();

  std::set<uint8_t> opponents;
  for (int match = 1; match <= 8; ++match) {
    SCOPED_TRACE(match);
    ASSERT_EQ(Current(), SceneId::Battle);
    ASSERT_EQ(g.matchNumber, match);
    ASSERT_EQ(Slot(1), human);
    CharacterBase* cpu = Slot(0);
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(cpu->cpuControlled, 1);
    EXPECT_EQ(human->cpuControlled, 0);
    EXPECT_TRUE(opponents.insert(cpu->characterId).second) << "opponent repeated";
    if (match == 8) {
      EXPECT_EQ(cpu->characterId, static_cast<uint8_t>(CharacterId::Woldane));
      EXPECT_EQ(g.stage, 12);
    } else {
      EXPECT_NE(cpu->characterId, static_cast<uint8_t>(CharacterId::Woldane));
    }
    // The score carried over from the earlier matches is still there.
    EXPECT_EQ(human->score, static_cast<uint32_t>(100 * (match - 1)));
    human->score += 100;

    ASSERT_TRUE(RunUntil(SceneId::Result));
    EXPECT_EQ(g.winnerSide, 1);
    Run(1);
    Tap(1, button::A);
    ASSERT_TRUE(RunUntil(match < 8 ? SceneId::Loading : SceneId::StaffRoll, 5));
    EXPECT_EQ(Slot(0), nullptr);
    if (match < 8) {
      EXPECT_EQ(Slot(1), human);
      Run(1);
    }
  }
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(__builtin_popcount(static_cast<uint32_t>(g.beatenMask)), 7);
  EXPECT_EQ(g.progressFlags & 1, 1);
  EXPECT_EQ(ReadSettingByte(37) & 1, 1);

  // Unattended, the roll ends by itself and the title follows.
  hook_ = nullptr;
  ASSERT_TRUE(RunUntil(SceneId::Title, 10000));
  Run(1);
  EXPECT_EQ(Current(), SceneId::Title);
}

// A lost match: continue sets up the same match with both fighters kept;
// giving up frees both and returns to the select. Without key.ini nothing
// creates one.
TEST_F(StoryFlowTest, ContinueReplaysTheMatchAndGivingUpReturnsToSelect) {
  ASSERT_EQ(std::remove("key.ini"), 0);
  Start();
  StartStory(0);
  GameSystem& g = Game();
  CharacterBase* const human = Slot(0);
  CharacterBase* const cpu = Slot(1);
  ASSERT_NE(cpu, nullptr);
  const int8_t stage = g.stage;
  KnockOutSide(0);

  ASSERT_TRUE(RunUntil(SceneId::Result));
  EXPECT_EQ(g.winnerSide, 1);
  auto& result = SceneAt<ResultScene>(SceneId::Result);
  Run(1);
  Tap(0, button::B);  // any button shows the prompt
  EXPECT_EQ(result.phase, ResultPhase::ContinuePrompt);
  Tap(0, button::A);  // continue
  ASSERT_TRUE(RunUntil(SceneId::Loading, 5));
  Run(1);
  ASSERT_EQ(Current(), SceneId::Battle);
  EXPECT_EQ(Slot(0), human);
  EXPECT_EQ(Slot(1), cpu);
  EXPECT_EQ(g.stage, stage);
  EXPECT_EQ(g.matchNumber, 1);
  EXPECT_EQ(g.beatenMask, 0);

  ASSERT_TRUE(RunUntil(SceneId::Result));
  Run(1);
  Tap(0, button::A);
  ASSERT_EQ(result.phase, ResultPhase::ContinuePrompt);
  Tap(0, button::Right);  // give up
  EXPECT_EQ(result.continueCursor, 1);
  Tap(0, button::A);
  ASSERT_TRUE(RunUntil(SceneId::CharacterSelect, 5));
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(g.stageAnimation, nullptr);
  Run(1);
  EXPECT_FALSE(std::filesystem::exists("key.ini"));
}

}  // namespace
