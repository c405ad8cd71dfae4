// yelbane's computer opponent. The order of the Random draws is part of the
// replay format: every draw below is made exactly where it stands, and a
// draw written after a condition only when the condition holds.
#include "characters/common/cpu_helpers.h"
#include "characters/yelbane/yelbane.h"

namespace M = MoveNumber;
namespace Y = YelbaneMove;

namespace {

constexpr int kA = 0, kB = 1, kC = 2;

struct Cpu {
  CharacterBase& f;
  const CharacterBase& opp;
  double a;  // the opponent's distance ahead
  double w;  // the height difference

  bool Chance(double k) { return cpu::Chance(f, k); }
  int R(int n) { return cpu::R(f, 0, n); }
  bool Grounded() const { return f.y == 0; }
  bool OppAirborne() const { return opp.y < 0; }
  bool BoostOver500() const { return f.boostGauge > 500; }
  // The opponent in a hit reaction or guarding.
  bool S() const { return opp.moveNumber >= 50 && opp.moveNumber <= 155; }

  // Outputs; each returns true (the rule ends the call).
  bool Press(int b) {
    f.buttonPressed[b] = 1;
    return true;
  }
  bool PressLevel(int b) {
    f.inputY = 0;
    return Press(b);
  }
  bool PressDown(int b) {
    f.inputY = 1;
    return Press(b);
  }
  bool Command(int c) {
    f.command = static_cast<int16_t>(c);
    return true;
  }
  bool CommandPlus(int c, int span) { return Command(c + R(span)); }
  bool Plan(int p) {
    f.cpuPlan = p;
    return true;
  }
  bool Jump(int x) {
    f.inputY = -1;
    f.inputX = static_cast<int8_t>(x);
    return true;
  }
  bool PlanJump() {
    f.cpuPlan = 4;
    f.inputY = -1;
    f.inputX = static_cast<int8_t>(R(2) - 1);
    return true;
  }
  bool DashIn() { return Command(cpu::TapForward(f)); }
  // Plan 1, then four draws, the later ones overwriting.
  void PlanPick(int x, int y) {
    f.cpuPlan = 1;
    if (R(x) == 0) f.cpuPlan = 6;
    if (R(x) == 0) f.cpuPlan = 8;
    if (R(y) == 0) f.cpuPlan = 12;
    if (R(y) == 0) f.cpuPlan = 14;
  }
  bool CrouchPick() {
    if (a < 50 && R(2) == 0) f.cpuPlan = 20;
    return true;
  }

  bool JustGuardCounters();
  bool OutOfJustGuard();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool BoostCancel();
  bool PlanSteps();
  bool FollowUp(int k);
  bool GroundRules(int k);
  bool AirborneOpponentRules(int k);
  bool AirRules(int k);
  bool Roaming();
};

// 7: out of a standing just guard, before the attacker recovers.
bool Cpu::JustGuardCounters() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool still = cpu::AttackSpent(opp);
  if (cpu::CounterableAttackSpent(opp)) {
    if (a < 45 && Chance(2)) return PressDown(kA);
    if (a < 60 && Chance(1)) return PressLevel(kA);
  }
  if ((om == 201 || om == 202 || om == 205) && still && a > 60 && a < 80 && Chance(1)) {
    f.inputX = 0;
    return PressDown(kB);
  }
  return false;
}

// 8: specials and supers out of a ground just guard.
bool Cpu::OutOfJustGuard() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  if (a < 100) {
    if (Chance(4) && BoostOver500()) return Command(32);
    if (Chance(2) && BoostOver500()) return Command(12);
    if (a < 60 && Chance(1)) return PressLevel(kA);
    if (Chance(1) && f.superMeter == 3000) return Command(92);
    if (Chance(3) && a < 80 && f.superMeter >= 2000) return CommandPlus(101, 2);
  }
  if (a > 100 && a < 150) {
    if (Chance(3) && BoostOver500()) return Command(12);
    if (a < 120 && Chance(1)) {
      f.inputY = 0;
      return true;
    }
    if (Chance(1)) return PressDown(kC);
    if (Chance(1) && f.superMeter == 3000 && opp.moveNumber < 220) return Command(92);
  }
  if (a > 150) {
    if (Chance(1) && BoostOver500()) return CommandPlus(30, 2);
    if (Chance(1)) return CommandPlus(11, 2);
  }
  return false;
}

