// rivosh's command recognition and move selection: the scans and the command
// rows as data, then dashes, the air jump and the buttons.
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/rivosh/rivosh.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace R = RivoshMove;
using sel::CommandRow;
namespace Row = sel::Row;
using scan::Dir;

namespace {

constexpr auto kScans = scan::List(
    scan::ButtonSequence(C::Sequence90, Dir::Forward),
    scan::ForwardHalfCircleForward(),
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    scan::CommonTail<scan::kBackDownBackDown>());

// The summons and the figure supers wait until no large object is in play.
bool NoProjectile(const CharacterBase& f) {
  return static_cast<const RivoshCharacter&>(f).projectileState == 0;
}

constexpr uint16_t kGround = Row::Ground;
constexpr uint16_t kAir = Row::Air;
constexpr uint16_t kBoost = Row::Boost;

// First row that holds starts its move. The fall-back of the supers and the
// boosted specials comes from the order: a failing strong row lets the same
// command try the weaker ones.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Pelm),
    {C::Sequence90, C::Sequence90, 3000, Row::Ground | Row::NoConnect | Row::NotCountered, 0,
     R::RushGrab},
    {C::ForwardHalfCircleForwardC, C::ForwardHalfCircleForwardC, 3000, kGround, 0,
     R::FigureSuper3, 0, NoProjectile},
    {C::ForwardHalfCircleForwardB, C::ForwardHalfCircleForwardC, 2000, kGround, 0,
     R::FigureSuper2, 0, NoProjectile},
    {C::ForwardHalfCircleForwardA, C::ForwardHalfCircleForwardC, 1000, kGround, 0,
     R::FigureSuper1, 0, NoProjectile},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, kGround, 0,
     R::OrbSuper3},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, kGround, 0,
     R::OrbSuper2},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, kGround, 0,
     R::OrbSuper1},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackA, 1000, kGround, 0, R::WaveSuperA},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackB, 1000, kGround, 0, R::WaveSuperB},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 1000, kGround, 0, R::WaveSuperC},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, kBoost | kAir, 0, R::AirDiveBoost},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, kAir, 0, R::AirDiveB},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, kAir, 0, R::AirDiveA},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, kBoost | kGround, 0,
     R::RisingBoost},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, kGround, 0, R::RisingB},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, kGround, 0, R::RisingA},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, 0, 0, R::LeapC},
    {C::QuarterCircleBackB, C::QuarterCircleBackB, 0, 0, 0, R::LeapB},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, 0, 0, R::LeapA},
    {C::BackDownBackDownC, C::BackDownBackDownC, 0, 0, 0, R::LungeC},
    {C::BackDownBackDownB, C::BackDownBackDownB, 0, 0, 0, R::LungeB},
    {C::BackDownBackDownA, C::BackDownBackDownA, 0, 0, 0, R::LungeA},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, kBoost | kGround, 0, R::SummonRunner,
     0, NoProjectile},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, kGround, 0, R::SummonWalker, 0,
     NoProjectile},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, kGround, 0, R::SummonGlider, 0,
     NoProjectile},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr int kButtonC = 2;

// C in the air while holding forward and not down: 211 before 209.
sel::ButtonOutcome RivoshButtons(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (stage != sel::ButtonStage::Air || button != kButtonC) return sel::ButtonOutcome::Pass;
  if (!sel::Gate(f, R::AirForwardC) || f.inputX != f.facing || f.inputY == 1) {
    return sel::ButtonOutcome::Pass;
  }
  sel::Start(f, R::AirForwardC);
  return sel::ButtonOutcome::Started;
}

// One air dash per jump; the dash toward the opponent needs y < -30, and
// nothing refuses it out of the air just guard.
constexpr sel::DashRules kDashRules{.airDashMinHeight = -30, .refuseFromAirJustGuard = false};
constexpr sel::ButtonRules kButtons{.hook = RivoshButtons};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void RivoshCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

void RivoshCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
