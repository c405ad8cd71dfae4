// rivosh's moves below 200 with its own values (dashes, jumps, Down) and the
// ends of the moves whose animation can run out before they land.
#include <gtest/gtest.h>

#include "tests/characters/rivosh_fixture.h"

namespace {

using rivosh_fixture::RivoshArena;
namespace M = MoveNumber;
namespace R = RivoshMove;

TEST(RivoshDash, RunsIntoDashStopAfter60TicksOr120WithForwardHeld) {
  struct Case {
    int8_t stick;
    int frames, duration;
    int ticks;
  };
  const Case cases[] = {
      {0, 7, 7, 60},
      {1, 7, 7, 120},
      // The stop test is skipped on the tick the animation wraps (tick 60).
      {0, 4, 5, 61},
  };
  for (const Case& c : cases) {
    RivoshArena a;
    RivoshCharacter& f = a.r;
    a.Frames(M::Dash, c.frames, c.duration);
    a.Frames(M::DashStop, 3, 10);
    a.Frames(M::JumpForward, 6, 9);
    f.inputX = c.stick;
    a.Start(M::Dash);
    a.Tick();
    EXPECT_DOUBLE_EQ(f.vx, 1.65);
    EXPECT_EQ(f.dashMomentum, 1);
    EXPECT_EQ(a.TicksIn(M::Dash) + 1, c.ticks) << int(c.stick) << " " << c.frames;
    EXPECT_EQ(f.moveNumber, M::DashStop);
    a.Tick(5);
    EXPECT_NEAR(f.vx, 1.65 - 0.15, 1e-9);  // 178 brakes by 0.03 a tick
    f.inputX = 1;
    f.inputY = -1;
    a.Tick(4);
    EXPECT_EQ(f.moveNumber, M::DashStop);  // no jump in its frame 0
    a.Tick(2);
    EXPECT_EQ(f.moveNumber, M::JumpForward);  // then up jumps with the run
    a.TicksIn(M::JumpForward, 28);  // take-off on the first tick of frame 3
    EXPECT_DOUBLE_EQ(f.vx, 1.1);
    EXPECT_EQ(f.dashMomentum, 0);
  }
}

TEST(RivoshDash, AirDashesEndAfter48Or40TicksOr120HeldAndKeepTheirDirection) {
  struct Case {
    uint16_t move;
    int8_t stick;
    int ticks;
    double fallVx;
  };
  const Case cases[] = {
      {M::AirDash, 0, 48, 1.3},
      {M::AirDash, 1, 120, 1.3},
      {M::AirBackDash, 1, 40, -0.9},
      {M::AirBackDash, -1, 120, -0.9},
  };
  for (const Case& c : cases) {
    RivoshArena a;
    RivoshCharacter& f = a.r;
    a.Frames(c.move, 4, 5);
    a.Frames(M::Fall, 2, 10);
    a.other().x = 620;
    f.y = -150;
    f.inputX = c.stick;
    a.Start(c.move);
    EXPECT_EQ(a.TicksIn(c.move), c.ticks) << c.move << " " << int(c.stick);
    EXPECT_EQ(f.moveNumber, M::Fall);
    EXPECT_DOUBLE_EQ(f.vx, c.fallVx);
    EXPECT_DOUBLE_EQ(f.ay, 0.03);
  }
  // Past the opponent the fall turns the fighter and keeps moving the same way.
  RivoshArena a;
  RivoshCharacter& f = a.r;
  a.Frames(M::AirDash, 4, 5);
  a.Frames(M::Fall, 2, 10);
  f.y = -150;
  a.Start(M::AirDash);
  a.Tick(20);
  a.other().x = f.x - 30;
  a.TicksIn(M::AirDash);
  EXPECT_EQ(f.facing, -1);
  EXPECT_DOUBLE_EQ(f.vx, -1.3);
}

TEST(RivoshJumps, TakeOffLateAndCarryTheDash) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  a.Frames(M::JumpUp, 6, 4);
  a.Start(M::JumpUp);
  f.dashMomentum = 1;
  a.Tick(12);
  EXPECT_EQ(f.y, 0);  // frames 0-2 on the ground
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vy, -3.3);  // no gravity in frame 3
  EXPECT_DOUBLE_EQ(f.vx, 0.4);
  EXPECT_EQ(f.dashMomentum, 0);
  a.Tick(4);
  EXPECT_DOUBLE_EQ(f.vy, -3.3 + 0.054);

  // An air jump back starts at -3.2 with -0.9 and drops the dash momentum.
  a.Frames(M::AirJumpBack, 6, 4);
  f.dashMomentum = 1;
  a.Start(M::AirJumpBack);
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vy, -3.2 + 0.054);
  EXPECT_DOUBLE_EQ(f.vx, -0.9);
  EXPECT_EQ(f.dashMomentum, 0);
}

TEST(RivoshDown, GetsUpOnThe101stTickOfAnyFrameThatLastsLonger) {
  for (uint16_t startFrame : {uint16_t{0}, uint16_t{1}}) {
    RivoshArena a;
    RivoshCharacter& f = a.r;
    a.Frames(M::Down, 2, 150);
    a.Frames(M::GetUp, 3, 10);
    a.Start(M::Down);
    f.frame = startFrame;
    f.dashMomentum = 1;
    a.Tick();
    EXPECT_EQ(f.dashMomentum, 0);
    EXPECT_EQ(a.TicksIn(M::Down) + 1, 101) << startFrame;
    EXPECT_EQ(f.moveNumber, M::GetUp);
    EXPECT_EQ(f.frameTimer, 1);  // the step of that tick ran on GetUp
  }
  // Out of life it lies on until its animation ends.
  RivoshArena a;
  a.Frames(M::Down, 2, 150);
  a.Start(M::Down);
  a.r.life = 0;
  EXPECT_EQ(a.TicksIn(M::Down), 300);
}

// Moves whose animation may end in the air: they fall on instead of
// standing (or crouching) in mid-air, and end in their ground move once
// they landed.
TEST(RivoshEnds, AnAnimationShorterThanTheFallEndsInFall) {
  struct Case {
    uint16_t move;
    int frames, duration;
    uint16_t ground;  // the end once landed
  };
  const Case cases[] = {
      {M::BackDash, 5, 3, M::Fall},
      {M::BackDash, 14, 9, M::Crouch},
      {R::ShotA, 5, 4, M::Fall},
      {R::ShotA, 5, 40, R::LungeLanding},
      {R::AirGrab, 4, 4, M::Fall},
      {R::AirGrab, 4, 60, M::Stand},
  };
  for (const Case& c : cases) {
    RivoshArena a;
    RivoshCharacter& f = a.r;
    a.Frames(c.move, c.frames, c.duration);
    a.Frames(R::LungeLanding, 3, 10);
    a.Frames(M::Crouch, 2, 10);
    a.Frames(M::Fall, 2, 10);
    if (c.move != M::BackDash) {
      // Out of a jumping attack, with its motion.
      f.y = -120;
      f.vx = 1.0;
      f.vy = -1.0;
      f.ay = 0.037;
    }
    a.Start(c.move);
    a.TicksIn(c.move);
    EXPECT_EQ(f.moveNumber, c.ground) << c.move << " " << c.frames;
    if (c.ground == M::Fall) {
      EXPECT_LT(f.y, 0);
      EXPECT_NE(f.vy, 0);  // the velocities are kept
    } else {
      a.Tick();
      EXPECT_EQ(f.y, 0);
    }
  }
}

TEST(RivoshEnds, BackDashHopsTouchesDownIntoFrame13AndCrouches) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  a.Frames(M::BackDash, 14, 9);
  f.dashMomentum = 1;
  a.Start(M::BackDash);
  bool touched = false;
  double lowest = 0;
  while (f.moveNumber == M::BackDash) {
    a.Tick();
    lowest = std::min(lowest, f.y);
    EXPECT_EQ(f.dashMomentum, 0);
    if (f.frame == 13 && !touched) {
      touched = true;
      EXPECT_EQ(f.y, 0);
      EXPECT_EQ(f.vx, 0);
    }
  }
  EXPECT_TRUE(touched);
  EXPECT_LT(lowest, -20);
  EXPECT_EQ(f.moveNumber, M::Crouch);
}

}  // namespace
