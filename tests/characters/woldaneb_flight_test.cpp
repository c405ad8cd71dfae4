// woldaneB's class frame and its flight on its sample animations: the
// class fields' hash and resets, the skeleton values it sets, D
// taking off and the boost gauge paying one point a tick (in hitstop too),
// the ways out of the flight, and the moves that hover again.
#include "core/state_hash.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;

class WoldaneBFlight : public WoldaneTest, protected Flight<WoldaneBCharacter> {
 protected:
  // The take-off pays from a full gauge.
  static void ToHover(WoldaneBArena& a) {
    a.w().boostGauge = 1000;
    Flight::ToHover(a);
  }
};

TEST_F(WoldaneBFlight, ClassValuesAndResets) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  const SkeletonParams& p = w.Skeleton();
  EXPECT_EQ(p.walkLoopFrame[0], 2);
  EXPECT_DOUBLE_EQ(p.jumpVy, -3.0);
  EXPECT_DOUBLE_EQ(p.jumpAy, 0.043);
  EXPECT_EQ(p.jumpEndBack[0], 0);  // JumpUp falls
  EXPECT_EQ(p.jumpEndBack[1], 2);
  EXPECT_EQ(p.jumpEndBack[2], 2);
  EXPECT_EQ(p.airJumpEndBack[0], 0);
  EXPECT_EQ(p.airJumpEndBack[1], 2);
  EXPECT_EQ(p.airJumpEndBack[2], 0);
  EXPECT_DOUBLE_EQ(p.dropInVx, 0.6);
  EXPECT_TRUE(p.blownAwayPoseByDirection);
  EXPECT_EQ(p.getUpEnd, M::Stand);

  // Each class field is in the hash, and ResetForMatch clears it.
  int32_t WoldaneBCharacter::*fields[] = {
      &WoldaneBCharacter::flightActive, &WoldaneBCharacter::cinematicState,
      &WoldaneBCharacter::cinematicSignal, &WoldaneBCharacter::sharedFacing};
  w.ResetForMatch();
  const uint64_t plain = HashFighter(w);
  for (int32_t WoldaneBCharacter::*field : fields) {
    w.*field = 1;
    EXPECT_NE(HashFighter(w), plain);
    w.ResetForMatch();
    EXPECT_EQ(w.*field, 0);
    EXPECT_EQ(HashFighter(w), plain);
  }
  const std::unique_ptr<CharacterBase> fresh = w.CreateFresh();
  EXPECT_NE(dynamic_cast<WoldaneBCharacter*>(fresh.get()), nullptr);
}

// Every tick but 47, 96, 150..158, 163..166, 171 and 178 draws plain.
TEST_F(WoldaneBFlight, MovesThatKeepADashsBlend) {
  for (uint16_t m : {M::Stand, M::WalkForward, M::Fall, M::AirHit, M::Down, M::BoostCancel,
                     BM::ClassFall, uint16_t{120}}) {
    WoldaneBArena a(Folder());
    a.Start(m);
    a.w().drawMode = DrawMode::Distort;
    a.Tick();
    EXPECT_EQ(a.w().drawMode, DrawMode::Plain) << m;
  }
  for (uint16_t m : {M::StandGuardLight, M::AirGuard, M::AirRecoverForward, M::GetUp}) {
    WoldaneBArena a(Folder());
    a.Start(m);
    a.w().y = m == M::AirGuard || m == M::AirRecoverForward ? -100 : 0;
    a.w().drawMode = DrawMode::Distort;
    a.Tick();
    EXPECT_EQ(a.w().drawMode, DrawMode::Distort) << m;
  }
}

