// The computer plays rivosh at every strength through whole matches to a
// decision, against a computer pelm and against a computer rivosh of the
// default strength.
#include "tests/characters/cpu_match.h"
#include "tests/characters/rivosh_fixture.h"

namespace {

using namespace rivosh_fixture;

constexpr uint8_t kPelmId = 1;

struct Match {
  float level;
  uint8_t opponentId;
};

class RivoshCpu : public RivoshTest, public ::testing::WithParamInterface<Match> {};

TEST_P(RivoshCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kRivoshId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RivoshCpu,
    ::testing::Values(Match{0, kPelmId}, Match{1, kPelmId}, Match{2, kPelmId}, Match{3, kPelmId},
                      Match{4, kPelmId}, Match{0, kRivoshReplayId}, Match{1, kRivoshReplayId},
                      Match{2, kRivoshReplayId}, Match{3, kRivoshReplayId},
                      Match{4, kRivoshReplayId}),
    [](const ::testing::TestParamInfo<Match>& i) {
      return std::string(i.param.opponentId == kPelmId ? "Pelm" : "Rivosh") + "Level" +
             std::to_string(static_cast<int>(i.param.level));
    });

}  // namespace
