// kesh's objects on its sample data: the columns called down by a pillar on
// the ground line, the freezing shots, the falling objects' bounce and
// burst, the accelerating objects' re-arming, and the hold super's ring.
#include <set>

#include "tests/characters/kesh_fixture.h"

namespace {

using namespace kesh_fixture;
namespace K = KeshMove;
namespace O = KeshObject;
namespace M = MoveNumber;

class KeshObjects : public KeshStage {
 protected:
  void SetUp() override {
    KeshStage::SetUp();
    k().ClearObjects();
    k().objectNext = k().objectOldest = 0;
  }
  // Object `m` at (x, y) facing +1; its slot.
  int Spawn(int16_t m, double x, double y) {
    SpawnRecord r;
    k().InitSpawnRecord(&r);
    r.moveNumber = m;
    r.x = x;
    r.y = y;
    r.facing = 1;
    const int slot = k().objectNext;
    k().SpawnObject(&r);
    return slot;
  }
  // One tick of the objects, moved as the battle moves them.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      k().UpdateObjects();
      for (int s = 0; s < kObjectSlots; ++s) {
        if (!k().objectActive[s]) continue;
        k().objects[s].x += k().objects[s].vx * k().objects[s].facing;
        k().objects[s].y += k().objects[s].vy;
      }
    }
  }
  int Count(int16_t m) { return class_fixture::CountObjects(k(), m); }
};

// Of three pillars at heights -3, 0 and 4 only the one on the ground line
// calls down columns: three of segments 160 px apart ending in a foot.
TEST_F(KeshObjects, OnlyAPillarOnTheGroundCallsColumns) {
  Spawn(O::Pillar, 300, -3);
  Spawn(O::Pillar, 320, 0);
  Spawn(O::Pillar, 340, 4);
  std::set<int> segmentHeights;
  int feet = 0;
  for (int i = 0; i < 600 && (Count(O::Pillar) || Count(O::ColumnSegment)); ++i) {
    Step();
    for (int s = 0; s < kObjectSlots; ++s) {
      if (!k().objectActive[s]) continue;
      const CharacterObject& obj = k().objects[s];
      if (obj.moveNumber == O::ColumnSegment) segmentHeights.insert(static_cast<int>(obj.y));
      // A foot is updated in the walk that spawns it.
      if (obj.moveNumber == O::ColumnFoot && obj.frame == 0 && obj.frameTimer == 1) ++feet;
    }
  }
  EXPECT_EQ(segmentHeights, (std::set<int>{-564, -560, -556, -404, -400, -396, -244, -240, -236,
                                           -84, -80, -76}));
  EXPECT_EQ(feet, 3);
}

// A 405 that hits in frame 0 stops and freezes the opponent 60 more ticks;
// guarded it flies back up. A 406 past 1640 reappears at -x.
TEST_F(KeshObjects, FreezingShots) {
  int s = Spawn(O::FreezeShot, 300, -50);
  Step();
  EXPECT_EQ(k().objects[s].vx, 6.0);
  k().objects[s].attackResult = AttackResult::Hit;
  o().hitstop = 5;
  Step();
  EXPECT_EQ(k().objects[s].vx, 0);
  EXPECT_EQ(k().objects[s].frame, 2);
  EXPECT_EQ(o().hitstop, 65);
  EXPECT_EQ(k().voiceRequest, 5);
  s = Spawn(O::FreezeShot, 300, -50);
  Step();
  k().objects[s].attackResult = AttackResult::Guarded;
  Step();
  EXPECT_EQ(k().objects[s].vx, -1.0);
  EXPECT_EQ(k().objects[s].vy, -2.0);
  EXPECT_EQ(k().objects[s].frame, 1);
  s = Spawn(O::FreezeShotBack, 1643, -50);
  k().objects[s].frameTimer = 1;  // past its first update
  k().UpdateObjects();
  EXPECT_EQ(k().objects[s].x, -1643);
  EXPECT_EQ(k().objects[s].frame, 1);
  EXPECT_TRUE(k().objectActive[s]);
}

// 412 bounces once (voice 7) and is harmless after; 413 bursts once into
// the four pieces with sound 1.
TEST_F(KeshObjects, FallingObjectsBounceOrBurstOnce) {
  const int bouncer = Spawn(O::Bouncer, 300, -2);
  const int burster = Spawn(O::Burster, 340, -2);
  int bounces = 0, bursts = 0;
  for (int i = 0; i < 400 && (k().objectActive[bouncer] || k().objectActive[burster]); ++i) {
    k().voiceRequest = k().soundRequest = kNoSound;
    Step();
    bounces += k().voiceRequest == 7;
    bursts += k().soundRequest == 1;
    if (k().objectActive[bouncer] && bounces > 0) {
      EXPECT_EQ(k().objects[bouncer].hitsRemaining, 0);
    }
  }
  EXPECT_EQ(bounces, 1);
  EXPECT_EQ(bursts, 1);
  EXPECT_FALSE(k().objectActive[bouncer]) << "falls through the ground and is removed";
}

