// lisquet on the shared layer, with animations built in code: the air
// steering, the wake-up, the hops, the move selection, gorvane's recognizer
// on a lisquet, and one-frame sequences of every move and object it plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/lisquet/lisquet.h"
#include "tests/characters/gorvane_shared.h"
#include "tests/characters/history_typing.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace L = LisquetMove;
namespace O = LisquetObject;

// The moves whose held-stick or launch behaviour is tested here. A move started from this list
// needs frames built in code first, so a new air move in a case table must be added here too.
constexpr uint16_t kAirMoves[] = {M::JumpUp,         M::JumpForward,   M::JumpBack,
                                  M::Fall,           L::Float,         M::AirJumpUp,
                                  M::AirJumpForward, M::AirJumpBack,   L::GlideForward,
                                  L::DiveForward,    L::GlideBack,     L::DiveBack};

// Side 0 as a lisquet facing the opponent 200 px to its right, its air
// moves 8 frames of 10 ticks.
LisquetCharacter& Lisquet(Arena& a) {
  LisquetCharacter& f = a.Replace<LisquetCharacter>();
  f.facing = 1;
  // Eight frames of ten ticks make 80 ticks, long enough for the 61-tick stick cases to finish
  // before the animation ends. Frame 2 starts after 20 ticks and frame 3 after 30, which the
  // launch table below relies on.
  for (uint16_t m : kAirMoves) a.Frames(m, 8, 10);
  return f;
}

// `airActions` is the count in `airJumpUsed` before the stick is held and `actionsAfter` the count
// afterwards, so a refused action shows up as an unchanged move and an unchanged count.
struct SteerCase {
  const char* name;
  uint16_t move;
  int8_t stickX, stickY;  // facing right: +1 forward, -1 up
  uint8_t airActions;
  int ticks;
  uint16_t expected;
  uint8_t actionsAfter;
};

TEST(LisquetSteering, HeldStickStartsTheNextAirAction) {
  // Two air actions are the limit, shared by air jumps, glides and dives. From the float with one
  // used, up and forward gives AirJumpForward and a count of 2; from then on up or forward changes
  // nothing. Down still works at two: the dive is refused, but the fighter drops into Fall and the
  // count stays at 2.
  const SteerCase cases[] = {
      {"a jump ignores the stick for 60 ticks", M::JumpForward, 0, -1, 0, 60, M::JumpForward, 0},
      {"and air-jumps in its 61st", M::JumpForward, 0, -1, 0, 61, M::AirJumpUp, 1},
      {"forward held in a jump glides", M::JumpUp, 1, 0, 0, 61, L::GlideForward, 1},
      {"back held in an air jump glides back", M::AirJumpUp, -1, 0, 1, 61, L::GlideBack, 2},
      {"the float steers at once", L::Float, 1, -1, 1, 1, M::AirJumpForward, 2},
      {"and so does the fall", M::Fall, -1, -1, 0, 1, M::AirJumpBack, 1},
      {"a third action is refused", L::Float, 0, -1, 2, 1, L::Float, 2},
      {"nor a third glide", M::Fall, 1, 0, 2, 1, M::Fall, 2},
      {"down and forward dive", L::Float, 1, 1, 0, 1, L::DiveForward, 1},
      {"down and back dive back", M::Fall, -1, 1, 1, 1, L::DiveBack, 2},
      {"down at two actions falls", L::Float, 1, 1, 2, 1, M::Fall, 2},
      {"down alone falls without an action", L::Float, 0, 1, 0, 1, M::Fall, 0},
      {"a neutral float floats on", L::Float, 0, 0, 0, 1, L::Float, 0},
  };
  for (const SteerCase& c : cases) {
    Arena a;
    LisquetCharacter& f = Lisquet(a);
    // Height, count and stick are written after the start, so the first tick sees the row's values
    // whatever starting the move sets up.
    a.Start(c.move);
    // Negative y is above the ground line at 0. The height keeps a landing from ending the move
    // within the longest case.
    f.y = -150;
    f.airJumpUsed = c.airActions;
    f.inputX = c.stickX;
    f.inputY = c.stickY;
    a.Tick(c.ticks);
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
    EXPECT_EQ(f.airJumpUsed, c.actionsAfter) << c.name;
  }
}

