// kesh's class frame on its sample data: the move set (its switch, its
// mark, rounds and matches, the arcs it picks), its own forms of the common
// moves, the throw hold, the charge super's chain and the hold super.
#include "tests/characters/kesh_fixture.h"

namespace {

using namespace kesh_fixture;
namespace K = KeshMove;
namespace M = MoveNumber;

class KeshClass : public KeshStage {
 protected:
  void Enter(uint16_t m) {
    k().moveNumber = m;
    k().ResetMoveState();
  }
  // One tick of kesh's move (and objects); the rest of the battle waits.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      k().UpdateMove();
      k().UpdateObjects();
      k().y += k().vy;
    }
  }
  // Ticks until `done` holds; the ticks taken (limit + 1 when never).
  int StepUntil(const std::function<bool()>& done, int limit = 2000) {
    for (int i = 1; i <= limit; ++i) {
      Step();
      if (done()) return i;
    }
    return limit + 1;
  }
};

// 270 flips the set on the first tick of its frame 4: into set 1 that tick
// ends after the timer's count, back into set 0 it goes on (a one-tick
// frame 4 then advances at once).
TEST_F(KeshClass, SwitchFlipsTheSetWithItsAsymmetricTick) {
  k().sequenceTable[K::SetSwitch].frames[4].duration = 1;
  for (int from : {0, 1}) {
    k().moveSet = from;
    Enter(K::SetSwitch);
    StepUntil([&] { return k().moveSet != from; });
    EXPECT_EQ(k().moveSet, 1 - from);
    EXPECT_EQ(k().frame, from == 0 ? 4 : 5) << "from set " << from;
    StepUntil([&] { return k().moveNumber != K::SetSwitch; });
    EXPECT_EQ(k().moveNumber, M::Stand);
  }
  // Cut off before frame 4 it changes nothing.
  k().moveSet = 0;
  Enter(K::SetSwitch);
  StepUntil([&] { return k().frame == 3; });
  Enter(M::Stand);
  EXPECT_EQ(k().moveSet, 0);
}

// The mark beside each life bar: sequence 45 in set 0, 46 in set 1, at
// top 46 - anchorY, left 10 - anchorX (player 1) or 310 + anchorX - width.
TEST_F(KeshClass, MarkFollowsTheSetOnBothSides) {
  GraphicsDevice& g = b_->h->Prog().graphics;
  for (int side : {0, 1}) {
    auto& f = *static_cast<KeshCharacter*>(b_->fighter[side]);
    for (int set : {0, 1}) {
      f.moveSet = set;
      const SpriteFrame& sf = f.sequenceTable[45 + set].frames[0];
      g.FillRect(MakeRect(0, 0, 320, 240), 0);
      f.DrawHudExtra();
      const int left = side == 0 ? 10 - sf.anchorX : 310 + sf.anchorX - sf.width;
      const int top = 46 - sf.anchorY;
      int lo = 320, hi = -1, rowLo = 240, rowHi = -1;
      for (int y = 0; y < 240; ++y) {
        for (int x = 0; x < 320; ++x) {
          if (g.BackBuffer()->Row(y)[x] == 0) continue;
          lo = std::min(lo, x), hi = std::max(hi, x);
          rowLo = std::min(rowLo, y), rowHi = std::max(rowHi, y);
        }
      }
      ASSERT_GE(hi, 0) << "side " << side << " set " << set << " drew nothing";
      EXPECT_GE(lo, left);
      EXPECT_LT(hi, left + sf.width);
      EXPECT_GE(rowLo, top);
      EXPECT_LT(rowHi, top + sf.height);
    }
    f.moveSet = 2;
    g.FillRect(MakeRect(0, 0, 320, 240), 0);
    f.DrawHudExtra();
    for (int y = 0; y < 240; ++y) {
      for (int x = 0; x < 320; ++x) ASSERT_EQ(g.BackBuffer()->Row(y)[x], 0);
    }
  }
}

