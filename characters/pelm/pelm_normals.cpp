// pelm's normal attacks 200..221.
#include "characters/pelm/pelm.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

// The simple normals share one shape: rows of the shared interpreter.
constexpr NormalRow kNormals[] = {
    {.move = PelmMove::StandA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3},
    {.move = PelmMove::CloseStandB, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 15, .sound = 20, .reArmBelow = 4, .stepFrame = 1, .stepVx = 0.5,
     .stepBrake = 0.02},
    {.move = PelmMove::FarStandB, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnHit,
     .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 4},
    {.move = PelmMove::StandC, .stop = Stop::Frame0After, .armFrame = 1, .meter = 35,
     .sound = 20, .reArmBelow = 5,
     .effect = {.frame = 3, .type = 3, .dx = 55, .dy = 0, .voice = 8}},
    {.move = PelmMove::CrouchA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3, .exit = Exit::StandOrCrouch},
    {.move = PelmMove::CrouchB, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnHit,
     .armFrame = 2, .meter = 13, .sound = 20, .reArmBelow = 5, .exit = Exit::StandOrCrouch},
    {.move = PelmMove::CrouchC, .stop = Stop::EveryTick, .armFrame = 3, .meter = 25,
     .sound = 20, .reArmBelow = 6,
     .effect = {.frame = 4, .type = 0, .dx = 70, .dy = -10, .spawnSound = 1},
     .exit = Exit::StandOrCrouch},
    {.move = PelmMove::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 5,
     .sound = 21, .reArmBelow = 3, .exit = Exit::Fall},
    {.move = PelmMove::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 13,
     .sound = 20, .reArmBelow = 5, .exit = Exit::Fall},
    {.move = PelmMove::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 3, .meter = 30,
     .sound = 20, .reArmBelow = 5, .exit = Exit::Fall},
    {.move = PelmMove::ForwardC, .stop = Stop::Frame0Before, .cancel = Cancel::JumpOnHit,
     .armFrame = 3, .meter = 30, .sound = 20, .reArmBelow = 9},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

}  // namespace

// Moves with a method of their own are picked out first; the rest go to the table, whose result
// tells ClassMove whether to try the specials.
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
  return RunNormalTable(t, kNormals, kNormalCount);
}

void PelmCharacter::ForwardBMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) vx = vy = 0;
  // The hop. Gravity is already added on this tick, so vy climbs from -1.5 by 0.08 a tick and
  // turns positive on the 19th: -1.5 + 19 * 0.08 = 0.02.
  if (fs::FirstTickOf(*this, 1)) {
    vx = 1.4;
    vy = -1.5;
    ay = 0.08;
  }
  if (fs::FirstTickOf(*this, 2)) Swing(15, 20);
  // Reached only once she is down: while she is in the air, the code below puts frame 5 back to 4
  // within the same tick.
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
  // Runs before the first tick sets ay, so that tick still adds the gravity of the move before;
  // 0.07 counts from the second tick on.
  vy += ay;
  if (fs::FirstTick(*this)) {
    Swing(30, 20);
    vx /= 2;
    ay = 0.07;
  }
  // Tested before the landing, so a dive that has connected rebounds even on the tick it would
  // reach the ground. The comparison relies on the results at and above Guarded being contacts.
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
    EffectAt(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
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
  // Set after gravity has been added, so the first tick moves at the full -2.4. At 0.042 a tick
  // the rise lasts about 57 ticks, if the animation does not end first.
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
    EffectAt(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStandUpOrCrouch();
}

void PelmCharacter::ThrowMove(MoveTick& t) {
  vx = vy = 0;
  // A catch changes moveNumber to ThrowHold in the middle of this method, which is why the steps
  // below test for Throw again: without that, a caught opponent could still set off the throw's
  // own hit or effect.
  if (ThrowCatch(PelmMove::ThrowHold, 110)) {
    Opponent()->noAirRecovery = 1;
    EffectAt(t, 0, fs::Trunc(x) + 41 * facing, fs::Trunc(y) - 44, DrawMode::Additive, 1);
    // The tick goes on in the new move: its frame step counts against the
    // throw's D and N read at the start.
  }
  if (fs::FirstTickOf(*this, 2) && moveNumber == PelmMove::Throw) hitsRemaining = 1;
  if (fs::FirstTickOf(*this, 3) && moveNumber == PelmMove::Throw) {
    t.spawn.sound = 7;
    EffectAt(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStandUpOrCrouch();
}

void PelmCharacter::ThrowHoldMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  // The release. The opponent's state is reset first and filled in afterwards, so nothing written
  // here is lost to the reset. They start 59 pixels above the ground, 15 in front of pelm.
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
  // From here on the code runs only when the frame has just changed, so each pose is set once, as
  // its frame begins.
  if (s == Stepped::Same) return;
  switch (frame) {
    case 1:
      opp->moveNumber = 100;
      opp->y = -33;
      // Offsets are measured from pelm and turned by facing, so the opponent stays in front of her
      // on both sides: from x = 300, 330 with facing 1 and 270 with facing -1.
      opp->x = x + 30 * facing;
      break;
    case 2:
      opp->moveNumber = 104;
      opp->y = -27;
      opp->x = x + 34 * facing;
      break;
    case 3:
      // The move number stays the 104 set at frame 2; only the position changes.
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
    // Written after ResetMoveState, since a reset following it would start AirHit from the
    // beginning.
    frame = 2;
    // Uses the facing FaceOpponent has just set, so the 20 pixels lead away from the opponent.
    x -= 20 * facing;
  }
}
