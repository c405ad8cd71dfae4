// torvesk's mines, bursts and companions on code-built animations: chains
// in slot order, cooldowns, the detonator, the throw of a burst and the
// companion's life from launch to return.
#include <cmath>

#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace TO = TorveskObject;

// Mines of 4 frames of 10 ticks; bursts of 15 frames of 2 ticks.
class MineArena : public TorveskArena {
 public:
  MineArena() {
    for (int16_t m : {TO::FloatingMine, TO::SplittingMine, TO::RearmingMine, TO::DetonatorMine,
                      TO::DriftingMine, TO::RisingMine, TO::SinkingMine, TO::ClimbingMine,
                      TO::BackSinkingMine}) {
      Frames(static_cast<uint16_t>(m), 4, 10);
    }
    Frames(TO::Burst, 15, 2);
    Frames(TO::GreatBurst, 15, 2);
    Frames(TO::SplitFlash, 7, 2);
    Frames(TO::DropFlash, 6, 2);
    for (int16_t m : {TO::Companion1, TO::Companion2, TO::Companion3}) {
      Frames(static_cast<uint16_t>(m), 3, 4);
    }
  }
  // A burst whose next update is the first tick of its frame 14.
  int Burst(double bx, double by, int16_t move = TO::Burst) {
    const int s = Spawn(move, bx, by);
    t().objects[s].frame = 14;
    return s;
  }
  bool Live(int slot, int16_t move) const {
    const auto& f = *static_cast<const TorveskCharacter*>(fighter[0]);
    return f.objectActive[slot] != 0 && f.objects[slot].moveNumber == move;
  }
  int Count(int16_t move) const {
    int n = 0;
    for (int i = 0; i < kObjectSlots; ++i) n += Live(i, move);
    return n;
  }
};

TEST(TorveskObjects, ChainGoesOffInSlotOrder) {
  MineArena a;
  const int early = a.Spawn(TO::FloatingMine, 100, -50);
  const int burst = a.Burst(150, -50);
  const int late = a.Spawn(TO::FloatingMine, 200, -50);
  const int far = a.Spawn(TO::FloatingMine, 300, -50);  // 150 px away: untouched
  a.ObjectTick();
  EXPECT_EQ(a.t().objects[burst].hitsRemaining, 1);  // armed at frame 14
  EXPECT_TRUE(a.Live(early, TO::FloatingMine));  // earlier in the walk: next tick
  EXPECT_EQ(a.t().objectMarked[early], 1);
  EXPECT_FALSE(a.Live(late, TO::FloatingMine));  // later in the walk: this tick
  EXPECT_EQ(a.Count(TO::Burst), 2);
  a.ObjectTick();
  EXPECT_FALSE(a.Live(early, TO::FloatingMine));
  EXPECT_FALSE(a.Live(burst, TO::Burst));  // its last frame is over
  EXPECT_EQ(a.Count(TO::Burst), 2);  // the bursts of the two mines
  EXPECT_TRUE(a.Live(far, TO::FloatingMine));
  EXPECT_EQ(a.t().objectMarked[far], 0);
}

TEST(TorveskObjects, CooldownsAndDriftingMinesDropEarlyMarks) {
  MineArena a;
  TorveskCharacter& t = a.t();
  // The re-arming mine goes off at most every 120 updates and stays.
  const int mine = a.Spawn(TO::RearmingMine, 100, -50);
  int bursts = 0;
  int firstGap = -1, last = -1;
  for (int tick = 0; tick < 300; ++tick) {
    const int before = a.Count(TO::Burst);
    t.objectMarked[mine] = 1;
    a.ObjectTick();
    if (a.Count(TO::Burst) > before) {
      ++bursts;
      if (last >= 0 && firstGap < 0) firstGap = tick - last;
      last = tick;
    }
  }
  EXPECT_EQ(firstGap, 120);
  EXPECT_EQ(bursts, 3);
  EXPECT_TRUE(a.Live(mine, TO::RearmingMine));
  // A drifting mine marked while it still drifts drops the mark.
  const int drifting = a.Spawn(TO::DriftingMine, 100, -50);
  a.ObjectTick();
  EXPECT_DOUBLE_EQ(t.objects[drifting].vx, 1.8 - 0.015);
  t.objectMarked[drifting] = 1;
  a.ObjectTick();
  EXPECT_EQ(t.objectMarked[drifting], 0);
  EXPECT_TRUE(a.Live(drifting, TO::DriftingMine));
  for (int i = 0; i < 130 && t.objectVarC[drifting] != 2; ++i) a.ObjectTick();
  EXPECT_EQ(t.objectVarC[drifting], 2);  // stopped: it hovers and can go off
  EXPECT_EQ(t.objects[drifting].vx, 0);
  t.objectMarked[drifting] = 1;
  a.ObjectTick();
  EXPECT_FALSE(a.Live(drifting, TO::DriftingMine));
}

