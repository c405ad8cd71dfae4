// rivosh's moves started from scripted input in a real headless battle: the
// move that starts, the meter it pays at its super start and what it does
// to the opponent.
#include "tests/characters/move_table.h"
#include "tests/characters/rivosh_fixture.h"

namespace {

using namespace rivosh_fixture;
using move_table::Reaction;
using move_table::Row;
using move_table::Then;
namespace btn = button;
namespace Rm = RivoshMove;

// Forward and back are fixed for a fighter on the left who faces right. Player 2 faces left, so
// its back is btn::Right, as the guard test at the end uses it.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
// An input entry is the whole pad in one byte, so diagonals, and a direction with a button such as
// F | A, are made by joining bits.
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// The jump leaves the ground at its frame 3, some ten frames after the press.
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The neutral entry parts the two taps; without it forward would be one long press. The three
// further F keep the dash going before a row adds its attack.
const std::vector<uint8_t> kDash = {F, 0, F, F, F, F};

// RivoshTest already is a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second Test base.
class RivoshMoves : public RivoshTest, public ::testing::WithParamInterface<Row> {};

TEST_P(RivoshMoves, StartsFromInputWithItsCostAndEffect) {
  // Each row gets a battle of its own, rivosh against rivosh, so no meter, position or move is
  // carried from one row to the next.
  move_table::ExpectRow(GetParam(), move_table::RunRow(RivoshBattle::Against(), Folder(), GetParam(), 200));
}

// After the name come the distance, the meter and the boost at the start. Behind the expected move
// stand the meter left and the boost spent, with -1 for not checked: OrbSuper1 starts with 1500
// and keeps 500, while SummonRunner starts with 600 and spends 500. Distance can choose the move,
// as B gives the close standing B at 40 and the far one at 90. Too little boost changes it too:
// the rising C with 300 becomes RisingB. Reaction::Any is for rows that leave the effect on the
// opponent open.
const Row kRows[] = {
    {"Dash", 200, 0, 0, {F, 0, F}, MoveNumber::Dash, -1, -1, Reaction::None},
    {"BackDash", 100, 0, 0, {Bk, 0, Bk}, MoveNumber::BackDash, -1, -1, Reaction::None},
    {"AirDash", 200, 0, 0, Then(kJump, 4, {F, 0, F}), MoveNumber::AirDash, -1, -1,
     Reaction::None},
    {"AirBackDash", 100, 0, 0, Then(kJump, 0, {Bk, 0, Bk}), MoveNumber::AirBackDash, -1, -1,
     Reaction::None},
    {"AirJump", 100, 0, 0, Then(kJump, 0, {U}), MoveNumber::AirJumpUp, -1, -1, Reaction::None},
    {"StandA", 40, 0, 0, {A}, Rm::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, Rm::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, Rm::FarStandB, -1, -1, Reaction::None},
    {"StandC", 30, 0, 0, {C}, Rm::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, Rm::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, Rm::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, Rm::CrouchC, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {F | C}, Rm::ThrowHold, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Then(kJump, 0, {A}), Rm::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Then(kJump, 0, {B}), Rm::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Then(kJump, 0, {C}), Rm::AirC, -1, -1, Reaction::Any},
    {"AirForwardC", 40, 0, 0, Then(kJump, 0, {F | C}), Rm::AirForwardC, -1, -1, Reaction::Any},
    {"DashA", 120, 0, 0, Then(kDash, 0, {A}), Rm::DashA, -1, -1, Reaction::Any},
    {"DashB", 120, 0, 0, Then(kDash, 0, {B}), Rm::DashB, -1, -1, Reaction::Any},
    {"DashC", 120, 0, 0, Then(kDash, 0, {C}), Rm::DashC, -1, -1, Reaction::Any},
    {"DashDownA", 120, 0, 0, Then(kDash, 0, {D | A}), Rm::DashDownA, -1, -1, Reaction::Any},
    {"DashDownB", 120, 0, 0, Then(kDash, 0, {D | B}), Rm::DashDownB, -1, -1, Reaction::Any},
    {"DashDownC", 120, 0, 0, Then(kDash, 0, {D | C}), Rm::DashDownC, -1, -1, Reaction::Any},
    {"SummonGlider", 100, 0, 0, {D, DF, F | A}, Rm::SummonGlider, -1, -1, Reaction::Any},
    {"SummonWalker", 100, 0, 0, {D, DF, F | B}, Rm::SummonWalker, -1, -1, Reaction::Hit},
    {"SummonRunner", 100, 0, 600, {D, DF, F | C}, Rm::SummonRunner, -1, 500, Reaction::Hit},
    {"RisingA", 40, 0, 0, {F, D, DF | A}, Rm::RisingA, -1, -1, Reaction::Hit},
    {"RisingB", 40, 0, 0, {F, D, DF | B}, Rm::RisingB, -1, -1, Reaction::Hit},
    {"RisingBoost", 40, 0, 700, {F, D, DF | C}, Rm::RisingBoost, -1, 500, Reaction::Any},
    {"RisingNoBoost", 40, 0, 300, {F, D, DF | C}, Rm::RisingB, -1, -1, Reaction::Hit},
    {"LeapA", 100, 0, 0, {D, DB, Bk | A}, Rm::LeapA, -1, -1, Reaction::Any},
    {"LeapB", 100, 0, 0, {D, DB, Bk | B}, Rm::LeapB, -1, -1, Reaction::Any},
    {"LeapC", 100, 0, 0, {D, DB, Bk | C}, Rm::LeapC, -1, -1, Reaction::Any},
    {"LungeA", 150, 0, 0, {Bk, DB, D | A}, Rm::LungeA, -1, -1, Reaction::Any},
    {"LungeB", 150, 0, 0, {Bk, DB, D | B}, Rm::LungeB, -1, -1, Reaction::Any},
    {"LungeC", 150, 0, 0, {Bk, DB, D | C}, Rm::LungeC, -1, -1, Reaction::Any},
    // The jumping attacks take their follow-ups from their 53rd tick on.
    {"ShotA", 150, 0, 0, Then({D, DB, Bk | A}, 20, {D, DF, F | A}), Rm::ShotA, -1, -1,
     Reaction::Hit},
    {"ShotB", 150, 0, 0, Then({D, DB, Bk | A}, 20, {D, DF, F | B}), Rm::ShotB, -1, -1,
     Reaction::Hit},
    {"ShotBoost", 150, 0, 600, Then({D, DB, Bk | A}, 20, {D, DF, F | C}), Rm::ShotBoost, -1,
     500, Reaction::Any},
    {"Dive", 100, 0, 0, Then({D, DB, Bk | A}, 20, {C}), Rm::Dive, -1, -1, Reaction::Any},
    {"Drop", 150, 0, 0, Then({Bk, DB, D | A}, 20, {D | C}), Rm::Drop, -1, -1, Reaction::Any},
    {"AirGrab", 100, 0, 0, Then({D, DB, Bk | A}, 20, {Bk | C}), Rm::AirGrab, -1, -1,
     Reaction::Any},
    {"AirDiveA", 100, 0, 0, Then(kJump, 0, {D, DF, F | A}), Rm::AirDiveA, -1, -1, Reaction::Any},
    {"AirDiveB", 100, 0, 0, Then(kJump, 0, {D, DF, F | B}), Rm::AirDiveB, -1, -1, Reaction::Any},
    {"AirDiveBoost", 100, 0, 600, Then(kJump, 0, {D, DF, F | C}), Rm::AirDiveBoost, -1, 500,
     Reaction::Any},
    {"OrbSuper1", 100, 1500, 0, {D, DF, F, D, DF, F | A}, Rm::OrbSuper1, 500, -1, Reaction::Hit},
    {"OrbSuper2ByC", 100, 2500, 0, {D, DF, F, D, DF, F | C}, Rm::OrbSuper2, 500, -1,
     Reaction::Hit},
    {"OrbSuper3", 100, 3000, 0, {D, DF, F, D, DF, F | C}, Rm::OrbSuper3, 0, -1, Reaction::Hit},
    {"WaveSuperA", 60, 1000, 0, {D, DB, Bk, D, DB, Bk | A}, Rm::WaveSuperA, 0, -1, Reaction::Hit},
    {"WaveSuperB", 120, 1000, 0, {D, DB, Bk, D, DB, Bk | B}, Rm::WaveSuperB, 0, -1,
     Reaction::Hit},
    {"WaveSuperC", 200, 1000, 0, {D, DB, Bk, D, DB, Bk | C}, Rm::WaveSuperC, 0, -1,
     Reaction::Hit},
    {"FigureSuper1", 60, 1000, 0, {F, Bk, DB, DF | A}, Rm::FigureSuper1, 0, -1, Reaction::Hit},
    {"FigureSuper2", 30, 2000, 0, {F, Bk, DB, DF | B}, Rm::FigureSuper2, 0, -1, Reaction::Hit},
    {"FigureSuper3", 60, 3000, 0, {F, Bk, DB, DF | C}, Rm::FigureSuper3, 0, -1, Reaction::Any},
    // With 2000 to 2999 the top figure super's command falls back to the second.
    {"FigureSuperFallsBack", 30, 2500, 0, {F, Bk, DB, DF | C}, Rm::FigureSuper2, 500, -1,
     Reaction::Hit},
    {"RushGrab", 60, 3000, 0, {A, 0, A, F, B, C}, Rm::RushGrab, 0, -1, Reaction::Hit},
    // Below 1000 the same entries complete forward, down, down-forward: 20.
    {"NoMeterNoSuper", 40, 999, 0, {D, DF, F, D, DF, F | A}, Rm::RisingA, -1, -1, Reaction::Hit},
};

// gtest needs a distinct name for each row, made of letters, digits and underscores, so a new
// row's name should keep to that.
INSTANTIATE_TEST_SUITE_P(Table, RivoshMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace

namespace {

// The rushing grab arms one hit: a guarded rush uses it up and runs its
// passes out without a catch.
TEST_F(RivoshTest, GuardedRushGrabCatchesNothing) {
  RivoshBattle b(RivoshBattle::Against(), Folder());
  // The set-up has to succeed before the sides are used: the references below are taken through
  // pointers that the test doesn't check again.
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  // The fighters are placed once the fight has begun, close enough for the rush to reach the
  // guard.
  b.Place(40);
  RivoshCharacter& p = *b.side[0];
  const RivoshCharacter& o = *b.side[1];
  // The rush takes the full 3000, as its row in the table shows; with less this input wouldn't
  // start it.
  p.superMeter = 3000;
  bool guarded = false, caught = false, rearmed = false;
  // The watcher is set before any input is played, so it sees the rush from its first tick. Its
  // flags only ever go from false to true, so an event that lasts a single tick isn't lost.
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (p.moveNumber != Rm::RushGrab) return;
    if (p.attackResult == AttackResult::Guarded) guarded = true;
    // This is tested after `guarded` is set, so the hit must be used up by the very tick that
    // shows the guard, and must stay so until the rush ends.
    if (guarded && p.hitsRemaining > 0) rearmed = true;
    // A catch holds the opponent in Grabbed and its damage leaves it in Down, so either one gives
    // a catch away.
    if (o.moveNumber == MoveNumber::Grabbed || o.moveNumber == MoveNumber::Down) caught = true;
  });
  // Player 2 holds back (right, facing left) the whole time.
  b.h->HoldButtons(1, btn::Right);
  b.Play(0, {A, 0, A, F, B, C}, 250);
  // This one carries the others: it proves that the rush started and met the guard. Without it a
  // rush that never came out would pass the three checks below.
  EXPECT_TRUE(guarded);
  EXPECT_FALSE(rearmed);
  EXPECT_FALSE(caught);
  EXPECT_NE(p.moveNumber, Rm::RushGrab);
}

}  // namespace
