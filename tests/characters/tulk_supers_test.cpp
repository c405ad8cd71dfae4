// tulk's holds in a real battle on the sample data: the throw's carry, the
// rushes' catch into their beatings with the finishing blows (and 305's
// overlays), the empowered mode of 309, and a beating left before its
// blow, which lets the hanging opponent go.
#include <vector>

#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down;
constexpr uint8_t DF = Dn | F;

// The hit resolution's reaction to a connect, which tulk's move replaces in
// the next tick.
bool IsReaction(uint16_t m) { return m >= M::StandHitLight && m < M::KnockdownLandVariant; }

// What the opponent went through, tick by tick, while tulk held it.
struct Held {
  std::vector<uint16_t> moves;  // each new move of the opponent
  int32_t blowDamage = 0;  // what the blow's tick took
  double factor = 0;  // DealDamage's factors in the tick before the blow
  uint16_t blowFrame = 0;  // tulk's frame and frameTimer then
  uint16_t blowTimer = 0;
  int passesOf15 = 0;  // tulk's entries into frame 15 up to the blow
  double blowVy = 99;
  int overlaysSpawned = 0;
  bool hungStill = true;  // 108 with the long hitstop until the blow
};

class TulkHolds : public TulkTest {
 protected:
  // Places the two 60 px apart with `meter`, plays `input` and follows the
  // opponent until tulk is standing again.
  Held Run(int16_t meter, const std::vector<uint8_t>& input, uint16_t blowMove, double gap = 60) {
    TulkBattle b(Folder());
    Held r;
    EXPECT_TRUE(b.Ok());
    if (!b.Ok()) return r;
    b.RunToFight();
    b.Place(gap);
    b.me->superMeter = meter;
    CharacterBase& o = *b.fighter[1];
    uint16_t lastMove = o.moveNumber, lastFrame = 0;
    int32_t lastLife = o.life;
    double factor = 0;
    int overlays = 0;
    bool blown = false, started = false;
    b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
      const TulkCharacter& t = *b.me;
      started = started || t.moveNumber != M::Stand;
      if (o.moveNumber != lastMove) r.moves.push_back(o.moveNumber);
      if (!blown && t.frame == 15 && lastFrame != 15) ++r.passesOf15;
      if (!blown && (lastMove == T::OpponentHung || lastMove == T::OpponentThrown) &&
          o.moveNumber == blowMove) {
        blown = true;
        r.blowDamage = lastLife - o.life;
        r.factor = factor;
        r.blowFrame = t.frame;
        r.blowTimer = t.frameTimer;
        r.blowVy = o.hitVy;
      }
      if (!blown && o.moveNumber == T::OpponentHung && o.hitstop < 9000) r.hungStill = false;
      const int live = CountObjects(t, O::Overlay) + CountObjects(t, O::Overlay2);
      if (live > overlays) r.overlaysSpawned += live - overlays;
      overlays = live;
      lastMove = o.moveNumber;
      lastFrame = t.frame;
      lastLife = o.life;
      factor = t.ProrationFactor() * o.DefenderLifeFactor() * t.AttackerDamageFactor();
    });
    b.Play(0, input);
    for (int i = 0; i < 3000 && (!started || b.me->moveNumber != M::Stand); ++i) b.h->Run(1);
    b.h->OnEveryTick({});
    return r;
  }
};

TEST_F(TulkHolds, TheThrowCarriesTheOpponentThrough103And117Into97) {
  const Held r = Run(0, {Bk | btn::C}, M::KnockdownLandVariant, 20);
  const std::vector<uint16_t> carried = {M::HeldPose103, T::OpponentThrown,
                                         M::KnockdownLandVariant};
  // The connect's own reaction shows for a tick before the hold takes over.
  ASSERT_GE(r.moves.size(), 4u);
  EXPECT_TRUE(IsReaction(r.moves[0])) << r.moves[0];
  EXPECT_EQ(std::vector<uint16_t>(r.moves.begin() + 1, r.moves.begin() + 4), carried);
  EXPECT_EQ(r.blowDamage, static_cast<int32_t>(r.factor * 1200));
}

// 303 catches into 306; the opponent hangs until 90 ticks into frame 15.
TEST_F(TulkHolds, Rush1CatchesAndStrikesNinetyTicksIntoFrame15) {
  const Held r = Run(1000, {Dn, DF, F, Dn, DF, F | btn::A}, M::KnockdownLandVariant);
  ASSERT_GE(r.moves.size(), 2u);
  EXPECT_TRUE(IsReaction(r.moves[0])) << r.moves[0];
  EXPECT_EQ(r.moves[1], T::OpponentHung);
  EXPECT_TRUE(r.hungStill);
  EXPECT_EQ(r.blowFrame, 15);
  EXPECT_EQ(r.blowTimer, 91) << "the blow falls in the tick frameTimer is 90, counted after it";
  EXPECT_EQ(r.blowVy, 0);
  EXPECT_EQ(r.overlaysSpawned, 0);
  EXPECT_EQ(r.blowDamage, static_cast<int32_t>(r.factor * 2400));
}

