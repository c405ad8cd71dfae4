// woldane's and woldaneB's command recognition (input histories to codes)
// and move selection (fighter states and commands to the move that starts),
// on their sample data.
#include "tests/characters/history_typing.h"
#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace BM = WoldaneBMove;

// One row of a scan table: a typed history and the code RecognizeCommand must leave in `command`.
// In most motion families the last digit of the code tells the button, 0 for A, 1 for B and 2 for
// C, so a quarter circle forward gives 10 with A and 12 with C. Codes such as 90 to 98 stand for
// one sequence each, and 99 is the result when no command is recognised.
struct Scan {
  // Printed when the row fails. The scans of a table run inside one test, so this text is what
  // tells which row broke.
  const char* name;
  // 1 when facing right, -1 when facing left. The directions in `history` are those of the stick
  // and do not turn with it: facing left, "2 1 4C" is a quarter circle forward and gives 12, while
  // facing right the same directions are a quarter circle back.
  int8_t facing;
  // A space starts a new entry, so "6A" is direction and button in one entry and "6 A" is two. The
  // difference matters: "2 3 6 1 4A" gives 160, but "2 3 6 1 4 A" gives 140. "5*170" repeats an
  // entry 170 times.
  const char* history;  // numpad directions (6 right), the newest last
  int16_t code;
};

// Many rows come in pairs that differ by one detail, which pins the rule between them: "2 6 3 C"
// gives 96 and "2 6 3 B" gives 99. Others pin which of two fitting commands wins: "4 1 3 4 1 3A"
// ends in a half circle, which alone would give 70, but must give 150. When a row is added, check
// which other commands its last entries also complete.
const Scan kScans[] = {
    {"quarter circle forward A", 1, "2 3 6A", 10},
    {"facing left the motion mirrors", -1, "2 1 4C", 12},
    {"quarter circle back B", 1, "2 1 4B", 31},
    {"half circle forward C", 1, "4 1 3C", 72},
    {"a double half circle hides the half circle", 1, "4 1 3 4 1 3A", 150},
    {"forward, down, down-forward", 1, "6 2 3B", 21},
    {"C after down, forward, down-forward is 96", 1, "2 6 3 C", 96},
    {"96 takes C only", 1, "2 6 3 B", 99},
    {"double quarter circle forward B", 1, "2 3 6 2 3 6B", 101},
    {"double quarter circle back C", 1, "2 1 4 2 1 4C", 112},
    {"... with A it is 110, which starts nothing", 1, "2 1 4 2 1 4A", 110},
    {"back, forward, half circle back C", 1, "4 6 3 1C", 132},
    {"forward, back, half circle forward A", 1, "6 4 1 3A", 120},
    // Hidden motions: a longer motion that holds a used one gives its own code.
    {"the button on the back: 160", 1, "2 3 6 1 4A", 160},
    {"the button on a later entry: 140", 1, "2 3 6 1 4 A", 140},
    {"the forward of a back-forward sweep: 160", 1, "2 1 4 3 6B", 161},
    {"... later: 170", 1, "2 1 4 3 6 5B", 171},
    {"a button with the next-to-last direction counts for nothing", 1, "2 3A 6", 99},
    // 95: two quarter circles, B with the last forward or later, then C.
    {"95 with B on the forward and C later", 1, "2 3 6 2 3 6B C", 95},
    {"95 with B and C in one entry", 1, "2 3 6 2 3 6 BC", 102},
    {"95 with B and C in one later entry, then C", 1, "2 3 6 2 3 6 BC C", 95},
    {"97: C, then two quarter circles", 1, "C 2 3 6 2 3 6", 97},
    {"92: three downs, then C", 1, "5 2 5 2 5 2 C", 92},
    // The sequences and their aborts.
    {"90", 1, "A 5 A 6 B C", 90},
    {"90 spread over later entries", 1, "A 5 5 A 5 6 5 B 5 C", 90},
    {"90 aborted by B after the first A", 1, "A B 5 5 A 5 A 6 B C", 99},
    {"93 with back", 1, "A 5 A 4 B C", 93},
    {"91", 1, "6 B A 6 5 A", 91},
    // The abort ends 91's scan; a later scan still reads the same entries.
    {"91 aborted by C before B", 1, "6 C B A 6 5 A", 60},
    {"94", 1, "B 5 A 2 A B", 94},
    {"98", 1, "B 5 A 4 B A", 98},
    {"98 across the whole history", 1, "B 5 5*170 A 4 B A", 98},
    {"up tap", 1, "5 8", 6},
    {"down down C", 1, "5 2 5 2 C", 52},
    {"forward neutral forward A", 1, "5 6 5 6A", 60},
    {"double tap right", 1, "5 6 5 6", 1},
    {"double tap left", 1, "5 4 5 4", 0},
};

