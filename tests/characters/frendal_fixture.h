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

class FrendalBattle : public ClassBattle {
 public:
  FrendalBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    for (int side = 0; side < 2; ++side) {
      frendal[side] = dynamic_cast<FrendalCharacter*>(fighter[side]);
    }
  }

  static BattleSetup Against(uint8_t opponent = kFrendal) {
    BattleSetup setup;
    setup.characterId[0] = kFrendal;
    setup.characterId[1] = opponent;
    return setup;
  }

  FrendalCharacter& me() { return *frendal[0]; }
  CharacterBase& opp() { return *fighter[1]; }

  FrendalCharacter* frendal[2] = {nullptr, nullptr};
};

using FrendalTest = class_fixture::ClassTest;

// The live objects of `f` whose move is `move`.
inline int Count(const CharacterBase& f, int16_t move) {
  int n = 0;
  for (int i = 0; i < kObjectSlots; ++i) n += f.objectActive[i] && f.objects[i].moveNumber == move;
  return n;
}

// Button masks of the scripts (player 1 faces right).
namespace keys {
constexpr uint8_t F = button::Right, Bk = button::Left, D = button::Down, U = button::Up;
constexpr uint8_t DF = button::Down | button::Right, DB = button::Down | button::Left;
constexpr uint8_t UF = button::Up | button::Right;
constexpr uint8_t A = button::A, B = button::B, C = button::C;
}  // namespace keys

}  // namespace frendal_fixture
