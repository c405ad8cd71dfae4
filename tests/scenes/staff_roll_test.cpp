// The staff roll seen from outside: the picture scrolls up, holds its last
// screen, ends by itself at the title; a picture shorter than the roll
// expects (or none) is drawn clipped with black below.
#include "scenes/staff_roll_scene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/file_system.h"
#include "platform/sound_device.h"
#include "tests/scenes/menu_fixture.h"

namespace {

using StaffRollTest = MenuFixture;

enum class Picture { Sample, Short, Missing };

void WriteShortPicture() {
  sample_data::Picture p(320, 300);
  for (int y = 0; y < p.height; ++y) {
    for (int x = 0; x < p.width; ++x) p.Set(x, y, static_cast<uint8_t>(1 + (x / 8 + y) % 200));
  }
  std::vector<sample_data::Colour> colours(250);
  for (size_t i = 0; i < colours.size(); ++i) colours[i] = {static_cast<uint8_t>(i), 80, 200};
  const sample_data::Bytes file = sample_data::RawPictureFile(colours, p);
  ASSERT_TRUE(WriteFileAtomic("system/stfr.dat", file.data(), file.size()));
}

TEST_F(StaffRollTest, ScrollsHoldsAndEndsAtTheTitle) {
  for (Picture kind : {Picture::Sample, Picture::Short, Picture::Missing}) {
    SCOPED_TRACE(static_cast<int>(kind));
    if (kind == Picture::Short) WriteShortPicture();
    if (kind == Picture::Missing) {
      ASSERT_EQ(std::remove("system/stfr.dat"), 0);
    }
    Start(SceneId::StaffRoll);
    SurfacePtr expected;
    Game().LoadPicture(&expected, "system\\stfr.dat", 0, 1);
    EXPECT_EQ(expected != nullptr, kind != Picture::Missing);

    auto expectRow = [&](int row) {
      SCOPED_TRACE(row);
      int differing = 0;
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
          const bool inside = expected && row + y < expected->Height() && x < expected->Width();
          differing += Pixel(x, y) != (inside ? expected->Row(row + y)[x] : 0);
        }
      }
      EXPECT_EQ(differing, 0);
    };

    Run(1);  // entry: row 0, music on
    expectRow(0);
    EXPECT_NE(Game().bgmChannel, NoChannel);
    Run(500);  // scroll 150.5
    expectRow(150);
    Run(8500);  // scroll 2700.5: held at the last screen
    expectRow(2280);
    // (2800 - 0.5) / 0.3 scrolling frames, rounded up, then the leave frame.
    Run(9332 - 9000);
    EXPECT_EQ(Current(), SceneId::StaffRoll);
    Run(1);
    EXPECT_EQ(Current(), SceneId::Title);
    EXPECT_EQ(Game().bgmChannel, NoChannel);
  }
}

// Esc is not read here. A button on frame n still scrolls that frame; frame
// n + 1 fades out to the title, and the next visit starts from the top.
TEST_F(StaffRollTest, ButtonLeavesOnTheNextFrame) {
  Program& p = Start(SceneId::StaffRoll);
  StaffRollScene& roll = SceneAt<StaffRollScene>(SceneId::StaffRoll);
  Run(1);
  p.input.ScriptKey(key::Escape, true);
  Run(20);
  EXPECT_EQ(Current(), SceneId::StaffRoll);
  p.input.ScriptKey(key::Escape, false);
  const double before = roll.scroll;
  Hold(1, button::C);
  Run(1);
  EXPECT_EQ(Current(), SceneId::StaffRoll);
  EXPECT_DOUBLE_EQ(roll.scroll, before + 0.3);
  Run(1);
  EXPECT_EQ(Current(), SceneId::Title);
  EXPECT_EQ(roll.scroll, 0.0);
  EXPECT_EQ(roll.leaveFlag, 0);
}

}  // namespace
