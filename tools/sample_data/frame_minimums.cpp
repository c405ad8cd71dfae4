// Moves that need more frames (or longer frames) than the default pose
// animation gives them. A move whose code names frame k needs k + 1 frames.
// Each character's issue adds its own rows here (dir = its dataName).
#include "tools/sample_data/sample_data.h"

namespace sample_data {

const std::vector<FrameMinimum>& FrameMinimums() {
  static const std::vector<FrameMinimum> kTable = {
      // Common skeleton, every class.
      {nullptr, 1, 8, 0},    // walk: voice on frames 2 and 6
      {nullptr, 2, 8, 0},
      {nullptr, 4, 4, 0},    // jumps: touch-down frame 2, landing test after frame 2
      {nullptr, 5, 4, 0},
      {nullptr, 6, 4, 0},
      {nullptr, 9, 3, 0},
      {nullptr, 13, 3, 0},
      {nullptr, 14, 4, 0},
      {nullptr, 15, 4, 0},
      {nullptr, 16, 4, 0},
      {nullptr, 47, 3, 0},   // result drop-in holds its last frame
      {nullptr, 59, 3, 0},   // air reactions loop their last two frames
      {nullptr, 60, 3, 0},
      {nullptr, 61, 3, 0},
      {nullptr, 62, 3, 0},
      {nullptr, 63, 3, 0},
      {nullptr, 64, 3, 0},
      {nullptr, 65, 3, 0},
      {nullptr, 66, 3, 0},
      {nullptr, 67, 3, 0},
      {nullptr, 68, 2, 0},
      {nullptr, 69, 2, 0},
      {nullptr, 70, 3, 0},
      {nullptr, 71, 3, 0},
      {nullptr, 81, 2, 0},
      {nullptr, 82, 6, 2},   // hop: frames 0-3 loop, then 4 and 5
      {nullptr, 83, 3, 0},
      {nullptr, 84, 3, 0},
      {nullptr, 85, 3, 0},
      {nullptr, 86, 3, 0},
      {nullptr, 99, 1, 12},  // down: a knocked-out fighter lies for frame 0's whole duration
      {nullptr, 163, 3, 5},  // dashes take off 12 ticks into frame 0, so it must last longer
      {nullptr, 164, 3, 5},
      {nullptr, 168, 3, 0},  // just guards spawn effects on frames 1 and 2
      {nullptr, 169, 3, 0},
      {nullptr, 170, 3, 0},
  };
  return kTable;
}

}  // namespace sample_data
