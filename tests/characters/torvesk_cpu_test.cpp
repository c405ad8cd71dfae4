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

using Case = cpu_match::Step<>;

const Case kCases[] = {
    // The far row of the early just guard stores 3 in A's entry: crouching,
    // no press.
    {.name = "early just guard, far", .level = 1000, .move = M::JustGuardStand,
     .opponentMove = TM::CloseStandB, .command = 99, .buttonA = 3, .inputY = 1},
    {.name = "early just guard, near", .level = 1000, .move = M::JustGuardStand, .gap = 30,
     .opponentMove = TM::CloseStandB, .command = 99, .buttonA = 1, .inputY = 1},
    {.name = "plan 6 dashes in", .gap = 200, .plan = 6, .command = 1, .buttonA = 0, .planAfter = 6},
    {.name = "plan 6 in the dash", .move = M::Dash, .gap = 200, .plan = 6, .command = 99,
     .buttonA = 0, .planAfter = 7},
    {.name = "plan 7 presses A", .move = M::Dash, .gap = 200, .plan = 7, .command = 99,
     .buttonA = 1, .planAfter = 7},
    {.name = "plan 7 ends in 230", .move = TM::DashA, .gap = 200, .plan = 7, .command = 99,
     .buttonA = 0, .planAfter = 0},
    {.name = "plan 4 holds up", .gap = 200, .plan = 4, .buttonA = 0, .inputY = -1},
    {.name = "plan 4 taps for the air dash", .move = M::JumpUp, .y = -50, .gap = 200, .plan = 4,
     .command = 1, .buttonA = 0, .inputY = 0, .planAfter = 4},
    {.name = "boost cancel of a guarded rising strike", .level = 1000, .move = TM::RisingA,
     .gap = 60, .opponentMove = M::StandGuardLight, .boost = 600, .command = 52, .buttonA = 0},
    {.name = "a plan ends in a hit reaction", .move = M::Stagger, .gap = 200, .plan = 5,
     .planAfter = 0},
};

TEST(TorveskCpu, StepsWriteTheirInputs) {
  for (const Case& c : kCases) {
    TorveskArena a;
    TorveskCharacter& t = a.t();
    CharacterBase& o = *a.fighter[1];
    cpu_match::PoseForStep(t, o, c);
    t.CpuThink();
    cpu_match::ExpectWrites(t, c);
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