// 305 catches into 308 with its two overlays, once; the blow falls on the
// sixth pass through frame 15 and launches.
TEST_F(TulkHolds, Rush3CatchesWithItsOverlaysAndStrikesOnTheSixthPass) {
  const Held r = Run(3000, {Dn, DF, F, Dn, DF, F | btn::C}, M::HeavyAirHit);
  ASSERT_GE(r.moves.size(), 2u);
  EXPECT_TRUE(IsReaction(r.moves[0])) << r.moves[0];
  EXPECT_EQ(r.moves[1], T::OpponentHung);
  EXPECT_TRUE(r.hungStill);
  EXPECT_EQ(r.blowFrame, 15);
  EXPECT_EQ(r.passesOf15, 6);
  EXPECT_DOUBLE_EQ(r.blowVy, -4.0);
  EXPECT_EQ(r.overlaysSpawned, 2);
  EXPECT_EQ(r.blowDamage, static_cast<int32_t>(r.factor * 4900));
}

// 309 pays 3000 and poses while its starter keeps the opponent frozen; the
// empowered mode starts at the starter's end with its countdown (id 1).
TEST_F(TulkHolds, EmpowerStartsTheModeOnceItsStarterEnds) {
  TulkBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.me->superMeter = 3000;
  bool frozenThrough = true, sawEmpowerer = false;
  int32_t stateAtStand = -1, gaugeAtStand = -1;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const TulkCharacter& t = *b.me;
    if (CountObjects(t, O::Empowerer) > 0) {
      sawEmpowerer = true;
      frozenThrough = frozenThrough && t.opponentFreeze > 0 && t.moveNumber == T::Empower;
    }
  });
  b.Play(0, {Dn, DF, F, Dn, DF, F | btn::D});
  EXPECT_EQ(b.me->moveNumber, T::Empower);
  EXPECT_EQ(b.me->superMeter, 0);
  ASSERT_TRUE(b.RunUntil([&] { return b.me->moveNumber == M::Stand; }));
  stateAtStand = b.me->summonState;
  gaugeAtStand = b.me->summonGauge;
  b.h->OnEveryTick({});
  EXPECT_TRUE(sawEmpowerer);
  EXPECT_TRUE(frozenThrough);
  EXPECT_EQ(stateAtStand, 3);
  EXPECT_GT(gaugeAtStand, 9800);
  int countdowns = 0;
  for (int i = 0; i < kObjectSlots; ++i) {
    if (b.me->objectActive[i] && b.me->objects[i].moveNumber == O::Countdown) {
      ++countdowns;
      EXPECT_EQ(b.me->objectId[i], 1) << "the countdown keeps its id 1";
    }
  }
  EXPECT_EQ(countdowns, 1);
}

// A beating left before its blow (tulk hit out of it, or a frame 15
// too short for the blow) lets the opponent go into 98 at once, not after
// its 9999 ticks of hitstop.
TEST_F(TulkHolds, ABeatingLeftBeforeItsBlowLetsTheOpponentGo) {
  for (const bool hitOut : {true, false}) {
    TulkBattle b(Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(60);
    b.me->superMeter = 1000;
    if (!hitOut) b.me->sequenceTable[T::RushBeating1].frames[15].duration = 20;
    CharacterBase& o = *b.fighter[1];
    b.Play(0, {Dn, DF, F, Dn, DF, F | btn::A});
    ASSERT_TRUE(b.RunUntil([&] { return b.me->moveNumber == T::RushBeating1; }, 600)) << hitOut;
    ASSERT_EQ(o.moveNumber, T::OpponentHung);
    if (hitOut) {
      ASSERT_TRUE(b.RunUntil([&] { return b.me->frame == 10; }, 600));
      b.me->moveNumber = M::StandHitLight;
      b.me->ResetMoveState();
    }
    ASSERT_TRUE(b.RunUntil([&] { return o.moveNumber != T::OpponentHung; }, 1200)) << hitOut;
    EXPECT_NE(b.me->moveNumber, T::RushBeating1) << hitOut;
    EXPECT_EQ(o.moveNumber, M::KnockdownLand) << hitOut;
    EXPECT_EQ(o.hitstop, 0) << hitOut;
  }
}

}  // namespace
