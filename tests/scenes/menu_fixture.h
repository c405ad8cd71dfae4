#pragma once
// Runs the real program headless on the virtual clock over the sample data
// set, with the players' buttons scripted through their key maps.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/game_system.h"
#include "platform/input_device.h"
#include "scenes/program.h"
#include "scenes/scene.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sample_data::WriteSampleData(dir_.Path().string(), &error)) << error;
  }

  // Starts the program; its first frame runs scene `first`.
  Program& Start(SceneId first = SceneId::Title) {
    ProgramOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.virtualClockStart = 1000;
    options.fixedSeed = true;
    program_ = std::make_unique<Program>(options);
    EXPECT_TRUE(program_->Start());
    program_->currentScene = static_cast<uint8_t>(first);
    return *program_;
  }

  // The player's buttons (button:: bits) held from now on.
  void Hold(int player, uint8_t buttons) {
    for (int bit = 0; bit < 8; ++bit) {
      const int16_t code = program_->input.keyMap[player][bit];
      ASSERT_TRUE(code >= 0 && code < 256) << "key map names a pad";
      program_->input.ScriptKey(static_cast<uint8_t>(code), (buttons >> bit) & 1);
    }
  }
  uint64_t Run(uint64_t frames) { return program_->RunFrames(frames); }
  // Held for one frame, then released for one.
  void Tap(int player, uint8_t buttons, int times = 1) {
    for (int i = 0; i < times; ++i) {
      Hold(player, buttons);
      Run(1);
      Hold(player, 0);
      Run(1);
    }
  }
  SceneId Current() const { return static_cast<SceneId>(program_->currentScene); }
  GameSystem& Game() { return *program_->gameSystem; }
  template <class T>
  T& SceneAt(SceneId id) {
    return *static_cast<T*>(program_->sceneTable[static_cast<int>(id)]);
  }
  // Palette index of the last presented frame (320x240).
  uint8_t Pixel(int x, int y) const {
    return program_->graphics.LastFrame().indices[static_cast<size_t>(y) * kScreenWidth + x];
  }

  ScopedTempDir dir_;
  std::unique_ptr<Program> program_;
};
