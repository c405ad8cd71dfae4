// woldaneB's computer player (woldane's, with woldaneB's rules): whole
// matches to a decision at every strength against pelm and woldaneB; and
// single calls where its rules differ from woldane's.
#include "tests/characters/cpu_match.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;
namespace WM = WoldaneMove;

using cpu_match::Match;

class WoldaneBCpuMatch : public WoldaneTest, public ::testing::WithParamInterface<Match> {};

TEST_P(WoldaneBCpuMatch, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kWoldaneBId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, WoldaneBCpuMatch,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kWoldaneBId, "WoldaneB"}})),
                         cpu_match::MatchName);

class WoldaneBCpuStep : public WoldaneTest {};

// The dash plans only dash in from a free move, plan 12 only crouches into
// A; none of them moves on to an attack out of the dash.
TEST_F(WoldaneBCpuStep, PlansOnlyDashIn) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.cpuLevel = 0;  // no chance passes
  w.facing = 1;
  struct Case {
    int32_t plan;
    uint16_t move;
    int command;
    int button;  // pressed, or -1
    int8_t stickY;
  };
  const Case cases[] = {
      {6, M::Stand, 1, -1, 0}, {8, M::WalkBack, 1, -1, 0}, {10, M::Crouch, 1, -1, 0},
      {6, M::Dash, 99, -1, 0}, {10, M::Dash, 99, -1, 0},   {12, M::Stand, 99, 0, 1},
      {12, WM::CrouchA, 99, -1, 0},
  };
  for (const Case& c : cases) {
    // Out of a free move the tick goes on to the later steps, whose draws
    // come from the process generator here: only the command is checked.
    w.moveNumber = c.move;
    w.frame = 1;
    w.frameTimer = 1;
    w.cpuPlan = c.plan;
    w.CpuThink();
    EXPECT_EQ(w.command, c.command) << c.plan << " " << c.move;
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(w.buttonPressed[b], b == c.button ? 1 : 0) << c.plan << " " << c.move;
    }
    if (c.button >= 0) {
      EXPECT_EQ(w.inputY, c.stickY);
    }
    if (c.command == 1 || c.button >= 0) {
      EXPECT_EQ(w.cpuPlan, c.plan) << c.plan << " " << c.move;  // the plan stays
    }
  }
}

// In flight the flight branch owns the tick: no plan acts, none is cleared.
TEST_F(WoldaneBCpuStep, FlightOwnsTheTick) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.cpuLevel = 4;
  w.moveNumber = BM::Hover;
  w.frame = 8;
  w.y = -250;
  w.flightActive = 1;
  w.cpuPlan = 6;
  int presses = 0, bobsDown = 0;
  for (int i = 0; i < 300; ++i) {
    w.CpuThink();
    presses += w.buttonPressed[0] + w.buttonPressed[1] + w.buttonPressed[2];
    bobsDown += w.inputY == 1;
    EXPECT_NE(w.command, 1);  // plan 6 never dashes in
  }
  EXPECT_EQ(presses, 0);  // 250 px above the opponent: out of every row
  EXPECT_GT(bobsDown, 250);
  EXPECT_TRUE(w.cpuPlan == 6 || w.cpuPlan == 4);
}

}  // namespace
