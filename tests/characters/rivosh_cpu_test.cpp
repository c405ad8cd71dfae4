// The computer plays rivosh at every strength through whole matches to a
// decision, against a computer pelm and against a computer rivosh of the
// default strength.
#include "tests/characters/rivosh_fixture.h"

namespace {

using namespace rivosh_fixture;

struct Match {
  float level;
  uint8_t opponentId;
};

class RivoshCpu : public RivoshTest, public ::testing::WithParamInterface<Match> {};

TEST_P(RivoshCpu, PlaysAWholeMatchToADecision) {
  const Match m = GetParam();
  BattleSetup setup;
  setup.characterId[0] = kRivoshId;
  setup.characterId[1] = m.opponentId;
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  RivoshBattle b(setup, Folder(), m.level);
  ASSERT_TRUE(b.Ok());
  b.fighter[1]->cpuLevel = 2;
  int32_t lowestLife = kFullLife;
  bool attacked = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    lowestLife = std::min(lowestLife, b.fighter[1]->life);
    attacked = attacked || b.fighter[0]->moveNumber >= MoveNumber::FirstAttack;
  });
  // A decided match fades out and hands over to the result scene.
  b.h->Run(60000);
  EXPECT_EQ(b.h->CurrentScene(), SceneId::Result) << "level " << m.level;
  if (m.level >= 1) {
    EXPECT_TRUE(attacked) << "level " << m.level;
    EXPECT_LT(lowestLife, kFullLife) << "level " << m.level;
  } else {
    // Level 0 never chooses an attack.
    EXPECT_FALSE(attacked);
  }
}

constexpr uint8_t kPelmId = 1;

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
