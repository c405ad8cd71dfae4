#pragma once
// Histories and the codes dralbe's recognizer gives for them: dralbe's tests
// and those of huvet, which runs the same recognizer, read the same table.
#include "tests/characters/history_typing.h"

namespace dralbe_scan_cases {

using history_typing::ScanCase;

inline constexpr ScanCase kScanCases[] = {
    // The double quarter circle with B: 101 at full meter (starting nothing),
    // else the forward, down, down-forward scan sees 21.
    {"2 3 6 2 3 6B", 3000, 1, 101},
    {"2 3 6 2 3 6B", 2999, 1, 21},
    // With C after the B: 95, also with the B on the second forward.
    {"2 3 6 2 3 6 B C", 3000, 1, 95},
    {"2 3 6 2 3 6B C", 3000, 1, 95},
    {"2 3 6 2 3 6BC", 3000, 1, 101},  // the C must come later
    {"2 3 6 2 3 6 C", 3000, 1, 22},
    // Down, down-back, back, down-forward, forward: 160 with the button on the
    // forward, 170 after it; below 1000 the quarter circle forward, which the
    // entries between its steps do not reset.
    {"2 1 4 3 6A", 1000, 1, 160},
    {"2 1 4 3 6 A", 1000, 1, 170},
    {"2 1 4 3 6A", 999, 1, 10},
    {"2 1 4 3 6 A", 999, 1, 10},
    {"2 1 4 2 1 4A", 1000, 1, 110},
    {"2 1 4 2 1 4A", 999, 1, 30},
    {"6 4 1 3C", 1000, 1, 122},
    // D forms come first and hide what later scans would find.
    {"2 1 4 5 2 5 2 D", 0, 1, 33},
    {"2 3 6D", 0, 1, 13},
    {"5 6 5 6 5 2 5 2 A", 0, 1, 50},
    {"4 1 2B", 0, 1, 41},
    {"4 2 1A", 0, -1, 20},  // forward follows the facing
    {"6 3 2A", 0, -1, 40},
    // Exact directions, neutral between the downs and the taps.
    {"2 3 9A", 0, 1, 6},
    {"2 2 C", 0, 1, 99},
    {"5 2 5 2 C", 0, 1, 52},
    {"6 6", 0, 1, 99},
    {"5 6 5 6", 0, -1, 1},
    {"5 4 5 4", 0, 1, 0},
};

}  // namespace dralbe_scan_cases
