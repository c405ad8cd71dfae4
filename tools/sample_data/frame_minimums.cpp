// The per-class rows of the pattern files (sample_data.h says what each
// table means): frame counts and durations that the moves' code needs,
// attack windows, frame flags and the objects' clash levels. A class adds
// one line per row here (dir = its dataName; nullptr = every class).
#include "characters/frame_needs.h"
#include "core/move_number.h"
#include "core/pattern.h"
#include "tools/sample_data/sample_data.h"

namespace sample_data {

// The moves' and objects' own frames come from the classes' table
// (characters/frame_needs.h); these rows add the frames that only show a
// voice, an effect or a picture, so that the sample set plays them too.
const std::vector<FrameMinimum>& FrameMinimums() {
  static const std::vector<FrameMinimum> kTable = [] {
    std::vector<FrameMinimum> rows = {
        {nullptr, 1, 8, 0},    // walk: voice on frames 2 and 6
        {nullptr, 2, 8, 0},
        {nullptr, 168, 3, 0},  // just guards spawn effects on frames 1 and 2
        {nullptr, 169, 3, 0},
        {nullptr, 170, 3, 0},
        {"tulk", 202, 10, 0},  // voices at frames 9 and 10
        {"tulk", 203, 11, 0},
        {"tulk", 206, 11, 0},
        {"tulk", 208, 5, 0},   // voice at frame 4
        {"tulk", 209, 5, 0},
        {"tulk", 210, 7, 0},   // the forward normals: picture at 2, voice at 6
        {"tulk", 211, 7, 0},
        {"tulk", 212, 7, 0},
        {"tulk", 213, 7, 0},
        {"tulk", 214, 7, 0},
        {"tulk", 215, 7, 0},
        {"tulk", 252, 8, 0},   // its picture at frame 7
        {"pembrall", 299, 20, 0},  // the counter's throw sounds up to frame 19
        {"quenla", 307, 31, 0},  // the finale closes with frames 29-30 five times
        // Frame lengths the sample set gives so that these moves play as the
        // comments say. Data with shorter frames plays them otherwise but
        // still ends them: the lengths a move or object needs to end, land or
        // let go are the table's (added below; the larger of two rows holds),
        // and only those does the loader hold data to.
        {nullptr, 82, 0, 2},  // hop: frames 0-3 loop, then 4 and 5
        {nullptr, 99, 0, 12},  // down: a knocked-out fighter lies for frame 0's whole duration
        {nullptr, 163, 0, 5},  // dashes take off 12 ticks into frame 0, which lasts longer
        {nullptr, 164, 0, 5},
        {"pelm", 405, 0, 1},  // shot waves re-arm at frames 6, 12 and 18
        {"pelm", 419, 0, 1},
        {"pelm", 420, 0, 1},
        {"rivosh", 405, 0, 10},  // an orb lives until it is high enough to become a bolt
        {"gorvane", 235, 0, 3},  // the hop is in the air from frame 3 to its landing frame 15
        {"gorvane", 412, 0, 6},  // fragments hop for about 60 ticks
        {"gorvane", 414, 0, 6},
        {"gorvane", 416, 0, 6},
        {"torvesk", 405, 0, 1},  // bursts hit from frame 14
        {"torvesk", 416, 0, 1},
        {"torvesk", 418, 0, 181},  // cut-ins: all as long as the longest one (445, 540 ticks)
        {"torvesk", 419, 0, 181},
        {"torvesk", 420, 0, 181},
        {"torvesk", 421, 0, 181},
        {"torvesk", 422, 0, 181},
        {"torvesk", 423, 0, 181},
        {"torvesk", 424, 0, 181},
        {"torvesk", 425, 0, 181},
        {"torvesk", 426, 0, 181},
        {"torvesk", 427, 0, 181},
        {"torvesk", 428, 0, 181},
        {"torvesk", 429, 0, 181},
        {"torvesk", 430, 0, 181},
        {"torvesk", 431, 0, 181},
        {"torvesk", 432, 0, 181},
        {"torvesk", 433, 0, 181},
        {"torvesk", 434, 0, 181},
        {"torvesk", 435, 0, 181},
        {"torvesk", 436, 0, 181},
        {"torvesk", 437, 0, 181},
        {"torvesk", 438, 0, 181},
        {"torvesk", 439, 0, 181},
        {"torvesk", 440, 0, 181},
        {"torvesk", 441, 0, 181},
        {"torvesk", 442, 0, 181},
        {"torvesk", 443, 0, 181},
        {"torvesk", 444, 0, 181},
        {"torvesk", 445, 0, 181},
        {"torvesk", 446, 0, 181},
        {"pembrall", 253, 0, 5},  // carry grabs: skid from frame 19; the hop back off the
        {"pembrall", 254, 0, 5},  // slammed opponent (frames 12-18) comes down in them
        {"pembrall", 255, 0, 5},
        {"pembrall", 300, 0, 5},
        {"pembrall", 301, 0, 5},
        {"pembrall", 302, 0, 5},
        {"bastrel", 427, 0, 8},  // thrown objects fly until they fall through the ground
        {"bastrel", 428, 0, 8},
        {"bastrel", 429, 0, 8},
        {"woldane", 157, 0, 15},  // an air recovery lands in itself (into a take-off in flight)
        {"woldane", 158, 0, 15},
        {"woldaneB", 157, 0, 15},  // an air recovery lands in itself (into a take-off in flight)
        {"woldaneB", 158, 0, 15},
        {"lisquet", 4, 0, 1},  // jumps: gravity after frame 6; frame 7 makes them last past 60 ticks
        {"lisquet", 5, 0, 1},
        {"lisquet", 6, 0, 1},
        {"yelbane", 235, 0, 3},  // the hop (frames 2-12, 99 ticks) lands before frame 13
        {"kesh", 331, 0, 20},  // frames 0-5 well over the rings' last 30 ticks
    };
    for (const FrameNeed& n : FrameNeeds()) rows.push_back({n.dir, n.move, n.frames, 0, n.duration});
    return rows;
  }();
  return kTable;
}

const std::vector<AttackWindow>& AttackWindows() {
  static const std::vector<AttackWindow> kTable = {
      // pelm: the strike follows the frame whose first tick opens the hit.
      {"pelm", 200, 1, 2, 0},
      {"pelm", 201, 2, 3, 0},
      {"pelm", 202, 1, 2, 0},
      {"pelm", 203, 1, 3, 0},
      {"pelm", 204, 1, 2, 0},
      {"pelm", 205, 2, 3, 0},
      {"pelm", 206, 3, 4, 0},
      {"pelm", 207, 1, 2, 0},
      {"pelm", 208, 2, 3, 0},
      {"pelm", 209, 3, 4, 0},
      {"pelm", 210, 2, 3, 0},
      {"pelm", 211, 3, 5, 0},
      {"pelm", 212, 0, 3, 0},
      {"pelm", 213, 1, 0, 0},
      {"pelm", 214, 1, 0, 0},
      {"pelm", 220, 1, 1, 0x40},  // the throw catches only in frame 1
      {"pelm", 221, 1, 0, 0},
      {"pelm", 250, 2, 3, 0},
      {"pelm", 251, 1, 3, 0},
      {"pelm", 256, 3, 5, 0},
      {"pelm", 257, 3, 5, 0},
      {"pelm", 258, 3, 7, 0},
      {"pelm", 259, 1, 0, 0},
      {"pelm", 260, 6, 7, 0},
      {"pelm", 261, 6, 7, 0},
      {"pelm", 262, 6, 7, 0},
      {"pelm", 263, 3, 4, 0},
      {"pelm", 300, 1, 0, 0},  // the shot supers hit with their objects
      {"pelm", 301, 1, 0, 0},
      {"pelm", 302, 1, 0, 0},
      {"pelm", 303, 1, 0, 0},
      {"pelm", 304, 1, 0, 0},
      {"pelm", 305, 1, 0, 0},
      {"pelm", 306, 8, 12, 0},
      {"pelm", 307, 8, 13, 0},
      {"pelm", 308, 8, 45, 0},
      {"pelm", 315, 6, 15, 0},
      {"pelm", 316, 6, 15, 0},
      {"pelm", 317, 6, 28, 0},
      {"pelm", 318, 1, 0, 0},
      // rivosh
      {"rivosh", 220, 1, 1, 0x40},  // the throw catches only on the first tick of frame 1
      {"rivosh", 221, 0, 0, 0},    // the held opponent is hit in frame 0
      {"rivosh", 267, 2, 2, 0},    // AirGrab catches in frame 2
      {"rivosh", 300, 1, 0, 0},    // the orb, wave and figure supers hit with their objects
      {"rivosh", 301, 1, 0, 0},
      {"rivosh", 302, 1, 0, 0},
      {"rivosh", 303, 1, 0, 0},
      {"rivosh", 304, 1, 0, 0},
      {"rivosh", 305, 1, 0, 0},
      {"rivosh", 306, 1, 0, 0},
      {"rivosh", 307, 1, 0, 0},
      {"rivosh", 308, 1, 0, 0},
      {"rivosh", 309, 1, 2, 0},    // the rush catches in frames 1-2
      // gorvane: each strike starts on the frame whose first tick arms it.
      {"gorvane", 200, 2, 3, 0},
      {"gorvane", 201, 3, 4, 0},
      {"gorvane", 202, 4, 5, 0},
      {"gorvane", 203, 4, 5, 0},
      {"gorvane", 204, 1, 2, 0},
      {"gorvane", 205, 2, 3, 0},
      {"gorvane", 206, 3, 4, 0},  // the slide
      {"gorvane", 207, 2, 3, 0},
      {"gorvane", 208, 2, 3, 0},
      {"gorvane", 209, 1, 2, 0},
      {"gorvane", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"gorvane", 221, 1, 0, 0},
      {"gorvane", 230, 2, 3, 0},
      {"gorvane", 231, 2, 3, 0},
      {"gorvane", 232, 3, 4, 0},
      {"gorvane", 233, 1, 2, 0},
      {"gorvane", 234, 2, 3, 0},
      {"gorvane", 235, 7, 9, 0},
      {"gorvane", 250, 2, 6, 0},  // the rising strike, then the dive
      {"gorvane", 250, 13, 14, 0},
      {"gorvane", 251, 2, 6, 0},
      {"gorvane", 251, 13, 14, 0},
      {"gorvane", 252, 2, 8, 0},  // the rising strike, then the second leap
      {"gorvane", 252, 18, 18, 0},
      {"gorvane", 253, 1, 0, 0},
      {"gorvane", 254, 1, 0, 0},  // the throws hit with their objects
      {"gorvane", 255, 1, 0, 0},
      {"gorvane", 256, 1, 0, 0},
      {"gorvane", 257, 5, 6, 0},  // the air catch
      {"gorvane", 258, 4, 4, 0},
      {"gorvane", 259, 6, 6, 0},  // the launch's hit
      {"gorvane", 300, 1, 6, 0},  // the rise before the flash; the columns hit
      {"gorvane", 301, 1, 6, 0},
      {"gorvane", 302, 1, 6, 0},
      {"gorvane", 303, 1, 0, 0},  // the shards hit
      {"gorvane", 304, 1, 0, 0},
      {"gorvane", 305, 1, 0, 0},
      {"gorvane", 306, 5, 7, 0},  // the rush's catch
      {"gorvane", 307, 5, 7, 0},
      {"gorvane", 308, 5, 7, 0},
      {"gorvane", 309, 1, 0, 0},  // the beatings deal their damage themselves
      {"gorvane", 310, 1, 0, 0},
      {"gorvane", 311, 8, 10, 0},  // after the launch
      {"gorvane", 312, 2, 10, 0},
      {"gorvane", 313, 1, 0, 0},  // the stance counters with its frame flags
      // torvesk: windows where the code arms the strike; the moves whose
      // objects or scripted blows hit never strike themselves.
      {"torvesk", 205, 3, 4, 0},
      {"torvesk", 206, 1, 5, 0},
      {"torvesk", 207, 2, 3, 0},
      {"torvesk", 208, 2, 3, 0},
      {"torvesk", 209, 2, 3, 0},
      {"torvesk", 215, 3, 4, 0},
      {"torvesk", 216, 3, 4, 0},
      {"torvesk", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"torvesk", 221, 1, 0, 0},
      {"torvesk", 234, 3, 7, 0},
      {"torvesk", 235, 3, 5, 0},
      {"torvesk", 250, 2, 5, 0},
      {"torvesk", 251, 2, 9, 0},
      {"torvesk", 252, 2, 19, 0},
      {"torvesk", 255, 1, 0, 0},
      {"torvesk", 256, 1, 0, 0},
      {"torvesk", 257, 1, 0, 0},
      {"torvesk", 260, 1, 0, 0},
      {"torvesk", 261, 1, 0, 0},
      {"torvesk", 262, 1, 0, 0},
      {"torvesk", 267, 1, 0, 0},
      {"torvesk", 268, 1, 0, 0},
      {"torvesk", 269, 1, 0, 0},
      {"torvesk", 270, 3, 5, 0},
      {"torvesk", 271, 3, 5, 0},
      {"torvesk", 272, 3, 7, 0},  // a second hit after the touch-down
      {"torvesk", 273, 1, 0, 0},
      {"torvesk", 274, 1, 0, 0},
      {"torvesk", 300, 3, 10, 0},  // the rush catches from frame 3 until it brakes
      {"torvesk", 301, 3, 18, 0},
      {"torvesk", 302, 3, 18, 0},
      {"torvesk", 303, 1, 0, 0},
      {"torvesk", 304, 1, 0, 0},
      {"torvesk", 305, 1, 0, 0},
      {"torvesk", 306, 1, 0, 0},
      {"torvesk", 307, 1, 0, 0},
      {"torvesk", 308, 1, 0, 0},
      {"torvesk", 309, 1, 0, 0},
      {"torvesk", 310, 1, 0, 0},
      {"torvesk", 311, 1, 0, 0},
      {"torvesk", 312, 1, 0, 0},
      // seldrin: the strike follows the frame that arms it.
      {"seldrin", 200, 2, 3, 0},
      {"seldrin", 201, 1, 2, 0},
      {"seldrin", 202, 3, 4, 0},
      {"seldrin", 203, 1, 3, 0},  // the first swing, and the repeats from frame 6
      {"seldrin", 203, 7, 8, 0},
      {"seldrin", 204, 1, 2, 0},
      {"seldrin", 205, 2, 3, 0},
      {"seldrin", 206, 3, 5, 0},
      {"seldrin", 207, 2, 3, 0},
      {"seldrin", 208, 1, 2, 0},
      {"seldrin", 209, 4, 5, 0},
      {"seldrin", 210, 6, 7, 0},
      {"seldrin", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"seldrin", 221, 4, 5, 0},
      {"seldrin", 230, 1, 2, 0},
      {"seldrin", 231, 2, 3, 0},
      {"seldrin", 232, 6, 7, 0},
      {"seldrin", 233, 1, 2, 0},
      {"seldrin", 234, 2, 3, 0},
      {"seldrin", 235, 3, 5, 0},
      {"seldrin", 250, 1, 0, 0},  // bombs, shots and bouncers hit with their objects
      {"seldrin", 251, 1, 0, 0},
      {"seldrin", 252, 1, 0, 0},
      {"seldrin", 253, 1, 0, 0},
      {"seldrin", 254, 1, 0, 0},
      {"seldrin", 255, 1, 0, 0},
      {"seldrin", 256, 3, 4, 0},
      {"seldrin", 257, 3, 4, 0},
      {"seldrin", 258, 3, 4, 0},
      {"seldrin", 258, 13, 14, 0},
      {"seldrin", 259, 1, 0, 0},
      {"seldrin", 260, 1, 0, 0},
      {"seldrin", 261, 1, 0, 0},
      {"seldrin", 300, 1, 0, 0},  // floaters, blasts and pieces hit for the supers
      {"seldrin", 301, 1, 0, 0},
      {"seldrin", 302, 1, 0, 0},
      {"seldrin", 303, 1, 0, 0},
      {"seldrin", 304, 1, 0, 0},
      {"seldrin", 305, 1, 0, 0},
      {"seldrin", 306, 5, 5, 0},  // the rush
      {"seldrin", 307, 5, 5, 0},
      {"seldrin", 308, 5, 5, 0},
      {"seldrin", 309, 1, 0, 0},  // 309's hits are 310's flurry
      {"seldrin", 310, 0, 1, 0},
      // quenla: the swings from the frame that arms them, the catch frames
      // (the throw with the throw flag); moves whose hits are scripted never
      // strike.
      {"quenla", 200, 1, 2, 0},
      {"quenla", 201, 2, 3, 0},
      {"quenla", 202, 2, 3, 0},
      {"quenla", 203, 1, 3, 0},
      {"quenla", 204, 1, 2, 0},
      {"quenla", 205, 2, 3, 0},
      {"quenla", 206, 3, 5, 0},
      {"quenla", 207, 1, 2, 0},
      {"quenla", 208, 2, 4, 0},
      {"quenla", 209, 2, 3, 0},
      {"quenla", 220, 1, 1, AttackFlags::Throw},
      {"quenla", 221, 1, 0, 0},
      {"quenla", 230, 1, 2, 0},
      {"quenla", 231, 2, 4, 0},
      {"quenla", 232, 1, 3, 0},
      {"quenla", 233, 1, 0, 0},
      {"quenla", 250, 3, 7, 0},
      {"quenla", 251, 3, 7, 0},
      {"quenla", 252, 3, 7, 0},
      {"quenla", 253, 1, 0, 0},
      {"quenla", 254, 1, 0, 0},
      {"quenla", 259, 3, 15, 0},
      {"quenla", 260, 3, 13, 0},
      {"quenla", 261, 2, 5, 0},
      {"quenla", 265, 1, 0, 0},
      {"quenla", 266, 2, 6, 0},
      {"quenla", 267, 2, 6, 0},
      {"quenla", 268, 2, 12, 0},
      {"quenla", 269, 3, 4, 0},
      {"quenla", 270, 3, 4, 0},
      {"quenla", 271, 3, 13, 0},
      {"quenla", 272, 1, 0, 0},
      {"quenla", 273, 18, 18, 0},
      {"quenla", 274, 1, 0, 0},
      {"quenla", 275, 1, 0, 0},
      {"quenla", 300, 2, 3, 0},
      {"quenla", 300, 7, 8, 0},
      {"quenla", 300, 16, 16, 0},
      {"quenla", 301, 2, 3, 0},
      {"quenla", 301, 7, 8, 0},
      {"quenla", 301, 14, 14, 0},
      {"quenla", 301, 21, 22, 0},
      {"quenla", 302, 2, 3, 0},
      {"quenla", 302, 7, 8, 0},
      {"quenla", 302, 14, 14, 0},
      {"quenla", 302, 18, 19, 0},
      {"quenla", 302, 24, 27, 0},
      {"quenla", 302, 32, 32, 0},
      {"quenla", 303, 6, 6, 0},
      {"quenla", 304, 4, 4, 0},
      {"quenla", 305, 1, 0, 0},
      {"quenla", 306, 1, 0, 0},
      {"quenla", 307, 1, 0, 0},
      {"quenla", 308, 3, 4, 0},
      {"quenla", 309, 3, 4, 0},
      {"quenla", 310, 3, 4, 0},
      {"quenla", 311, 1, 0, 0},
      {"quenla", 312, 1, 0, 0},
      {"quenla", 313, 1, 0, 0},
      // dralbe: the strike from the frame that arms the attack.
      {"dralbe", 200, 2, 3, 0},
      {"dralbe", 201, 1, 2, 0},
      {"dralbe", 202, 4, 5, 0},
      {"dralbe", 203, 5, 7, 0},
      {"dralbe", 204, 1, 2, 0},
      {"dralbe", 205, 2, 3, 0},
      {"dralbe", 206, 3, 4, 0},
      {"dralbe", 207, 2, 3, 0},
      {"dralbe", 208, 1, 3, 0},
      {"dralbe", 209, 2, 5, 0},
      {"dralbe", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"dralbe", 221, 1, 0, 0},
      {"dralbe", 230, 1, 2, 0},
      {"dralbe", 231, 2, 3, 0},
      {"dralbe", 232, 2, 8, 0},  // the hop strikes until it lands
      {"dralbe", 233, 1, 2, 0},
      {"dralbe", 234, 2, 3, 0},
      {"dralbe", 235, 2, 3, 0},
      {"dralbe", 253, 3, 6, 0},  // rapid strikes: their own hits in every play
      {"dralbe", 254, 3, 6, 0},
      {"dralbe", 255, 3, 6, 0},
      {"dralbe", 303, 2, 15, 0},  // the column supers hit with the fighter's own boxes
      {"dralbe", 304, 2, 15, 0},
      {"dralbe", 305, 2, 15, 0},
      // The other specials and supers hit with their objects.
      {"dralbe", 250, 1, 0, 0},
      {"dralbe", 251, 1, 0, 0},
      {"dralbe", 252, 1, 0, 0},
      {"dralbe", 256, 1, 0, 0},
      {"dralbe", 258, 1, 0, 0},
      {"dralbe", 259, 1, 0, 0},
      {"dralbe", 260, 1, 0, 0},
      {"dralbe", 261, 1, 0, 0},
      {"dralbe", 262, 1, 0, 0},
      {"dralbe", 263, 1, 0, 0},
      {"dralbe", 264, 1, 0, 0},
      {"dralbe", 265, 1, 0, 0},
      {"dralbe", 266, 1, 0, 0},
      {"dralbe", 267, 1, 0, 0},
      {"dralbe", 268, 1, 0, 0},
      {"dralbe", 269, 1, 0, 0},
      {"dralbe", 270, 1, 0, 0},
      {"dralbe", 300, 1, 0, 0},
      {"dralbe", 306, 1, 0, 0},
      {"dralbe", 307, 1, 0, 0},
      {"dralbe", 308, 1, 0, 0},
      {"dralbe", 309, 1, 0, 0},
      {"dralbe", 312, 1, 0, 0},
      {"dralbe", 313, 1, 0, 0},
      {"dralbe", 314, 1, 0, 0},
      {"dralbe", 315, 1, 0, 0},
      {"dralbe", 316, 1, 0, 0},
      {"dralbe", 317, 1, 0, 0},
      // korrin: the strike from the frame whose first tick opens the hit;
      // the throw and the grabs are throws, live in one frame.
      {"korrin", 200, 1, 2, 0},
      {"korrin", 201, 1, 2, 0},
      {"korrin", 202, 2, 3, 0},
      {"korrin", 203, 3, 4, 0},
      {"korrin", 204, 1, 2, 0},
      {"korrin", 205, 2, 3, 0},
      {"korrin", 206, 3, 4, 0},
      {"korrin", 207, 2, 3, 0},
      {"korrin", 208, 3, 4, 0},
      {"korrin", 209, 6, 6, 0},
      {"korrin", 220, 1, 1, AttackFlags::Throw},
      {"korrin", 221, 1, 0, 0},  // the follow-through deals its damage itself
      {"korrin", 230, 1, 2, 0},
      {"korrin", 231, 1, 2, 0},
      {"korrin", 232, 2, 3, 0},
      {"korrin", 233, 1, 2, 0},
      {"korrin", 234, 1, 2, 0},
      {"korrin", 250, 2, 2, AttackFlags::Throw},
      {"korrin", 251, 1, 0, 0},
      {"korrin", 252, 1, 0, 0},
      {"korrin", 253, 3, 10, 0},
      {"korrin", 254, 3, 10, 0},
      {"korrin", 255, 3, 10, 0},
      {"korrin", 256, 4, 8, 0},
      {"korrin", 257, 4, 8, 0},
      {"korrin", 258, 4, 8, 0},
      {"korrin", 259, 2, 4, 0},
      {"korrin", 260, 2, 4, 0},
      {"korrin", 261, 2, 5, 0},
      {"korrin", 262, 1, 2, 0},
      {"korrin", 263, 2, 2, AttackFlags::Throw},
      {"korrin", 264, 2, 2, AttackFlags::Throw},
      {"korrin", 299, 1, 0, 0},
      {"korrin", 300, 6, 6, 0},  // a hit at the change to frame 6 meets 302's long hitstop
      {"korrin", 301, 6, 6, 0},
      {"korrin", 302, 6, 6, 0},
      {"korrin", 306, 1, 0, 0},
      {"korrin", 307, 9, 10, 0},
      {"korrin", 308, 4, 8, 0},
      {"korrin", 309, 4, 8, 0},
      {"korrin", 310, 4, 8, 0},
      {"korrin2", 200, 1, 2, 0},
      {"korrin2", 201, 1, 2, 0},
      {"korrin2", 202, 2, 3, 0},
      {"korrin2", 203, 2, 3, 0},
      {"korrin2", 204, 1, 2, 0},
      {"korrin2", 205, 2, 3, 0},
      {"korrin2", 206, 2, 3, 0},
      {"korrin2", 207, 2, 3, 0},
      {"korrin2", 208, 3, 4, 0},
      {"korrin2", 209, 4, 4, 0},
      {"korrin2", 220, 1, 1, AttackFlags::Throw},
      {"korrin2", 221, 1, 0, 0},
      {"korrin2", 230, 1, 2, 0},
      {"korrin2", 231, 3, 4, 0},
      {"korrin2", 232, 2, 3, 0},
      {"korrin2", 233, 1, 2, 0},
      {"korrin2", 234, 1, 2, 0},
      {"korrin2", 235, 1, 2, 0},
      {"korrin2", 250, 2, 2, AttackFlags::Throw},
      {"korrin2", 251, 1, 0, 0},
      {"korrin2", 256, 1, 0, 0},  // the rising attacks struck before the switch
      {"korrin2", 257, 1, 0, 0},
      {"korrin2", 258, 1, 0, 0},
      {"korrin2", 303, 5, 8, 0},
      {"korrin2", 304, 5, 8, 0},
      {"korrin2", 305, 5, 8, 0},
      {"korrin2", 308, 1, 0, 0},
      {"korrin2", 309, 1, 0, 0},
      {"korrin2", 310, 1, 0, 0},
      // EXkorrin: the hold moves' own code places and damages; 251, 254..256
      // and 300..302 never strike (first > last).
      {"EXkorrin", 200, 1, 2, 0},
      {"EXkorrin", 201, 1, 2, 0},
      {"EXkorrin", 202, 2, 3, 0},
      {"EXkorrin", 203, 2, 3, 0},
      {"EXkorrin", 204, 1, 2, 0},
      {"EXkorrin", 205, 2, 3, 0},
      {"EXkorrin", 206, 2, 3, 0},
      {"EXkorrin", 207, 2, 3, 0},
      {"EXkorrin", 208, 3, 4, 0},
      {"EXkorrin", 209, 4, 4, 0},
      {"EXkorrin", 210, 4, 4, 0},
      {"EXkorrin", 220, 1, 1, AttackFlags::Throw},
      {"EXkorrin", 221, 1, 0, 0},
      {"EXkorrin", 230, 1, 2, 0},
      {"EXkorrin", 231, 3, 4, 0},
      {"EXkorrin", 232, 2, 3, 0},
      {"EXkorrin", 233, 1, 2, 0},
      {"EXkorrin", 234, 1, 2, 0},
      {"EXkorrin", 235, 1, 2, 0},
      {"EXkorrin", 250, 2, 2, AttackFlags::Throw},
      {"EXkorrin", 251, 1, 0, 0},
      {"EXkorrin", 252, 0, 2, 0},
      {"EXkorrin", 253, 0, 2, 0},
      {"EXkorrin", 254, 1, 0, 0},
      {"EXkorrin", 255, 1, 0, 0},
      {"EXkorrin", 256, 1, 0, 0},
      {"EXkorrin", 257, 2, 3, 0},
      {"EXkorrin", 259, 1, 0, 0},
      {"EXkorrin", 260, 1, 0, 0},
      {"EXkorrin", 261, 1, 0, 0},
      {"EXkorrin", 300, 1, 0, 0},
      {"EXkorrin", 301, 1, 0, 0},
      {"EXkorrin", 302, 1, 0, 0},
      {"EXkorrin", 303, 5, 8, 0},
      {"EXkorrin", 304, 5, 8, 0},
      {"EXkorrin", 305, 5, 8, 0},
      {"EXkorrin", 308, 1, 0, 0},
      {"EXkorrin", 309, 1, 0, 0},
      {"EXkorrin", 310, 1, 0, 0},
      // pembrall: the arm frame opens the strike; moves whose objects or own
      // code deal the damage never strike (first > last).
      {"pembrall", 200, 1, 2, 0},
      {"pembrall", 201, 1, 2, 0},
      {"pembrall", 202, 2, 3, 0},
      {"pembrall", 203, 2, 5, 0},
      {"pembrall", 204, 1, 2, 0},
      {"pembrall", 205, 2, 3, 0},
      {"pembrall", 206, 2, 3, 0},
      {"pembrall", 207, 1, 2, 0},
      {"pembrall", 208, 2, 3, 0},
      {"pembrall", 209, 2, 4, 0},
      {"pembrall", 220, 2, 2, AttackFlags::Throw},
      {"pembrall", 221, 1, 0, 0},
      {"pembrall", 250, 1, 0, 0},
      {"pembrall", 251, 1, 0, 0},
      {"pembrall", 252, 1, 0, 0},
      {"pembrall", 253, 5, 6, 0},
      {"pembrall", 254, 5, 6, 0},
      {"pembrall", 255, 5, 6, 0},
      {"pembrall", 256, 1, 0, 0},
      {"pembrall", 258, 3, 7, 0},
      {"pembrall", 259, 3, 6, 0},
      {"pembrall", 260, 3, 6, 0},
      {"pembrall", 261, 3, 6, 0},
      {"pembrall", 262, 3, 5, 0},
      {"pembrall", 263, 4, 9, 0},
      {"pembrall", 264, 4, 9, 0},
      {"pembrall", 264, 13, 16, 0},
      {"pembrall", 265, 1, 0, 0},
      {"pembrall", 266, 1, 0, 0},
      {"pembrall", 267, 1, 0, 0},
      {"pembrall", 299, 1, 0, 0},
      {"pembrall", 300, 5, 6, 0},
      {"pembrall", 301, 5, 6, 0},
      {"pembrall", 302, 5, 6, 0},
      {"pembrall", 306, 1, 0, 0},
      {"pembrall", 307, 1, 0, 0},
      {"pembrall", 308, 1, 0, 0},
      {"pembrall", 309, 5, 5, AttackFlags::Throw},
      {"pembrall", 311, 5, 5, AttackFlags::Throw},
      {"pembrall", 313, 5, 5, AttackFlags::Throw},
      {"pembrall", 310, 1, 0, 0},
      {"pembrall", 312, 1, 0, 0},
      {"pembrall", 314, 1, 0, 0},
      {"pembrall", 315, 11, 12, 0},
      {"pembrall", 316, 1, 0, 0},
      // bastrel: the strike follows the frame whose first tick opens the hit;
      // moves whose objects hit, or that never arm a hit, never strike.
      {"bastrel", 200, 2, 3, 0},
      {"bastrel", 201, 1, 3, 0},
      {"bastrel", 202, 4, 9, 0},
      {"bastrel", 203, 8, 12, 0},
      {"bastrel", 204, 1, 3, 0},
      {"bastrel", 205, 2, 3, 0},
      {"bastrel", 206, 3, 4, 0},
      {"bastrel", 207, 2, 3, 0},
      {"bastrel", 208, 1, 2, 0},
      {"bastrel", 209, 2, 2, 0},
      {"bastrel", 214, 2, 4, 0},
      {"bastrel", 220, 1, 1, AttackFlags::Throw},  // catches on the first tick of frame 1
      {"bastrel", 221, 1, 0, 0},
      {"bastrel", 250, 1, 0, 0},
      {"bastrel", 251, 1, 0, 0},
      {"bastrel", 252, 1, 0, 0},
      {"bastrel", 257, 1, 0, 0},
      {"bastrel", 259, 1, 0, 0},
      {"bastrel", 260, 4, 9, 0},
      {"bastrel", 261, 5, 15, 0},
      {"bastrel", 262, 4, 15, 0},
      {"bastrel", 264, 4, 11, 0},
      {"bastrel", 265, 4, 11, 0},
      {"bastrel", 266, 4, 11, 0},
      {"bastrel", 268, 1, 0, 0},
      {"bastrel", 269, 3, 7, 0},
      {"bastrel", 270, 5, 8, 0},
      {"bastrel", 271, 1, 0, 0},
      {"bastrel", 272, 1, 0, 0},
      {"bastrel", 273, 1, 0, 0},
      {"bastrel", 274, 1, 0, 0},
      {"bastrel", 275, 3, 7, 0},
      {"bastrel", 276, 5, 8, 0},
      {"bastrel", 277, 1, 0, 0},
      {"bastrel", 278, 1, 0, 0},
      {"bastrel", 300, 1, 0, 0},
      {"bastrel", 301, 1, 0, 0},
      {"bastrel", 302, 1, 0, 0},
      {"bastrel", 303, 1, 0, 0},
      {"bastrel", 304, 1, 0, 0},
      {"bastrel", 305, 1, 0, 0},
      {"bastrel", 306, 11, 18, 0},
      // woldane: windows where the code arms the strike; specials and supers
      // whose objects hit never strike themselves.
      {"woldane", 203, 4, 4, 0},
      {"woldane", 204, 1, 2, 0},
      {"woldane", 206, 1, 3, 0},
      {"woldane", 209, 1, 7, 0},  // three passes of frames 5-7
      {"woldane", 210, 1, 4, 0},
      {"woldane", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"woldane", 221, 1, 0, 0},
      {"woldane", 230, 1, 2, 0},
      {"woldane", 231, 3, 3, 0},
      {"woldane", 232, 4, 4, 0},
      {"woldane", 250, 1, 0, 0},
      {"woldane", 251, 1, 0, 0},
      {"woldane", 252, 1, 0, 0},
      {"woldane", 253, 1, 0, 0},
      {"woldane", 254, 1, 0, 0},
      {"woldane", 255, 1, 0, 0},
      {"woldane", 256, 1, 0, 0},
      {"woldane", 257, 1, 0, 0},
      {"woldane", 258, 1, 0, 0},
      {"woldane", 259, 4, 6, 0},
      {"woldane", 261, 4, 6, 0},
      {"woldane", 262, 1, 0, 0},
      {"woldane", 263, 1, 0, 0},
      {"woldane", 264, 1, 0, 0},
      {"woldane", 265, 1, 0, 0},
      {"woldane", 300, 1, 0, 0},
      {"woldane", 301, 1, 0, 0},
      {"woldane", 302, 1, 0, 0},
      {"woldane", 303, 1, 0, 0},
      {"woldane", 304, 1, 0, 0},
      {"woldane", 305, 1, 0, 0},
      {"woldane", 306, 1, 0, 0},
      {"woldane", 307, 1, 0, 0},
      {"woldane", 308, 1, 0, 0},
      {"woldane", 314, 3, 8, 0},  // the leap strikes while it flies
      {"woldane", 315, 1, 0, 0},
      {"woldane", 316, 1, 0, 0},
      // woldaneB: as woldane; its shots, waves and supers' objects hit.
      {"woldaneB", 203, 4, 4, 0},
      {"woldaneB", 204, 1, 2, 0},
      {"woldaneB", 206, 1, 3, 0},
      {"woldaneB", 209, 1, 7, 0},
      {"woldaneB", 210, 1, 4, 0},
      {"woldaneB", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"woldaneB", 221, 1, 0, 0},
      {"woldaneB", 230, 1, 2, 0},
      {"woldaneB", 231, 3, 3, 0},
      {"woldaneB", 232, 4, 4, 0},
      {"woldaneB", 250, 1, 0, 0},
      {"woldaneB", 251, 1, 0, 0},
      {"woldaneB", 252, 1, 0, 0},
      {"woldaneB", 253, 1, 0, 0},
      {"woldaneB", 254, 1, 0, 0},
      {"woldaneB", 255, 1, 0, 0},
      {"woldaneB", 256, 1, 0, 0},
      {"woldaneB", 257, 1, 0, 0},
      {"woldaneB", 258, 1, 0, 0},
      {"woldaneB", 259, 4, 6, 0},
      {"woldaneB", 261, 4, 6, 0},
      {"woldaneB", 262, 1, 0, 0},
      {"woldaneB", 263, 1, 0, 0},
      {"woldaneB", 264, 1, 0, 0},
      {"woldaneB", 300, 1, 0, 0},
      {"woldaneB", 301, 1, 0, 0},
      {"woldaneB", 302, 1, 0, 0},
      {"woldaneB", 303, 1, 0, 0},
      {"woldaneB", 304, 1, 0, 0},
      {"woldaneB", 305, 1, 0, 0},
      {"woldaneB", 306, 1, 0, 0},
      {"woldaneB", 307, 1, 0, 0},
      {"woldaneB", 308, 1, 0, 0},
      {"woldaneB", 314, 3, 8, 0},  // the leap strikes while it flies
      {"woldaneB", 315, 1, 0, 0},
      // huvet: the strike from the frame that arms the attack.
      {"huvet", 200, 2, 2, 0},
      {"huvet", 201, 1, 1, 0},
      {"huvet", 202, 4, 4, 0},
      {"huvet", 203, 4, 4, 0},
      {"huvet", 204, 1, 1, 0},
      {"huvet", 205, 2, 2, 0},
      {"huvet", 206, 2, 5, 0},
      {"huvet", 207, 2, 2, 0},
      {"huvet", 208, 1, 3, 0},
      {"huvet", 209, 2, 2, 0},
      {"huvet", 220, 2, 2, AttackFlags::Throw},  // the throw catches only in frame 2
      {"huvet", 221, 1, 0, 0},
      {"huvet", 230, 1, 1, 0},
      {"huvet", 231, 2, 2, 0},
      {"huvet", 232, 2, 2, 0},
      {"huvet", 233, 1, 1, 0},
      {"huvet", 234, 2, 2, 0},
      {"huvet", 235, 2, 5, 0},
      // The charge and the specials hit only with their objects.
      {"huvet", 250, 1, 0, 0},
      {"huvet", 254, 1, 0, 0},
      {"huvet", 255, 1, 0, 0},
      {"huvet", 256, 1, 0, 0},
      {"huvet", 257, 1, 0, 0},
      {"huvet", 258, 1, 0, 0},
      {"huvet", 259, 1, 0, 0},
      {"huvet", 260, 1, 0, 0},
      {"huvet", 261, 1, 0, 0},
      {"huvet", 262, 1, 0, 0},
      // lisquet: each strike on the frame whose first tick arms it.
      {"lisquet", 200, 2, 2, 0},
      {"lisquet", 201, 3, 3, 0},
      {"lisquet", 202, 4, 4, 0},
      {"lisquet", 203, 4, 4, 0},
      {"lisquet", 204, 1, 1, 0},
      {"lisquet", 205, 2, 2, 0},
      {"lisquet", 206, 1, 3, 0},
      {"lisquet", 207, 2, 2, 0},
      {"lisquet", 208, 2, 2, 0},
      {"lisquet", 209, 1, 1, 0},
      {"lisquet", 250, 4, 4, 0},
      {"lisquet", 253, 4, 4, 0},
      {"lisquet", 256, 1, 5, 0},  // two hits while it rises
      // frendal: each strike from the frame whose first tick arms it; the
      // trap strikes once it has left its waiting frame.
      {"frendal", 200, 1, 2, 0},
      {"frendal", 201, 2, 3, 0},
      {"frendal", 202, 1, 2, 0},
      {"frendal", 203, 8, 8, 0},
      {"frendal", 204, 1, 2, 0},
      {"frendal", 205, 2, 3, 0},
      {"frendal", 206, 3, 4, 0},
      {"frendal", 207, 1, 2, 0},
      {"frendal", 208, 2, 3, 0},
      {"frendal", 403, 1, 3, 0},
      // yelbane: the poses never strike, the partner does.
      {"yelbane", 203, 5, 5, 0},
      {"yelbane", 209, 4, 5, 0},
      {"yelbane", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"yelbane", 235, 7, 8, 0},
      // yelbane's partner strikes only in its attacks, from their strike frames.
      {"yelbane", 400, 1, 0, 0},
      {"yelbane", 401, 1, 0, 0},
      {"yelbane", 402, 1, 0, 0},
      {"yelbane", 403, 1, 0, 0},
      {"yelbane", 404, 9, 12, 0},
      {"yelbane", 405, 9, 12, 0},
      {"yelbane", 406, 9, 12, 0},
      {"yelbane", 407, 9, 23, 0},
      {"yelbane", 408, 9, 23, 0},
      {"yelbane", 409, 9, 23, 0},
      {"yelbane", 410, 11, 15, 0},
      {"yelbane", 411, 11, 15, 0},
      {"yelbane", 412, 11, 15, 0},
      {"yelbane", 413, 10, 20, 0},
      {"yelbane", 414, 10, 23, 0},
      {"yelbane", 415, 10, 26, 0},
      {"yelbane", 250, 1, 0, 0},
      {"yelbane", 251, 1, 0, 0},
      {"yelbane", 252, 1, 0, 0},
      {"yelbane", 253, 1, 0, 0},
      {"yelbane", 254, 1, 0, 0},
      {"yelbane", 255, 1, 0, 0},
      {"yelbane", 256, 1, 0, 0},
      {"yelbane", 257, 1, 0, 0},
      {"yelbane", 258, 1, 0, 0},
      {"yelbane", 259, 1, 0, 0},
      {"yelbane", 260, 1, 0, 0},
      {"yelbane", 261, 1, 0, 0},
      {"yelbane", 300, 1, 0, 0},
      {"yelbane", 301, 1, 0, 0},
      {"yelbane", 302, 1, 0, 0},
      // tulk: each strike starts on the frame whose first tick arms it; the
      // charges 254 and 255, the calls, the holds and the posing supers never
      // strike themselves.
      {"tulk", 200, 1, 2, 0},
      {"tulk", 201, 1, 2, 0},
      {"tulk", 202, 2, 3, 0},
      {"tulk", 203, 2, 3, 0},
      {"tulk", 204, 1, 2, 0},
      {"tulk", 205, 1, 2, 0},
      {"tulk", 206, 3, 4, 0},
      {"tulk", 207, 1, 2, 0},
      {"tulk", 208, 1, 2, 0},
      {"tulk", 209, 1, 2, 0},
      {"tulk", 210, 0, 2, 0},
      {"tulk", 211, 0, 2, 0},
      {"tulk", 212, 0, 2, 0},
      {"tulk", 213, 0, 2, 0},
      {"tulk", 214, 0, 2, 0},
      {"tulk", 215, 0, 2, 0},
      {"tulk", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"tulk", 221, 1, 0, 0},
      {"tulk", 232, 1, 2, 0},
      {"tulk", 250, 1, 3, 0},
      {"tulk", 252, 1, 4, 0},
      {"tulk", 253, 1, 0, 0},
      {"tulk", 254, 1, 0, 0},
      {"tulk", 255, 1, 0, 0},
      {"tulk", 256, 2, 4, 0},
      {"tulk", 257, 1, 0, 0},
      {"tulk", 258, 1, 0, 0},
      {"tulk", 259, 1, 0, 0},
      {"tulk", 260, 1, 0, 0},
      {"tulk", 303, 8, 8, 0},  // the rush catches in frame 8
      {"tulk", 304, 8, 8, 0},
      {"tulk", 305, 8, 8, 0},
      {"tulk", 306, 1, 0, 0},
      {"tulk", 307, 1, 0, 0},
      {"tulk", 308, 1, 0, 0},
      {"tulk", 309, 1, 0, 0},
      {"tulk", 315, 1, 0, 0},
      {"tulk", 316, 1, 0, 0},
      {"tulk", 317, 1, 0, 0},
      {"kesh", 220, 1, 1, AttackFlags::Throw},  // the throw catches only in frame 1
      {"kesh", 330, 3, 3, 0},  // the hold super catches only in frame 3
      {"kesh", 309, 3, 5, 0},  // the rapid supers strike through their loop
      {"kesh", 310, 3, 5, 0},
  };
  return kTable;
}

const std::vector<FrameFlagRow>& FrameFlagRows() {
  static const std::vector<FrameFlagRow> kTable = {
      // gorvane: the counter stance meets attacks in frame 2.
      {"gorvane", 313, 2, 2, FrameFlags::CounterHigh | FrameFlags::CounterLow, 0},
      // pembrall: the counter stance catches high and low attacks up to frame 5.
      {"pembrall", 256, 0, 5, FrameFlags::CounterHigh | FrameFlags::CounterLow, 0},
      // woldane: attacks, specials and dashes start from anywhere in flight.
      {"woldane", 179, 0, kToEnd, FrameFlags::Cancellable, 0},
      {"woldane", 180, 0, kToEnd, FrameFlags::Cancellable, 0},
      {"woldane", 181, 0, kToEnd, FrameFlags::Cancellable, 0},
      // woldaneB: the same in its flight.
      {"woldaneB", 179, 0, kToEnd, FrameFlags::Cancellable, 0},
      {"woldaneB", 180, 0, kToEnd, FrameFlags::Cancellable, 0},
      {"woldaneB", 181, 0, kToEnd, FrameFlags::Cancellable, 0},
      // Air moves that touch down onto a frame and go on from there stand
      // in the frames after the landing.
      {"bastrel", 214, 10, kToEnd, FrameFlags::Standing, 0},
      {"gorvane", 253, 2, kToEnd, FrameFlags::Standing, 0},
      {"kesh", 253, 3, kToEnd, FrameFlags::Standing, 0},
      {"pembrall", 259, 7, kToEnd, FrameFlags::Standing, 0},
      {"pembrall", 260, 7, kToEnd, FrameFlags::Standing, 0},
      {"pembrall", 261, 7, kToEnd, FrameFlags::Standing, 0},
      {"quenla", 271, 7, 8, FrameFlags::Standing, 0},  // the bounce
      {"quenla", 271, 14, kToEnd, FrameFlags::Standing, 0},
      {"quenla", 311, 13, 14, FrameFlags::Standing, 0},  // the slam
      {"quenla", 311, 18, kToEnd, FrameFlags::Standing, 0},
      {"quenla", 312, 13, 14, FrameFlags::Standing, 0},  // the slams
      {"quenla", 312, 25, 26, FrameFlags::Standing, 0},
      {"quenla", 312, 30, kToEnd, FrameFlags::Standing, 0},
      {"quenla", 313, 13, 14, FrameFlags::Standing, 0},
      {"quenla", 313, 25, 26, FrameFlags::Standing, 0},
      {"quenla", 313, 30, kToEnd, FrameFlags::Standing, 0},
      {"rivosh", 267, 4, kToEnd, FrameFlags::Standing, 0},
      {"rivosh", 268, 5, kToEnd, FrameFlags::Standing, 0},
  };
  return kTable;
}

const std::vector<PostureRow>& PostureRows() {
  constexpr int32_t kCrouch = FrameFlags::Crouching, kAir = 0;
  static const std::vector<PostureRow> kTable = {
      // Every class: the crouching and the air normals; the rest stands.
      {nullptr, 204, 206, kCrouch},
      {nullptr, 207, 209, kAir},
      // pelm: the dive and its rebound, the air shot supers.
      {"pelm", 212, 213, kAir},
      {"pelm", 303, 305, kAir},
      // torvesk: the hopping crouching C, the air mines and air mine supers.
      {"torvesk", 215, 215, kCrouch},
      {"torvesk", 260, 262, kAir},
      {"torvesk", 309, 311, kAir},
      // quenla: the dash attacks out of the dash hop, the dives out of the
      // wall jump and the throws out of the rising catch.
      {"quenla", 230, 232, kAir},
      {"quenla", 269, 271, kAir},
      {"quenla", 311, 313, kAir},
      // dralbe: the low dash attacks, the air casts, bursts and barrages.
      {"dralbe", 233, 235, kCrouch},
      {"dralbe", 256, 258, kAir},
      {"dralbe", 262, 264, kAir},
      {"dralbe", 268, 270, kAir},
      {"dralbe", 312, 314, kAir},
      // kesh: the second set's crouching and air normals, the dive, the low
      // dash attacks of both sets, the fall after the rise.
      {"kesh", 214, 216, kCrouch},
      {"kesh", 217, 219, kAir},
      {"kesh", 223, 223, kAir},
      {"kesh", 233, 234, kCrouch},
      {"kesh", 239, 241, kCrouch},
      {"kesh", 253, 253, kAir},
      // gorvane: the low dash attacks, the leap's fall, the air column supers.
      {"gorvane", 233, 234, kCrouch},
      {"gorvane", 253, 253, kAir},
      {"gorvane", 300, 302, kAir},
      // tulk: C out of the dash hop, the air strikes.
      {"tulk", 232, 232, kAir},
      {"tulk", 250, 252, kAir},
      // rivosh: forward C in the air, the low dash A, the follow-ups of the
      // leaps and lunges, the air dives.
      {"rivosh", 211, 211, kAir},
      {"rivosh", 233, 233, kCrouch},
      {"rivosh", 262, 268, kAir},
      {"rivosh", 271, 273, kAir},
      // pembrall: the dives and the air shots.
      {"pembrall", 259, 261, kAir},
      {"pembrall", 265, 267, kAir},
      // seldrin: the low dash attacks.
      {"seldrin", 233, 234, kCrouch},
      // korrin's second set: the low dash attacks.
      {"korrin2", 233, 234, kCrouch},
      // bastrel: C out of the leap, the rebound of the rush super.
      {"bastrel", 214, 214, kAir},
      {"bastrel", 257, 257, kAir},
      // woldane: the flight, forward C in the air, the air traps and field.
      {"woldane", 179, 181, kAir},
      {"woldane", 210, 210, kAir},
      {"woldane", 262, 265, kAir},
      // lisquet: the glides and dives, the air forward special.
      {"lisquet", 17, 20, kAir},
      {"lisquet", 253, 253, kAir},
      // huvet: the low dash attacks.
      {"huvet", 233, 235, kCrouch},
      // yelbane: the low dash attacks.
      {"yelbane", 233, 234, kCrouch},
      // EXkorrin: the low dash attacks.
      {"EXkorrin", 233, 234, kCrouch},
      // woldaneB: its fall, the flight, forward C in the air, the air shots.
      {"woldaneB", 20, 20, kAir},
      {"woldaneB", 179, 181, kAir},
      {"woldaneB", 210, 210, kAir},
      {"woldaneB", 262, 264, kAir},
  };
  return kTable;
}

const std::vector<FrameDuration>& FrameDurations() {
  static const std::vector<FrameDuration> kTable = {
      // Common skeleton, every class.
      {nullptr, 70, 2, 120},  // the wall bounce loops, but lands only after frame 1
      {nullptr, 83, 0, 26},  // debris hops land on frame 0 (about 75 ticks)
      {nullptr, 84, 0, 26},
      {nullptr, 82, 5, 40},  // the hop hit falls in frame 5 from its loop's top (about 105 ticks)
      // pelm
      {"pelm", 318, 2, 31},  // FinalSuper acts at ticks 6 and 92 of frame 2
      // rivosh
      {"rivosh", 252, 0, 10},  // SummonRunner spawns at tick 29 of frame 0
      {"rivosh", 262, 3, 50},  // air shots fall from frame 3 on until they land
      {"rivosh", 263, 3, 50},
      {"rivosh", 264, 3, 50},
      {"rivosh", 267, 3, 40},  // AirGrab falls in frames 0-3 until it lands
      {"rivosh", 268, 4, 60},  // AirThrow: frame 4 lasts the fall
      {"rivosh", 406, 0, 45},  // bolts fall in frame 0 from above the stage
      {"rivosh", 407, 0, 45},
      {"rivosh", 408, 0, 45},
      // gorvane: long enough to come down before the move's last frame.
      {"gorvane", 250, 14, 20},  // the dive
      {"gorvane", 251, 14, 20},
      {"gorvane", 300, 13, 100},  // the fall after the columns
      {"gorvane", 301, 13, 100},
      {"gorvane", 302, 13, 100},
      {"gorvane", 309, 13, 30},  // the leap before the final slam
      {"gorvane", 313, 2, 60},   // the stance waits past the flash's freeze of the opponent
      {"gorvane", 411, 0, 60},  // shards: the flight, then the bounce
      {"gorvane", 411, 1, 25},
      {"gorvane", 413, 0, 60},
      {"gorvane", 413, 1, 25},
      {"gorvane", 415, 0, 60},
      {"gorvane", 415, 1, 25},
      // torvesk: the rising strikes come down in their touch-down frame,
      // also when started at the top of an air jump
      {"torvesk", 250, 6, 60},
      {"torvesk", 251, 10, 60},
      {"torvesk", 221, 5, 10},  // the hold's wait for the next blow: room for a race
      // seldrin: the last frame that may land lasts until the landing.
      {"seldrin", 210, 8, 30},
      {"seldrin", 221, 8, 20},
      {"seldrin", 252, 3, 1},  // one bomb more in each tick of frame 3
      {"seldrin", 256, 7, 25},
      {"seldrin", 257, 7, 25},
      {"seldrin", 258, 7, 8},
      {"seldrin", 258, 18, 30},
      // quenla: short hop frames, so the dash attacks (from frame 6) come
      // while the hop is still in the air.
      {"quenla", 163, 0, 2},
      {"quenla", 163, 1, 2},
      {"quenla", 163, 2, 1},
      {"quenla", 163, 3, 1},
      {"quenla", 163, 4, 1},
      {"quenla", 163, 5, 1},
      {"quenla", 163, 6, 3},
      {"quenla", 163, 7, 3},
      // Frames that must last until a flight comes down: the throws' jump
      // back, the landing frames of 266/267, 303's catch, the finale's
      // bounces, final leap and hop back, the spinning throws' hop back,
      // the bouncers' first drop and last leap.
      {"quenla", 253, 5, 50},
      {"quenla", 254, 5, 70},
      {"quenla", 266, 7, 20},
      {"quenla", 267, 7, 20},
      {"quenla", 303, 6, 30},
      {"quenla", 307, 9, 40},
      {"quenla", 307, 15, 60},
      {"quenla", 307, 20, 30},
      {"quenla", 311, 17, 40},
      {"quenla", 312, 29, 45},
      {"quenla", 313, 29, 45},
      {"quenla", 401, 3, 50},
      {"quenla", 402, 3, 50},
      {"quenla", 401, 9, 60},
      {"quenla", 402, 9, 60},
      // dralbe
      {"dralbe", 232, 2, 25},  // the dash hop comes down in frame 7, after its swing
      {"dralbe", 402, 0, 40},  // diving shots fall in frame 0, fade at tick 95 of frame 1
      {"dralbe", 402, 1, 32},
      {"dralbe", 418, 0, 44},  // sky strikes fall 530 px in frame 0
      // korrin: the throw's hop comes down in frame 4; the back hop (50
      // ticks from frame 2) at the end of frame 5
      {"korrin", 221, 4, 32},
      {"korrin2", 221, 4, 32},
      {"korrin", 164, 5, 2},
      {"korrin2", 164, 5, 2},
      // EXkorrin: the same hops; 302's flash comes at tick 60 of frame 6
      {"EXkorrin", 221, 4, 32},
      {"EXkorrin", 164, 5, 2},
      {"EXkorrin", 302, 6, 21},
      // EXkorrin's jumps (about 125 ticks, 140 from 30 px up) come down in
      // their last frame, where 208 and 209 also end
      {"EXkorrin", 4, 7, 40},
      {"EXkorrin", 5, 4, 40},
      {"EXkorrin", 6, 4, 40},
      {"EXkorrin", 14, 4, 40},
      {"EXkorrin", 15, 4, 40},
      {"EXkorrin", 16, 4, 40},
      // pembrall
      {"pembrall", 301, 11, 31},  // the carry turns at tick 90 of frame 11
      {"pembrall", 302, 11, 31},
      {"pembrall", 258, 3, 10},   // the guard counter's jump (about 134 ticks)
      {"pembrall", 258, 4, 10},
      {"pembrall", 258, 5, 10},
      {"pembrall", 258, 6, 10},
      {"pembrall", 258, 7, 10},
      {"pembrall", 263, 4, 6},    // the leap (60 ticks) comes down before frame 8
      {"pembrall", 263, 5, 6},
      {"pembrall", 263, 6, 6},
      {"pembrall", 263, 7, 6},
      {"pembrall", 264, 4, 6},
      {"pembrall", 264, 5, 6},
      {"pembrall", 264, 6, 6},
      {"pembrall", 264, 7, 6},
      // bastrel
      {"bastrel", 165, 0, 17},  // the air dash hangs in frame 0 until the booster's frame 5
      {"bastrel", 166, 0, 17},
      {"bastrel", 250, 4, 10},  // frame 4 runs 3 ticks less per stock
      {"bastrel", 251, 4, 10},
      {"bastrel", 252, 4, 10},
      {"bastrel", 260, 11, 40},  // the rise comes down in frame 11
      {"bastrel", 261, 15, 50},  // ... in frame 15
      {"bastrel", 262, 15, 50},
      {"bastrel", 264, 11, 12},  // frame 11 runs 3 ticks less per stock
      {"bastrel", 265, 11, 12},
      {"bastrel", 266, 11, 12},
      {"bastrel", 270, 1, 13},  // frame 1 charges for 39 ticks less 3 per stock
      {"bastrel", 276, 1, 13},
      {"bastrel", 274, 9, 10},  // frame 9 runs 3 ticks less per stock
      {"bastrel", 300, 5, 19},  // frame 5 ends 6 ticks a stock early
      {"bastrel", 301, 5, 19},
      {"bastrel", 302, 5, 19},
      {"bastrel", 401, 0, 27},  // targets and bombs land in frame 0
      {"bastrel", 402, 0, 27},
      {"bastrel", 403, 0, 27},
      {"bastrel", 406, 0, 27},
      {"bastrel", 407, 0, 27},
      {"bastrel", 408, 0, 27},
      {"bastrel", 406, 5, 11},  // blasts at ticks 19, 24 and 30 of frame 5
      {"bastrel", 407, 5, 11},
      {"bastrel", 408, 5, 11},
      // woldane (displayed frames, three ticks each)
      {"woldane", 164, 0, 1},    // the back hop blends in its first frames and
      {"woldane", 164, 1, 1},    // loops 10-11 until it comes down
      {"woldane", 164, 2, 1},
      {"woldane", 164, 3, 1},
      {"woldane", 164, 4, 1},
      {"woldane", 164, 5, 1},
      {"woldane", 164, 6, 1},
      {"woldane", 164, 7, 1},
      {"woldane", 164, 8, 1},
      {"woldane", 164, 9, 1},
      {"woldane", 164, 10, 1},
      {"woldane", 164, 11, 1},
      {"woldane", 303, 8, 84},   // the opponent's freeze, then the drop's 480 px fall
      {"woldane", 304, 8, 84},
      {"woldane", 305, 8, 84},
      {"woldane", 314, 7, 12},   // the leap lands in frame 7
      {"woldane", 315, 0, 144},  // risers until 400, the black fade 30 ticks before the end
      {"woldane", 315, 1, 100},  // the abductor and the drifters
      {"woldane", 438, 2, 12},   // the thrown opponent comes down in frame 2
      {"woldane", 438, 4, 5},    // the white flash 12 ticks before frame 4 ends
      // The capture scene: the fighter plays on for more than the 120 ticks
      // between the drop's draw and its outcome, after a light draw too.
      {"woldane", 306, 17, 9},
      {"woldane", 306, 18, 9},
      {"woldane", 306, 19, 9},
      {"woldane", 306, 20, 9},
      {"woldane", 306, 21, 9},
      {"woldane", 307, 23, 9},
      {"woldane", 307, 24, 9},
      {"woldane", 307, 25, 9},
      {"woldane", 307, 26, 9},
      {"woldane", 307, 27, 9},
      {"woldane", 308, 23, 9},
      {"woldane", 308, 24, 9},
      {"woldane", 308, 25, 9},
      {"woldane", 308, 26, 9},
      {"woldane", 308, 27, 9},
      {"woldane", 456, 1, 40},   // the carrier group jumps until the carrier is above
      {"woldane", 456, 2, 40},   // the opponent, then carries it down to the ground
      {"woldane", 457, 1, 40},
      {"woldane", 457, 2, 40},
      {"woldane", 458, 1, 40},
      {"woldane", 458, 2, 40},
      {"woldane", 440, 0, 50},   // the fall from -480
      {"woldane", 440, 2, 8},    // a miss bounces back to the ground
      {"woldane", 440, 3, 8},
      {"woldane", 440, 7, 60},   // waits for the first runner
      {"woldane", 440, 8, 116},  // a strike: the draw at 210, the outcome at 330, gone at 345
      {"woldane", 440, 9, 100},  // after a light strike: until the fighter's frame 28
      {"woldane", 440, 10, 100},  // then for the next pass's runner
      {"woldane", 440, 11, 116},
      {"woldane", 440, 12, 100},
      {"woldane", 440, 13, 100},
      {"woldane", 440, 14, 266},  // the last strike: 660, 780, 795
      {"woldane", 440, 17, 6},   // heavy endings fade 15 ticks before they end
      {"woldane", 440, 20, 6},
      {"woldane", 440, 23, 6},
      // woldaneB (displayed frames, three ticks each)
      {"woldaneB", 164, 0, 1},  // the back hop
      {"woldaneB", 164, 1, 1},
      {"woldaneB", 164, 2, 1},
      {"woldaneB", 164, 3, 1},
      {"woldaneB", 164, 4, 1},
      {"woldaneB", 164, 5, 1},
      {"woldaneB", 164, 6, 1},
      {"woldaneB", 164, 7, 1},
      {"woldaneB", 164, 8, 1},
      {"woldaneB", 164, 9, 1},
      {"woldaneB", 164, 10, 1},
      {"woldaneB", 164, 11, 1},
      {"woldaneB", 250, 11, 6},  // the repeat's frames 11-12 outlast the shot's start
      {"woldaneB", 250, 12, 6},
      {"woldaneB", 251, 11, 6},
      {"woldaneB", 251, 12, 6},
      {"woldaneB", 303, 8, 84},  // the opponent's freeze, then the drop's 480 px fall
      {"woldaneB", 304, 8, 84},
      {"woldaneB", 305, 8, 84},
      {"woldaneB", 314, 7, 18},  // the leap lands in frame 7
      {"woldaneB", 315, 0, 144},  // risers until 400, the black fade 30 ticks before the end
      {"woldaneB", 315, 1, 140},  // the carrier at 150, the fliers until 270
      {"woldaneB", 438, 2, 12},
      {"woldaneB", 438, 4, 5},
      {"woldaneB", 306, 17, 9},
      {"woldaneB", 306, 18, 9},
      {"woldaneB", 306, 19, 9},
      {"woldaneB", 306, 20, 9},
      {"woldaneB", 306, 21, 9},
      {"woldaneB", 307, 23, 9},
      {"woldaneB", 307, 24, 9},
      {"woldaneB", 307, 25, 9},
      {"woldaneB", 307, 26, 9},
      {"woldaneB", 307, 27, 9},
      {"woldaneB", 308, 23, 9},
      {"woldaneB", 308, 24, 9},
      {"woldaneB", 308, 25, 9},
      {"woldaneB", 308, 26, 9},
      {"woldaneB", 308, 27, 9},
      {"woldaneB", 456, 1, 40},
      {"woldaneB", 456, 2, 40},
      {"woldaneB", 457, 1, 40},
      {"woldaneB", 457, 2, 40},
      {"woldaneB", 458, 1, 40},
      {"woldaneB", 458, 2, 40},
      {"woldaneB", 440, 0, 50},  // the drop's fall, its scene's passes as woldane's
      {"woldaneB", 440, 2, 8},
      {"woldaneB", 440, 3, 8},
      {"woldaneB", 440, 7, 60},
      {"woldaneB", 440, 8, 116},
      {"woldaneB", 440, 9, 100},
      {"woldaneB", 440, 10, 100},
      {"woldaneB", 440, 11, 116},
      {"woldaneB", 440, 12, 100},
      {"woldaneB", 440, 13, 100},
      {"woldaneB", 440, 14, 266},
      {"woldaneB", 440, 17, 6},
      {"woldaneB", 440, 20, 6},
      {"woldaneB", 440, 23, 6},
      // huvet: the dives leave 21 ticks apart in frame 15 (five need 85 ticks)
      {"huvet", 260, 15, 29},
      {"huvet", 261, 15, 29},
      {"huvet", 262, 15, 29},
      // lisquet: the falling objects' drop from about 80 px takes 12 ticks;
      // Down lasts 63 ticks, so the wake-up at 61 shows.
      {"lisquet", 400, 8, 5},
      {"lisquet", 401, 8, 5},
      {"lisquet", 402, 8, 5},
      {"lisquet", 99, 0, 21},
      {"lisquet", 4, 7, 15},  // the jumps rise under gravity in their last frame
      {"lisquet", 5, 7, 15},
      {"lisquet", 6, 7, 15},
      // frendal: the dashes' start-up, so they take off at tick 28, inside
      // the 39 ticks of a released dash; the trap waits 300 ticks.
      {"frendal", 163, 0, 3},
      {"frendal", 163, 1, 3},
      {"frendal", 163, 2, 3},
      {"frendal", 164, 0, 3},
      {"frendal", 164, 1, 3},
      {"frendal", 164, 2, 3},
      {"frendal", 403, 0, 100},
      // tulk
      {"tulk", 163, 2, 12},  // the hop rises through frame 2: more than 10 px for the C
      {"tulk", 250, 5, 80},  // the air strikes come down in their last frame, also when
      {"tulk", 252, 7, 80},  // started at the top of an air jump
      {"tulk", 254, 5, 7},   // the charges dash 20 ticks into frame 5
      {"tulk", 255, 5, 7},
      {"tulk", 256, 5, 7},
      {"tulk", 306, 15, 31},  // the blow 90 ticks into frame 15
      // kesh: the hop-and-slides come down within frame 2, the chain's
      // leap before frame 12; three pillars in frame 4, three columns in
      // frame 3 of 422.
      {"kesh", 99, 0, 40},  // Down's frame 0 lasts past its wake-up in the 100th tick
      {"kesh", 258, 2, 20},
      {"kesh", 259, 2, 20},
      {"kesh", 260, 2, 20},
      {"kesh", 323, 11, 20},
      {"kesh", 267, 4, 5},
      {"kesh", 268, 4, 5},
      {"kesh", 269, 4, 5},
      {"kesh", 422, 3, 17},
      {"kesh", 411, 0, 60},  // the dropped objects fall 480 px in frame 0
      {"kesh", 412, 0, 60},
      {"kesh", 413, 0, 60},
  };
  return kTable;
}

const std::vector<HudSequenceRow>& HudSequences() {
  static const std::vector<HudSequenceRow> kTable = {
      {"bastrel", 36, 46},  // the stock's digits and its label
      {"tulk", -1, -1, 43, 2, 45, 2},  // the summon gauge and the cooldown gauge
  };
  return kTable;
}

const std::vector<GaugeWidthRow>& GaugeWidths() {
  static const std::vector<GaugeWidthRow> kTable = {
      {"huvet", 61},  // the charge gauge
  };
  return kTable;
}

const std::vector<ObjectRow>& ObjectRows() {
  static const std::vector<ObjectRow> kTable = {
      // The shared debris and attached effect, every class.
      {nullptr, MoveNumber::DebrisSpawner, MoveNumber::AttachedEffect, 0, true},
      // pelm: the dash dust decorates; the shot waves, pillars and the final
      // super's objects grow with the super's level.
      {"pelm", 400, 400, 1, false},  // RisingBall
      {"pelm", 401, 402, 0, true},   // DashDust, DashDust2
      {"pelm", 405, 405, 1, false},  // ShotWave1
      {"pelm", 419, 419, 2, false},  // ShotWave2
      {"pelm", 420, 420, 3, false},  // ShotWave3
      {"pelm", 421, 421, 1, false},  // Pillar1
      {"pelm", 406, 406, 2, false},  // Pillar2
      {"pelm", 407, 407, 3, false},  // Pillar3
      {"pelm", 408, 410, 2, false},  // StarRise, StarFall, StarBurst
      {"pelm", 414, 417, 3, false},  // FinalAura, FinalStrike, Shower, Shower2
      {"pelm", 418, 418, 2, false},  // ChargeStrike
      // rivosh: the dropped piece and the hold marker only decorate.
      {"rivosh", 411, 411, 0, true},  // Piece
      {"rivosh", 420, 420, 0, true},  // HoldMarker
      // gorvane: sparks, flares, the burst, the feet of the columns, the
      // emitter and the shard fragments only show.
      {"gorvane", 400, 402, 0, true},
      {"gorvane", 404, 404, 0, true},
      {"gorvane", 409, 410, 0, true},
      {"gorvane", 412, 412, 0, true},
      {"gorvane", 414, 414, 0, true},
      {"gorvane", 416, 418, 0, true},
      {"gorvane", 421, 421, 0, true},
      {"gorvane", 425, 425, 0, true},
      // torvesk: the flashes, the freeze keeper, the cut-ins and the show
      // piece decorate; mines, bursts and companions have boxes.
      {"torvesk", 404, 404, 0, true},
      {"torvesk", 410, 410, 0, true},
      {"torvesk", 414, 414, 0, true},
      {"torvesk", 417, 448, 0, true},
      // seldrin: flashes, pieces and the companion decorate; the supers'
      // blasts and floaters are stronger.
      {"seldrin", 400, 402, 0, true},
      {"seldrin", 413, 414, 0, true},
      {"seldrin", 415, 420, 2, false},
      {"seldrin", 421, 421, 0, true},
      {"seldrin", 423, 424, 0, true},
      // quenla: the finale's bouncers and decorations take no part in hits.
      {"quenla", 401, 405, 0, true},
      // dralbe: the pictures that never hit decorate; the top super's bolt
      // outweighs every other object.
      {"dralbe", 400, 400, 0, true},  // stand C flash
      {"dralbe", 407, 407, 0, true},  // rear gate
      {"dralbe", 410, 410, 3, false},  // bolt
      {"dralbe", 411, 417, 0, true},  // shards, strike aura
      {"dralbe", 419, 419, 0, true},  // rising glow
      {"dralbe", 429, 431, 0, true},  // column pieces
      {"dralbe", 436, 436, 0, true},  // barrage flash
      // korrin: what never strikes has no boxes, in both files.
      {"korrin", 403, 404, 0, true},  // BouncingItem, DroppedItem: the item at rest
      {"korrin", 409, 409, 0, true},  // RockFragment
      {"korrin", 411, 412, 0, true},  // GroundBurst, BodyBurst
      {"korrin", 424, 424, 0, true},  // ReboundItem
      {"korrin", 427, 427, 0, true},  // Sparkler
      {"korrin", 495, 495, 0, true},  // PowerUpAura
      {"korrin2", 403, 404, 0, true},  // BouncingItem, DroppedItem: the item at rest
      {"korrin2", 409, 409, 0, true},  // RockFragment
      {"korrin2", 411, 412, 0, true},  // GroundBurst, BodyBurst
      {"korrin2", 424, 424, 0, true},  // ReboundItem
      {"korrin2", 427, 427, 0, true},  // Sparkler
      {"korrin2", 495, 495, 0, true},  // PowerUpAura
      {"EXkorrin", 404, 404, 0, true},  // the item at rest
      {"EXkorrin", 409, 409, 0, true},  // fragments never hit
      {"EXkorrin", 411, 411, 0, true},
      {"EXkorrin", 424, 424, 0, true},  // the item thrown up
      {"EXkorrin", 427, 427, 0, true},  // sparkles
      {"EXkorrin", 495, 495, 0, true},
      // pembrall: the shield and the marks and bursts only show; nothing
      // may strike them in place of the fighter.
      {"pembrall", 400, 400, 0, true},  // Shield
      {"pembrall", 403, 405, 0, true},  // HangMark, DiveMark, SlamBurst
      {"pembrall", 407, 407, 0, true},  // FigureBurst
      {"pembrall", 414, 415, 0, true},  // DropMark, StrikeMark
      {"pembrall", 417, 417, 0, true},  // GroundBurst
      {"pembrall", 421, 421, 0, true},  // CounterMark
      // bastrel: the booster, the bombs, the sparklers, released orbs and the
      // cast-off only show; the targets, blasts, bursts and thrown objects hit.
      {"bastrel", 400, 400, 0, true},
      {"bastrel", 405, 408, 0, true},
      {"bastrel", 412, 414, 0, true},
      {"bastrel", 417, 417, 0, true},
      // woldane: flashes, runners, the carrier group, backdrop and prop have
      // no hits and decorate; bursts, traps, bolts and the supers' objects hit.
      {"woldane", 400, 405, 0, true},
      {"woldane", 434, 434, 0, true},
      {"woldane", 439, 439, 0, true},
      {"woldane", 441, 443, 0, true},
      {"woldane", 453, 458, 0, true},
      {"woldane", 460, 460, 0, true},
      // woldaneB: the same objects decorate.
      {"woldaneB", 400, 405, 0, true},
      {"woldaneB", 434, 434, 0, true},
      {"woldaneB", 439, 439, 0, true},
      {"woldaneB", 441, 443, 0, true},
      {"woldaneB", 453, 458, 0, true},
      {"woldaneB", 460, 460, 0, true},
      // frendal: the companion and the dash sparkles take no part in hits.
      {"frendal", 400, 402, 0, true},
      // tulk: the companion's leaving forms, the countdown, the call's exit,
      // the pictures, the overlays and the starter never touch play.
      {"tulk", 402, 404, 0, true},
      {"tulk", 414, 420, 0, true},
      {"tulk", 427, 427, 0, true},
  };
  return kTable;
}

const std::vector<CancelLevelRow>& CancelLevelRows() {
  static const std::vector<CancelLevelRow> kTable = {
      // quenla: the dash hop gives way to the dash attacks and the air normals.
      {"quenla", 163, 1},
      // bastrel: the stock's chains, close B into crouching B and the leap's
      // airborne part into its second air attack.
      {"bastrel", 201, 1},
      {"bastrel", 202, 1},
      // woldane: the flight gives way to the air attacks, specials and dashes.
      {"woldane", 179, 0},
      {"woldane", 180, 0},
      {"woldane", 181, 0},
      // woldane: the dash gives way to the flight, the specials and supers.
      {"woldane", 163, 2},
      // woldaneB: its flight and dash as woldane's.
      {"woldaneB", 179, 0},
      {"woldaneB", 180, 0},
      {"woldaneB", 181, 0},
      {"woldaneB", 163, 2},
  };
  return kTable;
}

const std::vector<MoveLevelRow>& MoveLevelRows() {
  static const std::vector<MoveLevelRow> kTable = {
      // woldane: D takes off into flight out of a connected normal or a dash.
      {"woldane", 179, 2},
      // woldane: the boost cancels cancel any connected attack.
      {"woldane", 167, 9},
      {"woldane", 171, 9},
      // woldaneB: as woldane.
      {"woldaneB", 179, 2},
      {"woldaneB", 167, 9},
      {"woldaneB", 171, 9},
  };
  return kTable;
}

}  // namespace sample_data
