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

constexpr int kAny = -9;  // not checked

struct Case {
  const char* name;
  float level;
  uint16_t move;
  uint16_t frame;
  double y;
  double gap;  // the opponent this far in front
  uint16_t opponentMove;
  int32_t plan;
  double boost;
  int16_t meter;
  // Expected writes.
  int command;
  int buttonA;
  int inputY;
  int planAfter;
};

const Case kCases[] = {
    {"plan 6 dashes in from a free move", 0, M::Stand, 0, 0, 200, M::Stand, 6, 0, 0, 1, 0, kAny,
     6},
    {"plan 6 waits while the dash runs", 0, M::Dash, 0, 0, 200, M::Stand, 6, 0, 0, kAny, 0, kAny,
     6},
    {"plan 20 crouches with A", 0, M::Stand, 0, 0, 200, M::Stand, 20, 0, 0, 99, 1, 1, 20},
    {"plan 4 taps for the air dash in a jump", 0, M::JumpUp, 0, -50, 200, M::Stand, 4, 0, 0, 1,
     0, 0, 4},
    {"a plan ends in a hit reaction", 0, M::StandHitLight, 1, 0, 200, M::Stand, 5, 0, 0, kAny,
     kAny, kAny, 0},
    {"nothing while the opponent gets up", 1000, M::Stand, 0, 0, 40, M::GetUp, 6, 0, 0, 99, 0, 0,
     6},
    {"nothing in a jump before its take-off", 1000, M::JumpUp, 0, 0, 40, M::Stand, 6, 0, 0, 99,
     0, 0, 6},
    {"a full meter out of a crouching just guard: 92", 1000, M::JustGuardCrouch, 0, 0, 70,
     Y::StandA, 0, 0, 3000, kAny, 0, kAny, kAny},
    {"boost cancel of a guarded walk order", 1000, Y::WalkToward, 0, 0, 60, M::StandGuardLight,
     0, 600, 0, 52, 0, kAny, kAny},
};

TEST(YelbaneCpu, StepsWriteTheirInputs) {
  for (const Case& c : kCases) {
    YelbaneArena a;
    YelbaneCharacter& f = a.y();
    CharacterBase& o = *a.fighter[1];
    f.cpuLevel = c.level;
    f.moveNumber = c.move;
    f.ResetMoveState();
    f.frame = c.frame;
    f.frameTimer = 1;  // not the first tick of a reaction frame
    f.x = 200;
    f.y = c.y;
    f.facing = 1;
    f.cpuPlan = c.plan;
    f.boostGauge = c.boost;
    f.superMeter = c.meter;
    o.x = 200 + c.gap;
    o.y = 0;
    o.moveNumber = c.opponentMove;
    o.hitsRemaining = 0;
    f.CpuThink();
    const int got[4] = {f.command, f.buttonPressed[0], f.inputY, f.cpuPlan};
    const int want[4] = {c.command, c.buttonA, c.inputY, c.planAfter};
    const char* what[4] = {"command", "A", "inputY", "plan"};
    for (int i = 0; i < 4; ++i) {
      if (want[i] != kAny) {
        EXPECT_EQ(got[i], want[i]) << c.name << ": " << what[i];
      }
    }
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
