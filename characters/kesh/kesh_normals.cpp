// kesh's normal attacks 200..241 of both sets, the throw and its hold.
#include "characters/kesh/kesh.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KeshMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;
using ReArm = NormalRow::ReArm;

// Ground and air normals of both sets: a ground one slides out of a dash by
// its deceleration; an air one keeps the jump's gravity and lands into 13.
constexpr NormalRow kNormals[] = {
    {.move = 200, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21},
    {.move = 201, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 4},
    {.move = 202, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnHit,
     .armFrame = 2, .meter = 15, .sound = 20, .reArmBelow = 4},
    {.move = 203, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnHit,
     .armFrame = 3, .meter = 35, .sound = 20, .reArmBelow = 6},
    {.move = 204, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::StandOrCrouch},
    {.move = 205, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnHit,
     .armFrame = 2, .meter = 13, .sound = 20, .hits = 99, .reArm = ReArm::WhileHits,
     .repeatFrame = 5, .repeatTo = 3, .repeats = 3, .exit = Exit::StandOrCrouch},
    {.move = 207, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 5,
     .sound = 21, .exit = Exit::Fall},
    {.move = 208, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 13,
     .sound = 20, .reArmBelow = 4, .exit = Exit::Fall},
    {.move = 209, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .hits = 3, .reArm = ReArm::WhileHits, .repeatFrame = 6, .repeatTo = 4,
     .repeats = 1, .exit = Exit::Fall},
    {.move = 210, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21},
    {.move = 211, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 15, .sound = 20},
    {.move = 213, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 3, .meter = 35,
     .sound = 20},
    {.move = 214, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::StandOrCrouch},
    {.move = 215, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .exit = Exit::StandOrCrouch},
    // 216 slides on any momentum while vx is above 0 (its own step first).
    {.move = 216, .armFrame = 2, .meter = 25, .sound = 20, .hits = -1, .entryHits = 7,
     .reArm = ReArm::WhileHits, .repeatFrame = 9, .repeatTo = 7, .repeats = 1,
     .exit = Exit::StandOrCrouch},
    {.move = 217, .air = true, .cancel = Cancel::AirJumpFacing, .armFrame = 1, .meter = 5,
     .sound = 21, .exit = Exit::Fall},
    {.move = 218, .air = true, .cancel = Cancel::AirJumpFacing, .armFrame = 1, .meter = 13,
     .sound = 20, .exit = Exit::Fall},
    {.move = 219, .air = true, .cancel = Cancel::AirJumpFacing, .armFrame = 2, .meter = 30,
     .sound = 20, .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The attacks out of a dash: a trail of three images, the momentum dropped,
// the speed braking first every tick and vy 0 on the first tick of frame 0
// (not in 241), then the row.
constexpr NormalRow kDashNormals[] = {
    {.move = 230, .armFrame = 1, .meter = 5, .sound = 21, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::StandNoTurn},
    {.move = 231, .armFrame = 1, .meter = 10, .sound = 20, .reArmBelow = 4, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::StandNoTurn},
    {.move = 232, .armFrame = 1, .meter = 10, .sound = 20, .reArmBelow = 6, .stepFrame = 3,
     .stepVx = 2.5, .stepBrake = 0.05, .stepBrakeFirst = true, .exit = Exit::StandNoTurn},
    {.move = 233, .armFrame = 1, .meter = 5, .sound = 21, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::CrouchNoTurn},
    {.move = 234, .armFrame = 2, .meter = 13, .sound = 20, .hits = 9, .reArm = ReArm::WhileHits,
     .stepBrake = 0.032, .stepBrakeFirst = true, .repeatFrame = 5, .repeatTo = 3, .repeats = 3,
     .exit = Exit::StandOrCrouch},
    {.move = 236, .armFrame = 1, .meter = 5, .sound = 21, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::CrouchNoTurn},
    {.move = 237, .armFrame = 1, .meter = 10, .sound = 20, .reArmBelow = 4, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::StandNoTurn},
    {.move = 238, .armFrame = 1, .meter = 10, .sound = 20, .reArmBelow = 6, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::CrouchNoTurn},
    {.move = 239, .armFrame = 1, .meter = 5, .sound = 21, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::CrouchNoTurn},
    {.move = 240, .armFrame = 1, .meter = 10, .sound = 20, .reArmBelow = 4, .stepBrake = 0.032,
     .stepBrakeFirst = true, .exit = Exit::CrouchNoTurn},
    {.move = 241, .armFrame = 2, .meter = 25, .sound = 20, .hits = -1, .entryHits = 7,
     .reArm = ReArm::WhileHits, .stepBrake = 0.032, .stepBrakeFirst = true, .repeatFrame = 9,
     .repeatTo = 7, .repeats = 3, .exit = Exit::Move, .exitMove = M::Crouch, .exitFaces = true},
};
constexpr int kDashNormalCount = sizeof kDashNormals / sizeof kDashNormals[0];

// Rows whose frame 3 repeats the swing sound at each pass.
bool SoundsAtFrame3(uint16_t m) { return m == 205 || m == 215 || m == 234; }

}  // namespace

bool KeshCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case K::Slide:
      SlideMove(t);
      return true;
    case K::Dive:
      DiveMove(t);
      return true;
    case K::DiveLanding:
      DiveLandingMove(t);
      return true;
    case K::Lunge:
      LungeMove(t);
      return true;
    case K::DashDownC:
      DashDownCMove(t);
      return true;
    case K::Throw:
      ThrowMove(t);
      return true;
    case K::ThrowHold:
      ThrowHoldMove(t);
      return true;
    case K::CrouchC1:
      // Any momentum slides while vx is above 0.
      if (dashMomentum == 0) vx = vy = 0;
      if (vx > 0) {
        vx -= 0.04;
      } else {
        vx = 0;
        dashMomentum = 0;
      }
      break;
    default:
      break;
  }
  if (const NormalRow* row = FindNormalRow(kDashNormals, kDashNormalCount, moveNumber)) {
    StartAfterimage(3);
    dashMomentum = 0;
    if (moveNumber != K::DashDownC1 && fs::FirstTickOf(*this, 0)) vy = 0;
    RunNormalRow(t, *row);
    return true;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

void KeshCharacter::NormalRowHook(MoveTick& t, RowStage stage) {
  (void)t;
  if (stage == RowStage::Extras && SoundsAtFrame3(moveNumber) && fs::FirstTickOf(*this, 3)) {
    soundRequest = 20;
  }
}

// 206: a forward slide; a dash's speed carries in.
void KeshCharacter::SlideMove(MoveTick& t) {
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 2)) {
    vx += 1.7;
    Swing(25, 20);
  }
  vx = vx > 0 ? vx - 0.035 : 0;
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  ExitTo(M::Crouch);
}

// 223: hangs still through frames 0-1, then dives along its diagonal,
// speeding up, into 224 at the ground. The last two frames loop.
void KeshCharacter::DiveMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) StopMotion();
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s != Stepped::Same && frame == 2) {
    vx = 1.0;
    vy = 1.0;
    ay = 0;
    voiceRequest = 3;
    superMeter = static_cast<int16_t>(superMeter + 20);
    hitsRemaining = 1;
  }
  if (s == Stepped::End) fs::LastTwo(*this);
  if (y < 0 && vx > 0) {
    vx += 0.035;
    vy += 0.035;
  }
  if (fs::Landing(*this)) {
    y = 0;
    vy = 0;
    StartMove(K::DiveLanding);
  }
}

// 224: the landing counts as a connected attack for the cancels.
void KeshCharacter::DiveLandingMove(MoveTick& t) {
  vy = 0;
  attackResult = AttackResult::Hit;
  vx -= 0.08;
  if (vx < 0) vx = 0;
  if (fs::Step(*this, t) == Stepped::End) StartMove(fs::HoldingDown(*this) ? M::Crouch : M::Stand);
}

// 225: a lunge at 2.0 from frame 3, braking 0.05 a tick.
void KeshCharacter::LungeMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    vx = vy = ax = 0;
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 3)) {
    vx = 2.0;
    Swing(15, 20, -1);
  }
  vx -= 0.05;
  if (vx < 0) vx = 0;
  if (fs::Step(*this, t) == Stepped::End) StartMove(fs::HoldingDown(*this) ? M::Crouch : M::Stand);
}

