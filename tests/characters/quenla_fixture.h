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

// Quenla against quenla's second id unless a test names another.
using QuenlaBattle = class_fixture::BattleWith<QuenlaCharacter, kQuenla, kQuenla2>;

using QuenlaTest = class_fixture::ClassTest;

namespace keys = class_fixture::keys;

}  // namespace quenla_fixture
