// The shared dash shapes: the skeleton's own dashes (the common values) on
// a bare RosterFighter, and the other shapes with class values.
#include <gtest/gtest.h>

#include <vector>

#include "characters/roster.h"
#include "tests/characters/seldrin_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
using skeleton_fixture::Probe;
namespace M = MoveNumber;

TEST(DashShapes, GroundRunStopsAfter60TicksOr120WithForwardHeld) {
  for (int8_t stick : {int8_t{0}, int8_t{1}}) {
    Arena a(RosterClass::Gorvane);
    CharacterBase& f = a.f();
    a.Frames(M::Dash, 6, 4);
    a.Frames(M::DashStop, 3, 10);
    f.inputX = stick;  // facing +1: 1 is forward
    a.Start(M::Dash);
    a.Tick(12);
    EXPECT_EQ(f.vx, 0);  // frames 0-2 are a start-up
    EXPECT_EQ(f.afterimage.count, 3);
    a.Tick();
    EXPECT_DOUBLE_EQ(f.vx, 2.0);
    EXPECT_EQ(f.dashMomentum, 1);
    EXPECT_EQ(a.TicksIn(M::Dash), (stick == 1 ? 120 : 60) - 13);
    EXPECT_EQ(f.moveNumber, M::DashStop);
    EXPECT_GE(f.frame, 0);
  }
}

// seldrin's run stops only in frames 0-3 and steps back 6 frames at its
// end: on data longer than that (10 frames and more) the step back lands
// past the stop frames, and the loop goes back into them instead.
TEST(DashShapes, RunThatStopsInItsFirstFramesStopsOnLongerData) {
  for (int frames : {8, 10, 16}) {
    SCOPED_TRACE(frames);
    seldrin_fixture::SeldrinArena a;
    CharacterBase& f = a.f();
    a.Frames(M::Dash, frames, 3);
    a.Frames(M::DashStop, 3, 10);
    a.Start(M::Dash);
    EXPECT_LE(a.TicksIn(M::Dash, 1000), 60 + 3 * frames);
    EXPECT_EQ(f.moveNumber, M::DashStop);
  }
}

TEST(DashShapes, GroundRunLoopsItsRunningFramesAndJumpsOutWithItsSpeed) {
  Arena a(RosterClass::Gorvane);
  CharacterBase& f = a.f();
  a.Frames(M::Dash, 6, 2);
  a.Frames(M::JumpForward, 6, 3);
  f.inputX = 1;
  a.Start(M::Dash);
  uint16_t highest = 0;
  for (int i = 0; i < 100; ++i) {
    a.Tick();
    highest = std::max(highest, f.frame);
  }
  EXPECT_EQ(highest, 4);  // an advance to 5 goes back to 3
  f.inputY = -1;
  a.Tick();
  EXPECT_EQ(f.moveNumber, M::JumpForward);
  a.Tick(10);
  EXPECT_DOUBLE_EQ(f.vx, 1.1);  // the take-off used the dash momentum
  EXPECT_EQ(f.dashMomentum, 0);
}

TEST(DashShapes, BackSlideEndsInIts78thTick) {
  Arena a(RosterClass::Gorvane);
  CharacterBase& f = a.f();
  a.Frames(M::BackDash, 4, 3);
  f.dashMomentum = 1;
  a.Start(M::BackDash);
  a.Tick();
  EXPECT_EQ(f.soundRequest, 17);
  EXPECT_DOUBLE_EQ(f.vx, -3.1 + 0.04);
  EXPECT_EQ(f.dashMomentum, 0);
  a.Tick(5);
  EXPECT_EQ(f.frame, 0);  // fast: the advance to frame 2 went back to 0
  EXPECT_EQ(a.TicksIn(M::BackDash), 78 - 6);
  EXPECT_EQ(f.moveNumber, M::Stand);
  EXPECT_EQ(f.vx, 0);
}

// A probe whose dashes are the shapes given to it, recording the exits of
// its air dash.
class ShapeProbe : public Probe {
 public:
  using Probe::Probe;
  bool ClassMove(MoveTick& t) override {
    switch (moveNumber) {
      case M::Dash:
        if (useHop) {
          HopDashMove(t, hop);
        } else {
          FlightDashMove(t, flight);
        }
        return true;
      case M::AirDash:
        exits.push_back(AirDashMove(t, air));
        return true;
      default:
        return false;
    }
  }
  bool useHop = false;
  HopDash hop;
  FlightDash flight;
  AirDash air;
  std::vector<AirDash::Exit> exits;
};

class ShapeArena : public Arena {
 public:
  ShapeArena() { Replace<ShapeProbe>(); }
  ShapeProbe& s() { return *static_cast<ShapeProbe*>(fighter[0]); }
};

TEST(DashShapes, AirDashReportsItsExitAndKeepsItsDirectionOverTheStage) {
  for (int8_t stick : {int8_t{0}, int8_t{1}}) {
    ShapeArena a;
    ShapeProbe& f = a.s();
    a.Frames(M::AirDash, 3, 4);
    f.y = -200;
    f.inputX = stick;
    a.other().x = 619;  // far enough not to be crossed
    a.Start(M::AirDash);
    EXPECT_EQ(a.TicksIn(M::AirDash), stick == 1 ? 120 : 40);
    EXPECT_EQ(f.exits.back(), stick == 1 ? AirDash::Exit::Held : AirDash::Exit::Released);
    EXPECT_EQ(f.moveNumber, M::Fall);
    EXPECT_DOUBLE_EQ(f.vx, 1.3);
    EXPECT_DOUBLE_EQ(f.ay, 0.03);
  }
  // Past the opponent the fighter turns, and the fall keeps going the same way.
  ShapeArena a;
  ShapeProbe& f = a.s();
  a.Frames(M::AirDash, 3, 4);
  f.y = -200;
  f.air.heldLimit = 1;  // "held" means forward, and forward is held at once
  f.air.held = AirDash::Held::Forward;
  f.inputX = 1;
  a.other().x = 150;
  a.Start(M::AirDash);
  a.Tick();
  EXPECT_EQ(f.exits.back(), AirDash::Exit::Held);
  EXPECT_EQ(f.facing, -1);
  EXPECT_DOUBLE_EQ(f.vx, -1.3);
}

// The drifting air dashes: their limits either way, and dust only when the
// class names its objects.
TEST(DashShapes, DriftAirDashLimitsAndItsOptionalDust) {
  struct Case {
    bool back;
    int8_t stick;  // facing +1: 1 forward, -1 back
    int ticks;
    int16_t dust;
  };
  const Case cases[] = {{false, 1, 100, 0}, {false, 0, 50, 0}, {true, -1, 120, 0},
                        {true, 0, 40, 0},   {false, 0, 50, 480}, {true, 0, 40, 480}};
  for (const Case& c : cases) {
    ShapeArena a;
    ShapeProbe& f = a.s();
    f.air = DriftAirDash(c.back, c.dust, c.dust);
    a.Frames(M::AirDash, 3, 4);
    f.y = -300;
    f.inputX = c.stick;
    a.other().x = 619;
    a.Start(M::AirDash);
    EXPECT_EQ(a.TicksIn(M::AirDash), c.ticks) << c.back << " " << int{c.stick};
    EXPECT_DOUBLE_EQ(f.vx, c.back ? -0.9 : 1.3);
    int live = 0;
    for (int i = 0; i < kObjectSlots; ++i) live += f.objectActive[i] != 0;
    if (c.dust == 0) {
      EXPECT_EQ(live, 0) << "no dust without objects";
    } else {
      EXPECT_GT(live, 0) << "the dust table's objects";
    }
  }
}

