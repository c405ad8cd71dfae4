#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <vector>

#include "platform/message_box.h"
#include "platform/system.h"

TEST(Platform, HeadlessOpensNothingAndNeverBlocks) {
  ASSERT_TRUE(platform::HeadlessRequestedByEnvironment());  // set for every test
  ASSERT_TRUE(platform::Start(true));
  EXPECT_TRUE(platform::Headless());
  EXPECT_FALSE(platform::HasWindow());
  EXPECT_FALSE(platform::PumpEvents());
  std::vector<uint8_t> frame(kScreenWidth * kScreenHeight, 3);
  PaletteEntry palette[256];
  platform::ShowFrame(frame.data(), kScreenWidth, kScreenWidth, kScreenHeight, palette);

  ClearMessageLog();
  ShowMessageBox("テスト", "確認");
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].text, "テスト");
  ClearMessageLog();

  EXPECT_FALSE(platform::CloseRequested());
  platform::RequestClose();
  EXPECT_TRUE(platform::CloseRequested());
  platform::ClearCloseRequest();
  EXPECT_FALSE(platform::CloseRequested());
  platform::Stop();
}

// With SDL's dummy video driver a real window can be made; frames of any size
// go through the texture without touching memory they do not own.
TEST(Platform, WindowShowsFramesOnDummyDriver) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!platform::Start(false)) GTEST_SKIP() << "no video driver";
  EXPECT_FALSE(platform::Headless());
  EXPECT_TRUE(platform::HasWindow());
  PaletteEntry palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(255 - i), 7, 0xFF};
  std::vector<uint8_t> frame(640 * 480, 200);
  platform::ShowFrame(frame.data(), 320, 320, 240, palette);
  platform::ShowFrame(frame.data(), 640, 640, 480, palette);  // texture resized
  platform::ShowFrame(frame.data(), 100, 320, 240, palette);  // bad pitch: ignored
  platform::PumpEvents();
  EXPECT_FALSE(platform::CloseRequested());
  platform::Stop();
  EXPECT_FALSE(platform::HasWindow());
}

// With a window every box starts its watch beside the main thread while SDL
// forks the box's own process, which must come back. A fork made while the
// watch's start held the allocator's lock left its child waiting for good
// (under the sanitizers, mostly on a process's first thread). Each box runs
// in a new child process of the test, so a hang shows as a failure and not
// as a test that never ends.
TEST(Platform, EveryBoxComesBackWithAWindow) {
  for (int run = 0; run < 100; ++run) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setpgid(0, 0);  // the box's process goes with it
      setenv("SDL_VIDEODRIVER", "dummy", 1);
      unsetenv("DISPLAY");  // no real box to wait for
      unsetenv("WAYLAND_DISPLAY");
      if (!platform::Start(false) || !platform::HasWindow()) _exit(2);
      ShowMessageBox("テスト", "確認");
      platform::Stop();
      _exit(MessageLog().size() == 1 ? 0 : 3);
    }
    int status = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (waitpid(child, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(-child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "box " << run << " never came back";
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 2) GTEST_SKIP() << "no video driver";
    ASSERT_EQ(WEXITSTATUS(status), 0) << "box " << run;
  }
}

TEST(Platform, FrameViewportIsAWholeMultipleOfThePictureCentred) {
  struct Case {
    int width, height;
    Rect place;
  } cases[] = {
      {1280, 720, MakeRect(160, 0, 960, 720)},   {640, 480, MakeRect(0, 0, 640, 480)},
      {1920, 1080, MakeRect(320, 60, 1280, 960)}, {1024, 768, MakeRect(32, 24, 960, 720)},
      {639, 479, MakeRect(159, 119, 320, 240)},  {320, 240, MakeRect(0, 0, 320, 240)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::FrameViewport(c.width, c.height), c.place) << c.width << "x" << c.height;
  }
}

// Display mode 1 presents the picture doubled (640x480); on the screen it
// must look exactly as mode 0's 320x240 picture does.
TEST(Platform, BothDisplayModesFillTheScreenAlike) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!platform::Start(false)) GTEST_SKIP() << "no video driver";
  PaletteEntry palette[256];
  for (int i = 0; i < 256; ++i) palette[i] = {uint8_t(i), uint8_t(i * 7), uint8_t(255 - i), 0};
  std::vector<uint8_t> picture(320 * 240);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) picture[y * 320 + x] = static_cast<uint8_t>(x * 3 + y);
  }
  std::vector<uint8_t> doubled(640 * 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) doubled[y * 640 + x] = picture[(y / 2) * 320 + x / 2];
  }
  std::vector<uint32_t> mode0, mode1;
  int w0 = 0, h0 = 0, w1 = 0, h1 = 0;
  platform::ShowFrame(picture.data(), 320, 320, 240, palette);
  ASSERT_TRUE(platform::ReadWindowPixels(mode0, w0, h0));
  platform::ShowFrame(doubled.data(), 640, 640, 480, palette);
  ASSERT_TRUE(platform::ReadWindowPixels(mode1, w1, h1));
  platform::Stop();
  ASSERT_EQ(w0, w1);
  ASSERT_EQ(h0, h1);
  EXPECT_TRUE(mode0 == mode1);

  // The picture's top-left pixel fills the first scale x scale block.
  const Rect place = platform::FrameViewport(w0, h0);
  const int scale = (place.right - place.left) / 320;
  ASSERT_GE(scale, 1);
  const PaletteEntry& c = palette[picture[0]];
  const uint32_t first = 0xFF000000u | c.red << 16 | c.green << 8 | c.blue;
  EXPECT_EQ(mode0[static_cast<size_t>(place.top) * w0 + place.left], first);
  EXPECT_EQ(mode0[static_cast<size_t>(place.top + scale - 1) * w0 + place.left + scale - 1],
            first);
  if (place.left > 0) {
    EXPECT_EQ(mode0[static_cast<size_t>(place.top) * w0], 0xFF000000u);  // the black border
  }
}
