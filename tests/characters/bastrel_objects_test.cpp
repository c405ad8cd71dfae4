// bastrel's objects and the moves that wait for them: the air dash that its
// booster launches (and the booster that leaves alone a move it did not
// come from), the kicked targets, the bombs' blasts and the hover's orbs.
#include <gtest/gtest.h>

#include "tests/characters/bastrel_fixture.h"

namespace {

using bastrel_fixture::BastrelArena;
namespace M = MoveNumber;
namespace Bm = BastrelMove;
namespace O = BastrelObject;

// An air dash 100 px up whose frame 0 outlasts the booster's frames 0..4
// (20 ticks).
void AirDashArena(BastrelArena& a, uint16_t dash, double height = -100) {
  a.Sequence(dash, {60, 4, 4, 4});
  a.Frames(static_cast<uint16_t>(O::DashBooster), 8, 4);
  a.Frames(Bm::AirDashLanding, 4, 4);
  a.b.y = height;
  a.Start(dash);
}

TEST(BastrelAirDash, HangsUntilTheBoosterLaunchesIt) {
  for (uint16_t dash : {M::AirDash, M::AirBackDash}) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    AirDashArena(a, dash);
    a.Full();
    const int s = a.Find(O::DashBooster);
    ASSERT_GE(s, 0);
    EXPECT_EQ(f.objects[s].facing, dash == M::AirDash ? 1 : -1);
    EXPECT_DOUBLE_EQ(f.objects[s].x, dash == M::AirDash ? 200 - 36 : 200 + 36);
    EXPECT_DOUBLE_EQ(f.objects[s].y, -162);
    EXPECT_EQ(f.objects[s].layer, dash == M::AirDash ? 0 : 1);
    a.Full(19);
    EXPECT_EQ(f.moveVar0, 0);
    a.Full();  // the booster reaches its frame 5 in the 21st tick
    EXPECT_EQ(f.moveVar0, 1);
    EXPECT_EQ(f.frame, 0);
    EXPECT_DOUBLE_EQ(f.y, -100) << "it hangs";
    EXPECT_DOUBLE_EQ(f.objects[s].vx, -0.9);  // the booster flies off
    a.Full();
    EXPECT_EQ(f.frame, 1);
    EXPECT_DOUBLE_EQ(f.vx, dash == M::AirDash ? 1.9 : -1.9);
    EXPECT_DOUBLE_EQ(f.vy, -0.2);
    EXPECT_DOUBLE_EQ(f.ay, 0.035);
    // It falls and touches down into 179.
    for (int i = 0; i < 400 && f.moveNumber == dash; ++i) a.Full();
    EXPECT_EQ(f.moveNumber, Bm::AirDashLanding);
    EXPECT_DOUBLE_EQ(f.y, 0);
  }
}

// bastrel's own freeze (its super flash, a boost cancel, an air just
// guard) holds the booster; a frame 0 that runs out before the signal falls
// from where it hung and lands, never hangs with no speed and no gravity.
TEST(BastrelAirDash, FallsWhenTheBoosterMissesFrameZero) {
  for (uint16_t dash : {M::AirDash, M::AirBackDash}) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    AirDashArena(a, dash);
    f.opponentFreeze = 50;  // the booster's frame 5 comes 10 ticks too late
    a.Full(60);
    EXPECT_EQ(f.moveNumber, M::Fall) << dash;
    EXPECT_DOUBLE_EQ(f.ay, 0.035);
    EXPECT_DOUBLE_EQ(f.y, -100);
    int ticks = 0;
    for (; ticks < 400 && f.y < 0; ++ticks) a.Full();
    EXPECT_LT(ticks, 400) << dash;
    EXPECT_EQ(f.moveNumber, M::Land);
    EXPECT_EQ(f.moveVar0, 0) << "the late signal starts nothing";
  }
}

// The air dash can hit once while the stock is above 7 toward the opponent,
// above 4 away.
TEST(BastrelAirDash, HitsOnlyAboveTheStockLimits) {
  struct Case {
    uint16_t dash;
    int32_t stock;
    int16_t hits;
  };
  const Case cases[] = {{M::AirDash, 7, 0}, {M::AirDash, 8, 1}, {M::AirBackDash, 4, 0},
                        {M::AirBackDash, 5, 1}};
  for (const Case& c : cases) {
    BastrelArena a;
    a.b.stockCount = c.stock;
    a.b.hitsRemaining = 7;
    AirDashArena(a, c.dash);
    a.Full();
    EXPECT_EQ(a.b.hitsRemaining, c.hits) << c.dash << " at " << c.stock;
  }
}

// An air dash left before its booster's frame 5 (a hit, here the boosted
// rise out of a cancel): the booster neither writes the new move's moveVar0
// nor flies off; a second booster in one air dash finds the signal given.
TEST(BastrelAirDash, BoosterSignalsOnlyItsOwnAirDash) {
  BastrelArena a;
  BastrelCharacter& f = a.b;
  AirDashArena(a, M::AirDash);
  a.Frames(Bm::RisingC, 17, 40);
  a.Full(5);
  a.Start(Bm::RisingC);
  a.Full(19);
  const int s = a.Find(O::DashBooster);
  ASSERT_GE(s, 0);
  EXPECT_EQ(f.objects[s].frame, 6);
  EXPECT_EQ(f.moveVar0, 0);
  EXPECT_DOUBLE_EQ(f.objects[s].vx, 0);
  EXPECT_DOUBLE_EQ(f.objects[s].vy, 0);

  BastrelArena b;
  BastrelCharacter& g = b.b;
  AirDashArena(b, M::AirDash);
  b.Full(10);
  b.Start(M::AirDash);  // a second air dash: a second booster, 10 ticks later
  b.Full(11);
  EXPECT_EQ(g.moveVar0, 1);
  EXPECT_EQ(b.Count(O::DashBooster), 2);
  b.Full(10);
  int flying = 0;
  for (int i = 0; i < kObjectSlots; ++i) {
    if (g.objectActive[i] && g.objects[i].moveNumber == O::DashBooster && g.objects[i].vx != 0) {
      ++flying;
    }
  }
  EXPECT_EQ(flying, 1);
}

