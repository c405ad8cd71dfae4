// yelbane's partner: where it is spawned, its orders and replies, its
// flights and knock-back, the super freeze, the frames it writes past short
// data, and the oddities kept as the class plays them.
#include "tests/characters/yelbane_fixture.h"

namespace {

using namespace yelbane_fixture;
namespace M = MoveNumber;
namespace Y = YelbaneMove;
namespace O = YelbaneObject;
namespace btn = button;

TEST_F(YelbaneTest, PartnerSpawnsFortyPixelsBehindOnTheGround) {
  YelbaneBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  for (YelbaneCharacter* f : {b.me, b.other}) {
    const int slot = YelbaneBattle::PartnerSlot(*f);
    const CharacterObject& p = f->objects[slot];
    EXPECT_EQ(p.moveNumber, O::Idle);
    EXPECT_EQ(p.x, f->playerIndex == 0 ? 200 : 440);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.facing, f->facing);
    EXPECT_EQ(p.layer, 0);
    EXPECT_EQ(p.drawShadow, 1);
    EXPECT_EQ(p.movesDuringFreeze, 0);
    EXPECT_EQ(f->objectId[slot], 1);
    EXPECT_EQ(f->partnerState, PartnerState::Idle);
  }
}

class Partner : public ::testing::Test {
 protected:
  Partner() {
    a.Frames(O::Idle, 4, 3);
    a.Frames(O::Ready, 10, 3);
    a.Frames(O::Walk, 4, 3);
    a.Frames(O::KnockedBack, 8, 3);
    for (int16_t m = O::FirstLeap; m <= O::LastAttack; ++m) a.Frames(m, 27, 3);
  }
  // The fighter plays `move` at `frame` (its own machine not run).
  void Fighter(uint16_t move, uint16_t frame = 0) {
    f.moveNumber = move;
    f.frame = frame;
  }
  // Object ticks until the partner leaves behaviour `m` (bounded).
  int TicksIn(int16_t m, int limit = 3000) {
    int n = 0;
    while (p.moveNumber == m && n < limit) {
      a.Objects();
      ++n;
    }
    return n;
  }

  YelbaneArena a;
  YelbaneCharacter& f = a.y();
  CharacterObject& p = a.PartnerObject();
};

// An order to walk: toward the fighter (251) or away (252); two plays of
// the walk (12 ticks each) after its first tick, then it idles.
TEST_F(Partner, WalkPlaysTwiceThenIdles) {
  for (uint16_t order : {Y::WalkToward, Y::WalkAway}) {
    YelbaneArena w;
    w.Frames(O::Walk, 4, 3);
    w.Frames(O::Idle, 4, 3);
    CharacterObject& q = w.PartnerObject();
    w.y().moveNumber = order;
    w.Objects();
    EXPECT_EQ(q.moveNumber, O::Walk);
    EXPECT_EQ(w.y().partnerState, PartnerState::Walking);
    const double start = q.x;
    w.Objects();  // its first tick chooses the way by the order
    w.y().moveNumber = M::Stand;
    int ticks = 1;
    while (q.moveNumber == O::Walk && ticks < 100) {
      w.Objects();
      ++ticks;
    }
    EXPECT_EQ(ticks, 1 + 2 * 12);
    // The partner stands behind its fighter: toward it is forward.
    EXPECT_DOUBLE_EQ(q.x - start, (order == Y::WalkToward ? 0.5 : -0.5) * ticks);
    w.Objects();
    EXPECT_EQ(w.y().partnerState, PartnerState::Idle);
  }
}

// Idle more than 240 px from its fighter, it walks back toward it, again
// and again while the distance lasts.
TEST_F(Partner, WalksBackBeyond240Pixels) {
  f.x = 160 + 240;
  a.Objects();
  EXPECT_EQ(p.moveNumber, O::Idle);  // 240 is not beyond
  f.x = 160 + 300;
  a.Objects();
  EXPECT_EQ(p.moveNumber, O::Walk);
  a.Objects(1000);
  // Two plays of the walk (12.5 px) at a time until within 240.
  EXPECT_EQ(p.moveNumber, O::Idle);
  EXPECT_LE(f.x - p.x, 240);
  EXPECT_GT(f.x - p.x, 240 - 12.5);
}

// A command while the ready pose is in its frames 0-7 goes unanswered; from
// frame 8 the attack starts at its own frame 8.
TEST_F(Partner, ReadyAnswersOnlyFromFrame8) {
  Fighter(Y::Ready);
  a.Objects();
  EXPECT_EQ(p.moveNumber, O::Ready);
  Fighter(Y::LeapA, 2);
  while (p.frame < 8) {
    ASSERT_EQ(p.moveNumber, O::Ready);
    EXPECT_EQ(f.partnerState, PartnerState::GettingReady);
    a.Objects();
  }
  EXPECT_EQ(p.moveNumber, O::Ready);
  a.Objects();
  EXPECT_EQ(p.moveNumber, O::FirstLeap);
  EXPECT_EQ(p.frame, 8);
  EXPECT_EQ(f.partnerState, PartnerState::Busy);
}

