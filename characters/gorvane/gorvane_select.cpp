// gorvane's move selection: the command rows as data, then the dashes, the
// air jump and the buttons, all on the shared rules.
#include "characters/common/move_select.h"
#include "characters/gorvane/gorvane.h"

namespace sel = selection;
namespace C = CommandCode;
namespace G = GorvaneMove;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// The first row that holds starts its move. A command falls back to the
// level its meter or boost affords through the order of the rows.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::Sequence92, C::Sequence92, 3000, Row::Ground, 0, G::CounterStance},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, Row::Air, 0,
     G::ColumnSuper3},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, Row::Air, 0,
     G::ColumnSuper2},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, Row::Air, 0,
     G::ColumnSuper1},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, Row::Ground, 0,
     G::ShardSuper3},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, Row::Ground, 0,
     G::ShardSuper2},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, Row::Ground, 0,
     G::ShardSuper1},
    {C::Motion160C, C::Motion160C, 3000, Row::Ground, 0, G::RushSuper3},
    {C::Motion160B, C::Motion160C, 2000, Row::Ground, 0, G::RushSuper2},
    {C::Motion160A, C::Motion160C, 1000, Row::Ground, 0, G::RushSuper1},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost | Row::Ground, 0,
     G::BoostCatch},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardC, 0, Row::Ground, 0, G::AirCatch},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Boost, 0, G::LeapBoost},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, 0, 0, G::LeapB},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, 0, 0, G::LeapA},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground, 0,
     G::EmitterThrow},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Ground, 0, G::FastShot},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Ground, 0, G::SlowShot},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// One air dash a jump; toward the opponent only above 30 px and not out of
// the leap's fall 253.
constexpr sel::DashRules kDashRules{.airDashMinHeight = -30, .towardRefusedFrom = G::LeapFall};
constexpr sel::ButtonRules kButtons{};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void GorvaneCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
