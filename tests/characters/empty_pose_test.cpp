// Computer players on data whose stand entry is empty: the loader's blank
// stand frame must still let them start moves, or their plans ask for a
// dash for good and the round is never fought out.
#include <string>

#include "tests/characters/class_fixture.h"
#include "tests/characters/cpu_match.h"
#include "tests/characters/fighter_states.h"
#include "tests/support/temp_dir.h"

namespace {

using class_fixture::ClassBattle;
using fighter_states::IdOf;

class EmptyPose : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(battle_harness::BattleHarness::WriteData(dir_.Path().string(), &error)) << error;
  }
  std::string Folder() const { return dir_.Path().string(); }
  ScopedTempDir dir_{false};
};

// Both classes' stand entries emptied: each stands in a blank frame it can
// still attack, dash and throw from, so the computer's dash plans go on.
TEST_F(EmptyPose, ComputerPlayersFightFromAnEmptyStand) {
  const RosterClass classes[2] = {RosterClass::Kesh, RosterClass::Rivosh};
  for (RosterClass c : classes) {
    ASSERT_TRUE(class_fixture::WriteEditedEntry(Folder(), RosterOf(c).dir, MoveNumber::Stand,
                                                [](sample_data::PatternEntryData& e) {
                                                  e.frames.clear();
                                                }));
  }
  ClassBattle b(cpu_match::LookingAtNothing(
                    cpu_match::ComputerSetup(IdOf(classes[0]), IdOf(classes[1]), 47695)),
                Folder(), 4);
  ASSERT_TRUE(b.Ok());
  b.fighter[1]->cpuLevel = 4;
  b.RunToFight();
  // Both must land hits within the first thousands of ticks.
  ASSERT_TRUE(b.RunUntil([&] {
    return b.fighter[0]->life < kFullLife && b.fighter[1]->life < kFullLife;
  }, 3000)) << "lives " << b.fighter[0]->life << " and " << b.fighter[1]->life;
  EXPECT_EQ(b.fighter[0]->sequenceTable[MoveNumber::Stand].frameCount, 1);
}

}  // namespace
