// woldaneB's command scans and move selection: its sequence before the
// motion families it shares with woldane (shorter windows), then the rows.
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/woldane/woldane_shared.h"
#include "characters/woldaneb/woldaneb.h"

namespace BM = WoldaneBMove;

namespace {

using scan::Btn;
using scan::D;
using scan::Dir;
using scan::Empty;
using scan::kA;
using scan::kB;
using scan::kC;
using scan::kD;
using scan::Scan;

constexpr Dir F = Dir::Forward;

// C, an empty entry, B, forward, A, an empty entry, then A; a button out of
// turn aborts its step even in an entry that also holds the awaited one.
constexpr Scan Sequence90() {
  return scan::Steps(135,
                     {Btn(kC), Empty(kA | kB | kD, true), Btn(kB, kA | kC | kD, true), D(F),
                      Btn(kA, kB | kC | kD, true), Empty(kB | kC | kD, true), Btn(kA)},
                     90);
}

constexpr auto kScans = scan::List(
    Sequence90(),
    woldane::MotionScans({70, 60, 70, 55}));
static_assert(kScans.size() == 24, "woldaneB scans 24 families");

using selection::CommandRow;
namespace Row = selection::Row;

// The supers fall back to the strongest level the meter allows; the C
// versions of the specials fall back to A/B without boost. 314 may cancel
// an attack that has not connected (no connect test, only not countered).
constexpr CommandRow kRows[] = {
    selection::BoostCancelRow(selection::BoostRule::Common),
    {.lo = 90, .hi = 90, .meter = 3000, .flags = Row::Ground | Row::NoConnect | Row::NotCountered,
     .ground = BM::Leap},
    {.lo = 102, .hi = 102, .meter = 3000, .flags = Row::Ground, .ground = BM::Runners3},
    {.lo = 101, .hi = 102, .meter = 2000, .flags = Row::Ground, .ground = BM::Runners2},
    {.lo = 100, .hi = 102, .meter = 1000, .flags = Row::Ground, .ground = BM::Runners1},
    {.lo = 122, .hi = 122, .meter = 3000, .flags = Row::Ground, .ground = BM::Drop3},
    {.lo = 121, .hi = 122, .meter = 2000, .flags = Row::Ground, .ground = BM::Drop2},
    {.lo = 120, .hi = 122, .meter = 1000, .flags = Row::Ground, .ground = BM::Drop1},
    {.lo = 22, .hi = 22, .flags = Row::Ground | Row::Boost, .ground = BM::QuakeBoost},
    {.lo = 20, .hi = 22, .flags = Row::Ground, .ground = BM::Quake},
    {.lo = 32, .hi = 32, .flags = Row::Ground | Row::Boost, .ground = BM::ChainWave},
    {.lo = 31, .hi = 32, .flags = Row::Ground, .ground = BM::WaveB},
    {.lo = 30, .hi = 30, .flags = Row::Ground, .ground = BM::WaveA},
    {.lo = 72, .hi = 72, .flags = Row::Ground, .ground = BM::BounceC},
    {.lo = 71, .hi = 71, .flags = Row::Ground, .ground = BM::BounceB},
    {.lo = 70, .hi = 70, .flags = Row::Ground, .ground = BM::BounceA},
    // The air shots take the level of their ground forms.
    {.lo = 12, .hi = 12, .flags = Row::Boost, .ground = BM::GrabShot, .air = BM::AirGrabShot},
    {.lo = 11, .hi = 12, .ground = BM::ShotB, .air = BM::AirShotB},
    {.lo = 10, .hi = 10, .ground = BM::ShotA, .air = BM::AirShotA},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

}  // namespace

void WoldaneBCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

void WoldaneBCharacter::StartMoveFromInput() {
  if (y == 0) flightActive = 0;
  if (woldane::Select(*this, kRows, kRowCount, flightActive > 0)) return;
  // D takes off into flight, on the ground or in the air.
  if (selection::Pressed(*this, 3) && selection::BoostAvailable(*this) && flightActive <= 0 &&
      selection::Gate(*this, BM::Hover)) {
    selection::Start(*this, BM::Hover);
  }
}
