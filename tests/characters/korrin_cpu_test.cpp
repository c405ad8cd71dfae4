// The computer plays korrin at every strength through whole matches to a
// decision, against a computer pelm and against a computer korrin.
#include "tests/characters/korrin_fixture.h"

namespace {

using namespace korrin_fixture;

struct CpuCase {
  float level;
  uint8_t opponentId;
};

class KorrinCpu : public KorrinTest, public ::testing::WithParamInterface<CpuCase> {};

TEST_P(KorrinCpu, PlaysAWholeMatchToADecision) {
  const CpuCase c = GetParam();
  BattleSetup setup = KorrinSetup(c.opponentId);
  setup.cpu[0] = setup.cpu[1] = true;
  setup.drawEveryFrame = false;
  KorrinBattle b(setup, Folder(), c.level);
  ASSERT_TRUE(b.Ok());
  b.fighter[1]->cpuLevel = 2;
  int32_t lowestLife = kFullLife;
  bool attacked = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    lowestLife = std::min(lowestLife, b.fighter[1]->life);
    attacked = attacked || b.k->moveNumber >= MoveNumber::FirstAttack;
  });
  b.h->Run(60000);
  EXPECT_EQ(b.h->CurrentScene(), SceneId::Result) << "level " << c.level;
  if (c.level >= 1) {
    EXPECT_TRUE(attacked) << "level " << c.level;
    EXPECT_LT(lowestLife, kFullLife) << "level " << c.level;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, KorrinCpu,
                         ::testing::Values(CpuCase{0, 1}, CpuCase{1, 1}, CpuCase{2, 1},
                                           CpuCase{3, 1}, CpuCase{4, 1}, CpuCase{0, 0},
                                           CpuCase{1, 0}, CpuCase{2, 0}, CpuCase{3, 0},
                                           CpuCase{4, 0}),
                         [](const ::testing::TestParamInfo<CpuCase>& i) {
                           return std::string(i.param.opponentId == 0 ? "Korrin" : "Pelm") +
                                  "Level" + std::to_string(static_cast<int>(i.param.level));
                         });

}  // namespace
