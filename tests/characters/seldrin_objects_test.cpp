// seldrin's bombs, bouncers and the top super's thrown-up object, on the
// shared layer's arena with animations built in code.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/crandom.h"
#include "tests/characters/seldrin_fixture.h"

namespace {

using seldrin_fixture::SeldrinArena;
using seldrin_fixture::kProtected;
namespace M = MoveNumber;
namespace S = SeldrinMove;
namespace O = SeldrinObject;

// Runs side 0's objects until slot `slot` holds no live `move` (bounded);
// returns the ticks run.
int RunWhileLive(SeldrinArena& a, int slot, int16_t move, int limit = 5000) {
  SeldrinCharacter& f = a.s();
  int n = 0;
  while (f.objectActive[slot] && f.objects[slot].moveNumber == move && n < limit) {
    a.ObjectTick();
    ++n;
  }
  return n;
}

TEST(SeldrinBombs, BurstAfterTheirGroundLoopsOrAtOnceNearTheOpponent) {
  struct Case {
    int16_t bomb;
    double opponentX;
    uint16_t opponentMove;
    uint16_t ownerMove;
    int32_t loopsAtBurst;  // objectVarA when frame 6 begins
  };
  const Case cases[] = {
      {O::BombA, 600, M::Stand, M::Stand, 6},  // five repeats of the ground loop
      {O::BombB, 600, M::Stand, M::Stand, 8},  // seven
      {O::BombBoost, 600, M::Stand, M::Stand, 30},  // 29
      {O::BombA, -1, M::Stand, M::Stand, 1},  // the opponent where it lands: at once
      {O::BombA, -1, M::StandHitLight, M::Stand, 6},  // not while the opponent reacts
      {O::BombA, 600, M::Stand, S::BombA, 1},  // at once while its thrower throws
  };
  for (const Case& c : cases) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    for (int16_t b : {O::BombA, O::BombB, O::BombBoost}) a.Frames(b, 7, 3);
    a.other().x = c.opponentX;
    a.other().moveNumber = c.opponentMove;
    f.moveNumber = c.ownerMove;
    int slot = a.Spawn(c.bomb, 200, -76, kProtected);
    if (c.opponentX < 0) {
      // Find where it lands, then put the opponent there for a second throw.
      a.other().x = 600;
      while (f.objects[slot].frame < 3) a.ObjectTick();
      const double landed = f.objects[slot].x;
      f.RemoveObject(static_cast<int16_t>(slot));
      a.other().x = landed + 20;
      slot = a.Spawn(c.bomb, 200, -76, kProtected);
    }
    CharacterObject& o = f.objects[slot];
    int32_t restingTicks = 0;
    while (o.frame < 6 && restingTicks < 2000) {
      a.ObjectTick();
      if (o.frame >= 3) {
        ++restingTicks;
        // It rocks, never faster than about 2.16 a tick either way.
        EXPECT_LE(std::abs(o.vx), 2.2);
      }
    }
    ASSERT_EQ(o.frame, 6) << c.bomb;
    EXPECT_EQ(f.objectVarA[slot], c.loopsAtBurst) << c.bomb << " " << c.opponentX;
    EXPECT_EQ(o.hitsRemaining, 1);
    EXPECT_EQ(o.drawMode, DrawMode::Additive);
    EXPECT_EQ(o.vx, 0);
    EXPECT_EQ(f.voiceRequest, 0);
    RunWhileLive(a, slot, c.bomb);
    EXPECT_FALSE(f.objectActive[slot]);  // gone after its burst frames
  }
}

TEST(SeldrinBombs, BoostedThrowSpawnsOneBombMoreThanTicksInFrame3) {
  for (int d : {1, 4}) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    a.Sequence(S::BombBoost, {2, 2, 2, d, 2, 2});
    f.boostGauge = 1000;
    a.Start(S::BombBoost);
    a.Tick(30);
    int bombs = 0;
    for (int i = 0; i < kObjectSlots; ++i) {
      bombs += f.objectActive[i] && f.objects[i].moveNumber == O::BombBoost;
    }
    EXPECT_EQ(bombs, d + 1) << "frame 3 of " << d << " ticks";
    EXPECT_EQ(f.boostGauge, 500);
    EXPECT_EQ(f.moveNumber, M::Stand);
  }
}

// The visible stage: x 100..420, y -300..-60.
void FixView(SeldrinArena& a) { a.game->viewRect = MakeRect(100, -300, 320, 240); }