// The kicking move's frame 6 kicks a target lying in front within 40 px,
// even one still in the air; one farther off or behind is left to fade
// after its frame 2.
TEST(BastrelTargets, KickedOnlyInFrontWithin40) {
  struct Case {
    double gap;  // target x - fighter x (facing right)
    bool kicked;
  };
  const Case cases[] = {{39, true}, {1, true}, {40, false}, {0, false}, {-10, false}};
  for (const Case& c : cases) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    a.Frames(static_cast<uint16_t>(O::KickTarget), 8, 30);
    a.Frames(Bm::TargetA, 10, 300);
    f.moveNumber = Bm::TargetA;
    f.frame = 6;
    const int s = a.Object(O::KickTarget, f.x + c.gap, -30);
    a.Full();
    EXPECT_EQ(f.objects[s].frame == 5, c.kicked) << c.gap;
    if (c.kicked) {
      EXPECT_DOUBLE_EQ(f.objects[s].vx, 1.8);
      EXPECT_DOUBLE_EQ(f.objects[s].vy, -0.9 + 0.025);
      continue;
    }
    f.moveNumber = M::Stand;
    a.Full(200);
    EXPECT_FALSE(f.objectActive[s]) << c.gap;
  }
}

// The heavy target flies until the hit that uses its last of five, then
// rebounds.
TEST(BastrelTargets, HeavyTargetReboundsOnItsLastHit) {
  BastrelArena a;
  BastrelCharacter& f = a.b;
  a.Frames(static_cast<uint16_t>(O::KickTargetC), 8, 30);
  const int s = a.Object(O::KickTargetC, 230, -30);
  a.Full();
  CharacterObject& o = f.objects[s];
  EXPECT_EQ(o.hitsRemaining, 5);
  o.frame = 5;
  for (int hit = 1; hit <= 5; ++hit) {
    o.hitsRemaining = static_cast<int16_t>(5 - hit);
    o.attackResult = AttackResult::Hit;
    o.vx = 2.0;
    a.Full();
    EXPECT_EQ(o.frame, hit < 5 ? 5 : 6) << hit;
  }
  EXPECT_DOUBLE_EQ(o.vx, -1.0);
}

// Each bomb goes off at its frame 5 by the timer: one blast, two 40 px
// apart, three with the first 15 px down.
TEST(BastrelBombs, BlastAtTheirTicksOfFrame5) {
  struct Case {
    int16_t bomb;
    int16_t blast;
    std::vector<std::pair<int, int>> at;  // (timer, blasts so far)
  };
  const Case cases[] = {
      {O::Bomb, O::Blast, {{29, 0}, {30, 1}}},
      {O::BombB, O::BlastB, {{23, 0}, {24, 1}, {29, 1}, {30, 2}}},
      {O::BombC, O::BlastC, {{18, 0}, {19, 1}, {24, 2}, {30, 3}}},
  };
  for (const Case& c : cases) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    a.Sequence(static_cast<uint16_t>(c.bomb), {4, 4, 4, 4, 4, 40});
    a.Frames(static_cast<uint16_t>(c.blast), 12, 10);
    a.Frames(static_cast<uint16_t>(O::Sparkler), 2, 4);
    const int s = a.Object(c.bomb, 300, 0);
    f.objects[s].frame = 5;
    f.objects[s].frameTimer = 1;  // past its first tick
    int timer = 1;
    for (const auto& [at, blasts] : c.at) {
      a.Full(at - timer + 1);
      timer = at + 1;
      EXPECT_EQ(a.Count(c.blast), blasts) << c.bomb << " at " << at;
    }
  }
}

// The orbs ride with the hovering fighter and mark their place; their
// bursts come at the first tick and then every third, second or every pass
// by super 303, 304, 305; released at frame 8 they become 405.
TEST(BastrelOrbs, BurstsByTheSuperAndReleaseAtFrame8) {
  const struct {
    uint16_t super;
    int bursts;  // in 12 passes of 4 ticks
  } cases[] = {{Bm::HoverSuper1, 4}, {Bm::HoverSuper2, 6}, {Bm::HoverSuper3, 12}};
  for (const auto& c : cases) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    a.Frames(static_cast<uint16_t>(O::OrbAbove), 1, 4);
    a.Frames(static_cast<uint16_t>(O::OrbBurstAbove), 2, 2);
    a.Frames(static_cast<uint16_t>(O::ReleasedOrb), 2, 2);
    f.moveNumber = c.super;
    f.frame = 6;
    f.y = -50;
    const int s = a.Object(O::OrbAbove, 0, 0);
    int bursts = 0;
    for (int tick = 0; tick < 48; ++tick) {
      const bool due = f.objects[s].frameTimer == 0 && f.objectVarA[s] <= 0;
      f.x += 1;
      f.UpdateObjects();
      if (due) {
        ++bursts;
        EXPECT_GE(a.Count(O::OrbBurstAbove), 1);
      }
      EXPECT_EQ(f.markX[0], static_cast<int32_t>(f.x));
      EXPECT_EQ(f.markY[0], -130);
    }
    EXPECT_EQ(bursts, c.bursts) << c.super;
    f.frame = 8;
    f.UpdateObjects();
    EXPECT_EQ(f.objects[s].moveNumber, O::ReleasedOrb);
  }
}

}  // namespace
