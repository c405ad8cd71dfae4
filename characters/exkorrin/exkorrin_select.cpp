// EXkorrin's input side: korrin's scans (the double quarter circle forward
// in both modes) and the move selection of the two modes: with the item the
// grabs, rocks and the hold and item supers; without it the grab 250 and
// the rush supers.
#include <array>

#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/exkorrin/exkorrin.h"
#include "characters/korrin/korrin_shared.h"

namespace sel = selection;
namespace C = CommandCode;
namespace X = ExkorrinMove;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

const ExkorrinCharacter& Ex(const CharacterBase& f) {
  return static_cast<const ExkorrinCharacter&>(f);
}
bool Held(const CharacterBase& f) { return Ex(f).itemDropped == 0; }
bool Dropped(const CharacterBase& f) { return Ex(f).itemDropped == 1; }
// A grab or hold that hit may be cancelled into the item supers whatever the
// levels.
bool HoldHit(const CharacterBase& f) {
  return f.moveNumber >= X::AirGrab && f.moveNumber <= X::HoldSlam &&
         f.attackResult == AttackResult::Hit;
}
void AirStartPaysLater(CharacterBase& f) {
  if (f.y < 0) static_cast<ExkorrinCharacter&>(f).moveVar2 = 1;
}

const std::array<scan::Scan, korrin::kScanCount> kScans = korrin::Scans(Held, nullptr);

constexpr uint16_t kGround = Row::Ground;
constexpr uint16_t kBoostGround = Row::Boost | Row::Ground;

const CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::DoubleHalfCircleForwardD, C::DoubleHalfCircleForwardD, 3000, kGround, 0, X::PowerUp, 0,
     Held},
    {C::DoubleHalfCircleForwardC, C::DoubleHalfCircleForwardC, 3000, kGround, 0, X::ItemSuper3, 0,
     Held, 0, nullptr, HoldHit},
    {C::DoubleHalfCircleForwardB, C::DoubleHalfCircleForwardC, 2000, kGround, 0, X::ItemSuper2, 0,
     Held, 0, nullptr, HoldHit},
    {C::DoubleHalfCircleForwardA, C::DoubleHalfCircleForwardC, 1000, kGround, 0, X::ItemSuper1, 0,
     Held, 0, nullptr, HoldHit},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, kGround, 0,
     X::RushSuper3, 0, Dropped},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, kGround, 0,
     X::RushSuper2, 0, Dropped},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, kGround, 0,
     X::RushSuper1, 0, Dropped},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, kGround, 0, X::HoldSuper3, 0,
     Held},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, kGround, 0, X::HoldSuper2, 0,
     Held},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, kGround, 0, X::HoldSuper1, 0,
     Held},
    // The hold's endings also start from the ground or the air, at frame 9
    // there (the boosted one paying later).
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost, 0, X::Break, 0, Held,
     9, nullptr, nullptr, AirStartPaysLater},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, 0, 0, X::HoldRelease, 0, Held, 9},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, 0, 0, X::HoldLaunch, 0, Held, 9},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, kBoostGround, 0, X::RocksBoost, 0, Held},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, kGround, 0, X::RocksB, 0, Held},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, kGround, 0, X::RocksA, 0, Held},
    // The half circle's level is 250's whichever move starts; without the
    // item all three are 250.
    {C::HalfCircleForwardC, C::HalfCircleForwardC, 0, kGround, X::Throw, X::GrabC, 0, Held},
    {C::HalfCircleForwardC, C::HalfCircleForwardC, 0, kGround, X::Throw, X::Throw, 0, Dropped},
    {C::HalfCircleForwardB, C::HalfCircleForwardB, 0, kGround, X::Throw, X::GrabB, 0, Held},
    {C::HalfCircleForwardB, C::HalfCircleForwardB, 0, kGround, X::Throw, X::Throw, 0, Dropped},
    {C::HalfCircleForwardA, C::HalfCircleForwardA, 0, kGround, 0, X::Throw, 0, nullptr},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, kBoostGround, 0, X::Rush, 0, Held},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, kGround, 0, X::AirGrab, 0, Held},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, kGround, 0, X::GroundGrab, 0, Held},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// C with forward held: the lunge 210, after the throw and before 203.
sel::ButtonOutcome ExkorrinButtons(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (stage != sel::ButtonStage::AfterThrow || button != 2 || f.inputX != f.facing ||
      !sel::Gate(f, X::ForwardC)) {
    return sel::ButtonOutcome::Pass;
  }
  sel::Start(f, X::ForwardC);
  return sel::ButtonOutcome::Started;
}

constexpr sel::DashRules kDashRules{.backDashMomentum = false};
constexpr sel::ButtonRules kButtons{.hook = ExkorrinButtons};

}  // namespace

void ExkorrinCharacter::RecognizeCommand() {
  scan::RunScans(*this, kScans.data(), korrin::kScanCount);
}

void ExkorrinCharacter::StartMoveFromInput() {
  const uint16_t move = moveNumber;
  const uint16_t frameBefore = frame;
  const uint16_t timerBefore = frameTimer;
  sel::BufferUpkeep(*this);
  if (!sel::RunRows(*this, kRows, kRowCount) && !sel::TryDash(*this, kDashRules) &&
      !sel::TryAirJump(*this, 1)) {
    sel::RunButtons(*this, kButtons);
  }
  // A move the choice starts is never part of a hold chain.
  if (moveNumber != move || frame != frameBefore || frameTimer != timerBefore) {
    heldByChain = 0;
  }
}