// woldaneB's 24 families: 90 with its aborts, the dual codes, 96 with C
// only, and 13, which starts nothing and leaves its D to the flight.
const Scan kWoldaneBScans[] = {
    {"90", 1, "C 5 B 6 A 5 A", 90},
    {"90 spread over later entries", 1, "C 5 5 B 5 6 A 5 5 A", 90},
    {"90: A while waiting for the empty entry aborts", 1, "C A 5 B 6 A 5 A", 99},
    {"90: B with A aborts the B step", 1, "C 5 AB 6 A 5 A", 99},
    {"90: A with B aborts the first A step", 1, "C 5 B 6 AB 5 A", 99},
    {"90: C before the last empty entry aborts", 1, "C 5 B 6 A C 5 A", 99},
    {"the button on the forward: 160", 1, "2 1 4 3 6B", 161},
    {"the button later: 170", 1, "2 1 4 3 6 5B", 171},
    {"the button on the back: 160", 1, "2 3 6 1 4A", 160},
    {"the button later: 140", 1, "2 3 6 1 4 A", 140},
    {"96 with C", 1, "2 6 3C", 96},
    {"96 takes C only", 1, "2 6 3 B", 99},
    {"13 is recognised; the D then starts flight", 1, "2 3 6D", 13},
    {"double quarter circle forward C", 1, "2 3 6 2 3 6C", 102},
    {"forward, back, half circle forward B", 1, "6 4 1 3B", 121},
    {"half circle forward A", 1, "4 1 3A", 70},
    {"quarter circle back C", 1, "2 1 4C", 32},
    {"forward, down, down-forward", 1, "6 2 3A", 20},
    {"down down C", 1, "5 2 5 2 C", 52},
    {"up tap", 1, "5 8", 6},
    {"double tap left", 1, "5 4 5 4", 0},
};

// Runs a scan table against the class that the arena holds. The arena is a template argument
// because the two classes recognise different sets: "2 3 6 2 3 6B C" is expected as 95 in
// woldane's table only, and 90 is typed differently in each.
template <typename Arena>
void ExpectScans(const Scan* scans, size_t count) {
  // Each row gets a new arena, so entries typed for one row cannot complete a motion in the next.
  for (size_t i = 0; i < count; ++i) {
    const Scan& c = scans[i];
    Arena a;
    auto& w = a.w();
    // Must be set before the scan, since forward and back are read relative to it.
    w.facing = c.facing;
    // Starting away from index 0 makes a long history run over the end of the ring, as the row
    // with "5*170" does with its 176 entries. A scan that forgot to wrap its index would fail
    // there.
    w.historyPos = 23;  // anywhere in the ring
    history_typing::Type(w, c.history);
    // Called directly, without a tick, so nothing but the typed entries is added to the history
    // before the code is compared.
    w.RecognizeCommand();
    EXPECT_EQ(w.command, c.code) << c.name;
  }
}

// A plain TEST is enough here: the arenas are made without a data folder, so the fixture that
// supplies Folder() is not needed.
TEST(WoldaneScans, HistoriesToCodes) {
  ExpectScans<WoldaneArena>(kScans, sizeof kScans / sizeof kScans[0]);
}
// Shares the row type and the check with woldane's scans; only the arena and the table change.
TEST(WoldaneBScans, HistoriesToCodes) {
  ExpectScans<WoldaneBArena>(kWoldaneBScans, sizeof kWoldaneBScans / sizeof kWoldaneBScans[0]);
}

