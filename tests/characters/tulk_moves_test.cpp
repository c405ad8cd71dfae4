// tulk's attacks started from scripted input in a real headless battle: the
// move that starts, its meter or boost and what it does to the opponent.
#include "tests/characters/move_table.h"
#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace T = TulkMove;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t DF = Dn | F, DB = Dn | Bk;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, D = btn::D;

using move_table::Reaction;
using move_table::Row;

class TulkMoves : public TulkTest, public ::testing::WithParamInterface<Row> {};

TEST_P(TulkMoves, StartsFromInputWithItsCostAndEffect) {
  const Row& r = GetParam();
  move_table::ExpectRow(r, move_table::RunRow(TulkPair(), Folder(), r, 300));
}

std::vector<uint8_t> Then(std::vector<uint8_t> first, std::initializer_list<uint8_t> then) {
  first.insert(first.end(), then);
  return first;
}
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0};
// Up, then an air jump at the top of the jump.
const std::vector<uint8_t> kAirJump = {U, U, U, U, U, U, U, U, U, U, U, U, U, U, 0, U, 0, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The companion summoned, and time for the summon to end.
const std::vector<uint8_t> kSummon = {D, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 0};
const std::vector<uint8_t> kQcb = {Dn, DB, Bk, Dn, DB};

const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, T::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, T::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, T::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, T::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {Dn | A}, T::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {Dn | B}, T::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {Dn | C}, T::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Then(kJump, {A}), T::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Then(kJump, {B}), T::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Then(kJump, {C}), T::AirC, -1, -1, Reaction::Any},
    {"ForwardA", 40, 0, 0, {F | A}, T::ForwardA, -1, -1, Reaction::Hit},
    {"ForwardB", 40, 0, 0, {F | B}, T::ForwardB, -1, -1, Reaction::Hit},
    {"ForwardC", 40, 0, 0, {F | C}, T::ForwardC, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {Bk | C}, T::ThrowHold, -1, -1, Reaction::Hit},
    // C while the hop is more than 10 px up.
    {"HopC", 300, 0, 0, Then({0, F, 0, F}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                             0, 0, 0, 0, 0, 0, 0, C}),
     T::HopC, -1, -1, Reaction::Any},
    {"AirStrike", 60, 0, 0, Then(kJump, {F, Dn, DF | A}), T::AirStrike, -1, -1, Reaction::Any},
    {"PoweredAirStrike", 60, 0, 600, Then(kJump, {F, Dn, DF | C}), T::PoweredAirStrike, -1, 500,
     Reaction::Any},
    // From the top of an air jump: the longest fall of the air strikes.
    {"AirStrikeFromAirJump", 60, 0, 0, Then(kAirJump, {F, Dn, DF | A}), T::AirStrike, -1, -1,
     Reaction::Any},
    {"PoweredAirStrikeFromAirJump", 60, 0, 600, Then(kAirJump, {F, Dn, DF | C}),
     T::PoweredAirStrike, -1, 500, Reaction::Any},
    // The charges count as guarded from their first tick: they never strike.
    {"ChargeA", 60, 0, 0, {Bk, DB, Dn | A}, T::ChargeA, -1, -1, Reaction::None},
    {"ChargeB", 60, 0, 0, {Bk, DB, Dn | B}, T::ChargeB, -1, -1, Reaction::None},
    {"PoweredCharge", 60, 0, 600, {Bk, DB, Dn | C}, T::PoweredCharge, -1, 500, Reaction::Any},
    {"CallA", 80, 0, 0, {Dn, DB, Bk | A}, T::CallA, -1, -1, Reaction::Hit},
    {"CallB", 160, 0, 0, {Dn, DB, Bk | B}, T::CallB, -1, -1, Reaction::Hit},
    {"PoweredCall", 40, 0, 600, {Dn, DB, Bk | C}, T::PoweredCall, -1, 500, Reaction::Hit},
    {"Summon", 100, 0, 0, {D}, T::Summon, -1, -1, Reaction::None},
    {"Rush1", 60, 1000, 0, {Dn, DF, F, Dn, DF, F | A}, T::RushBeating1, 0, -1, Reaction::Hit},
    {"Rush2", 60, 2500, 0, {Dn, DF, F, Dn, DF, F | C}, T::RushBeating2, 500, -1, Reaction::Hit},
    {"Rush3", 60, 3000, 0, {Dn, DF, F, Dn, DF, F | C}, T::RushBeating3, 0, -1, Reaction::Hit},
    {"Empower", 100, 3000, 0, {Dn, DF, F, Dn, DF, F | D}, T::Empower, 0, -1, Reaction::None},
    // The companion's supers pay through its super form, at its first update.
    {"CompanionSuper1", 90, 1000, 0, Then(kSummon, {Dn, DB, Bk, Dn, DB, Bk | A}),
     T::CompanionSuper1, 0, -1, Reaction::Any},
    {"CompanionSuper2", 90, 2000, 0, Then(kSummon, {Dn, DB, Bk, Dn, DB, Bk | B}),
     T::CompanionSuper2, 0, -1, Reaction::Any},
    {"CompanionSuper3", 90, 3000, 0, Then(kSummon, {Dn, DB, Bk, Dn, DB, Bk | C}),
     T::CompanionSuper3, 0, -1, Reaction::Any},
    // Without the companion the motion starts nothing; its new A goes on to
    // the buttons.
    {"NoCompanionNoSuper", 90, 3000, 0, {Dn, DB, Bk, Dn, DB, Bk | A}, T::StandA, -1, -1,
     Reaction::Any},
};

INSTANTIATE_TEST_SUITE_P(Table, TulkMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace
