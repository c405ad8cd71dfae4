// Moves whose end loops back, on data shorter than their loop (built past
// the loader, which holds such entries): a loop that comes back to the
// launch on the first tick of frame 0 launches once and the fighter comes
// down. And the attached-effect reaction lands in whatever frame it touches
// down, however many frames its data has.
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/kesh/kesh.h"
#include "characters/lisquet/lisquet.h"
#include "characters/seldrin/seldrin.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
using skeleton_fixture::Probe;
namespace M = MoveNumber;

template <typename T>
CharacterBase& Make(Arena& a) {
  return a.Replace<T>();
}

struct Loop {
  const char* name;
  CharacterBase& (*make)(Arena&);
  uint16_t move;
  int frames;
  double y;  // the start height
};

// Starts the case's move as a hit launches it: its entry cut to the case's
// frames of `duration` units each, the fighter at the case's height.
CharacterBase& Launch(Arena& a, const Loop& c, int duration) {
  CharacterBase& f = c.make(a);
  a.Frames(c.move, c.frames, duration);
  f.moveNumber = c.move;
  f.ResetMoveState();
  f.hitVx = -0.5;
  f.hitVy = -1;
  f.y = c.y;
  f.vx = f.vy = 0;
  return f;
}

TEST(LoopLanding, ALoopBackToTheLaunchLaunchesOnce) {
  const Loop cases[] = {
      {"kesh's air reaction 59 on two frames", Make<KeshCharacter>, M::AirHit, 2, -30},
      {"kesh's air reaction 63 on two frames", Make<KeshCharacter>, M::AirHit4, 2, -30},
      {"kesh's air reaction 61 on one frame", Make<KeshCharacter>, 61, 1, -30},
      {"seldrin's air recovery on two frames", Make<SeldrinCharacter>, M::AirRecoverForward, 2,
       -30},
      {"seldrin's air recovery on one frame", Make<SeldrinCharacter>, M::AirRecoverBack, 1, -30},
      {"lisquet's back hop on one frame", Make<LisquetCharacter>, M::BackDash, 1, 0},
  };
  for (const Loop& c : cases) {
    Arena a;
    CharacterBase& f = Launch(a, c, 6);
    double highest = 0;
    int ticks = 0;
    for (; ticks < 3000 && (f.moveNumber == c.move || f.y < 0); ++ticks) {
      a.Tick();
      highest = std::min(highest, f.y);
    }
    EXPECT_LT(ticks, 3000) << c.name << ": still in " << f.moveNumber << " at y " << f.y;
    EXPECT_EQ(f.y, 0) << c.name;
    EXPECT_GT(highest, -150) << c.name << ": it never climbs away";
  }
}

// Frames of no duration (each shown one update): the shared air reactions
// and the hop hit still come down and land, whether their loop pins a frame
// (the shared skeleton) or not (kesh), on the frames their rows hold and on
// one more.
TEST(LoopLanding, ReactionsLandOnFramesOfOneUpdate) {
  const Loop cases[] = {
      {"59", Make<Probe>, M::AirHit, 3, -30},
      {"60", Make<Probe>, M::AirHit2, 3, -30},
      {"61", Make<Probe>, M::AirHit3, 4, -30},
      {"62", Make<Probe>, M::AirHit4, 3, -30},
      {"63", Make<Probe>, M::AirHitDirect, 3, -30},
      {"71", Make<Probe>, M::HeavyAirHit, 3, -30},
      {"82", Make<Probe>, M::HopHit, 6, 0},
      {"82 on 7", Make<Probe>, M::HopHit, 7, 0},
      {"kesh 59", Make<KeshCharacter>, M::AirHit, 12, -30},
      {"kesh 82", Make<KeshCharacter>, M::HopHit, 16, 0},
  };
  for (const Loop& c : cases) {
    Arena a;
    CharacterBase& f = Launch(a, c, 0);
    int ticks = 0;
    for (; ticks < 3000 && f.moveNumber == c.move; ++ticks) a.Tick();
    EXPECT_LT(ticks, 3000) << c.name << ": still in frame " << f.frame << " at y " << f.y
                           << ", vy " << f.vy;
    EXPECT_EQ(f.y, 0) << c.name;
  }
}

// The attached-effect reaction (81) lands from frame 1 on: with three or
// more frames a flight longer than its first two frames comes down in the
// held last frame.
TEST(LoopLanding, TheAttachedEffectReactionLandsInAnyFrame) {
  for (int frames : {1, 2, 3, 6}) {
    Arena a;
    a.Frames(M::AirHitEffect, frames, 2);
    a.Start(M::AirHitEffect);
    a.me().hitVx = -0.5;
    a.me().hitVy = -1;
    a.me().y = -30;
    a.me().vy = 0;
    const int ticks = a.TicksIn(M::AirHitEffect, 3000);
    EXPECT_LT(ticks, 3000) << frames;
    EXPECT_EQ(a.me().moveNumber, M::KnockdownLand) << frames;
    EXPECT_EQ(a.me().y, 0) << frames;
  }
}

}  // namespace
