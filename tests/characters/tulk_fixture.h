#pragma once
// tulk in the two fixtures: a headless battle on the sample data (side 0
// tulk, side 1 tulk unless the set-up names another class), and the
// code-built arena of the shared layer for exact timings.
#include "characters/tulk/tulk.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace tulk_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;
using class_fixture::CountObjects;
using class_fixture::FindObject;

constexpr uint8_t kTulkId = 2;

// Two tulks, or tulk against `opponent`.
inline BattleSetup TulkPair(uint8_t opponent = kTulkId) {
  BattleSetup setup;
  setup.characterId[0] = kTulkId;
  setup.characterId[1] = opponent;
  return setup;
}

class TulkBattle : public ClassBattle {
 public:
  explicit TulkBattle(const std::string& folder, BattleSetup setup = TulkPair(), float level = 1)
      : ClassBattle(setup, folder, level) {
    if (!Ok()) return;
    me = static_cast<TulkCharacter*>(fighter[0]);
    if (ClassOfId(setup.characterId[1]) == RosterClass::Tulk) {
      other = static_cast<TulkCharacter*>(fighter[1]);
    }
  }

  TulkCharacter* me = nullptr;
  TulkCharacter* other = nullptr;  // when side 1 is tulk too
};

using TulkTest = class_fixture::ClassTest;

// Side 0 a tulk on code-built animations, side 1 the layer's probe.
class TulkArena : public skeleton_fixture::Arena {
 public:
  TulkArena() { Replace<TulkCharacter>(); }
  TulkCharacter& t() { return *static_cast<TulkCharacter*>(fighter[0]); }

  // The object walk and the motion, as one battle tick runs them for side 0.
  void ObjectTick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      t().UpdateObjects();
      t().UpdatePosition();
      t().UpdateTimers();
      fighter[1]->UpdateTimers();  // counts side 0's freeze of it down
    }
  }
};

}  // namespace tulk_fixture
