/*
 * Checks paletted surfaces on their own and then the graphics device that draws on one. In the
 * device tests, fills put palette indices in the back buffer, Present copies them with the palette
 * into the last frame, and the PNG writer turns that frame into RGB. The expected pixels are
 * therefore worked out from what was drawn, or from the frame's own indices and palette. The
 * message log and the close request live outside the device, so the display failure test clears
 * both before each Init.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/graphics_device.h"
#include "platform/message_box.h"
#include "platform/png_writer.h"
#include "platform/system.h"
#include "tests/support/temp_dir.h"

namespace {

TEST(SurfaceTest, SizesPitchAndLocks) {
  struct Case {
    int width, height;
    bool created;
    int pitch;
  };
  // The pitch is the width rounded up to a multiple of 16, so 17 gives 32. Each side must lie in 1
  // to 4096.
  const Case cases[] = {{1, 1, true, 16},    {3, 2, true, 16},      {16, 1, true, 16},
                        {17, 1, true, 32},   {320, 240, true, 320}, {4096, 1, true, 4096},
                        {0, 5, false, 0},    {5, 0, false, 0},      {-1, 5, false, 0},
                        {4097, 1, false, 0}, {1, 4097, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SurfacePtr s = Surface::Create(c.width, c.height);
    ASSERT_EQ(s != nullptr, c.created);
    if (s) {
      EXPECT_EQ(s->Pitch(), c.pitch);
    }
  }

  SurfacePtr s = Surface::Create(20, 10);
  s->Row(3)[5] = 42;
  uint8_t* bits = nullptr;
  int pitch = 0;
  // The right and bottom edges are exclusive, so 20 and 10 still fit a 20x10 surface. The returned
  // pointer starts at column 5 of row 3, while the pitch stays that of the whole surface.
  Rect inside{5, 3, 20, 10};
  ASSERT_EQ(s->Lock(&inside, &bits, &pitch), LockResult::Ok);
  EXPECT_EQ(bits[0], 42);
  EXPECT_EQ(pitch, 32);
  ASSERT_EQ(s->Lock(nullptr, &bits, &pitch), LockResult::Ok);
  EXPECT_EQ(bits[3 * pitch + 5], 42);
  // In order: left of the surface, one column too wide, one row too tall, no width, and top below
  // bottom. The pointer left by the lock before must come back null.
  for (Rect bad : {Rect{-1, 0, 5, 5}, Rect{0, 0, 21, 5}, Rect{0, 0, 5, 11}, Rect{5, 5, 5, 6},
                   Rect{0, 6, 5, 5}}) {
    EXPECT_EQ(s->Lock(&bad, &bits, &pitch), LockResult::Failed);
    EXPECT_EQ(bits, nullptr);
  }
}

class DeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    device = std::make_unique<GraphicsDevice>();
  }
  // The close request outlives the device, so it is cleared here to keep a failed display from
  // reaching the next test.
  void TearDown() override {
    platform::ClearCloseRequest();
    platform::Stop();
  }
  std::unique_ptr<GraphicsDevice> device;
};

TEST_F(DeviceTest, PresentCopiesTheFrameAndDoublesInModeOne) {
  struct Case {
    uint8_t mode;
    int width, height;
  };
  for (Case c : {Case{0, 320, 240}, Case{2, 320, 240}, Case{255, 320, 240}, Case{1, 640, 480}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    EXPECT_EQ(device->Init(c.mode), 1);
    ASSERT_NE(device->BackBuffer(), nullptr);
    ASSERT_EQ(device->BackBuffer()->Width(), c.width);
    // Mode 1: whatever lies outside the top-left 320x240 is overwritten.
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) device->BackBuffer()->Row(y)[x] = 0xAA;
    }
    for (int y = 0; y < 240; ++y) {
      // Each row holds its own number, at most 239, so a misplaced row shows up as a wrong value.
      device->FillRect(MakeRect(0, y, 320, 1), static_cast<uint8_t>(y));
    }
    // The rows are uniform, so this single pixel is what reveals a horizontal shift or a wrong
    // doubling.
    device->FillRect(MakeRect(100, 50, 1, 1), 7);
    PaletteEntry palette[256];
    palette[7] = PaletteEntry{1, 2, 3, 0};
    device->SetPalette(palette);

    const uint32_t before = device->LastFrame().presentCount;
    EXPECT_EQ(device->Present(), 1);
    const GraphicsDevice::Frame& f = device->LastFrame();
    EXPECT_EQ(f.presentCount, before + 1);
    ASSERT_EQ(f.width, c.width);
    ASSERT_EQ(f.height, c.height);
    ASSERT_EQ(f.indices.size(), static_cast<size_t>(c.width) * c.height);
    EXPECT_EQ(f.palette[7], (PaletteEntry{1, 2, 3, 0}));
    // In mode 1 the scale is 2: frame pixels 200 and 201 on rows 100 and 101 all map back to (100,
    // 50) and must hold 7.
    const int scale = c.width / 320;
    for (int y = 0; y < c.height; ++y) {
      for (int x = 0; x < c.width; ++x) {
        const int sx = x / scale, sy = y / scale;
        const uint8_t expected = (sx == 100 && sy == 50) ? 7 : static_cast<uint8_t>(sy);
        ASSERT_EQ(f.indices[static_cast<size_t>(y) * c.width + x], expected) << x << "," << y;
      }
    }
    // The back buffer keeps its picture (doubled in mode 1) after presenting.
    EXPECT_EQ(device->BackBuffer()->Row(50 * scale)[100 * scale], 7);
  }
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(DeviceTest, FailedDisplayShowsItsMessageAndAsksToClose) {
  // No display at all outside headless mode: SDL cannot start a bogus driver.
  const char* old = std::getenv("SDL_VIDEODRIVER");
  // Copied because setenv may invalidate the pointer from getenv.
  const std::string saved = old ? old : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  const bool started = platform::Start(false);
  if (old) {
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_VIDEODRIVER");
  }
  if (started || platform::Headless() || platform::HasWindow()) GTEST_SKIP();

  for (uint8_t mode : {uint8_t{1}, uint8_t{0}}) {
    ClearMessageLog();
    platform::ClearCloseRequest();
    // Init returns 1 even without a display; the failure shows only in the message and the close
    // request.
    EXPECT_EQ(device->Init(mode), 1);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].text,
              mode == 1 ? "640*480の解像度の設定に失敗" : "320*240の解像度の設定に失敗");
    EXPECT_EQ(MessageLog()[0].caption, "ERROR");
    EXPECT_TRUE(platform::CloseRequested());
    // Drawing stays safe while the program winds down.
    ASSERT_NE(device->BackBuffer(), nullptr);
    EXPECT_EQ(device->FillRect(MakeRect(0, 0, 320, 240), 1), 1);
    EXPECT_EQ(device->Present(), 1);
  }
  device->Release();
  EXPECT_EQ(device->BackBuffer(), nullptr);
  EXPECT_EQ(device->FillRect(MakeRect(0, 0, 320, 240), 1), 1);
  EXPECT_EQ(device->Present(), 1);
  device->Release();
}

TEST_F(DeviceTest, FramePngRoundTrip) {
  ScopedTempDir dir;
  device->Init(0);
  EXPECT_FALSE(device->WriteLastFramePng(dir / "none.png"));  // nothing presented yet
  PaletteEntry palette[256];
  // The three channels run differently, so swapped colours are noticed. The blue value wraps:
  // entry 100 gets 300 - 256 = 44.
  for (int i = 0; i < 256; ++i) {
    palette[i] = PaletteEntry{uint8_t(i), uint8_t(255 - i), uint8_t(i * 3), 0};
  }
  device->SetPalette(palette);
  // The index wraps after column 255, so column 256 is 0 again and all 256 indices occur.
  for (int x = 0; x < 320; ++x) device->FillRect(MakeRect(x, 0, 1, 240), static_cast<uint8_t>(x));
  // Without this block all rows would be equal and a flipped picture would pass.
  device->FillRect(MakeRect(10, 200, 5, 5), 254);
  device->Present();
  ASSERT_TRUE(device->WriteLastFramePng(dir / "frame.png"));

  RgbImage image;
  ASSERT_TRUE(ReadPngRgb(dir / "frame.png", image));
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 240);
  const GraphicsDevice::Frame& f = device->LastFrame();
  for (int n = 0; n < 320 * 240; ++n) {
    const PaletteEntry& e = f.palette[f.indices[n]];
    ASSERT_EQ(image.rgb[3 * n], e.red) << n;
    ASSERT_EQ(image.rgb[3 * n + 1], e.green) << n;
    ASSERT_EQ(image.rgb[3 * n + 2], e.blue) << n;
  }
  // Entry 255 is not set through SetPalette: black in the frame.
  EXPECT_EQ(image.rgb[3 * 255], 0);

  // A failed write leaves the old file whole; garbage is not a picture.
  std::filesystem::create_directory(dir / "blocked.png");
  // The target is a folder here; in the next call a regular file stands where the parent folder
  // should be.
  EXPECT_FALSE(device->WriteLastFramePng(dir / "blocked.png"));
  EXPECT_FALSE(device->WriteLastFramePng(dir / "frame.png/x.png"));
  EXPECT_TRUE(ReadPngRgb(dir / "frame.png", image));
  const uint8_t junk[] = {0x89, 'P', 'N', 'G', 1, 2, 3};
  EXPECT_FALSE(DecodePngRgb(junk, sizeof junk, image));
  EXPECT_FALSE(ReadPngRgb(dir / "missing.png", image));
}

}  // namespace
