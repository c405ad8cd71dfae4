// woldaneB's command recognition (input histories to codes) and move
// selection (fighter states and commands to the move that starts), on its
// sample data.
#include <cctype>

#include "tests/characters/history_typing.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;
namespace WM = WoldaneMove;

// A row pairs a typed history with the code that RecognizeCommand must leave in command. A letter
// joined to a digit, as in 6B, is a button pressed in the same entry as that direction.
struct Scan {
  const char* name;
  const char* history;  // numpad directions (6 right), the newest last
  // 99 means that no command was recognised. In the quarter and half circle rows the button is
  // added to the motion's base, A 0, B 1 and C 2, so a motion based at 160 gives 161 with B.
  int16_t code;
};

// The rows go in groups that change one detail at a time. The sequence for 90 may be stretched
// with extra neutral entries, but a wrong or additional button at a waiting step drops it to 99.
// Two pairs differ only in when the button comes: 2 1 4 3 6 gives 161 with B on the 6 and 171 with
// B one entry later, and 2 3 6 1 4 gives 160 or 140 with A in the same way.
const Scan kScans[] = {
    {"90", "C 5 B 6 A 5 A", 90},
    {"90 spread over later entries", "C 5 5 B 5 6 A 5 5 A", 90},
    {"90: A while waiting for the empty entry aborts", "C A 5 B 6 A 5 A", 99},
    {"90: B with A aborts the B step", "C 5 AB 6 A 5 A", 99},
    {"90: A with B aborts the first A step", "C 5 B 6 AB 5 A", 99},
    {"90: C before the last empty entry aborts", "C 5 B 6 A C 5 A", 99},
    {"the button on the forward: 160", "2 1 4 3 6B", 161},
    {"the button later: 170", "2 1 4 3 6 5B", 171},
    {"the button on the back: 160", "2 3 6 1 4A", 160},
    {"the button later: 140", "2 3 6 1 4 A", 140},
    {"96 with C", "2 6 3C", 96},
    {"96 takes C only", "2 6 3 B", 99},
    {"13 is recognised; the D then starts flight", "2 3 6D", 13},
    {"double quarter circle forward C", "2 3 6 2 3 6C", 102},
    {"forward, back, half circle forward B", "6 4 1 3B", 121},
    {"half circle forward A", "4 1 3A", 70},
    {"quarter circle back C", "2 1 4C", 32},
    {"forward, down, down-forward", "6 2 3A", 20},
    {"down down C", "5 2 5 2 C", 52},
    {"up tap", "5 8", 6},
    {"double tap left", "5 4 5 4", 0},
};

TEST(WoldaneBScans, HistoriesToCodes) {
  for (const Scan& c : kScans) {
    // A new arena for each row keeps the entries of one history from completing the motion of the
    // next.
    WoldaneBArena a;
    WoldaneBCharacter& w = a.w();
    // The digits are absolute directions, so the facing must be fixed before recognition: with 1,
    // a double tap of 4 is the backward one and gives 0.
    w.facing = 1;
    w.historyPos = 31;
    history_typing::Type(w, c.history);
    w.RecognizeCommand();
    EXPECT_EQ(w.command, c.code) << c.name;
  }
}

// A row overrides only what its case is about. The defaults are a fighter standing on the ground
// with no command, no button, empty gauges and no flight.
struct Select {
  const char* name;
  int16_t command = 99;
  uint16_t move = M::Stand;
  uint16_t frame = 0;
  // 0 is an attack that has not connected, which the boost cancel row replaces with 3 for a hit.
  int32_t result = 0;
  // Up is negative, so -60 is 60 px above the ground.
  double y = 0;
  // The default of 100 lies outside both the throw range, which ends at 39, and the close B range,
  // which ends at 69.
  double gap = 100;  // the opponent this far in front
  int8_t stickX = 0;  // along facing
  int8_t stickY = 0;
  uint8_t buttons = 0;  // bit b: button b newly pressed
  int16_t meter = 0;
  double boost = 0;
  int32_t flight = 0;
  uint16_t opponentMove = M::Stand;
  uint16_t expected = 0;
};

