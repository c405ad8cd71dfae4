// A human-against-human dralbe match with the column, the barrage and the
// top super's bolt (replayed draws), familiars that burst into shards and
// the power aura (draws of the battle's object generator), recorded and
// played back under another process seed and effect detail: the same state
// hash on every tick and every word of the file consumed. And an F6 restart
// in the middle of the aura, which must start from fresh dralbes.
#include "scenes/battle_scene.h"
#include "tests/characters/dralbe_fixture.h"

namespace {

using namespace dralbe_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace O = DralbeObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;

// Player 1's supers at fixed frames (each after a meter refill), then
// motions; player 2 walks in, jumps, guards and pokes. Frames before 200
// are the round call.
struct Timed {
  uint64_t at;
  std::vector<uint8_t> input;
};
const Timed kSupers[] = {
    {210, {Dn, DF, F, Dn, DF, F | btn::B, btn::C}},  // top super
    {470, {F, Bk, DB, DF | btn::C}},                  // column 3
    {640, {btn::D, 0, btn::D, 0, btn::D, 0, btn::D, 0, btn::D}},  // power-up
    {680, {Dn, DB, Bk | btn::A}},                     // rear cast
    {760, {Dn, DB, Bk, DF, F, btn::C}},               // barrage 3
    {900, {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, Dn, DB, Bk, DF, F, btn::B}},  // air barrage
};
constexpr uint64_t kRefills[] = {200, 460, 750, 890};
constexpr uint64_t kRecordFrames = 2400;
constexpr uint64_t kQuietFrom = kRecordFrames - 120;

uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kMotions[] = {Dn, DF, F | btn::A, 0, F, Dn, DF | btn::C, 0,
                                     Dn, DB, Bk | btn::B, 0, U, 0, btn::B, 0};
  static const uint8_t kPokes[] = {Bk, Bk, Dn | btn::A, 0, U, 0, 0, btn::C, F, F, 0, btn::B};
  // Both rest before the recording ends, so that its last frames are quiet.
  if (frame < 200 || frame >= kQuietFrom) return 0;
  if (side == 1) return kPokes[(frame / 3) % sizeof kPokes];
  for (const Timed& t : kSupers) {
    if (frame >= t.at && frame < t.at + t.input.size()) return t.input[frame - t.at];
  }
  if (frame < 1400) return 0;
  return kMotions[(frame / 2) % sizeof kMotions];
}

struct MatchRun : class_fixture::ScriptedRun {
  bool bolt = false, column = false, barrage = false, aura = false, shards = false;
};

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = DralbeBattle::Against();
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  DralbeBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    const DralbeCharacter& d = b.me();
    r.bolt = r.bolt || CountObjects(d, O::Bolt) > 0;
    r.column = r.column || CountObjects(d, O::ColumnSegment) > 0;
    r.barrage = r.barrage || CountObjects(d, O::BarrageShot) > 0;
    r.aura = r.aura || CountObjects(d, O::PowerAura) > 0;
    r.shards = r.shards || CountObjects(d, O::FirstShard) > 0;
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // The same meter refills in both runs.
    for (uint64_t at : kRefills) {
      if (frame == at) b.me().superMeter = 3000;
    }
  });
  r.Take(*b.h);
  return r;
}

class DralbeReplay : public DralbeTest {};

TEST_F(DralbeReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kRecordFrames);
  ASSERT_TRUE(rec.bolt) << "the script should fire the top super's bolt";
  ASSERT_TRUE(rec.column) << "the script should raise a column";
  ASSERT_TRUE(rec.barrage) << "the script should fire a barrage";
  ASSERT_TRUE(rec.aura);
  ASSERT_TRUE(rec.shards);
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 while the power aura drains the gauge and a familiar hovers: the
// restarted recording starts from fresh dralbes, as its playback does.
class_fixture::RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  DralbeBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  class_fixture::RestartRun r;
  if (!b.Ok()) return r;
  constexpr uint64_t kRestart = 320, kEnd = 700;
  const bool recording = mode == ReplaySetup::Record;
  const auto input = [](int side, uint64_t frame) -> uint8_t {
    static const uint8_t kOpen[] = {btn::D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    0,      0, 0, 0, 0, 0, 0, 0, 0, 0, Dn, DB, Bk | btn::A};
    if (side == 1) return Script(1, frame);
    return frame >= 200 && frame < 200 + sizeof kOpen ? kOpen[frame - 200]
                                                      : Script(0, frame + 1200);
  };
  b.RunRestart(
      recording, input,
      [&](uint64_t frame, CharacterBase** slots) {
        if (!recording) return;
        const auto* d = static_cast<DralbeCharacter*>(slots[0]);
        if (frame == kRestart) {
          EXPECT_GT(d->powerGauge, 0);
          EXPECT_EQ(d->lingeringObjectActive, 1);
        }
        if (frame == kRestart + 1) {
          EXPECT_EQ(d->powerGauge, 0);
          EXPECT_EQ(d->lingeringObjectActive, 0);
        }
      },
      kRestart, kEnd);
  r.Take(*b.h);
  return r;
}

TEST_F(DralbeReplay, RestartDuringTheAuraPlaysBackOnEveryTick) {
  const class_fixture::RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
