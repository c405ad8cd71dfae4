// woldaneB's attacks started from scripted input in a real headless battle:
// the move that starts, its meter and boost cost and what it does to the
// opponent.
#include "tests/characters/move_table.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace btn = button;
namespace BM = WoldaneBMove;
namespace WM = WoldaneMove;

// These are bit masks joined with |, and forward is Right because the scripts are written for a
// fighter facing right. D is the down direction, while the D button is Dd.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

using move_table::Reaction;
using move_table::Row;

class WoldaneBMoves : public WoldaneTest, public ::testing::WithParamInterface<Row> {};

// Unlike the selection table, a row here feeds raw input through a battle, so recognition,
// selection and the attack itself must all work for it to pass.
TEST_P(WoldaneBMoves, StartsFromInputWithItsCostAndEffect) {
  const Row& r = GetParam();
  move_table::ExpectRow(r, move_table::RunRow(WoldaneBBattle::Pair(), Folder(), r, 600));
}

// The script is taken by value, so the shared prefixes below stay unchanged when a row extends
// them.
std::vector<uint8_t> Then(std::vector<uint8_t> v, std::initializer_list<uint8_t> then) {
  v.insert(v.end(), then);
  return v;
}
// Two forward taps with a neutral entry between them, the second held so that the dash is running
// when a row adds its button. The prefixes must stay above kRows: they are initialised in order of
// definition, and kRows copies them.
const std::vector<uint8_t> kDash = {0, F, 0, F, F, F, F, F};
// The nine neutral entries after the up tap let the fighter leave the ground before the attack is
// entered.
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// D takes off, and the 27 neutral entries give the rise time before the shot. A row using this
// needs at least 500 boost to get into flight.
const std::vector<uint8_t> kFly = {Dd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0,  0, 0, 0, 0, 0, 0, 0, 0, 0};

// After the name come the distance, the starting meter and the starting boost, then the script and
// the move. The next two figures differ in kind: the first is the meter left over, the second the
// boost spent, and -1 states no amount. Runners2 starts with 2500 meter and keeps 500, so it costs
// 2000, while GrabShot spends 500 of its 600 boost. Runners2 and Runners3 share one script, and
// only the meter decides between them.
const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, WM::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, WM::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, WM::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, WM::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, WM::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, WM::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 60, 0, 0, {D | C}, WM::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Then(kJump, {A}), WM::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Then(kJump, {B}), WM::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Then(kJump, {C}), WM::AirC, -1, -1, Reaction::Any},
    {"AirForwardC", 40, 0, 0, Then(kJump, {F | C}), WM::AirForwardC, -1, -1, Reaction::Any},
    // The carriers hurl the opponent.
    {"Throw", 20, 0, 0, {F | C}, WM::ThrowLaunch, -1, -1, Reaction::Hit},
    {"DashA", 160, 0, 0, Then(kDash, {F | A}), WM::DashA, -1, -1, Reaction::Any},
    {"DashB", 160, 0, 0, Then(kDash, {F | B}), WM::DashB, -1, -1, Reaction::Any},
    {"DashC", 160, 0, 0, Then(kDash, {F | C}), WM::DashC, -1, -1, Reaction::Any},
    // The flight is paid tick by tick, not at its start.
    {"Flight", 100, 0, 600, {Dd}, BM::Hover, -1, 0, Reaction::None},
    // The standing shots hang 55 px ahead.
    {"ShotA", 60, 0, 0, {D, DF, F | A}, BM::ShotA, -1, -1, Reaction::Hit},
    {"ShotB", 60, 0, 0, {D, DF, F | B}, BM::ShotB, -1, -1, Reaction::Hit},
    {"GrabShot", 100, 0, 600, {D, DF, F | C}, BM::GrabShot, -1, 500, Reaction::Hit},
    {"WaveA", 60, 0, 0, {D, DB, Bk | A}, BM::WaveA, -1, -1, Reaction::Hit},
    {"WaveB", 160, 0, 0, {D, DB, Bk | B}, BM::WaveB, -1, -1, Reaction::Hit},
    {"ChainWave", 120, 0, 600, {D, DB, Bk | C}, BM::ChainWave, -1, 500, Reaction::Hit},
    {"BounceA", 120, 0, 0, {Bk, DB, DF | A}, BM::BounceA, -1, -1, Reaction::Hit},
    {"BounceB", 120, 0, 0, {Bk, DB, DF | B}, BM::BounceB, -1, -1, Reaction::Hit},
    {"BounceC", 120, 0, 0, {Bk, DB, DF | C}, BM::BounceC, -1, -1, Reaction::Any},
    {"Quake", 40, 0, 0, {F, D, DF | A}, BM::Quake, -1, -1, Reaction::Hit},
    {"QuakeBoost", 40, 0, 600, {F, D, DF | C}, BM::QuakeBoost, -1, 500, Reaction::Hit},
    {"AirShotA", 100, 0, 0, Then(kJump, {D, DF, F | A}), BM::AirShotA, -1, -1, Reaction::Any},
    {"AirShotB", 100, 0, 0, Then(kJump, {D, DF, F | B}), BM::AirShotB, -1, -1, Reaction::Any},
    {"AirGrabShot", 100, 0, 600, Then(kJump, {D, DF, F | C}), BM::AirGrabShot, -1, 500,
     Reaction::Any},
    {"FlightShot", 100, 0, 600, Then(kFly, {D, DF, F | A}), BM::AirShotA, -1, -1, Reaction::Any},
    {"Runners1", 100, 1000, 0, {D, DF, F, D, DF, F | A}, BM::Runners1, 0, -1, Reaction::Hit},
    {"Runners2", 100, 2500, 0, {D, DF, F, D, DF, F | C}, BM::Runners2, 500, -1, Reaction::Hit},
    {"Runners3", 100, 3000, 0, {D, DF, F, D, DF, F | C}, BM::Runners3, 0, -1, Reaction::Hit},
    {"Drop1", 100, 1000, 0, {F, Bk, DB, DF | A}, BM::Drop1, 0, -1, Reaction::Hit},
    {"Drop2", 100, 2000, 0, {F, Bk, DB, DF | B}, BM::Drop2, 0, -1, Reaction::Hit},
    {"Drop3", 100, 3000, 0, {F, Bk, DB, DF | C}, BM::Drop3, 0, -1, Reaction::Hit},
    {"Leap", 80, 3000, 0, {C, 0, B, F, A, 0, A}, BM::Leap, 0, -1, Reaction::Any},
};

// Each row becomes a test of its own, so a failing move does not hide the result of the others.
INSTANTIATE_TEST_SUITE_P(Table, WoldaneBMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace
