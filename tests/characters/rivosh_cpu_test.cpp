// The computer plays rivosh at every strength through whole matches to a
// decision, against a computer pelm and against a computer rivosh of the
// default strength.
#include "tests/characters/cpu_match.h"
#include "tests/characters/rivosh_fixture.h"

namespace {

using namespace rivosh_fixture;
using cpu_match::Match;

constexpr uint8_t kPelmId = 1;

class RivoshCpu : public RivoshTest, public ::testing::WithParamInterface<Match> {};

TEST_P(RivoshCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kRivoshId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, RivoshCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kRivoshReplayId, "Rivosh"}})),
                         cpu_match::MatchName);

}  // namespace
