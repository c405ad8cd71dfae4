#pragma once
// The whole program from the title on, headless on the virtual clock over the
// sample data, with the players' buttons scripted through the built-in key
// map and a per-frame hook for what a short test must force (knock-outs).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/input_device.h"
#include "scenes/battle_scene.h"
#include "scenes/program.h"
#include "scenes/scene.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

class FlowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(sample_data::WriteSampleData(dir_.Path().string(), &error)) << error;
  }

  Program& Start(uint32_t seed = 11) {
    ProgramOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.virtualClockStart = 1000;
    options.fixedSeed = true;
    options.seed = seed;
    options.frameHook = [this](Program& p) {
      if (hook_) hook_(p);
    };
    program_ = std::make_unique<Program>(options);
    EXPECT_TRUE(program_->Start());
    return *program_;
  }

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
  void TapKey(uint8_t code) {
    program_->input.ScriptKey(code, true);
    Run(1);
    program_->input.ScriptKey(code, false);
    Run(1);
  }
  SceneId Current() const { return static_cast<SceneId>(program_->currentScene); }
  // Runs until `id` is the scene of the next frame; false after `limit` frames.
  bool RunUntil(SceneId id, int limit = 3000) {
    for (int i = 0; i < limit && Current() != id && program_->Running(); ++i) Run(1);
    return Current() == id;
  }
  GameSystem& Game() { return *program_->gameSystem; }
  CharacterBase* Slot(int side) const { return program_->fighterSlots[side]; }
  template <class T>
  T& SceneAt(SceneId id) {
    return *static_cast<T*>(program_->sceneTable[static_cast<int>(id)]);
  }
  BattleScene& Battle() { return SceneAt<BattleScene>(SceneId::Battle); }

  // Title, cursor on item 0: turns the drum to `item` and presses A as
  // `player`. The title's first frame must have run.
  void ChooseTitleItem(int item, int player = 0) {
    // Left brings in the next item.
    Tap(player, button::Left, item);
    Tap(player, button::A);
  }

  // Select scene just entered: runs the entry and both sides' intro slides.
  void RunSelectIntro() { Run(1 + 76); }

  // From the select scene's Browse: `side` presses down `downSteps` times
  // (slot 0, then 14, 13, ...) and confirms the slot; the portrait slides in.
  void ChooseSlot(int side, int downSteps) {
    for (int i = 0; i < downSteps; ++i) {
      Tap(side, button::Down);
      Run(11);
    }
    Tap(side, button::A);
  }

  // While a battle runs, the fighter of `side` loses every round at once.
  void KnockOutSide(int side) {
    hook_ = [side](Program& p) {
      if (p.currentScene != static_cast<uint8_t>(SceneId::Battle)) return;
      auto* battle = static_cast<BattleScene*>(p.sceneTable[static_cast<int>(SceneId::Battle)]);
      CharacterBase* f = p.fighterSlots[side];
      if (!f || battle->enterState != SceneEnterState::Running) return;
      if (p.gameSystem->roundOver == 0 && f->life > 0) {
        f->life = 0;
        f->koDelayTimer = 0;
      }
    };
  }
  // The computer side of a one-player run loses every round.
  void KnockOutComputer() { KnockOutSide(1 - Game().humanSide); }

  ScopedTempDir dir_;
  std::unique_ptr<Program> program_;
  std::function<void(Program&)> hook_;
};

// Keeps the battle hash of every tick, with the replay mode left out so a
// recording and its playback hash alike.
class TickHashes : public BattleObserver {
 public:
  void OnTick(BattleScene& scene, uint32_t) override {
    GameSystem& g = *scene.gameSystem;
    const uint8_t mode = g.replayMode;
    g.replayMode = 0;
    hashes.push_back(HashBattleState(scene.fighters[0], scene.fighters[1], &g));
    g.replayMode = mode;
  }
  std::vector<uint64_t> hashes;
};
