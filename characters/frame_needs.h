#pragma once
// The frames the code of each move and object reads, per pattern file, and
// how long they must last where the code waits inside a frame: without them
// a move cannot end, land, take off or let go, nor an object let go of what
// it carries. The game holds a class's patterns to its rows when it loads
// them (CommonFighterT::NeededFrames, HoldLastFrames: a shorter entry repeats
// its last frame, a missing or empty one gets blank frames, a shorter frame
// is lengthened); the sample data writer gives every entry at least as much.
// A voice or effect on a frame the data lacks is simply not played and needs
// no row.
#include <cstdint>
#include <span>

struct FrameNeed {
  const char* dir;  // the file word (a class's dataName; "korrin2": korrin's second
                    // file); nullptr: every class's files
  int move;         // the entry (move or object number)
  int frames;       // frames 0 .. frames - 1 are read
  int duration;     // every frame lasts at least this (file units, 3 ticks each); 0: any
};

// Every row; several rows may name one entry (the largest count holds).
std::span<const FrameNeed> FrameNeeds();

// Whether a row of `dir` applies to the file word `file`.
bool FrameNeedApplies(const FrameNeed& row, const char* file);

// The entries of the free poses, the frames a fighter starts its moves and
// guards from: 0-46 (standing, walking, crouching, jumping, landing and the
// class extras) and the dashes 163-166.
constexpr bool FreePoseEntry(int move) {
  return (move >= 0 && move < 47) || (move >= 163 && move <= 166);
}
