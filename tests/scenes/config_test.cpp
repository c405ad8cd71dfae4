// The options seen from outside: settings stored in key.ini the moment they
// change, the records page drawn from the record files, the picture viewer,
// and the ways back to the title.
#include "scenes/config_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/settings.h"
#include "tests/scenes/menu_fixture.h"
#include "tests/support/golden.h"

namespace {

class ConfigTest : public MenuFixture {
 protected:
  ConfigScene& Config() { return SceneAt<ConfigScene>(SceneId::Options); }

  std::vector<uint8_t> KeyIni() {
    std::vector<uint8_t> bytes;
    ReadWholeFile("key.ini", bytes);
    return bytes;
  }

  // Reads the number whose right edge is at `right`, matching each 10x15
  // cell against the record sheet's digits; "" when none is there.
  std::string ReadNumber(int right, int top) {
    const ConfigScene& s = Config();
    const Surface* sheet = s.scoreSheet.get();
    std::string digits;
    for (int x = right - 10; x >= 0 && digits.size() < 12; x -= 10) {
      int found = -1;
      for (int d = 0; d < 10 && found < 0; ++d) {
        bool same = true;
        for (int y = 0; y < 15 && same; ++y) {
          for (int i = 0; i < 10 && same; ++i) {
            const uint8_t glyph = sheet->Row(155 + y)[10 * d + i];
            same = glyph == s.scoreKeyColour || Pixel(x + i, top + y) == glyph;
          }
        }
        if (same) found = d;
      }
      if (found < 0) break;
      digits.insert(digits.begin(), static_cast<char>('0' + found));
    }
    return digits;
  }
};

int Setting(const GameSystem& gs, int row) {
  switch (row) {
    case ConfigScene::kDrawingRateRow: return gs.drawEveryFrame;
    case ConfigScene::kDamageRow: return gs.damageLevel;
    case ConfigScene::kCpuLevelRow: return gs.cpuLevel;
    default: return gs.effectDetail;
  }
}

void SetSetting(GameSystem& gs, int row, int value) {
  switch (row) {
    case ConfigScene::kDrawingRateRow: gs.drawEveryFrame = value; break;
    case ConfigScene::kDamageRow: gs.damageLevel = static_cast<int8_t>(value); break;
    case ConfigScene::kCpuLevelRow: gs.cpuLevel = static_cast<int8_t>(value); break;
    default: gs.effectDetail = static_cast<int8_t>(value); break;
  }
}

// Each setting wraps at both ends and its key.ini byte follows in the same
// frame; no other byte of the file changes.
TEST_F(ConfigTest, SettingChangesAreStoredAtOnce) {
  struct Case {
    int row;
    uint8_t direction;
    int from, to;
    int byte, stored;
  };
  const Case cases[] = {
      {ConfigScene::kCpuLevelRow, button::Left, 1, 4, 33, 4},
      {ConfigScene::kCpuLevelRow, button::Right, 4, 1, 33, 1},
      {ConfigScene::kCpuLevelRow, button::Right, 2, 3, 33, 3},
      {ConfigScene::kDrawingRateRow, button::Left, 0, 1, 34, 2},
      {ConfigScene::kEffectRow, button::Right, 1, 0, 35, 1},
      {ConfigScene::kDamageRow, button::Right, 3, 1, 36, 1},
      {ConfigScene::kDamageRow, button::Left, 1, 3, 36, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.from);
    Start(SceneId::Options);
    GameSystem& gs = Game();
    SetSetting(gs, c.row, c.from);
    Run(1);
    Tap(0, button::Down, c.row);
    ASSERT_EQ(Config().menuCursor, c.row);
    std::vector<uint8_t> expected = KeyIni();
    ASSERT_GT(expected.size(), static_cast<size_t>(c.byte));
    expected[c.byte] = static_cast<uint8_t>(c.stored);
    Hold(1, c.direction);
    Run(1);
    EXPECT_EQ(Setting(gs, c.row), c.to);
    EXPECT_EQ(KeyIni(), expected);
    // Held: the latch allows one step per press.
    Run(3);
    EXPECT_EQ(KeyIni(), expected);
  }
}

// Without key.ini the change still holds in the game, and no file appears.
TEST_F(ConfigTest, MissingSettingsFileIsNotCreated) {
  ASSERT_EQ(std::remove("key.ini"), 0);
  Start(SceneId::Options);
  Run(1);
  Tap(0, button::Down, 2);
  const int8_t before = Game().cpuLevel;
  Tap(0, button::Right);
  EXPECT_EQ(Game().cpuLevel, before % 4 + 1);
  EXPECT_FALSE(FileExists("key.ini"));
}

// The menu with every row's choice highlighted; computer level 1 has the
// narrowest rectangle of its row.
TEST_F(ConfigTest, MenuMatchesGolden) {
  Start(SceneId::Options);
  Game().cpuLevel = 1;
  Run(1);
  Tap(0, button::Down, ConfigScene::kCpuLevelRow);
  EXPECT_TRUE(LastFrameMatchesGolden("options_menu", program_->graphics));
}

// Both players act in one frame: two ups move the cursor two rows.
TEST_F(ConfigTest, BothPlayersMoveTheCursorInOneFrame) {
  Start(SceneId::Options);
  Run(1);
  Hold(0, button::Up);
  Hold(1, button::Up);
  Run(1);
  EXPECT_EQ(Config().menuCursor, 4);
}

// The records page draws the record file's counters with the sheet's
// digits, a nine-digit best score in its two parts; the next character has
// no record file and shows zeros. B goes back to the menu, B again leaves.
TEST_F(ConfigTest, RecordsPageShowsTheRecordFile) {
  CharacterRecord r;
  r.timesPlayed = 42;
  r.versusWins = 7;
  r.versusLosses = 1234;
  r.bestScoreLow = 23456789;
  r.bestScoreHigh = 1;
  r.bestMaxCombo = 15;
  r.bestMaxComboDamage = 3210;
  r.Save("korrin");
  std::remove("system/pelm/pelm.rec");

  Start(SceneId::Options);
  Run(1);
  Tap(0, button::Up);  // wraps to the records row
  ASSERT_EQ(Config().menuCursor, ConfigScene::kRecordsRow);
  Tap(0, button::A);
  ASSERT_EQ(Config().page, ConfigScene::kRecordsPage);
  EXPECT_EQ(Config().menuSlide, 0);
  EXPECT_EQ(ReadNumber(165, 50), "1");
  EXPECT_EQ(ReadNumber(255, 52), "23456789");
  EXPECT_EQ(ReadNumber(155, 70), "7");
  EXPECT_EQ(ReadNumber(239, 70), "1234");
  EXPECT_EQ(ReadNumber(155, 92), "42");
  EXPECT_EQ(ReadNumber(155, 113), "3210");
  EXPECT_EQ(ReadNumber(155, 134), "15");
  // The card over the portrait, the portrait's name box and the background's
  // label beside them.
  EXPECT_TRUE(LastFrameMatchesGolden("options_records", program_->graphics));

  Tap(1, button::Right);
  EXPECT_EQ(Config().recordIndex, 1);
  EXPECT_EQ(Config().cardOffset, 0);
  EXPECT_EQ(ReadNumber(255, 50), "0");
  EXPECT_EQ(ReadNumber(239, 70), "0");
  EXPECT_EQ(ReadNumber(155, 92), "0");

  Tap(0, button::B);
  EXPECT_EQ(Config().page, ConfigScene::kMenuPage);
  EXPECT_EQ(Current(), SceneId::Options);
  Tap(0, button::B);
  EXPECT_EQ(Current(), SceneId::Title);
}

// The viewer shows the loading picture as the file holds it; down steps ten
// pictures and wraps past 173; a missing picture shows black. Esc leaves
// from the viewer page too.
TEST_F(ConfigTest, ViewerShowsLoadingPictures) {
  ASSERT_EQ(std::remove("system/nl/nl010.dat"), 0);
  Program& p = Start(SceneId::Options);
  Run(1);
  Tap(0, button::Up, 2);
  ASSERT_EQ(Config().menuCursor, ConfigScene::kViewerRow);
  Tap(0, button::A);
  ASSERT_EQ(Config().page, ConfigScene::kViewerPage);

  auto expectShows = [&](int number) {
    SCOPED_TRACE(number);
    EXPECT_EQ(Config().pictureNumber, number);
    char path[32];
    std::snprintf(path, sizeof path, "system\\nl\\nl%03d.dat", number);
    SurfacePtr picture;
    ASSERT_TRUE(Game().LoadPicture(&picture, path, 0, 1));
    int differing = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) differing += Pixel(x, y) != picture->Row(y)[x];
    }
    EXPECT_EQ(differing, 0);
  };
  expectShows(0);
  // The hidden background keeps scrolling, 0.2 per drawn frame.
  const double scroll = Config().backgroundScroll;
  Run(10);
  EXPECT_NEAR(Config().backgroundScroll, scroll + 2.0, 1e-9);

  Tap(0, button::Down);
  EXPECT_EQ(Config().pictureNumber, 10);
  int lit = 0;
  for (uint8_t index : p.graphics.LastFrame().indices) lit += index != 0;
  EXPECT_EQ(lit, 0);

  Config().pictureNumber = 160;
  Tap(1, button::Down);
  expectShows(170);
  Tap(1, button::Down);
  expectShows(0);
  Tap(0, button::Left);
  expectShows(173);

  p.input.ScriptKey(key::Escape, true);
  Run(1);
  EXPECT_EQ(Current(), SceneId::Title);
  EXPECT_EQ(Config().page, ConfigScene::kMenuPage);
}

}  // namespace
