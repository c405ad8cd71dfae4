// The computer plays gorvane at every strength through whole matches to a
// decision, against a computer pelm and a computer gorvane of strength 2.
#include <string>

#include "tests/characters/cpu_match.h"
#include "tests/characters/gorvane_fixture.h"

namespace {

using namespace gorvane_fixture;

struct Match {
  float level;
  uint8_t opponent;
};

class GorvaneCpu : public GorvaneTest, public ::testing::WithParamInterface<Match> {};

TEST_P(GorvaneCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kGorvane, m.opponent, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, GorvaneCpu,
                         ::testing::Values(Match{0, 1}, Match{1, 1}, Match{2, 1}, Match{3, 1},
                                           Match{4, 1}, Match{0, 7}, Match{1, 7}, Match{2, 7},
                                           Match{3, 7}, Match{4, 7}),
                         [](const ::testing::TestParamInfo<Match>& i) {
                           return "Level" + std::to_string(static_cast<int>(i.param.level)) +
                                  (i.param.opponent == 1 ? "AgainstPelm" : "AgainstGorvane");
                         });

}  // namespace
