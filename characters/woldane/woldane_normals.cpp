// woldane's normal attacks 200..232: the rows of the shared interpreter,
// the crouching slide, the throw that launches the opponent to its carrier
// group, and the attacks out of the blended dash. woldaneB plays the same
// attacks (its slide starts slower), so they are functions of the fighter.
#include "characters/woldane/woldane_shared.h"

#include <cmath>

#include "characters/woldane/woldane.h"
#include "characters/common/move_select.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::AdvanceObject;
using fs::AdvanceObjectKeeping;
using fs::FirstTickOf;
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

// The flashes and impacts of the moves below: additive, in front.
void ObjectOff(CommonFighter& f, MoveTick& t, int16_t k, int dx, int dy) {
  f.ObjectOff(t, k, dx, dy, kAdd, 1);
}
void EffectOff(CommonFighter& f, MoveTick& t, int16_t type, int dx, int dy) {
  f.EffectOff(t, type, dx, dy, kAdd, 1);
}

void CrouchCMove(CommonFighter& f, MoveTick& t, const woldane::NormalRules& rules);
void ThrowMove(CommonFighter& f, MoveTick& t);
void ThrowLaunchMove(CommonFighter& f, MoveTick& t);
void DashAttackMove(CommonFighter& f, MoveTick& t);

}  // namespace

// Airborne C: 210 with forward held and no vertical input, when its test
// passes; else 209 (the layer's air row).
namespace {

selection::ButtonOutcome AirC(CharacterBase& f, int button, selection::ButtonStage stage) {
  if (button != 2 || stage != selection::ButtonStage::Air) return selection::ButtonOutcome::Pass;
  if (f.inputX == f.facing && f.inputY == 0 && selection::Gate(f, WM::AirForwardC)) {
    selection::Start(f, WM::AirForwardC);
    return selection::ButtonOutcome::Started;
  }
  return selection::ButtonOutcome::Pass;
}

}  // namespace

const selection::ButtonRules woldane::kNormalButtons = [] {
  selection::ButtonRules b;
  b.closeB = 70;
  b.throwRange = 40;
  b.dashAttacksDown = false;
  b.hook = AirC;
  return b;
}();

bool woldane::NormalMove(CommonFighter& f, MoveTick& t, const NormalRules& rules) {
  const uint16_t m = f.moveNumber;
  switch (m) {
    case WM::CrouchC:
      CrouchCMove(f, t, rules);
      return true;
    case WM::Throw:
      ThrowMove(f, t);
      return true;
    case WM::ThrowLaunch:
      ThrowLaunchMove(f, t);
      return true;
    case WM::DashA:
    case WM::DashB:
    case WM::DashC:
      DashAttackMove(f, t);
      return true;
    default:
      break;
  }
  const NormalRow* row = CommonFighter::FindNormalRow(kNormals, kNormalCount, m);
  if (row == nullptr) return false;
  f.drawMode = DrawMode::Plain;
  // Standing C stops dead and keeps no dash speed.
  if (m == WM::StandC && fs::FirstTick(f)) f.StopMotion();
  if (m == WM::StandC && rules.cJumpCancels) {
    NormalRow cancels = *row;
    cancels.cancel = Cancel::JumpOnHitOrMore;
    f.RunNormalRow(t, cancels);
    return true;
  }
  f.RunNormalRow(t, *row);
  return true;
}

