// EXkorrin as a class: its values of the shared moves; a match starts in mode 0 with the gauge at 0 while the
// trail's position stays; its fields are in the state hash; its gauge.
#include "core/state_hash.h"
#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;
namespace M = MoveNumber;

// Each test builds its own battle from ExkorrinSetup and works on the fighter directly, with no
// ticks run. One reads the parameter block, one dirties the fields and calls ResetForMatch, and
// one changes fields singly around HashClassState. The Ok assert has to come before any use of
// b.k, which stays null when the battle did not load.
class ExkorrinClass : public ExkorrinTest {};

// Section by section, the values this class gives the shared moves.
TEST_F(ExkorrinClass, ValuesOfTheSharedMoves) {
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  const SkeletonParams& p = b.k->params;
  // Takes numbers, flags and move numbers alike by casting to double. The comparison allows only a
  // few units in the last place, so a speed stored as float would fail: 0.9f is about 0.89999998.
  // The name tells failures apart, since they all report this one line.
  const auto Check = [](const char* name, auto got, double want) {
    EXPECT_DOUBLE_EQ(static_cast<double>(got), want) << name;
  };
  Check("walk forward", p.walkSpeed[0], 0.9);
  Check("walk back", p.walkSpeed[1], -0.9);
  Check("jump vy", p.jumpVy, -2.7);
  Check("jump ay", p.jumpAy, 0.045);
  Check("jump forward vx", p.jumpVx[1], 0.8);
  Check("jump back vx", p.jumpVx[2], -0.8);
  Check("jump up momentum vx", p.jumpMomentum[0].vx, 0.4);
  Check("jump forward momentum vx", p.jumpMomentum[1].vx, 1.2);
  Check("air jump vy", p.airJumpVy, -2.7);
  Check("air jump ay", p.airJumpAy, 0.045);
  Check("air jump forward vx", p.airJumpVx[1], 0.8);
  Check("take-off frame", p.jumpTakeoffFrame[0], 2);
  Check("landing after frame", p.jumpLandAfter[1], 3);
  Check("dash speed", p.dash.speed, 1.7);
  Check("air dash vx", p.airDash[0].vx, 1.5);
  Check("air back dash vx", p.airDash[1].vx, -1.5);
  Check("air dash held limit", p.airDash[0].heldLimit, 100);
  Check("air back dash held limit", p.airDash[1].heldLimit, 120);
  Check("air dash released limit", p.airDash[0].releasedLimit, 48);
  Check("air back dash released limit", p.airDash[1].releasedLimit, 40);
  Check("air dash sound", p.airDash[0].sound, 21);
  Check("drop-in vx", p.dropInVx, 0.6);
  Check("178 brake", p.dashStopBrake, 0.03);
  Check("fall stops motion", p.fallStopsMotion, 1);
  Check("land stops motion", p.landStopsMotion, 0);
  Check("land end", p.landEnd, M::Stand);
  Check("get-up end", p.getUpEnd, M::Stand);
  Check("171 runs", p.airBoostRuns, 1);
  Check("171 no effect 4", p.airBoostEffect4Frame, 255);
  Check("held poses loop", static_cast<double>(p.frozenHeldPoses), 0);
  Check("down wakes before stepping", p.downWake == DownWake::TestThenStop, 1);
  // Tests one bit of the mask, so other clears may be set beside it.
  Check("wake-up clears the dash momentum", (p.momentumClears & MomentumClear::Down) != 0, 1);
}

TEST_F(ExkorrinClass, MatchStartsInModeZeroAndTheTrailStays) {
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  ExkorrinCharacter& k = *b.k;
  EXPECT_EQ(k.itemDropped, 0);
  EXPECT_EQ(k.gauge, 0);
  // Nonzero values go in first, so that a reset which skips a field shows up.
  k.itemDropped = 1;
  k.gauge = 200;
  k.trailX = 300;
  k.trailY = -40;
  k.heldByChain = 1;
  k.ResetForMatch();
  EXPECT_EQ(k.itemDropped, 0);
  EXPECT_EQ(k.gauge, 0);
  EXPECT_EQ(k.heldByChain, 0);
  EXPECT_EQ(k.trailX, 300);
  EXPECT_EQ(k.trailY, -40);
}

TEST_F(ExkorrinClass, ClassFieldsAreHashed) {
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  ExkorrinCharacter& k = *b.k;
  // A fresh StateHash for each call keeps results comparable, as nothing carries over from the
  // call before.
  const auto hash = [&] {
    StateHash h;
    k.HashClassState(h);
    return h.Value();
  };
  const uint64_t base = hash();
  int32_t* ints[] = {&k.gauge, &k.itemDropped, &k.trailX, &k.trailY};
  // Each field is changed alone and put back, so a difference from base can only come from that
  // field.
  for (int32_t* f : ints) {
    *f += 1;
    EXPECT_NE(hash(), base);
    *f -= 1;
  }
  for (uint8_t* f : {&k.altTablesActive, &k.heldByChain}) {
    *f ^= 1;
    EXPECT_NE(hash(), base);
    *f ^= 1;
  }
  // Equal again once everything is restored, which also shows that the hash depends on the values
  // and not on the number of calls.
  EXPECT_EQ(hash(), base);
}

}  // namespace
