/*
 * Checks walking, jumping, facing, stage limits, freezes, gauges and the timed end of combos and
 * chains on two prepared fighters. Some steps send button masks through a whole battle tick;
 * others set fields and call UpdateState, UpdatePosition or UpdateTimers directly, so that one
 * rule can be seen without the rest. Several rules cross over between the fighters: one side's
 * update ends the other's combo, holds its position or counts down its freeze. Steps within a test
 * carry their state forward, so inserting one shifts the later numbers.
 */
#include <gtest/gtest.h>

#include "tests/core/test_fighter.h"
#include "tests/support/temp_dir.h"

namespace {

using test_fighter::Battle;
using test_fighter::HoldButtons;
using test_fighter::TestFighter;

class FighterMovementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_fighter::WriteFixture());
    battle.Prepare();
  }
  // Both fighters read their input and update as in a battle tick.
  void Tick(uint8_t mask0, uint8_t mask1 = 0) {
    // Both masks are in place before the tick, because the fighters read their input during it.
    HoldButtons(battle.input, 0, mask0);
    HoldButtons(battle.input, 1, mask1);
    battle.Tick();
  }

  ScopedTempDir dir;
  Battle battle;
};

TEST_F(FighterMovementTest, MatchStartPlacesTheSides) {
  EXPECT_EQ(battle[0].x, 240);
  EXPECT_EQ(battle[0].facing, 1);
  EXPECT_EQ(battle[1].x, 400);
  EXPECT_EQ(battle[1].facing, -1);
  EXPECT_EQ(battle[1].life, 9999);
  EXPECT_EQ(battle[1].command, CommandCode::None);
  EXPECT_EQ(battle[1].soundRequest, kNoSound);
}

TEST_F(FighterMovementTest, WalkingCrouchingAndJumpingFromTheStick) {
  TestFighter& f = battle[0];
  Tick(button::Right);
  EXPECT_EQ(f.moveNumber, MoveNumber::WalkForward);
  Tick(button::Right);
  // Walking covers 2 px a tick, and the tick that starts the walk already moves, so two ticks give
  // 244.
  EXPECT_EQ(f.x, 240 + 2 * 2);
  Tick(button::Left);
  EXPECT_EQ(f.moveNumber, MoveNumber::WalkBack);

  Tick(button::Down);
  EXPECT_EQ(f.moveNumber, MoveNumber::CrouchDown);
  // The limit of 12 ticks makes a fighter that never finishes crouching down fail the check below
  // instead of hanging the test.
  for (int i = 0; i < 12 && f.moveNumber == MoveNumber::CrouchDown; ++i) Tick(button::Down);
  EXPECT_EQ(f.moveNumber, MoveNumber::Crouch);  // the class ends the crouch-down
  Tick(0);
  EXPECT_EQ(f.moveNumber, MoveNumber::StandUp);

  // The stick is set to up and back, against the command's direction. UpdateGroundMovement is
  // called directly because a tick would read the stick again and replace these values.
  f.command = CommandCode::HighJumpForward;
  f.inputY = -1;
  f.inputX = -1;
  f.UpdateGroundMovement();
  EXPECT_EQ(f.moveNumber, MoveNumber::HighJumpForward);  // whatever the stick says

  f.ResetMoveState();
  f.moveNumber = MoveNumber::Stand;
  Tick(button::Up | button::Right);
  EXPECT_EQ(f.moveNumber, MoveNumber::JumpForward);
  int airborne = 0;
  for (int i = 0; i < 60 && f.moveNumber != MoveNumber::Land; ++i) {
    Tick(0);
    // Heights above the ground are negative, so y must stay at or below 0 throughout the jump.
    if (f.y < 0) ++airborne;
    ASSERT_LE(f.y, 0);
  }
  EXPECT_GT(airborne, 5);
  EXPECT_EQ(f.moveNumber, MoveNumber::Land);
  EXPECT_EQ(f.y, 0);
  EXPECT_GT(f.x, 244);
}

