// The shared dash shapes: a class's dash is one of these with its numbers
// (SkeletonParams for the skeleton's own 163..166), or a case of its own.
#include <algorithm>

#include "characters/common/fighter_common.h"

using frame_steps::FirstTick;
using frame_steps::FirstTickOf;
using frame_steps::Stepped;
namespace fs = frame_steps;
namespace M = MoveNumber;

// Runs along the ground at a set speed until a tick limit stops it. moveVar0 and moveVar1 rise
// together; the stick only chooses which limit applies. Counting from zero with releasedLimit 10
// and heldLimit 30, letting go at tick 5 still runs to 10, letting go at tick 20 stops at once,
// and holding on stops at 30.
template <typename S>
void CommonFighterT<S>::RunDashMove(MoveTick& t, const RunDash& d) {
  if (FirstTick(*this)) {
    if (d.afterimage != 0) StartAfterimage(d.afterimage);
    if (d.stopsAtStart) {
      StopMotion();
    } else {
      vy = 0;
      ay = 0;
    }
  }
  // A jump has already started another move, so nothing below may touch its speed or frame.
  if (d.jumpOut && JumpFromDash()) return;
  // Outside this range of frames vx is left as it is, which lets a dash wind up or coast.
  if (frame >= d.speedFrom && frame < d.speedBelow) vx = d.speed;
  for (const FrameDrawMode& m : d.drawModes) {
    if (FirstTickOf(*this, m.frame)) drawMode = m.mode;
  }
  dashMomentum = 1;
  if (frame >= fs::FrameOrLast(d.countFrom, t)) {
    ++moveVar0;
    moveVar1 += 1;
  }
  ++frameTimer;
  if (frameTimer >= t.duration) {
    frameTimer = 0;
    ++frame;
    // Comes before the end test, so a wrap placed at the frame count loops the dash instead of
    // ending it.
    if (frame == d.wrapAt) frame = d.wrapTo;
    if (frame >= t.frameCount) {
      if (d.endBack == 0) {
        StartMove(M::Stand);
        return;
      }
      fs::StepBack(*this, d.endBack);
      // A loop that holds no frame the stop is tested in (data longer than
      // the dash's) goes back into them, or the dash would never stop.
      if (d.stopBelow > 0 && frame >= d.stopBelow) frame = static_cast<uint16_t>(d.stopBelow - 1);
      if (d.endEndsTick) return;
    }
  }
  const bool held = inputX == facing;
  // Later frames can't stop the dash through the stick or the limits; only the end of the data or
  // a wrap takes them further.
  if (frame >= d.stopBelow) return;
  if ((held && moveVar1 >= d.heldLimit) || (!held && moveVar0 >= d.releasedLimit)) {
    StartMove(M::DashStop);
    // Set after StartMove, so that nothing done there can replace it.
    if (d.stopDrawMode != kKeepDrawMode) drawMode = d.stopDrawMode;
  }
}

// Gives the hop its launch speeds. Fields whose flag is off keep their present value, and kNoSound
// leaves a request that is already pending alone.
template <typename S>
void CommonFighterT<S>::HopTakeoff(const HopDash& h) {
  if (h.setsVx) vx = h.vx;
  vy = h.vy;
  if (h.setsAy) ay = h.ay;
  if (h.sound != kNoSound) soundRequest = h.sound;
  if (h.voice != kNoSound) voiceRequest = h.voice;
}

