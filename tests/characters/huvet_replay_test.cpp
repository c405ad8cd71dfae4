// A human-against-human huvet match with charges, specials charging and
// started full, throws and the debris of the hit reactions, recorded and
// played back under another process seed and effect detail: the same state
// hash on every tick and every word of the file consumed. And an F6 restart
// with a charged gauge, which must start from fresh huvets.
#include "scenes/battle_scene.h"
#include "tests/characters/huvet_fixture.h"

namespace {

using namespace huvet_fixture;
using namespace huvet_fixture::keys;
using battle_harness::ReplaySetup;
namespace H = HuvetMove;
namespace O = HuvetObject;

// Player 1's charges and specials at fixed frames, then pokes, throws and
// motions; player 2 walks in, jumps, throws and pokes. Frames before 200
// are the round call.
struct Timed {
  uint64_t at;
  std::vector<uint8_t> input;
};
const Timed kOpening[] = {
    {200, {Dd}},                // charge ...
    {230, {Dd}},                // ... released early
    {260, {Dn, DF, F | A}},     // a burst charging from there
    {330, {Dd}},                // charge to full
    {480, {Dn, DB, Bk | B}},    // shots at once
    {560, {F, Dn, DF | C}},     // dives charging from empty
    {900, {Dd}},                // charge to full
    {1050, {F, Dn, DF | A}},    // a dive at once
    {1200, {Dd}},
    {1350, {Dn, DF, F | C}},    // bursts at once
};
constexpr uint64_t kRecordFrames = 3000;
constexpr uint64_t kQuietFrom = kRecordFrames - 150;
// The same set-ups in both runs: the fighters side by side for a throw, and
// later player 2 knocked into a debris reaction.
constexpr uint64_t kThrowAt = 1400;
constexpr uint64_t kDebrisAt = 1480;

uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kPlay[] = {F, F, F, Bk | C, 0, Dn | B, 0, F, F, A, 0, Dn, DB, Bk | A,
                                  0, U, 0, 0, B, 0, F, F, Dn | C, 0, Dd, 0, 0, 0};
  static const uint8_t kPokes[] = {Bk, Bk, Dn | A, 0, U, 0, 0, C, F, F, F | C, 0, B, 0,
                                   Dn | C, 0};
  if (frame < 200 || frame >= kQuietFrom) return 0;
  // Both rest around the throw set up at kThrowAt.
  if (frame + 10 >= kThrowAt && frame < kThrowAt + 60) {
    return side == 0 && frame == kThrowAt + 2 ? Bk | C : 0;
  }
  if (side == 1) return kPokes[(frame / 3) % sizeof kPokes];
  for (const Timed& t : kOpening) {
    if (frame >= t.at && frame < t.at + t.input.size()) return t.input[frame - t.at];
  }
  if (frame < 1500) return 0;
  return kPlay[(frame / 2) % sizeof kPlay];
}

struct MatchRun : class_fixture::ScriptedRun {
  bool charged = false, fullStart = false, charging = false, throwHold = false, debris = false;
  bool burst = false, shot = false, dive = false;
};

BattleSetup Pair(ReplaySetup mode) {
  BattleSetup setup = HuvetBattle::Against();
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  HuvetBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    for (HuvetCharacter* f : b.side) {
      r.charged = r.charged || f->chargeGauge == HuvetCharacter::kGaugeFull;
      const bool special = f->moveNumber >= H::BurstA && f->moveNumber <= H::DiveC;
      r.fullStart = r.fullStart || (special && f->frame == 6);
      r.charging = r.charging || (special && f->frame >= 3 && f->frame <= 5);
      r.throwHold = r.throwHold || f->moveNumber == H::ThrowHold;
      r.debris = r.debris || CountObjects(*f, MoveNumber::DebrisPiece) > 0;
      r.burst = r.burst || CountObjects(*f, O::Burst) > 0;
      r.shot = r.shot || CountObjects(*f, O::RushingShot) > 0;
      r.dive = r.dive || CountObjects(*f, O::DivingShot) > 0;
    }
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    if (frame == kThrowAt) {
      b.Place(20);
      for (CharacterBase* f : b.fighter) {
        f->moveNumber = MoveNumber::Stand;
        f->ResetMoveState();
        f->throwProtection = 0;
      }
    }
    if (frame == kDebrisAt) {
      b.other().moveNumber = MoveNumber::DebrisHit;
      b.other().ResetMoveState();
    }
  });
  r.Take(*b.h);
  return r;
}

class HuvetReplay : public HuvetTest {};

TEST_F(HuvetReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kRecordFrames);
  EXPECT_TRUE(rec.charged) << "the script should fill the gauge";
  EXPECT_TRUE(rec.fullStart) << "the script should start a special on a full gauge";
  EXPECT_TRUE(rec.charging) << "the script should charge in a special";
  EXPECT_TRUE(rec.throwHold) << "the script should throw";
  EXPECT_TRUE(rec.debris) << "the script should knock debris loose";
  EXPECT_TRUE(rec.burst && rec.shot && rec.dive) << "every special's object";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 8000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 with both gauges full and objects alive: the restarted recording
// starts from fresh huvets, as its playback does.
struct RestartRun : class_fixture::RestartRun {
  int32_t gaugeAfter = -1;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  HuvetBattle b(Pair(mode), folder);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  const auto dirty = [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* f = static_cast<HuvetCharacter*>(slots[side]);
      f->chargeGauge = HuvetCharacter::kGaugeFull;
      f->objectVarA[3] = 1;
    }
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 1300, 0, dirty,
                    [&](CharacterBase** slots) {
                      r.gaugeAfter = static_cast<HuvetCharacter*>(slots[0])->chargeGauge;
                    });
  r.Take(*b.h);
  return r;
}

TEST_F(HuvetReplay, RestartWithFullGaugesPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.gaugeAfter, 0);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
