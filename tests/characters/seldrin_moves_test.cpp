// seldrin's moves started from scripted input in a real headless battle:
// the move that starts, the meter a super pays at its start, the boost a
// boosted special pays, and what it does to the opponent (the supers whose
// objects reach no box of the sample data show only their freeze, checked
// through the meter paid at their start).
#include "tests/characters/move_table.h"
#include "tests/characters/seldrin_fixture.h"

namespace {

using namespace seldrin_fixture;
using move_table::Reaction;
using move_table::Row;
using move_table::Then;
namespace btn = button;
namespace S = SeldrinMove;

// The motions below are written for a fighter facing right, so forward is Right and back is Left.
// With side 0 facing the other way, every motion in the table would come out mirrored.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
// Directions and buttons are bits of one byte, so a diagonal is two directions or-ed together, and
// DF | A is Down, Right and A pressed in the same frame.
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// SeldrinTest supplies Folder(), and WithParamInterface adds GetParam() to that existing fixture
// without changing it for the other seldrin tests.
class SeldrinMoves : public SeldrinTest, public ::testing::WithParamInterface<Row> {};

// Each row runs as a separate test case, so one failing move neither stops nor hides the others.
TEST_P(SeldrinMoves, StartsFromInputWithItsCostAndEffect) {
  // Pair() without an argument sets up ids 3 and 15, so the opponent is a seldrin too. The same
  // row both drives the run and judges its result.
  move_table::ExpectRow(GetParam(),
                        move_table::RunRow(SeldrinBattle::Pair(), Folder(), GetParam(), 300));
}

// Up for one frame, then ten neutral frames, so that whatever Then() appends is entered in the
// air. AirDash adds four more neutral frames before its double tap.
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// The meter column after the move is what remains, while the boost column is what was paid: Leap1
// starts with 1500 and leaves 500, but BombBoost starts with 600 and pays 500. -1 stands where a
// row has no such amount. Gauges also choose the move: C with 300 boost falls back to BombB, and
// the Rush motion with C at 2500 meter gives Rush2, leaving 500, because Rush3 takes 3000. The
// first number matters as well: B starts CloseStandB at 40 and FarStandB at 90. A double tap needs
// the neutral frame between its two presses.
const Row kRows[] = {
    {"Dash", 200, 0, 0, {F, 0, F}, MoveNumber::Dash, -1, -1, Reaction::None},
    {"BackDash", 100, 0, 0, {Bk, 0, Bk}, MoveNumber::BackDash, -1, -1, Reaction::None},
    {"JumpForward", 100, 0, 0, {U | F}, MoveNumber::JumpForward, -1, -1, Reaction::None},
    {"JumpBack", 100, 0, 0, {U | Bk}, MoveNumber::JumpBack, -1, -1, Reaction::None},
    {"AirJump", 100, 0, 0, Then(kJump, 0, {0, U | F}), MoveNumber::AirJumpForward, -1, -1,
     Reaction::None},
    {"AirDash", 200, 0, 0, Then(kJump, 0, {0, 0, 0, 0, F, 0, F}), MoveNumber::AirDash, -1, -1,
     Reaction::Any},
    {"AirBackDash", 100, 0, 0, Then(kJump, 0, {Bk, 0, Bk}), MoveNumber::AirBackDash, -1, -1,
     Reaction::None},
    {"StandA", 40, 0, 0, {A}, S::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, S::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, S::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, S::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, S::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, S::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, S::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Then(kJump, 0, {A}), S::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Then(kJump, 0, {B}), S::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Then(kJump, 0, {C}), S::AirC, -1, -1, Reaction::Any},
    {"ForwardB", 40, 0, 0, {F | B}, S::ForwardB, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {Bk | C}, S::ThrowFollowUp, -1, -1, Reaction::Hit},
    {"DashA", 40, 0, 0, {F, 0, F, F, F | A}, S::DashA, -1, -1, Reaction::Hit},
    {"DashB", 40, 0, 0, {F, 0, F, F, F | B}, S::DashB, -1, -1, Reaction::Hit},
    {"DashC", 40, 0, 0, {F, 0, F, F, F | C}, S::DashC, -1, -1, Reaction::Any},
    {"DashDownA", 40, 0, 0, {F, 0, F, F, DF | A}, S::DashDownA, -1, -1, Reaction::Hit},
    {"DashDownB", 40, 0, 0, {F, 0, F, F, DF | B}, S::DashDownB, -1, -1, Reaction::Hit},
    {"DashDownC", 40, 0, 0, {F, 0, F, F, DF | C}, S::DashDownC, -1, -1, Reaction::Hit},
    {"BombA", 110, 0, 0, {D, DF, F | A}, S::BombA, -1, -1, Reaction::Hit},
    {"BombB", 190, 0, 0, {D, DF, F | B}, S::BombB, -1, -1, Reaction::Hit},
    {"BombBoost", 110, 0, 600, {D, DF, F | C}, S::BombBoost, -1, 500, Reaction::Hit},
    {"BombNoBoost", 190, 0, 300, {D, DF, F | C}, S::BombB, -1, -1, Reaction::Hit},
    {"ShotA", 35, 0, 0, {D, DB, Bk | A}, S::ShotA, -1, -1, Reaction::Hit},
    {"ShotB", 35, 0, 0, {D, DB, Bk | B}, S::ShotB, -1, -1, Reaction::Hit},
    {"ShotBoost", 35, 0, 700, {D, DB, Bk | C}, S::ShotBoost, -1, 500, Reaction::Hit},
    {"RisingA", 40, 0, 0, {F, D, DF | A}, S::RisingA, -1, -1, Reaction::Hit},
    {"RisingB", 40, 0, 0, {F, D, DF | B}, S::RisingB, -1, -1, Reaction::Hit},
    {"RisingBoost", 40, 0, 600, {F, D, DF | C}, S::RisingBoost, -1, 500, Reaction::Hit},
    {"BouncerA", 150, 0, 0, {Bk, DB, D | A}, S::BouncerA, -1, -1, Reaction::Any},
    {"BouncerB", 150, 0, 0, {Bk, DB, D | B}, S::BouncerB, -1, -1, Reaction::Any},
    {"BouncerBoost", 150, 0, 600, {Bk, DB, D | C}, S::BouncerBoost, -1, 500, Reaction::Any},
    {"Floater1", 100, 1500, 0, {D, DF, F, D, DF, F | A}, S::Floater1, 500, -1, Reaction::Any},
    {"Floater2ByB", 100, 3000, 0, {D, DF, F, D, DF, F | B}, S::Floater2, 2000, -1,
     Reaction::Any},
    {"Floater3", 100, 1000, 0, {D, DF, F, D, DF, F | C}, S::Floater3, 0, -1, Reaction::Hit},
    {"Leap1", 60, 1500, 0, {D, DB, Bk, D, DB, Bk | A}, S::Leap1, 500, -1, Reaction::Any},
    {"Leap2ByC", 60, 2500, 0, {D, DB, Bk, D, DB, Bk | C}, S::Leap2, 500, -1, Reaction::Any},
    {"Leap3", 60, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, S::Leap3, 0, -1, Reaction::Any},
    {"Rush1", 80, 1000, 0, {F, Bk, DB, DF | A}, S::Rush1, 0, -1, Reaction::Hit},
    {"Rush2", 80, 2000, 0, {F, Bk, DB, DF | B}, S::Rush2, 0, -1, Reaction::Hit},
    {"Rush3", 80, 3000, 0, {F, Bk, DB, DF | C}, S::Rush3, 0, -1, Reaction::Hit},
    {"Rush2ByCWith2500", 80, 2500, 0, {F, Bk, DB, DF | C}, S::Rush2, 500, -1, Reaction::Hit},
    {"TopSuper", 80, 3000, 0, {D, F, DF | C}, S::TopSuper, 0, -1, Reaction::Any},
};

// ValuesIn takes the whole array, so a new row is run without further registration. GoogleTest
// requires the generated names to be unique within the suite and free of spaces and punctuation,
// hence row names such as Rush2ByCWith2500.
INSTANTIATE_TEST_SUITE_P(Table, SeldrinMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace
