/*
 * Compares the colour-blend tables of GraphicsDevice with a brute-force search, then checks how
 * palette writes and fades reach the hardware palette and the frame on screen. For the comparison,
 * a reference pair of tables and the device's own pair start out alike and are rebuilt for each
 * palette, so entries that neither side writes must match too. The hardware palette tests expect
 * writes to stop at entry 254 and leave 255 as it was.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/system.h"

namespace {

using Palette = std::vector<PaletteEntry>;
using Table = std::vector<uint8_t>;  // 256 x 256, [a][b] at a * 256 + b

// Integer division makes a difference of 1 cost nothing, so near colours can tie with an exact
// match. The largest result for one channel is 255 * 255 / 4 = 16256.
int Sq(int d) { return d * d / 4; }

// The blend tables the slow, obvious way.
void PlainBlendTables(const Palette& p, Table& half, Table& add) {
  for (int i = 0; i < 256; ++i) {
    for (int j = 0; j <= std::min(i, 254); ++j) {
      const int sum[3] = {p[i].red + p[j].red, p[i].green + p[j].green, p[i].blue + p[j].blue};
      // A candidate at distance 40000 or more is not accepted, and the pair then keeps its old
      // value.
      int bestHalf = 40000, bestAdd = 40000;
      for (int k = 1; k <= 254; ++k) {
        const int c[3] = {p[k].red, p[k].green, p[k].blue};
        int dHalf = 0, dAdd = 0;
        for (int ch = 0; ch < 3; ++ch) {
          // The half table aims at the truncated average and the add table at the sum capped at
          // 254: 200 and 100 give 150 and 254.
          dHalf += Sq(c[ch] - sum[ch] / 2);
          dAdd += Sq(c[ch] - std::min(sum[ch], 254));
        }
        // The strict comparison keeps the lowest index on a tie. On the grey ramp 200 and 10
        // average 105, but index 104 is already at distance 0 and wins.
        if (dHalf < bestHalf) {
          half[i * 256 + j] = static_cast<uint8_t>(k);
          bestHalf = dHalf;
        }
        if (dAdd < bestAdd) {
          add[i * 256 + j] = static_cast<uint8_t>(k);
          bestAdd = dAdd;
        }
      }
    }
  }
  // Mirrors the searched half. Since a stops at 254, column 255 is not filled and [7][255] keeps
  // its old contents, while row 255 was searched above.
  for (int a = 0; a <= 254; ++a) {
    for (int b = 0; b < a; ++b) {
      half[b * 256 + a] = half[a * 256 + b];
      add[b * 256 + a] = add[a * 256 + b];
    }
  }
}

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    device = std::make_unique<GraphicsDevice>();
    device->Init(0);
  }
  void TearDown() override { platform::Stop(); }
  std::unique_ptr<GraphicsDevice> device;
};

TEST_F(PaletteTest, BlendTablesMatchThePlainSearch) {
  std::mt19937 random(1234);
  auto byte = [&] { return static_cast<uint8_t>(random() & 0xFF); };
  struct Case {
    std::string name;
    Palette palette;
  };
  std::vector<Case> cases;
  Palette p(256);
  // Nothing of 1..254 comes near white: those pairs keep their old values.
  // First, so that the old values are the fill below.
  p[0] = p[255] = PaletteEntry{255, 255, 255, 0};
  cases.push_back({"black with white ends", p});
  for (PaletteEntry& e : p) e = PaletteEntry{byte(), byte(), byte(), 0};
  cases.push_back({"random", p});
  // Few distinct colours: many equal distances, so ties must go to the lowest index.
  for (PaletteEntry& e : p) {
    e = PaletteEntry{static_cast<uint8_t>((random() % 3) * 127),
                     static_cast<uint8_t>((random() % 3) * 127),
                     static_cast<uint8_t>((random() % 3) * 127), 0};
  }
  cases.push_back({"few colours", p});
  for (int i = 0; i < 256; ++i) p[i] = PaletteEntry{uint8_t(i), uint8_t(i), uint8_t(i), 0};
  cases.push_back({"grey ramp", p});
  for (PaletteEntry& e : p) e = PaletteEntry{byte(), 255, byte(), 0};
  cases.push_back({"bright", p});

  Table half(65536), add(65536);
  for (int n = 0; n < 65536; ++n) {  // earlier contents that must survive where not written
    half[n] = static_cast<uint8_t>(n * 7 + 3);
    add[n] = static_cast<uint8_t>(n * 13 + 5);
  }
  // Both sides start from the same bytes and carry them from one palette to the next, so an entry
  // changed by only one of them fails the full comparison.
  std::memcpy(device->blendHalf, half.data(), 65536);
  std::memcpy(device->blendAdd, add.data(), 65536);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlainBlendTables(c.palette, half, add);
    device->BuildBlendTables(c.palette.data());
    ASSERT_EQ(std::memcmp(device->blendHalf, half.data(), 65536), 0);
    ASSERT_EQ(std::memcmp(device->blendAdd, add.data(), 65536), 0);
    if (c.name == "black with white ends") {
      // White with white: the average has distance 48768 to every candidate.
      EXPECT_EQ(device->blendHalf[0][0], static_cast<uint8_t>(3));
      // The index is a multiple of 256, so only the 5 is left in the low byte.
      EXPECT_EQ(device->blendAdd[255][0], static_cast<uint8_t>(255 * 256 * 13 + 5));
    }
  }
  EXPECT_EQ(device->blendHalf[10][200], device->blendHalf[200][10]);
  EXPECT_EQ(device->blendAdd[7][255], static_cast<uint8_t>((7 * 256 + 255) * 13 + 5));
}

TEST_F(PaletteTest, HardwarePaletteWritesAndFades) {
  PaletteEntry p[256];
  for (int i = 0; i < 256; ++i) p[i] = PaletteEntry{201, 100, 3, 0};
  EXPECT_EQ(device->hardwarePalette[10], PaletteEntry{});  // black until set

  EXPECT_EQ(device->SetPalette(p), 1);
  EXPECT_EQ(device->hardwarePalette[254], (PaletteEntry{201, 100, 3, 0}));
  EXPECT_EQ(device->hardwarePalette[255], PaletteEntry{});  // never written

  for (PaletteEntry& e : device->hardwarePalette) e = PaletteEntry{};
  EXPECT_EQ(device->SetPaletteRange(p, 250, 10), 1);  // cut at 254
  EXPECT_EQ(device->hardwarePalette[249], PaletteEntry{});
  EXPECT_EQ(device->hardwarePalette[250], p[250]);
  EXPECT_EQ(device->hardwarePalette[254], p[254]);
  EXPECT_EQ(device->hardwarePalette[255], PaletteEntry{});

  struct Case {
    std::string name;
    bool toWhite;
    uint8_t percent;
    PaletteEntry expected;
  };
  // The percentage is the share of the palette colour that stays; black or white makes up the
  // rest, and fractions are dropped. At 50, 201 becomes 100 towards black and (201 + 255) / 2 =
  // 228 towards white, while 100 becomes 177 from 177.5. The 7 is the flags value already in the
  // hardware entry.
  const Case cases[] = {
      {"black 50", false, 50, {100, 50, 1, 7}},    {"black 0", false, 0, {0, 0, 0, 7}},
      {"black 100", false, 100, {201, 100, 3, 7}}, {"white 50", true, 50, {228, 177, 129, 7}},
      {"white 0", true, 0, {255, 255, 255, 7}},    {"white 100", true, 100, {201, 100, 3, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Entries outside first..end-1 keep what the hardware had, flags included.
    for (PaletteEntry& e : device->hardwarePalette) e = PaletteEntry{9, 9, 9, 7};
    if (c.toWhite) {
      device->FadeToWhite(p, 95, 175, c.percent);
    } else {
      device->FadeToBlack(p, 95, 175, c.percent);
    }
    EXPECT_EQ(device->hardwarePalette[94], (PaletteEntry{9, 9, 9, 7}));
    EXPECT_EQ(device->hardwarePalette[95], c.expected);
    EXPECT_EQ(device->hardwarePalette[174], c.expected);
    EXPECT_EQ(device->hardwarePalette[175], (PaletteEntry{9, 9, 9, 7}));
  }
  for (PaletteEntry& e : device->hardwarePalette) e = PaletteEntry{9, 9, 9, 7};
  device->FadeToBlack(p, 0, 255, 0);
  EXPECT_EQ(device->hardwarePalette[254], (PaletteEntry{0, 0, 0, 7}));
  EXPECT_EQ(device->hardwarePalette[255], (PaletteEntry{9, 9, 9, 7}));
}

// A hardware palette write changes what the screen shows at once: the last
// frame is shown again through the new colours, with no Present.
TEST_F(PaletteTest, PaletteWritesShowTheLastFrameAtOnce) {
  PaletteEntry p[256];
  for (int i = 0; i < 256; ++i) p[i] = PaletteEntry{uint8_t(i), 100, 3, 0};
  device->SetPalette(p);  // nothing presented yet: nothing to show again
  EXPECT_EQ(device->LastFrame().paletteShowCount, 0u);
  device->FillRect(MakeRect(0, 0, 320, 240), 40);
  device->Present();
  // The reference is kept across the writes below, so the later checks read the frame as it stands
  // after each write.
  const GraphicsDevice::Frame& shown = device->LastFrame();
  ASSERT_EQ(shown.presentCount, 1u);
  EXPECT_EQ(shown.palette[40], p[40]);

  // A step has to change some colour, or no new show would be due. The last one fades to black
  // first because the range step has already put p[40] back.
  struct Step {
    const char* name;
    std::function<void()> write;
    PaletteEntry entry40;
  } steps[] = {
      {"black", [&] { device->FadeToBlack(p, 0, 255, 0); }, {0, 0, 0, 0}},
      {"white 50", [&] { device->FadeToWhite(p, 0, 255, 50); }, {147, 177, 129, 0}},
      {"range", [&] { device->SetPaletteRange(p, 40, 1); }, p[40]},
      {"whole", [&] { device->FadeToBlack(p, 0, 255, 0); device->SetPalette(p); }, p[40]},
  };
  uint32_t shows = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.write();
    EXPECT_EQ(shown.palette[40], s.entry40);
    // The last step makes two writes and may show the frame twice, so the count only has to grow.
    EXPECT_GT(shown.paletteShowCount, shows);
    shows = shown.paletteShowCount;
  }
  // The same colours again change nothing on the screen.
  device->SetPalette(p);
  EXPECT_EQ(shown.paletteShowCount, shows);
  EXPECT_EQ(shown.presentCount, 1u);
  EXPECT_EQ(shown.indices[0], 40);
}

}  // namespace
