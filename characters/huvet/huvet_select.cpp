// huvet's move selection: the boost cancel and the specials as rows (a
// special started on a full gauge begins charged), then the dashes, the air
// jump, the buttons and the charge on D.
#include "characters/common/move_select.h"
#include "characters/huvet/huvet.h"

namespace sel = selection;
namespace C = CommandCode;
namespace H = HuvetMove;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// Started on a full gauge, a special skips its charging and fires at once;
// the gauge is spent.
void ChargedStart(CharacterBase& f) {
  auto& h = static_cast<HuvetCharacter&>(f);
  if (h.chargeGauge < HuvetCharacter::kGaugeFull) return;
  h.frame = 6;
  h.frameTimer = 0;
  h.chargeGauge = 0;
}

constexpr CommandRow Special(int16_t command, uint16_t move) {
  CommandRow r;
  r.lo = r.hi = command;
  r.flags = Row::Ground;
  r.ground = move;
  r.afterStart = ChargedStart;
  return r;
}

constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Kesh),
    Special(C::ForwardDownDownForwardC, H::DiveC),
    Special(C::ForwardDownDownForwardB, H::DiveB),
    Special(C::ForwardDownDownForwardA, H::DiveA),
    Special(C::QuarterCircleBackC, H::ShotC),
    Special(C::QuarterCircleBackB, H::ShotB),
    Special(C::QuarterCircleBackA, H::ShotA),
    Special(C::QuarterCircleForwardC, H::BurstC),
    Special(C::QuarterCircleForwardB, H::BurstB),
    Special(C::QuarterCircleForwardA, H::BurstA),
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// One air dash a jump; the back dash adds no momentum.
constexpr sel::DashRules kDashRules{.airDashLimit = 1, .backDashMomentum = false};
constexpr sel::ButtonRules kButtons{};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void HuvetCharacter::StartMoveFromInput() {
  if (sel::Select(*this, kSelection)) return;
  if (sel::Pressed(*this, 3) && chargeGauge < kGaugeFull && sel::Grounded(*this) &&
      sel::Gate(*this, H::Charge)) {
    sel::Start(*this, H::Charge);
  }
}