// The window of 98 is the whole history: its first B may lie 179 entries
// before the newest.
TEST(WoldaneScans, SequenceNinetyEightReadsExactlyTheWholeHistory) {
  // With 175 neutral entries the history holds 1 + 175 + 4 = 180 entries, and the first B lies 179
  // before the newest: 98. With 176 it lies 180 back, out of reach, and the remaining "A 4 B A"
  // completes nothing: 99.
  for (int spread : {175, 176}) {
    WoldaneArena a;
    WoldaneCharacter& w = a.w();
    history_typing::Type(w, "B 5*" + std::to_string(spread) + " A 4 B A");
    w.RecognizeCommand();
    EXPECT_EQ(w.command, spread == 175 ? 98 : 99) << spread;
  }
}

// The flight (woldane's timer, woldaneB's flag).
struct Own {
  // Goes through SetFlight into the field of the class under test: a tick count such as 500 for
  // woldane, 1 for woldaneB's flag. Rows that leave it out start with no flight.
  int32_t flight = 0;
};
using Select = class_fixture::SelectCase<Own>;

// Each row sets up a state and names the move expected after one selection; where `expected`
// equals `move`, nothing may start. `buttons` is a bit mask, 1 for A, 2 for B, 4 for C and 8 for
// D, and a negative `y` is above the ground. Limits are tested from both sides: code 22 gives
// QuakeBoost at 500 boost and Quake at 499. The rows also fix the order of the choices: code 112
// at 2999 meter starts no leap, so the pressed C is looked at next and gives StandC. Designators
// must keep the order in which SelectCase declares its fields.
const Select kSelects[] = {
    {.name = "capture C at 3000", .command = 122, .meter = 3000, .expected = WM::Capture3},
    {.name = "capture B at 3000 is level 2", .command = 121, .meter = 3000,
     .expected = WM::Capture2},
    {.name = "charge C at 2500 is level 2", .command = 102, .meter = 2500, .expected = WM::Charge2},
    {.name = "charge A at 3000 is level 1", .command = 100, .meter = 3000, .expected = WM::Charge1},
    {.name = "no super out of a special", .command = 102, .move = WM::BurstA, .frame = 1,
     .result = 3, .meter = 3000, .expected = WM::BurstA},
    {.name = "charge C out of a connected normal", .command = 102, .move = WM::StandA, .frame = 3,
     .result = 3, .meter = 3000, .expected = WM::Charge3},
    {.name = "no supers in the air", .command = 102, .move = M::Fall, .y = -60, .meter = 3000,
     .expected = M::Fall},
    {.name = "leap C", .command = 112, .meter = 3000, .expected = WM::Leap},
    {.name = "no leap below 3000: the buttons", .command = 112, .buttons = 4, .meter = 2999,
     .expected = WM::StandC},
    {.name = "110 starts nothing: the buttons", .command = 110, .buttons = 1, .meter = 3000,
     .expected = WM::StandA},
    {.name = "pillar C", .command = 132, .meter = 3000, .expected = WM::Pillar},
    {.name = "quake C with boost", .command = 22, .boost = 500, .expected = WM::QuakeBoost},
    {.name = "quake C without", .command = 22, .boost = 499, .expected = WM::Quake},
    {.name = "air quarter circle back is the field", .command = 31, .move = M::Fall, .y = -60,
     .expected = WM::AirField},
    {.name = "march C with boost", .command = 32, .boost = 600, .expected = WM::MarchBoost},
    {.name = "burst C without", .command = 32, .expected = WM::BurstB},
    {.name = "bolts B", .command = 71, .expected = WM::BoltsB},
    {.name = "seekers in the air with boost", .command = 12, .move = M::Fall, .y = -60,
     .boost = 500, .expected = WM::AirSeekerBoost},
    {.name = "trap B in the air", .command = 12, .move = M::Fall, .y = -60, .boost = 499,
     .expected = WM::AirTrapB},
    {.name = "trap A from the hover", .command = 10, .move = WM::Hover, .frame = 8, .y = -80,
     .own = {.flight = 500}, .expected = WM::AirTrapA},
    {.name = "boost cancel of a hit", .command = 52, .move = WM::StandA, .frame = 3, .result = 3,
     .boost = 500, .expected = M::BoostCancel},
    {.name = "no boost cancel of a countered attack", .command = 52, .move = WM::StandA, .frame = 3,
     .result = 6, .boost = 500, .expected = WM::StandA},
    // 110 and 111 start nothing; the buttons then decide.
    {.name = "111 gives way to B", .command = 111, .gap = 100, .buttons = 2,
     .expected = WM::FarStandB},
    {.name = "close B", .command = 99, .gap = 69, .buttons = 2, .expected = WM::CloseStandB},
    {.name = "far B at 70", .command = 99, .gap = 70, .buttons = 2, .expected = WM::FarStandB},
    {.name = "throw at 39", .gap = 39, .stickX = 1, .buttons = 4, .expected = WM::Throw},
    {.name = "no throw at 40", .gap = 40, .stickX = 1, .buttons = 4, .expected = WM::StandC},
    {.name = "no throw of a guarding opponent", .gap = 30, .stickX = 1, .buttons = 4,
     .opponentMove = M::StandGuardLight, .expected = WM::StandC},
    {.name = "air C forward is 210", .move = M::Fall, .y = -60, .stickX = 1, .buttons = 4,
     .expected = WM::AirForwardC},
    {.name = "air C forward and down is 209", .move = M::Fall, .y = -60, .stickX = 1, .stickY = 1,
     .buttons = 4, .expected = WM::AirC},
    {.name = "dash C", .move = M::Dash, .frame = 5, .buttons = 4, .expected = WM::DashC},
    {.name = "dash C with down is no crouching dash attack", .move = M::Dash, .frame = 5,
     .stickY = 1, .buttons = 4, .expected = WM::DashC},
    {.name = "D takes off", .buttons = 8, .expected = WM::Hover},
    {.name = "D takes off in the air", .move = M::Fall, .y = -60, .buttons = 8,
     .expected = WM::Hover},
    {.name = "D out of a dash", .move = M::Dash, .frame = 5, .buttons = 8, .expected = WM::Hover},
    {.name = "D in flight starts nothing", .move = WM::Hover, .frame = 8, .y = -80, .buttons = 8,
     .own = {.flight = 500}, .expected = WM::Hover},
    {.name = "a failed air A ends the call: no D", .move = 262, .y = -80, .buttons = 9,
     .expected = 262},
    {.name = "air dash at 30 px in flight", .command = 1, .move = WM::Hover, .frame = 8, .y = -30,
     .own = {.flight = 500}, .expected = M::AirDash},
    {.name = "no air dash at 30 px out of flight", .command = 1, .move = M::Fall, .y = -30,
     .expected = M::Fall},
    {.name = "air dash at 41 px", .command = 1, .move = M::Fall, .y = -41, .expected = M::AirDash},
    {.name = "back air dash at any height", .command = 0, .move = M::Fall, .y = -10,
     .expected = M::AirBackDash},
    {.name = "one air dash per jump", .command = 1, .move = M::Fall, .y = -80, .airDashes = 1,
     .expected = M::Fall},
    {.name = "air jump", .command = 6, .move = M::Fall, .y = -80, .stickX = 1,
     .expected = M::AirJumpForward},
};

