// gorvane's computer opponent, a free function of any fighter (lisquet and
// frendal run it too): it reads and writes only CharacterBase fields. The
// order of the Random draws is part of the replay format: every draw below
// is made exactly where it stands, and a draw behind a condition only when
// the conditions before it hold.
#include "characters/common/cpu_helpers.h"
#include "characters/gorvane/gorvane_input.h"

namespace gorvane {

namespace M = MoveNumber;

namespace {

// The follow-up moves' numbers, as each class that runs this opponent
// gives them its own meaning.
constexpr uint16_t kStandA = 200, kCloseB = 201, kFarB = 202, kStandC = 203, kCrouchA = 204,
                   kCrouchB = 205, kCrouchC = 206, kAirA = 207, kAirB = 208, kAirC = 209,
                   kDashB = 231, kDashC = 232, kDashDownA = 233, kDashDownB = 234,
                   kDashDownC = 235, kLeapA = 250, kLeapB = 251;

// Adds stages but no fields to the shared context, so CpuThink can build one from Context::Of. A
// stage returns true once it has settled this tick, even if it pressed nothing, and false to pass
// to the next. Draws made before a false stay spent, so an extra or reordered test that draws
// shifts everything after it.
struct Cpu : cpu::Context {
  // Both ends count. GroundNeutral turns this into its b, which widens the roll and distance
  // windows.
  bool OppBusy() const { return opp.moveNumber >= 50 && opp.moveNumber <= 155; }
  // Plan 1, overridden by each later hit: 6, 8, 12, 14, then 20 up close.
  bool PlanDraw(int a, int b, int c, int d, bool crouchJab = true) {
    // The four draws below are independent and not an else-if chain: all are made whichever hit,
    // and the last hit wins. If the draws for b and d both hit, the plan ends as 14 and the 8 is
    // lost.
    f.cpuPlan = 1;
    if (OneIn(a)) f.cpuPlan = 6;
    if (OneIn(b)) f.cpuPlan = 8;
    if (OneIn(c)) f.cpuPlan = 12;
    if (OneIn(d)) f.cpuPlan = 14;
    // The fifth draw is made only up close and when the caller allows it, so the number of draws
    // depends on dx.
    if (crouchJab && dx < 50 && OneIn(2)) f.cpuPlan = 20;
    // Only the plan number is written, no input. The constant true lets a follow-up case end with
    // this call.
    return true;
  }

  bool JustGuardCounter();
  bool JustGuardSpecials();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool BoostCancel();
  bool Plans();
  bool FollowUp();
  bool GroundNeutral(int r);
  bool AntiAir(int r);
  bool AirNeutral(int r);
  bool DashIn();
  bool Jumps();
};

// Stage 7: a counter hit right after a standing just guard.
bool Cpu::JustGuardCounter() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool recovering = cpu::AttackSpent(opp);
  // A missed draw falls through to the next rule. At dx 40 a miss on the first draw leads to a
  // second; at dx 50 only the second rule draws.
  if (cpu::CounterableAttackSpent(opp)) {
    if (dx < 45 && Chance(2)) return Press(0, 1);
    if (dx < 60 && Chance(1)) return Press(0, 0);
  }
  if ((om == kCloseB || om == kFarB || om == kCrouchB) && recovering && Between(dx, 60, 80) &&
      Chance(1)) {
    Press(1, 1);
    // Cleared after Press, so that no horizontal input it may leave survives.
    f.inputX = 0;
    return true;
  }
  return false;
}

// Stage 8: specials and supers out of a ground just guard.
bool Cpu::JustGuardSpecials() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  if (dx < 100) {
    // Chance stands before the boost test, so its draw is spent even when the boost is short.
    // Swapping the two would change the draws that follow.
    if (Chance(4) && BoostOver500()) return Command(32);
    if (Chance(2) && BoostOver500()) return Command(12);
    if (dx < 60 && Chance(1)) return Press(0, 0);
    // This asks for a meter of exactly 3000, while the next rule takes 2000 or more.
    if (Chance(1) && f.superMeter == 3000) return Command(92);
    if (Chance(3) && dx < 80 && f.superMeter >= 2000) return Command(101 + R(0, 2));
  } else if (Between(dx, 100, 150)) {
    if (Chance(3) && BoostOver500()) return Command(12);
    // Returning true here still ends the chain: no later stage runs and the walk step is skipped
    // for this tick.
    if (dx < 120 && Chance(1)) return true;  // no input
    if (Chance(1)) return Press(2, 1);
    if (Chance(1) && f.superMeter == 3000 && opp.moveNumber < 220) return Command(92);
  } else if (dx > 150) {
    if (Chance(1) && BoostOver500()) return Command(30 + R(0, 2));
    if (Chance(1)) return Command(11 + R(0, 2));
  }
  return false;
}

