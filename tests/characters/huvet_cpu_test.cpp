// The computer plays huvet (dralbe's computer player on huvet's moves) at
// every strength through whole matches to a decision, against a computer
// pelm and a computer huvet of strength 2.
#include "tests/characters/cpu_match.h"
#include "tests/characters/huvet_fixture.h"

namespace {

using namespace huvet_fixture;
using cpu_match::Match;

class HuvetCpu : public HuvetTest, public ::testing::WithParamInterface<Match> {};

TEST_P(HuvetCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kHuvetId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, HuvetCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kHuvetId, "Huvet"}})),
                         cpu_match::MatchName);

}  // namespace
