// The common move skeleton, with the common values, played out on a probe
// fighter with animations built in code.
#include <gtest/gtest.h>

#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

TEST(SkeletonFrame, HitstopAndFreezeStopEverything) {
  Arena a;
  a.Frames(M::WalkForward, 8, 2);
  a.Start(M::WalkForward);
  a.Tick(3);
  const uint16_t frame = a.me().frame, timer = a.me().frameTimer;
  a.me().vx = 0.25;
  a.me().hitstop = 2;
  a.me().UpdateMove();
  a.me().hitstop = 0;
  a.other().opponentFreeze = 5;
  a.me().UpdateMove();
  EXPECT_EQ(a.me().frame, frame);
  EXPECT_EQ(a.me().frameTimer, timer);
  EXPECT_EQ(a.me().vx, 0.25);
  EXPECT_EQ(a.me().classCalls, 3);  // only the three unfrozen ticks reached the class
}

TEST(SkeletonFrame, ClassCaseRunsFirst) {
  Arena a;
  a.Frames(M::WalkForward, 8, 2);
  a.Start(M::WalkForward);
  a.me().classHandles = true;
  a.me().UpdateMove();
  EXPECT_EQ(a.me().vx, 0);
  a.me().classHandles = false;
  a.me().UpdateMove();
  EXPECT_DOUBLE_EQ(a.me().vx, 0.8);
}

TEST(SkeletonJump, ShortAnimationFallsWithTheJumpsMotionAndLands) {
  Arena a;
  a.Frames(M::JumpForward, 4, 3);
  a.Frames(M::Fall, 1, 5);
  a.Frames(M::Land, 2, 2);
  a.Frames(M::StandUp, 1, 2);
  a.Start(M::JumpForward);
  a.Tick(9);
  EXPECT_EQ(a.me().vy, 0);  // take-off is on the first tick of frame 3
  a.Tick();
  EXPECT_DOUBLE_EQ(a.me().vy, -2.7 + 0.042);
  EXPECT_DOUBLE_EQ(a.me().vx, 0.7);
  a.Tick(2);
  EXPECT_EQ(a.me().moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(a.me().vx, 0.7);
  EXPECT_DOUBLE_EQ(a.me().ay, 0.042);
  double top = 0;
  while (a.me().moveNumber == M::Fall) {
    a.Tick();
    top = std::min(top, a.me().y);
  }
  EXPECT_EQ(a.me().moveNumber, M::Land);
  EXPECT_EQ(a.me().soundRequest, 9);
  EXPECT_EQ(a.me().y, 0);
  EXPECT_DOUBLE_EQ(a.me().vx, 0.7);  // Fall lands without stopping; Land stops
  EXPECT_LT(top, -80);  // about vy^2 / 2ay = 87 high
  EXPECT_EQ(a.TicksIn(M::Land), 4);
  EXPECT_EQ(a.me().vx, 0);
  EXPECT_EQ(a.me().moveNumber, M::StandUp);
  a.me().inputY = 1;
  a.Start(M::Land);
  a.TicksIn(M::Land);
  EXPECT_EQ(a.me().moveNumber, M::Crouch);
}

TEST(SkeletonJump, NoLandingUntilPastFrameL) {
  Arena a;
  a.Sequence(M::JumpUp, {1, 1, 1, 400, 1});
  a.Start(M::JumpUp);
  a.Tick(200);  // back at the ground while frame 3 still runs
  EXPECT_EQ(a.me().moveNumber, M::JumpUp);
  EXPECT_EQ(a.me().y, 0);
  a.TicksIn(M::JumpUp);
  EXPECT_EQ(a.me().moveNumber, M::Land);
}

TEST(SkeletonReactions, AirHitKnockDownAndWakeUpTiming) {
  Arena a;
  a.Frames(M::AirHit, 3, 4);
  a.Frames(M::KnockdownLand, 2, 3);
  a.Frames(M::Down, 1, 600);
  a.Frames(M::GetUp, 2, 3);
  a.me().y = -30;
  a.me().hitVx = -1;
  a.me().hitVy = -3;
  a.me().life = 500;
  a.Start(M::AirHit);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.me().vy, -2 + 0.032);  // 0.75 * 0 - 3 cut to -2
  EXPECT_EQ(a.me().frame, 1);  // held while rising
  EXPECT_EQ(a.me().superMeter, 30);
  a.TicksIn(M::AirHit);
  EXPECT_EQ(a.me().moveNumber, M::KnockdownLand);
  EXPECT_EQ(a.me().y, 0);
  a.Tick();
  EXPECT_EQ(a.me().soundRequest, 7);
  a.TicksIn(M::KnockdownLand);
  ASSERT_EQ(a.me().moveNumber, M::Down);
  // Alive: the test comes before the count, so it gets up in the 101st tick
  // and GetUp's frame step runs in that same tick.
  EXPECT_EQ(a.TicksIn(M::Down), 101);
  EXPECT_EQ(a.me().moveNumber, M::GetUp);
  EXPECT_EQ(a.me().frameTimer, 1);
  a.me().facing = -1;  // the get-up turns toward the opponent on its last frame
  a.TicksIn(M::GetUp);
  EXPECT_EQ(a.me().moveNumber, M::StandUp);
  EXPECT_EQ(a.me().facing, 1);

  a.me().life = 0;  // knocked out: the whole first frame
  a.Start(M::Down);
  EXPECT_EQ(a.TicksIn(M::Down), 600);
}

