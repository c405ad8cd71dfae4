#pragma once
// Frame-step helpers of the move state machines. A move reads the duration
// D of its current frame and its frame count N once at the start of the tick
// (MoveTick); every step of that tick compares with these two values, also
// after the move changed `moveNumber` or `frame`.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/character_base.h"

// What one UpdateMove (or one object's behaviour) reads before its case runs.
struct MoveTick {
  uint16_t duration = 1;  // D, compared as unsigned 16-bit
  uint16_t frameCount = 1;  // N
  SpawnRecord spawn;  // one record per call, prepared by InitSpawnRecord
  bool noCase = false;  // set when the number had no case and took the default
};

namespace frame_steps {

// What a frame step did.
enum class Stepped : uint8_t {
  Same,  // the frame goes on
  NextFrame,  // `frame` advanced and is still below N
  End,  // `frame` advanced to N or beyond: the move's end action is due
};

inline bool FirstTick(const CharacterBase& f) { return f.frame == 0 && f.frameTimer == 0; }
inline bool FirstTickOf(const CharacterBase& f, int k) {
  return f.frame == k && f.frameTimer == 0;
}

// The second half of a step, for moves that advance `frameTimer` themselves:
// at D the timer restarts and the frame advances.
inline Stepped Roll(CharacterBase& f, const MoveTick& t) {
  if (f.frameTimer < t.duration) return Stepped::Same;
  f.frameTimer = 0;
  ++f.frame;
  return f.frame >= t.frameCount ? Stepped::End : Stepped::NextFrame;
}

// frameTimer += 1, then Roll. The caller runs the end action on End.
inline Stepped Step(CharacterBase& f, const MoveTick& t) {
  ++f.frameTimer;
  return Roll(f, t);
}

// As Step; each frame change also re-arms the attack (`attackResult` = 0)
// when the new frame is below `below` (pass kAlways to re-arm on every one).
constexpr int kAlways = 0x10000;
inline Stepped StepFresh(CharacterBase& f, const MoveTick& t, int below) {
  const Stepped s = Step(f, t);
  if (s != Stepped::Same && f.frame < below) f.attackResult = AttackResult::None;
  return s;
}

// The end actions that keep the move. Stepping back never goes below frame
// 0: a sequence shorter than the step restarts instead.
inline void StepBack(CharacterBase& f, int k) {
  f.frame = static_cast<uint16_t>(f.frame >= k ? f.frame - k : 0);
}
// The step back at the end of a move whose first tick launches it (or stops
// it): never onto that tick again. Data too short for the step loops from
// frame 1, or, with one frame, holds frame 0 past its first tick.
inline void StepBackPastFirstTick(CharacterBase& f, int k, int frameCount) {
  StepBack(f, k);
  if (f.frame != 0) return;
  if (frameCount > 1) {
    f.frame = 1;
  } else {
    f.frameTimer = 1;
  }
}
inline void Loop(CharacterBase& f) { f.frame = 0; }
inline void Hold(CharacterBase& f) { StepBack(f, 1); }
inline void LastTwo(CharacterBase& f) { StepBack(f, 2); }

// The frames a rule waits for, on data that may end sooner: frame k, or the
// last frame of N frames when there is no frame k.
inline int FrameOrLast(int k, int frameCount) { return std::min(k, std::max(frameCount - 1, 0)); }
inline int FrameOrLast(int k, const MoveTick& t) { return FrameOrLast(k, t.frameCount); }
// "After frame k": k, but at most the frame before the last, so that the
// last frame always passes.
inline int AfterOrBeforeLast(int k, const MoveTick& t) {
  return std::min(k, static_cast<int>(t.frameCount) - 2);
}

// The frame a landing test counts after a step: a frame entered and left in
// one tick (a frame of no duration, pinned or stepped into, is shown for one
// update) still counts for that tick, so that a loop of such frames cannot
// step past the frames a landing waits for. `before` is the frame and
// `freshBefore` whether its timer was 0, both just before the step.
inline int FrameForLanding(int before, bool freshBefore, Stepped s, int after) {
  return s != Stepped::Same && freshBefore ? std::max(before, after) : after;
}

// "The duration minus k" as a signed value: a frame of k ticks or less
// gives 0 or less instead of wrapping round as an unsigned 16-bit value.
inline int DurationMinus(const MoveTick& t, int k) { return static_cast<int>(t.duration) - k; }

inline Stepped StepLoop(CharacterBase& f, const MoveTick& t) {
  const Stepped s = Step(f, t);
  if (s == Stepped::End) Loop(f);
  return s;
}
inline Stepped StepHold(CharacterBase& f, const MoveTick& t) {
  const Stepped s = Step(f, t);
  if (s == Stepped::End) Hold(f);
  return s;
}
inline Stepped StepLastTwo(CharacterBase& f, const MoveTick& t) {
  const Stepped s = Step(f, t);
  if (s == Stepped::End) LastTwo(f);
  return s;
}

// The landing test: the height UpdatePosition reaches this tick is the ground.
inline bool Landing(const CharacterBase& f) { return f.y + f.vy >= 0; }
// The strict form a few moves use.
inline bool LandingStrict(const CharacterBase& f) { return f.y + f.vy > 0; }

inline bool Grounded(const CharacterBase& f) { return f.y == 0; }
inline bool Airborne(const CharacterBase& f) { return f.y < 0; }
// Above the ground, neither coming down nor pulled down: a move entered
// without the start that gives its fall (a hit named it, or it took over
// from a move that gave none) would float there for good.
inline bool Floating(const CharacterBase& f) { return f.y < 0 && f.vy <= 0 && f.ay <= 0; }
// A move that waits for its landing gives such a fighter the gravity its
// own start would have given.
inline void FallWhenFloating(CharacterBase& f, double gravity) {
  if (Floating(f)) f.ay = gravity;
}
inline bool HoldingForward(const CharacterBase& f) { return f.inputX == f.facing; }
inline bool HoldingBack(const CharacterBase& f) { return f.inputX == -f.facing; }
inline bool HoldingDown(const CharacterBase& f) { return f.inputY == 1; }
inline bool HoldingUp(const CharacterBase& f) { return f.inputY == -1; }
// `up`, or the next number with forward held, the one after with back
// held: 4/5/6 for the jumps, 14/15/16 for the air jumps.
inline uint16_t ByStick(const CharacterBase& f, uint16_t up) {
  if (HoldingForward(f)) return static_cast<uint16_t>(up + 1);
  if (HoldingBack(f)) return static_cast<uint16_t>(up + 2);
  return up;
}

// A speed brought toward rest by `step`, and to 0 once within 0.1 of it.
inline double BrakeToRest(double v, double step) {
  if (v > 0.1) {
    v -= step;
  } else if (v < -0.1) {
    v += step;
  }
  return v > -0.1 && v < 0.1 ? 0 : v;
}

// Truncation toward zero of a position for spawn records.
inline double Trunc(double v) { return std::trunc(v); }


// The frame step of an object: frameTimer + 1; at D the frame advances and
// the object's attack re-arms (*changed then true). True when the frame
// reached N: the object's end rule is due.
inline bool AdvanceObject(CharacterObject& o, const MoveTick& t, bool* changed = nullptr) {
  ++o.frameTimer;
  if (changed) *changed = false;
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  // A new frame re-arms the hit, but not after a frame of no duration: one
  // shown a single update would re-arm it on every tick, and the object,
  // stopped by each hit's hitstop, would hold the opponent for good.
  if (t.duration > 0) o.attackResult = AttackResult::None;
  if (changed) *changed = true;
  return static_cast<uint16_t>(o.frame) >= t.frameCount;
}

// As AdvanceObject, for an object whose attack is not re-armed at a new
// frame (its attackResult stays until its own code clears it).
inline bool AdvanceObjectKeeping(CharacterObject& o, const MoveTick& t, bool* changed = nullptr) {
  const int32_t result = o.attackResult;
  const bool end = AdvanceObject(o, t, changed);
  o.attackResult = result;
  return end;
}

// An object that walks or flies stays on the stage: beyond 620 or 20 it is
// put back on the bound and stops going sideways.
inline void StopAtWalls(CharacterObject& o) {
  if (o.x > 620) {
    o.x = 620;
    o.vx = 0;
  }
  if (o.x < 20) {
    o.x = 20;
    o.vx = 0;
  }
}

// The same tests and end action for an object.
inline bool FirstTick(const CharacterObject& o) { return o.frame == 0 && o.frameTimer == 0; }
inline bool FirstTickOf(const CharacterObject& o, int k) {
  return o.frame == k && o.frameTimer == 0;
}
inline void LastTwo(CharacterObject& o) {
  o.frame = static_cast<int16_t>(o.frame >= 2 ? o.frame - 2 : 0);
}

// The object's frame reached N: its end rule is due (after rules that
// rewrote the frame at its change).
inline bool ObjectEnded(const CharacterObject& o, const MoveTick& t) {
  return static_cast<uint16_t>(o.frame) >= t.frameCount;
}

}  // namespace frame_steps
