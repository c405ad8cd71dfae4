// torvesk's attacks started from scripted input in a real headless battle:
// the move that starts, its meter and what it does to the opponent.
#include "tests/characters/move_table.h"
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace TM = TorveskMove;

// Forward is Right and back is Left only while torvesk faces right; facing left, the same entries
// would mirror every motion.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

using move_table::Reaction;
using move_table::Row;

// The table row is the test parameter, so each row runs as a test of its own and a failing row
// leaves the others running.
class TorveskMoves : public TorveskTest, public ::testing::WithParamInterface<Row> {};

TEST_P(TorveskMoves, StartsFromInputWithItsCostAndEffect) {
  const Row& r = GetParam();
  // Both sides are torvesks, so the reaction a row expects is that of a torvesk struck by its own
  // class.
  move_table::ExpectRow(r, move_table::RunRow(TorveskBattle::Pair(), Folder(), r, 200));
}

// A dash is two separate taps: the leading 0 makes the first F a new press and the 0 between them
// ends it. The extra F holds forward for one more entry before the attack. Dash(D | A) plays 0, F,
// 0, F, F, D | A, so forward is left only on the entry that attacks.
constexpr uint8_t kDashIn[] = {0, F, 0, F, F};
std::vector<uint8_t> Dash(uint8_t attack) {
  std::vector<uint8_t> v(std::begin(kDashIn), std::end(kDashIn));
  v.push_back(attack);
  return v;
}
// The neutral entries give the fighter time to leave the ground, so that what follows starts an
// air move, and they release up, so that a second U is a new press for the air jump. The vector is
// filled at run time and Jump() copies it while kRows is being initialised, so it has to stay
// defined above kRows.
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0};
std::vector<uint8_t> Jump(std::initializer_list<uint8_t> then) {
  std::vector<uint8_t> v = kJump;
  v.insert(v.end(), then);
  return v;
}

// One input can lead to different moves, and then the gap or the meter decides. B at gap 40 is
// CloseStandB and at 90 FarStandB; the double motion with C is RushHold2 from 2500 meter, leaving
// 500, and RushHold3 from 3000, leaving 0. The throw and rush rows expect the hold itself, so
// their gaps must be small enough for the catch to succeed.
const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, TM::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, TM::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, TM::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, TM::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, TM::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, TM::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, TM::CrouchC, -1, -1, Reaction::Hit},
    {"ForwardB", 40, 0, 0, {F | B}, TM::ForwardB, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {Bk | C}, TM::ThrowHold, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Jump({A}), TM::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Jump({B}), TM::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Jump({C}), TM::AirC, -1, -1, Reaction::Any},
    {"DashA", 120, 0, 0, Dash(F | A), TM::DashA, -1, -1, Reaction::Any},
    {"DashB", 120, 0, 0, Dash(F | B), TM::DashB, -1, -1, Reaction::Any},
    {"DashC", 120, 0, 0, Dash(F | C), TM::DashC, -1, -1, Reaction::Any},
    {"DashDownA", 120, 0, 0, Dash(D | A), TM::DashDownA, -1, -1, Reaction::Any},
    {"DashDownB", 120, 0, 0, Dash(D | B), TM::DashDownB, -1, -1, Reaction::Any},
    {"DashDownC", 120, 0, 0, Dash(D | C), TM::DashDownC, -1, -1, Reaction::Any},
    {"RisingA", 40, 0, 0, {F, D, DF | A}, TM::RisingA, -1, -1, Reaction::Hit},
    {"RisingB", 40, 0, 0, {F, D, DF | B}, TM::RisingB, -1, -1, Reaction::Hit},
    {"RisingBoost", 40, 0, 600, {F, D, DF | C}, TM::RisingBoost, -1, 500, Reaction::Hit},
    // From the top of an air jump: the longest fall of the rising strikes.
    {"RisingAFromAirJump", 40, 0, 0, Jump({U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, D, DF | A}),
     TM::RisingA, -1, -1, Reaction::Any},
    {"RisingBFromAirJump", 40, 0, 0, Jump({U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, F, D, DF | B}),
     TM::RisingB, -1, -1, Reaction::Any},
    {"MineA", 100, 100, 0, {D, DB, Bk | A}, TM::MineA, -1, -1, Reaction::Any, 50},
    {"MineB", 100, 100, 0, {D, DB, Bk | B}, TM::MineB, -1, -1, Reaction::Any, 50},
    {"MineC", 100, 100, 0, {D, DB, Bk | C}, TM::MineC, -1, -1, Reaction::Any, 50},
    {"AirMineC", 100, 100, 0, Jump({D, DB, Bk | C}), TM::AirMineC, -1, -1, Reaction::Any, 50},
    {"SummonA", 100, 0, 0, {D, DF, F | A}, TM::SummonA, -1, -1, Reaction::Hit},
    {"SummonB", 100, 0, 0, {D, DF, F | B}, TM::SummonB, -1, -1, Reaction::Any},
    {"SummonBoost", 100, 0, 700, {D, DF, F | C}, TM::SummonBoost, -1, 500, Reaction::Any},
    {"LeapA", 60, 0, 0, {Bk, DB, DF | A}, TM::LeapA, -1, -1, Reaction::Hit},
    {"LeapB", 60, 0, 0, {Bk, DB, DF | B}, TM::LeapB, -1, -1, Reaction::Hit},
    {"LeapBoost", 60, 0, 600, {Bk, DB, DF | C}, TM::LeapBoost, -1, 500, Reaction::Hit},
    {"Rush1", 60, 1000, 0, {D, DF, F, D, DF, F | A}, TM::RushHold1, 0, -1, Reaction::Hit},
    {"Rush2", 60, 2500, 0, {D, DF, F, D, DF, F | C}, TM::RushHold2, 500, -1, Reaction::Hit},
    {"Rush3", 60, 3000, 0, {D, DF, F, D, DF, F | C}, TM::RushHold3, 0, -1, Reaction::Hit},
    {"MineSuperB", 100, 1000, 0, {D, DB, Bk, D, DB, Bk | B}, TM::MineSuperB, 0, -1,
     Reaction::Any},
    {"MineSuperA", 100, 1000, 0, {D, DB, Bk, D, DB, Bk | A}, TM::MineSuperA, 0, -1,
     Reaction::Any},
    {"MineSuperC", 100, 1000, 0, {D, DB, Bk, D, DB, Bk | C}, TM::MineSuperC, 0, -1,
     Reaction::Any},
    // Below 1000 the same entries complete forward, down, down-forward: 20.
    {"NoMeterNoRush", 40, 999, 0, {D, DF, F, D, DF, F | A}, TM::RisingA, -1, -1, Reaction::Hit},
};

// GoogleTest needs parameter names that are unique within the suite and made of letters, digits
// and underscores, which is why the row names have no spaces.
INSTANTIATE_TEST_SUITE_P(Table, TorveskMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace
