#pragma once
// The program started at any menu scene, its frames read back by pixel.
#include <cstdint>

#include "scenes/program.h"
#include "tests/support/program_fixture.h"

class MenuFixture : public ProgramFixture {
 protected:
  // Starts the program; its first frame runs scene `first`.
  Program& Start(SceneId first = SceneId::Title) {
    program_ = std::make_unique<Program>(ReproducibleOptions(0));
    EXPECT_TRUE(program_->Start());
    program_->currentScene = static_cast<uint8_t>(first);
    return *program_;
  }

  // Palette index of the last presented frame (320x240).
  uint8_t Pixel(int x, int y) const {
    return program_->graphics.LastFrame().indices[static_cast<size_t>(y) * kScreenWidth + x];
  }
};
