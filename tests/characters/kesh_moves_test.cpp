// kesh's normals, specials and supers of both sets started from scripted
// input in a real headless battle: the move that starts, the meter left at
// a super's start, the boost its start takes and what it does to the
// opponent; no move of either set ends in the air in a ground pose.
#include "tests/characters/kesh_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace kesh_fixture;
using move_table::Reaction;
using move_table::Row;
namespace btn = button;
namespace K = KeshMove;

// Forward is Right throughout because the rows are written for side 0 facing right; facing left
// the same motions would have to be mirrored.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
// D already means the down direction here, so the fourth button is Dd. Directions and buttons are
// bits of one input byte, which is why a row can press both at once, as in D | A.
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

// A jump, then `motion` in the air.
std::vector<uint8_t> InTheAir(const std::vector<uint8_t>& motion) {
  // The number of entries from the start of the jump to the first entry of the motion. A shorter
  // lead risks giving the motion while still on the ground, where the same button starts a ground
  // normal instead of the air one.
  constexpr size_t kJump = 12;
  std::vector<uint8_t> in(kJump + motion.size(), 0);
  // Up is held for two entries and the other ten stay empty, so the motion begins from a released
  // stick. For {Bk, DB, D | A} the result has 15 entries, with D | A at index 14.
  in[0] = in[1] = U;
  for (size_t i = 0; i < motion.size(); ++i) in[kJump + i] = motion[i];
  return in;
}
// A run, then `button` out of it.
std::vector<uint8_t> OutOfADash(uint8_t button) { return {0, F, 0, F, F, F, button}; }

// The int is the move set the row is played in. It travels beside the row because the same input
// starts different moves: A alone gives StandA in set 0 and StandA1 in set 1.
class KeshMoves : public KeshTest,
                  public ::testing::WithParamInterface<std::pair<int, Row>> {};

TEST_P(KeshMoves, StartFromInputWithTheirCostAndEffect) {
  const auto& [set, row] = GetParam();
  BattleSetup setup;
  setup.characterId[0] = setup.characterId[1] = kKeshId;
  // The init-capture copies the structured binding into a variable of the lambda's own; capturing
  // the binding directly is only allowed from C++20 on.
  const auto prepare = [set = set](class_fixture::ClassBattle& b) {
    // The cast is unchecked and holds only because characterId[0] is kesh above. Only side 0 is
    // given the set; the opponent's is left alone.
    static_cast<KeshCharacter*>(b.fighter[0])->moveSet = set;
  };
  move_table::ExpectRow(row, move_table::RunRow(setup, Folder(), row, 500, {}, prepare));
}

// Distance decides between some rows with the same button: B is CloseB at 40 and FarB at 90. A
// boosted special starts with 600 boost and must have 500 left. The dropping super follows the
// meter, not just the button: C with 2999 starts 304 and leaves 999, so it costs 2000, while C
// with 3000 starts 305 and leaves 0. Changing a row's meter can therefore change the expected move
// as well as the remainder.
const Row kSet0[] = {
    {"StandA", 40, 0, 0, {A}, K::StandA, -1, -1, Reaction::Hit},
    {"CloseB", 40, 0, 0, {B}, K::CloseB, -1, -1, Reaction::Hit},
    {"FarB", 90, 0, 0, {B}, K::FarB, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, K::StandC, -1, -1, Reaction::Hit},
    {"Lunge", 90, 0, 0, {F | B}, K::Lunge, -1, -1, Reaction::Any},
    {"CrouchA", 40, 0, 0, {D | A}, K::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, K::CrouchB, -1, -1, Reaction::Hit},
    {"Slide", 60, 0, 0, {D | C}, K::Slide, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, InTheAir({A}), K::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, InTheAir({B}), K::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, InTheAir({C}), K::AirC, -1, -1, Reaction::Any},
    {"Dive", 60, 0, 0, InTheAir({D | C}), K::Dive, -1, -1, Reaction::Any, -1, K::DiveLanding},
    {"Throw", 20, 0, 0, {Bk | C}, K::Throw, -1, -1, Reaction::Hit, -1, K::ThrowHold},
    {"DashA", 150, 0, 0, OutOfADash(A), K::DashA, -1, -1, Reaction::Any},
    {"DashB", 150, 0, 0, OutOfADash(B), 231, -1, -1, Reaction::Any},
    {"DashC", 150, 0, 0, OutOfADash(C), 232, -1, -1, Reaction::Any},
    {"DashDownA", 150, 0, 0, OutOfADash(D | A), 233, -1, -1, Reaction::Any},
    {"DashDownB", 150, 0, 0, OutOfADash(D | B), 234, -1, -1, Reaction::Any},
    {"DashDownC", 150, 0, 0, OutOfADash(D | C), K::DashDownC, -1, -1, Reaction::Any},
    {"RiseA", 40, 0, 0, {F, D, DF | A}, K::RiseA, -1, -1, Reaction::Hit, -1, K::RiseFall},
    {"RiseB", 40, 0, 0, {F, D, DF | B}, K::RiseB, -1, -1, Reaction::Hit, -1, K::RiseFall},
    {"RiseBoost", 40, 0, 600, {F, D, DF | C}, K::RiseBoost, -1, 500, Reaction::Hit, -1,
     K::RiseFall},
    {"Strike", 60, 0, 0, {D, DF, F | A}, K::Strike, -1, -1, Reaction::Any},
    {"StrikeBoost", 60, 0, 600, {D, DF, F | C}, K::StrikeBoost, -1, 500, Reaction::Any},
    {"HopA", 80, 0, 0, {D, DB, Bk | A}, K::HopA, -1, -1, Reaction::Any},
    {"HopB", 80, 0, 0, {D, DB, Bk | B}, K::HopB, -1, -1, Reaction::Any},
    {"HopBoost", 80, 0, 600, {D, DB, Bk | C}, K::HopBoost, -1, 500, Reaction::Any},
    {"DropSuper1", 60, 1000, 0, {D, DF, F, D, DF, F | A}, 303, 0, -1, Reaction::Any},
    {"DropSuper2ByC", 60, 2999, 0, {D, DF, F, D, DF, F | C}, 304, 999, -1, Reaction::Any},
    {"DropSuper3", 60, 3000, 0, {D, DF, F, D, DF, F | C}, 305, 0, -1, Reaction::Any},
    {"RapidSuper1", 40, 1000, 0, {D, DB, Bk, D, DB, Bk | A}, 309, 0, -1, Reaction::Hit},
    {"RapidSuper2", 40, 2000, 0, {D, DB, Bk, D, DB, Bk | B}, 310, 0, -1, Reaction::Hit},
    {"RapidSuper3", 60, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, 311, 0, -1, Reaction::Any},
    {"ChargeSuper", 80, 3000, 0, {F, Bk, DB, DF | C}, K::ChargeSuper, 0, -1, Reaction::Hit},
    {"SetSwitch", 80, 0, 0, {Dd}, K::SetSwitch, -1, -1, Reaction::None},
};

// The motions are shared with set 0 but lead elsewhere: down to forward with A is ShotA here and
// Strike there. Throw and SetSwitch keep one number in both sets, and HoverA is the same move from
// the ground and from the air. HoldSuper needs the full 3000 meter and the empty entry between its
// first B and A, since the command scan drops the sequence if A comes before an empty entry.
const Row kSet1[] = {
    {"StandA1", 40, 0, 0, {A}, K::StandA1, -1, -1, Reaction::Hit},
    {"StandB1", 40, 0, 0, {B}, K::StandB1, -1, -1, Reaction::Hit},
    {"StandC1", 40, 0, 0, {C}, K::StandC1, -1, -1, Reaction::Hit},
    {"CrouchA1", 40, 0, 0, {D | A}, K::CrouchA1, -1, -1, Reaction::Hit},
    {"CrouchB1", 30, 0, 0, {D | B}, K::CrouchB1, -1, -1, Reaction::Hit},
    {"CrouchC1", 40, 0, 0, {D | C}, K::CrouchC1, -1, -1, Reaction::Hit},
    {"AirA1", 40, 0, 0, InTheAir({A}), K::AirA1, -1, -1, Reaction::Any},
    {"AirB1", 40, 0, 0, InTheAir({B}), K::AirB1, -1, -1, Reaction::Any},
    {"AirC1", 40, 0, 0, InTheAir({C}), K::AirC1, -1, -1, Reaction::Any},
    {"Throw1", 20, 0, 0, {Bk | C}, K::Throw, -1, -1, Reaction::Hit, -1, K::ThrowHold},
    {"DashA1", 150, 0, 0, OutOfADash(A), K::DashA1, -1, -1, Reaction::Any},
    {"DashB1", 150, 0, 0, OutOfADash(B), 237, -1, -1, Reaction::Any},
    {"DashC1", 150, 0, 0, OutOfADash(C), 238, -1, -1, Reaction::Any},
    {"DashDownA1", 150, 0, 0, OutOfADash(D | A), 239, -1, -1, Reaction::Any},
    {"DashDownB1", 150, 0, 0, OutOfADash(D | B), 240, -1, -1, Reaction::Any},
    {"DashDownC1", 150, 0, 0, OutOfADash(D | C), K::DashDownC1, -1, -1, Reaction::Any},
    {"HoverA", 100, 0, 0, {Bk, DB, D | A}, K::HoverA, -1, -1, Reaction::Any},
    {"HoverB", 100, 0, 0, {Bk, DB, D | B}, K::HoverB, -1, -1, Reaction::Any},
    {"HoverBoost", 100, 0, 600, {Bk, DB, D | C}, K::HoverBoost, -1, 500, Reaction::Any},
    {"AirHover", 100, 0, 0, InTheAir({Bk, DB, D | A}), K::HoverA, -1, -1, Reaction::Any},
    {"ShotA", 120, 0, 0, {D, DF, F | A}, K::ShotA, -1, -1, Reaction::Hit},
    {"ShotB", 120, 0, 0, {D, DF, F | B}, K::ShotB, -1, -1, Reaction::Hit},
    {"ShotBoost", 120, 0, 600, {D, DF, F | C}, K::ShotBoost, -1, 500, Reaction::None},
    {"PillarA", 100, 0, 0, {D, DB, Bk | A}, K::PillarA, -1, -1, Reaction::Any},
    {"PillarB", 140, 0, 0, {D, DB, Bk | B}, K::PillarB, -1, -1, Reaction::Any},
    {"PillarC", 200, 0, 0, {D, DB, Bk | C}, K::PillarC, -1, -1, Reaction::Any},
    {"JumpSuper1", 120, 1000, 0, {D, DF, F, D, DF, F | A}, 306, 0, -1, Reaction::Any},
    {"JumpSuper2", 120, 2000, 0, {D, DF, F, D, DF, F | B}, 307, 0, -1, Reaction::Any},
    {"JumpSuper3", 120, 3000, 0, {D, DF, F, D, DF, F | C}, 308, 0, -1, Reaction::Any},
    {"VolleySuper1", 100, 1000, 0, {D, DB, Bk, D, DB, Bk | A}, 312, 0, -1, Reaction::Any},
    {"VolleySuper2", 100, 2000, 0, {D, DB, Bk, D, DB, Bk | B}, 313, 0, -1, Reaction::Any},
    {"VolleySuper3", 100, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, 314, 0, -1, Reaction::Any},
    {"HoldSuper", 40, 3000, 0, {B, 0, A, D, A, B}, K::HoldSuper, 0, -1, Reaction::Any},
    {"SetSwitchBack", 80, 0, 0, {Dd}, K::SetSwitch, -1, -1, Reaction::None},
};

// Joins the two tables into one parameter list, so a row added to either is tested without further
// changes. The number pushed with a row is written straight into moveSet, so it has to match the
// table the row comes from.
std::vector<std::pair<int, Row>> Both() {
  std::vector<std::pair<int, Row>> v;
  for (const Row& r : kSet0) v.push_back({0, r});
  for (const Row& r : kSet1) v.push_back({1, r});
  return v;
}

INSTANTIATE_TEST_SUITE_P(Table, KeshMoves, ::testing::ValuesIn(Both()),
                         [](const ::testing::TestParamInfo<std::pair<int, Row>>& i) {
                           // The row's name becomes the test's name, and googletest requires these
                           // to be unique within the suite and made of letters, digits and
                           // underscores. That is why a move present in both tables needs two
                           // names, such as Throw and Throw1.
                           return std::string(i.param.second.name);
                         });

}  // namespace