TEST_F(FighterMovementTest, FacingFollowsTheOpponent) {
  TestFighter& f = battle[0];
  f.x = 500;
  // The result tells whether the fighter turned: 1 on the call that flips it, 0 once it already
  // faces the opponent.
  EXPECT_EQ(f.FaceOpponent(), 1);
  EXPECT_EQ(f.facing, -1);
  EXPECT_EQ(f.FaceOpponent(), 0);
  f.x = battle[1].x;
  EXPECT_EQ(f.FaceOpponent(), 0);  // level: unchanged
  EXPECT_EQ(f.facing, -1);
}

TEST_F(FighterMovementTest, StageLimitsAndTheDistanceBetweenFighters) {
  TestFighter& a = battle[0];
  TestFighter& b = battle[1];
  // Both pushed into the left wall: one stays at 20, the other is held at 21.
  a.x = 25;
  b.x = 30;
  a.facing = b.facing = -1;
  // Speed runs along the facing, so a positive vx moves both fighters left here.
  a.vx = b.vx = 10;
  for (int i = 0; i < 5; ++i) {
    a.UpdatePosition();
    b.UpdatePosition();
  }
  EXPECT_EQ(a.x, 20);
  EXPECT_EQ(b.x, 21);

  // More than 280 px apart: no further out, but back in.
  a.x = 100;
  // The gap is 281, one over the limit. Facing right, the step of 3 is refused; facing left, it is
  // taken and gives 378.
  b.x = 381;
  b.facing = 1;
  b.vx = 3;
  EXPECT_EQ(b.CheckEdge(), -1);
  b.UpdatePosition();
  EXPECT_EQ(b.x, 381);
  b.facing = -1;
  b.UpdatePosition();
  EXPECT_EQ(b.x, 378);

  b.x = 700;  // out of the stage: clamped
  b.vx = 0;
  // The other fighter is brought within 280 px so that only the stage limit acts on b, and with vx
  // at 0 the clamp works without any movement.
  a.x = 600;
  b.UpdatePosition();
  EXPECT_EQ(b.x, 619);
  b.y = -1;
  b.vy = 5;
  b.UpdatePosition();
  EXPECT_EQ(b.y, 0);  // never below the ground
}

TEST_F(FighterMovementTest, HitstopAndOpponentFreeze) {
  TestFighter& a = battle[0];
  TestFighter& b = battle[1];
  a.hitstop = 5;
  a.vx = 4;
  // The timers run last, so hitstop is still 1 when the fifth round updates state and position. It
  // reaches 0 only afterwards, and the next UpdateState is the first to start a move.
  for (int i = 0; i < 5; ++i) {
    a.UpdateState();
    a.UpdatePosition();
    a.UpdateTimers();
  }
  EXPECT_EQ(a.startMoveCalls, 0);
  EXPECT_EQ(a.x, 240);
  EXPECT_EQ(a.hitstop, 0);
  a.UpdateState();
  EXPECT_EQ(a.startMoveCalls, 1);

  a.opponentFreeze = 60;
  b.vx = 4;
  b.armourTimer = 10;
  b.UpdateState();
  b.UpdatePosition();
  b.UpdateTimers();
  EXPECT_EQ(b.x, 400);
  EXPECT_EQ(b.armourTimer, 10);  // its own timers wait
  EXPECT_EQ(a.opponentFreeze, 59);  // counted down by the frozen side
}

