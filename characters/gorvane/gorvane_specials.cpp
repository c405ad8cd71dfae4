// gorvane's special moves 250..259.
#include "characters/gorvane/gorvane.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace G = GorvaneMove;
using fs::Stepped;

namespace {

// 257's carry of the caught opponent, on advancing to frames 8-13: its
// place from the fighter (x along facing, y above), and its pose (0: kept).
struct CarryStep {
  uint16_t frame;
  int dx;
  int dy;
  uint16_t pose;
};
constexpr CarryStep kAirCarry[] = {
    {8, 15, -59, 100}, {9, 11, -67, 0}, {10, 0, -64, 0},
    {11, -22, -66, 101}, {12, -16, -59, 0}, {13, -39, -69, 0},
};

// Frames 5-6 of 257 repeat up to this many times while it rises.
constexpr int32_t kAirCatchRepeats = 10;

// The gravity of the plain leaps, which 253 falls on.
constexpr double kLeapGravity = 0.042;

}  // namespace

bool GorvaneCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case G::LeapA:
    case G::LeapB:
      LeapMove(t);
      return true;
    case G::LeapBoost:
      LeapBoostMove(t);
      return true;
    case G::LeapFall:
      LeapFallMove(t);
      return true;
    case G::SlowShot:
    case G::FastShot:
    case G::EmitterThrow:
      ShotMove(t);
      return true;
    case G::AirCatch:
      AirCatchMove(t);
      return true;
    case G::BoostCatch:
      BoostCatchMove(t);
      return true;
    case G::BoostCatchSlams:
      BoostCatchSlamsMove(t);
      return true;
    default:
      return false;
  }
}

// 250, 251: a leap whose fall turns into a dive at frame 13 once it is
// falling fast; it lands into 253 without a reset.
void GorvaneCharacter::LeapMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    if (y == 0) vx = vy = 0;
    superMeter = AddMeter(superMeter, 45);
    hitsRemaining = 0;
    if (y < 0) frame = 2;  // the ground start-up is skipped
  }
  if (fs::FirstTickOf(*this, 2)) {
    if (y == 0) {
      t.spawn.mirror = facing == -1 ? 1 : 0;
      EffectOff(t, 31, 0, 0, DrawMode::Plain, 1);
    }
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 6)) {
    EffectOff(t, 8, 0, 0, DrawMode::Additive, 1);
    vx = 1.4;
    vy = moveNumber == G::LeapB ? -2.7 : -2.1;
    ay = kLeapGravity;
  }
  if (frame > 5 && vy > 0.8 && moveVar0 == 0) {
    frame = 13;
    frameTimer = 0;
    hitsRemaining = 1;
    moveVar0 = 1;
  }
  if (fs::FirstTickOf(*this, 14)) hitsRemaining = 1;
  vy += ay;
  ++frameTimer;
  if (frame > 6 && fs::LandingStrict(*this)) {
    vy = 0;
    y = 0;
    EnterLeapFall();
    return;
  }
  if (fs::Roll(*this, t) == Stepped::Same) return;
  if (frame < 3) attackResult = AttackResult::None;
  if (frame == 13) frame = 7;  // frames 7-12 repeat until the dive
  if (frame == 5 || frame == 14) attackResult = AttackResult::None;
  if (frame >= t.frameCount) StartMove(G::LeapFall);
}

// 252: a boosted leap; a rising attack that connected carries on into a
// second leap at frame 18, one that missed drops into 253 at the top.
void GorvaneCharacter::LeapBoostMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StartAfterimage(3);
    BoostStart(t);
    hitsRemaining = 1;
    vx = vy = ax = 0;
    if (y < 0) frame = 6;
  }
  if (fs::FirstTickOf(*this, 2)) {
    t.spawn.mirror = facing == -1 ? 1 : 0;
    EffectOff(t, 31, 0, 0, DrawMode::Plain, 1);
  }
  if (fs::FirstTickOf(*this, 6)) {
    EffectOff(t, 8, 0, 0, DrawMode::Additive, 1);
    vx = 1.2;
    vy = -2.9;
    ay = 0.035;
  }
  if (frame > 5 && vy > 0.2 && moveVar0 == 0) {
    if (hitsRemaining == 1) {
      StartMove(G::LeapFall);
      return;
    }
    frame = 13;
    frameTimer = 0;
    moveVar0 = 1;
  }
  if (fs::FirstTickOf(*this, 18)) {
    vx = 0;
    vy = -2.8;
    soundRequest = 18;
    ObjectOff(t, GorvaneObject::LeapTrail, 0, -20, DrawMode::Additive, 1);
    hitsRemaining = 1;
  }
  vy += ay;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 13) frame = 7;
  if (frame >= t.frameCount) EnterLeapFall();
}

// The leaps' hand-over to 253: no reset, so the attack result and the
// other scratch values stay.
void GorvaneCharacter::EnterLeapFall() {
  moveNumber = G::LeapFall;
  frame = 0;
  frameTimer = 0;
  moveVar0 = 0;
}

