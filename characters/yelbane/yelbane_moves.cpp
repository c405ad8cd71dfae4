// yelbane's normal attacks 200..235 and its command poses 250..302.
#include "characters/yelbane/yelbane.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Y = YelbaneMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

// The ground normals slide out a dash's speed; the dash attacks lunge at
// 2.0 (set by the row hook) and slow by 0.03 a tick.
constexpr NormalRow kNormals[] = {
    {.move = Y::StandA, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21},
    {.move = Y::CloseStandB, .stop = Stop::DashSlide, .slide = 0.03,
     .cancel = Cancel::JumpOnConnect, .armFrame = 2, .meter = 15, .sound = 20},
    {.move = Y::FarStandB, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 2, .meter = 15,
     .sound = 20},
    {.move = Y::StandC, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnHit,
     .armFrame = 5, .meter = 35, .sound = 20},
    {.move = Y::CrouchA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::StandOrCrouch},
    {.move = Y::CrouchB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .exit = Exit::StandOrCrouch},
    {.move = Y::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 5,
     .sound = 21, .reArmBelow = 3, .exit = Exit::Fall},
    {.move = Y::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 3, .meter = 13,
     .sound = 20, .reArmBelow = 4, .exit = Exit::Fall},
    {.move = Y::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 4, .meter = 30,
     .sound = 20, .reArmBelow = 3, .exit = Exit::Fall},
    {.move = Y::DashA, .armFrame = 2, .meter = 5, .sound = 21, .reArmBelow = 3, .stepBrake = 0.03,
     .stepBrakeFirst = true, .exit = Exit::StandNoTurn},
    {.move = Y::DashB, .armFrame = 2, .meter = 10, .sound = 20, .reArmBelow = 3,
     .stepBrake = 0.03, .stepBrakeFirst = true, .exit = Exit::StandNoTurn},
    {.move = Y::DashC, .armFrame = 2, .meter = 10, .sound = 20, .reArmBelow = 3,
     .stepBrake = 0.03, .stepBrakeFirst = true, .exit = Exit::StandNoTurn},
    {.move = Y::DashDownA, .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 5,
     .stepBrake = 0.03, .stepBrakeFirst = true, .exit = Exit::CrouchNoTurn},
    {.move = Y::DashDownB, .armFrame = 3, .meter = 10, .sound = 20, .reArmBelow = 3,
     .stepBrake = 0.03, .stepBrakeFirst = true, .exit = Exit::CrouchNoTurn},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

bool IsLunge(uint16_t m) { return m >= Y::DashA && m <= Y::DashDownB; }

}  // namespace

void YelbaneCharacter::NormalRowHook(MoveTick& t, RowStage stage) {
  (void)t;
  if (stage != RowStage::Extras || !IsLunge(moveNumber)) return;
  StartAfterimage(3);
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    vx = 2.0;
    vy = 0;
  }
}

bool YelbaneCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case Y::CrouchC:
      CrouchCMove(t);
      return true;
    case Y::Throw:
      ThrowMove(t);
      return true;
    case Y::ThrowConnect:
      ThrowConnectMove(t);
      return true;
    case Y::DashHop:
      DashHopMove(t);
      return true;
    default:
      return RunNormalTable(t, kNormals, kNormalCount);
  }
}

// 206 slides a dash's speed off until frame 3 and keeps what is left from
// there to its end.
void YelbaneCharacter::CrouchCMove(MoveTick& t) {
  if (fs::FirstTick(*this) && dashMomentum == 0) vx = vy = 0;
  if (vx > 0 && dashMomentum == 1 && frame < 3) {
    vx -= 0.03;
  } else {
    dashMomentum = 0;
  }
  if (vx < 0) vx = 0;
  if (fs::FirstTickOf(*this, 1)) hitsRemaining = 1;
  if (fs::FirstTickOf(*this, 3) && moveVar0 == 0) {
    Swing(25, 20, -1);
    ++moveVar0;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame > 2) attackResult = AttackResult::None;
  if (frame >= t.frameCount) ExitCrouchOrStand();
}

// 220 catches only in frame 1 and only an opponent on the ground. The
// opponent is not held: it replays the reaction the throw's hit gave it,
// from its start and without motion, and cannot recover in the air.
void YelbaneCharacter::ThrowMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  vx = vy = 0;
  if (fs::FirstTickOf(*this, 1)) hitsRemaining = opp->y == 0 ? 1 : 0;
  if (frame == 1 && attackResult == AttackResult::Hit) {
    ResetMoveState();
    StopMotion();
    opp->StopMotion();
    opp->ResetMoveState();
    moveNumber = Y::ThrowConnect;
    opp->noAirRecovery = 1;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitCrouchOrStand();
}

// 221: the damage at frame 4; its own data may hit once more from frame 1.
void YelbaneCharacter::ThrowConnectMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 4)) DealDamage(1250, 750);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 1) hitsRemaining = 1;
  if (s == Stepped::End) ExitStand();
}

// 235: a forward hop from frame 2 that strikes at frame 7 and, touching
// down before frame 13, goes straight to its landing frames there.
void YelbaneCharacter::DashHopMove(MoveTick& t) {
  StartAfterimage(3);
  dashMomentum = 0;
  if (frame < 2) vx = 0;
  if (frame >= 2 && frame < 13 && y < 0) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      frameTimer = 0;
      StopMotion();
      y = 0;
      frame = 13;
    }
  }
  if (fs::FirstTickOf(*this, 7)) Swing(35, 20);
  const Stepped s = fs::StepFresh(*this, t, 3);
  if (s == Stepped::Same) return;
  if (frame == 2) {
    vx = 1.0;
    vy = -1.3;
    ay = 0.028;
  }
  if (s == Stepped::End) StartMove(M::Stand);
}

// --- the command poses ---

bool YelbaneCharacter::PoseStep(MoveTick& t, int32_t r) {
  ++frameTimer;
  if (frameTimer < t.duration) return false;
  frameTimer = 0;
  ++frame;
  attackResult = r;
  return frame >= t.frameCount;
}

bool YelbaneCharacter::PoseMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  const bool super = m >= Y::Super1 && m <= Y::Super3;
  if (!super && (m < Y::Ready || m > Y::RiseBoost)) return false;
  if (super) {
    if (fs::FirstTick(*this)) StopMotion();
    if (fs::FirstTickOf(*this, 2)) {
      StopMotion();
      SuperStart(t, 1000 * (m - Y::Super1 + 1), fs::Trunc(x), fs::Trunc(y) - 40);
    }
    if (m == Y::Super3 && frame > 2 && game != nullptr) game->DimStage(15);
    // A super pose never counts as connected.
    if (!PoseStep(t, AttackResult::None)) return true;
    moveNumber = M::Stand;
    FaceOpponent();
    ResetMoveState();
    return true;
  }
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    vx = vy = 0;
    if (m == Y::LeapBoost || m == Y::HopBoost || m == Y::RiseBoost) {
      t.spawn.sound = 11;
      EffectAt(t, 33, fs::Trunc(x) - 17 * facing, fs::Trunc(y) - 56, DrawMode::Additive, 1);
      PayBoostCost();
    }
  }
  // From its second frame the pose counts as connected: a stronger move
  // may cancel it in frames marked Cancellable.
  if (PoseStep(t, AttackResult::Hit)) StartMove(M::Stand);
  return true;
}
