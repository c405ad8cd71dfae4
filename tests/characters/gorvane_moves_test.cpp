// gorvane's moves started from scripted input in a real headless battle:
// the move that starts, what it costs and what it does to the opponent;
// then the catches, the throw, the shards and the counter seen through.
#include <algorithm>
#include <functional>
#include <set>

#include "tests/characters/gorvane_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace gorvane_fixture;
namespace btn = button;
namespace G = GorvaneMove;
namespace O = GorvaneObject;
namespace M = MoveNumber;

// The directions are written for a side 0 that faces right, so F is forward and Bk is back. Each
// byte holds what is pressed in one frame, with stick and buttons joined by a bitwise or.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

using move_table::Reaction;
using move_table::Row;

// One battle per row of kRows, with gorvane on both sides.
class GorvaneMoves : public GorvaneTest, public ::testing::WithParamInterface<Row> {};

TEST_P(GorvaneMoves, StartsFromInputWithItsCostAndEffect) {
  move_table::ExpectRow(GetParam(), move_table::RunRow(GorvaneSetup(), Folder(), GetParam(), 400));
}

// A jump first: the motion is done on the way up.
std::vector<uint8_t> InTheAir(std::vector<uint8_t> motion) {
  // One frame of up and nine neutral ones let the jump leave the ground before the motion starts
  // at index 10. Done on the ground, the column super's motion would select a shard super instead.
  std::vector<uint8_t> v = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  v.insert(v.end(), motion.begin(), motion.end());
  return v;
}
// A forward dash first, then the button with the stick as given.
std::vector<uint8_t> OutOfADash(uint8_t press) { return {0, F, 0, F, F, F, F, F, press}; }

// The expected move is one the script reaches, not always the first it starts: the rush rows
// expect the beating that follows the catch. The meter column after it is what remains, so
// ColumnSuper2 starts with 2500 and ends with 500. Button C settles for less when a gauge is
// short: at 2000 meter it gives ShardSuper2, and at 300 boost LeapB.
const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, G::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, G::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, G::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 24, 0, 0, {C}, G::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, G::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, G::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchCSlide", 70, 0, 0, {D | C}, G::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, InTheAir({A}), G::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, InTheAir({B}), G::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, InTheAir({C}), G::AirC, -1, -1, Reaction::Any},
    {"Throw", 20, 0, 0, {F | C}, G::ThrowCarry, -1, -1, Reaction::Hit},
    {"DashA", 110, 0, 0, OutOfADash(F | A), G::DashA, -1, -1, Reaction::Any},
    {"DashB", 110, 0, 0, OutOfADash(F | B), G::DashB, -1, -1, Reaction::Any},
    {"DashCLunge", 110, 0, 0, OutOfADash(F | C), G::DashC, -1, -1, Reaction::Any},
    {"DashDownA", 110, 0, 0, OutOfADash(DF | A), G::DashDownA, -1, -1, Reaction::Any},
    {"DashDownB", 110, 0, 0, OutOfADash(DF | B), G::DashDownB, -1, -1, Reaction::Any},
    {"DashDownCHop", 110, 0, 0, OutOfADash(DF | C), G::DashDownC, -1, -1, Reaction::Any},
    {"LeapA", 60, 0, 0, {D, DB, Bk | A}, G::LeapA, -1, -1, Reaction::Any},
    {"LeapB", 60, 0, 0, {D, DB, Bk | B}, G::LeapB, -1, -1, Reaction::Any},
    {"LeapBoost", 60, 0, 600, {D, DB, Bk | C}, G::LeapBoost, -1, 500, Reaction::Any},
    {"LeapNoBoost", 60, 0, 300, {D, DB, Bk | C}, G::LeapB, -1, -1, Reaction::Any},
    {"AirLeap", 60, 0, 0, InTheAir({D, DB, Bk | A}), G::LeapA, -1, -1, Reaction::Any},
    {"SlowShot", 70, 0, 0, {D, DF, F | A}, G::SlowShot, -1, -1, Reaction::Hit},
    {"FastShot", 120, 0, 0, {D, DF, F | B}, G::FastShot, -1, -1, Reaction::Hit},
    {"Emitter", 120, 0, 700, {D, DF, F | C}, G::EmitterThrow, -1, 500, Reaction::Hit},
    // Against a grounded opponent the catches take nobody.
    {"AirCatch", 40, 0, 0, {F, D, DF | A}, G::AirCatch, -1, -1, Reaction::None},
    {"BoostCatch", 40, 0, 600, {F, D, DF | C}, G::BoostCatch, -1, 500, Reaction::None},
    {"ColumnSuper1", 150, 1000, 0, InTheAir({D, DF, F, D, DF, F | A}), G::ColumnSuper1, 0, -1,
     Reaction::Any},
    {"ColumnSuper2", 150, 2500, 0, InTheAir({D, DF, F, D, DF, F | B}), G::ColumnSuper2, 500, -1,
     Reaction::Any},
    {"ColumnSuper3", 150, 3000, 0, InTheAir({D, DF, F, D, DF, F | C}), G::ColumnSuper3, 0, -1,
     Reaction::Any},
    {"ShardSuper1", 100, 1500, 0, {D, DF, F, D, DF, F | A}, G::ShardSuper1, 500, -1,
     Reaction::Hit},
    {"ShardSuper2", 100, 2000, 0, {D, DF, F, D, DF, F | C}, G::ShardSuper2, 0, -1,
     Reaction::Hit},
    {"ShardSuper3", 100, 3000, 0, {D, DF, F, D, DF, F | C}, G::ShardSuper3, 0, -1,
     Reaction::Hit},
    {"RushSuper1", 100, 1000, 0, {F, DF, DB, F, DF, DB | A}, G::RushBeating1, 0, -1,
     Reaction::Hit},
    {"RushSuper2", 100, 2000, 0, {F, DF, DB, F, DF, DB | B}, G::RushBeating2, 0, -1,
     Reaction::Hit},
    {"RushSuper3", 100, 3000, 0, {F, DF, DB, F, DF, DB | C}, G::RushBeating3, 0, -1,
     Reaction::Hit},
    {"CounterStance", 60, 3000, 0, {0, D, 0, D, 0, D, C}, G::CounterStance, 0, -1,
     Reaction::None},
    // Below 1000 the same entries complete forward, down, down-forward: the
    // air catch, which takes nobody on the ground.
    {"NoMeterNoSuper", 70, 999, 0, {D, DF, F, D, DF, F | A}, G::AirCatch, -1, -1,
     Reaction::None},
};

