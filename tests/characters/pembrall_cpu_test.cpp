// The computer plays pembrall at every strength through whole matches to a
// decision, against a computer pelm and against a computer pembrall of the
// default strength.
#include "tests/characters/cpu_match.h"
#include "tests/characters/pembrall_fixture.h"

namespace {

using namespace pembrall_fixture;

struct Case {
  float level;
  uint8_t opponent;
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << "level " << c.level << " against id " << int{c.opponent};
}

class PembrallCpu : public PembrallTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PembrallCpu, PlaysAWholeMatchToADecision) {
  const Case c = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kPembrallId, c.opponent, Folder(), c.level), c.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, PembrallCpu,
                         ::testing::Values(Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 1},
                                           Case{4, 1}, Case{0, 9}, Case{1, 9}, Case{2, 9},
                                           Case{3, 9}, Case{4, 9}),
                         [](const ::testing::TestParamInfo<Case>& i) {
                           return std::string(i.param.opponent == 1 ? "Pelm" : "Pembrall") +
                                  "Level" + std::to_string(static_cast<int>(i.param.level));
                         });

}  // namespace
