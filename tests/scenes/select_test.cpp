// The character select scene through the real scene loop: choices, palette
// collisions, the stage choice, the hand-over to the loading scene, the key
// sets and the drawn screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/character_base.h"
#include "platform/settings.h"
#include "tests/scenes/select_fixture.h"
#include "tests/support/golden.h"

namespace {

using State = CharacterSelectState;

class SelectTest : public SelectFixture {};

// Versus: both sides choose a character and a palette, step the stage and
// confirm; the run starts and the loading scene hands over to the battle.
TEST_F(SelectTest, VersusChoosesCharactersAndStageThenLoads) {
  Start(GameMode::Versus);
  RunIntro();
  CharacterSelectScene& s = Select();
  ASSERT_EQ(s.selectState[0], State::Browse);
  ASSERT_EQ(s.selectState[1], State::Browse);

  Press({kP2.down});  // slot 14: huvet
  Run(12);
  EXPECT_EQ(s.carouselCursor[1], 14);
  EXPECT_EQ(s.carouselPos[1], 476);
  Press({kP1.a, kP2.a});
  ASSERT_NE(program_->fighterSlots[0], nullptr);
  ASSERT_NE(program_->fighterSlots[1], nullptr);
  EXPECT_EQ(program_->fighterSlots[0]->characterId, 1);
  EXPECT_EQ(program_->fighterSlots[1]->characterId, 20);
  EXPECT_NE(s.portraitSheets[0], nullptr);
  Run(40);
  ASSERT_EQ(s.selectState[0], State::PaletteChoice);
  ASSERT_EQ(s.selectState[1], State::PaletteChoice);

  Press({kP2.right});
  Press({kP1.a});
  Press({kP2.d});  // D: the edited palette file
  ASSERT_EQ(s.selectState[1], State::Ready);
  EXPECT_EQ(Game().useEditedPalette[1], 1);
  EXPECT_EQ(program_->fighterSlots[1]->paletteNumber, 1);

  Press({kP1.left});  // stage 0 wraps to 15
  Press({kP2.left});
  EXPECT_EQ(Game().stage, 14);
  program_->input.ScriptKey(kP1.a, true);
  Run(1);
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Loading));
  EXPECT_EQ(Game().matchNumber, 1);
  EXPECT_EQ(s.enterState, SceneEnterState::ReenterPending);
  EXPECT_EQ(s.portraitSheets[0], nullptr);  // released on leaving
  program_->input.ScriptKey(kP1.a, false);
  Run(1);
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Battle));
  EXPECT_EQ(Game().stage, 14);
}

// Same character and palette: the later side moves on by one; while choosing,
// a side skips the palette the other side holds.
TEST_F(SelectTest, PaletteCollisionsAreSkipped) {
  Start(GameMode::Versus);
  RunIntro();
  CharacterSelectScene& s = Select();
  Press({kP1.a});
  Press({kP2.a});
  EXPECT_EQ(s.chosenPalettes[0], 0);
  EXPECT_EQ(s.chosenPalettes[1], 1);
  Run(40);
  Press({kP2.left});  // 0 is side 0's: skipped to 5
  EXPECT_EQ(s.chosenPalettes[1], 5);
  Press({kP2.right});  // 5 wraps to 0, skipped to 1
  EXPECT_EQ(s.chosenPalettes[1], 1);

  // The portrait shows the file's colours 40p.. for palette p = 1.
  PaletteEntry expected[256] = {};
  program_->graphics.LoadPaletteFromDat(expected, "system\\pelm\\pelm.dat", 40, 210, 40);
  for (int i = 210; i < 250; ++i) EXPECT_EQ(s.palette[i], expected[i]) << i;
  EXPECT_EQ(program_->graphics.hardwarePalette[230], expected[230]);
}

