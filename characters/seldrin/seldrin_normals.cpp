// seldrin's normal attacks 200..235.
#include "characters/seldrin/seldrin.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace S = SeldrinMove;
namespace O = SeldrinObject;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

// The normals of one shape: rows of the shared interpreter.
constexpr NormalRow kNormals[] = {
    {.move = S::StandA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21, .reArmBelow = 2},
    {.move = S::CloseStandB, .stop = Stop::DashSlide, .slide = 0.03,
     .cancel = Cancel::JumpOnConnect, .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 2},
    {.move = S::FarStandB, .stop = Stop::DashSlide, .slide = 0.03, .armFrame = 3, .meter = 15,
     .sound = 20, .reArmBelow = 2,
     .effect = {.frame = 4, .onEnter = true, .type = O::FarBFlash, .dx = 34, .dy = -31,
                .voice = 0, .object = true}},
    {.move = S::CrouchA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 2, .exit = Exit::StandOrCrouch},
    {.move = S::CrouchB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .reArmBelow = 2, .exit = Exit::StandOrCrouch},
    {.move = S::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 5,
     .sound = 21, .reArmBelow = 2, .exit = Exit::Fall},
    {.move = S::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 13,
     .sound = 20, .reArmBelow = 2, .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The dash attacks that slide out of the dash: arm frame, meter, sound, end.
struct DashAttackRow {
  uint16_t move;
  uint8_t armFrame;
  int16_t meter;
  uint8_t sound;
  uint16_t end;  // unturned
};
constexpr DashAttackRow kDashAttacks[] = {
    {S::DashA, 1, 5, 21, M::Stand},
    {S::DashB, 2, 10, 20, M::Stand},
    {S::DashDownA, 1, 5, 21, M::Crouch},
    {S::DashDownB, 2, 10, 20, M::Crouch},
};

const DashAttackRow* DashAttackOf(uint16_t move) {
  for (const DashAttackRow& r : kDashAttacks) {
    if (r.move == move) return &r;
  }
  return nullptr;
}

}  // namespace

bool SeldrinCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case S::StandC:
      StandCMove(t);
      return true;
    case S::CrouchC:
      CrouchCMove(t);
      return true;
    case S::AirC:
      AirCMove(t);
      return true;
    case S::ForwardB:
      ForwardBMove(t);
      return true;
    case S::Throw:
      ThrowMove(t);
      return true;
    case S::ThrowFollowUp:
      ThrowFollowUpMove(t);
      return true;
    case S::DashA:
    case S::DashB:
    case S::DashC:
    case S::DashDownA:
    case S::DashDownB:
    case S::DashDownC:
      DashAttackMove(t);
      return true;
    default:
      break;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

// Standing C: a new C while frame 10 shows swings again from frame 6, twice
// at most, each repeat worth 15 meter.
void SeldrinCharacter::StandCMove(MoveTick& t) {
  SlideOutDash(0.06);
  if (fs::FirstTick(*this)) hitsRemaining = 1;
  if (frame == 10 && buttonPressed[2] == 1 && moveVar0 < 2) {
    voiceRequest = 0;
    frameTimer = 0;
    frame = 6;
    attackResult = AttackResult::None;
    hitsRemaining = 1;
    superMeter = static_cast<int16_t>(superMeter + 15);
    ++moveVar0;
    ObjectOff(t, O::CSpark, 90, -50, DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, 7) == Stepped::Same) return;
  if (frame == 6) {
    hitsRemaining = 1;
    voiceRequest = 0;
    ObjectOff(t, O::CSpark, 90, -50, DrawMode::Additive, 1);
  }
  if (frame >= t.frameCount) ExitStand();
}

// Crouching C: a slide whose frames 3-5 play five times while it runs out;
// armed once, without hits for the last two passes.
void SeldrinCharacter::CrouchCMove(MoveTick& t) {
  if (frame < 2) SlideOutDash(0.03);
  if (vx > 0) {
    dashMomentum = 0;
    vx -= 0.02;
    if (vx < 0) vx = 0;
  }
  if (fs::FirstTickOf(*this, 2)) Swing(25, 20);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 2) vx = 1.9;
  if (frame == 6 && moveVar0 < 4) {
    frame = 3;
    ++moveVar0;
    if (moveVar0 > 2) hitsRemaining = 0;
  }
  if (frame >= t.frameCount) ExitTo(M::Crouch);
}

// Air C: swings on entering frame 4; a new C after it swings again from
// frame 3 (three swings a jump at most); the last two frames repeat until
// the landing.
void SeldrinCharacter::AirCMove(MoveTick& t) {
  // It rides the jump's fall, which a hit in the air may not have given.
  fs::FallWhenFloating(*this, Skeleton().jumpAy);
  vy += ay;
  if (AirJumpCancel()) return;
  if (frame > 4 && buttonPressed[2] == 1 && moveVar0 < 2) {
    frameTimer = 0;
    frame = 3;
    ++moveVar0;
    attackResult = AttackResult::None;
  }
  if (fs::Landing(*this)) {
    y = 0;
    StartMove(M::Land);
    return;
  }
  if (fs::StepFresh(*this, t, 2) == Stepped::Same) return;
  if (frame == 4) {
    Swing(15, 20);
    voiceRequest = 0;
    ObjectOff(t, O::AirCSpark, 27, -28, DrawMode::Additive, 1);
  }
  if (frame >= t.frameCount) fs::LastTwo(*this);
}

// Forward B: a low hop from frame 3 that lands into frame 9.
void SeldrinCharacter::ForwardBMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
  }
  if (fs::FirstTickOf(*this, 3)) {
    vx = 0.6;
    vy = -1.4;
    ay = 0.036;
  }
  if (fs::FirstTickOf(*this, 6)) Swing(20, 20);
  if (frame > 2) vy += ay;
  if (frame >= 4 && frame <= 8 && fs::LandingStrict(*this)) {
    y = 0;
    StopMotion();
    frameTimer = 0;
    frame = 9;
    return;
  }
  if (fs::StepFresh(*this, t, 2) == Stepped::End) ExitTo(M::Crouch);
}

// The throw connects only from the first tick of frame 1, and only against
// an opponent on the ground.
void SeldrinCharacter::ThrowMove(MoveTick& t) {
  vx = vy = 0;
  dashMomentum = 0;
  if (ThrowCatch(S::ThrowFollowUp, M::Grabbed)) {
    EffectOff(t, 0, 25, -51, DrawMode::Additive, 1);
    // The frame step below runs on 221 with the throw's D and N.
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// The follow-up: the opponent is let go into a light hit at frame 1, then
// a leap that strikes on entering frame 4 and lands into frame 9.
void SeldrinCharacter::ThrowFollowUpMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (fs::FirstTickOf(*this, 1)) {
    opp->ResetMoveState();
    opp->StopMotion();
    opp->moveNumber = M::StandHitLight;
  }
  if (frame > 2) {
    vy += ay;
    vx -= 0.045;
    if (vx < 0) vx = 0;
  }
  if (frame >= 3 && frame <= 8 && fs::LandingStrict(*this)) {
    frame = 9;
    frameTimer = 0;
    y = 0;
    StopMotion();
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 2) {
    vx = 1.5;
    vy = -1.6;
    ay = 0.05;
    Dust(t);
  }
  if (frame == 4) {
    soundRequest = 21;
    hitsRemaining = 1;
    superMeter = static_cast<int16_t>(superMeter + 30);
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void SeldrinCharacter::DashAttackMove(MoveTick& t) {
  dashMomentum = 0;
  StartAfterimage(3);
  if (moveNumber == S::DashC) return DashLeapMove(t);
  if (moveNumber == S::DashDownC) return DashSlideMove(t);
  const DashAttackRow* r = DashAttackOf(moveNumber);
  if (r == nullptr) return;
  if (vx > 0) {
    vx -= 0.03;
  } else {
    vx = 0;
  }
  if (vx < 0) vx = 0;
  if (fs::FirstTick(*this)) vy = 0;
  if (fs::FirstTickOf(*this, r->armFrame)) Swing(r->meter, r->sound);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(r->end);
}

// Dash C: a leap at 0.6 px a tick or more that repeats frames 9-10 until it
// lands into frame 12.
void SeldrinCharacter::DashLeapMove(MoveTick& t) {
  if (fs::FirstTick(*this)) hitsRemaining = 1;
  if (vx > 0) vx -= 0.035;
  if (vx < 0.6) vx = 0.6;
  if (fs::FirstTickOf(*this, 6)) Swing(25, 20);
  if (frame >= 3 && frame <= 10) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      StopMotion();
      frameTimer = 0;
      frame = 12;
      return;
    }
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 3) {
    vx = 2.3;
    vy = -1.2;
    ay = 0.03;
  }
  if (frame == 11) frame = 9;
  if (frame >= t.frameCount) ExitTo(M::Crouch);
}

// Dash down C: frames 3-5 play five times, without hits for the last two.
void SeldrinCharacter::DashSlideMove(MoveTick& t) {
  if (fs::FirstTick(*this)) hitsRemaining = 1;
  if (vx > 0) {
    vx -= 0.01;
  } else {
    vx = 0;
  }
  if (fs::FirstTickOf(*this, 2)) {
    superMeter = static_cast<int16_t>(superMeter + 25);
    soundRequest = 20;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 6 && moveVar0 < 4) {
    frame = 3;
    ++moveVar0;
    if (moveVar0 > 2) hitsRemaining = 0;
  }
  if (frame >= t.frameCount) ExitTo(M::Crouch);
}