namespace {

void CrouchCMove(CommonFighter& f, MoveTick& t, const woldane::NormalRules& rules) {
  f.drawMode = DrawMode::Plain;
  if (f.dashMomentum == 0 && fs::FirstTick(f)) f.vx = f.vy = 0;
  if (f.vx > 0 && f.dashMomentum == 1 && f.frame < 3) {
    f.vx -= 0.03;
  } else {
    f.dashMomentum = 0;
  }
  if (f.vx < 0) f.vx = 0;
  if (rules.cJumpCancels && f.JumpCancel(Cancel::JumpOnHitOrMore)) return;
  if (fs::FirstTickOf(f, 1)) f.hitsRemaining = 1;
  // The slide starts once, even when frame 3 plays again.
  if (fs::FirstTickOf(f, 3) && f.moveVar0 == 0) {
    f.superMeter = static_cast<int16_t>(f.superMeter + 25);
    f.soundRequest = 20;
    f.vx = rules.slideVx;
    ++f.moveVar0;
  }
  if (f.vx > 0) f.vx -= 0.036;
  const Stepped s = fs::Step(f, t);
  if (s == Stepped::Same) return;
  f.attackResult = AttackResult::None;
  if (f.frame == 4 && f.vx > 0.6) f.frame = 2;  // frames 2 and 3 again while fast
  if (f.frame >= t.frameCount) f.ExitCrouchOrStand();
}

void ThrowMove(CommonFighter& f, MoveTick& t) {
  CharacterBase* opp = f.Opponent();
  f.vx = f.vy = 0;
  f.drawMode = DrawMode::Plain;
  f.dashMomentum = 0;
  // Only the first tick of frame 1 catches, and only a grounded opponent.
  f.hitsRemaining = fs::FirstTickOf(f, 1) && opp->y == 0 ? 1 : 0;
  if (f.frame == 1 && f.attackResult == AttackResult::Hit) {
    f.vx = f.vy = 0;
    f.ResetMoveState();
    f.StopMotion();
    opp->StopMotion();
    f.moveNumber = WM::ThrowLaunch;
    EffectOff(f, t, 0, 37, -42);
    return;
  }
  if (fs::StepFresh(f, t, fs::kAlways) == Stepped::End) f.ExitCrouchOrStand();
}

// The opponent stays in the reaction the throw's hit gave it until this
// launch; the carrier group then takes it.
void ThrowLaunchMove(CommonFighter& f, MoveTick& t) {
  CharacterBase* opp = f.Opponent();
  if (fs::FirstTick(f)) {
    opp->frame = 0;
    opp->frameTimer = 0;
    opp->StopMotion();
    opp->hitVx = 0.0;
    opp->hitVy = -2.5;
    opp->moveNumber = M::AirHit;
  }
  if (fs::FirstTickOf(f, 1)) {
    const double ox = fs::Trunc(opp->x);
    t.spawn.drawShadow = 1;
    f.ObjectAt(t, WO::EscortBack, ox - 80 * f.facing, 0, f.facing, DrawMode::Plain, 0);
    f.ObjectAt(t, WO::Carrier, ox, 0, f.facing, DrawMode::Plain, 0);
    f.ObjectAt(t, WO::EscortFront, ox + 80 * f.facing, 0, f.facing, DrawMode::Plain, 0);
  }
  if (f.frame == 3) {
    f.FaceOpponent();
    // Frame 3 ends as soon as the carrier has thrown the opponent.
    if (opp->moveNumber == M::WallAirHit) {
      f.frameTimer = 0;
      ++f.frame;
    }
  }
  if (fs::StepFresh(f, t, fs::kAlways) == Stepped::End) f.ExitStand();
}

// The dash's blend stays and steps down at each frame change; while it
// lasts the fighter cannot be hit.
void DashAttackMove(CommonFighter& f, MoveTick& t) {
  const uint16_t m = f.moveNumber;
  const DashAttack& a = kDashAttacks[m - WM::DashA];
  f.StartAfterimage(3);
  if (m == WM::DashB) {
    f.dashMomentum = 0;
    if (f.JumpCancel(Cancel::JumpOnConnect)) return;
  }
  f.vx -= 0.03;
  if (f.vx < 0) f.vx = 0;
  if (m != WM::DashB) f.dashMomentum = 0;
  if (fs::FirstTick(f)) {
    f.vx = 2.0;
    f.vy = 0;
  }
  if (fs::FirstTickOf(f, a.armFrame)) f.Swing(a.meter, a.sound);
  if (m == WM::DashB && fs::FirstTickOf(f, 1)) {
    ObjectOff(f, t, WO::AttackFlash1, -21, -31);
  }
  if (m == WM::DashC && fs::FirstTickOf(f, 5)) {
    EffectOff(f, t, 3, 55, 0);
    f.voiceRequest = 10;
  }
  if (f.drawMode == DrawMode::Distort || f.drawMode == DrawMode::Average) f.invulnerableTimer = 2;
  const Stepped s = fs::Step(f, t);
  if (s == Stepped::Same) return;
  if (f.frame == 1) {
    f.attackResult = AttackResult::None;
    if (m == WM::DashA) ObjectOff(f, t, WO::AttackFlash4, -40, -33);
  }
  if (f.drawMode == DrawMode::Average) f.drawMode = DrawMode::Plain;
  if (f.drawMode == DrawMode::Distort) f.drawMode = DrawMode::Average;
  if (s != Stepped::End) return;
  if (m == WM::DashA) f.drawMode = DrawMode::Plain;
  f.StartMove(M::Stand);
}

// Put at a point of the fighter every tick; 404 and 443 go with their air
// attack, 405 and 460 keep frames 2-3 while theirs runs.
void FollowFlashObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  int dx = 0, dy = 0;
  uint16_t owner = 0;
  int ownerBefore = 0;  // the owner's f.frame the loop needs (0: no loop)
  switch (o.moveNumber) {
    case WO::FollowFlash1:
      dx = 37, dy = -72, owner = WM::AirB;
      break;
    case WO::FollowFlash2:
      dx = 4, dy = 5, owner = WM::AirC, ownerBefore = 8;
      break;
    case WO::FollowFlash3:
      dx = -7, dy = -41, owner = WM::AirA;
      break;
    default:
      dx = 56, dy = -44, owner = WM::AirForwardC, ownerBefore = 9;
      break;
  }
  if (ownerBefore == 0 && f.moveNumber != owner) return f.RemoveObject(static_cast<int16_t>(slot));
  o.x = f.x + dx * f.facing;
  o.y = f.y + dy;
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  if (changed && ownerBefore != 0 && o.frame == 4 && f.moveNumber == owner && f.frame < ownerBefore) {
    o.frame = 2;
    return;
  }
  if (end) f.RemoveObject(static_cast<int16_t>(slot));
}

bool OffStage(const CharacterObject& o) { return o.x < -30 || o.x > 670; }