TEST(SeldrinBouncers, TurnAtTheScreenEdgesAndVanishAtTheirLastBounce) {
  struct Case {
    int16_t bouncer;
    double x, y;
    int8_t facing;
    std::vector<int> pairs;  // the frame pair after each bounce, in order
  };
  const Case cases[] = {
      // up and forward: the top first, then the front edge.
      {O::BouncerA, 300, -200, 1, {1, 2}},
      // close to the front edge: the edge first.
      {O::BouncerA, 415, -100, 1, {3, 2}},
      // facing left, the front edge is the left one.
      {O::BouncerB, 110, -100, -1, {3, 2, 1}},
      {O::BouncerBoost, 300, -200, 1, {1, 2, 3, 0, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    FixView(a);
    a.Frames(c.bouncer, 8, 4);
    f.projectileActive = 1;
    const int slot = a.Spawn(c.bouncer, c.x, c.y, {.facing = c.facing, .id = 1});
    CharacterObject& o = f.objects[slot];
    std::vector<int> pairs;
    int pair = 0;
    for (int tick = 0; tick < 5000 && f.objectActive[slot]; ++tick) {
      f.voiceRequest = kNoSound;
      a.ObjectTick();
      if (f.voiceRequest == 1) {
        if (f.objectActive[slot]) pair = o.frame / 2;
        pairs.push_back(f.objectActive[slot] ? pair : -1);
      }
      // Never far outside the view: it turns within two steps of the edge.
      EXPECT_GT(o.x, 100 - 7);
      EXPECT_LT(o.x, 420 + 7);
      EXPECT_EQ(f.projectileActive, f.objectActive[slot] ? 1 : 0);
    }
    ASSERT_FALSE(f.objectActive[slot]) << c.bouncer;
    // It vanishes at the bounce that makes its count: the last recorded one.
    std::vector<int> expected = c.pairs;
    expected.push_back(-1);
    EXPECT_EQ(pairs, expected) << c.bouncer << " at " << c.x << ", " << c.y;
  }
}

TEST(SeldrinBouncers, ASpentHitEndsTheSlowOnesOnTheNextTick) {
  for (int16_t b : {O::BouncerA, O::BouncerB, O::BouncerBoost}) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    FixView(a);
    a.Frames(b, 8, 4);
    f.projectileActive = 1;
    const int slot = a.Spawn(b, 250, -150, kProtected);
    a.ObjectTick();
    EXPECT_EQ(f.objects[slot].hitsRemaining, 1);
    f.objects[slot].hitsRemaining = 0;  // the hit resolution used it
    a.ObjectTick();
    const bool slow = b != O::BouncerBoost;
    EXPECT_EQ(f.objectActive[slot] != 0, !slow) << b;
    EXPECT_EQ(f.projectileActive, slow ? 0 : 1) << b;
  }
}

TEST(SeldrinBouncers, ABouncerWhoseSlotIsReusedIsGoneForTheNextOne) {
  SeldrinArena a;
  SeldrinCharacter& f = a.s();
  FixView(a);
  a.Frames(S::BouncerA, 6, 2);
  a.Start(S::BouncerA);
  a.Tick(12);
  int bouncer = -1;
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == O::BouncerA) bouncer = i;
  }
  ASSERT_GE(bouncer, 0);
  EXPECT_EQ(f.projectileActive, 1);
  // Protected bombs fill every slot until the ring takes the bouncer's.
  for (int n = 0; n < 200 && f.objects[bouncer].moveNumber == O::BouncerA; ++n) {
    a.Spawn(O::BombBoost, 300, -76, kProtected);
  }
  ASSERT_NE(f.objects[bouncer].moveNumber, O::BouncerA);
  EXPECT_EQ(f.projectileActive, 0) << "259..261 may start again";
}

class TopSuperArena : public SeldrinArena {
 public:
  TopSuperArena() {
    Frames(S::TopSuper, 14, 3);
    Frames(S::TopFollowUp, 3, 2);
    Frames(O::ThrownUp, 2, 3);
    Start(S::TopSuper);
  }
  // UpdateMove, the objects, the motion; the opponent counts the freeze down.
  void Round(int n = 1) {
    for (int i = 0; i < n; ++i) {
      fighter[0]->UpdateMove();
      fighter[0]->UpdateObjects();
      fighter[0]->UpdatePosition();
      fighter[1]->UpdateTimers();
    }
  }
  int ThrownUpSlot() {
    for (int i = 0; i < kObjectSlots; ++i) {
      if (s().objectActive[i] && s().objects[i].moveNumber == O::ThrownUp) return i;
    }
    return -1;
  }
};

TEST(SeldrinTopSuper, ObjectThatComesDownHealsUpTo10000) {
  TopSuperArena a;
  SeldrinCharacter& f = a.s();
  f.superMeter = 3000;
  f.life = 9950;
  a.Round();
  EXPECT_EQ(f.superMeter, 0);
  EXPECT_EQ(f.opponentFreeze, 120 - 1);  // the opponent counted one tick
  while (a.ThrownUpSlot() < 0) a.Round();
  const int slot = a.ThrownUpSlot();
  // It waits in frame 5 with no time limit until the object reports.
  int updates = 0;
  while (f.moveVar1 == 0 && updates < 2000) {
    const bool objectsMove = f.opponentFreeze == 0;
    a.Round();
    updates += objectsMove;
    EXPECT_LE(f.frame, 5);
  }
  EXPECT_EQ(f.moveVar1, 1);
  EXPECT_FALSE(f.objectActive[slot]);
  EXPECT_NEAR(updates, 362, 2);
  a.Round();
  EXPECT_EQ(f.frame, 6);
  EXPECT_EQ(f.voiceRequest, 3);
  int32_t highest = 0;
  while (f.moveNumber == S::TopSuper) {
    a.Round();
    highest = std::max(highest, f.life);
  }
  EXPECT_EQ(highest, 10000);  // 16 a tick in frames 9-12, capped one above full life
  EXPECT_EQ(f.moveNumber, M::Stand);
}

TEST(SeldrinTopSuper, StruckObjectTurnsItIntoTheFollowUp) {
  TopSuperArena a;
  SeldrinCharacter& f = a.s();
  f.superMeter = 3000;
  a.other().facing = -1;
  while (a.ThrownUpSlot() < 0) a.Round();
  const int slot = a.ThrownUpSlot();
  a.Round(150);
  f.objects[slot].attackResult = AttackResult::HitObject;
  a.Round();  // the object reports 2 and flies off
  EXPECT_EQ(f.moveVar1, 2);
  EXPECT_EQ(f.objects[slot].frame, 1);
  EXPECT_DOUBLE_EQ(f.objects[slot].vx, -1.5);  // the way the opponent faces
  a.Round();
  EXPECT_EQ(f.moveNumber, S::TopFollowUp);
  EXPECT_EQ(f.moveVar0, 0);
  int ticks = 0;
  while (f.moveNumber == S::TopFollowUp && ticks < 500) {
    a.Round();
    ++ticks;
  }
  EXPECT_EQ(ticks, 9 * 4 + 2);  // frames 0-1 nine times, then frame 2
}

TEST(SeldrinTopSuper, OnlyTheWaitingSuperHearsTheReport) {
  // Out of 309 before the object came down: another move's scratch value
  // stays as it is.
  {
    TopSuperArena a;
    SeldrinCharacter& f = a.s();
    while (a.ThrownUpSlot() < 0) a.Round();
    const int slot = a.ThrownUpSlot();
    f.StartMove(M::Stand);
    f.moveVar1 = 7;
    f.opponentFreeze = 0;
    RunWhileLive(a, slot, O::ThrownUp);
    EXPECT_FALSE(f.objectActive[slot]);
    EXPECT_EQ(f.moveVar1, 7);
  }
  // Freed before its report while 309 waits (its slot taken): the super
  // plays on as if it had come down.
  {
    TopSuperArena a;
    SeldrinCharacter& f = a.s();
    while (a.ThrownUpSlot() < 0) a.Round();
    const int slot = a.ThrownUpSlot();
    a.Round(20);
    ASSERT_EQ(f.frame, 5);
    ASSERT_EQ(f.moveVar1, 0);
    for (int n = 0; n < 200 && f.objects[slot].moveNumber == O::ThrownUp; ++n) {
      a.Spawn(O::BombBoost, 300, -76, kProtected);
    }
    EXPECT_EQ(f.moveVar1, 1);
    a.Round();
    EXPECT_EQ(f.frame, 6);
  }
}

// The companion image draws its numbers whatever its move: the spark
// effect's two every second tick and the chance in every tick, also in 306,
// which never throws a spark object.
TEST(SeldrinCompanion, DrawsEveryTickAndThrowsSparksOnlyInTheStrongerRushes) {
  for (uint16_t rush : {S::Rush1, S::Rush3}) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    a.Frames(O::Companion, 30, 3);
    a.Frames(O::CompanionSpark, 4, 3);
    f.moveNumber = rush;
    f.frame = 4;
    const int slot = a.Spawn(O::Companion, 245, -43, {.facing = -1, .id = 1});
    SeedCRand(77);
    constexpr int kTicks = 100;
    int sparks = 0;
    for (int i = 0; i < kTicks; ++i) {
      a.ObjectTick();
      for (int k = 0; k < kObjectSlots; ++k) {
        const CharacterObject& o = f.objects[k];
        sparks += f.objectActive[k] && o.moveNumber == O::CompanionSpark && o.frame == 0 &&
                  o.frameTimer == 1;
      }
    }
    ASSERT_TRUE(f.objectActive[slot]);
    EXPECT_DOUBLE_EQ(f.objects[slot].x, f.x + 12);  // it follows its owner
    const int next = CRand();
    SeedCRand(77);
    const int draws = kTicks * 2 + sparks * 2;  // 2 a tick on average, 2 per spark object
    for (int i = 0; i < draws; ++i) CRand();
    EXPECT_EQ(CRand(), next) << rush;
    if (rush == S::Rush1) {
      EXPECT_EQ(sparks, 0);
    } else {
      EXPECT_GT(sparks, 5);
    }
  }
}

}  // namespace
