// The shared selection rules: command rows as data, the start test, the
// double-tap dashes and the air jump.
#include <gtest/gtest.h>

#include "characters/common/move_select.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace R = selection::Row;

using skeleton_fixture::MakeCancellable;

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

// The common order: the buffer's upkeep, the rows, the dashes and the air
// jump, then the buttons; a class without an air jump gives a limit of 0.
TEST(SelectionOrder, UpkeepRowsDashAirJumpButtons) {
  const selection::Selection rules{.rows = kRows, .rowCount = 4};
  {
    Arena a;
    CharacterBase& f = a.me();
    MakeCancellable(f, M::Stand);
    f.bufferedAttackInput = 0x10;
    f.command = 122;
    f.superMeter = 3000;
    f.buttonPressed[0] = 1;  // the row comes before the button
    EXPECT_TRUE(selection::Select(f, rules));
    EXPECT_EQ(f.moveNumber, 308);
    EXPECT_EQ(f.bufferedAttackInput, 0);  // kept only in an attack
  }
  for (uint8_t limit : {uint8_t{1}, uint8_t{0}}) {
    Arena a;
    CharacterBase& f = a.me();
    MakeCancellable(f, M::Fall);
    f.moveNumber = M::Fall;
    f.y = -20;
    f.command = CommandCode::UpTap;
    selection::Selection jump = rules;
    jump.airJumpLimit = limit;
    EXPECT_EQ(selection::Select(f, jump), limit > 0);
    EXPECT_EQ(f.moveNumber, limit > 0 ? M::AirJumpUp : M::Fall);
  }
  Arena a;
  CharacterBase& f = a.me();
  MakeCancellable(f, M::Stand);
  f.command = CommandCode::DoubleTapRight;  // the opponent stands to the right
  EXPECT_TRUE(selection::Select(f, rules));
  EXPECT_EQ(f.moveNumber, M::Dash);
}

