// kesh's command scans, in the order the recognizer runs them; the set
// decides which motions are read.
#include "characters/common/command_scan.h"
#include "characters/kesh/kesh.h"
#include "core/command_code.h"

using scan::Dir;
using scan::Gate;

namespace {

bool InSet0(const CharacterBase& f) { return static_cast<const KeshCharacter&>(f).moveSet == 0; }
bool InSet1(const CharacterBase& f) { return static_cast<const KeshCharacter&>(f).moveSet == 1; }

constexpr scan::Scan InSet(scan::Scan s, bool (*gate)(const CharacterBase&)) {
  s.classGate = gate;
  return s;
}

// B, an empty entry, A, down, A, B, within 135 entries, at a full meter in
// set 1. B, C or D out of turn ends the scan (not while waiting for down,
// and B again while waiting for the empty entry is allowed).
constexpr scan::Scan Sequence94() {
  scan::Scan s;
  s.window = 135;
  s.stepCount = 6;
  s.steps[0] = scan::Btn(scan::kB);
  s.steps[1] = scan::Empty(scan::kA | scan::kC | scan::kD);
  s.steps[2] = scan::Btn(scan::kA, scan::kB | scan::kC | scan::kD, true);
  s.steps[3] = scan::D(Dir::Down);
  s.steps[4] = scan::Btn(scan::kA, scan::kB | scan::kC | scan::kD);
  s.steps[5] = scan::Btn(scan::kB);
  s.gate = Gate::MeterExactly;
  s.gateValue = 3000;
  s.classGate = InSet1;
  s.code = s.laterCode = CommandCode::Sequence94;
  return s;
}

constexpr scan::Scan kScans[] = {
    Sequence94(),
    InSet(scan::Motion(60, {Dir::Forward, Dir::Back, Dir::DownBack, Dir::DownForward},
                       CommandCode::ForwardHalfCircleForward, Gate::MeterExactly, 3000),
          InSet0),
    scan::Motion(70,
                 {Dir::Down, Dir::DownBack, Dir::Back, Dir::Down, Dir::DownBack, Dir::Back},
                 CommandCode::DoubleQuarterCircleBack, Gate::MeterAtLeast, 1000),
    scan::Motion(70,
                 {Dir::Down, Dir::DownForward, Dir::Forward, Dir::Down, Dir::DownForward,
                  Dir::Forward},
                 CommandCode::DoubleQuarterCircleForward, Gate::MeterAtLeast, 1000),
    InSet(scan::Motion(55, {Dir::Forward, Dir::Down, Dir::DownForward},
                       CommandCode::ForwardDownDownForward),
          InSet0),
    scan::Motion(55, {Dir::Down, Dir::DownForward, Dir::Forward},
                 CommandCode::QuarterCircleForward),
    InSet(scan::Motion(55, {Dir::Back, Dir::DownBack, Dir::Down}, CommandCode::BackDownBackDown),
          InSet1),
    scan::Motion(55, {Dir::Down, Dir::DownBack, Dir::Back}, CommandCode::QuarterCircleBack),
    scan::UpTap(CommandCode::UpTap),
    scan::DownDown(CommandCode::DownDownD, scan::kD),
    scan::DownDown(CommandCode::DownDownC, scan::kC),
    scan::DownDown(CommandCode::DownDownB, scan::kB),
    scan::DownDown(CommandCode::DownDownA, scan::kA),
    scan::DoubleTap(CommandCode::DoubleTapRight, Dir::Right),
    scan::DoubleTap(CommandCode::DoubleTapLeft, Dir::Left),
};
constexpr int kScanCount = sizeof kScans / sizeof kScans[0];

// The specials' motions: forward, down, down-forward only in set 0; back,
// down-back, down only in set 1.
constexpr auto SetMotions() {
  auto m = scan::CommonMotions<scan::kBackDownBackDown>();
  m[0] = InSet(m[0], InSet0);
  m[2] = InSet(m[2], InSet1);
  return m;
}

constexpr auto kScanList = scan::List(
    Sequence94(),
    InSet(scan::ForwardHalfCircleForward(Gate::MeterExactly, 3000), InSet0),
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    SetMotions(),
    scan::Taps());

constexpr bool SameStep(const scan::Step& a, const scan::Step& b) {
  return a.match == b.match && a.dir == b.dir && a.buttons == b.buttons &&
         a.abortButtons == b.abortButtons && a.abortFirst == b.abortFirst &&
         a.withNext == b.withNext;
}
constexpr bool SameScan(const scan::Scan& a, const scan::Scan& b) {
  if (a.window != b.window || a.stepCount != b.stepCount || a.gate != b.gate ||
      a.gateValue != b.gateValue || a.classGate != b.classGate || a.code != b.code ||
      a.laterCode != b.laterCode || a.addButton != b.addButton)
    return false;
  for (int i = 0; i < scan::kMaxSteps; ++i) {
    if (!SameStep(a.steps[i], b.steps[i])) return false;
  }
  return true;
}
constexpr bool SameList() {
  if (static_cast<int>(kScanList.size()) != kScanCount) return false;
  for (int i = 0; i < kScanCount; ++i) {
    if (!SameScan(kScanList[i], kScans[i])) return false;
  }
  return true;
}
static_assert(SameList());

}  // namespace

void KeshCharacter::RecognizeCommand() { scan::RunScans(*this, kScans, kScanCount); }
