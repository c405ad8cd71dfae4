// seldrin's command scans and move selection: both tables of the shared
// engines, then dashes, the air jump and the buttons.
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/seldrin/seldrin.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace S = SeldrinMove;
using scan::Gate;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

constexpr auto kScans = scan::List(
    scan::ForwardHalfCircleForward(),
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    scan::CommonMotions<scan::kBackDownBackDown>(),
    scan::DownForwardC(55, Gate::MeterExactly, 3000),
    scan::Taps());

// One bouncer at a time.
bool NoBouncer(const CharacterBase& f) {
  return static_cast<const SeldrinCharacter&>(f).projectileActive == 0;
}

constexpr uint16_t G = Row::Ground;
constexpr uint16_t GB = Row::Ground | Row::Boost;

// The first row that holds starts its move: a failing strong row lets the
// same command try the weaker ones. The leaps begin at frame 3 in the air.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::Sequence96, C::Sequence96, 3000, G, 0, S::TopSuper},
    {C::ForwardHalfCircleForwardC, C::ForwardHalfCircleForwardC, 3000, G, 0, S::Rush3},
    {C::ForwardHalfCircleForwardB, C::ForwardHalfCircleForwardC, 2000, G, 0, S::Rush2},
    {C::ForwardHalfCircleForwardA, C::ForwardHalfCircleForwardC, 1000, G, 0, S::Rush1},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 1000, G, 0, S::Floater3},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardB, 1000, G, 0, S::Floater2},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardA, 1000, G, 0, S::Floater1},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, 0, 0, S::Leap3, 0, nullptr,
     3},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, 0, 0, S::Leap2, 0, nullptr,
     3},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, 0, 0, S::Leap1, 0, nullptr,
     3},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, GB, 0, S::RisingBoost},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, G, 0, S::RisingB},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardC, 0, G, 0, S::RisingA},
    {C::BackDownBackDownC, C::BackDownBackDownC, 0, GB, 0, S::BouncerBoost, 0, NoBouncer},
    {C::BackDownBackDownB, C::BackDownBackDownC, 0, G, 0, S::BouncerB, 0, NoBouncer},
    {C::BackDownBackDownA, C::BackDownBackDownC, 0, G, 0, S::BouncerA, 0, NoBouncer},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, GB, 0, S::ShotBoost},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, G, 0, S::ShotB},
    {C::QuarterCircleBackA, C::QuarterCircleBackC, 0, G, 0, S::ShotA},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, GB, 0, S::BombBoost},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, G, 0, S::BombB},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, G, 0, S::BombA},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr int kB = 1;

// Forward B (210), with forward held and either no vertical stick or a
// buffered down: before the crouching B when down is requested, else before
// the standing ones.
sel::ButtonOutcome ForwardB(CharacterBase& f, int button, sel::ButtonStage stage) {
  const bool ground =
      stage == sel::ButtonStage::Crouching || stage == sel::ButtonStage::Standing;
  if (!ground || button != kB || f.inputX != f.facing) return sel::ButtonOutcome::Pass;
  const bool bufferedDown = ((f.bufferedAttackInput | f.bufferedDashInput) & scan::kDown) != 0;
  if ((f.inputY != 0 && !bufferedDown) || !sel::Gate(f, S::ForwardB)) {
    return sel::ButtonOutcome::Pass;
  }
  sel::Start(f, S::ForwardB);
  return sel::ButtonOutcome::Started;
}

constexpr sel::DashRules kDashRules{.backDashMomentum = false};
constexpr sel::ButtonRules kButtons{.farBAfterCloseB = false, .hook = ForwardB};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void SeldrinCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

void SeldrinCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