TEST(TorveskObjects, MinesPlayTheirAnimationsAsOftenAsTheirKind) {
  struct Case {
    int16_t move;
    int plays;
  };
  for (const Case& c : {Case{TO::FloatingMine, 17}, Case{TO::RearmingMine, 13},
                        Case{TO::SinkingMine, 11}}) {
    MineArena a;
    const int s = a.Spawn(c.move, 100, -200);
    int ticks = 0;
    while (a.Live(s, c.move) && ticks < 5000) {
      a.ObjectTick();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.plays * 40) << c.move;
  }
}

TEST(TorveskObjects, DetonatorKeepsTheMinesUntilItsGreatBurstEnds) {
  MineArena a;
  TorveskCharacter& t = a.t();
  const int detonator = a.Spawn(TO::DetonatorMine, 100, -50);
  const int near = a.Spawn(TO::FloatingMine, 500, -50);  // far, but marked by the great burst
  const int other = a.Spawn(TO::FloatingMine, 520, -80);
  t.objectMarked[detonator] = 1;
  a.ObjectTick();
  EXPECT_TRUE(a.Live(detonator, TO::GreatBurst));
  EXPECT_EQ(t.detonationActive, 1);
  EXPECT_TRUE(a.Live(near, TO::FloatingMine));  // burst and stayed
  EXPECT_TRUE(a.Live(other, TO::FloatingMine));
  EXPECT_EQ(a.Count(TO::Burst), 2);
  // While the great burst runs a mine that goes off again stays; a second
  // detonator, having no cooldown, becomes a great burst too.
  for (int i = 0; i < 40 && a.Live(detonator, TO::GreatBurst); ++i) a.ObjectTick();
  EXPECT_FALSE(a.Live(detonator, TO::GreatBurst));
  EXPECT_EQ(t.detonationActive, 0);
  // Past their cooldown, the next time they go off they are gone.
  for (int i = 0; i < 130; ++i) a.ObjectTick();
  t.objectMarked[near] = 1;
  a.ObjectTick();
  EXPECT_FALSE(a.Live(near, TO::FloatingMine));
}

TEST(TorveskObjects, SplittingMineScattersThreeMinesAndIsGoneAnUpdateLater) {
  MineArena a;
  TorveskCharacter& t = a.t();
  const int mine = a.Spawn(TO::SplittingMine, 100, -60);
  t.objectMarked[mine] = 1;
  a.ObjectTick();
  EXPECT_TRUE(a.Live(mine, TO::SplittingMine));
  EXPECT_EQ(a.Count(TO::SplitFlash), 1);
  a.ObjectTick();
  EXPECT_FALSE(a.Live(mine, TO::SplittingMine));
  a.ObjectTick(12);  // the flash's frame 6
  EXPECT_EQ(a.Count(TO::BackSinkingMine), 1);
  EXPECT_EQ(a.Count(TO::SinkingMine), 1);
  EXPECT_EQ(a.Count(TO::ClimbingMine), 1);
}

