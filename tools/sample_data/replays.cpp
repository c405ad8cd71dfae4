// A short recorded battle in the first replay slot.
#include "tools/sample_data/tree_writer.h"

namespace sample_data {

void WriteReplays(TreeWriter& w) {
  Bytes out;
  auto word = [&out](uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  // Header: fighter ids (1 = pelm on both sides), the format version, the
  // stage, the two palette numbers.
  for (uint16_t v : {1, 1, 104, 1, 0, 1}) word(v);
  // Per displayed frame a practice word (0 = off), then per tick the input
  // bytes of sides 1 and 2: side 1 walks right, then presses A. Playback
  // ends where the file ends.
  constexpr uint16_t kRight = 0x01, kA = 0x10;
  for (int frame = 0; frame < 4; ++frame) {
    word(0);
    for (int tick = 0; tick < 3; ++tick) {
      word(frame < 3 ? kRight : kA);
      word(0);
    }
  }
  w.File("replay/data1-1.rep", out);
}

}  // namespace sample_data
