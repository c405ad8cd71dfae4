// A human-against-human match of EXkorrin (id 12, which only a replay
// header reaches) against pelm, recorded and played back: the rock throws
// with their replayed draws, the three item supers and the pick-ups
// between them. The same state hash on every tick, every word consumed,
// under another process seed and effect detail.
#include <set>

#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;
using battle_harness::BattleHarness;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace X = ExkorrinMove;
namespace O = ExkorrinObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

struct Typed {
  uint64_t from;
  std::vector<uint8_t> masks;
};
const Typed kPlayer1[] = {
    {0, {D, DB, Bk | A}},                  // 259
    {60, {D, DB, Bk | B}},                 // 260
    {120, {D, DB, Bk | C}},                // 261, with the boost
    {600, {Bk, DB, DF, Bk, DB, DF | A}},   // 308
    {1200, {Bk, DB, DF, Bk, DB, DF | B}},  // 309 after the pick-up
    {1800, {Bk, DB, DF, Bk, DB, DF | C}},  // 310 after the next one
};

uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPokes[] = {Bk, Bk, U, 0, 0, 0, D | A, 0, F, F, 0, B, Bk, 0, D | C, 0};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  // Pelm pokes through the rock throws, then watches the item supers.
  if (side == 1) return f < 500 ? kPokes[(f / 3) % sizeof kPokes] : 0;
  for (const Typed& t : kPlayer1) {
    if (f >= t.from && f < t.from + t.masks.size()) return t.masks[f - t.from];
  }
  if (f == 1101 || f == 1701) return Dd;  // the pick-ups
  return 0;
}

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = ExkorrinSetup();
  setup.replay = mode;
  return setup;
}

// The same in the recording and its playback: full gauges before the
// supers, and the lying item brought to EXkorrin before each pick-up.
void FixedChanges(ExkorrinBattle& b, uint64_t frame) {
  ExkorrinCharacter& k = *b.k;
  if (frame == 199 || frame == 799 || frame == 1399 || frame == 1999) {
    k.superMeter = 3000;
    k.boostGauge = 1000;
    // Pelm in front, at a distance.
    CharacterBase& o = *b.fighter[1];
    k.x = 240;
    o.x = 400;
    k.facing = 1;
    o.facing = -1;
  }
  if (frame == 1299 || frame == 1899) {
    const int item = b.FindObject(O::DroppedItem);
    if (item >= 0) k.objects[item].x = k.x + 10 * k.facing;
  }
}

struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> moves;
  std::set<int16_t> objects;
  int pickUps = 0;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  ExkorrinBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  uint16_t last = 0;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    const ExkorrinCharacter& k = *b.k;
    r.moves.insert(k.moveNumber);
    if (k.moveNumber == X::PickUp && last != X::PickUp) ++r.pickUps;
    last = k.moveNumber;
    for (int i = 0; i < kObjectSlots; ++i) {
      if (k.objectActive[i]) r.objects.insert(k.objects[i].moveNumber);
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script,
                [&](uint64_t frame) { FixedChanges(b, frame); });
  r.Take(*b.h);
  return r;
}

class ExkorrinReplay : public ExkorrinTest {};

TEST_F(ExkorrinReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2600);
  for (uint16_t m : {X::RocksA, X::RocksB, X::RocksBoost, X::ItemSuper1, X::ItemSuper2,
                     X::ItemSuper3}) {
    EXPECT_TRUE(rec.moves.count(m)) << "the script should start " << m;
  }
  EXPECT_TRUE(rec.objects.count(O::Rock) || rec.objects.count(O::Rock + 1) ||
              rec.objects.count(O::Rock + 2));
  EXPECT_TRUE(rec.objects.count(O::Pebble));
  EXPECT_TRUE(rec.objects.count(O::FlyingItem3));
  EXPECT_TRUE(rec.objects.count(O::Trail));
  EXPECT_EQ(rec.pickUps, 2);
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

}  // namespace
