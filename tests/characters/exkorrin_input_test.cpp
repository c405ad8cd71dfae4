// EXkorrin's input side on the real class and its sample data: the command
// scans (what a history gives, by mode and meter) and the move selection
// (what a command, the buttons and the fighter's state start).
#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;
namespace X = ExkorrinMove;
namespace M = MoveNumber;

class ExkorrinInput : public ExkorrinTest {};

TEST_F(ExkorrinInput, ScansGiveTheFirstCommandByModeAndMeter) {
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

const korrin_shared::SelectCase kSelect[] = {
    {"152 at 2500 starts 309", 0, 2500, 0, M::Stand, 0, 0, 152, 0, X::ItemSuper2, 0, 0},
    {"151 at 2500 starts 309", 0, 2500, 0, M::Stand, 0, 0, 151, 0, X::ItemSuper2, 0, 0},
    {"150 at 2500 starts 308", 0, 2500, 0, M::Stand, 0, 0, 150, 0, X::ItemSuper1, 0, 0},
    {"152 at 999 nothing", 0, 999, 0, M::Stand, 0, 0, 152, 0, M::Stand, 0, 0},
    {"153 below 3000 nothing", 0, 2999, 0, M::Stand, 0, 0, 153, 0, M::Stand, 0, 0},
    {"153 at 3000", 0, 3000, 0, M::Stand, 0, 0, 153, 0, X::PowerUp, 0, 0},
    {"102 at 3000 in mode 1", 1, 3000, 0, M::Stand, 0, 0, 102, 0, X::RushSuper3, 0, 0},
    {"102 in mode 0 nothing", 0, 3000, 0, M::Stand, 0, 0, 102, 0, M::Stand, 0, 0},
    {"112 in mode 1 nothing", 1, 3000, 0, M::Stand, 0, 0, 112, 0, M::Stand, 0, 0},
    {"150 in mode 1 nothing", 1, 3000, 0, M::Stand, 0, 0, 150, 0, M::Stand, 0, 0},
    {"super cancel of a hit", 0, 1000, 0, X::AirGrab, 3, 0, 150, 0, X::ItemSuper1, 0, 0},
    {"no super cancel of a guard", 0, 1000, 0, X::AirGrab, 2, 0, 150, 0, X::AirGrab, 0, 0},
    {"72 in mode 0", 0, 0, 0, M::Stand, 0, 0, 72, 0, X::GrabC, 0, 0},
    {"71 in mode 0", 0, 0, 0, M::Stand, 0, 0, 71, 0, X::GrabB, 0, 0},
    {"72 in mode 1", 1, 0, 0, M::Stand, 0, 0, 72, 0, X::Throw, 0, 0},
    {"71 in mode 1", 1, 0, 0, M::Stand, 0, 0, 71, 0, X::Throw, 0, 0},
    {"70", 1, 0, 0, M::Stand, 0, 0, 70, 0, X::Throw, 0, 0},
    {"12 with boost", 0, 0, 600, M::Stand, 0, 0, 12, 0, X::Rush, 0, 0},
    {"12 without boost", 0, 0, 0, M::Stand, 0, 0, 12, 0, X::AirGrab, 0, 0},
    {"22 on the ground", 0, 0, 600, M::Stand, 0, 0, 22, 0, X::Break, 0, 0},
    {"22 in the air", 0, 0, 600, M::Fall, 0, -50, 22, 0, X::Break, 9, 1},
    {"air 20 airborne", 0, 0, 0, M::Fall, 0, -50, 20, 0, X::HoldLaunch, 9, 0},
    {"air dash at 35 refused", 0, 0, 0, M::Fall, 0, -35, 1, 0, M::Fall, 0, 0},
    {"air dash at 41", 0, 0, 0, M::Fall, 0, -41, 1, 0, M::AirDash, 0, 0},
    {"B at 69", 0, 0, 0, M::Stand, 0, 0, 99, 0b010, 201, 0, 0, 69},
    {"B at 70", 0, 0, 0, M::Stand, 0, 0, 99, 0b010, 202, 0, 0, 70},
    {"air C", 0, 0, 0, M::Fall, 0, -50, 99, 0b100, 209, 0, 0},
};

class ExkorrinSelect : public ExkorrinTest,
                       public ::testing::WithParamInterface<korrin_shared::SelectCase> {};

TEST_P(ExkorrinSelect, StartsTheMoveOfItsRow) {
  const korrin_shared::SelectCase& c = GetParam();
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  korrin_shared::ExpectSelect(b, c, [&](CommonFighter& k) {
    b.k->itemDropped = c.mode;
    // The grab's cancel level keeps the supers out unless its hit lets
    // them in.
    k.patternTable[X::AirGrab].cancelLevel = 9;
  });
}

INSTANTIATE_TEST_SUITE_P(Table, ExkorrinSelect, ::testing::ValuesIn(kSelect));

}  // namespace