// Stage 9: after an air just guard.
bool Cpu::AirJustGuard() {
  // Acts only at the start of frame 1, not during the whole guard.
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) return Plan(3);
  // The two height bands leave a gap: at h -45 neither button rule applies, and only the dy rule
  // below remains.
  if (Between(h, -40, 0) && dx < 80 && Chance(5)) return Press(0);
  if (Between(h, -100, -50) && dx < 80 && Chance(5)) return Press(1);
  if (dy < 50 && dx < 100 && Chance(2)) return Command(31 + R(0, 2));
  return false;
}

// Stage 10: the opponent just guarded.
bool Cpu::ReplyToJustGuard() {
  if (!cpu::JustGuardReplyRoll(f)) return false;
  // One roll serves all the rules, so their thresholds carve up the same number. A roll of 60
  // gives plan 2 in the air but nothing on the ground, where it takes more than 65.
  const int roll = f.cpuRoll;
  if (Airborne()) {
    if (roll < 2 && BoostOver500()) return Command(32);
    if (roll > 58) return Plan(2);
    // The ground rules below are never tried in the air.
    return false;
  }
  if (roll < 3 && BoostOver500()) return Command(32);
  if (roll < 5 && BoostOver500()) return Command(12);
  if (Between(roll, 12, 17) && f.superMeter >= 1000) return Command(100 + R(0, 3));
  if (roll > 65) return Plan(2);
  return false;
}

// Stage 11: the boost cancel of a guarded special or dash attack.
bool Cpu::BoostCancel() {
  if (!BoostCancelChance()) return false;
  const uint16_t m = f.moveNumber;
  // Leap B cancels without a draw once the gate has passed. Each of the other three makes one draw
  // of its own, and a move not listed makes none.
  if (m == kLeapB || (m == kDashC && OneIn(10)) || (m == kLeapA && R(0, 100) < 2) ||
      (m == kDashDownC && OneIn(7))) {
    return Command(52);
  }
  return false;
}

// Stage 12: the shared upkeep, then the plans that act while free.
bool Cpu::Plans() { return cpu::PlanUpkeep(f) || cpu::PlanStep(f); }

