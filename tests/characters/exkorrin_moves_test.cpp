// EXkorrin's normals, specials and supers started from scripted input in a
// real headless battle against pelm, with the item (mode 0) and without it
// (mode 1): the move that starts, what it costs and what it does.
#include "tests/characters/exkorrin_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace exkorrin_fixture;
using move_table::Reaction;
using move_table::Row;
namespace btn = button;
namespace X = ExkorrinMove;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

class ExkorrinMoves : public ExkorrinTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ExkorrinMoves, StartsFromInputWithItsCostAndEffect) {
  move_table::ExpectRow(GetParam(),
                        move_table::RunRow(ExkorrinSetup(), Folder(), GetParam(), 300));
}

class ExkorrinMovesWithoutItem : public ExkorrinTest, public ::testing::WithParamInterface<Row> {};

TEST_P(ExkorrinMovesWithoutItem, StartsFromInputWithItsCostAndEffect) {
  const auto drop = [](class_fixture::ClassBattle& b) {
    DropItem(*static_cast<ExkorrinCharacter*>(b.fighter[0]), 620);
  };
  move_table::ExpectRow(GetParam(), move_table::RunRow(ExkorrinSetup(), Folder(), GetParam(),
                                                       300, {}, drop));
}

std::vector<uint8_t> Dash(uint8_t then) { return {F, 0, F, F, then}; }
std::vector<uint8_t> Jump(uint8_t then) { return {U, 0, 0, 0, 0, 0, 0, 0, 0, then}; }
std::vector<uint8_t> Twice(uint8_t a, uint8_t b, uint8_t c, uint8_t button) {
  return {a, b, c, a, b, static_cast<uint8_t>(c | button)};
}

const Row kRows[] = {
    {"Dash", 200, 0, 0, {F, 0, F}, MoveNumber::Dash, -1, -1, Reaction::None},
    {"BackDash", 100, 0, 0, {Bk, 0, Bk}, MoveNumber::BackDash, -1, -1, Reaction::None},
    {"AirDash", 200, 0, 0, {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, 0, F}, MoveNumber::AirDash, -1,
     -1, Reaction::None},
    {"AirJump", 100, 0, 0, Jump(U), MoveNumber::AirJumpUp, -1, -1, Reaction::None},
    {"StandA", 40, 0, 0, {A}, 200, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, 201, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, 202, -1, -1, Reaction::Any},
    {"StandC", 40, 0, 0, {C}, 203, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, 204, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, 205, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, 206, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Jump(A), 207, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Jump(B), 208, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Jump(C), 209, -1, -1, Reaction::Any},
    {"ForwardC", 60, 0, 0, {F | C}, X::ForwardC, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {Bk | C}, 221, -1, -1, Reaction::Hit},
    {"DashA", 50, 0, 0, Dash(F | A), 230, -1, -1, Reaction::Hit},
    {"DashB", 50, 0, 0, Dash(F | B), 231, -1, -1, Reaction::Hit},
    {"DashC", 50, 0, 0, Dash(F | C), 232, -1, -1, Reaction::Hit},
    {"DashDownA", 50, 0, 0, Dash(DF | A), 233, -1, -1, Reaction::Any},
    {"DashDownB", 50, 0, 0, Dash(DF | B), 234, -1, -1, Reaction::Any},
    {"DashDownC", 50, 0, 0, Dash(DF | C), 235, -1, -1, Reaction::Any},
    {"CommandThrow", 30, 0, 0, {Bk, DB, DF | A}, X::ThrowFollow, -1, -1, Reaction::Hit},
    // The grab leads into the hold, whose end reads the grab's own command
// still in the window: the slam (255).
    {"GroundGrab", 40, 0, 0, {D, DF, F | A}, X::Hold, -1, -1, Reaction::Hit, -1,
     X::HoldSlam},
    {"AirGrabMisses", 40, 0, 0, {D, DF, F | B}, X::AirGrab, -1, -1, Reaction::None},
    {"RocksA", 40, 0, 0, {D, DB, Bk | A}, X::RocksA, -1, -1, Reaction::Any},
    {"RocksB", 40, 0, 0, {D, DB, Bk | B}, X::RocksB, -1, -1, Reaction::Any},
    {"RocksBoost", 40, 0, 600, {D, DB, Bk | C}, X::RocksBoost, -1, 500, Reaction::Any},
    // The moves left open play once and stand: no cost, no hit.
    {"GrabB", 30, 0, 0, {Bk, DB, DF | B}, X::GrabB, -1, -1, Reaction::None, -1, MoveNumber::Stand},
    {"GrabC", 30, 0, 0, {Bk, DB, DF | C}, X::GrabC, -1, -1, Reaction::None, -1, MoveNumber::Stand},
    {"Rush", 40, 0, 600, {D, DF, F | C}, X::Rush, -1, 0, Reaction::None, -1, MoveNumber::Stand},
    {"PowerUp", 40, 3000, 0, Twice(Bk, DB, DF, Dd), X::PowerUp, -1, -1, Reaction::None, 3000,
     MoveNumber::Stand},
    // The hold's endings and supers from the choice, far from the opponent:
    // pose, cost and flash, nothing done to it.
    {"LaunchFree", 200, 0, 0, {F, D, DF | A}, X::HoldLaunch, -1, -1, Reaction::None},
    {"ReleaseFree", 200, 0, 0, {F, D, DF | B}, X::HoldRelease, -1, -1, Reaction::None},
    {"BreakFree", 200, 0, 600, {F, D, DF | C}, X::Break, -1, -1, Reaction::None},
    {"HoldSuper1Free", 200, 1500, 0, Twice(D, DB, Bk, A), X::HoldSuper1, 500, -1, Reaction::None},
    {"HoldSuper2Free", 200, 2500, 0, Twice(D, DB, Bk, B), X::HoldSuper2, 500, -1, Reaction::None},
    {"HoldSuper3Free", 200, 3000, 0, Twice(D, DB, Bk, C), X::HoldSuper3, 1000, -1,
     Reaction::None},
    {"ItemSuper1", 60, 1000, 0, Twice(Bk, DB, DF, A), X::ItemSuper1, 0, -1, Reaction::Any},
    {"ItemSuper2ByC", 60, 2500, 0, Twice(Bk, DB, DF, C), X::ItemSuper2, 500, -1, Reaction::Any},
    {"ItemSuper3", 60, 3000, 0, Twice(Bk, DB, DF, C), X::ItemSuper3, 0, -1, Reaction::Any},
    // Mode 0 has no rush supers: the button rules take A.
    {"NoRushSuper", 40, 3000, 0, Twice(D, DF, F, A), 200, -1, -1, Reaction::Hit},
};

