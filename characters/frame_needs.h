#pragma once
// The frames the code of each move and object reads, per pattern file:
// without them a move cannot end, land, take off or let go, nor an object
// let go of what it carries. The game holds the last frame of a shorter
// entry up to its row's count when it loads a class's patterns
// (CommonFighterT::NeededFrames); the sample data writer gives every entry
// at least as many frames. A voice or effect on a frame the data lacks is
// simply not played and needs no row.
#include <cstdint>
#include <span>

struct FrameNeed {
  const char* dir;  // the file word (a class's dataName; "korrin2": korrin's second
                    // file); nullptr: every class's files
  int move;         // the entry (move or object number)
  int frames;       // frames 0 .. frames - 1 are read
  int duration;     // displayed frames per frame the sample data gives; 0: its default
};

// Every row; several rows may name one entry (the largest count holds).
std::span<const FrameNeed> FrameNeeds();

// Whether a row of `dir` applies to the file word `file`.
bool FrameNeedApplies(const FrameNeed& row, const char* file);
