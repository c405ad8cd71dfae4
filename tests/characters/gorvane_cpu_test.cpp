// The computer plays gorvane at every strength through whole matches to a
// decision, against a computer pelm and a computer gorvane of strength 2.
#include <string>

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
  BattleSetup setup = GorvaneSetup(m.opponent);
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  GorvaneBattle b(setup, Folder(), m.level);
  ASSERT_TRUE(b.Ok());
  b.fighter[1]->cpuLevel = 2;
  int32_t lowestLife = kFullLife;
  bool attacked = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    lowestLife = std::min(lowestLife, b.fighter[1]->life);
    attacked = attacked || b.g->moveNumber >= MoveNumber::FirstAttack;
  });
  // A decided match fades out and hands over to the result scene.
  b.h->Run(60000);
  EXPECT_EQ(b.h->CurrentScene(), SceneId::Result)
      << "level " << m.level << " against " << int{m.opponent};
  if (m.level >= 1) {
    EXPECT_TRUE(attacked) << "level " << m.level;
    EXPECT_LT(lowestLife, kFullLife) << "level " << m.level;
  } else {
    EXPECT_FALSE(attacked) << "level 0 never chooses an attack";
  }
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