TEST(DashShapes, AirDashAccelerationsAndClamps) {
  ShapeArena a;
  ShapeProbe& f = a.s();
  AirDash& d = f.air;  // a dip: down first, then climbing, never slower than 0.5
  d.vx = 1.9;
  d.vy = 1.3;
  d.setsAy = true;
  d.ay = -0.038;
  d.setsAx = true;
  d.ax = -0.015;
  d.tickVx = -0.015;
  d.tickVy = -0.038;
  d.minSpeed = 0.5;
  d.minVy = -1.5;
  d.releasedLimit = 200;
  a.Frames(M::AirDash, 3, 4);
  f.y = -300;
  a.Start(M::AirDash);
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vx, 1.9 - 0.015);
  EXPECT_DOUBLE_EQ(f.vy, 1.3 - 0.038);
  EXPECT_DOUBLE_EQ(f.ay, -0.038);
  a.Tick(150);
  EXPECT_DOUBLE_EQ(f.vx, 0.5);
  EXPECT_DOUBLE_EQ(f.vy, -1.5);
}

TEST(DashShapes, AirDashFallCanKeepTheDashSpeed) {
  for (double opponentX : {619.0, 150.0}) {
    ShapeArena a;
    ShapeProbe& f = a.s();
    f.air.vx = 1.9;
    f.air.setsAx = true;
    f.air.ax = -0.015;
    f.air.tickVx = -0.015;
    f.air.fallKeepsVx = true;
    f.air.releasedLimit = 10;
    a.Frames(M::AirDash, 3, 4);
    f.y = -300;
    a.other().x = opponentX;
    a.Start(M::AirDash);
    a.Tick(10);
    ASSERT_EQ(f.moveNumber, M::Fall);
    // Ten ticks of -0.015 from 1.9; turned round past the opponent, negated.
    double vx = 1.9;
    for (int i = 0; i < 10; ++i) vx += -0.015;
    EXPECT_DOUBLE_EQ(f.vx, opponentX > 300 ? vx : -vx);
    EXPECT_DOUBLE_EQ(f.ay, 0.03);
  }
}

// A hop toward the opponent that loops frames 3-4 in the air, touches down
// into frame 5 and ends in Crouch.
HopDash ForwardHop() {
  HopDash h;
  h.afterimage = 3;
  h.vx = 2.5;
  h.vy = -0.3;
  h.ay = 0.02;
  h.gravityFrom = 3;
  h.touchFrom = 3;
  h.touchTo = 4;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Motion;
  h.touchSound = kNoSound;
  h.airLoopAt = 5;
  h.airLoopTo = 3;
  h.endMove = {M::Crouch, false};
  return h;
}

TEST(DashShapes, HopLoopsInTheAirTouchesDownAndEnds) {
  ShapeArena a;
  ShapeProbe& f = a.s();
  f.useHop = true;
  f.hop = ForwardHop();
  a.Frames(M::Dash, 7, 3);
  a.Start(M::Dash);
  a.Tick(6);
  EXPECT_EQ(f.vx, 0);
  a.Tick();  // the first tick of frame 2: take-off
  EXPECT_DOUBLE_EQ(f.vx, 2.5);
  EXPECT_LT(f.y, 0);
  int airborneFrameMax = 0;
  while (f.y < 0 && f.moveNumber == M::Dash) {
    a.Tick();
    if (f.y < 0) airborneFrameMax = std::max<int>(airborneFrameMax, f.frame);
  }
  EXPECT_EQ(airborneFrameMax, 4);  // frames 3-4 while in the air
  EXPECT_EQ(f.frame, 5);
  EXPECT_EQ(f.vx, 0);
  a.TicksIn(M::Dash);
  EXPECT_EQ(f.moveNumber, M::Crouch);
}

TEST(DashShapes, HopWhoseAnimationEndsInTheAirFallsOn) {
  ShapeArena a;
  ShapeProbe& f = a.s();
  f.useHop = true;
  f.hop = ForwardHop();
  f.hop.touchDown = HopDash::TouchDown::None;
  f.hop.airLoopAt = 0xFFFF;
  a.Frames(M::Dash, 4, 3);
  a.Start(M::Dash);
  a.TicksIn(M::Dash);
  EXPECT_EQ(f.moveNumber, M::Fall);  // not Crouch in mid-air
  EXPECT_LT(f.y, 0);
  EXPECT_DOUBLE_EQ(f.vx, 2.5);
}

