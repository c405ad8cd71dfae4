// quenla's moves started from scripted input in a real headless battle
// against a second quenla: the move that starts, what it costs and what it
// does to the opponent.
#include "tests/characters/move_table.h"
#include "tests/characters/quenla_fixture.h"

namespace {

using namespace quenla_fixture;
using namespace quenla_fixture::keys;
namespace Q = QuenlaMove;

using move_table::Reaction;
using move_table::Row;

class QuenlaMoves : public QuenlaTest, public ::testing::WithParamInterface<Row> {};

TEST_P(QuenlaMoves, StartFromInputWithTheirCostAndEffect) {
  const Row& r = GetParam();
  move_table::ExpectRow(r, move_table::RunRow(QuenlaBattle::Against(), Folder(), r, 250));
}

// The jump and the dash hop in frames of input (3 ticks each): the hop is in
// the air from its 5th frame and past its frame 6 from about the 14th.
const std::vector<uint8_t> kJumpThen = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
std::vector<uint8_t> JumpThen(uint8_t press) {
  std::vector<uint8_t> v = kJumpThen;
  v.push_back(press);
  return v;
}
std::vector<uint8_t> DashThen(uint8_t press) {
  std::vector<uint8_t> v = {0, F, 0, F};
  v.insert(v.end(), 13, 0);
  v.push_back(press);
  return v;
}

const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, Q::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, Q::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, Q::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, Q::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, Q::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, Q::CrouchB, -1, -1, Reaction::Hit},
    {"SlideC", 80, 0, 0, {D | C}, Q::SlideC, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {F | C}, Q::Throw, -1, -1, Reaction::Hit, -1, Q::ThrowLeap},
    {"AirA", 40, 0, 0, JumpThen(A), Q::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, JumpThen(B), Q::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, JumpThen(C), Q::AirC, -1, -1, Reaction::Any},
    {"DashA", 150, 0, 0, DashThen(A), Q::DashA, -1, -1, Reaction::Any},
    {"DashB", 150, 0, 0, DashThen(B), Q::DashB, -1, -1, Reaction::Any},
    {"DashC", 150, 0, 0, DashThen(C), Q::DashC, -1, -1, Reaction::Any},
    {"GrabRushA", 80, 0, 0, {Bk, DB, DF | A}, Q::GrabRushA, -1, -1, Reaction::Hit, -1,
     Q::RushThrow},
    {"GrabRushB", 80, 0, 0, {Bk, DB, DF | B}, Q::GrabRushB, -1, -1, Reaction::Hit, -1,
     Q::RushThrow},
    {"GrabRushBoost", 80, 0, 600, {Bk, DB, DF | C}, Q::GrabRushBoost, -1, 500, Reaction::Hit,
     -1, Q::RushThrowBoost},
    {"GrabRushCNoBoost", 80, 0, 300, {Bk, DB, DF | C}, Q::GrabRushB, -1, -1, Reaction::Hit,
     -1, Q::RushThrow},
    {"LeapA", 60, 0, 0, {D, DF, F | A}, Q::LeapA, -1, -1, Reaction::Any},
    {"LeapB", 120, 0, 0, {D, DF, F | B}, Q::LeapB, -1, -1, Reaction::Any},
    {"LeapBoost", 100, 0, 600, {D, DF, F | C}, Q::LeapBoost, -1, 500, Reaction::Hit},
    {"RisingA", 40, 0, 0, {F, D, DF | A}, Q::RisingA, -1, -1, Reaction::Hit},
    {"RisingB", 40, 0, 0, {F, D, DF | B}, Q::RisingB, -1, -1, Reaction::Hit},
    {"RisingBoost", 40, 0, 600, {F, D, DF | C}, Q::RisingBoost, -1, 500, Reaction::Hit},
    {"WallJumpA", 100, 0, 0, {D, DB, Bk | A}, Q::WallJumpA, -1, -1, Reaction::Any},
    {"WallJumpC", 100, 0, 0, {D, DB, Bk | C}, Q::WallJumpC, -1, -1, Reaction::Any},
    {"WallJumpThrow", 100, 0, 0, {D, DB, Bk | B}, Q::WallJumpThrow, -1, -1, Reaction::Any},
    {"RushSuper1", 60, 1500, 0, {D, DB, Bk, DF, F, A}, Q::RushSuper1, 500, -1, Reaction::Hit},
    {"RushSuper2ByC", 60, 2500, 0, {D, DB, Bk, DF, F, C}, Q::RushSuper2, 500, -1, Reaction::Hit},
    {"RushSuper3", 60, 3000, 0, {D, DB, Bk, DF, F, C}, Q::RushSuper3, 0, -1, Reaction::Hit},
    // The rising catches take only an airborne opponent: against one that
    // stands they rise, fall and cost their meter all the same.
    {"RisingCatch1", 60, 1500, 0, {F, Bk, DB, DF | A}, Q::RisingCatch1, 500, -1, Reaction::None},
    {"RisingCatch2ByC", 60, 2500, 0, {F, Bk, DB, DF | C}, Q::RisingCatch2, 500, -1,
     Reaction::None},
    {"RisingCatch3", 60, 3000, 0, {F, Bk, DB, DF | C}, Q::RisingCatch3, 0, -1, Reaction::None},
    {"LeapingCatch", 100, 3000, 0, {Bk, DB, DF, UF, DF | C}, Q::LeapingCatch, 0, -1,
     Reaction::Hit, -1, Q::Finale},
    {"CloseCatch", 40, 3000, 0, {Bk, DB, DF, UF, DF | C}, Q::CloseCatch, 0, -1, Reaction::Hit,
     -1, Q::Finale},
    // The button with the final forward gives 160 + button, which starts
    // nothing: the button then starts a standing normal.
    {"Code162StartsNoSuper", 40, 3000, 0, {D, DB, Bk, DF, F | C}, Q::StandC, -1, -1,
     Reaction::Any},
    // Below 1000 the motion is no 172; its last entries are a quarter circle
    // forward with C: 12, the B leap without boost.
    {"NoMeterNoSuper", 120, 999, 0, {D, DB, Bk, DF, F, C}, Q::LeapB, -1, -1, Reaction::Any},
};

INSTANTIATE_TEST_SUITE_P(Table, QuenlaMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace
