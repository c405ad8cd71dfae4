#pragma once
// A headless battle with EXkorrin (character id 12) on side 0 against the
// fighter of another id, with EXkorrin's own fields at hand.
#include "characters/exkorrin/exkorrin.h"
#include "tests/characters/class_fixture.h"

namespace exkorrin_fixture {

using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kExkorrinId = 12;
constexpr uint8_t kPelmId = 1;

inline BattleSetup ExkorrinSetup(uint8_t opponentId = kPelmId) {
  BattleSetup setup;
  setup.characterId[0] = kExkorrinId;
  setup.characterId[1] = opponentId;
  return setup;
}

// Mode 1: the item lies at `itemX` (object 404).
inline void DropItem(ExkorrinCharacter& k, double itemX) {
  k.itemDropped = 1;
  SpawnRecord r;
  r.id = 1;
  r.moveNumber = ExkorrinObject::DroppedItem;
  r.x = itemX;
  r.facing = k.facing;
  k.SpawnObject(&r);
}

class ExkorrinBattle : public ClassBattle {
 public:
  explicit ExkorrinBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (Ok()) k = static_cast<ExkorrinCharacter*>(fighter[0]);
  }
  // The slot of EXkorrin's live object `move`, or -1.
  int FindObject(int16_t move) const {
    for (int i = 0; i < kObjectSlots; ++i) {
      if (k->objectActive[i] && k->objects[i].moveNumber == move) return i;
    }
    return -1;
  }
  int CountObjects(int16_t move) const {
    int n = 0;
    for (int i = 0; i < kObjectSlots; ++i) {
      if (k->objectActive[i] && k->objects[i].moveNumber == move) ++n;
    }
    return n;
  }
  ExkorrinCharacter* k = nullptr;
};

using ExkorrinTest = class_fixture::ClassTest;

}  // namespace exkorrin_fixture