// The set lasts over the rounds of a match and is 0 at each new match.
TEST_F(KeshClass, SetSurvivesARoundAndResetsWithTheMatch) {
  k().moveSet = 1;
  const int8_t round = b_->h->Game().roundNumber;
  o().life = 0;
  ASSERT_TRUE(b_->RunUntil([&] { return b_->h->Game().roundNumber != round; }, 4000));
  EXPECT_EQ(k().moveSet, 1);
  k().PrepareForMatch();
  EXPECT_EQ(k().moveSet, 0);
}

// Jumps read the set at their take-off: set 1 floats, and a change later in
// the jump leaves the arc alone.
TEST_F(KeshClass, JumpArcChosenAtTakeOff) {
  for (int set : {0, 1}) {
    k().moveSet = set;
    k().y = 0;
    Enter(M::JumpUp);
    StepUntil([&] { return k().frame == 3; });
    Step();  // the take-off, on the first tick of frame 3
    EXPECT_DOUBLE_EQ(k().vy, set == 1 ? -2.0 : -3.0);
    EXPECT_DOUBLE_EQ(k().ay, set == 1 ? 0.02 : 0.045);
    const double vy = k().vy;
    k().moveSet = 1 - set;
    Step();
    EXPECT_DOUBLE_EQ(k().vy, vy) << "frame 3 rises at the take-off speed";
    StepUntil([&] { return k().frame == 4; });
    EXPECT_DOUBLE_EQ(k().ay, set == 1 ? 0.02 : 0.045);
  }
}

// The airborne reactions run frames 3-10 again while still rising fast at
// frame 4 and go on at 11 once slower; HopHit the same from 8 to 15.
TEST_F(KeshClass, AirReactionFramesSteerByTheRise) {
  struct Case {
    uint16_t move, frame;
    double vy;
    uint16_t after;
  };
  const Case cases[] = {
      {M::AirHit, 11, -2.0, 3}, {M::AirHit, 4, -0.6, 4}, {M::AirHit, 4, -0.4, 11},
      {M::HeavyAirHit, 4, 0.5, 11}, {M::HopHit, 15, 1.0, 7}, {M::HopHit, 8, -0.5, 8},
      {M::HopHit, 8, -0.2, 15},
  };
  for (const Case& c : cases) {
    k().moveNumber = c.move;
    k().frame = c.frame;
    k().vy = c.vy;
    k().ReactionFrameRule();
    EXPECT_EQ(k().frame, c.after) << c.move << " " << c.frame << " " << c.vy;
  }
}

// GetUp hops from frame 1 and lands onto frame 7; Down wakes in the 100th
// tick of its frame 0 into a GetUp at timer 0.
TEST_F(KeshClass, DownWakesInItsHundredthTickAndGetUpHops) {
  k().life = 5000;
  Enter(M::Down);
  EXPECT_EQ(StepUntil([&] { return k().moveNumber == M::GetUp; }), 100);
  EXPECT_EQ(k().frameTimer, 0);
  double top = 0;
  bool landed = false;
  StepUntil([&] {
    top = std::min(top, k().y);
    if (!landed && k().y == 0 && top < 0) {
      landed = true;
      EXPECT_EQ(k().frame, 7);
    }
    return k().moveNumber != M::GetUp;
  });
  EXPECT_LT(top, -10);
  EXPECT_TRUE(landed);
  EXPECT_EQ(k().moveNumber, M::Stand);
}

// 315 ends in the get-up still moving, and 96 never touches vx: kesh
// slides on through the whole get-up at the speed the charge left it.
TEST_F(KeshClass, ChargeSuperSlidesOnThroughTheGetUp) {
  b_->Place(500);
  k().superMeter = 3000;
  Enter(K::ChargeSuper);
  ASSERT_TRUE(b_->RunUntil([&] { return k().moveNumber == M::GetUp; }, 600));
  const double vx = k().vx;
  const double x = k().x;
  int ticks = 0;
  ASSERT_TRUE(b_->RunUntil([&] {
    if (k().moveNumber != M::GetUp) return true;
    ++ticks;
    EXPECT_EQ(k().vx, vx);
    return false;
  }));
  EXPECT_GT(vx, 1);
  EXPECT_GT(ticks, 30);
  EXPECT_NEAR(k().x - x, vx * ticks, vx);
  EXPECT_EQ(k().moveNumber, M::Stand);
}