// Lands the hop when its next step would reach the ground, and reports whether it did. The caller
// decides from the kind of touch-down whether the tick ends, since only IntoMove has started
// another move.
template <typename S>
bool CommonFighterT<S>::HopTouchDown(const HopDash& h) {
  if (h.touchDown == HopDash::TouchDown::None) return false;
  // Data that ends before the touch-down frames touches down in its last.
  const int from = fs::FrameOrLast(h.touchFrom, CurrentFrameCount());
  if (frame < from || frame > h.touchTo) return false;
  // With touchOnce, moveVar0 is the latch that keeps a hop lying at y = 0 from landing again on
  // later ticks.
  if (h.touchOnce && moveVar0 != 0) return false;
  // Looks one step ahead, with the ground at 0 and the air negative. At y = -5 and vy = 5 the sum
  // is 0: the plain test lands now, the strict one waits until the step would pass the ground.
  if (h.touchStrict ? !(y + vy > 0) : !(y + vy >= 0)) return false;
  switch (h.touchStop) {
    case HopDash::TouchStop::Motion:
      StopMotion();
      break;
    // Leaves ay in place, while the Vertical case also leaves vx and ax, so that the fighter
    // slides on after landing.
    case HopDash::TouchStop::Velocity:
      vx = vy = ax = 0;
      break;
    case HopDash::TouchStop::Vertical:
      vy = 0;
      break;
  }
  // Snaps to the ground, since the step that met the test could have ended below it.
  y = 0;
  if (h.touchSound != kNoSound) soundRequest = h.touchSound;
  if (h.touchDown == HopDash::TouchDown::IntoMove) {
    StartMove(h.touchTarget);
    return true;
  }
  if (h.touchOnce) moveVar0 = 1;
  if (h.touchDown == HopDash::TouchDown::InPlace) return true;
  frameTimer = 0;
  // touchTarget is a frame of the same move here, but a move number in the IntoMove case.
  frame = h.touchTarget;
  return true;
}

// Runs one tick of a hop: start, take-off, brake, gravity, touch-down, then the frame advance. The
// touch-down is tested at one of three places chosen by the parameters, and each place sees a
// different vy or frame.
template <typename S>
void CommonFighterT<S>::HopDashMove(MoveTick& t, const HopDash& h) {
  if (h.afterimage != 0 && (h.afterimageEveryTick || FirstTick(*this))) {
    StartAfterimage(h.afterimage);
  }
  if (h.clearsMomentum) dashMomentum = 0;
  if (FirstTick(*this) && fs::Airborne(*this) && !fs::Landing(*this)) {
    // A hop takes off from the ground: started above it, it could never
    // take off nor touch down, and falls instead.
    StartMove(M::Fall);
    // A fall without downward acceleration would hang in the air.
    if (ay <= 0) ay = kFallGravity;
    return;
  }
  if (FirstTick(*this)) {
    if (h.start == HopDash::Start::Stop) {
      StopMotion();
    } else {
      vx = vy = 0;
    }
  }
  // A hop leaves the ground once, in its last frame when the data ends before
  // the take-off frame; an end that steps back does not launch it again.
  const int takeoff = fs::FrameOrLast(h.takeoffFrame, t);
  if (!h.takeoffOnEnter && FirstTickOf(*this, takeoff) && !fs::Airborne(*this)) HopTakeoff(h);
  // The brake has the opposite sign to vx and is cut off at zero: vx 5 with brake -2 goes 3, 1, 0.
  // Reaching exactly 0 matters, because the rest test below compares with it.
  if (h.brake != 0 && frame >= h.brakeFrom) {
    vx += h.brake;
    if ((h.brake > 0 && vx > 0) || (h.brake < 0 && vx < 0)) vx = 0;
  }
  const bool intoMove = h.touchDown == HopDash::TouchDown::IntoMove;
  const bool anyTick = !h.touchOnAdvance;
  // Tested before gravity, this uses the old vy. At y = -3, vy = 2 and a gravity step of 1 it sees
  // -1 and flies on, while the later test sees 0 and, unless strict, lands one tick sooner.
  if (anyTick && h.touchDownFirst && HopTouchDown(h) && (intoMove || h.touchEndsTick)) return;
  const bool gravity = h.gravity == HopDash::Gravity::Airborne
                           ? y < 0
                           : frame >= fs::FrameOrLast(h.gravityFrom, t) && frame <= h.gravityTo;
  // A gravityStep of 0 means the fighter's own ay is used instead.
  if (gravity) vy += h.gravityStep != 0 ? h.gravityStep : ay;
  if (anyTick && !h.touchDownFirst && HopTouchDown(h) && (intoMove || h.touchEndsTick)) return;
  if (h.restMove != 0xFFFF && frame >= fs::FrameOrLast(h.restFrom, t) && vx == 0 && y == 0) {
    vx = vy = 0;
    StartMove(h.restMove);
    return;
  }
  ++frameTimer;
  if (frameTimer < t.duration) return;
  frameTimer = 0;
  ++frame;
  // This take-off happens in the tick that enters the frame, one tick ahead of the FirstTickOf
  // variant above.
  if (h.takeoffOnEnter && frame == takeoff && !fs::Airborne(*this)) HopTakeoff(h);
  for (const FrameDrawMode& m : h.drawModes) {
    if (frame == m.frame) drawMode = m.mode;
  }
  // Sits ahead of the end test, so a hop can cycle its flight frames until it touches down.
  if (frame == h.airLoopAt) frame = h.airLoopTo;
  if (h.touchOnAdvance && HopTouchDown(h) && intoMove) return;
  if (h.facesAtLastFrame && frame + 1 == t.frameCount) FaceOpponent();
  if (frame < t.frameCount) return;
  switch (h.end) {
    case HopDash::End::Hold:
      // One frame is held past the first tick, which stops the hop.
      fs::StepBackPastFirstTick(*this, 1, t.frameCount);
      break;
    case HopDash::End::Back:
      fs::StepBackPastFirstTick(*this, h.endBack, t.frameCount);
      // The loop stays within the frames that can touch down, or short data
      // would hop again from the ground for good.
      if (h.touchDown != HopDash::TouchDown::None) {
        frame = static_cast<uint16_t>(std::max<int>(frame, fs::FrameOrLast(h.touchFrom, t)));
      }
      break;
    case HopDash::End::Move:
      if (h.endFaces) FaceOpponent();
      // An end in the air (data shorter than the flight) falls on.
      StartEnd(h.endMove);
      break;
  }
}

