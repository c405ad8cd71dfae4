#include <gtest/gtest.h>

#include <cmath>

#include "tests/core/test_fighter.h"
#include "tests/support/temp_dir.h"

namespace {

using test_fighter::Battle;
using test_fighter::TestFighter;

class FighterObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test_fighter::WriteFixture());
    battle.Prepare();
  }
  void Spawn(int32_t id = 0, int16_t move = 400) {
    SpawnRecord r;
    f().InitSpawnRecord(&r);
    r.id = id;
    r.moveNumber = move;
    r.x = 100;
    r.y = -20;
    r.facing = -1;
    r.layer = 1;
    f().SpawnObject(&r);
  }
  TestFighter& f() { return battle[0]; }
  ScopedTempDir dir;
  Battle battle;
};

TEST_F(FighterObjectsTest, SpawnFillsTheNextSlotFromTheRecord) {
  SpawnRecord r;
  r.id = 3;
  r.drawMode = 9;
  r.sound = 4;
  r.clip[2] = 77;
  f().InitSpawnRecord(&r);
  EXPECT_EQ(r.id, 0);
  EXPECT_EQ(r.drawMode, 0);
  EXPECT_EQ(r.sound, kNoSound);
  EXPECT_EQ(r.clip[2], 0);
  EXPECT_EQ(r.facing, 1);
  EXPECT_EQ(r.mirror, 0);
  EXPECT_EQ(r.layer, 0);

  f().objects[0].vx = 9;
  f().objects[0].hitsRemaining = 2;
  Spawn(0, 410);
  EXPECT_EQ(f().removeCalls, 1);  // the class clears the slot first, even an empty one
  EXPECT_EQ(f().lastRemoved, 0);
  EXPECT_EQ(f().objectNext, 1);
  const CharacterObject& o = f().objects[0];
  EXPECT_EQ(f().objectActive[0], 1);
  EXPECT_EQ(o.moveNumber, 410);
  EXPECT_EQ(o.x, 100);
  EXPECT_EQ(o.y, -20);
  EXPECT_EQ(o.facing, -1);
  EXPECT_EQ(o.layer, 1);
  EXPECT_EQ(o.vx, 0);
  EXPECT_EQ(o.hitsRemaining, 0);
  EXPECT_EQ(o.sequenceTable, f().sequenceTable);

  // Objects move along their facing, except in hitstop.
  f().objects[0].vx = 3;
  f().objects[0].vy = 1;
  f().UpdatePosition();
  EXPECT_EQ(o.x, 97);
  EXPECT_EQ(o.y, -19);
  f().objects[0].hitstop = 1;
  f().UpdatePosition();
  EXPECT_EQ(o.x, 97);
  f().UpdateTimers();
  EXPECT_EQ(o.hitstop, 0);
}

TEST_F(FighterObjectsTest, RingWrapsProtectsAndReusesWhenFull) {
  for (int i = 0; i < 60; ++i) Spawn();
  EXPECT_EQ(f().objectNext, 0);
  EXPECT_EQ(f().objectOldest, 1);  // slot 0 is no longer walked
  Spawn();
  EXPECT_EQ(f().lastRemoved, 0);

  // A protected slot is stepped round.
  f().ResetForMatch();
  Spawn(7);
  for (int i = 0; i < 60; ++i) Spawn();
  EXPECT_EQ(f().objectId[0], 7);
  EXPECT_EQ(f().objectActive[0], 1);
  EXPECT_NE(f().objectNext, 0);

  // Every slot protected: the spawn after the last still finds a slot (and
  // replaces it) instead of looping.
  f().ResetForMatch();
  for (int i = 0; i < 60; ++i) Spawn(i + 1);
  const int16_t next = f().objectNext;
  EXPECT_GE(next, 0);
  EXPECT_LT(next, 60);
  Spawn(99);
  EXPECT_EQ(f().objectId[next], 99);
}

