// bastrel's moves started from scripted input in a real headless battle: the
// move that starts, the meter it pays at its super flash, the boost it takes
// and what it does to the opponent; then the stock-dependent shapes of 201,
// 260 and 262, the signed frame cuts and the rush's rebound in the arena.
#include <algorithm>
#include <vector>

#include "tests/characters/bastrel_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace bastrel_fixture;
using move_table::Reaction;
using move_table::Row;
using move_table::Then;
namespace btn = button;
namespace M = MoveNumber;
namespace Bm = BastrelMove;

// Forward is Right and back is Left only for a fighter that faces right, as the rows below rely
// on: {F, 0, F} must give the dash and {Bk, 0, Bk} the back dash. A row for a fighter facing left
// would need them swapped.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
// A diagonal is both direction bits in one entry. The motions pass through it, so {D, DF, F | A}
// rolls the stick from down to forward and presses A with the last step.
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
// The D button is Dd because D already means down. Mixing them up still compiles: {Dd} starts a
// charge, while {D} only holds the stick down.
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

// The jump leaves the ground at its frame 3.
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// Two charges: the stock goes from 3 to 5.
const std::vector<uint8_t> kTwoCharges = Then({Dd}, 40, {Dd, 0, 0});
// Keep this above kRows. Vectors at namespace scope are built in the order they are defined, and
// StanceThen reads this one while kRows is being filled.
const std::vector<uint8_t> kStance = {D, DB, Bk | A};
// The stance's frame 7 comes 15 frames after its start.
std::vector<uint8_t> StanceThen(uint8_t press) { return Then(kStance, 14, {press}); }

// The class test base supplies Folder() and the parameter interface supplies GetParam(). Using
// WithParamInterface rather than TestWithParam avoids a second ::testing::Test base.
class BastrelMoves : public BastrelTest, public ::testing::WithParamInterface<Row> {};

// Each row is a separate test with its own run, so meter, stock or position left by one row cannot
// reach the next.
TEST_P(BastrelMoves, StartsFromInputWithItsCostAndEffect) {
  // The same row both scripts the run and judges its outcome, and Against() gives the default
  // pairing of two bastrels.
  move_table::ExpectRow(GetParam(), move_table::RunRow(BastrelBattle::Against(), Folder(), GetParam(), 250));
}

