// tulk's own forms of the shared moves on code-built animations: the jump
// and air-jump arcs with the dash momentum, Down's wake-up tick, the two
// hops and the boost cancels' trail; and, in a real battle, two dashes that
// leave the momentum at 2 so that the air jump takes no dash speed.
#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
namespace btn = button;
namespace M = MoveNumber;

TEST(TulkCommonMoves, JumpsTakeOffAtFrame2AndIgnoreTheMomentum) {
  struct Case {
    uint16_t move;
    double vx;
  };
  for (const Case& c : {Case{M::JumpUp, 0}, Case{M::JumpForward, 0.6}, Case{M::JumpBack, -0.6}}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 4, 9);
    t.facing = -1;  // away from the opponent: every jump turns
    t.dashMomentum = 1;
    a.Start(c.move);
    a.Tick();
    EXPECT_EQ(t.facing, 1) << c.move;
    a.Tick(17);
    EXPECT_EQ(t.y, 0) << c.move;
    a.Tick();  // the first tick of frame 2: take-off and the first gravity step
    EXPECT_DOUBLE_EQ(t.vy, -2.7 + 0.035) << c.move;
    EXPECT_DOUBLE_EQ(t.vx, c.vx) << c.move;
    EXPECT_EQ(t.dashMomentum, 1) << c.move;
    a.TicksIn(c.move);
    EXPECT_EQ(t.moveNumber, M::Fall) << c.move;  // its frames end in the air
  }
}

TEST(TulkCommonMoves, AirJumpsTakeTheSpeedOfExactlyOneDash) {
  struct Case {
    uint16_t move;
    uint8_t momentum;
    double vx;
    uint8_t momentumAfter;
  };
  const Case cases[] = {
      {M::AirJumpUp, 1, 0.4, 0},   {M::AirJumpForward, 1, 1.1, 0}, {M::AirJumpBack, 1, -0.7, 0},
      {M::AirJumpUp, 0, 0, 0},     {M::AirJumpForward, 2, 0.7, 2}, {M::AirJumpBack, 2, -0.7, 2},
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 4, 9);
    t.y = -60;
    t.dashMomentum = c.momentum;
    a.Start(c.move);
    a.Tick();
    SCOPED_TRACE(testing::Message() << c.move << " momentum " << int{c.momentum});
    EXPECT_DOUBLE_EQ(t.vy, -2.7 + 0.035);
    EXPECT_DOUBLE_EQ(t.ay, 0.035);
    EXPECT_DOUBLE_EQ(t.vx, c.vx);
    EXPECT_EQ(t.dashMomentum, c.momentumAfter);
  }
}

// Started just above the ground, 14 and 15 may land in any frame; 16 only
// after frame 3.
TEST(TulkCommonMoves, AirJumpLandingFrames) {
  for (uint16_t move : {M::AirJumpUp, M::AirJumpForward, M::AirJumpBack}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(move, 4, 100);
    t.y = -1;
    a.Start(move);
    uint16_t lastFrame = 0;
    for (int n = 0; n < 1000 && t.moveNumber == move; ++n) {
      lastFrame = t.frame;
      a.Tick();
    }
    // Up and down again within frame 1; 16 waits on the ground for its
    // frames to end and falls the last pixel.
    if (move == M::AirJumpBack) {
      EXPECT_EQ(lastFrame, 3);
      EXPECT_EQ(t.moveNumber, M::Fall);
    } else {
      EXPECT_EQ(lastFrame, 1) << move;
      EXPECT_EQ(t.moveNumber, M::Land) << move;
    }
  }
}

// Down tests its wake-up before counting and then does nothing more: GetUp
// starts with frameTimer 0 in the next tick and ends standing (or crouching).
TEST(TulkCommonMoves, DownWakesUpAndGetUpEndsStanding) {
  for (int8_t stick : {0, 1}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(M::Down, 1, 500);
    a.Frames(M::GetUp, 2, 5);
    t.life = kFullLife;
    t.dashMomentum = 3;
    a.Start(M::Down);
    a.Tick(100);
    EXPECT_EQ(t.moveNumber, M::Down);
    EXPECT_EQ(t.frameTimer, 100);
    a.Tick();
    EXPECT_EQ(t.moveNumber, M::GetUp);
    EXPECT_EQ(t.frameTimer, 0);
    EXPECT_EQ(t.dashMomentum, 3);
    t.inputY = stick;
    a.TicksIn(M::GetUp);
    EXPECT_EQ(t.moveNumber, stick == 1 ? M::Crouch : M::Stand);
  }
}

