// The shared selection rules: command rows as data, the start test, the
// double-tap dashes and the air jump.
#include <gtest/gtest.h>

#include "characters/common/move_select.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace R = selection::Row;

void MakeCancellable(CharacterBase& f, uint16_t move) {
  f.patternTable[move].AllocFrames(1);
  f.patternTable[move].frames[0].frameFlags = FrameFlags::Cancellable;
}

// A super on three levels that falls back by meter, and a boost cancel.
const selection::CommandRow kRows[] = {
    {52, 52, 0, R::BoostCancel | R::NoConnect, M::BoostCancel, M::BoostCancel,
     M::AirBoostCancel},
    {122, 122, 3000, R::Ground, 0, 308},
    {121, 122, 2000, R::Ground, 0, 307},
    {120, 122, 1000, R::Ground, 0, 306},
};

TEST(SelectionRows, SupersFallBackByMeterAndNeedTheGround) {
  struct Case {
    int16_t command, meter;
    double y;
    uint16_t expected;
  };
  const Case cases[] = {
      {122, 3000, 0, 308}, {122, 2500, 0, 307}, {122, 999, 0, 0},
      {120, 3000, 0, 306}, {122, 3000, -20, 0},
  };
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    MakeCancellable(f, M::Stand);
    f.command = c.command;
    f.superMeter = c.meter;
    f.y = c.y;
    selection::RunRows(f, kRows, 4);
    EXPECT_EQ(f.moveNumber, c.expected) << c.command << " " << c.meter;
  }
}

TEST(SelectionRows, ConnectAndBoostRules) {
  Arena a;
  CharacterBase& f = a.me();
  f.moveNumber = 250;
  MakeCancellable(f, 250);
  f.command = 120;
  f.superMeter = 1000;
  f.attackResult = AttackResult::None;  // a whiffed attack cannot be cut short
  EXPECT_FALSE(selection::RunRows(f, kRows, 4));
  f.attackResult = AttackResult::Countered;
  EXPECT_FALSE(selection::RunRows(f, kRows, 4));
  f.attackResult = AttackResult::Guarded;
  EXPECT_TRUE(selection::RunRows(f, kRows, 4));
  EXPECT_EQ(f.moveNumber, 306);

  // Boost cancel: a countered attack only with boostActive; airborne gives 171.
  f.moveNumber = 250;
  f.command = 52;
  f.boostGauge = 600;
  f.attackResult = AttackResult::Countered;
  EXPECT_FALSE(selection::RunRows(f, kRows, 4));
  f.boostActive = 1;
  f.attackResult = AttackResult::Countered;
  f.y = -30;
  EXPECT_TRUE(selection::RunRows(f, kRows, 4));
  EXPECT_EQ(f.moveNumber, M::AirBoostCancel);
}

TEST(SelectionDash, AirDashLimitsAndHeight) {
  Arena a;
  CharacterBase& f = a.me();
  MakeCancellable(f, M::Fall);
  MakeCancellable(f, M::AirDash);
  MakeCancellable(f, M::AirBackDash);
  const selection::DashRules rules{.airDashLimit = 2};
  f.moveNumber = M::Fall;
  f.y = -60;
  f.command = CommandCode::DoubleTapRight;  // the opponent stands to the right
  EXPECT_TRUE(selection::TryDash(f, rules));
  EXPECT_EQ(f.moveNumber, M::AirDash);
  EXPECT_EQ(f.airDashUsed, 1);
  EXPECT_EQ(f.airJumpUsed, 1);  // an air dash uses up the air jump
  f.frame = 0;
  EXPECT_TRUE(selection::TryDash(f, rules));  // a repeat keeps the dash running
  EXPECT_FALSE(selection::TryDash(f, rules));  // the third is refused
  EXPECT_EQ(f.airDashUsed, 2);

  f.airDashUsed = 0;
  f.moveNumber = M::Fall;
  f.y = -40;  // too low to dash toward ...
  EXPECT_FALSE(selection::TryDash(f, rules));
  f.command = CommandCode::DoubleTapLeft;  // ... but not away
  EXPECT_TRUE(selection::TryDash(f, rules));
  EXPECT_EQ(f.moveNumber, M::AirBackDash);

  f.airJumpUsed = 1;  // and no air jump after it
  f.command = CommandCode::UpTap;
  EXPECT_FALSE(selection::TryAirJump(f));
}

TEST(SelectionDash, GroundDashFacesAndKeepsTheDashBuffer) {
  Arena a;
  CharacterBase& f = a.me();
  MakeCancellable(f, M::Stand);
  f.facing = -1;
  f.bufferedDashInput = 0x20;
  f.bufferedAttackInput = 0x10;
  f.command = CommandCode::DoubleTapRight;
  EXPECT_TRUE(selection::TryDash(f, {}));
  EXPECT_EQ(f.moveNumber, M::Dash);
  EXPECT_EQ(f.facing, 1);
  EXPECT_EQ(f.dashMomentum, 1);
  EXPECT_EQ(f.bufferedDashInput, 0x20);
  EXPECT_EQ(f.bufferedAttackInput, 0);
}

TEST(SelectionAirJump, DirectionPicksTheMove) {
  for (int8_t stick : {int8_t{0}, int8_t{1}, int8_t{-1}}) {
    Arena a;
    CharacterBase& f = a.me();
    MakeCancellable(f, M::Fall);
    f.moveNumber = M::Fall;
    f.y = -20;
    f.inputX = stick;
    f.command = CommandCode::UpTap;
    ASSERT_TRUE(selection::TryAirJump(f));
    EXPECT_EQ(f.moveNumber, stick == 0 ? M::AirJumpUp : stick == 1 ? M::AirJumpForward
                                                                    : M::AirJumpBack);
    EXPECT_EQ(f.airJumpUsed, 1);
  }
}

}  // namespace
