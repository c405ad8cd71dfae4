/*
 * Runs the loading scene against real files: the sample data is written once for a suite, while
 * each test starts its own Program, so fighters and game state begin anew but files written to the
 * folder remain. A test fills the fighter slots and the state behind G(), then calls Update.
 */
#pragma once
// A headless program on the sample data, started in a temporary folder that
// the whole test suite shares, with the loading scene at hand.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "scenes/fighter_factory.h"
#include "scenes/loading_scene.h"
#include "scenes/program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/sample_folder.h"
#include "tools/sample_data/sample_data.h"

namespace loading_fixture {

constexpr uint8_t kPlaying = 1;
constexpr uint8_t kRecording = 2;

// strnlen stops at the field's size, so a name that fills the array needs no terminator.
inline std::string Dir(const CharacterBase* f) {
  return f ? std::string(f->dataName, strnlen(f->dataName, sizeof f->dataName)) : "(none)";
}

class LoadingFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new ScopedTempDir(true);
    std::string error;
    ASSERT_TRUE(test_data::WriteSampleData(data_->Path().string(), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }

  void SetUp() override {
    // The log lives outside the Program, so messages of an earlier test would otherwise still be
    // counted.
    ClearMessageLog();
    program_ = std::make_unique<Program>(ReproducibleOptions(99));
    ASSERT_TRUE(program_->Start());
  }

  Program& P() { return *program_; }
  GameSystem& G() { return *program_->gameSystem; }
  LoadingScene& Loading() {
    return *static_cast<LoadingScene*>(program_->sceneTable[static_cast<int>(SceneId::Loading)]);
  }
  CharacterBase* Slot(int side) { return program_->fighterSlots[side]; }

  // What the select scene leaves behind for a battle of these two ids.
  void Select(uint8_t id0, uint8_t id1, uint8_t pal0 = 0, uint8_t pal1 = 0) {
    // The result is used unchecked, so both ids must be within kLastSelectId; 24 would give null.
    CreateFighterForId(Loading(), &P().fighterSlots[0], &P().fighterSlots[1], 0, id0, kLastSelectId)
        ->paletteNumber = pal0;
    CreateFighterForId(Loading(), &P().fighterSlots[1], &P().fighterSlots[0], 1, id1, kLastSelectId)
        ->paletteNumber = pal1;
  }

  static void WriteWords(const std::string& path, const std::vector<uint16_t>& words) {
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
      // Low byte first: 0x0100 becomes 00 01, and 104 becomes 68 00 in hex.
      bytes.push_back(static_cast<uint8_t>(w & 0xFF));
      bytes.push_back(static_cast<uint8_t>(w >> 8));
    }
    MakeDirectories("replay");
    ASSERT_TRUE(WriteFileAtomic(path, bytes.data(), bytes.size()));
  }

  void PlayReplay(const std::vector<uint16_t>& words) {
    // The slot must match replayRow and replayColumn below, or Update would look for another file.
    WriteWords(ReplaySlotPath(2, 4), words);
    G().gameMode = static_cast<int8_t>(GameMode::Replay);
    G().replayMode = kPlaying;
    G().replayRow = 2;
    G().replayColumn = 4;
  }

  // Suites built on this class share the pointer, each setting and clearing it in turn.
  static inline ScopedTempDir* data_ = nullptr;
  std::unique_ptr<Program> program_;
};

}  // namespace loading_fixture
