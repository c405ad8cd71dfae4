// A versus match recorded into a replay slot through the menu, then played
// back from the same slot: every tick of the playback has the state hash the
// recording had.
#include <gtest/gtest.h>

#include <filesystem>

#include "scenes/character_select_scene.h"
#include "scenes/replay_menu.h"
#include "scenes/tick_hashes.h"
#include "tests/flow/flow_fixture.h"
#include "tests/support/battle_harness.h"

namespace {

class ReplayFlowTest : public FlowFixture {
 protected:
  CharacterSelectScene& Select() {
    return SceneAt<CharacterSelectScene>(SceneId::CharacterSelect);
  }
  void OpenSubMenu() {
    Tap(0, button::A);
    Run(45);
    ASSERT_EQ(Select().replayMenuState, ReplayMenuState::SubMenu);
  }
  // Both players fight: walking in, attacks, jumps, guarding.
  void ScriptBattle() {
    hook_ = [this](Program& p) {
      if (p.currentScene != static_cast<uint8_t>(SceneId::Battle)) return;
      const uint64_t f = battleFrames_++;
      uint8_t p1 = f < 30 ? button::Right : 0;
      if (f % 9 == 3) p1 |= button::A;
      if (f % 23 == 11) p1 |= button::C | button::Down;
      if (f % 41 == 7) p1 |= button::Up;
      uint8_t p2 = f < 25 ? button::Left : (f % 17 < 6 ? button::Right : 0);
      if (f % 11 == 5) p2 |= button::B;
      if (f % 29 == 2) p2 |= button::D;
      Hold(0, p1);
      Hold(1, p2);
      for (CharacterBase* fighter : p.fighterSlots) {
        if (fighter && fighter->life < lowestLife_) lowestLife_ = fighter->life;
      }
    };
  }
  uint64_t battleFrames_ = 0;
  int32_t lowestLife_ = 9999;
};

TEST_F(ReplayFlowTest, RecordedSlotPlaysBackToTheSameHashes) {
  Start();
  Run(1);
  ChooseTitleItem(4);  // replay
  ASSERT_EQ(Current(), SceneId::CharacterSelect);
  Run(1);
  ASSERT_EQ(Select().replayMenuShown, 1);
  Tap(0, button::Down);  // entry 2 (the sample data fills entry 1)
  ASSERT_EQ(Select().slotPresent[0][1], 0);
  OpenSubMenu();
  Tap(0, button::Down);  // record
  Tap(0, button::A);
  ASSERT_EQ(Select().replayMenuShown, 0);
  ASSERT_EQ(Game().replayMode, 2);

  RunSelectIntro();
  ChooseSlot(0, 0);  // pelm against pelm
  ChooseSlot(1, 0);
  Run(40);
  Tap(0, button::A);
  Tap(1, button::A);
  Tap(0, button::Left);  // stage 15
  Hold(0, button::A);
  Run(1);
  Hold(0, 0);
  ASSERT_TRUE(RunUntil(SceneId::Battle, 3));

  TickHashes recorded;
  Battle().observer = &recorded;
  ScriptBattle();
  Run(400);
  ASSERT_EQ(Current(), SceneId::Battle);
  // The script must have made the fighters meet, or the hashes prove little.
  EXPECT_LT(lowestLife_, 9999);
  hook_ = nullptr;
  Hold(0, 0);
  Hold(1, 0);
  TapKey(key::Escape);
  ASSERT_TRUE(RunUntil(SceneId::CharacterSelect, 5));
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(Game().replayMode, 0);
  ASSERT_GT(recorded.hashes.size(), 1000u);
  EXPECT_GT(std::filesystem::file_size("replay/data1-2.rep"), 12u);

  // Back in the menu: slot 1-2 now holds the match; play it.
  Run(1);
  ASSERT_EQ(Select().replayMenuShown, 1);
  ASSERT_EQ(Select().slotPresent[0][1], 1);
  EXPECT_EQ(Select().slotIds[0][1][0], 1);
  EXPECT_EQ(Select().slotIds[0][1][1], 1);
  Tap(0, button::Down);
  OpenSubMenu();
  TickHashes played;
  Battle().observer = &played;
  Tap(0, button::A);  // play
  ASSERT_TRUE(RunUntil(SceneId::Battle, 3));
  EXPECT_EQ(Game().stage, 15);
  EXPECT_EQ(Game().replayMode, 1);
  ASSERT_TRUE(RunUntil(SceneId::CharacterSelect, 1000));
  Battle().observer = nullptr;
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);

  battle_harness::ExpectPlaybackOf(recorded.hashes, played.hashes);
}

}  // namespace
