#pragma once
// The real program, headless on the virtual clock, over the sample data,
// started straight in the character select scene. Keys are pressed for one
// frame and released for the next, so each press is one menu press.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/game_system.h"
#include "platform/input_device.h"
#include "scenes/character_select_scene.h"
#include "scenes/program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/sample_folder.h"
#include "tools/sample_data/sample_data.h"

// Player 1 and player 2 keys of the built-in key map.
struct PlayerKeys {
  uint8_t up, down, left, right, a, b, c, d;
};
constexpr PlayerKeys kP1{key::Y, key::N, key::G, key::J, key::Q, key::W, key::E, key::D};
constexpr PlayerKeys kP2{key::Up,  key::Down, key::Left,     key::Right,
                         key::P,   key::At,   key::LBracket, key::RBracket};

class SelectFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(test_data::WriteSampleData(dir_.Path().string(), &error)) << error;
  }

  // Starts the program in scene 1 for `mode`; cpuSide as the title sets it.
  void Start(GameMode mode, int8_t cpu0 = 0, int8_t cpu1 = 0) {
    program_ = std::make_unique<Program>(ReproducibleOptions(7));
    ASSERT_TRUE(program_->Start());
    GameSystem& g = *program_->gameSystem;
    g.gameMode = static_cast<int8_t>(mode);
    g.cpuSide[0] = cpu0;
    g.cpuSide[1] = cpu1;
    program_->currentScene = static_cast<uint8_t>(SceneId::CharacterSelect);
  }

  CharacterSelectScene& Select() {
    return *static_cast<CharacterSelectScene*>(program_->sceneTable[1]);
  }
  GameSystem& Game() { return *program_->gameSystem; }
  uint8_t Current() const { return program_->currentScene; }

  void Run(uint64_t frames) { program_->RunFrames(frames); }
  // Holds the keys for one frame, then releases them for one.
  void Press(std::initializer_list<uint8_t> keys) {
    for (uint8_t k : keys) program_->input.ScriptKey(k, true);
    Run(1);
    for (uint8_t k : keys) program_->input.ScriptKey(k, false);
    Run(1);
  }
  // Runs until both sides have finished their intro slide.
  void RunIntro() {
    Run(1);  // entry
    Run(76);
  }

  ScopedTempDir dir_;
  std::unique_ptr<Program> program_;
};
