// yelbane's computer opponent. The order of the Random draws is part of the
// replay format: every draw below is made exactly where it stands, and a
// draw written after a condition only when the condition holds.
#include "characters/common/cpu_helpers.h"
#include "characters/yelbane/yelbane.h"

namespace M = MoveNumber;
namespace Y = YelbaneMove;

namespace {

// Button numbers handed to Press. D is tested as 3 in the move selection and has no name here, as
// no rule in this file presses it.
constexpr int kA = 0, kB = 1, kC = 2;

// The shared rule context (dx the opponent's distance ahead, dy the height
// difference) with yelbane's own writes; each returns true (the rule ends the
// call).
struct Cpu : cpu::Context {
  // The opponent in a hit reaction or guarding.
  bool S() const { return opp.moveNumber >= 50 && opp.moveNumber <= 155; }
  // The draw is made on every call, so callers put all their range and meter tests in front of it.
  // Calling it earlier would use up a draw and shift every later one in a replay.
  bool CommandPlus(int c, int span) { return Command(c + R(0, span)); }
  // Plan 1, then four draws, the later ones overwriting.
  void PlanPick(int x, int y) {
    // Plan 1 survives only if all four draws miss. There is no else between them, so all four are
    // always made and the last one that comes up 0 wins: zeros on the first and third draws give
    // 6, then 12, and 12 stays.
    f.cpuPlan = 1;
    if (R(0, x) == 0) f.cpuPlan = 6;
    if (R(0, x) == 0) f.cpuPlan = 8;
    if (R(0, y) == 0) f.cpuPlan = 12;
    if (R(0, y) == 0) f.cpuPlan = 14;
  }
  // Runs after PlanPick and may replace its plan with 20. It returns true even when it changes
  // nothing, because PlanPick has already set a plan and the call must end there. At dx 50 or more
  // no draw is made.
  bool CrouchPick() {
    if (dx < 50 && R(0, 2) == 0) f.cpuPlan = 20;
    return true;
  }

  // Each of these rule groups returns true when it has settled the tick and false to let the next
  // group try. A false result can still have used draws, so the order of the calls in CpuThink
  // matters as much as the order inside each group.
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

// Out of a standing just guard, before the attacker recovers.
bool Cpu::JustGuardCounters() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool still = cpu::AttackSpent(opp);
  if (cpu::CounterableAttackSpent(opp)) {
    // A miss here falls through to the next row, so at dx 40 there are two chances to press A, one
    // crouching and one standing; at dx 50 only the standing one is tried.
    if (dx < 45 && Chance(2)) return Press(kA, 1);
    if (dx < 60 && Chance(1)) return Press(kA, 0);
  }
  if ((om == 201 || om == 202 || om == 205) && still && dx > 60 && dx < 80 && Chance(1)) {
    f.inputX = 0;
    return Press(kB, 1);
  }
  return false;
}

// Specials and supers out of a ground just guard.
bool Cpu::OutOfJustGuard() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  // The rows are tried in turn and a failed chance moves on to the next, so a close opponent can
  // cost several draws in one tick. The distance bands are open at both ends: at a dx of exactly
  // 100 or 150 no row applies and the result is false.
  if (dx < 100) {
    if (Chance(4) && BoostOver500()) return Command(32);
    if (Chance(2) && BoostOver500()) return Command(12);
    if (dx < 60 && Chance(1)) return Press(kA, 0);
    if (Chance(1) && f.superMeter == 3000) return Command(92);
    if (Chance(3) && dx < 80 && f.superMeter >= 2000) return CommandPlus(101, 2);
  }
  if (dx > 100 && dx < 150) {
    if (Chance(3) && BoostOver500()) return Command(12);
    if (dx < 120 && Chance(1)) {
      // Ends the tick without a button: only the vertical stick input is cleared, and inputX stays
      // as it was.
      f.inputY = 0;
      return true;
    }
    if (Chance(1)) return Press(kC, 1);
    if (Chance(1) && f.superMeter == 3000 && opp.moveNumber < 220) return Command(92);
  }
  if (dx > 150) {
    if (Chance(1) && BoostOver500()) return CommandPlus(30, 2);
    if (Chance(1)) return CommandPlus(11, 2);
  }
  return false;
}

