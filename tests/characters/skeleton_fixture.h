#pragma once
// Two fighters on the shared layer, headless, with animations built in code:
// each test gives the moves it plays the frame counts and durations it needs.
#include <cstdint>
#include <initializer_list>
#include <memory>

#include "characters/common/fighter_common.h"
#include "characters/roster_fighter.h"
#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"
#include "platform/system.h"
#include "tests/support/headless_pair.h"

namespace skeleton_fixture {

// The state hash of a fighter's class fields (HashClassState alone): tests
// that every field a class adds is hashed compare it before and after.
inline uint64_t ClassHash(const CharacterBase& f) {
  StateHash h;
  f.HashClassState(h);
  return h.Value();
}

// A fighter's five body points.
inline void ExpectBodyPoints(const CharacterBase& f, const int16_t (&x)[5], const int16_t (&y)[5]) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f.bodyPointX[i], x[i]) << i;
    EXPECT_EQ(f.bodyPointY[i], y[i]) << i;
  }
}

// The opponents of a fighter's win quotes: `first` in order, then 255 up
// to entry `through`.
template <size_t N>
void ExpectQuoteOpponents(const CharacterBase& f, const uint8_t (&first)[N], size_t through = N) {
  for (size_t i = 0; i < through; ++i) {
    EXPECT_EQ(f.winQuoteOpponents[i], i < N ? first[i] : 255) << i;
  }
}

class Probe : public CommonFighter {
 public:
  using CommonFighter::CommonFighter;
  void DrawHudExtra() override {}
  void RecognizeCommand() override {}
  void StartMoveFromInput() override {}
  void CpuThink() override {}
  void PreUpdate() override {}
  std::unique_ptr<CharacterBase> CreateFresh() const override {
    return std::make_unique<Probe>(opponentSlot, game, graphicsDevice, inputDevice, soundDevice,
                                   playerIndex);
  }
  bool ClassMove(MoveTick& t) override {
    (void)t;
    ++classCalls;
    return classHandles;
  }
  int classCalls = 0;
  bool classHandles = false;
};

// The one frame of `move`'s pattern entry is Cancellable: a selection test
// may start moves out of it.
inline void MakeCancellable(CharacterBase& f, uint16_t move) {
  f.patternTable[move].AllocFrames(1);
  f.patternTable[move].frames[0].frameFlags = FrameFlags::Cancellable;
}

// How Arena::Spawn spawns a test object.
struct ObjectSpawn {
  int8_t facing = 1;
  int32_t id = 0;  // non-zero protects the slot from reuse
  int32_t duringFreeze = 0;
};

class Arena : public HeadlessPair {
 public:
  Arena() {
    for (int8_t side = 0; side < 2; ++side) {
      fighter[side] = new Probe(&fighter[1 - side], game.get(), &graphics, &input, &sound, side);
    }
    Place();
  }
  // Side 0 is a bare RosterFighter of `cls`: the skeleton with the common values.
  explicit Arena(RosterClass cls) {
    fighter[0] = new RosterFighter(cls, &fighter[1], game.get(), &graphics, &input, &sound, 0);
    fighter[1] = new Probe(&fighter[0], game.get(), &graphics, &input, &sound, 1);
    Place();
  }

  // Side 0 as a Probe (the default arena) or as any class of the layer.
  Probe& me() { return *static_cast<Probe*>(fighter[0]); }
  CommonFighter& f() { return *static_cast<CommonFighter*>(fighter[0]); }
  Probe& other() { return *static_cast<Probe*>(fighter[1]); }

  // Move `move` of side 0 gets one frame per duration.
  void Sequence(uint16_t move, std::initializer_list<int> durations, int side = 0) {
    SequenceEntry& e = fighter[side]->sequenceTable[move];
    e.AllocFrames(static_cast<int32_t>(durations.size()));
    int i = 0;
    for (int d : durations) e.frames[i++].duration = static_cast<int16_t>(d);
  }
  // `count` frames of `duration` ticks.
  void Frames(uint16_t move, int count, int duration, int side = 0) {
    SequenceEntry& e = fighter[side]->sequenceTable[move];
    e.AllocFrames(count);
    for (int i = 0; i < count; ++i) e.frames[i].duration = static_cast<int16_t>(duration);
  }
  void Start(uint16_t move) {
    fighter[0]->moveNumber = move;
    fighter[0]->ResetMoveState();
  }
  // Side 0 becomes a fighter of class T (on the layer) in the same place.
  template <typename T>
  T& Replace() {
    auto* t = new T(&fighter[1], game.get(), &graphics, &input, &sound, 0);
    t->x = fighter[0]->x;
    delete fighter[0];
    fighter[0] = t;
    return *t;
  }
  // Ticks until side 0 leaves `move` (bounded).
  int TicksIn(uint16_t move, int limit = 5000) {
    int n = 0;
    while (fighter[0]->moveNumber == move && n < limit) {
      Tick();
      ++n;
    }
    return n;
  }
  // UpdateMove then the position as the battle applies it.
  void Tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      fighter[0]->soundRequest = kNoSound;
      fighter[0]->UpdateMove();
      fighter[0]->UpdatePosition();
    }
  }
  // Spawns object `move` of side 0 at (ox, oy) in its next slot; returns the slot.
  int Spawn(int16_t move, double ox, double oy, const ObjectSpawn& how = {}) {
    SpawnRecord r;
    r.moveNumber = move;
    r.x = ox;
    r.y = oy;
    r.facing = how.facing;
    r.id = how.id;
    r.movesDuringFreeze = how.duringFreeze;
    const int slot = fighter[0]->objectNext;
    fighter[0]->SpawnObject(&r);
    return slot;
  }
  // Side 0's object walk and the objects' motion, as one battle tick runs them.
  void ObjectTick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      fighter[0]->UpdateObjects();
      fighter[0]->UpdatePosition();
    }
  }

 private:
  void Place() {
    fighter[0]->x = 200;
    fighter[1]->x = 400;
    fighter[1]->facing = -1;
    fighter[1]->life = kFullLife;  // a holder with life left keeps what it holds
  }
};

}  // namespace skeleton_fixture
