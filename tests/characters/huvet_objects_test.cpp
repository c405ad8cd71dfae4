// huvet's objects and the specials that send them, on fighters driven by
// hand: bursts by pass, diving shots placed by the opponent, the shot and
// its launcher, and what ends each of them.
#include <gtest/gtest.h>

#include <vector>

#include "characters/huvet/huvet.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using class_fixture::CountObjects;
using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace H = HuvetMove;
namespace O = HuvetObject;

// Objects of `m` alive now, in slot order from the oldest.
std::vector<const CharacterObject*> Live(const CharacterBase& f, int16_t m) {
  std::vector<const CharacterObject*> v;
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == m) v.push_back(&f.objects[i]);
  }
  return v;
}

int Spawn(HuvetCharacter& h, int16_t m, double x, double y, int8_t facing) {
  const int slot = h.objectNext;
  SpawnRecord r;
  h.InitSpawnRecord(&r);
  r.moveNumber = m;
  r.x = x;
  r.y = y;
  r.facing = facing;
  h.SpawnObject(&r);
  return slot;
}

void ObjectTick(HuvetCharacter& h, int n = 1) {
  for (int i = 0; i < n; ++i) {
    h.UpdateObjects();
    h.UpdatePosition();
  }
}

// The quarter circles fire on entering frame 14 of each pass, as many as
// the button allows and the animation's frames let leave.
TEST(HuvetSpecials, QuarterCirclesFireOnePerPassAtTheirHeights) {
  struct Case {
    uint16_t move;
    int frames;
    int16_t object;
    std::vector<double> heights;
  };
  const Case cases[] = {
      {H::BurstA, 16, O::Burst, {-40}},
      {H::ShotB, 16, O::ShotLauncher, {-40, -25, -55}},
      {H::BurstC, 16, O::Burst, {-40, -25, -55, -15, -65}},
      {H::BurstC, 15, O::Burst, {-40}},  // the pass is never repeated
      {H::BurstC, 14, O::Burst, {-40}},  // leaves as the move ends
      {H::BurstC, 13, O::Burst, {}},
  };
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    a.Frames(c.move, c.frames, 1);
    a.Frames(c.object, 30, 100);  // outlive the move
    h.x = 200.6;
    h.chargeGauge = 9999;
    a.Start(c.move);
    std::vector<double> heights;
    for (int i = 0; i < 200 && h.moveNumber == c.move; ++i) {
      a.Tick();
      const auto live = Live(h, c.object);
      if (live.size() > heights.size()) {
        heights.push_back(live.back()->y);
        EXPECT_EQ(live.back()->x, 238) << c.move;
        EXPECT_EQ(h.voiceRequest, 5);
      }
    }
    EXPECT_EQ(h.moveNumber, M::Stand) << c.move << " " << c.frames;
    EXPECT_EQ(heights, c.heights) << c.move << " " << c.frames;
    EXPECT_EQ(h.chargeGauge, 0);
  }
}

// Facing right with the opponent at 400: 480 px up, from 480 px behind it,
// 40 px nearer each, 21 ticks apart.
TEST(HuvetSpecials, DivingShotsFallTowardWhereTheOpponentStands) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  std::initializer_list<int> durations = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 87};
  a.Sequence(H::DiveC, durations);
  a.other().x = 400.9;
  a.Start(H::DiveC);
  h.frame = 15;
  std::vector<double> xs;
  std::vector<int> at;
  for (int tick = 0; tick < 87; ++tick) {
    a.Tick();
    const auto live = Live(h, O::DivingShot);
    if (live.size() > xs.size()) {
      xs.push_back(live.back()->x);
      at.push_back(tick);
      EXPECT_EQ(live.back()->y, -480);
    }
  }
  EXPECT_EQ(xs, (std::vector<double>{-80, -40, 0, 40, 80}));
  EXPECT_EQ(at, (std::vector<int>{0, 21, 42, 63, 84}));
}

