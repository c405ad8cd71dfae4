#pragma once
// Data shaped unlike the sample set, as a modder's reshaping tool writes it:
// every pattern file (*.pat) under a data folder, system patterns included,
// rewritten in place with each entry's frames cut, thinned or lengthened.
#include <cstdint>
#include <string>
#include <vector>

namespace test_data {

enum class ReshapeMode : uint8_t {
  OneTickFrames,  // every frame shown 1 (file units)
  NoTickFrames,   // every frame shown 0 (one update each)
  EmptySome,      // about one entry in four loses every frame (seeded), the rest stay
  Cut,            // at most its first `frames` frames
  RandomCut,      // its first k frames, k random in 1..n per entry (seeded)
  FirstAndLast,   // only its first and last frame (entries of 1 or 2 frames stay)
  Longer,         // its last frame four more times (at most 255 frames)
};

struct Reshape {
  ReshapeMode mode = ReshapeMode::Cut;
  int frames = 0;     // Cut
  uint32_t seed = 0;  // RandomCut, EmptySome
};

// Rewrites one pattern file's bytes; `relativePath` (from the data folder)
// seeds the random modes together with the shape's seed, so a folder gives
// the same data whatever the walk order. A file that cannot be walked whole
// (truncated, a frame count past its end) stays as it is: false.
bool ReshapePatternBytes(std::vector<uint8_t>& bytes, const Reshape& shape,
                         const std::string& relativePath);

// One entry of a pattern file as its bytes stand, for tests that reorder,
// repeat or renumber entries, or write a count a tool got wrong.
struct PatternFileEntry {
  int32_t index = 0;
  int32_t countWord = 0;           // the frame count as written
  std::vector<uint8_t> header;     // 16 bytes; index and count word are written from the fields
  std::vector<uint8_t> frames;     // 240 bytes each
  size_t FrameCount() const { return frames.size() / 240; }
};

// The entries of a file that can be walked whole by its counts; false for
// one that cannot.
bool SplitPatternFile(const std::vector<uint8_t>& bytes, std::vector<PatternFileEntry>* entries);
// The file of `entries` in order with the entry count `count`.
std::vector<uint8_t> JoinPatternFile(const std::vector<PatternFileEntry>& entries, int32_t count);

// Reshapes every pattern file under `root`; false (with `*error`) when one
// could not be read or written back.
bool ReshapePatternFolder(const std::string& root, const Reshape& shape, std::string* error);

}  // namespace test_data
