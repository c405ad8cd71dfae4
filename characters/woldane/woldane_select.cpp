// woldane's command scans and move selection. Its recognizer is the largest
// of the classes: sequences and motion families that start nothing still
// end the scan and so hide the shorter motions inside them.
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/woldane/woldane.h"
#include "characters/woldane/woldane_shared.h"

namespace M = MoveNumber;
namespace WM = WoldaneMove;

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

constexpr Dir Dn = Dir::Down, F = Dir::Forward, Bk = Dir::Back;
// Its sequences count at any meter.
constexpr scan::Gate kNoGate = scan::Gate::None;

// B, empty, A, down, A, then B.
constexpr Scan Sequence94() {
  return scan::Steps(135,
                     {Btn(kB), Empty(kA | kC | kD), Btn(kA, kB | kC | kD, true), D(Dn),
                      Btn(kA, kB | kC | kD), Btn(kB)},
                     94);
}

// B, empty, A, back, B, then A, over the whole history.
constexpr Scan Sequence98() {
  return scan::Steps(180,
                     {Btn(kB), Empty(kB | kC | kD), Btn(kA, kB | kC | kD, true), D(Bk),
                      Btn(kB, kA | kC | kD), Btn(kA)},
                     98);
}

constexpr auto kScans = scan::List(
    scan::ButtonSequence(90, F, 3000, kNoGate),
    scan::ForwardBAForwardA(kNoGate, 0),
    scan::TripleDownC(kNoGate, 0),
    scan::ButtonSequence(93, Bk, 3000, kNoGate),
    Sequence94(),
    scan::DoubleForwardBC(80),
    scan::CDoubleForward(80),
    Sequence98(),
    woldane::MotionScans({80, 80, 80, 70}));
static_assert(kScans.size() == 31, "woldane scans 31 families");

using selection::CommandRow;
namespace Row = selection::Row;

// The supers fall back to the strongest level the meter allows (C up to 3,
// B up to 2, A 1); the air forms of the quarter circles take the ground
// move's level.
constexpr CommandRow kRows[] = {
    selection::BoostCancelRow(selection::BoostRule::Common),
    {.lo = 132, .hi = 132, .meter = 3000, .flags = Row::Ground, .ground = WM::Pillar},
    {.lo = 112, .hi = 112, .meter = 3000, .flags = Row::Ground, .ground = WM::Leap},
    // 302 with the level of 300.
    {.lo = 102, .hi = 102, .meter = 3000, .flags = Row::Ground, .levelMove = WM::Charge1,
     .ground = WM::Charge3},
    {.lo = 101, .hi = 102, .meter = 2000, .flags = Row::Ground, .ground = WM::Charge2},
    {.lo = 100, .hi = 102, .meter = 1000, .flags = Row::Ground, .ground = WM::Charge1},
    {.lo = 122, .hi = 122, .meter = 3000, .flags = Row::Ground, .ground = WM::Capture3},
    {.lo = 121, .hi = 122, .meter = 2000, .flags = Row::Ground, .ground = WM::Capture2},
    {.lo = 120, .hi = 122, .meter = 1000, .flags = Row::Ground, .ground = WM::Capture1},
    {.lo = 22, .hi = 22, .flags = Row::Ground | Row::Boost, .ground = WM::QuakeBoost},
    {.lo = 20, .hi = 22, .flags = Row::Ground, .ground = WM::Quake},
    {.lo = 30, .hi = 32, .flags = Row::Air, .ground = WM::AirField},
    {.lo = 32, .hi = 32, .flags = Row::Ground | Row::Boost, .ground = WM::MarchBoost},
    {.lo = 31, .hi = 32, .flags = Row::Ground, .ground = WM::BurstB},
    {.lo = 30, .hi = 30, .flags = Row::Ground, .ground = WM::BurstA},
    {.lo = 72, .hi = 72, .flags = Row::Ground, .ground = WM::BoltsC},
    {.lo = 71, .hi = 71, .flags = Row::Ground, .ground = WM::BoltsB},
    {.lo = 70, .hi = 70, .flags = Row::Ground, .ground = WM::BoltsA},
    {.lo = 12, .hi = 12, .flags = Row::Boost, .ground = WM::SeekerBoost,
     .air = WM::AirSeekerBoost},
    {.lo = 11, .hi = 12, .ground = WM::TrapB, .air = WM::AirTrapB},
    {.lo = 10, .hi = 10, .ground = WM::TrapA, .air = WM::AirTrapA},
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];


}  // namespace

void WoldaneCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }

bool woldane::Select(CharacterBase& f, const selection::CommandRow* rows, int rowCount,
                     bool flying) {
  // One air dash per jump; toward the opponent only above 40 px, or in flight
  // at any height.
  selection::Selection s{.rows = rows, .rowCount = rowCount, .buttons = kNormalButtons};
  s.dash.airDashMinHeight = flying ? selection::kNoHeightLimit : -40;
  return selection::Select(f, s);
}

void WoldaneCharacter::StartMoveFromInput() {
  if (y == 0) flightTimer = 0;
  if (woldane::Select(*this, kRows, kRowCount, flightTimer > 0)) return;
  // D takes off into flight at any height, in a dash too; in flight it
  // starts nothing (the flight moves read it).
  if (selection::Pressed(*this, 3) && flightTimer <= 0 && selection::Gate(*this, WM::Hover)) {
    selection::Start(*this, WM::Hover);
  }
}
