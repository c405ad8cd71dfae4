// Human-against-human matches of EXkorrin (id 12, which only a replay
// header reaches) against pelm, recorded and played back: the rock throws
// with their replayed draws, the three item supers and the pick-ups
// between them; and a restart (F6) after the class fields changed. The
// same state hash on every tick, every word consumed, under another
// process seed and effect detail.
#include <set>

#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;
using battle_harness::BattleHarness;
using battle_harness::ReplaySetup;
using korrin_shared::Typed;
namespace X = ExkorrinMove;
namespace O = ExkorrinObject;

using namespace class_fixture::keys;

uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPokes[] = {Bk, Bk, U, 0, 0, 0, D | A, 0, F, F, 0, B, Bk, 0, D | C, 0};
  // The supers 600 frames apart, the pick-ups between them.
  static constexpr korrin_shared::ItemMatch kPlayer1 = {{600, 1200, 1800}, {1101, 1701}};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  // Pelm pokes through the rock throws, then watches the item supers.
  if (side == 1) return f < 500 ? kPokes[(f / 3) % sizeof kPokes] : 0;
  return korrin_shared::ItemMatchInput(kPlayer1, f);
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
    const int item = FindObject(*b.k, O::DroppedItem);
    if (item >= 0) k.objects[item].x = k.x + 10 * k.facing;
  }
}

korrin_shared::MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  ExkorrinBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  if (!b.Ok()) return {};
  return korrin_shared::RunMatch(b, mode == ReplaySetup::Record, frames, Script,
                                 [&](uint64_t frame) { FixedChanges(b, frame); });
}

class ExkorrinReplay : public ExkorrinTest {};

TEST_F(ExkorrinReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const korrin_shared::MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2600);
  korrin_shared::ExpectItemMatch(rec);
  EXPECT_TRUE(rec.objects.count(O::Trail));
  ASSERT_GT(rec.hashes.size(), 3000u);

  const korrin_shared::MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 once the rocks flew and 308 threw the item (mode 1, the trail's
// position left by the flight; the gauge and the chain flag set by hand):
// the restarted recording starts from fresh EXkorrins, as its playback's
// fighters do, and goes on with rocks and a jumping attack.
const Typed kAroundTheRestart[] = {
    {0, {D, DB, Bk | A}},                   // 259
    {100, {Bk, DB, DF, Bk, DB, DF | A}},    // 308
    {500, {D, DB, Bk | B}},                 // 260, after the restart
    {600, {D, DB, Bk | A}},                 // 259
    {700, {U, 0, 0, 0, 0, 0, 0, 0, 0, B}},  // 208
};

uint8_t RestartScript(int side, uint64_t frame) {
  static const uint8_t kPokes[] = {F, F, 0, D | A, 0, Bk, 0, B, 0, 0, U, 0};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  if (side == 1) return kPokes[(f / 4) % sizeof kPokes];
  return korrin_shared::TypedAt(kAroundTheRestart, f);
}

struct RestartRun : class_fixture::RestartRun {
  battle_harness::ReplayEndWatch end;
  int32_t modeBefore = 0;
  int32_t trailXBefore = 0;
  int32_t fieldsAfter = -1;  // every class field of a fresh EXkorrin is 0
  int objectsAfter = -1;
  std::set<uint16_t> movesAfter;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  ExkorrinBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  constexpr uint64_t kRestart = 500;
  const bool recording = mode == ReplaySetup::Record;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    if (h.Restarts() == 1) r.movesAfter.insert(h.Prog().fighterSlots[0]->moveNumber);
    r.end.OnTick(h.Game());
  });
  b.RunRestart(recording, RestartScript, 0, 0, [&](uint64_t frame, CharacterBase** slots) {
    if (!recording) return;
    auto& k = *static_cast<ExkorrinCharacter*>(slots[0]);
    if (frame == 299) {
      k.superMeter = 1000;
      k.x = 240;
      slots[1]->x = 400;
    }
    if (frame == kRestart - 1) {
      r.modeBefore = k.itemDropped;
      r.trailXBefore = k.trailX;
      k.gauge = 200;
      k.heldByChain = 1;
    }
    if (frame == kRestart + 1) {
      r.fieldsAfter = k.gauge + k.itemDropped + k.trailX + k.trailY + k.altTablesActive +
                      k.heldByChain;
      r.objectsAfter = 0;
      for (int i = 0; i < kObjectSlots; ++i) r.objectsAfter += k.objectActive[i];
    }
  }, kRestart, 1300);
  r.Take(*b.h);
  return r;
}

TEST_F(ExkorrinReplay, RestartAfterTheClassFieldsChangedPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.modeBefore, 1) << "308 should have thrown the item";
  EXPECT_NE(rec.trailXBefore, 0) << "the trail should have followed the item";
  EXPECT_EQ(rec.fieldsAfter, 0);
  EXPECT_EQ(rec.objectsAfter, 0);
  for (uint16_t m : {X::RocksA, X::RocksB, uint16_t{208}}) {
    EXPECT_TRUE(rec.movesAfter.count(m)) << "the script should play " << m << " after F6";
  }

  const RestartRun play = RunRestart(Folder(), ReplaySetup::Play);
  class_fixture::ExpectRestartPlayback(rec, play, 1500);
  class_fixture::ExpectWholeFileRead(rec.hashes, play.end);
}

}  // namespace
