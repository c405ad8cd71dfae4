#pragma once
// yelbane in the two fixtures: a headless battle on the sample data (side 0
// yelbane, side 1 yelbane unless the set-up names another class), and the
// code-built arena of the shared layer for exact timings.
#include "characters/yelbane/yelbane.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace yelbane_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kYelbaneId = 21;
constexpr uint8_t kPelmId = 1;

// yelbane against `opponentId`.
inline BattleSetup Pair(uint8_t opponentId = kYelbaneId) {
  BattleSetup setup;
  setup.characterId[0] = kYelbaneId;
  setup.characterId[1] = opponentId;
  return setup;
}

class YelbaneBattle : public ClassBattle {
 public:
  explicit YelbaneBattle(const std::string& folder, BattleSetup setup = Pair(), float level = 1)
      : ClassBattle(setup, folder, level) {
    if (!Ok()) return;
    me = static_cast<YelbaneCharacter*>(fighter[0]);
    if (ClassOfId(setup.characterId[1]) == RosterClass::Yelbane) {
      other = static_cast<YelbaneCharacter*>(fighter[1]);
    }
  }

  // The partner of side 0 (its slot never changes within a match).
  CharacterObject& Partner() { return me->objects[PartnerSlot(*me)]; }
  static int PartnerSlot(const CharacterBase& f) {
    for (int i = 0; i < kObjectSlots; ++i) {
      if (f.objectActive[i] && f.objectId[i] == 1) return i;
    }
    return 0;
  }

  YelbaneCharacter* me = nullptr;
  YelbaneCharacter* other = nullptr;  // when side 1 is yelbane too
};

using YelbaneTest = class_fixture::ClassTest;

// Side 0's partner back at its match-start place, 40 px behind its fighter
// (after the fighters were placed).
inline void PartnerBehind(ClassBattle& b) {
  CharacterBase& f = *b.fighter[0];
  CharacterObject& p = f.objects[YelbaneBattle::PartnerSlot(f)];
  p.x = f.x - 40 * f.facing;
  p.facing = f.facing;
}

// Side 0 a yelbane on code-built animations, its partner spawned by the
// match reset; side 1 the layer's probe.
class YelbaneArena : public skeleton_fixture::Arena {
 public:
  YelbaneArena() {
    Replace<YelbaneCharacter>();
    y().ResetForMatch();
    y().x = 200;
    PartnerObject().x = 160;
  }
  YelbaneCharacter& y() { return *static_cast<YelbaneCharacter*>(fighter[0]); }
  CharacterObject& PartnerObject() { return y().objects[0]; }
  // The fighter's move (without its input) and the object walk, then the
  // motion, as one battle tick runs them for side 0.
  void Both(int n = 1) {
    for (int i = 0; i < n; ++i) {
      y().UpdateMove();
      y().UpdateObjects();
      y().UpdatePosition();
    }
  }
  // Only the objects (the fighter standing still in its move).
  void Objects(int n = 1) {
    for (int i = 0; i < n; ++i) {
      y().UpdateObjects();
      y().UpdatePosition();
    }
  }
};

}  // namespace yelbane_fixture
