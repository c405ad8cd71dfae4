#pragma once
// The whole program from the title on, headless on the virtual clock over the
// sample data, with the players' buttons scripted through the built-in key
// map and a per-frame hook for what a short test must force (knock-outs).
#include <cstdint>
#include <functional>

#include "core/character_base.h"
#include "core/game_system.h"
#include "scenes/battle_scene.h"
#include "scenes/program.h"
#include "scenes/scene.h"
#include "tests/support/program_fixture.h"

class FlowFixture : public ProgramFixture {
 protected:
  Program& Start(uint32_t seed = 11) {
    ProgramOptions options = ReproducibleOptions(seed);
    options.frameHook = [this](Program& p) {
      if (hook_) hook_(p);
    };
    program_ = std::make_unique<Program>(options);
    EXPECT_TRUE(program_->Start());
    return *program_;
  }

  void TapKey(uint8_t code) {
    program_->input.ScriptKey(code, true);
    Run(1);
    program_->input.ScriptKey(code, false);
    Run(1);
  }
  // Runs until `id` is the scene of the next frame; false after `limit` frames.
  bool RunUntil(SceneId id, int limit = 3000) {
    for (int i = 0; i < limit && Current() != id && program_->Running(); ++i) Run(1);
    return Current() == id;
  }
  CharacterBase* Slot(int side) const { return program_->fighterSlots[side]; }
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

  std::function<void(Program&)> hook_;
};