TEST(LisquetSteering, DownHeldRestartsTheFallEveryTickWithoutLanding) {
  Arena a;
  LisquetCharacter& f = Lisquet(a);
  a.Start(M::Fall);
  // At 1 px a tick, 20 px are used up in about 20 ticks, so the later part of the 40-tick loop
  // runs with the fighter already at the ground.
  f.y = -20;
  f.vy = 1;
  f.ay = 0.045;
  f.airJumpUsed = 2;
  f.inputY = 1;
  for (int i = 0; i < 40; ++i) {
    a.Tick();
    ASSERT_EQ(f.moveNumber, M::Fall);
    // A fall left alone would count its ten-tick frame upwards; a timer of 0 after the tick shows
    // that the move was started afresh.
    EXPECT_EQ(f.frameTimer, 0);
  }
  EXPECT_EQ(f.y, 0) << "the position update stops it at the ground";
}

TEST(LisquetSteering, FloatCutsTheSpeedOnceAndSinksSlowly) {
  Arena a;
  LisquetCharacter& f = Lisquet(a);
  a.Start(L::Float);
  f.y = -300;
  f.vx = 2.0;
  f.vy = 0.3;
  f.ay = 0.045;
  f.dashMomentum = 1;
  a.Tick();
  // The first tick takes vx from 2.0 to 0.6 and adds one gravity step to vy, 0.3 + 0.045 = 0.345.
  // The second vx check, ten ticks later, proves that the cut is not repeated.
  EXPECT_DOUBLE_EQ(f.vx, 0.6);
  EXPECT_DOUBLE_EQ(f.vy, 0.345);
  EXPECT_EQ(f.dashMomentum, 0);
  a.Tick(10);
  EXPECT_DOUBLE_EQ(f.vx, 0.6);
  // Ten more full gravity steps would give 0.345 + 0.45 = 0.795, so 0.4 shows that the sinking
  // speed is held down.
  EXPECT_DOUBLE_EQ(f.vy, 0.4);
}

// Jumps and air actions: the launch frame, speeds and the gravity they
// add, then the float at the end of their animation.
TEST(LisquetSteering, JumpTableLaunchesAndEndsInTheFloat) {
  struct Case {
    uint16_t move;
    int launchTick;  // first tick of the launch frame
    double vy, vx;  // after the launch tick, its own gravity step included
    double vyNext;  // one tick later
  };
  // AirJumpUp launches at -3.5: its own gravity step makes that -3.455 and the next -3.41. The
  // glides launch at -0.5 but gain just 0.01 a tick (-0.49, then -0.48), although `ay` reads 0.045
  // for them as well. JumpUp keeps -2.5 over both ticks because its gravity has not begun.
  const Case cases[] = {
      {M::JumpUp, 30, -2.5, 0, -2.5},  // gravity only after frame 4
      {M::AirJumpUp, 30, -3.455, 0, -3.41},
      {M::AirJumpBack, 20, -2.455, -1.5, -2.41},
      {L::GlideForward, 30, -0.49, 2.0, -0.48},
      {L::GlideBack, 20, -0.49, -2.0, -0.48},
      {L::DiveBack, 20, -0.455, -1.5, -0.41},
  };
  for (const Case& c : cases) {
    Arena a;
    LisquetCharacter& f = Lisquet(a);
    a.Start(c.move);
    f.y = -200;
    // Both speeds start at a value no row expects, so a launch that added to the old speed, or
    // left it alone, would fail. JumpUp, for instance, must bring vx from 1 to 0.
    f.vx = 1;
    f.vy = 1;
    a.Tick(c.launchTick + 1);
    EXPECT_NEAR(f.vy, c.vy, 1e-12) << c.move;
    EXPECT_DOUBLE_EQ(f.vx, c.vx) << c.move;
    EXPECT_DOUBLE_EQ(f.ay, 0.045) << c.move;
    EXPECT_EQ(f.voiceRequest, 0) << c.move;
    a.Tick();
    EXPECT_NEAR(f.vy, c.vyNext, 1e-12) << c.move;
    // Completes exactly 80 ticks: for a launch at 30 that is 31 + 1 + 48. The move must therefore
    // turn into the float on the last tick of its animation.
    a.Tick(80 - c.launchTick - 2);
    EXPECT_EQ(f.moveNumber, L::Float) << c.move;
  }
}

