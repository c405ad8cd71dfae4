// A human-against-human tulk match through the summon cycle (the summon,
// the neutral and forward strikes, the aimed shot, the leaving and both
// cooldowns), a rush into its beating and the empowered mode of 309 with
// its powered normals, recorded and played back under another process seed
// and effect detail: the same state hash on every tick and every word of the
// file consumed. tulk's moves draw nothing, so nothing in them may differ.
// And an F6 restart with the summon fields set, which must start from fresh
// tulks.
#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace T = TulkMove;
namespace O = TulkObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t DF = Dn | F;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, D = btn::D;

// Player 1's inputs at fixed frames; frames before 200 are the round call.
struct Timed {
  uint64_t at;
  std::vector<uint8_t> input;
};
const Timed kActions[] = {
    {200, {D}},                          // the summon
    {260, {0, D}},                       // the neutral strike
    {330, {F, F | D}},                   // the forward strike
    {480, {Bk, Bk | D}},                 // the back strike's aimed shot
    {800, {Dn, DF, F, Dn, DF, F | A}},   // a rush, while the cooldown runs
    {1050, {Dn, DF, F, Dn, DF, F | D}},  // the empowered mode, once the cooldown is over
    {1150, {0, F, 0, F}},                // the faster hop
    {1250, {F | A}},                     // powered forward normals
    {1300, {F | B}},
    {1350, {F | C}},
};
constexpr uint64_t kRush = 790, kEmpower = 1040;
constexpr uint64_t kFree = 1450;  // both players press what they like from here
constexpr uint64_t kRecordFrames = 2100;
constexpr uint64_t kQuietFrom = kRecordFrames - 120;

uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kMotions[] = {Dn, DF, F | A, 0, F, Dn, DF | C, 0, Bk, Dn | B, 0, U, 0, B, 0};
  static const uint8_t kPokes[] = {Bk, Bk, Dn | A, 0, 0, 0, 0, C, F, F, 0, B, 0, 0};
  if (frame < 200 || frame >= kQuietFrom) return 0;
  if (side == 1) return frame < kFree ? 0 : kPokes[(frame / 3) % sizeof kPokes];
  for (const Timed& t : kActions) {
    if (frame >= t.at && frame < t.at + t.input.size()) return t.input[frame - t.at];
  }
  if (frame < kFree) return 0;
  return kMotions[(frame / 2) % sizeof kMotions];
}

struct MatchRun : class_fixture::ScriptedRun {
  bool companion = false, aimedShot = false, cooldown = false, beating = false, empowered = false;
  bool poweredNormal = false;
};

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  BattleSetup setup = TulkPair();
  setup.replay = mode;
  TulkBattle b(folder, setup);
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  auto any = [&](int16_t m) { return CountObjects(*b.me, m) > 0; };
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    const TulkCharacter& t = *b.me;
    r.companion = r.companion || any(O::Companion);
    r.aimedShot = r.aimedShot || any(O::AimedShot);
    r.cooldown = r.cooldown || t.summonState == 2;
    r.beating = r.beating || t.moveNumber == T::RushBeating1;
    r.empowered = r.empowered || t.summonState == 3;
    r.poweredNormal = r.poweredNormal || (t.moveNumber >= T::PoweredA && t.moveNumber <= T::PoweredC);
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // The same meter and the same distance in both runs.
    if (frame == kRush) {
      b.me->superMeter = 1000;
      b.Place(60);
    }
    if (frame == kEmpower) {
      b.me->superMeter = 3000;
      b.Place(60);
    }
  });
  r.Take(*b.h);
  return r;
}

class TulkReplay : public TulkTest {};

TEST_F(TulkReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, kRecordFrames);
  EXPECT_TRUE(rec.companion) << "the script should summon the companion";
  EXPECT_TRUE(rec.aimedShot) << "the script should fire the aimed shot";
  EXPECT_TRUE(rec.cooldown);
  EXPECT_TRUE(rec.beating) << "the rush should catch";
  EXPECT_TRUE(rec.empowered) << "309 should start the empowered mode";
  EXPECT_TRUE(rec.poweredNormal);
  ASSERT_GT(rec.hashes.size(), 5000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 while both have the summon fields set and player 1 holds D: the
// restarted recording starts from fresh tulks (no summon, no companion,
// body points as constructed), as its playback does.
struct RestartRun : class_fixture::RestartRun {
  int32_t fields = -1;  // summonState + summonGauge + summonInUse
  int objects = -1;
  int16_t bodyPointY0 = 0;
};

RestartRun RunRestart(const std::string& folder, ReplaySetup mode) {
  BattleSetup setup = TulkPair();
  setup.replay = mode;
  TulkBattle b(folder, setup);
  EXPECT_TRUE(b.Ok());
  RestartRun r;
  if (!b.Ok()) return r;
  const auto dirty = [](CharacterBase** slots) {
    for (int side = 0; side < 2; ++side) {
      auto* t = static_cast<TulkCharacter*>(slots[side]);
      t->summonState = 3;
      t->summonGauge = 700;
      t->summonInUse = 1;
      t->moveVar2 = 4;
      t->bodyPointY[0] = 5;
    }
  };
  b.RunDirtyRestart(mode == ReplaySetup::Record, Script, 300, D, dirty, [&](CharacterBase** slots) {
    const auto* t = static_cast<TulkCharacter*>(slots[0]);
    r.fields = t->summonState + t->summonGauge + t->summonInUse;
    r.objects = 0;
    for (int i = 0; i < kObjectSlots; ++i) r.objects += t->objectActive[i];
    r.bodyPointY0 = t->bodyPointY[0];
  });
  r.Take(*b.h);
  return r;
}

TEST_F(TulkReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const RestartRun rec = RunRestart(Folder(), ReplaySetup::Record);
  EXPECT_EQ(rec.fields, 0);
  EXPECT_EQ(rec.objects, 0);
  EXPECT_EQ(rec.bodyPointY0, -58);
  class_fixture::ExpectRestartPlayback(rec, RunRestart(Folder(), ReplaySetup::Play));
}

}  // namespace
