// quenla's own forms of the moves below 200, on built-in animations: the
// jumps, the dash hop, the air boost cancel, the back dash whatever gravity
// was left and the air just guard that falls; and two oddities kept as the
// game does them.
#include <gtest/gtest.h>

#include "characters/quenla/quenla.h"
#include "platform/crandom.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

class QuenlaArena : public Arena {
 public:
  QuenlaArena() : q(Replace<QuenlaCharacter>()) {}
  QuenlaCharacter& q;
};

TEST(QuenlaCommonMoves, JumpTakesOffAtFrame3RisesFlatLoopsAndLands) {
  QuenlaArena a;
  a.Frames(M::JumpForward, 9, 3);
  a.Frames(M::Land, 2, 3);
  a.q.facing = -1;  // the first tick turns to the opponent on the right
  a.Start(M::JumpForward);
  a.Tick(9);  // frames 0-2 on the ground
  EXPECT_EQ(a.q.facing, 1);
  EXPECT_EQ(a.q.y, 0);
  EXPECT_EQ(a.q.vy, 0);
  a.Tick();  // the take-off
  EXPECT_DOUBLE_EQ(a.q.vy, -2.8);
  EXPECT_DOUBLE_EQ(a.q.vx, 1.0);
  EXPECT_EQ(a.q.voiceRequest, 1);
  a.Tick(5);  // through frame 4: still no gravity
  EXPECT_EQ(a.q.frame, 5);
  EXPECT_DOUBLE_EQ(a.q.vy, -2.8);
  a.Tick();  // frame 5 falls
  EXPECT_DOUBLE_EQ(a.q.vy, -2.8 + 0.055);
  int highest = 0;
  bool looped = false;
  int last = a.q.frame;
  while (a.q.moveNumber == M::JumpForward && a.q.vy < 10) {
    a.Tick();
    highest = std::max<int>(highest, a.q.frame);
    looped = looped || (last == 8 && a.q.frame == 5);
    last = a.q.frame;
  }
  EXPECT_TRUE(looped) << "the last four frames loop in the air";
  EXPECT_LE(highest, 8);
  EXPECT_EQ(a.q.moveNumber, M::Land);
  EXPECT_EQ(a.q.y, 0);
}

TEST(QuenlaCommonMoves, AirJumpRisesAtOnce) {
  QuenlaArena a;
  a.Frames(M::AirJumpBack, 8, 3);
  a.q.y = -60;
  a.Start(M::AirJumpBack);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.q.vy, -2.8 + 0.055);
  EXPECT_DOUBLE_EQ(a.q.vx, -1.0);
}

// Frames 4 and 5 play four times unless back is held when frame 6 comes up;
// the touch-down ends the hop in the dash stop.
TEST(QuenlaCommonMoves, DashHopRepeatsUnlessBackIsHeld) {
  for (bool back : {false, true}) {
    QuenlaArena a;
    a.Frames(M::Dash, 8, 2);
    a.Start(M::Dash);
    a.q.inputX = back ? -1 : 0;
    int entries = 0, last = 0;
    while (a.q.moveNumber == M::Dash) {
      a.Tick();
      entries += a.q.frame == 4 && last != 4;
      last = a.q.frame;
      ASSERT_LT(a.q.frame, 8);  // the animation ran out: the last frame holds
    }
    EXPECT_EQ(entries, back ? 1 : 4) << "back held: " << back;
    EXPECT_EQ(a.q.moveNumber, M::DashStop);
  }
}

