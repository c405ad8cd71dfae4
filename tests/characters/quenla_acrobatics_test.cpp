// quenla's wall jumps, rising catches and the finale in a real headless
// battle: the cling that follows the camera, 274's turn, the dives' button
// order, the catch passes and the stage limits of the throws, and the
// finale's damage, life floor and knock-out.
#include <algorithm>
#include <set>

#include "tests/characters/quenla_fixture.h"

namespace {

using namespace quenla_fixture;
using namespace quenla_fixture::keys;
namespace M = MoveNumber;
namespace Q = QuenlaMove;
namespace QO = QuenlaObject;

class QuenlaAcrobatics : public QuenlaTest {
 protected:
  std::unique_ptr<QuenlaBattle> Battle(uint8_t opponent = kQuenla2) {
    auto b = std::make_unique<QuenlaBattle>(QuenlaBattle::Against(opponent), Folder());
    EXPECT_TRUE(b->Ok());
    if (b->Ok()) b->RunToFight();
    return b;
  }
  // Starts `move` on quenla as selection does.
  static void Start(QuenlaCharacter& q, uint16_t move) {
    q.ResetMoveState();
    q.moveNumber = move;
  }
  // Quenla at x facing the opponent at oppX, with a full meter, in `move`.
  std::unique_ptr<QuenlaBattle> Started(uint16_t move, double x, double oppX) {
    auto b = Battle();
    if (!b->Ok()) return b;
    b->me().x = x;
    b->other().x = oppX;
    b->me().facing = oppX > x ? 1 : -1;
    b->other().facing = static_cast<int8_t>(-b->me().facing);
    b->me().superMeter = 3000;
    Start(b->me(), move);
    return b;
  }
  // The opponent floats where it is, as if caught in the air at the top of
  // a jump, until the rising catch takes it.
  static void FloatWhileIn(const QuenlaCharacter& q, uint16_t move, CharacterBase& o) {
    if (q.moveNumber != move) return;
    o.moveNumber = M::Fall;
    o.y = -70;
    o.vy = o.ay = 0;
  }
};

TEST_F(QuenlaAcrobatics, ClingStaysAtTheScreenEdgeBehindAsTheCameraMoves) {
  auto b = Started(Q::WallJumpA, 400, 600);
  ASSERT_TRUE(b->Ok());
  QuenlaCharacter& q = b->me();
  int clingTicks = 0;
  std::set<int32_t> edges;
  b->h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    if (q.moveNumber != Q::WallJumpA || q.frame < 12 || q.frame > 15) return;
    if (q.frame == 12 && q.frameTimer == 0) return;  // reached the wall this tick
    ++clingTicks;
    edges.insert(h.Game().viewRect.left);
    EXPECT_EQ(q.x, h.Game().viewRect.left + 15) << "tick of the cling " << clingTicks;
  });
  // The opponent walks toward the wall: the camera follows it.
  b->Play(1, std::vector<uint8_t>(120, Bk));
  EXPECT_GT(clingTicks, 10);
  EXPECT_GT(edges.size(), 2u) << "the camera should move during the cling";
}

TEST_F(QuenlaAcrobatics, ForwardWallJumpTurnsAtTheWallAndJumpsBackFromIt) {
  auto b = Started(Q::WallJumpC, 420, 460);
  ASSERT_TRUE(b->Ok());
  QuenlaCharacter& q = b->me();
  int8_t facingAtCling = 0;
  double xAtJumpOff = 0, minXAfter = 1000;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (q.moveNumber != Q::WallJumpC) return;
    if (q.frame == 12 && facingAtCling == 0) facingAtCling = q.facing;
    if (q.frame == 16 && xAtJumpOff == 0) xAtJumpOff = q.x;
    if (q.frame >= 16) minXAfter = std::min(minXAfter, q.x);
  });
  b->h->Run(200);
  EXPECT_EQ(facingAtCling, -1) << "274 leaps forward and turns at the wall";
  ASSERT_GT(xAtJumpOff, 0);
  EXPECT_GT(xAtJumpOff, 580);
  EXPECT_LT(minXAfter, xAtJumpOff - 40) << "it jumps off back the way it came";
}