TEST(SkeletonReactions, LaunchBounds) {
  struct Row {
    uint16_t move;
    double vy, hitVy, launched;
  };
  const Row rows[] = {
      {M::AirHit, -3, -1, -2},       // -3.25 cut to -2
      {M::AirHit, 0, 2, -0.5},       // always pops up a little
      {M::AirHit2, -3, -1, -3.25},
      {M::AirHit4, -3, -1, -3.25},   // no lower bound
      {M::AirHit4, 0, 1, 1},         // nor an upper one
      {M::AirHitDirect, -3, 1.5, 1.5},
  };
  for (const Row& r : rows) {
    Arena a;
    a.Frames(r.move, 3, 10);
    a.me().y = -60;
    a.me().vy = r.vy;
    a.me().hitVy = r.hitVy;
    a.Start(r.move);
    a.me().UpdateMove();
    const double ay = 0.032;
    EXPECT_DOUBLE_EQ(a.me().vy, r.launched + ay) << r.move;
  }
}

// Reactions in the air come down whatever started them: a blow-away whose
// speed is level or rising leaves at it and falls, and an air reaction that
// code set past its launch (another move's frame, no gravity) gets its
// gravity. A blow-away sent down keeps its speed to the ground.
TEST(SkeletonReactions, ReactionsInTheAirComeDown) {
  struct Row {
    const char* name;
    uint16_t move;
    double hitVy;
    uint16_t frame;  // where the move is entered; 0: at its start
    bool steady;  // keeps its speed to the ground
  };
  const Row rows[] = {
      {"rising blow-away", M::BlownAway, -2.5, 0, false},
      {"level blow-away", M::BlownAway, 0, 0, false},
      {"blow-away sent down", M::BlownAway, 1.5, 0, true},
      {"air hit past its launch", M::AirHit, -2, 2, false},
      {"heavy air hit past its launch", M::HeavyAirHit, -2, 2, false},
  };
  for (const Row& r : rows) {
    Arena a;
    a.Frames(r.move, 3, 10);
    a.me().x = 320;
    a.me().y = -60;
    a.me().vy = a.me().ay = 0;
    a.me().hitVx = 0;
    a.me().hitVy = r.hitVy;
    a.Start(r.move);
    a.me().frame = r.frame;
    a.me().frameTimer = r.frame == 0 ? 0 : 3;
    bool steady = true;
    int ticks = 0;
    for (; ticks < 2000 && a.me().moveNumber == r.move; ++ticks) {
      a.Tick();
      steady = steady && a.me().vy == r.hitVy;
    }
    EXPECT_EQ(a.me().moveNumber, M::KnockdownLand) << r.name << " after " << ticks << " ticks";
    EXPECT_EQ(a.me().y, 0) << r.name;
    if (r.move == M::BlownAway) {
      EXPECT_EQ(steady, r.steady) << r.name;
    }
  }
}