TEST(HuvetObjects, ShotAcceleratesOffTheStageWithoutABurst) {
  for (int8_t facing : {int8_t{1}, int8_t{-1}}) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    a.Frames(O::RushingShot, 2, 3);
    const int slot = Spawn(h, O::RushingShot, 320, -40, facing);
    ObjectTick(h);
    EXPECT_DOUBLE_EQ(h.objects[slot].x, 320 + 0.125 * facing);
    EXPECT_EQ(h.objects[slot].hitsRemaining, 1);
    int ticks = 1;
    while (CountObjects(h, O::RushingShot) > 0 && ticks < 2000) {
      ObjectTick(h);
      ++ticks;
    }
    EXPECT_LT(ticks, 2000);
    EXPECT_EQ(CountObjects(h, O::ShotBurst), 0) << int{facing};
  }
}

TEST(HuvetObjects, ShotsBurstOnAnyConnectAndDivesBelowTheGround) {
  struct Case {
    int16_t object;
    int32_t result;
    double y;
    int16_t burst;
  };
  const Case cases[] = {{O::RushingShot, AttackResult::Guarded, -40, O::ShotBurst},
                        {O::RushingShot, 4, -40, O::ShotBurst},  // lost a clash
                        {O::DivingShot, AttackResult::Hit, -200, O::DiveBurst},
                        {O::DivingShot, AttackResult::None, -1, O::DiveBurst}};
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    a.Frames(c.object, 2, 3);
    a.Frames(c.burst, 2, 3);
    const int slot = Spawn(h, c.object, 300.7, c.y, 1);
    ObjectTick(h);  // first update: armed and under way
    h.objects[slot].attackResult = c.result;
    const double x = h.objects[slot].x, y = h.objects[slot].y;
    ObjectTick(h);
    EXPECT_EQ(CountObjects(h, c.object), 0) << c.object << " " << c.result;
    const auto bursts = Live(h, c.burst);
    ASSERT_EQ(bursts.size(), 1u) << c.object << " " << c.result;
    if (c.result != AttackResult::None) {
      EXPECT_EQ(bursts[0]->x, std::trunc(x));
      EXPECT_EQ(bursts[0]->y, std::trunc(y));
    }
    ObjectTick(h, 6);
    EXPECT_EQ(CountObjects(h, c.burst), 0) << "a burst plays once";
  }
}

// The launcher sends the shot 40 px along its own facing, with the fighter's.
TEST(HuvetObjects, LauncherSendsTheShotOnReachingFrameOne) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(O::ShotLauncher, 2, 3);
  a.Frames(O::RushingShot, 2, 3);
  Spawn(h, O::ShotLauncher, 300.7, -40.5, -1);
  ObjectTick(h, 2);
  EXPECT_EQ(CountObjects(h, O::RushingShot), 0);
  h.UpdateObjects();
  const auto shots = Live(h, O::RushingShot);
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(shots[0]->x, 260);
  EXPECT_EQ(shots[0]->y, -40);
  EXPECT_EQ(shots[0]->facing, 1);
  ObjectTick(h, 3);
  EXPECT_EQ(CountObjects(h, O::ShotLauncher), 0);
}

TEST(HuvetObjects, BurstStaysArmedThroughFrameZeroOnly) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(O::Burst, 2, 3);
  const int slot = Spawn(h, O::Burst, 300, -40, 1);
  ObjectTick(h);
  EXPECT_EQ(h.objects[slot].hitsRemaining, 1);
  h.objects[slot].hitsRemaining = 0;  // spent by a hit
  ObjectTick(h);
  EXPECT_EQ(h.objects[slot].hitsRemaining, 1);
  ObjectTick(h);  // frame 1
  h.objects[slot].hitsRemaining = 0;
  ObjectTick(h);
  EXPECT_EQ(h.objects[slot].hitsRemaining, 0);
  ObjectTick(h, 2);
  EXPECT_EQ(CountObjects(h, O::Burst), 0);
}

}  // namespace
