// A versus match played as two players meet it: title, both sides choose,
// the stage, the battle with two knock-outs, the result, back to the select;
// then the options' records page shows what the result counted.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/settings.h"
#include "scenes/character_select_scene.h"
#include "scenes/config_scene.h"
#include "scenes/fighter_factory.h"
#include "scenes/result_scene.h"
#include "tests/flow/flow_fixture.h"
#include "tests/support/golden.h"

namespace {

using State = CharacterSelectState;

class VersusFlowTest : public FlowFixture {};

TEST_F(VersusFlowTest, TitleToResultAndBackThenRecordsShowTheMatch) {
  Start();
  Run(1);
  ChooseTitleItem(1);  // versus
  ASSERT_EQ(Current(), SceneId::CharacterSelect);
  EXPECT_EQ(Game().gameMode, static_cast<int8_t>(GameMode::Versus));
  EXPECT_EQ(Game().cpuSide[0], 0);
  EXPECT_EQ(Game().cpuSide[1], 0);

  auto& select = SceneAt<CharacterSelectScene>(SceneId::CharacterSelect);
  RunSelectIntro();
  ChooseSlot(0, 0);   // pelm
  ChooseSlot(1, 1);   // slot 14: huvet
  Run(40);
  ASSERT_EQ(select.selectState[0], State::PaletteChoice);
  ASSERT_EQ(select.selectState[1], State::PaletteChoice);
  Tap(0, button::A);
  Tap(1, button::A);
  Tap(1, button::Right);  // stage 1
  Hold(0, button::A);
  Run(1);
  ASSERT_EQ(Current(), SceneId::Loading);
  Hold(0, 0);
  Run(1);
  ASSERT_EQ(Current(), SceneId::Battle);
  CharacterBase* const p1 = Slot(0);
  CharacterBase* const p2 = Slot(1);
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(p2, nullptr);
  EXPECT_EQ(p1->characterId, static_cast<uint8_t>(CharacterId::Pelm));
  EXPECT_EQ(p2->characterId, static_cast<uint8_t>(CharacterId::Huvet));
  EXPECT_EQ(Game().stage, 1);
  EXPECT_EQ(p1->cpuControlled, 0);
  EXPECT_EQ(p2->cpuControlled, 0);

  Run(40);
  EXPECT_TRUE(LastFrameMatchesGolden("flow_battle_stage01", program_->graphics));

  // Player 2 is knocked out in both rounds (forced through the frame hook).
  KnockOutSide(1);
  ASSERT_TRUE(RunUntil(SceneId::Result));
  EXPECT_EQ(Game().winnerSide, 0);
  EXPECT_EQ(p1->roundsWon, 2);
  hook_ = nullptr;

  auto& result = SceneAt<ResultScene>(SceneId::Result);
  Run(140);  // the win picture has arrived
  EXPECT_EQ(result.phase, ResultPhase::Waiting);
  EXPECT_EQ(result.winPictureY, 0);
  EXPECT_TRUE(LastFrameMatchesGolden("flow_result_versus", program_->graphics));
  Tap(1, button::B);
  ASSERT_TRUE(RunUntil(SceneId::CharacterSelect, 5));
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(Game().stageAnimation, nullptr);
  Run(1);
  EXPECT_EQ(select.selectState[0], State::Intro);
  EXPECT_EQ(Game().stagesSeenMask & 2, 2);

  // Esc: the title; its drum still shows versus. Three more to the left: options.
  TapKey(key::Escape);
  ASSERT_EQ(Current(), SceneId::Title);
  Run(1);
  ChooseTitleItem(4);
  ASSERT_EQ(Current(), SceneId::Options);
  auto& config = SceneAt<ConfigScene>(SceneId::Options);
  Run(1);
  Tap(0, button::Up);  // wraps to the records row
  ASSERT_EQ(config.menuCursor, ConfigScene::kRecordsRow);
  Tap(0, button::A);
  ASSERT_EQ(config.page, ConfigScene::kRecordsPage);

  struct Expect {
    int index;
    int32_t wins, losses;
  };
  for (const Expect e : {Expect{1, 1, 0}, Expect{14, 0, 1}}) {
    SCOPED_TRACE(e.index);
    while (config.recordIndex != e.index) Tap(0, button::Right);
    EXPECT_EQ(config.record.versusWins, e.wins);
    EXPECT_EQ(config.record.versusLosses, e.losses);
    EXPECT_EQ(config.record.timesPlayed, 1);
  }
  Tap(0, button::B);
  Tap(0, button::B);
  EXPECT_EQ(Current(), SceneId::Title);
}

// Esc in the battle leaves before the match is decided: both fighters and the
// stage animation go, nothing is counted, and the select scene follows.
TEST_F(VersusFlowTest, EscapeFromTheBattleFreesBothFighters) {
  Start();
  Run(1);
  ChooseTitleItem(1);
  RunSelectIntro();
  ChooseSlot(0, 0);
  ChooseSlot(1, 0);
  Run(40);
  Tap(0, button::A);
  Tap(1, button::A);
  Tap(0, button::C);  // stage roulette
  ASSERT_TRUE(RunUntil(SceneId::Battle, 100));
  Run(30);
  TapKey(key::Escape);
  ASSERT_TRUE(RunUntil(SceneId::CharacterSelect, 5));
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(Game().stageAnimation, nullptr);
  CharacterRecord pelm;
  pelm.Load("pelm");
  EXPECT_EQ(pelm.versusWins + pelm.versusLosses, 0);
}

}  // namespace
