// A human-against-human match of yelbane against pelm, with the partner's
// orders and attacks, yelbane's supers and pelm's final super (whose shower
// draws replayed random numbers; yelbane's own moves draw nothing),
// recorded and played back under another process seed and effect detail:
// the same state hash on every tick and every word of the file consumed.
// And F6 in the middle of a match with the partner busy and class state a
// fresh fighter does not have.
#include "scenes/battle_scene.h"
#include "tests/characters/yelbane_fixture.h"

namespace {

using namespace yelbane_fixture;
using battle_harness::ReplaySetup;
namespace btn = button;
namespace Y = YelbaneMove;
namespace O = YelbaneObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t DF = Dn | F, DB = Dn | Bk;

// Player 1 (yelbane, facing right) readies the partner and sends it with
// every command, then runs, jumps and pokes; player 2 (pelm, facing left)
// types its final super, then jumps, guards and pokes. Frames before 200
// are the round call.
uint8_t Script(int side, uint64_t frame) {
  static const uint8_t kOpening[] = {btn::D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                     0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Dn, DF, F | btn::A};
  static const uint8_t kMotions[] = {
      Dn, DF, F, Dn, DF, F | btn::C, 0, 0, 0, 0,  // a super at the meter given
      Dn, DB, Bk | btn::B, 0, 0, 0, 0, 0,  // double hop
      F, Dn, DF | btn::C, 0, 0, 0, 0, 0,  // boosted rising attack
      Bk | btn::D, 0, 0, 0, F | btn::D, 0, 0, 0,  // the walks
      Dn, DF, F | btn::B, 0, 0, 0, 0, 0,  // leap
      F, 0, F, F, F | btn::A, 0, 0, 0,  // dash attack
      U, 0, 0, 0, 0, btn::C, 0, 0,  // air C
      Dn | btn::B, 0, btn::A, 0, Bk | btn::C, 0, 0, 0,
  };
  static const uint8_t kPelmFinal[] = {btn::A, 0, btn::A, F, btn::B, btn::C};
  static const uint8_t kPokes[] = {Bk, Bk, Dn | btn::A, 0, U, 0, 0, btn::C, F, F, 0, btn::B};
  if (frame < 200) return 0;
  const uint64_t f = frame - 200;
  if (side == 0) {
    if (f < sizeof kOpening) return kOpening[f];
    if (f < 700) return 0;
    return kMotions[(f / 2) % sizeof kMotions];
  }
  if (f >= 300 && f - 300 < sizeof kPelmFinal) return kPelmFinal[f - 300];
  if (f < 700) return 0;
  return kPokes[(f / 3) % sizeof kPokes];
}

struct MatchRun : class_fixture::ScriptedRun {
  bool partnerAttack = false, super = false, pelmFinal = false, walk = false;
};

BattleSetup Recorded(ReplaySetup mode) {
  BattleSetup setup = Pair(kPelmId);
  setup.replay = mode;
  return setup;
}

MatchRun RunMatch(const std::string& folder, ReplaySetup mode, uint64_t frames) {
  YelbaneBattle b(folder, Recorded(mode));
  EXPECT_TRUE(b.Ok());
  MatchRun r;
  if (!b.Ok()) return r;
  YelbaneCharacter& y = *b.me;
  CharacterBase& pelm = *b.fighter[1];
  b.h->OnEveryTick([&](BattleHarness& h, uint32_t) {
    const int16_t p = b.Partner().moveNumber;
    r.partnerAttack = r.partnerAttack || (p >= O::FirstLeap && p <= O::LastAttack);
    r.walk = r.walk || p == O::Walk;
    r.super = r.super || (y.moveNumber >= Y::Super1 && y.moveNumber <= Y::Super3);
    r.pelmFinal = r.pelmFinal || pelm.moveNumber == 318;
    r.end.OnTick(h.Game());
  });
  b.RunScripted(mode == ReplaySetup::Record, frames, Script, [&](uint64_t frame) {
    // Meters at fixed frames, the same in both runs.
    if (frame == 199) b.fighter[1]->superMeter = 3000;
    if (frame >= 900 && frame % 100 == 0) {
      b.fighter[0]->superMeter = static_cast<int16_t>(1000 * (1 + frame / 100 % 3));
      b.fighter[0]->boostGauge = 1000;
    }
  });
  r.Take(*b.h);
  return r;
}

class YelbaneReplay : public YelbaneTest {};

TEST_F(YelbaneReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  const MatchRun rec = RunMatch(Folder(), ReplaySetup::Record, 2600);
  ASSERT_TRUE(rec.partnerAttack) << "the script should send the partner";
  ASSERT_TRUE(rec.walk) << "the script should order a walk";
  ASSERT_TRUE(rec.super) << "the script should play a super";
  ASSERT_TRUE(rec.pelmFinal) << "pelm should play its final super";
  ASSERT_GT(rec.hashes.size(), 3000u);

  const MatchRun play = RunMatch(Folder(), ReplaySetup::Play, 6000);
  class_fixture::ExpectPlaybackOf(rec, play);
}

// F6 with the partner sent off and the class field set: the restarted
// recording starts from fresh yelbanes with their partners at their spawn.
TEST_F(YelbaneReplay, RestartMidMatchPlaysBackOnEveryTick) {
  const auto partner = [](CharacterBase** slots) -> CharacterObject& {
    auto* y = static_cast<YelbaneCharacter*>(slots[0]);
    return y->objects[YelbaneBattle::PartnerSlot(*y)];
  };
  const auto dirty = [&](CharacterBase** slots) {
    CharacterObject& p = partner(slots);
    static_cast<YelbaneCharacter*>(slots[0])->partnerState = PartnerState::Busy;
    p.moveNumber = O::FirstRush;
    p.x = 500;
  };
  const auto fresh = [&](CharacterBase** slots) {
    EXPECT_EQ(partner(slots).moveNumber, O::Idle);
    EXPECT_EQ(static_cast<YelbaneCharacter*>(slots[0])->partnerState, PartnerState::Idle);
  };
  class_fixture::RestartRun runs[2];
  for (ReplaySetup mode : {ReplaySetup::Record, ReplaySetup::Play}) {
    YelbaneBattle b(Folder(), Recorded(mode));
    ASSERT_TRUE(b.Ok());
    const bool recording = mode == ReplaySetup::Record;
    b.RunDirtyRestart(recording, Script, 300, Dn, dirty, fresh);
    runs[recording ? 0 : 1].Take(*b.h);
  }
  class_fixture::ExpectRestartPlayback(runs[0], runs[1]);
}

}  // namespace
