// A human-against-human frendal match full of hovering dashes (whose
// sparkles draw from the battle's object generator), air dashes and traps,
// recorded and played back under another process seed and effect detail:
// the same state hash on every tick, sparkles included, and every word of
// the file consumed. And F6 with traps out: the restarted recording starts
// from fresh fighters, as its playback does.
#include <cmath>

#include "tests/characters/frendal_fixture.h"

namespace {

using namespace frendal_fixture;
using namespace frendal_fixture::keys;
using battle_harness::ReplaySetup;
namespace Fm = FrendalMove;
namespace O = FrendalObject;
namespace M = MoveNumber;

constexpr uint64_t kFrames = 2600;

// Frames before 200 are the round call. Player 1 lays traps, dashes either
// way, jumps and air-dashes; player 2 jumps about, dashes and pokes. Both
// rest for the last 200 frames, so no sound falls into the recording's
// last tick.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kOne[] = {
      D, DB, Bk | B, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // trap B
      0, F, 0, F, F, F, F, F, F, F, F, F, F, F, F, F, F, F, 0, 0, 0, 0,        // dash held
      D, DB, Bk | A, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // trap A
      0, Bk, 0, Bk, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                        // back dash
      U, 0, 0, 0, 0, 0, 0, 0, F, 0, F, 0, 0, 0, 0, 0, A, 0, 0, 0, 0, 0,        // air dash, A
      D, DB, Bk | C, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  // trap C
      UF, 0, 0, 0, 0, 0, 0, 0, Bk, 0, Bk, 0, 0, 0, 0, 0, 0, 0, 0, 0,         // air back dash
      D | A, 0, 0, 0, B, 0, 0, 0, D | C, 0, 0, 0, 0, 0, C, 0, 0, 0, 0, 0, 0, 0,
  };
  static const uint8_t kTwo[] = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 0, Bk, 0, Bk, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 UF, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                 D | A, 0, 0, B, 0, 0, F, F, 0, 0, 0, 0};
  if (frame < 200 || frame + 200 >= kFrames) return 0;
  const uint64_t f = frame - 200;
  if (side == 0) return kOne[f % sizeof kOne];
  return kTwo[(f / 2) % sizeof kTwo];
}

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = FrendalBattle::Against();
  setup.replay = mode;
  return setup;
}

struct MatchRun : class_fixture::ScriptedRun {
  int dashes = 0, airDashes = 0, traps = 0, sparkles = 0;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  FrendalBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  uint16_t last = 0;
  int lastTraps = 0, lastObjects = 0;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    FrendalCharacter& f = b.me();
    if (f.moveNumber != last) {
      r.dashes += f.moveNumber == M::Dash || f.moveNumber == M::BackDash;
      r.airDashes += f.moveNumber == M::AirDash || f.moveNumber == M::AirBackDash;
    }
    last = f.moveNumber;
    const int traps = Count(f, O::Trap);
    r.traps += traps > lastTraps;
    lastTraps = traps;
    const int objects = Count(f, O::Sparkle) + Count(f, O::Sparkle2);
    r.sparkles += std::max(0, objects - lastObjects);
    lastObjects = objects;
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script);
  r.Take(*b.h);
  return r;
}

class FrendalReplay : public FrendalTest {};

TEST_F(FrendalReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kFrames);
  EXPECT_GT(rec.dashes, 5);
  EXPECT_GT(rec.airDashes, 3);
  EXPECT_GT(rec.traps, 5);
  EXPECT_GT(rec.sparkles, 20);
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.sparkles, rec.sparkles);
  EXPECT_EQ(play.traps, rec.traps);
}

// F6 with traps waiting, the companion on its way and class fields set: the
// restarted fighters are fresh ones, their companions back at (320, -320).
struct RestartRun : class_fixture::RestartRun {
  bool companionAnew = false;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  FrendalBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  const auto dirty = [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<FrendalCharacter*>(slots[side]);
      f->moveVar1 = 5;
      f->debrisActive = 1;
      f->objectVarB[7] = 1;
    }
  };
  const auto fresh = [&](CharacterBase** slots) {
    // The companion at most a frame's few ticks from its start.
    const auto* f = static_cast<FrendalCharacter*>(slots[0]);
    const CharacterObject& c = f->objects[0];
    r.companionAnew = c.moveNumber == O::Companion && std::abs(c.x - 320) < 5 && c.y < -315 &&
                      f->debrisActive == 0 && f->objectVarB[7] == 0;
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 300, Bk, dirty, fresh);
  r.Take(*b.h);
  return r;
}

TEST_F(FrendalReplay, RestartWithTrapsOutPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_TRUE(rec.companionAnew);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