TEST(SkeletonReactions, GroundRecoilAndEdge) {
  Arena a;
  a.Frames(M::StandHitLight, 1, 40);
  a.other().proration = 10000;  // full proration
  a.Start(M::StandHitLight);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.me().vx, -1.1 + 0.06);
  EXPECT_EQ(a.me().cornerPushback, 0);
  a.Tick(17);
  EXPECT_LT(a.me().vx, 0);
  a.Tick();
  EXPECT_EQ(a.me().vx, 0);  // at rest on the 19th tick

  Arena b;
  b.Frames(M::StandHitLight, 1, 40);
  b.other().proration = 5000;
  b.me().x = 20;
  b.Start(M::StandHitLight);
  b.me().UpdateMove();
  EXPECT_DOUBLE_EQ(b.me().vx, -1.65 + 0.06);
  EXPECT_DOUBLE_EQ(b.me().cornerPushback, b.me().vx);  // the attacker takes the recoil
}

TEST(SkeletonGuard, PushBackEdgeAndEnding) {
  Arena a;
  a.Frames(M::StandGuardHeavy, 1, 100);
  a.Start(M::StandGuardHeavy);
  a.Tick(38);
  EXPECT_LT(a.me().vx, 0);
  EXPECT_EQ(a.me().superMeter, 20);
  a.Tick();
  EXPECT_EQ(a.me().vx, 0);  // stops on the 39th tick

  Arena b;
  b.Frames(M::StandGuardHeavy, 2, 3);
  b.me().x = 20;
  b.Start(M::StandGuardHeavy);
  b.me().UpdateMove();
  EXPECT_DOUBLE_EQ(b.me().cornerPushback, -2.3 + 0.06);
  b.me().facing = -1;
  b.me().inputY = 1;
  b.TicksIn(M::StandGuardHeavy);
  EXPECT_EQ(b.me().moveNumber, M::Crouch);
  EXPECT_EQ(b.me().facing, 1);  // turned just before the next move
}

TEST(SkeletonGuard, JustGuards) {
  Arena a;
  a.Frames(M::JustGuardStand, 2, 3);
  a.me().backInputTimer = 40;
  a.Start(M::JustGuardStand);
  a.Tick();
  EXPECT_EQ(a.me().backInputTimer, 0);
  a.TicksIn(M::JustGuardStand);
  EXPECT_EQ(a.me().moveNumber, M::Stand);

  // In the air: hangs while the attacker is frozen, then goes on.
  Arena b;
  b.Frames(M::JustGuardAir, 3, 100);
  b.Frames(M::JustGuardCrouch, 2, 5);
  b.me().y = -50;
  b.me().vx = 0.5;
  b.me().vy = -1.0;
  b.Start(M::JustGuardAir);
  for (int i = 0; i < 60; ++i) {
    b.Tick();
    --b.me().opponentFreeze;  // the attacker's timers count it down
  }
  EXPECT_EQ(b.me().y, -50);
  EXPECT_EQ(b.me().opponentFreeze, 0);
  b.Tick();
  EXPECT_DOUBLE_EQ(b.me().vx, 0.5);
  EXPECT_DOUBLE_EQ(b.me().vy, -1.0 + 0.035);
  b.TicksIn(M::JustGuardAir);
  EXPECT_EQ(b.me().moveNumber, M::JustGuardCrouch);
  EXPECT_EQ(b.me().y, 0);
  const uint16_t frame = b.me().frame;
  EXPECT_GE(frame, 1);  // kept from the air guard, past the crouching one's end
  // The lookup stays inside the two-frame crouching sequence.
  EXPECT_EQ(&b.me().CurrentSpriteFrame(), &b.me().sequenceTable[M::JustGuardCrouch].frames[1]);
  b.TicksIn(M::JustGuardCrouch);
  EXPECT_EQ(b.me().moveNumber, M::Crouch);
}

