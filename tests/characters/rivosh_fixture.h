#pragma once
// rivosh in a headless battle (character ids 4 and 16), against itself or
// any other class through the class fixture, and a rivosh on the shared
// layer's arena for the tests that build their animations in code.
#include "characters/rivosh/rivosh.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace rivosh_fixture {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using class_fixture::ClassBattle;

constexpr uint8_t kRivoshId = 4;
constexpr uint8_t kRivoshReplayId = 16;

// The class battle with the rivosh sides seen as RivoshCharacter (null on a
// side of another class), rivosh (4) against rivosh (16) by default.
using RivoshBattle = class_fixture::BattleWith<RivoshCharacter, kRivoshId, kRivoshReplayId>;

using RivoshTest = class_fixture::ClassTest;

// Side 0 of the arena as a rivosh against a probe at x 400 facing left.
class RivoshArena : public skeleton_fixture::Arena {
 public:
  RivoshArena() : r(Replace<RivoshCharacter>()) {
    r.x = 200;
    r.facing = 1;
    r.life = kFullLife;
  }
  // Object `k` in a fresh slot of side 0 at (ox, oy), with `frames` frames
  // of `duration` ticks (0 frames: the animation it has).
  CharacterObject& Object(int16_t k, double ox, double oy, int frames, int duration,
                          int8_t dir = 1) {
    if (frames > 0) Frames(static_cast<uint16_t>(k), frames, duration);
    slot = Spawn(k, ox, oy, {.facing = dir});
    return r.objects[slot];
  }
  bool Live() const { return r.objectActive[slot] != 0; }

  RivoshCharacter& r;
  int slot = 0;
};

}  // namespace rivosh_fixture
