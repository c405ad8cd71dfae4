// A human-against-human gorvane match with the shard supers (whose shards
// draw replayed random numbers) and the rush's last beating (whose blows
// do too), recorded and played back: the same state hash on every tick and
// every word of the file consumed.
#include <set>

#include "tests/characters/gorvane_fixture.h"

namespace {

using namespace gorvane_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace G = GorvaneMove;
namespace O = GorvaneObject;

constexpr uint8_t F = btn::Right, D = btn::Down, DF = btn::Down | btn::Right,
                  DB = btn::Down | btn::Left;

// Player 1's supers, each typed at the frame of its row (from frame 200, when
// the round call is over) with the meter the frame script gives it then.
struct Super {
  uint64_t frame;
  int16_t meter;
  uint8_t button;
  bool rush;  // the 160 motion, else the double quarter circle
};
constexpr Super kSupers[] = {
    {210, 1000, btn::A, false},  // 303
    {560, 2000, btn::B, false},  // 304
    {1050, 3000, btn::C, false},  // 305
    {1700, 3000, btn::C, true},   // 308, then 311 when it catches
};

uint8_t SuperInput(uint64_t frame) {
  static const uint8_t kShards[] = {D, DF, F, D, DF, F};
  static const uint8_t kRush[] = {F, DF, DB, F, DF, DB};
  for (const Super& s : kSupers) {
    if (frame < s.frame || frame >= s.frame + 6) continue;
    const uint64_t i = frame - s.frame;
    const uint8_t dir = s.rush ? kRush[i] : kShards[i];
    return i == 5 ? static_cast<uint8_t>(dir | s.button) : dir;
  }
  return 0;
}

// Player 1 walks in between the supers; player 2 jumps, pokes and guards.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPokes[] = {btn::Left, btn::Left, btn::Down | btn::A, 0, btn::Up, 0, 0,
                                   btn::C, btn::Right, btn::Right, 0, btn::B};
  if (frame < 200) return 0;
  if (side == 0) {
    const uint8_t s = SuperInput(frame);
    if (s != 0 || frame < 1900) return s != 0 ? s : (frame % 40 < 10 ? F : 0);
    return static_cast<uint8_t>(kPokes[(frame / 2) % sizeof kPokes]);
  }
  return kPokes[(frame / 3) % sizeof kPokes];
}

struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> supers;
  int shards = 0;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  BattleSetup setup = GorvaneSetup();
  setup.replay = mode;
  GorvaneBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  GorvaneCharacter& g = *b.g;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    if (g.moveNumber >= G::ShardSuper1) r.supers.insert(g.moveNumber);
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = g.objects[i];
      const bool shard =
          o.moveNumber == O::Shard || o.moveNumber == O::ShardWide || o.moveNumber == O::ShardHigh;
      if (g.objectActive[i] && shard && o.frame == 0 && o.frameTimer == 1) ++r.shards;
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // The meter of each super at a fixed frame, and lives kept up so that
    // no round ends between the supers: the same in both runs.
    for (const Super& s : kSupers) {
      if (frame + 1 == s.frame) g.superMeter = s.meter;
    }
    if (frame % 60 == 0) g.life = b.fighter[1]->life = kFullLife;
  });
  r.Take(*b.h);
  return r;
}

using GorvaneReplay = GorvaneTest;

TEST_F(GorvaneReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2700);
  for (uint16_t m : {G::ShardSuper1, G::ShardSuper2, G::ShardSuper3, G::RushBeating3}) {
    EXPECT_TRUE(rec.supers.count(m)) << "the script should play " << m;
  }
  ASSERT_GT(rec.shards, 30) << "the shard supers should throw their shards";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.shards, rec.shards);
}

}  // namespace