TEST(SelectionOrder, AirJumpTurnsWhenAsked) {
  for (bool turns : {false, true}) {
    Arena a;
    CharacterBase& f = a.me();
    MakeCancellable(f, M::Fall);
    f.moveNumber = M::Fall;
    f.y = -20;
    f.facing = -1;  // away from the opponent on the right
    f.command = CommandCode::UpTap;
    const selection::Selection rules{.rows = kRows, .rowCount = 4, .airJumpTurns = turns};
    EXPECT_TRUE(selection::Select(f, rules));
    EXPECT_EQ(f.moveNumber, M::AirJumpUp);
    EXPECT_EQ(f.facing, turns ? 1 : -1);
  }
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

namespace {

namespace sel = selection;

TEST(SelectionBoost, EachClassRuleOnTheAttackResult) {
  struct Case {
    sel::BoostRule rule;
    double gauge;
    uint8_t active;
    int32_t result;
    bool allowed;
  };
  const Case cases[] = {
      {sel::BoostRule::Pelm, 500, 0, AttackResult::Guarded, true},
      {sel::BoostRule::Pelm, 500, 0, AttackResult::Countered, false},
      {sel::BoostRule::Pelm, 0, 1, AttackResult::Countered, true},
      {sel::BoostRule::Common, 499, 0, AttackResult::Hit, false},
      {sel::BoostRule::Common, 0, 1, AttackResult::Countered, false},
      {sel::BoostRule::Common, 0, 1, AttackResult::Hit, true},
      {sel::BoostRule::Kesh, 500, 0, AttackResult::Countered, true},
      {sel::BoostRule::Kesh, 0, 1, AttackResult::Countered, false},
      {sel::BoostRule::Kesh, 500, 0, AttackResult::None, false},
  };
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    f.moveNumber = 250;
    MakeCancellable(f, 250);
    f.command = CommandCode::DownDownC;
    f.boostGauge = c.gauge;
    f.boostActive = c.active;
    f.attackResult = c.result;
    const sel::CommandRow row = sel::BoostCancelRow(c.rule);
    EXPECT_EQ(sel::TryRow(f, row), c.allowed) << static_cast<int>(c.rule) << " " << c.gauge
                                              << " " << int{c.active} << " " << c.result;
  }
}

TEST(SelectionRows, AirStartFrameLevelBonusAlternativeAndAfterStart) {
  Arena a;
  CharacterBase& f = a.me();
  MakeCancellable(f, 250);
  f.moveNumber = 250;
  f.attackResult = AttackResult::Hit;
  f.patternTable[250].cancelLevel = 3;
  f.patternTable[303].level = 2;
  sel::CommandRow row;
  row.lo = row.hi = 40;
  row.ground = 303;
  row.airStartFrame = 3;
  f.command = 40;
  EXPECT_FALSE(sel::TryRow(f, row));  // level 2 below cancel level 3
  row.levelBonus = [](const CharacterBase&) { return 1; };
  f.y = -50;
  EXPECT_TRUE(sel::TryRow(f, row));
  EXPECT_EQ(f.moveNumber, 303);
  EXPECT_EQ(f.frame, 3);  // started in the air

  f.moveNumber = 250;
  f.frame = 0;
  f.attackResult = AttackResult::Hit;
  f.y = 0;
  row.levelBonus = nullptr;
  row.levelAlternative = [](const CharacterBase& g) { return g.attackResult == AttackResult::Hit; };
  row.afterStart = [](CharacterBase& g) { g.hitsRemaining = 7; };
  EXPECT_TRUE(sel::TryRow(f, row));
  EXPECT_EQ(f.frame, 0);  // on the ground from frame 0
  EXPECT_EQ(f.hitsRemaining, 7);
}

TEST(SelectionDash, ClassRulesOfTheDashEntry) {
  Arena a;
  CharacterBase& f = a.me();
  for (uint16_t m : {M::Fall, M::JustGuardAir, M::AirDash, M::Stand, uint16_t{253}}) {
    MakeCancellable(f, m);
  }
  f.attackResult = AttackResult::Hit;
  f.command = CommandCode::DoubleTapRight;
  f.y = -60;
  f.moveNumber = 253;
  EXPECT_FALSE(sel::TryDash(f, {.towardRefusedFrom = 253}));
  f.moveNumber = M::JustGuardAir;
  EXPECT_TRUE(sel::TryDash(f, {.refuseFromAirJustGuard = false}));
  // A class whose air dash restarts when tapped again.
  f.frame = 2;
  f.airDashUsed = 0;
  EXPECT_TRUE(sel::TryDash(f, {.airDashRestarts = true}));
  EXPECT_EQ(f.frame, 0);
  f.frame = 2;
  f.airDashUsed = 0;
  EXPECT_TRUE(sel::TryDash(f, {}));
  EXPECT_EQ(f.frame, 2);  // the same dash keeps running

  // On the ground: which dashes add to dashMomentum, saturating at 255.
  f.y = 0;
  f.moveNumber = M::Stand;
  f.dashMomentum = 255;
  EXPECT_TRUE(sel::TryDash(f, {}));
  EXPECT_EQ(f.dashMomentum, 255);
  f.moveNumber = M::Stand;
  f.dashMomentum = 0;
  EXPECT_TRUE(sel::TryDash(f, {.dashMomentum = false}));
  EXPECT_EQ(f.dashMomentum, 0);
}

TEST(SelectionAirJump, ClassMayTurnFirst) {
  Arena a;
  CharacterBase& f = a.me();
  MakeCancellable(f, M::Fall);
  f.moveNumber = M::Fall;
  f.y = -20;
  f.facing = -1;  // the opponent stands to the right
  f.inputX = 1;
  f.command = CommandCode::UpTap;
  ASSERT_TRUE(sel::TryAirJump(f, 1, true));
  EXPECT_EQ(f.facing, 1);
  EXPECT_EQ(f.moveNumber, M::AirJumpForward);  // forward after the turn
}

// The shared button rules, with a class's distances and its own cases:
// forward C standing (210) and crouching (215).
sel::ButtonOutcome ForwardCHook(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (button != 2 || f.inputX != f.facing) return sel::ButtonOutcome::Pass;
  if (stage == sel::ButtonStage::AfterThrow) {
    sel::Start(f, 210);
  } else if (stage == sel::ButtonStage::Crouching) {
    sel::Start(f, 215);
  } else {
    return sel::ButtonOutcome::Pass;
  }
  return sel::ButtonOutcome::Started;
}

TEST(SelectionButtons, SharedRulesWithClassDistancesAndHook) {
  struct Case {
    const char* name;
    uint16_t move;
    double y, gap, opponentY;
    uint16_t opponentMove;
    int8_t stickX, stickY;
    uint8_t buttons;  // bit b: button b pressed
    uint16_t expected;
  };
  const Case cases[] = {
      {"dash attack", M::Dash, 0, 100, 0, 0, 0, 0, 0b010, 231},
      {"dash attack with down", M::Dash, 0, 100, 0, 0, 0, 1, 0b001, 233},
      {"no dash attack holding back", M::Dash, 0, 100, 0, 0, -1, 0, 0b001, 200},
      {"air A ends the call", M::Fall, -40, 100, 0, 0, 0, 0, 0b011, 207},
      {"crouching B", M::Stand, 0, 100, 0, 0, 0, 1, 0b010, 205},
      {"close B at 69", M::Stand, 0, 69, 0, 0, 0, 0, 0b010, 201},
      {"far B at 70", M::Stand, 0, 70, 0, 0, 0, 0, 0b010, 202},
      {"throw at 29", M::Stand, 0, 29, 0, 0, -1, 0, 0b100, 220},
      {"no throw at 30", M::Stand, 0, 30, 0, 0, -1, 0, 0b100, 203},
      {"no throw of a guarding opponent", M::Stand, 0, 20, 0, M::StandGuardLight, -1, 0, 0b100,
       203},
      {"no throw of an airborne one", M::Stand, 0, 20, -10, 0, -1, 0, 0b100, 203},
      {"the class's forward C", M::Stand, 0, 100, 0, 0, 1, 0, 0b100, 210},
      {"the class's crouching forward C", M::Stand, 0, 100, 0, 0, 1, 1, 0b100, 215},
      {"crouching C", M::Stand, 0, 100, 0, 0, 0, 1, 0b100, 206},
  };
  const sel::ButtonRules rules{.throwNeedsGroundedOpponent = true, .hook = ForwardCHook};
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    for (uint16_t m : {M::Stand, M::Fall, M::Dash}) MakeCancellable(f, m);
    f.moveNumber = c.move;
    f.y = c.y;
    f.x = 300;
    a.other().x = 300 + c.gap;
    a.other().y = c.opponentY;
    a.other().moveNumber = c.opponentMove;
    f.inputX = c.stickX;
    f.inputY = c.stickY;
    for (int b = 0; b < 3; ++b) f.buttonPressed[b] = (c.buttons >> b) & 1;
    sel::RunButtons(f, rules);
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  }
}

