// The computer plays seldrin at every strength through whole matches to a
// decision, against a computer pelm and against a computer seldrin of
// strength 2.
#include "tests/characters/cpu_match.h"
#include "tests/characters/seldrin_fixture.h"

namespace {

using namespace seldrin_fixture;
using cpu_match::Match;

class SeldrinCpu : public SeldrinTest, public ::testing::WithParamInterface<Match> {};

TEST_P(SeldrinCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(3, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, SeldrinCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{1, "Pelm"}, {15, "Seldrin"}})),
                         cpu_match::MatchName);

}  // namespace