// 273 leaps backward; two of them leaping into each other hold each other
// in place short of the wall they wait for. Back on the ground they land
// instead of sliding in place for good.
TEST_F(QuenlaAcrobatics, WallJumpThrowsHeldShortOfTheWallLand) {
  auto b = Started(Q::WallJumpThrow, 300, 330);
  ASSERT_TRUE(b->Ok());
  ASSERT_NE(b->side[1], nullptr);
  // Each faces away from the other, so each leap goes into the other.
  b->me().facing = -1;
  b->other().facing = 1;
  Start(*b->side[1], Q::WallJumpThrow);
  bool airborne = false;
  const bool ended = b->RunUntil(
      [&] {
        airborne = airborne || b->me().y < 0;
        return b->me().moveNumber != Q::WallJumpThrow && b->other().moveNumber != Q::WallJumpThrow;
      },
      1500);
  EXPECT_TRUE(airborne);
  for (CharacterBase* f : b->fighter) {
    EXPECT_TRUE(ended) << "in " << f->moveNumber << " frame " << f->frame << " at x " << f->x
                       << " y " << f->y;
    EXPECT_EQ(f->y, 0);
  }
}

// Of several buttons in one tick of the jump off, A wins over B and B over C.
TEST_F(QuenlaAcrobatics, DiveButtonsInOrderAThenBThenC) {
  struct Case {
    uint8_t buttons;
    uint16_t dive;
  };
  for (const Case& c : {Case{A | B | C, Q::DiveA}, Case{B | C, Q::DiveB}, Case{C, Q::BounceDive}}) {
    auto b = Started(Q::WallJumpA, 300, 500);
    ASSERT_TRUE(b->Ok());
    QuenlaCharacter& q = b->me();
    uint16_t started = 0;
    bool pressed = false;
    b->h->Run(300, [&](BattleHarness& h, uint64_t) {
      const bool jumpingOff = q.moveNumber == Q::WallJumpA && q.frame >= 16 && q.frame < 20;
      h.HoldButtons(0, jumpingOff && !pressed ? c.buttons : 0);
      pressed = pressed || jumpingOff;
      if (started == 0 && q.moveNumber >= Q::DiveA && q.moveNumber <= Q::BounceDive) {
        started = q.moveNumber;
      }
    });
    EXPECT_EQ(started, c.dive) << int{c.buttons};
  }
}

// The rising catch's frames 3 and 4 run twice, four or six times by level
// (a grounded opponent is never caught).
TEST_F(QuenlaAcrobatics, RisingCatchPassesGrowWithTheLevel) {
  const struct {
    uint16_t move;
    int passes;
    int16_t meterLeft;
  } cases[] = {{Q::RisingCatch1, 2, 2000}, {Q::RisingCatch2, 4, 1000}, {Q::RisingCatch3, 6, 0}};
  for (const auto& c : cases) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    QuenlaCharacter& q = b->me();
    b->Place(60);
    q.superMeter = 3000;
    Start(q, c.move);
    int passes = 0;
    int last = -1;
    bool caught = false;
    b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
      if (q.moveNumber == c.move && q.frame == 3 && last != 3) ++passes;
      if (q.moveNumber == c.move) last = q.frame;
      caught = caught || (q.moveNumber >= Q::SpinThrow1 && q.moveNumber <= Q::SpinThrow3);
    });
    b->h->Run(300);
    EXPECT_EQ(passes, c.passes) << c.move;
    EXPECT_FALSE(caught);
    EXPECT_EQ(q.superMeter >= c.meterLeft && q.superMeter < c.meterLeft + 200, true)
        << "paid at entry: " << q.superMeter;
  }
}

// An airborne opponent near the right wall: caught, spun and slammed with
// the fighter held within x 60..580, the slammed opponent in front, turned
// to face it.
TEST_F(QuenlaAcrobatics, SpinningThrowsStayInsideTheStage) {
  for (uint16_t move : {Q::RisingCatch1, Q::RisingCatch2, Q::RisingCatch3}) {
    auto b = Started(move, 560, 590);
    ASSERT_TRUE(b->Ok());
    QuenlaCharacter& q = b->me();
    CharacterBase& o = b->other();
    const uint16_t spin = static_cast<uint16_t>(move + 3);
    bool spun = false, slammedInFront = false;
    double maxX = 0, minX = 1000;
    b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
      FloatWhileIn(q, move, o);
      if (q.moveNumber != spin) return;
      spun = true;
      const int holdFrames = spin == Q::SpinThrow1 ? 14 : 25;
      if (q.frame < holdFrames) {
        maxX = std::max(maxX, q.x);
        minX = std::min(minX, q.x);
      }
      // (The push between the fighters parts them right after the slam.)
      if (o.moveNumber == M::KnockdownLand && o.frame == 0 && o.frameTimer == 0) {
        slammedInFront = (o.x - q.x) * q.facing > 0 && o.facing == -q.facing;
      }
    });
    b->h->Run(900);
    ASSERT_TRUE(spun) << move;
    EXPECT_LE(maxX, 580 + 4) << move << ": at most a tick's motion past the limit";
    EXPECT_GE(minX, 60) << move;
    EXPECT_TRUE(slammedInFront) << move;
  }
}

