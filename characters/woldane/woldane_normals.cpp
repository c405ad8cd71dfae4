// woldane's normal attacks 200..232: the rows of the shared interpreter,
// the crouching slide, the throw that launches the opponent to its carrier
// group, and the attacks out of the blended dash.
#include "characters/woldane/woldane.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using ReArm = NormalRow::ReArm;
using Exit = NormalRow::Exit;
using Effect = NormalRow::Effect;

constexpr uint8_t kAdd = DrawMode::Additive;

// An attack flash at (dx, dy): on entering `frame`, or at its first tick.
constexpr Effect Flash(uint8_t frame, bool onEnter, int16_t object, int16_t dx, int16_t dy) {
  Effect e;
  e.frame = frame;
  e.onEnter = onEnter;
  e.type = object;
  e.dx = dx;
  e.dy = dy;
  e.mode = kAdd;
  e.layer = 1;
  e.object = true;
  return e;
}

// Standing C's impact: effect 3 in front, with the class's voice 10.
constexpr Effect Impact() {
  Effect e;
  e.frame = 5;
  e.type = 3;
  e.dx = 55;
  e.mode = kAdd;
  e.layer = 1;
  e.voice = 10;
  return e;
}

// The ground normals slide out a dash's speed; the air normals brake in
// flight, land into Land and hover again at their end while the flight
// lasts. 209 plays frames 5-7 three times, its flash once.
constexpr NormalRow kNormals[] = {
    {.move = WM::StandA, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21, .reArm = ReArm::Always,
     .effect = Flash(1, true, WO::AttackFlash4, -40, -33)},
    {.move = WM::CloseStandB, .stop = Stop::DashSlide, .slide = 0.03,
     .cancel = Cancel::JumpOnConnect, .armFrame = 2, .meter = 15, .sound = 20, .reArmBelow = 2,
     .effect = Flash(1, false, WO::AttackFlash1, -21, -31)},
    {.move = WM::FarStandB, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 2, .meter = 15,
     .sound = 20, .reArmBelow = 2, .effect = Flash(2, false, WO::AttackFlash2, -36, -53)},
    {.move = WM::StandC, .armFrame = 4, .meter = 35, .sound = kNoSound, .reArmBelow = 2,
     .effect = Impact()},
    {.move = WM::CrouchA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 2,
     .effect = Flash(1, false, WO::AttackFlash5, -40, -10), .exit = Exit::StandOrCrouch},
    {.move = WM::CrouchB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .reArmBelow = 2,
     .effect = Flash(2, false, WO::AttackFlash3, -26, -16), .exit = Exit::StandOrCrouch},
    {.move = WM::AirA, .air = true, .flightBrake = 0.025, .cancel = Cancel::AirJump,
     .armFrame = 2, .meter = 5, .sound = 21, .reArmBelow = 2,
     .effect = Flash(2, false, WO::FollowFlash3, -7, -47), .exit = Exit::Fall},
    {.move = WM::AirB, .air = true, .flightBrake = 0.025, .cancel = Cancel::AirJump,
     .armFrame = 2, .meter = 13, .sound = 20, .hits = 2, .reArmBelow = 2,
     .effect = Flash(2, false, WO::FollowFlash1, 37, -72), .exit = Exit::Fall},
    {.move = WM::AirC, .air = true, .flightBrake = 0.025, .cancel = Cancel::AirJump,
     .armFrame = 1, .meter = 30, .sound = 20, .hits = 3, .reArmBelow = 5,
     .effect = Flash(5, true, WO::FollowFlash2, 4, 5), .repeatFrame = 8, .repeatTo = 5,
     .repeats = 2, .repeatReArms = true, .exit = Exit::Fall},
    {.move = WM::AirForwardC, .air = true, .flightBrake = 0.025, .cancel = Cancel::AirJump,
     .armFrame = 1, .meter = 30, .sound = 20, .reArmBelow = 5,
     .effect = Flash(5, true, WO::FollowFlash4, 55, -44), .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The attacks out of the dash: the arming frame, the flash or impact.
struct DashAttack {
  uint16_t move;
  uint8_t armFrame;
  int16_t meter;
  uint8_t sound;
};
constexpr DashAttack kDashAttacks[] = {
    {WM::DashA, 1, 15, 21},
    {WM::DashB, 3, 15, 20},
    {WM::DashC, 4, 35, 20},
};

}  // namespace

bool WoldaneCharacter::NormalMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  switch (m) {
    case WM::CrouchC:
      CrouchCMove(t);
      return true;
    case WM::Throw:
      ThrowMove(t);
      return true;
    case WM::ThrowLaunch:
      ThrowLaunchMove(t);
      return true;
    case WM::DashA:
    case WM::DashB:
    case WM::DashC:
      DashAttackMove(t);
      return true;
    default:
      break;
  }
  const NormalRow* row = FindNormalRow(kNormals, kNormalCount, m);
  if (row == nullptr) return false;
  drawMode = DrawMode::Plain;
  // Standing C stops dead and keeps no dash speed.
  if (m == WM::StandC && fs::FirstTick(*this)) StopMotion();
  RunNormalRow(t, *row);
  return true;
}

