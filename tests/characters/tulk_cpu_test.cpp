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

// The summon fields.
struct Own {
  int32_t state = 0;
  int32_t inUse = 0;
};
using Case = cpu_match::Step<Own>;

namespace M = MoveNumber;
namespace T = TulkMove;

const Case kCases[] = {
    {.name = "a summon against an opponent in the air", .level = 1000, .opponentMove = M::AirHit,
     .command = 99, .buttonD = 1, .inputX = 0, .inputY = 0},
    {.name = "no summon while one is in use", .opponentMove = M::AirHit,
     .own = {.state = 2, .inUse = 1}, .command = 99, .buttonD = 0},
    {.name = "a strike out of the charge", .level = 1000, .move = T::ChargeA, .own = {.inUse = 1},
     .command = 99, .buttonD = 1, .inputX = 1},
    {.name = "no strike without a companion following", .move = T::ChargeA,
     .own = {.state = 1, .inUse = 1}, .command = 99, .buttonD = 0},
    {.name = "plan 6 jumps toward", .plan = 6, .command = 99, .buttonD = 0, .inputX = 1,
     .inputY = -1, .planAfter = 6},
    {.name = "plan 6 in the air gives the air strike", .move = M::JumpForward, .y = -40, .plan = 6,
     .command = 20, .buttonD = 0, .planAfter = 6},
    {.name = "plan 6 ends in the air strike", .move = T::AirStrike, .y = -40, .plan = 6,
     .command = 20, .buttonD = 0, .planAfter = 0},
};

TEST(TulkCpu, StepsWriteTheirInputs) {
  for (const Case& c : kCases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    CharacterBase& o = *a.fighter[1];
    cpu_match::PoseForStep(t, o, c);
    t.summonState = c.own.state;
    t.summonInUse = c.own.inUse;
    t.summonGauge = c.own.inUse ? 5000 : 0;
    t.CpuThink();
    cpu_match::ExpectWrites(t, c);
  }
}

// Stage 8 out of a standing just guard tests its items in order: at dx 110
// the close item's rules all fail their draws or their meter, and the next
// item's (dx < 160) still runs, with its own draws.
TEST(TulkCpu, JustGuardItemsAreTestedInOrder) {
  TulkArena a;
  TulkCharacter& t = a.t();
  const Case c{.name = "a close just guard falls through to the next item", .level = 1,
               .move = M::JustGuardStand, .gap = 110, .boost = 600, .command = 42};
  cpu_match::PoseForStep(t, *a.fighter[1], c);
  // Item 1: two chances with too little meter; item 2: a third, then the
  // boosted 42 on the fourth.
  const cpu_match::FedDraws draws(*a.game, {{0, 100, 50}, {0, 100, 50}, {0, 100, 50}, {0, 100, 0}});
  t.CpuThink();
  cpu_match::ExpectWrites(t, c);
  EXPECT_EQ(draws.Used(), cpu_match::FedDraws::kArming + 4);
}

}  // namespace