// The top super's finale on an opponent with little life left: the bounces
// and the bouncers' landings never knock it out (the bouncers keep its life
// at 1 or more), the final slam does.
TEST_F(QuenlaAcrobatics, FinaleBouncesWithoutKnockOutThenTheLastSlamKnocksOut) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  QuenlaCharacter& q = b->me();
  CharacterBase& o = b->other();
  b->Place(40);
  q.superMeter = 3000;
  o.life = 1200;
  std::set<int16_t> objectsSeen;
  int bouncerSpawns = 0, decorations = 0, landingsAtFloor = 0;
  bool knockedOutEarly = false, lifeFloorHeld = true, finaleSeen = false;
  b->h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    finaleSeen = finaleSeen || q.moveNumber == Q::Finale;
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& obj = q.objects[i];
      if (!q.objectActive[i]) continue;
      objectsSeen.insert(obj.moveNumber);
      const bool fresh = obj.frame == 0 && obj.frameTimer <= 1;
      if (fresh && (obj.moveNumber == QO::HighBouncer || obj.moveNumber == QO::LowBouncer) &&
          obj.y <= -300) {
        ++bouncerSpawns;
      }
      if (fresh && obj.moveNumber == QO::Decoration) ++decorations;
      // A bouncer landing this tick: the opponent knocked down, life >= 1.
      if ((obj.moveNumber == QO::HighBouncer || obj.moveNumber == QO::LowBouncer) &&
          obj.frame == 4 && obj.frameTimer == 0 && q.moveNumber == Q::Finale) {
        lifeFloorHeld = lifeFloorHeld && o.life >= 1;
        landingsAtFloor += o.life == 1;
      }
    }
    if (q.moveNumber == Q::Finale && q.frame < 16 && h.Game().roundOver != 0) {
      knockedOutEarly = true;
    }
  });
  b->Play(0, {Bk, DB, DF, UF, DF | C}, 1400);
  EXPECT_TRUE(finaleSeen);
  EXPECT_FALSE(knockedOutEarly) << "knocked out before the final slam";
  EXPECT_TRUE(lifeFloorHeld);
  EXPECT_GT(landingsAtFloor, 0) << "the bouncers should have met the floor";
  EXPECT_EQ(bouncerSpawns, 2) << "each bouncer spawned once";
  EXPECT_GT(decorations, 0);
  EXPECT_TRUE(objectsSeen.count(QO::WalkingBouncer));
  EXPECT_TRUE(objectsSeen.count(QO::LeapingBouncer));
  EXPECT_EQ(q.roundsWon, 1) << "the final slam knocks out";
}

// Kept as the game does it: the rush throw takes its hit back off the combo count
// after DealDamage counted it, so the best-combo record still holds it.
TEST_F(QuenlaAcrobatics, RushThrowCountsInTheRecordButNotInTheCombo) {
  auto b = Started(Q::GrabRushA, 280, 340);
  ASSERT_TRUE(b->Ok());
  QuenlaCharacter& q = b->me();
  CharacterBase& o = b->other();
  int16_t comboAtThrow = -1;
  uint32_t recordAtThrow = 0;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (comboAtThrow < 0 && o.moveNumber == M::AirHitDirect) {
      comboAtThrow = q.comboCount;
      recordAtThrow = q.maxCombo;
    }
  });
  b->h->Run(200);
  ASSERT_GE(comboAtThrow, 1) << "the rush should catch and throw";
  EXPECT_EQ(recordAtThrow, static_cast<uint32_t>(comboAtThrow) + 1);
}

// --- the holds and the bouncers when the finale is cut short ---

bool IsBouncer(int16_t m) { return m >= QO::HighBouncer && m <= QO::LeapingBouncer; }

int LiveBouncers(const QuenlaCharacter& q) {
  int n = 0;
  for (int i = 0; i < kObjectSlots; ++i) {
    n += q.objectActive[i] && IsBouncer(q.objects[i].moveNumber);
  }
  return n;
}

