// tulk's command scans, in the order the recognizer runs them: gorvane's
// list without its sequence and the 160 motion, with the double quarter
// circle back first and the back, down-back, down motion before the
// quarter circle back.
#include "characters/common/command_scan.h"
#include "characters/tulk/tulk.h"

namespace {

constexpr auto kScans = scan::List(
    scan::DoubleQuarterCircleBack(),
    scan::DoubleQuarterCircleForward(),
    scan::CommonTail<scan::kBackDownBackDown>());

}  // namespace

void TulkCharacter::RecognizeCommand() { scan::RunScans(*this, kScans); }
