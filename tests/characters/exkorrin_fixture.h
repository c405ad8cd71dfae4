#pragma once
// A headless battle with EXkorrin (character id 12) on side 0 against the
// fighter of another id, with EXkorrin's own fields at hand.
#include "characters/exkorrin/exkorrin.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/korrin_shared.h"

namespace exkorrin_fixture {

using battle_harness::BattleSetup;
using class_fixture::ClassBattle;
using class_fixture::FindObject;

constexpr uint8_t kExkorrinId = 12;
constexpr uint8_t kPelmId = 1;

inline BattleSetup ExkorrinSetup(uint8_t opponentId = kPelmId) {
  BattleSetup setup;
  setup.characterId[0] = kExkorrinId;
  setup.characterId[1] = opponentId;
  return setup;
}

using korrin_shared::DropItem;

class ExkorrinBattle : public ClassBattle {
 public:
  explicit ExkorrinBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (Ok()) k = static_cast<ExkorrinCharacter*>(fighter[0]);
  }
  ExkorrinCharacter* k = nullptr;
};

using ExkorrinTest = class_fixture::ClassTest;

}  // namespace exkorrin_fixture