// Stage 13: the follow-up of a connected attack, by the own move.
bool Cpu::FollowUp() {
  if (!cpu::FollowUpRoll(f)) return false;
  const int r = f.cpuRoll;
  const int aR = f.attackResult;
  const bool air = OppAirborne();
  // Within a case the first matching rule wins, and all of them test the same r. Example for stand
  // A at dx 75 and r 450: an airborne opponent gets plan 6, while a grounded one matches nothing
  // and the later stages decide.
  switch (f.moveNumber) {
    case kStandA:
      if (air && r < 300) return Press(1, 0);
      if (air && dx < 90 && Between(r, 300, 600)) return Plan(6);
      if (dx < 80 && Between(r, 0, 300)) return Press(1, 1);
      if (dx < 70 && Between(r, 300, 600)) return Press(1, 0);
      // Must come before the r > 600 test, which would otherwise take these rolls too.
      if (r > 970) return PlanJump();
      if (r > 600) return PlanDraw(3, 3, 3, 3);
      return false;
    case kCloseB:
      if (air && r < 300 && aR == 3) return Command(20 + R(0, 2));
      if (air && Between(r, 300, 550)) return Command(31);
      // With too little meter the roll goes on to the rules below. At r 575 and dx 70 an airborne
      // opponent then gets the plain button 2.
      if (air && Between(r, 550, 600) && f.superMeter >= 1000) return Command(100 + R(0, 3));
      if (air && Between(r, 600, 750)) return Jump(f.facing);
      if (r < 100) return Press(2, 1);
      if (Between(r, 100, 350) && dx < 110) return Press(1, 0);
      if (air && Between(r, 450, 600) && dx < 80) return Press(2);
      if (r > 950) return PlanJump();
      if (r > 600) return PlanDraw(2, 2, 3, 3);
      return false;
    case kFarB:
      if (air && Between(r, 0, 150)) return Command(31);
      if (air && Between(r, 150, 200) && f.superMeter >= 1000) return Command(100 + R(0, 3));
      if (Between(r, 200, 400)) return Press(2, 1);
      // The false leaves out the close-range draw, so this case makes four draws even below 50 px.
      if (r > 500) return PlanDraw(2, 2, 3, 3, false);
      return false;
    case kStandC:
      // At r 200 an airborne opponent with result 3 gets this command and its extra draw;
      // otherwise the next line answers the same roll with command 10.
      if (air && r < 300 && aR == 3) return Command(30 + R(0, 3));
      if (Between(r, 0, 300)) return Command(10);
      if (Between(r, 350, 600)) return Command(30);
      if (Between(r, 600, 650) && BoostOver500()) return Command(31);
      if (r > 900) return Plan(1);
      return false;
    case kCrouchA:
      if (air && r < 300) return Press(1, 0);
      if (air && dx < 90 && Between(r, 300, 600)) return Plan(6);
      if (dx < 70 && Between(r, 0, 200)) return Press(1, 0);
      if (dx < 80 && Between(r, 200, 600)) return Press(1, 1);
      if (r > 970) return PlanJump();
      if (r > 800) return PlanDraw(2, 2, 4, 4);
      return false;
    case kCrouchB:
      if (air && Between(r, 300, 550)) return Command(31);
      if (air && Between(r, 550, 600) && f.superMeter >= 1000) return Command(100 + R(0, 3));
      if (r < 100) return Press(2, 1);
      if (Between(r, 100, 350) && dx < 110) return Press(1, 0);
      if (air && Between(r, 350, 550) && dx < 90) return Press(2);
      if (Between(r, 550, 630) && aR == 2) return Command(30);
      if (r > 950) return PlanJump();
      if (r > 500) return PlanDraw(2, 2, 4, 4);
      return false;
    case kCrouchC:
      if (Between(r, 0, 600)) return Command(10);
      if (Between(r, 650, 800)) return Command(30);
      if (Between(r, 800, 850) && BoostOver500()) return Command(31);
      if (r > 900) return Plan(1);
      return false;
    case kAirA:
      if (air && r < 300) return Press(1);
      if (dx < 60 && r < 400) return Press(0);
      if (dx < 125 && Between(r, 399, 700)) return Press(2, 0);
      if (r > 699) {
        f.cpuPlan = 1;
        // The draw is made whenever r is above 699; a hit replaces plan 1 with plan 3.
        if (OneIn(4)) f.cpuPlan = 3;
        return true;
      }
      return false;
    case kAirB:
      if (Between(r, 20, 60) && aR == 3 && air) return Command(10);
      if (Between(r, 80, 300)) return Press(2);
      if (r > 950) {
        // Shifted down by one, so a draw of 0 becomes -1. It is not multiplied by the facing, so
        // the direction does not depend on the side the opponent is on.
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (r > 649) return Plan(3);
      return false;
    case kAirC:
      if (r < 200 && aR == 3) return Command(31 + R(0, 2));
      if (r > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (r > 649) return Plan(3);
      return false;
    case kDashB:
      if (Between(r, 0, 400)) return Command(10);
      if (Between(r, 450, 600)) return Command(30);
      if (Between(r, 600, 650) && BoostOver500()) return Command(31);
      if (r > 699) return PlanDraw(2, 2, 4, 4);
      return false;
    case kLeapA:
      if (r > 600 && Grounded()) return Plan(dx < 50 ? 20 : 1);
      return false;
    case kDashDownA:
      if (r > 500) return Plan(dx < 50 ? 20 : 1);
      return false;
    case kDashDownB:
      // Both lines cover the same rolls: result 3 takes command 20 and any other result drops to
      // command 10.
      if (Between(r, 0, 400) && aR == 3) return Command(20);
      if (Between(r, 0, 400)) return Command(10);
      if (Between(r, 450, 600)) return Command(30);
      if (Between(r, 600, 650) && BoostOver500()) return Command(31);
      if (r > 700) return PlanDraw(2, 2, 4, 4);
      return false;
    case kDashDownC:
      if (Between(r, 450, 600)) return Command(30);
      return false;
    default:
      return false;
  }
}

// Stage 14 (cpu::NeutralStage): the rules by where both fighters are.
bool Cpu::GroundNeutral(int r) {
  // Used as a number: it lengthens roll windows and, through (1 - b), drops the lower distance
  // bound to 0. Plan 8 below needs dx 70 to 120 and r 120 to 128 when b is 0, but dx 0 to 120 and
  // r 120 to 143 when it is 1.
  const int b = OppBusy() ? 1 : 0;
  const bool attacking = opp.moveNumber >= M::FirstAttack;
  if (dx < 40 && r < 5) {
    Press(2);
    // Set after Press so that the direction is away from the facing, whatever Press left there.
    f.inputX = static_cast<int8_t>(-f.facing);
    f.inputY = 0;
    return true;
  }
  // The close rules overlap and rely on their order. With b 0 and dx 45, a roll of 10 stops here,
  // while 17 goes on to the next line.
  if (dx < 50 && r < 15 + 15 * b) return Press(0, 1);
  if (dx < 65 && r < 20 + 15 * b) return Press(0, 0);
  if (Between(dx, 60, 90) && Between(r, 30, 35 + 15 * b)) return Press(1, 1);
  if (Between(dx, 70 * (1 - b), 100) && Between(r, 80, 84 + 2 * b)) return Plan(12);
  if (Between(dx, 70 * (1 - b), 120) && Between(r, 120, 128 + 15 * b)) return Plan(8);
  if (Between(dx, 120, 150) && Between(r, 120, 126)) return Press(2, 1);
  if (Between(dx, 70, 120) && Between(r, 130, 145)) return Press(2, 0);
  if (Between(dx, 80 * (1 - b), 130) && Between(r, 145, 155 + 15 * b)) return Plan(14);
  if (Between(dx, 90 * (1 - b), 140) && Between(r, 165, 180 + 15 * b)) return Plan(10);
  if (Between(dx, 110, 160) && Between(r, 200, 205)) return Plan(10);
  if (dx < 80 && Between(r, 220, 235) && BoostOver500() && attacking) return Command(32);
  if (dx < 80 && Between(r, 235, 240) && f.superMeter >= 2000 && attacking) {
    return Command(101 + R(0, 3));
  }
  if (dx < 100 && r == 241 && f.superMeter == 3000 && attacking) return Command(92);
  if (Between(dx, 100, 130) && Between(r, 300, 310)) return Command(10);
  if (Between(dx, 130, 180) && Between(r, 310, 315)) return Command(11);
  if (Between(dx, 90, 140) && Between(r, 320, 330)) return Command(30);
  if (Between(dx, 90, 140) && Between(r, 330, 340) && BoostOver500()) return Command(31);
  // The only rule here that requires a busy opponent outright, since b is tested and not just
  // added.
  if (Between(r, 700, 750) && b == 1 && dx > 100) return Plan(5);
  return false;
}

bool Cpu::AntiAir(int r) {
  if (opp.vy < 0 && dx < 80 && dy < 120 && r < 10) return Jump(static_cast<int8_t>(-f.facing));
  // Negative vy is upward, so every rule below is for a falling opponent. One that is rising has
  // only the jump away above.
  if (opp.vy <= 0) return false;
  if (dx < 90 && Between(dy, 80, 140) && r < 6 && BoostReady()) return Command(22);
  if (dx < 80 && Between(dy, 100, 140) && Between(r, 10, 45)) return Press(1, 0);
  if (dx < 90 && Between(dy, 150, 170) && Between(r, 45, 80)) return Press(2, 0);
  if (Between(dx, 120, 140) && Between(dy, 120, 150) && Between(r, 80, 110)) {
    return Press(1, 0);
  }
  if (dx < 70 && Between(r, 200, 210) && opp.y < -50 && dy < 90 && f.superMeter >= 2000) {
    return Command(101 + R(0, 2));
  }
  if (dx < 100 && r == 301 && opp.y < -50 && dy < 100 && f.superMeter == 3000) {
    return Command(92);
  }
  return false;
}

bool Cpu::AirNeutral(int r) {
  if (!OppAirborne()) {
    if (dx < 80 && dy < 100 && r < 100) return Press(0);
    if (Between(dx, 80, 110) && Between(dy, 0, 70) && Between(r, 180, 240)) return Press(2);
    if (dx < 80 && r == 241 && dy > 80) return Command(110 + R(0, 3));
    // The rules below are for both fighters in the air, and a grounded opponent never reaches
    // them.
    return false;
  }
  if (dx < 80 && dy < 100 && r < 20) return Press(0);
  // A smaller y is higher, so the opponent must be above this fighter.
  if (Between(dx, 20, 90) && Between(dy, 90, 120) && opp.y < f.y && Between(r, 20, 40)) {
    return Press(1);
  }
  if (Between(dx, 80, 110) && Between(dy, 0, 50) && Between(r, 40, 50)) return Press(2);
  return false;
}

// Stage 15: dash in on an opponent stuck in a guard or a recoil.
bool Cpu::DashIn() {
  const uint16_t om = opp.moveNumber;
  const bool stuck = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                     (om >= M::StandHitLight && om <= M::CrouchHitHeavy);
  // The draw comes before the distance test, so it is spent even when the opponent is too close
  // for a dash.
  if (f.moveNumber < M::FirstHitReaction && stuck && Grounded() && Chance(4) && dx > 120) {
    return DashTap();
  }
  return false;
}

// Stage 16: now and then a jump plan or a jump.
bool Cpu::Jumps() {
  if (R(0, 1000) < 2) return Plan(4);
  if (R(0, 100) >= 2) return false;
  // The plan is overwritten even when no jump follows and the stage returns false, so a plan of 3
  // or 0 remains while the walk step runs.
  f.cpuPlan = Chance(8) ? 3 : 0;
  // The last draw is made only when far away and on the ground.
  if (dx > 180 && Grounded() && R(0, 100) < 2) return Jump(0);
  if (Between(dx, 140, 170) && Grounded() && opp.moveNumber < M::FirstHitReaction) {
    return Jump(f.facing);
  }
  return false;
}

// Stage 17: walk away now and then when close, else toward or away.
constexpr cpu::WalkRule kWalk{.backChance = 50,
                              .backRange = 120,
                              .forwardChance = 50,
                              .timerSpan = 200,
                              .timerBase = 60,
                              .backBase = 60};

}  // namespace

void CpuThink(CharacterBase& f) {
  cpu::FrameRule rule;
  rule.reactionDrawsTwice = true;  // an unused R(0, 240) before the D draw
  const cpu::Frame frame = cpu::CommonFrame(f, rule);
  // An ended frame leaves before any of this opponent's own stages can draw or press.
  if (frame.ended) return;
  Cpu c{cpu::Context::Of(f, frame)};
  // The order is the priority: the first stage to return true stops the rest, including their
  // draws. Moving a stage changes both the behaviour and the sequence of random numbers.
  if (c.JustGuardCounter() || c.JustGuardSpecials() || c.AirJustGuard() ||
      c.ReplyToJustGuard() || c.BoostCancel() || c.Plans() || c.FollowUp() ||
      cpu::NeutralStage(c) || c.DashIn() || c.Jumps()) {
    return;
  }
  // Reached only when every stage has passed.
  cpu::WalkStep(f, kWalk);
}

}  // namespace gorvane
