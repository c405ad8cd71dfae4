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
  constexpr uint8_t kNotA = scan::kB | scan::kC | scan::kD;
  return InSet(scan::Steps(135,
                           {scan::Btn(scan::kB), scan::Empty(scan::kA | scan::kC | scan::kD),
                            scan::Btn(scan::kA, kNotA, true), scan::D(Dir::Down),
                            scan::Btn(scan::kA, kNotA), scan::Btn(scan::kB)},
                           CommandCode::Sequence94, Gate::MeterExactly, 3000),
               InSet1);
}

// The specials' motions: forward, down, down-forward only in set 0; back,
// down-back, down only in set 1.
constexpr auto SetMotions() {
  auto m = scan::CommonMotions<scan::kBackDownBackDown>();
  m[0] = InSet(m[0], InSet0);
  m[2] = InSet(m[2], InSet1);
  return m;
}

constexpr auto kScans = scan::List(
    Sequence94(),
    InSet(scan::ForwardHalfCircleForward(Gate::MeterExactly, 3000), InSet0),
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    SetMotions(),
    scan::Taps());

}  // namespace

void KeshCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }
