// The computer plays torvesk at every strength through whole matches to a
// decision, against a computer pelm and against a computer torvesk of
// strength 2.
#include "tests/characters/cpu_match.h"
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;

constexpr uint8_t kPelmId = 1;

struct Match {
  float level;
  uint8_t opponentId;
};

class TorveskCpuMatch : public TorveskTest, public ::testing::WithParamInterface<Match> {};

TEST_P(TorveskCpuMatch, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kTorveskId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, TorveskCpuMatch,
    ::testing::Values(Match{0, kPelmId}, Match{1, kPelmId}, Match{2, kPelmId}, Match{3, kPelmId},
                      Match{4, kPelmId}, Match{0, kTorveskId}, Match{1, kTorveskId},
                      Match{2, kTorveskId}, Match{3, kTorveskId}, Match{4, kTorveskId}),
    [](const ::testing::TestParamInfo<Match>& i) {
      return std::string(i.param.opponentId == kPelmId ? "Pelm" : "Torvesk") + "Level" +
             std::to_string(static_cast<int>(i.param.level));
    });

}  // namespace
