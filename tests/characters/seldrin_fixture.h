#pragma once
// seldrin in tests: a headless battle of two seldrins (character ids 3 and
// 15) through the class fixture, and an arena of the shared layer with
// seldrin on side 0 for tests of single moves and objects.
#include "characters/seldrin/seldrin.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace seldrin_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

class SeldrinBattle : public ClassBattle {
 public:
  // Side 1 is seldrin too unless `opponentId` names another character.
  SeldrinBattle(BattleSetup setup, const std::string& folder, float cpuLevel = 1)
      : ClassBattle(setup, folder, cpuLevel) {
    if (!Ok()) return;
    s = static_cast<SeldrinCharacter*>(fighter[0]);
  }
  static BattleSetup Pair(uint8_t opponentId = 15) {
    BattleSetup setup;
    setup.characterId[0] = 3;
    setup.characterId[1] = opponentId;
    return setup;
  }
  SeldrinCharacter* s = nullptr;
};

// Side 0 a seldrin on the shared layer's arena, its animations built in code.
class SeldrinArena : public skeleton_fixture::Arena {
 public:
  SeldrinArena() { Replace<SeldrinCharacter>(); }
  SeldrinCharacter& s() { return *static_cast<SeldrinCharacter*>(fighter[0]); }
  // Spawns object k at (ox, oy) facing `dir` in the next slot; returns the slot.
  int Spawn(int16_t k, double ox, double oy, int8_t dir = 1, int32_t id = 1) {
    SeldrinCharacter& f = s();
    const int slot = f.objectNext;
    SpawnRecord r;
    r.id = id;
    r.moveNumber = k;
    r.x = ox;
    r.y = oy;
    r.facing = dir;
    f.SpawnObject(&r);
    return slot;
  }
  // One tick of side 0's objects and their motion, as the battle runs them.
  void ObjectTick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      fighter[0]->UpdateObjects();
      fighter[0]->UpdatePosition();
    }
  }
};

using SeldrinTest = class_fixture::ClassTest;

}  // namespace seldrin_fixture
