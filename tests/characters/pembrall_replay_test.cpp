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

constexpr uint8_t Bk = btn::Left;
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
constexpr int kPhaseCount = sizeof kPhases / sizeof kPhases[0];
constexpr class_fixture::PhasedScript kScript{.count = kPhaseCount};

uint8_t Script(int side, uint64_t frame) {
  return kScript.Input(side, frame, [](uint64_t phase) -> const std::vector<uint8_t>& {
    return kPhases[phase].motion;
  });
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
    if (kScript.PhaseOf(frame) >= kPhaseCount || kScript.FrameIn(frame) != 0) return;
    // The same set-up in both runs, at the same frames.
    const Phase& ph = kPhases[kScript.PhaseOf(frame)];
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
  constexpr uint64_t kFrames = kScript.Frames();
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
