// seldrin's recognizer (input histories to commands) and its move selection
// (commands, stick and buttons to the move that starts), the latter on the
// sample data in a real battle.
#include "tests/characters/history_typing.h"
#include "tests/characters/seldrin_fixture.h"

namespace {

using namespace seldrin_fixture;
namespace M = MoveNumber;
namespace S = SeldrinMove;

using Case = history_typing::ScanCase;

class SeldrinScans : public ::testing::TestWithParam<Case> {};

TEST_P(SeldrinScans, GiveTheCommand) {
  SeldrinArena arena;
  const Case& c = GetParam();
  const auto recognize = [](CharacterBase& f) { f.RecognizeCommand(); };
  EXPECT_EQ(history_typing::CommandFor(arena.s(), c, recognize), c.expected)
      << c.history << " meter " << c.meter;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SeldrinScans,
    ::testing::Values(
        // 96: down, forward, down-forward, then C, at exactly full meter
        Case{"2 6 3C", 3000, 1, 96}, Case{"2 6 3 5 5 C", 3000, 1, 96},
        Case{"2 6 3C", 2999, 1, 99}, Case{"2 6 3A", 3000, 1, 99},
        Case{"2 6 3 5 D", 3000, 1, 99},
        // a C on an earlier step does not count
        Case{"2 6C 3", 3000, 1, 99},
        // the down-downs, D first in the list; the button follows the second down
        Case{"5 2 5 2 A", 0, 1, 50}, Case{"5 2 5 2 B", 0, 1, 51}, Case{"5 2 5 2 C", 0, 1, 52},
        Case{"5 2 5 2 D", 0, 1, 53}, Case{"5 2 5 2 CD", 0, 1, 53}, Case{"5 2 5 2C", 0, 1, 99},
        // the motions with D: codes that start nothing
        Case{"2 3 6D", 0, 1, 13}, Case{"6 2 3D", 0, 1, 23}, Case{"2 1 4D", 0, 1, 33},
        Case{"4 1 2D", 0, 1, 43}, Case{"2 3 6 2 3 6D", 1000, 1, 103},
        Case{"2 1 4 2 1 4D", 1000, 1, 113}, Case{"6 4 1 3D", 1000, 1, 123},
        // order: the supers before the specials, 20 before 10, 40 before 30
        Case{"2 3 6 2 3 6A", 999, 1, 20}, Case{"4 1 2 1 4B", 0, 1, 41},
        Case{"6 4 1 3C", 999, 1, 99},
        // taps
        Case{"5 8", 0, 1, 6}, Case{"5 6 5 6", 0, 1, 1}, Case{"5 4 5 4", 0, 1, 0}));

class SeldrinSelect : public SeldrinTest {
 protected:
  // A battle past its round call with both fighters standing 100 apart.
  std::unique_ptr<SeldrinBattle> Battle() {
    auto b = std::make_unique<SeldrinBattle>(SeldrinBattle::Pair(), Folder());
    EXPECT_TRUE(b->Ok());
    if (!b->Ok()) return b;
    b->RunToFight();
    b->Place(100);
    return b;
  }
};

TEST_F(SeldrinSelect, CommandsToMoves) {
  struct Case {
    const char* name;
    int16_t command;
    int16_t meter;
    double boost;
    double y;
    int32_t projectile;
    uint16_t expected;
    uint16_t frame;
  };
  const Case cases[] = {
      {"96 at full meter", 96, 3000, 0, 0, 0, S::TopSuper, 0},
      {"96 not in the air", 96, 3000, 0, -60, 0, M::Stand, 0},
      {"122 with 2500 meter", 122, 2500, 0, 0, 0, S::Rush2, 0},
      {"112 with 2500 meter", 112, 2500, 0, 0, 0, S::Leap2, 0},
      {"112 with 1500 meter", 112, 1500, 0, 0, 0, S::Leap1, 0},
      {"112 in the air begins at frame 3", 112, 1500, 0, -60, 0, S::Leap1, 3},
      {"101 costs no more than 1000", 101, 1000, 0, 0, 0, S::Floater2, 0},
      {"22 without boost", 22, 0, 499, 0, 0, S::RisingB, 0},
      {"22 with boost", 22, 0, 500, 0, 0, S::RisingBoost, 0},
      {"42 with boost", 42, 0, 1000, 0, 0, S::BouncerBoost, 0},
      {"42 while a bouncer lives", 42, 0, 1000, 0, 1, M::Stand, 0},
      {"10 is the only bomb A", 10, 0, 1000, 0, 0, S::BombA, 0},
      {"12 with boost", 12, 0, 600, 0, 0, S::BombBoost, 0},
      {"32 without boost", 32, 0, 0, 0, 0, S::ShotB, 0},
      {"103 starts nothing", 103, 3000, 0, 0, 0, M::Stand, 0},
      {"13 starts nothing", 13, 0, 0, 0, 0, M::Stand, 0},
  };
  for (const Case& c : cases) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    SeldrinCharacter& f = *b->s;
    f.superMeter = c.meter;
    f.boostGauge = c.boost;
    f.y = c.y;
    f.moveNumber = c.y < 0 ? M::Fall : M::Stand;
    f.projectileActive = c.projectile;
    f.command = c.command;
    f.StartMoveFromInput();
    const uint16_t expected = c.y < 0 && c.expected == M::Stand ? M::Fall : c.expected;
    EXPECT_EQ(f.moveNumber, expected) << c.name;
    if (expected != f.moveNumber || c.expected == M::Stand) continue;
    EXPECT_EQ(f.frame, c.frame) << c.name;
  }
}

