// woldane's flight on its sample animations: D takes off, the counter of
// 1000 runs from the hover's frame 7 in the hover, the flying moves and the
// air dashes, and the class's air moves hang and hover again while it lasts.
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace WM = WoldaneMove;

class WoldaneFlight : public WoldaneTest, protected Flight<WoldaneCharacter> {};

TEST_F(WoldaneFlight, TakeOffRisesThenTheCounterRunsOutOnItsTick1001) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  ASSERT_TRUE(PressD(a));
  Tick(a);
  EXPECT_EQ(w.flightTimer, 1000);
  EXPECT_EQ(w.airJumpUsed, 1);
  EXPECT_DOUBLE_EQ(w.vy, -2.5 + 0.035);
  while (w.frame < 7) Tick(a);
  EXPECT_EQ(w.flightTimer, 1000);  // the rise counts nothing
  EXPECT_LT(w.y, -50);
  int counted = 0;
  while (w.moveNumber == WM::Hover && counted < 2000) {
    Tick(a);
    ++counted;
  }
  EXPECT_EQ(counted, 1001);
  EXPECT_EQ(w.moveNumber, M::Fall);
  EXPECT_EQ(w.flightTimer, -1);
  EXPECT_DOUBLE_EQ(w.ay, 0.035);
  while (w.moveNumber == M::Fall) Tick(a);
  Tick(a);
  EXPECT_EQ(w.flightTimer, 0);  // on the ground
}

// Hovering, flying forward and back and air-dashing all use up the same
// counter: the flight ends after 1001 such ticks whatever their mix.
TEST_F(WoldaneFlight, FlyingAndAirDashesCountLikeTheHover) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  a.other().x = 600;
  ToHover(a);
  int counted = 0;
  bool flew = false, dashed = false;
  while (w.flightTimer >= 0 && counted < 2000) {
    const int phase = counted / 100;
    w.inputX = phase == 1 ? 1 : phase == 3 ? -1 : 0;
    w.command = 99;
    if (counted == 500) w.command = 1;  // a tap toward the opponent
    Tick(a);
    flew = flew || w.moveNumber == WM::FlyForward;
    dashed = dashed || w.moveNumber == M::AirDash;
    ++counted;
    if (w.moveNumber == M::Fall) break;
  }
  EXPECT_TRUE(flew);
  EXPECT_TRUE(dashed);
  EXPECT_EQ(counted, 1001);
  EXPECT_EQ(w.moveNumber, M::Fall);
}

TEST_F(WoldaneFlight, SteeringAndTheFlyingMoves) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  ToHover(a);
  w.inputY = -1;
  Tick(a);
  EXPECT_DOUBLE_EQ(w.vy, -1.0);
  w.inputY = 0;
  Tick(a);
  EXPECT_EQ(w.vy, 0);
  w.inputX = w.facing;
  Tick(a);
  EXPECT_EQ(w.moveNumber, WM::FlyForward);
  Tick(a);
  EXPECT_DOUBLE_EQ(w.vx, 1.5);
  w.inputX = static_cast<int8_t>(-w.facing);
  Tick(a);
  EXPECT_EQ(w.moveNumber, WM::FlyBack);
  Tick(a);
  EXPECT_DOUBLE_EQ(w.vx, -1.5);
  const int32_t left = w.flightTimer;
  w.inputX = 0;
  Tick(a);
  EXPECT_EQ(w.moveNumber, WM::Hover);
  EXPECT_EQ(w.frame, 7);
  EXPECT_EQ(w.flightTimer, left - 1);
}

// D in the rise does nothing; in the hover it ends the flight at the next
// tick; in the flying moves too; a knock-out of the opponent ends it.
TEST_F(WoldaneFlight, DAndAKnockOutEndTheFlight) {
  {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    ASSERT_TRUE(PressD(a));
    Tick(a, 3);
    PressD(a);
    EXPECT_EQ(w.frameTimer, 3);  // no new take-off
    w.buttonPressed[3] = 1;
    a.Tick();
    w.buttonPressed[3] = 0;
    EXPECT_EQ(w.flightTimer, 1000);
    while (w.frame < 7) Tick(a);
    w.buttonPressed[3] = 1;
    a.Tick();
    w.buttonPressed[3] = 0;
    EXPECT_EQ(w.flightTimer, 0);
    EXPECT_EQ(w.moveNumber, WM::Hover);
    a.Tick();
    EXPECT_EQ(w.moveNumber, M::Fall);
  }
  {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    ToHover(a);
    a.other().life = 0;
    a.Tick();
    EXPECT_EQ(w.moveNumber, M::Fall);
  }
}

// Steered down to the ground, the fighter stands; the selection ends the
// flight there and the hover falls the same tick.
TEST_F(WoldaneFlight, TheGroundEndsIt) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  ToHover(a);
  w.inputY = 1;
  int n = 0;
  while (w.moveNumber == WM::Hover && n++ < 500) Tick(a);
  EXPECT_EQ(w.moveNumber, M::Fall);
  Tick(a, 2);
  EXPECT_EQ(w.flightTimer, 0);
  EXPECT_TRUE(PressD(a));  // and D takes off again
}

// Air specials and air normals hang in flight and hover again; out of
// flight they fall. An air normal's landing ends the flight.
TEST_F(WoldaneFlight, AirMovesHoverAgainWhileItLasts) {
  for (uint16_t move : {WM::AirTrapA, WM::AirField, WM::AirA, WM::AirC}) {
    for (bool flying : {true, false}) {
      WoldaneArena a(Folder());
      WoldaneCharacter& w = a.w();
      w.y = -400;
      w.vy = -1.0;
      w.vx = 1.0;
      w.ay = 0.04;
      w.flightTimer = flying ? 400 : -1;
      a.Start(move);
      a.Tick();
      if (flying && move < M::FirstSpecial) {
        EXPECT_DOUBLE_EQ(w.vy, -0.975) << move;  // braking, no gravity
      } else if (move > M::FirstSpecial) {
        EXPECT_EQ(w.vy, 0) << move;  // specials hang still
      }
      a.TicksIn(move);
      EXPECT_EQ(w.moveNumber, flying ? WM::Hover : M::Fall) << move << flying;
      if (flying) {
        EXPECT_EQ(w.frame, 7) << move;
        EXPECT_EQ(w.flightTimer, 400) << move;  // attacks use no flight time
        EXPECT_LT(w.y, -370) << move;
      }
    }
  }
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  w.y = -2;
  w.vy = 3.0;
  w.flightTimer = 400;
  a.Start(WM::AirB);
  a.Tick();
  EXPECT_EQ(w.moveNumber, M::Land);
  EXPECT_EQ(w.flightTimer, 0);
}

// The skeleton's moves in flight: an air recovery lands into a new take-off,
// an air just guard's touch-down ends the flight.
TEST_F(WoldaneFlight, RecoveryLandsIntoATakeOff) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  w.flightTimer = 300;
  w.y = -5;
  a.Start(M::AirRecoverForward);
  a.TicksIn(M::AirRecoverForward);
  EXPECT_EQ(w.moveNumber, WM::Hover);
  EXPECT_EQ(w.frame, 0);
  a.Tick();
  EXPECT_EQ(w.flightTimer, 1000);

  w.y = -3;
  w.vy = 4;
  w.flightTimer = 300;
  a.Start(M::JustGuardAir);
  a.Tick();
  w.opponentFreeze = 0;
  a.Tick();
  EXPECT_EQ(w.moveNumber, M::JustGuardCrouch);
  EXPECT_EQ(w.flightTimer, 0);
}

// An air dash released in flight hovers again; held 120 ticks it falls.
TEST_F(WoldaneFlight, AirDashExits) {
  for (int8_t held : {int8_t{0}, int8_t{1}}) {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    a.other().x = 600;
    w.y = -150;
    w.flightTimer = 500;
    w.inputX = held;
    a.Start(M::AirDash);
    EXPECT_EQ(a.TicksIn(M::AirDash), held ? 120 : 40);
    EXPECT_EQ(w.moveNumber, held ? M::Fall : WM::Hover);
    EXPECT_EQ(w.flightTimer, held ? 380 : 460);
  }
}

}  // namespace
