// A human-against-human match, woldaneB (id 18) against pelm, with the
// boosted quake 261 (its drawn wave offsets), the runners 300-302 (their
// drawn spread and speeds), the drop's capture (its drawn passes) and the
// paid flight, recorded and played back under another process seed and
// effect detail: the same state hash on every tick and every word of the
// file consumed. And an F6 restart with class state a fresh fighter lacks.
#include <set>

#include "scenes/battle_scene.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace BM = WoldaneBMove;
namespace BO = WoldaneBObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

constexpr Cue kCues[] = {
    {0, 1000, 0, {F, Bk, D | Bk, D | F | A, 0, 0}},     // the drop, level 1
    {800, 0, 600, {F, D, D | F | C, 0, 0, 0}},          // boosted quake 261
    {1600, 1000, 0, {D, D | F, F, D, D | F, F | A}},    // runners 300
    {2400, 2000, 0, {D, D | F, F, D, D | F, F | B}},    // runners 301
    {3200, 3000, 0, {D, D | F, F, D, D | F, F | C}},    // runners 302
    {4000, 3000, 0, {F, Bk, D | Bk, D | F | C, 0, 0}},  // the drop, level 3
    {4800, 0, 800, {Dd, 0, 0, 0, 0, 0}},                // the paid flight
};

// In the flight forward and up, back and down, then a shot.
uint8_t Script(int side, uint64_t frame) { return CueScript(kCues, side, frame, 400, 0); }

struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> moves;
  int runners = 0;
  bool caught = false;
  double lowestBoostInFlight = 1000;
};

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = WoldaneBBattle::Pair();
  setup.characterId[1] = kPelmId;
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  WoldaneBBattle b(folder, Pair(mode));
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    const WoldaneBCharacter& w = *b.me;
    r.moves.insert(w.moveNumber);
    r.caught = r.caught || w.cinematicState == 2;
    if (w.flightActive > 0) r.lowestBoostInFlight = std::min(r.lowestBoostInFlight, w.boostGauge);
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = w.objects[i];
      if (w.objectActive[i] && o.moveNumber >= BO::Runner1 && o.moveNumber <= BO::Runner6 &&
          o.frame == 0 && o.frameTimer == 0) {
        ++r.runners;
      }
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script,
                [&](uint64_t frame) { SetForCue(b, kCues, frame); });
  r.Take(*b.h);
  return r;
}

class WoldaneBReplay : public WoldaneTest {};

TEST_F(WoldaneBReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 5800);
  for (uint16_t m : {BM::QuakeBoost, BM::Runners1, BM::Runners2, BM::Runners3, BM::Drop1,
                     BM::Drop3, BM::Hover}) {
    EXPECT_EQ(rec.moves.count(m), 1u) << "the script should start " << m;
  }
  EXPECT_TRUE(rec.caught) << "a drop should catch";
  EXPECT_GT(rec.runners, 20) << "the supers should send their runners";
  EXPECT_LT(rec.lowestBoostInFlight, 700) << "the flight should pay";
  ASSERT_GT(rec.hashes.size(), 10000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 13000);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.runners, rec.runners);
  EXPECT_EQ(play.caught, rec.caught);
}

// F6 with the flight running and class fields set: the restarted recording
// starts from a fresh woldaneB, as its playback does.
FlightRestart RunRestart(const std::string& folder, ReplaySetup mode) {
  const auto dirty = [](CharacterBase** slots) {
    auto* f = static_cast<WoldaneBCharacter*>(slots[0]);
    f->flightActive = 1;
    f->cinematicState = 2;
    f->cinematicSignal = 1;
    f->sharedFacing = -1;
    f->objectVarC[4] = 3;
    f->bodyPointX[0] = 99;
  };
  return RunFlightRestart<WoldaneBBattle>(folder, Pair(mode), Script,
                                          &WoldaneBCharacter::flightActive, dirty);
}

TEST_F(WoldaneBReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const FlightRestart rec = RunRestart(Folder(), ReplaySetup::Record);
  ExpectFreshFlight(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