// 250 and 251 loop their last four frames while rising and fall into 253
// on a change to frame 5; on frame counts whose loop never comes back to
// frame 5 (or would run the launch at frame 2 again) the rise still
// launches once and ends standing on the ground.
TEST_F(KeshClass, RisesEndOnAnyFrameCount) {
  struct Case {
    uint16_t move;
    int frames;
    int duration;
  };
  const Case cases[] = {{K::RiseA, 1, 3},  {K::RiseA, 2, 3},  {K::RiseB, 3, 2},
                        {K::RiseA, 5, 2},  {K::RiseA, 7, 3},  {K::RiseB, 9, 2},
                        {K::RiseA, 12, 2}, {K::RiseB, 12, 30}};
  for (const Case& c : cases) {
    SequenceEntry& e = k().sequenceTable[c.move];
    e.AllocFrames(c.frames);
    for (int i = 0; i < c.frames; ++i) e.frames[i].duration = static_cast<int16_t>(c.duration);
    k().y = 0;
    k().vy = 0;
    k().ay = 0;
    Enter(c.move);
    int launches = 0;
    bool fell = false;
    for (int i = 0; i < 3000 && k().moveNumber != M::Stand; ++i) {
      const double before = k().vy;
      k().UpdateMove();
      launches += k().vy < 0 && k().vy < before - 1;
      fell = fell || k().moveNumber == K::RiseFall;
      k().UpdatePosition();
    }
    const std::string what = std::to_string(c.move) + " on " + std::to_string(c.frames);
    EXPECT_EQ(k().moveNumber, M::Stand) << what;
    EXPECT_EQ(k().y, 0) << what;
    EXPECT_EQ(launches, c.frames >= 2 ? 1 : 0) << what;
    EXPECT_EQ(fell, c.frames >= 2) << what;
  }
}

// DashStop brakes 0.06 a tick and stands in its 29th after a run at 1.7.
TEST_F(KeshClass, DashStopEndsInItsTwentyNinthTick) {
  Enter(M::DashStop);
  k().vx = 1.7;
  EXPECT_EQ(StepUntil([&] { return k().moveNumber != M::DashStop; }), 29);
  EXPECT_EQ(k().moveNumber, M::Stand);
}

// 171 ends in a Fall that keeps the gravity it had, or 0.035 without any.
TEST_F(KeshClass, AirBoostCancelKeepsItsGravity) {
  for (double ay : {0.02, 0.0}) {
    k().y = -150;
    k().vy = -1;
    k().ay = ay;
    k().boostGauge = 600;
    Enter(M::AirBoostCancel);
    StepUntil([&] { return k().moveNumber != M::AirBoostCancel; });
    EXPECT_EQ(k().moveNumber, M::Fall);
    EXPECT_DOUBLE_EQ(k().ay, ay == 0 ? 0.035 : ay);
  }
}

// The throw's catch clamps the opponent to 40..600 and puts kesh on it; the
// hold adds the body-point offset to y a second time.
TEST_F(KeshClass, ThrowCatchClampsAndTheHoldRidesTwice) {
  Enter(K::Throw);
  k().frame = 1;
  k().frameTimer = 1;
  k().attackResult = AttackResult::Hit;
  o().x = 630;
  k().x = 610;
  Step();
  ASSERT_EQ(k().moveNumber, K::ThrowHold);
  EXPECT_EQ(o().x, 600);
  EXPECT_EQ(o().moveNumber, M::Grabbed);
  const double offset = o().bodyPointY[0] + 57;
  EXPECT_DOUBLE_EQ(k().y, offset);
  EXPECT_DOUBLE_EQ(k().x, 600 - o().bodyPointX[0] * k().facing);
  k().UpdateMove();
  EXPECT_DOUBLE_EQ(k().y, 2 * offset);
}

