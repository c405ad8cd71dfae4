// pelm's class resets, and objects that hit, turn and vanish.
#include <set>

#include "tests/characters/pelm_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using namespace pelm_fixture;
namespace btn = button;

// Shares one battle setup between the tests: both fighters are pelms, under character ids 1 and
// 13.
class PelmClass : public PelmTest {
 protected:
  // Checks with EXPECT because gtest's ASSERT needs a function returning void. A battle that
  // failed still comes back, with pelm[] null, so a test must ASSERT Ok() before it uses a
  // fighter.
  std::unique_ptr<PelmBattle> Battle() {
    BattleSetup setup;
    setup.characterId[0] = 1;
    setup.characterId[1] = 13;
    auto b = std::make_unique<PelmBattle>(setup, Folder());
    EXPECT_TRUE(b->Ok());
    return b;
  }
};

TEST_F(PelmClass, MatchResetAndSlotsClearTheirVariables) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PelmCharacter& p = *b->pelm[0];
  p.shotSpeed = 45;
  p.debrisActive = 1;
  // Slot 8 is the control: RemoveObject(7) must leave its 5 alone, and only ResetForMatch may
  // clear it.
  p.objectVarA[7] = p.objectVarB[7] = p.objectVarA[8] = 5;
  p.RemoveObject(7);
  EXPECT_EQ(p.objectVarA[7], 0);
  EXPECT_EQ(p.objectVarB[7], 0);
  EXPECT_EQ(p.objectVarA[8], 5);
  p.ResetForMatch();
  EXPECT_EQ(p.shotSpeed, 0);
  EXPECT_EQ(p.debrisActive, 0);
  EXPECT_EQ(p.objectVarA[8], 0);
}

// Live objects of one number, per tick.
struct ObjectLog {
  std::set<int16_t> seen;
  int liveAtEnd = 0;
};

TEST_F(PelmClass, ShotWaveHitsAndVanishesAfterItsPasses) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  b->RunToFight();
  b->Place(100);
  PelmCharacter& p = *b->pelm[0];
  PelmCharacter& o = *b->pelm[1];
  // Exactly the price of the first shot super, which the moves table shows taking 1500 down to
  // 500.
  p.superMeter = 1000;
  bool waveLive = false, hitWhileWave = false;
  int lastLive = 0;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    int live = 0;
    for (int i = 0; i < kObjectSlots; ++i) {
      live += p.objectActive[i] && p.objects[i].moveNumber == PelmObject::ShotWave1;
    }
    waveLive = waveLive || live > 0;
    // Life lost after the last wave object has gone does not count, so the damage has to appear
    // while a wave is live.
    if (live > 0 && o.life < kFullLife) hitWhileWave = true;
    // Overwritten on every tick, so after the run it holds the count of the last tick.
    lastLive = live;
  });
  b->Play(0, {btn::Down, btn::Down | btn::Left, btn::Left, btn::Down, btn::Down | btn::Left,
              btn::Left | btn::A},
          400);
  EXPECT_EQ(p.superMeter >= 0 && p.superMeter < 1000, true);
  EXPECT_TRUE(waveLive);
  EXPECT_TRUE(hitWhileWave) << "the wave should reach the opponent 100 px away";
  EXPECT_EQ(lastLive, 0) << "the wave ends after its second pass";
}

TEST_F(PelmClass, StarRisesTurnsAboveTheOpponentFallsAndBursts) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  b->RunToFight();
  b->Place(100);
  PelmCharacter& p = *b->pelm[0];
  const PelmCharacter& o = *b->pelm[1];
  // Enough for the boosted rising shot; with 300 the same input gives the plain one.
  p.boostGauge = 600;
  std::set<int16_t> seen;
  double turnX = 0, oppXAtTurn = 0;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    for (int i = 0; i < kObjectSlots; ++i) {
      if (!p.objectActive[i]) continue;
      const CharacterObject& obj = p.objects[i];
      // Tested before the insert below, so only the first falling tick records the two positions;
      // inserting first would leave both at 0.
      if (obj.moveNumber == PelmObject::StarFall && !seen.count(PelmObject::StarFall)) {
        turnX = obj.x;
        oppXAtTurn = o.x;
      }
      seen.insert(obj.moveNumber);
    }
  });
  b->Play(0, {btn::Right, btn::Down, btn::Down | btn::Right | btn::C}, 600);
  EXPECT_TRUE(seen.count(PelmObject::StarRise));
  ASSERT_TRUE(seen.count(PelmObject::StarFall));
  EXPECT_TRUE(seen.count(PelmObject::StarBurst));
  // Turned at y just above -680 and placed half that height behind the
  // opponent (one fall step of 3 px forward already taken).
  EXPECT_NEAR(turnX, oppXAtTurn - 340, 8);
  int live = 0;
  for (int i = 0; i < kObjectSlots; ++i) {
    const int16_t m = p.objects[i].moveNumber;
    // A removed object may leave its number in the slot, so the active flag decides.
    live += p.objectActive[i] && m >= PelmObject::StarRise && m <= PelmObject::StarBurst;
  }
  EXPECT_EQ(live, 0) << "the burst removes itself";
}

}  // namespace
