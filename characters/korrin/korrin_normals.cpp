// korrin's normal attacks 200..235 and the throw 220/221, in both sets
// (EXkorrin plays the second set's).
#include "characters/korrin/korrin.h"
#include "characters/korrin/korrin_shared.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KorrinMove;
using fs::Stepped;

namespace {

using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;
using ReArm = NormalRow::ReArm;

// A ground normal: the dash speed slides out, the arming frame pays meter
// and sounds, a connect re-arms only below frame 2.
constexpr NormalRow Ground(uint16_t move, double slide, Cancel cancel, uint8_t arm, int16_t meter,
                           uint8_t sound, Exit exit) {
  NormalRow r = SlideRow(move, slide, cancel, arm, meter, sound, exit);
  r.reArmBelow = 2;
  return r;
}

constexpr NormalRow Air(uint16_t move, uint8_t arm, int16_t meter, uint8_t sound, int16_t hits,
                        bool endsInJump) {
  NormalRow r;
  r.move = move;
  r.air = true;
  r.cancel = Cancel::AirJump;
  r.armFrame = arm;
  r.meter = meter;
  r.sound = sound;
  r.hits = hits;
  r.reArmBelow = 2;
  r.exit = endsInJump ? Exit::Move : Exit::Fall;
  // 208 and 209 go on in the falling part of the jump's animation.
  r.exitMove = M::JumpUp;
  r.exitFrame = 7;
  return r;
}

// The dash attacks: the shared row after the class's own slide (below).
constexpr NormalRow DashRow(uint16_t move, uint8_t arm, int16_t meter, Exit exit,
                            Cancel cancel = Cancel::None) {
  NormalRow r;
  r.move = move;
  r.cancel = cancel;
  r.armFrame = arm;
  r.meter = meter;
  r.sound = 20;
  r.reArmBelow = 2;
  r.exit = exit;
  return r;
}

// Steps 50 pixels forward at its change to frame 3 (NormalRowHook).
constexpr NormalRow CrouchC() {
  NormalRow r = Ground(K::CrouchC, 0.03, Cancel::None, 3, 25, 20, Exit::StandOrCrouch);
  r.reArm = ReArm::Always;
  return r;
}

constexpr NormalRow AltCrouchC() {
  NormalRow r = Ground(K::CrouchC, 0.03, Cancel::JumpOnHit, 2, 25, 20, Exit::Move);
  r.hits = 2;
  r.reArmBelow = 6;
  r.exitMove = M::Crouch;
  r.exitFaces = true;
  return r;
}

// The first set's rows.
constexpr NormalRow kFirst[] = {
    Ground(K::StandA, 0.03, Cancel::JumpOnConnect, 1, 5, 21, Exit::Stand),
    Ground(K::CloseStandB, 0.03, Cancel::JumpOnConnect, 1, 15, 20, Exit::Stand),
    Ground(K::FarStandB, 0.03, Cancel::JumpOnHit, 2, 15, 20, Exit::Stand),
    Ground(K::StandC, 0.06, Cancel::None, 3, 35, 20, Exit::Stand),
    Ground(K::CrouchA, 0.03, Cancel::JumpOnConnect, 1, 5, 21, Exit::StandOrCrouch),
    Ground(K::CrouchB, 0.03, Cancel::JumpOnHit, 2, 13, 20, Exit::StandOrCrouch),
    CrouchC(),
    Air(K::AirA, 2, 5, 21, 1, false),
    Air(K::AirB, 3, 13, 20, 1, true),
    Air(K::AirC, 6, 30, 20, 3, true),
    DashRow(K::DashA, 1, 20, Exit::StandNoTurn),
    DashRow(K::DashB, 1, 20, Exit::StandNoTurn),
    DashRow(K::DashC, 2, 35, Exit::StandNoTurn),
    DashRow(K::DashDownA, 1, 20, Exit::StandNoTurn),
    DashRow(K::DashDownB, 1, 20, Exit::StandNoTurn),
};

// The second set's rows (203 is a case of its own).
constexpr NormalRow kSecond[] = {
    kFirst[0],
    kFirst[1],
    kFirst[2],
    kFirst[4],
    Ground(K::CrouchB, 0.03, Cancel::JumpOnConnect, 2, 13, 20, Exit::StandOrCrouch),
    AltCrouchC(),
    kFirst[7],
    kFirst[8],
    Air(K::AirC, 4, 30, 20, 1, true),
    kFirst[10],
    DashRow(K::DashB, 3, 20, Exit::StandNoTurn),
    kFirst[12],
    DashRow(K::DashDownA, 1, 20, Exit::CrouchNoTurn),
    DashRow(K::DashDownB, 1, 20, Exit::CrouchNoTurn),
    DashRow(K::DashDownC, 1, 20, Exit::StandNoTurn, Cancel::JumpOnConnect),
};

constexpr int kFirstCount = sizeof kFirst / sizeof kFirst[0];
constexpr int kSecondCount = sizeof kSecond / sizeof kSecond[0];

bool DashAttack(uint16_t m) { return m >= K::DashA && m <= K::DashDownC; }

// A dash attack bleeds off the dash speed (after `decayAfter` frames when
// it is not 0) with a trail of afterimages, and never keeps dash momentum.
// A jump cancel (235's) comes first and takes the dash's full speed.
void DashAttackMove(CommonFighter& f, MoveTick& t, const NormalRow& row, double decay,
                    uint8_t decayAfter) {
  f.StartAfterimage(3);
  f.dashMomentum = 0;
  if (f.JumpCancel(row.cancel)) return;
  if (decayAfter == 0 || f.frame > decayAfter) {
    if (f.vx > 0) f.vx -= decay;
  }
  if (f.vx < 0) f.vx = 0;
  f.RunNormalRow(t, row);
}

// The second set's standing C: a step forward on its hit frame.
void AltStandCMove(CommonFighter& f, MoveTick& t) {
  if (f.frame < 2 && f.dashMomentum == 0) f.vx = f.vy = 0;
  if (f.vx > 0 && f.dashMomentum == 1 && f.frame < 2) {
    f.vx -= 0.06;
  } else {
    f.dashMomentum = 0;
  }
  if (fs::FirstTickOf(f, 2)) {
    f.Swing(35, 20);
    f.vx = 2.0;
  }
  if (f.frame > 2 && f.vx > 0) {
    f.vx -= 0.08;
    if (f.vx < 0) f.vx = 0;
  }
  if (fs::StepFresh(f, t, fs::kAlways) == Stepped::End) f.ExitStand();
}

void ThrowMove(CommonFighter& f, MoveTick& t) {
  CharacterBase* opp = f.Opponent();
  f.vx = f.vy = 0;
  f.dashMomentum = 0;
  // It catches only on the first tick of frame 1, and only a grounded opponent.
  f.hitsRemaining = fs::FirstTickOf(f, 1) && opp->y == 0 ? 1 : 0;
  if (f.frame == 1 && f.attackResult == AttackResult::Hit) {
    // Off the walls, so that the follow-through has room.
    if (f.x > 580) f.x = 580;
    if (f.x < 60) f.x = 60;
    f.StopMotion();
    f.ResetMoveState();
    opp->ResetMoveState();
    f.moveNumber = K::ThrowFollow;
    opp->moveNumber = M::Grabbed;
    opp->x = f.x + 40 * f.facing;
    f.EffectAt(t, 0, fs::Trunc(f.x) + 37 * f.facing, fs::Trunc(f.y) - 42, DrawMode::Additive, 1);
    opp->StopMotion();
    return;
  }
  if (fs::StepFresh(f, t, fs::kAlways) == Stepped::End) f.ExitStand();
}

// Where the follow-through holds the opponent in frames 2..5.
struct Placement {
  int16_t dx;
  int16_t dy;
  uint16_t pose;
};
constexpr Placement kThrowHold[4] = {
    {30, -68, 101}, {25, -80, 101}, {10, -90, 118}, {30, -60, 105}};

void ThrowFollowMove(CommonFighter& f, MoveTick& t) {
  CharacterBase* opp = f.Opponent();
  f.SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(f, 0)) f.StopMotion();
  if (fs::FirstTickOf(f, 3)) {
    f.vx = 1.0;
    f.vy = -2.0;
    f.ay = 0.04;
  }
  f.vy += f.ay;
  if (f.y + f.vy > 0 && f.frame == 4) {
    f.y = 0;
    f.StopMotion();
    f.frame = 5;
    f.frameTimer = 0;
    return;
  }
  if (f.x > 600 || f.x < 40) f.vx = 0;
  if (f.frame == 1) {
    opp->x = f.x + 35 * f.facing;
  } else if (f.frame >= 2 && f.frame <= 5) {
    const Placement& p = kThrowHold[f.frame - 2];
    opp->x = f.x + p.dx * f.facing;
    opp->y = f.y + p.dy;
    opp->moveNumber = p.pose;
    opp->ResetMoveState();
  }
  const Stepped s = fs::StepFresh(f, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (f.frame == 6) {
    opp->x = f.x + 40 * f.facing;
    opp->y = 0;
    opp->moveNumber = M::KnockdownLand;
    opp->ResetMoveState();
    f.DealDamage(1200, 750.0);
  }
  if (s == Stepped::End) {
    // Data too short for the landing or the finale ends the hop in the air
    // (korrin falls on) or with the opponent still held (it is let go).
    f.ReleaseHold();
    f.StartMove(M::Stand);
    f.FaceOpponent();
  }
}

}  // namespace

