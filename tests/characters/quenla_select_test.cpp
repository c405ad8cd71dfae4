// quenla's recognition and move selection: histories to codes, and fighter
// states to the move that starts.
#include <gtest/gtest.h>

#include <string>

#include "characters/common/command_scan.h"
#include "characters/quenla/quenla.h"
#include "characters/quenla/quenla_scans.h"
#include "tests/characters/history_typing.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using history_typing::Type;
using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace Q = QuenlaMove;

// One row types a history and names the code it must give. Directions are sides of the screen and
// the scan of a motion applies the facing: "2 1 4C" is 32 for a fighter facing right, but 12, the
// quarter circle forward, for one facing left.
struct ScanCase {
  const char* history;
  int16_t meter;
  int8_t facing;
  int16_t expected;
};

// The facing is turned into an int because a stream would print an int8_t as a character.
void PrintTo(const ScanCase& c, std::ostream* os) {
  *os << c.history << " at meter " << c.meter << " facing " << int{c.facing} << " gives "
      << c.expected;
}

class QuenlaScans : public ::testing::TestWithParam<ScanCase> {};

// Meter, facing and ring position are in place before the history is typed, and the single
// RecognizeCommand runs after the last entry, so a row checks what the completed history gives and
// not the codes along the way.
TEST_P(QuenlaScans, GiveTheCommand) {
  Arena arena;
  QuenlaCharacter& f = arena.Replace<QuenlaCharacter>();
  const ScanCase& c = GetParam();
  f.superMeter = c.meter;
  f.facing = c.facing;
  f.historyPos = 170;  // the scans wrap around the ring
  Type(f, c.history);
  f.RecognizeCommand();
  EXPECT_EQ(f.command, c.expected) << c.history;
}

// The last digit of a motion's code follows the button: back, down-back, down-forward gives 70
// with A, 71 with B and 72 with C. 99 means that nothing was recognised. The window rows count
// whole entries: "2 3 6A" is three, so 52 neutral ones after it make 55 and the motion still
// counts, while 77 make 80 and it is gone. Tests are named by row index, so a row put in the
// middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Table, QuenlaScans,
    ::testing::Values(
        // 98: back, down-back, down-forward, up-forward, down-forward, C with
        // the last entry or later, the meter exactly full
        ScanCase{"4 1 3 9 3C", 3000, 1, 98}, ScanCase{"4 1 3 9 3 5 C", 3000, 1, 98},
        ScanCase{"4 1 3 9 3B", 3000, 1, 71},  // 98 needs C
        // at 2999 the last entries are a half circle forward with C
        ScanCase{"4 1 3 9 3C", 2999, 1, 72},
        // 160 with the button on the forward entry, 170 after it
        ScanCase{"2 1 4 3 6C", 1000, 1, 162}, ScanCase{"2 1 4 3 6 C", 1000, 1, 172},
        ScanCase{"2 1 4 3 6 5 A", 3000, 1, 170},
        // below 1000 the quarter circle forward inside it shows
        ScanCase{"2 1 4 3 6 C", 999, 1, 12},
        ScanCase{"6 4 1 3B", 1000, 1, 121}, ScanCase{"6 4 1 3B", 999, 1, 71},
        ScanCase{"4 1 3A", 0, 1, 70}, ScanCase{"6 2 3B", 0, 1, 21}, ScanCase{"2 3 6A", 0, 1, 10},
        ScanCase{"2 1 4C", 0, 1, 32}, ScanCase{"2 1 4C", 0, -1, 12},
        // the window: 55 entries
        ScanCase{"2 3 6A 5*52", 0, 1, 10}, ScanCase{"2 3 6A 5*77", 0, 1, 99},
        // a D form is recognised and ends the scans: no double tap after it
        ScanCase{"5 4 5 4 2 3 6D", 0, 1, 13},
        // up tap within five entries
        ScanCase{"5 8", 0, 1, 6}, ScanCase{"8*6", 0, 1, 99},
        ScanCase{"5 2 5 2 C", 0, 1, 52}, ScanCase{"5 2 5 2 B", 0, 1, 51},
        // double taps are absolute and exact
        ScanCase{"5 6 5 6", 0, -1, 1}, ScanCase{"5 3 5 6", 0, 1, 99},
        ScanCase{"5", 0, 1, 99}),
    [](const ::testing::TestParamInfo<ScanCase>& i) { return std::to_string(i.index); });

