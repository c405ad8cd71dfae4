#pragma once
// The real program headless over the sample data in a fresh folder, with the
// players' buttons scripted through their key maps. Derived fixtures start
// the program their own way.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/game_system.h"
#include "platform/input_device.h"
#include "scenes/program.h"
#include "scenes/scene.h"
#include "tests/support/temp_dir.h"
#include "tests/support/sample_folder.h"
#include "tools/sample_data/sample_data.h"

class ProgramFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(test_data::WriteSampleData(dir_.Path().string(), &error)) << error;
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
  // Held for one frame, then released for one: one menu press.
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

  ScopedTempDir dir_;
  std::unique_ptr<Program> program_;
};
