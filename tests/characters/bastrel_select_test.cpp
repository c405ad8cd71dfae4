// bastrel's recognizer (input histories to commands) and move selection
// (stock, meter, boost, current move, command and buttons to the move
// started).
#include <gtest/gtest.h>

#include "tests/characters/bastrel_fixture.h"
#include "tests/characters/history_typing.h"

namespace {

using bastrel_fixture::BastrelArena;
using history_typing::ScanCase;
namespace M = MoveNumber;
namespace Bm = BastrelMove;

class BastrelScans : public ::testing::TestWithParam<ScanCase> {};

TEST_P(BastrelScans, GiveTheCommand) {
  BastrelArena a;
  const ScanCase& c = GetParam();
  const auto recognize = [](CharacterBase& f) { f.RecognizeCommand(); };
  EXPECT_EQ(history_typing::CommandFor(a.b, c, recognize), c.expected) << c.history;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BastrelScans,
    ::testing::Values(
        // 97: C, then a double quarter circle forward, at exactly 3000
        ScanCase{"C 2 3 6 2 3 6", 3000, 1, 97}, ScanCase{"C 2 3 6 2 3 6", 2999, 1, 99},
        ScanCase{"C 2 1 4 2 1 4", 3000, -1, 97},  // forward follows facing
        ScanCase{"2C 3 6 2 3 6", 3000, 1, 99},  // C on the first down is no step
        ScanCase{"C 5 2 5 3 6 2 3 5 6", 3000, 1, 97},  // other entries may lie between
        // the 100 scan runs first: a button on the last forward gives 100
        ScanCase{"C 2 3 6 2 3 6A", 3000, 1, 100},
        ScanCase{"C 2 3 6 2 3 6 B", 2999, 1, 101},  // below 3000 only with a later button
        ScanCase{"2 3 6 2 3 6C", 999, 1, 22},  // the supers need 1000: forward, down, down-forward
        ScanCase{"2 1 4 2 1 4B", 1000, 1, 111},
        // the specials, in the order they are tested
        ScanCase{"4 1 3A", 0, 1, 70}, ScanCase{"6 2 3B", 0, 1, 21}, ScanCase{"2 3 6C", 0, 1, 12},
        ScanCase{"4 1 2A", 0, 1, 40}, ScanCase{"2 1 4C", 0, 1, 32}, ScanCase{"2 1 4D", 0, 1, 33},
        ScanCase{"4 1 2 3A", 0, 1, 70},  // half circle before the others
        // the rest
        ScanCase{"5 8", 0, 1, 6}, ScanCase{"5 2 5 2 D", 0, 1, 53}, ScanCase{"5 2 5 2 C", 0, 1, 52},
        ScanCase{"5 2 5 2 AB", 0, 1, 51}, ScanCase{"5 6 5 6", 0, -1, 1},
        ScanCase{"5 4 5 4", 0, 1, 0}));

using skeleton_fixture::MakeCancellable;

struct SelectCase {
  const char* name;
  int32_t stock;
  int16_t meter;
  double boost;
  uint16_t move;  // the current move, cancellable
  int32_t result;  // its attackResult
  double y;
  int16_t command;
  int8_t stickX;  // facing right: +1 forward
  int8_t stickY;
  int button;  // 0..3 newly pressed, -1 none
  double gap;  // the opponent's distance ahead
  uint16_t expected;
};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

class BastrelSelect : public ::testing::TestWithParam<SelectCase> {};

constexpr uint16_t S = M::Stand;
constexpr int32_t kHit = AttackResult::Hit;

TEST_P(BastrelSelect, StartsTheMove) {
  const SelectCase& c = GetParam();
  BastrelArena a;
  BastrelCharacter& f = a.b;
  MakeCancellable(f, c.move);
  // Attacks keep their own level and cancel level: 268 is level 2, a
  // normal's cancel level 2, a special's 7 (5 above 268).
  f.patternTable[Bm::Stance].level = 2;
  f.patternTable[Bm::RushSuper].level = 3;
  f.patternTable[Bm::StandA].cancelLevel = 2;
  f.patternTable[Bm::TargetA].cancelLevel = 7;
  f.stockCount = c.stock;
  f.moveNumber = c.move;
  f.attackResult = c.result;
  f.y = c.y;
  f.superMeter = c.meter;
  f.boostGauge = c.boost;
  f.command = c.command;
  f.inputX = c.stickX;
  f.inputY = c.stickY;
  if (c.button >= 0) f.buttonPressed[c.button] = 1;
  a.other().x = f.x + c.gap;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BastrelSelect,
    ::testing::Values(
        // rows 9..11: the dashing strikes need a stock of 1
        SelectCase{"strike at 0", 0, 0, 0, S, 0, 0, 70, 0, 0, -1, 100, S},
        SelectCase{"strike at 0 falls to the button", 0, 0, 0, S, 0, 0, 70, 0, 0, 0, 100,
                   Bm::StandA},
        SelectCase{"strike at 1", 1, 0, 0, S, 0, 0, 70, 0, 0, -1, 100, Bm::StrikeA},
        SelectCase{"boosted strike", 1, 0, 600, S, 0, 0, 72, 0, 0, -1, 100, Bm::StrikeC},
        SelectCase{"strike C without boost", 1, 0, 400, S, 0, 0, 72, 0, 0, -1, 100, Bm::StrikeB},
        // rows 13..15: the rising attacks need 2
        SelectCase{"rising at 1", 1, 0, 0, S, 0, 0, 21, 0, 0, -1, 100, S},
        SelectCase{"rising at 2", 2, 0, 0, S, 0, 0, 21, 0, 0, -1, 100, Bm::RisingB},
        SelectCase{"boosted rising", 2, 0, 500, S, 0, 0, 22, 0, 0, -1, 100, Bm::RisingC},
        // row 12: the stance's level counts 10 higher above a stock of 6
        SelectCase{"stance out of a special at 7", 7, 0, 0, Bm::TargetA, kHit, 0, 30, 0, 0, -1,
                   100, Bm::Stance},
        SelectCase{"stance out of a special at 6", 6, 0, 0, Bm::TargetA, kHit, 0, 30, 0, 0, -1,
                   100, Bm::TargetA},
        SelectCase{"stance out of a normal", 0, 0, 0, Bm::StandA, kHit, 0, 31, 0, 0, -1, 100,
                   Bm::Stance},
        SelectCase{"stance out of a missed normal", 0, 0, 0, Bm::StandA, 0, 0, 31, 0, 0, -1, 100,
                   Bm::StandA},
        // supers: the strongest the meter affords for the button
        SelectCase{"bomb C at 2500", 0, 2500, 0, S, 0, 0, 102, 0, 0, -1, 100, Bm::BombSuper2},
        SelectCase{"bomb C at 1999", 0, 1999, 0, S, 0, 0, 102, 0, 0, -1, 100, Bm::BombSuper1},
        SelectCase{"hover A at 3000", 0, 3000, 0, S, 0, 0, 110, 0, 0, -1, 100, Bm::HoverSuper1},
        SelectCase{"hover D", 0, 3000, 0, S, 0, 0, 113, 0, 0, -1, 100, S},
        // 97: no connect needed, but a full meter, the ground and no counter
        SelectCase{"rush out of a missed normal", 0, 3000, 0, Bm::StandA, 0, 0, 97, 0, 0, -1, 100,
                   Bm::RushSuper},
        SelectCase{"rush out of a counter", 0, 3000, 0, Bm::StandA, 6, 0, 97, 0, 0, -1, 100,
                   Bm::StandA},
        SelectCase{"rush in the air", 0, 3000, 0, M::Fall, 0, -50, 97, 0, 0, -1, 100, M::Fall},
        // chains: 205 out of 201 needs a stock, 202 out of 205 needs 2 and no test
        SelectCase{"crouch B out of close B at 0", 0, 0, 0, Bm::CloseStandB, kHit, 0, 99, 0, 1,
                   1, 60, Bm::CloseStandB},
        SelectCase{"crouch B out of close B at 1", 1, 0, 0, Bm::CloseStandB, kHit, 0, 99, 0, 1,
                   1, 60, Bm::CrouchB},
        SelectCase{"far B out of a missed crouch B at 2", 2, 0, 0, Bm::CrouchB, 0, 0, 99, 0, 0, 1,
                   100, Bm::FarStandB},
        SelectCase{"no far B out of crouch B at 1", 1, 0, 0, Bm::CrouchB, 0, 0, 99, 0, 0, 1, 100,
                   Bm::CrouchB},
        SelectCase{"close B within 80", 0, 0, 0, S, 0, 0, 99, 0, 0, 1, 79, Bm::CloseStandB},
        SelectCase{"far B at 80", 0, 0, 0, S, 0, 0, 99, 0, 0, 1, 80, Bm::FarStandB},
        // C in the air out of the leap: 214 from a stock of 5, nothing below
        SelectCase{"leap C at 5", 5, 0, 0, Bm::FarStandB, kHit, -30, 99, 0, 0, 2, 100, Bm::LeapC},
        SelectCase{"leap C at 4", 4, 0, 0, Bm::FarStandB, kHit, -30, 99, 0, 0, 2, 100,
                   Bm::FarStandB},
        SelectCase{"air C", 0, 0, 0, M::Fall, 0, -30, 99, 0, 0, 2, 100, Bm::AirC},
        // the throw needs a grounded opponent within 30 and a direction
        SelectCase{"throw", 0, 0, 0, S, 0, 0, 99, 1, 0, 2, 29, Bm::Throw},
        SelectCase{"no throw at 30", 0, 0, 0, S, 0, 0, 99, 1, 0, 2, 30, Bm::StandC},
        // D charges on the ground below a full stock, with down too
        SelectCase{"D at 8", 8, 0, 0, S, 0, 0, 99, 0, 0, 3, 100, Bm::Charge},
        SelectCase{"down D", 2, 0, 0, S, 0, 0, 99, 0, 1, 3, 100, Bm::Charge},
        SelectCase{"D at 9", 9, 0, 0, S, 0, 0, 99, 0, 0, 3, 100, S},
        SelectCase{"D in the air", 0, 0, 0, M::Fall, 0, -30, 99, 0, 0, 3, 100, M::Fall},
        // the dashes: hops on the ground, the toward air dash above 40 px
        SelectCase{"dash", 0, 0, 0, S, 0, 0, 1, 0, 0, -1, 100, M::Dash},
        SelectCase{"back dash", 0, 0, 0, S, 0, 0, 0, 0, 0, -1, 100, M::BackDash},
        SelectCase{"air dash at -40", 0, 0, 0, M::Fall, 0, -40, 1, 0, 0, -1, 100, M::Fall},
        SelectCase{"air dash at -41", 0, 0, 0, M::Fall, 0, -41, 1, 0, 0, -1, 100, M::AirDash},
        SelectCase{"air back dash low", 0, 0, 0, M::Fall, 0, -5, 0, 0, 0, -1, 100,
                   M::AirBackDash}),
    [](const ::testing::TestParamInfo<SelectCase>& i) {
      std::string name = i.param.name;
      for (char& ch : name) {
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      }
      return name;
    });

// Air dashes per jump: 1, 2 above a stock of 2, 3 above 7; each one starts
// 165 afresh, also out of a running 165.
TEST(BastrelSelectDashes, AirDashesPerJumpByStock) {
  for (const auto& [stock, limit] : {std::pair{2, 1}, {3, 2}, {7, 2}, {8, 3}}) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    MakeCancellable(f, M::Fall);
    MakeCancellable(f, M::AirDash);
    f.stockCount = stock;
    f.moveNumber = M::Fall;
    f.y = -100;
    int dashes = 0;
    for (int i = 0; i < 4; ++i) {
      f.frame = 1;
      f.frameTimer = 5;
      f.command = CommandCode::DoubleTapRight;
      f.StartMoveFromInput();
      if (f.moveNumber == M::AirDash && f.frame == 0 && f.frameTimer == 0) ++dashes;
    }
    EXPECT_EQ(dashes, limit) << stock;
    EXPECT_EQ(f.airDashUsed, limit) << stock;
  }
}

