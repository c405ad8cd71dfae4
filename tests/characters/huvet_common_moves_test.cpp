// huvet's own forms of the shared moves, on fighters driven by hand: the
// dash and its stops, the back dash, the jumps out of a dash, the air dashes,
// the air just guard and Down.
#include <gtest/gtest.h>

#include "characters/huvet/huvet.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

// The dash stops after 80 ticks with forward held, 60 without, a tick later
// when that tick wraps the animation back by three frames.
TEST(HuvetDash, StopsByTicksAndOneLaterOnAWrap) {
  struct Case {
    int frames, duration;
    bool forward;
    int ticks;
  };
  const Case cases[] = {{7, 10, true, 80}, {7, 10, false, 60}, {7, 2, true, 81}, {8, 3, false, 61}};
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    a.Frames(M::Dash, c.frames, c.duration);
    h.inputX = c.forward ? h.facing : 0;
    a.Start(M::Dash);
    EXPECT_EQ(a.TicksIn(M::Dash), c.ticks) << c.frames << "x" << c.duration << " " << c.forward;
    EXPECT_EQ(h.moveNumber, M::DashStop);
  }
}

TEST(HuvetDash, KeepsItsEntrySpeedUntilFrameFour) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(M::Dash, 7, 2);
  h.vx = 0.5;
  h.vy = 1;
  a.Start(M::Dash);
  a.Tick();
  EXPECT_EQ(h.vx, 0.5);
  EXPECT_EQ(h.vy, 0);
  EXPECT_EQ(h.dashMomentum, 1);
  while (h.frame < 4) a.Tick();
  EXPECT_EQ(h.vx, 0.5);
  a.Tick();
  EXPECT_EQ(h.vx, 1.2);
}

TEST(HuvetDash, JumpsOutWithTheDashsMomentum) {
  struct Case {
    int8_t stick;  // along facing
    uint16_t jump;
    double vx;
    uint8_t momentum;
  };
  const Case cases[] = {{0, M::JumpUp, 0.3, 0}, {1, M::JumpForward, 1.1, 0},
                        {-1, M::JumpBack, -0.7, 1}};
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    a.other().x = 100;  // behind: a turning jump would turn
    a.Frames(M::Dash, 7, 2);
    a.Frames(c.jump, 5, 3);
    a.Start(M::Dash);
    a.Tick(2);
    h.inputY = -1;
    h.inputX = static_cast<int8_t>(c.stick * h.facing);
    a.Tick();
    ASSERT_EQ(h.moveNumber, c.jump);
    h.inputY = 0;
    h.inputX = 0;
    while (!(h.frame == 2 && h.frameTimer == 0)) a.Tick();
    a.Tick();
    EXPECT_EQ(h.vx, c.vx) << c.jump;
    EXPECT_EQ(h.vy, -2.35) << c.jump;
    EXPECT_EQ(h.dashMomentum, c.momentum) << c.jump;
    EXPECT_EQ(h.facing, 1) << c.jump;
  }
}

TEST(HuvetDash, BackDashSlidesForSeventyEightTicks) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(M::BackDash, 3, 5);
  h.dashMomentum = 1;
  a.Start(M::BackDash);
  a.Tick();
  EXPECT_DOUBLE_EQ(h.vx, -3.06);
  EXPECT_EQ(h.dashMomentum, 0);
  EXPECT_EQ(a.TicksIn(M::BackDash) + 1, 78);
  EXPECT_EQ(h.moveNumber, M::Stand);
  EXPECT_EQ(h.vx, 0);
}

// Level air dashes: released from the 40th tick, held until the 120th; the
// fall keeps its direction on the stage when the fighter has crossed over.
TEST(HuvetDash, AirDashesFlyLevelAndFallTheSameWay) {
  struct Case {
    uint16_t move;
    bool held;
    double x;  // the opponent is at 400
    int ticks;
    int8_t facing;
    double vx;
  };
  const Case cases[] = {{M::AirDash, false, 200, 40, 1, 1.3},
                        {M::AirDash, true, 200, 120, 1, 1.3},
                        {M::AirDash, false, 500, 40, -1, -1.3},
                        {M::AirBackDash, true, 200, 120, 1, -0.9}};
  for (const Case& c : cases) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    a.Frames(c.move, 3, 4);
    h.x = c.x;
    h.y = -100;
    h.ay = 0.05;
    h.inputX = c.held ? static_cast<int8_t>(c.move == M::AirDash ? 1 : -1) : 0;
    a.Start(c.move);
    a.Tick();
    EXPECT_EQ(h.vy, 0);
    const double y = h.y;
    EXPECT_EQ(a.TicksIn(c.move) + 1, c.ticks) << c.move << " " << c.held;
    EXPECT_EQ(h.y, y) << "level flight";
    EXPECT_EQ(h.moveNumber, M::Fall);
    EXPECT_EQ(h.facing, c.facing);
    EXPECT_EQ(h.vx, c.vx);
    EXPECT_EQ(h.ay, 0.03);
  }
}

TEST(HuvetJustGuardAir, TouchesDownIntoTheCrouchingOneAtItsFrame) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(M::JustGuardAir, 4, 5);
  a.Frames(M::JustGuardCrouch, 4, 5);
  h.y = -8;
  h.vx = 0.5;
  h.vy = 1.0;
  a.Start(M::JustGuardAir);
  a.Tick();
  EXPECT_EQ(h.opponentFreeze, 60);
  EXPECT_EQ(h.ay, 0.035);
  h.opponentFreeze = 0;
  uint16_t frame = 0;
  for (int i = 0; i < 30 && h.moveNumber == M::JustGuardAir; ++i) {
    frame = h.frame;
    a.Tick();
  }
  EXPECT_EQ(h.moveNumber, M::JustGuardCrouch);
  EXPECT_GT(frame, 0);
  EXPECT_EQ(h.frame, frame);
  EXPECT_EQ(h.y, 0);
}

TEST(HuvetJustGuardAir, EndsInTheAirTurningBeforeItsFall) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(M::JustGuardAir, 2, 3);
  h.x = 500;  // past the opponent at 400, still facing right
  h.y = -200;
  a.Start(M::JustGuardAir);
  a.Tick();
  h.opponentFreeze = 0;
  a.TicksIn(M::JustGuardAir);
  EXPECT_EQ(h.moveNumber, M::Fall);
  EXPECT_EQ(h.facing, -1);
}

TEST(HuvetDown, GetsUpInTheHundredthTickWithLifeLeft) {
  for (int32_t life : {100, 0}) {
    Arena a;
    HuvetCharacter& h = a.Replace<HuvetCharacter>();
    a.Frames(M::Down, 2, 150);
    h.life = life;
    h.dashMomentum = 1;
    a.Start(M::Down);
    a.Tick();
    EXPECT_EQ(h.dashMomentum, 0);
    EXPECT_EQ(a.TicksIn(M::Down) + 1, life > 0 ? 100 : 300) << life;
    EXPECT_EQ(h.moveNumber, M::GetUp);
  }
}

}  // namespace
