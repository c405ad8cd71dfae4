// A human-against-human kesh match with the dropping supers 303-305 (their
// drop draws), the hover streams 261/262 (their shots' draws) and the
// jumping super 308 (its object's sparks), recorded and played back under
// another process seed and effect detail: the same state hash on every
// tick, the same sounds, and every word consumed. And an F6 restart in set
// 1 that plays back from fresh fighters.
#include <set>

#include "tests/characters/kesh_fixture.h"

namespace {

using namespace kesh_fixture;
using battle_harness::ReplaySetup;
using class_fixture::ScriptedRun;
namespace btn = button;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// One phase: both fighters placed, set and meter given, side 0's motion,
// and side 1 poking once the move has played out.
struct Phase {
  double gap;
  int set;
  int16_t meter;
  std::vector<uint8_t> motion;
};
const Phase kPhases[] = {
    {80, 0, 1000, {D, DF, F, D, DF, F | A}},
    {80, 0, 2000, {D, DF, F, D, DF, F | B}},
    {80, 0, 3000, {D, DF, F, D, DF, F | C}},
    {120, 1, 0, {Bk, DB, D | A}},
    {120, 1, 0, {Bk, DB, D | B}},
    {150, 1, 3000, {D, DF, F, D, DF, F | C}},
};
constexpr int kPhaseCount = sizeof kPhases / sizeof kPhases[0];
constexpr class_fixture::PhasedScript kScript{.count = kPhaseCount};

uint8_t Script(int side, uint64_t frame) {
  return kScript.Input(side, frame, [](uint64_t phase) -> const std::vector<uint8_t>& {
    return kPhases[phase].motion;
  });
}

struct MatchRun : ScriptedRun {
  std::set<uint16_t> moves;
  std::set<int16_t> objects;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  BattleSetup setup;
  setup.replay = mode;
  KeshBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    r.moves.insert(b.k->moveNumber);
    for (int i = 0; i < kObjectSlots; ++i) {
      if (b.k->objectActive[i]) r.objects.insert(b.k->objects[i].moveNumber);
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    if (kScript.PhaseOf(frame) >= kPhaseCount || kScript.FrameIn(frame) != 0) return;
    // The same set-up in both runs, at the same frames.
    const Phase& ph = kPhases[kScript.PhaseOf(frame)];
    b.Place(ph.gap);
    b.k->moveSet = ph.set;
    b.k->superMeter = ph.meter;
    b.fighter[1]->life = kFullLife;
  });
  r.Take(*b.h);
  return r;
}

class KeshReplay : public KeshTest {};

TEST_F(KeshReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  constexpr uint64_t kFrames = kScript.Frames();
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kFrames);
  for (uint16_t m : {303, 304, 305, 261, 262, 308}) {
    EXPECT_TRUE(rec.moves.count(m)) << "the script should reach " << m;
  }
  // The objects whose spawns and flights are drawn.
  EXPECT_TRUE(rec.objects.count(KeshObject::Shot));
  EXPECT_TRUE(rec.objects.count(KeshObject::Accel3));
  EXPECT_TRUE(rec.objects.count(KeshObject::Falling) || rec.objects.count(KeshObject::Bouncer) ||
              rec.objects.count(KeshObject::Burster))
      << "no drop in the windows of 303-305";
  ASSERT_GT(rec.hashes.size(), 3 * kFrames - 30);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, kFrames + 2000);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.moves, rec.moves);
  EXPECT_EQ(play.objects, rec.objects);
}

// F6 in set 1 with class fields set: the restarted recording starts from
// fresh keshes in set 0, as its playback does.
struct RestartRun {
  std::vector<uint64_t> hashes;
  int restarts = 0;
  int32_t setAfter = -1;
  int16_t bodyPointX0 = 0;
  bool hovering = false;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  BattleSetup setup;
  setup.replay = mode;
  KeshBattle b(setup, folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  constexpr uint64_t kRestart = 415;
  const bool recording = mode == ReplaySetup::Record;
  // Phase 3's hover stream, in set 1, runs into the restart (the playback
  // starts after it).
  b.RunRestart(recording, Script, kScript.first + 3 * kScript.length - 400, 0,
               [&](uint64_t frame, CharacterBase** slots) {
                 if (!recording) return;
                 if (frame == 1) static_cast<KeshCharacter*>(slots[0])->moveSet = 1;
                 if (frame == kRestart - 1) {
                   for (int side = 0; side < 2; ++side) {
                     auto* f = static_cast<KeshCharacter*>(slots[side]);
                     f->moveSet = 1;
                     f->moveVar2 = 1.5;
                     f->objectVarB[3] = 7;
                     f->bodyPointX[0] = 99;
                   }
                 }
                 if (frame == kRestart - 2) r.hovering = slots[0]->moveNumber == KeshMove::HoverA;
                 if (frame == kRestart + 1) {
                   auto* f = static_cast<KeshCharacter*>(slots[0]);
                   r.setAfter = f->moveSet;
                   r.bodyPointX0 = f->bodyPointX[0];
                 }
               },
               kRestart, kRestart + 400);
  r.hashes = b.h->TickHashes();
  r.restarts = b.h->Restarts();
  return r;
}

TEST_F(KeshReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.restarts, 1);
  EXPECT_TRUE(rec.hovering);
  EXPECT_EQ(rec.setAfter, 0);
  EXPECT_EQ(rec.bodyPointX0, -22);
  ASSERT_GT(rec.hashes.size(), 1000u);

  const RestartRun play = RunRestart(Folder(), ReplaySetup::Play);
  EXPECT_EQ(play.restarts, 0);
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
}

}  // namespace
