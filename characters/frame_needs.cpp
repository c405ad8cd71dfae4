// The rows of FrameNeeds: the every-class rows, the rows that classes
// sharing moves share (each stands once and is named by every file that
// uses it), then each class's own rows, and the table naming which files
// use which rows.
#include "characters/frame_needs.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

struct Need {
  int move;
  int frames;
  int duration = 0;  // file units
};

// Every class: the shared skeleton's moves.
constexpr Need kEveryClass[] = {
    {0, 1},    // the free poses every class runs: a missing one gets a frame the
    {1, 1},    //   fighter can act and guard from (its blank flags), or it could
    {2, 1},    //   never attack, dash or throw from it
    {3, 1},
    {7, 1},
    {8, 1},
    {4, 4},    // jumps: touch-down frame 2, landing test after frame 2
    {5, 4},
    {6, 4},
    {14, 4},   // air jumps, alike
    {15, 4},
    {16, 4},
    {9, 3},    // the fall and the landing step through three frames, as the shared
    {13, 3},   //   data gives them, so that short data still shows their motion
    {47, 3},   // result drop-in: frames 0-1 loop while falling, frame 2 the landing
    {59, 3},   // air reactions: frame 1 rising, 2 from the top of the arc; they loop
    {60, 3},   //   their last two frames and land after frame 1
    {61, 3},
    {62, 3},
    {63, 3},
    {64, 3},
    {65, 3},
    {66, 3},
    {67, 3},
    {71, 3},
    {68, 2},   // blown away: the steep flight's pose is frame 1
    {69, 2},
    {70, 3},   // the wall bounce lands after frame 1
    {81, 2},   // the attached-effect reaction lands from frame 1
    {82, 6},   // hop hit: frames 0-3 loop, the launch at 4, the landing after 4
    {83, 3},   // debris reactions step through three frames, as the shared data
    {84, 3},   //   gives them
    {85, 3},
    {86, 3},
    {122, 5},  // the capture scene holds its opponent in pose 122, frames 0-4
    {163, 3},  // the run dash and the back hop: the shared shapes count and take off
    {164, 3},  //   from frame 2
};

// Jumps and air jumps of the classes whose own jumps land after frame 3:
// frames 0-4.
constexpr Need kJumpsLandAfterFrame3[] = {{4, 5}, {5, 5}, {6, 5}};
constexpr Need kAirJumpsLandAfterFrame3[] = {{14, 5}, {15, 5}, {16, 5}};

// woldane and woldaneB: woldaneB's moves are woldane's but for its shots
// (250, 251, 264 and the objects 417-420); 265, 316 and 452 are woldane's.
constexpr Need kWoldanes[] = {
    {68, 3},  // the steep flight's pose is frame 1
    {69, 3},
    {157, 4},  // an air recovery lands in itself (into a take-off in flight)
    {158, 4},
    {163, 11},  // counts from frame 10, loops its last eight
    {164, 13},  // loops 10-11 in the air, touches down into 12
    {178, 2},  // plain again at frame 1
    {179, 11},  // hovers from frame 7, loops its last four
    {203, 6},  // the impact at frame 5
    {206, 5},  // frames 2-3 again at the change to 4
    {209, 9},  // frames 5-7 three times
    {210, 6},
    {221, 5},  // the carriers at frame 1, frame 3 waits
    {232, 6},
    {252, 10},  // frames 6-8 six times
    {253, 7},
    {254, 7},
    {255, 7},
    {256, 15},  // bolts at 9 and 14
    {257, 15},
    {258, 15},
    {259, 8},  // frames 4-6 five times
    {261, 8},
    {262, 8},
    {263, 8},
    {300, 8},  // frames 5-6 repeat
    {301, 8},
    {302, 8},
    {303, 9},  // the drop at frame 8
    {304, 9},
    {305, 9},
    {306, 22},  // waits in 14-16, closes at 21
    {307, 31},  // passes of frames 2-29, closing frame 30
    {308, 31},
    {314, 14},  // the finish at frame 13
    {315, 4},  // loops its last two until it lands
    {405, 5},  // follow flashes keep frames 2-3
    {460, 5},
    {408, 10},  // marching bursts send the next at frame 9
    {409, 10},
    {410, 10},
    {438, 5},  // the abductor throws at 2, lands the fighter after 4
    {439, 5},  // the prop fades from frame 4
    {440, 24},  // fall 0-6, scene 7-14, heavy endings 15-23
    {456, 9},  // the carrier group: carry in 3-5, run from 8
    {457, 9},
    {458, 9},
};

