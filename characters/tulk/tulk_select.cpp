// tulk's move selection: the command rows as data with the summon
// conditions as their extra tests, then the air jump, the dashes, the
// buttons with tulk's own cases of A, B and C, and D's summon.
#include "characters/common/move_select.h"
#include "characters/tulk/tulk.h"

namespace sel = selection;
namespace C = CommandCode;
namespace T = TulkMove;
using sel::ButtonOutcome;
using sel::ButtonStage;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

const TulkCharacter& Tulk(const CharacterBase& f) { return static_cast<const TulkCharacter&>(f); }

bool SummonFree(const CharacterBase& f) { return Tulk(f).SummonFree(); }
bool EmpoweredOrFree(const CharacterBase& f) {
  return Tulk(f).Empowered() || Tulk(f).SummonFree();
}
bool EmpoweredOrBoost(const CharacterBase& f) {
  return Tulk(f).Empowered() || sel::BoostAvailable(f);
}
bool EmpoweredOrBoostAndFree(const CharacterBase& f) {
  return EmpoweredOrBoost(f) && EmpoweredOrFree(f);
}
bool CompanionIdle(const CharacterBase& f) { return Tulk(f).CompanionIdle(); }
bool CompanionIdleInUse(const CharacterBase& f) {
  return Tulk(f).CompanionIdle() && Tulk(f).summonInUse == 1;
}

// The first row that holds starts its move; a command falls back to the
// level its meter affords through the order of the rows.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Pelm),
    {C::DoubleQuarterCircleForwardD, C::DoubleQuarterCircleForwardD, 3000, Row::Ground, 0,
     T::Empower, 0, SummonFree},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, Row::Ground, 0,
     T::CompanionSuper3, 0, CompanionIdleInUse},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, Row::Ground, 0,
     T::CompanionSuper2, 0, CompanionIdleInUse},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, Row::Ground, 0,
     T::CompanionSuper1, 0, CompanionIdle},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, Row::Ground, 0,
     T::Rush3},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, Row::Ground, 0,
     T::Rush2},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, Row::Ground, 0,
     T::Rush1},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Air, 0, T::PoweredAirStrike,
     0, EmpoweredOrBoost},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardC, 0, Row::Air, 0, T::AirStrike},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Ground, 0, T::PoweredCall, 0,
     EmpoweredOrBoostAndFree},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, Row::Ground, 0, T::CallB, 0,
     EmpoweredOrFree},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, Row::Ground, 0, T::CallA, 0,
     EmpoweredOrFree},
    {C::BackDownBackDownC, C::BackDownBackDownC, 0, Row::Ground, 0, T::PoweredCharge, 0,
     EmpoweredOrBoost},
    {C::BackDownBackDownB, C::BackDownBackDownC, 0, Row::Ground, 0, T::ChargeB},
    {C::BackDownBackDownA, C::BackDownBackDownA, 0, Row::Ground, 0, T::ChargeA},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// One air dash a jump; toward the opponent only above 30 px. Both ground
// dashes add to the dash momentum.
constexpr sel::DashRules kDashRules{.airDashMinHeight = -30};

bool TryStart(CharacterBase& f, uint16_t m, uint16_t levelMove) {
  if (!sel::Gate(f, levelMove)) return false;
  sel::Start(f, m);
  return true;
}

// Forward on the ground: the forward normal of the button, the empowered
// one in state 3 (tried first with its own level).
ButtonOutcome ForwardNormal(CharacterBase& f, int button) {
  if (f.inputX != f.facing) return ButtonOutcome::Pass;
  const bool empowered = Tulk(f).Empowered();
  const auto forward = static_cast<uint16_t>(T::ForwardA + button);
  const auto powered = static_cast<uint16_t>(T::PoweredA + button);
  if (empowered && TryStart(f, powered, powered)) return ButtonOutcome::Started;
  if (TryStart(f, empowered ? powered : forward, forward)) return ButtonOutcome::Started;
  return ButtonOutcome::Pass;
}

ButtonOutcome Buttons(CharacterBase& f, int button, ButtonStage stage) {
  switch (stage) {
    case ButtonStage::Air:
      // C in the dash hop well above the ground, with no test at all.
      if (button == 2 && f.y < -10 && f.moveNumber == MoveNumber::Dash) {
        sel::Start(f, T::HopC);
        return ButtonOutcome::Started;
      }
      return ButtonOutcome::Pass;
    case ButtonStage::Standing:
      return button == 2 ? ButtonOutcome::Pass : ForwardNormal(f, button);
    case ButtonStage::AfterThrow:
      return ForwardNormal(f, button);
    default:
      return ButtonOutcome::Pass;
  }
}

constexpr sel::ButtonRules kButtons{.dashAttacks = false, .hook = Buttons};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void TulkCharacter::StartMoveFromInput() {
  if (sel::Select(*this, kSelection)) return;
  // D summons the companion.
  if (sel::Pressed(*this, 3) && sel::Grounded(*this) && SummonFree() &&
      sel::Gate(*this, T::Summon)) {
    sel::Start(*this, T::Summon);
  }
}