// 235: the set-0 dash attack with down and C, a push of its own at frame 2.
void KeshCharacter::DashDownCMove(MoveTick& t) {
  StartAfterimage(3);
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    ax = 0;
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 2)) {
    soundRequest = 21;
    vx = 2.3;
  }
  if (vx > 0) {
    vx -= 0.03;
  } else {
    vx = 0;
    dashMomentum = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}

// 220: armed only on the first tick of frame 1 against a grounded opponent;
// a hit catches into 221 with the opponent held in 107.
void KeshCharacter::ThrowMove(MoveTick& t) {
  vx = vy = 0;
  dashMomentum = 0;
  if (ThrowCatch(K::ThrowHold, M::Grabbed)) {
    CharacterBase* o = Opponent();
    if (o->x > 600) o->x = 600;
    if (o->x < 40) o->x = 40;
    EffectOff(t, 0, 37, -42, DrawMode::Additive, 1);
    x = o->x - o->bodyPointX[0] * facing;
    y += o->bodyPointY[0] + 57;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStandUpOrCrouch();
}

// 221: a blow of 110 at each frame 4, sooner when the holder out-mashes the
// held opponent (+3 a press against -2); released after more than 600 held
// ticks (at a frame 3) or at the opponent's life 0, dropping to the ground.
void KeshCharacter::ThrowHoldMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (fs::FirstTickOf(*this, 0)) {
    o->moveNumber = M::Grabbed;
    // The offset goes onto y a second time, as the catch already added it.
    x = o->x - o->bodyPointX[0] * facing;
    y += o->bodyPointY[0] + 57;
    attackResult = AttackResult::None;
  }
  if (((moveVar0 > 600 && frame == 3) || o->life <= 0) && frame < 5) {
    facing = static_cast<int8_t>(-facing);
    o->ResetMoveState();
    o->StopMotion();
    o->moveNumber = M::KnockdownLand;
    o->y = 0;
    o->ResetMoveState();
    frameTimer = 0;
    frame = 5;
    ay = 0.035;
    return;
  }
  if (frame > 2 && frame < 5) {
    const auto pressed = [](const CharacterBase& f) {
      return f.buttonPressed[0] == 1 || f.buttonPressed[1] == 1 || f.buttonPressed[2] == 1 ||
             f.buttonPressed[3] == 1;
    };
    if (pressed(*this)) moveVar1 += 3.0;
    if (pressed(*o)) moveVar1 -= 2.0;
    ++moveVar0;
  }
  if (moveVar1 > 10.0 && frame < 5 && o->life > 0) {
    moveVar1 = 0;
    frame = 4;
    frameTimer = 0;
  }
  if (fs::FirstTickOf(*this, 4)) {
    o->hitstop = 30;
    moveVar1 = 0;
    t.spawn.sound = 2;
    EffectOff(t, 0, 0, -54, DrawMode::Additive, 1);
    DealDamage(110, 1000.0);
  }
  if (frame > 4) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      StopMotion();
      y = 0;
      frameTimer = 0;
      frame = 7;
    }
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s != Stepped::Same && frame == 3) {
    t.spawn.id = 1;
    t.spawn.drawMode = 0;
    t.spawn.drawShadow = 1;
    ObjectOff(t, KeshObject::HoldMark, 0, 0, 0, 0);
  }
  if (s != Stepped::Same && frame == 5) frame = 3;
  if (s == Stepped::End) StartMove(M::Stand);
}
