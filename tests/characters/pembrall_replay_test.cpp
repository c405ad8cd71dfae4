// A human-against-human pembrall match with the three carry grabs (whose
// sparks draw replayed numbers) and the three super throws (whose rain draws
// two per strike), recorded and played back under another process seed and
// effect detail: the same state hash on every tick and every word consumed.
#include <set>

#include "tests/characters/pembrall_fixture.h"

namespace {

using namespace pembrall_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace P = PembrallMove;

constexpr uint8_t Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// One phase: both fighters placed, meters set, side 0's motion, and side 1
// poking once the move has played out.
struct Phase {
  double gap;
  int16_t meter;
  double boost;
  std::vector<uint8_t> motion;
};
const Phase kPhases[] = {
    {60, 0, 0, {Bk, DB, DF | A}},
    {60, 0, 0, {Bk, DB, DF | B}},
    {60, 0, 700, {Bk, DB, DF | C}},
    {20, 1000, 0, {Bk, DB, DF, Bk, DB, DF | A}},
    {20, 2000, 0, {Bk, DB, DF, Bk, DB, DF | B}},
    {20, 3000, 0, {Bk, DB, DF, Bk, DB, DF | C}},
};
constexpr uint64_t kFirst = 200, kPhaseFrames = 420;
constexpr int kPhaseCount = sizeof kPhases / sizeof kPhases[0];

// The phase of a frame, and the frame within it (kPhaseCount: none).
uint64_t PhaseOf(uint64_t frame) {
  return frame < kFirst ? kPhaseCount : (frame - kFirst) / kPhaseFrames;
}
uint64_t FrameIn(uint64_t frame) { return frame < kFirst ? 0 : (frame - kFirst) % kPhaseFrames; }

// Side 0 types the phase's motion; side 1 pokes once the move has played out.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPokes[] = {U, 0, 0, 0, 0, 0, 0, B, 0, D | A, 0, 0, Bk, Bk, 0, 0};
  const uint64_t phase = PhaseOf(frame), f = FrameIn(frame);
  if (phase >= kPhaseCount) return 0;
  if (side == 1) return f >= 330 ? kPokes[(f / 3) % sizeof kPokes] : 0;
  const std::vector<uint8_t>& m = kPhases[phase].motion;
  return f < m.size() ? m[f] : 0;
}

struct MatchRun {
  std::vector<uint64_t> hashes;
  std::set<uint16_t> moves;
  battle_harness::ReplayEndWatch end;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  BattleSetup setup;
  setup.replay = mode;
  PembrallBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    r.moves.insert(b.p->moveNumber);
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    if (PhaseOf(frame) >= kPhaseCount || FrameIn(frame) != 0) return;
    // The same set-up in both runs, at the same frames.
    const Phase& ph = kPhases[PhaseOf(frame)];
    b.Place(ph.gap);
    b.p->superMeter = ph.meter;
    b.p->boostGauge = ph.boost;
    b.fighter[1]->life = kFullLife;
  });
  r.hashes = b.h->TickHashes();
  return r;
}

class PembrallReplay : public PembrallTest {};

TEST_F(PembrallReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  constexpr uint64_t kFrames = kFirst + kPhaseCount * kPhaseFrames;
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kFrames);
  for (uint16_t m : {P::CarryA, P::CarryB, P::CarryBoost, P::SuperThrowHold1, P::SuperThrowHold2,
                     P::SuperThrowHold3}) {
    EXPECT_TRUE(rec.moves.count(m)) << "the script should reach " << m;
  }
  ASSERT_GT(rec.hashes.size(), 3 * kFrames - 30);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, kFrames + 2000);
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
  EXPECT_EQ(play.moves, rec.moves);
  EXPECT_EQ(play.end.ticksBeforeEnd, rec.hashes.size());
  EXPECT_EQ(play.end.bytesLeftBeforeEnd, 0u) << "words left unread";
}

}  // namespace
