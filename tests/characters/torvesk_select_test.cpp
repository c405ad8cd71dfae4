// torvesk's move selection on the sample data: fighter states and commands
// to the move that starts.
#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace M = MoveNumber;
namespace TM = TorveskMove;

// The class's own fields.
struct Own {
  // Copied into summonState before the selection. The rows that need a companion out set 1, 2 or
  // 5; a row that leaves this field out runs with 0.
  int32_t summon = 0;
  // Copied into freezeGauge. A value of 1 is already enough to refuse the boost cancel that the
  // first row gets with the same command, move and boost.
  int32_t freeze = 0;
};
using Case = class_fixture::SelectCase<Own>;

// Limits are tested from both sides: 51 and 50 meter for the mine, 500 and 499 boost for summon C,
// gaps of 29 and 30 for the throw, y of -41 and -40 for the air dash (up is negative). A refused
// command expects the move the row began in, such as M::Fall again. The buttons are bits, so 3
// holds 1 and 2 together and still expects AirA. Designated initializers have to follow the order
// in which the fields are declared.
const Case kCases[] = {
    {.name = "boost cancel of a hit", .command = 52, .move = TM::StandA, .frame = 3, .result = 3,
     .boost = 500, .expected = M::BoostCancel},
    {.name = "in the air", .command = 52, .move = TM::AirA, .frame = 3, .result = 3, .y = -60,
     .boost = 500, .expected = M::AirBoostCancel},
    {.name = "not while the freeze gauge runs", .command = 52, .move = TM::StandA, .frame = 3,
     .result = 3, .boost = 500, .own = {.freeze = 1}, .expected = TM::StandA},
    {.name = "time stop", .command = 91, .meter = 3000, .expected = TM::TimeStop},
    {.name = "no time stop in the air", .command = 91, .move = M::Fall, .y = -60, .meter = 3000,
     .expected = M::Fall},
    {.name = "rush C at 2500 is level 2", .command = 102, .meter = 2500, .expected = TM::Rush2},
    {.name = "rush C at 1500 is level 1", .command = 102, .meter = 1500, .expected = TM::Rush1},
    {.name = "rush C at 3000", .command = 102, .meter = 3000, .expected = TM::Rush3},
    {.name = "super mine in the air", .command = 111, .move = M::Fall, .y = -60, .meter = 1000,
     .expected = TM::AirMineSuperB},
    {.name = "no super mine with the companion out", .command = 112, .meter = 3000,
     .own = {.summon = 2}, .expected = M::Stand},
    {.name = "mine at 51 meter", .command = 30, .meter = 51, .expected = TM::MineA},
    {.name = "no mine at 50", .command = 30, .meter = 50, .expected = M::Stand},
    {.name = "air mine C sinks", .command = 32, .move = M::Fall, .y = -60, .meter = 51,
     .expected = TM::AirMineC},
    {.name = "rising strike in the air", .command = 21, .move = M::Fall, .y = -60,
     .expected = TM::RisingB},
    {.name = "boosted rising strike", .command = 22, .boost = 500, .expected = TM::RisingBoost},
    {.name = "no leap in the air", .command = 70, .move = M::Fall, .y = -60, .expected = M::Fall},
    {.name = "summon A", .command = 10, .expected = TM::SummonA},
    {.name = "summon C without boost", .command = 12, .boost = 499, .expected = TM::SummonB},
    {.name = "summon C with boost", .command = 12, .boost = 500, .expected = TM::SummonBoost},
    {.name = "companion out: A rises", .command = 10, .own = {.summon = 1},
     .expected = TM::OrderRise},
    {.name = "companion out: C dives", .command = 12, .boost = 500, .own = {.summon = 5},
     .expected = TM::OrderDive},
    {.name = "companion out: no rising strike", .command = 20, .own = {.summon = 1},
     .expected = M::Stand},
    {.name = "air jump forward", .command = 6, .move = M::Fall, .y = -60, .stickX = 1,
     .expected = M::AirJumpForward},
    {.name = "one air jump per jump", .command = 6, .move = M::Fall, .y = -60, .airJumps = 1,
     .expected = M::Fall},
    {.name = "air dash above 40 px", .command = 1, .move = M::Fall, .y = -41,
     .expected = M::AirDash},
    {.name = "no air dash at 40 px", .command = 1, .move = M::Fall, .y = -40, .expected = M::Fall},
    {.name = "air back dash at any height", .command = 0, .move = M::Fall, .y = -10,
     .expected = M::AirBackDash},
    {.name = "ground dash", .command = 1, .expected = M::Dash},
    {.name = "back dash", .command = 0, .expected = M::BackDash},
    {.name = "throw at 29 px", .gap = 29, .stickX = -1, .buttons = 4, .expected = TM::Throw},
    {.name = "no throw at 30 px", .gap = 30, .stickX = -1, .buttons = 4, .expected = TM::StandC},
    {.name = "no throw of a guarding opponent", .gap = 20, .stickX = -1, .buttons = 4,
     .opponentMove = M::StandGuardLight, .expected = TM::StandC},
    {.name = "forward B", .stickX = 1, .buttons = 2, .expected = TM::ForwardB},
    {.name = "close B", .gap = 69, .buttons = 2, .expected = TM::CloseStandB},
    {.name = "far B", .gap = 70, .buttons = 2, .expected = TM::FarStandB},
    {.name = "crouching C", .stickY = 1, .buttons = 4, .expected = TM::CrouchC},
    {.name = "crouching C, companion out", .stickY = 1, .buttons = 4, .own = {.summon = 2},
     .expected = TM::HopC},
    {.name = "dash A", .move = M::Dash, .frame = 1, .buttons = 1, .expected = TM::DashA},
    {.name = "dash C with down", .move = M::Dash, .frame = 1, .stickY = 1, .buttons = 4,
     .expected = TM::DashDownC},
    {.name = "air A ends the call", .move = M::Fall, .y = -60, .buttons = 3, .expected = TM::AirA},
};

// Adds nothing to TorveskTest; it gives these tests a suite name of their own.
class TorveskSelect : public TorveskTest {};

// One battle serves all rows and no tick is run between them, so each row must set up whatever
// state it depends on.
TEST_F(TorveskSelect, StatesToMoves) {
  TorveskBattle b(Folder());
  // ASSERT leaves the test body at once, so the fighters of a battle that is not Ok are never used
  // below.
  ASSERT_TRUE(b.Ok());
  TorveskCharacter& t = *b.me;
  // The opponent is only posed, for its distance or its move, so the base class is enough here.
  CharacterBase& o = *b.fighter[1];
  // The sample data gives the boost cancels level 0: let them cancel an attack.
  t.patternTable[M::BoostCancel].level = 9;
  for (const Case& c : kCases) {
    class_fixture::PoseForSelection(t, o, c);
    // Both class fields are written for every row, zeros included, so a freeze of 1 cannot carry
    // over into the time stop row after it. Coming after the shared pose, these values are the
    // ones that count.
    t.summonState = c.own.summon;
    t.freezeGauge = c.own.freeze;
    // Called directly instead of through a game tick, so moveNumber is read before the chosen move
    // has run a frame.
    t.StartMoveFromInput();
    // EXPECT lets the remaining rows run after a mismatch, and the row's name in the message tells
    // which one failed.
    EXPECT_EQ(t.moveNumber, c.expected) << c.name;
  }
}

}  // namespace
