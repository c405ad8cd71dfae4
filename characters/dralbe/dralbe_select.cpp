// dralbe's move selection: the command rows as data, then the dashes, the
// air jump, the buttons and the power-up on D.
#include "characters/common/move_select.h"
#include "characters/dralbe/dralbe.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace D = DralbeMove;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// The rear casts wait until no familiar lives.
bool NoFamiliar(const CharacterBase& f) {
  return static_cast<const DralbeCharacter&>(f).lingeringObjectActive == 0;
}
// Command 42 takes its boosted row on the ground whatever the gauge.
bool BoostOrGrounded(const CharacterBase& f) {
  return sel::BoostAvailable(f) || sel::Grounded(f);
}

constexpr uint16_t kGround = Row::Ground;

// The first row that holds starts its move (the air move when airborne).
// A failing strong row lets the same command try the weaker ones.
constexpr CommandRow kRows[] = {
    // Unlike most classes, the counter stance blocks only the active boost.
    sel::BoostCancelRow(sel::BoostRule::Kesh),
    {C::Sequence95, C::Sequence95, 3000, Row::Ground | Row::NoConnect | Row::NotCountered, 0,
     D::TopSuper},
    {C::QuarterCircleBackForwardC, C::QuarterCircleBackForwardC, 3000, 0, 0, D::Barrage3,
     D::AirBarrage3},
    {C::QuarterCircleBackForwardB, C::QuarterCircleBackForwardC, 2000, 0, 0, D::Barrage2,
     D::AirBarrage2},
    {C::QuarterCircleBackForwardA, C::QuarterCircleBackForwardC, 1000, 0, 0, D::Barrage1,
     D::AirBarrage1},
    {C::ForwardHalfCircleForwardC, C::ForwardHalfCircleForwardC, 3000, kGround, 0, D::Column3},
    {C::ForwardHalfCircleForwardB, C::ForwardHalfCircleForwardC, 2000, kGround, 0, D::Column2},
    {C::ForwardHalfCircleForwardA, C::ForwardHalfCircleForwardC, 1000, kGround, 0, D::Column1},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, kGround, 0, D::Wave3},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, kGround, 0, D::Wave2},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, kGround, 0, D::Wave1},
    {C::BackDownBackDownC, C::BackDownBackDownC, 0, 0, D::AirCastBoost, D::SkyCastC,
     D::AirCastBoost, BoostOrGrounded},
    // Rows 13 and 19 test the levels of other entries than they start.
    {C::BackDownBackDownB, C::BackDownBackDownC, 0, 0, D::AirCastLevelEntry, D::SkyCastB,
     D::AirCast},
    {C::BackDownBackDownA, C::BackDownBackDownA, 0, 0, D::AirCast, D::SkyCastA, D::AirCast},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost | Row::Ground, 0,
     D::StrikesBoost},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, kGround, 0, D::StrikesB},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, kGround, 0, D::StrikesA},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, Row::Boost, 0, D::RearCastBoost,
     D::AirRearCastBoost, NoFamiliar},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, 0, D::RearCastA, D::RearCastB,
     D::AirRearCastB, NoFamiliar},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, 0, 0, D::RearCastA, D::AirRearCastA,
     NoFamiliar},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost, 0, D::BurstBoost,
     D::AirBurstBoost},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, 0, 0, D::BurstB, D::AirBurstB},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, 0, 0, D::BurstA, D::AirBurstA},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr sel::DashRules kDashRules{.airDashLimit = 2, .backDashMomentum = false};
constexpr sel::ButtonRules kButtons{};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void DralbeCharacter::StartMoveFromInput() {
  if (sel::Select(*this, kSelection)) return;
  if (sel::Pressed(*this, 3) && powerGauge == 0 && sel::Grounded(*this) &&
      sel::Gate(*this, D::PowerUp)) {
    sel::Start(*this, D::PowerUp);
  }
}