template <typename S>
void CommonFighterT<S>::FlightTakeoff(MoveTick& t, const FlightDash& f) {
  // The last argument is 1 when direction times facing is -1: a forward flight facing left or a
  // backward one facing right.
  if (f.effect) SpawnEffectHere(t, 31, 0, 0, facing == -f.direction ? 1 : 0);
  vx = f.vx;
  vy = f.vy;
  ay = f.ay;
  if (f.sound != kNoSound) soundRequest = f.sound;
}

// Flies until a stick limit turns it into a fall. The three take-off timings differ in more than
// the tick: FrameStart launches before gravity is added, the other two after it. With vy = -8 and
// ay = 1 the launch tick ends at -7 for FrameStart and at -8 for the others.
template <typename S>
void CommonFighterT<S>::FlightDashMove(MoveTick& t, const FlightDash& f) {
  using Takeoff = FlightDash::Takeoff;
  if (FirstTick(*this)) {
    if (f.afterimage != 0) StartAfterimage(f.afterimage);
    vx = vy = ay = 0;
  }
  if (f.dust[0] != 0 && frameTimer == 0 && frame != 0) DashDust(t, f.direction < 0, f.dust);
  if (f.takeoff == Takeoff::FrameStart && FirstTickOf(*this, f.takeoffFrame) &&
      (!f.takeoffNeedsGround || y == 0)) {
    FlightTakeoff(t, f);
  }
  vy += ay;
  ++frameTimer;
  ++moveVar0;
  moveVar1 += 1;
  // frameTimer has already been raised, so takeoffTick 1 means the first tick of the frame. It has
  // to be read before Roll, which can move on to the next frame.
  if (f.takeoff == Takeoff::AfterCount && frame == f.takeoffFrame &&
      frameTimer == f.takeoffTick) {
    FlightTakeoff(t, f);
  }
  const Stepped s = fs::Roll(*this, t);
  if (s != Stepped::Same && f.takeoff == Takeoff::OnEnter && frame == f.takeoffFrame) {
    FlightTakeoff(t, f);
  }
  if (s == Stepped::End) fs::LastTwo(*this);
  // For a backward flight, holding means pushing the stick away from the facing side.
  const bool held = inputX == f.direction * facing;
  // Turns moveVar0 from a count of all ticks into the ticks since the stick was last held.
  if (f.holdResetsReleased && held) moveVar0 = 0;
  // When heldLimit does not need the hold, it caps the flight whatever the stick does.
  if (((held || !f.heldLimitNeedsHold) && moveVar1 >= f.heldLimit) ||
      (!held && moveVar0 >= f.releasedLimit)) {
    StartMove(M::Fall);
    vx = f.fallVx;
    if (f.fallSetsVy) vy = f.fallVy;
    ay = f.fallAy;
  }
}

