// yelbane's computer player: whole matches to a decision at every strength
// against a computer pelm and a computer yelbane of strength 2; and single
// calls at strength 0 (no chance scaled by the strength passes) and at a
// strength at which every such chance does.
#include "tests/characters/cpu_match.h"
#include "tests/characters/yelbane_fixture.h"

namespace {

using namespace yelbane_fixture;
namespace M = MoveNumber;
namespace Y = YelbaneMove;
using cpu_match::Match;

class YelbaneCpuMatch : public YelbaneTest, public ::testing::WithParamInterface<Match> {};

TEST_P(YelbaneCpuMatch, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kYelbaneId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, YelbaneCpuMatch,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kYelbaneId, "Yelbane"}})),
                         cpu_match::MatchName);

using Case = cpu_match::Step<>;

const Case kCases[] = {
    {.name = "plan 6 dashes in from a free move", .gap = 200, .plan = 6, .command = 1, .buttonA = 0,
     .planAfter = 6},
    {.name = "plan 6 waits while the dash runs", .move = M::Dash, .gap = 200, .plan = 6,
     .buttonA = 0, .planAfter = 6},
    {.name = "plan 20 crouches with A", .gap = 200, .plan = 20, .command = 99, .buttonA = 1,
     .inputY = 1, .planAfter = 20},
    {.name = "plan 4 taps for the air dash in a jump", .move = M::JumpUp, .y = -50, .gap = 200,
     .plan = 4, .command = 1, .buttonA = 0, .inputY = 0, .planAfter = 4},
    {.name = "a plan ends in a hit reaction", .move = M::StandHitLight, .frame = 1, .gap = 200,
     .plan = 5, .planAfter = 0},
    {.name = "nothing while the opponent gets up", .level = 1000, .gap = 40,
     .opponentMove = M::GetUp, .plan = 6, .command = 99, .buttonA = 0, .inputY = 0, .planAfter = 6},
    {.name = "nothing in a jump before its take-off", .level = 1000, .move = M::JumpUp, .gap = 40,
     .plan = 6, .command = 99, .buttonA = 0, .inputY = 0, .planAfter = 6},
    {.name = "a full meter out of a crouching just guard: 92", .level = 1000,
     .move = M::JustGuardCrouch, .gap = 70, .opponentMove = Y::StandA, .meter = 3000, .buttonA = 0},
    {.name = "boost cancel of a guarded walk order", .level = 1000, .move = Y::WalkToward,
     .gap = 60, .opponentMove = M::StandGuardLight, .boost = 600, .command = 52, .buttonA = 0},
};

TEST(YelbaneCpu, StepsWriteTheirInputs) {
  for (const Case& c : kCases) {
    YelbaneArena a;
    YelbaneCharacter& f = a.y();
    CharacterBase& o = *a.fighter[1];
    cpu_match::PoseForStep(f, o, c);
    f.CpuThink();
    cpu_match::ExpectWrites(f, c);
  }
}

// Commands the move choice maps to nothing for this class end the call and
// start nothing: 92 out of a just guard.
TEST(YelbaneCpu, SequenceCommandEndsTheCallAndStartsNothing) {
  YelbaneArena a;
  YelbaneCharacter& f = a.y();
  f.cpuLevel = 1000;
  f.superMeter = 3000;
  f.moveNumber = M::JustGuardCrouch;
  f.ResetMoveState();
  f.frameTimer = 1;
  a.fighter[1]->x = f.x + 70;
  a.fighter[1]->moveNumber = 210;
  f.CpuThink();
  ASSERT_EQ(f.command, 92);
  a.Frames(M::JustGuardCrouch, 4, 3);
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::JustGuardCrouch);
}

}  // namespace
