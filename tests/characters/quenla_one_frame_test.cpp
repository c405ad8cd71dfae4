// Every sequence one frame long: every move number and every object of the
// class runs from the ground and from the air without reading or writing
// outside its tables (the sanitizer build watches), and a catch's carry of
// the opponent stays inside the opponent's tables too.
#include <gtest/gtest.h>

#include "characters/quenla/quenla.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

void OneFrameEach(CharacterBase& f) {
  for (int m = 0; m < kMoveTableSize; ++m) {
    f.sequenceTable[m].AllocFrames(1);
    f.sequenceTable[m].frames[0].duration = 1;
    f.patternTable[m].AllocFrames(1);
  }
}

TEST(QuenlaOneFrame, EveryMoveAndObjectStaysInsideItsTables) {
  for (int m = 0; m < kMoveTableSize; ++m) {
    for (double height : {0.0, -30.0, -200.0}) {
      Arena a;
      QuenlaCharacter& q = a.Replace<QuenlaCharacter>();
      OneFrameEach(q);
      OneFrameEach(*a.fighter[1]);
      a.fighter[1]->y = height == 0 ? 0 : -60;
      q.y = height;
      q.superMeter = 3000;
      q.boostGauge = 1000;
      q.attackResult = AttackResult::Hit;  // every catch takes hold
      a.Start(static_cast<uint16_t>(m));
      q.attackResult = AttackResult::Hit;
      for (int t = 0; t < 120; ++t) {
        a.Tick();
        q.UpdateObjects();
        if (t % 7 == 0) q.attackResult = AttackResult::Hit;
        ASSERT_TRUE(q.ObjectRingValid()) << m;
        ASSERT_LE(q.y, 0) << m;
      }
    }
  }
}

TEST(QuenlaOneFrame, ObjectsRunOutTheirOneFrameAndLeave) {
  for (int16_t object = QuenlaObject::HighBouncer; object <= QuenlaObject::Decoration; ++object) {
    for (bool finale : {true, false}) {
      Arena a;
      QuenlaCharacter& q = a.Replace<QuenlaCharacter>();
      OneFrameEach(q);
      OneFrameEach(*a.fighter[1]);
      if (finale) a.Start(QuenlaMove::Finale);
      SpawnRecord r;
      q.InitSpawnRecord(&r);
      r.moveNumber = object;
      r.x = 300;
      r.y = -320;
      r.facing = 1;
      r.id = 1;
      q.SpawnObject(&r);
      for (int t = 0; t < 2000; ++t) {
        q.UpdateObjects();
        for (int i = 0; i < kObjectSlots; ++i) {
          CharacterObject& o = q.objects[i];
          o.x += o.facing * o.vx;
          o.y += o.vy;
        }
      }
      int live = 0;
      for (int i = 0; i < kObjectSlots; ++i) live += q.objectActive[i];
      // The bouncers turn into the leaving ones, which leave.
      EXPECT_EQ(live, 0) << object << (finale ? " in the finale" : "");
    }
  }
}

}  // namespace