// Several rows share an input and differ only in their starting state, which must pick the move. B
// gives the close form at 40 and the far form at 100. The double motion with C gives BombSuper2 at
// 2500 meter, leaving 500, but BombSuper3 at 3000, leaving 0. AirDash and AirDashLanding even
// share the whole script and differ only in the move looked for, so that move need not be the
// first one started. The High rows charge twice first, because the stance follow-ups change form
// with the stock.
const Row kRows[] = {
    {"Dash", 200, 0, 0, {F, 0, F}, M::Dash, -1, -1, Reaction::None},
    {"BackDash", 100, 0, 0, {Bk, 0, Bk}, M::BackDash, -1, -1, Reaction::None},
    {"AirDash", 200, 0, 0, Then(kJump, 4, {F, 0, F}), M::AirDash, -1, -1, Reaction::None},
    {"AirDashLanding", 200, 0, 0, Then(kJump, 4, {F, 0, F}), Bm::AirDashLanding, -1, -1,
     Reaction::None},
    {"AirBackDash", 100, 0, 0, Then(kJump, 0, {Bk, 0, Bk}), M::AirBackDash, -1, -1,
     Reaction::None},
    {"AirJump", 100, 0, 0, Then(kJump, 0, {U}), M::AirJumpUp, -1, -1, Reaction::None},
    {"StandA", 40, 0, 0, {A}, Bm::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, Bm::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 100, 0, 0, {B}, Bm::FarStandB, -1, -1, Reaction::Hit},
    {"StandC", 150, 0, 0, {C}, Bm::StandC, -1, -1, Reaction::Hit},  // three 40 px steps
    {"CrouchA", 40, 0, 0, {D | A}, Bm::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, Bm::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, Bm::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Then(kJump, 0, {A}), Bm::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Then(kJump, 0, {B}), Bm::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Then(kJump, 0, {C}), Bm::AirC, -1, -1, Reaction::Any},
    {"Throw", 20, 0, 0, {F | C}, Bm::ThrowToss, -1, -1, Reaction::Hit},
    {"TargetA", 60, 0, 0, {D, DF, F | A}, Bm::TargetA, -1, -1, Reaction::Hit},
    {"TargetB", 60, 0, 0, {D, DF, F | B}, Bm::TargetB, -1, -1, Reaction::Hit},
    {"TargetC", 60, 0, 600, {D, DF, F | C}, Bm::TargetC, -1, 500, Reaction::Hit},
    {"Charge", 100, 0, 0, {Dd}, Bm::Charge, -1, -1, Reaction::None},
    {"RisingA", 40, 0, 0, {F, D, DF | A}, Bm::RisingA, -1, -1, Reaction::Hit},
    {"RisingB", 40, 0, 0, {F, D, DF | B}, Bm::RisingB, -1, -1, Reaction::Hit},
    {"RisingC", 40, 0, 600, {F, D, DF | C}, Bm::RisingC, -1, 500, Reaction::Hit},
    {"StrikeA", 60, 0, 0, {Bk, DB, DF | A}, Bm::StrikeA, -1, -1, Reaction::Hit},
    {"StrikeB", 60, 0, 0, {Bk, DB, DF | B}, Bm::StrikeB, -1, -1, Reaction::Any},
    {"StrikeC", 60, 0, 600, {Bk, DB, DF | C}, Bm::StrikeC, -1, 500, Reaction::Hit},
    {"Stance", 100, 0, 0, kStance, Bm::Stance, -1, -1, Reaction::None},
    {"StanceLeap", 100, 0, 0, StanceThen(A), Bm::StanceLeap, -1, -1, Reaction::Hit},
    {"StanceThrow", 100, 0, 0, StanceThen(B), Bm::StanceThrow, -1, -1, Reaction::Any},
    {"StanceSteps", 150, 0, 0, StanceThen(C), Bm::StanceSteps, -1, -1, Reaction::Hit},
    {"StanceCharge", 100, 0, 0, StanceThen(Dd), Bm::StanceCharge, -1, -1, Reaction::None},
    {"StanceForward", 100, 0, 0, StanceThen(F | Dd), Bm::StanceForward, -1, -1, Reaction::None},
    {"StanceBack", 100, 0, 0, StanceThen(Bk | Dd), Bm::StanceBack, -1, -1, Reaction::None},
    {"StanceLeapHigh", 100, 0, 0, Then(kTwoCharges, 40, StanceThen(A)), Bm::StanceLeapHigh, -1,
     -1, Reaction::Hit},
    {"StanceStepsHigh", 150, 0, 0, Then(kTwoCharges, 40, StanceThen(C)), Bm::StanceStepsHigh,
     -1, -1, Reaction::Hit},
    {"StanceForwardHigh", 100, 0, 0, Then(kTwoCharges, 40, StanceThen(F | Dd)),
     Bm::StanceForwardHigh, -1, -1, Reaction::None},
    {"StanceBackHigh", 100, 0, 0, Then(kTwoCharges, 40, StanceThen(Bk | Dd)),
     Bm::StanceBackHigh, -1, -1, Reaction::None},
    {"BombSuper1", 40, 1500, 0, {D, DF, F, D, DF, F | A}, Bm::BombSuper1, 500, -1,
     Reaction::Hit},
    {"BombSuper2ByC", 77, 2500, 0, {D, DF, F, D, DF, F | C}, Bm::BombSuper2, 500, -1,
     Reaction::Hit},
    {"BombSuper3", 87, 3000, 0, {D, DF, F, D, DF, F | C}, Bm::BombSuper3, 0, -1, Reaction::Hit},
    {"HoverSuper1", 60, 1000, 0, {D, DB, Bk, D, DB, Bk | A}, Bm::HoverSuper1, 0, -1,
     Reaction::Any},
    {"HoverSuper2", 60, 2000, 0, {D, DB, Bk, D, DB, Bk | B}, Bm::HoverSuper2, 0, -1,
     Reaction::Any},
    {"HoverSuper3", 60, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, Bm::HoverSuper3, 0, -1,
     Reaction::Any},
    {"RushSuper", 100, 3000, 0, {C, D, DF, F, D, DF, F}, Bm::RushSuper, 0, -1, Reaction::Hit},
    // Below 3000 the same entries give no command; C is the standing C.
    {"NoRushBelow3000", 150, 2999, 0, {C, D, DF, F, D, DF, F}, Bm::StandC, -1, -1,
     Reaction::Hit},
};

// Without this the parameterised test has no cases to run. A row added to kRows is picked up by
// itself, but gtest requires unique parameter names made of letters, digits and underscores, so
// row names should keep that form, as BombSuper2ByC does.
INSTANTIATE_TEST_SUITE_P(Table, BastrelMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace
