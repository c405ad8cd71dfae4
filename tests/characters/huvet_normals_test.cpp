// huvet's normal attacks on fighters driven by hand: the throw and its hold
// (which never place the opponent), the dash attacks' lunge, air B's replayed
// frames and air C's lasting connect.
#include <gtest/gtest.h>

#include "characters/huvet/huvet.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace H = HuvetMove;

// Ticks side 0 until it is on the first tick of `frame` (bounded).
void TickTo(Arena& a, uint16_t frame) {
  CharacterBase& f = *a.fighter[0];
  for (int i = 0; i < 500 && !(f.frame == frame && f.frameTimer == 0); ++i) a.Tick();
}

TEST(HuvetThrow, CatchesInFrameTwoAndLaunchesFromWhereTheOpponentStood) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(H::Throw, 4, 3);
  a.Frames(H::ThrowHold, 4, 3);
  CharacterBase& o = a.other();
  o.x = 230;
  o.life = 9000;
  h.proration = 10000;  // as a match starts
  a.Start(H::Throw);
  TickTo(a, 2);
  a.Tick();
  EXPECT_EQ(h.hitsRemaining, 1) << "armed in the first tick of frame 2";
  a.Tick();
  EXPECT_EQ(h.hitsRemaining, 0) << "and only then";
  h.attackResult = AttackResult::Hit;  // the hit test of the armed tick
  a.Tick();
  ASSERT_EQ(h.moveNumber, H::ThrowHold);
  EXPECT_EQ(o.moveNumber, M::Grabbed);
  EXPECT_EQ(h.frameTimer, 1) << "the tick went on in the hold";
  TickTo(a, 2);
  a.Tick();
  EXPECT_EQ(o.moveNumber, M::AirHitDirect);
  EXPECT_EQ(o.hitstop, 30);
  EXPECT_EQ(o.hitVx, -2.0);
  EXPECT_EQ(o.hitVy, -1.5);
  EXPECT_LT(o.life, 9000);
  EXPECT_EQ(h.comboCount, 1);
  EXPECT_EQ(o.x, 230) << "the throw never places the opponent";
  a.Tick(3);
  EXPECT_EQ(h.attackResult, AttackResult::Hit) << "every advance of the hold counts as a hit";
  a.TicksIn(H::ThrowHold);
  EXPECT_EQ(h.moveNumber, M::Stand);
}

TEST(HuvetThrow, NeverArmedAgainstAnAirborneOpponent) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(H::Throw, 4, 3);
  a.other().y = -10;
  a.Start(H::Throw);
  int armed = 0;
  for (int i = 0; i < 20 && h.moveNumber == H::Throw; ++i) {
    a.Tick();
    armed += h.hitsRemaining;
  }
  EXPECT_EQ(armed, 0);
  EXPECT_EQ(h.moveNumber, M::StandUp);
}

// The dash attacks lunge at 1.2 and slow by 0.01 a tick to rest.
TEST(HuvetDashAttacks, LungeAndComeToRest) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(H::DashDownC, 6, 30);
  h.vx = 0.4;
  h.dashMomentum = 1;
  a.Start(H::DashDownC);
  a.Tick();
  EXPECT_EQ(h.vx, 1.2);
  EXPECT_EQ(h.dashMomentum, 0);
  a.Tick();
  EXPECT_DOUBLE_EQ(h.vx, 1.19);
  a.Tick(130);
  EXPECT_EQ(h.vx, 0);
  EXPECT_EQ(h.hitsRemaining, 6);
  a.TicksIn(H::DashDownC);
  EXPECT_EQ(h.moveNumber, M::Crouch);
}

// Air B plays frames 2-3 twice; a first pass that connected cannot hit or
// jump-cancel again, the replay clears the connect.
TEST(HuvetAirAttacks, AirBReplaysItsFramesOnceAndAirCKeepsItsConnect) {
  Arena a;
  HuvetCharacter& h = a.Replace<HuvetCharacter>();
  a.Frames(H::AirB, 6, 4);
  h.y = -200;
  a.Start(H::AirB);
  std::vector<uint16_t> frames;
  for (int i = 0; i < 40 && h.moveNumber == H::AirB; ++i) {
    if (frames.empty() || frames.back() != h.frame) frames.push_back(h.frame);
    if (h.frame == 3) h.attackResult = AttackResult::Hit;
    a.Tick();
  }
  EXPECT_EQ(frames, (std::vector<uint16_t>{0, 1, 2, 3, 2, 3, 4, 5}));
  EXPECT_EQ(h.moveNumber, M::Fall);

  a.Frames(H::AirC, 6, 4);
  h.y = -200;
  a.Start(H::AirC);
  TickTo(a, 2);
  a.Tick();
  h.hitsRemaining = 0;  // spent by its hit
  h.attackResult = AttackResult::Guarded;
  TickTo(a, 4);
  EXPECT_EQ(h.attackResult, AttackResult::Guarded) << "kept to the end";
}

}  // namespace