// The carrier group leaves the stage in its frames past 7. Data without
// them would step back into the carry for good, catching the opponent again
// and again: there the group goes when its frames run out, and the layer
// lets a held opponent go once the carrier is gone.
bool LeavesWhereFramesEnd(const MoveTick& t) { return t.frameCount <= 8; }

void CarrierObject(CommonFighter& f, int slot, MoveTick& t, const woldane::ThrowCarry& carry,
                   int32_t& carrierFacing) {
  CharacterObject& o = f.objects[slot];
  CharacterBase* opp = f.Opponent();
  carrierFacing = o.facing;
  if (FirstTickOf(o, 1)) {
    o.vx = 0;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opp->y - o.y > 0) {
    EffectOff(f, t, 0, 37, -42);
    f.soundRequest = 26;
    opp->moveNumber = 113;
    opp->frameTimer = 0;
    opp->frame = 0;
    opp->StopMotion();
    o.frame = 2;
    o.frameTimer = 0;
  }
  const auto hold = [&] {
    opp->y = o.y - 50;
    opp->x = o.x;
  };
  if (o.frame == 2) {
    hold();
    if (o.y + o.vy > 0) {
      o.y = o.vy = o.vx = 0;
      o.frame = 3;
      o.frameTimer = 0;
      o.facing = 1;
      carrierFacing = 1;
      if (o.x > 320) {
        o.facing = -1;
        carrierFacing = -1;
      }
    }
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    hold();
    if (std::fabs(o.x - f.x) > 160) {
      o.frame = 6;
      o.frameTimer = 0;
      o.vx = 0;
      opp->frame = 0;
      opp->frameTimer = 0;
      opp->facing = static_cast<int8_t>(-o.facing);
      opp->hitVx = -2.1;
      opp->hitVy = -1.5;
      opp->moveNumber = M::WallAirHit;
      f.DealDamage(carry.damage, carry.rate);
      if (carry.recoveryDelay >= 0) {
        opp->noAirRecovery = 0;
        opp->recoveryDelay = carry.recoveryDelay;
      }
    }
  }
  if (o.frame > 7) {
    o.vx = 3.1;
    if (OffStage(o)) return f.RemoveObject(static_cast<int16_t>(slot));
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 6) o.frame = 3;  // frames 3-5 while carrying
  if (end && LeavesWhereFramesEnd(t)) return f.RemoveObject(static_cast<int16_t>(slot));
  if (end) o.frame = static_cast<int16_t>(o.frame >= 3 ? o.frame - 3 : 0);
}

bool CarrierLive(const CommonFighter& f) {
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == WO::Carrier) return true;
  }
  return false;
}

// They run beside the carrier with its facing (0 before any carrier set it).
// A carrier of short frames may catch nothing and go alone: they leave with
// it rather than run on for good waiting for a hurl.
void EscortObject(CommonFighter& f, int slot, MoveTick& t, int32_t carrierFacing) {
  CharacterObject& o = f.objects[slot];
  const CharacterBase* opp = f.Opponent();
  o.facing = static_cast<int8_t>(carrierFacing & 0xFF);
  if (FirstTickOf(o, 1)) {
    o.vx = o.moveNumber == WO::EscortBack ? 1.5 : -1.5;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opp->moveNumber == 113) {
    o.frame = 2;
    o.frameTimer = 0;
    o.vx = 0;
  }
  if (o.frame == 2 && o.y + o.vy > 0) {
    o.y = o.vy = o.vx = 0;
    o.frame = 3;
    o.frameTimer = 0;
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    if (opp->moveNumber == M::WallAirHit || !CarrierLive(f)) {
      o.vx = 0;
      o.frame = 6;
      o.frameTimer = 0;
    }
  }
  if (o.frame > 7) {
    o.vx = 3.1;
    if (OffStage(o)) return f.RemoveObject(static_cast<int16_t>(slot));
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 6) o.frame = 3;
  if (end && LeavesWhereFramesEnd(t)) return f.RemoveObject(static_cast<int16_t>(slot));
  if (end) o.frame = static_cast<int16_t>(o.frame >= 3 ? o.frame - 3 : 0);
}

}  // namespace

bool woldane::NormalObject(CommonFighter& f, int slot, MoveTick& t, const ThrowCarry& carry,
                           int32_t& carrierFacing) {
  CharacterObject& o = f.objects[slot];
  switch (o.moveNumber) {
    case WO::AttackFlash1:
    case WO::AttackFlash2:
    case WO::AttackFlash3:
    case WO::AttackFlash4:
    case WO::AttackFlash5:
      if (fs::AdvanceObject(o, t)) f.RemoveObject(static_cast<int16_t>(slot));
      return true;
    case WO::FollowFlash1:
    case WO::FollowFlash2:
    case WO::FollowFlash3:
    case WO::FollowFlash4:
      FollowFlashObject(f, slot, t);
      return true;
    case WO::Carrier:
      CarrierObject(f, slot, t, carry, carrierFacing);
      return true;
    case WO::EscortBack:
    case WO::EscortFront:
      EscortObject(f, slot, t, carrierFacing);
      return true;
    default:
      return false;
  }
}
