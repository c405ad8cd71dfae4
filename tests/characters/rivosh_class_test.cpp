// The rivosh class frame: the fields it keeps, resets and hashes, and its
// play on data too short for its rules.
#include <gtest/gtest.h>

#include "tests/characters/rivosh_fixture.h"

namespace {

using namespace rivosh_fixture;

using skeleton_fixture::ClassHash;

TEST(RivoshFields, ResetsAndTheHashCoverTheClassFields) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  const uint64_t fresh = ClassHash(f);
  f.projectileState = 2;
  EXPECT_NE(ClassHash(f), fresh);

  // A new move keeps it; a new object starts with its variables at 0.
  f.moveVar1 = 4;
  f.ResetMoveState();
  EXPECT_EQ(f.projectileState, 2);
  EXPECT_EQ(f.moveVar1, 0);
  f.objectVarA[0] = f.objectVarB[0] = f.objectVarC[0] = 9;
  f.objectNext = 0;
  a.Object(RivoshObject::Orb, 300, -100, 4, 4);
  EXPECT_EQ(a.slot, 0);
  EXPECT_EQ(f.objectVarA[0] + f.objectVarB[0] + f.objectVarC[0], 0);

  // A match starts with nothing in play.
  f.debrisActive = 1;
  f.ResetForMatch();
  EXPECT_EQ(f.projectileState, 0);
  EXPECT_EQ(f.debrisActive, 0);
}

// Pattern data with every animation cut to `frames` frames of `duration`
// ticks: moves that name later frames, loops that never reach their frame
// and frames that end on every tick. Two computer rivoshes play on it
// without a fault or a hang.
TEST(RivoshData, PlaysOnAnimationsTooShortForItsRules) {
  const int cuts[][2] = {{0, 0}, {1, 0}, {1, 1}};  // frames, duration
  for (const auto& cut : cuts) {
    // It runs on (the sanitizer build watches every read and write).
    EXPECT_EQ(class_fixture::CpuMatchOnCutData(RivoshBattle::Against(), "rivosh", cut[0], cut[1],
                                               1500),
              1500u)
        << cut[0] << " " << cut[1];
  }
}

}  // namespace
