// EXkorrin's input side on the real class and its sample data: the command
// scans (what a history gives, by mode and meter) and the move selection
// (what a command, the buttons and the fighter's state start).
#include <memory>

#include "tests/characters/exkorrin_fixture.h"

namespace {

using namespace exkorrin_fixture;
namespace X = ExkorrinMove;
namespace M = MoveNumber;

// History entries of a fighter facing right.
constexpr uint8_t F = 0x01, Bk = 0x02, D = 0x04;
constexpr uint8_t DF = D | F, DB = D | Bk;
constexpr uint8_t A = 0x10, B = 0x20, C = 0x40;

class ExkorrinInput : public ExkorrinTest {};

TEST_F(ExkorrinInput, ScansGiveTheFirstCommandByModeAndMeter) {
  struct Case {
    const char* name;
    int32_t mode;
    int16_t meter;
    std::vector<uint8_t> history;
    int16_t command;
  };
  const Case cases[] = {
      {"150 before the half circle", 0, 0, {Bk, DB, DF, Bk, DB, DF | A}, 150},
      {"110 in mode 0", 0, 1000, {D, DB, Bk, D, DB, Bk | C}, 112},
      // In mode 1 the scan never leaves its first state: the quarter circle.
      {"no 110 in mode 1", 1, 3000, {D, DB, Bk, D, DB, Bk | C}, 32},
      {"no 110 below 1000", 0, 999, {D, DB, Bk, D, DB, Bk | C}, 32},
      // 100 in both modes (the forward-down-down-forward inside comes later).
      {"100 in mode 0", 0, 1000, {D, DF, F, D, DF, F | C}, 102},
      {"100 in mode 1", 1, 1000, {D, DF, F, D, DF, F | C}, 102},
      {"no 100 below 1000", 1, 999, {D, DF, F, D, DF, F | C}, 22},
      // 40 is scanned before 30.
      {"back down back down over the quarter circle back", 0, 0, {Bk, DB, D, DB, Bk | A}, 40},
      {"quarter circle back", 0, 0, {D, DB, Bk | B}, 31},
  };
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  ExkorrinCharacter& k = *b.k;
  k.facing = 1;
  for (const Case& c : cases) {
    k.itemDropped = c.mode;
    k.superMeter = c.meter;
    for (uint8_t& e : k.inputHistory) e = 0;
    k.historyPos = 0;
    for (uint8_t e : c.history) k.inputHistory[k.historyPos++] = e;
    k.RecognizeCommand();
    EXPECT_EQ(k.command, c.command) << c.name;
  }
}

struct SelectCase {
  const char* name;
  int32_t mode;
  int16_t meter;
  double boost;
  uint16_t move;  // the current move, at frame 0
  int32_t result;  // its attackResult
  double y;
  int16_t command;
  uint8_t buttons;  // bit b: button b pressed
  double gap;
  uint16_t expected;
  uint16_t frame;  // the new move's frame
  int32_t moveVar2;
};

const SelectCase kSelect[] = {
    {"152 at 2500 starts 309", 0, 2500, 0, M::Stand, 0, 0, 152, 0, 100, X::ItemSuper2, 0, 0},
    {"151 at 2500 starts 309", 0, 2500, 0, M::Stand, 0, 0, 151, 0, 100, X::ItemSuper2, 0, 0},
    {"150 at 2500 starts 308", 0, 2500, 0, M::Stand, 0, 0, 150, 0, 100, X::ItemSuper1, 0, 0},
    {"152 at 999 nothing", 0, 999, 0, M::Stand, 0, 0, 152, 0, 100, M::Stand, 0, 0},
    {"153 below 3000 nothing", 0, 2999, 0, M::Stand, 0, 0, 153, 0, 100, M::Stand, 0, 0},
    {"153 at 3000", 0, 3000, 0, M::Stand, 0, 0, 153, 0, 100, X::PowerUp, 0, 0},
    {"102 at 3000 in mode 1", 1, 3000, 0, M::Stand, 0, 0, 102, 0, 100, X::RushSuper3, 0, 0},
    {"102 in mode 0 nothing", 0, 3000, 0, M::Stand, 0, 0, 102, 0, 100, M::Stand, 0, 0},
    {"112 in mode 1 nothing", 1, 3000, 0, M::Stand, 0, 0, 112, 0, 100, M::Stand, 0, 0},
    {"150 in mode 1 nothing", 1, 3000, 0, M::Stand, 0, 0, 150, 0, 100, M::Stand, 0, 0},
    {"super cancel of a hit", 0, 1000, 0, X::AirGrab, 3, 0, 150, 0, 100, X::ItemSuper1, 0, 0},
    {"no super cancel of a guard", 0, 1000, 0, X::AirGrab, 2, 0, 150, 0, 100, X::AirGrab, 0, 0},
    {"72 in mode 0", 0, 0, 0, M::Stand, 0, 0, 72, 0, 100, X::GrabC, 0, 0},
    {"71 in mode 0", 0, 0, 0, M::Stand, 0, 0, 71, 0, 100, X::GrabB, 0, 0},
    {"72 in mode 1", 1, 0, 0, M::Stand, 0, 0, 72, 0, 100, X::Throw, 0, 0},
    {"71 in mode 1", 1, 0, 0, M::Stand, 0, 0, 71, 0, 100, X::Throw, 0, 0},
    {"70", 1, 0, 0, M::Stand, 0, 0, 70, 0, 100, X::Throw, 0, 0},
    {"12 with boost", 0, 0, 600, M::Stand, 0, 0, 12, 0, 100, X::Rush, 0, 0},
    {"12 without boost", 0, 0, 0, M::Stand, 0, 0, 12, 0, 100, X::AirGrab, 0, 0},
    {"22 on the ground", 0, 0, 600, M::Stand, 0, 0, 22, 0, 100, X::Break, 0, 0},
    {"22 in the air", 0, 0, 600, M::Fall, 0, -50, 22, 0, 100, X::Break, 9, 1},
    {"air 20 airborne", 0, 0, 0, M::Fall, 0, -50, 20, 0, 100, X::HoldLaunch, 9, 0},
    {"air dash at 35 refused", 0, 0, 0, M::Fall, 0, -35, 1, 0, 100, M::Fall, 0, 0},
    {"air dash at 41", 0, 0, 0, M::Fall, 0, -41, 1, 0, 100, M::AirDash, 0, 0},
    {"B at 69", 0, 0, 0, M::Stand, 0, 0, 99, 0b010, 69, 201, 0, 0},
    {"B at 70", 0, 0, 0, M::Stand, 0, 0, 99, 0b010, 70, 202, 0, 0},
    {"air C", 0, 0, 0, M::Fall, 0, -50, 99, 0b100, 100, 209, 0, 0},
};

class ExkorrinSelect : public ExkorrinTest, public ::testing::WithParamInterface<SelectCase> {};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

TEST_P(ExkorrinSelect, StartsTheMoveOfItsRow) {
  const SelectCase& c = GetParam();
  ExkorrinBattle b(ExkorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(c.gap);
  ExkorrinCharacter& k = *b.k;
  k.itemDropped = c.mode;
  // The sample data's attacks cannot be cancelled in frame 0; the grab's
  // cancel level keeps the supers out unless its hit lets them in.
  k.patternTable[c.move].frames[0].frameFlags |= FrameFlags::Cancellable;
  k.patternTable[X::AirGrab].cancelLevel = 9;
  k.moveNumber = c.move;
  k.ResetMoveState();
  k.attackResult = c.result;
  k.y = c.y;
  k.superMeter = c.meter;
  k.boostGauge = c.boost;
  k.command = c.command;
  k.inputX = 0;
  k.inputY = 0;
  for (int i = 0; i < 4; ++i) k.buttonPressed[i] = (c.buttons >> i) & 1;
  k.StartMoveFromInput();
  EXPECT_EQ(k.moveNumber, c.expected);
  EXPECT_EQ(k.frame, c.frame);
  EXPECT_EQ(k.moveVar2, c.moveVar2);
}

INSTANTIATE_TEST_SUITE_P(Table, ExkorrinSelect, ::testing::ValuesIn(kSelect));

}  // namespace
