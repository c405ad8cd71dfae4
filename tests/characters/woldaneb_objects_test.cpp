// woldaneB's own objects on its sample animations: the standing shots with
// their repeat and their every-sixth-step hits, the rolling shot, the
// grabbing shot's hold and drop, the chain wave to the stage edge, the
// throw carrier's damage; the air grabbing shot, protected like the ground
// one, and the finish's objects that linger when it is cut short.
#include <algorithm>
#include <cmath>

#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;
namespace BO = WoldaneBObject;

class WoldaneBObjects : public WoldaneTest {};

// The hit resolution's part: a connect writes the result and spends a hit.
void Connect(CharacterObject& o, int32_t result = AttackResult::Hit) {
  o.attackResult = result;
  --o.hitsRemaining;
}

// A repeat of the command during frame 10 sets the shot rolling at the
// move's frame 13; from 417 it rolls 61 ticks, from 418 88.
TEST_F(WoldaneBObjects, TheRepeatSetsTheShotRolling) {
  struct Case {
    uint16_t move;
    double vx;
    int16_t hits;
    int ticks;
  };
  for (const Case& c : {Case{BM::ShotA, 3.0, 3, 61}, Case{BM::ShotB, 3.5, 5, 88}}) {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    a.Start(c.move);
    a.BothUntil([&] { return w.frame == 10; });
    w.command = 10;
    a.BothUntil([&] { return !a.Live(BO::RollingShot).empty() || w.moveNumber != c.move; });
    ASSERT_EQ(a.Live(BO::RollingShot).size(), 1u) << c.move;
    EXPECT_EQ(w.frame, 13);
    CharacterObject& o = w.objects[a.Live(BO::RollingShot)[0]];
    EXPECT_DOUBLE_EQ(o.vx, c.vx);
    EXPECT_EQ(o.hitsRemaining, c.hits);
    int ticks = 0;
    while (o.vx > 0 && ticks < 500) {
      a.Both();
      ++ticks;
    }
    EXPECT_EQ(ticks, c.ticks) << c.move;
  }
  // Without the repeat the move skips from 11 to its end and the shot stays.
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  a.Start(BM::ShotA);
  a.BothUntil([&] { return w.moveNumber != BM::ShotA || w.frame > 10; });
  EXPECT_EQ(w.moveNumber, M::Stand);
  EXPECT_EQ(a.Live(BO::ShotA).size(), 1u);
}

// Five hits: the count of frame steps runs from the spawn, so after the
// first hit each comes six steps after the one before; the fifth sends the
// shot into its break-off at frame 38.
TEST_F(WoldaneBObjects, AStandingShotStrikesEverySixthStep) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  const int slot = a.Spawn(BO::ShotA, 355, -38, 1);
  CharacterObject& o = w.objects[slot];
  int hits = 0, steps = 0, lastHitStep = -100;
  std::vector<int> gaps;
  uint16_t frame = o.frame;
  while (w.objectActive[slot] && o.frame < 38 && steps < 400) {
    if (o.attackResult == 0 && o.hitsRemaining > 0) {
      Connect(o);
      ++hits;
      gaps.push_back(steps - lastHitStep);
      lastHitStep = steps;
    }
    a.Both();
    if (o.frame != frame) ++steps;
    frame = o.frame;
  }
  EXPECT_EQ(hits, 5);
  for (size_t i = 2; i < gaps.size(); ++i) EXPECT_EQ(gaps[i], 6) << i;
  EXPECT_EQ(o.frame, 38);
}

// A standing shot breaks off when the owner is hit or starts a shot again.
TEST_F(WoldaneBObjects, AShotBreaksOffWithItsOwner) {
  for (uint16_t owner : {uint16_t{M::StandHitLight}, uint16_t{BM::ShotB}}) {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    const int slot = a.Spawn(BO::ShotB, 355, -38, 1);
    a.BothUntil([&] { return w.objects[slot].frame >= 6; });
    a.Start(owner);
    w.UpdateObjects();
    EXPECT_EQ(w.objects[slot].frame, 38) << owner;
  }
}

// A hit stops the grabbing shot at 37 (voice 12), holds the opponent in
// pose 121 from the next update, and at the shot's end drops it from 480
// px above the owner. A guarded shot fizzles from frame 40.
TEST_F(WoldaneBObjects, TheGrabbingShotHoldsAndDrops) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  const int slot = a.Spawn(BO::GrabShot, 325, -38, 1);
  CharacterObject& o = w.objects[slot];
  a.BothUntil([&] { return o.frame >= 20; });
  Connect(o);
  a.Both();
  EXPECT_EQ(o.frame, 37);
  EXPECT_EQ(w.voiceRequest, 12);
  a.Both();
  EXPECT_EQ(a.other().moveNumber, 121);
  EXPECT_EQ(o.frame, 38);
  w.x = 310;
  a.BothUntil([&] { return !w.objectActive[slot]; });
  EXPECT_EQ(a.other().moveNumber, M::AirHit);
  EXPECT_DOUBLE_EQ(a.other().x, 310);
  EXPECT_LT(a.other().y, -470);

  WoldaneBArena b(Folder());
  const int guarded = b.Spawn(BO::GrabShot, 325, -38, 1);
  CharacterObject& g = b.w().objects[guarded];
  b.BothUntil([&] { return g.frame >= 20; });
  Connect(g, AttackResult::Guarded);
  b.Both();
  EXPECT_EQ(g.frame, 40);
  EXPECT_EQ(g.vx, 0);
  EXPECT_NE(b.other().moveNumber, 121);
}

// The air grabbing shot is protected like the ground one, so a ring
// refilled while it holds the opponent still lets the opponent go.
TEST_F(WoldaneBObjects, TheAirGrabbingShotSurvivesARefilledRing) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.y = -100;
  w.boostGauge = 1000;
  a.Start(BM::AirGrabShot);
  a.BothUntil([&] { return !a.Live(BO::GrabShot).empty(); });
  const int slot = a.Live(BO::GrabShot)[0];
  EXPECT_NE(w.objectId[slot], 0);
  CharacterObject& o = w.objects[slot];
  a.BothUntil([&] { return o.frame >= 5; });
  Connect(o);
  a.Both(2);
  ASSERT_EQ(a.other().moveNumber, 121);
  for (int i = 0; i < 70; ++i) a.Spawn(BO::Flash1, 0, 0);
  EXPECT_EQ(w.objects[slot].moveNumber, BO::GrabShot);
  a.BothUntil([&] { return a.other().moveNumber != 121; });
  EXPECT_EQ(a.other().moveNumber, M::AirHit);
  EXPECT_LT(a.other().y, -470);
}

// Each link of the chain wave sends the next 60 px on at its frame 9, until
// a link stands at or past the stage edge.
TEST_F(WoldaneBObjects, TheChainWaveRunsToTheEdge) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.facing = 1;
  a.Spawn(BO::Chain1, 500, 0);
  std::vector<double> links;
  int live = 1;
  for (int n = 0; n < 2000 && live > 0; ++n) {
    a.Both();
    live = 0;
    for (int s = 0; s < kObjectSlots; ++s) {
      const CharacterObject& o = w.objects[s];
      if (!w.objectActive[s] || o.moveNumber < BO::Chain1 || o.moveNumber > BO::Chain3) continue;
      ++live;
      if (std::find(links.begin(), links.end(), o.x) == links.end()) links.push_back(o.x);
    }
  }
  EXPECT_EQ(links, (std::vector<double>{500, 560, 620, 680}));
}

// The throw carrier hurls the opponent 160 px from the owner for 800, with
// a recovery delay of 120.
TEST_F(WoldaneBObjects, TheThrowCarrierHurlsTheOpponent) {
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.x = 100;
  const int slot = a.Spawn(BO::ThrowCarrier, 250, 0);
  CharacterObject& o = w.objects[slot];
  o.frame = 3;
  a.other().noAirRecovery = 1;
  a.game->damageLevel = 2;
  w.proration = 10000;
  // As DealDamage scales it (the gauge may move the factors a little
  // before the carry ends).
  const double damage =
      w.ProrationFactor() * (a.other().DefenderLifeFactor() * (w.AttackerDamageFactor() * 800));
  const int32_t life = a.other().life;
  a.BothUntil([&] { return o.frame >= 6; }, 200);
  EXPECT_NEAR(life - a.other().life, damage, 2.0);
  EXPECT_GT(damage, 700);
  EXPECT_EQ(a.other().moveNumber, M::WallAirHit);
  EXPECT_DOUBLE_EQ(a.other().hitVx, -2.1);
  EXPECT_EQ(a.other().recoveryDelay, 120);
  EXPECT_EQ(a.other().noAirRecovery, 0);
  EXPECT_EQ(w.sharedFacing, o.facing);
}

// Hit out of the finish, its pieces linger as woldane's do: cut short in
// frame 0, the riser cycles on and the backdrop stays until the fighter's
// frame is 1 again; cut short in frame 1, the fliers leave at its frame 2
// and the carrier flies on (its part is the shared abductor test).
TEST_F(WoldaneBObjects, TheFinishsObjectsLingerOutsideIt) {
  {
    WoldaneBArena a(Folder());
    WoldaneBCharacter& w = a.w();
    a.Start(BM::Finale);
    a.Both(10);
    ASSERT_EQ(a.Live(BO::Riser1).size(), 1u);
    ASSERT_EQ(a.Live(BO::Backdrop).size(), 1u);
    a.Start(M::StandHitLight);
    a.Both();
    EXPECT_EQ(a.Live(BO::Backdrop).size(), 1u);
    w.frame = 1;
    a.Both();
    EXPECT_TRUE(a.Live(BO::Backdrop).empty());
    a.Both(200);
    EXPECT_EQ(a.Live(BO::Riser1).size(), 1u);
  }
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  a.Start(BM::Finale);
  a.BothUntil([&] { return !a.Live(BO::Flier1).empty() || w.moveNumber != BM::Finale; });
  ASSERT_EQ(w.frame, 1);
  a.Start(M::StandHitLight);
  a.Both();
  EXPECT_EQ(a.Live(BO::Flier1).size(), 1u);
  EXPECT_EQ(a.Live(BO::Carrier).size(), 1u);
  w.frame = 2;
  a.Both();
  EXPECT_TRUE(a.Live(BO::Flier1).empty());
  EXPECT_EQ(a.Live(BO::Carrier).size(), 1u);
}

}  // namespace