TEST_F(FighterMovementTest, BoostRefillAndTrainingRefill) {
  TestFighter& a = battle[0];
  // The refill is 0.3 below 500 and 0.1 from there on, chosen by the value before adding: 499.9
  // becomes 500.2, then 500.3.
  a.boostGauge = 499.9;
  a.UpdateTimers();
  EXPECT_NEAR(a.boostGauge, 500.2, 1e-9);
  a.UpdateTimers();
  EXPECT_NEAR(a.boostGauge, 500.3, 1e-9);
  a.moveNumber = MoveNumber::StandGuardLight;
  a.boostGauge = 100;
  a.UpdateTimers();
  EXPECT_NEAR(a.boostGauge, 100.6, 1e-9);  // double while guarding
  a.moveNumber = 0;
  // 999.95 + 0.1 would pass the maximum, so the gauge is cut to 1000 and the boost becomes active.
  a.boostGauge = 999.95;
  a.UpdateTimers();
  EXPECT_EQ(a.boostGauge, 1000);
  EXPECT_EQ(a.boostActive, 1);

  // A practice value of 1500 ends as a gauge of 500 with the boost active, and the same update
  // refills meter and life.
  a.practiceValue = 1500;
  a.life = 10;
  a.UpdateState();
  EXPECT_EQ(a.boostGauge, 500);
  EXPECT_EQ(a.boostActive, 1);
  EXPECT_EQ(a.superMeter, 3000);
  EXPECT_EQ(a.life, 9999);
}

TEST_F(FighterMovementTest, ComboEndsWhenTheDefenderLeavesItsReaction) {
  TestFighter& a = battle[0];
  TestFighter& b = battle[1];
  a.comboCount = 4;
  // The guarding update leaves proration alone. Each of the three standing updates then takes 20
  // off: 10080, 10060, 10040.
  a.proration = 10100;
  b.moveNumber = MoveNumber::StandGuardLight;  // 150 still counts as a reaction here
  b.UpdateState();
  EXPECT_EQ(a.comboCount, 4);
  EXPECT_EQ(b.IsInHitReaction(), 0);
  EXPECT_EQ(b.IsGuarding(), 1);
  b.moveNumber = MoveNumber::Stand;
  b.UpdateState();
  EXPECT_EQ(a.comboCount, 0);
  EXPECT_EQ(a.proration, 10080);
  b.UpdateState();
  b.UpdateState();
  EXPECT_EQ(a.proration, 10040);
}

TEST_F(FighterMovementTest, AirRecoveryNeedsTheDelayOverAButtonAndADirection) {
  TestFighter& b = battle[1];  // facing left
  b.moveNumber = MoveNumber::AirHit;
  b.y = -40;
  b.recoveryDelay = 1;
  b.buttonPressed[0] = 1;
  b.inputX = -1;
  EXPECT_EQ(b.CanAirRecover(), 0);
  b.TryAirRecovery();  // spends the delay
  EXPECT_EQ(b.moveNumber, MoveNumber::AirHit);
  EXPECT_EQ(b.CanAirRecover(), 1);
  // The delay is spent and the button is still pressed, so only the missing direction holds the
  // recovery back.
  b.inputX = 0;
  b.TryAirRecovery();
  EXPECT_EQ(b.moveNumber, MoveNumber::AirHit);
  b.inputX = 1;  // away from where it faces
  b.TryAirRecovery();
  EXPECT_EQ(b.moveNumber, MoveNumber::AirRecoverBack);
  b.moveNumber = MoveNumber::AirHit;
  // Button, direction and height are as in the recovery that just worked, so the flag alone blocks
  // this one.
  b.noAirRecovery = 1;
  b.TryAirRecovery();
  EXPECT_EQ(b.moveNumber, MoveNumber::AirHit);
}

TEST_F(FighterMovementTest, ScoreChainDecaysWhileTheOpponentStandsFree) {
  TestFighter& a = battle[0];
  TestFighter& b = battle[1];
  a.scoreChain = 3;
  b.moveNumber = MoveNumber::StandHitLight;
  a.UpdateTimers();
  EXPECT_EQ(a.chainDecayTimer, 900);
  b.moveNumber = MoveNumber::Stand;
  // The 900 updates only run the timer down. The 901st lowers the chain by one and reloads the
  // timer with 165, a shorter wait than the first.
  for (int i = 0; i < 900; ++i) a.UpdateTimers();
  EXPECT_EQ(a.scoreChain, 3);
  a.UpdateTimers();
  EXPECT_EQ(a.scoreChain, 2);
  EXPECT_EQ(a.chainDecayTimer, 11 * 15);
}

}  // namespace