// woldaneB: supers by meter, the C versions by boost, 90 over an attack
// that has not connected, D by boost, dashes in flight (`flight` sets its
// flag).
const Select kWoldaneBSelects[] = {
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
     .own = {.flight = 1}, .expected = BM::AirShotA},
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
     .boost = 500, .own = {.flight = 1}, .expected = BM::FlyForward},
    {.name = "air dash at 10 px in flight", .command = 1, .move = BM::Hover, .frame = 8, .y = -10,
     .own = {.flight = 1}, .expected = M::AirDash},
    {.name = "no air dash at 10 px out of flight", .command = 1, .move = M::Fall, .y = -10,
     .expected = M::Fall},
    {.name = "back air dash at 10 px", .command = 0, .move = M::Fall, .y = -10,
     .expected = M::AirBackDash},
};

// The flight as each class keeps it.
void SetFlight(WoldaneCharacter& w, int32_t v) { w.flightTimer = v; }
// The overloads give both classes' flight state one name, so that ExpectSelect can be a single
// template although the fields differ.
void SetFlight(WoldaneBCharacter& w, int32_t v) { w.flightActive = v; }
int32_t FlightOf(const WoldaneCharacter& w) { return w.flightTimer; }
// Widened to int32_t like the other overload, so one comparison with 0 means "no flight" for both
// classes.
int32_t FlightOf(const WoldaneBCharacter& w) { return w.flightActive; }

