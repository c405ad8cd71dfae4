#pragma once
// bastrel in a headless battle (character ids 10 and 22), against itself or
// any other class through the class fixture, and a bastrel on the shared
// layer's arena for the tests that build their animations in code.
#include "characters/bastrel/bastrel.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace bastrel_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kBastrelId = 10;
constexpr uint8_t kBastrelReplayId = 22;
constexpr uint8_t kPelmId = 1;

// The class battle with the bastrel sides seen as BastrelCharacter (null on a
// side of another class), bastrel (10) against bastrel (22) by default.
using BastrelBattle = class_fixture::BattleWith<BastrelCharacter, kBastrelId, kBastrelReplayId>;

using BastrelTest = class_fixture::ClassTest;

// Side 0 of the arena as a bastrel against a probe at x 400 facing left.
class BastrelArena : public skeleton_fixture::Arena {
 public:
  BastrelArena() : b(Replace<BastrelCharacter>()) {
    b.x = 200;
    b.facing = 1;
    b.life = kFullLife;
  }
  // A tick as the battle runs it for this fighter: moves, objects, motion,
  // and the opponent's timers that count this fighter's freeze down.
  void Full(int n = 1) {
    for (int i = 0; i < n; ++i) {
      b.soundRequest = kNoSound;
      b.UpdateMove();
      b.UpdateObjects();
      b.UpdatePosition();
      other().UpdateTimers();
    }
  }
  // The slot of the live object `m`, or -1.
  int Find(int16_t m) const {
    for (int i = 0; i < kObjectSlots; ++i) {
      if (b.objectActive[i] && b.objects[i].moveNumber == m) return i;
    }
    return -1;
  }
  int Count(int16_t m) const {
    int n = 0;
    for (int i = 0; i < kObjectSlots; ++i) {
      n += b.objectActive[i] && b.objects[i].moveNumber == m ? 1 : 0;
    }
    return n;
  }
  // Object `k` in a fresh slot of side 0 at (ox, oy).
  int Object(int16_t k, double ox, double oy, int8_t dir = 1) {
    SpawnRecord s;
    s.moveNumber = k;
    s.x = ox;
    s.y = oy;
    s.facing = dir;
    b.SpawnObject(&s);
    return (b.objectNext + kObjectSlots - 1) % kObjectSlots;
  }

  BastrelCharacter& b;
};

}  // namespace bastrel_fixture
