#pragma once
// Headless battles with lisquet (character id 19) on side 0: the class
// fixture with side 0 seen as LisquetCharacter. Side 1 is a second lisquet
// unless a test names another character.
#include "characters/lisquet/lisquet.h"
#include "tests/characters/class_fixture.h"

namespace lisquet_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kLisquet = 19;
constexpr uint8_t kPelm = 1;

class LisquetBattle : public ClassBattle {
 public:
  LisquetBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (Ok()) lisquet = static_cast<LisquetCharacter*>(fighter[0]);
  }

  static BattleSetup Against(uint8_t opponent = kLisquet) {
    BattleSetup setup;
    setup.characterId[0] = kLisquet;
    setup.characterId[1] = opponent;
    return setup;
  }

  LisquetCharacter& l() { return *lisquet; }
  CharacterBase& opp() { return *fighter[1]; }

  LisquetCharacter* lisquet = nullptr;
};

using LisquetTest = class_fixture::ClassTest;

// Button masks of the scripts.
namespace keys {
constexpr uint8_t F = button::Right, Bk = button::Left, D = button::Down, U = button::Up;
constexpr uint8_t DF = button::Down | button::Right, DB = button::Down | button::Left;
constexpr uint8_t UF = button::Up | button::Right;
constexpr uint8_t A = button::A, B = button::B, C = button::C;
}  // namespace keys

}  // namespace lisquet_fixture
