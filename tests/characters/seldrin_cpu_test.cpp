// The computer plays seldrin at every strength through whole matches to a
// decision, against a computer pelm and against a computer seldrin of
// strength 2.
#include <tuple>

#include "tests/characters/cpu_match.h"
#include "tests/characters/seldrin_fixture.h"

namespace {

using namespace seldrin_fixture;

class SeldrinCpu : public SeldrinTest,
                   public ::testing::WithParamInterface<std::tuple<float, uint8_t>> {};

TEST_P(SeldrinCpu, PlaysAWholeMatchToADecision) {
  const auto [level, opponentId] = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(3, opponentId, Folder(), level), level);
}

// Against pelm (1) and seldrin (15).
INSTANTIATE_TEST_SUITE_P(Levels, SeldrinCpu,
                         ::testing::Combine(::testing::Values(0.0f, 1.0f, 2.0f, 3.0f, 4.0f),
                                            ::testing::Values(uint8_t{1}, uint8_t{15})));

}  // namespace
