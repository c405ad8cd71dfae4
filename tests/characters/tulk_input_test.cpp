// tulk's command recognition (histories to codes) and move selection on the
// sample data (fighter states and commands to the move that starts).
#include "tests/characters/history_typing.h"
#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
using history_typing::ScanCase;
namespace M = MoveNumber;
namespace T = TulkMove;

// Each row is a test of its own: the typed history, the super meter and the facing go in, and one
// command code must come out. The digits are stick positions as the screen shows them, so a row at
// facing -1 types its motion mirrored: 6 3 2 there gives the same 40 as 4 1 2 at facing 1.
class TulkScans : public ::testing::TestWithParam<ScanCase> {};

TEST_P(TulkScans, GiveTheCommand) {
  // A new arena for each row, so no input history or meter is left over from the row before.
  TulkArena a;
  const ScanCase& c = GetParam();
  const auto recognize = [](CharacterBase& f) { f.RecognizeCommand(); };
  EXPECT_EQ(history_typing::CommandFor(a.t(), c, recognize), c.expected) << c.history;
}

// The last digit of a motion's code is its button, A to D as 0 to 3. One point of meter short, a
// double motion falls through to a single one: 2 1 4 2 1 4C gives 32 instead of 112. 2 3 6 2 3 6C
// gives 22, not 12, because the 6 2 3 inside it is found before the quarter circle. Double taps
// are not mirrored: two 6s give 1 even at facing -1. 99 means no command.
INSTANTIATE_TEST_SUITE_P(
    Table, TulkScans,
    ::testing::Values(
        // the double quarter circles need the meter on their first step
        ScanCase{"2 1 4 2 1 4C", 1000, 1, 112}, ScanCase{"2 1 4 2 1 4C", 999, 1, 32},
        ScanCase{"2 3 6 2 3 6C", 1000, 1, 102}, ScanCase{"2 3 6 2 3 6C", 999, 1, 22},
        ScanCase{"2 3 6 2 3 6D", 3000, 1, 103},
        // forward, down, down-forward before the quarter circle
        ScanCase{"6 2 3A", 0, 1, 20}, ScanCase{"2 3 6B", 0, 1, 11},
        // back, down-back, down: read from the current facing
        ScanCase{"4 1 2A", 0, 1, 40}, ScanCase{"6 3 2A", 0, -1, 40},
        ScanCase{"2 1 4C", 0, 1, 32}, ScanCase{"2 1 4 5 5D", 0, 1, 33},
        // not in the list
        ScanCase{"6 4 1 3C", 0, 1, 99},
        ScanCase{"5 8", 0, 1, 6}, ScanCase{"5 2 5 2 D", 0, 1, 53}, ScanCase{"5 2 5 2 5 A", 0, 1, 50},
        ScanCase{"5 6 5 6", 0, -1, 1}, ScanCase{"5 4 5 4", 0, 1, 0}));

// The class's own fields.
struct Own {
  // 0 is idle, 1 lasts while a strike, call or companion super acts, 2 is the cooldown and 3 the
  // empowered mode.
  int32_t state = 0;  // summonState, summonGauge, summonInUse
  // What it counts depends on the state: the companion's remaining life at 0, the cooldown at 2,
  // the rest of the empowered mode at 3.
  int32_t gauge = 0;
  // Set while the companion, a call or a cooldown holds the summon. The companion super 1 row
  // leaves it 0 and still gets its move from the gauge alone.
  int32_t inUse = 0;
  // An expected value, not an input: the default 0 also checks that no row but the two dashes adds
  // to it.
  uint8_t dashMomentum = 0;  // after the call
};
using Case = class_fixture::SelectCase<Own>;

