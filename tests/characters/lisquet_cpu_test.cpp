// The computer plays lisquet (gorvane's computer opponent on lisquet's
// moves) at every strength through whole matches to a decision, against a
// computer pelm and a computer lisquet of the default strength.
#include "tests/characters/cpu_match.h"
#include "tests/characters/lisquet_fixture.h"

namespace {

using namespace lisquet_fixture;
using cpu_match::Match;

// Two floating fighters take long: their jumps end in a slow float.
constexpr uint64_t kFrames = 250000;

class LisquetCpu : public LisquetTest, public ::testing::WithParamInterface<Match> {};

TEST_P(LisquetCpu, PlaysAWholeMatchToADecision) {
  const Match& m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kLisquet, m.opponentId, Folder(), m.level, kFrames),
                          m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, LisquetCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelm, "Pelm"}, {kLisquet, "Lisquet"}})),
                         cpu_match::MatchName);

}  // namespace
