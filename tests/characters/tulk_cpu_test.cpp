// tulk's computer player: whole matches to a decision at every strength
// against a computer pelm and a computer tulk of strength 2.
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

}  // namespace
