// gorvane's command scans, in the order the recognizer runs them.
#include "characters/gorvane/gorvane_input.h"

namespace gorvane {

constexpr auto kScanList = scan::List(
    scan::TripleDownC(),
    scan::ForwardDownBackTwice(),
    scan::DoubleQuarterCircleForward(),
    scan::CommonTail());
const scan::Scan* const kScans = kScanList.data();
const int kScanCount = static_cast<int>(kScanList.size());

void RecognizeCommand(CharacterBase& f) { scan::RunScans(f, kScans, kScanCount); }

}  // namespace gorvane
