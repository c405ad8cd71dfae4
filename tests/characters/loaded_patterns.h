#pragma once
// Data shorter than the frames a class's code reads, past the loader (which
// holds every such entry's last frame up to them): cuts the tables of a
// fighter that has loaded its patterns, in place, for the tests of the ends
// a move has of its own on data the loader never leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>

#include "core/character_base.h"

namespace loaded_patterns {

// Cuts entry `entry` of the two tables to its first `frames` frames (none
// when it has fewer); false when the entry is not in the tables.
inline bool CutEntry(SequenceEntry* sequences, PatternEntry* patterns, int entry, size_t frames) {
  if (sequences == nullptr || patterns == nullptr || entry < 0 || entry >= kMoveTableSize) {
    return false;
  }
  SequenceEntry& s = sequences[entry];
  PatternEntry& p = patterns[entry];
  if (s.frameCount == 0) return false;
  if (frames >= s.frameCount) return true;
  SpriteFrame* sprites = s.frames;
  const int had = p.frameCount;
  FrameRecord* hits = p.frames;
  s.frames = nullptr;
  p.frames = nullptr;
  s.AllocFrames(static_cast<int32_t>(frames));
  p.AllocFrames(static_cast<int32_t>(frames));
  // A fresh copy, so that the sanitizers see a read past the cut.
  std::copy(sprites, sprites + frames, s.frames);
  std::copy(hits, hits + std::min<size_t>(frames, static_cast<size_t>(had)), p.frames);
  delete[] sprites;
  delete[] hits;
  return true;
}

// The same in the fighter's current tables.
inline bool CutEntry(CharacterBase& f, int entry, size_t frames) {
  return CutEntry(f.sequenceTable, f.patternTable, entry, frames);
}

// Every entry of the fighter's current tables cut to `frames` frames at most.
inline void CutEveryEntry(CharacterBase& f, size_t frames) {
  for (int i = 0; i < kMoveTableSize; ++i) CutEntry(f, i, frames);
}

}  // namespace loaded_patterns