TEST(SkeletonRecovery, AirRecoveryLeapsAndLands) {
  Arena a;
  a.Frames(M::AirRecoverBack, 2, 100);
  a.me().y = -40;
  a.Start(M::AirRecoverBack);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.me().vy, -2.3);
  EXPECT_DOUBLE_EQ(a.me().vx, -1.0);
  a.TicksIn(M::AirRecoverBack);
  EXPECT_EQ(a.me().moveNumber, M::Land);
  EXPECT_EQ(a.me().soundRequest, 9);
}

TEST(SkeletonBoost, GroundCancelPaysTheGauge) {
  Arena a;
  a.Frames(M::BoostCancel, 3, 4);
  a.me().boostActive = 1;
  a.me().boostGauge = 800;
  a.me().proration = 1000;
  a.Start(M::BoostCancel);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.me().proration, 5000);
  EXPECT_EQ(a.me().boostGauge, 0);
  EXPECT_EQ(a.me().opponentFreeze, 90);
  a.me().attackResult = AttackResult::Hit;
  a.Tick(3);
  EXPECT_EQ(a.me().attackResult, 0);  // every frame may connect anew
  a.Tick();
  EXPECT_EQ(a.me().soundRequest, 18);  // first tick of frame 1

  Arena b;  // without boostActive nothing is added
  b.Frames(M::BoostCancel, 3, 4);
  b.me().boostGauge = 600;
  b.me().proration = 1000;
  b.Start(M::BoostCancel);
  b.Tick();
  EXPECT_DOUBLE_EQ(b.me().proration, 1000);
  EXPECT_EQ(b.me().boostGauge, 0);
}

