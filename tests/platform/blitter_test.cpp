/*
 * Draws small generated pictures into the device's 320x240 area and compares the pixels with
 * values worked out from the inputs. For each test the fixture starts the platform, sets the
 * device up and fills the screen with one background value, so a pixel that no call touched can be
 * told from a drawn one. Plain copies go through a table of clipping cases checked over the full
 * screen. The blend and shadow tests first fill the device's lookup tables with simple formulas,
 * which makes each expected pixel a short sum or xor.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/system.h"

namespace {

constexpr uint8_t kBackground = 0xEE;

class BlitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    device = std::make_unique<GraphicsDevice>();
    device->Init(0);
    device->FillRect(MakeRect(0, 0, 320, 240), kBackground);
  }
  void TearDown() override { platform::Stop(); }

  // 64 x 40; every pixel tells its column and row apart, (0,0) holds 0 and
  // (5,0) holds the key value 5 used below.
  static SurfacePtr Pattern() {
    SurfacePtr s = Surface::Create(64, 40);
    for (int y = 0; y < 40; ++y) {
      // One column adds 1 and one row adds 7, so a copy shifted by a pixel either way shows. The
      // sum wraps at 256: (63,39) is 336 and holds 80, and the value 5 turns up again further
      // down, for example at (9,36), where 261 wraps.
      for (int x = 0; x < 64; ++x) s->Row(y)[x] = static_cast<uint8_t>((x + 7 * y) % 256);
    }
    return s;
  }
  // Does no bounds check of its own: x and y must lie inside the back buffer that the last Init
  // set up.
  uint8_t At(int x, int y) { return device->BackBuffer()->Row(y)[x]; }

  std::unique_ptr<GraphicsDevice> device;
};

struct CopyCase {
  std::string name;
  Rect destination;
  Rect source;
  uint8_t key;
  int mirror;
  // The drawn screen area, and the source pixel that its top-left reads;
  // columns run the other way when mirrored.
  Rect drawn;
  // Worked out by hand after clipping. In "left edge mirrored" the picture starts at -10, so
  // screen column 0 is its 11th column, and mirrored that reads 63 - 10 = 53. In "source rect past
  // the picture mirrored" screen column x reads 69 - x, which first falls inside the 64 columns at
  // x = 6.
  int sourceX;
  int sourceY;
};

TEST_F(BlitterTest, BlitClipsMirrorsAndKeys) {
  const CopyCase cases[] = {
      {"inside", MakeRect(100, 50, 64, 40), MakeRect(0, 0, 64, 40), 0, 0, MakeRect(100, 50, 64, 40),
       0, 0},
      {"left edge", MakeRect(-10, 0, 64, 40), MakeRect(0, 0, 64, 40), 0, 0, MakeRect(0, 0, 54, 40),
       10, 0},
      {"left edge mirrored", MakeRect(-10, 0, 64, 40), MakeRect(0, 0, 64, 40), 0, 1,
       MakeRect(0, 0, 54, 40), 53, 0},
      {"mirrored inside", MakeRect(20, 20, 64, 40), MakeRect(0, 0, 64, 40), 0, 1,
       MakeRect(20, 20, 64, 40), 63, 0},
      {"right edge", MakeRect(300, 10, 40, 40), MakeRect(0, 0, 40, 40), 0, 0,
       MakeRect(300, 10, 20, 40), 0, 0},
      {"right edge mirrored", MakeRect(300, 10, 40, 40), MakeRect(0, 0, 40, 40), 0, 1,
       MakeRect(300, 10, 20, 40), 39, 0},
      {"top and bottom", MakeRect(0, -3, 10, 40), MakeRect(4, 0, 10, 40), 0, 0,
       MakeRect(0, 0, 10, 37), 4, 3},
      {"bottom", MakeRect(0, 220, 10, 40), MakeRect(0, 0, 10, 40), 0, 0, MakeRect(0, 220, 10, 20),
       0, 0},
      {"key 5 keeps the screen", MakeRect(0, 0, 64, 40), MakeRect(0, 0, 64, 40), 5, 0,
       MakeRect(0, 0, 64, 40), 0, 0},
      {"key 5 mirrored", MakeRect(0, 0, 64, 40), MakeRect(0, 0, 64, 40), 5, 1,
       MakeRect(0, 0, 64, 40), 63, 0},
      {"sub-rectangle", MakeRect(10, 10, 8, 8), MakeRect(30, 20, 8, 8), 0, 0,
       MakeRect(10, 10, 8, 8), 30, 20},
      // Rectangles from data files larger than the picture read only the picture.
      {"source rect past the picture", MakeRect(0, 0, 100, 60), MakeRect(0, 0, 100, 60), 0, 0,
       MakeRect(0, 0, 64, 40), 0, 0},
      {"source rect before the picture", MakeRect(50, 50, 20, 20), MakeRect(-5, -6, 20, 20), 0, 0,
       MakeRect(55, 56, 15, 14), 0, 0},
      {"source rect past the picture mirrored", MakeRect(0, 0, 70, 40), MakeRect(0, 0, 70, 40), 0,
       1, MakeRect(6, 0, 64, 40), 63, 0},
      {"off the right", MakeRect(320, 0, 64, 40), MakeRect(0, 0, 64, 40), 0, 0, Rect{}, 0, 0},
      {"off the bottom", MakeRect(0, 240, 64, 40), MakeRect(0, 0, 64, 40), 0, 0, Rect{}, 0, 0},
      {"negative width", MakeRect(10, 10, -5, 5), MakeRect(0, 0, 64, 40), 0, 0, Rect{}, 0, 0},
      {"negative source height", MakeRect(10, 10, 5, 5), MakeRect(0, 0, 5, -5), 0, 0, Rect{}, 0, 0},
      {"huge numbers", Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
       Rect{INT32_MIN, 0, INT32_MAX, 40}, 0, 1, Rect{}, 0, 0},
  };
  SurfacePtr source = Pattern();
  for (const CopyCase& c : cases) {
    SCOPED_TRACE(c.name);
    device->FillRect(MakeRect(0, 0, 320, 240), kBackground);
    // The result is 1 even for the cases that draw nothing, so only the pixels tell whether
    // clipping worked.
    EXPECT_EQ(device->Blit(c.destination, source.get(), c.source, c.key, c.mirror), 1);
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) {
        int expected = kBackground;
        // An empty drawn rectangle never passes this test, so those cases demand background over
        // the whole screen.
        if (x >= c.drawn.left && x < c.drawn.right && y >= c.drawn.top && y < c.drawn.bottom) {
          const int dx = x - c.drawn.left;
          const int sx = c.mirror ? c.sourceX - dx : c.sourceX + dx;
          // Mirroring turns columns only; rows always run downward. In "top and bottom" screen row
          // 0 reads picture row 3, because three rows were cut off above.
          const uint8_t s = source->Row(c.sourceY + y - c.drawn.top)[sx];
          if (c.key == 0 || s != c.key) expected = s;
        }
        // An assertion rather than an expectation: the first wrong pixel ends the test instead of
        // reporting up to 76800 of them.
        ASSERT_EQ(At(x, y), expected) << "at " << x << "," << y;
      }
    }
  }
}

TEST_F(BlitterTest, KeyZeroCopiesZeroAndNullSourceDrawsNothing) {
  SurfacePtr source = Pattern();
  EXPECT_EQ(device->Blit(MakeRect(0, 0, 2, 1), source.get(), MakeRect(0, 0, 2, 1), 0, 0), 1);
  // Pattern pixel (0,0) is 0, and it has replaced the background: with key 0 no value is
  // transparent.
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(device->Blit(MakeRect(0, 0, 2, 1), nullptr, MakeRect(0, 0, 2, 1), 0, 0), 1);
  EXPECT_EQ(device->BlitBlend(MakeRect(0, 0, 2, 1), nullptr, MakeRect(0, 0, 2, 1), 0, 0, 0), 1);
  EXPECT_EQ(device->BlitShadow(MakeRect(0, 0, 2, 1), nullptr, MakeRect(0, 0, 2, 1), 0, 0, 1), 1);
  EXPECT_EQ(At(0, 0), 0);
  EXPECT_EQ(At(1, 0), 1);
}

// The sum and the xor differ for pixel 20 over screen value 100, 120 against 112, which shows
// which table a call read.
TEST_F(BlitterTest, BlendAndAddColourLookUpTheTables) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      device->blendHalf[a][b] = static_cast<uint8_t>(a + b);
      device->blendAdd[a][b] = static_cast<uint8_t>(a ^ b);
    }
  }
  SurfacePtr source = Surface::Create(3, 1);
  source->Row(0)[0] = 9;
  source->Row(0)[1] = 5;  // key
  source->Row(0)[2] = 20;
  device->FillRect(MakeRect(0, 0, 3, 3), 100);
  // Mirrored: screen column 0 reads the picture's last column.
  EXPECT_EQ(device->BlitBlend(MakeRect(0, 0, 3, 1), source.get(), MakeRect(0, 0, 3, 1), 5, 1, 0),
            1);
  EXPECT_EQ(device->BlitBlend(MakeRect(0, 1, 3, 1), source.get(), MakeRect(0, 0, 3, 1), 5, 0, 1),
            1);
  EXPECT_EQ(
      device->BlitAddColour(MakeRect(0, 2, 3, 1), source.get(), MakeRect(0, 0, 3, 1), 5, 0, 7), 1);
  // The last row does not depend on the 100 underneath: the added colour 7 is combined with the
  // source pixel, giving 14 and 19. The key leaves 100 in the middle column of each row.
  const uint8_t expected[3][3] = {{120, 100, 109}, {9 ^ 100, 100, 20 ^ 100}, {9 ^ 7, 100, 20 ^ 7}};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(At(x, y), expected[y][x]) << x << "," << y;
  }
  // Any table number but 0 and 1 draws nothing and reports 0.
  EXPECT_EQ(device->BlitBlend(MakeRect(0, 0, 3, 1), source.get(), MakeRect(0, 0, 3, 1), 5, 0, 2),
            0);
  EXPECT_EQ(device->BlitBlend(MakeRect(0, 0, 3, 1), source.get(), MakeRect(0, 0, 3, 1), 5, 0, -1),
            0);
  // Another pass through the first table would have left 9 + 120 = 129 here.
  EXPECT_EQ(At(0, 0), 120);
}

TEST_F(BlitterTest, ShadowReadsEveryThirdRowUpward) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) device->blendHalf[a][b] = static_cast<uint8_t>(a + b);
  }
  // Row r of the picture has its one non-key pixel at column r % 8.
  SurfacePtr source = Surface::Create(8, 90);
  // The column of the lone pixel identifies the row that was read, modulo 8.
  for (int r = 0; r < 90; ++r) {
    for (int c = 0; c < 8; ++c) source->Row(r)[c] = c == r % 8 ? 1 : 0;
  }
  device->FillRect(MakeRect(0, 0, 8, 40), 10);
  EXPECT_EQ(device->BlitShadow(MakeRect(0, 0, 8, 40), source.get(), MakeRect(0, 0, 8, 90), 0, 0, 3),
            1);
  for (int k = 0; k < 40; ++k) {
    for (int c = 0; c < 8; ++c) {
      // Rows past the 30th would read above the picture and stay as they were.
      const bool shaded = k < 30 && c == (89 - 3 * k) % 8;
      // 13 is the shadow colour 3 plus the screen's 10. The picture's own value 1 serves only as
      // "not key"; blending it would give 11. Screen row 1 reads row 86, so its shaded column is
      // 6.
      ASSERT_EQ(At(c, k), shaded ? 13 : 10) << c << "," << k;
    }
  }
  // Top clipping does not move the source: the first screen row still reads row 89.
  device->FillRect(MakeRect(0, 0, 8, 40), 10);
  device->BlitShadow(MakeRect(0, -5, 8, 30), source.get(), MakeRect(0, 0, 8, 90), 0, 1, 3);
  // Row 89 has its pixel in column 1, mirrored to 6. Had the five clipped rows advanced the
  // source, row 74 would be read and column 5 shaded.
  EXPECT_EQ(At(7 - 89 % 8, 0), 13);
  // A source rectangle taller than the picture skips the rows it cannot read.
  device->FillRect(MakeRect(0, 0, 8, 40), 10);
  device->BlitShadow(MakeRect(0, 0, 8, 40), source.get(), MakeRect(0, 0, 8, 95), 0, 0, 3);
  for (int c = 0; c < 8; ++c) {
    EXPECT_EQ(At(c, 0), 10);  // would read row 94
    EXPECT_EQ(At(c, 1), 10);  // row 91
  }
  // Reading starts at row 94 and steps by 3, so the third screen row is the first to land inside
  // the picture, on row 88.
  EXPECT_EQ(At(88 % 8, 2), 13);
}

TEST_F(BlitterTest, DistortShiftsFromThreeColumnsLeft) {
  // Each screen column holds its own number, so a pixel's value names the column it was taken
  // from.
  for (int x = 0; x < 320; ++x) device->FillRect(MakeRect(x, 0, 1, 240), static_cast<uint8_t>(x));
  SurfacePtr source = Surface::Create(12, 1);
  for (int c = 0; c < 12; ++c) source->Row(0)[c] = c == 4 ? 9 : 1;
  EXPECT_EQ(device->BlitDistort(MakeRect(0, 0, 12, 1), source.get(), MakeRect(0, 0, 12, 1), 9, 0),
            1);
  // Columns 0 to 2 are never drawn; column 4 is under the key.
  const uint8_t expected[12] = {0, 1, 2, 0, 4, 2, 3, 4, 5, 6, 7, 8};
  for (int x = 0; x < 12; ++x) EXPECT_EQ(At(x, 0), expected[x]) << x;
  EXPECT_EQ(At(12, 0), 12);
}

TEST_F(BlitterTest, FillRectClampsToTheScreen) {
  device->Init(1);  // 640x480 back buffer: the fill still stops at 320x240
  device->FillRect(MakeRect(0, 0, 640, 480), 0);
  EXPECT_EQ(device->FillRect(Rect{-5, -5, 400, 300}, 7), 1);
  EXPECT_EQ(At(0, 0), 7);
  EXPECT_EQ(At(319, 239), 7);
  EXPECT_EQ(At(320, 239), 0);
  EXPECT_EQ(At(319, 240), 0);
  // Right lies left of left here, and the next rectangle starts just past the screen: both calls
  // report 1 and draw nothing.
  EXPECT_EQ(device->FillRect(Rect{10, 10, 5, 20}, 9), 1);
  EXPECT_EQ(device->FillRect(Rect{320, 0, 400, 10}, 9), 1);
  EXPECT_EQ(At(10, 10), 7);
}

}  // namespace
