// The computer plays bastrel at every strength through whole matches to a
// decision, against a computer pelm and against a computer bastrel of the
// default strength; and single ticks of its own steps, by the draws they
// make.
#include <vector>

#include "platform/crandom.h"
#include "tests/characters/bastrel_fixture.h"
#include "tests/characters/cpu_match.h"

namespace {

using namespace bastrel_fixture;
namespace M = MoveNumber;
namespace Bm = BastrelMove;

using cpu_match::Match;

class BastrelCpu : public BastrelTest, public ::testing::WithParamInterface<Match> {};

TEST_P(BastrelCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  cpu_match::ExpectPlayed(cpu_match::Play(kBastrelId, m.opponentId, Folder(), m.level), m.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, BastrelCpu,
                         ::testing::ValuesIn(cpu_match::EveryLevelAgainst(
                             {{kPelmId, "Pelm"}, {kBastrelReplayId, "Bastrel"}})),
                         cpu_match::MatchName);

constexpr uint32_t kSeed = 77031;

// CpuThink from kSeed; the draws it made, found by the generator's next value.
int DrawsOfOneTick(CharacterBase& f) {
  SeedCRand(kSeed);
  std::vector<int> v;
  for (int i = 0; i < 64; ++i) v.push_back(CRand());
  SeedCRand(kSeed);
  f.CpuThink();
  const int next = CRand();
  int draws = 0;
  while (draws < 64 && v[draws] != next) ++draws;
  return draws;
}

// The stance's follow-ups act on the roll an earlier tick left, drawing
// nothing after the three guard draws of the frame.
TEST(BastrelCpuSteps, StanceFollowUpReadsTheStaleRoll) {
  struct Case {
    int32_t roll;
    int32_t stock;
    int button;  // -1: none pressed, the tick goes on
  };
  const Case cases[] = {{100, 3, 0}, {350, 3, 1}, {500, 3, 2}, {620, 3, 3}, {620, 9, -1}};
  for (const Case& c : cases) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    f.cpuLevel = 4;
    f.moveNumber = Bm::Stance;
    f.frameTimer = 3;
    f.stockCount = c.stock;
    f.cpuRoll = c.roll;
    a.other().x = f.x + 50;
    a.other().moveNumber = Bm::StandA;  // an attack: the A row applies too
    const int draws = DrawsOfOneTick(f);
    if (c.button >= 0) {
      EXPECT_EQ(draws, 3) << c.roll;
      for (int b = 0; b < 4; ++b) EXPECT_EQ(f.buttonPressed[b], b == c.button ? 1 : 0) << c.roll;
    } else {
      EXPECT_GT(draws, 3) << "on to the attacking turn";
      EXPECT_EQ(f.buttonPressed[3], 0);
    }
  }
}

// A all through an air dash, and the tick goes on.
TEST(BastrelCpuSteps, AirDashPressesAAndGoesOn) {
  BastrelArena a;
  BastrelCharacter& f = a.b;
  f.cpuLevel = 0;  // no chance passes
  f.moveNumber = M::AirDash;
  f.frameTimer = 3;
  f.y = -80;
  a.other().x = f.x + 100;
  EXPECT_GT(DrawsOfOneTick(f), 3);
  EXPECT_EQ(f.buttonPressed[0], 1);
}

}  // namespace