// 418 speeds up from rest, hits seven times at most and re-arms only on
// entering frames 2, 5, 8, ...; it is removed below the ground line.
TEST_F(KeshObjects, AcceleratingObjectReArmsEveryThirdFrame) {
  const int s = Spawn(O::Accel1, 100, -40);
  Step();
  EXPECT_EQ(k().objects[s].hitsRemaining, 7);
  EXPECT_DOUBLE_EQ(k().objects[s].vx, 0.02);
  for (int i = 0; i < 300 && k().objectActive[s]; ++i) {
    CharacterObject& obj = k().objects[s];
    const int16_t before = obj.frame;
    obj.attackResult = AttackResult::Hit;
    k().UpdateObjects();
    if (obj.frame != before && obj.frame >= 2 && obj.frame <= 23) {
      EXPECT_EQ(obj.attackResult == AttackResult::None, (obj.frame - 2) % 3 == 0) << obj.frame;
    }
  }
  k().objects[s].y = 1;
  k().UpdateObjects();
  EXPECT_FALSE(k().objectActive[s]);
}

// The ring vanishes on 331's signal and lays the opponent in 121; 439's end
// turns it into 440, leaves 443 and tells 331 to launch; 432 then rises.
TEST_F(KeshObjects, RingVanishesAndTheLauncherSignals) {
  k().moveNumber = K::HoldRing;
  const int ring = Spawn(427, 300, 0);
  const int riser = Spawn(O::Riser, 320, 0);
  const int launcher = Spawn(O::Launcher, 340, 0);
  Step();
  EXPECT_TRUE(k().objectActive[ring]);
  k().moveVar2 = 1.0;
  Step();
  EXPECT_FALSE(k().objectActive[ring]);
  EXPECT_EQ(o().moveNumber, 121);
  k().moveVar2 = 0;
  for (int i = 0; i < 400 && k().moveVar1 != 1.0; ++i) Step();
  ASSERT_EQ(k().moveVar1, 1.0);
  EXPECT_EQ(k().objects[launcher].moveNumber, O::LauncherUp);
  EXPECT_EQ(k().objects[launcher].vy, -15.0);
  EXPECT_EQ(Count(O::LaunchMark), 1);
  Step();
  if (k().objectActive[riser]) {
    EXPECT_EQ(k().objects[riser].moveNumber, O::RiserUp);
  }
}

}  // namespace

namespace {

using kesh_fixture::KeshStage;
namespace O2 = KeshObject;

// Kept as the game does it: a 432 that turns into 433 after its frame 0 never gets
// 433's first update and does not rise; a ring object that its own
// sequence's end removes in the tick the signal rises still lays the
// opponent down, and the second removal of its freed slot changes nothing.
class KeshKept : public KeshStage {
 protected:
  void SetUp() override {
    KeshStage::SetUp();
    k().ClearObjects();
    k().objectNext = k().objectOldest = 0;
    k().moveNumber = KeshMove::HoldRing;
  }
  int Spawn(int16_t m) {
    SpawnRecord r;
    k().InitSpawnRecord(&r);
    r.moveNumber = m;
    r.x = 320;
    const int slot = k().objectNext;
    k().SpawnObject(&r);
    return slot;
  }
};

TEST_F(KeshKept, LateRiserStaysDown) {
  const int s = Spawn(O2::Riser);
  while (k().objects[s].frame == 0) k().UpdateObjects();
  k().moveVar1 = 1.0;
  k().UpdateObjects();
  EXPECT_EQ(k().objects[s].moveNumber, O2::RiserUp);
  k().UpdateObjects();
  EXPECT_EQ(k().objects[s].vy, 0) << "no first update, no rise";
}

TEST_F(KeshKept, RingEndingInTheSignalTickStillLaysTheOpponentDown) {
  const int ring = Spawn(430);
  const int other = Spawn(O2::RingMark);
  CharacterObject& r = k().objects[ring];
  const uint16_t frames = k().sequenceTable[430].frameCount;
  r.frame = static_cast<int16_t>(frames - 1);
  r.frameTimer = static_cast<int16_t>(k().sequenceTable[430].frames[frames - 1].duration - 1);
  o().moveNumber = M::Down;
  k().moveVar2 = 1.0;
  k().UpdateObjects();
  EXPECT_FALSE(k().objectActive[ring]);
  EXPECT_EQ(o().moveNumber, 121);
  EXPECT_FALSE(k().objectActive[other]) << "its sibling answered the signal too";
  EXPECT_EQ(k().objectOldest, k().objectNext) << "the ring is empty and consistent";
}

}  // namespace
