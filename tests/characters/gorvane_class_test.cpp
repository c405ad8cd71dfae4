// gorvane on the layer with animations built in code: its match reset, the
// skeleton values it plays, the moves and objects whose rules show only
// with chosen frame counts, and the class's rules for data that runs out
// early and the oddities it keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "characters/gorvane/gorvane.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace G = GorvaneMove;
namespace O = GorvaneObject;

// An arena whose side 0 is a gorvane.
struct GorvaneArena : Arena {
  GorvaneArena() : g(Replace<GorvaneCharacter>()) {}

  // The move frame, the object frame and the motion, as a battle tick runs them.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      g.soundRequest = kNoSound;
      g.voiceRequest = kNoSound;
      g.UpdateMove();
      g.UpdateObjects();
      g.UpdatePosition();
    }
  }
  int Spawn(int16_t k, double ox, double oy) {
    SpawnRecord r;
    g.InitSpawnRecord(&r);
    r.moveNumber = k;
    r.x = ox;
    r.y = oy;
    r.facing = g.facing;
    r.layer = 1;
    const int slot = g.objectNext;
    g.SpawnObject(&r);
    return slot;
  }
  // Live objects of move k.
  std::vector<const CharacterObject*> Live(int16_t k) const {
    std::vector<const CharacterObject*> v;
    for (int i = 0; i < kObjectSlots; ++i) {
      if (g.objectActive[i] && g.objects[i].moveNumber == k) v.push_back(&g.objects[i]);
    }
    return v;
  }

  GorvaneCharacter& g;
};

TEST(GorvaneClass, MatchResetClearsTheDebrisAndTheObjectVariables) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  g.debrisActive = 1;
  g.objectVarB[4] = 3;
  g.ResetForMatch();
  EXPECT_EQ(g.debrisActive, 0);
  EXPECT_EQ(g.objectVarB[4], 0);
}

// The common skeleton's own values, which gorvane plays.
TEST(GorvaneClass, DashJumpsCarryOrKeepTheDashMomentum) {
  for (int8_t stick : {1, -1}) {
    GorvaneArena a;
    GorvaneCharacter& g = a.g;
    a.Frames(M::Dash, 6, 3);
    a.Frames(M::JumpForward, 6, 3);
    a.Frames(M::JumpBack, 6, 3);
    a.Start(M::Dash);
    a.Step(4);  // into frame 1
    g.inputY = -1;
    g.inputX = stick;
    a.Step();
    ASSERT_EQ(g.moveNumber, stick == 1 ? M::JumpForward : M::JumpBack);
    a.Step(stick == 1 ? 10 : 7);  // the take-off tick
    if (stick == 1) {
      EXPECT_DOUBLE_EQ(g.vx, 1.1);
      EXPECT_EQ(g.dashMomentum, 0);
    } else {
      EXPECT_DOUBLE_EQ(g.vx, -0.7);
      EXPECT_EQ(g.dashMomentum, 1);  // JumpBack keeps it; Fall clears it
    }
  }
}

TEST(GorvaneClass, DownGetsUpInIts101stTickWithGetUpsTimerAt1) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(M::Down, 2, 300);
  a.Frames(M::GetUp, 2, 10);
  g.life = 100;
  a.Start(M::Down);
  EXPECT_EQ(a.TicksIn(M::Down), 101);
  EXPECT_EQ(g.moveNumber, M::GetUp);
  EXPECT_EQ(g.frameTimer, 1);
}

TEST(GorvaneClass, AirJustGuardKeepsTheDashMomentum) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(M::JustGuardAir, 3, 100);
  g.y = -80;
  g.dashMomentum = 1;
  a.Start(M::JustGuardAir);
  a.Step();
  EXPECT_EQ(g.dashMomentum, 1);
}

// Kept as the game does it: the leaps hand over to 253 without a reset.
TEST(GorvaneClass, LeapsEnterTheirFallWithoutAReset) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(G::LeapA, 15, 6);
  a.Frames(G::LeapFall, 3, 6);
  a.Start(G::LeapA);
  g.frame = 8;
  g.y = -2;
  g.vy = 3;
  g.vx = 1.4;
  g.attackResult = AttackResult::Guarded;
  g.moveVar1 = 5;
  a.Tick();
  EXPECT_EQ(g.moveNumber, G::LeapFall);
  EXPECT_EQ(g.attackResult, AttackResult::Guarded);
  EXPECT_EQ(g.moveVar1, 5);
  EXPECT_EQ(g.y, 0);
  // 253 entered on the ground touches down in its first tick, keeping vx until then.
  EXPECT_DOUBLE_EQ(g.vx, 1.4);
  a.Tick();
  EXPECT_EQ(g.frame, 2);
  EXPECT_EQ(g.soundRequest, 9);
  EXPECT_EQ(g.vx, 0);
}

// Kept as the game does it: 254 counts as connected from its first advance, 255 never.
TEST(GorvaneClass, OnlyTheSlowThrowCountsAsConnected) {
  for (uint16_t m : {G::SlowShot, G::FastShot}) {
    GorvaneArena a;
    GorvaneCharacter& g = a.g;
    a.Frames(m, 6, 2);
    a.Start(m);
    a.Step(2);
    EXPECT_EQ(g.attackResult, m == G::SlowShot ? AttackResult::Hit : AttackResult::None);
    g.attackResult = AttackResult::Hit;
    a.Step(2);
    EXPECT_EQ(g.attackResult, m == G::SlowShot ? AttackResult::Hit : AttackResult::None);
  }
}

// A catch window whose ten repeats run out before the leap's top has
// nobody to carry; the leap falls into 253 and the opponent stays put.
TEST(GorvaneClass, AirCatchWithoutACatchNeverCarries) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(G::AirCatch, 14, 1);
  a.Frames(G::LeapFall, 3, 6);
  a.other().y = -50;
  a.other().x = 500;
  a.Start(G::AirCatch);
  bool sawCarryFrame = false;
  for (int i = 0; i < 40 && g.moveNumber == G::AirCatch; ++i) {
    a.Step();
    sawCarryFrame = sawCarryFrame || (g.moveNumber == G::AirCatch && g.frame > 7);
  }
  EXPECT_EQ(g.moveNumber, G::LeapFall);
  EXPECT_FALSE(sawCarryFrame);
  EXPECT_EQ(a.other().x, 500);
  EXPECT_EQ(a.other().moveNumber, M::Stand);
}

// Kept as the game does it: 312's first hit freezes the opponent for 500 ticks; a
// guarded one skips the second part.
TEST(GorvaneClass, CounterAttackHitFreezesLongAndAGuardSkipsThePartTwo) {
  for (int32_t result : {AttackResult::Hit, AttackResult::Guarded}) {
    GorvaneArena a;
    GorvaneCharacter& g = a.g;
    a.Frames(G::CounterAttack, 13, 2);
    a.Start(G::CounterAttack);
    a.Step(4);  // to frame 2
    ASSERT_EQ(g.frame, 2);
    g.attackResult = result;
    a.Step(2);
    EXPECT_EQ(a.other().hitstop, result == AttackResult::Hit ? 500 : 0);
    a.Step(6);  // frames 3-5: the advance to 6 decides
    EXPECT_EQ(g.frame, result == AttackResult::Hit ? 6 : 12);
  }
}

TEST(GorvaneClass, CounterStanceTurnsACounterInFrame2IntoTheCounterAttack) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(G::CounterStance, 5, 3);
  a.Frames(G::CounterAttack, 13, 3);
  g.superMeter = 3000;
  a.Start(G::CounterStance);
  a.Step();
  EXPECT_EQ(g.superMeter, 0);  // paid on the first tick
  a.Step(5);
  ASSERT_EQ(g.frame, 2);
  g.attackResult = AttackResult::Countered;
  a.Step();
  EXPECT_EQ(g.frame, 3);
  EXPECT_EQ(g.opponentFreeze, 160);
  a.Step(3);
  EXPECT_EQ(g.moveNumber, G::CounterAttack);

  // Without a counter frame 3 is never shown.
  GorvaneArena b;
  b.Frames(G::CounterStance, 5, 3);
  b.Start(G::CounterStance);
  std::vector<uint16_t> frames;
  while (b.g.moveNumber == G::CounterStance && frames.size() < 100) {
    frames.push_back(b.g.frame);
    b.Step();
  }
  EXPECT_EQ(std::count(frames.begin(), frames.end(), 3), 0);
  EXPECT_EQ(b.g.moveNumber, M::Stand);
}

// --- objects ---

// A projectile that bursts on a frame the burst does not have shows
// the burst's last frame and ends at its next advance.
TEST(GorvaneObjects, ProjectileBurstsIntoAShortBurstAndEndsAtItsNextAdvance) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(O::SlowShot, 10, 4);
  a.Frames(O::ShotBurst, 2, 4);
  const int slot = a.Spawn(O::SlowShot, 300, -40);
  a.Step(22);  // into frame 5
  CharacterObject& o = g.objects[slot];
  ASSERT_EQ(o.frame, 5);
  const uint16_t timer = static_cast<uint16_t>(o.frameTimer);
  o.attackResult = AttackResult::Hit;
  a.Step();
  EXPECT_EQ(o.moveNumber, O::ShotBurst);
  EXPECT_EQ(o.frame, 5);
  EXPECT_EQ(o.frameTimer, timer);
  int ticks = 0;
  while (g.objectActive[slot] && ticks < 20) {
    a.Step();
    ++ticks;
  }
  EXPECT_EQ(ticks, 4 - timer);
}

TEST(GorvaneObjects, ProjectileSlowsToItsFloorAndBurstsWhenItsThrowerIsHit) {
  for (int16_t k : {O::SlowShot, O::FastShot}) {
    GorvaneArena a;
    GorvaneCharacter& g = a.g;
    a.Frames(k, 2, 400);
    const int slot = a.Spawn(k, 300, -40);
    a.Step(300);
    EXPECT_DOUBLE_EQ(g.objects[slot].vx, k == O::SlowShot ? 0.2 : 0.4);
    EXPECT_EQ(g.objects[slot].hitsRemaining, 1);
    g.moveNumber = M::AirHit;
    g.UpdateObjects();
    EXPECT_EQ(g.objects[slot].moveNumber, O::ShotBurst);
    EXPECT_EQ(g.objects[slot].hitsRemaining, 0);
  }
}

TEST(GorvaneObjects, ColumnBuildsDownwardToAFootThatPlacesItsGroundHits) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(O::Column2, 3, 2);
  a.Frames(O::ColumnFoot2, 3, 2);
  a.Frames(O::GroundHits2, 3, 2);
  a.Spawn(O::Column2, 300, -200);
  std::vector<std::pair<int16_t, int>> spawned;  // in spawn order
  int seen = 1;
  for (int i = 0; i < 40; ++i) {
    a.Step();
    // New objects take the slots after the last one.
    for (; seen < g.objectNext; ++seen) {
      spawned.emplace_back(g.objects[seen].moveNumber, static_cast<int>(g.objects[seen].y));
    }
  }
  const std::vector<std::pair<int16_t, int>> expected = {
      {O::Column2, -160}, {O::Column2, -120}, {O::Column2, -80},
      {O::ColumnFoot2, 0}, {O::GroundHits2, 0}};
  EXPECT_EQ(spawned, expected);
}