void WoldaneCharacter::CrouchCMove(MoveTick& t) {
  drawMode = DrawMode::Plain;
  if (dashMomentum == 0 && fs::FirstTick(*this)) vx = vy = 0;
  if (vx > 0 && dashMomentum == 1 && frame < 3) {
    vx -= 0.03;
  } else {
    dashMomentum = 0;
  }
  if (vx < 0) vx = 0;
  if (fs::FirstTickOf(*this, 1)) hitsRemaining = 1;
  // The slide starts once, even when frame 3 plays again.
  if (fs::FirstTickOf(*this, 3) && moveVar0 == 0) {
    superMeter = static_cast<int16_t>(superMeter + 25);
    soundRequest = 20;
    vx = 3.5;
    ++moveVar0;
  }
  if (vx > 0) vx -= 0.036;
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  attackResult = AttackResult::None;
  if (frame == 4 && vx > 0.6) frame = 2;  // frames 2 and 3 again while fast
  if (frame >= t.frameCount) ExitCrouchOrStand();
}

void WoldaneCharacter::ThrowMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  vx = vy = 0;
  drawMode = DrawMode::Plain;
  dashMomentum = 0;
  // Only the first tick of frame 1 catches, and only a grounded opponent.
  hitsRemaining = fs::FirstTickOf(*this, 1) && opp->y == 0 ? 1 : 0;
  if (frame == 1 && attackResult == AttackResult::Hit) {
    vx = vy = 0;
    ResetMoveState();
    StopMotion();
    opp->StopMotion();
    moveNumber = WM::ThrowLaunch;
    EffectOff(t, 0, 37, -42, kAdd, 1);
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitCrouchOrStand();
}

// The opponent stays in the reaction the throw's hit gave it until this
// launch; the carrier group then takes it.
void WoldaneCharacter::ThrowLaunchMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (fs::FirstTick(*this)) {
    opp->frame = 0;
    opp->frameTimer = 0;
    opp->StopMotion();
    opp->hitVx = 0.0;
    opp->hitVy = -2.5;
    opp->moveNumber = M::AirHit;
  }
  if (fs::FirstTickOf(*this, 1)) {
    const double ox = fs::Trunc(opp->x);
    t.spawn.drawShadow = 1;
    ObjectAt(t, WO::EscortBack, ox - 80 * facing, 0, facing, DrawMode::Plain, 0);
    ObjectAt(t, WO::Carrier, ox, 0, facing, DrawMode::Plain, 0);
    ObjectAt(t, WO::EscortFront, ox + 80 * facing, 0, facing, DrawMode::Plain, 0);
  }
  if (frame == 3) {
    FaceOpponent();
    // Frame 3 ends as soon as the carrier has thrown the opponent.
    if (opp->moveNumber == M::WallAirHit) {
      frameTimer = 0;
      ++frame;
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// The dash's blend stays and steps down at each frame change; while it
// lasts the fighter cannot be hit.
void WoldaneCharacter::DashAttackMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  const DashAttack& a = kDashAttacks[m - WM::DashA];
  StartAfterimage(3);
  if (m == WM::DashB) {
    dashMomentum = 0;
    if (JumpCancel(Cancel::JumpOnConnect)) return;
  }
  vx -= 0.03;
  if (vx < 0) vx = 0;
  if (m != WM::DashB) dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    vx = 2.0;
    vy = 0;
  }
  if (fs::FirstTickOf(*this, a.armFrame)) Swing(a.meter, a.sound);
  if (m == WM::DashB && fs::FirstTickOf(*this, 1)) {
    ObjectOff(t, WO::AttackFlash1, -21, -31, kAdd, 1);
  }
  if (m == WM::DashC && fs::FirstTickOf(*this, 5)) {
    EffectOff(t, 3, 55, 0, kAdd, 1);
    voiceRequest = 10;
  }
  if (drawMode == DrawMode::Distort || drawMode == DrawMode::Average) invulnerableTimer = 2;
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (frame == 1) {
    attackResult = AttackResult::None;
    if (m == WM::DashA) ObjectOff(t, WO::AttackFlash4, -40, -33, kAdd, 1);
  }
  if (drawMode == DrawMode::Average) drawMode = DrawMode::Plain;
  if (drawMode == DrawMode::Distort) drawMode = DrawMode::Average;
  if (s != Stepped::End) return;
  if (m == WM::DashA) drawMode = DrawMode::Plain;
  StartMove(M::Stand);
}
