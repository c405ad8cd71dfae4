// woldaneB's objects: woldane's flashes, followers, carrier group, ground
// waves, bouncing shots and super scenes, and its own standing, rolling and
// grabbing shots.
#include "characters/woldaneb/woldaneb.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;
namespace BO = WoldaneBObject;
using fs::AdvanceObjectKeeping;
using fs::FirstTickOf;

namespace {

// The carrier hurls the opponent for 800 and keeps it from recovering for
// 120 ticks.
constexpr woldane::ThrowCarry kThrowCarry = {800, 750, 120};

bool OwnerHurtOrHeld(uint16_t m) { return m >= 50 && m <= 149; }

// The owner started a standing shot again.
bool ShotRestarted(const CharacterBase& f) {
  const uint16_t m = f.moveNumber;
  return f.frame == 0 && (m == BM::ShotA || m == BM::ShotB || m == BM::AirShotA ||
                          m == BM::AirShotB);
}

// A shot's break-off: to frame 38 (true: the update ends there).
bool BreakOff(CharacterObject& o, bool cause) {
  if (o.frame >= 38 || !cause) return false;
  o.frame = 38;
  o.frameTimer = 0;
  return true;
}

}  // namespace

bool WoldaneBCharacter::ClassObject(int slot, MoveTick& t) {
  if (woldane::NormalObject(*this, slot, t, kThrowCarry, sharedFacing)) return true;
  if (woldane::GroundObject(*this, slot, t)) return true;
  switch (objects[slot].moveNumber) {
    case BO::ShotA:
    case BO::ShotB:
      ShotObject(slot, t);
      return true;
    case BO::RollingShot:
      RollingShotObject(slot, t);
      return true;
    case BO::GrabShot:
      GrabShotObject(slot, t);
      return true;
    default: {
      woldane::SceneLink scene = Scene();
      return woldane::SceneObject(*this, slot, t, scene);
    }
  }
}

// The standing and rolling shots connect again every sixth frame step.
namespace {
void SixthStepReArm(CharacterObject& o, int32_t& count) {
  if (++count > 5) {
    o.attackResult = AttackResult::None;
    count = 0;
  }
}
}  // namespace

// Frames 0..3 start, 4..36 hang and strike (one more pass when it hangs
// high), 38..40 break off, 41 on fade. Frame 13 of the owner's repeat sets
// it rolling.
void WoldaneBCharacter::ShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool first = o.moveNumber == BO::ShotA;
  if (FirstTickOf(o, 3)) {
    o.vx = o.vy = 0;
    o.hitsRemaining = 5;
  }
  if (o.frame >= 5 && o.frame <= 37 && (moveNumber == BM::ShotA || moveNumber == BM::ShotB) &&
      frame == 13) {
    o.moveNumber = BO::RollingShot;
    o.frame = 0;
    o.frameTimer = 0;
    o.vy = 0;
    o.vx = first ? 3.0 : 3.5;
    o.ax = first ? -0.05 : -0.04;
    o.hitsRemaining = first ? 3 : 5;
    return;
  }
  const bool spent = o.frame >= 4 && o.hitsRemaining == 0;
  if (BreakOff(o, spent || OwnerHurtOrHeld(moveNumber) || ShotRestarted(*this))) return;
  bool changed = false;
  AdvanceObjectKeeping(o, t, &changed);
  if (changed) {
    SixthStepReArm(o, objectVarC[slot]);
    if (o.frame == 37) {
      if (objectVarA[slot] == 0 && o.y < -38) {
        o.frame = 4;
        objectVarA[slot] = 1;
      } else {
        o.vx = 0;
        o.frame = 41;
      }
    }
  }
  if (o.frame >= t.frameCount) Remove(slot);
}

// Rolls on from its start frames, slowing by its ax, and plays out once it
// stands; the owner no longer matters.
void WoldaneBCharacter::RollingShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vx += o.ax;
  if (o.vx < 0) o.vx = 0;
  bool changed = false;
  AdvanceObjectKeeping(o, t, &changed);
  if (changed) {
    SixthStepReArm(o, objectVarC[slot]);
    if (o.frame == 37 && o.vx > 0) o.frame = 4;
  }
  if (o.frame >= t.frameCount) Remove(slot);
}

// A hit stops it at frame 37 and holds the opponent in pose 121 from the
// next update; at its end the opponent drops from 480 px above the owner.
void WoldaneBCharacter::GrabShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase* opp = Opponent();
  if (FirstTickOf(o, 3)) {
    o.vx = 0.35;
    o.hitsRemaining = 1;
  }
  o.vx += 0.008;
  if (o.attackResult == AttackResult::Hit && o.frame < 37) {
    o.frame = 37;
    o.frameTimer = 0;
    o.vx = 0;
    voiceRequest = 12;
    return;
  }
  if (o.attackResult > 1 && o.frame < 37) {  // guarded, clashed
    o.frame = 40;
    o.frameTimer = 0;
    o.vx = 0;
    return;
  }
  if (o.frame == 37 && o.attackResult == AttackResult::Hit) {
    opp->StopMotion();
    opp->moveNumber = 121;
    opp->ResetMoveState();
    o.attackResult = AttackResult::None;
  }
  const bool spent = o.frame >= 4 && o.hitsRemaining == 0;
  if (BreakOff(o, spent || OwnerHurtOrHeld(moveNumber))) return;
  bool changed = false;
  fs::AdvanceObject(o, t, &changed);
  if (changed && o.frame == 37) {
    if (objectVarA[slot] < 6) {
      o.frame = 4;
      ++objectVarA[slot];
    } else {
      o.vx = 0;
      o.frame = 40;
    }
  }
  if (o.frame < t.frameCount) return;
  Remove(slot);
  if (opp->moveNumber != 121) return;
  opp->moveNumber = M::AirHit;
  opp->ResetMoveState();
  opp->StopMotion();
  opp->y = -480;
  opp->x = x;
}
