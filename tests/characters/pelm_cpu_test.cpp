// The computer plays pelm at every strength through whole matches to a
// decision, against a computer pelm of the default strength.
#include "tests/characters/pelm_fixture.h"

namespace {

using namespace pelm_fixture;

class PelmCpu : public PelmTest, public ::testing::WithParamInterface<float> {};

TEST_P(PelmCpu, PlaysAWholeMatchToADecision) {
  const float level = GetParam();
  BattleSetup setup;
  setup.characterId[0] = 1;
  setup.characterId[1] = 13;
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  PelmBattle b(setup, Folder(), level);
  ASSERT_TRUE(b.Ok());
  b.pelm[1]->cpuLevel = 2;
  int32_t lowestLife = kFullLife;
  bool attacked = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    lowestLife = std::min(lowestLife, b.pelm[1]->life);
    attacked = attacked || b.pelm[0]->moveNumber >= MoveNumber::FirstAttack;
  });
  // A decided match fades out and hands over to the result scene.
  b.h->Run(60000);
  EXPECT_EQ(b.h->CurrentScene(), SceneId::Result) << "level " << level;
  if (level >= 1) {
    EXPECT_TRUE(attacked) << "level " << level;
    EXPECT_LT(lowestLife, kFullLife) << "level " << level;
  } else {
    // Level 0 never chooses an attack.
    EXPECT_FALSE(attacked);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, PelmCpu, ::testing::Values(0.0f, 1.0f, 2.0f, 3.0f, 4.0f));

}  // namespace
