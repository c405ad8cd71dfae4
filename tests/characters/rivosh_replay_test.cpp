// A human-against-human rivosh match with the rushing grab and the three orb
// supers (whose orbs and bolts draw replayed random numbers), summons and
// jumping attacks, recorded and played back under another process seed and
// effect detail: the same state hash on every tick and every word of the
// file consumed. And an F6 restart in the middle of it.
#include "platform/file_system.h"
#include "scenes/battle_scene.h"
#include "tests/characters/rivosh_fixture.h"

namespace {

using namespace rivosh_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace Rm = RivoshMove;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

using SuperCue = class_fixture::SuperCue<6>;
constexpr SuperCue kSupers[] = {
    {0, 3000, {A, 0, A, F, B, C}},
    {600, 3000, {D, D | F, F, D, D | F, F | C}},
    {1200, 1500, {D, D | F, F, D, D | F, F | A}},
    {1800, 2500, {D, D | F, F, D, D | F, F | B}},
};

// Player 1 types the supers and mashes specials between them; player 2
// jumps, guards, summons and pokes.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kMotions[] = {D, D | F, F | A, 0, D, D | Bk, Bk | B, 0, 0, 0, 0, 0, 0,
                                     C, 0,      F,     D, D | F | A, 0, U,  0,  0,  0, B};
  static const uint8_t kPokes[] = {Bk, Bk, D | A, 0, U, 0, 0, C, D, D | F, F | B, 0, F, F, 0, B};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  // Both settle before a super, which player 1 then types and plays out.
  uint8_t cue = 0;
  if (class_fixture::CueOwns(kSupers, side, f, 150, 400, &cue)) return cue;
  if (side == 1) return kPokes[(f / 3) % sizeof kPokes];
  return kMotions[(f / 2) % sizeof kMotions];
}

struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> supers;
  int bolts = 0;
};

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = RivoshBattle::Against();
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  RivoshBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    const RivoshCharacter& p = *b.side[0];
    if (p.moveNumber >= Rm::OrbSuper1) r.supers.insert(p.moveNumber);
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = p.objects[i];
      if (p.objectActive[i] && o.moveNumber >= RivoshObject::BoltNear &&
          o.moveNumber <= RivoshObject::BoltFar && o.frame == 0 && o.frameTimer == 0) {
        ++r.bolts;
      }
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script,
                [&](uint64_t frame) { class_fixture::SetCueMeters(*b.side[0], kSupers, frame); });
  r.Take(*b.h);
  return r;
}

class RivoshReplay : public RivoshTest {};

TEST_F(RivoshReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2600);
  EXPECT_EQ(rec.supers.count(Rm::RushGrab), 1u) << "the script should start the rushing grab";
  for (uint16_t m : {Rm::OrbSuper1, Rm::OrbSuper2, Rm::OrbSuper3}) {
    EXPECT_EQ(rec.supers.count(m), 1u) << "the script should start " << m;
  }
  EXPECT_GT(rec.bolts, 10) << "the orbs should turn into bolts";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.bolts, rec.bolts);
}

// F6 while a summon is out and player 1 holds C: the restarted recording
// starts from fresh rivoshes (no projectile in play, body points and move
// scratch as constructed), as its playback does.
struct RestartRun : class_fixture::RestartRun {
  int16_t bodyPointX0 = 0;
  int32_t projectileState = -1;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  RivoshBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  const auto dirty = [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<RivoshCharacter*>(slots[side]);
      f->projectileState = 1;
      f->moveVar0 = 5;
      f->objectVarA[3] = 7;
      f->bodyPointX[0] = 99;
    }
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 300, C, dirty, [&](CharacterBase** slots) {
    r.bodyPointX0 = slots[0]->bodyPointX[0];
    r.projectileState = static_cast<RivoshCharacter*>(slots[0])->projectileState;
  });
  r.Take(*b.h);
  return r;
}

TEST_F(RivoshReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.bodyPointX0, -8) << "rivosh's body points after the restart";
  EXPECT_EQ(rec.projectileState, 0);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