// korrin's two files and EXkorrin: the jumps, the back hop, the throw and
// the thrown item's objects are one in all three.
constexpr Need kKorrins[] = {
    {4, 8},  // 208 and 209 go on in JumpUp's frame 7
    {164, 6},  // the back hop falls through frames 2..5
    {221, 7},  // the hop lands in frame 4, the damage at the change to 6
    {419, 6},  // the hurled items and their trail strike on entering frames 1 and 5
    {420, 6},
    {423, 6},
    {428, 6},
    {421, 12},  // pillars, bursts and impacts scatter sparkles below frame 12
    {422, 12},
    {425, 12},
    {426, 12},
};

// korrin's second file and EXkorrin, whose normals and dash supers are the
// second set's.
constexpr Need kKorrinSecondSet[] = {
    {206, 6},  // re-arms below frame 6
    {209, 5},  // strikes at frame 4
    {235, 4},
    {303, 10},  // the flash at frame 4, the dash from 5, slowing after 8
    {304, 10},
    {305, 10},
};

// korrin's objects, in both of its files: the item's live in the second set.
constexpr Need kKorrinObjectsInBothFiles[] = {
    {402, 12},  // impacts scatter sparklers below frame 12
    {414, 5},  // a burst spawns the next at frame 4
};

// korrin's first file and EXkorrin: the grab and the item-hurling supers.
constexpr Need kKorrinAndExkorrin[] = {
    {250, 3},  // the grabs are live in frame 2
    {308, 13},  // the item hurled at frame 12
    {309, 13},
    {310, 13},
};
// pelm
constexpr Need kPelm[] = {
    {210, 6},  // ForwardB holds frame 4 until it lands in frame 5
    {211, 10},  // ForwardC re-arms below frame 9
    {212, 4},  // DiveC loops its last two frames
    {220, 6},
    {221, 6},  // ThrowHold moves the opponent up to frame 4
    {250, 9},  // RisingShot: frames 6-7 in the air, 8 the landing
    {251, 9},
    {256, 6},  // spins repeat frames 3..N-1
    {257, 6},
    {258, 8},
    {259, 4},  // SpinLanding: frames 0-1 falling, 2 on the ground
    {260, 10},  // rushes step back 8 frames
    {261, 10},
    {262, 10},
    {302, 23},  // shots at frames 4, 13 and 22
    {305, 23},
    {306, 14},
    {307, 14},  // frames 10-11 loop until frame 12
    {308, 46},  // frames 42-43 loop until frame 44
    {315, 16},
    {316, 16},  // second lunge at frame 14
    {317, 29},  // leap at frame 28
    {318, 17},  // shower in frames 15 and 16
    {405, 20},  // shot waves re-arm at frames 6, 12 and 18
    {419, 20},
    {420, 20},
    {406, 10},  // pillars hold frames 5-6 while their super runs
    {407, 10},
    {421, 10},
    {416, 15},  // shower pieces start on a random frame 0..14
    {417, 15},
};

