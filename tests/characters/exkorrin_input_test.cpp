// EXkorrin's input side on the real class and its sample data: the command
// scans (what a history gives, by mode and meter) and the move selection
// (what a command, the buttons and the fighter's state start).
#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;
namespace X = ExkorrinMove;
namespace M = MoveNumber;

// Two tables drive these tests, joined by the command number: the scan rows turn a typed history
// into a command, and the selection rows start from such a number and expect a move. The scans
// share one battle, while the selection is parameterized and builds a new battle for each row. In
// both, the mode is part of the row, because the same input or command can give different results
// with and without the item.
class ExkorrinInput : public ExkorrinTest {};

TEST_F(ExkorrinInput, ScansGiveTheFirstCommandByModeAndMeter) {
  // The last digit of a result follows the button, 0 for A, 1 for B and 2 for C: "2 1 4B" gives
  // 31. A refused super falls through to the shorter motion at its end, so "2 1 4 2 1 4C" gives
  // 112 at 1000 meter but 32 at 999.
  const korrin_shared::ModeScanCase cases[] = {
      {"150 before the half circle", 0, {"4 1 3 4 1 3A", 0, 1, 150}},
      {"110 in mode 0", 0, {"2 1 4 2 1 4C", 1000, 1, 112}},
      // In mode 1 the scan never leaves its first state: the quarter circle.
      {"no 110 in mode 1", 1, {"2 1 4 2 1 4C", 3000, 1, 32}},
      {"no 110 below 1000", 0, {"2 1 4 2 1 4C", 999, 1, 32}},
      // 100 in both modes (the forward-down-down-forward inside comes later).
      {"100 in mode 0", 0, {"2 3 6 2 3 6C", 1000, 1, 102}},
      {"100 in mode 1", 1, {"2 3 6 2 3 6C", 1000, 1, 102}},
      {"no 100 below 1000", 1, {"2 3 6 2 3 6C", 999, 1, 22}},
      // 40 is scanned before 30.
      {"back down back down over the quarter circle back", 0, {"4 1 2 1 4A", 0, 1, 40}},
      {"quarter circle back", 0, {"2 1 4B", 0, 1, 31}},
  };
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  korrin_shared::ExpectScans(*b.k, cases);
}

// Fields a row leaves out keep the defaults of SelectCase. A row where nothing may start expects
// the move the fighter is already in: Stand, Fall, or AirGrab for the refused cancel. Limits are
// tested from both sides, as with B at gap 69 (201) and 70 (202), or 153 at meter 2999 and 3000.
// Command 12 without boost is not refused but gives AirGrab instead of Rush.
const korrin_shared::SelectCase kSelect[] = {
    {.name = "152 at 2500 starts 309", .command = 152, .meter = 2500, .expected = X::ItemSuper2},
    {.name = "151 at 2500 starts 309", .command = 151, .meter = 2500, .expected = X::ItemSuper2},
    {.name = "150 at 2500 starts 308", .command = 150, .meter = 2500, .expected = X::ItemSuper1},
    {.name = "152 at 999 nothing", .command = 152, .meter = 999, .expected = M::Stand},
    {.name = "153 below 3000 nothing", .command = 153, .meter = 2999, .expected = M::Stand},
    {.name = "153 at 3000", .command = 153, .meter = 3000, .expected = X::PowerUp},
    {.name = "102 at 3000 in mode 1", .command = 102, .meter = 3000, .own = {.mode = 1},
     .expected = X::RushSuper3},
    {.name = "102 in mode 0 nothing", .command = 102, .meter = 3000, .expected = M::Stand},
    {.name = "112 in mode 1 nothing", .command = 112, .meter = 3000, .own = {.mode = 1},
     .expected = M::Stand},
    {.name = "150 in mode 1 nothing", .command = 150, .meter = 3000, .own = {.mode = 1},
     .expected = M::Stand},
    {.name = "super cancel of a hit", .command = 150, .move = X::AirGrab, .result = 3,
     .meter = 1000, .expected = X::ItemSuper1},
    {.name = "no super cancel of a guard", .command = 150, .move = X::AirGrab, .result = 2,
     .meter = 1000, .expected = X::AirGrab},
    {.name = "72 in mode 0", .command = 72, .expected = X::GrabC},
    {.name = "71 in mode 0", .command = 71, .expected = X::GrabB},
    {.name = "72 in mode 1", .command = 72, .own = {.mode = 1}, .expected = X::Throw},
    {.name = "71 in mode 1", .command = 71, .own = {.mode = 1}, .expected = X::Throw},
    {.name = "70", .command = 70, .own = {.mode = 1}, .expected = X::Throw},
    {.name = "12 with boost", .command = 12, .boost = 600, .expected = X::Rush},
    {.name = "12 without boost", .command = 12, .expected = X::AirGrab},
    {.name = "22 on the ground", .command = 22, .boost = 600, .expected = X::Break},
    {.name = "22 in the air", .command = 22, .move = M::Fall, .y = -50, .boost = 600,
     .own = {.newFrame = 9, .moveVar2 = 1}, .expected = X::Break},
    {.name = "air 20 airborne", .command = 20, .move = M::Fall, .y = -50, .own = {.newFrame = 9},
     .expected = X::HoldLaunch},
    {.name = "air dash at 35 refused", .command = 1, .move = M::Fall, .y = -35,
     .expected = M::Fall},
    {.name = "air dash at 41", .command = 1, .move = M::Fall, .y = -41, .expected = M::AirDash},
    {.name = "B at 69", .gap = 69, .buttons = 0b010, .expected = 201},
    {.name = "B at 70", .gap = 70, .buttons = 0b010, .expected = 202},
    {.name = "air C", .move = M::Fall, .y = -50, .buttons = 0b100, .expected = 209},
};

class ExkorrinSelect : public ExkorrinTest,
                       public ::testing::WithParamInterface<korrin_shared::SelectCase> {};

TEST_P(ExkorrinSelect, StartsTheMoveOfItsRow) {
  const korrin_shared::SelectCase& c = GetParam();
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  // Sets up what the shared row code cannot know about this class. The callback receives a
  // CommonFighter, so the mode is written through b.k, which has the full type.
  korrin_shared::ExpectSelect(b, c, [&](CommonFighter& k) {
    b.k->itemDropped = c.own.mode;
    // The grab's cancel level keeps the supers out unless its hit lets
    // them in.
    k.patternTable[X::AirGrab].cancelLevel = 9;
  });
}

// No name generator is given, so the tests are numbered by row, and inserting a row shifts the
// numbers of those after it.
INSTANTIATE_TEST_SUITE_P(Table, ExkorrinSelect, ::testing::ValuesIn(kSelect));

}  // namespace
