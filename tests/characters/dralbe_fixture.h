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

// Side 0 is dralbe; side 1 is dralbe unless a test names another.
using DralbeBattle = class_fixture::BattleWith<DralbeCharacter, kDralbeId>;

using DralbeTest = class_fixture::ClassTest;
using class_fixture::CountObjects;

}  // namespace dralbe_fixture