// Story mode: the computer side is preset and never created here, the human
// never skips a palette because of it, and the palette confirm starts at
// once. The second pad's B does not cancel the preset side.
TEST_F(SelectTest, StoryPresetsComputerSideAndStartsOnPalette) {
  Start(GameMode::Story, 0, 1);
  RunIntro();
  CharacterSelectScene& s = Select();
  EXPECT_EQ(s.selectState[1], State::Ready);
  EXPECT_EQ(s.chosenPalettes[1], -1);
  Press({kP2.b, kP2.a});
  EXPECT_EQ(s.selectState[1], State::Ready);
  EXPECT_EQ(program_->fighterSlots[1], nullptr);

  Press({kP1.a});
  Run(40);
  ASSERT_EQ(s.selectState[0], State::PaletteChoice);
  program_->input.ScriptKey(kP1.a, true);
  Run(1);
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Loading));
  EXPECT_EQ(program_->fighterSlots[1], nullptr);
  EXPECT_EQ(Game().matchNumber, 1);
}

// Training: once the human side is ready, its stick and A choose the
// computer's character; its B then cancels both sides.
TEST_F(SelectTest, TrainingHumanDrivesComputerSide) {
  Start(GameMode::Training, 0, 1);
  RunIntro();
  CharacterSelectScene& s = Select();
  Press({kP1.a});
  Run(40);
  Press({kP1.a});
  ASSERT_EQ(s.selectState[0], State::Ready);
  Press({kP1.down});
  Run(12);
  EXPECT_EQ(s.carouselCursor[1], 14);
  EXPECT_EQ(s.carouselCursor[0], 0);
  Press({kP1.a});
  ASSERT_NE(program_->fighterSlots[1], nullptr);
  EXPECT_EQ(program_->fighterSlots[1]->characterId, 20);
  EXPECT_EQ(program_->fighterSlots[1]->cpuControlled, 1);
  Run(40);
  Press({kP1.a});
  ASSERT_EQ(s.selectState[1], State::Ready);
  Press({kP1.b});
  EXPECT_EQ(s.selectState[0], State::Cancel);
  EXPECT_EQ(s.selectState[1], State::Cancel);
}

// D chooses woldaneB only on slot 6; cancelling it leaves torvesk's id.
TEST_F(SelectTest, ButtonDOnSlotSixChoosesWoldaneB) {
  Start(GameMode::Versus);
  RunIntro();
  CharacterSelectScene& s = Select();
  Press({kP1.d});
  EXPECT_EQ(s.selectState[0], State::Browse);
  EXPECT_EQ(program_->fighterSlots[0], nullptr);
  for (int i = 0; i < 6; ++i) {
    Press({kP1.up});
    Run(11);
  }
  ASSERT_EQ(s.carouselCursor[0], 6);
  Press({kP1.d});
  ASSERT_NE(program_->fighterSlots[0], nullptr);
  EXPECT_EQ(program_->fighterSlots[0]->characterId, 18);
  Press({kP1.b});
  EXPECT_EQ(s.selectState[0], State::Cancel);
  EXPECT_EQ(s.chosenIds[0], 6);
}

// B in Browse returns to the title with the white fade and the stage reset;
// fighters chosen so far stay in their slots until a factory replaces them.
TEST_F(SelectTest, BackInBrowseReturnsToTitle) {
  Start(GameMode::Versus);
  RunIntro();
  Press({kP1.a});
  Run(40);
  Game().stage = 5;
  Press({kP2.b});
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Title));
  EXPECT_EQ(Game().stage, 0);
  EXPECT_EQ(Select().enterState, SceneEnterState::EnterPending);
  EXPECT_NE(program_->fighterSlots[0], nullptr);
}

// A random spin settles on a slot boundary and selects the slot there.
TEST_F(SelectTest, RandomSpinSettlesOnASlot) {
  Start(GameMode::Versus);
  RunIntro();
  CharacterSelectScene& s = Select();
  Press({kP1.c});
  EXPECT_EQ(s.selectState[0], State::RandomSpin);
  Run(240);
  ASSERT_EQ(s.selectState[0], State::Browse);
  EXPECT_EQ((s.carouselPos[0] + 84) % 40, 0);
  EXPECT_EQ(s.carouselCursor[0], ((s.carouselPos[0] + 84) / 40) % 15);
}