TEST(GorvaneObjects, ColumnPiecesAndFeetPlayTheirPasses) {
  struct Case {
    int16_t k;
    int passes;
  };
  const Case cases[] = {{O::Column1, 1}, {O::Column2, 2}, {O::Column3, 3},
                        {O::ColumnFoot1, 1}, {O::ColumnFoot2, 3}, {O::ColumnFoot3, 4}};
  for (const Case& c : cases) {
    GorvaneArena a;
    a.Frames(c.k, 3, 2);
    // A foot on the ground; a piece low enough to place only the foot.
    const int slot = a.Spawn(c.k, 300, 0);
    int ticks = 0;
    while (a.g.objectActive[slot] && a.g.objects[slot].moveNumber == c.k && ticks < 100) {
      a.g.UpdateObjects();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.passes * 6) << c.k;
  }
}

TEST(GorvaneObjects, GroundHitsArmOnceForEachShowingOfFrame0) {
  struct Case {
    int16_t k;
    int hits;
  };
  for (const Case& c : {Case{O::GroundHits1, 9}, Case{O::GroundHits2, 16},
                        Case{O::GroundHits3, 29}}) {
    GorvaneArena a;
    a.Frames(c.k, 3, 3);
    const int slot = a.Spawn(c.k, 300, 0);
    int armed = 0;
    CharacterObject& o = a.g.objects[slot];
    while (a.g.objectActive[slot] && armed < 100) {
      a.g.UpdateObjects();
      if (o.hitsRemaining == 1) {
        ++armed;
        o.hitsRemaining = 0;  // as a connect spends it
      }
    }
    EXPECT_EQ(armed, c.hits) << c.k;
  }
}

TEST(GorvaneObjects, EmitterLeavesFourEruptionsWithASoundEach) {
  GorvaneArena a;
  GorvaneCharacter& g = a.g;
  a.Frames(O::Emitter, 2, 5);
  a.Frames(O::Eruption, 30, 10);
  const int slot = a.Spawn(O::Emitter, 300, 0);
  int sounds = 0;
  for (int i = 0; i < 60; ++i) {
    a.Step();
    sounds += g.soundRequest == 18;
  }
  EXPECT_FALSE(g.objectActive[slot] && g.objects[slot].moveNumber == O::Emitter);
  const auto eruptions = a.Live(O::Eruption);
  ASSERT_EQ(eruptions.size(), 4u);
  EXPECT_EQ(sounds, 4);
  // 10 px apart: a pass of 10 ticks at 1.0 px a tick.
  EXPECT_EQ(eruptions[1]->x - eruptions[0]->x, 10);
  EXPECT_EQ(eruptions[0]->y, 0);
}

TEST(GorvaneObjects, ShardBouncesOnceLeavingAFragmentAndEndsAtItsSecondLanding) {
  for (bool connects : {false, true}) {
    GorvaneArena a;
    GorvaneCharacter& g = a.g;
    a.Frames(O::Shard, 2, 1000);
    a.Frames(O::Shard + 1, 2, 1000);
    const int slot = a.Spawn(O::Shard, 300, -74);
    a.Step();
    CharacterObject& o = g.objects[slot];
    EXPECT_GE(o.vx, 2.5);
    EXPECT_LE(o.vy, -1.2 + 0.05);
    if (connects) o.attackResult = AttackResult::Hit;
    int voices = 0, fragments = 0;
    double bounceY = 1;
    for (int i = 0; i < 400 && g.objectActive[slot] && o.moveNumber == O::Shard; ++i) {
      a.Step();
      if (g.voiceRequest == 1) {
        ++voices;
        bounceY = o.y;
        fragments = static_cast<int>(a.Live(O::Shard + 1).size());
      }
    }
    EXPECT_FALSE(g.objectActive[slot] && o.moveNumber == O::Shard);
    EXPECT_EQ(voices, 1);
    EXPECT_EQ(fragments, 1);
    if (connects) {
      EXPECT_LT(bounceY, -50) << "a shard that connects bounces where it is";
    } else {
      EXPECT_GE(bounceY, -1.5);
    }
  }
}

}  // namespace
