/*
 * Turns a move number and frame index into a reference that can be read without further checks.
 * Sequence lookups share one test for a usable entry, pattern lookups make their own, and both
 * then clamp the frame index or fall back to a constant empty frame.
 */
#include "core/frame_access.h"

namespace {

// Static storage keeps references to these fallbacks valid after the call.
const SpriteFrame kEmptySprite{1, -1, 0, 0, 0, 0};
const FrameRecord kEmptyRecord{};

// Needs a count of at least 1, since 0 would give index -1; callers rule out empty entries first.
// With 5 frames, index 7 reads 4.
int ClampFrame(int frame, int count) {
  if (frame < 0) return 0;
  return frame >= count ? count - 1 : frame;
}

const SequenceEntry* SequenceOf(const SequenceEntry* table, int move, int tableSize) {
  if (table == nullptr || move < 0 || move >= tableSize) return nullptr;
  const SequenceEntry& entry = table[move];
  return entry.frames != nullptr && entry.frameCount > 0 ? &entry : nullptr;
}

}  // namespace

const SpriteFrame& EmptySpriteFrame() { return kEmptySprite; }
const FrameRecord& EmptyFrameRecord() { return kEmptyRecord; }

int FrameCountOf(const SequenceEntry* table, int move, int tableSize) {
  const SequenceEntry* entry = SequenceOf(table, move, tableSize);
  return entry ? entry->frameCount : 1;
}

const SpriteFrame& SpriteFrameOf(const SequenceEntry* table, int move, int frame, int tableSize) {
  const SequenceEntry* entry = SequenceOf(table, move, tableSize);
  if (!entry) return kEmptySprite;
  return entry->frames[ClampFrame(frame, entry->frameCount)];
}

int FrameDurationOf(const SequenceEntry* table, int move, int frame, int tableSize) {
  return SpriteFrameOf(table, move, frame, tableSize).duration;
}

const FrameRecord& FrameRecordOf(const PatternEntry* table, int move, int frame, int tableSize) {
  if (table == nullptr || move < 0 || move >= tableSize) return kEmptyRecord;
  const PatternEntry& entry = table[move];
  if (entry.frames == nullptr || entry.frameCount == 0) return kEmptyRecord;
  return entry.frames[ClampFrame(frame, entry.frameCount)];
}
