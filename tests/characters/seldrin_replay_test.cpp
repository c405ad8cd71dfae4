// A human-against-human seldrin match with the boosted bomb throw, the
// three leaps and the three rushes (whose bombs, blast offsets, pieces and
// companion sparks draw replayed numbers) recorded and played back under
// another process seed and effect detail: the same state hash on every tick
// and every word of the file consumed. And an F6 restart in the middle of a
// match.
#include <set>
#include <vector>

#include "tests/characters/seldrin_fixture.h"

namespace {

using namespace seldrin_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace S = SeldrinMove;
namespace O = SeldrinObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

constexpr uint64_t kFight = 200;  // frames before the round call is over

// Player 1's plan, in frames after the round call: before each step both
// fighters are put back in their places (player 1 on the left) and player 1
// gets its gauges, alike in the recording and its playback.
struct Step {
  uint64_t frame;
  int16_t meter;  // -1: unchanged
  double boost;  // -1: unchanged
  uint8_t input[14];
};
constexpr Step kPlan[] = {
    {0, -1, 1000, {D, D | F, F | C}},  // 252
    {150, 1000, -1, {D, D | Bk, Bk, D, D | Bk, Bk | A}},  // 303
    {600, 2000, -1, {D, D | Bk, Bk, D, D | Bk, Bk | B}},  // 304
    {1100, 3000, -1, {D, D | Bk, Bk, D, D | Bk, Bk | C}},  // 305
    {1900, 1000, -1, {F, Bk, D | Bk, D | F | A}},  // 306
    {2150, 2000, -1, {F, Bk, D | Bk, D | F | B}},  // 307
    {2400, 3000, -1, {F, Bk, D | Bk, D | F | C}},  // 308
    {2700, -1, 1000, {Bk, D | Bk, D | C}},  // 261
    {2800, -1, 1000, {F, D, D | F | C}},  // 258
    {2950, -1, -1, {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, C, 0, 0, C}},  // 209 twice
};

// Player 1 follows the plan; player 2 jumps, guards and pokes.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPokes[] = {Bk, Bk, D | A, 0, U, 0, 0, C, F, F, 0, B, D | F, D | F, 0, 0};
  if (frame < kFight) return 0;
  const uint64_t f = frame - kFight;
  if (side == 1) return kPokes[(f / 4) % sizeof kPokes];
  for (const Step& s : kPlan) {
    if (f >= s.frame && f < s.frame + sizeof s.input) return s.input[f - s.frame];
  }
  return 0;
}

struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> moves;
  std::set<int16_t> objects;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  BattleSetup setup = SeldrinBattle::Pair();
  setup.replay = mode;
  SeldrinBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  SeldrinCharacter& p = *b.s;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    r.moves.insert(p.moveNumber);
    for (int i = 0; i < kObjectSlots; ++i) {
      if (p.objectActive[i]) r.objects.insert(p.objects[i].moveNumber);
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    for (const Step& s : kPlan) {
      if (frame + 1 != kFight + s.frame) continue;
      if (s.meter >= 0) p.superMeter = s.meter;
      if (s.boost >= 0) p.boostGauge = s.boost;
      b.Place(150);
    }
  });
  r.Take(*b.h);
  return r;
}

class SeldrinReplay : public SeldrinTest {};

TEST_F(SeldrinReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kFight + 3100);
  for (uint16_t m : {S::BombBoost, S::Leap1, S::Leap2, S::Leap3, S::Rush1, S::Rush2, S::Rush3}) {
    EXPECT_TRUE(rec.moves.count(m)) << "the script should start " << m;
  }
  for (int16_t o : {O::BombBoost, O::Piece, O::Companion, O::CompanionSpark, O::Blast3}) {
    EXPECT_TRUE(rec.objects.count(o)) << "the script should spawn " << o;
  }
  ASSERT_GT(rec.hashes.size(), 9000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, kFight + 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 with the bouncer flag up and player 1 holding C: the restarted
// recording starts from fresh seldrins (no bouncer in play, body points and
// move scratch as constructed), as its playback does.
struct RestartRun : class_fixture::RestartRun {
  int16_t bodyPointX0 = 0;
  int32_t projectileActive = -1;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  BattleSetup setup = SeldrinBattle::Pair();
  setup.replay = mode;
  SeldrinBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  const auto dirty = [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<SeldrinCharacter*>(slots[side]);
      f->projectileActive = 1;
      f->moveVar0 = 5;
      f->objectVarA[3] = 7;
      f->bodyPointX[0] = 99;
    }
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 0, C, dirty, [&](CharacterBase** slots) {
    r.bodyPointX0 = slots[0]->bodyPointX[0];
    r.projectileActive = static_cast<SeldrinCharacter*>(slots[0])->projectileActive;
  });
  r.Take(*b.h);
  return r;
}

TEST_F(SeldrinReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.bodyPointX0, -7) << "seldrin's body points after the restart";
  EXPECT_EQ(rec.projectileActive, 0);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play), 300);
}

}  // namespace
