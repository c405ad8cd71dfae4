// The computer plays gorvane at every strength through whole matches to a
// decision, against a computer pelm and a computer gorvane of strength 2.
#include "tests/characters/cpu_match.h"
#include "tests/characters/gorvane_fixture.h"

namespace {

using namespace gorvane_fixture;
using cpu_match::Match;

class GorvaneCpu : public GorvaneTest, public ::testing::WithParamInterface<Match> {};

TEST_P(GorvaneCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kGorvane, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, GorvaneCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{1, "Pelm"}, {kGorvane, "Gorvane"}})),
                         cpu_match::MatchName);

}  // namespace