// rivosh
constexpr Need kRivosh[] = {
    {164, 14},  // BackDash: the hop lands in frames 3-12, then frame 13
    {203, 11},  // StandC repeats frames 7-9 from frame 10
    {235, 20},  // DashDownC rises from frame 3, lands into frame 19
    {253, 9},  // rising attacks land only after frame 7 (255: 22)
    {254, 9},
    {255, 24},
    {256, 7},  // jumping attacks repeat frames 6-N until they land
    {257, 7},
    {258, 7},
    {259, 7},
    {260, 7},
    {261, 7},
    {268, 7},  // AirThrow slams at frame 6
    {271, 15},  // air dives: dive frames 6-13, the second touch goes to 14
    {272, 15},
    {273, 15},
    {300, 16},  // orb supers repeat frames 7-14, orb at 15
    {301, 16},
    {302, 16},
    {303, 9},  // wave supers repeat frames 4-7
    {304, 9},
    {305, 9},
    {306, 11},  // figure supers hold frames 6-9
    {307, 11},
    {308, 11},
    {309, 9},  // RushGrab holds frames 5-7
    {405, 4},  // an orb lives until it is high enough to become a bolt
    {410, 7},  // the tumble lands into frame 6
    {412, 26},  // the wave repeats frames 10-24
    {413, 4},  // the retreat leaps at frame 3
    {417, 22},  // the figures' routines and leaps
    {418, 29},
    {419, 24},
};

// gorvane
constexpr Need kGorvane[] = {
    {203, 9},  // frames 5-7 loop before frame 8
    {206, 6},  // the slide repeats frames 3-4 until frame 5
    {221, 5},  // the carry drops the opponent at frame 4
    {235, 16},  // the hop is in the air from frame 3 to its landing frame 15
    {250, 15},  // leap at 6, frames 7-12 loop, dive 13-14
    {251, 15},
    {252, 19},  // second leap at frame 18
    {253, 3},  // frames 0-1 falling, 2 the touch-down
    {257, 14},  // carry through frames 7-13
    {259, 7},  // slams at frame 3, the launch from frame 6
    {300, 14},  // flash at 7, rise at 9, frames 10-12 loop, 13 the fall
    {301, 14},
    {302, 14},
    {303, 12},  // frames 4-10 loop, a shard at 9
    {304, 12},
    {305, 12},
    {306, 9},  // frames 5-7 pull and loop
    {307, 9},
    {308, 9},
    {309, 15},  // leap at 9, the final slam at 14
    {310, 33},  // launch at 10, leaps at 16 and 27, frames 29-32 loop
    {311, 17},  // frames 3-7 loop, the finish at 16
    {312, 13},  // second part from frame 6, skipped to 12
    {313, 5},  // frame 3 only after a counter
    {406, 16},  // projectiles fly 16 frames and burst into 410 on the frame reached
    {407, 16},
    {410, 16},
    {412, 4},  // fragments hop for about 60 ticks
    {414, 4},
    {416, 4},
};

// tulk
constexpr Need kTulk[] = {
    // The air strike: frame 1 gives the fall its gravity, the landing waits
    // for frame 2. It needs no length: nothing waits inside a frame, and a
    // frame of 3 ticks or less lasts one tick (its frames run 3 ticks short),
    // so three frames of any length reach frame 1. Cut to one frame it would
    // end before frame 1, and the computer, starting it again tick after
    // tick, would carry tulk off the stage.
    {250, 3},
    {163, 6},  // the hop loops frames 3-4 in the air, touches down into 5
    {164, 8},  // the back hop touches down into frame 7
    {221, 5},  // the carry drops the opponent at frame 4
    {254, 7},  // charges: dash in frame 5, slide from 6
    {255, 7},
    {256, 7},
    {303, 18},  // rushes: the dash at 8, the slide from 9
    {304, 18},
    {305, 18},
    {306, 16},  // the blow 90 ticks into frame 15
    {307, 16},  // the last two frames repeat: the blow on a pass through 15
    {308, 16},
    {309, 7},  // frames 2-5 repeat while the opponent is frozen
    {404, 2},  // the countdown may step to frame 1 before it holds 0
    {405, 5},  // the companion's strikes
    {406, 12},
    {407, 9},
    {409, 13},  // frames 8-11 repeat, shots from frame 5
    {412, 8},  // call objects: frames 2-3 repeat, rise at 7
    {413, 8},
    {419, 80},  // overlays advance through all of 308 without wrapping
    {420, 80},
    {427, 8},  // the starter rises faster from frame 7
};

// torvesk
constexpr Need kTorvesk[] = {
    {164, 12},  // the back dash touches down into frame 11
    {206, 7},  // up to six hits, re-armed at each frame
    {207, 5},  // frames 2-3 four times before frame 4
    {215, 7},  // frames 3-4 in the air, 5 the touch-down
    {221, 16},  // blows at 6 and 10, the hop at 14
    {234, 10},
    {235, 7},
    {250, 8},  // touch-down in frame 6, landing frame 7
    {251, 12},  // rises at 2 and 5, touch-down in 10
    {252, 23},  // frames 20-21 until the touch-down
    {267, 6},  // the companion leaves at frame 4 or 5
    {268, 6},
    {269, 6},
    {270, 9},  // frames 4-5 until the touch-down into 6
    {271, 9},
    {272, 9},
    {300, 14},  // the rush brakes from frame 11
    {301, 22},  // ... from frame 19
    {302, 22},
    {303, 16},  // hop at 14
    {304, 21},  // hop at 19
    {305, 26},  // hop at 24
    {312, 11},  // frames 8-9 loop until frame 10
    {405, 15},  // bursts hit from frame 14
    {416, 15},
    {410, 7},  // the split at frame 6
    {414, 6},
    {411, 2},  // companions loop their last two frames
    {412, 2},
    {413, 2},
    {447, 41},  // the show piece releases 312 at frames 25 and 40
    // The cut-ins slow, leave and end on their frame timer, which starts
    // again at every frame: each frame lasts past the cut-in's end (130
    // ticks for 418-442, 180 for 443-444, 540 for 445, 300 for 446).
    {418, 1, 44},
    {419, 1, 44},
    {420, 1, 44},
    {421, 1, 44},
    {422, 1, 44},
    {423, 1, 44},
    {424, 1, 44},
    {425, 1, 44},
    {426, 1, 44},
    {427, 1, 44},
    {428, 1, 44},
    {429, 1, 44},
    {430, 1, 44},
    {431, 1, 44},
    {432, 1, 44},
    {433, 1, 44},
    {434, 1, 44},
    {435, 1, 44},
    {436, 1, 44},
    {437, 1, 44},
    {438, 1, 44},
    {439, 1, 44},
    {440, 1, 44},
    {441, 1, 44},
    {442, 1, 44},
    {443, 1, 61},
    {444, 1, 61},
    {445, 1, 181},
    {446, 1, 101},
};

// seldrin
constexpr Need kSeldrin[] = {
    {5, 6},  // jumps take off at frame 3 and loop their last two
    {6, 6},  //   frames: frame 3 must not come round again
    {15, 5},  // air jumps land after frame 3, looping their last two
    {16, 5},
    {157, 4},  // air recoveries step back two frames at their end: never
    {158, 4},  //   to frame 0, whose first tick launches
    {163, 6},  // the dash stops in frames 0-3; its end steps back 6
    {164, 5},  // back dash: frames 2-3 three times
    {203, 11},  // standing C repeats from frame 10
    {206, 7},  // crouching C: frames 3-5 five times
    {210, 10},  // forward B lands into frame 9
    {221, 10},  // throw follow-up lands into frame 9
    {232, 13},  // dash C: frames 9-10 until it lands into 12
    {235, 7},  // dash down C: frames 3-5 five times
    {256, 9},  // rising attacks land into frame 8
    {257, 9},
    {258, 20},  // and 258 into 19 from its second leap
    {300, 9},  // floaters: frames 2-4 during the freeze, 5-7 five times
    {301, 9},
    {302, 9},
    {303, 23},  // leaps land into frame 22
    {304, 23},
    {305, 23},
    {306, 7},  // rushes: frame 5 until the landing
    {307, 7},
    {308, 7},
    {309, 14},  // frames 11-12 four times
    {403, 7},  // bombs: flight 0-2, ground 3-5, burst from 6
    {404, 7},
    {405, 7},
    {410, 8},  // bouncers: four pairs of frames
    {411, 8},
    {412, 8},
    {422, 2},  // frame 0 flies, 1 on when struck
    {423, 30},  // companion: 27-28 repeat, 29 on it closes
};

