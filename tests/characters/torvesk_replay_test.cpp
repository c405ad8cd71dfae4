// A human-against-human torvesk match with the time-stop super, mines,
// the companion and the rushing grab, recorded and played back under
// another process seed and effect detail: the same state hash on every
// tick and every word of the file consumed. And F6 in the middle of a
// match with class state that a fresh fighter does not have.
#include "scenes/battle_scene.h"
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace TM = TorveskMove;
namespace TO = TorveskObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = D | F, DB = D | Bk;

// Player 1 stops time, then casts mines, sends the companion, leaps, rises
// and rushes; player 2 jumps, guards and pokes. Frames before 200 are the
// round call.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kTimeStop[] = {F, btn::B, btn::A, F, 0, btn::A};
  static const uint8_t kMotions[] = {
      D, DB, Bk | btn::A, 0, 0, 0,  // floating mine
      D, DF, F | btn::A, 0, 0, 0,   // companion out (then orders)
      D, DB, Bk | btn::B, 0, 0, 0,  // drifting mine
      Bk, DB, DF | btn::A, 0, 0, 0,  // leap
      F, D, DF | btn::B, 0, 0, 0,   // rising strike
      D, DF, F, D, DF, F | btn::A, 0, 0,  // rushing grab
      D, DB, Bk, D, DB, Bk | btn::B, 0, 0,  // detonator mine
      U, 0, 0, 0, 0, btn::C, 0, 0,
  };
  static const uint8_t kPokes[] = {Bk, Bk, D | btn::A, 0, U, 0, 0,
                                   btn::C, F, F, 0, btn::B};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  if (side == 0) {
    if (f < sizeof kTimeStop) return kTimeStop[f];
    if (f < 700) return 0;
    return kMotions[(f / 2) % sizeof kMotions];
  }
  if (f < 700) return 0;  // the time stop runs undisturbed
  return kPokes[(f / 3) % sizeof kPokes];
}

struct MatchRun : class_fixture::ScriptedRun {
  bool timeStop = false, mine = false, companion = false, hold = false;
};

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = TorveskBattle::Pair();
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  TorveskBattle b(folder, Pair(mode));
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  TorveskCharacter& t = *b.me;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    for (int i = 0; i < kObjectSlots; ++i) {
      if (!t.objectActive[i]) continue;
      const int16_t m = t.objects[i].moveNumber;
      r.mine = r.mine || m == TO::FloatingMine || m == TO::DriftingMine;
      r.companion = r.companion || (m >= TO::Companion1 && m <= TO::Companion3);
    }
    r.timeStop = r.timeStop || t.moveNumber == TM::TimeStop;
    r.hold = r.hold || (t.moveNumber >= TM::RushHold1 && t.moveNumber <= TM::RushHold3);
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // Meters at fixed frames, the same in both runs.
    if (frame == 199) b.me->superMeter = b.other->superMeter = 3000;
    if (frame >= 900 && frame % 150 == 0) b.me->superMeter = 1000;
  });
  r.Take(*b.h);
  return r;
}

class TorveskReplay : public TorveskTest {};

TEST_F(TorveskReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2600);
  ASSERT_TRUE(rec.timeStop) << "the script should stop time";
  ASSERT_TRUE(rec.mine) << "the script should cast mines";
  ASSERT_TRUE(rec.companion) << "the script should send the companion";
  ASSERT_TRUE(rec.hold) << "the script should catch with the rushing grab";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 with a companion out, mines live and class fields set: the restarted
// recording starts from fresh torvesks, as its playback does.
class_fixture::RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  TorveskBattle b(folder, Pair(mode));
  EXPECT_TRUE(b.Ok());
  class_fixture::RestartRun r;
  if (!b.Ok()) return r;
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 500, 0, [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<TorveskCharacter*>(slots[side]);
      f->summonState = 3;
      f->freezeGauge = 40;
      f->detonationActive = 1;
      f->summonOrder = 1;
      f->holdOpen = 1;
      f->objectMarked[5] = 1;
    }
  });
  r.Take(*b.h);
  return r;
}

TEST_F(TorveskReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const class_fixture::RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