bool korrin::NormalMove(CommonFighter& f, MoveTick& t, bool secondSet) {
  switch (f.moveNumber) {
    case K::Throw:
      ThrowMove(f, t);
      return true;
    case K::ThrowFollow:
      ThrowFollowMove(f, t);
      return true;
    case K::StandC:
      if (!secondSet) break;
      AltStandCMove(f, t);
      return true;
    default:
      break;
  }
  const NormalRow* row = secondSet
                             ? CommonFighter::FindNormalRow(kSecond, kSecondCount, f.moveNumber)
                             : CommonFighter::FindNormalRow(kFirst, kFirstCount, f.moveNumber);
  if (row == nullptr) return false;
  if (DashAttack(f.moveNumber)) {
    const bool dashC = f.moveNumber == K::DashC;
    DashAttackMove(f, t, *row, dashC ? 0.035 : 0.03, dashC ? 3 : 0);
    return true;
  }
  // The second set's air attacks turn to the opponent before an air jump.
  if (secondSet && row->air && f.inputY == -1 && f.frame > 0 &&
      f.attackResult >= AttackResult::Guarded && f.airJumpUsed == 0) {
    f.FaceOpponent();
  }
  f.RunNormalRow(t, *row);
  return true;
}

bool KorrinCharacter::NormalMove(MoveTick& t) {
  return korrin::NormalMove(*this, t, altTablesActive != 0);
}

void KorrinCharacter::NormalRowHook(MoveTick& t, RowStage stage) {
  (void)t;
  if (stage == RowStage::Advanced && moveNumber == K::CrouchC && !altTablesActive && frame == 3) {
    x += 50 * facing;
  }
}
