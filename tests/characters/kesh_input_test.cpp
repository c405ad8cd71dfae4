// kesh's input side on the real class: the command scans of both sets (with
// the button sequence 94 and its aborts) and the set's move selection.
#include "tests/characters/history_typing.h"
#include "tests/characters/kesh_fixture.h"

namespace {

using namespace kesh_fixture;
using history_typing::ScanCase;
namespace K = KeshMove;
namespace M = MoveNumber;

using KeshInput = KeshStage;

void Recognize(CharacterBase& f) { f.RecognizeCommand(); }

// Histories oldest first (facing right: 6 forward, 4 back; "5" an empty
// entry), in the set they are read in.
TEST_F(KeshInput, ScansGiveTheFirstCommandOfTheSet) {
  struct Case {
    int set;
    ScanCase c;
  };
  const Case cases[] = {
      // The button sequence 94: set 1 at a full meter only.
      {1, {"5*140 B 5 A 2 A B", 3000, 1, 94}},
      {0, {"5*140 B 5 A 2 A B", 3000, 1, 99}},
      {1, {"5*140 B 5 A 2 A B", 2999, 1, 99}},
      {1, {"5*140 B A 5 A 2 A B", 3000, 1, 99}},  // A before the empty entry
      {1, {"5*140 B B 5 A 2 A B", 3000, 1, 94}},
      {1, {"5*140 B 2 5 A 2 A B", 3000, 1, 94}},
      {1, {"5*140 B 5 B A 2 A B", 3000, 1, 99}},  // B before the first A
      {1, {"5*140 B 5 AB 2 A B", 3000, 1, 99}},   // even together with A
      {1, {"5*140 B 5 A C 2 A B", 3000, 1, 94}},  // buttons while waiting for down
      {1, {"5*140 B 5 A 3 A B", 3000, 1, 99}},    // down-forward is not down
      {1, {"5*140 B 5 A 2 B A B", 3000, 1, 99}},  // B before the second A
      {1, {"5*140 B 5 A 2 AB B", 3000, 1, 94}},
      {1, {"5*140 B 5 A 2 AB", 3000, 1, 99}},  // the B of the second A is not taken
      {1, {"5*40 B 5*130 A 2 A B", 3000, 1, 94}},  // the first B 135th newest
      {1, {"5*40 B 5*131 A 2 A B", 3000, 1, 99}},  // 136th
      // The half circle 120 of set 0 at a full meter.
      {0, {"5*60 6 4 1 3C", 3000, 1, 122}},
      {0, {"5*60 6 4 1 3C", 2999, 1, 99}},
      {1, {"5*60 6 4 1 3C", 3000, 1, 99}},
      {1, {"5*60 4 1 2A", 0, 1, 40}},
      {0, {"5*60 4 1 2A", 0, 1, 99}},
      {0, {"5*60 6 2 3A", 0, 1, 20}},
      {1, {"5*60 6 2 3A", 0, 1, 99}},
      {0, {"5*60 2 1 4 2 1 4C", 1000, 1, 112}},
      {0, {"5*60 2 1 4 2 1 4C", 999, 1, 32}},
      {0, {"5*60 2 3 6 2 3 6C", 1000, 1, 102}},
      {0, {"5*60 2 3 6 2 3 6C", 999, 1, 22}},
      {1, {"5*60 2 3 6 2 3 6C", 999, 1, 12}},
      // Facing left the motions mirror.
      {1, {"5*60 6 3 2B", 0, -1, 41}},
      {0, {"5*60 5 8", 0, 1, 6}},
      {0, {"5*60 5 2 5 2 5 C", 0, 1, 52}},
      {1, {"5*60 5 6 5 6", 0, 1, 1}},
  };
  for (const Case& c : cases) {
    k().moveSet = c.set;
    for (uint8_t& e : k().inputHistory) e = 0;
    EXPECT_EQ(history_typing::CommandFor(k(), c.c, Recognize), c.c.expected)
        << "set " << c.set << ": " << c.c.history << " at " << c.c.meter;
  }
}

struct SelectCase {
  const char* name;
  int set;
  int16_t meter;
  double boost;
  double y;
  int16_t command;
  uint8_t buttons;  // bit b: button b pressed
  int8_t stickX;  // along facing
  int8_t stickY;
  uint16_t expected;
  uint16_t frame = 0;
};

// One selection call from Stand (or the given state) for each case.
TEST_F(KeshInput, SelectionStartsTheSetsMoves) {
  const SelectCase cases[] = {
      {"305 at 3000", 0, 3000, 0, 0, 102, 0, 0, 0, 305},
      {"304 at 2500", 0, 2500, 0, 0, 102, 0, 0, 0, 304},
      {"303 at 1000", 0, 1000, 0, 0, 102, 0, 0, 0, 303},
      {"no super in the air, the air C instead", 0, 3000, 0, -60, 102, 4, 0, 0, K::AirC},
      {"306 in the air at frame 3", 1, 1000, 0, -60, 102, 0, 0, 0, 306, 3},
      {"263 in the air at frame 3", 1, 0, 600, -60, 42, 0, 0, 0, K::HoverBoost, 3},
      {"263 on the ground at frame 0", 1, 0, 600, 0, 42, 0, 0, 0, K::HoverBoost, 0},
      {"262 without boost", 1, 0, 0, 0, 42, 0, 0, 0, K::HoverB},
      {"set 1's quarter circles back each their own", 1, 0, 600, 0, 31, 0, 0, 0, K::PillarB},
      {"set 0's boosted hop", 0, 0, 600, 0, 32, 0, 0, 0, K::HopBoost},
      {"set 0 B forward lunges", 0, 0, 0, 0, 99, 2, 1, 0, K::Lunge},
      {"set 0 B close", 0, 0, 0, 0, 99, 2, 0, 0, K::CloseB},
      {"set 1 B", 1, 0, 0, 0, 99, 2, 0, 0, K::StandB1},
      {"set 1 crouching C", 1, 0, 0, 0, 99, 4, 0, 1, K::CrouchC1},
      {"set 0 air C with down dives", 0, 0, 0, -60, 99, 4, 0, 1, K::Dive},
      {"set 1 air C", 1, 0, 0, -60, 99, 4, 0, 1, K::AirC1},
      {"D switches on the ground", 1, 0, 0, 0, 99, 8, 0, 0, K::SetSwitch},
      {"no switch in the air", 0, 0, 0, -60, 99, 8, 0, 0, M::Fall},
  };
  for (const SelectCase& c : cases) {
    KeshCharacter& f = k();
    f.moveSet = c.set;
    f.moveNumber = c.y < 0 ? M::Fall : M::Stand;
    f.ResetMoveState();
    f.x = 320;  // 50 px from the opponent: B is close, C no throw
    f.y = c.y;
    f.facing = 1;
    f.superMeter = c.meter;
    f.boostGauge = c.boost;
    f.airJumpUsed = f.airDashUsed = 0;
    f.command = c.command;
    for (int b = 0; b < 4; ++b) f.buttonPressed[b] = (c.buttons >> b) & 1;
    f.bufferedAttackInput = f.bufferedDashInput = 0;
    f.inputX = c.stickX;
    f.inputY = c.stickY;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
    EXPECT_EQ(f.frame, c.frame) << c.name;
    if (c.expected == K::HoverBoost) {
      EXPECT_EQ(f.moveVar0, c.y < 0 ? 100 : 0) << c.name;
    }
  }
}

// Set 0 allows one air dash a jump, set 1 two; any air dash uses up the air
// jump; the toward dash needs more than 40 px of height.
TEST_F(KeshInput, AirDashesBySet) {
  for (int set : {0, 1}) {
    KeshCharacter& f = k();
    f.moveSet = set;
    f.moveNumber = M::Fall;
    f.ResetMoveState();
    f.x = 270;
    f.facing = 1;
    f.airDashUsed = f.airJumpUsed = 0;
    int dashes = 0;
    for (int i = 0; i < 3; ++i) {
      f.moveNumber = M::Fall;
      f.y = -80;
      f.command = CommandCode::DoubleTapRight;
      f.StartMoveFromInput();
      dashes += f.moveNumber == M::AirDash;
    }
    EXPECT_EQ(dashes, set == 0 ? 1 : 2) << "set " << set;
    EXPECT_EQ(f.airJumpUsed, dashes);
    f.airDashUsed = 0;
    f.moveNumber = M::Fall;
    f.y = -40;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, M::Fall) << "toward needs y < -40";
  }
}

}  // namespace