// The hold: a blow at each frame 4, sooner when the holder out-mashes the
// held opponent (+3 a press against -2); released after more than 600 held
// ticks at a frame 3, or at once when the opponent's life is gone.
TEST_F(KeshClass, HoldBlowsMashingAndRelease) {
  // Presses count from the second tick of frame 3 on (the first is pressed
  // after it): alone kesh's +3 a tick passes 10 in the 4th, so the blow
  // comes in the 5th tick; against the opponent's -2 it never does before
  // frame 3 ends on its own.
  int calm = 0;
  for (int presses : {0, 1, 2}) {
    Enter(K::ThrowHold);
    k().y = 0;
    o().life = 9999;
    StepUntil([&] { return k().frame == 3; });
    const int32_t life = o().life;
    const int ticks = StepUntil([&] {
      k().buttonPressed[0] = presses >= 1;
      o().buttonPressed[0] = presses == 2;
      return o().life < life;
    });
    k().buttonPressed[0] = o().buttonPressed[0] = 0;
    EXPECT_EQ(o().hitstop, 30);
    EXPECT_EQ(k().frame, 4);
    const int expected = presses == 1 ? 5 : presses == 2 ? calm : ticks;
    EXPECT_EQ(ticks, expected) << presses;
    if (presses == 0) calm = ticks;
  }
  ASSERT_GT(calm, 5);
  // Released at the first frame 3 after 600 held ticks, turned about.
  Enter(K::ThrowHold);
  o().life = 9999;
  const int8_t facing = k().facing;
  StepUntil([&] { return k().frame >= 5; }, 3000);
  EXPECT_GT(k().moveVar0, 600);
  EXPECT_EQ(k().facing, -facing);
  EXPECT_EQ(o().moveNumber, M::KnockdownLand);
  EXPECT_DOUBLE_EQ(k().ay, 0.035);
  // A held opponent out of life is let go on the next tick, even in frame 4.
  Enter(K::ThrowHold);
  StepUntil([&] { return k().frame == 4; });
  o().life = 0;
  Step();
  EXPECT_EQ(k().frame, 5);
}

// 315's chain: each link needs its hit (321 all four) and its button in its
// window; 322 leads to 323 by command 22 and to 324 by command 12.
TEST_F(KeshClass, ChargeSuperChainsToTheLeapOrTheBarrage) {
  struct Link {
    uint16_t move, frame;
    int button;  // -1: the command
    int16_t command;
    uint16_t next;
  };
  const Link links[] = {
      {K::ChargeSuper, 5, 0, 99, K::Chain1}, {316, 2, 1, 99, 317}, {317, 4, 2, 99, 318},
      {318, 6, 0, 99, 319},  {319, 1, 1, 99, 320}, {320, 3, 2, 99, 321},
      {321, 3, 3, 99, 322},  {322, 3, -1, 22, K::ChainLeap}, {322, 4, -1, 12, K::ChainBarrage},
  };
  for (const Link& l : links) {
    Enter(l.move);
    Step();  // the first tick arms the link
    k().frame = l.frame;
    k().frameTimer = 1;
    k().hitsRemaining = 0;
    k().attackResult = AttackResult::Hit;
    k().command = l.command;
    for (int b = 0; b < 4; ++b) k().buttonPressed[b] = b == l.button;
    k().UpdateMove();
    EXPECT_EQ(k().moveNumber, l.next) << "from " << l.move;
    for (int b = 0; b < 4; ++b) k().buttonPressed[b] = 0;
  }
  // Out of its window a link ends the chain; 321 needs all its hits.
  Enter(316);
  k().frame = 4;
  k().attackResult = AttackResult::Hit;
  k().buttonPressed[1] = 1;
  k().UpdateMove();
  EXPECT_EQ(k().moveNumber, 316);
  Enter(321);
  k().frame = 3;
  k().frameTimer = 1;
  k().hitsRemaining = 1;
  k().buttonPressed[3] = 1;
  k().UpdateMove();
  EXPECT_EQ(k().moveNumber, 321);
  k().buttonPressed[1] = k().buttonPressed[3] = 0;
  // Guarded in frames 2-12 the charge falls to frame 13 at once.
  Enter(K::ChargeSuper);
  Step();
  k().frame = 8;
  k().attackResult = AttackResult::Guarded;
  k().UpdateMove();
  EXPECT_EQ(k().frame, 13);
}