// Limits are tested from both sides: 499 and 500 boost, 69 and 70 px for close B, 39 and 40 px for
// the throw. A command that cannot be paid for gives way to something cheaper: 12 at 499 boost
// starts ShotB instead of GrabShot, and 102 at 999 meter leaves the pressed C to start StandC.
// Where nothing may start, the expected move is the one the row began in.
const Select kSelects[] = {
    {.name = "102 at 2500 is 301", .command = 102, .meter = 2500, .expected = BM::Runners2},
    {.name = "102 at 3000 is 302", .command = 102, .meter = 3000, .expected = BM::Runners3},
    {.name = "102 at 999 falls through to C", .command = 102, .buttons = 4, .meter = 999,
     .expected = WM::StandC},
    {.name = "121 at 3000 is 304", .command = 121, .meter = 3000, .expected = BM::Drop2},
    {.name = "12 at 499 boost is 251", .command = 12, .boost = 499, .expected = BM::ShotB},
    {.name = "12 at 500 boost is 252", .command = 12, .boost = 500, .expected = BM::GrabShot},
    {.name = "12 at 499 boost in the air is 263", .command = 12, .move = M::Fall, .y = -60,
     .boost = 499, .expected = BM::AirShotB},
    {.name = "12 with boost in the air is 264", .command = 12, .move = M::Fall, .y = -60,
     .boost = 500, .expected = BM::AirGrabShot},
    {.name = "10 from the hover is 262", .command = 10, .move = BM::Hover, .frame = 8, .y = -80,
     .flight = 1, .expected = BM::AirShotA},
    {.name = "22 with boost is 261", .command = 22, .boost = 500, .expected = BM::QuakeBoost},
    {.name = "32 without boost is 254", .command = 32, .expected = BM::WaveB},
    {.name = "72 is 258", .command = 72, .expected = BM::BounceC},
    {.name = "90 over an unconnected attack", .command = 90, .move = WM::StandA, .frame = 3,
     .meter = 3000, .expected = BM::Leap},
    {.name = "102 waits for a connect", .command = 102, .move = WM::StandA, .frame = 3,
     .meter = 3000, .expected = WM::StandA},
    {.name = "no 90 below 3000", .command = 90, .meter = 2999, .expected = M::Stand},
    {.name = "no 90 in the air", .command = 90, .move = M::Fall, .y = -60, .meter = 3000,
     .expected = M::Fall},
    {.name = "boost cancel of a hit", .command = 52, .move = WM::StandA, .frame = 3, .result = 3,
     .boost = 500, .expected = M::BoostCancel},
    {.name = "close B at 69", .gap = 69, .buttons = 2, .expected = WM::CloseStandB},
    {.name = "far B at 70", .gap = 70, .buttons = 2, .expected = WM::FarStandB},
    {.name = "throw at 39", .gap = 39, .stickX = 1, .buttons = 4, .expected = WM::Throw},
    {.name = "no throw at 40", .gap = 40, .stickX = 1, .buttons = 4, .expected = WM::StandC},
    {.name = "no throw without a direction", .gap = 30, .buttons = 4, .expected = WM::StandC},
    {.name = "air C forward is 210", .move = M::Fall, .y = -60, .stickX = 1, .buttons = 4,
     .expected = WM::AirForwardC},
    {.name = "air C forward and up is 209", .move = M::Fall, .y = -60, .stickX = 1, .stickY = -1,
     .buttons = 4, .expected = WM::AirC},
    {.name = "D at 500 takes off", .buttons = 8, .boost = 500, .expected = BM::Hover},
    {.name = "D at 499 does not", .buttons = 8, .boost = 499, .expected = M::Stand},
    {.name = "D in the air", .move = M::Fall, .y = -60, .buttons = 8, .boost = 500,
     .expected = BM::Hover},
    {.name = "13 leaves D to the flight", .command = 13, .buttons = 8, .boost = 500,
     .expected = BM::Hover},
    {.name = "D while flying starts nothing", .move = BM::FlyForward, .y = -80, .buttons = 8,
     .boost = 500, .flight = 1, .expected = BM::FlyForward},
    {.name = "air dash at 10 px in flight", .command = 1, .move = BM::Hover, .frame = 8, .y = -10,
     .flight = 1, .expected = M::AirDash},
    {.name = "no air dash at 10 px out of flight", .command = 1, .move = M::Fall, .y = -10,
     .expected = M::Fall},
    {.name = "back air dash at 10 px", .command = 0, .move = M::Fall, .y = -10,
     .expected = M::AirBackDash},
};

class WoldaneBSelect : public WoldaneTest, public ::testing::WithParamInterface<Select> {};

TEST_P(WoldaneBSelect, StartsTheMove) {
  const Select& c = GetParam();
  WoldaneBArena a(Folder());
  WoldaneBCharacter& w = a.w();
  w.moveNumber = c.move;
  w.frame = c.frame;
  w.attackResult = c.result;
  w.y = c.y;
  // The opponent is placed on the +x side and the stick is copied without conversion, so a stickX
  // of 1 points at it.
  a.other().x = w.x + c.gap;
  a.other().moveNumber = c.opponentMove;
  w.inputX = c.stickX;
  w.inputY = c.stickY;
  // A mask of 8 sets only buttonPressed[3], which is D, and 4 sets only buttonPressed[2], which is
  // C.
  for (int b = 0; b < 4; ++b) w.buttonPressed[b] = (c.buttons >> b) & 1;
  w.superMeter = c.meter;
  w.boostGauge = c.boost;
  w.flightActive = c.flight;
  // The code is written directly, so these rows test selection alone, whatever the recognition
  // does.
  w.command = c.command;
  // No tick runs after this call, so moveNumber is still the move just chosen.
  w.StartMoveFromInput();
  EXPECT_EQ(w.moveNumber, c.expected);
  // This covers the take-off from the ground too: D at 500 boost selects Hover, but the flag is
  // set only by that move's first tick.
  if (c.y == 0) {
    EXPECT_EQ(w.flightActive, 0);  // the ground ends the flight
  }
}

INSTANTIATE_TEST_SUITE_P(Table, WoldaneBSelect, ::testing::ValuesIn(kSelects),
                         [](const ::testing::TestParamInfo<Select>& i) {
                           // The test framework needs unique names made of letters, digits and
                           // underscores, so "close B at 69" becomes close_B_at_69. Two row names
                           // that differ only in punctuation would collide.
                           std::string n = i.param.name;
                           for (char& ch : n) {
                             // The cast matters because isalnum is undefined for a negative char.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return n;
                         });

}  // namespace
