// A fighter's frame lasts its file value times 3 ticks, the value taken as an
// unsigned 16-bit word and held at 65,535 ticks: data that holds a pose this
// way shows it held, in a real battle.
#include <gtest/gtest.h>

#include <string>

#include "tests/characters/class_fixture.h"
#include "tests/characters/pelm_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using pelm_fixture::BattleHarness;
using pelm_fixture::BattleSetup;
using pelm_fixture::PelmBattle;

// Two idle pelms whose stand frames all say 65,535 (a word a signed reading
// takes for -1): both stay in frame 0 of the stand for the whole battle.
TEST(LongFrames, AnIdleFighterHoldsAStandFrameOf65535) {
  ScopedTempDir data(false);
  std::string error;
  ASSERT_TRUE(BattleHarness::WriteData(data.Path().string(), &error)) << error;
  ASSERT_TRUE(class_fixture::WriteEditedEntry(data.Path().string(), "pelm", 0,
                                              [](sample_data::PatternEntryData& e) {
                                                for (auto& f : e.frames) f.duration = 65535;
                                              }));
  BattleSetup setup;
  setup.drawEveryFrame = false;
  setup.hashTicks = false;
  PelmBattle b(setup, data.Path().string());
  ASSERT_TRUE(b.Ok());
  int standing = 0, otherFrames = 0;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    for (const PelmCharacter* p : b.pelm) {
      if (p->moveNumber != MoveNumber::Stand) continue;
      ++standing;
      otherFrames += p->frame != 0;
    }
  });
  b.h->Run(1500);
  EXPECT_GT(standing, 2 * 4000);
  EXPECT_EQ(otherFrames, 0);
}

}  // namespace
