// woldane's objects on its sample animations, ticked by hand: the throw's
// carrier group, traps and seekers that hold and drop the opponent, bolts,
// the marching bursts and the pillar chain.
#include <cmath>
#include <functional>
#include <string>

#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;

class WoldaneObjects : public WoldaneTest {};

// 221 launches the opponent as 59; the carrier picks it up (113) and hurls
// it (64) 160 px from the fighter, dealing 1200; the escorts follow its
// facing, 0 before any carrier set one.
TEST_F(WoldaneObjects, ThrowLaunchAndTheCarrierGroup) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  CharacterBase& o = a.other();
  a.game->damageLevel = 2;
  w.proration = 10000;
  o.x = 330;
  a.Start(WM::ThrowLaunch);
  std::vector<uint16_t> moves;
  int32_t damage = 0;
  double factor = 0;
  int8_t escortFacingFirst = 9;
  bool carried = false;
  for (int n = 0; n < 2000; ++n) {
    const double f = w.ProrationFactor() * o.DefenderLifeFactor() * w.AttackerDamageFactor();
    const int32_t life = o.life;
    a.Both();
    if (o.life < life) {
      damage = life - o.life;
      factor = f;
    }
    if (moves.empty() || moves.back() != o.moveNumber) moves.push_back(o.moveNumber);
    const std::vector<int> escorts = a.Live(WO::EscortBack);
    if (escortFacingFirst == 9 && !escorts.empty()) {
      escortFacingFirst = w.objects[escorts[0]].facing;
    }
    for (int s : a.Live(WO::Carrier)) {
      // Placed by the carrier in the walk; the carrier then moves on.
      carried = carried || (o.moveNumber == 113 && std::fabs(o.x - w.objects[s].x) < 3 &&
                            std::fabs(o.y - (w.objects[s].y - 50)) < 3);
    }
    if (w.moveNumber != WM::ThrowLaunch && a.Live(WO::Carrier).empty() &&
        a.Live(WO::EscortBack).empty() && a.Live(WO::EscortFront).empty()) {
      break;
    }
  }
  ASSERT_GE(moves.size(), 3u);
  EXPECT_EQ(moves[0], M::AirHit);
  EXPECT_NE(std::find(moves.begin(), moves.end(), uint16_t{113}), moves.end());
  EXPECT_NE(std::find(moves.begin(), moves.end(), M::WallAirHit), moves.end());
  EXPECT_TRUE(carried);
  EXPECT_EQ(damage, static_cast<int32_t>(std::trunc(1200 * factor)));
  EXPECT_EQ(escortFacingFirst, 0);  // kept: copied before the carrier's first tick
  EXPECT_EQ(w.moveNumber, M::Stand);
}

// Both classes' throw (woldane 24, woldaneB 18) next to pelm, its carrier
// group's entries first shortened by `edit`: run until the group spawned,
// went and `done` holds, 3000 frames at most.
struct GroupRun {
  bool spawned = false, ended = false;
  uint16_t opponentMove = 0;
  double opponentY = 0;
  int escorts = 0;  // still live at the end
};

using GroupDone = std::function<bool(const CharacterBase& w, const CharacterBase& o)>;

GroupRun RunCarrierGroup(const std::string& folder, uint8_t id,
                         const std::function<void(CharacterBase&)>& edit, const GroupDone& done) {
  GroupRun r;
  battle_harness::BattleSetup setup;
  setup.characterId[0] = id;
  setup.characterId[1] = 1;
  class_fixture::ClassBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  if (!b.Ok()) return r;
  b.RunToFight();
  b.Place(40);
  CharacterBase& w = *b.fighter[0];
  const CharacterBase& o = *b.fighter[1];
  edit(w);
  w.moveNumber = WM::ThrowLaunch;
  w.ResetMoveState();
  const auto escorts = [&] {
    return class_fixture::CountObjects(w, WO::EscortBack) +
           class_fixture::CountObjects(w, WO::EscortFront);
  };
  const auto groupLive = [&] {
    return escorts() + class_fixture::CountObjects(w, WO::Carrier) > 0;
  };
  r.ended = b.RunUntil(
      [&] {
        r.spawned = r.spawned || groupLive();
        return r.spawned && !groupLive() && done(w, o);
      },
      3000);
  r.opponentMove = o.moveNumber;
  r.opponentY = o.y;
  r.escorts = escorts();
  return r;
}