// 253: falls with the motion the last move left (frames 0-1 loop), touches
// down into frame 2 and stands at the end.
void GorvaneCharacter::LeapFallMove(MoveTick& t) {
  // Started by a hit in the air, no leap left it any motion.
  fs::FallWhenFloating(*this, kLeapGravity);
  vy += ay;
  if (fs::Landing(*this) && frame < 2 && moveVar0 == 0) {
    y = 0;
    moveVar0 += 1;
    soundRequest = 9;
    frame = 2;
    frameTimer = 0;
    ay = vx = vy = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 2) frame = 0;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 254, 255, 256: the throws of a projectile (406, 407) or of the emitter
// (417). 254 and 256 count as connected from their first advance on.
void GorvaneCharacter::ShotMove(MoveTick& t) {
  struct Shot {
    uint16_t move;
    int16_t object;
    int dx;
    uint8_t sound;
    int meter;
    int32_t resultOnAdvance;
  };
  static constexpr Shot kShots[3] = {
      {G::SlowShot, GorvaneObject::SlowShot, 0, 18, 25, AttackResult::Hit},
      {G::FastShot, GorvaneObject::FastShot, 0, 18, 25, AttackResult::None},
      {G::EmitterThrow, GorvaneObject::Emitter, 20, kNoSound, 15, AttackResult::Hit},
  };
  const Shot& s = kShots[moveNumber - G::SlowShot];
  vx = vy = 0;
  dashMomentum = 0;
  if (moveNumber == G::EmitterThrow && fs::FirstTick(*this)) {
    StartAfterimage(3);
    BoostStart(t);
  }
  if (fs::FirstTickOf(*this, 3)) {
    ObjectOff(t, s.object, s.dx, 0, DrawMode::Additive, 1);
    if (s.sound != kNoSound) soundRequest = s.sound;
    superMeter = AddMeter(superMeter, s.meter);
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = s.resultOnAdvance;
  if (frame < t.frameCount) return;
  StartMove(M::Stand);
  FaceOpponent();
}

// 257: leaps and catches an airborne opponent in frames 5-6 while high
// enough, carries it through frames 7-13 and throws it down.
void GorvaneCharacter::AirCatchMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  dashMomentum = 0;
  if (y >= 0) hitsRemaining = 0;
  if (frame > 6) attackResult = AttackResult::Hit;
  if (fs::FirstTick(*this)) {
    vx = vy = 0;
    superMeter = AddMeter(superMeter, 45);
  }
  const bool window = frame == 5 || frame == 6;
  if (window && attackResult == AttackResult::Hit && o->y < 0) {
    TakeHold();
    StopMotion();
    EffectOff(t, 0, 54, -84, DrawMode::Additive, 1);
    frame = 7;
    frameTimer = 0;
    Carry(19, y - 61, 100);
    return;
  }
  if (window && vy > 0 && y < 0) {
    vx = 0;
    StartMove(G::LeapFall);
    return;
  }
  if (fs::FirstTickOf(*this, 5) && moveVar0 == 0) {
    EffectOff(t, 8, 0, 0, DrawMode::Additive, 1);
    vx = 1.4;
    vy = -4.0;
    ay = 0.059;
  }
  vy += ay;
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::None;
  hitsRemaining = y < -40 && o->y < 0 ? 1 : 0;
  if (frame == 7) {
    if (moveVar0 >= kAirCatchRepeats) {
      // The window ran out without a catch: nothing to carry.
      vx = 0;
      StartMove(G::LeapFall);
      return;
    }
    moveVar0 += 1;
    frame = 5;
  }
  for (const CarryStep& c : kAirCarry) {
    if (c.frame != frame) continue;
    if (c.pose == 101) o->facing = static_cast<int8_t>(-facing);
    if (c.frame == 13) {
      o->ResetMoveState();
      o->moveNumber = M::AirHit2;
      o->hitVx = 0.8;
      o->hitVy = -5.0 * proration / 10000;
      o->ay = 0.035;
      // The throw's damage adds no combo hit.
      DealDamage(650, 890);
      --comboCount;
      --shownComboCount;
      o->noAirRecovery = 1;
    }
    Carry(c.dx, y + c.dy, c.pose);
  }
  if (frame < t.frameCount) return;
  facing = static_cast<int8_t>(-facing);
  ay = 0.035;
  StartMove(G::LeapFall);
}

// 258: catches an airborne opponent at frame 4 into 259.
void GorvaneCharacter::BoostCatchMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    BoostStart(t);
    StartAfterimage(3);
    hitsRemaining = 0;
    vx = vy = ax = 0;
  }
  if (frame == 4 && attackResult == AttackResult::Hit) {
    moveVar0 = 0;
    TakeHold();
    ResetMoveState();
    Carry(39, -85, 0);
    EffectOff(t, 0, 36, -41, DrawMode::Additive, 1);
    moveNumber = G::BoostCatchSlams;
    o->moveNumber = M::HeldPose103;
    return;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  hitsRemaining = frame == 4 && o->y < 0 ? 1 : 0;
  attackResult = AttackResult::None;
  if (frame >= t.frameCount) ExitStand();
}

// 259: three slams of 350 and a launch on the fourth pass.
void GorvaneCharacter::BoostCatchSlamsMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (frame < 6) SetCameraBiasY(50, 3);
  if (fs::Step(*this, t) == Stepped::Same) return;
  switch (frame) {
    case 1:
      o->ResetMoveState();
      Carry(35, -98, M::HeldPose103);
      break;
    case 2:
      o->ResetMoveState();
      Carry(33, -98, 0);
      break;
    case 3:
      if (moveVar0 < 3) {
        Carry(33, 0, 0);
        o->facing = static_cast<int8_t>(-facing);
        o->ResetMoveState();
        o->moveNumber = M::KnockdownLandVariant;
        o->knockdownVariant = 1;
        DealDamage(350, 960);
      } else {
        frame = 6;
        o->y = -75;
        o->moveNumber = M::AirHitDirect;
        o->ResetMoveState();
        hitsRemaining = 1;
        attackResult = AttackResult::None;
      }
      break;
    case 6:
      if (moveVar0 < 3) {
        moveVar0 += 1;
        frame = 0;
        Carry(39, -85, M::HeldPose103);
        o->ResetMoveState();
      }
      break;
    default:
      break;
  }
  attackResult = AttackResult::None;
  if (frame >= t.frameCount) ExitStand();
}