// A hop backwards whose brake outlasts its flight: it touches down in place
// still moving, slides, and lands only once at rest; its last frame holds.
TEST(DashShapes, HopTouchingDownInPlaceSlidesUntilAtRest) {
  ShapeArena a;
  ShapeProbe& f = a.s();
  f.useHop = true;
  HopDash& h = f.hop;
  h.start = HopDash::Start::Stop;
  h.vx = -5.0;
  h.vy = -1.0;
  h.ay = 0;
  h.brake = 0.0625;
  h.gravityStep = 0.031;
  h.gravityFrom = 3;
  h.touchDown = HopDash::TouchDown::InPlace;
  h.touchStrict = true;
  h.touchFrom = 0;
  h.touchOnce = false;
  h.touchStop = HopDash::TouchStop::Vertical;
  h.touchSound = kNoSound;
  h.restMove = M::Land;
  h.restFrom = 3;
  h.end = HopDash::End::Hold;
  a.Frames(M::Dash, 4, 3);
  a.Start(M::Dash);
  bool slid = false;
  int ticks = 0;
  while (f.moveNumber == M::Dash && ticks < 500) {
    a.Tick();
    ++ticks;
    EXPECT_LE(f.frame, 3);
    if (f.y == 0 && f.frame == 3 && f.vx < 0) slid = true;
  }
  EXPECT_TRUE(slid);  // on the ground, still moving back
  EXPECT_EQ(f.moveNumber, M::Land);
  EXPECT_EQ(f.vx, 0);
  EXPECT_EQ(f.y, 0);
  // -5 braked by 1/16 from the take-off tick (frame 2's first) on.
  EXPECT_EQ(ticks, 6 + 80);
}

