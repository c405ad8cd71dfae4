// tulk's computer player: whole matches to a decision at every strength
// against a computer pelm and a computer tulk of strength 2; and single
// calls, the writes of the steps keyed on the companion and of plan 6, at
// strength 0 (no chance scaled by the strength holds) or at a strength at
// which every such chance does.
#include "tests/characters/cpu_match.h"
#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
using cpu_match::Match;

constexpr uint8_t kPelmId = 1;

class TulkCpuMatch : public TulkTest, public ::testing::WithParamInterface<Match> {};

TEST_P(TulkCpuMatch, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kTulkId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, TulkCpuMatch,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kTulkId, "Tulk"}})),
                         cpu_match::MatchName);

constexpr int kAny = -9;  // not checked

struct Case {
  const char* name;
  float level;
  uint16_t move;
  double y;
  uint16_t opponentMove;
  int32_t plan;
  int32_t state, inUse;  // the summon fields
  // Expected writes.
  int command;
  int buttonD;
  int inputX;
  int inputY;
  int planAfter;
};

namespace M = MoveNumber;
namespace T = TulkMove;

const Case kCases[] = {
    {"a summon against an opponent in the air", 1000, M::Stand, 0, M::AirHit, 0, 0, 0, 99, 1, 0,
     0, kAny},
    {"no summon while one is in use", 0, M::Stand, 0, M::AirHit, 0, 2, 1, 99, 0, kAny, kAny,
     kAny},
    {"a strike out of the charge", 1000, T::ChargeA, 0, M::Stand, 0, 0, 1, 99, 1, 1, kAny, kAny},
    {"no strike without a companion following", 0, T::ChargeA, 0, M::Stand, 0, 1, 1, 99, 0,
     kAny, kAny, kAny},
    {"plan 6 jumps toward", 0, M::Stand, 0, M::Stand, 6, 0, 0, 99, 0, 1, -1, 6},
    {"plan 6 in the air gives the air strike", 0, M::JumpForward, -40, M::Stand, 6, 0, 0, 20, 0,
     kAny, kAny, 6},
    {"plan 6 ends in the air strike", 0, T::AirStrike, -40, M::Stand, 6, 0, 0, 20, 0, kAny, kAny,
     0},
};

TEST(TulkCpu, StepsWriteTheirInputs) {
  for (const Case& c : kCases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    CharacterBase& o = *a.fighter[1];
    t.cpuLevel = c.level;
    t.moveNumber = c.move;
    t.ResetMoveState();
    t.frameTimer = 1;  // not the first tick of a reaction frame
    t.x = 200;
    t.y = c.y;
    t.facing = 1;
    t.cpuPlan = c.plan;
    t.summonState = c.state;
    t.summonInUse = c.inUse;
    t.summonGauge = c.inUse ? 5000 : 0;
    o.x = 300;
    o.moveNumber = c.opponentMove;
    o.hitsRemaining = 0;
    t.CpuThink();
    const int got[5] = {t.command, t.buttonPressed[3], t.inputX, t.inputY, t.cpuPlan};
    const int want[5] = {c.command, c.buttonD, c.inputX, c.inputY, c.planAfter};
    const char* what[5] = {"command", "D", "inputX", "inputY", "plan"};
    for (int i = 0; i < 5; ++i) {
      if (want[i] != kAny) {
        EXPECT_EQ(got[i], want[i]) << c.name << ": " << what[i];
      }
    }
  }
}

}  // namespace
