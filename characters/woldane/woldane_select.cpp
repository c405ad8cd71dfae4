// woldane's command scans and move selection. Its recognizer is the largest
// of the classes: sequences and motion families that start nothing still
// end the scan and so hide the shorter motions inside them.
#include "characters/common/command_scan.h"
#include "characters/common/move_select.h"
#include "characters/woldane/woldane.h"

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
using scan::Motion;
using scan::Scan;

constexpr Dir N = Dir::Neutral, Dn = Dir::Down, F = Dir::Forward, Bk = Dir::Back;
constexpr Dir DF = Dir::DownForward, DB = Dir::DownBack;

// A, empty, A, `dir`, B, then C, with no meter condition.
constexpr Scan Sequence(int16_t code, Dir dir) {
  Scan s = scan::ButtonSequence(code, dir);
  s.gate = scan::Gate::None;
  return s;
}

// Steps given one by one, each on an entry of its own.
constexpr Scan ByHand(uint8_t window, std::initializer_list<scan::Step> steps, int16_t code) {
  Scan s;
  s.window = window;
  for (const scan::Step& st : steps) {
    if (s.stepCount < scan::kMaxSteps) s.steps[s.stepCount++] = st;
  }
  s.code = s.laterCode = code;
  return s;
}

// forward, B, A, forward, empty, then A; out-of-turn buttons abort.
constexpr Scan Sequence91() {
  return ByHand(135,
                {D(F), Btn(kB, kA | kC | kD, true), Btn(kA, kB | kC | kD, true), D(F), Empty(),
                 Btn(kA, kB | kC | kD, true)},
                91);
}

// B, empty, A, down, A, then B.
constexpr Scan Sequence94() {
  return ByHand(135,
                {Btn(kB), Empty(kA | kC | kD), Btn(kA, kB | kC | kD, true), D(Dn),
                 Btn(kA, kB | kC | kD), Btn(kB)},
                94);
}

// B, empty, A, back, B, then A, over the whole history.
constexpr Scan Sequence98() {
  return ByHand(180,
                {Btn(kB), Empty(kB | kC | kD), Btn(kA, kB | kC | kD, true), D(Bk),
                 Btn(kB, kA | kC | kD), Btn(kA)},
                98);
}

// Two quarter circles forward, B (with the last forward or later), then C:
// eight steps, so B and C in one entry do not complete it.
constexpr Scan Sequence95() {
  Scan s = ByHand(80, {D(Dn), D(DF), D(F), D(Dn), D(DF), D(F, true), Btn(kB), Btn(kC)}, 95);
  return s;
}

constexpr Scan Sequence96() {
  return ByHand(70, {D(Dn), D(F), D(DF, true), Btn(kC)}, 96);
}

constexpr Scan kScans[] = {
    Sequence(90, F),
    Sequence91(),
    ByHand(80, {D(N), D(Dn), D(N), D(Dn), D(N), D(Dn), Btn(kC)}, 92),
    Sequence(93, Bk),
    Sequence94(),
    Sequence95(),
    ByHand(80, {Btn(kC), D(Dn), D(DF), D(F), D(Dn), D(DF), D(F)}, 97),
    Sequence98(),
    Motion(80, {Dn, DB, Bk, DF, F}, 160, scan::Gate::None, 0, 170),
    Motion(90, {F, DF, DB, F, DF, DB}, 160),
    Motion(90, {Bk, DB, DF, Bk, DB, DF}, 150),
    Motion(80, {Dn, DF, F, DB, Bk}, 160, scan::Gate::None, 0, 140),
    Motion(80, {Bk, F, DF, DB}, 130),
    Motion(80, {F, Bk, DB, DF}, 120),
    Motion(80, {Dn, DB, Bk, Dn, DB, Bk}, 110),
    Motion(80, {Dn, DF, F, Dn, DF, F}, 100),
    Motion(70, {F, DF, DB}, 80),
    Motion(70, {Bk, DB, DF}, 70),
    Sequence96(),
    Motion(70, {F, Dn, DF}, 20),
    Motion(70, {Dn, DF, F}, 10),
    Motion(70, {Bk, DB, Dn}, 40),
    Motion(70, {Dn, DB, Bk}, 30),
    scan::UpTap(),
    scan::DownDown(53, kD),
    scan::DownDown(52, kC),
    scan::DownDown(51, kB),
    scan::DownDown(50, kA),
    Motion(55, {N, F, N, F}, 60),
    scan::DoubleTap(1, Dir::Right),
    scan::DoubleTap(0, Dir::Left),
};
constexpr int kScanCount = sizeof kScans / sizeof kScans[0];
static_assert(kScanCount == 31, "woldane scans 31 families");

