// The computer plays korrin at every strength through whole matches to a
// decision, against a computer pelm and against a computer korrin of the
// default strength.
#include "tests/characters/cpu_match.h"
#include "tests/characters/korrin_fixture.h"

namespace {

using namespace korrin_fixture;

constexpr uint8_t kKorrinId = 0;
constexpr uint8_t kPelmId = 1;

class KorrinCpu : public KorrinTest, public ::testing::WithParamInterface<cpu_match::Match> {};

TEST_P(KorrinCpu, PlaysAWholeMatchToADecision) {
  const cpu_match::Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kKorrinId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, KorrinCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kKorrinId, "Korrin"}})),
                         cpu_match::MatchName);

}  // namespace