// A row names only what matters to it. Buttons are bits, A 1, B 2, C 4 and D 8, so 3 is A and B
// together and A wins. Height is negative upward: y -31 is 31 px up and allows the air dash, -30
// does not. Limits come as neighbouring values, such as gap 69 for the close B and 70 for the far
// one.
const Case kCases[] = {
    {.name = "boost cancel of a hit", .command = 52, .move = T::StandA, .frame = 3, .result = 3,
     .boost = 500, .expected = M::BoostCancel},
    {.name = "countered: 500 boost is not enough", .command = 52, .move = T::StandA, .frame = 3,
     .result = 6, .boost = 500, .expected = T::StandA},
    {.name = "countered: boostActive is", .command = 52, .move = T::StandA, .frame = 3, .result = 6,
     .boost = 200, .boostActive = 1, .expected = M::BoostCancel},
    {.name = "empowering super with nothing out", .command = 103, .meter = 3000,
     .expected = T::Empower},
    {.name = "no empowering with the companion out", .command = 103, .meter = 3000,
     .own = {.gauge = 10, .inUse = 1}, .expected = M::Stand},
    {.name = "no empowering in the cooldown", .command = 103, .meter = 3000,
     .own = {.state = 2, .gauge = 10, .inUse = 1}, .expected = M::Stand},
    {.name = "companion super 3", .command = 112, .meter = 3000, .own = {.gauge = 10, .inUse = 1},
     .expected = T::CompanionSuper3},
    {.name = "companion super C at 2000 is level 2", .command = 112, .meter = 2000,
     .own = {.gauge = 10, .inUse = 1}, .expected = T::CompanionSuper2},
    {.name = "companion super 1 needs only the idle companion", .command = 112, .meter = 3000,
     .own = {.gauge = 10}, .expected = T::CompanionSuper1},
    {.name = "no companion: C goes to the buttons", .command = 112, .buttons = 4, .meter = 3000,
     .expected = T::StandC},
    {.name = "no companion super while it strikes", .command = 110, .meter = 1000,
     .own = {.state = 1, .gauge = 10, .inUse = 1}, .expected = M::Stand},
    {.name = "rush C at 2500", .command = 102, .meter = 2500, .expected = T::Rush2},
    {.name = "air strike", .command = 21, .move = M::Fall, .y = -60, .expected = T::AirStrike},
    {.name = "no air strike on the ground", .command = 21, .expected = M::Stand},
    {.name = "enhanced air strike with boost", .command = 22, .move = M::Fall, .y = -60,
     .boost = 500, .expected = T::PoweredAirStrike},
    {.name = "enhanced air strike empowered", .command = 22, .move = M::Fall, .y = -60,
     .own = {.state = 3, .gauge = 100}, .expected = T::PoweredAirStrike},
    {.name = "call B", .command = 31, .expected = T::CallB},
    {.name = "no call with the companion out", .command = 30, .own = {.gauge = 10, .inUse = 1},
     .expected = M::Stand},
    {.name = "empowered calls with a gauge", .command = 32,
     .own = {.state = 3, .gauge = 5000, .inUse = 1}, .expected = T::PoweredCall},
    {.name = "enhanced call needs boost", .command = 32, .boost = 499, .expected = T::CallB},
    {.name = "charge B", .command = 41, .expected = T::ChargeB},
    {.name = "enhanced charge empowered", .command = 42, .own = {.state = 3, .gauge = 100},
     .expected = T::PoweredCharge},
    {.name = "air jump back", .command = 6, .move = M::Fall, .y = -60, .stickX = -1,
     .expected = M::AirJumpBack},
    {.name = "air dash above 30 px", .command = 1, .move = M::Fall, .y = -31,
     .expected = M::AirDash},
    {.name = "no air dash at 30 px", .command = 1, .move = M::Fall, .y = -30, .expected = M::Fall},
    {.name = "second air dash refused", .command = 0, .move = M::Fall, .y = -60, .airDashes = 1,
     .expected = M::Fall},
    {.name = "no air back dash out of 170", .command = 0, .move = M::JustGuardAir, .y = -60,
     .expected = M::JustGuardAir},
    {.name = "dash adds to the momentum", .command = 1, .own = {.dashMomentum = 1},
     .expected = M::Dash},
    {.name = "so does the back dash", .command = 0, .own = {.dashMomentum = 1},
     .expected = M::BackDash},
    {.name = "throw at 29 px", .gap = 29, .stickX = -1, .buttons = 4, .expected = T::Throw},
    {.name = "no throw of a guarding opponent", .gap = 20, .stickX = -1, .buttons = 4,
     .opponentMove = M::StandGuardLight, .expected = T::StandC},
    {.name = "forward A", .stickX = 1, .buttons = 1, .expected = T::ForwardA},
    {.name = "forward C empowered", .stickX = 1, .buttons = 4, .own = {.state = 3, .gauge = 50},
     .expected = T::PoweredC},
    {.name = "close B", .gap = 69, .buttons = 2, .expected = T::CloseStandB},
    {.name = "far B", .gap = 70, .buttons = 2, .expected = T::FarStandB},
    {.name = "C in the hop above 10 px", .move = M::Dash, .frame = 3, .y = -11, .buttons = 4,
     .expected = T::HopC},
    // Lower, C is the air C with its cancel test, which the hop's cancel
    // level refuses on the sample data; so is A at any height.
    {.name = "C in the hop at 10 px is tested", .move = M::Dash, .frame = 3, .y = -10, .buttons = 4,
     .expected = M::Dash},
    {.name = "A in the hop is tested", .move = M::Dash, .frame = 3, .y = -20, .buttons = 1,
     .expected = M::Dash},
    {.name = "air A ends the call", .move = M::Fall, .y = -60, .buttons = 3, .expected = T::AirA},
    {.name = "D summons", .buttons = 8, .expected = T::Summon},
    {.name = "no summon in the air", .move = M::Fall, .y = -60, .buttons = 8, .expected = M::Fall},
    {.name = "no summon in the cooldown", .buttons = 8, .own = {.state = 2, .inUse = 1},
     .expected = M::Stand},
    {.name = "no summon while a call attack runs", .buttons = 8, .own = {.state = 1, .inUse = 1},
     .expected = M::Stand},
};

class TulkSelect : public TulkTest {};

TEST_F(TulkSelect, StatesToMoves) {
  TulkBattle b(Folder());
  // Without a loaded battle the constructor leaves me null, so the test must stop before the
  // dereference below.
  ASSERT_TRUE(b.Ok());
  TulkCharacter& t = *b.me;
  CharacterBase& o = *b.fighter[1];
  // The sample data gives the boost cancels level 0: let them cancel an attack.
  t.patternTable[M::BoostCancel].level = 9;
  for (const Case& c : kCases) {
    class_fixture::PoseForSelection(t, o, c);
    // One battle serves all rows, so the summon fields are written for every row, zeros included;
    // otherwise the empowered state of one row would change the moves of the next.
    t.summonState = c.own.state;
    t.summonGauge = c.own.gauge;
    t.summonInUse = c.own.inUse;
    // Cleared before each selection: the back dash row follows the dash row and would otherwise
    // end at 2.
    t.dashMomentum = 0;
    // Only the selection runs, with no battle tick, so the move read below is the one just chosen.
    t.StartMoveFromInput();
    EXPECT_EQ(t.moveNumber, c.expected) << c.name;
    EXPECT_EQ(t.dashMomentum, c.own.dashMomentum) << c.name;
  }
}

// 256 dashes in a row leave the byte at 255, not 0: the next air jump does
// not take the dash speed of a single dash.
TEST_F(TulkSelect, DashMomentumStopsAt255) {
  TulkBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  TulkCharacter& t = *b.me;
  // With the opponent to the right, the double tap right is a tap toward it and gives the dash,
  // not the back dash.
  b.fighter[1]->x = t.x + 100;
  for (int i = 0; i < 300; ++i) {
    // Back to standing by hand, as no tick runs here to end the dash before the next one.
    t.moveNumber = M::Stand;
    t.ResetMoveState();
    t.command = CommandCode::DoubleTapRight;
    t.StartMoveFromInput();
    // Stops at the first refused dash; with fewer dashes than intended the final value would prove
    // nothing.
    ASSERT_EQ(t.moveNumber, M::Dash);
  }
  // A byte that wrapped would show 300 - 256 = 44 here.
  EXPECT_EQ(t.dashMomentum, 255);
}

}  // namespace
