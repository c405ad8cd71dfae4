#pragma once
// Headless battles with frendal (character id 23) on side 0: the class
// fixture with the sides that are frendal seen as FrendalCharacter. Side 1
// is a second frendal unless a test names another character.
#include "characters/frendal/frendal.h"
#include "tests/characters/class_fixture.h"

namespace frendal_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kFrendal = 23;
constexpr uint8_t kPelm = 1;

using FrendalBattle = class_fixture::BattleWith<FrendalCharacter, kFrendal>;

using FrendalTest = class_fixture::ClassTest;

// The live objects of `f` whose move is `move`.
inline int Count(const CharacterBase& f, int16_t move) {
  int n = 0;
  for (int i = 0; i < kObjectSlots; ++i) n += f.objectActive[i] && f.objects[i].moveNumber == move;
  return n;
}

namespace keys = class_fixture::keys;

}  // namespace frendal_fixture