const Row kRowsWithoutItem[] = {
    {"AltCommandThrowC", 30, 0, 0, {Bk, DB, DF | C}, X::Throw, -1, -1, Reaction::Any},
    {"AltRushSuper1", 60, 1000, 0, Twice(D, DF, F, A), X::RushSuper1, 0, -1, Reaction::Hit},
    {"AltRushSuper2", 60, 2000, 0, Twice(D, DF, F, B), X::RushSuper2, 0, -1, Reaction::Hit},
    {"AltRushSuper3", 60, 3000, 0, Twice(D, DF, F, C), X::RushSuper3, 0, -1, Reaction::Hit},
    // Without the item the mode-0 specials and supers start nothing: the
// button rules take A (crouching with down held).
    {"AltNoGrab", 40, 0, 0, {D, DF, F | A}, 200, -1, -1, Reaction::Hit},
    {"AltNoHoldSuper", 40, 3000, 0, Twice(D, DB, Bk, A), 200, -1, -1, Reaction::Hit},
    {"AltNoItemSuper", 40, 3000, 0, Twice(Bk, DB, DF, A), 204, -1, -1, Reaction::Hit},
};

// Every move that leaves the ground, started on the sample data, comes down
// while still in the move (into Land or its own landing): its animation
// never runs out into Fall first, and it never stands in the air.
class ExkorrinLanding : public ExkorrinTest {};

TEST_F(ExkorrinLanding, EveryMoveThatLeavesTheGroundLandsBeforeItsAnimationEnds) {
  namespace M = MoveNumber;
  const uint16_t moves[] = {M::JumpUp,         M::JumpForward, M::JumpBack,
                            M::AirJumpUp,      M::AirJumpForward, M::AirJumpBack,
                            M::BackDash,       221 /* the throw's hop */};
  for (uint16_t m : moves) {
    ExkorrinBattle b(ExkorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    const class_fixture::LandingRun r = class_fixture::RunLanding(b, m);
    EXPECT_TRUE(r.airborne) << m;
    EXPECT_TRUE(r.cameDown) << m << " never came down";
    EXPECT_TRUE(r.landedInMove) << m;
    EXPECT_FALSE(r.fell) << m << " ran out of frames in the air";
    EXPECT_EQ(r.standingInTheAir, 0) << m;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ExkorrinMoves, ::testing::ValuesIn(kRows), move_table::RowName);
INSTANTIATE_TEST_SUITE_P(Table, ExkorrinMovesWithoutItem, ::testing::ValuesIn(kRowsWithoutItem),
                         move_table::RowName);

}  // namespace