// quenla
constexpr Need kQuenla[] = {
    {4, 9},  // jumps take off at frame 3 and loop their last four frames
    {5, 9},
    {6, 9},
    {14, 8},  // air jumps loop their last four frames
    {15, 8},
    {16, 8},
    {96, 11},  // GetUp: hop at frame 3, frames 5-8 loop, 9 the landing
    {163, 8},  // the dash hop repeats frames 4-5 before frame 6
    {164, 8},
    {250, 10},  // grab rushes slow down from frame 8
    {251, 10},
    {252, 10},
    {259, 21},  // rush frames 12-15, then 20
    {260, 15},
    {261, 11},
    {266, 9},  // the landing frame 7, then 8
    {267, 9},
    {268, 13},
    {269, 5},
    {270, 5},
    {271, 15},
    {272, 21},  // leap 4-11, cling 12-15, jump off 16-19, landing 20
    {273, 21},
    {274, 21},
    {275, 20},
    {300, 17},
    {301, 29},
    {302, 34},
    {303, 8},
    {305, 11},
    // The finale: the recovery landing in frame 20 goes on to 21; frames
    // 29-30 repeat only in an entry that reaches frame 31, so a shorter one
    // ends the move at its end.
    {307, 22},
    {308, 13},
    {309, 13},
    {310, 13},
    {311, 19},
    {312, 31},
    {313, 31},
    {401, 11},  // bouncers: the last landing puts them on frame 10
    {402, 11},
    {404, 11},  // the leaping bouncer's leap lasts its animation
};

// dralbe
constexpr Need kDralbe[] = {
    {163, 4},  // the dash loops frames 2-3
    {164, 6},  // the back dash touches down to frame 5
    {203, 9},  // StandC repeats frames 6-7 on entering frame 8
    {208, 5},
    {209, 7},
    {232, 10},  // the hop lands on frame 9
    {250, 8},  // bursts repeat frames 5-6, strikes and casts 3-6
    {251, 8},
    {252, 8},
    {253, 8},
    {254, 8},
    {255, 8},
    {256, 8},
    {258, 8},
    {259, 8},
    {260, 8},
    {261, 8},
    {262, 8},
    {263, 8},
    {264, 8},
    {300, 11},  // the bolt at frame 10
    {303, 17},  // columns: frames 4-9 repeat, renewals below frame 16
    {304, 17},
    {305, 17},
    {306, 10},  // ground waves: frames 6-8 repeat
    {307, 10},
    {308, 10},
    {309, 6},  // the power-up at frame 5
    {312, 10},  // barrages: frames 4-7 repeat, the air forms land from 8
    {313, 10},
    {314, 10},
    {315, 9},
    {316, 9},
    {317, 9},
    {407, 3},  // the gate lets its familiar out at frame 2
    {417, 25},  // the strike aura loops 0-23, then holds 24
    {420, 15},  // ground waves call at frame 14
    {421, 15},
    {422, 15},
    {423, 29},  // the power aura loops 8-27, closes from 28
    {429, 29},  // column segments renew at frame 28, bases at 8
    {430, 9},
    {431, 9},
    {433, 9},  // the dashing familiar dashes from frame 4, fades at 8
    {434, 7},  // the blasting familiar blasts at 5, fades at 6
};

// korrin (its first file)
constexpr Need kKorrin[] = {
    {209, 7},  // strikes at frame 6
    {263, 3},  // as are 263 and 264
    {264, 3},
    {251, 10},  // follow-ups from frame 6, the slams at frame 9
    {252, 3},  // the slams at frame 2
    {306, 3},  // as 252
    {262, 6},  // frames 3 and 4 only after a hit
    {253, 23},  // rush: active 3..10, follow-through 11..18, recovery 19..22
    {254, 23},
    {255, 30},
    {256, 20},  // the item at frame 13, frames 17-18 in the air, landing 19
    {257, 20},
    {258, 20},
    {259, 7},  // the burst at frame 5 (261: 6)
    {260, 7},
    {261, 7},
    {300, 7},  // the quake at frame 6
    {301, 7},
    {302, 7},
    {307, 12},  // the aura at frame 9, frames 9-10 ten times
};

