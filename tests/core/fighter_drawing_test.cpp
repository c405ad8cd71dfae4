#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/core/test_fighter.h"
#include "tests/support/golden.h"
#include "tests/support/temp_dir.h"

namespace {

using test_fighter::Battle;
using test_fighter::TestFighter;

constexpr uint8_t kBackground = 0;

class FighterDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_fighter::WriteFixture());
    battle.Prepare();
    PaletteEntry* p = battle.game->palette;
    p[0] = {40, 40, 48, 0};
    for (int i = 175; i < 255; ++i) {
      p[i] = {static_cast<uint8_t>(255 - i), 220, static_cast<uint8_t>(3 * i), 0};
    }
    battle.graphics.BuildBlendTables(p);
    Clear();
  }
  void Clear() { battle.graphics.FillRect(MakeRect(0, 0, 320, 240), kBackground); }
  std::vector<uint8_t> Screen() {
    Surface* s = battle.graphics.BackBuffer();
    std::vector<uint8_t> out;
    for (int y = 0; y < 240; ++y) out.insert(out.end(), s->Row(y), s->Row(y) + 320);
    return out;
  }
  int DrawnIn(int left, int right) {
    int n = 0;
    Surface* s = battle.graphics.BackBuffer();
    for (int y = 0; y < 240; ++y) {
      for (int x = left; x < right; ++x) n += s->Row(y)[x] != kBackground;
    }
    return n;
  }
  void Pose(uint16_t move, double x, double y, int8_t facing, int32_t camY = 0) {
    TestFighter& f = battle[0];
    f.moveNumber = move;
    f.frame = 0;
    f.x = x;
    f.y = y;
    f.facing = facing;
    f.Draw(-160, camY);
  }

  ScopedTempDir dir;
  Battle battle;
};

// Standing and hit poses facing either way, one a little above the ground,
// and the off-screen marker of a fighter below the screen.
TEST_F(FighterDrawingTest, PosesFacingEitherWayAndTheMarker) {
  Pose(MoveNumber::Stand, 190, 0, 1);
  Pose(MoveNumber::StandHitLight, 240, 0, 1);
  Pose(MoveNumber::StandHitLight, 300, 0, -1);
  Pose(MoveNumber::Stand, 350, -0.5, -1);
  Pose(MoveNumber::Stand, 400, 0, 1, 100);
  EXPECT_TRUE(BackBufferMatchesGolden("fighter_poses", battle.graphics, battle.game->palette));

  // Placement by the numbers: anchor (8, 31) on (camX + x, 210 + y).
  Clear();
  Pose(MoveNumber::Stand, 200, 0, 1);
  EXPECT_EQ(DrawnIn(0, 32), 0);
  EXPECT_GT(DrawnIn(32, 48), 0);
  EXPECT_EQ(DrawnIn(48, 320), 0);
  Surface* s = battle.graphics.BackBuffer();
  EXPECT_NE(s->Row(210)[36], kBackground);  // the feet's row (legs at 3..6)
  EXPECT_EQ(s->Row(211)[36], kBackground);
  Clear();
  Pose(MoveNumber::Stand, 200, -1.0, 1);  // trunc -1, minus 1: two rows up
  EXPECT_NE(s->Row(208)[36], kBackground);
  EXPECT_EQ(s->Row(209)[36], kBackground);
}

TEST_F(FighterDrawingTest, BadSpriteAndHiddenMarkerDrawNothing) {
  const std::vector<uint8_t> empty = Screen();
  Pose(test_fighter::kBadSpriteMove, 240, 0, 1);
  Pose(450, 240, 0, 1);  // a move without frames
  battle[0].hideMarkerTimer = 10;
  Pose(MoveNumber::Stand, 240, 0, 1, 100);
  EXPECT_EQ(Screen(), empty);
}

TEST_F(FighterDrawingTest, AfterimageTrailAndItsFade) {
  TestFighter& f = battle[0];
  f.moveNumber = MoveNumber::Stand;
  f.x = 150;
  f.StartAfterimage(4);
  // Twelve drawn frames: the trail shows the poses 12, 8 and 4 entries back.
  for (int i = 0; i < 12; ++i) {
    f.x = 150 + 12 * i;
    f.UpdateAfterimage();
  }
  f.Draw(-100, 0);
  EXPECT_TRUE(BackBufferMatchesGolden("afterimage_trail", battle.graphics, battle.game->palette));

  f.ResetMoveState();  // the trail fades over three times its images
  EXPECT_EQ(f.afterimage.count, 0);
  EXPECT_EQ(f.afterimage.fade, 12);
  for (int i = 0; i < 12; ++i) f.UpdateAfterimage();
  EXPECT_EQ(f.afterimage.fade, 0);
  f.afterimage.fade = 5;
  f.ResetMoveState();  // a running fade ends at once
  EXPECT_EQ(f.afterimage.fade, 0);

  // A step of 0 must not hang the walk.
  f.afterimage.fade = 9;
  f.afterimage.step = 0;
  f.Draw(-160, 0);
  SUCCEED();
}

TEST_F(FighterDrawingTest, FlashOverridesTheDrawModeForItsFrames) {
  TestFighter& f = battle[0];
  f.drawMode = DrawMode::Additive;
  f.flashColour = 200;
  f.flashTicks = 3;
  std::vector<std::vector<uint8_t>> frames;
  for (int i = 0; i < 4; ++i) {
    Clear();
    Pose(MoveNumber::Stand, 200, 0, 1);
    frames.push_back(Screen());
  }
  EXPECT_EQ(f.flashTicks, 0);
  EXPECT_EQ(frames[0], frames[2]);
  EXPECT_NE(frames[2], frames[3]);
}

TEST_F(FighterDrawingTest, ObjectsUseTheirLayerAndClipRectangle) {
  TestFighter& f = battle[0];
  SpawnRecord r;
  f.InitSpawnRecord(&r);
  r.moveNumber = MoveNumber::StandHitLight;  // any sequence of the table
  r.x = 86;                                  // anchor 6: left edge at 80
  r.y = 100;
  r.screenRelative = 1;
  r.layer = 1;
  r.clip[0] = 100;
  r.clip[1] = 0;
  r.clip[2] = 200;
  r.clip[3] = 240;
  f.SpawnObject(&r);
  f.DrawObjects(0, 0, 0);
  EXPECT_EQ(DrawnIn(0, 320), 0);  // other layer
  f.DrawObjects(0, 0, 1);
  EXPECT_EQ(DrawnIn(0, 100), 0);
  EXPECT_GT(DrawnIn(100, 104), 0);
  // Mirrored, the same cut shows the picture's columns from the other side.
  const std::vector<uint8_t> plain = Screen();
  Clear();
  f.objects[0].facing = -1;
  f.objects[0].x = 80 + 24 - 6;  // same screen box mirrored
  f.DrawObjects(0, 0, 1);
  EXPECT_EQ(DrawnIn(0, 100), 0);
  EXPECT_NE(Screen(), plain);
  // A sprite number the fighter does not have draws nothing.
  Clear();
  f.objects[0].moveNumber = test_fighter::kBadSpriteMove;
  f.DrawObjects(0, 0, 1);
  EXPECT_EQ(DrawnIn(0, 320), 0);
}

}  // namespace
