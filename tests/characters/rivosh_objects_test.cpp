// rivosh's objects and the moves that send them: where the summons come in,
// how the figure supers hold their pose until the figure lets it go, and
// that every way a large object leaves gives `projectileState` back.
#include <gtest/gtest.h>

#include <set>

#include "tests/characters/rivosh_fixture.h"

namespace {

using rivosh_fixture::RivoshArena;
namespace M = MoveNumber;
namespace R = RivoshMove;
namespace O = RivoshObject;

// A tick as the battle runs it for this fighter: moves, objects, motion, and
// the opponent's timers that count this fighter's freeze down.
void Full(RivoshArena& a, int n = 1) {
  for (int i = 0; i < n; ++i) {
    a.r.soundRequest = kNoSound;
    a.r.UpdateMove();
    a.r.UpdateObjects();
    a.r.UpdatePosition();
    a.other().UpdateTimers();
  }
}

// The slot of the live object `m`, or -1.
int Find(const RivoshCharacter& f, int16_t m) {
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == m) return i;
  }
  return -1;
}

int LiveObjects(const RivoshCharacter& f) {
  int n = 0;
  for (int i = 0; i < kObjectSlots; ++i) n += f.objectActive[i] ? 1 : 0;
  return n;
}

// Every object with enough frames for its rules.
void ObjectFrames(RivoshArena& a) {
  const int frames[][2] = {{O::Runner, 4},  {O::Tumble, 7},   {O::Piece, 3},
                           {O::Retreat, 4}, {O::Glider, 4},   {O::Walker, 5},
                           {O::CloseAttack, 4}, {O::Figure1, 22}, {O::Figure2, 29},
                           {O::Figure3, 24}};
  for (const auto& f : frames) a.Frames(static_cast<uint16_t>(f[0]), f[1], 4);
  a.Frames(O::HoldMarker, 1, 4);
  a.game->viewRect = Rect{100, 0, 420, 240};
}

TEST(RivoshSummons, ComeInAtTheEdgeOfTheView) {
  struct Case {
    uint16_t move;
    double x, opponentX;
    int8_t facing;
    double objectX, objectY;
    int8_t objectFacing;
  };
  const Case cases[] = {
      // midpoint 500 (> 480), 300 (middle), 100 (< 160)
      {R::SummonGlider, 450, 550, 1, 280, -80, 1},
      {R::SummonGlider, 350, 250, -1, 460, -80, -1},
      {R::SummonGlider, 550, 450, -1, 680, -80, -1},
      {R::SummonWalker, 50, 150, 1, -40, 0, 1},
      {R::SummonWalker, 150, 50, -1, 360, 0, -1},
      {R::SummonWalker, 250, 351, 1, 140.5, 0, 1},  // trunc(601) / 2 = 300
      {R::SummonRunner, 450, 550, 1, 680, 0, -1},
      {R::SummonRunner, 550, 450, -1, 280, 0, 1},
      {R::SummonRunner, 50, 150, 1, 360, 0, -1},
      {R::SummonRunner, 150, 50, -1, -40, 0, 1},
      {R::SummonRunner, 250, 350, 1, 460, 0, -1},
  };
  for (const Case& c : cases) {
    RivoshArena a;
    RivoshCharacter& f = a.r;
    a.Frames(c.move, 3, 40);
    f.x = c.x;
    f.facing = c.facing;
    a.other().x = c.opponentX;
    f.boostGauge = 600;
    a.Start(c.move);
    const int16_t object = c.move == R::SummonGlider   ? O::Glider
                           : c.move == R::SummonWalker ? O::Walker
                                                       : O::Runner;
    // The runner comes on tick 29 of frame 0, the others at once.
    a.Tick(c.move == R::SummonRunner ? 29 : 0);
    EXPECT_EQ(Find(f, object), -1) << c.move;
    a.Tick();
    const int s = Find(f, object);
    ASSERT_GE(s, 0) << c.move << " " << c.x;
    EXPECT_DOUBLE_EQ(f.objects[s].x, c.objectX) << c.move << " " << c.x;
    EXPECT_DOUBLE_EQ(f.objects[s].y, c.objectY);
    EXPECT_EQ(f.objects[s].facing, c.objectFacing);
    EXPECT_EQ(f.objectId[s], 1);
    EXPECT_EQ(f.objects[s].drawShadow, 1);
    EXPECT_EQ(f.projectileState, 1);
    a.Tick(100);
    EXPECT_EQ(LiveObjects(f), 1) << "one summon per move";
  }
}

