// dralbe's normal attacks 200..235: rows of the shared interpreter, the
// dash attacks' prelude, and the moves of their own shape.
#include "characters/dralbe/dralbe.h"

#include "characters/dralbe/dralbe_throw.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace D = DralbeMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using ReArm = NormalRow::ReArm;
using Exit = NormalRow::Exit;

// NormalMove looks here last, after its switch and the dash table. StandC, DashC and the two throw
// moves have no row because each runs as a method of its own.
constexpr NormalRow kNormals[] = {
    {.move = D::StandA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21, .reArmBelow = 3},
    {.move = D::CloseStandB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnHit,
     .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 4},
    {.move = D::FarStandB, .stop = Stop::DashSlide, .slide = 0.03, .armFrame = 4, .meter = 15,
     .sound = 20, .reArmBelow = 6},
    {.move = D::CrouchA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3, .exit = Exit::StandOrCrouch},
    {.move = D::CrouchB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .reArmBelow = 4, .exit = Exit::StandOrCrouch},
    {.move = D::CrouchC, .stop = Stop::DashSlide, .slide = 0.03, .armFrame = 3, .meter = 25,
     .sound = 20, .reArmBelow = 4, .exit = Exit::StandOrCrouch},
    {.move = D::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 5,
     .sound = 21, .reArmBelow = 3, .exit = Exit::Fall},
    // Frames 2-3 twice; going back to frame 2 re-arms.
    {.move = D::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 13,
     .sound = 20, .reArmBelow = 3, .repeatFrame = 4, .repeatTo = 2, .repeats = 1,
     .repeatBeforeReArm = true, .exit = Exit::Fall},
    // Three hits over frames 4-5 played five times, one per frame.
    {.move = D::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .hits = 3, .armVoice = 2, .reArm = ReArm::WhileHits, .repeatFrame = 6,
     .repeatTo = 4, .repeats = 4, .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The dash attacks keep the dash's speed (less a brake, never below 0) and
// end without turning.
constexpr DashNormalRow kDashAttacks[] = {
    {{.move = D::DashA, .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::StandNoTurn}, 0,
     false},
    {{.move = D::DashB, .armFrame = 2, .meter = 10, .sound = 20, .exit = Exit::StandNoTurn},
     0.03, true},
    {{.move = D::DashDownA, .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::CrouchNoTurn},
     0, false},
    {{.move = D::DashDownB, .armFrame = 2, .meter = 5, .sound = 21, .exit = Exit::CrouchNoTurn},
     0, false},
    {{.move = D::DashDownC, .armFrame = 2, .meter = 5, .sound = 21, .exit = Exit::CrouchNoTurn},
     0.03, false},
};

}  // namespace

// Runs one tick of the current normal and returns true. False means that the switch, the dash
// table and kNormals all lack moveNumber.
bool DralbeCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case D::StandC:
      StandCMove(t);
      return true;
    case D::DashC:
      DashCMove(t);
      return true;
    case D::Throw:
      ThrowMove(t);
      return true;
    case D::ThrowHold:
      ThrowHoldMove(t);
      return true;
    default:
      break;
  }
  if (RunDashAttackTable(t, kDashAttacks, sizeof kDashAttacks / sizeof kDashAttacks[0])) {
    return true;
  }
  const NormalRow* row = FindNormalRow(kNormals, kNormalCount, moveNumber);
  if (row == nullptr) return false;
  RunNormalRow(t, *row);
  return true;
}

void DralbeCharacter::StandCMove(MoveTick& t) {
  // A hit cancels before the slide-out can spend the dash momentum; any
  // connect after it.
  if (JumpCancel(Cancel::JumpOnHit)) return;
  SlideOutDash(0.06);
  if (JumpCancel(Cancel::JumpOnConnect)) return;
  // The repeat below goes back to frame 6, past this one, so the swing and the flash come once
  // however often frames 6-7 play.
  if (fs::FirstTickOf(*this, 5)) {
    Swing(35, 20);
    ObjectOff(t, DralbeObject::StandCFlash, 30, 0, DrawMode::Additive, 1);
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  // Clearing ends before frame 6, so a result from the repeated frames survives their frame
  // changes, the returns included.
  if (frame < 6) attackResult = AttackResult::None;
  // Frames 6-7 play six times; the attack boxes count only in the first three.
  if (frame == 8 && moveVar1 < 5) {
    // moveVar1 counts the returns. The third makes it 3 and drops the hits left before play four;
    // the fifth makes it 5, so the sixth play runs on past frame 8.
    moveVar1 += 1;
    fs::StepBack(*this, 2);
    if (moveVar1 == 3) hitsRemaining = 0;
  }
  if (frame >= t.frameCount) ExitStand();
}

void DralbeCharacter::DashCMove(MoveTick& t) {
  StartAfterimage(3);
  dashMomentum = 0;
  if (frame == 1) vx -= 0.03;
  // The floor holds through frame 8, in the air too, and lifts a slower start to 0.6. Frame 9 is
  // exempt, which lets the stop on landing last.
  if (frame < 9 && vx < 0.6) vx = 0.6;
  if (fs::FirstTickOf(*this, 4)) {
    superMeter = static_cast<int16_t>(superMeter + 25);
    soundRequest = 20;
  }
  // The move adds its own gravity while airborne. Landing goes to frame 9 from whatever frame the
  // hop had reached, with the timer cleared so that the frame counts afresh.
  if (y < 0) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      StopMotion();
      frameTimer = 0;
      frame = 9;
    }
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  // Runs once, at the change from frame 1, since unchanged ticks have returned above. Negative vy
  // is upward: at 0.035 a tick, 1.8 is used up after about 51 ticks.
  if (frame == 2) {  // the hop
    vx = 1.3;
    vy = -1.8;
    ay = 0.035;
    hitsRemaining = 1;
  }
  if (frame < 2) attackResult = AttackResult::None;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void DralbeCharacter::ThrowMove(MoveTick& t) {
  dralbe::CatchInPlaceThrow(*this, t, D::Throw, D::ThrowHold, 1,
                            [&] { SpawnEffectAt(t, 0, 37, -42, DrawMode::Additive, 1); });
}

void DralbeCharacter::ThrowHoldMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  // Frames 0-1 play fifteen times; the ninth pass throws.
  if (fs::FirstTickOf(*this, 1) && moveVar2 == 8) {
    DealDamage(700, 750.0);
    // The reset comes first so that it cannot wipe the reaction and the launch speeds written
    // after it.
    opp->ResetMoveState();
    opp->moveNumber = M::DebrisHitDown;
    opp->hitVx = -1.0;
    opp->hitVy = -4.0;
  }
  if (frame >= 15) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      StartMove(M::Land);
      StopMotion();
      // Leaves before the step below, which would otherwise advance the new landing move with this
      // move's tick data.
      return;
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  // moveVar2 counts the returns to frame 0. It is 8 in the ninth pass, which throws, and 14 in the
  // fifteenth, which goes on into frame 2, so six passes follow the throw.
  if (frame == 2 && moveVar2 < 14) {
    moveVar2 += 1;
    frame = 0;
  }
  if (frame >= t.frameCount) {
    StartMove(M::Stand);
    FaceOpponent();
  }
}