INSTANTIATE_TEST_SUITE_P(Table, GorvaneMoves, ::testing::ValuesIn(kRows), move_table::RowName);

// --- the catches and the throw, seen through ---

// A gorvane against a gorvane, the round call over, `gap` apart.
class GorvaneCatches : public GorvaneTest {
 protected:
  // A failed ASSERT returns only from this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE
  // to stop as well. Ok must be checked first, because the battle's g stays null when the setup
  // fails. The fighters are placed once the round call is over.
  void Start(double gap) {
    battle = std::make_unique<GorvaneBattle>(GorvaneSetup(), Folder());
    ASSERT_TRUE(battle->Ok());
    battle->RunToFight();
    battle->Place(gap);
  }
  // Owns the battle that the tests' references b, g and o point into. Another Start replaces it,
  // so those references must be taken again.
  std::unique_ptr<GorvaneBattle> battle;
};

// Runs `frames` frames with `script` given the frame number from now on
// (the harness counts from the battle's start).
void RunFromNow(GorvaneBattle& b, uint64_t frames,
                const std::function<void(BattleHarness&, uint64_t)>& script) {
  // The harness's own frame number is ignored, since RunToFight has already advanced it. The local
  // count makes the first frame run here frame 0 of the script.
  uint64_t i = 0;
  b.h->Run(frames, [&](BattleHarness& h, uint64_t) { script(h, i++); });
}

// The opponent hangs in Fall at (dx, dy) from gorvane.
void HangOpponent(GorvaneBattle& b, double dx, double dy) {
  CharacterBase& o = *b.fighter[1];
  GorvaneCharacter& g = *b.g;
  // The move reset comes first and the position and speeds after it, so that the values set here
  // are the ones that stay. A positive dx is in front of gorvane whichever way it faces, and a
  // negative dy is above it.
  o.moveNumber = M::Fall;
  o.ResetMoveState();
  o.x = g.x + dx * g.facing;
  o.y = g.y + dy;
  o.vx = o.vy = o.ay = 0;
}

