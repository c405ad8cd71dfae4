// The computer plays pelm at every strength through whole matches to a
// decision, against a computer pelm of the default strength.
#include "tests/characters/cpu_match.h"
#include "tests/characters/pelm_fixture.h"

namespace {

using namespace pelm_fixture;

class PelmCpu : public PelmTest, public ::testing::WithParamInterface<float> {};

TEST_P(PelmCpu, PlaysAWholeMatchToADecision) {
  cpu_match::ExpectPlayed(cpu_match::Play(1, 13, Folder(), GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Levels, PelmCpu, ::testing::Values(0.0f, 1.0f, 2.0f, 3.0f, 4.0f));

}  // namespace
