// lisquet's air control: the jumps and air actions as one table, the fall
// and the float, and the stick's steering between them.
#include "characters/lisquet/lisquet.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace L = LisquetMove;

namespace {

// A jump (4-6) or air action (14-20): what its first tick does, its launch
// on the first tick of `launchFrame`, and the gravity it adds while its
// frame is above `gravityAbove` (0: the launch's ay).
struct FlightRow {
  uint16_t move;
  bool fromGround;  // first tick: turn to the opponent, vx = 0; else vx = vy = 0
  uint8_t launchFrame;
  double vy;
  bool setsVx;
  double vx;
  double gravity;
  uint8_t gravityAbove;
};
constexpr FlightRow kFlightRows[] = {
    {M::JumpUp, true, 3, -2.5, false, 0, 0, 4},
    {M::JumpForward, true, 3, -2.5, true, 1.5, 0, 6},
    {M::JumpBack, true, 3, -2.5, true, -1.5, 0, 6},
    {M::AirJumpUp, false, 3, -3.5, true, 0, 0, 2},
    {M::AirJumpForward, false, 3, -2.5, true, 1.5, 0, 2},
    {M::AirJumpBack, false, 2, -2.5, true, -1.5, 0, 1},
    {L::GlideForward, false, 3, -0.5, true, 2.0, 0.01, 2},
    {L::DiveForward, false, 3, -0.5, true, 1.5, 0, 2},
    {L::GlideBack, false, 2, -0.5, true, -2.0, 0.01, 1},
    {L::DiveBack, false, 2, -0.5, true, -1.5, 0, 1},
};

constexpr double kLaunchAy = 0.045;
constexpr double kFloatMaxVy = 0.4;
constexpr double kFloatSpeedCut = 0.3;
constexpr uint8_t kAirActions = 2;  // per airborne period

const FlightRow* FlightRowOf(uint16_t m) {
  for (const FlightRow& r : kFlightRows) {
    if (r.move == m) return &r;
  }
  return nullptr;
}

}  // namespace

bool LisquetCharacter::TryAirSteering() {
  const bool left = airJumpUsed < kAirActions;
  if (fs::HoldingUp(*this) && left) {
    ++airJumpUsed;
    moveNumber = fs::ByStick(*this, M::AirJumpUp);
    attackResult = AttackResult::None;
    ResetMoveState();
    return true;
  }
  if (fs::HoldingDown(*this)) {
    StartMove(M::Fall);
    if (left && inputX != 0) {
      ++airJumpUsed;
      moveNumber = fs::HoldingForward(*this) ? L::DiveForward : L::DiveBack;
      attackResult = AttackResult::None;
      ResetMoveState();
    }
    return true;
  }
  if (!left || inputX == 0) return false;
  moveNumber = fs::HoldingForward(*this) ? L::GlideForward : L::GlideBack;
  ++airJumpUsed;
  ResetMoveState();
  attackResult = AttackResult::None;
  return true;
}

bool LisquetCharacter::AirMove(MoveTick& t) {
  const FlightRow* r = FlightRowOf(moveNumber);
  if (r == nullptr) return false;
  if (fs::FirstTick(*this)) {
    if (r->fromGround) {
      FaceOpponent();
      vx = 0;
    } else {
      vx = vy = 0;
    }
  }
  ++moveVar2;
  if (moveVar2 > airActionDelay && TryAirSteering()) return true;
  if (fs::FirstTickOf(*this, r->launchFrame)) {
    ay = kLaunchAy;
    vy = r->vy;
    if (r->setsVx) vx = r->vx;
    voiceRequest = 0;
  }
  if (frame > r->gravityAbove) vy += r->gravity != 0 ? r->gravity : ay;
  if (fs::Step(*this, t) == fs::Stepped::End) {
    StartMove(L::Float);
    return true;
  }
  if (fs::Landing(*this) && frame > 3) LandFromAir();
  return true;
}

void LisquetCharacter::LandWithoutTurn() {
  y = 0;
  soundRequest = 9;
  StartMove(M::Land);
}

void LisquetCharacter::FallStep(MoveTick& t) {
  vy += ay;
  ++moveVar2;
  // Down held restarts the fall every tick: it reaches the ground without
  // Land, and the ground movement crouches it.
  if (TryAirSteering()) return;
  fs::StepLoop(*this, t);
  if (fs::Landing(*this)) LandWithoutTurn();
}

void LisquetCharacter::FloatStep(MoveTick& t) {
  // Every jump and air action hands over with its launch's gravity; a hit
  // that starts the float in the air gets it too.
  fs::FallWhenFloating(*this, kLaunchAy);
  vy += ay;
  dashMomentum = 0;
  if (moveVar0 == 0) {
    vx *= kFloatSpeedCut;
    moveVar0 = 1;
  }
  if (vy > kFloatMaxVy) vy = kFloatMaxVy;
  if (TryAirSteering()) return;
  fs::StepLoop(*this, t);
  if (fs::Landing(*this)) LandWithoutTurn();
}