// The tick observer watches the throw from inside: it notes each change of the opponent's pose,
// takes the life just before the damage and reads the loss one tick later.
TEST_F(GorvaneCatches, ThrowCarriesTheOpponentAndDealsItsDamageAtFrame4) {
  ASSERT_NO_FATAL_FAILURE(Start(20));
  GorvaneBattle& b = *battle;
  GorvaneCharacter& g = *b.g;
  CharacterBase& o = *b.fighter[1];
  std::vector<uint16_t> poses;
  int32_t lifeBefore = -1, drop = -1, expected = -1;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (g.moveNumber != G::ThrowCarry) return;
    if (poses.empty() || poses.back() != o.moveNumber) poses.push_back(o.moveNumber);
    // This stands before the block that sets lifeBefore, so it first runs on the tick after that
    // one, when the damage has been dealt. With the two swapped, the drop would be read at once
    // and be 0.
    if (lifeBefore >= 0 && drop < 0) drop = lifeBefore - o.life;
    if (g.frame == 4 && g.frameTimer == 0 && lifeBefore < 0) {
      // The damage of the next tick, from the factors as they stand now.
      lifeBefore = o.life;
      // Worked out before the hit, because the hit may change the factors. With all three at 1 the
      // result is 1250; the cast drops any fraction, and the check below allows a difference of 2.
      expected = static_cast<int32_t>(
          g.ProrationFactor() * o.DefenderLifeFactor() * g.AttackerDamageFactor() * 1250);
      EXPECT_EQ(o.moveNumber, M::KnockdownLandVariant);
      EXPECT_EQ(o.y, 0);
      EXPECT_EQ(o.facing, -g.facing);
    }
  });
  b.Play(0, {F | C}, 150);
  ASSERT_GE(drop, 0) << "the throw never reached frame 4";
  EXPECT_NEAR(drop, expected, 2);
  // Needed before the index size() - 2, which would wrap around on a shorter list.
  ASSERT_GE(poses.size(), 2u);
  EXPECT_EQ(poses[poses.size() - 2], M::HeldPose103);
  EXPECT_EQ(poses.back(), M::KnockdownLandVariant);
  EXPECT_EQ(o.noAirRecovery, 1);
}

// The observer takes life, combo and proration on the first tick of frame 7, when the opponent is
// held, and compares them on the first tick of frame 13, when it is thrown.
TEST_F(GorvaneCatches, AirCatchTakesAnAirborneOpponentAndThrowsItDown) {
  ASSERT_NO_FATAL_FAILURE(Start(40));
  GorvaneBattle& b = *battle;
  GorvaneCharacter& g = *b.g;
  CharacterBase& o = *b.fighter[1];
  int16_t combo = -1;
  int32_t lifeAtCatch = -1;
  double proration = 0;
  bool thrown = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (g.moveNumber != G::AirCatch) return;
    if (g.frame == 7 && lifeAtCatch < 0) {
      lifeAtCatch = o.life;
      combo = g.comboCount;
      proration = g.proration;
      EXPECT_EQ(o.moveNumber, 100);
    }
    if (g.frame == 13 && !thrown) {
      thrown = true;
      EXPECT_EQ(o.moveNumber, M::AirHit2);
      EXPECT_LT(o.life, lifeAtCatch);
      EXPECT_EQ(g.comboCount, combo) << "the throw's damage adds no combo hit";
      // The upward speed shrinks with the proration seen at the catch: 10000 gives -5.0 and 8000
      // gives -4.0.
      EXPECT_NEAR(o.hitVy, -5.0 * proration / 10000, 1e-9);
    }
  });
  RunFromNow(b, 30, [&](BattleHarness& h, uint64_t frame) {
    static const uint8_t kInput[] = {F, D, DF | A};
    h.HoldButtons(0, frame < 3 ? kInput[frame] : 0);
    // The opponent hangs above the leap until it is caught.
    if (g.moveNumber == G::AirCatch && g.frame >= 5 && g.frame <= 6 && g.y < -40) {
      HangOpponent(b, 12, -50);
    }
  });
  // The script covers only the input and the catch; these further frames let the throw play out
  // while the observer still watches.
  b.h->Run(150);
  EXPECT_GE(lifeAtCatch, 0) << "no catch";
  EXPECT_TRUE(thrown);
}

TEST_F(GorvaneCatches, BoostCatchSlamsThreeTimesAndLaunches) {
  ASSERT_NO_FATAL_FAILURE(Start(30));
  GorvaneBattle& b = *battle;
  GorvaneCharacter& g = *b.g;
  CharacterBase& o = *b.fighter[1];
  // Enough boost for button C to start the boosted catch; below 500 another move would come out.
  g.boostGauge = 600;
  int slams = 0;
  bool launched = false;
  uint16_t last = o.moveNumber;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    // Only a change of move counts, so an opponent that stays in the landing pose for several
    // ticks is one slam.
    if (g.moveNumber == G::BoostCatchSlams && o.moveNumber != last) {
      slams += o.moveNumber == M::KnockdownLandVariant;
      launched = launched || o.moveNumber == M::AirHitDirect;
    }
    // Updated on every tick, also outside the slams, so that the first tick of BoostCatchSlams is
    // compared with the tick just before it.
    last = o.moveNumber;
  });
  RunFromNow(b, 200, [&](BattleHarness& h, uint64_t frame) {
    static const uint8_t kInput[] = {F, D, DF | C};
    h.HoldButtons(0, frame < 3 ? kInput[frame] : 0);
    if (g.moveNumber == G::BoostCatch && g.frame < 5) HangOpponent(b, 20, -10);
  });
  EXPECT_EQ(slams, 3);
  EXPECT_TRUE(launched);
}

