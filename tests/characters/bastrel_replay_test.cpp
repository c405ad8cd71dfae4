// A human-against-human bastrel match with the bomb supers (whose blasts
// draw replayed random numbers for their sparklers), the hover supers, the
// rush, charges, targets and the stance, recorded and played back under
// another process seed and effect detail: the same state hash on every tick
// and every word of the file consumed. And an F6 restart in the middle of it.
#include <set>

#include "tests/characters/bastrel_fixture.h"

namespace {

using namespace bastrel_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace Bm = BastrelMove;
namespace O = BastrelObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, D = btn::D;

using SuperCue = class_fixture::SuperCue<7>;
constexpr SuperCue kSupers[] = {
    {0, 1500, {Dn, Dn | F, F, Dn, Dn | F, F | A, 0}},
    {500, 2500, {Dn, Dn | F, F, Dn, Dn | F, F | B, 0}},
    {1000, 3000, {Dn, Dn | F, F, Dn, Dn | F, F | C, 0}},
    {1500, 1000, {Dn, Dn | Bk, Bk, Dn, Dn | Bk, Bk | A, 0}},
    {2000, 2000, {Dn, Dn | Bk, Bk, Dn, Dn | Bk, Bk | B, 0}},
    {2500, 3000, {Dn, Dn | Bk, Bk, Dn, Dn | Bk, Bk | C, 0}},
    {3000, 3000, {C, Dn, Dn | F, F, Dn, Dn | F, F}},
};

// Player 1 types the supers and plays specials, the stance and charges
// between them; player 2 jumps, air dashes, guards and pokes.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPlay[] = {Dn, Dn | F, F | A, 0, 0, 0, 0, 0, Dn, Dn | Bk, Bk | B, 0,
                                  0,  0,      0,     0, 0, A, 0, D, 0, 0, 0, F, Dn, Dn | F | B,
                                  0,  0,      B,     0, Bk, Dn | Bk, Dn | F | A, 0, C, 0, 0, 0};
  static const uint8_t kPokes[] = {Bk, Bk, Dn | A, 0, U, 0, 0, 0, F, 0, F, 0, 0, C,
                                   Dn, Dn | F, F | B, 0, B, 0, 0, D, 0, 0};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  // Both settle before a super, which player 1 then types and plays out.
  uint8_t cue = 0;
  if (class_fixture::CueOwns(kSupers, side, f, 120, 330, &cue)) return cue;
  if (side == 1) return kPokes[(f / 3) % sizeof kPokes];
  return kPlay[(f / 2) % sizeof kPlay];
}

struct MatchRun : class_fixture::ScriptedRun {
  std::set<uint16_t> moves;
  int sparklers = 0;
};

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = BastrelBattle::Against();
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  BastrelBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    for (const BastrelCharacter* p : b.side) {
      r.moves.insert(p->moveNumber);
      for (int i = 0; i < kObjectSlots; ++i) {
        const CharacterObject& o = p->objects[i];
        if (p->objectActive[i] && o.moveNumber == O::Sparkler && o.frame == 0 &&
            o.frameTimer == 1) {
          ++r.sparklers;
        }
      }
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script,
                [&](uint64_t frame) { class_fixture::SetCueMeters(*b.side[0], kSupers, frame); });
  r.Take(*b.h);
  return r;
}

class BastrelReplay : public BastrelTest {};

TEST_F(BastrelReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 3600);
  for (uint16_t m : {Bm::BombSuper1, Bm::BombSuper2, Bm::BombSuper3, Bm::HoverSuper1,
                     Bm::HoverSuper2, Bm::HoverSuper3, Bm::RushSuper, Bm::TargetA, Bm::Stance,
                     Bm::Charge}) {
    EXPECT_EQ(rec.moves.count(m), 1u) << "the script should start " << m;
  }
  EXPECT_GT(rec.sparklers, 10) << "the blasts should throw sparklers";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 8000);
  class_fixture::ExpectPlaybackOf(rec, play);
  EXPECT_EQ(play.sparklers, rec.sparklers);
}

// F6 while both have a raised stock and player 1 holds D: the restarted
// recording starts from fresh bastrels (stock 3, no marks, body points and
// move scratch as constructed), as its playback does.
struct RestartRun : class_fixture::RestartRun {
  int16_t bodyPointX4 = 0;
  int32_t stock = -1;
  int32_t markX = -1;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  BastrelBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  const auto dirty = [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<BastrelCharacter*>(slots[side]);
      f->stockCount = 8;
      f->markX[0] = 77;
      f->moveVar0 = 5;
      f->objectVarA[3] = 7;
      f->bodyPointX[4] = 99;
    }
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 300, D, dirty, [&](CharacterBase** slots) {
    const auto* f = static_cast<BastrelCharacter*>(slots[0]);
    r.bodyPointX4 = f->bodyPointX[4];
    r.stock = f->stockCount;
    r.markX = f->markX[0];
  });
  r.Take(*b.h);
  return r;
}

TEST_F(BastrelReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.bodyPointX4, 36) << "bastrel's body points after the restart";
  EXPECT_EQ(rec.stock, 3);
  EXPECT_EQ(rec.markX, 0);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