// Slides with a negative vx that recovery brings back to zero, then stands. From startVx -12 with
// recovery 1, the first tick gives -11 and the twelfth reaches 0. startVx must be negative, or the
// slide ends on its first tick, and recovery positive, or it never ends.
template <typename S>
void CommonFighterT<S>::SlideDashMove(MoveTick& t, const SlideDash& s) {
  if (s.afterimage != 0) StartAfterimage(s.afterimage);
  if (s.clearsMomentum) dashMomentum = 0;
  // moveVar0 marks the start as done. The loops below return to frame 0, and without the mark each
  // return would restore the full speed.
  if (FirstTick(*this) && moveVar0 == 0) {
    vx = s.startVx;
    vy = 0;
    ay = 0;
    moveVar0 = 1;
    if (s.sound != kNoSound) soundRequest = s.sound;
  }
  vx += s.recovery;
  if (vx >= 0) {
    vx = 0;
    vy = 0;
    StartMove(M::Stand);
    return;
  }
  ++frameTimer;
  if (frameTimer < t.duration) return;
  frameTimer = 0;
  ++frame;
  // Repeats the first two frames while the slide is still faster than fastBound, which is negative
  // like vx.
  if (s.fastLoop && frame == 2 && vx < s.fastBound) frame = 0;
  // Falls back to frame 0 when the data is too short to hold endFrame.
  if (frame >= t.frameCount) frame = s.endFrame < t.frameCount ? s.endFrame : 0;
}