TEST(SkeletonBoost, AirCancelHangsThenFallsWithTheKeptMotion) {
  Arena a;
  a.Frames(M::AirBoostCancel, 4, 2);
  a.me().y = -80;
  a.me().vx = 0.5;
  a.me().vy = -1.234;
  a.Start(M::AirBoostCancel);
  EXPECT_EQ(a.TicksIn(M::AirBoostCancel), 8);  // one run of the animation
  EXPECT_EQ(a.me().moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(a.me().y, -80 - 1.23);  // hung still until this tick's fall
  EXPECT_DOUBLE_EQ(a.me().vx, 0.5);
  EXPECT_DOUBLE_EQ(a.me().vy, -1.23);
  EXPECT_DOUBLE_EQ(a.me().ay, 0.035);

  Arena b;  // a class that restarts its animation five times in all
  b.me().params.airBoostRuns = 5;
  b.me().params.airBoostRestarts = true;
  b.Frames(M::AirBoostCancel, 4, 2);
  b.me().y = -80;
  b.me().boostGauge = 700;
  b.Start(M::AirBoostCancel);
  EXPECT_EQ(b.TicksIn(M::AirBoostCancel), 5 * 8);
  EXPECT_EQ(b.me().boostGauge, 0);
}

TEST(SkeletonHeld, ThrowerWritesAFrameBeyondTheSequence) {
  Arena a;
  a.me().params.frozenHeldPoses = 1ull << (M::Grabbed - M::FirstHeld);
  a.Frames(M::Grabbed, 2, 3);
  a.Frames(101, 2, 1);
  a.me().moveNumber = M::Grabbed;
  a.me().frame = 10;
  a.me().vx = 0.7;
  a.me().UpdateMove();
  EXPECT_EQ(a.me().frame, 10);  // the thrower alone moves a grabbed fighter
  EXPECT_EQ(a.me().vx, 0.7);
  EXPECT_EQ(&a.me().CurrentSpriteFrame(), &a.me().sequenceTable[M::Grabbed].frames[1]);
  EXPECT_EQ(a.me().CurrentFrameDuration(), 3);

  a.me().moveNumber = 101;  // default handling: still, and back inside on the next step
  a.me().UpdateMove();
  EXPECT_EQ(a.me().vx, 0);
  EXPECT_EQ(a.me().frame, 0);
}

TEST(SkeletonObjects, DebrisBurstsOnceAndClearsItsSlots) {
  Arena a;
  a.Frames(M::DebrisHit, 3, 10);
  a.Frames(M::DebrisSpawner, 2, 5);
  a.Frames(M::DebrisPiece, 2, 4);
  a.Frames(M::DebrisPiece2, 2, 4);
  auto live = [&](int move) {
    int n = 0;
    for (int i = 0; i < kObjectSlots; ++i) {
      n += a.me().objectActive[i] && a.me().objects[i].moveNumber == move;
    }
    return n;
  };
  a.Start(M::DebrisHit);
  a.Tick();
  EXPECT_EQ(a.me().debrisActive, 1);
  a.Start(M::DebrisHit);  // a second debris hit while the first burst is alive
  a.Tick();
  EXPECT_EQ(live(M::DebrisSpawner), 1);
  a.me().UpdateObjects();
  EXPECT_EQ(live(M::DebrisSpawner), 1);  // waits while the reaction runs

  a.me().moveNumber = M::Stand;
  a.me().UpdateObjects();
  EXPECT_EQ(live(M::DebrisSpawner), 0);
  EXPECT_EQ(live(M::DebrisPiece), 6);
  EXPECT_EQ(live(M::DebrisPiece2), 4);
  EXPECT_EQ(a.me().soundRequest, 34);
  EXPECT_EQ(a.me().debrisActive, 0);
  for (int i = 0; i < 400 && (live(M::DebrisPiece) + live(M::DebrisPiece2)) > 0; ++i) {
    a.me().UpdateObjects();
    a.me().UpdatePosition();
  }
  EXPECT_EQ(live(M::DebrisPiece) + live(M::DebrisPiece2), 0);
  for (int i = 0; i < kObjectSlots; ++i) {
    EXPECT_EQ(a.me().objectVarA[i], 0);
    EXPECT_EQ(a.me().objectVarB[i], 0);
  }
}

TEST(SkeletonObjects, PieceStepBouncesFadesAndEnds) {
  Arena a;
  a.Frames(M::DebrisPiece, 2, 3);
  SpawnRecord rec;
  a.me().InitSpawnRecord(&rec);
  rec.moveNumber = M::DebrisPiece;
  a.me().SpawnObject(&rec);
  CharacterObject& o = a.me().objects[0];
  MoveTick t;
  t.duration = 3;
  t.frameCount = 2;
  a.me().objectVarB[0] = 10;
  o.y = 1;  // below the ground line, falling: it bounces, keeping half
  o.vy = 0.95;
  a.me().PieceStep(0, t, 0.05, 0.5);
  EXPECT_DOUBLE_EQ(o.vy, -0.5);
  EXPECT_EQ(o.drawMode, DrawMode::Plain);
  EXPECT_EQ(a.me().objectVarB[0], 9);
  a.me().PieceStep(0, t, 0.05, 0.5);
  EXPECT_EQ(o.drawMode, DrawMode::Average);  // fewer than 10 ticks left
  for (int i = 0; i < 9; ++i) a.me().PieceStep(0, t, 0.05, 0.5);
  EXPECT_EQ(a.me().objectActive[0], 1);  // its last step had 0 ticks left
  EXPECT_EQ(o.frame, 1);  // 11 steps of a 3-tick first frame, the second looping
  a.me().PieceStep(0, t, 0.05, 0.5);
  EXPECT_EQ(a.me().objectActive[0], 0);
}

TEST(SkeletonDash, DashStopBrakesAndJumpsWithMomentum) {
  Arena a;
  a.Frames(M::DashStop, 3, 10);
  a.Start(M::DashStop);
  a.me().vx = 0.05;
  a.me().dashMomentum = 1;
  a.Tick();
  EXPECT_DOUBLE_EQ(a.me().vx, 0.02);
  EXPECT_EQ(a.me().dashMomentum, 1);
  a.Tick();
  EXPECT_EQ(a.me().vx, 0);
  EXPECT_EQ(a.me().dashMomentum, 0);
  a.me().dashMomentum = 1;
  a.me().vx = 1.0;
  a.me().inputY = -1;
  a.me().inputX = 1;
  a.Tick(8);  // up counts only after frame 0
  EXPECT_EQ(a.me().moveNumber, M::DashStop);
  a.Tick();
  EXPECT_EQ(a.me().moveNumber, M::JumpForward);
  EXPECT_EQ(a.me().dashMomentum, 1);  // carried into the jump
}

TEST(SkeletonDash, JumpForwardTakesTheDashSpeed) {
  Arena a;
  a.me().params.jumpTakeoffFrame[1] = 0;
  a.Frames(M::JumpForward, 4, 10);
  a.me().dashMomentum = 1;
  a.me().facing = -1;  // the first tick keeps the facing while momentum is set
  a.Start(M::JumpForward);
  a.Tick();
  EXPECT_EQ(a.me().facing, -1);
  EXPECT_DOUBLE_EQ(a.me().vx, 1.1);
  EXPECT_EQ(a.me().dashMomentum, 0);
}

TEST(SkeletonFields, ResetsClearOnlyTheirOwn) {
  Arena a;
  a.me().moveVar0 = 3;
  a.me().moveVar1 = 4;
  a.me().moveVar2 = 5;
  a.me().ResetMoveState();
  EXPECT_EQ(a.me().moveVar0 + a.me().moveVar1 + a.me().moveVar2, 0);
  for (int i = 0; i < kObjectSlots; ++i) a.me().objectVarA[i] = a.me().objectVarB[i] = i + 1;
  a.me().RemoveObject(7);
  EXPECT_EQ(a.me().objectVarA[7], 0);
  EXPECT_EQ(a.me().objectVarB[7], 0);
  EXPECT_EQ(a.me().objectVarA[6], 7);
  EXPECT_EQ(a.me().objectVarB[8], 9);
}

}  // namespace

