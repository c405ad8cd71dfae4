// woldane's and woldaneB's attacks started from scripted input in a real
// headless battle: the move that starts, its meter and boost cost and what
// it does to the opponent. The normals are woldane's in both classes;
// woldaneB's C attacks add a jump cancel on a hit.
#include "tests/characters/move_table.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace btn = button;
namespace WM = WoldaneMove;
namespace BM = WoldaneBMove;

// Forward is written as Right and back as Left, so the input rows are meant for a fighter who
// faces right. D is the down direction here; the button D is Dd.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
// A diagonal is two direction bits in one byte. Buttons are added in the same way, so DF | A is
// down, right and A in the same step of the input.
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

using move_table::Reaction;
using move_table::Row;

// One fixture class per fighter, so that each can be given its own tables while kNormals goes to
// both.
class WoldaneMoves : public WoldaneTest, public ::testing::WithParamInterface<Row> {};
class WoldaneBMoves : public WoldaneTest, public ::testing::WithParamInterface<Row> {};

// RunRow plays the row's input in a battle of two woldanes, and ExpectRow compares what came of it
// with the row. Unlike the selection tests, the input passes through the recognition first, so a
// row fails if either stage breaks.
TEST_P(WoldaneMoves, StartsFromInputWithItsCostAndEffect) {
  const Row& r = GetParam();
  move_table::ExpectRow(r, move_table::RunRow(WoldaneBattle::Pair(), Folder(), r, 600));
}
// Differs from woldane's test only in the pair that fights, so the same row can be held against
// both classes.
TEST_P(WoldaneBMoves, StartsFromInputWithItsCostAndEffect) {
  const Row& r = GetParam();
  move_table::ExpectRow(r, move_table::RunRow(WoldaneBBattle::Pair(), Folder(), r, 600));
}

// Appends the attack to a lead-in. The vector is taken by value, so the shared constants stay as
// they are: Then(kJump, {F | C}) returns the ten entries of kJump followed by F | C, eleven in
// all.
std::vector<uint8_t> Then(std::vector<uint8_t> v, std::initializer_list<uint8_t> then) {
  v.insert(v.end(), then);
  return v;
}
// Forward, neutral, forward is the double tap that starts a dash; the further F entries keep
// forward held while it gets going. The three lead-ins must stay above the tables: these vectors
// are filled at start-up in the order of their definition, and the tables copy them through Then.
const std::vector<uint8_t> kDash = {0, F, 0, F, F, F, F, F};
// Up for one entry, then nothing, so that the fighter has left the ground when the attack comes.
// Pressed too early, the same buttons would give a standing move.
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0};
// The same idea for the flight: one press of D, then a wait before the motion. The rows built on
// it expect the air version, AirTrapA for woldane and AirShotA for woldaneB.
const std::vector<uint8_t> kFly = {Dd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                   0,  0, 0, 0, 0, 0, 0, 0, 0, 0};

// Run by both fighters, so a changed row has to hold for woldaneB too. The second column is the
// distance, and it decides some of the moves: B gives CloseStandB at 40 and FarStandB at 90, on
// either side of the limit of 70. F | C throws at 20, while C without a direction stays StandC
// even at 30, inside throwing range.
const Row kNormals[] = {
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
    // The carrier group hurls the opponent.
    {"Throw", 20, 0, 0, {F | C}, WM::ThrowLaunch, -1, -1, Reaction::Hit},
    {"DashA", 160, 0, 0, Then(kDash, {F | A}), WM::DashA, -1, -1, Reaction::Any},
    {"DashB", 160, 0, 0, Then(kDash, {F | B}), WM::DashB, -1, -1, Reaction::Any},
    {"DashC", 160, 0, 0, Then(kDash, {F | C}), WM::DashC, -1, -1, Reaction::Any},
};

// Motions are spelled one direction per entry with the button on the last: {D, DF, F | A} is the
// "2 3 6A" of the scan table, code 10, and starts TrapA. The third column is the meter at the
// start, and the supers name what is left of it: Charge2 starts with 2500 and leaves 500, so level
// 2 costs 2000.
const Row kRows[] = {
    {"Flight", 100, 0, 0, {Dd}, WM::Hover, -1, -1, Reaction::None},
    {"TrapA", 100, 0, 0, {D, DF, F | A}, WM::TrapA, -1, -1, Reaction::Hit},
    {"TrapB", 100, 0, 0, {D, DF, F | B}, WM::TrapB, -1, -1, Reaction::Any},
    {"SeekerBoost", 100, 0, 600, {D, DF, F | C}, WM::SeekerBoost, -1, 500, Reaction::Hit},
    {"BurstA", 60, 0, 0, {D, DB, Bk | A}, WM::BurstA, -1, -1, Reaction::Hit},
    {"BurstB", 160, 0, 0, {D, DB, Bk | B}, WM::BurstB, -1, -1, Reaction::Hit},
    {"MarchBoost", 120, 0, 600, {D, DB, Bk | C}, WM::MarchBoost, -1, 500, Reaction::Hit},
    {"BoltsA", 120, 0, 0, {Bk, DB, DF | A}, WM::BoltsA, -1, -1, Reaction::Hit},
    {"BoltsB", 120, 0, 0, {Bk, DB, DF | B}, WM::BoltsB, -1, -1, Reaction::Hit},
    {"BoltsC", 120, 0, 0, {Bk, DB, DF | C}, WM::BoltsC, -1, -1, Reaction::Any},
    {"Quake", 40, 0, 0, {F, D, DF | A}, WM::Quake, -1, -1, Reaction::Hit},
    {"QuakeBoost", 40, 0, 600, {F, D, DF | C}, WM::QuakeBoost, -1, 500, Reaction::Hit},
    {"AirTrapA", 100, 0, 0, Then(kJump, {D, DF, F | A}), WM::AirTrapA, -1, -1, Reaction::Any},
    {"AirTrapB", 100, 0, 0, Then(kJump, {D, DF, F | B}), WM::AirTrapB, -1, -1, Reaction::Any},
    {"AirSeekerBoost", 100, 0, 600, Then(kJump, {D, DF, F | C}), WM::AirSeekerBoost, -1, 500,
     Reaction::Any},
    {"AirField", 60, 0, 0, Then(kJump, {D, DB, Bk | A}), WM::AirField, -1, -1, Reaction::Any},
    {"FlightTrap", 100, 0, 0, Then(kFly, {D, DF, F | A}), WM::AirTrapA, -1, -1, Reaction::Any},
    {"Charge1", 100, 1000, 0, {D, DF, F, D, DF, F | A}, WM::Charge1, 0, -1, Reaction::Hit},
    {"Charge2", 100, 2500, 0, {D, DF, F, D, DF, F | C}, WM::Charge2, 500, -1, Reaction::Hit},
    {"Charge3", 100, 3000, 0, {D, DF, F, D, DF, F | C}, WM::Charge3, 0, -1, Reaction::Hit},
    {"Capture1", 100, 1000, 0, {F, Bk, DB, DF | A}, WM::Capture1, 0, -1, Reaction::Hit},
    {"Capture2", 100, 2000, 0, {F, Bk, DB, DF | B}, WM::Capture2, 0, -1, Reaction::Hit},
    {"Capture3", 100, 3000, 0, {F, Bk, DB, DF | C}, WM::Capture3, 0, -1, Reaction::Hit},
    {"Leap", 80, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, WM::Leap, 0, -1, Reaction::Any},
    // The pillars stand 15 px below the ground line: the sample balls miss.
    {"Pillar", 100, 3000, 0, {Bk, F, DF, DB | C}, WM::Pillar, 0, -1, Reaction::Any},
    // Below 3000 the code 132 starts nothing: C with down held is 206.
    {"NoPillarAt2999", 100, 2999, 0, {Bk, F, DF, DB | C}, WM::CrouchC, -1, -1, Reaction::Any},
};

// woldaneB's own: the paid flight, its shots, waves and bouncing shots; the
// supers are woldane's.
const Row kWoldaneBRows[] = {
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

// The move after one tick of `move` in its frame 1 with up held and the
// attack's result `result`.
template <typename Arena>
uint16_t AfterUpIn(const std::string& folder, uint16_t move, int32_t result) {
  Arena a(folder);
  auto& w = a.w();
  // Started directly, without input, so the test does not depend on distance or on the selection
  // of the C attacks.
  a.Start(move);
  // Waits until the move has left its frame 0, so the result below is set in an attack that is
  // under way.
  a.BothUntil([&] { return w.frame > 0; });
  // Written by hand instead of landing a real hit, which lets the test try every result with the
  // same timing. It has to come after the wait, directly before the tick that is to read it.
  w.attackResult = result;
  // Negative is up, the direction that asks for the jump.
  w.inputY = -1;
  a.Both();
  return w.moveNumber;
}

// woldaneB's standing and crouching C jump-cancel on a hit or any higher
// result, not on guard; woldane's never do.
TEST_F(WoldaneTest, OnlyWoldaneBsCAttacksJumpCancelOnAHit) {
  // Both halves of the rule sit in one table: woldaneB's rows look for the limit between results,
  // woldane's show that the result which cancels for woldaneB does nothing there.
  struct Case {
    bool woldaneB;
    uint16_t move;
    int32_t result;
    bool jumps;
  };
  namespace R = AttackResult;
  // Guarded and Hit lie on the two sides of the limit, and Clashed and Countered stand for the
  // results above it. Woldane's rows need only Hit.
  const Case cases[] = {
      {true, WM::StandC, R::Guarded, false},  {true, WM::StandC, R::Hit, true},
      {true, WM::StandC, R::Clashed, true},   {true, WM::CrouchC, R::Guarded, false},
      {true, WM::CrouchC, R::Hit, true},      {true, WM::CrouchC, R::Countered, true},
      {false, WM::StandC, R::Hit, false},     {false, WM::CrouchC, R::Hit, false},
  };
  for (const Case& c : cases) {
    // The class is known only at run time, but the arena is a template argument, so both versions
    // are compiled and the flag picks one.
    const uint16_t after = c.woldaneB ? AfterUpIn<WoldaneBArena>(Folder(), c.move, c.result)
                                      : AfterUpIn<WoldaneArena>(Folder(), c.move, c.result);
    // Without a cancel the attack itself must still be running; ending up in some other move fails
    // as well.
    EXPECT_EQ(after, c.jumps ? MoveNumber::JumpUp : c.move)
        << (c.woldaneB ? "woldaneB " : "woldane ") << c.move << " on " << c.result;
  }
}

// The prefixes Normals and Table keep the two sets of this suite apart; two sets under one prefix
// would clash in googletest.
INSTANTIATE_TEST_SUITE_P(Normals, WoldaneMoves, ::testing::ValuesIn(kNormals),
                         move_table::RowName);
INSTANTIATE_TEST_SUITE_P(Table, WoldaneMoves, ::testing::ValuesIn(kRows), move_table::RowName);
// The same rows as woldane's normals, now fought by woldaneB. None of them holds up during a C
// attack, so the jump cancel does not get in their way.
INSTANTIATE_TEST_SUITE_P(Normals, WoldaneBMoves, ::testing::ValuesIn(kNormals),
                         move_table::RowName);
INSTANTIATE_TEST_SUITE_P(Table, WoldaneBMoves, ::testing::ValuesIn(kWoldaneBRows),
                         move_table::RowName);

}  // namespace
