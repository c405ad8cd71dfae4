#pragma once
// A headless battle of two pelms: the battle harness with its test fighters
// replaced by PelmCharacter before the first frame, on one sample data
// folder that the whole test binary shares.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/pelm/pelm.h"
#include "core/game_system.h"
#include "platform/input_device.h"
#include "tests/support/battle_harness.h"
#include "tests/support/temp_dir.h"

namespace pelm_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;

class PelmBattle {
 public:
  PelmBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1) {
    setup.fighterDir[0] = setup.fighterDir[1] = "pelm";
    h = std::make_unique<BattleHarness>(setup, folder);
    if (!h->Ok()) return;
    Program& p = h->Prog();
    GameSystem& g = h->Game();
    for (int side = 0; side < 2; ++side) {
      delete p.fighterSlots[side];
      auto* f = new PelmCharacter(&p.fighterSlots[1 - side], &g, &p.graphics, &p.input, &p.sound,
                                  static_cast<int8_t>(side));
      f->characterId = setup.characterId[side];
      f->paletteNumber = setup.paletteNumber[side];
      f->cpuControlled = setup.cpu[side] ? 1 : 0;
      f->cpuLevel = cpuLevel;
      p.fighterSlots[side] = f;
      pelm[side] = f;
    }
    pelm[0]->PrepareForMatch();
    pelm[1]->PrepareForMatch();
    g.ResetForBattle();
    p.graphics.BuildBlendTables(g.palette);
  }

  bool Ok() const { return h && h->Ok(); }

  // Runs frames until the round call is over (both fighters may act).
  void RunToFight() {
    h->Run(1);
    for (int i = 0; i < 2000 && h->Game().roundAnnounce != 0; ++i) h->Run(1);
  }

  // Holds `masks[i]` for player `side` during frame i of the coming frames,
  // then releases; returns the frames run.
  uint64_t Play(int side, const std::vector<uint8_t>& masks, uint64_t extra = 0) {
    const uint64_t start = frame_;
    const uint64_t run = h->Run(masks.size() + extra, [&](BattleHarness& b, uint64_t) {
      const uint64_t i = frame_ - start;
      b.HoldButtons(side, i < masks.size() ? masks[i] : 0);
      ++frame_;
    });
    h->HoldButtons(side, 0);
    return run;
  }

  // Places the two fighters on the ground, `gap` apart around x 320.
  void Place(double gap) {
    pelm[0]->x = 320 - gap / 2;
    pelm[1]->x = 320 + gap / 2;
    for (PelmCharacter* f : pelm) {
      f->y = 0;
      f->vx = f->vy = 0;
    }
    pelm[0]->facing = 1;
    pelm[1]->facing = -1;
  }

  std::unique_ptr<BattleHarness> h;
  PelmCharacter* pelm[2] = {nullptr, nullptr};

 private:
  uint64_t frame_ = 0;
};

// One sample data folder per test binary.
class PelmTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data_ = new ScopedTempDir(false);
    std::string error;
    ASSERT_TRUE(BattleHarness::WriteData(data_->Path().string(), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete data_;
    data_ = nullptr;
  }
  static std::string Folder() { return data_->Path().string(); }

  inline static ScopedTempDir* data_ = nullptr;
};

}  // namespace pelm_fixture
