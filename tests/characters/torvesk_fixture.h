#pragma once
// torvesk in the two fixtures: a headless battle on the sample data (side 0
// torvesk, side 1 torvesk unless the set-up names another class), and the
// code-built arena of the shared layer for exact timings.
#include "characters/torvesk/torvesk.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace torvesk_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kTorveskId = 6;

class TorveskBattle : public ClassBattle {
 public:
  explicit TorveskBattle(const std::string& folder, BattleSetup setup = Pair(), float level = 1)
      : ClassBattle(setup, folder, level) {
    if (!Ok()) return;
    me = static_cast<TorveskCharacter*>(fighter[0]);
    if (ClassOfId(setup.characterId[1]) == RosterClass::Torvesk) {
      other = static_cast<TorveskCharacter*>(fighter[1]);
    }
  }

  // Two torvesks.
  static BattleSetup Pair() {
    BattleSetup setup;
    setup.characterId[0] = setup.characterId[1] = kTorveskId;
    return setup;
  }

  TorveskCharacter* me = nullptr;
  TorveskCharacter* other = nullptr;  // when side 1 is torvesk too
};

using TorveskTest = class_fixture::ClassTest;

// Side 0 a torvesk on code-built animations, side 1 the layer's probe.
class TorveskArena : public skeleton_fixture::Arena {
 public:
  TorveskArena() { Replace<TorveskCharacter>(); }
  TorveskCharacter& t() { return *static_cast<TorveskCharacter*>(fighter[0]); }
};

}  // namespace torvesk_fixture