// The meter is read when the scan runs: a motion begun below 1000 is a 172
// once the meter has filled by the tick that completes it.
TEST(QuenlaScan, MeterIsReadWhenTheScanRuns) {
  Arena arena;
  QuenlaCharacter& f = arena.Replace<QuenlaCharacter>();
  f.superMeter = 900;
  for (const char* entry : {"2", "1", "4", "3", "6"}) {
    Type(f, entry);
    f.RecognizeCommand();
    // The fifth scan already runs with 900 + 4 * 25 = 1000 in the meter, so what keeps it from
    // being 172 is the missing C, not the meter.
    EXPECT_NE(f.command, 172);
    f.superMeter = static_cast<int16_t>(f.superMeter + 25);
  }
  Type(f, "C");
  ASSERT_EQ(f.superMeter, 1025);
  f.RecognizeCommand();
  EXPECT_EQ(f.command, 172);
}

// --- selection ---

void Cancellable(CharacterBase& f, uint16_t move) {
  // Gives the move a single frame and flags that one, so a row that uses it should stay at frame
  // 0. The flag is written after the allocation because the frame must exist first.
  f.patternTable[move].AllocFrames(1);
  f.patternTable[move].frames[0].frameFlags = FrameFlags::Cancellable;
}

// A row changes a standing, cancellable fighter without a command and names the move it must be in
// after one selection. Where `expected` is the move the set-up put it in, the row checks that the
// input was refused.
struct SelectCase {
  const char* name;
  // A plain function pointer, so the lambdas below can't capture: whatever a row changes, the
  // opponent included, is reached through `f`.
  void (*setup)(QuenlaCharacter& f);
  uint16_t expected;
  int frame;  // -1: not checked
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

// The fighter stands at x 200 facing right, the opponent at 400.
void Close(QuenlaCharacter& f, double d) { f.Opponent()->x = f.x + d; }
// Sets the code directly, since no scan runs before the selection here. Without a call to Close
// the opponent stays 200 px away, well past the 60 px at which the close catch gives way to the
// leaping one.
void Top(QuenlaCharacter& f) {
  f.command = CommandCode::Sequence98;
  f.superMeter = 3000;
}

// A connected standing A whose cancel level the crouching B (level 0)
// misses and the far standing B (level 1) reaches, down held with B.
void DownBWithCrouchBRefused(QuenlaCharacter& f) {
  f.moveNumber = Q::StandA;
  Cancellable(f, Q::StandA);
  f.attackResult = AttackResult::Hit;
  f.patternTable[Q::StandA].cancelLevel = 1;
  f.patternTable[Q::FarStandB].level = 1;
  f.inputY = 1;
  // The buttons are indexed A 0, B 1, C 2.
  f.buttonPressed[1] = 1;
}

const SelectCase kSelect[] = {
    {"98 at 59.9 px: the close catch",
     [](QuenlaCharacter& f) {
       Top(f);
       Close(f, 59.9);
     },
     Q::CloseCatch, -1},
    {"98 at 60 px: the leaping catch",
     [](QuenlaCharacter& f) {
       Top(f);
       Close(f, 60);
     },
     Q::LeapingCatch, -1},
    {"98 at -59.9 px (behind)",
     [](QuenlaCharacter& f) {
       Top(f);
       // The distance counts without its sign: 59.9 px behind the fighter is as close as 59.9 px
       // in front.
       Close(f, -59.9);
     },
     Q::CloseCatch, -1},
    {"98 cuts an attack that did not connect",
     [](QuenlaCharacter& f) {
       Top(f);
       f.moveNumber = Q::StandA;
       // `attackResult` is left alone, so the attack has touched nothing; the super still cuts it.
       // The next row differs by the countered result alone, and that is enough to refuse it.
       Cancellable(f, Q::StandA);
     },
     Q::LeapingCatch, -1},
    {"98 not out of a countered attack",
     [](QuenlaCharacter& f) {
       Top(f);
       f.moveNumber = Q::StandA;
       Cancellable(f, Q::StandA);
       f.attackResult = AttackResult::Countered;
     },
     Q::StandA, -1},
    {"172 at 2500: the B-level rush super",
     [](QuenlaCharacter& f) {
       f.command = 172;
       // The code carries C, yet the meter sets the level: 2500 gives the second rush super. In
       // the same way 122 with 1500 gives the first rising catch further down.
       f.superMeter = 2500;
     },
     Q::RushSuper2, -1},
    {"172 at 999: C starts a normal",
     [](QuenlaCharacter& f) {
       f.command = 172;
       // At 999 the scans don't give 172, so the row sets it by hand to show that the selection
       // checks the meter again. The refused super doesn't swallow the input: the pressed C goes
       // on to its normal.
       f.superMeter = 999;
       f.buttonPressed[2] = 1;
     },
     Q::StandC, -1},
    {"122 at 1500: the A-level rising catch",
     [](QuenlaCharacter& f) {
       f.command = 122;
       f.superMeter = 1500;
     },
     Q::RisingCatch1, -1},
    {"12 with boost: the flight", [](QuenlaCharacter& f) {
       f.command = 12;
       f.boostGauge = 500;
     },
     Q::LeapBoost, -1},
    {"12 without boost: the B leap", [](QuenlaCharacter& f) { f.command = 12; }, Q::LeapB, -1},
    {"31 in the air: at frame 4",
     [](QuenlaCharacter& f) {
       f.command = 31;
       // Height is negative y. In the air the move enters at frame 4, on the ground at frame 0,
       // which is why these two rows check the frame as well.
       f.y = -50;
       f.moveNumber = M::Fall;
       Cancellable(f, M::Fall);
     },
     Q::WallJumpThrow, 4},
    {"31 on the ground: at frame 0", [](QuenlaCharacter& f) { f.command = 31; },
     Q::WallJumpThrow, 0},
    {"a second air jump",
     [](QuenlaCharacter& f) {
       f.command = CommandCode::UpTap;
       f.y = -50;
       f.moveNumber = M::Fall;
       Cancellable(f, M::Fall);
       // The field is a count, not a flag: at 1 another air jump is still allowed, at 2 it is
       // refused.
       f.airJumpUsed = 1;
     },
     M::AirJumpUp, -1},
    {"no third air jump",
     [](QuenlaCharacter& f) {
       f.command = CommandCode::UpTap;
       f.y = -50;
       f.moveNumber = M::Fall;
       Cancellable(f, M::Fall);
       f.airJumpUsed = 2;
     },
     M::Fall, -1},
    {"the air dash toward needs more than 40 px",
     [](QuenlaCharacter& f) {
       f.command = CommandCode::DoubleTapRight;
       // Exactly 40 px up is still refused, so the limit itself doesn't count as high enough.
       f.y = -40;
       f.moveNumber = M::Fall;
       Cancellable(f, M::Fall);
     },
     M::Fall, -1},
    {"the air back dash at any height",
     [](QuenlaCharacter& f) {
       f.command = CommandCode::DoubleTapLeft;
       f.y = -10;
       f.moveNumber = M::Fall;
       Cancellable(f, M::Fall);
     },
     M::AirBackDash, -1},
    {"down with B, the crouching B refused: the standing B", DownBWithCrouchBRefused,
     Q::FarStandB, -1},
    {"... with down buffered twice: nothing",
     [](QuenlaCharacter& f) {
       DownBWithCrouchBRefused(f);
       // The buffered down and its running timer are all that differs from the row above, so they
       // alone keep the standing B from starting.
       f.bufferedAttackInput = f.bufferedDashInput = 0x04;
       f.bufferedDashTimer = 5;
     },
     Q::StandA, -1},
    {"A in the dash hop from frame 6: the dash attack",
     [](QuenlaCharacter& f) {
       f.moveNumber = M::Dash;
       // The row puts no cancel flag on the dash, so the dash attack must come out without one;
       // the row below needs the flag at frame 0 to get its air A.
       f.frame = 6;
       f.y = -20;
       f.buttonPressed[0] = 1;
     },
     Q::DashA, -1},
    {"A in the hop before frame 6: the air A",
     [](QuenlaCharacter& f) {
       f.moveNumber = M::Dash;
       Cancellable(f, M::Dash);
       f.frame = 0;
       f.y = -20;
       f.buttonPressed[0] = 1;
     },
     Q::AirA, -1},
    {"C with a direction close by: the throw",
     [](QuenlaCharacter& f) {
       Close(f, 29);
       f.inputX = 1;
       f.buttonPressed[2] = 1;
     },
     Q::Throw, -1},
    {"no throw on a guarding opponent",
     [](QuenlaCharacter& f) {
       Close(f, 29);
       // Distance, direction and button are those of the throw above. The guard pose alone rules
       // the throw out, and C falls through to the standing C.
       f.Opponent()->moveNumber = M::StandGuardLight;
       f.inputX = 1;
       f.buttonPressed[2] = 1;
     },
     Q::StandC, -1},
};

class QuenlaSelect : public ::testing::TestWithParam<SelectCase> {};

TEST_P(QuenlaSelect, StartsTheMove) {
  const SelectCase& c = GetParam();
  Arena arena;
  QuenlaCharacter& f = arena.Replace<QuenlaCharacter>();
  // The defaults come before the set-up so that a row can replace the command and the move. Rows
  // that leave the fighter standing rely on this flag to start anything.
  Cancellable(f, M::Stand);
  f.command = CommandCode::None;
  c.setup(f);
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  if (c.frame >= 0) {
    EXPECT_EQ(f.frame, c.frame) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Table, QuenlaSelect, ::testing::ValuesIn(kSelect),
                         [](const ::testing::TestParamInfo<SelectCase>& i) {
                           // The index is used because a gtest name can't hold the spaces and
                           // punctuation of the row names.
                           return std::to_string(i.index);
                         });

TEST(QuenlaSelection, DoubleTapWhileDashingKeepsTheFrameAndTurns) {
  Arena arena;
  QuenlaCharacter& f = arena.Replace<QuenlaCharacter>();
  Cancellable(f, M::Dash);
  f.moveNumber = M::Dash;
  f.frame = 3;
  f.facing = -1;
  f.command = CommandCode::DoubleTapRight;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::Dash);
  // The move number is the same before and after, so the kept frame is what tells a turn within
  // the dash from a dash begun again at 0.
  EXPECT_EQ(f.frame, 3);
  EXPECT_EQ(f.facing, 1);
  EXPECT_EQ(f.dashMomentum, 0);  // quenla's dashes never carry momentum
}

TEST(QuenlaSelection, BoostCancelOfACounteredAttackNeedsTheActiveBoost) {
  Arena arena;
  QuenlaCharacter& f = arena.Replace<QuenlaCharacter>();
  Cancellable(f, Q::StandA);
  f.moveNumber = Q::StandA;
  f.command = CommandCode::DownDownC;
  f.boostGauge = 1000;
  f.attackResult = AttackResult::Countered;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, Q::StandA);
  // Gauge, command and countered result stay as they were for the refused first call, so the
  // active boost is the one thing that lets the second through.
  f.boostActive = 1;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::BoostCancel);
}

}  // namespace