// On a carrier group of fewer frames than the nine it leaves by (lowered
// past the loader, so that no table holds them), both classes' throws end
// with the group gone and the opponent let go, back on the ground: the
// group does not step back into its carry, which would catch the opponent
// again and again.
TEST_F(WoldaneObjects, ACarrierGroupShortOfFramesLetsTheOpponentGo) {
  for (uint8_t id : {uint8_t{24}, uint8_t{18}}) {
    for (int frames : {1, 2, 5, 7, 8}) {
      const GroupRun r = RunCarrierGroup(
          Folder(), id,
          [&](CharacterBase& w) {
            for (int m = WO::EscortBack; m <= WO::EscortFront; ++m) {
              ASSERT_GE(w.sequenceTable[m].frameCount, frames);
              w.sequenceTable[m].frameCount = static_cast<uint8_t>(frames);
            }
          },
          [](const CharacterBase& w, const CharacterBase& o) {
            return w.moveNumber != WM::ThrowLaunch && o.y == 0 &&
                   !M::IsHeldPose(o.moveNumber);
          });
      EXPECT_TRUE(r.spawned) << int{id} << " on " << frames << " frames";
      EXPECT_TRUE(r.ended) << int{id} << " on " << frames << " frames: opponent in "
                           << r.opponentMove << " at y " << r.opponentY;
    }
  }
}

// A carrier of short frames, held as the loader holds it, is up too late to
// catch the opponent and goes on its own after the carry: both classes'
// escorts, which let go only when the opponent is hurled, leave with it and
// do not run on for good.
TEST_F(WoldaneObjects, TheEscortsLeaveWithACarrierThatCaughtNothing) {
  for (uint8_t id : {uint8_t{24}, uint8_t{18}}) {
    for (int frames : {0, 2, 5}) {
      const GroupRun r = RunCarrierGroup(
          Folder(), id,
          [&](CharacterBase& w) {
            SequenceEntry& carrier = w.sequenceTable[WO::Carrier];
            ASSERT_GE(carrier.frameCount, frames);
            carrier.frameCount = static_cast<uint8_t>(frames);
            for (int j = 0; j < frames; ++j) carrier.frames[j].duration = 0;
            EntryNeeds needs;
            w.NeededFrames(w.dataName, needs);
            HoldLastFrames(needs, w.sequenceTable, w.patternTable);
          },
          [](const CharacterBase&, const CharacterBase&) { return true; });
      EXPECT_TRUE(r.spawned) << int{id} << " on " << frames << " frames";
      EXPECT_TRUE(r.ended) << int{id} << " on " << frames << " frames: escorts live "
                           << r.escorts;
    }
  }
}

// A trap that hits takes the opponent into pose 121 the next tick and drops
// it from 480 px above the fighter at its end; a guarded one fades at once.
TEST_F(WoldaneObjects, TrapsHoldAndDrop) {
  for (int16_t trap : {WO::DriftTrap, WO::DriftTrapRising, WO::DriftTrapSinking}) {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    CharacterBase& o = a.other();
    const int slot = a.Spawn(trap, 380, -40, 1);
    while (w.objects[slot].frame < 6) a.Both();
    EXPECT_DOUBLE_EQ(w.objects[slot].vx, trap == WO::DriftTrap ? 0.5 : 0.35);
    w.objects[slot].attackResult = AttackResult::Hit;
    a.Both();
    EXPECT_EQ(w.objects[slot].frame, 37);
    a.Both();
    EXPECT_EQ(o.moveNumber, 121);
    a.BothUntil([&] { return !w.objectActive[slot]; });
    EXPECT_EQ(o.moveNumber, M::AirHit) << trap;
    EXPECT_LT(o.y, -400);
    EXPECT_EQ(o.x, w.x);
  }
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  const int slot = a.Spawn(WO::DriftTrapRising, 380, -40);
  while (w.objects[slot].frame < 6) a.Both();
  w.objects[slot].attackResult = AttackResult::Guarded;
  a.Both();
  EXPECT_EQ(w.objects[slot].frame, 40);
  EXPECT_EQ(w.objects[slot].vx, 0);
  EXPECT_DOUBLE_EQ(w.objects[slot].vy, -0.35);  // it drifts on while it fades
}

// A trap that never connects travels seven times, then fades.
TEST_F(WoldaneObjects, TrapTravelsSevenTimes) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  const int slot = a.Spawn(WO::DriftTrap, 100, -300);
  int travels = 0;
  int16_t last = 0;
  while (w.objectActive[slot]) {
    a.Both();
    if (w.objects[slot].frame == 4 && last != 4) ++travels;
    last = w.objects[slot].frame;
  }
  EXPECT_EQ(travels, 7);
}

// Seekers home in; the first that catches holds the opponent, the others
// play their catch frames empty, and the first to end drops it.
TEST_F(WoldaneObjects, SeekersCatchOnce) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  CharacterBase& o = a.other();
  w.moveNumber = WM::SeekerBoost;
  w.ResetMoveState();
  w.boostGauge = 600;
  a.BothUntil([&] { return a.Live(WO::Seeker).size() == 4; });
  ASSERT_EQ(a.Live(WO::Seeker).size(), 4u);
  std::vector<int> seekers = a.Live(WO::Seeker);
  while (w.objects[seekers[0]].frame < 6) a.Both();
  // Toward (opponent x, opponent y - 50).
  const CharacterObject& s0 = w.objects[seekers[0]];
  EXPECT_GT(s0.vx * s0.facing, 0);  // on the stage, toward the point
  w.objects[seekers[1]].attackResult = AttackResult::Hit;
  a.Both();
  EXPECT_EQ(w.seekerCaught, 1);
  a.Both();  // a seeker walked before the catch follows a tick later
  for (int s : seekers) EXPECT_GE(w.objects[s].frame, 37);
  EXPECT_EQ(o.moveNumber, 121);
  a.BothUntil([&] { return a.Live(WO::Seeker).size() < 4; });
  EXPECT_EQ(o.moveNumber, M::AirHit);
}