TEST(LisquetMovement, DownWakesInItsSixtySecondTickUnlessOutOfLife) {
  for (int life : {kFullLife, 0}) {
    Arena a;
    LisquetCharacter& f = Lisquet(a);
    // One frame of 63 ticks ends one tick after the early wake-up in the 62nd, so the two ways out
    // of Down can be told apart.
    a.Frames(M::Down, 1, 63);
    a.Frames(M::GetUp, 3, 10);
    a.Start(M::Down);
    f.life = life;
    f.dashMomentum = 1;
    a.Tick(61);
    ASSERT_EQ(f.moveNumber, M::Down) << life;
    a.Tick();
    if (life > 0) {
      EXPECT_EQ(f.moveNumber, M::GetUp);
      // The wake-up changes the move in the middle of the tick and the frame step that follows
      // already counts for GetUp. Leaving at the animation's end, as the fighter without life
      // does, gives a timer of 0 instead.
      EXPECT_EQ(f.frameTimer, 1) << "Down's frame step runs on GetUp";
      EXPECT_EQ(f.dashMomentum, 0);
    } else {
      EXPECT_EQ(f.moveNumber, M::Down);
      a.Tick();
      EXPECT_EQ(f.moveNumber, M::GetUp) << "at the end of its animation";
      EXPECT_EQ(f.frameTimer, 0);
    }
  }
}

TEST(LisquetMovement, HopLandsHundredTicksAfterTakeOffIntoFrameSevenAndBrakes) {
  Arena a;
  LisquetCharacter& f = Lisquet(a);
  a.Frames(M::Dash, 9, 3);
  a.Start(M::Dash);
  a.Tick(9);  // frames 0-2
  ASSERT_EQ(f.frame, 3);
  a.Tick();  // the take-off
  EXPECT_DOUBLE_EQ(f.vx, 2.0);
  EXPECT_DOUBLE_EQ(f.vy, -1.0);
  EXPECT_EQ(f.voiceRequest, 0);
  for (int i = 1; i < 100; ++i) {
    a.Tick();
    ASSERT_LT(f.y, 0) << "tick " << i;
    // The take-off tick and the next five use up frames 3 and 4 at three ticks each. From then on
    // the hop must stay in frames 5 and 6, however long the flight lasts, and frame 7 is reached
    // by touching down.
    ASSERT_TRUE(f.frame == 5 || f.frame == 6 || i < 6) << "frames 5-6 repeat, tick " << i;
  }
  a.Tick();  // y + vy is 0 in real numbers, a hair above in doubles
  EXPECT_EQ(f.y, 0);
  EXPECT_EQ(f.vy, 0);
  EXPECT_EQ(f.frame, 7);
  EXPECT_EQ(f.frameTimer, 0);
  EXPECT_DOUBLE_EQ(f.vx, 2.0) << "the touch-down ends the tick";
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vx, 1.96);
  a.Tick(5);
  // The brake takes 0.04 a tick: 2.0 - 6 * 0.04 = 1.76. Those six ticks are also the whole of
  // frames 7 and 8, so the dash ends on the last of them with speed left over.
  EXPECT_DOUBLE_EQ(f.vx, 1.76);
  EXPECT_EQ(f.moveNumber, M::Stand) << "at the end of its animation";
}