TEST(RivoshSummons, RunnerHitBeforeItsTick29PaysButSendsNothing) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  a.Frames(R::SummonRunner, 3, 40);
  a.Frames(M::StandHitLight, 3, 10);
  f.boostGauge = 600;
  a.Start(R::SummonRunner);
  a.Tick(20);
  EXPECT_DOUBLE_EQ(f.boostGauge, 100);
  a.Start(M::StandHitLight);  // the hit of the battle
  a.Tick(40);
  EXPECT_EQ(LiveObjects(f), 0);
  EXPECT_EQ(f.projectileState, 0);
}

struct FigureRun {
  bool heldPose = false;  // the super went back from frame 10 to 6
  int releasedAtRepeat = -1;  // objectVarB when the pose was let go
  int superEndedAfterRelease = -1;  // ticks
  bool superEndedWhileHeld = false;
  bool clearedAtTheEnd = false;
};

FigureRun RunFigureSuper(uint16_t move, int16_t object, bool knockOff) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  ObjectFrames(a);
  a.Frames(move, 11, 3);
  f.superMeter = 3000;
  a.Start(move);
  FigureRun run;
  int released = -1;
  bool sent = false;
  uint16_t lastFrame = 0;
  for (int t = 0; t < 6000 && !run.clearedAtTheEnd; ++t) {
    Full(a);
    const int s = Find(f, object);
    if (f.moveNumber == move && lastFrame == 9 && f.frame == 6) run.heldPose = true;
    lastFrame = f.frame;
    if (knockOff && s >= 0 && f.objects[s].frame >= 6) {
      f.objects[s].attackResult = AttackResult::HitObject;  // the opponent's attack
    }
    if (released < 0 && f.projectileState == 1) {
      released = t;
      run.releasedAtRepeat = s >= 0 ? f.objectVarB[s] : -2;
    }
    if (f.moveNumber != move && run.superEndedAfterRelease < 0 && !run.superEndedWhileHeld) {
      if (released >= 0) {
        run.superEndedAfterRelease = t - released;
      } else {
        run.superEndedWhileHeld = true;
      }
    }
    sent = sent || s >= 0;
    run.clearedAtTheEnd = sent && f.projectileState == 0 && LiveObjects(f) == 0;
  }
  return run;
}

TEST(RivoshFigures, Super306HoldsItsPoseUntilTheLastRepeat) {
  const FigureRun run = RunFigureSuper(R::FigureSuper1, O::Figure1, false);
  EXPECT_TRUE(run.heldPose);
  EXPECT_EQ(run.releasedAtRepeat, 3);  // frames 5..11 played four times
  EXPECT_GE(run.superEndedAfterRelease, 0);
  EXPECT_LE(run.superEndedAfterRelease, 20);
  EXPECT_TRUE(run.clearedAtTheEnd);
}

TEST(RivoshFigures, Super308DoesNotWait) {
  const FigureRun run = RunFigureSuper(R::FigureSuper3, O::Figure3, false);
  EXPECT_FALSE(run.heldPose);
  EXPECT_TRUE(run.superEndedWhileHeld);
  EXPECT_TRUE(run.clearedAtTheEnd);
}

TEST(RivoshFigures, AKnockedOffFigureReleasesAtOnce) {
  const FigureRun run = RunFigureSuper(R::FigureSuper2, O::Figure2, true);
  EXPECT_TRUE(run.heldPose);
  EXPECT_EQ(run.releasedAtRepeat, -2);  // it is a tumble by then, not the figure
  EXPECT_LE(run.superEndedAfterRelease, 20);
  EXPECT_TRUE(run.clearedAtTheEnd);
}

// Every object that holds `projectileState` gives it back, whichever way it goes.
TEST(RivoshObjects, ProjectileStateComesBackToZeroOnEveryExit) {
  struct Case {
    const char* name;
    int16_t object;
    double x, y;
    int8_t facing;
    double opponentX;
    bool knockedOff;
    int16_t passesThrough;  // a behaviour it must pass through (0: none)
  };
  const Case cases[] = {
      {"runner leaves", O::Runner, 100, 0, -1, 2000, false, 0},
      {"runner knocked off", O::Runner, 300, 0, -1, 2000, true, O::Piece},
      {"glider leaves", O::Glider, 700, -80, 1, 2000, false, 0},
      {"glider knocked off", O::Glider, 300, -80, 1, 2000, true, O::Tumble},
      {"walker walks off", O::Walker, 300, 0, 1, 2000, false, O::Retreat},
      {"walker meets the opponent", O::Walker, 300, 0, 1, 340, false, O::CloseAttack},
      {"walker knocked off", O::Walker, 300, 0, 1, 2000, true, O::Tumble},
      {"figure 417 leaves", O::Figure1, 0, -320, 1, 2000, false, 0},
      {"figure 418 knocked off", O::Figure2, 0, -320, 1, 2000, true, O::Retreat},
      {"figure 419 rises away", O::Figure3, 0, -320, 1, 2000, false, 0},
      {"figure 419 knocked off", O::Figure3, 0, -320, 1, 2000, true, O::Retreat},
  };
  for (const Case& c : cases) {
    RivoshArena a;
    RivoshCharacter& f = a.r;
    ObjectFrames(a);
    a.other().x = c.opponentX;
    f.projectileState = 1;
    a.Object(c.object, c.x, c.y, 0, 0, c.facing);
    a.game->viewRect = Rect{100, 0, 420, 240};
    if (c.knockedOff) f.objects[a.slot].attackResult = AttackResult::Clashed;
    bool passed = c.passesThrough == 0;
    int t = 0;
    for (; t < 6000 && (f.projectileState != 0 || LiveObjects(f) != 0); ++t) {
      a.ObjectTick();
      passed = passed || Find(f, c.passesThrough) >= 0;
    }
    EXPECT_EQ(f.projectileState, 0) << c.name;
    EXPECT_EQ(LiveObjects(f), 0) << c.name;
    EXPECT_TRUE(passed) << c.name;
  }
}

