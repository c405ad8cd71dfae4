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
    {C::DownDownC, C::DownDownC, 0, Row::BoostCancel | Row::NoConnect, M::BoostCancel,
     M::BoostCancel, M::AirBoostCancel, nullptr},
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
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

constexpr int kA = 0, kB = 1, kC = 2;

}  // namespace

void PelmCharacter::StartMoveFromInput() {
  sel::BufferUpkeep(*this);
  if (sel::RunRows(*this, kRows, kRowCount)) return;
  if (sel::TryAirJump(*this, 1)) return;
  if (sel::TryDash(*this, sel::DashRules{})) return;
  if (ButtonA()) return;
  bool done = false;
  if (ButtonB(&done) || done) return;
  ButtonC();
}

// True when the A rules ended the operation.
bool PelmCharacter::ButtonA() {
  if (!sel::Pressed(*this, kA)) return false;
  if (sel::Airborne(*this)) {
    if (sel::Gate(*this, PelmMove::AirA)) sel::Start(*this, PelmMove::AirA);
    return true;
  }
  if (sel::DownRequested(*this) && sel::Gate(*this, PelmMove::CrouchA)) {
    sel::Start(*this, PelmMove::CrouchA);
    return true;
  }
  if (sel::StandingAllowed(*this) && sel::Gate(*this, PelmMove::StandA)) {
    sel::Start(*this, PelmMove::StandA);
    return true;
  }
  return false;
}

// True when B started a move; *done when the operation ends without one.
bool PelmCharacter::ButtonB(bool* done) {
  if (!sel::Pressed(*this, kB)) return false;
  if (sel::Airborne(*this)) {
    if (sel::Gate(*this, PelmMove::AirB)) sel::Start(*this, PelmMove::AirB);
    *done = true;
    return false;
  }
  if (sel::DownRequested(*this) && sel::Gate(*this, PelmMove::CrouchB)) {
    sel::Start(*this, PelmMove::CrouchB);
    return true;
  }
  if (!sel::StandingAllowed(*this)) return false;
  if (inputX == facing && sel::Gate(*this, PelmMove::ForwardB)) {
    sel::Start(*this, PelmMove::ForwardB);
    return true;
  }
  const double d = x - Opponent()->x;
  if (d > -70 && d < 70 && sel::Gate(*this, PelmMove::CloseStandB)) {
    sel::Start(*this, PelmMove::CloseStandB);
    return true;
  }
  if (sel::Gate(*this, PelmMove::FarStandB)) {
    sel::Start(*this, PelmMove::FarStandB);
    return true;
  }
  return false;
}

void PelmCharacter::ButtonC() {
  if (!sel::Pressed(*this, kC)) return;
  if (sel::Airborne(*this)) {
    // A dive that starts stays: the AirC test then fails the connect test.
    if (inputY == 1 && sel::Gate(*this, PelmMove::DiveC)) {
      sel::Start(*this, PelmMove::DiveC);
      return;
    }
    if (sel::Gate(*this, PelmMove::AirC)) sel::Start(*this, PelmMove::AirC);
    return;
  }
  if (sel::DownRequested(*this) && sel::Gate(*this, PelmMove::CrouchC)) {
    sel::Start(*this, PelmMove::CrouchC);
    return;
  }
  if (!sel::StandingAllowed(*this)) return;
  const CharacterBase* opp = Opponent();
  const double d = x - opp->x;
  if (inputX != 0 && d > -30 && d < 30 && opp->y == 0 &&
      (opp->moveNumber < M::FirstHitReaction || opp->moveNumber > M::AirGuard) &&
      sel::Gate(*this, PelmMove::Throw)) {
    sel::Start(*this, PelmMove::Throw);
    return;
  }
  if (inputX == facing && sel::Gate(*this, PelmMove::ForwardC)) {
    sel::Start(*this, PelmMove::ForwardC);
    return;
  }
  if (sel::Gate(*this, PelmMove::StandC)) sel::Start(*this, PelmMove::StandC);
}
