// woldane's computer player: whole matches to a decision at every strength
// against a computer pelm and a computer woldane of strength 2; and single
// calls: the flight branch that owns the tick, the reach, the plans, the
// draws made in order.
#include "tests/characters/cpu_match.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace WM = WoldaneMove;

using cpu_match::Match;

class WoldaneCpuMatch : public WoldaneTest, public ::testing::WithParamInterface<Match> {};

TEST_P(WoldaneCpuMatch, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kWoldaneId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, WoldaneCpuMatch,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kWoldaneId, "Woldane"}})),
                         cpu_match::MatchName);

// Single calls of the computer player on a fighter in a set state.
class WoldaneCpuStep : public WoldaneTest {
 protected:
  void SetUp() override {
    a_ = std::make_unique<WoldaneArena>(Folder());
    WoldaneCharacter& w = a_->w();
    w.cpuLevel = 4;
    w.facing = 1;
    a_->other().y = 0;
  }
  std::unique_ptr<WoldaneArena> a_;
};

// In flight the step owns the tick: a roll every tick, then (no row) the
// bob and the walking; nothing of the ground's plans.
TEST_F(WoldaneCpuStep, FlightOwnsTheTick) {
  WoldaneArena& a = *a_;
  WoldaneCharacter& w = a.w();
  w.moveNumber = WM::Hover;
  w.frame = 8;
  w.y = -250;
  w.flightTimer = 600;
  w.cpuPlan = 6;  // a plan set before the take-off waits
  int presses = 0, bobsUp = 0, bobsDown = 0;
  for (int i = 0; i < 400; ++i) {
    w.CpuThink();
    presses += w.buttonPressed[0] + w.buttonPressed[1] + w.buttonPressed[2];
    bobsUp += w.inputY == -1;
    bobsDown += w.inputY == 1;
  }
  EXPECT_EQ(presses, 0);  // 250 px above the opponent: out of every row
  EXPECT_EQ(bobsUp, 0);  // more than 200 apart: down again
  EXPECT_GT(bobsDown, 300);
  EXPECT_TRUE(w.cpuPlan == 6 || w.cpuPlan == 4);
  EXPECT_EQ(w.command, 99);
}

// Close to a grounded opponent in flight a roll below 50 presses A.
TEST_F(WoldaneCpuStep, FlightAttacksOften) {
  WoldaneArena& a = *a_;
  WoldaneCharacter& w = a.w();
  w.moveNumber = WM::Hover;
  w.frame = 8;
  w.y = -40;
  w.flightTimer = 600;
  a.other().x = w.x + 60;
  int presses = 0;
  for (int i = 0; i < 1000; ++i) {
    w.CpuThink();
    presses += w.buttonPressed[0];
  }
  EXPECT_GT(presses, 25);  // about one tick in twenty
  EXPECT_LT(presses, 90);
}

// The plans of the dash-in attacks walk from the dash to the attack.
TEST_F(WoldaneCpuStep, DashPlans) {
  WoldaneArena& a = *a_;
  WoldaneCharacter& w = a.w();
  w.cpuLevel = 0;  // no chance passes
  struct Case {
    int32_t plan;
    uint16_t move;
    int command;
    int button;  // pressed, or -1
    int32_t planAfter;
  };
  const Case cases[] = {
      {6, M::Stand, 1, -1, 6},  {6, M::Dash, 99, -1, 7},   {7, M::Dash, 99, 0, 7},
      {7, WM::DashA, 99, -1, 0}, {10, M::Stand, 1, -1, 10}, {11, M::Dash, 99, 2, 11},
      {12, M::Stand, 99, 0, 12}, {12, WM::CrouchA, 99, -1, 0},
  };
  for (const Case& c : cases) {
    w.moveNumber = c.move;
    w.frame = 1;
    w.frameTimer = 1;
    w.cpuPlan = c.plan;
    w.CpuThink();
    EXPECT_EQ(w.command, c.command) << c.plan << " " << c.move;
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(w.buttonPressed[b], b == c.button ? 1 : 0) << c.plan << " " << c.move;
    }
    EXPECT_EQ(w.cpuPlan, c.planAfter) << c.plan << " " << c.move;
  }
}

// Plan 4 jumps on the ground, then taps the air dash forward in the jump.
TEST_F(WoldaneCpuStep, PlanFourJumpsThenAirDashes) {
  WoldaneArena& a = *a_;
  WoldaneCharacter& w = a.w();
  w.cpuLevel = 0;
  w.cpuPlan = 4;
  w.CpuThink();
  EXPECT_EQ(w.inputY, -1);
  w.moveNumber = M::JumpForward;
  w.y = -30;
  w.CpuThink();
  EXPECT_EQ(w.command, 1);
  EXPECT_EQ(w.inputX, 0);
  EXPECT_EQ(w.inputY, 0);
  w.moveNumber = M::AirDash;
  w.CpuThink();
  EXPECT_EQ(w.cpuPlan, 0);
}

}  // namespace
