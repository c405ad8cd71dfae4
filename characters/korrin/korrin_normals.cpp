// korrin's normal attacks 200..235 and the throw 220/221, in both sets.
#include "characters/korrin/korrin.h"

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

}  // namespace

bool KorrinCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case K::Throw:
      ThrowMove(t);
      return true;
    case K::ThrowFollow:
      ThrowFollowMove(t);
      return true;
    case K::StandC:
      if (!altTablesActive) break;
      AltStandCMove(t);
      return true;
    default:
      break;
  }
  const NormalRow* row = altTablesActive ? FindNormalRow(kSecond, kSecondCount, moveNumber)
                                         : FindNormalRow(kFirst, kFirstCount, moveNumber);
  if (row == nullptr) return false;
  if (DashAttack(moveNumber)) {
    const bool dashC = moveNumber == K::DashC;
    DashAttackMove(t, *row, dashC ? 0.035 : 0.03, dashC ? 3 : 0);
    return true;
  }
  // The second set's air attacks turn to the opponent before an air jump.
  if (altTablesActive && row->air && inputY == -1 && frame > 0 &&
      attackResult >= AttackResult::Guarded && airJumpUsed == 0) {
    FaceOpponent();
  }
  RunNormalRow(t, *row);
  return true;
}

void KorrinCharacter::NormalRowHook(MoveTick& t, RowStage stage) {
  (void)t;
  if (stage == RowStage::Advanced && moveNumber == K::CrouchC && !altTablesActive && frame == 3) {
    x += 50 * facing;
  }
}

// A dash attack bleeds off the dash speed (after `decayAfter` frames when
// it is not 0) with a trail of afterimages, and never keeps dash momentum.
void KorrinCharacter::DashAttackMove(MoveTick& t, const NormalRow& row, double decay,
                                     uint8_t decayAfter) {
  StartAfterimage(3);
  dashMomentum = 0;
  if (decayAfter == 0 || frame > decayAfter) {
    if (vx > 0) vx -= decay;
  }
  if (vx < 0) vx = 0;
  RunNormalRow(t, row);
}

// The second set's standing C: a step forward on its hit frame.
void KorrinCharacter::AltStandCMove(MoveTick& t) {
  if (frame < 2 && dashMomentum == 0) vx = vy = 0;
  if (vx > 0 && dashMomentum == 1 && frame < 2) {
    vx -= 0.06;
  } else {
    dashMomentum = 0;
  }
  if (fs::FirstTickOf(*this, 2)) {
    Swing(35, 20);
    vx = 2.0;
  }
  if (frame > 2 && vx > 0) {
    vx -= 0.08;
    if (vx < 0) vx = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

void KorrinCharacter::ThrowMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  vx = vy = 0;
  dashMomentum = 0;
  // It catches only on the first tick of frame 1, and only a grounded opponent.
  hitsRemaining = fs::FirstTickOf(*this, 1) && opp->y == 0 ? 1 : 0;
  if (frame == 1 && attackResult == AttackResult::Hit) {
    // Off the walls, so that the follow-through has room.
    if (x > 580) x = 580;
    if (x < 60) x = 60;
    StopMotion();
    ResetMoveState();
    opp->ResetMoveState();
    moveNumber = K::ThrowFollow;
    opp->moveNumber = M::Grabbed;
    opp->x = x + 40 * facing;
    EffectAt(t, 0, fs::Trunc(x) + 37 * facing, fs::Trunc(y) - 42, DrawMode::Additive, 1);
    opp->StopMotion();
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

namespace {

// Where the follow-through holds the opponent in frames 2..5.
struct Placement {
  int16_t dx;
  int16_t dy;
  uint16_t pose;
};
constexpr Placement kThrowHold[4] = {
    {30, -68, 101}, {25, -80, 101}, {10, -90, 118}, {30, -60, 105}};

}  // namespace

void KorrinCharacter::ThrowFollowMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 0)) StopMotion();
  if (fs::FirstTickOf(*this, 3)) {
    vx = 1.0;
    vy = -2.0;
    ay = 0.04;
  }
  vy += ay;
  if (y + vy > 0 && frame == 4) {
    y = 0;
    StopMotion();
    frame = 5;
    frameTimer = 0;
    return;
  }
  if (x > 600 || x < 40) vx = 0;
  if (frame == 1) {
    opp->x = x + 35 * facing;
  } else if (frame >= 2 && frame <= 5) {
    const Placement& p = kThrowHold[frame - 2];
    opp->x = x + p.dx * facing;
    opp->y = y + p.dy;
    opp->moveNumber = p.pose;
    opp->ResetMoveState();
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 6) {
    opp->x = x + 40 * facing;
    opp->y = 0;
    opp->moveNumber = M::KnockdownLand;
    opp->ResetMoveState();
    DealDamage(1200, 750.0);
  }
  if (s == Stepped::End) {
    // Data too short for the landing or the finale ends the hop in the air
    // (korrin falls on) or with the opponent still held (it is let go).
    ReleaseHold();
    StartMove(y < 0 ? M::Fall : M::Stand);
    FaceOpponent();
  }
}
