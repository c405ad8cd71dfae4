// The computer plays EXkorrin at every strength through whole matches to a
// decision, against a computer pelm and against a computer EXkorrin.
#include "tests/characters/cpu_match.h"
#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;

class ExkorrinCpu : public ExkorrinTest, public ::testing::WithParamInterface<cpu_match::Match> {};

TEST_P(ExkorrinCpu, PlaysAWholeMatchToADecision) {
  const cpu_match::Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kExkorrinId, m.opponentId, Folder(), m.level),
                          m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, ExkorrinCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kExkorrinId, "EXkorrin"}})),
                         cpu_match::MatchName);

}  // namespace
