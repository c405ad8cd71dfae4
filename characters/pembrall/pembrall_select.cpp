// pembrall's command scans and move selection: the scans and the command
// rows as data, then the guard mark, dashes, the air jump and the buttons.
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/pembrall/pembrall.h"

namespace sel = selection;
namespace M = MoveNumber;
namespace C = CommandCode;
namespace P = PembrallMove;
using scan::Dir;
using scan::Gate;
using sel::CommandRow;
namespace Row = sel::Row;

namespace {

// Down with exactly full meter, empty, A, down, empty, B. B, C or D while
// waiting for the second down ends the scan.
constexpr scan::Scan Sequence98() {
  return scan::Steps(120,
                     {scan::D(Dir::Down), scan::Empty(), scan::Btn(scan::kA),
                      scan::DirAbort(Dir::Down, scan::kB | scan::kC | scan::kD, false),
                      scan::Empty(), scan::Btn(scan::kB)},
                     C::Sequence98, Gate::MeterExactly, 3000);
}

constexpr auto kScans = scan::List(
    Sequence98(),
    // A button on the forward entry gives 160 (nothing here), a later one 170.
    scan::QuarterCircleBackForward(),
    scan::DoubleHalfCircleForward(),
    scan::DoubleQuarterCircleBack(Gate::None, 0),
    scan::DoubleQuarterCircleForward(Gate::None, 0),
    scan::CommonTail<scan::kHalfCircleForward | scan::kBackDownBackDownAirborne>());

// The shot specials wait until every shot has left.
bool NoShotLive(const CharacterBase& f) {
  return static_cast<const PembrallCharacter&>(f).projectileCount == 0;
}

// First row that holds starts its move. Supers fall back by meter through
// the order; the shots' ground and air versions are rows of their own, each
// with the level of the move it starts.
constexpr CommandRow kRows[] = {
    sel::BoostCancelRow(sel::BoostRule::Common),
    {C::Sequence98, C::Sequence98, 3000, Row::Ground, 0, P::Drop},
    {C::QuarterCircleBackForwardC, C::QuarterCircleBackForwardC, 3000, Row::Ground, 0,
     P::CarrySuper3},
    {C::QuarterCircleBackForwardB, C::QuarterCircleBackForwardC, 2000, Row::Ground, 0,
     P::CarrySuper2},
    {C::QuarterCircleBackForwardA, C::QuarterCircleBackForwardC, 1000, Row::Ground, 0,
     P::CarrySuper1},
    {C::DoubleHalfCircleForwardC, C::DoubleHalfCircleForwardC, 3000, Row::Ground, 0,
     P::SuperThrow3},
    {C::DoubleHalfCircleForwardB, C::DoubleHalfCircleForwardC, 2000, Row::Ground, 0,
     P::SuperThrow2},
    {C::DoubleHalfCircleForwardA, C::DoubleHalfCircleForwardC, 1000, Row::Ground, 0,
     P::SuperThrow1},
    {C::DoubleQuarterCircleBackC, C::DoubleQuarterCircleBackC, 3000, Row::Ground, 0,
     P::Barrage3},
    {C::DoubleQuarterCircleBackB, C::DoubleQuarterCircleBackC, 2000, Row::Ground, 0,
     P::Barrage2},
    {C::DoubleQuarterCircleBackA, C::DoubleQuarterCircleBackC, 1000, Row::Ground, 0,
     P::Barrage1},
    {C::BackDownBackDownC, C::BackDownBackDownC, 0, Row::Boost | Row::Air, 0, P::DiveBoost},
    {C::BackDownBackDownB, C::BackDownBackDownC, 0, Row::Air, 0, P::DiveB},
    {C::BackDownBackDownA, C::BackDownBackDownA, 0, Row::Air, 0, P::DiveA},
    {C::ForwardDownDownForwardC, C::ForwardDownDownForwardC, 0, Row::Boost | Row::Ground, 0,
     P::LeapBoost},
    {C::ForwardDownDownForwardB, C::ForwardDownDownForwardC, 0, Row::Ground, 0, P::LeapB},
    {C::ForwardDownDownForwardA, C::ForwardDownDownForwardA, 0, Row::Ground, 0, P::DashPunch},
    {C::QuarterCircleBackA, C::QuarterCircleBackC, 0, Row::Ground, 0, P::Counter},
    {C::HalfCircleForwardC, C::HalfCircleForwardC, 0, Row::Boost | Row::Ground, 0,
     P::CarryBoost},
    {C::HalfCircleForwardB, C::HalfCircleForwardC, 0, Row::Ground, 0, P::CarryB},
    {C::HalfCircleForwardA, C::HalfCircleForwardA, 0, Row::Ground, 0, P::CarryA},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Boost | Row::Ground, 0,
     P::ShotBoost, 0, NoShotLive},
    {C::QuarterCircleForwardC, C::QuarterCircleForwardC, 0, Row::Air, 0, P::AirShotC, 0,
     NoShotLive},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Ground, 0, P::ShotB, 0,
     NoShotLive},
    {C::QuarterCircleForwardB, C::QuarterCircleForwardC, 0, Row::Air, 0, P::AirShotB, 0,
     NoShotLive},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Ground, 0, P::ShotA, 0,
     NoShotLive},
    {C::QuarterCircleForwardA, C::QuarterCircleForwardA, 0, Row::Air, 0, P::AirShotA, 0,
     NoShotLive},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// Only the toward ground dash carries speed into the next jump.
constexpr sel::DashRules kDashRules{.backDashMomentum = false};
constexpr sel::ButtonRules kButtons{.farBAfterCloseB = false, .dashAttacks = false};
constexpr sel::Selection kSelection{.rows = kRows, .rowCount = kRowCount, .dash = kDashRules,
                                    .buttons = kButtons};

}  // namespace

void PembrallCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

void PembrallCharacter::StartMoveFromInput() {
  // The first tick of a standing or crouching guard: marked against the
  // remembered move, cleared against any other (the buffers play no part).
  if (moveNumber >= M::StandGuardLight && moveNumber <= M::CrouchGuardHeavy &&
      frame_steps::FirstTick(*this)) {
    if (Opponent()->moveNumber == rememberedMove) {
      MarkGuardAgainstRememberedMove();
    } else {
      moveVar0 = 0;
    }
  }
  sel::Select(*this, kSelection);
}