// The trap of 251 and the seekers of 252 and 264 are protected like
// the other traps, so a ring refilled while one holds the opponent still
// lets the opponent go.
TEST_F(WoldaneObjects, HoldingObjectsSurviveARefilledRing) {
  struct Case {
    uint16_t move;
    int16_t object;
    double y;
  };
  for (const Case& c : {Case{WM::TrapB, WO::DriftTrapRising, 0},
                        Case{WM::SeekerBoost, WO::Seeker, 0},
                        Case{WM::AirSeekerBoost, WO::Seeker, -100}}) {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    CharacterBase& o = a.other();
    w.y = c.y;
    w.boostGauge = 1000;
    a.Start(c.move);
    a.BothUntil([&] { return !a.Live(c.object).empty() || w.moveNumber != c.move; });
    const std::vector<int> slots = a.Live(c.object);
    ASSERT_FALSE(slots.empty()) << c.move;
    for (int s : slots) EXPECT_NE(w.objectId[s], 0) << c.move;
    CharacterObject& held = w.objects[slots[0]];
    a.BothUntil([&] { return held.frame >= 5; });
    held.attackResult = AttackResult::Hit;
    a.Both(2);
    ASSERT_EQ(o.moveNumber, 121) << c.move;
    for (int i = 0; i < 70; ++i) a.Spawn(WO::AttackFlash1, 0, 0);
    a.BothUntil([&] { return o.moveNumber != 121; });
    EXPECT_EQ(o.moveNumber, M::AirHit) << c.move;
    EXPECT_LT(o.y, -400) << c.move;
  }
}

// A bolt that touches anything in frame 0 bounces back and up, then goes
// at its second touch of the ground; one that touches nothing flies off.
TEST_F(WoldaneObjects, BoltsBounceOrFlyOff) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  const int slot = a.Spawn(WO::LowBolt1, 320, -30);
  a.Both();
  EXPECT_DOUBLE_EQ(w.objects[slot].vx, 3.6);
  w.objects[slot].attackResult = AttackResult::Guarded;
  a.Both();
  EXPECT_EQ(w.objects[slot].frame, 1);
  EXPECT_DOUBLE_EQ(w.objects[slot].vx, -0.9);
  EXPECT_DOUBLE_EQ(w.objects[slot].vy, -2.7);
  int touches = 0;
  while (w.objectActive[slot]) {
    const uint8_t mode = w.objects[slot].drawMode;
    a.Both();
    touches += w.objectActive[slot] && w.objects[slot].drawMode != mode;
  }
  EXPECT_EQ(touches, 1);

  const int high = a.Spawn(WO::HighBolt4, 320, -30);
  a.Both();
  EXPECT_LT(w.objects[high].vy, -3.5);  // -85 degrees
  a.BothUntil([&] { return !w.objectActive[high]; });
  EXPECT_LT(w.objects[high].y, -500);
}

// The march walks on 60 px a burst until one stands off the stage.
TEST_F(WoldaneObjects, MarchingBurstsWalkToTheEdge) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  a.Spawn(WO::MarchBurst1, 380, 0);
  double farthest = 0;
  int bursts = 0;
  bool any = true;
  for (int n = 0; n < 3000 && any; ++n) {
    a.Both();
    any = false;
    for (int16_t k : {WO::MarchBurst1, WO::MarchBurst2, WO::MarchBurst3}) {
      for (int s : a.Live(k)) {
        any = true;
        if (w.objects[s].x > farthest) {
          farthest = w.objects[s].x;
          ++bursts;
        }
      }
    }
  }
  EXPECT_EQ(farthest, 380 + 60 * 5);  // 680: the first at 640 or more
  EXPECT_EQ(bursts, 6);
}

// Each pillar sends one more on its third showing of frame 4, while the
// super has not passed its frame 11.
TEST_F(WoldaneObjects, PillarChainEndsWithTheSupersFrame12) {
  for (uint16_t superFrame : {uint16_t{0}, uint16_t{12}}) {
    WoldaneArena a(Folder());
    WoldaneCharacter& w = a.w();
    w.frame = superFrame;
    a.Spawn(WO::PillarChain, 300, 15, 1);
    int most = 0;
    a.BothUntil([&] {
      w.frame = superFrame;
      most = std::max<int>(most, static_cast<int>(a.Live(WO::PillarChain).size()));
      return a.Live(WO::PillarChain).empty();
    });
    if (superFrame == 0) {
      EXPECT_GE(most, 2);
    } else {
      EXPECT_EQ(most, 1);
    }
  }
}

}  // namespace
