// frendal in a real headless battle: every normal, special and dash from
// scripted input with its cost and effect; traps that wait, trigger on a
// jumping opponent, freeze both on a hit and give way to a new trap A; and
// the companion's easing flight.
#include <cmath>

#include "tests/characters/frendal_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace frendal_fixture;
using namespace frendal_fixture::keys;
namespace Fm = FrendalMove;
namespace O = FrendalObject;
namespace M = MoveNumber;

using move_table::Reaction;
using move_table::Row;

class FrendalMoves : public FrendalTest, public ::testing::WithParamInterface<Row> {};

TEST_P(FrendalMoves, StartFromInputWithTheirCostAndEffect) {
  const Row& r = GetParam();
  move_table::ExpectRow(r, move_table::RunRow(FrendalBattle::Against(), Folder(), r, 250));
}

// A jump (off the ground in its 7th input frame), then `press`.
std::vector<uint8_t> JumpThen(uint8_t press) {
  std::vector<uint8_t> v = {U};
  v.insert(v.end(), 11, 0);
  v.push_back(press);
  return v;
}
std::vector<uint8_t> JumpThenTap(uint8_t dir) {
  std::vector<uint8_t> v = JumpThen(0);
  v.insert(v.end(), {dir, 0, dir});
  return v;
}

const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, Fm::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, Fm::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, Fm::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 40, 0, 0, {C}, Fm::StandC, -1, -1, Reaction::Any},
    {"CrouchA", 40, 0, 0, {D | A}, Fm::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, Fm::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 50, 0, 0, {D | C}, Fm::CrouchC, -1, -1, Reaction::Any},
    {"AirA", 40, 0, 0, JumpThen(A), Fm::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, JumpThen(B), Fm::AirB, -1, -1, Reaction::Any},
    // The traps hang above a standing opponent, who never comes near them.
    {"TrapA", 30, 0, 0, {D, DB, Bk | A}, Fm::TrapA, -1, -1, Reaction::None},
    {"TrapB", 30, 0, 0, {D, DB, Bk | B}, Fm::TrapB, -1, -1, Reaction::None},
    {"TrapBoost", 30, 0, 600, {D, DB, Bk | C}, Fm::TrapBoost, -1, 500, Reaction::None},
    {"TrapCWithoutBoost", 30, 0, 400, {D, DB, Bk | C}, Fm::TrapB, -1, 0, Reaction::None},
    {"Dash", 200, 0, 0, {0, F, 0, F}, M::Dash, -1, -1, Reaction::None},
    {"BackDash", 200, 0, 0, {0, Bk, 0, Bk}, M::BackDash, -1, -1, Reaction::None},
    {"AirDash", 250, 0, 0, JumpThenTap(F), M::AirDash, -1, -1, Reaction::None},
    {"AirBackDash", 250, 0, 0, JumpThenTap(Bk), M::AirBackDash, -1, -1, Reaction::None},
    {"AirJump", 250, 0, 0, JumpThen(U), M::AirJumpUp, -1, -1, Reaction::None},
};

INSTANTIATE_TEST_SUITE_P(Table, FrendalMoves, ::testing::ValuesIn(kRows), move_table::RowName);

// Frendal lays a trap, then side 1 (`opponentInput`, facing left) acts.
struct TrapRun {
  int16_t maxOpponentHitstop = 0;
  int longFreezes = 0;  // of the opponent: rises to 50 ticks or more
  int16_t maxTrapHitstop = 0;
  bool triggered = false;
  int32_t opponentLife = kFullLife;
  int16_t meterAfter = 0;
  int trapsLeft = 0;
};

