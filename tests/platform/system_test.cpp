#include <gtest/gtest.h>
#include <stdlib.h>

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
