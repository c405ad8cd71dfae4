// pembrall's normal attacks 200..209 and the throw 220 with its follow-up.
#include "characters/pembrall/pembrall.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace P = PembrallMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

// A dash's speed runs out through the ground attacks (slower in 205).
constexpr NormalRow kNormals[] = {
    {.move = P::StandA, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 2},
    {.move = P::CloseStandB, .stop = Stop::DashSlide, .slide = 0.06,
     .cancel = Cancel::JumpOnConnect, .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 2},
    {.move = P::FarStandB, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 2, .meter = 15,
     .sound = 20, .reArmBelow = 2},
    {.move = P::StandC, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 2, .meter = 35,
     .sound = 20, .hits = 2, .reArmBelow = 8},
    {.move = P::CrouchA, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 2, .exit = Exit::StandOrCrouch},
    {.move = P::CrouchB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .reArmBelow = 2, .exit = Exit::StandOrCrouch},
    {.move = P::CrouchC, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnHit,
     .armFrame = 2, .meter = 25, .sound = 20, .reArmBelow = 2, .exit = Exit::StandOrCrouch},
    {.move = P::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 5,
     .sound = 21, .reArmBelow = 2, .exit = Exit::Fall},
    {.move = P::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 13,
     .sound = 20, .reArmBelow = 2, .exit = Exit::Fall},
    {.move = P::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .reArmBelow = 7, .exit = Exit::Fall},
};
// Taken from the array itself, so a row added to the table is counted without further change.
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

}  // namespace

// The two throw moves are taken out before the table runs. A false from the table lets ClassMove
// go on to the specials and supers.
bool PembrallCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case P::Throw:
      ThrowMove(t);
      return true;
    case P::ThrowFollow:
      ThrowFollowMove(t);
      return true;
    default:
      break;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

// The catch is handled over two runs: one arms the hit on entering frame 2, and a later one finds
// the result at the top, before the animation is stepped, and moves both fighters into the
// follow-up.
void PembrallCharacter::ThrowMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  vx = vy = 0;
  if (frame == 2 && attackResult == AttackResult::Hit) {
    cornerPushback = 0;
    ResetMoveState();
    o->ResetMoveState();
    o->StopMotion();
    moveNumber = P::ThrowFollow;
    o->moveNumber = M::Grabbed;
    o->hitstop = 60;
    // The opponent is set 40 in front, turned towards the thrower: with x 200 and facing -1 it
    // stands at 160 and faces 1.
    o->x = x + 40 * facing;
    o->facing = static_cast<int8_t>(-facing);
    EffectAt(t, 0, fs::Trunc(x) + 38 * facing, fs::Trunc(y) - 58, DrawMode::Additive, 1);
    return;
  }
  // The throw catches only in the tick it steps into frame 2, and only an
  // opponent on the ground.
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  // Written on every run that gets this far, so the 1 set on entering frame 2 falls back to 0 on
  // the next one if nothing was caught.
  hitsRemaining = s != Stepped::Same && frame == 2 && o->y == 0 ? 1 : 0;
  if (s == Stepped::End) ExitStand();
}

void PembrallCharacter::ThrowFollowMove(MoveTick& t) {
  SetCameraBiasY(50, 3);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  // Acting only when the frame has changed keeps frame 3 from dealing its damage again on each
  // tick it is shown. The step comes first, so HeldThrowStep sees the new frame.
  if (s != Stepped::Same) HeldThrowStep(kThrowOff);
  if (s == Stepped::End) ExitStand();
}

// Carries the opponent over the thrower's head: with x 300 and facing 1 it is placed at 335, 321
// and then 273, behind the thrower. The heights are absolute, not relative to the thrower's y.
void PembrallCharacter::HeldThrowStep(const ThrowOff& off) {
  CharacterBase* o = Opponent();
  switch (frame) {
    case 1:
      if (off.resetsHeld) o->ResetMoveState();
      o->x = x + 35 * facing;
      o->y = -57;
      o->moveNumber = 101;
      break;
    case 2:
      o->x = x + 21 * facing;
      o->y = -68;
      o->moveNumber = M::HeldPose103;
      if (off.resetsHeld) o->ResetMoveState();
      break;
    case 3:
      o->x = x - 27 * facing;
      o->y = -88;
      o->moveNumber = M::AirHit;
      DealDamage(off.damage, 750.0);
      o->ResetMoveState();
      o->StopMotion();
      // The opponent is now behind the thrower, so sharing its facing turns it towards the
      // thrower's back.
      o->facing = facing;
      // The launch speeds are written after the reset and StopMotion, so neither can wipe them.
      // They come from the caller's row, as do the damage and the extra resets.
      o->hitVx = off.hitVx;
      o->hitVy = off.hitVy;
      break;
    default:
      break;
  }
}