namespace {

// An object's frame step re-arms its attack at a new frame; the keeping
// form leaves the result to the object's own code.
TEST(SkeletonObjects, FrameStepReArmsOrKeepsTheResult) {
  for (bool keeping : {false, true}) {
    CharacterObject o;
    MoveTick t;
    t.duration = 2;
    t.frameCount = 3;
    o.attackResult = AttackResult::Hit;
    bool changed = true;
    EXPECT_FALSE(keeping ? frame_steps::AdvanceObjectKeeping(o, t, &changed)
                         : frame_steps::AdvanceObject(o, t, &changed));
    EXPECT_FALSE(changed);
    o.frame = 2;
    EXPECT_TRUE(keeping ? frame_steps::AdvanceObjectKeeping(o, t, &changed)
                        : frame_steps::AdvanceObject(o, t, &changed));
    EXPECT_TRUE(changed);
    EXPECT_EQ(o.frame, 3);
    EXPECT_EQ(o.attackResult, keeping ? AttackResult::Hit : AttackResult::None);
  }
}

}  // namespace

namespace {

// A looping object on frames of no duration changes frame on every tick: it
// must not re-arm its hit each time (held by each hit's hitstop, it would
// strike again on every tick it runs), while a frame that ran its time does.
TEST(SkeletonObjects, AFrameOfNoDurationDoesNotReArm) {
  CharacterObject o;
  MoveTick t;
  t.frameCount = 2;
  for (uint16_t duration : {0, 0, 3}) {
    t.duration = duration;
    o.attackResult = AttackResult::Hit;
    bool changed = false;
    for (int i = 0; i < 3 && !changed; ++i) frame_steps::AdvanceObject(o, t, &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(o.attackResult, duration == 0 ? AttackResult::Hit : AttackResult::None)
        << "duration " << duration;
  }
}

}  // namespace