// The 60th spawn pushes slot 0's object out of the walk, for the next spawn
// to replace; when none comes it must not live on unwalked.
TEST_F(FighterObjectsTest, ObjectAFullRingLeftOutEndsWhenTheWalkMovesOn) {
  const auto live = [&] {
    int n = 0;
    for (int i = 0; i < kObjectSlots; ++i) n += f().objectActive[i] != 0;
    return n;
  };
  for (int i = 0; i < 60; ++i) Spawn(0, static_cast<int16_t>(400 + i % 10));
  ASSERT_EQ(f().objectOldest, 1);
  ASSERT_EQ(f().objectNext, 0);
  EXPECT_EQ(f().objectActive[0], 1);  // left for the next spawn to replace

  // Ends inside the stretch leave the walk's start, and slot 0, alone.
  f().RemoveObject(30);
  f().RemoveObject(31);
  f().RemoveObject(31);  // a freed slot: nothing
  EXPECT_EQ(f().objectActive[0], 1);
  EXPECT_EQ(live(), 58);

  // The oldest ends: the ring has room again, and the object left out ends
  // through the class's own remove.
  f().removeCalls = 0;
  f().RemoveObject(1);
  EXPECT_EQ(f().objectActive[0], 0);
  EXPECT_EQ(f().objectId[0], 0);
  EXPECT_EQ(f().removeCalls, 2);
  EXPECT_EQ(f().lastRemoved, 0);
  EXPECT_EQ(f().objectOldest, 2);
  EXPECT_EQ(live(), 56);

  // Every walked object ending leaves nothing live: the ring reads empty and is.
  for (int i = 2; i < 60; ++i) f().RemoveObject(static_cast<int16_t>(i));
  EXPECT_EQ(f().objectOldest, f().objectNext);
  EXPECT_EQ(live(), 0);

  // One long-lived object and 59 short-lived after it: the wrap pushes it out
  // and the walk is left empty the moment the last short one ends.
  f().ResetForMatch();
  Spawn(0, 410);
  for (int i = 0; i < 59; ++i) {
    Spawn(0, 411);
    if (i < 58) f().RemoveObject(static_cast<int16_t>(i + 1));
  }
  EXPECT_EQ(f().objectNext, 0);
  EXPECT_EQ(f().objectOldest, 59);
  f().RemoveObject(59);
  EXPECT_EQ(f().objectOldest, f().objectNext);
  EXPECT_EQ(live(), 0) << "the ring reads empty but an object lives";

  // A protected object the ring steps round stays walked and live.
  f().ResetForMatch();
  Spawn(7);
  for (int i = 0; i < 60; ++i) Spawn();
  const int16_t oldest = f().objectOldest;
  f().RemoveObject(oldest);
  EXPECT_EQ(f().objectActive[0], 1);
  EXPECT_EQ(f().objectId[0], 7);
}

TEST_F(FighterObjectsTest, RemovingMovesTheOldestOnlyWhenItIsTheOldest) {
  for (int i = 0; i < 4; ++i) Spawn();
  f().RemoveObject(2);
  EXPECT_EQ(f().objectOldest, 0);
  f().RemoveObject(0);
  EXPECT_EQ(f().objectOldest, 1);
  f().RemoveObject(1);
  EXPECT_EQ(f().objectOldest, 3);  // past the dead slot 2
  f().RemoveObject(-1);            // out of range: nothing
  f().RemoveObject(60);
  EXPECT_EQ(f().objectOldest, 3);
}

TEST(CharacterObjectTest, AnglesInDegrees) {
  CharacterObject o;
  o.SetVelocityFromAngle(90, 4);
  EXPECT_NEAR(o.vx, 0, 1e-5);
  EXPECT_NEAR(o.vy, 4, 1e-9);
  EXPECT_NEAR(CharacterObject::AngleOf(0, 1), 90, 1e-4);
  EXPECT_NEAR(CharacterObject::AngleOf(-1, 0), 180, 1e-4);
}

}  // namespace
