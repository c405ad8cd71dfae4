// frendal's move selection: the boost cancel and the three trap commands as
// rows, then the dashes, the air jump and the buttons on the shared rules.
#include "characters/common/move_select.h"
#include "characters/frendal/frendal.h"

namespace sel = selection;
namespace C = CommandCode;
namespace F = FrendalMove;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// A boosted C that cannot start 252 falls back to 251.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Boost | Row::Ground, 0,
     F::TrapBoost},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, Row::Ground, 0, F::TrapB},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, Row::Ground, 0, F::TrapA},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr int kButtonC = 2;

// C in the air starts nothing and ends the call.
sel::ButtonOutcome FrendalButtons(CharacterBase& f, int button, sel::ButtonStage stage) {
  (void)f;
  if (stage == sel::ButtonStage::Air && button == kButtonC) return sel::ButtonOutcome::EndCall;
  return sel::ButtonOutcome::Pass;
}

// One air dash a jump, toward the opponent only above 30 px.
constexpr sel::DashRules kDashRules{.airDashMinHeight = -30};
// No throw and no dash attacks.
constexpr sel::ButtonRules kButtons{
    .throwRange = 0, .dashAttacks = false, .hook = FrendalButtons};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void FrendalCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
