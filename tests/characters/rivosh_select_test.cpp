// rivosh's recognizer (input histories to commands) and move selection
// (command, stick, buttons and state to the move started).
#include <gtest/gtest.h>

#include "tests/characters/history_typing.h"
#include "tests/characters/rivosh_fixture.h"

namespace {

using history_typing::ScanCase;
using rivosh_fixture::RivoshArena;
namespace M = MoveNumber;
namespace R = RivoshMove;

class RivoshScans : public ::testing::TestWithParam<ScanCase> {};

TEST_P(RivoshScans, GiveTheCommand) {
  RivoshArena a;
  const ScanCase& c = GetParam();
  const auto recognize = [](CharacterBase& f) { f.RecognizeCommand(); };
  EXPECT_EQ(history_typing::CommandFor(a.r, c, recognize), c.expected) << c.history;
}

INSTANTIATE_TEST_SUITE_P(
    Table, RivoshScans,
    ::testing::Values(
        // sequence 90: A, empty, A, forward, B, C at exactly 3000
        ScanCase{"A 5 A 6 B C", 3000, 1, 90}, ScanCase{"A 5 A 6 B C", 2999, 1, 99},
        ScanCase{"A 5 A 4 B C", 3000, -1, 90},  // forward follows facing
        ScanCase{"A 5 A 6 AB C", 3000, 1, 90},  // B with another button advances
        ScanCase{"A 5 AB 6 B C", 3000, 1, 99},  // B with the second A aborts
        ScanCase{"A B 5 A 6 B C", 3000, 1, 99},  // B before the empty entry aborts
        ScanCase{"A 5 A 6 C B C", 3000, 1, 99},  // C while waiting for B aborts
        // the supers need the meter on their first step
        ScanCase{"6 4 1 3B", 1000, 1, 121}, ScanCase{"6 4 1 3B", 999, 1, 99},
        ScanCase{"2 1 4 2 1 4B", 1000, 1, 111}, ScanCase{"2 3 6 2 3 6C", 1000, 1, 102},
        ScanCase{"2 3 6 2 3 6A", 999, 1, 20},
        // the specials, in the order they are tested
        ScanCase{"6 2 3A", 0, 1, 20}, ScanCase{"2 3 6A", 0, 1, 10}, ScanCase{"4 1 2B", 0, 1, 41},
        ScanCase{"2 1 4C", 0, 1, 32}, ScanCase{"2 1 4D", 0, 1, 33}, ScanCase{"2 1 4A", 0, -1, 10},
        // the rest
        ScanCase{"5 8", 0, 1, 6}, ScanCase{"5 2 5 2 C", 0, 1, 52}, ScanCase{"5 2 5 2 A", 0, 1, 50},
        ScanCase{"5 6 5 6", 0, -1, 1}, ScanCase{"5 4 5 4", 0, 1, 0}));

using skeleton_fixture::MakeCancellable;

struct SelectCase {
  const char* name;
  uint16_t move;  // the current move (cancellable unless `locked`)
  bool locked;
  double y;
  int16_t command;
  int16_t meter;
  int32_t projectile;
  int8_t stickX;  // facing right: +1 forward
  int8_t stickY;
  int button;  // 0..2 newly pressed, -1 none
  double gap;  // the opponent's distance ahead
  uint16_t opponentMove;
  uint16_t expected;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class RivoshSelect : public ::testing::TestWithParam<SelectCase> {};

TEST_P(RivoshSelect, StartsTheMove) {
  const SelectCase& c = GetParam();
  RivoshArena a;
  RivoshCharacter& f = a.r;
  if (!c.locked) MakeCancellable(f, c.move);
  f.moveNumber = c.move;
  f.y = c.y;
  f.command = c.command;
  f.superMeter = c.meter;
  f.projectileState = c.projectile;
  f.inputX = c.stickX;
  f.inputY = c.stickY;
  if (c.button >= 0) f.buttonPressed[c.button] = 1;
  a.other().x = f.x + c.gap;
  a.other().moveNumber = c.opponentMove;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, c.expected) << c.name;
}

constexpr uint16_t S = M::Stand;

INSTANTIATE_TEST_SUITE_P(
    Table, RivoshSelect,
    ::testing::Values(
        // a summon waits for its figure; the C press falls through to the buttons
        SelectCase{"summon with a figure out throws", S, false, 0, 12, 0, 1, 1, 0, 2, 20, S,
                   R::Throw},
        SelectCase{"summon with a figure out, far", S, false, 0, 12, 0, 1, 1, 0, 2, 50, S,
                   R::StandC},
        SelectCase{"summon", S, false, 0, 11, 0, 0, 1, 0, 1, 50, S, R::SummonWalker},
        SelectCase{"figure super falls back to 307", S, false, 0, 122, 2500, 0, 0, 0, -1, 50, S,
                   R::FigureSuper2},
        SelectCase{"figure super at 3000", S, false, 0, 122, 3000, 0, 0, 0, -1, 50, S,
                   R::FigureSuper3},
        SelectCase{"figure super at 999", S, false, 0, 122, 999, 0, 0, 0, -1, 50, S, S},
        SelectCase{"figure super while one holds", S, false, 0, 120, 3000, 2, 0, 0, -1, 50, S, S},
        SelectCase{"wave super", S, false, 0, 111, 1000, 2, 0, 0, -1, 50, S, R::WaveSuperB},
        SelectCase{"orb super in the air", M::JumpUp, false, -40, 100, 3000, 0, 0, 0, -1, 50, S,
                   M::JumpUp},
        // the rushing grab needs no connect, but not a countered attack
        SelectCase{"rush cancels a whiff", R::StandA, false, 0, 90, 3000, 0, 0, 0, -1, 50, S,
                   R::RushGrab},
        SelectCase{"air dive", M::JumpUp, false, -40, 10, 0, 0, 0, 0, -1, 50, S, R::AirDiveA},
        SelectCase{"rising only on the ground", M::JumpUp, false, -40, 20, 0, 0, 0, 0, -1, 50, S,
                   M::JumpUp},
        SelectCase{"jumping attack in the air", M::JumpUp, false, -40, 31, 0, 0, 0, 0, -1, 50, S,
                   R::LeapB},
        // B at 70 px is far, C with a direction at 30 px is no throw
        SelectCase{"close B", S, false, 0, 99, 0, 0, 0, 0, 1, 69, S, R::CloseStandB},
        SelectCase{"far B at 70", S, false, 0, 99, 0, 0, 0, 0, 1, 70, S, R::FarStandB},
        SelectCase{"throw at 29", S, false, 0, 99, 0, 0, -1, 0, 2, 29, S, R::Throw},
        SelectCase{"no throw at 30", S, false, 0, 99, 0, 0, -1, 0, 2, 30, S, R::StandC},
        SelectCase{"no throw on a guarding opponent", S, false, 0, 99, 0, 0, 1, 0, 2, 20,
                   M::StandGuardLight, R::StandC},
        SelectCase{"throw after the air recovery", S, false, 0, 99, 0, 0, 1, 0, 2, 20,
                   M::AirRecoverForward, R::Throw},
        // the air dash toward needs y < -30; away has no height limit
        SelectCase{"air dash at -30", M::JumpUp, false, -30, 1, 0, 0, 0, 0, -1, 50, S, M::JumpUp},
        SelectCase{"air dash at -31", M::JumpUp, false, -31, 1, 0, 0, 0, 0, -1, 50, S,
                   M::AirDash},
        SelectCase{"air back dash at -10", M::JumpUp, false, -10, 0, 0, 0, 0, 0, -1, 50, S,
                   M::AirBackDash},
        SelectCase{"air dash out of the air just guard", M::JustGuardAir, false, -50, 1, 0,
                   0, 0, 0, -1, 50, S, M::AirDash},
        // dash attacks need no test; back held skips them
        SelectCase{"dash A", M::Dash, true, 0, 99, 0, 0, 0, 0, 0, 50, S, R::DashA},
        SelectCase{"dash down C", M::Dash, true, 0, 99, 0, 0, 1, 1, 2, 50, S, R::DashDownC},
        SelectCase{"dash A with back held", M::Dash, true, 0, 99, 0, 0, -1, 0, 0, 50, S, M::Dash},
        // C in the air: 211 with forward and not down, else 209
        SelectCase{"air forward C", M::JumpUp, false, -40, 99, 0, 0, 1, 0, 2, 50, S,
                   R::AirForwardC},
        SelectCase{"air down-forward C", M::JumpUp, false, -40, 99, 0, 0, 1, 1, 2, 50, S, R::AirC},
        SelectCase{"air C", M::JumpUp, false, -40, 99, 0, 0, 0, 0, 2, 50, S, R::AirC}),
    [](const ::testing::TestParamInfo<SelectCase>& i) {
      std::string name = i.param.name;
      for (char& ch : name) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

TEST(RivoshSelect, NoAirJumpAfterAnAirDash) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  MakeCancellable(f, M::JumpUp);
  MakeCancellable(f, M::AirDash);
  f.moveNumber = M::JumpUp;
  f.y = -60;
  f.command = CommandCode::DoubleTapRight;
  f.StartMoveFromInput();
  ASSERT_EQ(f.moveNumber, M::AirDash);
  f.command = CommandCode::UpTap;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::AirDash);
  EXPECT_EQ(f.airJumpUsed, 1);
}

}  // namespace
