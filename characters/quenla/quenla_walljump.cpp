// quenla's wall jumps 272..274 (a leap to the screen edge, a cling and a
// jump off it), the dives 269..271 a button starts from the jump off, their
// landing 265, and the throw 275 that 273 catches into.
#include <algorithm>

#include "characters/quenla/quenla.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Q = QuenlaMove;
using fs::Stepped;

namespace {

constexpr QuenlaCarryRow kWallCarry[6] = {
    {103, 23, -54, 0}, {103, 15, -70, 0},  {118, -31, -62, 1},
    {117, -34, -34, 1}, {104, -6, -3, -1}, {104, -4, -2, -1},
};

// The stage is 640 px wide; the leap slides 3 px a tick.
constexpr int32_t kWallSlideTicks = 240;

}  // namespace

bool QuenlaCharacter::WallJumpFamily(MoveTick& t) {
  switch (moveNumber) {
    case Q::WallJumpA:
    case Q::WallJumpThrow:
    case Q::WallJumpC:
      WallJumpMove(t);
      return true;
    case Q::DiveA:
    case Q::DiveB:
      DiveMove(t);
      return true;
    case Q::DiveLanding:
      DiveLandingMove(t);
      return true;
    case Q::BounceDive:
      BounceDiveMove(t);
      return true;
    case Q::WallThrow:
      WallThrowMove(t);
      return true;
    default:
      return false;
  }
}

// Frames 0-3 the start-up on the ground, 4-11 the leap (8-11 repeating),
// 12-15 the cling at the screen edge behind the fighter, 16-19 the jump off
// (repeating), 20 on the landing. 274 leaps forward and turns at the wall;
// 273 has no follow-ups and catches in frame 18 instead.
void QuenlaCharacter::WallJumpMove(MoveTick& t) {
  const bool grab = moveNumber == Q::WallJumpThrow;
  const bool turns = moveNumber == Q::WallJumpC;
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 4)) {
    ay = 0.03;
    vy = -2.0;
    vx = turns ? 3.0 : -3.0;
  }
  if (!grab && frame > 15 && frame < 20) {
    if (fs::HoldingForward(*this)) vx += 0.015;
    if (fs::HoldingBack(*this)) vx -= 0.015;
    vx = std::clamp(vx, -2.5, 2.5);
    // A before B before C.
    for (int b = 0; b < 3; ++b) {
      if (buttonPressed[b] != 1) continue;
      ResetMoveState();
      moveNumber = static_cast<uint16_t>(Q::DiveA + b);
      return;
    }
  }
  if (grab) {
    hitsRemaining = frame == 18 && o->y == 0 ? 1 : 0;
    if (frame == 18 && attackResult == AttackResult::Hit) {
      Catch(Q::WallThrow, M::Grabbed, true);
      PlaceBehindOpponent();
      Spark(t, fs::Trunc(x) + 7 * facing, fs::Trunc(y) - 44);
      return;
    }
  }
  const bool leaping = frame > 4 && frame < 12;
  if (leaping || (frame > 15 && frame < (grab ? 19 : 20))) vy += ay;
  if (frame > 11 && frame < 16 && game != nullptr) {
    x = facing == 1 ? game->viewRect.left + 15 : game->viewRect.right - 15;
  }
  // 273 back on the ground in its leap slides on to the wall, which it
  // reaches within kWallSlideTicks from anywhere on the stage; a slide held
  // in place (the opponent's body in the way, against the wall or pushing
  // back) would never get there, so it lands once that time is up.
  if (grab && leaping && y == 0) ++moveVar1;
  const bool slideHeld = grab && leaping && moveVar1 > kWallSlideTicks;
  const bool mayLand = grab ? (frame > 15 && frame < 19) || slideHeld : frame > 4 && frame < 20;
  if (mayLand && fs::Landing(*this)) {
    y = 0;
    StopMotion();
    frame = 20;
    frameTimer = 0;
    return;
  }
  if (leaping && CheckEdge() != 0) {
    vx = vy = 0;
    frame = 12;
    frameTimer = 0;
    soundRequest = 26;
    if (turns) facing = static_cast<int8_t>(-facing);
    return;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 12) frame = 8;  // still in flight
  if (frame == 16) {
    vx = grab ? 2.2 : 1.5;
    vy = grab ? -0.5 : -2.5;
    ay = kWallJumpGravity;
  }
  if (grab && frame == 19) frame = 18;  // held until the catch or the landing
  if (!grab && frame == 20) frame = 16;  // still airborne
  if (frame < t.frameCount) return;
  CrouchFacing();
}

// 269, 270: a dive at constant speed from frame 3 into 265 on the ground.
void QuenlaCharacter::DiveMove(MoveTick& t) {
  const bool steep = moveNumber == Q::DiveA;
  if (fs::FirstTick(*this)) {
    FaceOpponent();
    StopMotion();
  }
  if (fs::FirstTickOf(*this, 3)) {
    vx = steep ? 0.5 : 2.2;
    vy = steep ? 3.0 : 2.2;
    hitsRemaining = 1;
    soundRequest = 35;
    superMeter = static_cast<int16_t>(superMeter + 35);
  }
  if (frame > 2 && fs::LandingStrict(*this)) {
    // Into the landing without a reset.
    frameTimer = 0;
    frame = 0;
    y = 0;
    StopMotion();
    moveNumber = Q::DiveLanding;
    return;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (hitsRemaining > 0) attackResult = AttackResult::None;
  if (frame < t.frameCount) return;
  // Data without the dive's frame 3 never dives: it ends there.
  if (t.frameCount > 3) {
    fs::LastTwo(*this);
    return;
  }
  EndWhereDataEnds(Q::DiveLanding);
}

void QuenlaCharacter::DiveLandingMove(MoveTick& t) {
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  ResetMoveState();
  moveNumber = M::Crouch;
  StopMotion();
}

// 271: falls with the wall jump's motion, bounces once with the speed it
// hit the ground with (in whole hundredths) and crouches.
void QuenlaCharacter::BounceDiveMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    hitsRemaining = 4;
    // A hit restarts it after its landing stopped all motion: without the
    // wall jump's gravity it would wait for good for a landing, or bounce
    // up and never come down.
    if (ay <= 0) ay = kWallJumpGravity;
  }
  if (frame > 9 && frame < 14) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      StopMotion();
      ResetMoveState();
      frame = 14;
      return;
    }
  }
  if (frame < 7) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      vy = 0;
      ResetMoveState();
      moveVar0 = static_cast<int32_t>(vx * 100);
      vx = 0;
      frame = 7;
      return;
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 7) frame = 3;  // still falling
  if (frame == 14) frame = 10;  // still bouncing
  if (frame == 9) {
    vx = moveVar0 * 0.01;
    vy = -1.0;
  }
  if (frame < t.frameCount) return;
  moveNumber = M::Crouch;
  ResetMoveState();
}

// 275: the opponent carried through frames 4-9, slammed at frame 10 and kept
// lying while the fighter hops back and lands.
void QuenlaCharacter::WallThrowMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  SetCameraBiasX(50, 3);
  SetCameraBiasY(50, 3);
  if (frame >= 4 && frame <= 9) Carry(kWallCarry[frame - 4]);
  if (fs::FirstTickOf(*this, 10)) {
    o->StopMotion();
    o->ResetMoveState();
    o->moveNumber = M::KnockdownLand;
    o->y = 0;
    o->x = x;
    DealDamage(1500, 960);
    Spark(t, fs::Trunc(x), fs::Trunc(y), 2);
  }
  // Landing in frame 19, or in a longer animation's last frame, which is
  // held until it lands.
  if (frame >= 19 && fs::LandingStrict(*this)) {
    ResetMoveState();
    StopMotion();
    y = 0;
    moveNumber = M::Land;
    return;
  }
  if (frame > 15) vy += ay;
  if (frame > 13 && o->moveNumber == M::Down) o->frameTimer = 0;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 16) {
    vx = -0.5;
    vy = -1.3;
    ay = 0.05;
  }
  if (frame < t.frameCount) return;
  // Data without the landing frame 19 ends where it ends.
  if (t.frameCount >= 20) {
    fs::Hold(*this);
    return;
  }
  EndWhereDataEnds(M::Land);
}