TEST(LisquetMovement, BackHopLandsInLand) {
  Arena a;
  LisquetCharacter& f = Lisquet(a);
  a.Frames(M::BackDash, 4, 3);
  a.Start(M::BackDash);
  // Frames 0 and 1 take six ticks, so the seventh is the first of frame 2, where the back hop
  // leaves the ground.
  a.Tick(7);
  EXPECT_DOUBLE_EQ(f.vx, -2.0);
  EXPECT_DOUBLE_EQ(f.ay, 0.035);
  int ticks = 0;
  // The limit of 200 keeps a hop that never lands from hanging the test; the move check after the
  // loop then reports it.
  while (f.moveNumber == M::BackDash && ticks < 200) {
    a.Tick();
    ++ticks;
  }
  EXPECT_EQ(f.moveNumber, M::Land);
  EXPECT_EQ(f.y, 0);
  EXPECT_EQ(f.vx, 0);
  EXPECT_EQ(f.soundRequest, kNoSound);
  // The four frames last 12 ticks in all, so more than 50 further ticks are possible only if the
  // last frame is held.
  EXPECT_GT(ticks, 50) << "the held last frame waits for the touch-down";
}

// --- the falling objects ---

// A summon's falling object (400) with frame 8 lasting `dropTicks`; runs
// the fighter's objects until the impact appears or the object is gone, and
// calls `during` every tick with the object's slot.
struct Fall {
  bool impact = false;
  double objectX = 0;  // the falling object's x when the impact appeared
  double impactX = 0;
  // Starts far above the ground because y grows downwards and the largest value is kept. A result
  // above 0 means that the object passed the ground line.
  double lowestY = -1000;  // the object's greatest y
};
template <typename During>
Fall Summon(int dropTicks, During during) {
  Arena a;
  LisquetCharacter& f = Lisquet(a);
  a.Frames(L::SummonNear, 20, 3);
  // Frames 0 to 7 take 72 ticks. `dropTicks` then decides whether the object reaches the ground
  // within frame 8: 15 ticks are enough, 2 are not.
  a.Sequence(O::FallingNear, {9, 9, 9, 9, 9, 9, 9, 9, dropTicks, 20});
  a.Frames(O::Impact, 4, 3);
  a.Start(L::SummonNear);
  // One tick of the summon is enough to create the object. The fighter's move is not ticked
  // afterwards; the loop below advances objects and positions alone.
  a.Tick();
  Fall r;
  int slot = -1;
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == O::FallingNear) slot = i;
  }
  EXPECT_GE(slot, 0);
  // EXPECT_GE does not stop the function, and ASSERT cannot be used in one that returns a value.
  // Returning here keeps slot -1 from being used as an index.
  if (slot < 0) return r;
  for (int t = 0; t < 400 && f.objectActive[slot]; ++t) {
    // Runs before the object update, so a change to the fighter or the object already counts in
    // the same tick.
    during(f, f.objects[slot]);
    f.UpdateObjects();
    f.UpdatePosition();
    if (f.objectActive[slot]) r.lowestY = std::max(r.lowestY, f.objects[slot].y);
    for (int i = 0; i < kObjectSlots; ++i) {
      // The first impact is the one recorded, with both positions taken in the tick it appears,
      // before the falling object can move on.
      if (f.objectActive[i] && f.objects[i].moveNumber == O::Impact && !r.impact) {
        r.impact = true;
        r.objectX = f.objects[slot].x;
        r.impactX = f.objects[i].x;
      }
    }
  }
  return r;
}

