// korrin's input side: the command scans and the move selection. What it
// offers depends on the item: with it in hand the supers 300..302 and
// 307..310 and the specials 253..264; without it the supers 303..305, and
// the grab only as 250.
#include <array>

#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/korrin/korrin.h"
#include "characters/korrin/korrin_shared.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace K = KorrinMove;
using sel::CommandRow;
namespace Row = sel::Row;
using scan::Dir;
using scan::Gate;

namespace {

const KorrinCharacter& Korrin(const CharacterBase& f) {
  return static_cast<const KorrinCharacter&>(f);
}
bool Held(const CharacterBase& f) { return Korrin(f).itemDropped == 0; }
bool Dropped(const CharacterBase& f) { return Korrin(f).itemDropped == 1; }
// The moves that switch to the second set need it to hold data.
bool HeldWithSecondSet(const CharacterBase& f) { return Held(f) && Korrin(f).SecondSetLoaded(); }
// A rush that hit may be cancelled into the hurling supers whatever the levels.
bool RushHit(const CharacterBase& f) {
  return f.moveNumber >= K::RushA && f.moveNumber <= K::RushBoost &&
         f.attackResult == AttackResult::Hit;
}

const std::array<scan::Scan, korrin::kScanCount> kScans = korrin::Scans(Held, Dropped);

constexpr uint16_t kGround = Row::Ground;
constexpr uint16_t kBoostGround = Row::Boost | Row::Ground;

// The first row that holds starts its move; the strong rows first, so that
// a failing one lets the same command fall back to a weaker move.
// The rows both classes share, then korrin's grab and rush.
const CommandRow kOwnRows[] = {
    // The grab's level is 250's whichever of the three starts; without the
    // item all three are 250.
    {C::HalfCircleForwardC, C::HalfCircleForwardC, 0, kGround, K::Grab, K::GrabC, 0, Held},
    {C::HalfCircleForwardB, C::HalfCircleForwardB, 0, kGround, K::Grab, K::GrabB, 0, Held},
    {C::HalfCircleForwardA, C::HalfCircleForwardC, 0, kGround, 0, K::Grab, 0, nullptr},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, kBoostGround, 0, K::RushBoost, 0,
     Held},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, kGround, 0, K::RushB, 0, Held},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, kGround, 0, K::RushA, 0, Held},
};
const auto kRows = korrin::RowsWith({Held, HeldWithSecondSet, Dropped, RushHit}, kOwnRows);
const int kRowCount = static_cast<int>(kRows.size());

// C with down out of a dash is 235 only without the item.
sel::ButtonOutcome KorrinButtons(CharacterBase& f, int button, sel::ButtonStage stage) {
  if (stage != sel::ButtonStage::Dash || button != 2 || f.inputY != 1 || Dropped(f)) {
    return sel::ButtonOutcome::Pass;
  }
  sel::Start(f, K::DashC);
  return sel::ButtonOutcome::Started;
}

constexpr sel::DashRules kDashRules{.backDashMomentum = false};
constexpr sel::ButtonRules kButtons{.hook = KorrinButtons};
constexpr sel::Selection kSelection{.rows = kRows.data(), .rowCount = kRowCount,
                                    .dash = kDashRules, .buttons = kButtons};

constexpr scan::Scan WithClassGate(scan::Scan s, bool (*gate)(const CharacterBase&)) {
  s.classGate = gate;
  return s;
}

}  // namespace