// korrin2: korrin's second file
constexpr Need kKorrinSecondFile[] = {
    {251, 6},  // throws at frame 5
    {256, 20},  // the rising attacks finish here from frame 14
    {257, 20},
    {258, 20},
    {308, 14},  // the hurling supers finish here from frame 13
    {309, 14},
    {310, 14},
};

// EXkorrin
constexpr Need kExkorrin[] = {
    {210, 5},  // the lunge at frame 3, the strike at 4
    {251, 6},  // placements on entering frames 1..5
    {254, 3},  // the break is read in frame 2
    {255, 11},  // the slam at frame 6, the supers from frame 10
    {256, 10},  // the air starts begin at frame 9
    {257, 10},
    {258, 10},
    {259, 7},  // the rocks at frame 6
    {260, 7},
    {261, 9},  // the third burst holds frame 8
    {300, 15},  // strikes at 2, 5, 8, 11 and 14
    {301, 6},  // the blow at frame 5
    {302, 8},  // the flash at tick 60 of frame 6, the throw at 7
};

// pembrall
constexpr Need kPembrall[] = {
    {163, 5},  // the glide takes off entering frame 3, then 3-4 loop
    {164, 6},  // the hop loops 3-4 in the air, lands to frame 5
    {252, 9},  // second shot at frame 8
    {253, 20},  // carry grabs: skid from frame 19; the hop back off the
    {254, 20},  // slammed opponent (frames 12-18) must come down
    {255, 20},
    {258, 9},  // the guard counter lands to frame 8
    {259, 8},  // dives land to frame 7
    {260, 8},
    {261, 8},
    {263, 9},  // the leap lands to frame 8
    {264, 16},  // then the punch at frame 15
    {265, 10},  // air shots land to frame 9
    {266, 10},
    {267, 10},
    {300, 20},
    {301, 20},
    {302, 20},
    {306, 23},  // barrages loop frames 17-21
    {307, 23},
    {308, 23},
    {309, 13},  // super throws loop 10-11 until frame 12
    {311, 13},
    {313, 13},
    {310, 10},  // held aloft in 4-5, slam entering 6, 7-8 loop
    {312, 10},
    {314, 10},
    {315, 14},  // the drop loops 11-12, lands to 13
    {316, 29},  // the pin strikes up to frame 28
    {408, 11},  // barrage figures close from frame 10
    {409, 11},
    {410, 11},
    {411, 11},
    {412, 11},
    {413, 11},
};

// bastrel
constexpr Need kBastrel[] = {
    {4, 6},  // jumps take off at frame 3 and land after frame 4
    {5, 6},
    {6, 6},
    {96, 2},  // GetUp takes a stock at frame 1
    {165, 3},  // air dashes fly off into frame 1 and loop their last two:
    {166, 3},  //   never back to frame 0, which hangs and launches
    {163, 12},  // Dash hops at frame 5, repeats 7-10, lands into 11
    {164, 12},  // BackDash hops at frame 4, repeats 9-10, lands into 11
    {201, 5},  // frames 2 and 3 swap by stock
    {204, 5},
    {205, 5},  // frames 1-4 shorten by stock
    {202, 12},  // the leap repeats frames 6-9, lands into 10
    {203, 15},  // steps at frames 8-10, hop at 14
    {209, 3},
    {214, 11},  // lands into frame 10
    {221, 5},  // the toss at frame 4
    {250, 8},  // the target at frame 3, kicked at frame 6
    {251, 8},
    {252, 8},
    {259, 11},  // +1 stock at frame 10
    {260, 13},  // lands into frame 12
    {261, 17},  // lands into frame 16
    {262, 17},
    {264, 13},  // frames 4-6 thrice, frame 11 cut by stock
    {265, 13},
    {266, 13},
    {268, 9},  // the window at frame 7, back at frame 8
    {269, 9},  // holds frame 7 in the air, lands into 8
    {275, 9},
    {270, 10},  // a charged frame 1, steps at 3-5, hop at 9
    {276, 10},
    {271, 6},  // +1 stock at frame 5
    {272, 4},  // frames 0-3 four times
    {273, 4},
    {277, 4},
    {278, 4},
    {274, 10},  // the throw at frame 7, frame 9 cut by stock
    {300, 6},  // the bomb at frame 4, frame 5 cut by stock
    {301, 6},
    {302, 6},
    {303, 13},  // steers in frames 6-7, falls in 10-11, lands into 12
    {304, 13},
    {305, 13},
    {306, 19},  // frames 11-14 eleven times, burst at 15, runs in 15-18
    {400, 8},  // the booster signals at frame 5, fades at 7
    {401, 8},  // targets fly in frame 5, rebound into 6
    {402, 8},
    {403, 8},
    {406, 6},  // bombs go off in frame 5
    {407, 6},
    {408, 6},
    {409, 12},  // blasts sparkle through frame 11
    {410, 12},
    {411, 12},
    {417, 8},  // the cast-off fades at frame 7
    {427, 4},  // thrown objects fly until they fall through the ground
    {428, 4},
    {429, 4},
};

