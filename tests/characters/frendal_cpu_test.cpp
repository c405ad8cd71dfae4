// The computer plays frendal (on gorvane's computer opponent) at every
// strength through whole matches to a decision, against a computer pelm and
// a computer frendal of the default strength.
#include "tests/characters/cpu_match.h"
#include "tests/characters/frendal_fixture.h"

namespace {

using namespace frendal_fixture;
using cpu_match::Match;

class FrendalCpu : public FrendalTest, public ::testing::WithParamInterface<Match> {};

TEST_P(FrendalCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kFrendal, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, FrendalCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelm, "Pelm"}, {kFrendal, "Frendal"}})),
                         cpu_match::MatchName);

}  // namespace