TEST(RivoshObjects, GliderStaysOutsideWhileTheOwnerIsIn300) {
  for (uint16_t ownerMove : {R::OrbSuper1, R::SummonGlider}) {
    RivoshArena a;
    a.r.moveNumber = ownerMove;
    a.r.projectileState = 1;
    a.Object(O::Glider, 800, -80, 4, 4);
    a.ObjectTick(5);
    EXPECT_EQ(a.Live(), ownerMove == R::OrbSuper1) << ownerMove;
    EXPECT_EQ(a.r.projectileState, ownerMove == R::OrbSuper1 ? 1 : 0);
  }
}

TEST(RivoshObjects, OrbBecomesABoltAndOnlyTheMiddleOneClearsItsResult) {
  RivoshArena a;
  std::set<int16_t> seen;
  for (int i = 0; i < 80; ++i) {
    CharacterObject& o = a.Object(O::Orb, 300, -1001, 4, 30);
    o.attackResult = AttackResult::Hit;
    a.r.UpdateObjects();
    seen.insert(o.moveNumber);
    EXPECT_EQ(o.attackResult, o.moveNumber == O::BoltMiddle ? 0 : AttackResult::Hit);
    EXPECT_EQ(o.y, -1001);
    a.r.RemoveObject(static_cast<int16_t>(a.slot));
  }
  EXPECT_EQ(seen, (std::set<int16_t>{O::BoltNear, O::BoltMiddle, O::BoltFar}));

  // A bolt stops at its own height near the ground line and stands there.
  CharacterObject& bolt = a.Object(O::BoltMiddle, 300, -200, 2, 200);
  while (bolt.frame == 0) a.ObjectTick();
  const double stop = bolt.y;
  const int height = a.r.objectVarA[a.slot];
  EXPECT_GE(height, 1);
  EXPECT_LE(height, 19);
  EXPECT_GE(stop, height - 15);
  EXPECT_LT(stop, height - 15 + 8 + 8);
  a.ObjectTick(20);
  EXPECT_EQ(bolt.y, stop);
}

TEST(RivoshObjects, HoldMarkerEndsItsFrameOnlyAtDurationZeroAndGoesWithTheHitstop) {
  RivoshArena a;
  a.other().hitstop = 50;
  CharacterObject& m = a.Object(O::HoldMarker, 300, -100, 3, 5);
  a.ObjectTick(20);
  EXPECT_EQ(m.frame, 0);
  EXPECT_EQ(m.frameTimer, 0);
  a.Sequence(O::HoldMarker, {0, 0, 0});
  a.ObjectTick(2);
  EXPECT_EQ(m.frame, 2);
  a.other().hitstop = 0;
  a.ObjectTick();
  EXPECT_FALSE(a.Live());
}

TEST(RivoshObjects, WaveHitsFiveTimesAtMostAndNeverStops) {
  RivoshArena a;
  CharacterObject& w = a.Object(O::Wave, 300, -50, 26, 2);
  int hits = 0;
  while (a.Live()) {
    a.ObjectTick();
    if (!a.Live()) break;
    EXPECT_GE(w.vx, 0.1);
    // The hit test of the battle: an armed, clear attack connects.
    if (w.attackResult == 0 && w.hitsRemaining > 0) {
      --w.hitsRemaining;
      w.attackResult = AttackResult::Hit;
      ++hits;
    }
  }
  EXPECT_EQ(hits, 5);
}