// woldane
constexpr Need kWoldane[] = {
    {250, 10},  // the trap at frame 9
    {251, 10},
    {265, 8},  // frames 4-6 five times
    {264, 12},  // frames 8-10 three times
    {316, 13},  // the pillar at frame 9
    {417, 41},  // traps: travel 4-36, catch 37-39, fade from 40
    {418, 41},
    {419, 41},
    {420, 41},
    {452, 6},  // frames 3-4 five times
};

// woldaneB
constexpr Need kWoldaneB[] = {
    {250, 18},  // the shot at frame 9, the repeat in 11-17
    {251, 18},
    {264, 8},  // frames 4-6 seven times
    {417, 42},  // shots: hang 4-36, break off 38-40, fade from 41
    {418, 42},
    {419, 41},  // the grabbing shot: travel 4-36, catch 37, fade from 40
    {420, 38},  // rolls on frames 4-36
};

// huvet
constexpr Need kHuvet[] = {
    {163, 7},  // the dash runs from frame 4 and loops its last three
    {250, 8},  // the charge loops 3-5 and releases at 6
    {254, 16},  // specials: passes 13-15, dives in frame 15
    {255, 16},
    {256, 16},
    {257, 16},
    {258, 16},
    {259, 16},
    {260, 16},
    {261, 16},
    {262, 16},
};

// lisquet
constexpr Need kLisquet[] = {
    {4, 8},  // jumps: gravity after frame 6; frame 7 makes them last past 60 ticks
    {5, 8},
    {6, 8},
    {17, 5},
    {18, 5},
    {19, 5},
    {20, 5},
    {163, 8},  // the hop repeats frames 5-6 in the air and lands into 7
    {164, 3},  // the back hop takes off at frame 2 and holds its last frame
    {256, 6},  // rises entering frame 3, then repeats frames 4-5
    {400, 10},  // falling objects: frames 0-7 twice, 8 the drop, 9 landed
    {401, 10},
    {402, 10},
};

// frendal
constexpr Need kFrendal[] = {
    {163, 5},  // the dashes take off at frame 3 and repeat frames 3-4
    {164, 5},
    {203, 9},  // standing C strikes at frame 8
    {250, 10},  // the traps outlast the recognizer's 55 entries, so
    {251, 10},  // one motion lays one trap
    {252, 10},
};

// yelbane
constexpr Need kYelbane[] = {
    {163, 4},  // the run loops frames 2-3
    {164, 4},  // the back hop holds frame 3 until at rest
    {235, 14},  // the hop (frames 2-12, 99 ticks) lands before frame 13
    {401, 9},  // the partner's ready pose waits from frame 8
    {403, 8},  // knocked back: frames 5-6 in the air, 7 the landing
    {404, 13},  // leaps: 9 the take-off, 10-11 in the air, 12 the landing
    {405, 13},
    {406, 13},
    {407, 24},  // double hops: landings into 15 and 23
    {408, 24},
    {409, 24},
    {410, 16},  // rising attacks: 11-14 in the air, 15 the landing
    {411, 16},
    {412, 16},
    {413, 21},  // super rushes land into 20, 23, 26
    {414, 24},
    {415, 27},
};

