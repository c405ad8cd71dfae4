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

const std::array<scan::Scan, korrin::kScanCount> kScans = korrin::Scans(Held, nullptr);

constexpr uint16_t kGround = Row::Ground;
constexpr uint16_t kBoostGround = Row::Boost | Row::Ground;

// korrin's rows, then the grabs of the two modes.
const CommandRow kOwnRows[] = {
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
const auto kRows = korrin::RowsWith({Held, Held, Dropped, HoldHit}, kOwnRows);
const int kRowCount = static_cast<int>(kRows.size());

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
  if (!sel::RunRows(*this, kRows.data(), kRowCount) && !sel::TryDash(*this, kDashRules) &&
      !sel::TryAirJump(*this, 1)) {
    sel::RunButtons(*this, kButtons);
  }
  // A move the choice starts is never part of a hold chain.
  if (moveNumber != move || frame != frameBefore || frameTimer != timerBefore) {
    heldByChain = 0;
  }
}
