// quenla's move selection: the command rows as data, then the dashes, the
// air jump and the buttons.
#include "characters/common/move_select.h"
#include "characters/quenla/quenla.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace Q = QuenlaMove;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// The top super's close catch: the opponent strictly within 60 px.
bool Close(const CharacterBase& f) {
  const double d = f.x - f.Opponent()->x;
  return d > -60 && d < 60;
}

constexpr uint16_t kTopSuper = Row::Ground | Row::NoConnect | Row::NotCountered;

// The first row that holds starts its move; a stronger row that fails lets
// the same command fall back to the weaker ones below it.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Pelm),
    {.lo = C::Sequence98, .hi = C::Sequence98, .meter = 3000, .flags = kTopSuper,
     .levelMove = Q::LeapingCatch, .ground = Q::CloseCatch, .extra = Close},
    {.lo = C::Sequence98, .hi = C::Sequence98, .meter = 3000, .flags = kTopSuper,
     .ground = Q::LeapingCatch},
    {.lo = C::ForwardHalfCircleForwardC, .hi = C::ForwardHalfCircleForwardC, .meter = 3000,
     .flags = Row::Ground, .ground = Q::RisingCatch3},
    {.lo = C::ForwardHalfCircleForwardB, .hi = C::ForwardHalfCircleForwardC, .meter = 2000,
     .flags = Row::Ground, .ground = Q::RisingCatch2},
    {.lo = C::ForwardHalfCircleForwardA, .hi = C::ForwardHalfCircleForwardC, .meter = 1000,
     .flags = Row::Ground, .ground = Q::RisingCatch1},
    {.lo = C::QuarterCircleBackForwardC, .hi = C::QuarterCircleBackForwardC, .meter = 3000,
     .flags = Row::Ground, .ground = Q::RushSuper3},
    {.lo = C::QuarterCircleBackForwardB, .hi = C::QuarterCircleBackForwardC, .meter = 2000,
     .flags = Row::Ground, .ground = Q::RushSuper2},
    {.lo = C::QuarterCircleBackForwardA, .hi = C::QuarterCircleBackForwardC, .meter = 1000,
     .flags = Row::Ground, .ground = Q::RushSuper1},
    {.lo = C::HalfCircleForwardC, .hi = C::HalfCircleForwardC, .flags = Row::Ground | Row::Boost,
     .ground = Q::GrabRushBoost},
    {.lo = C::HalfCircleForwardB, .hi = C::HalfCircleForwardC, .flags = Row::Ground,
     .ground = Q::GrabRushB},
    {.lo = C::HalfCircleForwardA, .hi = C::HalfCircleForwardA, .flags = Row::Ground,
     .ground = Q::GrabRushA},
    {.lo = C::ForwardDownDownForwardC, .hi = C::ForwardDownDownForwardC,
     .flags = Row::Ground | Row::Boost, .ground = Q::RisingBoost},
    {.lo = C::ForwardDownDownForwardB, .hi = C::ForwardDownDownForwardC, .flags = Row::Ground,
     .ground = Q::RisingB},
    {.lo = C::ForwardDownDownForwardA, .hi = C::ForwardDownDownForwardA, .flags = Row::Ground,
     .ground = Q::RisingA},
    {.lo = C::QuarterCircleForwardC, .hi = C::QuarterCircleForwardC,
     .flags = Row::Ground | Row::Boost, .ground = Q::LeapBoost},
    {.lo = C::QuarterCircleForwardB, .hi = C::QuarterCircleForwardC, .flags = Row::Ground,
     .ground = Q::LeapB},
    {.lo = C::QuarterCircleForwardA, .hi = C::QuarterCircleForwardA, .flags = Row::Ground,
     .ground = Q::LeapA},
    // The wall jumps at any height; in the air they begin at the leap.
    {.lo = C::QuarterCircleBackC, .hi = C::QuarterCircleBackC, .ground = Q::WallJumpC,
     .airStartFrame = 4},
    {.lo = C::QuarterCircleBackB, .hi = C::QuarterCircleBackB, .ground = Q::WallJumpThrow,
     .airStartFrame = 4},
    {.lo = C::QuarterCircleBackA, .hi = C::QuarterCircleBackA, .ground = Q::WallJumpA,
     .airStartFrame = 4},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// Out of the dash hop from its frame 6 on, in the air, a button starts its
// dash attack under the level and connect tests only; the call ends either way.
sel::ButtonOutcome DashAttacks(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (stage != sel::ButtonStage::Air || f.moveNumber != M::Dash || f.frame <= 5) {
    return sel::ButtonOutcome::Pass;
  }
  const auto m = static_cast<uint16_t>(Q::DashA + button);
  if (!sel::LevelOk(f, m) || !sel::Connected(f)) return sel::ButtonOutcome::EndCall;
  sel::Start(f, m);
  return sel::ButtonOutcome::Started;
}

constexpr sel::DashRules kDashRules{.dashMomentum = false, .backDashMomentum = false};
constexpr sel::ButtonRules kButtons{.dashAttacks = false, .hook = DashAttacks};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons, .airJumpLimit = 2};

}  // namespace

void QuenlaCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
