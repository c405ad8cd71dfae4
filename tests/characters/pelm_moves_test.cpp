// pelm's moves started from scripted input in a real headless battle: the
// move that starts, what it costs and what it does to the opponent.
#include "tests/characters/move_rows.h"
#include "tests/characters/pelm_fixture.h"

namespace {

using namespace pelm_fixture;
namespace btn = button;

// Fixed screen directions: F is forward and Bk back only for a fighter that faces right, so the
// rows below depend on that facing.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

using move_rows::Reaction;
using move_rows::Row;

// PelmTest already supplies the gtest Test base, so only the parameter interface is mixed in;
// TestWithParam would bring a second Test base.
class PelmMoves : public PelmTest, public ::testing::WithParamInterface<Row> {};

// Builds a new battle for each row, so meters, life and positions left by one move cannot affect
// the next. RunRow plays the row and ExpectRow compares the outcome with it.
TEST_P(PelmMoves, StartsFromInputWithItsCostAndEffect) {
  const Row& r = GetParam();
  BattleSetup setup;
  setup.characterId[0] = 1;
  setup.characterId[1] = 13;
  PelmBattle battle(setup, Folder());
  // Stops here on a failed load, since the battle's pelm pointers are then null.
  ASSERT_TRUE(battle.Ok());
  move_rows::ExpectRow(r, move_rows::RunRow(battle, r, 150));
}

// The numbers before the input are the gap, super meter and boost gauge at the start; the two
// after the move are the meter and gauge expected afterwards, with -1 where a row states no
// amount. RisingShotBoost goes from 600 to 100, a cost of 500, while 300 with the same input falls
// back to RisingShot. The double motion with C likewise depends on the meter: 2500 gives
// ShotSuper2 and leaves 500, 3000 gives ShotSuper3 and leaves 0. A gap of 40 or 90 decides between
// the close and far B.
const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, PelmMove::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, PelmMove::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, PelmMove::FarStandB, -1, -1, Reaction::None},
    {"StandC", 30, 0, 0, {C}, PelmMove::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, PelmMove::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, PelmMove::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, PelmMove::CrouchC, -1, -1, Reaction::Hit},
    {"ForwardB", 40, 0, 0, {F | B}, PelmMove::ForwardB, -1, -1, Reaction::Hit},
    {"ForwardC", 40, 0, 0, {F | C}, PelmMove::ForwardC, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {Bk | C}, PelmMove::ThrowHold, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, {U, 0, 0, 0, 0, 0, 0, 0, 0, A}, PelmMove::AirA, -1, -1, Reaction::Any},
    {"DiveC", 40, 0, 0, {U, 0, 0, 0, 0, 0, 0, 0, 0, D | C}, PelmMove::DiveC, -1, -1,
     Reaction::Hit},
    {"RisingShot", 40, 0, 0, {F, D, DF | A}, PelmMove::RisingShot, -1, -1, Reaction::Hit},
    {"RisingShotBoost", 40, 0, 600, {F, D, DF | C}, PelmMove::RisingShotBoost, -1, 100,
     Reaction::Hit},
    {"RisingShotNoBoost", 40, 0, 300, {F, D, DF | C}, PelmMove::RisingShot, -1, -1,
     Reaction::Hit},
    {"SpinA", 40, 0, 0, {D, DB, Bk | A}, PelmMove::SpinA, -1, -1, Reaction::Hit},
    {"SpinB", 70, 0, 0, {D, DB, Bk | B}, PelmMove::SpinB, -1, -1, Reaction::Any},
    {"SpinBoost", 40, 0, 700, {D, DB, Bk | C}, PelmMove::SpinBoost, -1, 200, Reaction::Hit},
    {"RushA", 80, 0, 0, {D, DF, F | A}, PelmMove::RushA, -1, -1, Reaction::Hit},
    {"RushB", 80, 0, 0, {D, DF, F | B}, PelmMove::RushB, -1, -1, Reaction::Hit},
    {"RushBoost", 80, 0, 600, {D, DF, F | C}, PelmMove::RushBoost, -1, 100, Reaction::Hit},
    {"ShotSuper1", 100, 1500, 0, {D, DB, Bk, D, DB, Bk | A}, PelmMove::ShotSuper1, 500, -1,
     Reaction::Hit},
    {"ShotSuper2ByC", 100, 2500, 0, {D, DB, Bk, D, DB, Bk | C}, PelmMove::ShotSuper2, 500, -1,
     Reaction::Hit},
    {"ShotSuper3", 100, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, PelmMove::ShotSuper3, 0, -1,
     Reaction::Hit},
    {"Shockwave1", 40, 1000, 0, {F, Bk, DB, DF | A}, PelmMove::ShockwaveSuper1, 0, -1,
     Reaction::Hit},
    {"Shockwave2", 40, 2000, 0, {F, Bk, DB, DF | B}, PelmMove::ShockwaveSuper2, 0, -1,
     Reaction::Hit},
    {"Shockwave3", 40, 3000, 0, {F, Bk, DB, DF | C}, PelmMove::ShockwaveSuper3, 0, -1,
     Reaction::Hit},
    {"Charge1", 60, 1200, 0, {D, DF, F, D, DF, F | A}, PelmMove::ChargeSuper1, 200, -1,
     Reaction::Hit},
    {"Charge2", 60, 2000, 0, {D, DF, F, D, DF, F | B}, PelmMove::ChargeSuper2, 0, -1,
     Reaction::Hit},
    {"Charge3", 60, 3000, 0, {D, DF, F, D, DF, F | C}, PelmMove::ChargeSuper3, 0, -1,
     Reaction::Hit},
    {"FinalSuper", 60, 3000, 0, {A, 0, A, Bk, B, C}, PelmMove::FinalSuper, 0, -1, Reaction::Hit},
    // Below 1000 the same entries complete forward, down, down-forward: 20.
    {"NoMeterNoSuper", 40, 999, 0, {D, DF, F, D, DF, F | A}, PelmMove::RisingShot, -1, -1,
     Reaction::Hit},
};

// Names each test after its row, so a failure shows the move instead of an index. gtest requires
// these names to be unique, non-empty and made of letters, digits and underscores, which a new row
// must respect.
INSTANTIATE_TEST_SUITE_P(Table, PelmMoves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return i.param.name; });

}  // namespace