// 9: the first tick of frame 1 of an air just guard.
bool Cpu::AirJustGuard() {
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) return Plan(3);
  const double d = f.y - opp.y;
  if (d > -40 && d < 0 && a < 80 && Chance(5)) return Press(kA);
  if (d > -100 && d < -50 && a < 80 && Chance(5)) return Press(kB);
  if (w < 50 && a < 100 && Chance(2)) return CommandPlus(31, 2);
  return false;
}

// 10, 11: the opponent just guarded.
bool Cpu::ReplyToJustGuard() {
  const uint16_t om = opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  if (!(Chance(15) && f.cpuPlan != 2 && opp.opponentFreeze == 0)) return false;
  const int k = f.cpuRoll = R(100);
  if (Grounded()) {
    if (k < 3 && BoostOver500()) return Command(32);
    if (k < 5 && BoostOver500()) return Command(12);
    if (k > 12 && k < 17 && f.superMeter >= 1000) return CommandPlus(100, 3);
    if (k > 65) return Plan(2);
    return false;
  }
  if (k < 2 && BoostOver500()) return Command(32);
  if (k > 58) return Plan(2);
  return false;
}

// 12: a boost cancel out of a guarded order or attack.
bool Cpu::BoostCancel() {
  if (!(f.boostGauge > 500 || f.boostActive > 0)) return false;
  if (!Chance(8)) return false;
  if (opp.moveNumber < M::StandGuardLight || opp.moveNumber > M::AirGuard) return false;
  const uint16_t m = f.moveNumber;
  const bool go = m == Y::WalkToward || (m == Y::DashC && R(10) == 0) ||
                  (m == Y::Ready && R(100) < 2) || (m == Y::DashHop && R(7) == 0);
  return go && Command(52);
}

// 14: plans 5..16 dash and plan 20 crouches with A, in free moves (plan 4
// is kept by the upkeep).
bool Cpu::PlanSteps() {
  const int32_t p = f.cpuPlan;
  const bool free = f.moveNumber < 50;
  if ((p == 5 || p == 6 || p == 8 || p == 10 || p == 12 || p == 14 || p == 16) && free) {
    return DashIn();
  }
  if (p == 20 && free) return PressDown(kA);
  return false;
}

// 15: the follow-ups of the fighter's own attacks, by move.
bool Cpu::FollowUp(int k) {
  const bool air = OppAirborne();
  const bool hit = f.attackResult == AttackResult::Hit;
  switch (f.moveNumber) {
    case Y::StandA:
      if (air && k < 300) return PressLevel(kB);
      if (air && a < 90 && k > 300 && k < 600) return Plan(6);
      if (a < 80 && k > 0 && k < 300) return PressDown(kB);
      if (a < 70 && k > 300 && k < 600) return PressLevel(kB);
      if (k > 970) return PlanJump();
      if (k > 600) {
        PlanPick(3, 3);
        return CrouchPick();
      }
      return false;
    case Y::CloseStandB:
      if (air && k < 300 && hit) return CommandPlus(20, 2);
      if (air && k > 300 && k < 550) return Command(31);
      if (air && k > 550 && k < 600 && f.superMeter >= 1000) return CommandPlus(100, 3);
      if (air && k > 600 && k < 750) return Jump(f.facing);
      if (k < 100) return PressDown(kC);
      if (k > 100 && k < 350 && a < 110) return PressLevel(kB);
      if (air && k > 450 && k < 600 && a < 80) return Press(kC);
      if (k > 950) return PlanJump();
      if (k > 600) {
        PlanPick(2, 3);
        return CrouchPick();
      }
      return false;
    case Y::FarStandB:
      if (air && k > 0 && k < 150) return Command(31);
      if (air && k > 150 && k < 200 && f.superMeter >= 1000) return CommandPlus(100, 3);
      if (k > 200 && k < 400) return PressDown(kC);
      if (k > 500) {
        PlanPick(2, 3);
        return true;
      }
      return false;
    case Y::StandC:
      if (air && k < 300 && hit) return CommandPlus(30, 3);
      if (k > 0 && k < 300) return Command(10);
      if (k > 350 && k < 600) return Command(30);
      if (k > 600 && k < 650 && BoostOver500()) return Command(31);
      if (k > 900) return Plan(1);
      return false;
    case Y::CrouchA:
      if (air && k < 300) return PressLevel(kB);
      if (air && a < 90 && k > 300 && k < 600) return Plan(6);
      if (a < 70 && k > 0 && k < 200) return PressLevel(kB);
      if (a < 80 && k > 200 && k < 600) return PressDown(kB);
      if (k > 970) return PlanJump();
      if (k > 800) {
        PlanPick(2, 4);
        return CrouchPick();
      }
      return false;
    case Y::CrouchB:
      if (air && k > 300 && k < 550) return Command(31);
      if (air && k > 550 && k < 600 && f.superMeter >= 1000) return CommandPlus(100, 3);
      if (k < 100) return PressDown(kC);
      if (k > 100 && k < 350 && a < 110) return PressLevel(kB);
      if (air && k > 350 && k < 550 && a < 90) return Press(kC);
      if (k > 550 && k < 630 && f.attackResult == AttackResult::Guarded) return Command(30);
      if (k > 950) return PlanJump();
      if (k > 500) {
        PlanPick(2, 4);
        return CrouchPick();
      }
      return false;
    case Y::CrouchC:
      if (k > 0 && k < 600) return Command(10);
      if (k > 650 && k < 800) return Command(30);
      if (k > 800 && k < 850 && BoostOver500()) return Command(31);
      if (k > 900) return Plan(1);
      return false;
    case Y::AirA:
      if (air && k < 300) return Press(kB);
      if (a < 60 && k < 400) return Press(kA);
      if (a < 125 && k > 399 && k < 700) return PressLevel(kC);
      if (k > 699) {
        f.cpuPlan = 1;
        if (R(4) == 0) f.cpuPlan = 3;
        return true;
      }
      return false;
    case Y::AirB:
      if (k > 20 && k < 60 && hit && air) return Command(10);
      if (k > 80 && k < 300) return Press(kC);
      if (k > 950) {
        f.inputX = static_cast<int8_t>(R(2) - 1);
        return true;
      }
      if (k > 649) return Plan(3);
      return false;
    case Y::AirC:
      if (k < 200 && hit) return CommandPlus(31, 2);
      if (k > 950) {
        f.inputX = static_cast<int8_t>(R(2) - 1);
        return true;
      }
      if (k > 649) return Plan(3);
      return false;
    case Y::DashB:
      if (k > 0 && k < 400) return Command(10);
      if (k > 450 && k < 600) return Command(30);
      if (k > 600 && k < 650 && BoostOver500()) return Command(31);
      if (k > 699) {
        PlanPick(2, 4);
        return CrouchPick();
      }
      return false;
    case Y::DashDownA:
      if (k > 500) return Plan(a < 50 ? 20 : 1);
      return false;
    case Y::Ready:
      if (k > 600 && Grounded()) return Plan(a < 50 ? 20 : 1);
      return false;
    case Y::DashDownB:
      if (k > 0 && k < 400 && hit) return Command(20);
      if (k > 0 && k < 400) return Command(10);
      if (k > 450 && k < 600) return Command(30);
      if (k > 600 && k < 650 && BoostOver500()) return Command(31);
      if (k > 700) {
        PlanPick(2, 4);
        return CrouchPick();
      }
      return false;
    case Y::DashHop:
      if (k > 450 && k < 600) return Command(30);
      return false;
    default:
      return false;
  }
}

// 16, on the ground with the opponent on the ground too.
bool Cpu::GroundRules(int k) {
  if (opp.y != 0 || opp.moveNumber == M::Down) return false;
  const bool s = S();
  if (a < 40 && k <= 4) {
    f.inputX = static_cast<int8_t>(-f.facing);
    return PressLevel(kC);
  }
  if (a < 50 && k < (s ? 30 : 15)) return PressDown(kA);
  if (a < 65 && k < (s ? 35 : 20)) return PressLevel(kA);
  if (a > 60 && a < 90 && k > 30 && k < (s ? 50 : 35)) return PressDown(kB);
  if (a > (s ? 0 : 70) && a < 100 && k > 80 && k < (s ? 86 : 84)) return Plan(12);
  if (a > (s ? 0 : 70) && a < 120 && k > 120 && k < (s ? 143 : 128)) return Plan(8);
  if (a > 120 && a < 150 && k > 120 && k < 126) return PressDown(kC);
  if (a > 70 && a < 120 && k > 130 && k < 145) return PressLevel(kC);
  if (a > (s ? 0 : 80) && a < 130 && k > 145 && k < (s ? 170 : 155)) return Plan(14);
  if (a > (s ? 0 : 90) && a < 140 && k > 165 && k < (s ? 195 : 180)) return Plan(10);
  if (a > 110 && a < 160 && k > 200 && k < 205) return Plan(10);
  const bool oppAttacking = opp.moveNumber > 199;
  if (a < 80 && k > 220 && k < 235 && BoostOver500() && oppAttacking) return Command(32);
  if (a < 80 && k > 235 && k < 240 && f.superMeter >= 2000 && oppAttacking) {
    return CommandPlus(101, 3);
  }
  if (a < 100 && k > 240 && k < 242 && f.superMeter == 3000 && oppAttacking) return Command(92);
  if (a > 100 && a < 130 && k > 300 && k < 310) return Command(10);
  if (a > 130 && a < 180 && k > 310 && k < 315) return Command(11);
  if (a > 90 && a < 140 && k > 320 && k < 330) return Command(30);
  if (a > 90 && a < 140 && k > 330 && k < 340 && BoostOver500()) return Command(31);
  if (k > 700 && k < 750 && s && a > 100) return Plan(5);
  return false;
}

// 16, on the ground with the opponent in the air.
bool Cpu::AirborneOpponentRules(int k) {
  if (!OppAirborne()) return false;
  if (opp.vy < 0 && a < 80 && w < 120 && k <= 9) return Jump(-f.facing);
  if (!(opp.vy > 0)) return false;
  if (a < 90 && w > 80 && w < 140 && k < 6 && (BoostOver500() || f.boostActive > 0)) {
    return Command(22);
  }
  if (a < 80 && w > 100 && w < 140 && k > 10 && k < 45) return PressLevel(kB);
  if (a < 90 && w > 150 && w < 170 && k > 45 && k < 80) return PressLevel(kC);
  if (a > 120 && a < 140 && w > 120 && w < 150 && k > 80 && k < 110) return PressLevel(kB);
  if (a < 70 && k > 200 && k < 210 && opp.y < -50 && w < 90 && f.superMeter >= 2000) {
    return CommandPlus(101, 2);
  }
  if (a < 100 && k == 301 && opp.y < -50 && w < 100 && f.superMeter == 3000) {
    return Command(92);
  }
  return false;
}

// 16, in the air.
bool Cpu::AirRules(int k) {
  if (opp.y == 0) {
    if (a < 80 && w < 100 && k < 100) return Press(kA);
    if (a > 80 && a < 110 && w > 0 && w < 70 && k > 180 && k < 240) return Press(kC);
    if (a < 80 && k > 240 && k < 242 && w > 80) return CommandPlus(110, 3);
    return false;
  }
  if (a < 80 && w < 100 && k < 20) return Press(kA);
  if (a > 20 && a < 90 && w > 90 && w < 120 && opp.y < f.y && k > 20 && k < 40) {
    return Press(kB);
  }
  if (a > 80 && a < 110 && w > 0 && w < 50 && k > 40 && k < 50) return Press(kC);
  return false;
}

// 18: now and then a jump, else the walk.
bool Cpu::Roaming() {
  if (!(R(1000) > 1)) return Plan(4);
  if (R(100) < 2) {
    f.cpuPlan = Chance(8) ? 3 : 0;
    if (a > 180 && Grounded() && R(100) < 2) return Jump(0);
    if (a > 140 && a < 170 && Grounded() && opp.moveNumber < 50) return Jump(f.facing);
  }
  cpu::WalkRule walk;
  walk.backChance = 50;
  walk.backRange = 120;
  walk.forwardChance = 50;
  walk.timerSpan = 200;
  walk.timerBase = 60;
  walk.backBase = 60;
  cpu::WalkStep(f, walk);
  return true;
}

}  // namespace

void YelbaneCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.waitsIn264 = false;
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  if (frame.ended) return;
  Cpu c{*this, *Opponent(), frame.fwd, frame.vert};
  if (c.JustGuardCounters() || c.OutOfJustGuard() || c.AirJustGuard() || c.ReplyToJustGuard() ||
      c.BoostCancel()) {
    return;
  }
  if (cpu::PlanUpkeep(*this) || c.PlanSteps()) return;
  if (attackResult > 1 && hitstop == 0 && c.Chance(25) && cpuPlan != 1 && cpuPlan != 2) {
    cpuRoll = c.R(1000);
    if (c.FollowUp(cpuRoll)) return;
  }
  if (c.Chance(25)) {
    cpuRoll = c.R(1000);
    if (y == 0 && (c.GroundRules(cpuRoll) || c.AirborneOpponentRules(cpuRoll))) return;
    if (y < 0 && cpuPlan != 3 && c.AirRules(cpuRoll)) return;
  }
  // 17: the dash in against a guard or a ground hit.
  const uint16_t om = Opponent()->moveNumber;
  const bool pinned = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                      (om >= M::StandHitLight && om <= M::CrouchHitHeavy);
  if (moveNumber < 50 && y == 0 && pinned && c.Chance(4) && c.a > 120) {
    c.DashIn();
    return;
  }
  c.Roaming();
}
