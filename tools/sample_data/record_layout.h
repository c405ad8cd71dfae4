#pragma once
// Picture files whose records must start at fixed offsets: the palette editor
// jumps straight to its pose pictures, while the game reads the same records
// one after another from the first. Record sizes are tuned so that both meet.
#include <cstddef>
#include <vector>

#include "tools/sample_data/sample_data.h"

namespace sample_data {

constexpr size_t kSmallestRecord = 4 + 1;           // 1x1
constexpr size_t kLargestRecord = 4 + 640 * 480;    // 640x480, every pixel a literal

struct RecordLimits {
  size_t least = kSmallestRecord;
  size_t most = kLargestRecord;
  size_t natural = kSmallestRecord;  // the size where nothing presses
  // The picture is chosen once the size is known (FitPicture), so that any
  // size between kSmallestRecord and kLargestRecord can be had.
  bool free = true;
};

// A record starts at `offset`, and `records` records are read from there on.
struct RecordAnchor {
  size_t offset = 0;
  int records = 1;
};

// Sizes of limits.size() records laid one after another from `first`, so that
// a record starts at every anchor and every anchor's records lie in the file.
// Records read from an anchor take `shownSize` where the room allows; the
// others take up what is left. Empty when no such layout exists.
std::vector<size_t> LayOutRecords(size_t first, const std::vector<RecordLimits>& limits,
                                  std::vector<RecordAnchor> anchors, size_t shownSize);

// `art`, shrunk or set on a larger transparent canvas (top left) as needed,
// so that a run-length stream of exactly `stream` bytes can hold it; a block
// of `ink` with a transparent top-left pixel when no copy is simple enough.
Picture FitPicture(const Picture& art, size_t stream, uint8_t marker, uint8_t ink);

}  // namespace sample_data
