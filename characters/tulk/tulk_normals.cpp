// tulk's normal attacks 200..232.
#include "characters/tulk/tulk.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;
using ReArm = NormalRow::ReArm;

// Never reached: the row's arming comes from the hook.
constexpr uint8_t kHookArms = 0xFF;

constexpr NormalRow kNormals[] = {
    {.move = T::StandA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect, .meter = 5,
     .sound = 21},
    {.move = T::CloseStandB, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnConnect,
     .meter = 15, .sound = 20},
    {.move = T::FarStandB, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnHit, .armFrame = 2,
     .meter = 15, .sound = 20},
    {.move = T::StandC, .stop = Stop::Frame0After, .armFrame = 2, .meter = 35, .sound = 20},
    {.move = T::CrouchA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect, .meter = 5,
     .sound = 21, .exit = Exit::StandOrCrouch},
    {.move = T::CrouchB, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnHit, .meter = 13,
     .sound = 20, .exit = Exit::StandOrCrouch},
    {.move = T::CrouchC, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnHit, .armFrame = 3,
     .meter = 25, .sound = 20, .exit = Exit::StandOrCrouch},
    {.move = T::AirA, .air = true, .cancel = Cancel::AirJump, .meter = 5, .sound = 21,
     .exit = Exit::Fall},
    // Armed on entering frame 1, a tick before the others (the hook).
    {.move = T::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = kHookArms,
     .exit = Exit::Fall},
    {.move = T::AirC, .air = true, .cancel = Cancel::AirJump, .meter = 30, .sound = 20,
     .exit = Exit::Fall},
    // The forward normals arm at their first tick and show a picture (the hook).
    {.move = T::ForwardA, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnHit,
     .armFrame = kHookArms},
    {.move = T::ForwardB, .stop = Stop::Frame0After, .armFrame = kHookArms},
    {.move = T::ForwardC, .stop = Stop::Frame0After, .armFrame = kHookArms},
    {.move = T::PoweredA, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnConnect,
     .armFrame = kHookArms, .reArm = ReArm::Always},
    {.move = T::PoweredB, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnConnect,
     .armFrame = kHookArms, .reArm = ReArm::Always},
    {.move = T::PoweredC, .stop = Stop::Frame0After, .cancel = Cancel::JumpOnConnect,
     .armFrame = kHookArms, .reArm = ReArm::Always},
    // Out of the dash hop: it keeps the hop's vy (the hook sets the rest).
    {.move = T::HopC, .air = true, .meter = 10, .sound = 20, .reArm = ReArm::Always,
     .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// Voice 2 at the first tick of a frame (208's comes after its landing test).
struct RowVoice {
  uint16_t move;
  uint8_t frame;
};
constexpr RowVoice kVoices[] = {
    {T::FarStandB, 9}, {T::StandC, 10}, {T::CrouchC, 10}, {T::AirC, 4},
};

// The forward normals' pictures: object and offset, by button.
struct Picture {
  int16_t object;
  int dx;
  int dy;
};
constexpr Picture kPictures[3] = {
    {O::PictureA, -28, -44}, {O::PictureB, -21, -63}, {O::PictureC, -5, -61}};

}  // namespace

bool TulkCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case T::Throw:
      ThrowMove(t);
      return true;
    case T::ThrowHold:
      ThrowHoldMove(t);
      return true;
    default:
      break;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

void TulkCharacter::NormalRowHook(MoveTick& t, RowStage stage) {
  const uint16_t m = moveNumber;
  if (stage == RowStage::Advanced) {
    if (m == T::AirB && frame == 1) Swing(13, 20);
    return;
  }
  for (const RowVoice& v : kVoices) {
    if (v.move == m && fs::FirstTickOf(*this, v.frame)) voiceRequest = 2;
  }
  if (m == T::AirB && fs::FirstTickOf(*this, 4) && !fs::Landing(*this)) voiceRequest = 2;
  if (m == T::HopC && fs::FirstTick(*this)) {
    vx = 0.5;
    ay = 0.03;
  }
  if (m < T::ForwardA || m > T::PoweredC) return;
  if (fs::FirstTick(*this)) {
    hitsRemaining = 1;
    // No floor: the countdown ends the empowered mode at any value <= 0.
    if (m >= T::PoweredA) summonGauge -= 3500;
  }
  if (fs::FirstTickOf(*this, 2)) {
    voiceRequest = 1;
    superMeter = static_cast<int16_t>(superMeter + 25);
    const Picture& p = kPictures[(m - T::ForwardA) % 3];
    ObjectOff(t, p.object, p.dx, p.dy, DrawMode::Additive, 1);
  }
  if (fs::FirstTickOf(*this, 6)) voiceRequest = 2;
}

// 220: catches a grounded opponent in frame 1 only.
void TulkCharacter::ThrowMove(MoveTick& t) {
  vx = vy = 0;
  if (frame == 1 && attackResult == AttackResult::Hit) {
    vx = vy = 0;
    cornerPushback = 0;
    ResetMoveState();
    CharacterBase* o = Opponent();
    o->StopMotion();
    o->ResetMoveState();
    moveNumber = T::ThrowHold;
    EffectOff(t, 0, 49, -43, DrawMode::Additive, 1);
    return;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  hitsRemaining = frame == 1 && Opponent()->y == 0 ? 1 : 0;
  if (s == Stepped::End) ExitCrouchOrStand();
}

// 221: carries the opponent over the fighter and drops it behind into 97;
// the damage comes with the drop.
void TulkCharacter::ThrowHoldMove(MoveTick& t) {
  SetCameraBiasY(50, 3);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  CharacterBase* o = Opponent();
  switch (frame) {
    case 1:
      o->moveNumber = M::HeldPose103;
      o->x = x + 41 * facing;
      o->y = -150;
      break;
    case 2:
      o->x = x + 47 * facing;
      o->y = -100;
      break;
    case 3:
      o->moveNumber = T::OpponentThrown;
      o->x = x - 92 * facing;
      o->y = -81;
      o->facing = static_cast<int8_t>(-facing);
      break;
    case 4:
      o->moveNumber = M::KnockdownLandVariant;
      o->x = x - 97 * facing;
      o->y = 0;
      DealDamage(1200, 750);
      o->knockdownVariant = 1;
      attackResult = AttackResult::Hit;
      o->ResetMoveState();
      o->StopMotion();
      break;
    default:
      break;
  }
  if (s == Stepped::End) ExitStand();
}
