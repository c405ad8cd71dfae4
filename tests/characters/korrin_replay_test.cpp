// A human-against-human korrin match, recorded and played back: the ground
// strikes with their fragments and rocks (replayed draws), the three
// supers that hurl the item and the pick-ups between them, and a restart
// (F6) while the item lies away. The same state hash on every tick, every
// word of the file consumed, under another process seed and effect detail.
#include "tests/characters/korrin_fixture.h"

namespace {

using namespace korrin_fixture;
using battle_harness::ReplaySetup;
namespace O = KorrinObject;

using namespace class_fixture::keys;

uint8_t Script(int side, uint64_t frame) {
  // Player 2 (facing left) backs off, jumps and pokes.
  static const uint8_t kPokes[] = {F, F, U, 0, 0, 0, D | A, 0, F, F, 0, B, Bk, 0, D | C, 0};
  // The supers 200 frames into the fight and then after each pick-up: D at
  // the frames after the item is brought near.
  static constexpr korrin_shared::ItemMatch kPlayer1 = {{200, 760, 1360}, {701, 1301}};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  if (side == 1) return kPokes[(f / 3) % sizeof kPokes];
  return korrin_shared::ItemMatchInput(kPlayer1, f);
}

// Korrin (side 0) against korrin (side 1) in slot 1-1, recording or playing.
BattleSetup KorrinPair(ReplaySetup mode) {
  BattleSetup setup = KorrinSetup();
  setup.replay = mode;
  return setup;
}

// What both runs do at fixed frames, the same in the recording and its
// playback: full gauges before the supers, and the lying item brought to
// korrin before each pick-up.
void FixedChanges(KorrinBattle& b, uint64_t frame) {
  KorrinCharacter& k = *b.k;
  if (frame == 199 || frame == 959 || frame == 1559) {
    k.superMeter = 3000;
    k.boostGauge = 1000;
  }
  if (frame == 900 || frame == 1500) {
    const int item = FindObject(*b.k, O::DroppedItem);
    if (item >= 0) k.objects[item].x = k.x + 10 * k.facing;
  }
}

korrin_shared::MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  KorrinBattle b(KorrinPair(mode), folder);
  EXPECT_TRUE(b.Ok());
  if (!b.Ok()) return {};
  return korrin_shared::RunMatch(b, mode == ReplaySetup::Record, frames, Script,
                                 [&](uint64_t frame) { FixedChanges(b, frame); });
}

class KorrinReplay : public KorrinTest {};

TEST_F(KorrinReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const korrin_shared::MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2400);
  korrin_shared::ExpectItemMatch(rec);
  ASSERT_GT(rec.hashes.size(), 3000u);

  const korrin_shared::MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 while the item lies away and the second set is current: the restarted
// recording starts from fresh korrins (first set, item in hand), as its
// playback's fighters do.
struct RestartRun : class_fixture::RestartRun {
  uint8_t setBefore = 0;
  uint8_t setAfter = 1;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  KorrinBattle b(KorrinPair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  constexpr uint64_t kRestart = 500;
  const bool recording = mode == ReplaySetup::Record;
  b.RunRestart(recording, Script, 0, 0, [&](uint64_t frame, CharacterBase** slots) {
    auto* k = static_cast<KorrinCharacter*>(slots[0]);
    if (recording && frame == 199) k->superMeter = 3000;  // before the restart
    if (frame == kRestart - 1) r.setBefore = k->altTablesActive;
    if (frame == kRestart + 1) r.setAfter = k->altTablesActive;
  });
  r.Take(*b.h);
  return r;
}

TEST_F(KorrinReplay, RestartWithTheItemAwayPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.setBefore, 1) << "the hurl put korrin in the second set";
  EXPECT_EQ(rec.setAfter, 0) << "a fresh korrin holds its item";

  const RestartRun play = RunRestart(Folder(), ReplaySetup::Play);
  class_fixture::ExpectRestartPlayback(rec, play);
}

}  // namespace
