// rivosh's normal attacks 200..235.
#include "characters/rivosh/rivosh.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace R = RivoshMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

// A dash's speed runs out through the ground attacks at 0.06 a tick.
constexpr double kCarry = 0.06;

// The normals of one shape. 202 and the dash attacks run their own motion
// step first and then their row.
constexpr NormalRow kNormals[] = {
    {.move = R::StandA, .stop = Stop::DashSlide, .slide = kCarry, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3},
    {.move = R::CloseStandB, .stop = Stop::DashSlide, .slide = kCarry,
     .cancel = Cancel::JumpOnConnect, .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 5},
    {.move = R::FarStandB, .armFrame = 2, .meter = 15, .sound = 20, .reArmBelow = 5},
    {.move = R::CrouchA, .stop = Stop::DashSlide, .slide = kCarry, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3, .exit = Exit::StandOrCrouch},
    {.move = R::CrouchC, .stop = Stop::DashSlide, .slide = kCarry, .cancel = Cancel::JumpOnHit,
     .armFrame = 3, .meter = 25, .sound = 20, .reArmBelow = 4, .exit = Exit::StandOrCrouch},
    {.move = R::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 5,
     .sound = 21, .reArmBelow = 3, .exit = Exit::Fall},
    {.move = R::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 13,
     .sound = 20, .reArmBelow = 3, .exit = Exit::Fall},
    {.move = R::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .reArmBelow = 5, .exit = Exit::Fall},
    {.move = R::AirForwardC, .air = true, .cancel = Cancel::AirJump, .armFrame = 3, .meter = 30,
     .sound = 20, .reArmBelow = 5, .exit = Exit::Fall},
    {.move = R::DashA, .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3,
     .exit = Exit::StandNoTurn},
    {.move = R::DashB, .cancel = Cancel::JumpOnConnect, .armFrame = 1, .meter = 20, .sound = 20,
     .hits = 3, .reArmBelow = 5, .exit = Exit::StandNoTurn},
    {.move = R::DashC, .cancel = Cancel::JumpOnConnect, .armFrame = 1, .meter = 20, .sound = 20,
     .reArmBelow = 3, .exit = Exit::StandNoTurn},
    {.move = R::DashDownA, .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3,
     .exit = Exit::CrouchNoTurn},
    {.move = R::DashDownB, .armFrame = 2, .meter = 20, .sound = 20, .reArmBelow = 2,
     .exit = Exit::StandNoTurn},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

}  // namespace

bool RivoshCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case R::FarStandB:
      FarStandBMove(t);
      return true;
    case R::StandC:
      StandCMove(t);
      return true;
    case R::CrouchB:
      CrouchBMove(t);
      return true;
    case R::Throw:
      ThrowMove(t);
      return true;
    case R::ThrowHold:
      ThrowHoldMove(t);
      return true;
    case R::DashA:
    case R::DashB:
    case R::DashC:
    case R::DashDownA:
    case R::DashDownB:
      DashAttackMove(t);
      return true;
    case R::DashDownC:
      RisingDashAttackMove(t);
      return true;
    default:
      break;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

// The jump cancel (hit only) comes inside the dash carry, before the speed
// slides out: on the tick of the cancel the dash speed is left as it was.
void RivoshCharacter::FarStandBMove(MoveTick& t) {
  if (dashMomentum == 0) vx = vy = 0;
  if (JumpCancel(Cancel::JumpOnHit)) return;
  SlideOutDash(kCarry);
  RunNormalRow(t, *FindNormalRow(kNormals, kNormalCount, R::FarStandB));
}

// Nine hits: frames 7..9 play three times, each return re-arming.
void RivoshCharacter::StandCMove(MoveTick& t) {
  SlideOutDash(kCarry);
  if (fs::FirstTickOf(*this, 5)) {
    Swing(35, 20, 9);
    moveVar0 = 2;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 10 && moveVar0 > 0) {
    --moveVar0;
    frame = 7;
  }
  if (frame < 10) attackResult = AttackResult::None;
  if (frame >= t.frameCount) ExitStand();
}

// A slide: the dash speed runs out before frame 3, which pushes on by 1.5
// and then slows by 0.02 a tick.
void RivoshCharacter::CrouchBMove(MoveTick& t) {
  if (frame < 3) {
    if (vx > 0 && dashMomentum == 1) vx -= kCarry;
  } else {
    vx -= 0.02;
    if (vx < 0) vx = 0;
  }
  if (JumpCancel(Cancel::JumpOnConnect)) return;
  if (fs::FirstTickOf(*this, 3)) {
    Swing(13, 20);
    vx += 1.5;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitCrouchOrStand();
}

void RivoshCharacter::ThrowMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  vx = vy = 0;
  dashMomentum = 0;
  if (ThrowCatch(R::ThrowHold, M::Grabbed)) {
    t.spawn.mirror = 0;
    EffectAt(t, 0, fs::Trunc(x) + 17 * facing, fs::Trunc(y) - 54, DrawMode::Additive, 1);
    opp->x = x;
    opp->y = 0;
    // The tick goes on in 221: its frame step counts against the throw's D and N.
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitCrouchOrStand();
}

void RivoshCharacter::ThrowHoldMove(MoveTick& t) {
  if (frame == 0 && frameTimer == 1) {
    hitsRemaining = 1;
    attackResult = AttackResult::None;
  }
  // The opponent's frame and timer stay: the frame lookup keeps them in range.
  if (fs::FirstTickOf(*this, 1)) Opponent()->moveNumber = M::StandHitLight;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitCrouchOrStand();
}

// 230..234 keep the dash speed and slow down; the rest is their row.
void RivoshCharacter::DashAttackMove(MoveTick& t) {
  StartAfterimage(3);
  dashMomentum = 0;
  const uint16_t m = moveNumber;
  if (m == R::DashA || m == R::DashDownA) {
    vx -= 0.06;
    if (fs::FirstTick(*this)) vy = 0;
  } else {
    if (vx > 0) vx -= 0.03;
    if (m == R::DashDownB && fs::FirstTickOf(*this, 2)) vx += 1.2;
  }
  if (vx < 0) vx = 0;
  RunNormalRow(t, *FindNormalRow(kNormals, kNormalCount, m));
}

// 235 rises at frame 3 and strikes in frames 12..14 four times; touching
// the ground before frame 19 goes straight there.
void RivoshCharacter::RisingDashAttackMove(MoveTick& t) {
  StartAfterimage(3);
  dashMomentum = 0;
  if (frame < 3 && vx > 0) vx -= 0.03;
  if (fs::FirstTickOf(*this, 1)) Swing(20, 20, 4);
  if (frame > 3 && frame < 19) {
    vy += ay;
    if (y + vy > 0) {
      frameTimer = 0;
      frame = 19;
      y = 0;
      StopMotion();
      return;
    }
  }
  if (vx < 0) vx = 0;
  if (JumpCancel(Cancel::JumpOnConnect)) return;
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 3) {
    vx = 1.9;
    vy = -1.3;
    ay = 0.032;
  }
  if (frame == 15) {
    attackResult = AttackResult::None;
    if (moveVar0 < 3) {
      ++moveVar0;
      frame = 12;
    }
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}
