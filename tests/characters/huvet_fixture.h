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

// Side 0 is huvet; side 1 is huvet unless a test names another.
using HuvetBattle = class_fixture::BattleWith<HuvetCharacter, kHuvetId>;

using HuvetTest = class_fixture::ClassTest;

// Button masks of the scripts (player 1 faces right; Dd is button D).
namespace keys {
constexpr uint8_t F = button::Right, Bk = button::Left, Dn = button::Down, U = button::Up;
constexpr uint8_t DF = button::Down | button::Right, DB = button::Down | button::Left;
constexpr uint8_t A = button::A, B = button::B, C = button::C, Dd = button::D;
}  // namespace keys

}  // namespace huvet_fixture