TEST(LisquetObjects, ImpactSideFollowsTheFacingAtTheLandingTick) {
  const Fall r = Summon(15, [](LisquetCharacter& f, CharacterObject&) { f.facing = -1; });
  ASSERT_TRUE(r.impact);
  // The object was created while the fighter faced right, yet the impact lies 50 px to the left.
  // The object's x is cut to a whole number first: from 250.7 the impact would be at 200.
  EXPECT_EQ(r.impactX, std::trunc(r.objectX) - 50) << "ahead as it faces now";
}

TEST(LisquetObjects, PastFrameEightItLandsWhateverHappensToTheFighter) {
  const Fall r = Summon(15, [](LisquetCharacter& f, CharacterObject& o) {
    // The fighter is put in a hit reaction from the object's frame 8 on, and this is repeated on
    // each of that frame's ticks, so the landing is tested with the summon already broken off.
    if (o.frame == 8) f.moveNumber = M::StandHitLight;
  });
  EXPECT_TRUE(r.impact);
}

TEST(LisquetObjects, FrameEightEndingInTheAirMakesNoImpact) {
  const Fall r = Summon(2, [](LisquetCharacter&, CharacterObject&) {});
  EXPECT_FALSE(r.impact);
  // With two ticks the object is still in the air when frame 8 ends. Frame 9 has no landing of its
  // own, so y runs past 0 and no impact appears.
  EXPECT_GT(r.lowestY, 0) << "it falls on through the ground line";
}

// --- selection ---

using skeleton_fixture::MakeCancellable;