using selection::CommandRow;
namespace Row = selection::Row;

constexpr CommandRow R(int16_t lo, int16_t hi, int16_t meter, uint16_t flags, uint16_t ground,
                       uint16_t air = 0, uint16_t levelMove = 0) {
  CommandRow r;
  r.lo = lo;
  r.hi = hi;
  r.meter = meter;
  r.flags = flags;
  r.ground = ground;
  r.air = air;
  r.levelMove = levelMove;
  return r;
}

// The supers fall back to the strongest level the meter allows (C up to 3,
// B up to 2, A 1); the air forms of the quarter circles take the ground
// move's level.
constexpr CommandRow kRows[] = {
    selection::BoostCancelRow(selection::BoostRule::Common),
    R(132, 132, 3000, Row::Ground, WM::Pillar),
    R(112, 112, 3000, Row::Ground, WM::Leap),
    R(102, 102, 3000, Row::Ground, WM::Charge3, 0, WM::Charge1),
    R(101, 102, 2000, Row::Ground, WM::Charge2),
    R(100, 102, 1000, Row::Ground, WM::Charge1),
    R(122, 122, 3000, Row::Ground, WM::Capture3),
    R(121, 122, 2000, Row::Ground, WM::Capture2),
    R(120, 122, 1000, Row::Ground, WM::Capture1),
    R(22, 22, 0, Row::Ground | Row::Boost, WM::QuakeBoost),
    R(20, 22, 0, Row::Ground, WM::Quake),
    R(30, 32, 0, Row::Air, WM::AirField),
    R(32, 32, 0, Row::Ground | Row::Boost, WM::MarchBoost),
    R(31, 32, 0, Row::Ground, WM::BurstB),
    R(30, 30, 0, Row::Ground, WM::BurstA),
    R(72, 72, 0, Row::Ground, WM::BoltsC),
    R(71, 71, 0, Row::Ground, WM::BoltsB),
    R(70, 70, 0, Row::Ground, WM::BoltsA),
    R(12, 12, 0, Row::Boost, WM::SeekerBoost, WM::AirSeekerBoost),
    R(11, 12, 0, 0, WM::TrapB, WM::AirTrapB),
    R(10, 10, 0, 0, WM::TrapA, WM::AirTrapA),
};
constexpr int kRowCount = sizeof kRows / sizeof kRows[0];

// Airborne C: 210 with forward held and no vertical input, when its test
// passes; else 209 (the layer's air row).
selection::ButtonOutcome AirC(CharacterBase& f, int button, selection::ButtonStage stage) {
  if (button != 2 || stage != selection::ButtonStage::Air) return selection::ButtonOutcome::Pass;
  if (f.inputX == f.facing && f.inputY == 0 && selection::Gate(f, WM::AirForwardC)) {
    selection::Start(f, WM::AirForwardC);
    return selection::ButtonOutcome::Started;
  }
  return selection::ButtonOutcome::Pass;
}

constexpr selection::ButtonRules kButtons = [] {
  selection::ButtonRules b;
  b.closeB = 70;
  b.throwRange = 40;
  b.dashAttacksDown = false;
  b.hook = AirC;
  return b;
}();

}  // namespace

void WoldaneCharacter::RecognizeCommand() { scan::RunScans(*this, kScans, kScanCount); }

void WoldaneCharacter::StartMoveFromInput() {
  selection::BufferUpkeep(*this);
  if (y == 0) flightTimer = 0;
  if (selection::RunRows(*this, kRows, kRowCount)) return;
  // One air dash per jump; toward the opponent only above 40 px, or in flight
  // at any height.
  selection::DashRules dash;
  dash.airDashMinHeight = flightTimer > 0 ? selection::kNoHeightLimit : -40;
  if (selection::TryDash(*this, dash)) return;
  if (selection::TryAirJump(*this, 1)) return;
  if (selection::RunButtons(*this, kButtons)) return;
  // D takes off into flight at any height, in a dash too; in flight it
  // starts nothing (the flight moves read it).
  if (selection::Pressed(*this, 3) && flightTimer <= 0 && selection::Gate(*this, WM::Hover)) {
    selection::Start(*this, WM::Hover);
  }
}