// Two selection entries that end no call: a throw toss left before it threw
// lets the held opponent go.
TEST(BastrelSelectToss, LeavingTheTossEarlyLetsTheOpponentGo) {
  BastrelArena a;
  BastrelCharacter& f = a.b;
  MakeCancellable(f, Bm::ThrowToss);
  f.patternTable[Bm::ThrowToss].cancelLevel = 0;
  f.moveNumber = Bm::ThrowToss;
  f.frame = 2;
  a.other().moveNumber = M::Grabbed;
  f.superMeter = 3000;
  f.command = CommandCode::Sequence97;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, Bm::RushSuper);
  EXPECT_EQ(a.other().moveNumber, M::Stand);
}

// The moves that mark every frame change as a connect (the targets, the
// charges, the stance's steps) can be cancelled from their second frame on
// without hitting anything.
TEST(BastrelSelectCancels, MovesMarkedConnectedCancelWithoutAHit) {
  for (uint16_t m : {Bm::TargetA, Bm::Charge, Bm::StanceCharge, Bm::StanceForward}) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    a.Frames(m, 11, 4);
    PatternEntry& e = f.patternTable[m];
    e.AllocFrames(11);
    for (int i = 0; i < 11; ++i) e.frames[i].frameFlags = FrameFlags::Cancellable;
    f.stockCount = 3;
    a.Start(m);
    f.command = CommandCode::QuarterCircleBackA;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, m) << "not in its first frame";
    a.Tick(4);
    ASSERT_EQ(f.frame, 1);
    EXPECT_EQ(f.attackResult, AttackResult::Hit);
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, Bm::Stance) << m;
  }
}

}  // namespace