// The rushing grab: a catch in frame 1 or 2, then a spark and a counted hit
// every 13 ticks of frame 4 and the damage once when frame 5 begins.
TEST(RivoshRushGrab, CountsAHitEvery13TicksAndDamagesOnce) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  a.Sequence(R::RushGrab, {6, 6, 6, 6, 40, 4, 4, 4, 6});
  f.superMeter = 3000;
  f.proration = kFullProration;
  a.Start(R::RushGrab);
  a.Tick(7);
  ASSERT_EQ(f.frame, 1);
  EXPECT_DOUBLE_EQ(f.vx, 0.8);
  f.attackResult = AttackResult::Hit;
  a.Tick();
  EXPECT_EQ(f.frame, 3);
  EXPECT_EQ(a.other().moveNumber, M::Grabbed);
  EXPECT_EQ(a.other().x, f.x);
  const int16_t combo = f.comboCount;
  int16_t sparks = 0;
  while (f.frame <= 4) {
    a.Tick();
    if (f.frame == 4) sparks = static_cast<int16_t>(f.comboCount - combo);
  }
  EXPECT_EQ(sparks, 3);
  EXPECT_EQ(f.comboCount - combo, 4 + 1);  // ticks 0, 13, 26 and 39 of frame 4, the damage
  const int32_t life = a.other().life;
  EXPECT_LT(life, kFullLife);
  EXPECT_EQ(a.other().moveNumber, M::Down);
  int passes = 0;
  while (f.moveNumber == R::RushGrab) {
    EXPECT_EQ(a.other().life, life) << "damage once";
    if (f.frame == 5 && f.frameTimer == 0) ++passes;
    a.Tick();
    if (f.moveNumber == R::RushGrab && f.frame >= 5 && f.frame <= 7) {
      EXPECT_EQ(a.other().frameTimer, 0);
    }
  }
  EXPECT_EQ(passes, 4);  // frames 5-7 four times, the damage only at the first
}

TEST(RivoshRushGrab, AMissedRushGivesUpAfterItsReturns) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  a.Sequence(R::RushGrab, {6, 6, 6, 6, 6, 6, 6, 6, 6});
  a.other().x = 2000;
  f.superMeter = 3000;
  a.Start(R::RushGrab);
  int ticks = 0;
  int passes = 0;
  while (f.moveNumber == R::RushGrab && ticks < 1000) {
    a.Tick();
    ++ticks;
    if (f.frame == 1 && f.frameTimer == 0) ++passes;
  }
  EXPECT_EQ(passes, 15);
  EXPECT_EQ(ticks, 6 + 15 * 12);  // frame 0, then the 15 passes of frames 1-2
  EXPECT_EQ(f.moveNumber, M::Stand);
}

// The air throw holds the opponent by its table and slams it at frame 6;
// the poses it writes keep the opponent's frame, which the frame lookup
// keeps inside the tables.
TEST(RivoshAirThrow, HoldsByTheTableAndSlams) {
  RivoshArena a;
  RivoshCharacter& f = a.r;
  CharacterBase& o = a.other();
  a.Frames(R::AirGrab, 6, 6);
  a.Sequence(R::AirThrow, {6, 6, 6, 6, 400, 6, 6});  // frame 4 lasts the fall
  f.y = -60;
  f.ay = 0.037;
  o.frame = 40;  // a frame index no held pose has
  f.proration = kFullProration;
  a.Start(R::AirGrab);
  f.frame = 2;
  f.attackResult = AttackResult::Hit;
  a.Tick();
  ASSERT_EQ(f.moveNumber, R::AirThrow);
  a.Tick();
  EXPECT_EQ(o.facing, -f.facing);
  const int dx[6] = {0, -21, -20, -15, -12, -19};
  const int dy[6] = {-35, -55, -71, -76, -77, -55};
  const uint16_t pose[6] = {100, 115, 104, 104, 104, 117};
  while (f.frame < 6) {
    const uint16_t held = f.frame;
    f.UpdateMove();
    if (f.frame == held && held < 6) {
      EXPECT_EQ(o.moveNumber, pose[f.frame]) << f.frame;
      EXPECT_DOUBLE_EQ(o.x, f.x + dx[f.frame] * f.facing) << f.frame;
      EXPECT_DOUBLE_EQ(o.y, f.y + dy[f.frame]) << f.frame;
    }
    f.UpdatePosition();
    o.UpdateMove();  // the held opponent's own tick reads its pose
    (void)o.CurrentSpriteFrame();
    (void)o.CurrentFrameRecord();
  }
  EXPECT_EQ(f.y, 0);  // it came down in frame 4
  a.Tick();
  EXPECT_EQ(o.moveNumber, M::AirHitDirect);
  EXPECT_DOUBLE_EQ(o.hitVx, -1.0);
  EXPECT_DOUBLE_EQ(o.hitVy, -3.0);
  EXPECT_LT(o.life, kFullLife);
}

}  // namespace