// 330 catches only with a hit in frame 3, putting the opponent on the
// ground within x 160..480 in pose 121.
TEST_F(KeshClass, HoldSuperCatchesOnlyInFrameThree) {
  for (uint16_t frame : {2, 3, 4}) {
    Enter(K::HoldSuper);
    Step();
    k().frame = frame;
    k().frameTimer = 1;
    k().attackResult = AttackResult::Hit;
    o().x = 600;
    o().y = -20;
    k().UpdateMove();
    EXPECT_EQ(k().moveNumber == K::HoldRing, frame == 3) << frame;
    if (frame != 3) continue;
    EXPECT_EQ(o().moveNumber, 121);
    EXPECT_EQ(o().x, 480);
    EXPECT_EQ(o().y, 0);
  }
}

// 331 launches once: an opponent that has landed (or recovered) while the
// move runs on is not launched and damaged again.
TEST_F(KeshClass, HoldRingLaunchesOnce) {
  Enter(K::HoldRing);
  o().moveNumber = M::Down;
  o().life = 9999;
  int launches = 0;
  int32_t life = o().life;
  for (int i = 0; i < 2000 && k().moveNumber == K::HoldRing; ++i) {
    Step();
    if (o().life < life) {
      ++launches;
      EXPECT_EQ(o().moveNumber, M::HeavyAirHit);
      // It lands while 331 still runs.
      o().moveNumber = M::Stand;
      o().y = 0;
    }
    life = o().life;
  }
  EXPECT_EQ(launches, 1);
  EXPECT_EQ(k().moveNumber, M::HeavyAirHit);
  EXPECT_DOUBLE_EQ(k().y, -640.0);
}

}  // namespace

namespace {

using kesh_fixture::KeshStage;

class KeshKeptMoves : public KeshStage {
 protected:
  void Enter(uint16_t m) {
    k().moveNumber = m;
    k().ResetMoveState();
  }
};

// Each loop of the air dash's animation sets it up again with sound 20.
TEST_F(KeshKeptMoves, AirDashSoundsAtEveryLoop) {
  k().y = -150;
  k().inputX = k().facing;  // held: the long limit
  Enter(M::AirDash);
  int sounds = 0, loops = 0;
  for (int i = 0; i < 110 && k().moveNumber == M::AirDash; ++i) {
    const bool loopStart = k().frame == 0 && k().frameTimer == 0;
    k().soundRequest = kNoSound;
    k().UpdateMove();
    loops += loopStart;
    sounds += k().soundRequest == 20;
    if (loopStart) {
      EXPECT_DOUBLE_EQ(k().vy, -0.4);
    }
  }
  EXPECT_GE(loops, 2);
  EXPECT_EQ(sounds, loops);
}

// 303's drop window: a tick with a drop does not advance, so frame 5 lasts
// its duration plus one tick per drop (the real draws, never a constant).
TEST_F(KeshKeptMoves, DropsHoldTheWindowFrame) {
  k().superMeter = 3000;
  k().sequenceTable[303].frames[5].duration = 90;  // within the 100-tick window
  Enter(303);
  while (k().frame != 5) k().UpdateMove();
  int ticks = 0, drops = 0;
  while (k().frame == 5 && k().moveNumber == 303) {
    const int16_t before = k().objectNext;
    k().UpdateMove();
    ++ticks;
    drops += k().objectNext != before;
  }
  EXPECT_GT(drops, 0);
  EXPECT_EQ(ticks, 90 + drops);
}

}  // namespace
