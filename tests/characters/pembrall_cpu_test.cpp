// The computer plays pembrall at every strength through whole matches to a
// decision, against a computer pelm and against a computer pembrall of the
// default strength.
#include <algorithm>

#include "tests/characters/pembrall_fixture.h"

namespace {

using namespace pembrall_fixture;

struct Case {
  float level;
  uint8_t opponent;
};

class PembrallCpu : public PembrallTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PembrallCpu, PlaysAWholeMatchToADecision) {
  const Case c = GetParam();
  BattleSetup setup;
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  PembrallBattle b(setup, Folder(), c.level, c.opponent);
  ASSERT_TRUE(b.Ok());
  b.fighter[1]->cpuLevel = 2;
  int32_t lowestLife = kFullLife;
  bool attacked = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    lowestLife = std::min(lowestLife, b.fighter[1]->life);
    attacked = attacked || b.p->moveNumber >= MoveNumber::FirstAttack;
  });
  // A decided match fades out and hands over to the result scene.
  b.h->Run(60000);
  EXPECT_EQ(b.h->CurrentScene(), SceneId::Result);
  if (c.level >= 1) {
    EXPECT_TRUE(attacked);
    EXPECT_LT(lowestLife, kFullLife);
  } else {
    EXPECT_FALSE(attacked) << "level 0 never chooses an attack";
  }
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