TEST(LisquetSelection, CommandsButtonsHeightAndDistanceStartTheirMoves) {
  struct Case {
    const char* name;
    int16_t command;
    uint8_t buttons;  // bit 0 A .. bit 3 D
    bool down;
    double y;
    double distance;  // opponent x - x
    double boost;
    uint8_t boostActive;
    uint16_t from;
    int32_t result;
    uint16_t expected;
  };
  constexpr uint8_t A = 1, B = 2, C = 4, D = 8;
  // Rows with command 99 test the buttons alone. The limits are exclusive or inclusive as the
  // pairs show: B is the close form below 110 px on either side and the far form from 110, and a
  // boost cancel is refused at 499.9 unless the boost is already active, when 10 is enough.
  const Case cases[] = {
      {"boost cancel at 499.9", 52, 0, false, 0, 100, 499.9, 0, L::StandA, 3, L::StandA},
      {"boost cancel while active", 52, 0, false, 0, 100, 10, 1, L::StandA, 3, M::BoostCancel},
      {"boost cancel in the air", 52, 0, false, -50, 100, 500, 0, L::AirA, 2,
       M::AirBoostCancel},
      {"no boost cancel of a counter", 52, 0, false, 0, 100, 500, 0, L::StandA, 6, L::StandA},
      {"forward-down-down-forward A", 20, 0, false, 0, 100, 0, 0, M::Stand, 0, L::Rising},
      {"... C is the same move", 22, 0, false, 0, 100, 0, 0, M::Stand, 0, L::Rising},
      {"... not in the air", 21, 0, false, -50, 100, 0, 0, M::Fall, 0, M::Fall},
      {"quarter-circle-back A", 30, 0, false, 0, 100, 0, 0, M::Stand, 0, L::SummonNear},
      {"quarter-circle-back B", 31, 0, false, 0, 100, 0, 0, M::Stand, 0, L::SummonMiddle},
      {"quarter-circle-back C", 32, 0, false, 0, 100, 0, 0, M::Stand, 0, L::SummonFar},
      {"... not in the air", 32, 0, false, -50, 100, 0, 0, M::Fall, 0, M::Fall},
      {"quarter-circle-forward A", 10, 0, false, 0, 100, 0, 0, M::Stand, 0, L::ForwardSpecial},
      {"... in the air", 10, 0, false, -50, 100, 0, 0, M::Fall, 0, L::AirForwardSpecial},
      {"ignored code 11 reaches B", 11, B, false, 0, 100, 0, 0, M::Stand, 0, L::CloseStandB},
      {"ignored code 92 starts nothing", 92, 0, false, 0, 100, 0, 0, M::Stand, 0, M::Stand},
      {"up tap is no air jump", 6, 0, false, -50, 100, 0, 0, M::Fall, 0, M::Fall},
      {"B at 109.9", 99, B, false, 0, 109.9, 0, 0, M::Stand, 0, L::CloseStandB},
      {"B at 110", 99, B, false, 0, 110, 0, 0, M::Stand, 0, L::FarStandB},
      {"B at 109.9 behind", 99, B, false, 0, -109.9, 0, 0, M::Stand, 0, L::CloseStandB},
      {"B at 110 behind", 99, B, false, 0, -110, 0, 0, M::Stand, 0, L::FarStandB},
      {"C close is no throw", 99, C, false, 0, 10, 0, 0, M::Stand, 0, L::StandC},
      {"down A", 99, A, true, 0, 100, 0, 0, M::Stand, 0, L::CrouchA},
      {"down C", 99, C, true, 0, 100, 0, 0, M::Stand, 0, L::CrouchC},
      {"air B", 99, B, false, -50, 100, 0, 0, M::Fall, 0, L::AirB},
      {"air A refused ends the call", 99, A | B, false, -50, 100, 0, 0, M::Fall, 0, M::Fall},
      {"D starts nothing", 99, D, false, 0, 100, 0, 0, M::Stand, 0, M::Stand},
      {"tap toward dashes", 1, 0, false, 0, 100, 0, 0, M::Stand, 0, M::Dash},
      {"tap away back-dashes", 0, 0, false, 0, 100, 0, 0, M::Stand, 0, M::BackDash},
      {"no dash in the air", 1, 0, false, -50, 100, 0, 0, M::Fall, 0, M::Fall},
      {"same x: toward the facing side", 1, 0, false, 0, 0, 0, 0, M::Stand, 0, M::Dash},
  };
  for (const Case& c : cases) {
    Arena a;
    LisquetCharacter& f = Lisquet(a);
    // The starting move must allow a cancel. Without this, the rows that expect nothing to start
    // could pass for the wrong reason.
    MakeCancellable(f, c.from);
    // The air A cannot start from the fall; the other air normals can.
    if (c.buttons == (A | B)) f.patternTable[L::AirA].level = -1;
    f.moveNumber = c.from;
    f.attackResult = c.result;
    f.command = c.command;
    // Spreads the bits over the four button slots: A | B is 3, which presses slots 0 and 1.
    for (int b = 0; b < 4; ++b) f.buttonPressed[b] = (c.buttons >> b) & 1;
    // Forward is held in all rows, so the one with C at 10 px shows that even a close C with a
    // direction gives StandC.
    f.inputX = 1;
    f.inputY = c.down ? 1 : 0;
    f.y = c.y;
    f.x = 300;
    a.other().x = 300 + c.distance;
    f.boostGauge = c.boost;
    f.boostActive = c.boostActive;
    // Called directly instead of through a tick, so the command and buttons set above are exactly
    // what the selection reads.
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  }
}

TEST(LisquetSelection, DashesAddMomentumAndATapInTheDashKeepsItsFrame) {
  Arena a;
  LisquetCharacter& f = Lisquet(a);
  MakeCancellable(f, M::Stand);
  MakeCancellable(f, M::Dash);
  a.other().x = f.x + 100;
  f.command = 1;
  f.StartMoveFromInput();
  ASSERT_EQ(f.moveNumber, M::Dash);
  EXPECT_EQ(f.dashMomentum, 1);
  // Marks the dash as under way. A restart would put the frame back to 0, while the second tap
  // should only raise the momentum from 1 to 2.
  f.frame = 2;
  f.frameTimer = 1;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::Dash);
  EXPECT_EQ(f.frame, 2) << "the same dash goes on";
  EXPECT_EQ(f.dashMomentum, 2);

  // A fresh arena, because the first fighter already carries a momentum of 2 and the back dash
  // must be seen to add its 1 from zero.
  Arena b;
  LisquetCharacter& g = Lisquet(b);
  MakeCancellable(g, M::Stand);
  b.other().x = g.x + 100;
  g.command = 0;
  g.StartMoveFromInput();
  ASSERT_EQ(g.moveNumber, M::BackDash);
  EXPECT_EQ(g.dashMomentum, 1);
}

