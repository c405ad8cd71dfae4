#pragma once
// A headless battle with korrin (character id 0) on side 0 against korrin
// or any other class: the class fixture with side 0 seen as
// KorrinCharacter, and helpers to put korrin into either pattern set.
#include "characters/korrin/korrin.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/korrin_shared.h"

namespace korrin_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;
using class_fixture::FindObject;

// Korrin against the fighter of `opponentId` (korrin by default).
inline BattleSetup KorrinSetup(uint8_t opponentId = 0) {
  BattleSetup setup;
  setup.characterId[0] = 0;
  setup.characterId[1] = opponentId;
  return setup;
}

using korrin_shared::DropItem;

class KorrinBattle : public ClassBattle {
 public:
  explicit KorrinBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    k = static_cast<KorrinCharacter*>(fighter[0]);
    if (ClassOfId(setup.characterId[1]) == RosterClass::Korrin) {
      other = static_cast<KorrinCharacter*>(fighter[1]);
    }
  }

  void DropItem(double itemX) { korrin_fixture::DropItem(*k, itemX); }

  KorrinCharacter* k = nullptr;
  KorrinCharacter* other = nullptr;  // when the opponent is korrin too
};

using KorrinTest = class_fixture::ClassTest;

}  // namespace korrin_fixture