TEST_F(SeldrinSelect, ButtonsDashesAndTheAirJump) {
  struct Case {
    const char* name;
    uint16_t move;
    double y;
    double gap;
    int16_t command;
    int8_t stickX, stickY;
    uint8_t buttons;  // bit b: button b newly pressed
    uint8_t buffered;  // bufferedAttackInput
    uint16_t expected;
  };
  const Case cases[] = {
      {"forward B", M::Stand, 0, 100, 99, 1, 0, 0b010, 0, S::ForwardB},
      {"down-forward B", M::Stand, 0, 100, 99, 1, 1, 0b010, 0, S::CrouchB},
      {"close B", M::Stand, 0, 69, 99, 0, 0, 0b010, 0, S::CloseStandB},
      {"far B", M::Stand, 0, 70, 99, 0, 0, 0b010, 0, S::FarStandB},
      {"throw within 30", M::Stand, 0, 29, 99, -1, 0, 0b100, 0, S::Throw},
      {"no throw at 30", M::Stand, 0, 30, 99, -1, 0, 0b100, 0, S::StandC},
      {"no throw with a neutral stick", M::Stand, 0, 20, 99, 0, 0, 0b100, 0, S::StandC},
      {"dash C", M::Dash, 0, 100, 99, 0, 0, 0b100, 0, S::DashC},
      {"dash down B", M::Dash, 0, 100, 99, 1, 1, 0b010, 0, S::DashDownB},
      {"no dash attack holding back", M::Dash, 0, 100, 99, -1, 0, 0b001, 0, M::Dash},
      {"air A ends the call", M::Fall, -60, 100, 99, 0, 0, 0b011, 0, S::AirA},
      {"air dash toward at 41 px", M::Fall, -41, 100, 1, 0, 0, 0, 0, M::AirDash},
      {"none at 30 px", M::Fall, -30, 100, 1, 0, 0, 0, 0, M::Fall},
      {"air back dash at 30 px", M::Fall, -30, 100, 0, 0, 0, 0, 0, M::AirBackDash},
      {"dash", M::Stand, 0, 100, 1, 0, 0, 0, 0, M::Dash},
      {"back dash", M::Stand, 0, 100, 0, 0, 0, 0, 0, M::BackDash},
      {"air jump forward", M::Fall, -30, 100, 6, 1, 0, 0, 0, M::AirJumpForward},
  };
  for (const Case& c : cases) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    SeldrinCharacter& f = *b->s;
    b->Place(c.gap);
    f.moveNumber = c.move;
    f.y = c.y;
    f.command = c.command;
    f.inputX = c.stickX;
    f.inputY = c.stickY;
    f.bufferedAttackInput = c.buffered;
    for (int i = 0; i < 3; ++i) f.buttonPressed[i] = (c.buttons >> i) & 1;
    f.dashMomentum = 0;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
    // Only the dash toward the opponent carries momentum into a jump.
    if (c.command <= 1) {
      EXPECT_EQ(f.dashMomentum, c.expected == M::Dash ? 1 : 0) << c.name;
    }
  }

  // Out of a connected attack, B buffered with down-forward: a buffered down
  // lets forward B come before the crouching B.
  for (uint8_t buffered : {uint8_t{0x24}, uint8_t{0x20}}) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    SeldrinCharacter& f = *b->s;
    f.moveNumber = S::StandA;
    f.frame = 3;
    f.attackResult = AttackResult::Guarded;
    f.patternTable[S::StandA].cancelLevel = 1;
    f.inputX = 1;
    f.inputY = 1;
    f.bufferedAttackInput = buffered;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, buffered == 0x24 ? S::ForwardB : S::CrouchB);
  }
}

}  // namespace
