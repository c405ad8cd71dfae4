// torvesk's computer player: whole matches to a decision at every strength
// against a computer pelm and a computer torvesk of strength 2; and single
// calls, the writes of single steps at strength 0 (no chance scaled by the
// strength succeeds) and at a strength high enough that every such chance
// does.
#include "tests/characters/cpu_match.h"
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace M = MoveNumber;
namespace TM = TorveskMove;
using cpu_match::Match;

constexpr uint8_t kPelmId = 1;

class TorveskCpuMatch : public TorveskTest, public ::testing::WithParamInterface<Match> {};

TEST_P(TorveskCpuMatch, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kTorveskId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, TorveskCpuMatch,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kTorveskId, "Torvesk"}})),
                         cpu_match::MatchName);

constexpr int kAny = -9;  // not checked

struct Case {
  const char* name;
  float level;
  uint16_t move;
  double y;
  double gap;  // the opponent this far in front
  uint16_t opponentMove;
  int32_t plan;
  double boost;
  // Expected writes.
  int command;
  int buttonA;
  int inputY;
  int planAfter;
};

const Case kCases[] = {
    // Step 5.2's second row stores 3 in A's entry: crouching, no press.
    {"early just guard, far", 1000, M::JustGuardStand, 0, 100, TM::CloseStandB, 0, 0, 99, 3, 1,
     kAny},
    {"early just guard, near", 1000, M::JustGuardStand, 0, 30, TM::CloseStandB, 0, 0, 99, 1, 1,
     kAny},
    {"plan 6 dashes in", 0, M::Stand, 0, 200, M::Stand, 6, 0, 1, 0, kAny, 6},
    {"plan 6 in the dash", 0, M::Dash, 0, 200, M::Stand, 6, 0, 99, 0, kAny, 7},
    {"plan 7 presses A", 0, M::Dash, 0, 200, M::Stand, 7, 0, 99, 1, kAny, 7},
    {"plan 7 ends in 230", 0, TM::DashA, 0, 200, M::Stand, 7, 0, 99, 0, kAny, 0},
    {"plan 4 holds up", 0, M::Stand, 0, 200, M::Stand, 4, 0, kAny, 0, -1, kAny},
    {"plan 4 taps for the air dash", 0, M::JumpUp, -50, 200, M::Stand, 4, 0, 1, 0, 0, 4},
    {"boost cancel of a guarded rising strike", 1000, TM::RisingA, 0, 60, M::StandGuardLight,
     0, 600, 52, 0, kAny, kAny},
    {"a plan ends in a hit reaction", 0, M::Stagger, 0, 200, M::Stand, 5, 0, kAny, kAny, kAny,
     0},
};

TEST(TorveskCpu, StepsWriteTheirInputs) {
  for (const Case& c : kCases) {
    TorveskArena a;
    TorveskCharacter& t = a.t();
    CharacterBase& o = *a.fighter[1];
    t.cpuLevel = c.level;
    t.moveNumber = c.move;
    t.ResetMoveState();
    t.frameTimer = 1;  // not the first tick of a reaction frame
    t.x = 200;
    t.y = c.y;
    t.facing = 1;
    t.cpuPlan = c.plan;
    t.boostGauge = c.boost;
    o.x = 200 + c.gap;
    o.moveNumber = c.opponentMove;
    o.hitsRemaining = 0;
    t.CpuThink();
    const int got[4] = {t.command, t.buttonPressed[0], t.inputY, t.cpuPlan};
    const int want[4] = {c.command, c.buttonA, c.inputY, c.planAfter};
    const char* what[4] = {"command", "A", "inputY", "plan"};
    for (int i = 0; i < 4; ++i) {
      if (want[i] != kAny) {
        EXPECT_EQ(got[i], want[i]) << c.name << ": " << what[i];
      }
    }
  }
}

// At strength 0 a fighter in a hit reaction still decides, once per frame.
TEST(TorveskCpu, ReactsInHitReactionsEvenAtStrength0) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  t.cpuLevel = 0;
  t.moveNumber = M::StandHitLight;
  t.ResetMoveState();
  t.cpuPlan = 5;
  t.CpuThink();
  EXPECT_EQ(t.cpuPlan, 0);
  EXPECT_NE(t.inputX, 0);  // a direction on the frame's first tick
}

}  // namespace
