// The computer plays quenla at every strength through whole matches to a
// decision, against a computer pelm and a computer quenla of the default
// strength.
#include <string>

#include "tests/characters/cpu_match.h"
#include "tests/characters/quenla_fixture.h"

namespace {

using namespace quenla_fixture;

struct Case {
  float level;
  uint8_t opponent;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "level " << c.level << " against id " << int{c.opponent};
}

class QuenlaCpu : public QuenlaTest, public ::testing::WithParamInterface<Case> {};

TEST_P(QuenlaCpu, PlaysAWholeMatchToADecision) {
  const Case c = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kQuenla, c.opponent, Folder(), c.level), c.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, QuenlaCpu,
                         ::testing::Values(Case{0, kPelm}, Case{1, kPelm}, Case{2, kPelm},
                                           Case{3, kPelm}, Case{4, kPelm}, Case{0, kQuenla2},
                                           Case{1, kQuenla2}, Case{2, kQuenla2},
                                           Case{3, kQuenla2}, Case{4, kQuenla2}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return "Level" + std::to_string(static_cast<int>(i.param.level)) +
                                  (i.param.opponent == kPelm ? "AgainstPelm" : "AgainstQuenla");
                         });

}  // namespace
