// Pattern files from arbitrary bytes: both readers, and the hold to a
// class's needs, must stay inside their buffers and tables and free what
// they replace.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "core/frame_access.h"
#include "core/pattern.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/pattern_fuzz_" + std::to_string(getpid()) + ".pat";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  std::fwrite(data, 1, size, f);
  std::fclose(f);

  std::unique_ptr<SequenceEntry[]> sequences(new SequenceEntry[kMoveTableSize]);
  std::unique_ptr<PatternEntry[]> patterns(new PatternEntry[kMoveTableSize]);
  PatternFileNotes notes;
  LoadPatternFile(path.c_str(), sequences.get(), patterns.get(), &notes);
  // Held as a class would hold them: some entries to more frames, some to
  // longer ones, the missing ones blank.
  EntryNeeds needs;
  for (int move = 0; move < kMoveTableSize; ++move) {
    needs.frames[move] = static_cast<uint8_t>(move % 7 == 0 ? move % 40 : 0);
    needs.ticks[move] = static_cast<uint16_t>(move % 5 == 0 ? move * 60 : 0);
  }
  HoldLastFrames(needs, sequences.get(), patterns.get(), &notes);
  int sum = static_cast<int>(PatternFileWarning(path.c_str(), notes).size());
  for (int move = 0; move < kMoveTableSize; ++move) {
    const int count = FrameCountOf(sequences.get(), move);
    for (int frame = -1; frame <= count; ++frame) {
      sum += SpriteFrameOf(sequences.get(), move, frame).sprite;
      sum += FrameRecordOf(patterns.get(), move, frame).damage;
    }
  }

  int32_t count = 0;
  std::unique_ptr<SequenceEntry[]> effects(LoadAnimationPatternFile(path.c_str(), &count, &notes));
  sum += static_cast<int>(PatternFileWarning(path.c_str(), notes).size());
  for (int i = -1; i <= count; ++i) sum += FrameDurationOf(effects.get(), i, 0, count);
  std::remove(path.c_str());
  // Keeps the reads from being optimised away.
  if (sum == 0x7FFFFFFF) std::fputc(0, stderr);
  return 0;
}