TEST(DashShapes, RisingGlideHasNoGravityAndFallsWithItsOwnSpeed) {
  ShapeArena a;
  ShapeProbe& f = a.s();
  FlightDash& g = f.flight;
  g.takeoff = FlightDash::Takeoff::OnEnter;
  g.takeoffFrame = 3;
  g.vx = 1.5;
  g.vy = -0.75;
  g.ay = 0;
  g.releasedLimit = 60;
  g.fallSetsVy = true;
  g.fallVy = -0.7;
  a.Frames(M::Dash, 5, 4);
  a.Start(M::Dash);
  a.Tick(12);  // entering frame 3
  EXPECT_EQ(f.soundRequest, 17);
  EXPECT_DOUBLE_EQ(f.vy, -0.75);
  a.Tick(20);
  EXPECT_DOUBLE_EQ(f.vy, -0.75);
  EXPECT_EQ(a.TicksIn(M::Dash), 60 - 32);
  EXPECT_EQ(f.moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(f.vx, 0.5);
  EXPECT_DOUBLE_EQ(f.vy, -0.7);
  EXPECT_DOUBLE_EQ(f.ay, 0.03);
}

TEST(DashShapes, HoveringFlightTakesOffOnlyFromTheGround) {
  for (double startY : {0.0, -30.0}) {
    ShapeArena a;
    ShapeProbe& f = a.s();
    f.flight.takeoff = FlightDash::Takeoff::FrameStart;
    f.flight.takeoffFrame = 3;
    f.flight.takeoffNeedsGround = true;
    a.Frames(M::Dash, 5, 3);
    f.y = startY;
    a.Start(M::Dash);
    a.Tick(10);  // the first tick of frame 3
    EXPECT_DOUBLE_EQ(f.vx, startY == 0 ? 1.8 : 0) << startY;
  }
}

// The flying classes' run: still for two frames, blended from frame 5 and
// distorted from 6, its last eight frames looping with the stop test
// skipped on the tick of the wrap, and a half-blended 178 that turns plain
// on reaching its frame 1.
TEST(DashShapes, BlendedRunDrawsByFrameAndStopsHalfBlended) {
  for (int8_t stick : {int8_t{0}, int8_t{1}}) {
    Arena a;
    Probe& f = a.me();
    f.params.dash = BlendedRunDash();
    f.params.dashStopPlainFrame = 1;
    a.Frames(M::Dash, 11, 3);
    a.Frames(M::DashStop, 3, 4);
    f.inputX = stick;
    f.vx = 0.7;
    a.Start(M::Dash);
    a.Tick();
    EXPECT_EQ(f.vx, 0);  // StopMotion
    EXPECT_EQ(f.afterimage.count, 0);
    a.Tick(6);  // the first tick of frame 2
    EXPECT_DOUBLE_EQ(f.vx, 1.5);
    a.Tick(8);
    EXPECT_EQ(f.drawMode, 0);
    a.Tick();  // frame 5
    EXPECT_EQ(f.drawMode, 1);
    a.Tick(3);  // frame 6
    EXPECT_EQ(f.drawMode, 3);
    // Frame 10 counts 3 ticks a pass; 24 (42 held) are reached on a wrap,
    // and the stop comes one tick later.
    EXPECT_EQ(a.TicksIn(M::Dash) + 19, stick == 1 ? 33 + 13 * 24 + 1 : 33 + 7 * 24 + 1);
    EXPECT_EQ(f.moveNumber, M::DashStop);
    EXPECT_EQ(f.drawMode, 1);
    a.Tick(3);
    EXPECT_EQ(f.drawMode, 1);
    a.Tick();  // the advance to frame 1
    EXPECT_EQ(f.drawMode, 0);
  }
}

TEST(DashShapes, BlendedBackHopDrawsByFrameAndTouchesDownIntoFrame12) {
  ShapeArena a;
  ShapeProbe& f = a.s();
  f.useHop = true;
  f.hop = BlendedBackHop();
  a.Frames(M::Dash, 13, 2);
  f.dashMomentum = 1;
  f.ay = 0.5;
  a.Start(M::Dash);
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vx, -2.5);
  EXPECT_DOUBLE_EQ(f.vy, -1.3 + 0.045);
  EXPECT_EQ(f.ay, 0);  // StopMotion, and the hop has its own gravity
  EXPECT_EQ(f.dashMomentum, 0);
  uint8_t modeAt[13] = {};
  int airborneFrameMax = 0;
  while (f.moveNumber == M::Dash) {
    a.Tick();
    if (f.moveNumber != M::Dash) break;
    if (f.frame < 13) modeAt[f.frame] = f.drawMode;
    if (f.y < 0) airborneFrameMax = std::max<int>(airborneFrameMax, f.frame);
  }
  EXPECT_EQ(modeAt[3], 0);
  EXPECT_EQ(modeAt[4], 1);
  EXPECT_EQ(modeAt[5], 3);
  EXPECT_EQ(modeAt[6], 3);
  EXPECT_EQ(modeAt[7], 1);
  EXPECT_EQ(modeAt[8], 0);
  EXPECT_EQ(airborneFrameMax, 11);  // frames 10 and 11 loop in the air
  EXPECT_EQ(f.moveNumber, M::StandUp);
  EXPECT_EQ(f.y, 0);
}

// The hovering ground dashes: toward ends 120 ticks held or 39 after the
// release; away 120 ticks in all or 19 after back was last held.
TEST(DashShapes, HoverDashLimitsEitherWay) {
  struct Case {
    bool back;
    int8_t stick;  // facing +1: 1 forward, -1 back
    int ticks;
    double fallVx;
  };
  const Case cases[] = {{false, 1, 120, 0.5}, {false, 0, 39, 0.5}, {true, -1, 120, -0.5},
                        {true, 0, 19, -0.5}};
  for (const Case& c : cases) {
    ShapeArena a;
    ShapeProbe& f = a.s();
    f.flight = HoverDash(c.back);
    a.Frames(M::Dash, 5, 3);
    f.inputX = c.stick;
    a.other().x = 619;
    a.Start(M::Dash);
    a.Tick();
    EXPECT_EQ(f.afterimage.count, c.back ? 0 : 3);
    EXPECT_EQ(a.TicksIn(M::Dash) + 1, c.ticks) << c.back << " " << int{c.stick};
    EXPECT_EQ(f.moveNumber, M::Fall);
    EXPECT_DOUBLE_EQ(f.vx, c.fallVx);
  }
}

}  // namespace
