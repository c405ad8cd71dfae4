// A human-against-human woldane match (id 24 on both sides) with the boosted
// quake 261, the three charges 300-302 and the capture (whose stampede,
// bursts and outcome draw replayed numbers), and the flight, recorded and
// played back under another process seed and effect detail: the same state
// hash on every tick and every word of the file consumed. And an F6 restart
// with class state that a fresh fighter does not have.
#include <set>

#include "scenes/battle_scene.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

constexpr Cue kCues[] = {
    {0, 1000, 0, {F, Bk, D | Bk, D | F | A, 0, 0}},          // capture, level 1
    {800, 0, 600, {F, D, D | F | C, 0, 0, 0}},               // boosted quake 261
    {1600, 1000, 0, {D, D | F, F, D, D | F, F | A}},         // charge 300
    {2400, 2000, 0, {D, D | F, F, D, D | F, F | B}},         // charge 301
    {3200, 3000, 0, {D, D | F, F, D, D | F, F | C}},         // charge 302
    {4000, 3000, 0, {F, Bk, D | Bk, D | F | C, 0, 0}},       // capture, level 3
    {4800, 0, 0, {Dd, 0, 0, 0, 0, 0}},                       // flight
};

// In the flight, forward and back, up and down; then D ends it.
uint8_t Script(int side, uint64_t frame) { return CueScript(kCues, side, frame, 450, Dd); }

struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> moves;
  int stampede = 0;
  bool caught = false;
};

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = WoldaneBattle::Pair();
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  WoldaneBattle b(folder, Pair(mode));
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    const WoldaneCharacter& w = *b.me;
    r.moves.insert(w.moveNumber);
    r.caught = r.caught || w.captureState == CaptureState::Scene;
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = w.objects[i];
      if (w.objectActive[i] && o.moveNumber >= WO::Stampede1 && o.moveNumber <= WO::Stampede6 &&
          o.frame == 0 && o.frameTimer == 0) {
        ++r.stampede;
      }
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script,
                [&](uint64_t frame) { SetForCue(b, kCues, frame); });
  r.Take(*b.h);
  return r;
}

class WoldaneReplay : public WoldaneTest {};

TEST_F(WoldaneReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 5800);
  for (uint16_t m : {WM::QuakeBoost, WM::Charge1, WM::Charge2, WM::Charge3, WM::Capture1,
                     WM::Capture3, WM::Hover}) {
    EXPECT_EQ(rec.moves.count(m), 1u) << "the script should start " << m;
  }
  EXPECT_TRUE(rec.caught) << "a capture should catch";
  EXPECT_GT(rec.stampede, 20) << "the charges should send their stampede";
  ASSERT_GT(rec.hashes.size(), 10000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 13000);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.stampede, rec.stampede);
  EXPECT_EQ(play.caught, rec.caught);
}

// F6 with the flight running and class fields set: the restarted recording
// starts from fresh woldanes, as its playback does.
FlightRestart RunRestart(const std::string& folder, ReplaySetup mode) {
  const auto dirty = [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<WoldaneCharacter*>(slots[side]);
      f->flightTimer = 700;
      f->captureState = 2;
      f->runnerArrived = 1;
      f->carrierFacing = -1;
      f->seekerCaught = 1;
      f->objectVarC[4] = 3;
      f->bodyPointX[0] = 99;
    }
  };
  return RunFlightRestart<WoldaneBattle>(folder, Pair(mode), Script, &WoldaneCharacter::flightTimer,
                                         dirty);
}

TEST_F(WoldaneReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const FlightRestart rec = RunRestart(Folder(), ReplaySetup::Record);
  ExpectFreshFlight(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
