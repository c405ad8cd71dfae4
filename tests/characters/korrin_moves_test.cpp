// korrin's normals, specials and supers started from scripted input in a
// real headless battle, with the item held (first set) and without it
// (second set): the move that starts, what it costs and what it does to the
// opponent.
#include "tests/characters/korrin_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace korrin_fixture;
using move_table::Reaction;
using move_table::Row;
using move_table::Then;
namespace btn = button;
namespace K = KorrinMove;

// Directions and buttons are bits that are or-ed into one input entry, and a plain 0 is an entry
// with nothing pressed. Forward is Right because korrin plays side 0, facing the opponent on the
// right.
constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
// The diagonals make up the motions: D, DF, F is a quarter circle forward (2 3 6) and Bk, DB, DF
// is the half circle (4 1 3), which passes no plain down. The button belongs in the entry of the
// last direction, since a button pressed one direction early does not complete the command.
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
// Dd is the D button, as D is already the down direction. In the tables below only PowerUp presses
// it.
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

// Runs the rows of kRows, with the item in hand. The two tables need a suite each, because
// GoogleTest runs every test of a suite with every value instantiated for it.
class KorrinMoves : public KorrinTest, public ::testing::WithParamInterface<Row> {};

TEST_P(KorrinMoves, StartsFromInputWithItsCostAndEffect) {
  move_table::ExpectRow(GetParam(), move_table::RunRow(KorrinSetup(), Folder(), GetParam(), 200));
}

// The same without the item, which lies far away.
class KorrinMovesWithoutItem : public KorrinTest, public ::testing::WithParamInterface<Row> {};

TEST_P(KorrinMovesWithoutItem, StartsFromInputWithItsCostAndEffect) {
  // Dropping the item also switches korrin to the second pattern set, which the expected moves of
  // these rows depend on.
  const auto drop = [](class_fixture::ClassBattle& b) {
    // The callback receives the base battle, so the fighter has to be cast. This holds because
    // KorrinSetup puts character id 0 on side 0.
    DropItem(*static_cast<KorrinCharacter*>(b.fighter[0]), 620);
  };
  move_table::ExpectRow(GetParam(),
                        move_table::RunRow(KorrinSetup(), Folder(), GetParam(), 200, {}, drop));
}

// Forward, neutral, forward is the double tap that starts the dash, and one more forward entry
// lets it run before the attack. Dash() reads this vector while the tables are being initialized,
// so it must stay defined above them.
const std::vector<uint8_t> kDash = {F, 0, F, F};
// Appends the attack entry to a copy: Dash(F | A) gives {F, 0, F, F, F | A}. Passing DF instead of
// F adds the down that selects the DashDown moves.
std::vector<uint8_t> Dash(uint8_t then) {
  std::vector<uint8_t> v = kDash;
  v.push_back(then);
  return v;
}
// Up, then eight neutral entries that leave time for the take-off, so that what follows meets
// korrin in the air. They also release up, which the air jump has to press anew. The forward air
// dash is refused too near the ground (30 up fails, 41 up works), so its row passes 3 to Then
// where the back dash passes 0. Like kDash, this must stay above the tables.
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0, 0};
// Appends one entry to a copy of the jump, so the button comes only after the neutral entries.
std::vector<uint8_t> Jump(uint8_t then) {
  std::vector<uint8_t> v = kJump;
  v.push_back(then);
  return v;
}

// The dashes and the air jump, the same in both sets.
#define KORRIN_DASH_ROWS(prefix)                                                               \
  {prefix "Dash", 200, 0, 0, {F, 0, F}, MoveNumber::Dash, -1, -1, Reaction::None},              \
      {prefix "BackDash", 100, 0, 0, {Bk, 0, Bk}, MoveNumber::BackDash, -1, -1, Reaction::None}, \
      {prefix "AirDash", 200, 0, 0, Then(kJump, 3, {F, 0, F}), MoveNumber::AirDash, -1, -1,     \
       Reaction::None},                                                                          \
      {prefix "AirBackDash", 100, 0, 0, Then(kJump, 0, {Bk, 0, Bk}), MoveNumber::AirBackDash,   \
       -1, -1, Reaction::None},                                                                  \
      {prefix "AirJump", 100, 0, 0, Then(kJump, 0, {U}), MoveNumber::AirJumpUp, -1, -1,          \
       Reaction::None}

// Each row gives the distance, the starting meter and boost, the input, the expected move, the two
// cost figures and the reaction. The meter figure is what remains: Quake1 starts with 1500 and
// keeps 500. Quake2ByC has 2500, too little for the third level, so C falls back to the second and
// again leaves 500. The boost figure is not a remainder: RisingBoost starts with 700 and has 500
// there, the same amount that BoostedRisingInTheAirPaysLater sees taken from 600. RushBoost and
// RushNoBoost share one input, and only the gauge, 600 or 300, decides between them.
const Row kRows[] = {
    // The first set: the item in hand.
    KORRIN_DASH_ROWS(""),
    {"StandA", 40, 0, 0, {A}, K::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, K::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, K::FarStandB, -1, -1, Reaction::None},
    {"StandC", 25, 0, 0, {C}, K::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, K::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, K::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 70, 0, 0, {D | C}, K::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, Jump(A), K::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, Jump(B), K::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, Jump(C), K::AirC, -1, -1, Reaction::Any},
    {"Throw", 20, 0, 0, {Bk | C}, K::ThrowFollow, -1, -1, Reaction::Hit},
    {"DashA", 50, 0, 0, Dash(F | A), K::DashA, -1, -1, Reaction::Hit},
    {"DashB", 50, 0, 0, Dash(F | B), K::DashB, -1, -1, Reaction::Hit},
    {"DashC", 50, 0, 0, Dash(F | C), K::DashC, -1, -1, Reaction::Hit},
    {"DashDownA", 50, 0, 0, Dash(DF | A), K::DashDownA, -1, -1, Reaction::Any},
    {"DashDownB", 50, 0, 0, Dash(DF | B), K::DashDownB, -1, -1, Reaction::Any},
    // C with down out of a dash is 235 only without the item.
    {"DashDownCHeld", 50, 0, 0, Dash(DF | C), K::DashC, -1, -1, Reaction::Any},
    {"GrabA", 30, 0, 0, {Bk, DB, DF | A}, K::GrabHold, -1, -1, Reaction::Any},
    {"GrabB", 30, 0, 0, {Bk, DB, DF | B}, K::GrabB, -1, -1, Reaction::Any},
    {"GrabC", 30, 0, 0, {Bk, DB, DF | C}, K::GrabC, -1, -1, Reaction::Any},
    {"RushA", 80, 0, 0, {D, DF, F | A}, K::RushA, -1, -1, Reaction::Hit},
    {"RushB", 80, 0, 0, {D, DF, F | B}, K::RushB, -1, -1, Reaction::Hit},
    {"RushBoost", 80, 0, 600, {D, DF, F | C}, K::RushBoost, -1, 500, Reaction::Hit},
    {"RushNoBoost", 80, 0, 300, {D, DF, F | C}, K::RushB, -1, -1, Reaction::Hit},
    {"RisingA", 40, 0, 0, {F, D, DF | A}, K::RisingA, -1, -1, Reaction::Hit},
    {"RisingB", 25, 0, 0, {F, D, DF | B}, K::RisingB, -1, -1, Reaction::Hit},
    {"RisingBoost", 40, 0, 700, {F, D, DF | C}, K::RisingBoost, -1, 500, Reaction::Hit},
    {"StrikeA", 40, 0, 0, {D, DB, Bk | A}, K::StrikeA, -1, -1, Reaction::Hit},
    {"StrikeB", 40, 0, 0, {D, DB, Bk | B}, K::StrikeB, -1, -1, Reaction::Hit},
    {"StrikeBoost", 40, 0, 600, {D, DB, Bk | C}, K::StrikeBoost, -1, 500, Reaction::Hit},
    {"Quake1", 40, 1500, 0, {D, DB, Bk, D, DB, Bk | A}, K::QuakeSuper1, 500, -1, Reaction::Hit},
    {"Quake2ByC", 40, 2500, 0, {D, DB, Bk, D, DB, Bk | C}, K::QuakeSuper2, 500, -1,
     Reaction::Hit},
    {"Quake3", 40, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, K::QuakeSuper3, 0, -1, Reaction::Hit},
    {"PowerUp", 40, 3000, 0, {Bk, DB, DF, Bk, DB, DF | Dd}, K::PowerUp, 0, -1, Reaction::Any},
    {"Hurl1", 60, 1000, 0, {Bk, DB, DF, Bk, DB, DF | A}, K::HurlSuper1, 0, -1, Reaction::Hit},
    {"Hurl2ByC", 60, 2500, 0, {Bk, DB, DF, Bk, DB, DF | C}, K::HurlSuper2, 500, -1,
     Reaction::Hit},
    {"Hurl3", 60, 3000, 0, {Bk, DB, DF, Bk, DB, DF | C}, K::HurlSuper3, 0, -1, Reaction::Hit},
};

// Several rows repeat an input of the first table to show that the set changes its result: a dash
// with DF | C gives DashDownC instead of DashC, and the half circle with C gives Grab instead of
// GrabC. AltNoQuake starts with a full 3000, so it is the lack of the item and not of meter that
// leaves A to the button rules. The three dash supers start with exactly their price, 1000, 2000
// and 3000, and end at 0.
const Row kRowsWithoutItem[] = {
    KORRIN_DASH_ROWS("Alt"),
    {"AltStandA", 40, 0, 0, {A}, K::StandA, -1, -1, Reaction::Hit},
    {"AltStandC", 40, 0, 0, {C}, K::StandC, -1, -1, Reaction::Hit},
    {"AltCrouchB", 40, 0, 0, {D | B}, K::CrouchB, -1, -1, Reaction::Hit},
    {"AltCrouchC", 40, 0, 0, {D | C}, K::CrouchC, -1, -1, Reaction::Hit},
    {"AltAirC", 40, 0, 0, Jump(C), K::AirC, -1, -1, Reaction::Any},
    {"AltDashB", 50, 0, 0, Dash(F | B), K::DashB, -1, -1, Reaction::Hit},
    {"AltDashDownB", 50, 0, 0, Dash(DF | B), K::DashDownB, -1, -1, Reaction::Any},
    {"AltDashDownC", 50, 0, 0, Dash(DF | C), K::DashDownC, -1, -1, Reaction::Any},
    {"AltThrow", 20, 0, 0, {Bk | C}, K::ThrowFollow, -1, -1, Reaction::Hit},
    // Half circle forward with C is the plain grab 250 here.
    {"AltGrabC", 30, 0, 0, {Bk, DB, DF | C}, K::Grab, -1, -1, Reaction::Any},
    {"AltDashSuper1", 60, 1000, 0, {D, DF, F, D, DF, F | A}, K::DashSuper1, 0, -1,
     Reaction::Hit},
    {"AltDashSuper2", 60, 2000, 0, {D, DF, F, D, DF, F | B}, K::DashSuper2, 0, -1,
     Reaction::Hit},
    {"AltDashSuper3", 60, 3000, 0, {D, DF, F, D, DF, F | C}, K::DashSuper3, 0, -1,
     Reaction::Hit},
    // Without the item the specials of the first set start nothing: the
    // button rules take A.
    {"AltNoRush", 40, 0, 0, {D, DF, F | A}, K::StandA, -1, -1, Reaction::Hit},
    {"AltNoQuake", 40, 3000, 0, {D, DB, Bk, D, DB, Bk | A}, K::StandA, -1, -1, Reaction::Hit},
};

// Each row becomes a test of its own. GoogleTest requires the names from RowName to be unique
// within one instantiation and to hold only letters, digits and underscores, so new rows need
// names of that kind.
INSTANTIATE_TEST_SUITE_P(Table, KorrinMoves, ::testing::ValuesIn(kRows), move_table::RowName);
INSTANTIATE_TEST_SUITE_P(Table, KorrinMovesWithoutItem, ::testing::ValuesIn(kRowsWithoutItem),
                         move_table::RowName);

}  // namespace