// Puts a fighter directly into the state of the row, runs the move selection once and checks the
// move. Neither the history scan nor a tick takes part, so a failure here points at the selection
// and not at the recognition.
template <typename Arena>
void ExpectSelect(const Select& c, const std::string& folder) {
  Arena a(folder);
  auto& w = a.w();
  // Assigned rather than started through the arena, so the row's frame, result and height are not
  // disturbed by the start of a move.
  w.moveNumber = c.move;
  w.frame = c.frame;
  w.attackResult = c.result;
  w.y = c.y;
  // The gap is the distance between the two x positions, with the opponent on the right. That is
  // why stickX = 1 means toward the opponent in the throw rows.
  a.other().x = w.x + c.gap;
  a.other().moveNumber = c.opponentMove;
  w.inputX = c.stickX;
  w.inputY = c.stickY;
  // Bit b of the mask becomes button b. For example 9 is binary 1001 and presses buttons 0 and 3,
  // A and D together; 4 presses only button 2, which is C.
  for (int b = 0; b < 4; ++b) w.buttonPressed[b] = (c.buttons >> b) & 1;
  w.superMeter = c.meter;
  w.boostGauge = c.boost;
  SetFlight(w, c.own.flight);
  w.airDashUsed = c.airDashes;
  // The code is written straight in, so a row may combine a command with buttons that would not
  // have produced it, as "111 gives way to B" does with buttons = 2.
  w.command = c.command;
  // All of the state above has to be in place by now, since this single call makes the whole
  // choice.
  w.StartMoveFromInput();
  EXPECT_EQ(w.moveNumber, c.expected);
  // Holds even for the rows where D takes off from the ground: the selection starts Hover but
  // leaves the flight at 0, and for woldane the counter is filled by the tick that follows. Rows
  // in the air are not checked, because some of them start with a flight that is still running.
  if (c.y == 0) {
    EXPECT_EQ(FlightOf(w), 0);  // on the ground no flight
  }
}

// Two classes with the same bases, because googletest ties a TEST_P and its parameters to the
// fixture class. With one shared class, both tables would run against both fighters.
class WoldaneSelect : public WoldaneTest, public ::testing::WithParamInterface<Select> {};
class WoldaneBSelect : public WoldaneTest, public ::testing::WithParamInterface<Select> {};

TEST_P(WoldaneSelect, StartsTheMove) { ExpectSelect<WoldaneArena>(GetParam(), Folder()); }
TEST_P(WoldaneBSelect, StartsTheMove) { ExpectSelect<WoldaneBArena>(GetParam(), Folder()); }

// Turns the row's text into a test name, since googletest accepts only letters, digits and
// underscores there: "throw at 39" becomes throw_at_39. Names must stay unique within a table
// after this change, so two rows may not differ in punctuation alone.
std::string SelectName(const ::testing::TestParamInfo<Select>& i) {
  std::string n = i.param.name;
  for (char& ch : n) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  }
  return n;
}
// Makes one test per row, so a failing row is reported by name and can be run alone with a filter.
// The prefix Table may be used twice because the suites differ.
INSTANTIATE_TEST_SUITE_P(Table, WoldaneSelect, ::testing::ValuesIn(kSelects), SelectName);
INSTANTIATE_TEST_SUITE_P(Table, WoldaneBSelect, ::testing::ValuesIn(kWoldaneBSelects), SelectName);

}  // namespace
