// torvesk's command recognition (the scan table) and move selection (the
// command rows as data, then air jump, dashes and buttons).
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/torvesk/torvesk.h"
#include "core/command_code.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace TM = TorveskMove;
using scan::Dir;
using scan::Gate;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

constexpr auto kScans = scan::List(
    scan::ForwardBAForwardA(),
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    scan::CommonTail<scan::kHalfCircleForward>());

const TorveskCharacter& Self(const CharacterBase& f) {
  return static_cast<const TorveskCharacter&>(f);
}
bool NoFreeze(const CharacterBase& f) { return Self(f).freezeGauge == 0; }
bool CompanionIn(const CharacterBase& f) { return Self(f).summonState == 0; }
bool CompanionOut(const CharacterBase& f) { return Self(f).summonState != 0; }

constexpr CommandRow BoostCancel() {
  CommandRow r = sel::BoostCancelRow(sel::BoostRule::Pelm);
  r.extra = NoFreeze;
  return r;
}

// A row that needs the companion home (`in`) or out (`out`).
constexpr CommandRow R(int16_t lo, int16_t hi, int16_t meter, uint16_t flags, uint16_t ground,
                       uint16_t air, bool (*extra)(const CharacterBase&),
                       uint16_t levelMove = 0) {
  CommandRow r;
  r.lo = lo;
  r.hi = hi;
  r.meter = meter;
  r.flags = flags;
  r.levelMove = levelMove;
  r.ground = ground;
  r.air = air;
  r.extra = extra;
  return r;
}

// First row that holds starts its move; a failing strong row lets the same
// command try the weaker ones. The level test of an airborne start uses
// the ground move; the orders to a companion that is out use the level of
// the launch they replace.
constexpr CommandRow kRows[] = {
    BoostCancel(),
    R(C::Sequence91, C::Sequence91, 3000, Row::Ground | Row::NoConnect | Row::NotCountered,
      TM::TimeStop, 0, nullptr),
    R(C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 1000, 0, TM::MineSuperC,
      TM::AirMineSuperC, CompanionIn),
    R(C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackB, 1000, 0, TM::MineSuperB,
      TM::AirMineSuperB, CompanionIn),
    R(C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackA, 1000, 0, TM::MineSuperA,
      TM::AirMineSuperA, CompanionIn),
    R(C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, Row::Ground,
      TM::Rush3, 0, nullptr),
    R(C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, Row::Ground,
      TM::Rush2, 0, nullptr),
    R(C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, Row::Ground,
      TM::Rush1, 0, nullptr),
    R(C::HalfCircleForwardC, C::HalfCircleForwardC, 0, Row::Boost | Row::Ground, TM::LeapBoost, 0,
      CompanionIn),
    R(C::HalfCircleForwardB, C::HalfCircleForwardC, 0, Row::Ground, TM::LeapB, 0, CompanionIn),
    R(C::HalfCircleForwardA, C::HalfCircleForwardA, 0, Row::Ground, TM::LeapA, 0, CompanionIn),
    R(C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost, TM::RisingBoost, 0,
      CompanionIn),
    R(C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, 0, TM::RisingB, 0, CompanionIn),
    R(C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, 0, TM::RisingA, 0, CompanionIn),
    R(C::QuarterCircleBackC, C::QuarterCircleBackC, 50, Row::MeterAbove, TM::MineC, TM::AirMineC,
      CompanionIn),
    R(C::QuarterCircleBackB, C::QuarterCircleBackB, 50, Row::MeterAbove, TM::MineB, TM::AirMineB,
      CompanionIn),
    R(C::QuarterCircleBackA, C::QuarterCircleBackA, 50, Row::MeterAbove, TM::MineA, TM::AirMineA,
      CompanionIn),
    R(C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground,
      TM::SummonBoost, 0, CompanionIn),
    R(C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground,
      TM::OrderDive, 0, CompanionOut, TM::SummonBoost),
    R(C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Ground, TM::SummonB, 0,
      CompanionIn),
    R(C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Ground, TM::OrderDive, 0,
      CompanionOut, TM::SummonB),
    R(C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Ground, TM::SummonA, 0,
      CompanionIn),
    R(C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Ground, TM::OrderRise, 0,
      CompanionOut, TM::SummonA),
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr int kC = 2;

// B toward the opponent steps into 216 without a connect test; crouching C
// while the companion is out is the hop 215, tested with 206's level.
sel::ButtonOutcome TorveskButtons(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (stage == sel::ButtonStage::Standing && button == 1 && f.inputX == f.facing &&
      sel::Cancellable(f) && sel::LevelOk(f, TM::ForwardB)) {
    sel::Start(f, TM::ForwardB);
    return sel::ButtonOutcome::Started;
  }
  if (stage == sel::ButtonStage::Crouching && button == kC && Self(f).summonState > 0 &&
      sel::Gate(f, TM::CrouchC)) {
    sel::Start(f, TM::HopC);
    return sel::ButtonOutcome::Started;
  }
  return sel::ButtonOutcome::Pass;
}

constexpr sel::DashRules kDashRules{.backDashMomentum = false};
constexpr sel::ButtonRules kButtons{.hook = TorveskButtons};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void TorveskCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

void TorveskCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
