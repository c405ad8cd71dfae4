// The rows of FrameNeeds, one line per row, the every-class rows first.
#include "characters/frame_needs.h"

#include <cstring>

namespace {

constexpr FrameNeed kNeeds[] = {
    // Common skeleton, every class.
    {nullptr, 4, 4, 0},    // jumps: touch-down frame 2, landing test after frame 2
    {nullptr, 5, 4, 0},
    {nullptr, 6, 4, 0},
    {nullptr, 9, 3, 0},
    {nullptr, 13, 3, 0},
    {nullptr, 14, 4, 0},
    {nullptr, 15, 4, 0},
    {nullptr, 16, 4, 0},
    {nullptr, 47, 3, 0},   // result drop-in holds its last frame
    {nullptr, 59, 3, 0},   // air reactions loop their last two frames
    {nullptr, 60, 3, 0},
    {nullptr, 61, 3, 0},
    {nullptr, 62, 3, 0},
    {nullptr, 63, 3, 0},
    {nullptr, 64, 3, 0},
    {nullptr, 65, 3, 0},
    {nullptr, 66, 3, 0},
    {nullptr, 67, 3, 0},
    {nullptr, 68, 2, 0},
    {nullptr, 69, 2, 0},
    {nullptr, 70, 3, 0},
    {nullptr, 71, 3, 0},
    {nullptr, 81, 2, 0},
    {nullptr, 82, 6, 0},   // hop: frames 0-3 loop, then 4 and 5
    {nullptr, 83, 3, 0},
    {nullptr, 84, 3, 0},
    {nullptr, 85, 3, 0},
    {nullptr, 86, 3, 0},
    {nullptr, 99, 1, 0},  // down: a knocked-out fighter lies for frame 0's whole duration
    {nullptr, 163, 3, 0},  // dashes take off 12 ticks into frame 0, so it must last longer
    {nullptr, 164, 3, 0},
    // pelm
    {"pelm", 210, 6, 0},   // ForwardB holds frame 4 until it lands in frame 5
    {"pelm", 211, 10, 0},  // ForwardC re-arms below frame 9
    {"pelm", 212, 4, 0},   // DiveC loops its last two frames
    {"pelm", 220, 6, 0},
    {"pelm", 221, 6, 0},   // ThrowHold moves the opponent up to frame 4
    {"pelm", 250, 9, 0},   // RisingShot: frames 6-7 in the air, 8 the landing
    {"pelm", 251, 9, 0},
    {"pelm", 256, 6, 0},   // spins repeat frames 3..N-1
    {"pelm", 257, 6, 0},
    {"pelm", 258, 8, 0},
    {"pelm", 259, 4, 0},   // SpinLanding: frames 0-1 falling, 2 on the ground
    {"pelm", 260, 10, 0},  // rushes step back 8 frames
    {"pelm", 261, 10, 0},
    {"pelm", 262, 10, 0},
    {"pelm", 302, 23, 0},  // shots at frames 4, 13 and 22
    {"pelm", 305, 23, 0},
    {"pelm", 306, 14, 0},
    {"pelm", 307, 14, 0},  // frames 10-11 loop until frame 12
    {"pelm", 308, 46, 0},  // frames 42-43 loop until frame 44
    {"pelm", 315, 16, 0},
    {"pelm", 316, 16, 0},  // second lunge at frame 14
    {"pelm", 317, 29, 0},  // leap at frame 28
    {"pelm", 318, 17, 0},  // shower in frames 15 and 16
    {"pelm", 405, 20, 0},  // shot waves re-arm at frames 6, 12 and 18
    {"pelm", 419, 20, 0},
    {"pelm", 420, 20, 0},
    {"pelm", 406, 10, 0},  // pillars hold frames 5-6 while their super runs
    {"pelm", 407, 10, 0},
    {"pelm", 421, 10, 0},
    {"pelm", 416, 15, 0},  // shower pieces start on a random frame 0..14
    {"pelm", 417, 15, 0},
    // rivosh
    {"rivosh", 164, 14, 0},  // BackDash: the hop lands in frames 3-12, then frame 13
    {"rivosh", 203, 11, 0},  // StandC repeats frames 7-9 from frame 10
    {"rivosh", 235, 20, 0},  // DashDownC rises from frame 3, lands into frame 19
    {"rivosh", 253, 9, 0},   // rising attacks land only after frame 7 (255: 22)
    {"rivosh", 254, 9, 0},
    {"rivosh", 255, 24, 0},
    {"rivosh", 256, 7, 0},   // jumping attacks repeat frames 6-N until they land
    {"rivosh", 257, 7, 0},
    {"rivosh", 258, 7, 0},
    {"rivosh", 259, 7, 0},
    {"rivosh", 260, 7, 0},
    {"rivosh", 261, 7, 0},
    {"rivosh", 268, 7, 0},   // AirThrow slams at frame 6
    {"rivosh", 271, 15, 0},  // air dives: dive frames 6-13, the second touch goes to 14
    {"rivosh", 272, 15, 0},
    {"rivosh", 273, 15, 0},
    {"rivosh", 300, 16, 0},  // orb supers repeat frames 7-14, orb at 15
    {"rivosh", 301, 16, 0},
    {"rivosh", 302, 16, 0},
    {"rivosh", 303, 9, 0},   // wave supers repeat frames 4-7
    {"rivosh", 304, 9, 0},
    {"rivosh", 305, 9, 0},
    {"rivosh", 306, 11, 0},  // figure supers hold frames 6-9
    {"rivosh", 307, 11, 0},
    {"rivosh", 308, 11, 0},
    {"rivosh", 309, 9, 0},   // RushGrab holds frames 5-7
    {"rivosh", 405, 4, 0},  // an orb lives until it is high enough to become a bolt
    {"rivosh", 410, 7, 0},   // the tumble lands into frame 6
    {"rivosh", 412, 26, 0},  // the wave repeats frames 10-24
    {"rivosh", 413, 4, 0},   // the retreat leaps at frame 3
    {"rivosh", 417, 22, 0},  // the figures' routines and leaps
    {"rivosh", 418, 29, 0},
    {"rivosh", 419, 24, 0},
    // gorvane
    {"gorvane", 203, 9, 0},   // frames 5-7 loop before frame 8
    {"gorvane", 206, 6, 0},   // the slide repeats frames 3-4 until frame 5
    {"gorvane", 221, 5, 0},   // the carry drops the opponent at frame 4
    {"gorvane", 235, 16, 0},  // the hop is in the air from frame 3 to its landing frame 15
    {"gorvane", 250, 15, 0},  // leap at 6, frames 7-12 loop, dive 13-14
    {"gorvane", 251, 15, 0},
    {"gorvane", 252, 19, 0},  // second leap at frame 18
    {"gorvane", 253, 3, 0},   // frames 0-1 falling, 2 the touch-down
    {"gorvane", 257, 14, 0},  // carry through frames 7-13
    {"gorvane", 259, 7, 0},   // slams at frame 3, the launch from frame 6
    {"gorvane", 300, 14, 0},  // flash at 7, rise at 9, frames 10-12 loop, 13 the fall
    {"gorvane", 301, 14, 0},
    {"gorvane", 302, 14, 0},
    {"gorvane", 303, 12, 0},  // frames 4-10 loop, a shard at 9
    {"gorvane", 304, 12, 0},
    {"gorvane", 305, 12, 0},
    {"gorvane", 306, 9, 0},   // frames 5-7 pull and loop
    {"gorvane", 307, 9, 0},
    {"gorvane", 308, 9, 0},
    {"gorvane", 309, 15, 0},  // leap at 9, the final slam at 14
    {"gorvane", 310, 33, 0},  // launch at 10, leaps at 16 and 27, frames 29-32 loop
    {"gorvane", 311, 17, 0},  // frames 3-7 loop, the finish at 16
    {"gorvane", 312, 13, 0},  // second part from frame 6, skipped to 12
    {"gorvane", 313, 5, 0},   // frame 3 only after a counter
    {"gorvane", 406, 16, 0},  // projectiles fly 16 frames and burst into 410 on the frame reached
    {"gorvane", 407, 16, 0},
    {"gorvane", 410, 16, 0},
    {"gorvane", 412, 4, 0},   // fragments hop for about 60 ticks
    {"gorvane", 414, 4, 0},
    {"gorvane", 416, 4, 0},
    // tulk
    {"tulk", 250, 3, 2},   // the air strike: frame 1 gives the fall its gravity, the landing
                           //   waits for frame 2; its frames run 3 ticks short of their
                           //   duration, so one of 3 ticks or less would end it on the tick
                           //   it starts (and the computer starts it again, tick after tick)
    {"tulk", 163, 6, 0},   // the hop loops frames 3-4 in the air, touches down into 5
    {"tulk", 164, 8, 0},   // the back hop touches down into frame 7
    {"tulk", 221, 5, 0},   // the carry drops the opponent at frame 4
    {"tulk", 254, 7, 0},   // charges: dash in frame 5, slide from 6
    {"tulk", 255, 7, 0},
    {"tulk", 256, 7, 0},
    {"tulk", 303, 18, 0},  // rushes: the dash at 8, the slide from 9
    {"tulk", 304, 18, 0},
    {"tulk", 305, 18, 0},
    {"tulk", 306, 16, 0},  // the blow 90 ticks into frame 15
    {"tulk", 307, 16, 0},  // the last two frames repeat: the blow on a pass through 15
    {"tulk", 308, 16, 0},
    {"tulk", 309, 7, 0},   // frames 2-5 repeat while the opponent is frozen
    {"tulk", 404, 2, 0},   // the countdown may step to frame 1 before it holds 0
    {"tulk", 405, 5, 0},   // the companion's strikes
    {"tulk", 406, 12, 0},
    {"tulk", 407, 9, 0},
    {"tulk", 409, 13, 0},  // frames 8-11 repeat, shots from frame 5
    {"tulk", 412, 8, 0},   // call objects: frames 2-3 repeat, rise at 7
    {"tulk", 413, 8, 0},
    {"tulk", 419, 80, 0},  // overlays advance through all of 308 without wrapping
    {"tulk", 420, 80, 0},
    {"tulk", 427, 8, 0},   // the starter rises faster from frame 7
    // torvesk
    {"torvesk", 4, 5, 0},    // jumps and air jumps land after frame 3
    {"torvesk", 5, 5, 0},
    {"torvesk", 6, 5, 0},
    {"torvesk", 14, 5, 0},
    {"torvesk", 15, 5, 0},
    {"torvesk", 16, 5, 0},
    {"torvesk", 164, 12, 0},  // the back dash touches down into frame 11
    {"torvesk", 206, 7, 0},   // up to six hits, re-armed at each frame
    {"torvesk", 207, 5, 0},   // frames 2-3 four times before frame 4
    {"torvesk", 215, 7, 0},   // frames 3-4 in the air, 5 the touch-down
    {"torvesk", 221, 16, 0},  // blows at 6 and 10, the hop at 14
    {"torvesk", 234, 10, 0},
    {"torvesk", 235, 7, 0},
    {"torvesk", 250, 8, 0},   // touch-down in frame 6, landing frame 7
    {"torvesk", 251, 12, 0},  // rises at 2 and 5, touch-down in 10
    {"torvesk", 252, 23, 0},  // frames 20-21 until the touch-down
    {"torvesk", 267, 6, 0},   // the companion leaves at frame 4 or 5
    {"torvesk", 268, 6, 0},
    {"torvesk", 269, 6, 0},
    {"torvesk", 270, 9, 0},   // frames 4-5 until the touch-down into 6
    {"torvesk", 271, 9, 0},
    {"torvesk", 272, 9, 0},
    {"torvesk", 300, 14, 0},  // the rush brakes from frame 11
    {"torvesk", 301, 22, 0},  // ... from frame 19
    {"torvesk", 302, 22, 0},
    {"torvesk", 303, 16, 0},  // hop at 14
    {"torvesk", 304, 21, 0},  // hop at 19
    {"torvesk", 305, 26, 0},  // hop at 24
    {"torvesk", 312, 11, 0},  // frames 8-9 loop until frame 10
    {"torvesk", 405, 15, 0},  // bursts hit from frame 14
    {"torvesk", 416, 15, 0},
    {"torvesk", 410, 7, 0},   // the split at frame 6
    {"torvesk", 414, 6, 0},
    {"torvesk", 411, 2, 0},   // companions loop their last two frames
    {"torvesk", 412, 2, 0},
    {"torvesk", 413, 2, 0},
    {"torvesk", 447, 41, 0},  // the show piece releases 312 at frames 25 and 40
    {"torvesk", 418, 1, 0},  // cut-ins: a frame outlasts t3 (540 ticks)
    {"torvesk", 419, 1, 0},
    {"torvesk", 420, 1, 0},
    {"torvesk", 421, 1, 0},
    {"torvesk", 422, 1, 0},
    {"torvesk", 423, 1, 0},
    {"torvesk", 424, 1, 0},
    {"torvesk", 425, 1, 0},
    {"torvesk", 426, 1, 0},
    {"torvesk", 427, 1, 0},
    {"torvesk", 428, 1, 0},
    {"torvesk", 429, 1, 0},
    {"torvesk", 430, 1, 0},
    {"torvesk", 431, 1, 0},
    {"torvesk", 432, 1, 0},
    {"torvesk", 433, 1, 0},
    {"torvesk", 434, 1, 0},
    {"torvesk", 435, 1, 0},
    {"torvesk", 436, 1, 0},
    {"torvesk", 437, 1, 0},
    {"torvesk", 438, 1, 0},
    {"torvesk", 439, 1, 0},
    {"torvesk", 440, 1, 0},
    {"torvesk", 441, 1, 0},
    {"torvesk", 442, 1, 0},
    {"torvesk", 443, 1, 0},
    {"torvesk", 444, 1, 0},
    {"torvesk", 445, 1, 0},
    {"torvesk", 446, 1, 0},
    // seldrin
    {"seldrin", 5, 6, 0},    // jumps take off at frame 3 and loop their last two
    {"seldrin", 6, 6, 0},    //   frames: frame 3 must not come round again
    {"seldrin", 15, 5, 0},   // air jumps land after frame 3, looping their last two
    {"seldrin", 16, 5, 0},
    {"seldrin", 157, 4, 0},  // air recoveries step back two frames at their end: never
    {"seldrin", 158, 4, 0},  //   to frame 0, whose first tick launches
    {"seldrin", 163, 6, 0},  // the dash stops in frames 0-3; its end steps back 6
    {"seldrin", 164, 5, 0},  // back dash: frames 2-3 three times
    {"seldrin", 203, 11, 0},  // standing C repeats from frame 10
    {"seldrin", 206, 7, 0},  // crouching C: frames 3-5 five times
    {"seldrin", 210, 10, 0},  // forward B lands into frame 9
    {"seldrin", 221, 10, 0},  // throw follow-up lands into frame 9
    {"seldrin", 232, 13, 0},  // dash C: frames 9-10 until it lands into 12
    {"seldrin", 235, 7, 0},  // dash down C: frames 3-5 five times
    {"seldrin", 256, 9, 0},  // rising attacks land into frame 8
    {"seldrin", 257, 9, 0},
    {"seldrin", 258, 20, 0},  // and 258 into 19 from its second leap
    {"seldrin", 300, 9, 0},  // floaters: frames 2-4 during the freeze, 5-7 five times
    {"seldrin", 301, 9, 0},
    {"seldrin", 302, 9, 0},
    {"seldrin", 303, 23, 0},  // leaps land into frame 22
    {"seldrin", 304, 23, 0},
    {"seldrin", 305, 23, 0},
    {"seldrin", 306, 7, 0},  // rushes: frame 5 until the landing
    {"seldrin", 307, 7, 0},
    {"seldrin", 308, 7, 0},
    {"seldrin", 309, 14, 0},  // frames 11-12 four times
    {"seldrin", 403, 7, 0},  // bombs: flight 0-2, ground 3-5, burst from 6
    {"seldrin", 404, 7, 0},
    {"seldrin", 405, 7, 0},
    {"seldrin", 410, 8, 0},  // bouncers: four pairs of frames
    {"seldrin", 411, 8, 0},
    {"seldrin", 412, 8, 0},
    {"seldrin", 422, 2, 0},  // frame 0 flies, 1 on when struck
    {"seldrin", 423, 30, 0},  // companion: 27-28 repeat, 29 on it closes
    // quenla
    {"quenla", 4, 9, 0},    // jumps take off at frame 3 and loop their last four frames
    {"quenla", 5, 9, 0},
    {"quenla", 6, 9, 0},
    {"quenla", 14, 8, 0},   // air jumps loop their last four frames
    {"quenla", 15, 8, 0},
    {"quenla", 16, 8, 0},
    {"quenla", 96, 11, 0},  // GetUp: hop at frame 3, frames 5-8 loop, 9 the landing
    {"quenla", 163, 8, 0},  // the dash hop repeats frames 4-5 before frame 6
    {"quenla", 164, 8, 0},
    {"quenla", 250, 10, 0},  // grab rushes slow down from frame 8
    {"quenla", 251, 10, 0},
    {"quenla", 252, 10, 0},
    {"quenla", 259, 21, 0},  // rush frames 12-15, then 20
    {"quenla", 260, 15, 0},
    {"quenla", 261, 11, 0},
    {"quenla", 266, 9, 0},   // the landing frame 7, then 8
    {"quenla", 267, 9, 0},
    {"quenla", 268, 13, 0},
    {"quenla", 269, 5, 0},
    {"quenla", 270, 5, 0},
    {"quenla", 271, 15, 0},
    {"quenla", 272, 21, 0},  // leap 4-11, cling 12-15, jump off 16-19, landing 20
    {"quenla", 273, 21, 0},
    {"quenla", 274, 21, 0},
    {"quenla", 275, 20, 0},
    {"quenla", 300, 17, 0},
    {"quenla", 301, 29, 0},
    {"quenla", 302, 34, 0},
    {"quenla", 303, 8, 0},
    {"quenla", 305, 11, 0},
    {"quenla", 307, 31, 0},
    {"quenla", 308, 13, 0},
    {"quenla", 309, 13, 0},
    {"quenla", 310, 13, 0},
    {"quenla", 311, 19, 0},
    {"quenla", 312, 31, 0},
    {"quenla", 313, 31, 0},
    {"quenla", 401, 11, 0},  // bouncers: the last landing puts them on frame 10
    {"quenla", 402, 11, 0},
    {"quenla", 404, 11, 0},  // the leaping bouncer's leap lasts its animation
    // dralbe
    {"dralbe", 4, 5, 0},     // jumps and air jumps land after frame 3
    {"dralbe", 5, 5, 0},
    {"dralbe", 6, 5, 0},
    {"dralbe", 14, 5, 0},
    {"dralbe", 15, 5, 0},
    {"dralbe", 16, 5, 0},
    {"dralbe", 163, 4, 0},   // the dash loops frames 2-3
    {"dralbe", 164, 6, 0},   // the back dash touches down to frame 5
    {"dralbe", 203, 9, 0},   // StandC repeats frames 6-7 on entering frame 8
    {"dralbe", 208, 5, 0},
    {"dralbe", 209, 7, 0},
    {"dralbe", 232, 10, 0},  // the hop lands on frame 9
    {"dralbe", 250, 8, 0},   // bursts repeat frames 5-6, strikes and casts 3-6
    {"dralbe", 251, 8, 0},
    {"dralbe", 252, 8, 0},
    {"dralbe", 253, 8, 0},
    {"dralbe", 254, 8, 0},
    {"dralbe", 255, 8, 0},
    {"dralbe", 256, 8, 0},
    {"dralbe", 258, 8, 0},
    {"dralbe", 259, 8, 0},
    {"dralbe", 260, 8, 0},
    {"dralbe", 261, 8, 0},
    {"dralbe", 262, 8, 0},
    {"dralbe", 263, 8, 0},
    {"dralbe", 264, 8, 0},
    {"dralbe", 300, 11, 0},  // the bolt at frame 10
    {"dralbe", 303, 17, 0},  // columns: frames 4-9 repeat, renewals below frame 16
    {"dralbe", 304, 17, 0},
    {"dralbe", 305, 17, 0},
    {"dralbe", 306, 10, 0},  // ground waves: frames 6-8 repeat
    {"dralbe", 307, 10, 0},
    {"dralbe", 308, 10, 0},
    {"dralbe", 309, 6, 0},   // the power-up at frame 5
    {"dralbe", 312, 10, 0},  // barrages: frames 4-7 repeat, the air forms land from 8
    {"dralbe", 313, 10, 0},
    {"dralbe", 314, 10, 0},
    {"dralbe", 315, 9, 0},
    {"dralbe", 316, 9, 0},
    {"dralbe", 317, 9, 0},
    {"dralbe", 407, 3, 0},   // the gate lets its familiar out at frame 2
    {"dralbe", 417, 25, 0},  // the strike aura loops 0-23, then holds 24
    {"dralbe", 420, 15, 0},  // ground waves call at frame 14
    {"dralbe", 421, 15, 0},
    {"dralbe", 422, 15, 0},
    {"dralbe", 423, 29, 0},  // the power aura loops 8-27, closes from 28
    {"dralbe", 429, 29, 0},  // column segments renew at frame 28, bases at 8
    {"dralbe", 430, 9, 0},
    {"dralbe", 431, 9, 0},
    {"dralbe", 433, 9, 0},   // the dashing familiar dashes from frame 4, fades at 8
    {"dralbe", 434, 7, 0},   // the blasting familiar blasts at 5, fades at 6
    // korrin, first set ("korrin2": the second pattern file)
    {"korrin", 4, 8, 0},     // 208 and 209 go on in JumpUp's frame 7
    {"korrin", 5, 5, 0},     // jumps and air jumps land after frame 3
    {"korrin", 6, 5, 0},
    {"korrin", 14, 5, 0},
    {"korrin", 15, 5, 0},
    {"korrin", 16, 5, 0},
    {"korrin", 164, 6, 0},   // the back hop falls through frames 2..5
    {"korrin", 209, 7, 0},   // strikes at frame 6
    {"korrin", 221, 7, 0},   // the hop lands in frame 4, the damage at the change to 6
    {"korrin", 250, 3, 0},   // the grabs are live in frame 2
    {"korrin", 263, 3, 0},
    {"korrin", 264, 3, 0},
    {"korrin", 251, 10, 0},  // follow-ups from frame 6, the slams at frame 9
    {"korrin", 252, 3, 0},   // the slams at frame 2
    {"korrin", 306, 3, 0},
    {"korrin", 262, 6, 0},   // frames 3 and 4 only after a hit
    {"korrin", 253, 23, 0},  // rush: active 3..10, follow-through 11..18, recovery 19..22
    {"korrin", 254, 23, 0},
    {"korrin", 255, 30, 0},
    {"korrin", 256, 20, 0},  // the item at frame 13, frames 17-18 in the air, landing 19
    {"korrin", 257, 20, 0},
    {"korrin", 258, 20, 0},
    {"korrin", 259, 7, 0},   // the burst at frame 5 (261: 6)
    {"korrin", 260, 7, 0},
    {"korrin", 261, 7, 0},
    {"korrin", 300, 7, 0},   // the quake at frame 6
    {"korrin", 301, 7, 0},
    {"korrin", 302, 7, 0},
    {"korrin", 307, 12, 0},  // the aura at frame 9, frames 9-10 ten times
    {"korrin", 308, 13, 0},  // the item hurled at frame 12
    {"korrin", 309, 13, 0},
    {"korrin", 310, 13, 0},
    {"korrin2", 4, 8, 0},
    {"korrin2", 5, 5, 0},
    {"korrin2", 6, 5, 0},
    {"korrin2", 14, 5, 0},
    {"korrin2", 15, 5, 0},
    {"korrin2", 16, 5, 0},
    {"korrin2", 164, 6, 0},
    {"korrin2", 206, 6, 0},  // re-arms below frame 6
    {"korrin2", 209, 5, 0},  // strikes at frame 4
    {"korrin2", 221, 7, 0},
    {"korrin2", 235, 4, 0},
    {"korrin2", 251, 6, 0},  // throws at frame 5
    {"korrin2", 256, 20, 0},  // the rising attacks finish here from frame 14
    {"korrin2", 257, 20, 0},
    {"korrin2", 258, 20, 0},
    {"korrin2", 303, 10, 0},  // the flash at frame 4, the dash from 5, slowing after 8
    {"korrin2", 304, 10, 0},
    {"korrin2", 305, 10, 0},
    {"korrin2", 308, 14, 0},  // the hurling supers finish here from frame 13
    {"korrin2", 309, 14, 0},
    {"korrin2", 310, 14, 0},
    // korrin's objects, in both files: the item's live in the second set.
    {"korrin", 402, 12, 0},  // impacts scatter sparklers below frame 12
    {"korrin", 421, 12, 0},
    {"korrin", 422, 12, 0},
    {"korrin", 425, 12, 0},
    {"korrin", 426, 12, 0},
    {"korrin", 414, 5, 0},   // a burst spawns the next at frame 4
    {"korrin", 419, 6, 0},   // the hurled items strike on entering frames 1 and 5
    {"korrin", 420, 6, 0},
    {"korrin", 423, 6, 0},
    {"korrin", 428, 6, 0},
    {"korrin2", 402, 12, 0},
    {"korrin2", 421, 12, 0},
    {"korrin2", 422, 12, 0},
    {"korrin2", 425, 12, 0},
    {"korrin2", 426, 12, 0},
    {"korrin2", 414, 5, 0},
    {"korrin2", 419, 6, 0},
    {"korrin2", 420, 6, 0},
    {"korrin2", 423, 6, 0},
    {"korrin2", 428, 6, 0},
    // EXkorrin
    {"EXkorrin", 4, 8, 0},     // 208 and 209 go on in JumpUp's frame 7
    {"EXkorrin", 5, 5, 0},     // jumps and air jumps land after frame 3
    {"EXkorrin", 6, 5, 0},
    {"EXkorrin", 14, 5, 0},
    {"EXkorrin", 15, 5, 0},
    {"EXkorrin", 16, 5, 0},
    {"EXkorrin", 164, 6, 0},   // the back hop falls through frames 2..5
    {"EXkorrin", 206, 6, 0},   // re-arms below frame 6
    {"EXkorrin", 209, 5, 0},   // strikes at frame 4
    {"EXkorrin", 210, 5, 0},   // the lunge at frame 3, the strike at 4
    {"EXkorrin", 221, 7, 0},   // the hop lands in frame 4, the damage at the change to 6
    {"EXkorrin", 235, 4, 0},
    {"EXkorrin", 250, 3, 0},   // the throw is live in frame 2
    {"EXkorrin", 251, 6, 0},   // placements on entering frames 1..5
    {"EXkorrin", 254, 3, 0},   // the break is read in frame 2
    {"EXkorrin", 255, 11, 0},  // the slam at frame 6, the supers from frame 10
    {"EXkorrin", 256, 10, 0},  // the air starts begin at frame 9
    {"EXkorrin", 257, 10, 0},
    {"EXkorrin", 258, 10, 0},
    {"EXkorrin", 259, 7, 0},   // the rocks at frame 6
    {"EXkorrin", 260, 7, 0},
    {"EXkorrin", 261, 9, 0},   // the third burst holds frame 8
    {"EXkorrin", 300, 15, 0},  // strikes at 2, 5, 8, 11 and 14
    {"EXkorrin", 301, 6, 0},   // the blow at frame 5
    {"EXkorrin", 302, 8, 0},   // the flash at tick 60 of frame 6, the throw at 7
    {"EXkorrin", 303, 10, 0},  // the flash at frame 4, the dash from 5, slowing after 8
    {"EXkorrin", 304, 10, 0},
    {"EXkorrin", 305, 10, 0},
    {"EXkorrin", 308, 13, 0},  // the item thrown at frame 12
    {"EXkorrin", 309, 13, 0},
    {"EXkorrin", 310, 13, 0},
    {"EXkorrin", 419, 6, 0},   // the items and their trail strike on entering frames 1 and 5
    {"EXkorrin", 420, 6, 0},
    {"EXkorrin", 423, 6, 0},
    {"EXkorrin", 428, 6, 0},
    {"EXkorrin", 421, 12, 0},  // pillars and bursts scatter sparkles below frame 12
    {"EXkorrin", 422, 12, 0},
    {"EXkorrin", 425, 12, 0},
    {"EXkorrin", 426, 12, 0},
    // pembrall
    {"pembrall", 163, 5, 0},   // the glide takes off entering frame 3, then 3-4 loop
    {"pembrall", 164, 6, 0},   // the hop loops 3-4 in the air, lands to frame 5
    {"pembrall", 252, 9, 0},   // second shot at frame 8
    {"pembrall", 253, 20, 0},  // carry grabs: skid from frame 19; the hop back off the
    {"pembrall", 254, 20, 0},  // slammed opponent (frames 12-18) must come down
    {"pembrall", 255, 20, 0},
    {"pembrall", 258, 9, 0},   // the guard counter lands to frame 8
    {"pembrall", 259, 8, 0},   // dives land to frame 7
    {"pembrall", 260, 8, 0},
    {"pembrall", 261, 8, 0},
    {"pembrall", 263, 9, 0},   // the leap lands to frame 8
    {"pembrall", 264, 16, 0},  // then the punch at frame 15
    {"pembrall", 265, 10, 0},  // air shots land to frame 9
    {"pembrall", 266, 10, 0},
    {"pembrall", 267, 10, 0},
    {"pembrall", 300, 20, 0},
    {"pembrall", 301, 20, 0},
    {"pembrall", 302, 20, 0},
    {"pembrall", 306, 23, 0},  // barrages loop frames 17-21
    {"pembrall", 307, 23, 0},
    {"pembrall", 308, 23, 0},
    {"pembrall", 309, 13, 0},  // super throws loop 10-11 until frame 12
    {"pembrall", 311, 13, 0},
    {"pembrall", 313, 13, 0},
    {"pembrall", 310, 10, 0},  // held aloft in 4-5, slam entering 6, 7-8 loop
    {"pembrall", 312, 10, 0},
    {"pembrall", 314, 10, 0},
    {"pembrall", 315, 14, 0},  // the drop loops 11-12, lands to 13
    {"pembrall", 316, 29, 0},  // the pin strikes up to frame 28
    {"pembrall", 408, 11, 0},  // barrage figures close from frame 10
    {"pembrall", 409, 11, 0},
    {"pembrall", 410, 11, 0},
    {"pembrall", 411, 11, 0},
    {"pembrall", 412, 11, 0},
    {"pembrall", 413, 11, 0},
    // bastrel
    {"bastrel", 4, 6, 0},    // jumps take off at frame 3 and land after frame 4
    {"bastrel", 5, 6, 0},
    {"bastrel", 6, 6, 0},
    {"bastrel", 14, 5, 0},
    {"bastrel", 15, 5, 0},
    {"bastrel", 16, 5, 0},
    {"bastrel", 96, 2, 0},   // GetUp takes a stock at frame 1
    {"bastrel", 165, 3, 0},  // air dashes fly off into frame 1 and loop their last two:
    {"bastrel", 166, 3, 0},  //   never back to frame 0, which hangs and launches
    {"bastrel", 163, 12, 0},  // Dash hops at frame 5, repeats 7-10, lands into 11
    {"bastrel", 164, 12, 0},  // BackDash hops at frame 4, repeats 9-10, lands into 11
    {"bastrel", 201, 5, 0},  // frames 2 and 3 swap by stock
    {"bastrel", 204, 5, 0},
    {"bastrel", 205, 5, 0},  // frames 1-4 shorten by stock
    {"bastrel", 202, 12, 0},  // the leap repeats frames 6-9, lands into 10
    {"bastrel", 203, 15, 0},  // steps at frames 8-10, hop at 14
    {"bastrel", 209, 3, 0},
    {"bastrel", 214, 11, 0},  // lands into frame 10
    {"bastrel", 221, 5, 0},  // the toss at frame 4
    {"bastrel", 250, 8, 0},  // the target at frame 3, kicked at frame 6
    {"bastrel", 251, 8, 0},
    {"bastrel", 252, 8, 0},
    {"bastrel", 259, 11, 0},  // +1 stock at frame 10
    {"bastrel", 260, 13, 0},  // lands into frame 12
    {"bastrel", 261, 17, 0},  // lands into frame 16
    {"bastrel", 262, 17, 0},
    {"bastrel", 264, 13, 0},  // frames 4-6 thrice, frame 11 cut by stock
    {"bastrel", 265, 13, 0},
    {"bastrel", 266, 13, 0},
    {"bastrel", 268, 9, 0},  // the window at frame 7, back at frame 8
    {"bastrel", 269, 9, 0},  // holds frame 7 in the air, lands into 8
    {"bastrel", 275, 9, 0},
    {"bastrel", 270, 10, 0},  // a charged frame 1, steps at 3-5, hop at 9
    {"bastrel", 276, 10, 0},
    {"bastrel", 271, 6, 0},  // +1 stock at frame 5
    {"bastrel", 272, 4, 0},  // frames 0-3 four times
    {"bastrel", 273, 4, 0},
    {"bastrel", 277, 4, 0},
    {"bastrel", 278, 4, 0},
    {"bastrel", 274, 10, 0},  // the throw at frame 7, frame 9 cut by stock
    {"bastrel", 300, 6, 0},  // the bomb at frame 4, frame 5 cut by stock
    {"bastrel", 301, 6, 0},
    {"bastrel", 302, 6, 0},
    {"bastrel", 303, 13, 0},  // steers in frames 6-7, falls in 10-11, lands into 12
    {"bastrel", 304, 13, 0},
    {"bastrel", 305, 13, 0},
    {"bastrel", 306, 19, 0},  // frames 11-14 eleven times, burst at 15, runs in 15-18
    {"bastrel", 400, 8, 0},  // the booster signals at frame 5, fades at 7
    {"bastrel", 401, 8, 0},  // targets fly in frame 5, rebound into 6
    {"bastrel", 402, 8, 0},
    {"bastrel", 403, 8, 0},
    {"bastrel", 406, 6, 0},  // bombs go off in frame 5
    {"bastrel", 407, 6, 0},
    {"bastrel", 408, 6, 0},
    {"bastrel", 409, 12, 0},  // blasts sparkle through frame 11
    {"bastrel", 410, 12, 0},
    {"bastrel", 411, 12, 0},
    {"bastrel", 417, 8, 0},  // the cast-off fades at frame 7
    {"bastrel", 427, 4, 0},  // thrown objects fly until they fall through the ground
    {"bastrel", 428, 4, 0},
    {"bastrel", 429, 4, 0},
    // Every class: the capture scene holds its opponent in pose 122, frames 0-4.
    {nullptr, 122, 5, 0},
    // woldane
    {"woldane", 4, 5, 0},     // jumps and air jumps land after frame 3
    {"woldane", 5, 5, 0},
    {"woldane", 6, 5, 0},
    {"woldane", 14, 5, 0},
    {"woldane", 15, 5, 0},
    {"woldane", 16, 5, 0},
    {"woldane", 68, 3, 0},    // the steep flight's pose is frame 1
    {"woldane", 69, 3, 0},
    {"woldane", 157, 4, 0},  // an air recovery lands in itself (into a take-off in flight)
    {"woldane", 158, 4, 0},
    {"woldane", 163, 11, 0},  // counts from frame 10, loops its last eight
    {"woldane", 164, 13, 0},  // loops 10-11 in the air, touches down into 12
    {"woldane", 178, 2, 0},   // plain again at frame 1
    {"woldane", 179, 11, 0},  // hovers from frame 7, loops its last four
    {"woldane", 203, 6, 0},   // the impact at frame 5
    {"woldane", 206, 5, 0},   // frames 2-3 again at the change to 4
    {"woldane", 209, 9, 0},   // frames 5-7 three times
    {"woldane", 210, 6, 0},
    {"woldane", 221, 5, 0},   // the carriers at frame 1, frame 3 waits
    {"woldane", 232, 6, 0},
    {"woldane", 250, 10, 0},  // the trap at frame 9
    {"woldane", 251, 10, 0},
    {"woldane", 252, 10, 0},  // frames 6-8 six times
    {"woldane", 253, 7, 0},
    {"woldane", 254, 7, 0},
    {"woldane", 255, 7, 0},
    {"woldane", 256, 15, 0},  // bolts at 9 and 14
    {"woldane", 257, 15, 0},
    {"woldane", 258, 15, 0},
    {"woldane", 259, 8, 0},   // frames 4-6 five times
    {"woldane", 261, 8, 0},
    {"woldane", 262, 8, 0},
    {"woldane", 263, 8, 0},
    {"woldane", 265, 8, 0},
    {"woldane", 264, 12, 0},  // frames 8-10 three times
    {"woldane", 300, 8, 0},   // frames 5-6 repeat
    {"woldane", 301, 8, 0},
    {"woldane", 302, 8, 0},
    {"woldane", 303, 9, 0},   // the drop at frame 8
    {"woldane", 304, 9, 0},
    {"woldane", 305, 9, 0},
    {"woldane", 306, 22, 0},  // waits in 14-16, closes at 21
    {"woldane", 307, 31, 0},  // passes of frames 2-29, closing frame 30
    {"woldane", 308, 31, 0},
    {"woldane", 314, 14, 0},  // the finish at frame 13
    {"woldane", 315, 4, 0},   // loops its last two until it lands
    {"woldane", 316, 13, 0},  // the pillar at frame 9
    {"woldane", 405, 5, 0},   // follow flashes keep frames 2-3
    {"woldane", 460, 5, 0},
    {"woldane", 408, 10, 0},  // marching bursts send the next at frame 9
    {"woldane", 409, 10, 0},
    {"woldane", 410, 10, 0},
    {"woldane", 417, 41, 0},  // traps: travel 4-36, catch 37-39, fade from 40
    {"woldane", 418, 41, 0},
    {"woldane", 419, 41, 0},
    {"woldane", 420, 41, 0},
    {"woldane", 438, 5, 0},   // the abductor throws at 2, lands the fighter after 4
    {"woldane", 439, 5, 0},   // the prop fades from frame 4
    {"woldane", 440, 24, 0},  // fall 0-6, scene 7-14, heavy endings 15-23
    {"woldane", 452, 6, 0},   // frames 3-4 five times
    {"woldane", 456, 9, 0},   // the carrier group: carry in 3-5, run from 8
    {"woldane", 457, 9, 0},
    {"woldane", 458, 9, 0},
    // woldaneB
    {"woldaneB", 4, 5, 0},  // jumps and air jumps land after frame 3
    {"woldaneB", 5, 5, 0},
    {"woldaneB", 6, 5, 0},
    {"woldaneB", 14, 5, 0},
    {"woldaneB", 15, 5, 0},
    {"woldaneB", 16, 5, 0},
    {"woldaneB", 68, 3, 0},  // the steep flight's pose is frame 1
    {"woldaneB", 69, 3, 0},
    {"woldaneB", 157, 4, 0},  // an air recovery lands in itself (into a take-off in flight)
    {"woldaneB", 158, 4, 0},
    {"woldaneB", 163, 11, 0},  // counts from frame 10, loops its last eight
    {"woldaneB", 164, 13, 0},  // loops 10-11 in the air, touches down into 12
    {"woldaneB", 178, 2, 0},  // plain again at frame 1
    {"woldaneB", 179, 11, 0},  // hovers from frame 7, loops its last four
    {"woldaneB", 203, 6, 0},  // woldane's normals
    {"woldaneB", 206, 5, 0},
    {"woldaneB", 209, 9, 0},
    {"woldaneB", 210, 6, 0},
    {"woldaneB", 221, 5, 0},
    {"woldaneB", 232, 6, 0},
    {"woldaneB", 250, 18, 0},  // the shot at frame 9, the repeat in 11-17
    {"woldaneB", 251, 18, 0},
    {"woldaneB", 252, 10, 0},
    {"woldaneB", 253, 7, 0},
    {"woldaneB", 254, 7, 0},
    {"woldaneB", 255, 7, 0},
    {"woldaneB", 256, 15, 0},  // bouncing shots at 9 and 14
    {"woldaneB", 257, 15, 0},
    {"woldaneB", 258, 15, 0},
    {"woldaneB", 259, 8, 0},  // frames 4-6 seven times
    {"woldaneB", 261, 8, 0},
    {"woldaneB", 262, 8, 0},  // the air shots at frame 7
    {"woldaneB", 263, 8, 0},
    {"woldaneB", 264, 8, 0},
    {"woldaneB", 300, 8, 0},  // woldane's supers
    {"woldaneB", 301, 8, 0},
    {"woldaneB", 302, 8, 0},
    {"woldaneB", 303, 9, 0},
    {"woldaneB", 304, 9, 0},
    {"woldaneB", 305, 9, 0},
    {"woldaneB", 306, 22, 0},
    {"woldaneB", 307, 31, 0},
    {"woldaneB", 308, 31, 0},
    {"woldaneB", 314, 14, 0},
    {"woldaneB", 315, 4, 0},
    {"woldaneB", 405, 5, 0},  // follow flashes keep frames 2-3
    {"woldaneB", 460, 5, 0},
    {"woldaneB", 408, 10, 0},  // the chain wave sends the next at frame 9
    {"woldaneB", 409, 10, 0},
    {"woldaneB", 410, 10, 0},
    {"woldaneB", 417, 42, 0},  // shots: hang 4-36, break off 38-40, fade from 41
    {"woldaneB", 418, 42, 0},
    {"woldaneB", 419, 41, 0},  // the grabbing shot: travel 4-36, catch 37, fade from 40
    {"woldaneB", 420, 38, 0},  // rolls on frames 4-36
    {"woldaneB", 438, 5, 0},  // the carrier throws at 2, lands the fighter after 4
    {"woldaneB", 439, 5, 0},
    {"woldaneB", 440, 24, 0},
    {"woldaneB", 456, 9, 0},
    {"woldaneB", 457, 9, 0},
    {"woldaneB", 458, 9, 0},
    // huvet
    {"huvet", 4, 5, 0},     // jumps and air jumps land after frame 3
    {"huvet", 5, 5, 0},
    {"huvet", 6, 5, 0},
    {"huvet", 14, 5, 0},
    {"huvet", 15, 5, 0},
    {"huvet", 16, 5, 0},
    {"huvet", 163, 7, 0},   // the dash runs from frame 4 and loops its last three
    {"huvet", 250, 8, 0},   // the charge loops 3-5 and releases at 6
    {"huvet", 254, 16, 0},  // specials: passes 13-15, dives in frame 15
    {"huvet", 255, 16, 0},
    {"huvet", 256, 16, 0},
    {"huvet", 257, 16, 0},
    {"huvet", 258, 16, 0},
    {"huvet", 259, 16, 0},
    {"huvet", 260, 16, 0},
    {"huvet", 261, 16, 0},
    {"huvet", 262, 16, 0},
    // lisquet
    {"lisquet", 4, 8, 0},    // jumps: gravity after frame 6; frame 7 makes them last past 60 ticks
    {"lisquet", 5, 8, 0},
    {"lisquet", 6, 8, 0},
    {"lisquet", 14, 5, 0},   // air actions land after frame 3
    {"lisquet", 15, 5, 0},
    {"lisquet", 16, 5, 0},
    {"lisquet", 17, 5, 0},
    {"lisquet", 18, 5, 0},
    {"lisquet", 19, 5, 0},
    {"lisquet", 20, 5, 0},
    {"lisquet", 163, 8, 0},  // the hop repeats frames 5-6 in the air and lands into 7
    {"lisquet", 164, 3, 0},  // the back hop takes off at frame 2 and holds its last frame
    {"lisquet", 256, 6, 0},  // rises entering frame 3, then repeats frames 4-5
    {"lisquet", 400, 10, 0},  // falling objects: frames 0-7 twice, 8 the drop, 9 landed
    {"lisquet", 401, 10, 0},
    {"lisquet", 402, 10, 0},
    // frendal
    {"frendal", 14, 5, 0},   // air jumps land after frame 3
    {"frendal", 15, 5, 0},
    {"frendal", 16, 5, 0},
    {"frendal", 163, 5, 0},  // the dashes take off at frame 3 and repeat frames 3-4
    {"frendal", 164, 5, 0},
    {"frendal", 203, 9, 0},  // standing C strikes at frame 8
    {"frendal", 250, 10, 0},  // the traps outlast the recognizer's 55 entries, so
    {"frendal", 251, 10, 0},  // one motion lays one trap
    {"frendal", 252, 10, 0},
    // yelbane
    {"yelbane", 4, 5, 0},    // jumps and air jumps land after frame 3
    {"yelbane", 5, 5, 0},
    {"yelbane", 6, 5, 0},
    {"yelbane", 14, 5, 0},
    {"yelbane", 15, 5, 0},
    {"yelbane", 16, 5, 0},
    {"yelbane", 163, 4, 0},  // the run loops frames 2-3
    {"yelbane", 164, 4, 0},  // the back hop holds frame 3 until at rest
    {"yelbane", 235, 14, 0},  // the hop (frames 2-12, 99 ticks) lands before frame 13
    {"yelbane", 401, 9, 0},  // the partner's ready pose waits from frame 8
    {"yelbane", 403, 8, 0},  // knocked back: frames 5-6 in the air, 7 the landing
    {"yelbane", 404, 13, 0},  // leaps: 9 the take-off, 10-11 in the air, 12 the landing
    {"yelbane", 405, 13, 0},
    {"yelbane", 406, 13, 0},
    {"yelbane", 407, 24, 0},  // double hops: landings into 15 and 23
    {"yelbane", 408, 24, 0},
    {"yelbane", 409, 24, 0},
    {"yelbane", 410, 16, 0},  // rising attacks: 11-14 in the air, 15 the landing
    {"yelbane", 411, 16, 0},
    {"yelbane", 412, 16, 0},
    {"yelbane", 413, 21, 0},  // super rushes land into 20, 23, 26
    {"yelbane", 414, 24, 0},
    {"yelbane", 415, 27, 0},
    // kesh: the frames its code names; the air reactions loop 3-10 and
    // jump to 11, HopHit to 15; GetUp's frames 1-6 outlast its 50-tick hop.
    {"kesh", 59, 12, 0},
    {"kesh", 60, 12, 0},
    {"kesh", 61, 12, 0},
    {"kesh", 62, 12, 0},
    {"kesh", 63, 12, 0},
    {"kesh", 64, 12, 0},
    {"kesh", 65, 12, 0},
    {"kesh", 66, 12, 0},
    {"kesh", 67, 12, 0},
    {"kesh", 71, 12, 0},
    {"kesh", 82, 16, 0},
    {"kesh", 96, 9, 0},
    {"kesh", 164, 9, 0},
    {"kesh", 205, 6, 0},
    {"kesh", 209, 7, 0},
    {"kesh", 216, 10, 0},
    {"kesh", 221, 8, 0},
    {"kesh", 223, 4, 0},  // the dive at frame 2; its end loops the last two, never to 0
    {"kesh", 234, 6, 0},
    {"kesh", 241, 10, 0},
    {"kesh", 253, 4, 0},
    {"kesh", 254, 7, 0},
    {"kesh", 260, 8, 0},
    {"kesh", 261, 12, 0},
    {"kesh", 262, 12, 0},
    {"kesh", 263, 12, 0},
    {"kesh", 264, 7, 0},
    {"kesh", 265, 14, 0},
    {"kesh", 266, 7, 0},
    {"kesh", 306, 13, 0},
    {"kesh", 307, 13, 0},
    {"kesh", 308, 13, 0},
    {"kesh", 309, 7, 0},
    {"kesh", 310, 7, 0},
    {"kesh", 312, 25, 0},
    {"kesh", 313, 25, 0},
    {"kesh", 314, 25, 0},
    {"kesh", 315, 14, 0},
    {"kesh", 318, 7, 0},
    {"kesh", 323, 13, 0},
    {"kesh", 324, 7, 0},
    {"kesh", 331, 8, 0},  // frames 0-5 well over the rings' last 30 ticks
    {"kesh", 445, 8, 0},
};

}  // namespace

std::span<const FrameNeed> FrameNeeds() { return kNeeds; }

bool FrameNeedApplies(const FrameNeed& row, const char* file) {
  return row.dir == nullptr || (file != nullptr && std::strcmp(row.dir, file) == 0);
}
