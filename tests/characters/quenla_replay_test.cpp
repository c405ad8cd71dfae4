// A human-against-human quenla match through the top super's finale (whose
// decorations draw replayed numbers) and a round of motions, recorded and
// played back under another process seed and effect detail: the same state
// hash on every tick and every word of the file consumed. And F6 in the
// middle of the finale: the restarted recording starts from fresh fighters,
// as its playback does.
#include "tests/characters/quenla_fixture.h"

namespace {

using namespace quenla_fixture;
using namespace quenla_fixture::keys;
using battle_harness::ReplaySetup;
namespace Q = QuenlaMove;
namespace QO = QuenlaObject;

// Frames before 200 are the round call. Player 1 types the top super next
// to player 2, who stands still until the finale is over; then both play.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kTop[] = {Bk, DB, DF, UF, DF | C};
  static const uint8_t kMotions[] = {D, DF, F | A, 0, F, D, DF | C, 0, D, DB, Bk | B, 0,
                                     U, 0, B, 0, 0, F, 0, F, 0, 0, D, DB, Bk | A, 0};
  static const uint8_t kPokes[] = {Bk, Bk, D | A, 0, U, 0, 0, C, F, F, 0, B, D, DF, F | B, 0};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  if (side == 0) {
    if (f < sizeof kTop) return kTop[f];
    if (f < 700) return 0;
    return kMotions[(f / 2) % sizeof kMotions];
  }
  if (f < 700) return 0;
  return kPokes[(f / 3) % sizeof kPokes];
}

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = QuenlaBattle::Against();
  setup.replay = mode;
  return setup;
}

struct MatchRun {
  std::vector<uint64_t> hashes;
  std::vector<uint16_t> sounds;
  bool finale = false;
  int decorations = 0;
  battle_harness::ReplayEndWatch end;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  QuenlaBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    QuenlaCharacter& q = b.me();
    r.finale = r.finale || q.moveNumber == Q::Finale;
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = q.objects[i];
      r.decorations += q.objectActive[i] && o.moveNumber == QO::Decoration && o.frame == 0 &&
                       o.frameTimer == 1;
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // Full meters and the fighters side by side at a fixed frame, the same
    // in both runs.
    if (frame == 199) {
      b.me().superMeter = b.fighter[1]->superMeter = 3000;
      b.Place(40);
    }
  });
  r.hashes = b.h->TickHashes();
  r.sounds = b.h->Sounds();
  return r;
}

class QuenlaReplay : public QuenlaTest {};

TEST_F(QuenlaReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2500);
  ASSERT_TRUE(rec.finale) << "the script should reach the finale";
  ASSERT_GT(rec.decorations, 0) << "the finale should spawn decorations";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
  EXPECT_EQ(play.decorations, rec.decorations);
  EXPECT_EQ(play.sounds, rec.sounds);
  EXPECT_EQ(play.end.ticksBeforeEnd, rec.hashes.size());
  EXPECT_EQ(play.end.bytesLeftBeforeEnd, 0u) << "words left unread";
}

// F6 while the finale runs (the hold armed, the bouncers out, the move
// scratch values in use): the restarted fighters are fresh ones.
struct RestartRun : class_fixture::RestartRun {
  bool midFinale = false;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  QuenlaBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  constexpr uint64_t kRestart = 450, kEnd = 900;
  const bool recording = mode == ReplaySetup::Record;
  // After the restart the script goes on from the round of motions.
  const auto input = [](int side, uint64_t frame) {
    return Script(side, frame < kRestart ? frame : frame + 600);
  };
  b.RunRestart(
      recording, input,
      [&](uint64_t frame, CharacterBase** slots) {
        // The playback starts at the restart: only the part before it, which
        // the playback does not see, is set up by hand.
        if (!recording) return;
        if (frame == 199) {
          b.me().superMeter = 3000;
          b.Place(40);
        }
        if (frame == kRestart) {
          const auto* q = static_cast<QuenlaCharacter*>(slots[0]);
          r.midFinale = q->moveNumber == Q::Finale && q->holdArmed == 1;
        }
      },
      kRestart, kEnd);
  r.Take(*b.h);
  return r;
}

TEST_F(QuenlaReplay, RestartInTheFinalePlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_TRUE(rec.midFinale) << "the restart should come in the finale";
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