// The opponent of a burst that hit is thrown at 2.2 away from it.
TEST(TorveskObjects, BurstThrowsTheOpponentByItsAngle) {
  struct Case {
    const char* name;
    double dx, dy;  // burst minus opponent
    double oppY;
    int8_t oppFacing;
    int angle;
    double vx, vy;
  };
  const Case cases[] = {
      {"on the opponent", 0, 0, 0, -1, -90, 0, -2.2},
      {"50 px left, same height", -50, 0, 0, -1, -135, -1.5556, -1.5556},
      {"facing right negates vx", -50, 0, 0, 1, -135, 1.5556, -1.5556},
      {"100 left, 100 below, airborne", -100, 100, -150, -1, 153, -1.9602, 0.9988},
  };
  for (const Case& c : cases) {
    MineArena a;
    CharacterBase& o = *a.fighter[1];
    o.x = 400;
    o.y = c.oppY;
    o.facing = c.oppFacing;
    const int s = a.Spawn(TO::Burst, o.x + c.dx, o.y + c.dy);
    a.t().objects[s].attackResult = AttackResult::Hit;
    a.t().UpdateObjects();
    EXPECT_EQ(a.t().objectVarA[s], c.angle) << c.name;
    EXPECT_NEAR(o.vx, c.vx, 1e-4) << c.name;
    EXPECT_NEAR(o.vy, c.vy, 1e-4) << c.name;
    EXPECT_EQ(a.t().objects[s].attackResult, 1) << c.name;  // once
  }
}

struct CompanionLife {
  int launchTicks = -1;  // until summonState 2
  int backTicks = -1;  // until absorbed
  int mines = 0;
  int32_t highestState = 0;
};

CompanionLife Follow(MineArena& a, int16_t move) {
  TorveskCharacter& t = a.t();
  t.summonState = 1;
  const int s = a.Spawn(move, t.x + 33, -56, {.id = 1});
  CompanionLife life;
  for (int tick = 1; tick < 3000 && t.summonState != 0; ++tick) {
    t.soundRequest = kNoSound;
    a.ObjectTick();
    if (life.launchTicks < 0 && t.summonState >= 2) {
      life.launchTicks = tick;
      EXPECT_EQ(t.objects[s].hitsRemaining, 0);
    }
    life.highestState = std::max(life.highestState, t.summonState);
    if (t.summonState == 0) {
      life.backTicks = tick;
      EXPECT_EQ(t.soundRequest, 26);
    }
  }
  life.mines = a.Count(TO::FloatingMine);
  return life;
}

TEST(TorveskObjects, CompanionFliesOutComesBackAndDropsUpToSixMines) {
  {
    MineArena a;
    const CompanionLife life = Follow(a, TO::Companion1);
    // 3.7 slowing by 0.03: the run stops at its 124th update.
    EXPECT_EQ(life.launchTicks, 124);
    EXPECT_GT(life.backTicks, life.launchTicks);
    EXPECT_EQ(life.mines, 0);
    EXPECT_EQ(a.Count(TO::Companion1), 0);
  }
  {
    MineArena a;
    const CompanionLife life = Follow(a, TO::Companion3);
    EXPECT_EQ(life.launchTicks, 135);  // 2.7 slowing by 0.02
    EXPECT_GT(life.backTicks, 0);
    EXPECT_LE(life.highestState, 8);
    EXPECT_EQ(life.mines, life.highestState - 2);
  }
}

TEST(TorveskObjects, OrdersHalveAReturningCompanionsSpeedAndKickItUpOrDown) {
  MineArena a;
  TorveskCharacter& t = a.t();
  t.summonState = 1;
  const int s = a.Spawn(TO::Companion1, t.x + 33, -56, {.id = 1});
  for (int i = 0; i < 150; ++i) a.ObjectTick();
  ASSERT_EQ(t.objectVarA[s], 2);
  CharacterObject& o = t.objects[s];
  o.vx = 1.0;
  o.vy = 0;
  t.summonOrder = 1;
  a.t().UpdateObjects();
  EXPECT_EQ(t.summonOrder, 0);
  EXPECT_DOUBLE_EQ(o.vy, -2.0);  // -2.5 cut by the limit
  EXPECT_NEAR(std::fabs(o.vx), 0.5, 0.07);  // halved, then one homing step
}

}  // namespace
