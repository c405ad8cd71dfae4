// pelm's normal attacks 200..221.
#include "characters/pelm/pelm.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
using fs::Stepped;

namespace {

enum class Cancel : uint8_t { None, JumpOnConnect, JumpOnHit, AirJump };
enum class Exit : uint8_t { Stand, CrouchOrStand, Fall };
// What a move adds to the swing: 201's step forward, the effects of 203 and 206.
enum class Extra : uint8_t { None, StepForward, StandCEffect, CrouchCEffect };

// The simple normals share one shape; the table holds what differs.
struct NormalRow {
  uint16_t move;
  bool stopEveryTick;  // vx = vy = 0 before the cancel test
  bool stopFrame0;  // vx = vy = 0 on frame 0 (after the cancel, or before it: frame0First)
  bool frame0First;
  bool air;  // own gravity and the landing test
  Cancel cancel;
  uint8_t swingFrame;
  int16_t meter;
  uint8_t sound;
  uint8_t freshBelow;
  Extra extra;
  Exit exit;
};

constexpr NormalRow kNormals[] = {
    {PelmMove::StandA, true, false, false, false, Cancel::JumpOnConnect, 1, 5, 21, 3, Extra::None,
     Exit::Stand},
    {PelmMove::CloseStandB, false, true, false, false, Cancel::JumpOnConnect, 2, 15, 20, 4,
     Extra::StepForward, Exit::Stand},
    {PelmMove::FarStandB, false, true, false, false, Cancel::JumpOnHit, 1, 15, 20, 4, Extra::None,
     Exit::Stand},
    {PelmMove::StandC, false, true, false, false, Cancel::None, 1, 35, 20, 5, Extra::StandCEffect,
     Exit::Stand},
    {PelmMove::CrouchA, true, false, false, false, Cancel::JumpOnConnect, 1, 5, 21, 3, Extra::None,
     Exit::CrouchOrStand},
    {PelmMove::CrouchB, true, false, false, false, Cancel::JumpOnHit, 2, 13, 20, 5, Extra::None,
     Exit::CrouchOrStand},
    {PelmMove::CrouchC, true, false, false, false, Cancel::None, 3, 25, 20, 6,
     Extra::CrouchCEffect, Exit::CrouchOrStand},
    {PelmMove::AirA, false, false, false, true, Cancel::AirJump, 1, 5, 21, 3, Extra::None,
     Exit::Fall},
    {PelmMove::AirB, false, false, false, true, Cancel::AirJump, 2, 13, 20, 5, Extra::None,
     Exit::Fall},
    {PelmMove::AirC, false, false, false, true, Cancel::AirJump, 3, 30, 20, 5, Extra::None,
     Exit::Fall},
    {PelmMove::ForwardC, false, true, true, false, Cancel::JumpOnHit, 3, 30, 20, 9, Extra::None,
     Exit::Stand},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

}  // namespace

bool PelmCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case PelmMove::ForwardB:
      ForwardBMove(t);
      return true;
    case PelmMove::DiveC:
      DiveMove(t);
      return true;
    case PelmMove::DiveRebound:
      DiveReboundMove(t);
      return true;
    case PelmMove::DiveLanding:
      DiveLandingMove(t);
      return true;
    case PelmMove::Throw:
      ThrowMove(t);
      return true;
    case PelmMove::ThrowHold:
      ThrowHoldMove(t);
      return true;
    default:
      break;
  }
  for (int i = 0; i < kNormalCount; ++i) {
    if (kNormals[i].move == moveNumber) {
      SimpleNormal(t, i);
      return true;
    }
  }
  return false;
}

void PelmCharacter::SimpleNormal(MoveTick& t, int index) {
  const NormalRow& r = kNormals[index];
  if (r.stopEveryTick) vx = vy = 0;
  if (r.stopFrame0 && r.frame0First && fs::FirstTickOf(*this, 0)) vx = vy = 0;
  if (r.air) vy += ay;
  switch (r.cancel) {
    case Cancel::JumpOnConnect:
      if (JumpCancel(false)) return;
      break;
    case Cancel::JumpOnHit:
      if (JumpCancel(true)) return;
      break;
    case Cancel::AirJump:
      if (AirJumpCancel()) return;
      break;
    case Cancel::None:
      break;
  }
  if (r.stopFrame0 && !r.frame0First && fs::FirstTickOf(*this, 0)) vx = vy = 0;
  switch (r.extra) {
    case Extra::StepForward:
      if (fs::FirstTickOf(*this, 1)) vx = 0.5;
      break;
    default:
      break;
  }
  if (fs::FirstTickOf(*this, r.swingFrame)) Swing(r.meter, r.sound);
  switch (r.extra) {
    case Extra::StepForward:
      // pelm steps forward and slows down.
      if (frame >= 2) {
        vx -= 0.02;
        if (vx < 0) vx = 0;
      }
      break;
    case Extra::StandCEffect:
      if (fs::FirstTickOf(*this, 3)) {
        Effect(t, 3, fs::Trunc(x) + 55 * facing, fs::Trunc(y), DrawMode::Additive, 1);
        voiceRequest = 8;
      }
      break;
    case Extra::CrouchCEffect:
      if (fs::FirstTickOf(*this, 4)) {
        t.spawn.sound = 1;
        Effect(t, 0, fs::Trunc(x) + 70 * facing, fs::Trunc(y) - 10, DrawMode::Additive, 1);
      }
      break;
    default:
      break;
  }
  if (r.air && fs::Landing(*this)) {
    y = 0;
    StartMove(M::Land);
    return;
  }
  if (fs::StepFresh(*this, t, r.freshBelow) != Stepped::End) return;
  switch (r.exit) {
    case Exit::Stand:
      ExitStand();
      break;
    case Exit::CrouchOrStand:
      ExitCrouchOrStand();
      break;
    case Exit::Fall:
      ExitFall();
      break;
  }
}

