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

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

// Frames (after the round call) at which player 1 gets the meter or boost a
// move needs and types it; before 200 the round is called.
struct Cue {
  uint64_t frame;
  int16_t meter;
  double boost;
  uint8_t input[6];
};
constexpr Cue kCues[] = {
    {0, 1000, 0, {F, Bk, D | Bk, D | F | A, 0, 0}},          // capture, level 1
    {800, 0, 600, {F, D, D | F | C, 0, 0, 0}},               // boosted quake 261
    {1600, 1000, 0, {D, D | F, F, D, D | F, F | A}},         // charge 300
    {2400, 2000, 0, {D, D | F, F, D, D | F, F | B}},         // charge 301
    {3200, 3000, 0, {D, D | F, F, D, D | F, F | C}},         // charge 302
    {4000, 3000, 0, {F, Bk, D | Bk, D | F | C, 0, 0}},       // capture, level 3
    {4800, 0, 0, {Dd, 0, 0, 0, 0, 0}},                       // flight
};

// Player 1 types the cues and pokes between them; player 2 jumps, guards
// and pokes, and stands still around player 1's cues.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPokes1[] = {D, D | F, F | A, 0, 0, B, 0, U, 0, 0, C, 0, D | A, 0, 0};
  static const uint8_t kPokes2[] = {Bk, Bk, D | A, 0, U, 0, 0, C, D, D | F, F | B, 0, F, F, 0, B};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  for (const Cue& c : kCues) {
    if (f + 120 >= c.frame && f < c.frame) return 0;  // both settle
    if (f >= c.frame && f < c.frame + 6) return side == 0 ? c.input[f - c.frame] : 0;
    if (f >= c.frame && f < c.frame + 600) {
      if (side == 1) return 0;
      // In the flight, forward and back, up and down; then D ends it.
      if (c.input[0] == Dd) return f < c.frame + 450 ? ((f / 40) % 2 ? F | U : Bk | D) : Dd;
      return 0;
    }
  }
  if (side == 1) return kPokes2[(f / 3) % sizeof kPokes2];
  return kPokes1[(f / 2) % sizeof kPokes1];
}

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
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // The meters, gauges and lives at fixed frames, the same in both runs:
    // the match goes on until the script ends it.
    for (const Cue& c : kCues) {
      if (frame + 1 != 200 + c.frame) continue;
      b.me->superMeter = c.meter;
      b.me->boostGauge = c.boost;
      b.fighter[0]->life = b.fighter[1]->life = kFullLife;
    }
  });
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
struct RestartRun {
  std::vector<uint64_t> hashes;
  int restarts = 0;
  int32_t flightAfter = -1;
  int16_t bodyPointX0 = 0;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  WoldaneBattle b(folder, Pair(mode));
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  constexpr uint64_t kRestart = 500;
  const bool recording = mode == ReplaySetup::Record;
  // Player 1 flies into the restart.
  b.RunRestart(recording, Script, 5100, 0, [&](uint64_t frame, CharacterBase** slots) {
    if (!recording) return;
    if (frame == kRestart - 1) {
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
    }
    if (frame == kRestart + 1) {
      auto* f = static_cast<WoldaneCharacter*>(slots[0]);
      r.flightAfter = f->flightTimer;
      r.bodyPointX0 = f->bodyPointX[0];
    }
  });
  r.hashes = b.h->TickHashes();
  r.restarts = b.h->Restarts();
  return r;
}

TEST_F(WoldaneReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.restarts, 1);
  EXPECT_EQ(rec.flightAfter, 0);
  EXPECT_EQ(rec.bodyPointX0, -13);
  ASSERT_GT(rec.hashes.size(), 1000u);

  const RestartRun play = RunRestart(Folder(), ReplaySetup::Play);
  EXPECT_EQ(play.restarts, 0);
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
}

}  // namespace
