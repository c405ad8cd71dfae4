// pelm's move selection: the command rows as data, then dashes and buttons.
#include "characters/common/move_select.h"
#include "characters/pelm/pelm.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// First row that holds starts its move. The fall-back of the supers and the
// boosted specials comes from the order: a failing strong row lets the same
// command try the weaker ones.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Pelm),
    {C::Sequence93, C::Sequence93, 3000, Row::Ground | Row::NoConnect | Row::NotCountered, 0,
     PelmMove::FinalSuper, 0, nullptr},
    {C::ForwardHalfCircleForwardC, C::ForwardHalfCircleForwardC, 3000, Row::Ground, 0,
     PelmMove::ShockwaveSuper3, 0, nullptr},
    {C::ForwardHalfCircleForwardB, C::ForwardHalfCircleForwardC, 2000, Row::Ground, 0,
     PelmMove::ShockwaveSuper2, 0, nullptr},
    {C::ForwardHalfCircleForwardA, C::ForwardHalfCircleForwardC, 1000, Row::Ground, 0,
     PelmMove::ShockwaveSuper1, 0, nullptr},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, 0, 0, PelmMove::ShotSuper3,
     PelmMove::AirShotSuper3, nullptr},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, 0, 0, PelmMove::ShotSuper2,
     PelmMove::AirShotSuper2, nullptr},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, 0, 0, PelmMove::ShotSuper1,
     PelmMove::AirShotSuper1, nullptr},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, Row::Ground, 0,
     PelmMove::ChargeSuper3, 0, nullptr},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, Row::Ground, 0,
     PelmMove::ChargeSuper2, 0, nullptr},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, Row::Ground, 0,
     PelmMove::ChargeSuper1, 0, nullptr},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost, 0,
     PelmMove::RisingShotBoost, 0, nullptr},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardC, 0, 0, 0, PelmMove::RisingShot, 0,
     nullptr},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Boost, 0, PelmMove::SpinBoost, 0,
     nullptr},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, 0, 0, PelmMove::SpinB, 0, nullptr},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, 0, 0, PelmMove::SpinA, 0, nullptr},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground, 0,
     PelmMove::RushBoost, 0, nullptr},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Ground, 0, PelmMove::RushB, 0,
     nullptr},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Ground, 0, PelmMove::RushA, 0,
     nullptr},
};
// Taken from the array, so a new row needs no second edit.
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr int kB = 1, kC = 2;

// pelm's own button cases: the dive (C with down in the air), forward B and
// forward C on the ground.
sel::ButtonOutcome PelmButtons(CharacterBase& f, int button, sel::ButtonStage stage) {
  // 0 stands for no match. The three tests ask for different stages, so at most one can set m and
  // their order does not matter.
  uint16_t m = 0;
  if (stage == sel::ButtonStage::Air && button == kC && f.inputY == 1) m = PelmMove::DiveC;
  // Forward means that inputX has the same sign value as facing, so the test works on both sides.
  if (stage == sel::ButtonStage::Standing && button == kB && f.inputX == f.facing) {
    m = PelmMove::ForwardB;
  }
  // This case does not look at button; the stage and the forward input decide.
  if (stage == sel::ButtonStage::AfterThrow && f.inputX == f.facing) m = PelmMove::ForwardC;
  // Pass is returned both when no case fits and when Gate refuses the move, and in neither case
  // has anything been started here.
  if (m == 0 || !sel::Gate(f, m)) return sel::ButtonOutcome::Pass;
  sel::Start(f, m);
  return sel::ButtonOutcome::Started;
}

constexpr sel::DashRules kDashRules{.airDashLimit = 2};
// The hook brings PelmButtons into the shared button handling. Fields not named in these
// initializers keep their defaults.
constexpr sel::ButtonRules kButtons{
    .throwNeedsGroundedOpponent = true, .dashAttacks = false, .hook = PelmButtons};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

// Selection runs in the shared Select; pelm adds only the data and the hook above. As an example
// of the row order, the C form of the forward half circle with 2500 meter fails the 3000 row of
// ShockwaveSuper3, then fits ShockwaveSuper2, whose commands run from B to C and which asks for
// 2000. A new row therefore belongs above the weaker rows that accept the same command.
void PelmCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