std::array<scan::Scan, korrin::kScanCount> korrin::Scans(bool (*held)(const CharacterBase&),
                                                       bool (*forwardGate)(const CharacterBase&)) {
  return {
    scan::Motion(90,
                 {Dir::Back, Dir::DownBack, Dir::DownForward, Dir::Back, Dir::DownBack,
                  Dir::DownForward},
                 C::DoubleHalfCircleForward),
    WithClassGate(scan::Motion(70,
                               {Dir::Down, Dir::DownBack, Dir::Back, Dir::Down, Dir::DownBack,
                                Dir::Back},
                               C::DoubleQuarterCircleBack, Gate::MeterAtLeast, 1000),
                  held),
    WithClassGate(scan::Motion(70,
                               {Dir::Down, Dir::DownForward, Dir::Forward, Dir::Down,
                                Dir::DownForward, Dir::Forward},
                               C::DoubleQuarterCircleForward, Gate::MeterAtLeast, 1000),
                  forwardGate),
    scan::Motion(55, {Dir::Back, Dir::DownBack, Dir::DownForward}, C::HalfCircleForward),
    scan::Motion(55, {Dir::Forward, Dir::Down, Dir::DownForward}, C::ForwardDownDownForward),
    scan::Motion(55, {Dir::Down, Dir::DownForward, Dir::Forward}, C::QuarterCircleForward),
    scan::Motion(55, {Dir::Back, Dir::DownBack, Dir::Down}, C::BackDownBackDown),
    scan::Motion(55, {Dir::Down, Dir::DownBack, Dir::Back}, C::QuarterCircleBack),
    scan::UpTap(C::UpTap),
    scan::DownDown(C::DownDownD, scan::kD),
    scan::DownDown(C::DownDownC, scan::kC),
    scan::DownDown(C::DownDownB, scan::kB),
    scan::DownDown(C::DownDownA, scan::kA),
    scan::DoubleTap(C::DoubleTapRight, Dir::Right),
    scan::DoubleTap(C::DoubleTapLeft, Dir::Left),
};
}

std::array<CommandRow, korrin::kSharedRowCount> korrin::SharedRows(const RowGates& g) {
  constexpr uint16_t kGround = Row::Ground;
  constexpr uint16_t kBoostGround = Row::Boost | Row::Ground;
  const auto airStartPaysLater = [](CharacterBase& f) {
    if (f.y < 0) static_cast<CommonFighter&>(f).moveVar2 = 1;
  };
  return {{
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::DoubleHalfCircleForwardD, C::DoubleHalfCircleForwardD, 3000, kGround, 0, K::PowerUp, 0,
     g.held},
    {C::DoubleHalfCircleForwardC, C::DoubleHalfCircleForwardC, 3000, kGround, 0, K::HurlSuper3, 0,
     g.throwsItem, 0, nullptr, g.superCancel},
    {C::DoubleHalfCircleForwardB, C::DoubleHalfCircleForwardC, 2000, kGround, 0, K::HurlSuper2, 0,
     g.throwsItem, 0, nullptr, g.superCancel},
    {C::DoubleHalfCircleForwardA, C::DoubleHalfCircleForwardC, 1000, kGround, 0, K::HurlSuper1, 0,
     g.throwsItem, 0, nullptr, g.superCancel},
    {C::DoubleQuarterCircleForwardC, C::DoubleQuarterCircleForwardC, 3000, kGround, 0,
     K::DashSuper3, 0, g.dropped},
    {C::DoubleQuarterCircleForwardB, C::DoubleQuarterCircleForwardC, 2000, kGround, 0,
     K::DashSuper2, 0, g.dropped},
    {C::DoubleQuarterCircleForwardA, C::DoubleQuarterCircleForwardC, 1000, kGround, 0,
     K::DashSuper1, 0, g.dropped},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, kGround, 0, K::QuakeSuper3, 0,
     g.held},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, kGround, 0, K::QuakeSuper2, 0,
     g.held},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, kGround, 0, K::QuakeSuper1, 0,
     g.held},
    // The only command moves that start in the air: at frame 9, with the
    // boosted one's cost still to pay.
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost, 0, K::RisingBoost, 0,
     g.throwsItem, 9, nullptr, nullptr, airStartPaysLater},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, 0, 0, K::RisingB, 0,
     g.throwsItem, 9},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, 0, 0, K::RisingA, 0,
     g.throwsItem, 9},
    {C::QuarterCircleBackC, C::QuarterCircleBackC, 0, kBoostGround, 0, K::StrikeBoost, 0, g.held},
    {C::QuarterCircleBackB, C::QuarterCircleBackC, 0, kGround, 0, K::StrikeB, 0, g.held},
    {C::QuarterCircleBackA, C::QuarterCircleBackA, 0, kGround, 0, K::StrikeA, 0, g.held},
  }};
}

void KorrinCharacter::RecognizeCommand() {
  scan::RunScans(*this, kScans.data(), korrin::kScanCount);
}

void KorrinCharacter::StartMoveFromInput() {
  sel::Select(*this, kSelection);
}