// A class whose C with down out of a dash needs a condition of its own.
bool dashCAllowed = false;
sel::ButtonOutcome DashCHook(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (stage != sel::ButtonStage::Dash || button != 2 || f.inputY != 1 || dashCAllowed) {
    return sel::ButtonOutcome::Pass;
  }
  sel::Start(f, 232);
  return sel::ButtonOutcome::Started;
}

TEST(SelectionButtons, ClassHookInTheForwardDash) {
  struct Case {
    bool allowed;  // the class's own condition for 235
    uint8_t buttons;
    uint16_t expected;
  };
  const Case cases[] = {{false, 0b100, 232}, {true, 0b100, 235}, {false, 0b001, 233}};
  const sel::ButtonRules rules{.hook = DashCHook};
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    f.moveNumber = M::Dash;
    f.inputY = 1;
    dashCAllowed = c.allowed;
    for (int b = 0; b < 3; ++b) f.buttonPressed[b] = (c.buttons >> b) & 1;
    EXPECT_TRUE(sel::RunButtons(f, rules));
    EXPECT_EQ(f.moveNumber, c.expected) << c.allowed << " " << int{c.buttons};
  }
}

// Close B whose 201 cannot start: 202 by default, nothing (C is asked next)
// for a class that picks by distance alone.
TEST(SelectionButtons, CloseBFallsBackToFarBUnlessByDistanceAlone) {
  for (bool fallBack : {true, false}) {
    Arena a;
    CharacterBase& f = a.me();
    MakeCancellable(f, M::Stand);
    f.patternTable[M::Stand].cancelLevel = 1;
    f.patternTable[202].level = 1;  // 201 keeps level 0: below the cancel level
    f.patternTable[203].level = 1;
    f.x = 300;
    a.other().x = 340;
    f.buttonPressed[1] = 1;
    f.buttonPressed[2] = 1;
    sel::ButtonRules rules;
    rules.farBAfterCloseB = fallBack;
    sel::RunButtons(f, rules);
    EXPECT_EQ(f.moveNumber, fallBack ? 202 : 203);
  }
}

// A hook that refuses its stage's move: the rules go on as after a failed
// test. Out of the standing A (200) the crouching B is refused and the
// standing B comes next; a refused standing row passes to the next button;
// a refused air attack ends the call.
sel::ButtonOutcome RefusingHook(CharacterBase& f, int button, sel::ButtonStage stage) {
  const bool refuse = (stage == sel::ButtonStage::Crouching && button == 1 && f.moveNumber == 200) ||
                      (stage == sel::ButtonStage::Standing && button == 0) ||
                      (stage == sel::ButtonStage::AfterThrow) ||
                      (stage == sel::ButtonStage::Air && button == 0);
  return refuse ? sel::ButtonOutcome::Refused : sel::ButtonOutcome::Pass;
}

TEST(SelectionButtons, RefusedMoveCountsAsAFailedTest) {
  struct Case {
    uint16_t move;
    double y;
    int8_t stickY;
    uint8_t buttons;
    uint16_t expected;
  };
  const Case cases[] = {
      {200, 0, 1, 0b010, 202},          // crouching B refused: the far B
      {M::Stand, 0, 1, 0b010, 205},     // out of another move it starts
      {M::Stand, 0, 0, 0b011, 202},     // standing A refused: on to B
      {M::Stand, 0, 0, 0b100, M::Stand},  // 203 refused: nothing
      {M::Fall, -40, 0, 0b011, M::Fall},  // air A refused: B is not tried
  };
  const sel::ButtonRules rules{.hook = RefusingHook};
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    for (uint16_t m : {M::Stand, M::Fall, uint16_t{200}}) MakeCancellable(f, m);
    f.moveNumber = c.move;
    f.attackResult = AttackResult::Hit;
    f.y = c.y;
    f.x = 300;
    a.other().x = 400;
    f.inputY = c.stickY;
    for (int b = 0; b < 3; ++b) f.buttonPressed[b] = (c.buttons >> b) & 1;
    sel::RunButtons(f, rules);
    EXPECT_EQ(f.moveNumber, c.expected) << c.move << " " << int{c.buttons};
  }
}

}  // namespace
