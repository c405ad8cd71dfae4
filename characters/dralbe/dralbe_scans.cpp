#include "characters/dralbe/dralbe_scans.h"

#include "core/command_code.h"

namespace dralbe {

using scan::Dir;
using scan::Gate;

namespace {

constexpr auto kDoubleForward = {Dir::Down, Dir::DownForward, Dir::Forward,
                                 Dir::Down, Dir::DownForward, Dir::Forward};

// The two quarter circles forward, then B and C at full meter. The second
// forward may also carry the B; the C comes on a later entry.
constexpr scan::Scan Sequence95() {
  scan::Scan s = scan::Motion(70, kDoubleForward, CommandCode::Sequence95, Gate::MeterExactly,
                              3000);
  s.steps[6] = scan::Btn(scan::kB);
  s.steps[7] = scan::Btn(scan::kC);
  s.stepCount = 8;
  s.code = s.laterCode = CommandCode::Sequence95;
  s.addButton = false;
  return s;
}

// The same motion with B only: other buttons give no code here.
constexpr scan::Scan DoubleForwardB() {
  scan::Scan s = scan::Motion(70, kDoubleForward, CommandCode::DoubleQuarterCircleForwardB,
                              Gate::MeterExactly, 3000);
  s.steps[6] = scan::Btn(scan::kB);
  s.addButton = false;
  return s;
}

}  // namespace

constexpr auto kScanList = scan::List(
    Sequence95(),
    scan::QuarterCircleBackForward(),
    scan::ForwardHalfCircleForward(),
    DoubleForwardB(),
    scan::DoubleQuarterCircleBack(),
    scan::CommonTail<scan::kBackDownBackDown>());
const scan::Scan* const kScans = kScanList.data();
const int kScanCount = static_cast<int>(kScanList.size());

void RecognizeCommand(CharacterBase& fighter) { scan::RunScans(fighter, kScans, kScanCount); }

}  // namespace dralbe
