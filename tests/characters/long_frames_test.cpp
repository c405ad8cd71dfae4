// A fighter's frame lasts its file value times 3 ticks, the value taken as an
// unsigned 16-bit word and held at 65,535 ticks: data that holds a pose this
// way shows it held, in a real battle.
#include <gtest/gtest.h>

#include <string>

#include "characters/quenla/quenla.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/pelm_fixture.h"
#include "tests/characters/skeleton_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using pelm_fixture::BattleHarness;
using pelm_fixture::BattleSetup;
using pelm_fixture::PelmBattle;

// Two idle pelms whose stand frames all say 65,535 (a word a signed reading
// takes for -1): each holds frame 0 of the stand for exactly 65,535 ticks,
// then shows frame 1. A hold at 32,767, the tripled word wrapped round
// (65,533) and a signed reading all end the frame elsewhere.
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
  setup.drawOneIn = 1000;
  setup.hashTicks = false;
  PelmBattle b(setup, data.Path().string());
  ASSERT_TRUE(b.Ok());
  // Per side: the first tick that ended in frame 1 of the stand, and ticks
  // before it that ended in another move or frame than frame 0 of the stand.
  uint32_t frame1At[2] = {0, 0};
  int other[2] = {0, 0};
  b.h->OnEveryTick([&](BattleHarness&, uint32_t tick) {
    for (int side = 0; side < 2; ++side) {
      const PelmCharacter* p = b.pelm[side];
      if (frame1At[side] != 0) continue;
      if (p->moveNumber == MoveNumber::Stand && p->frame == 1) {
        frame1At[side] = tick;
      } else if (p->moveNumber != MoveNumber::Stand || p->frame != 0) {
        ++other[side];
      }
    }
  });
  // 22,000 frames of 3 ticks: past the end of frame 0, well before that of 1.
  ASSERT_EQ(b.h->Run(22000), 22000u);
  for (int side = 0; side < 2; ++side) {
    SCOPED_TRACE(side);
    // The battle starts in the stand: its 65,535th update is tick 65,535.
    EXPECT_EQ(frame1At[side], 65535u);
    EXPECT_EQ(other[side], 0);
  }
}

// An object's timer is a signed 16-bit count compared unsigned: quenla's
// decoration, which steps its own frames, leaves a frame of 40,000 ticks
// after 40,000 updates and ends after its last.
TEST(LongFrames, AnObjectsFrameOf40000TicksEndsOnTime) {
  skeleton_fixture::Arena a;
  QuenlaCharacter& q = a.Replace<QuenlaCharacter>();
  SequenceEntry& s = q.sequenceTable[QuenlaObject::Decoration];
  s.AllocFrames(2);
  s.frames[0].duration = 40000;
  s.frames[1].duration = 3;
  SpawnRecord r;
  q.InitSpawnRecord(&r);
  r.moveNumber = QuenlaObject::Decoration;
  r.id = 1;
  q.SpawnObject(&r);
  int slot = -1;
  for (int i = 0; i < kObjectSlots; ++i) slot = q.objectActive[i] ? i : slot;
  ASSERT_GE(slot, 0);
  int left = 0, ended = 0;
  for (int update = 1; update <= 40010 && ended == 0; ++update) {
    q.UpdateObjects();
    if (left == 0 && q.objects[slot].frame != 0) left = update;
    if (!q.objectActive[slot]) ended = update;
  }
  EXPECT_EQ(left, 40000);
  EXPECT_EQ(ended, 40003);
}

}  // namespace
