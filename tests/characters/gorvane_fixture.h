#pragma once
// A headless battle with gorvane (character id 7) on side 0 and, on side 1,
// gorvane or the class the setup names: the class fixture with side 0 seen
// as GorvaneCharacter.
#include "characters/gorvane/gorvane.h"
#include "tests/characters/class_fixture.h"

namespace gorvane_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kGorvane = 7;

// Gorvane against gorvane unless `opponent` names another id.
inline BattleSetup GorvaneSetup(uint8_t opponent = kGorvane) {
  BattleSetup setup;
  setup.characterId[0] = kGorvane;
  setup.characterId[1] = opponent;
  return setup;
}

class GorvaneBattle : public ClassBattle {
 public:
  GorvaneBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    g = static_cast<GorvaneCharacter*>(fighter[0]);
  }

  GorvaneCharacter* g = nullptr;
};

using GorvaneTest = class_fixture::ClassTest;

}  // namespace gorvane_fixture
