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

using LisquetBattle = class_fixture::BattleWith<LisquetCharacter, kLisquet>;

using LisquetTest = class_fixture::ClassTest;

namespace keys = class_fixture::keys;

}  // namespace lisquet_fixture