// kesh: the frames its code names; the air reactions loop 3-10 and jump to
// 11, HopHit to 15; GetUp's frames 1-6 outlast its 50-tick hop.
constexpr Need kKesh[] = {
    {59, 12},
    {60, 12},
    {61, 12},
    {62, 12},
    {63, 12},
    {64, 12},
    {65, 12},
    {66, 12},
    {67, 12},
    {71, 12},
    {82, 16},
    {96, 9},
    {164, 9},
    {205, 6},
    {209, 7},
    {216, 10},
    {221, 8},
    {223, 4},  // the dive at frame 2; its end loops the last two, never to 0
    {234, 6},
    {241, 10},
    {253, 4},
    {254, 7},
    {260, 8},
    {261, 12},
    {262, 12},
    {263, 12},
    {264, 7},
    {265, 14},
    {266, 7},
    {306, 13},
    {307, 13},
    {308, 13},
    {309, 7},
    {310, 7},
    {312, 25},
    {313, 25},
    {314, 25},
    {315, 14},
    {318, 7},
    {323, 13},
    {324, 7},
    {331, 8},  // frames 0-5 well over the rings' last 30 ticks
    {445, 8},
};

// Which files use which rows. A file word is a class's dataName, or
// "korrin2" for korrin's second file.
struct Group {
  std::array<const char*, 12> files;  // up to the first null; none: every class's files
  std::span<const Need> rows;
};

const Group kGroups[] = {
    {{}, kEveryClass},
    {{"torvesk", "dralbe", "woldane", "woldaneB", "huvet", "yelbane", "korrin", "korrin2",
      "EXkorrin"},
     kJumpsLandAfterFrame3},
    {{"torvesk", "dralbe", "woldane", "woldaneB", "huvet", "yelbane", "korrin", "korrin2",
      "EXkorrin", "frendal", "bastrel", "lisquet"},
     kAirJumpsLandAfterFrame3},
    {{"woldane", "woldaneB"}, kWoldanes},
    {{"korrin", "korrin2", "EXkorrin"}, kKorrins},
    {{"korrin2", "EXkorrin"}, kKorrinSecondSet},
    {{"korrin", "korrin2"}, kKorrinObjectsInBothFiles},
    {{"korrin", "EXkorrin"}, kKorrinAndExkorrin},
    {{"pelm"}, kPelm},
    {{"rivosh"}, kRivosh},
    {{"gorvane"}, kGorvane},
    {{"tulk"}, kTulk},
    {{"torvesk"}, kTorvesk},
    {{"seldrin"}, kSeldrin},
    {{"quenla"}, kQuenla},
    {{"dralbe"}, kDralbe},
    {{"korrin"}, kKorrin},
    {{"korrin2"}, kKorrinSecondFile},
    {{"EXkorrin"}, kExkorrin},
    {{"pembrall"}, kPembrall},
    {{"bastrel"}, kBastrel},
    {{"woldane"}, kWoldane},
    {{"woldaneB"}, kWoldaneB},
    {{"huvet"}, kHuvet},
    {{"lisquet"}, kLisquet},
    {{"frendal"}, kFrendal},
    {{"yelbane"}, kYelbane},
    {{"kesh"}, kKesh},
};

}  // namespace

std::span<const FrameNeed> FrameNeeds() {
  static const std::vector<FrameNeed> kRows = [] {
    std::vector<FrameNeed> rows;
    for (const Group& g : kGroups) {
      for (const Need& n : g.rows) {
        if (g.files[0] == nullptr) rows.push_back({nullptr, n.move, n.frames, n.duration});
        for (const char* file : g.files) {
          if (file != nullptr) rows.push_back({file, n.move, n.frames, n.duration});
        }
      }
    }
    return rows;
  }();
  return kRows;
}

bool FrameNeedApplies(const FrameNeed& row, const char* file) {
  return row.dir == nullptr || (file != nullptr && std::strcmp(row.dir, file) == 0);
}
