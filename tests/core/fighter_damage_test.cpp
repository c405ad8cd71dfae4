/*
 * Checks how a hit turns into lost life, combo records and score, and when a defender may guard
 * it. The tests write straight into the fields of two prepared fighters, without input or a battle
 * tick, then call DealDamage, ScoreResolvedHit, AddScore or CanGuard and compare the outcome.
 * Fighter 0 attacks and fighter 1 defends. The two tables set the fields they vary for each case,
 * whereas the steps of the combo test build on one another and must keep their order.
 */
#include <gtest/gtest.h>

#include "tests/core/test_fighter.h"
#include "tests/support/temp_dir.h"

namespace {

using test_fighter::Battle;
using test_fighter::TestFighter;

// The directory is declared before the battle, so it is constructed first and destroyed last, and
// the battle never outlives it.
class FighterDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failure here leaves SetUp before Prepare, and gtest then skips the test body.
    ASSERT_TRUE(test_fighter::WriteFixture());
    battle.Prepare();
  }
  ScopedTempDir dir;
  Battle battle;
};

TEST_F(FighterDamageTest, DamageScalesWithSettingsLifeBoostAndProration) {
  struct Case {
    const char* name;
    int mode, level;
    double boost, proration;
    int32_t defenderLife;
    int32_t damage, taken;
  };
  // At life 9999 the losses come out one short of the round product, 999 for 1000 and 1999 for
  // 2000, while at life 0 the loss is exactly half. In that row the life has to end at -500, so
  // the numbers rely on DealDamage not stopping at zero.
  const Case cases[] = {
      {"normal", 4, 2, 0, 10000, 9999, 1000, 999},
      {"half", 4, 1, 0, 10000, 9999, 1000, 499},
      {"double", 4, 3, 0, 10000, 9999, 1000, 1999},
      {"score attack ignores the level", 2, 3, 0, 10000, 9999, 1000, 999},
      {"full boost", 4, 2, 1000, 10000, 9999, 1000, 1099},
      {"low life", 4, 2, 0, 10000, 0, 1000, 500},
      {"prorated", 4, 2, 0, 8000, 9999, 1000, 799},
      {"proration above full counts as full", 4, 2, 0, 14400, 9999, 1000, 999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFighter& a = battle[0];
    TestFighter& b = battle[1];
    // The previous case left its boost, proration and damaged life behind. The resets come first
    // so that they cannot overwrite the values of this case.
    a.ResetForMatch();
    b.ResetForMatch();
    battle.game->gameMode = static_cast<int8_t>(c.mode);
    battle.game->damageLevel = static_cast<int8_t>(c.level);
    a.boostGauge = c.boost;
    a.proration = c.proration;
    b.life = c.defenderLife;
    a.DealDamage(c.damage, 1000);
    EXPECT_EQ(c.defenderLife - b.life, c.taken);
  }
}

TEST_F(FighterDamageTest, ComboProrationScoreAndRecords) {
  TestFighter& a = battle[0];
  TestFighter& b = battle[1];
  // The hit raises the chain to 3 before scoring, which is why the score below uses 3 and not 2.
  a.scoreChain = 2;
  a.DealDamage(1000, 800);
  EXPECT_EQ(a.comboCount, 1);
  EXPECT_EQ(a.shownComboCount, 1);
  EXPECT_EQ(a.comboDisplayTimer, 180);
  EXPECT_EQ(a.proration, 8000);
  // The shown percentage is the one this hit was dealt with, 10000 / 100. The factor 800 lowers
  // proration to 8000 only for the hits that follow.
  EXPECT_EQ(a.shownProration, 100);
  EXPECT_EQ(b.comboStartLife, 9999);
  EXPECT_EQ(a.comboDamage, 999);
  EXPECT_EQ(a.maxCombo, 1u);
  EXPECT_EQ(a.scoreChain, 3);
  // 1000 damage is worth 10 points, multiplied by the chain, the longest combo and the current
  // combo count: 10 * 3 * 1 * 1 = 30.
  EXPECT_EQ(a.score, 10u * 3 * 1 * 1);

  a.DealDamage(1000, 1200);  // 8000 * 1.2 = 9600: not above full
  EXPECT_EQ(a.proration, 9600);
  EXPECT_EQ(a.comboCount, 2);
  EXPECT_EQ(b.comboStartLife, 9999);  // the combo's start stays
  EXPECT_EQ(a.maxComboDamage, static_cast<uint32_t>(9999 - b.life));
  b.comboStartLife = 5000;  // the life bar moves it while drawing
  a.DealDamage(10, 1000);
  EXPECT_EQ(a.comboDamage, 9999 - b.life);  // the logic never reads it
  // From exactly full, 1200 first gives 12000; that is above 10000, so the factor applies again
  // and gives 14400.
  a.proration = 10000;
  a.DealDamage(0, 1200);  // above full: scaled once more
  EXPECT_NEAR(a.proration, 14400, 1e-9);

  FrameRecord r;
  r.damage = 500;
  const uint32_t before = a.score;
  a.ScoreResolvedHit(&r);
  EXPECT_EQ(a.score - before, 5u * a.scoreChain * a.maxCombo * a.comboCount);

  // 99999990 + 20 passes 100000000, so the low part keeps 10 and one is carried into scoreHigh.
  a.score = 99999990;
  a.scoreHigh = 0;
  a.AddScore(20);
  EXPECT_EQ(a.score, 10u);
  EXPECT_EQ(a.scoreHigh, 1u);

  // The score survives the next match; the match records do not.
  a.PrepareForMatch();
  EXPECT_EQ(a.scoreHigh, 1u);
  EXPECT_EQ(a.maxCombo, 0u);
  EXPECT_EQ(a.proration, 10000);
}

TEST_F(FighterDamageTest, CanGuardRules) {
  TestFighter& d = battle[1];  // faces left; back is right (+1)
  const uint16_t standing = AttackFlags::GuardStanding;
  const uint16_t low = AttackFlags::GuardCrouching;
  const uint16_t both = standing | low;
  struct Case {
    const char* name;
    uint16_t attack;
    uint16_t own;
    int8_t inputX, inputY;
    double y;
    int16_t move, noGuard, backTimer;
    int32_t justGuarded;
    int expected;
  };
  const uint16_t may = FrameFlags::MayGuard;
  // With wasJustGuarded set, backInputTimer decides: 40 guards in the air even without MayGuard or
  // GuardAir, while 20 fails although the rest of the row matches the first one, which guards.
  const Case cases[] = {
      {"standing guard", both, may, 1, 0, 0, 0, 0, 0, 0, 1},
      {"crouching guard", both, may, 1, 1, 0, 0, 0, 0, 0, 1},
      {"low attack standing", low, may, 1, 0, 0, 0, 0, 0, 0, 0},
      {"overhead crouching", standing, may, 1, 1, 0, 0, 0, 0, 0, 0},
      {"not holding back", both, may, 0, 0, 0, 0, 0, 0, 0, 0},
      {"holding forward", both, may, -1, 0, 0, 0, 0, 0, 0, 0},
      {"forward while guarding", both, may, -1, 0, 0, 151, 0, 0, 0, 1},
      {"throw", both | AttackFlags::Throw, may, 1, 0, 0, 0, 0, 0, 0, 0},
      {"no guard timer", both, may, 1, 0, 0, 0, 5, 0, 0, 0},
      {"frame may not guard", both, 0, 1, 0, 0, 0, 0, 0, 0, 0},
      {"air without air guard", both, may, 1, 0, -30, 0, 0, 0, 0, 0},
      {"air guard", both | AttackFlags::GuardAir, may, 1, 1, -30, 0, 0, 0, 0, 1},
      {"just guard in the air", both, 0, 1, 0, -30, 0, 0, 40, 1, 1},
      {"just guard too late", both, may, 1, 0, 0, 0, 0, 20, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fighter is not reset between cases, so each field that a row varies has to be written
    // every time.
    d.inputX = c.inputX;
    d.inputY = c.inputY;
    d.y = c.y;
    d.moveNumber = static_cast<uint16_t>(c.move);
    d.noGuardTimer = c.noGuard;
    d.backInputTimer = c.backTimer;
    d.wasJustGuarded = c.justGuarded;
    FrameRecord attack, own;
    attack.attackFlags = c.attack;
    own.frameFlags = c.own;
    EXPECT_EQ(d.CanGuard(&attack, &own), c.expected);
  }

  // The computer picks the guard height; the training dummy guards on request.
  d.cpuControlled = 1;
  d.y = 0;
  d.wasJustGuarded = 0;
  d.noGuardTimer = 0;
  d.cpuLevel = 1.0f;
  FrameRecord low_attack, own;
  low_attack.attackFlags = low;
  own.frameFlags = may;
  EXPECT_EQ(d.CanGuard(&low_attack, &own), 1);
  EXPECT_EQ(d.inputY, 1);
  // inputY is still 1 from the call before, the right height for a low attack, so the refusal
  // comes from the level.
  d.cpuLevel = -1.0f;
  EXPECT_EQ(d.CanGuard(&low_attack, &own), 0);
  battle.game->gameMode = 1;
  // The level stays at -1, so in this mode dummyGuard alone switches the answer.
  battle.game->dummyGuard = 1;
  EXPECT_EQ(d.CanGuard(&low_attack, &own), 1);
  battle.game->dummyGuard = 0;
  EXPECT_EQ(d.CanGuard(&low_attack, &own), 0);
}

}  // namespace
