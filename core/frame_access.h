#pragma once
// The one way to read a frame out of a sequence or pattern table. Moves,
// objects, hit tests and drawing go through here so that a move number or
// frame index the data does not hold stays inside the tables:
// - a frame index past the end reads the last frame (below 0 the first);
// - a sequence without frames reads as one frame of duration 1 with no
//   boxes and no picture;
// - a move number outside the table reads as that empty sequence.
#include <cstdint>

#include "core/pattern.h"

// The empty frame: duration 1, sprite -1 (no picture), size 0.
const SpriteFrame& EmptySpriteFrame();
// A frame record without boxes, damage or flags.
const FrameRecord& EmptyFrameRecord();

// Frames of sequence `move`, at least 1.
int FrameCountOf(const SequenceEntry* table, int move, int tableSize = kMoveTableSize);
const SpriteFrame& SpriteFrameOf(const SequenceEntry* table, int move, int frame,
                                 int tableSize = kMoveTableSize);
// Duration of the frame, as stored (fighters: logic ticks).
int FrameDurationOf(const SequenceEntry* table, int move, int frame,
                    int tableSize = kMoveTableSize);
const FrameRecord& FrameRecordOf(const PatternEntry* table, int move, int frame,
                                 int tableSize = kMoveTableSize);