// Hit out of the finale after the bouncers came (as by a projectile): the
// opponent can be knocked out again at once, and the bouncers leave it alone,
// wait, leap and leave; the leaping one still signals the walker through the
// fighter's moveVar2, whatever move the fighter is in by then.
TEST_F(QuenlaAcrobatics, HitOutOfTheFinaleReleasesTheOpponentAndTheBouncersLeave) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  QuenlaCharacter& q = b->me();
  CharacterBase& o = b->other();
  b->Place(40);
  q.superMeter = 3000;
  bool interrupted = false, signalled = false;
  int32_t lifeAfterHit = 0;
  int16_t koDelayAfterHit = -1;
  int lastLive = 0;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const int live = LiveBouncers(q);
    if (!interrupted && q.moveNumber == Q::Finale && q.moveVar0 == 200) {
      ASSERT_EQ(live, 2);
      ASSERT_EQ(o.koDelayTimer > 0, true);
      q.moveNumber = M::StandHitLight;
      q.ResetMoveState();
      interrupted = true;
      lifeAfterHit = o.life;
    } else if (interrupted && koDelayAfterHit < 0 && q.moveNumber != M::StandHitLight) {
      koDelayAfterHit = o.koDelayTimer;
    }
    // The leaping bouncer gone this tick: the fighter's moveVar2 says so.
    if (interrupted && live < lastLive && q.moveVar2 == 1) signalled = true;
    lastLive = live;
  });
  b->Play(0, {Bk, DB, DF, UF, DF | C}, 900);
  ASSERT_TRUE(interrupted);
  EXPECT_EQ(koDelayAfterHit, 0);
  EXPECT_EQ(o.life, lifeAfterHit) << "the bouncers left the opponent alone";
  EXPECT_TRUE(signalled);
  EXPECT_EQ(LiveBouncers(q), 0) << "the bouncers leave the stage";
}

// The walking bouncer waits in frame 0 for the leaping one; when the signal
// is lost (the fighter changed move and cleared moveVar2 first) it still
// walks off once the leaping bouncer is gone.
TEST_F(QuenlaAcrobatics, WalkerLeavesWhenTheLeapersSignalIsLost) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  QuenlaCharacter& q = b->me();
  b->Place(40);
  q.superMeter = 3000;
  bool walkerWaited = false, waitedInFrame0 = true;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    bool leaperLive = false;
    for (int i = 0; i < kObjectSlots; ++i) {
      if (!q.objectActive[i]) continue;
      const int16_t m = q.objects[i].moveNumber;
      leaperLive = leaperLive || m == QO::LowBouncer || m == QO::LeapingBouncer;
    }
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& obj = q.objects[i];
      if (!q.objectActive[i] || obj.moveNumber != QO::WalkingBouncer) continue;
      if (leaperLive) {
        walkerWaited = true;
        waitedInFrame0 = waitedInFrame0 && obj.frame == 0 && obj.vx == 0;
      }
    }
    q.moveVar2 = 0;  // the signal never arrives
  });
  b->Play(0, {Bk, DB, DF, UF, DF | C}, 1300);
  EXPECT_TRUE(walkerWaited);
  EXPECT_TRUE(waitedInFrame0);
  EXPECT_EQ(LiveBouncers(q), 0);
}

// Hit out of a spinning throw between its slams: the first slam's knock-out
// delay goes back to 0.
TEST_F(QuenlaAcrobatics, HitBetweenTheSlamsReleasesTheOpponent) {
  auto b = Started(Q::RisingCatch2, 300, 330);
  ASSERT_TRUE(b->Ok());
  QuenlaCharacter& q = b->me();
  CharacterBase& o = b->other();
  bool interrupted = false;
  int16_t delayBefore = 0, delayAfter = -1;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    FloatWhileIn(q, Q::RisingCatch2, o);
    if (!interrupted && q.moveNumber == Q::SpinThrow2 && q.frame == 15) {
      delayBefore = o.koDelayTimer;
      q.moveNumber = M::StandHitLight;
      q.ResetMoveState();
      interrupted = true;
    } else if (interrupted && delayAfter < 0 && q.moveNumber != M::StandHitLight) {
      delayAfter = o.koDelayTimer;
    }
  });
  b->h->Run(900);
  ASSERT_TRUE(interrupted);
  EXPECT_GT(delayBefore, 29000);
  EXPECT_EQ(delayAfter, 0);
}

}  // namespace
