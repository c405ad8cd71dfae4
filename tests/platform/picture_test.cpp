/*
 * Feeds hand-made image records, picture files and palette files to the decoders and checks the
 * pixels, the byte counts and the messages shown. A record is a width and a height, both
 * little-endian 16-bit numbers, followed by raw or run-length pixels. A picture file is a palette
 * block and then records laid end to end, so the size of one record fixes where the next begins.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics_device.h"
#include "platform/message_box.h"
#include "platform/picture_file.h"
#include "platform/system.h"
#include "tests/support/temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    device = std::make_unique<GraphicsDevice>();
    device->Init(0);
    ClearMessageLog();
  }
  void TearDown() override { platform::Stop(); }

  // The surface's pixels, top row first, without the row padding.
  static Bytes Pixels(const Surface& s) {
    Bytes out;
    for (int y = 0; y < s.Height(); ++y) out.insert(out.end(), s.Row(y), s.Row(y) + s.Width());
    return out;
  }

  std::unique_ptr<GraphicsDevice> device;
};

// A marker of 0 means raw bytes; otherwise bytes above the marker are runs that repeat the last
// pixel. Without the shared rule, base is added to each stored colour. The size counts the bytes
// used, header included.
struct DecodeCase {
  std::string name;
  Bytes record;
  uint8_t marker;
  uint8_t base;
  bool shared;
  int size;  // 0 = fails
  Bytes pixels;
};

TEST_F(PictureTest, DecodesRawAndRunLengthRecords) {
  // With marker 128 and base 2, 05 becomes 7 and 0x83 repeats it 131 - 128 = 3 times. A run cut at
  // the picture's end finishes the record, so the trailing 09 is not counted. Under the shared
  // rule with base 95, bytes below 40 get 95 added and the others 135, modulo 256: 39 gives 134,
  // 40 gives 175 and 255 gives 390 - 256 = 134.
  const DecodeCase cases[] = {
      {"raw rows are stored bottom first",
       {2, 0, 2, 0, 0x0A, 0x0B, 0x0C, 0x0D},
       0,
       1,
       false,
       8,
       {0x0D, 0x0E, 0x0B, 0x0C}},
      {"literal then run", {4, 0, 1, 0, 0x05, 0x83}, 128, 2, false, 6, {7, 7, 7, 7}},
      {"run first paints index 0", {4, 0, 1, 0, 0x82, 0x05, 0x05}, 128, 2, false, 7, {0, 0, 7, 7}},
      {"runs cross row ends",
       {3, 0, 2, 0, 0x01, 0x85},
       128,
       10,
       false,
       6,
       {11, 11, 11, 11, 11, 11}},
      {"a run longer than the picture is cut",
       {2, 0, 1, 0, 0x01, 0xFF, 0x09},
       128,
       0,
       false,
       6,
       {1, 1}},
      {"colour base wraps", {1, 0, 1, 0, 81}, 0, 175, false, 5, {0}},
      {"shared colour rule",
       {6, 0, 1, 0, 0, 39, 40, 119, 120, 255},
       0,
       95,
       true,
       10,
       {95, 134, 175, 254, 255, 134}},
      {"shared rule, run-length", {3, 0, 1, 0, 39, 129, 40}, 128, 95, true, 7, {134, 134, 175}},
      {"raw pixels missing", {2, 0, 2, 0, 1, 2, 3}, 0, 0, false, 0, {}},
      {"run-length stream ends early", {4, 0, 1, 0, 0x05, 0x81}, 128, 0, false, 0, {}},
      {"header cut off", {2, 0, 2}, 0, 0, false, 0, {}},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Copy to an exact-size buffer so reads past the end show under the sanitizers.
    auto exact = std::make_unique<uint8_t[]>(c.record.size());
    std::copy(c.record.begin(), c.record.end(), exact.get());
    // Starting from a real surface shows that a failed decode resets the pointer instead of
    // leaving the old picture in it.
    SurfacePtr out = Surface::Create(1, 1);
    const int size =
        c.shared ? device->DecodeImageShared(&out, exact.get(), c.record.size(), c.marker, c.base)
                 : device->DecodeImage(&out, exact.get(), c.record.size(), c.marker, c.base);
    EXPECT_EQ(size, c.size);
    if (c.size == 0) {
      EXPECT_EQ(out, nullptr);
    } else {
      ASSERT_NE(out, nullptr);
      EXPECT_EQ(Pixels(*out), c.pixels);
    }
  }
  // A truncated record is the loader's to report, not a surface failure.
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(PictureTest, SurfaceThatCannotBeCreatedShowsItsMessage) {
  // The header is complete, so this is a surface failure, which the decoder reports itself, unlike
  // a record cut short.
  const uint8_t zeroWide[] = {0, 0, 5, 0};
  SurfacePtr out;
  EXPECT_EQ(device->DecodeImage(&out, zeroWide, sizeof zeroWide, 0, 0), 0);
  EXPECT_EQ(out, nullptr);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].text, "オフスクリーンサーフェイスの生成に失敗");
  EXPECT_EQ(MessageLog()[0].caption, "");
}

TEST_F(PictureTest, KeyColourIsTheTopLeftPixel) {
  const uint8_t record[] = {2, 0, 2, 0, 1, 2, 3, 4};  // top row is the last stored
  SurfacePtr out;
  device->DecodeImage(&out, record, sizeof record, 0, 10);
  EXPECT_EQ(device->GetKeyColour(out.get()), 13);
  EXPECT_EQ(device->GetKeyColour(nullptr), 0);
}

// A palette block of N colours, then the records.
Bytes PictureFile(int colours, const std::vector<Bytes>& records) {
  // The first byte is the colour count and each colour takes three bytes, so records start at 1 +
  // 3 * N. The colour values are filler and wrap past 255.
  Bytes out{static_cast<uint8_t>(colours)};
  for (int i = 0; i < colours * 3; ++i) out.push_back(static_cast<uint8_t>(i));
  for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
  return out;
}

TEST_F(PictureTest, PictureFileDecodesRecordsInSequence) {
  const Bytes a{1, 0, 1, 0, 3};
  // After the first pixel only one is left, but the run offers two. Cutting it must not shift the
  // next record: out[2] still decodes to 3 + 1 = 4.
  const Bytes b{2, 0, 1, 0, 4, 0x82};
  for (int colours : {0, 2, 240}) {
    SCOPED_TRACE(colours);
    const Bytes file = PictureFile(colours, {a, b, a});
    EXPECT_EQ(FirstRecordOffset(file.data(), file.size()), 1u + 3 * colours);
    SurfacePtr out[3];
    EXPECT_EQ(DecodePictureFile(*device, file.data(), file.size(), 3, 128, 1, false, out), 3);
    ASSERT_TRUE(out[0] && out[1] && out[2]);
    EXPECT_EQ(Pixels(*out[1]), (Bytes{5, 5}));
    EXPECT_EQ(Pixels(*out[2]), (Bytes{4}));
  }
  // The shared rule goes through the same walk.
  const Bytes file = PictureFile(0, {Bytes{1, 0, 1, 0, 40}});
  SurfacePtr out[1];
  EXPECT_EQ(DecodePictureFile(*device, file.data(), file.size(), 1, 0, 95, true, out), 1);
  EXPECT_EQ(Pixels(*out[0]), (Bytes{175}));
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(PictureTest, BadRecordIsReportedOnceAndEndsTheFile) {
  const Bytes good{1, 0, 1, 0, 3};
  struct Case {
    std::string name;
    Bytes file;
    int decoded;
    std::vector<std::string> messages;
  };
  // Decoding stops at the first bad record and shows its index, counted from 0, so the last
  // message equals the number decoded. A surface failure puts its own message first. The
  // 200-colour block would need 601 bytes, but that file has 4.
  const Case cases[] = {
      {"second record cut short", PictureFile(1, {good, Bytes{2, 0, 2, 0, 1}}), 1, {"1"}},
      {"zero-sized picture",
       PictureFile(0, {good, good, Bytes{0, 0, 0, 0}, good}),
       2,
       {"オフスクリーンサーフェイスの生成に失敗", "2"}},
      {"fewer records than asked for", PictureFile(0, {good}), 1, {"1"}},
      {"palette block past the end", Bytes{200, 1, 2, 3}, 0, {"0"}},
      {"empty file", Bytes{}, 0, {"0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageLog();
    SurfacePtr out[5];
    // Filling a slot beyond the failing record shows that slots which were not reached are cleared
    // as well.
    out[4] = Surface::Create(1, 1);
    EXPECT_EQ(DecodePictureFile(*device, c.file.data(), c.file.size(), 5, 0, 0, false, out),
              c.decoded);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(out[i] != nullptr, i < c.decoded) << i;
    std::vector<std::string> texts;
    for (const ShownMessage& m : MessageLog()) {
      texts.push_back(m.text);
      EXPECT_EQ(m.caption, "");
    }
    EXPECT_EQ(texts, c.messages);
  }
}

TEST_F(PictureTest, PaletteColoursComeFromTheFileOnly) {
  ScopedTempDir dir;
  Bytes pal{40};
  for (int i = 0; i < 40; ++i) {
    pal.push_back(static_cast<uint8_t>(i));        // blue
    pal.push_back(static_cast<uint8_t>(100 + i));  // green
    pal.push_back(static_cast<uint8_t>(200 + i));  // red
  }
  std::ofstream(dir / "a.pal", std::ios::binary)
      .write(reinterpret_cast<const char*>(pal.data()), static_cast<std::streamsize>(pal.size()));

  PaletteEntry palette[256];
  // Loading sets flags to 0, so a 9 marks an entry that was not written.
  for (PaletteEntry& e : palette) e = PaletteEntry{1, 1, 1, 9};
  EXPECT_EQ(device->LoadPaletteFromDat(palette, "a.pal", 0, 95, 40), 1);
  EXPECT_EQ(palette[94], (PaletteEntry{1, 1, 1, 9}));
  EXPECT_EQ(palette[95], (PaletteEntry{200, 100, 0, 0}));
  EXPECT_EQ(palette[134], (PaletteEntry{239, 139, 39, 0}));
  EXPECT_EQ(palette[135], (PaletteEntry{1, 1, 1, 9}));

  struct Case {
    std::string name;
    int sourceFirst, destinationFirst, count;
    int firstWritten, lastWritten;  // entries; first > last = none
  };
  // Source and destination advance together, and a pair is skipped when either is out of range.
  // From source -5, the first five pairs have no colour, so entries 5 to 9 get colours 0 to 4. The
  // call returns 1 even when nothing is written.
  const Case cases[] = {
      {"colours past the end of the file", 30, 0, 40, 0, 9},
      {"negative source", -5, 0, 10, 5, 9},
      {"negative destination", 0, -3, 10, 0, 6},
      {"destination past 255", 0, 250, 40, 250, 255},
      {"huge count", 0, 0, INT32_MAX, 0, 39},
      {"huge source", INT32_MAX, 0, 10, 1, 0},
      {"negative count", 0, 0, -1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (PaletteEntry& e : palette) e = PaletteEntry{1, 1, 1, 9};
    EXPECT_EQ(
        device->LoadPaletteFromDat(palette, "a.pal", c.sourceFirst, c.destinationFirst, c.count),
        1);
    for (int i = 0; i < 256; ++i) {
      const bool written = i >= c.firstWritten && i <= c.lastWritten;
      EXPECT_EQ(palette[i].flags, written ? 0 : 9) << i;
      if (written) {
        // Blue equals the colour's index in the file, so it tells which source colour reached this
        // entry.
        EXPECT_EQ(palette[i].blue, c.sourceFirst + i - c.destinationFirst) << i;
      }
    }
  }
  // A missing file leaves the palette alone.
  for (PaletteEntry& e : palette) e = PaletteEntry{1, 1, 1, 9};
  EXPECT_EQ(device->LoadPaletteFromDat(palette, "missing.pal", 0, 0, 40), 0);
  EXPECT_EQ(palette[0], (PaletteEntry{1, 1, 1, 9}));
}

}  // namespace
