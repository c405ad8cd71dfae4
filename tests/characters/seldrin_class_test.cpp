// seldrin's class: its resets and hash, its own forms of the skeleton's
// moves (dashes, jumps, Down), its leaps started in the air, and every move
// that leaves the ground landing on the sample data before its animation
// ends.
#include <algorithm>
#include <set>
#include <vector>

#include "tests/characters/seldrin_fixture.h"

namespace {

using namespace seldrin_fixture;
namespace M = MoveNumber;
namespace S = SeldrinMove;
namespace O = SeldrinObject;

using skeleton_fixture::ClassHash;

TEST(SeldrinClass, ResetsAndTheHash) {
  SeldrinArena a;
  SeldrinCharacter& f = a.s();
  const uint64_t fresh = ClassHash(f);

  f.projectileActive = 1;
  EXPECT_NE(ClassHash(f), fresh);  // the hash sees the bouncer flag
  f.debrisActive = 1;
  f.moveVar2 = 4;
  f.objectActive[7] = 1;
  f.objectVarA[7] = f.objectVarB[7] = f.objectVarC[7] = f.objectVarA[8] = 5;
  f.RemoveObject(7);
  EXPECT_EQ(f.objectVarA[7] + f.objectVarB[7] + f.objectVarC[7], 0);
  EXPECT_EQ(f.objectVarA[8], 5);  // only the slot freed
  f.ResetForMatch();
  EXPECT_EQ(f.projectileActive, 0);
  EXPECT_EQ(f.debrisActive, 0);
  EXPECT_EQ(f.moveVar2, 0);
  EXPECT_EQ(f.objectVarA[8], 0);

  auto again = f.CreateFresh();
  ASSERT_NE(dynamic_cast<SeldrinCharacter*>(again.get()), nullptr);
  EXPECT_EQ(ClassHash(*again), fresh);
}

TEST(SeldrinClass, DashStopsInItsFirstFourFramesAfter60Or80Ticks) {
  struct Case {
    int frames, duration;
    int8_t stick;  // facing right: 1 holds forward
    int ticks;
  };
  const Case cases[] = {
      {8, 10, 0, 81},  // frame 6 at tick 60: on until the wrap to frame 2
      {6, 15, 0, 91},
      {4, 5, 0, 61},  // shorter than the step back: the wrap restarts at frame 0
      {4, 5, 1, 81},
  };
  for (const Case& c : cases) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    a.Frames(M::Dash, c.frames, c.duration);
    a.Frames(M::DashStop, 3, 4);
    f.inputX = c.stick;
    a.Start(M::Dash);
    EXPECT_EQ(a.TicksIn(M::Dash), c.ticks) << c.frames << " frames, stick " << int{c.stick};
    EXPECT_EQ(f.moveNumber, M::DashStop);
    EXPECT_DOUBLE_EQ(f.vx, 2.2);
    EXPECT_EQ(f.dashMomentum, 1);  // the stop keeps it for a jump out
    EXPECT_EQ(a.TicksIn(M::DashStop), 12);
    EXPECT_EQ(f.moveNumber, M::StandUp);
  }
}

TEST(SeldrinClass, BackDashSlidesThroughFramesTwoAndThreeThreeTimes) {
  SeldrinArena a;
  SeldrinCharacter& f = a.s();
  a.Frames(M::BackDash, 5, 10);
  f.dashMomentum = 1;
  a.Start(M::BackDash);
  std::vector<int> frames;
  double lowest = 0;
  while (f.moveNumber == M::BackDash) {
    if (frames.empty() || frames.back() != f.frame) frames.push_back(f.frame);
    a.Tick();
    lowest = std::min(lowest, f.vx);
    EXPECT_LE(f.vx, 0);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 2, 3, 2, 3, 4}));
  EXPECT_DOUBLE_EQ(lowest, -2.2 + 0.02);
  EXPECT_EQ(f.dashMomentum, 0);
  EXPECT_EQ(f.moveNumber, M::Stand);
  EXPECT_EQ(f.vx, 0);
}

TEST(SeldrinClass, ForwardJumpsLoopTheirLastTwoFramesUntilTheyLand) {
  for (uint16_t jump : {M::JumpForward, M::JumpBack, M::JumpUp}) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    a.Frames(jump, 6, 6);
    a.Frames(M::Fall, 2, 6);
    a.Start(jump);
    std::set<int> framesInTheAir;
    int takeoffs = 0;
    double lastVy = 0;
    int ticks = 0;
    while ((f.moveNumber == jump || f.moveNumber == M::Fall) && ticks < 1000) {
      a.Tick();
      ++ticks;
      if (f.vy < -2 && lastVy > -2) ++takeoffs;  // a new take-off speed
      lastVy = f.vy;
      if (f.y < 0 && f.moveNumber == jump && ticks > 40) framesInTheAir.insert(f.frame);
    }
    EXPECT_EQ(takeoffs, 1) << jump;
    EXPECT_EQ(f.moveNumber, M::Land) << jump;
    if (jump == M::JumpUp) {
      EXPECT_TRUE(framesInTheAir.empty());  // it fell instead
    } else {
      EXPECT_EQ(framesInTheAir, (std::set<int>{4, 5})) << jump;
    }
  }
}

