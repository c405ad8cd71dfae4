// yelbane's input side: histories to command codes, and fighter states with
// a command, stick, buttons and the partner's state to the move that starts.
#include "tests/characters/history_typing.h"
#include "tests/characters/yelbane_fixture.h"

namespace {

using namespace yelbane_fixture;
using history_typing::ScanCase;
namespace M = MoveNumber;
namespace Y = YelbaneMove;

// Handed to CommandFor as the step that reads a typed history, so the expected codes come from
// RecognizeCommand alone and no move is started from them.
void Recognize(CharacterBase& f) { f.RecognizeCommand(); }

// Each row gives a history, the meter, the facing and the expected code. The digits are absolute
// directions, so "2 1 4A" is 30 for a fighter facing right but 10 for one facing left. Rows in
// pairs sit on either side of a meter limit: the same motion gives 102 at 1000 and only 22 at 999.
// 99 is expected where no command matches.
const ScanCase kScans[] = {
    {"5 2 5 2 5 2 C", 3000, 1, 92},
    {"5 2 5 2 5 2C", 3000, 1, 52},  // C with the last down is too early for 92
    {"5 2 5 2 5 2 C", 2999, 1, 52},  // no 92 below a full meter: down down C
    {"6 3 1 6 3 1A", 1000, 1, 160},  // 160 is tried before 100
    {"2 3 6 2 3 6 3 1 6 3 1B", 1000, 1, 161},
    {"6 3 1 6 3 1A", 999, 1, 99},
    {"2 3 6 2 3 6C", 1000, 1, 102},
    {"2 3 6 2 3 6C", 999, 1, 22},  // its forward, down, down-forward
    {"2 3 6D", 0, 1, 13},
    {"6 2 3D", 0, 1, 23},
    {"6 2 3 B", 0, 1, 21},
    {"2 1 4A", 0, 1, 30},
    {"2 1 4A", 0, -1, 10},  // facing left, forward is left
    {"5 8", 0, 1, 6},
    {"5 2 5 2 D", 0, 1, 53},
    {"5 2 5 2 A", 0, 1, 50},
    {"5 6 5 6", 0, 1, 1},
    {"5 4 5 4", 0, 1, 0},
};

class YelbaneInput : public YelbaneTest {};

TEST_F(YelbaneInput, HistoriesToCodes) {
  YelbaneArena a;
  for (const ScanCase& c : kScans) {
    // All rows share one arena, so the history is emptied first; directions left from the previous
    // row could otherwise complete a motion that this row never typed.
    std::fill(std::begin(a.y().inputHistory), std::end(a.y().inputHistory), uint8_t{0});
    EXPECT_EQ(history_typing::CommandFor(a.y(), c, Recognize), c.expected) << c.history;
  }
}

// One bit per button. C's 4 is the same bit as the 0x04 that the last test puts in its attack and
// dash buffers.
constexpr uint8_t kBtnA = 1, kBtnB = 2, kBtnC = 4, kBtnD = 8;

// The class's own field.
struct Own {
  // Copied into partnerState before the move choice. The rows use 0 for idle, 1 for getting ready,
  // 2 for walking, 3 for waiting and 4 for busy, so a row that leaves it out has an idle partner.
  int32_t partner = 0;
};
using Case = class_fixture::SelectCase<Own>;

// A row whose expected move is M::Stand, or the move it already names, wants nothing started. Many
// rows pin a limit from both sides, such as 102 giving Super3 at 3000 meter and Super2 at 2999. A
// busy partner blocks every hop but only the A versions of leap and rise. A C leap with 499 boost
// falls back to LeapB, one short of the 500 it needs.
const Case kCases[] = {
    {.name = "102 at 3000", .command = 102, .meter = 3000, .expected = Y::Super3},
    {.name = "102 at 2999", .command = 102, .meter = 2999, .expected = Y::Super2},
    {.name = "102 at 1999", .command = 102, .meter = 1999, .expected = Y::Super1},
    {.name = "102 at 999", .command = 102, .meter = 999, .expected = M::Stand},
    {.name = "no super in the air", .command = 100, .move = M::Fall, .y = -60, .meter = 3000,
     .expected = M::Fall},
    {.name = "92 starts nothing", .command = 92, .meter = 3000, .expected = M::Stand},
    {.name = "160 starts nothing", .command = 160, .meter = 3000, .expected = M::Stand},
    {.name = "13 starts nothing; its D orders", .command = 13, .buttons = kBtnD,
     .expected = Y::Ready},
    {.name = "leap A", .command = 10, .expected = Y::LeapA},
    {.name = "leap A, partner busy", .command = 10, .own = {.partner = 4}, .expected = M::Stand},
    {.name = "leap B, partner busy", .command = 11, .own = {.partner = 4}, .expected = Y::LeapB},
    {.name = "leap C without boost", .command = 12, .boost = 499, .own = {.partner = 4},
     .expected = Y::LeapB},
    {.name = "leap C with boost", .command = 12, .boost = 500, .expected = Y::LeapBoost},
    {.name = "hop A, partner busy", .command = 30, .own = {.partner = 4}, .expected = M::Stand},
    {.name = "hop B, partner busy", .command = 31, .own = {.partner = 4}, .expected = M::Stand},
    {.name = "hop C, partner busy", .command = 32, .boost = 500, .own = {.partner = 4},
     .expected = M::Stand},
    {.name = "hop C", .command = 32, .boost = 500, .own = {.partner = 3}, .expected = Y::HopBoost},
    {.name = "rise A, partner busy", .command = 20, .own = {.partner = 4}, .expected = M::Stand},
    {.name = "rise B, partner busy", .command = 21, .own = {.partner = 4}, .expected = Y::RiseB},
    {.name = "rise C, partner busy", .command = 22, .boost = 500, .own = {.partner = 4},
     .expected = Y::RiseBoost},
    {.name = "busy partner: A still attacks", .command = 10, .buttons = kBtnA,
     .own = {.partner = 4}, .expected = Y::StandA},
    {.name = "no special in the air", .command = 11, .move = M::Fall, .y = -60,
     .expected = M::Fall},
    {.name = "D neutral, idle", .buttons = kBtnD, .expected = Y::Ready},
    {.name = "D neutral, walking", .buttons = kBtnD, .own = {.partner = 2}, .expected = Y::Ready},
    {.name = "D neutral, getting ready", .buttons = kBtnD, .own = {.partner = 1},
     .expected = M::Stand},
    {.name = "D neutral, waiting", .buttons = kBtnD, .own = {.partner = 3}, .expected = M::Stand},
    {.name = "D neutral, busy", .buttons = kBtnD, .own = {.partner = 4}, .expected = M::Stand},
    {.name = "D forward, idle", .stickX = 1, .buttons = kBtnD, .expected = Y::WalkAway},
    {.name = "D back, idle", .stickX = -1, .buttons = kBtnD, .expected = Y::WalkToward},
    {.name = "D forward, walking", .stickX = 1, .buttons = kBtnD, .own = {.partner = 2},
     .expected = M::Stand},
    {.name = "D in the air", .move = M::Fall, .y = -60, .buttons = kBtnD, .expected = M::Fall},
    {.name = "throw at 29 px", .gap = 29, .stickX = 1, .buttons = kBtnC, .expected = Y::Throw},
    {.name = "no throw at 30 px", .gap = 30, .stickX = 1, .buttons = kBtnC, .expected = Y::StandC},
    {.name = "close B at 49 px", .gap = 49, .buttons = kBtnB, .expected = Y::CloseStandB},
    {.name = "far B at 50 px", .gap = 50, .buttons = kBtnB, .expected = Y::FarStandB},
    {.name = "dash A", .move = M::Dash, .frame = 1, .buttons = kBtnA, .expected = Y::DashA},
    {.name = "dash C with down", .move = M::Dash, .frame = 1, .stickY = 1, .buttons = kBtnC,
     .expected = Y::DashHop},
    {.name = "dash B held back", .move = M::Dash, .frame = 1, .stickX = -1, .buttons = kBtnB,
     .expected = M::Dash},
    {.name = "air dash at -31", .command = 1, .move = M::Fall, .y = -31, .expected = M::AirDash},
    {.name = "no air dash at -29", .command = 1, .move = M::Fall, .y = -29, .expected = M::Fall},
    {.name = "air back dash at -29", .command = 0, .move = M::Fall, .y = -29,
     .expected = M::AirBackDash},
    {.name = "no air dash out of 170", .command = 0, .move = M::JustGuardAir, .y = -60,
     .expected = M::JustGuardAir},
    {.name = "air jump back", .command = 6, .move = M::Fall, .y = -60, .stickX = -1,
     .expected = M::AirJumpBack},
    {.name = "ground dash", .command = 1, .expected = M::Dash},
    {.name = "back dash", .command = 0, .expected = M::BackDash},
};

TEST_F(YelbaneInput, StatesToMoves) {
  YelbaneBattle b(Folder());
  // The fixture leaves me null when the battle fails to load, so this check has to come before the
  // pointer is dereferenced.
  ASSERT_TRUE(b.Ok());
  YelbaneCharacter& f = *b.me;
  CharacterBase& o = *b.fighter[1];
  for (const Case& c : kCases) {
    class_fixture::PoseForSelection(f, o, c);
    // Written for every row, the default 0 included, because one battle serves the whole table and
    // a busy partner must not carry over into the next row.
    f.partnerState = c.own.partner;
    // Called directly, with no battle tick around it, so the result is the choice made from the
    // posed state alone.
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  }
}

// C with down whose crouching C fails: with down in both buffers the throw
// and 203 are skipped for the D rules; with one buffer 203 is tried first.
TEST_F(YelbaneInput, CrouchingCThatFailsFallsThroughToD) {
  YelbaneBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  YelbaneCharacter& f = *b.me;
  // 206 below the cancel level of 200, 203 and 250 at it.
  f.patternTable[Y::CrouchC].level = 0;
  // CrouchC's level of 0 is less than this 1, so StandA cannot cancel into it and the C press goes
  // on to the later rules. The levels of StandC and Ready are not set here, so the test relies on
  // the sample data for them.
  f.patternTable[Y::StandA].cancelLevel = 1;
  // The first pass has C in both buffers, the second only in the attack buffer. Nothing else
  // differs, so the dash buffer alone decides between Ready and StandC.
  for (uint8_t dashBuffer : {uint8_t{0x04}, uint8_t{0}}) {
    // The first pass ends in another move, so each pass puts the fighter back into StandA. Frame
    // and attack result follow the reset so that they hold whatever it clears.
    f.moveNumber = Y::StandA;
    f.ResetMoveState();
    f.frame = 3;  // a Cancellable frame
    f.attackResult = AttackResult::Hit;
    // Neutral sideways, because forward or back would turn the D order into a walk and could make
    // C a throw; down asks for the crouching C.
    f.inputX = 0;
    f.inputY = 1;
    // Indexes 2 and 3 are C and D. D has to be pressed as well, or there would be no order to fall
    // through to once the C attacks are passed over.
    f.buttonPressed[2] = f.buttonPressed[3] = 1;
    f.bufferedAttackInput = 0x04;
    f.bufferedDashInput = dashBuffer;
    f.bufferedDashTimer = 10;
    // No motion command, so neither a special nor a super can be chosen ahead of the buttons.
    f.command = 99;
    // An idle partner accepts the Ready order; one that is waiting or busy would refuse it, and
    // the first pass would start nothing.
    f.partnerState = PartnerState::Idle;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, dashBuffer != 0 ? Y::Ready : Y::StandC);
  }
}

}  // namespace
