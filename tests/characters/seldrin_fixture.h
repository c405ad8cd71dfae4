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
};

// seldrin's objects come in protected slots.
constexpr skeleton_fixture::ObjectSpawn kProtected{.id = 1};

using SeldrinTest = class_fixture::ClassTest;

}  // namespace seldrin_fixture
