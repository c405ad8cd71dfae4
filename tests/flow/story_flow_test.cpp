// The runs against the computer from the title, with knock-outs forced
// through the frame hook: story mode's eight matches, the boss, the staff
// roll and the title; a lost story match, continued and then given up; score
// attack with its tally; training, which no knock-out ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <vector>

#include "characters/woldane/woldane.h"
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
      EXPECT_NE(dynamic_cast<WoldaneCharacter*>(cpu), nullptr) << "the boss's own class";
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

// Score attack: eight matches, the tally after each one, and after the eighth
// the select with both fighters gone and the best score kept.
TEST_F(StoryFlowTest, ScoreAttackRunsEightMatchesWithTheTally) {
  Start();
  Run(1);
  ChooseTitleItem(2);
  ASSERT_EQ(Game().gameMode, static_cast<int8_t>(GameMode::ScoreAttack));
  RunSelectIntro();
  ChooseSlot(0, 0);
  Run(40);
  Tap(0, button::A);
  ASSERT_TRUE(RunUntil(SceneId::Battle, 3));
  GameSystem& g = Game();
  CharacterBase* const human = Slot(0);
  KnockOutComputer();
  auto& result = SceneAt<ResultScene>(SceneId::Result);
  for (int match = 1; match <= 8; ++match) {
    SCOPED_TRACE(match);
    ASSERT_EQ(Current(), SceneId::Battle);
    ASSERT_EQ(Slot(0), human);
    EXPECT_FLOAT_EQ(Slot(1)->cpuLevel, static_cast<float>(match / 1.5));
    human->score = 1000u * match;
    ASSERT_TRUE(RunUntil(SceneId::Result));
    Run(1);
    Tap(0, button::A);
    EXPECT_EQ(result.phase, ResultPhase::ScoreTally);
    EXPECT_EQ(Current(), SceneId::Result);
    Tap(0, button::A);
    ASSERT_TRUE(RunUntil(match < 8 ? SceneId::Loading : SceneId::CharacterSelect, 5));
    if (match < 8) Run(1);
  }
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(g.matchNumber, 8);
  CharacterRecord pelm;
  pelm.Load("pelm");
  EXPECT_EQ(pelm.bestScoreLow, 8000);
}

// Training: the human chooses both characters; knock-outs decide nothing, so
// only Esc ends the battle, freeing both fighters.
TEST_F(StoryFlowTest, TrainingEndsOnlyByEscape) {
  Start();
  Run(1);
  ChooseTitleItem(3);
  ASSERT_EQ(Game().gameMode, static_cast<int8_t>(GameMode::Training));
  RunSelectIntro();
  ChooseSlot(0, 0);
  Run(40);
  Tap(0, button::A);  // human ready: its controls now choose for the computer side
  ChooseSlot(0, 1);
  Run(40);
  Tap(0, button::A);
  Tap(0, button::A);  // the stage
  ASSERT_TRUE(RunUntil(SceneId::Battle, 3));
  ASSERT_NE(Slot(1), nullptr);
  EXPECT_EQ(Slot(1)->characterId, static_cast<uint8_t>(CharacterId::Huvet));
  EXPECT_EQ(Slot(1)->cpuControlled, 1);
  EXPECT_EQ(Slot(0)->cpuControlled, 0);
  KnockOutSide(1);
  Run(600);
  EXPECT_EQ(Current(), SceneId::Battle);
  hook_ = nullptr;
  TapKey(key::Escape);
  ASSERT_TRUE(RunUntil(SceneId::CharacterSelect, 5));
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);
}

}  // namespace