TrapRun RunTrap(const std::string& folder, double gap, const std::vector<uint8_t>& opponentInput,
                uint64_t frames) {
  FrendalBattle b(FrendalBattle::Against(), folder);
  EXPECT_TRUE(b.Ok());
  TrapRun r;
  if (!b.Ok()) return r;
  b.RunToFight();
  b.Place(gap);
  FrendalCharacter& f = b.me();
  b.Play(0, {D, DB, Bk | A}, 20);
  EXPECT_EQ(Count(f, O::Trap), 1);
  r.meterAfter = f.superMeter;
  int16_t lastHitstop = 0;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const int16_t hs = b.other().hitstop;
    r.longFreezes += hs >= 50 && hs > lastHitstop;
    lastHitstop = hs;
    r.maxOpponentHitstop = std::max(r.maxOpponentHitstop, hs);
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = f.objects[i];
      if (!f.objectActive[i] || o.moveNumber != O::Trap) continue;
      r.triggered = r.triggered || o.frame >= 1;
      r.maxTrapHitstop = std::max(r.maxTrapHitstop, o.hitstop);
    }
  });
  b.Play(1, opponentInput, frames);
  b.h->OnEveryTick({});
  r.opponentLife = b.other().life;
  r.trapsLeft = Count(f, O::Trap);
  return r;
}

TEST_F(FrendalTest, TrapSparesAStandingOpponentAndFreezesAJumpingOne) {
  // Standing beside it for its whole wait: frame 0 runs out and it goes.
  const TrapRun standing = RunTrap(Folder(), 30, {}, 130);
  EXPECT_FALSE(standing.triggered);
  EXPECT_EQ(standing.opponentLife, kFullLife);
  EXPECT_EQ(standing.trapsLeft, 0);
  EXPECT_EQ(standing.meterAfter, 15);

  // Jumping straight up beside it: the trap triggers, strikes and freezes
  // both for 60 ticks, once.
  const TrapRun jumping = RunTrap(Folder(), 20, {U}, 200);
  EXPECT_TRUE(jumping.triggered);
  EXPECT_LT(jumping.opponentLife, kFullLife);
  // Seen after the tick's timers: one tick of the freeze is already spent.
  EXPECT_EQ(jumping.maxOpponentHitstop, FrendalCharacter::kTrapFreeze - 1);
  EXPECT_EQ(jumping.maxTrapHitstop, FrendalCharacter::kTrapFreeze - 1);
  EXPECT_EQ(jumping.longFreezes, 1);
}

TEST_F(FrendalTest, TrapAWithdrawsTheWaitingTrapsOfBAndBoostedC) {
  FrendalBattle b(FrendalBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(250);
  FrendalCharacter& f = b.me();
  f.boostGauge = 1000;
  b.Play(0, {D, DB, Bk | B}, 25);
  b.Play(0, {D, DB, Bk | C}, 25);
  EXPECT_EQ(Count(f, O::Trap), 2) << "B and C leave theirs beside each other";
  int fewest = 2;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) { fewest = std::min(fewest, Count(f, O::Trap)); });
  b.Play(0, {D, DB, Bk | A}, 25);
  b.h->OnEveryTick({});
  EXPECT_EQ(fewest, 0) << "trap A takes the waiting ones away in its frame 0";
  EXPECT_EQ(Count(f, O::Trap), 1) << "and leaves its own";
}

TEST_F(FrendalTest, CompanionEasesAtMost08PxATickAndStopsWithin16Over15Px) {
  FrendalBattle b(FrendalBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  FrendalCharacter& f = b.me();
  ASSERT_TRUE(f.objectActive[0]);
  const CharacterObject& c = f.objects[0];
  EXPECT_EQ(c.moveNumber, O::Companion);
  int fullSteps = 0;
  bool bounded = true, fullWhenFar = true;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const double dx = (f.x - 45 * f.facing) - c.x;
    bounded = bounded && std::abs(c.vx) <= 0.8 && std::abs(c.vy) <= 0.8;
    if (std::abs(dx) > 45) {
      fullWhenFar = fullWhenFar && std::abs(c.vx) == 0.8;
      ++fullSteps;
    }
  });
  b.h->Run(2000);  // the round call and a long idle stand
  b.h->OnEveryTick({});
  EXPECT_TRUE(bounded);
  EXPECT_TRUE(fullWhenFar);
  EXPECT_GT(fullSteps, 50) << "it flies in from x 320";
  EXPECT_EQ(c.vx, 0);
  EXPECT_EQ(c.vy, 0);
  EXPECT_LT(std::abs((f.x - 45 * f.facing) - c.x), 16.0 / 15);
  EXPECT_LT(std::abs((f.y - 100) - c.y), 0.08);
  EXPECT_EQ(c.facing, f.facing);
  EXPECT_EQ(c.hitsRemaining, 0);
}

}  // namespace