// 306 and 307 catch only a grounded opponent; 308 any.
TEST_F(GorvaneCatches, RushCatchesAnAirborneOpponentOnlyAtLevel3) {
  for (int level : {1, 3}) {
    ASSERT_NO_FATAL_FAILURE(Start(60));
    GorvaneBattle& b = *battle;
    GorvaneCharacter& g = *b.g;
    CharacterBase& o = *b.fighter[1];
    // Exactly the cost of the level under test, 1000 or 3000.
    g.superMeter = static_cast<int16_t>(1000 * level);
    const uint16_t rush = level == 1 ? G::RushSuper1 : G::RushSuper3;
    std::set<uint16_t> moves;
    // Follows the opponent's life only while the rush itself runs, so at the end it holds the
    // value of the rush's last tick.
    int32_t life = kFullLife;
    b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
      moves.insert(g.moveNumber);
      if (g.moveNumber == rush) life = o.life;
    });
    RunFromNow(b, 200, [&](BattleHarness& h, uint64_t frame) {
      // Not static like the other scripts: the last entry depends on the level, and a static array
      // would keep level 1's button in the second round.
      const uint8_t input[] = {F, DF, DB, F, DF, static_cast<uint8_t>(DB | (level == 1 ? A : C))};
      h.HoldButtons(0, frame < 6 ? input[frame] : 0);
      if (g.moveNumber == rush && g.frame >= 4) HangOpponent(b, 30, -20);
    });
    // Without this the level 1 checks would also pass if the super had not started at all.
    ASSERT_TRUE(moves.count(rush)) << level;
    if (level == 1) {
      EXPECT_FALSE(moves.count(G::RushBeating1));
      EXPECT_EQ(life, kFullLife);
    } else {
      EXPECT_TRUE(moves.count(G::RushBeating3));
    }
  }
}

// The observer counts shards as they appear, across the three shard moves, because by the end of
// the run early ones may have gone and their slots hold something else.
TEST_F(GorvaneCatches, ShardSuperThrowsOneShardAPass) {
  ASSERT_NO_FATAL_FAILURE(Start(100));
  GorvaneBattle& b = *battle;
  GorvaneCharacter& g = *b.g;
  g.superMeter = 1000;
  int shards = 0;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    // A shard counts on the tick it shows frame 0 with its timer at 1. One that came back to that
    // point later would be counted twice, which matters if a shard's animation is changed to loop.
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& s = g.objects[i];
      const bool shard =
          s.moveNumber == O::Shard || s.moveNumber == O::ShardWide || s.moveNumber == O::ShardHigh;
      // New this tick: its first update ran in the walk of this tick.
      if (g.objectActive[i] && shard && s.frame == 0 && s.frameTimer == 1) ++shards;
    }
  });
  b.Play(0, {D, DF, F, D, DF, F | A}, 600);
  EXPECT_EQ(shards, 16);
  EXPECT_LT(b.fighter[1]->life, kFullLife);
}

// The stance's frame 2 outlasts the flash's freeze: the opponent's punch
// after it is caught and answered by the counter attack.
TEST_F(GorvaneCatches, CounterStanceCountersAnAttackIntoTheCounterAttack) {
  ASSERT_NO_FATAL_FAILURE(Start(40));
  GorvaneBattle& b = *battle;
  GorvaneCharacter& g = *b.g;
  CharacterBase& o = *b.fighter[1];
  // The stance costs the full 3000.
  g.superMeter = 3000;
  bool countered = false;
  int16_t frozen = 0;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    // The stance shows frame 3 only after a counter, so seeing it once is proof that the punch was
    // caught.
    if (g.moveNumber == G::CounterStance && g.frame == 3) countered = true;
    // Hitstop counts down, so the largest value seen is kept.
    if (g.moveNumber == G::CounterAttack) frozen = std::max(frozen, o.hitstop);
  });
  RunFromNow(b, 300, [&](BattleHarness& h, uint64_t frame) {
    static const uint8_t kInput[] = {0, D, 0, D, 0, D, C};
    h.HoldButtons(0, frame < 7 ? kInput[frame] : 0);
    // C goes down on frame 6, and the opponent's A is held for one frame only, 45 frames later. A
    // frame runs several ticks, which is how 45 frames outlast a freeze of 120 ticks.
    h.HoldButtons(1, frame == 6 + 45 ? A : 0);  // after the 120 ticks of the freeze
  });
  EXPECT_TRUE(countered);
  // 500 ticks, less the count-down of the tick that set them.
  EXPECT_EQ(frozen, 499) << "the counter attack's first hit holds the opponent";
  EXPECT_LT(o.life, kFullLife);
}

}  // namespace
