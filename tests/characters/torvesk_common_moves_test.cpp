// torvesk's own forms of the shared moves on code-built animations: walk,
// jumps, dashes, the air boost cancel, and where it keeps or clears the
// dash momentum.
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace M = MoveNumber;

TEST(TorveskCommonMoves, WalkJumpsAndAirJumps) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  a.Frames(M::WalkForward, 2, 4);
  a.Frames(M::WalkBack, 2, 4);
  a.Start(M::WalkForward);
  a.Tick();
  EXPECT_DOUBLE_EQ(t.vx, 1.0);
  a.Start(M::WalkBack);
  a.Tick();
  EXPECT_DOUBLE_EQ(t.vx, -1.0);

  // A straight jump out of a dash: no turn, take-off on frame 2 with 0.4.
  a.Frames(M::JumpUp, 5, 9);
  t.facing = -1;  // facing away from the opponent
  t.dashMomentum = 1;
  a.Start(M::JumpUp);
  a.Tick(18);
  EXPECT_EQ(t.facing, -1);
  EXPECT_EQ(t.y, 0);
  a.Tick();  // the first tick of frame 2
  EXPECT_DOUBLE_EQ(t.vy, -2.9);
  EXPECT_DOUBLE_EQ(t.vx, 0.4);
  EXPECT_EQ(t.dashMomentum, 0);
  a.Tick(9);  // gravity from frame 3
  EXPECT_DOUBLE_EQ(t.vy, -2.9 + 0.045);

  // An air jump takes off in its first tick, with gravity, and clears the momentum.
  a.Frames(M::AirJumpForward, 5, 9);
  t.y = -50;
  t.dashMomentum = 1;
  a.Start(M::AirJumpForward);
  a.Tick();
  EXPECT_DOUBLE_EQ(t.vy, -2.9 + 0.045);
  EXPECT_DOUBLE_EQ(t.vx, 0.9);
  EXPECT_EQ(t.dashMomentum, 0);
}

TEST(TorveskCommonMoves, DashesAndTheirLimits) {
  struct Case {
    uint16_t move;
    int8_t stick;  // facing +1
    double y;
    int ticks;
    uint16_t after;
    double vxAfter;  // -99: not checked
  };
  const Case cases[] = {
      {M::Dash, 0, 0, 60, M::DashStop, -99},
      {M::Dash, 1, 0, 120, M::DashStop, -99},
      {M::AirDash, 0, -100, 48, M::Fall, 1.3},
      {M::AirDash, 1, -100, 120, M::Fall, 1.3},
      {M::AirBackDash, 0, -100, 50, M::Fall, -0.9},
      {M::AirBackDash, -1, -100, 100, M::Fall, -0.9},
  };
  for (const Case& c : cases) {
    TorveskArena a;
    TorveskCharacter& t = a.t();
    a.Frames(M::Dash, 3, 4);
    a.Frames(M::DashStop, 3, 10);
    a.Frames(M::AirDash, 3, 4);
    a.Frames(M::AirBackDash, 3, 4);
    t.y = c.y;
    t.inputX = c.stick;
    a.other().x = 619;
    a.Start(c.move);
    a.Tick();
    if (c.move == M::Dash) {
      EXPECT_DOUBLE_EQ(t.vx, 1.5);
    }
    EXPECT_EQ(a.TicksIn(c.move) + 1, c.ticks) << c.move << " " << int{c.stick};
    EXPECT_EQ(t.moveNumber, c.after);
    if (c.vxAfter != -99) {
      EXPECT_DOUBLE_EQ(t.vx, c.vxAfter);
      EXPECT_DOUBLE_EQ(t.ay, 0.03);
    }
  }
  // The back dash hops, touches down once into frame 11 and ends standing.
  TorveskArena a;
  TorveskCharacter& t = a.t();
  a.Frames(M::BackDash, 13, 8);
  a.Start(M::BackDash);
  int touchDowns = 0;
  uint16_t lastFrame = 0;
  while (t.moveNumber == M::BackDash) {
    a.Tick();
    if (t.frame == 11 && lastFrame < 10) ++touchDowns;
    lastFrame = t.frame;
  }
  EXPECT_EQ(touchDowns, 1);
  EXPECT_EQ(t.y, 0);
  EXPECT_EQ(t.moveNumber, M::Stand);
}

TEST(TorveskCommonMoves, AirBoostCancelHangsFiveRunsThenFallsWithItsEntrySpeed) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  a.Frames(M::AirBoostCancel, 3, 4);
  t.y = -80;
  t.vx = 1.234;
  t.vy = -0.5;
  t.boostGauge = 600;
  a.Start(M::AirBoostCancel);
  EXPECT_EQ(a.TicksIn(M::AirBoostCancel), 5 * 12);
  EXPECT_EQ(t.moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(t.vx, 1.23);
  EXPECT_DOUBLE_EQ(t.vy, -0.5);
  EXPECT_DOUBLE_EQ(t.ay, 0.035);
  EXPECT_EQ(t.boostGauge, 0);
}

// Where torvesk keeps a dash's momentum and where it clears it.
TEST(TorveskCommonMoves, DashMomentumKeptOrCleared) {
  struct Case {
    uint16_t move;
    double y;
    int8_t momentumAfter;
  };
  const Case cases[] = {
      {M::Stand, 0, 1},          {M::Stagger, 0, 1},       {M::AirRecoverForward, -50, 1},
      {M::AirBoostCancel, -50, 1}, {M::JustGuardAir, -50, 0}, {M::Down, 0, 0},
      {M::WalkForward, 0, 0},    {M::StandGuardLight, 0, 0}, {M::AirJumpUp, -50, 0},
  };
  for (const Case& c : cases) {
    TorveskArena a;
    TorveskCharacter& t = a.t();
    a.Frames(c.move, 3, 50);
    t.y = c.y;
    t.life = kFullLife;
    a.Start(c.move);
    t.dashMomentum = 1;
    a.Tick(3);
    EXPECT_EQ(t.dashMomentum, c.momentumAfter) << c.move;
  }
}

TEST(TorveskCommonMoves, DownWakesAfter100TicksOfFrame0AndGetUpEndsStanding) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  a.Frames(M::Down, 2, 500);
  a.Frames(M::GetUp, 2, 3);
  t.life = 100;
  a.Start(M::Down);
  EXPECT_EQ(a.TicksIn(M::Down), 100);
  EXPECT_EQ(t.moveNumber, M::GetUp);
  a.TicksIn(M::GetUp);
  EXPECT_EQ(t.moveNumber, M::Stand);
  t.life = 0;  // knocked out: only the end of the animation
  a.Start(M::Down);
  EXPECT_EQ(a.TicksIn(M::Down), 1000);
}

}  // namespace
