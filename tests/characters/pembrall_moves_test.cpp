// pembrall's normals, specials and supers started from scripted input in a
// real headless battle: the move that starts, the meter left at a super's
// start, and what the move does to the opponent.
#include "tests/characters/move_table.h"
#include "tests/characters/pembrall_fixture.h"

namespace {

using namespace pembrall_fixture;
using move_table::Reaction;
using move_table::Row;
namespace btn = button;
namespace P = PembrallMove;

// Fixed screen directions that do not flip with the fighter, so motions built from F and Bk read
// as forward and back only while the fighter faces right.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
// Buttons are bits of one frame's input. F | A presses both in one frame, as ShotA's row does,
// while F, A takes two frames, as CarrySuper1's row does.
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// A jump, then `motion` in the air.
std::vector<uint8_t> InTheAir(const std::vector<uint8_t>& motion) {
  constexpr size_t kJump = 13;  // up for two frames, then the rise
  // Zero-filled, so the 11 frames between the jump input and the motion hold nothing and cannot
  // add a direction to it. InTheAir({Bk, DB, D | A}) gives 16 entries, with the button in entry
  // 15.
  std::vector<uint8_t> in(kJump + motion.size(), 0);
  in[0] = in[1] = U;
  for (size_t i = 0; i < motion.size(); ++i) in[kJump + i] = motion[i];
  return in;
}

// Parameterized by row, so each row runs and fails as a test of its own.
class PembrallMoves : public PembrallTest, public ::testing::WithParamInterface<Row> {};

TEST_P(PembrallMoves, StartFromInputWithTheirCostAndEffect) {
  BattleSetup setup;
  setup.characterId[0] = setup.characterId[1] = kPembrallId;
  // The row is used twice: RunRow takes it to play the battle, then ExpectRow holds the outcome
  // against the same row.
  move_table::ExpectRow(GetParam(), move_table::RunRow(setup, Folder(), GetParam(), 400));
}

// After the name come the gap, super meter and boost at the start, then the input, the expected
// move, the meter and boost left, and the reaction. Rows that state no amount left carry -1. The
// gap can choose the move: B alone gives CloseStandB at 40 but FarStandB at 90. So can the gauges:
// C after the shot motion gives ShotB at boost 300, but at 600 it gives ShotBoost and leaves 500.
// CarrySuper2ByC and CarrySuper3 share one input, and 2500 or 3000 meter decides between them.
const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, P::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, P::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, P::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 25, 0, 0, {C}, P::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, P::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, P::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, P::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, InTheAir({A}), P::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, InTheAir({B}), P::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, InTheAir({C}), P::AirC, -1, -1, Reaction::Any},
    {"Throw", 20, 0, 0, {Bk | C}, P::ThrowFollow, -1, -1, Reaction::Hit},
    {"ShotA", 100, 0, 0, {D, DF, F | A}, P::ShotA, -1, -1, Reaction::Hit},
    {"ShotB", 100, 0, 0, {D, DF, F | B}, P::ShotB, -1, -1, Reaction::Hit},
    {"ShotCWithoutBoost", 100, 0, 300, {D, DF, F | C}, P::ShotB, -1, -1, Reaction::Hit},
    {"ShotBoost", 100, 0, 600, {D, DF, F | C}, P::ShotBoost, -1, 500, Reaction::Hit},
    {"CarryA", 60, 0, 0, {Bk, DB, DF | A}, P::CarryA, -1, -1, Reaction::Hit},
    {"CarryB", 60, 0, 0, {Bk, DB, DF | B}, P::CarryB, -1, -1, Reaction::Hit},
    {"CarryBoost", 60, 0, 700, {Bk, DB, DF | C}, P::CarryBoost, -1, 500, Reaction::Hit},
    {"Counter", 60, 0, 0, {D, DB, Bk | A}, P::Counter, -1, -1, Reaction::None},
    {"DiveA", 60, 0, 0, InTheAir({Bk, DB, D | A}), P::DiveA, -1, -1, Reaction::Any},
    {"DiveB", 60, 0, 0, InTheAir({Bk, DB, D | B}), P::DiveB, -1, -1, Reaction::Any},
    {"DiveBoost", 60, 0, 600, InTheAir({Bk, DB, D | C}), P::DiveBoost, -1, 500, Reaction::Any},
    {"DashPunch", 60, 0, 0, {F, D, DF | A}, P::DashPunch, -1, -1, Reaction::Hit},
    {"LeapB", 60, 0, 0, {F, D, DF | B}, P::LeapB, -1, -1, Reaction::Any},
    {"LeapBoost", 60, 0, 600, {F, D, DF | C}, P::LeapBoost, -1, 500, Reaction::Any},
    {"AirShotA", 100, 0, 0, InTheAir({D, DF, F | A}), P::AirShotA, -1, -1, Reaction::Any},
    {"AirShotB", 100, 0, 0, InTheAir({D, DF, F | B}), P::AirShotB, -1, -1, Reaction::Any},
    {"AirShotC", 100, 0, 0, InTheAir({D, DF, F | C}), P::AirShotC, -1, -1, Reaction::Any},
    {"CarrySuper1", 60, 1500, 0, {D, DB, Bk, DF, F, A}, P::CarrySuper1, 500, -1, Reaction::Hit},
    {"CarrySuper2ByC", 60, 2500, 0, {D, DB, Bk, DF, F, C}, P::CarrySuper2, 500, -1,
     Reaction::Hit},
    {"CarrySuper3", 60, 3000, 0, {D, DB, Bk, DF, F, C}, P::CarrySuper3, 0, -1, Reaction::Hit},
    {"Barrage1", 100, 1000, 0, {D, DB, Bk, D, DB, Bk | A}, P::Barrage1, 0, -1, Reaction::Hit},
    {"Barrage2", 100, 2000, 0, {D, DB, Bk, D, DB, Bk | B}, P::Barrage2, 0, -1, Reaction::Hit},
    {"Barrage3", 100, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, P::Barrage3, 0, -1, Reaction::Hit},
    {"SuperThrow1", 20, 1000, 0, {Bk, DB, DF, Bk, DB, DF | A}, P::SuperThrowHold1, 0, -1,
     Reaction::Hit},
    {"SuperThrow2", 20, 2000, 0, {Bk, DB, DF, Bk, DB, DF | B}, P::SuperThrowHold2, 0, -1,
     Reaction::Hit},
    {"SuperThrow3", 20, 3000, 0, {Bk, DB, DF, Bk, DB, DF | C}, P::SuperThrowHold3, 0, -1,
     Reaction::Hit},
    {"DropAndPin", 60, 3000, 0, {D, 0, A, D, 0, B}, P::Pin, 0, -1, Reaction::Hit},
    // Below 1000 the supers' motions give the specials whose motion they end with.
    {"NoMeterNoSuper", 60, 999, 0, {D, DB, Bk, DF, F, A}, P::ShotA, -1, -1, Reaction::Any},
};

// A row added to the table becomes a test with no change here. GoogleTest requires the names
// RowName returns to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, PembrallMoves, ::testing::ValuesIn(kRows), move_table::RowName);

}  // namespace
