#pragma once
// gorvane's recognizer as a table of typed histories and the codes they
// give; lisquet runs the same recognizer and is tested on the same table.
#include "tests/characters/history_typing.h"

inline const history_typing::ScanCase kGorvaneScanCases[] = {
    {"", 3000, 1, 99},
    // quarter circles: the highest new button, on the last step or later
    {"2 3 6A", 0, 1, 10}, {"2 3 6AC", 0, 1, 12},
    {"2 3 6 4C", 0, 1, 12}, {"2 1 4A", 0, -1, 10},
    {"2 1 4B", 0, 1, 31}, {"6 2 3A", 0, 1, 20},
    // down-forward is not down; other entries between steps do not break
    {"3 3 6A", 0, 1, 99}, {"2 5A 3 4 6A", 0, 1, 10},
    // the window: down as the 55th newest entry counts, as the 56th not
    {"2 3 6A 5*52", 0, 1, 10}, {"2 3 6A 5*53", 0, 1, 99},
    // the double quarter circle inside which the special is found
    {"2 3 6 2 3 6C", 1000, 1, 102}, {"2 3 6 2 3 6C", 999, 1, 22},
    // 160: forward, down-forward, down-back twice, from 1000 on
    {"6 3 1 6 3 1B", 1000, 1, 161}, {"6 3 1 6 3 1B", 999, 1, 99},
    {"4 1 3 4 1 3 5 A", 1000, -1, 160},
    // 92 at exactly 3000, else the down-down scan inside it
    {"5 2 5 2 5 2 C", 3000, 1, 92}, {"5 2 5 2 5 2 C", 2999, 1, 52},
    {"5 2 5 2 5 2C", 3000, 1, 52},  // C with the last down: down-down
    // down-down: the button after the second down; D before C
    {"5 2 5 2C", 0, 1, 99}, {"5 2 5 2 4C", 0, 1, 52},
    {"5 2 5 2 CD", 0, 1, 53}, {"5 2 5 2 5 B", 0, 1, 51},
    {"5 2 5 2 5 A", 0, 1, 50},
    // up tap within the five newest entries
    {"8 5 8", 0, 1, 6}, {"8*5", 0, 1, 99},
    // double taps are absolute, and right with down is not right
    {"5 6 5 6", 0, -1, 1}, {"5 4 5 4", 0, 1, 0},
    {"5 3 5 3", 0, 1, 99}
};