// Carries the fighter through the air until the held or released limit, then drops it into a fall.
// The exit kind is returned so that the calling class can add its own reaction after the fall has
// been set up.
template <typename S>
AirDash::Exit CommonFighterT<S>::AirDashMove(MoveTick& t, const AirDash& a) {
  const bool frameStart = FirstTick(*this);
  // moveVar0 rises on every tick and so marks the first pass by itself; moveVar2 does not, and has
  // to be set below.
  const bool veryFirst =
      frameStart && (a.once == AirDash::Once::Var2 ? moveVar2 == 0 : moveVar0 == 0);
  if (veryFirst || (frameStart && a.setUpEveryLoop)) {
    vx = a.vx;
    vy = a.vy;
    if (a.setsAy) ay = a.ay;
    if (a.setsAx) ax = a.ax;
    if (a.afterimage != 0) StartAfterimage(a.afterimage);
  }
  if ((veryFirst || (frameStart && a.soundEveryLoop)) && a.sound != kNoSound) {
    soundRequest = a.sound;
  }
  if (veryFirst && a.once == AirDash::Once::Var2) moveVar2 = 1;
  if (a.dust[0] != 0 && frameTimer == 0) DashDust(t, a.direction < 0, a.dust);
  if (a.tickVx != 0) vx += a.tickVx;
  if (a.tickVy != 0) vy += a.tickVy;
  // Keeps drag from slowing the dash below its least speed in its own direction: with direction -1
  // and minSpeed 4, a vx of -3 becomes -4.
  if (a.minSpeed > 0) {
    if (a.direction > 0 && vx < a.minSpeed) vx = a.minSpeed;
    if (a.direction < 0 && vx > -a.minSpeed) vx = -a.minSpeed;
  }
  // Up is negative, so this limits how fast the dash can rise, not how fast it can sink.
  if (vy < a.minVy) vy = a.minVy;
  ++frameTimer;
  ++moveVar0;
  moveVar1 += 1;
  if (fs::Roll(*this, t) == Stepped::End) {
    if (a.loopsToStart) {
      fs::Loop(*this);
    } else {
      fs::LastTwo(*this);
    }
  }
  // Held::Forward asks for the stick toward the facing side even when the dash itself goes
  // backward.
  const bool held = a.held == AirDash::Held::Forward ? inputX == facing
                                                      : inputX == a.direction * facing;
  AirDash::Exit exit = AirDash::Exit::None;
  if (held && moveVar1 >= a.heldLimit) {
    exit = AirDash::Exit::Held;
  } else if (!held && moveVar0 >= a.releasedLimit) {
    exit = AirDash::Exit::Released;
  }
  if (exit != AirDash::Exit::None) {
    FallKeepingDirection(t, a.fallKeepsVx ? vx : a.fallVx, a.fallAy);
  }
  return exit;
}

// Scatters dust behind a dash from one of two fixed sets of spots. A higher threshold makes a spot
// rarer, and dx is mirrored by facing: -11 becomes 11 when facing is -1.
template <typename S>
void CommonFighterT<S>::DashDust(MoveTick& t, bool backSet, const int16_t objects[2]) {
  struct Spot {
    int piece;  // 0: objects[0], 1: objects[1]
    int threshold;
    double dx;  // times facing
    double dy;
  };
  static constexpr Spot kForward[3] = {{0, 10000, -11, -50}, {1, 20000, -25, -70},
                                       {0, 15000, 6, -80}};
  static constexpr Spot kBack[3] = {{0, 10000, -70, -37}, {1, 15000, -34, -58},
                                    {0, 20000, 24, -46}};
  // Three draws of the battle's object generator, in this order, each
  // spawning when it passes: dust takes ring slots, so it is logic.
  for (const Spot& s : backSet ? kBack : kForward) {
    if (ObjectRandom() > s.threshold) {
      SpawnObjectHere(t, objects[s.piece], s.dx * facing, s.dy, 0);
    }
  }
}

// The member templates are defined in a source file, so other files can link only to the versions
// instantiated here. A member added above needs its line in this list.
#define VDR_DASH_MEMBERS(S)                                                         \
  template void CommonFighterT<S>::RunDashMove(MoveTick&, const RunDash&);          \
  template void CommonFighterT<S>::HopTakeoff(const HopDash&);                      \
  template bool CommonFighterT<S>::HopTouchDown(const HopDash&);                    \
  template void CommonFighterT<S>::HopDashMove(MoveTick&, const HopDash&);          \
  template void CommonFighterT<S>::FlightTakeoff(MoveTick&, const FlightDash&);     \
  template void CommonFighterT<S>::FlightDashMove(MoveTick&, const FlightDash&);    \
  template void CommonFighterT<S>::SlideDashMove(MoveTick&, const SlideDash&);      \
  template AirDash::Exit CommonFighterT<S>::AirDashMove(MoveTick&, const AirDash&); \
  template void CommonFighterT<S>::DashDust(MoveTick&, bool, const int16_t[2]);
// One set for each coordinate type; a class built on another type would need its own line.
VDR_DASH_MEMBERS(int32_t)
VDR_DASH_MEMBERS(double)
#undef VDR_DASH_MEMBERS
