#pragma once
// Headless battles with quenla (character id 5) on side 0: the class fixture
// with the sides that are quenla seen as QuenlaCharacter. Side 1 is quenla's
// second id (17) unless a test names another character.
#include "characters/quenla/quenla.h"
#include "tests/characters/class_fixture.h"

namespace quenla_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kQuenla = 5;
constexpr uint8_t kQuenla2 = 17;
constexpr uint8_t kPelm = 1;

class QuenlaBattle : public ClassBattle {
 public:
  QuenlaBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    for (int side = 0; side < 2; ++side) {
      quenla[side] = dynamic_cast<QuenlaCharacter*>(fighter[side]);
    }
  }

  // Quenla against the character `opponent` (quenla's second id by default).
  static BattleSetup Against(uint8_t opponent = kQuenla2) {
    BattleSetup setup;
    setup.characterId[0] = kQuenla;
    setup.characterId[1] = opponent;
    return setup;
  }

  QuenlaCharacter& q() { return *quenla[0]; }
  CharacterBase& opp() { return *fighter[1]; }

  QuenlaCharacter* quenla[2] = {nullptr, nullptr};
};

using QuenlaTest = class_fixture::ClassTest;

// Button masks of the scripts.
namespace keys {
constexpr uint8_t F = button::Right, Bk = button::Left, D = button::Down, U = button::Up;
constexpr uint8_t DF = button::Down | button::Right, DB = button::Down | button::Left;
constexpr uint8_t UF = button::Up | button::Right;
constexpr uint8_t A = button::A, B = button::B, C = button::C;
}  // namespace keys

}  // namespace quenla_fixture