// A clash or an object hit during an attack knocks the partner back: a hop
// back that lands in frame 7 with a shake, effect 3 and sound 7, then idle.
TEST_F(Partner, ClashDuringAnAttackKnocksItBack) {
  for (int32_t result : {AttackResult::Clashed, AttackResult::HitObject}) {
    YelbaneArena k;
    k.Frames(O::KnockedBack, 8, 3);
    k.Frames(O::FirstHop, 24, 3);
    CharacterObject& q = k.PartnerObject();
    q.moveNumber = O::FirstHop;
    q.attackResult = result;
    k.Objects();
    EXPECT_EQ(q.moveNumber, O::KnockedBack);
    k.Objects();
    EXPECT_DOUBLE_EQ(q.vy, -2.5);
    EXPECT_LT(q.x, 160);  // backwards along its facing
    bool landed = false;
    while (q.moveNumber == O::KnockedBack) {
      k.y().soundRequest = kNoSound;
      k.Objects();
      if (q.y == 0 && q.frame == 7 && k.y().soundRequest == 7) landed = true;
      EXPECT_EQ(k.y().partnerState, q.moveNumber == O::Idle ? 0 : PartnerState::Busy);
    }
    EXPECT_TRUE(landed);
    EXPECT_EQ(q.moveNumber, O::Idle);
  }
}

// The leap's arc returns to y + vy = 0 in real numbers 88 ticks after its
// take-off; summed in doubles as the partner sums it (vy += ay, then the
// test) it is a rounding error above 0 and lands on that tick.
TEST_F(Partner, LeapLands88TicksAfterItsTakeOff) {
  p.moveNumber = O::FirstLeap;
  while (!(p.frame == 9 && p.frameTimer == 0)) a.Objects();
  a.Objects();  // the take-off
  EXPECT_DOUBLE_EQ(p.y, -1.1);
  int ticks = 0;
  while (p.frame != 12 && ticks < 200) {
    a.Objects();
    ++ticks;
  }
  EXPECT_EQ(ticks, 88);
  EXPECT_EQ(p.y, 0);
  EXPECT_NEAR(p.x, 160 + 0.9 * 88, 1e-9);  // the landing tick stops it
}

// The rising attacks launch once, though frames 11-14 loop through frame 11
// again; then they come down at their capped speed and idle.
TEST_F(Partner, RisingAttacksLaunchOnce) {
  const double rise[3] = {-1.4, -2.8, -1.8};
  for (int i = 0; i < 3; ++i) {
    YelbaneArena r;
    r.Frames(static_cast<uint16_t>(O::FirstRise + i), 16, 3);
    r.Frames(O::Idle, 4, 3);
    CharacterObject& q = r.PartnerObject();
    q.moveNumber = static_cast<int16_t>(O::FirstRise + i);
    int launches = 0, loops = 0, ticks = 0;
    while (q.moveNumber != O::Idle && ticks < 2000) {
      const int16_t before = q.frame;
      r.Objects();
      ++ticks;
      if (q.vy == rise[i]) ++launches;
      if (before == 14 && q.frame == 11) ++loops;
    }
    EXPECT_EQ(launches, 1) << i;
    EXPECT_GE(loops, 1) << i;
    EXPECT_EQ(q.y, 0);
  }
}

// The fighter's super freezes the partner with the opponent: it has
// switched to its rush, which runs from its first frame once released.
TEST_F(YelbaneTest, PartnerWaitsOutTheSuperFreeze) {
  YelbaneBattle b(Folder(), Pair(kPelmId));
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(60);
  PartnerBehind(b);
  YelbaneCharacter& f = *b.me;
  f.superMeter = 1000;
  CharacterObject& p = b.Partner();
  bool frozenSeen = false, ranAfter = false;
  int16_t frozenFrame = -1;
  double frozenX = 0;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (f.opponentFreeze > 0 && p.moveNumber == O::FirstRush) {
      if (!frozenSeen) {
        frozenFrame = p.frame;
        frozenX = p.x;
      }
      frozenSeen = true;
      EXPECT_EQ(p.frame, frozenFrame);
      EXPECT_EQ(p.x, frozenX);
    }
    if (frozenSeen && f.opponentFreeze == 0 && p.frame >= 10) ranAfter = true;
  });
  b.Play(0, {btn::Down, btn::Down | btn::Right, btn::Right, btn::Down,
             btn::Down | btn::Right, btn::Right | btn::A},
         200);
  EXPECT_TRUE(frozenSeen);
  EXPECT_EQ(frozenFrame, 0);
  EXPECT_TRUE(ranAfter);
}

// Frames the partner and the fighter write past their data's end (the
// landings into 7, 12, 15, 23, 26 and 235's 13) are read safely and end the
// behaviour at the next advance; a 6-frame 415 ends before its rush.
TEST(YelbaneShortData, WrittenFramesPastTheEndEndAtTheNextAdvance) {
  struct Case {
    int16_t behaviour;
    int frames;
    int duration;
  };
  for (const Case& c : {Case{415, 6, 3}, Case{403, 6, 100}, Case{404, 11, 30},
                        Case{407, 12, 40}, Case{410, 13, 30}, Case{413, 18, 30}}) {
    YelbaneArena a;
    a.Frames(static_cast<uint16_t>(c.behaviour), c.frames, c.duration);
    a.Frames(O::Idle, 4, 3);
    CharacterObject& q = a.PartnerObject();
    q.moveNumber = c.behaviour;
    int ticks = 0;
    while (q.moveNumber != O::Idle && ticks < 20000) {
      a.Objects();
      ++ticks;
    }
    EXPECT_EQ(q.moveNumber, O::Idle) << c.behaviour;
    EXPECT_EQ(a.y().partnerState, PartnerState::Idle) << c.behaviour;
  }
  YelbaneArena a;
  a.Frames(Y::DashHop, 8, 6);
  a.Start(Y::DashHop);
  EXPECT_LT(a.TicksIn(Y::DashHop), 2000);
  // It ends in the air, where its stand becomes a fall that lands.
  EXPECT_EQ(a.y().moveNumber, M::Fall);
  EXPECT_LT(a.TicksIn(M::Fall), 2000);
  EXPECT_EQ(a.y().moveNumber, M::Land);
}

// --- oddities kept as the class plays them ---

// A super hit in the very tick its pose enters frame 2: the partner has
// started its rush, the fighter never pays and freezes nothing.
TEST_F(Partner, SuperHitAsItsPoseEntersFrame2LeavesTheRushUnpaid) {
  a.Frames(Y::Super1, 6, 3);
  a.Frames(M::StandHitLight, 6, 3);
  f.superMeter = 1000;
  a.Start(Y::Super1);
  while (f.frame < 2) a.Both();
  EXPECT_EQ(p.moveNumber, O::FirstRush);
  f.moveNumber = M::StandHitLight;  // the hit of that tick
  f.ResetMoveState();
  a.Both(40);
  EXPECT_GE(f.superMeter, 1000);  // the reaction's gain, no payment
  EXPECT_EQ(f.opponentFreeze, 0);
  EXPECT_EQ(p.moveNumber, O::FirstRush);
  EXPECT_GT(p.frame, 0);  // the rush runs
}

// A super cut before frame 2 costs nothing and sends no partner.
TEST_F(Partner, SuperCutBeforeFrame2CostsNothing) {
  a.Frames(Y::Super2, 6, 3);
  f.superMeter = 2500;
  a.Start(Y::Super2);
  while (f.frame < 1) a.Both();
  a.Start(M::Stand);
  a.Both(10);
  EXPECT_EQ(f.superMeter, 2500);
  EXPECT_EQ(p.moveNumber, O::Idle);
}

// A boosted pose while the boost runs takes 250 and may take the gauge
// below 0 until the timers clamp it; ordered while the partner is busy it
// plays alone and still costs.
TEST_F(Partner, BoostedPoseWhileBusyPlaysAloneAndCosts) {
  a.Frames(Y::LeapBoost, 6, 3);
  p.moveNumber = O::FirstHop;  // busy
  f.boostActive = 1;
  f.boostGauge = 100;
  a.Start(Y::LeapBoost);
  a.Both();
  EXPECT_DOUBLE_EQ(f.boostGauge, -150);
  f.UpdateTimers();
  EXPECT_GE(f.boostGauge, 0);
  while (f.moveNumber == Y::LeapBoost) a.Both();
  EXPECT_EQ(p.moveNumber, O::FirstHop);
}

// The move choice reads partnerState as the last object walk left it: a
// partner that is idle again still blocks the special until the walk has
// run.
TEST_F(Partner, MoveChoiceSeesThePreviousTicksState) {
  p.moveNumber = O::Idle;
  f.partnerState = PartnerState::Busy;  // the walk before it was busy
  a.Frames(M::Stand, 1, 3);
  PatternEntry& stand = f.patternTable[M::Stand];
  stand.AllocFrames(1);
  stand.frames[0].frameFlags = FrameFlags::Cancellable;
  f.command = 10;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::Stand);
  a.Objects();
  EXPECT_EQ(f.partnerState, PartnerState::Idle);
  f.command = 10;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, Y::LeapA);
}

}  // namespace