TEST(QuenlaCommonMoves, AirBoostCancelKeepsTheGravityOfTheMoveItCut) {
  for (double ay : {0.055, 0.0}) {
    QuenlaArena a;
    a.Frames(M::AirBoostCancel, 2, 2);
    a.q.y = -80;
    a.q.vx = 1.2345;
    a.q.vy = -1.0;
    a.q.ay = ay;
    a.q.boostGauge = 600;
    a.Start(M::AirBoostCancel);
    a.Tick();
    EXPECT_EQ(a.q.vy, 0);  // it hangs
    EXPECT_EQ(a.q.boostGauge, 0);
    a.Tick(3);  // one run of the animation
    EXPECT_EQ(a.q.moveNumber, M::Fall);
    EXPECT_DOUBLE_EQ(a.q.vx, 1.23);
    EXPECT_DOUBLE_EQ(a.q.vy, -1.0);
    EXPECT_DOUBLE_EQ(a.q.ay, ay == 0 ? 0.035 : 0.055);
  }
}

// The back dash's touch-down counts from its take-off on: a gravity left by
// a dash stop or a wake-up does not land it while it is still on the ground
// before it.
TEST(QuenlaCommonMoves, BackDashHopsWhateverGravityWasLeft) {
  QuenlaArena a;
  a.Frames(M::BackDash, 8, 3);
  a.q.ay = 0.08;
  const double startX = a.q.x;
  a.Start(M::BackDash);
  EXPECT_GT(a.TicksIn(M::BackDash), 30);
  EXPECT_EQ(a.q.moveNumber, M::Land);
  EXPECT_LT(a.q.x, startX - 50);
}

// An air just guard in a move without gravity (the level air dash,
// the boosted flight) falls afterwards instead of floating.
TEST(QuenlaCommonMoves, AirJustGuardWithoutGravityFalls) {
  QuenlaArena a;
  a.Frames(M::JustGuardAir, 2, 3);
  a.Frames(M::Fall, 2, 3);
  a.q.y = -80;
  a.q.vx = 1.8;
  a.q.ay = 0;
  a.Start(M::JustGuardAir);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.q.ay, 0.035);
  a.q.opponentFreeze = 0;  // the freeze has run out
  EXPECT_LT(a.TicksIn(M::JustGuardAir), 10);
  EXPECT_LT(a.TicksIn(M::Fall), 500) << "it comes down";
}

}  // namespace

namespace {

// Kept as the game does it: a catch puts the fighter at its body point 0 + 50, 4 px
// below the ground, until the position step of the same tick clamps it.
TEST(QuenlaCatches, CatchPlacesTheFighterBelowTheGroundUntilThePositionStep) {
  QuenlaArena a;
  a.Frames(QuenlaMove::GrabRushA, 10, 3);
  a.Start(QuenlaMove::GrabRushA);
  a.q.frame = 4;
  a.q.attackResult = AttackResult::Hit;
  a.q.UpdateMove();
  EXPECT_EQ(a.q.moveNumber, QuenlaMove::RushThrow);
  EXPECT_EQ(a.q.y, 4);
  EXPECT_EQ(a.other().moveNumber, M::Grabbed);
  a.q.UpdatePosition();
  EXPECT_EQ(a.q.y, 0);
}

// Kept as the game does it: the computer's attack strings need a plan; with plan 0
// a connected attack is followed up by no button.
TEST(QuenlaComputer, AttackStringsNeedAPlan) {
  int pressedWithoutPlan = 0, pressedWithPlan = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    for (int32_t plan : {0, 1}) {
      QuenlaArena a;
      QuenlaCharacter& q = a.q;
      q.moveNumber = QuenlaMove::StandA;
      q.attackResult = AttackResult::Hit;
      q.cpuLevel = 100;  // every chance holds
      q.cpuPlan = plan;
      a.other().x = q.x + 30;
      a.other().moveNumber = M::Down;  // no neutral-game rows against it
      SeedCRand(seed);
      q.CpuThink();
      const bool pressed = q.buttonPressed[0] || q.buttonPressed[1] || q.buttonPressed[2];
      (plan == 0 ? pressedWithoutPlan : pressedWithPlan) += pressed;
    }
  }
  EXPECT_EQ(pressedWithoutPlan, 0);
  EXPECT_GT(pressedWithPlan, 10);
}

}  // namespace
