// torvesk's class frame: resets and the hash, the object marks and the
// time-stop gauge beside the life bar.
#include <functional>

#include "platform/graphics_device.h"
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace TO = TorveskObject;

TEST(TorveskClass, MatchResetOfEveryClassField) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  t.summonState = 3;
  t.detonationActive = 1;
  t.freezeGauge = 700;
  t.summonOrder = -1;
  t.holdOpen = 1;
  t.objectMarked[9] = 1;
  t.objectVarC[9] = 2;
  t.moveVar1 = 4;
  t.ResetForMatch();
  EXPECT_EQ(t.summonState, 0);
  EXPECT_EQ(t.detonationActive, 0);
  EXPECT_EQ(t.freezeGauge, 0);
  EXPECT_EQ(t.summonOrder, 0);
  EXPECT_EQ(t.holdOpen, 0);
  EXPECT_EQ(t.objectMarked[9], 0);
  EXPECT_EQ(t.objectVarC[9], 0);
  EXPECT_EQ(t.moveVar1, 0);
}

TEST(TorveskClass, EveryClassFieldIsInTheStateHash) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  const uint64_t fresh = skeleton_fixture::ClassHash(t);
  const std::function<void(int)> changes[] = {
      [&](int v) { t.summonState = v; },      [&](int v) { t.detonationActive = v; },
      [&](int v) { t.freezeGauge = v; },      [&](int v) { t.summonOrder = v; },
      [&](int v) { t.objectMarked[59] = static_cast<uint8_t>(v); },
      [&](int v) { t.holdOpen = v; },
  };
  for (const auto& change : changes) {
    change(1);
    EXPECT_NE(skeleton_fixture::ClassHash(t), fresh);
    change(0);
    EXPECT_EQ(skeleton_fixture::ClassHash(t), fresh);
  }
}

TEST(TorveskClass, RemoveObjectClearsTheMarkAndVariablesOfAFreeSlotToo) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  t.objectMarked[12] = 1;
  t.objectVarA[12] = t.objectVarB[12] = t.objectVarC[12] = 7;
  t.objectMarked[13] = 1;
  t.RemoveObject(12);  // slot 12 was never live
  EXPECT_EQ(t.objectMarked[12], 0);
  EXPECT_EQ(t.objectVarA[12] + t.objectVarB[12] + t.objectVarC[12], 0);
  EXPECT_EQ(t.objectMarked[13], 1);
  t.RemoveObject(-1);  // out of range: nothing
  t.RemoveObject(60);
}

TEST(TorveskClass, MarkObjectsNearIsStrictAndWalksOnlyTheLiveRing) {
  struct Case {
    const char* name;
    double ox, oy;
    int16_t rx, ry;
    bool marked;
  };
  const Case cases[] = {
      {"same point, ranges 1", 100, -50, 1, 1, true},
      {"same point, ranges 0", 100, -50, 0, 0, false},
      {"negative ranges", 100, -50, -5, -5, false},
      {"exactly rangeX away", 130, -50, 30, 30, false},
      {"just inside rangeX", 129.5, -50, 30, 30, true},
      {"exactly rangeY away", 100, -20, 30, 30, false},
      {"inside both", 80, -70, 30, 30, true},
  };
  for (const Case& c : cases) {
    TorveskArena a;
    const int slot = a.Spawn(TO::FloatingMine, c.ox, c.oy);
    a.t().MarkObjectsNear(100, -50, c.rx, c.ry);
    EXPECT_EQ(a.t().objectMarked[slot] == 1, c.marked) << c.name;
  }
  // Marks stay once set; a freed slot inside the live stretch and a slot
  // beyond objectNext are never marked.
  TorveskArena a;
  TorveskCharacter& t = a.t();
  const int first = a.Spawn(TO::FloatingMine, 100, -50);
  const int second = a.Spawn(TO::FloatingMine, 100, -50);
  const int third = a.Spawn(TO::FloatingMine, 100, -50);
  t.objectMarked[first] = 1;
  t.objectActive[second] = 0;  // dead, but still inside the walked stretch
  t.objects[t.objectNext].x = 100;  // outside the stretch
  t.objects[t.objectNext].y = -50;
  t.objectActive[t.objectNext] = 1;
  t.MarkObjectsNear(400, -50, 10, 10);
  EXPECT_EQ(t.objectMarked[first], 1);
  t.MarkObjectsNear(100, -50, 10, 10);
  EXPECT_EQ(t.objectMarked[second], 0);
  EXPECT_EQ(t.objectMarked[third], 1);
  EXPECT_EQ(t.objectMarked[t.objectNext], 0);
}

class TorveskGauge : public TorveskTest {};

// The gauge on the sample data: a 68 x 12 frame (anchor 2, 2) and a
// 64 x 8 bar (anchor 0, 0), whose left w columns show.
TEST_F(TorveskGauge, WidthsOnBothSides) {
  TorveskBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  struct Case {
    int side;
    int32_t gauge;
    int barLeft, barRight;  // screen columns of the bar on row 50, -1: none
    bool frame;
  };
  const Case cases[] = {
      {0, 1200, 10, 73, true},  {0, 600, 10, 41, true},   {0, 18, -1, -1, true},
      {0, 0, -1, -1, false},    {0, -5, -1, -1, false},   {1, 1200, 246, 309, true},
      {1, 600, 278, 309, true}, {1, 19, 309, 309, true},
  };
  Surface* back = b.h->Prog().graphics.BackBuffer();
  ASSERT_NE(back, nullptr);
  for (const Case& c : cases) {
    TorveskCharacter& t = *static_cast<TorveskCharacter*>(b.fighter[c.side]);
    b.h->Prog().graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
    t.freezeGauge = c.gauge;
    t.DrawHudExtra();
    const int frameLeft = c.side == 0 ? 8 : 310 + 2 - 68;
    EXPECT_EQ(back->Row(44)[frameLeft + 50] != 0, c.frame) << c.side << " " << c.gauge;
    for (int x = 0; x < 320; ++x) {
      const bool bar = c.barLeft >= 0 && x >= c.barLeft && x <= c.barRight;
      const bool frameEdge = c.frame && (x == frameLeft || x == frameLeft + 1 ||
                                         x == frameLeft + 66 || x == frameLeft + 67);
      EXPECT_EQ(back->Row(50)[x] != 0, bar || frameEdge) << c.side << " " << c.gauge << " " << x;
    }
  }
  // Both sides show the bar picture's left columns: at 600 player 2's bar
  // ends (column 309) in the picture's column 31, not in its last one.
  for (int side = 0; side < 2; ++side) {
    TorveskCharacter& t = *static_cast<TorveskCharacter*>(b.fighter[side]);
    const int fullLeft = side == 0 ? 10 : 246;
    b.h->Prog().graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
    t.freezeGauge = 1200;
    t.DrawHudExtra();
    uint8_t full[64];
    for (int i = 0; i < 64; ++i) full[i] = back->Row(50)[fullLeft + i];
    ASSERT_NE(full[0], full[63]);
    b.h->Prog().graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
    t.freezeGauge = 600;
    t.DrawHudExtra();
    const int left = side == 0 ? 10 : 278;
    for (int i = 0; i < 32; ++i) EXPECT_EQ(back->Row(50)[left + i], full[i]) << side << " " << i;
  }
}

}  // namespace