void PelmCharacter::ForwardBMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) vx = vy = 0;
  if (fs::FirstTickOf(*this, 1)) {
    vx = 1.4;
    vy = -1.5;
    ay = 0.08;
  }
  if (fs::FirstTickOf(*this, 2)) Swing(15, 20);
  if (fs::FirstTickOf(*this, 5)) vx = vy = ay = 0;
  if (frame != 0) vy += ay;
  const Stepped s = fs::StepFresh(*this, t, 6);
  if (s == Stepped::Same) return;
  if (frame == 5) {
    // Frame 4 is held, its duration restarting, until the hop comes down.
    if (fs::Landing(*this)) {
      y = 0;
    } else {
      frame = 4;
    }
  }
  if (frame >= t.frameCount) ExitStand();
}

void PelmCharacter::DiveMove(MoveTick& t) {
  vy += ay;
  if (fs::FirstTick(*this)) {
    Swing(30, 20);
    vx /= 2;
    ay = 0.07;
  }
  if (attackResult >= AttackResult::Guarded) {
    moveNumber = PelmMove::DiveRebound;
    ResetMoveState();
    StopMotion();
    return;
  }
  if (fs::Landing(*this)) {
    y = 0;
    StopMotion();
    vy = 0;
    ShakeScreen(3, 0);
    t.spawn.sound = 7;
    Effect(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
    soundRequest = 7;
    StartMove(PelmMove::DiveLanding);
    return;
  }
  // The last two frames repeat until the dive connects or lands.
  fs::StepFresh(*this, t, fs::kAlways);
  if (frame >= t.frameCount) fs::LastTwo(*this);
}

void PelmCharacter::DiveReboundMove(MoveTick& t) {
  ay = 0.042;
  vy += ay;
  if (fs::FirstTick(*this)) {
    vx = -1.0;
    vy = -2.4;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitFall();
}

void PelmCharacter::DiveLandingMove(MoveTick& t) {
  vx = vy = 0;
  if (fs::FirstTick(*this)) {
    ShakeScreen(3, 0);
    t.spawn.sound = 7;
    Effect(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStandUpOrCrouch();
}

void PelmCharacter::ThrowMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  vx = vy = 0;
  // The throw catches only on the first tick of frame 1, and only a grounded opponent.
  hitsRemaining = fs::FirstTickOf(*this, 1) && opp->y == 0 ? 1 : 0;
  if (frame == 1 && attackResult == AttackResult::Hit) {
    vx = vy = 0;
    cornerPushback = 0;
    ResetMoveState();
    opp->ResetMoveState();
    opp->StopMotion();
    moveNumber = PelmMove::ThrowHold;
    opp->moveNumber = 110;
    opp->noAirRecovery = 1;
    Effect(t, 0, fs::Trunc(x) + 41 * facing, fs::Trunc(y) - 44, DrawMode::Additive, 1);
    // The tick goes on in the new move: its frame step counts against the
    // throw's D and N read at the start.
  }
  if (fs::FirstTickOf(*this, 2) && moveNumber == PelmMove::Throw) hitsRemaining = 1;
  if (fs::FirstTickOf(*this, 3) && moveNumber == PelmMove::Throw) {
    t.spawn.sound = 7;
    Effect(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStandUpOrCrouch();
}

void PelmCharacter::ThrowHoldMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (fs::FirstTickOf(*this, 4)) {
    opp->ResetMoveState();
    opp->moveNumber = M::AirHit;
    opp->hitVx = 1.0;
    opp->hitVy = -2.0;
    opp->ay = 0.035;
    opp->y = -59;
    opp->x = x + 15 * facing;
    opp->noAirRecovery = 1;
    // The throw's damage must not count as a combo hit.
    DealDamage(1200, 750);
    --comboCount;
    --shownComboCount;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  switch (frame) {
    case 1:
      opp->moveNumber = 100;
      opp->y = -33;
      opp->x = x + 30 * facing;
      break;
    case 2:
      opp->moveNumber = 104;
      opp->y = -27;
      opp->x = x + 34 * facing;
      break;
    case 3:
      opp->y = -54;
      opp->x = x + 14 * facing;
      break;
    default:
      break;
  }
  if (s == Stepped::End) {
    // pelm falls over herself: AirHit from its frame 2 takes her down.
    moveNumber = M::AirHit;
    FaceOpponent();
    ResetMoveState();
    frame = 2;
    x -= 20 * facing;
  }
}
