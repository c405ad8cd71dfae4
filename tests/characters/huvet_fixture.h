#pragma once
// A headless battle with huvet (character id 20) on side 0 and, by default,
// on side 1 too: the class fixture with the huvet sides seen as
// HuvetCharacter.
#include "characters/huvet/huvet.h"
#include "tests/characters/class_fixture.h"

namespace huvet_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;
using class_fixture::CountObjects;

constexpr uint8_t kHuvetId = 20;
constexpr uint8_t kPelmId = 1;

// Side 0 is huvet; side 1 is `opponentId`.
inline BattleSetup HuvetSetup(uint8_t opponentId = kHuvetId) {
  BattleSetup setup;
  setup.characterId[0] = kHuvetId;
  setup.characterId[1] = opponentId;
  return setup;
}

class HuvetBattle : public ClassBattle {
 public:
  HuvetBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    for (int side = 0; side < 2; ++side) huvet[side] = dynamic_cast<HuvetCharacter*>(fighter[side]);
  }

  HuvetCharacter& me() { return *huvet[0]; }
  CharacterBase& other() { return *fighter[1]; }

  HuvetCharacter* huvet[2] = {nullptr, nullptr};
};

using HuvetTest = class_fixture::ClassTest;

}  // namespace huvet_fixture
