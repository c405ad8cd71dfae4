// quenla's normal attacks 200..233: the rows of the shared interpreter, the
// slide, the throw and the attacks out of the dash hop.
#include "characters/quenla/quenla.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Q = QuenlaMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

constexpr NormalRow kNormals[] = {
    {.move = Q::StandA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3},
    {.move = Q::CloseStandB, .stop = Stop::Frame0Before, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 15, .sound = 20, .reArmBelow = 4},
    // A step forward at frame 2 that slows by 0.02 a tick and never goes back.
    {.move = Q::FarStandB, .stop = Stop::Frame0Before, .armFrame = 2, .meter = 15, .sound = 20,
     .reArmBelow = 4, .stepFrame = 2, .stepVx = 1.5, .stepBrake = 0.02, .stepBrakeFirst = true},
    // Two hits armed at entry; frame 1 only pays the meter and the sound.
    {.move = Q::StandC, .stop = Stop::Frame0Before, .armFrame = 1, .meter = 35, .sound = 20,
     .hits = -1, .entryHits = 2, .reArmBelow = 6},
    {.move = Q::CrouchA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3, .exit = Exit::StandOrCrouch},
    {.move = Q::CrouchB, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .reArmBelow = 4, .exit = Exit::StandOrCrouch},
    {.move = Q::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 5,
     .sound = 21, .reArmBelow = 3, .exit = Exit::Fall},
    {.move = Q::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 13,
     .sound = 20, .hits = 2, .reArmBelow = 5, .exit = Exit::Fall},
    {.move = Q::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .reArmBelow = 4, .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The attacks out of the dash hop: they keep the hop's fall and land into
// 233 at a frame of their own.
struct DashAttackRow {
  uint16_t move;
  uint8_t armFrame;
  int16_t meter;
  uint8_t sound;
  int16_t hits;
  int reArmBelow;
  uint16_t landingFrame;
};
constexpr DashAttackRow kDashAttacks[] = {
    {Q::DashA, 1, 5, 21, 1, 3, 2},
    {Q::DashB, 2, 10, 21, 2, 5, 0},
    {Q::DashC, 1, 10, 20, 1, 4, 1},
};

}  // namespace

bool QuenlaCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case Q::SlideC:
      SlideMove(t);
      return true;
    case Q::Throw:
      ThrowMove(t);
      return true;
    case Q::ThrowLeap:
      ThrowLeapMove(t);
      return true;
    case Q::DashA:
    case Q::DashB:
    case Q::DashC:
      DashAttackMove(t);
      return true;
    case Q::DashLanding:
      DashLandingMove(t);
      return true;
    default:
      break;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

// 206: a slide from frame 3 at 3.0, losing 0.07 a tick; it hits only while
// it still moves.
void QuenlaCharacter::SlideMove(MoveTick& t) {
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 3)) {
    superMeter = static_cast<int16_t>(superMeter + 25);
    vx = 3.0;
  }
  if (frame > 1) {
    Brake(0.07);
    if (vx == 0) hitsRemaining = 0;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  attackResult = AttackResult::None;
  if (frame == 3) {
    soundRequest = 20;
    hitsRemaining = 1;
  }
  if (s == Stepped::End) ExitCrouchOrStand();
}

// 220: catches in frame 1 only, and only an opponent on the ground.
void QuenlaCharacter::ThrowMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  vx = vy = 0;
  if (frame == 1 && attackResult == AttackResult::Hit) {
    Catch(Q::ThrowLeap, M::Grabbed, true);
    Spark(t, fs::Trunc(x) + 37 * facing, fs::Trunc(y) - 48);
    return;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  attackResult = AttackResult::None;
  hitsRemaining = frame == 1 && o->y == 0 ? 1 : 0;
  if (s == Stepped::End) ExitStand();
}

// 221: on the opponent's body point 0, then a leap off it at frame 3 that
// knocks the opponent away.
void QuenlaCharacter::ThrowLeapMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    x = o->x - o->bodyPointX[0] * facing;
    y = o->bodyPointY[0] + 30;
  }
  if (fs::FirstTickOf(*this, 3)) {
    o->moveNumber = M::AirHit;
    o->ResetMoveState();
    o->hitVx = -2.5;
    o->hitVy = -1.0;
    o->ay = 0.035;
    vx = -1.8;
    vy = -1.9;
    ay = 0.04;
    Spark(t, fs::Trunc(x), fs::Trunc(y) - 45, 2);
    DealDamage(1150, 750);
  }
  if (frame > 2) vy += ay;
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  moveNumber = M::Fall;
  FaceOpponent();
  ResetMoveState();
}

void QuenlaCharacter::DashAttackMove(MoveTick& t) {
  const DashAttackRow& r = kDashAttacks[moveNumber - Q::DashA];
  vy += ay;
  StartAfterimage(3);
  if (fs::FirstTick(*this)) vx = 0.5;
  if (fs::FirstTickOf(*this, r.armFrame)) Swing(r.meter, r.sound, r.hits);
  if (fs::Landing(*this)) {
    y = 0;
    StartMove(Q::DashLanding);
    frame = r.landingFrame;
    return;
  }
  if (fs::StepFresh(*this, t, r.reArmBelow) == Stepped::End) StartMove(Q::SecondFall);
}

void QuenlaCharacter::DashLandingMove(MoveTick& t) {
  vx = vy = 0;
  FaceOpponent();
  if (fs::Step(*this, t) == Stepped::End) StartStandOrCrouch(M::StandUp);
}