// --- gorvane's recognizer and computer opponent on a lisquet ---

class LisquetScans : public ::testing::TestWithParam<history_typing::ScanCase> {};

TEST_P(LisquetScans, GiveGorvanesCodes) {
  Arena a;
  // The plain class without the built animations is enough here, since the recognizer works on the
  // typed history and the meter.
  LisquetCharacter& f = a.Replace<LisquetCharacter>();
  const history_typing::ScanCase& c = GetParam();
  EXPECT_EQ(history_typing::CommandFor(f, c, [](CharacterBase& g) { g.RecognizeCommand(); }),
            c.expected)
      << c.history << " meter " << c.meter;
}

// The cases and their expected codes come from gorvane's own table, so a change there also changes
// what lisquet must recognize.
INSTANTIATE_TEST_SUITE_P(GorvaneTable, LisquetScans, ::testing::ValuesIn(gorvane_shared::kScanCases));

// --- one-frame sequences ---

// Every move and object lisquet plays, each a single frame: nothing reads or
// steps outside its sequence (the sanitizer build watches), and the moves
// that repeat frames or land into later ones stay in range.
TEST(LisquetOneFrame, MovesAndObjectsRunOnSingleFrames) {
  const uint16_t moves[] = {M::JumpUp,       M::JumpForward,    M::JumpBack,     M::Fall,
                            L::Float,        M::AirJumpUp,      M::AirJumpForward, M::AirJumpBack,
                            L::GlideForward, L::DiveForward,    L::GlideBack,    L::DiveBack,
                            M::Dash,         M::BackDash,       M::Down,         L::StandA,
                            L::CloseStandB,  L::FarStandB,      L::StandC,       L::CrouchA,
                            L::CrouchB,      L::CrouchC,        L::AirA,         L::AirB,
                            L::AirC,         L::ForwardSpecial, L::AirForwardSpecial, L::Rising,
                            L::RisingLanding, L::SummonNear,    L::SummonMiddle, L::SummonFar};
  for (uint16_t m : moves) {
    for (double y : {0.0, -60.0}) {
      Arena a;
      LisquetCharacter& f = a.Replace<LisquetCharacter>();
      // The whole table is filled, not just the move under test, so whatever move or object it
      // leads to is a single one-tick frame as well.
      for (int k = 0; k < kMoveTableSize; ++k) a.Frames(static_cast<uint16_t>(k), 1, 1);
      a.Start(m);
      f.y = y;
      f.ay = 0.045;
      // Gives the dashes the momentum that a tap would have added before starting them.
      if (m == M::Dash || m == M::BackDash) f.dashMomentum = 1;
      // Far longer than the 100-tick hop, so that take-offs, landings and the moves that follow
      // them all get their turn.
      for (int i = 0; i < 400; ++i) {
        a.Tick();
        f.UpdateObjects();
        f.UpdatePosition();
        // The bound is above 1 because a landing writes its frame number directly: the hop goes to
        // frame 7 even when its sequence has frame 0 alone.
        ASSERT_LT(f.frame, 1 + 8) << m;  // at most a landing frame written past the end
      }
      for (int i = 0; i < kObjectSlots; ++i) {
        // A landed falling object's frame 9 at most.
        if (f.objectActive[i]) {
          EXPECT_LE(f.objects[i].frame, 9) << m;
        }
      }
    }
  }
}

}  // namespace