// The first tick of frame 1 of an air just guard.
bool Cpu::AirJustGuard() {
  // Frame and timer together pick out a single tick, so these chances are taken once and not again
  // on each tick of the frame.
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) return Plan(3);
  // The two h bands leave -50 to -40 uncovered; there, or when a chance fails, only the dy row
  // below can still answer.
  if (h > -40 && h < 0 && dx < 80 && Chance(5)) return Press(kA);
  if (h > -100 && h < -50 && dx < 80 && Chance(5)) return Press(kB);
  if (dy < 50 && dx < 100 && Chance(2)) return CommandPlus(31, 2);
  return false;
}

// The opponent just guarded: the answers on the ground and in the air.
bool Cpu::ReplyToJustGuard() {
  const uint16_t om = opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  // The chance is tested first, so its draw is made even when plan 2 is set or the freeze is
  // running. Moving the cheaper tests ahead of it would change the draw sequence.
  if (!(Chance(15) && f.cpuPlan != 2 && opp.opponentFreeze == 0)) return false;
  // One roll picks the answer and also replaces cpuRoll. On the ground, 13 to 16 asks for a super
  // if the meter allows, and above 65 sets plan 2. A 2 without enough boost fails both boost rows
  // and ends in false.
  const int k = f.cpuRoll = R(0, 100);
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

// A boost cancel out of a guarded order or attack.
bool Cpu::BoostCancel() {
  if (!BoostCancelChance()) return false;
  const uint16_t m = f.moveNumber;
  // The move is tested before the draw in each term, so at most one draw is made, and none for
  // WalkToward, which always goes ahead.
  const bool go = m == Y::WalkToward || (m == Y::DashC && R(0, 10) == 0) ||
                  (m == Y::Ready && R(0, 100) < 2) || (m == Y::DashHop && R(0, 7) == 0);
  return go && Command(52);
}

// Plans 5..16 dash and plan 20 crouches with A, in free moves (plan 4
// is kept by the upkeep).
bool Cpu::PlanSteps() {
  const int32_t p = f.cpuPlan;
  const bool free = f.moveNumber < 50;
  // Only the listed numbers dash; 7, 9, 11, 13 and 15 do nothing here. The plan is left set, and
  // outside moves below 50 nothing is pressed.
  if ((p == 5 || p == 6 || p == 8 || p == 10 || p == 12 || p == 14 || p == 16) && free) {
    return DashTap();
  }
  if (p == 20 && free) return Press(kA, 1);
  return false;
}

// The follow-ups of the fighter's own attacks, by move.
bool Cpu::FollowUp(int k) {
  // The rows share one roll k and use strict bounds, so some edge values match nothing. StandA
  // against a grounded opponent at dx 60: 1 to 299 presses crouching B, 301 to 599 standing B, 601
  // to 970 picks a plan, above 970 is PlanJump, and 0, 300 and 600 give false.
  const bool air = OppAirborne();
  const bool hit = f.attackResult == AttackResult::Hit;
  switch (f.moveNumber) {
    case Y::StandA:
      if (air && k < 300) return Press(kB, 0);
      if (air && dx < 90 && k > 300 && k < 600) return Plan(6);
      if (dx < 80 && k > 0 && k < 300) return Press(kB, 1);
      if (dx < 70 && k > 300 && k < 600) return Press(kB, 0);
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
      if (k < 100) return Press(kC, 1);
      if (k > 100 && k < 350 && dx < 110) return Press(kB, 0);
      // The row for 301 to 549 above has already taken most of this band. What gets here is k 550,
      // or 551 to 599 when the meter is below 1000.
      if (air && k > 450 && k < 600 && dx < 80) return Press(kC);
      if (k > 950) return PlanJump();
      if (k > 600) {
        PlanPick(2, 3);
        return CrouchPick();
      }
      return false;
    case Y::FarStandB:
      if (air && k > 0 && k < 150) return Command(31);
      if (air && k > 150 && k < 200 && f.superMeter >= 1000) return CommandPlus(100, 3);
      if (k > 200 && k < 400) return Press(kC, 1);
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
      if (air && k < 300) return Press(kB, 0);
      if (air && dx < 90 && k > 300 && k < 600) return Plan(6);
      if (dx < 70 && k > 0 && k < 200) return Press(kB, 0);
      if (dx < 80 && k > 200 && k < 600) return Press(kB, 1);
      if (k > 970) return PlanJump();
      if (k > 800) {
        PlanPick(2, 4);
        return CrouchPick();
      }
      return false;
    case Y::CrouchB:
      if (air && k > 300 && k < 550) return Command(31);
      if (air && k > 550 && k < 600 && f.superMeter >= 1000) return CommandPlus(100, 3);
      if (k < 100) return Press(kC, 1);
      if (k > 100 && k < 350 && dx < 110) return Press(kB, 0);
      if (air && k > 350 && k < 550 && dx < 90) return Press(kC);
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
      if (dx < 60 && k < 400) return Press(kA);
      if (dx < 125 && k > 399 && k < 700) return Press(kC, 0);
      if (k > 699) {
        f.cpuPlan = 1;
        if (R(0, 4) == 0) f.cpuPlan = 3;
        return true;
      }
      return false;
    case Y::AirB:
      if (k > 20 && k < 60 && hit && air) return Command(10);
      if (k > 80 && k < 300) return Press(kC);
      if (k > 950) {
        // Taking 1 off the draw turns it into a stick direction: 0 becomes -1 and 1 becomes 0.
        // This row has to stand before the one for k above 649, which would otherwise take these
        // rolls too.
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (k > 649) return Plan(3);
      return false;
    case Y::AirC:
      if (k < 200 && hit) return CommandPlus(31, 2);
      if (k > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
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
      // Plan 20 makes PlanSteps press crouching A once the fighter is in a free move, so the
      // close-range choice is carried out on a later tick.
      if (k > 500) return Plan(dx < 50 ? 20 : 1);
      return false;
    case Y::Ready:
      if (k > 600 && Grounded()) return Plan(dx < 50 ? 20 : 1);
      return false;
    case Y::DashDownB:
      if (k > 0 && k < 400 && hit) return Command(20);
      // Same band as the row above, so it gets the rolls where the attack did not hit.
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

// The neutral rows on the ground with the opponent on the ground too.
bool Cpu::GroundRules(int k) {
  if (opp.y != 0 || opp.moveNumber == M::Down) return false;
  const bool s = S();
  if (dx < 40 && k <= 4) {
    f.inputX = static_cast<int8_t>(-f.facing);
    return Press(kC, 0);
  }
  // An opponent in S() widens the roll bands. At dx 45 with k 18 this row presses crouching A if s
  // holds; if not, 18 is past 15 and the next row presses standing A, as 18 is below 20.
  if (dx < 50 && k < (s ? 30 : 15)) return Press(kA, 1);
  if (dx < 65 && k < (s ? 35 : 20)) return Press(kA, 0);
  if (dx > 60 && dx < 90 && k > 30 && k < (s ? 50 : 35)) return Press(kB, 1);
  // With s the minimum distance drops to 0 here and in the similar plan rows. At dx 40 and k 82, s
  // gives plan 12, while without it no row matches.
  if (dx > (s ? 0 : 70) && dx < 100 && k > 80 && k < (s ? 86 : 84)) return Plan(12);
  if (dx > (s ? 0 : 70) && dx < 120 && k > 120 && k < (s ? 143 : 128)) return Plan(8);
  if (dx > 120 && dx < 150 && k > 120 && k < 126) return Press(kC, 1);
  // When s holds, the plan 8 row has already taken k up to 142, which leaves 143 and 144 for this
  // one.
  if (dx > 70 && dx < 120 && k > 130 && k < 145) return Press(kC, 0);
  if (dx > (s ? 0 : 80) && dx < 130 && k > 145 && k < (s ? 170 : 155)) return Plan(14);
  if (dx > (s ? 0 : 90) && dx < 140 && k > 165 && k < (s ? 195 : 180)) return Plan(10);
  if (dx > 110 && dx < 160 && k > 200 && k < 205) return Plan(10);
  const bool oppAttacking = opp.moveNumber > 199;
  if (dx < 80 && k > 220 && k < 235 && BoostOver500() && oppAttacking) return Command(32);
  if (dx < 80 && k > 235 && k < 240 && f.superMeter >= 2000 && oppAttacking) {
    return CommandPlus(101, 3);
  }
  // The bounds admit the single roll 241, and the meter must be exactly 3000.
  if (dx < 100 && k > 240 && k < 242 && f.superMeter == 3000 && oppAttacking) return Command(92);
  if (dx > 100 && dx < 130 && k > 300 && k < 310) return Command(10);
  if (dx > 130 && dx < 180 && k > 310 && k < 315) return Command(11);
  if (dx > 90 && dx < 140 && k > 320 && k < 330) return Command(30);
  if (dx > 90 && dx < 140 && k > 330 && k < 340 && BoostOver500()) return Command(31);
  if (k > 700 && k < 750 && s && dx > 100) return Plan(5);
  return false;
}

// The neutral rows on the ground with the opponent in the air.
bool Cpu::AirborneOpponentRules(int k) {
  if (!OppAirborne()) return false;
  if (opp.vy < 0 && dx < 80 && dy < 120 && k <= 9) return Jump(static_cast<int8_t>(-f.facing));
  // Negative vy is upward, so the rows below are for a falling opponent. One at the top of its
  // jump, with vy exactly 0, gets no answer.
  if (!(opp.vy > 0)) return false;
  if (dx < 90 && dy > 80 && dy < 140 && k < 6 && BoostReady()) {
    return Command(22);
  }
  if (dx < 80 && dy > 100 && dy < 140 && k > 10 && k < 45) return Press(kB, 0);
  if (dx < 90 && dy > 150 && dy < 170 && k > 45 && k < 80) return Press(kC, 0);
  if (dx > 120 && dx < 140 && dy > 120 && dy < 150 && k > 80 && k < 110) return Press(kB, 0);
  if (dx < 70 && k > 200 && k < 210 && opp.y < -50 && dy < 90 && f.superMeter >= 2000) {
    return CommandPlus(101, 2);
  }
  if (dx < 100 && k == 301 && opp.y < -50 && dy < 100 && f.superMeter == 3000) {
    return Command(92);
  }
  return false;
}

// The neutral rows in the air.
bool Cpu::AirRules(int k) {
  if (opp.y == 0) {
    if (dx < 80 && dy < 100 && k < 100) return Press(kA);
    if (dx > 80 && dx < 110 && dy > 0 && dy < 70 && k > 180 && k < 240) return Press(kC);
    if (dx < 80 && k > 240 && k < 242 && dy > 80) return CommandPlus(110, 3);
    // The rows further down are for an opponent in the air, so a grounded one must stop here.
    return false;
  }
  if (dx < 80 && dy < 100 && k < 20) return Press(kA);
  if (dx > 20 && dx < 90 && dy > 90 && dy < 120 && opp.y < f.y && k > 20 && k < 40) {
    return Press(kB);
  }
  if (dx > 80 && dx < 110 && dy > 0 && dy < 50 && k > 40 && k < 50) return Press(kC);
  return false;
}

// Now and then a jump, else the walk.
bool Cpu::Roaming() {
  // A draw of 0 or 1 sets plan 4 and skips the walk.
  if (!(R(0, 1000) > 1)) return Plan(4);
  if (R(0, 100) < 2) {
    // Overwrites the plan with 3 or 0 even if no jump follows. Plan 3 also makes CpuThink skip
    // AirRules.
    f.cpuPlan = Chance(8) ? 3 : 0;
    // The second draw is made only beyond dx 180 on the ground; the forward jump below needs none.
    if (dx > 180 && Grounded() && R(0, 100) < 2) return Jump(0);
    if (dx > 140 && dx < 170 && Grounded() && opp.moveNumber < 50) return Jump(f.facing);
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

// Goes from the most urgent answers to the least: just guard replies and boost cancels, the
// standing plan, follow-ups, neutral rules, the dash in, then roaming. The first one that acts
// ends the tick, so moving a group changes both the behaviour and the draws.
void YelbaneCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.waitsIn264 = false;
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  if (frame.ended) return;
  Cpu c{cpu::Context::Of(*this, frame)};
  if (c.JustGuardCounters() || c.OutOfJustGuard() || c.AirJustGuard() || c.ReplyToJustGuard() ||
      c.BoostCancel()) {
    return;
  }
  if (cpu::PlanUpkeep(*this) || c.PlanSteps()) return;
  // The roll helper must run before cpuRoll is read, which the && guarantees; the same holds for
  // the neutral roll below.
  if (cpu::FollowUpRoll(*this) && c.FollowUp(cpuRoll)) return;
  if (cpu::NeutralRoll(*this)) {
    if (y == 0 && (c.GroundRules(cpuRoll) || c.AirborneOpponentRules(cpuRoll))) return;
    if (y < 0 && cpuPlan != 3 && c.AirRules(cpuRoll)) return;
  }
  // The dash in against a guard or a ground hit.
  const uint16_t om = Opponent()->moveNumber;
  const bool pinned = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                      (om >= M::StandHitLight && om <= M::CrouchHitHeavy);
  // The chance comes before the distance test, so its draw is made even when the opponent is too
  // near to dash at. Swapping them would break replays.
  if (moveNumber < 50 && y == 0 && pinned && c.Chance(4) && c.dx > 120) {
    c.DashTap();
    return;
  }
  c.Roaming();
}