TEST_F(WoldaneBFlight, TakeOffNeedsBoostAndTheGaugePaysEachTick) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.boostGauge = 499;
  EXPECT_FALSE(PressD(a));
  w.boostGauge = 500;
  ASSERT_TRUE(PressD(a));
  Tick(a);  // the first tick sets the flag; the drain starts after it
  EXPECT_EQ(w.flightActive, 1);
  EXPECT_DOUBLE_EQ(w.boostGauge, 500);
  EXPECT_EQ(w.airJumpUsed, 1);
  EXPECT_DOUBLE_EQ(w.vy, -2.5 + 0.035);
  Tick(a);
  EXPECT_DOUBLE_EQ(w.boostGauge, 499);
  // In hitstop the move stands still, the gauge still pays.
  w.hitstop = 5;
  const uint16_t frame = w.frame;
  const uint16_t timer = w.frameTimer;
  w.PreUpdate();
  w.UpdateMove();
  EXPECT_DOUBLE_EQ(w.boostGauge, 498);
  EXPECT_EQ(w.frame, frame);
  EXPECT_EQ(w.frameTimer, timer);
  w.hitstop = 0;
  // A fraction runs below 0 and clears the flag in the same tick.
  w.boostGauge = 0.5;
  w.PreUpdate();
  EXPECT_DOUBLE_EQ(w.boostGauge, -0.5);
  EXPECT_EQ(w.flightActive, 0);
  w.PreUpdate();
  EXPECT_DOUBLE_EQ(w.boostGauge, -0.5);
}

TEST_F(WoldaneBFlight, AFullGaugeHoversAThousandTicksThenFalls) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.boostGauge = 1000;
  ASSERT_TRUE(PressD(a));
  int ticks = 0;
  while (w.flightActive > 0 || ticks == 0) {
    Tick(a);
    ++ticks;
    ASSERT_LT(ticks, 2000);
  }
  EXPECT_EQ(ticks, 1001);  // the take-off tick and 1000 paid ticks
  EXPECT_LE(w.boostGauge, 0);
  Tick(a);
  EXPECT_EQ(w.moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(w.ay, 0.035);
}

// A fall that inherited no gravity (an air attack of a flight that ran dry
// ends in Fall with vy and ay 0) takes 0.035 after its first tick and
// lands, in Fall and in the class fall alike; a fall with gravity keeps it.
TEST_F(WoldaneBFlight, AFallWithoutGravityGetsItAndLands) {
  struct Case {
    uint16_t move;
    double ay;
    double after;
  };
  for (const Case& c : {Case{M::Fall, 0, 0.035}, Case{BM::ClassFall, 0, 0.035},
                        Case{M::Fall, 0.02, 0.02}}) {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    a.Start(c.move);
    w.y = -86;
    w.vx = w.vy = 0;
    w.ay = c.ay;
    Tick(a);
    EXPECT_DOUBLE_EQ(w.vy, c.ay) << c.move << ": the new gravity counts from the next tick";
    EXPECT_DOUBLE_EQ(w.ay, c.after) << c.move;
    int n = 0;
    while (w.y < 0 && n++ < 1000) Tick(a);
    EXPECT_EQ(w.moveNumber, M::Land) << c.move;
  }
}

TEST_F(WoldaneBFlight, SteeringTheCeilingAndTheFlyingMoves) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  ToHover(a);
  w.inputY = -1;
  Tick(a);
  EXPECT_DOUBLE_EQ(w.vy, -1.0);
  w.y = -361;
  Tick(a);
  EXPECT_EQ(w.vy, 0);  // no climbing above 360 px
  w.inputY = 1;
  Tick(a);
  EXPECT_DOUBLE_EQ(w.vy, 1.0);  // sinking still works
  w.inputY = 0;
  w.inputX = w.facing;
  Tick(a);
  EXPECT_EQ(w.moveNumber, BM::FlyForward);
  Tick(a);
  EXPECT_DOUBLE_EQ(w.vx, 1.5);
  w.inputX = static_cast<int8_t>(-w.facing);
  Tick(a);
  EXPECT_EQ(w.moveNumber, BM::FlyBack);
  w.inputX = 0;
  Tick(a);
  Tick(a);
  EXPECT_EQ(w.moveNumber, BM::Hover);
  EXPECT_EQ(w.frame, 7);
}

// D during the rise does nothing, in the hover it ends the flight one tick
// later, in 180/181 at once; a defeated opponent and the ground end it too.
TEST_F(WoldaneBFlight, WaysOutOfTheFlight) {
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    w.boostGauge = 1000;
    ASSERT_TRUE(PressD(a));
    Tick(a);
    w.buttonPressed[3] = 1;
    w.UpdateMove();
    EXPECT_EQ(w.flightActive, 1);  // the rise
    w.buttonPressed[3] = 0;
    while (w.frame < 7) Tick(a);
    w.buttonPressed[3] = 1;
    w.UpdateMove();
    w.buttonPressed[3] = 0;
    EXPECT_EQ(w.flightActive, 0);
    EXPECT_EQ(w.moveNumber, BM::Hover);
    w.UpdateMove();
    EXPECT_EQ(w.moveNumber, M::Fall);
  }
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    ToHover(a);
    w.inputX = w.facing;
    Tick(a);
    ASSERT_EQ(w.moveNumber, BM::FlyForward);
    w.buttonPressed[3] = 1;
    w.UpdateMove();
    EXPECT_EQ(w.moveNumber, M::Fall);
    EXPECT_DOUBLE_EQ(w.ay, 0.035);
  }
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    ToHover(a);
    w.inputX = static_cast<int8_t>(-w.facing);
    Tick(a);
    ASSERT_EQ(w.moveNumber, BM::FlyBack);
    a.other().life = 0;
    w.UpdateMove();
    EXPECT_EQ(w.moveNumber, M::Fall);
  }
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    ToHover(a);
    w.inputY = 1;
    int n = 0;
    while (w.moveNumber != M::Land && w.moveNumber != M::StandUp && n++ < 1000) Tick(a);
    EXPECT_EQ(w.flightActive, 0);  // the ground ends it
  }
}

// In flight the recovery touches down into a new take-off, the air dash
// toward the opponent starts just above the ground and its released end
// hovers again; an air normal lands and ends the flight.
TEST_F(WoldaneBFlight, AirMovesInFlight) {
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    w.flightActive = 1;
    w.boostGauge = 1000;
    a.Start(M::AirRecoverForward);
    w.y = -20;
    int n = 0;
    while (w.moveNumber == M::AirRecoverForward && n++ < 500) Tick(a);
    EXPECT_EQ(w.moveNumber, BM::Hover);
    EXPECT_EQ(w.frame, 0);
  }
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    ToHover(a);
    w.y = -10;
    w.command = 1;  // the tap toward the opponent at x 400
    w.StartMoveFromInput();
    ASSERT_EQ(w.moveNumber, M::AirDash);
    w.command = 99;
    int n = 0;
    while (w.moveNumber == M::AirDash && n++ < 200) Tick(a);
    EXPECT_EQ(n, 40);  // released: 40 ticks
    EXPECT_EQ(w.moveNumber, BM::Hover);
    EXPECT_EQ(w.frame, 7);
  }
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    ToHover(a);
    w.y = -3;
    w.vy = 0;
    w.buttonPressed[0] = 1;
    w.StartMoveFromInput();
    w.buttonPressed[0] = 0;
    ASSERT_EQ(w.moveNumber, WoldaneMove::AirA);
    w.inputY = 1;
    int n = 0;
    while (w.moveNumber == WoldaneMove::AirA && n++ < 200) {
      w.vy = 1.0;  // sinking into the ground
      Tick(a);
    }
    EXPECT_EQ(w.moveNumber, M::Land);
    EXPECT_EQ(w.flightActive, 0);
  }
}

// 68/69: a steep flight shows frame 1 on, a flat one holds frame 0.
TEST_F(WoldaneBFlight, SteepFlightFrameRule) {
  for (const bool steep : {false, true}) {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    a.Start(M::BlownAway);
    w.y = -100;
    w.hitVx = steep ? -1.0 : -3.0;
    w.hitVy = steep ? -3.0 : -1.0;
    for (int i = 0; i < 6; ++i) a.Tick();
    EXPECT_EQ(w.frame == 0, !steep) << steep;
  }
}

}  // namespace