TEST(SeldrinClass, DownGetsUpAtAnyFrameWhenAlive) {
  for (int32_t life : {500, 0}) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    a.Sequence(M::Down, {50, 200});
    a.Frames(M::GetUp, 2, 10);
    f.life = life;
    f.dashMomentum = 1;
    a.Start(M::Down);
    const int ticks = a.TicksIn(M::Down);
    EXPECT_EQ(f.dashMomentum, 0);
    EXPECT_EQ(f.moveNumber, M::GetUp);
    // Alive: in frame 1 once its timer passes 99, GetUp running a tick in;
    // knocked out: at the end of the animation.
    EXPECT_EQ(ticks, life > 0 ? 50 + 101 : 250) << life;
    EXPECT_EQ(f.frameTimer, life > 0 ? 1 : 0);
  }
}

TEST(SeldrinClass, LeapStartedInTheAirSkipsItsStartUp) {
  for (uint16_t leap : {S::Leap1, S::Leap3}) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    a.Frames(leap, 23, 3);
    f.superMeter = 3000;
    f.y = -60;
    f.vx = 1.0;
    f.moveNumber = leap;
    f.ResetMoveState();
    f.frame = 3;
    a.Tick();
    EXPECT_DOUBLE_EQ(f.vx, -0.4);  // the hop, with no stop before it
    EXPECT_DOUBLE_EQ(f.vy, -2.4 + 0.029);
    EXPECT_EQ(f.hitsRemaining, 99);
    // 305 starts its super at frame 3, 303 only at frame 11.
    EXPECT_EQ(f.superMeter, leap == S::Leap3 ? 0 : 3000);
    EXPECT_EQ(f.opponentFreeze, leap == S::Leap3 ? 120 : 0);
  }
}

TEST(SeldrinClass, AirDashEndsInAFallThatKeepsItsSpeedAndNeverRisesForEver) {
  SeldrinArena a;
  SeldrinCharacter& f = a.s();
  a.Frames(M::AirDash, 3, 4);
  a.Frames(M::Fall, 2, 6);
  a.Frames(S::AirA, 4, 6);
  f.y = -200;
  a.other().x = 619;
  a.Start(M::AirDash);
  EXPECT_EQ(a.TicksIn(M::AirDash), 60);
  EXPECT_EQ(f.moveNumber, M::Fall);
  EXPECT_NEAR(f.vx, 1.9 - 60 * 0.015, 1e-9);  // the dash's own speed
  EXPECT_DOUBLE_EQ(f.ay, 0.03);

  // An air attack out of the dash falls too, where the dash's climb would
  // have carried it up for ever.
  a.Start(M::AirDash);
  f.y = -200;
  a.Tick(10);
  ASSERT_LT(f.ay, 0);
  f.StartMove(S::AirA);
  a.Tick(300);
  EXPECT_EQ(f.y, 0);
}

// The throw is armed only on the first tick of frame 1: a frame 1 of one
// tick has already gone when the hit test could catch.
TEST(SeldrinClass, ThrowNeedsAFrameOneLongerThanATick) {
  for (int frame1 : {1, 2}) {
    SeldrinArena a;
    SeldrinCharacter& f = a.s();
    a.Sequence(S::Throw, {3, frame1, 3, 3});
    a.Frames(S::ThrowFollowUp, 10, 3);
    a.Start(S::Throw);
    bool followedUp = false;
    while (f.moveNumber == S::Throw) {
      a.Tick();
      // The hit resolution after the tick: a throw armed now catches.
      if (f.hitsRemaining > 0 && f.frame == 1) f.attackResult = AttackResult::Hit;
      followedUp = followedUp || f.moveNumber == S::ThrowFollowUp;
    }
    followedUp = followedUp || f.moveNumber == S::ThrowFollowUp;
    EXPECT_EQ(followedUp, frame1 > 1) << "frame 1 of " << frame1 << " ticks";
    if (followedUp) {
      EXPECT_EQ(a.other().moveNumber, M::Grabbed);
    }
  }
}

// Every move that leaves the ground, started on the sample data: while the
// fighter is in the air it stays in the move (or the Fall it ends in) and
// lands into Land or the move's own landing frames, never standing in the air.
class SeldrinLanding : public SeldrinTest {};

TEST_F(SeldrinLanding, EveryMoveThatLeavesTheGroundLandsBeforeItsAnimationEnds) {
  const uint16_t moves[] = {M::JumpUp, M::JumpForward, M::JumpBack, M::AirJumpForward,
                            M::AirJumpBack, S::ForwardB, S::ThrowFollowUp, S::DashC,
                            S::RisingA, S::RisingB, S::RisingBoost, S::Leap1, S::Leap2,
                            S::Leap3, S::Rush1, S::Rush2, S::Rush3};
  for (uint16_t m : moves) {
    SeldrinBattle b(SeldrinBattle::Pair(), Folder());
    ASSERT_TRUE(b.Ok());
    const class_fixture::LandingRun r = class_fixture::RunLanding(b, m);
    EXPECT_TRUE(r.airborne) << m;
    EXPECT_TRUE(r.cameDown) << m << " never came down";
    EXPECT_TRUE(r.landedInMove) << m;
    EXPECT_EQ(r.standingInTheAir, 0) << m;
  }
}

}  // namespace