// Both sides ready with the stage roulette: it draws stages for 45 frames
// and then starts.
TEST_F(SelectTest, StageRouletteStartsAfterFortyFiveFrames) {
  Start(GameMode::Versus);
  RunIntro();
  Press({kP1.a, kP2.a});
  Run(40);
  Press({kP1.a, kP2.a});
  program_->input.ScriptKey(kP1.c, true);
  Run(1);
  program_->input.ScriptKey(kP1.c, false);
  EXPECT_EQ(Select().stageRoulette, 89);  // side 1 already drew once
  Run(44);
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::CharacterSelect));
  Run(1);
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::Loading));
  EXPECT_GE(Game().stage, 0);
  EXPECT_LT(Game().stage, 16);
}

// F1 loads key set 0 and F2..F4 sets 1..3, the latter only while byte 152 is
// set. Without key.ini nothing is loaded and the file is never created.
TEST_F(SelectTest, FunctionKeysLoadKeySets) {
  std::vector<uint8_t> ini = sample_data::KeyIniBytes();
  ASSERT_GE(ini.size(), 153u);
  ini[38 + 2 * 4 + 1] = key::Z;  // set 1, player 1, button A
  ini[114 + 2 * 4 + 1] = key::Space;  // set 3
  ini[152] = 0;
  const auto writeIni = [&] {
    std::ofstream(dir_ / "key.ini", std::ios::binary)
        .write(reinterpret_cast<const char*>(ini.data()), static_cast<std::streamsize>(ini.size()));
  };
  writeIni();
  Start(GameMode::Versus);
  Run(1);
  InputDevice& input = program_->input;
  const int kA = 4;  // mask bit of A
  Press({key::F2});
  EXPECT_EQ(input.keyMap[0][kA], key::Q);
  ini[152] = 1;
  writeIni();
  Press({key::F2});
  EXPECT_EQ(input.keyMap[0][kA], key::Z);
  Press({key::F4});
  EXPECT_EQ(input.keyMap[0][kA], key::Space);
  Press({key::F1});
  EXPECT_EQ(input.keyMap[0][kA], key::Q);

  std::filesystem::remove(dir_ / "key.ini");
  input.keyMap[0][kA] = key::Z;
  Press({key::F1, key::F2, key::F3, key::F4});
  EXPECT_EQ(input.keyMap[0][kA], key::Z);
  EXPECT_FALSE(std::filesystem::exists(dir_ / "key.ini"));
}

// The selection screen with side 0 choosing a palette and side 1 browsing.
TEST_F(SelectTest, ScreenMatchesGolden) {
  Start(GameMode::Versus);
  RunIntro();
  Press({kP1.a});
  Run(40);
  Press({kP2.down});
  Run(12);
  EXPECT_TRUE(LastFrameMatchesGolden("select_screen", program_->graphics));
}

// A sheet cut short above the stage previews: the stage choice is drawn
// clipped, never read past the picture (the sanitizer build checks reads).
TEST_F(SelectTest, ShortSheetDrawsStagePreviewClipped) {
  sample_data::Picture sheet(420, 300, 3);
  std::vector<sample_data::Colour> colours(120, sample_data::Colour{90, 90, 90});
  const sample_data::Bytes file = sample_data::RawPictureFile(colours, sheet);
  std::ofstream(dir_ / "system/chr_sel_ob.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  Start(GameMode::Versus);
  RunIntro();
  Press({kP1.a, kP2.a});
  Run(40);
  Press({kP1.a, kP2.a});
  // Stage 3's preview starts 12 rows above the sheet's end: only those rows
  // are drawn. Stage 15's lies wholly past it: nothing is.
  const auto& frame = program_->graphics.LastFrame();
  const auto at = [&](int x, int y) { return frame.indices[static_cast<size_t>(y) * 320 + x]; };
  const uint8_t sheetColour = 49 + 3;
  for (int i = 0; i < 3; ++i) Press({kP1.right});
  ASSERT_EQ(Game().stage, 3);
  EXPECT_EQ(at(100, 72), sheetColour);
  EXPECT_EQ(at(100, 83), sheetColour);
  EXPECT_NE(at(100, 84), sheetColour);
  for (int i = 0; i < 4; ++i) Press({kP1.left});
  ASSERT_EQ(Game().stage, 15);
  EXPECT_NE(at(100, 72), sheetColour);
  EXPECT_EQ(Current(), static_cast<uint8_t>(SceneId::CharacterSelect));
}

}  // namespace
