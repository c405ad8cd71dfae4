// A class's flight mode on the shared layer: air rows that brake in flight,
// land out of it and hover again at their end, and the skeleton's exits of
// a flying fighter. A class that never flies keeps the common forms.
#include <gtest/gtest.h>

#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
using skeleton_fixture::Probe;
namespace M = MoveNumber;

// A probe that flies while `flying`; its move 200 is one interpreter row.
class Flyer : public Probe {
 public:
  using Probe::Probe;
  bool ClassMove(MoveTick& t) override {
    if (moveNumber != 200) return false;
    RunNormalRow(t, row);
    return true;
  }
  bool InFlight() const override { return flying; }
  void EndFlight() override {
    flying = false;
    ++ended;
  }
  NormalRow row;
  bool flying = false;
  int ended = 0;
};

class FlightArena : public Arena {
 public:
  FlightArena() {
    Replace<Flyer>();
    Frames(200, 4, 3);
    f().y = -150;
  }
  Flyer& f() { return *static_cast<Flyer*>(fighter[0]); }
};

NormalRow AirRow() {
  NormalRow r;
  r.move = 200;
  r.air = true;
  r.flightBrake = 0.025;
  r.exit = NormalRow::Exit::Fall;
  return r;
}

TEST(FlightMode, AirRowBrakesInFlightAndHoversAtItsEnd) {
  FlightArena a;
  Flyer& f = a.f();
  f.row = AirRow();
  f.flying = true;
  f.vx = 1.0;
  f.vy = -0.12;
  f.ay = 0.04;
  a.Start(200);
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vx, 0.975);
  EXPECT_EQ(f.vy, 0);  // within 0.1 of rest: stopped, no gravity
  a.TicksIn(200);
  EXPECT_EQ(f.moveNumber, 179);
  EXPECT_EQ(f.frame, 7);
  EXPECT_EQ(f.ended, 0);
}

TEST(FlightMode, AirRowOutOfFlightFallsAndALandingEndsTheFlight) {
  FlightArena a;
  Flyer& f = a.f();
  f.row = AirRow();
  f.vx = 1.0;
  f.vy = -0.12;
  f.ay = 0.04;
  a.Start(200);
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vx, 1.0);
  EXPECT_DOUBLE_EQ(f.vy, -0.08);
  a.TicksIn(200);
  EXPECT_EQ(f.moveNumber, M::Fall);

  FlightArena b;
  Flyer& g = b.f();
  g.row = AirRow();
  g.flying = true;
  g.y = -1;
  g.vy = 2.0;
  b.Start(200);
  b.Tick();
  EXPECT_EQ(g.moveNumber, M::Land);
  EXPECT_FALSE(g.flying);
  EXPECT_EQ(g.ended, 1);
}

// Frames 2 and 3 three times: the effect of entering frame 2 comes once,
// and each repeat arms the attack afresh.
TEST(FlightMode, RowRepeatReArmsAndDoesNotEnterItsFrameAgain) {
  FlightArena a;
  Flyer& f = a.f();
  NormalRow& r = f.row;
  r.move = 200;
  r.reArm = NormalRow::ReArm::Never;
  r.effect.frame = 2;
  r.effect.onEnter = true;
  r.effect.voice = 4;
  r.repeatFrame = 4;
  r.repeatTo = 2;
  r.repeats = 2;
  r.repeatReArms = true;
  a.Frames(200, 6, 3);
  f.y = 0;
  a.Start(200);
  int voices = 0, cleared = 0;
  while (f.moveNumber == 200) {
    f.voiceRequest = kNoSound;
    f.attackResult = AttackResult::Hit;
    a.Tick();
    voices += f.voiceRequest == 4;
    cleared += f.moveNumber == 200 && f.attackResult == AttackResult::None;
  }
  EXPECT_EQ(voices, 1);
  EXPECT_EQ(cleared, 2);
}

TEST(FlightMode, SkeletonExitsOfAFlyingFighter) {
  struct Case {
    uint16_t move;
    bool flying;
    uint16_t after;
    uint16_t frame;
  };
  // A recovery landing takes off again; a just guard's or air boost
  // cancel's fall hovers.
  const Case cases[] = {
      {M::AirRecoverForward, true, 179, 0},  {M::AirRecoverForward, false, M::Land, 0},
      {M::JustGuardAir, true, 179, 7},       {M::JustGuardAir, false, M::Fall, 0},
      {M::AirBoostCancel, true, 179, 7},     {M::AirBoostCancel, false, M::Fall, 0},
  };
  for (const Case& c : cases) {
    FlightArena a;
    Flyer& f = a.f();
    const bool recovery = c.move == M::AirRecoverForward;
    a.Frames(c.move, recovery ? 3 : 1, recovery ? 200 : 1);
    f.flying = c.flying;
    f.y = recovery ? -1 : -200;
    a.Start(c.move);
    a.TicksIn(c.move);
    EXPECT_EQ(f.moveNumber, c.after) << c.move << " " << c.flying;
    EXPECT_EQ(f.frame, c.frame) << c.move;
  }
  // The just guard's touch-down ends the flight.
  FlightArena a;
  Flyer& f = a.f();
  a.Frames(M::JustGuardAir, 3, 5);
  f.flying = true;
  f.y = -1;
  f.vy = 3;
  a.Start(M::JustGuardAir);
  a.Tick();
  f.opponentFreeze = 0;  // the motion comes back, and with it the ground
  a.Tick();
  EXPECT_EQ(f.moveNumber, M::JustGuardCrouch);
  EXPECT_EQ(f.ended, 1);
}

}  // namespace
