#pragma once
// A headless battle with dralbe (character id 8) on side 0 and, by default,
// on side 1 too: the class fixture with the dralbe sides seen as
// DralbeCharacter.
#include "characters/dralbe/dralbe.h"
#include "tests/characters/class_fixture.h"

namespace dralbe_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kDralbeId = 8;

// Side 0 is dralbe; side 1 is `opponentId`.
inline BattleSetup DralbeSetup(uint8_t opponentId = kDralbeId) {
  BattleSetup setup;
  setup.characterId[0] = kDralbeId;
  setup.characterId[1] = opponentId;
  return setup;
}

class DralbeBattle : public ClassBattle {
 public:
  DralbeBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    for (int side = 0; side < 2; ++side) {
      dralbe[side] = dynamic_cast<DralbeCharacter*>(fighter[side]);
    }
  }

  // Side 0 (and side 1 when it is dralbe too).
  DralbeCharacter& me() { return *dralbe[0]; }
  CharacterBase& other() { return *fighter[1]; }

  DralbeCharacter* dralbe[2] = {nullptr, nullptr};
};

using DralbeTest = class_fixture::ClassTest;
using class_fixture::CountObjects;

}  // namespace dralbe_fixture
