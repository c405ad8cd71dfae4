// bastrel's command recognition and move selection: the scans and the
// command rows as data (the stock gates some rows and raises the stance's
// level), then the dashes (air dashes per jump by the stock), the air jump,
// the buttons with the stock's chains, and D's charge.
#include "characters/bastrel/bastrel.h"
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace B = BastrelMove;
using sel::CommandRow;
namespace Row = sel::Row;
using scan::Dir;
using scan::Gate;

namespace {

constexpr auto kScans = scan::List(
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    scan::CDoubleForward(70, Gate::MeterExactly, 3000),
    scan::CommonTail<scan::kHalfCircleForward | scan::kBackDownBackDown>());

int32_t Stock(const CharacterBase& f) { return static_cast<const BastrelCharacter&>(f).stockCount; }
bool StockAtLeast1(const CharacterBase& f) { return Stock(f) >= 1; }
bool StockAtLeast2(const CharacterBase& f) { return Stock(f) >= 2; }
// The stance counts 10 levels higher above a stock of 6.
int StanceBonus(const CharacterBase& f) { return Stock(f) > 6 ? 10 : 0; }

constexpr uint16_t kGround = Row::Ground;
constexpr uint16_t kBoost = Row::Boost;

constexpr CommandRow Stocked(CommandRow r, bool (*extra)(const CharacterBase&)) {
  r.extra = extra;
  return r;
}

constexpr CommandRow StanceRow() {
  CommandRow r{C::QuarterCircleBackA, C::QuarterCircleBackC, 0, kGround, 0, B::Stance};
  r.levelBonus = StanceBonus;
  return r;
}

// First row that holds starts its move; the supers fall back by meter
// through the order of the rows.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::Sequence97, C::Sequence97, 3000, Row::Ground | Row::NoConnect | Row::NotCountered, 0,
     B::RushSuper},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, kGround, 0,
     B::BombSuper3},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, kGround, 0,
     B::BombSuper2},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, kGround, 0,
     B::BombSuper1},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, kGround, 0,
     B::HoverSuper3},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, kGround, 0,
     B::HoverSuper2},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, kGround, 0,
     B::HoverSuper1},
    Stocked({C::HalfCircleForwardC, C::HalfCircleForwardC, 0, kBoost | kGround, 0, B::StrikeC},
            StockAtLeast1),
    Stocked({C::HalfCircleForwardB, C::HalfCircleForwardC, 0, kGround, 0, B::StrikeB},
            StockAtLeast1),
    Stocked({C::HalfCircleForwardA, C::HalfCircleForwardA, 0, kGround, 0, B::StrikeA},
            StockAtLeast1),
    StanceRow(),
    Stocked({C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, kBoost | kGround, 0,
             B::RisingC},
            StockAtLeast2),
    Stocked({C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, kGround, 0, B::RisingB},
            StockAtLeast2),
    Stocked({C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, kGround, 0, B::RisingA},
            StockAtLeast2),
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, kBoost | kGround, 0, B::TargetC},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, kGround, 0, B::TargetB},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, kGround, 0, B::TargetA},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr int kButtonB = 1, kButtonC = 2, kButtonD = 3;

// Crouching B out of the close B needs a stock (refused, the standing
// column comes next). C in the air out of the leap 202: 214 with a stock of 5 or more (209's
// test), nothing otherwise. B standing out of 205 with a stock of 2 or more:
// the far B at once, without a test, unless the close B starts.
sel::ButtonOutcome BastrelButtons(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (stage == sel::ButtonStage::Crouching && button == kButtonB &&
      f.moveNumber == B::CloseStandB && Stock(f) < 1) {
    return sel::ButtonOutcome::Refused;
  }
  if (stage == sel::ButtonStage::Air && button == kButtonC && f.moveNumber == B::FarStandB) {
    if (Stock(f) >= 5 && sel::Gate(f, B::AirC)) sel::Start(f, B::LeapC);
    return sel::ButtonOutcome::EndCall;
  }
  if (stage == sel::ButtonStage::Standing && button == kButtonB &&
      f.moveNumber == B::CrouchB && Stock(f) >= 2) {
    const double d = f.x - f.Opponent()->x;
    const bool close = d > -80 && d < 80 && sel::Gate(f, B::CloseStandB);
    sel::Start(f, close ? B::CloseStandB : B::FarStandB);
    return sel::ButtonOutcome::Started;
  }
  return sel::ButtonOutcome::Pass;
}

constexpr sel::ButtonRules kButtons{.closeB = 80,
                                    .throwRange = 30,
                                    .throwNeedsGroundedOpponent = true,
                                    .dashAttacks = false,
                                    .hook = BastrelButtons};

}  // namespace

void BastrelCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

void BastrelCharacter::StartMoveFromInput() {
  // A toss left before it threw lets the held opponent go.
  const bool holding = moveNumber == B::ThrowToss && frame < 4;
  const uint16_t before = moveNumber;
  // One air dash a jump, one more above a stock of 2 and another above 7;
  // each starts afresh, even out of an air dash.
  const sel::Selection rules{
      .rows = kRows,
      .rowCount = kRowCount,
      .dash = {.airDashLimit = static_cast<uint8_t>(1 + (stockCount > 2) + (stockCount > 7)),
               .dashMomentum = false,
               .backDashMomentum = false,
               .airDashRestarts = true},
      .buttons = kButtons};
  bool started = sel::Select(*this, rules);
  // D last: the charge, on the ground below a full stock.
  if (!started && sel::Pressed(*this, kButtonD) && y == 0 && stockCount < kMaxStock &&
      sel::Gate(*this, B::Charge)) {
    sel::Start(*this, B::Charge);
    started = true;
  }
  if (started && holding && moveNumber != before) ReleaseHold();
}