TEST(TulkCommonMoves, TheDashHopLoopsInTheAirAndTouchesDownIntoFrame5) {
  struct Case {
    int32_t state;
    double vx, vy, ay;
  };
  for (const Case& c : {Case{0, 2.5, -0.3, 0.02}, Case{3, 3.2, -0.25, 0.025}}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(M::Dash, 6, 9);
    t.summonState = c.state;
    t.dashMomentum = 1;
    a.Start(M::Dash);
    a.Tick();
    EXPECT_EQ(t.afterimage.count, 3);
    a.Tick(17);
    a.Tick();  // take-off: no gravity before frame 3
    EXPECT_DOUBLE_EQ(t.vx, c.vx);
    EXPECT_DOUBLE_EQ(t.vy, c.vy);
    EXPECT_DOUBLE_EQ(t.ay, c.ay);
    a.Tick(8);
    EXPECT_DOUBLE_EQ(t.vy, c.vy);
    bool looped = false;
    int n = 0;
    while (!(t.y + t.vy + t.ay >= 0) && n++ < 500) {
      a.Tick();
      ASSERT_LT(t.frame, 5);
      looped = looped || (t.frame == 3 && t.frameTimer == 0 && n > 9);
    }
    EXPECT_TRUE(looped) << "frames 3-4 repeat in the air";
    a.Tick();  // the landing test holds: frame 5 on the ground, motion stopped
    EXPECT_EQ(t.frame, 5);
    EXPECT_EQ(t.frameTimer, 1);
    EXPECT_EQ(t.y, 0);
    EXPECT_EQ(t.vx, 0);
    EXPECT_EQ(t.ay, 0);
    t.facing = -1;
    a.TicksIn(M::Dash);
    EXPECT_EQ(t.moveNumber, M::Crouch);
    EXPECT_EQ(t.facing, 1);
    EXPECT_EQ(t.dashMomentum, 1);
  }
}

TEST(TulkCommonMoves, TheBackHopTouchesDownIntoFrame7AndCrouches) {
  TulkArena a;
  TulkCharacter& t = a.t();
  a.Frames(M::BackDash, 8, 15);
  a.Start(M::BackDash);
  a.Tick(30);
  EXPECT_EQ(t.y, 0);
  a.Tick();
  EXPECT_DOUBLE_EQ(t.vx, -2.0);
  EXPECT_DOUBLE_EQ(t.vy, -1.0 + 0.04);  // gravity from frame 2 on
  EXPECT_EQ(t.afterimage.count, 0);
  int n = 0;
  while (t.y < 0 && n++ < 200) a.Tick();
  EXPECT_EQ(t.frame, 7);
  EXPECT_EQ(t.vx, 0);
  a.TicksIn(M::BackDash);
  EXPECT_EQ(t.moveNumber, M::Crouch);
}

TEST(TulkCommonMoves, BoostCancelsStartATrailOfTen) {
  for (uint16_t move : {M::BoostCancel, M::AirBoostCancel}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(move, 3, 9);
    t.y = move == M::AirBoostCancel ? -50 : 0;
    t.vx = 1.5;
    t.dashMomentum = 1;
    t.boostGauge = 600;
    a.Start(move);
    a.Tick();
    EXPECT_EQ(t.afterimage.count, 10) << move;
    EXPECT_EQ(t.vx, 0) << move;
    EXPECT_EQ(t.boostGauge, 0) << move;
    EXPECT_EQ(t.dashMomentum, 1) << move;
  }
}

// Stand, the held poses and numbers without a case keep the momentum; so
// does DashStop, which the hops never enter.
TEST(TulkCommonMoves, DefaultHandlingKeepsTheMomentum) {
  for (uint16_t move : {M::Stand, M::Grabbed, M::DashStop, uint16_t{180}}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(move, 2, 3);
    t.dashMomentum = 2;
    t.vx = 1;
    a.Start(move);
    a.Tick(10);
    EXPECT_EQ(t.moveNumber, move);
    EXPECT_EQ(t.vx, 0);
    EXPECT_EQ(t.dashMomentum, 2) << move;
  }
}

class TulkDashes : public TulkTest {};

TEST_F(TulkDashes, TwoDashesLeaveTheMomentumAt2AndTheAirJumpWithoutDashSpeed) {
  TulkBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(300);
  TulkCharacter& t = *b.me;
  const uint8_t F = btn::Right, Bk = btn::Left, U = btn::Up;
  b.Play(0, {0, F, 0, F});
  ASSERT_TRUE(b.RunUntil([&] { return t.moveNumber == M::Dash; }));
  ASSERT_TRUE(b.RunUntil([&] { return t.moveNumber < M::JumpUp; }));
  b.Play(0, {0, Bk, 0, Bk});
  ASSERT_TRUE(b.RunUntil([&] { return t.moveNumber == M::BackDash; }));
  ASSERT_TRUE(b.RunUntil([&] { return t.moveNumber < M::JumpUp; }));
  EXPECT_EQ(t.dashMomentum, 2);
  b.Play(0, {U, U, U, U, U, U, U, U, U, U, U, U, 0, F | U});
  ASSERT_TRUE(b.RunUntil([&] { return t.moveNumber == M::AirJumpForward; }));
  EXPECT_DOUBLE_EQ(t.vx, 0.7);
  EXPECT_EQ(t.dashMomentum, 2);
}

}  // namespace
