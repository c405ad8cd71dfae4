// torvesk's command recognition: input histories and the code they give.
#include <vector>

#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;

// History entry bits (facing right: forward is right).
constexpr uint8_t R = 0x01, L = 0x02, D = 0x04, U = 0x08;
// Buttons take the high four bits and directions the low four, so one entry can hold both: R | A
// is 0x11. Dd is the button that the case names call D, since D is down here.
constexpr uint8_t A = 0x10, B = 0x20, C = 0x40, Dd = 0x80;
constexpr uint8_t DR = D | R, DL = D | L;

struct Case {
  const char* name;
  int16_t meter;
  // 1 is right and -1 left. Motions turn with it: D, DL, L | A gives 10 facing left, as D, DR, R |
  // A does facing right. Double taps do not: two taps left give 0 either way.
  int8_t facing;
  std::vector<uint8_t> entries;  // the newest last, after a cleared history
  // The button picks the code within a motion: A, B, C and D on a quarter circle forward give 10,
  // 11, 12 and 13. 99 means that nothing was recognised.
  int16_t code;
};

// A history that fails one command may still complete another, and the case then expects that
// code. R, B, A, R, 0, A is 91 at 3000 meter but 1 at 2999, because its two separate R entries
// also make a double tap right.
const Case kCases[] = {
    {"quarter circle forward + A on forward", 0, 1, {D, DR, R | A}, 10},
    {"B one tick after the forward entry", 0, 1, {D, DR, R, B}, 11},
    {"A and C together: the highest counts", 0, 1, {D, DR, R | A | C}, 12},
    {"D gives 13, and no later row is tried", 0, 1, {0, D, 0, D, DR, R | Dd}, 13},
    {"after walking forward it is 20", 0, 1, {R, R, 0, D, DR, R | A}, 20},
    {"down-forward is not forward", 0, 1, {D, DR, DR | A}, 99},
    {"double quarter circle forward at 1000", 1000, 1, {D, DR, R, D, DR, R | A}, 100},
    {"at 999 the same entries fall back to 20", 999, 1, {D, DR, R, D, DR, R | A}, 20},
    {"double quarter circle back C", 1000, 1, {D, DL, L, D, DL, L | C}, 112},
    {"half circle forward B", 0, 1, {L, DL, DR | B}, 71},
    {"quarter circle back C", 0, 1, {D, DL, L | C}, 32},
    {"facing left, forward is left", 0, -1, {D, DL, L | A}, 10},
    {"sequence at 3000", 3000, 1, {R, B, A, R, 0, A}, 91},
    {"sequence with buttons on later entries", 3000, 1, {R, 0, B, 0, A, R, R, 0, 0, A}, 91},
    {"sequence at 2999", 2999, 1, {R, B, A, R, 0, A}, 1},
    {"C while a button step waits ends it", 3000, 1, {R, B, C, A, R, 0, A}, 1},
    {"A with B while B is awaited ends it", 3000, 1, {R, A | B, A, R, 0, A}, 1},
    {"a button alone is not the empty step", 3000, 1, {R, B, A, R, A}, 1},
    {"up tap", 0, 1, {0, U}, 6},
    {"up held five ticks is no tap", 0, 1, {U, U, U, U, U}, 99},
    {"down down C", 0, 1, {0, D, 0, D, C}, 52},
    {"C on the second down entry", 0, 1, {0, D, 0, D | C}, 99},
    {"down down A", 0, 1, {0, D, 0, D, 0, A}, 50},
    {"double tap left, facing right", 0, 1, {0, L, 0, L}, 0},
    {"double tap left, facing left", 0, -1, {0, L, 0, L}, 0},
    {"double tap right", 0, -1, {0, R, 0, R}, 1},
    {"up-right is not right (it is an up tap)", 0, 1, {0, R, 0, U | R}, 6},
};

TEST(TorveskScans, HistoriesToCodes) {
  for (const Case& c : kCases) {
    TorveskArena a;
    TorveskCharacter& t = a.t();
    t.facing = c.facing;
    t.superMeter = c.meter;
    t.historyPos = 17;  // anywhere in the ring
    for (uint8_t e : c.entries) {
      // historyPos is the slot to be written next, so the newest entry always lies just behind it.
      t.inputHistory[t.historyPos] = e;
      t.historyPos = static_cast<int16_t>((t.historyPos + 1) % kInputHistorySize);
    }
    t.RecognizeCommand();
    EXPECT_EQ(t.command, c.code) << c.name;
  }
}

// The meter is read when the scan runs, not when the motion was made.
TEST(TorveskScans, MeterReadAtRecognition) {
  TorveskArena a;
  TorveskCharacter& t = a.t();
  // The cast is needed because R | B is an int, and a braced list in a range-for must have a
  // single element type.
  for (uint8_t e : {D, DR, R, D, DR, uint8_t(R | B)}) {
    t.inputHistory[t.historyPos] = e;
    t.historyPos = static_cast<int16_t>(t.historyPos + 1);
  }
  t.superMeter = 500;
  t.RecognizeCommand();
  EXPECT_EQ(t.command, 21);
  // The history is untouched between the scans, so the meter alone turns 21 into 101.
  t.superMeter = 2000;
  t.RecognizeCommand();
  EXPECT_EQ(t.command, 101);
}

}  // namespace
