// kesh's computer opponent: the shared stages with kesh's tables, many of
// them by move set. The order of the Random draws is part of the replay
// format: every draw below is made exactly where it stands, a draw behind a
// condition only when the conditions before it hold, and the unused draws
// of the tables are made too.
#include "characters/common/cpu_helpers.h"
#include "characters/kesh/kesh.h"

namespace M = MoveNumber;

namespace {

// Each stage returns true when it has settled this tick's decision and false to pass it on, so a
// stage that returns true without pressing anything still silences the ones behind it.
struct Cpu : cpu::Context {
  // CpuThink fills these flags by position, so their order must stay. They also serve as numbers,
  // 0 or 1, in sums such as 20 + 20 * set1.
  bool set0;
  bool set1;

  bool JumpBack() { return Jump(static_cast<int8_t>(-f.facing)); }
  bool JumpForward() { return Jump(f.facing); }
  // Forward and up, plan 18 (set 0's jumping C) one time in three.
  bool Hop() {
    // The jump input goes in first and plan 18 only marks what should follow: Plans() carries it
    // on over later ticks.
    JumpForward();
    if (OneIn(3)) f.cpuPlan = 18;
    return true;
  }
  // One unused draw, then plan 6.
  bool Plan6() {
    R(0, 1);
    return Plan(6);
  }
  // One unused draw, plan 6, then 8 and 14 by chance.
  bool PlanMix() {
    R(0, 1);
    // The second roll is made whatever the first gave and overwrites it. Plan 8 survives only when
    // the first is below 20 and the second is 40 or more.
    f.cpuPlan = 6;
    if (R(0, 100) < 20) f.cpuPlan = 8;
    if (R(0, 100) < 40) f.cpuPlan = 14;
    return true;
  }
  // Command 10, or 12 one time in three with the boost (drawn either way).
  bool TenOrTwelve() {
    const bool one = OneIn(3);
    return Command(one && BoostOver500() ? 12 : 10);
  }
  // The draw has a statement of its own. Folded in behind the boost test, it would be skipped on a
  // short gauge and shift the draws after it.
  bool ThirtyOrThirtyTwo(int n) {
    const bool one = OneIn(n);
    return Command(one && BoostOver500() ? 32 : 30);
  }
  bool BackdashCommand() { return Command(f.facing == -1 ? 1 : 0); }

  bool JustGuardCounter();
  bool JustGuardSpecials();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool BoostCancel();
  bool Plans();
  bool FollowUp();
  // The caller picks the row by the move being played, not by the set flags.
  bool FollowUpLight(int r, bool set1Row);
  bool FollowUpCloseB(int r);
  bool FollowUp212(int r);
  bool FollowUp231(int r, bool last);
  // These three are reached through cpu::NeutralStage(c), not from CpuThink's own chain.
  bool GroundNeutral(int r);
  bool AntiAir(int r);
  bool AirNeutral(int r);
  bool DashInAndBack();
  bool Jumps();
};

// Stage 7: a counter after a standing just guard, in set 0 only.
bool Cpu::JustGuardCounter() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool recovering = cpu::AttackSpent(opp);
  if (cpu::CounterableAttackSpent(opp)) {
    // The set test stands last, so Chance has already drawn in set 1 as well, where the press
    // cannot follow. Moving set0 forward would change set 1's sequence of draws. The same holds
    // for the rules below.
    if (dx < 40 && Chance(3) && set0) return Press(0, 1);
    // At dx 30 a failed first roll still gets this second one; at dx 50 this is the only one
    // drawn.
    if (dx < 60 && Chance(3) && set0) return Press(0, 0);
  }
  if ((om == 201 || om == 202 || om == 205) && recovering) {
    if (Between(dx, 40, 80) && Chance(3) && set0) {
      Press(1, 1);
      // Done after Press, so that whatever Press leaves in inputX, the tick ends with no sideways
      // direction.
      f.inputX = 0;
      return true;
    }
    // The ranges overlap: at dx 70 a failed roll for the crouching press above gets another chance
    // here.
    if (Between(dx, 60, 120) && Chance(3) && set0) {
      Down();
      return true;
    }
  }
  return false;
}

// Stage 8: specials and supers out of a ground just guard. The items are
// tested in order: a close one whose rules all fail goes on to the next.
bool Cpu::JustGuardSpecials() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  if (dx < 100) {
    // The roll comes before the set and the meter, so it is used up even when they rule the
    // command out. The meter must stand at exactly 3000.
    if (dx < 60 && Chance(1) && set1 && f.superMeter == 3000) return Command(94);
    // The draw that picks the command is made only once the roll, the set and the meter have
    // passed.
    if (dx < 80 && Chance(3) && set1 && f.superMeter >= 2000) return Command(101 + R(0, 2));
    if (Chance(3) && BoostOver500() && set0) return Command(12);
    if (Chance(1) && BoostOver500() && set1) return Command(42);
    if (Chance(3) && BoostOver500() && set0) return Command(32);
  }
  // Open to both sets, and also the last resort of a close opponent for whom the rules above
  // failed. At dx exactly 160 neither this line nor the next applies.
  if (dx < 160 && Chance(3) && BoostOver500()) return Command(12);
  if (dx > 160 && Chance(1) && set1) return Command(10);
  return false;
}

// Stage 9: after an air just guard.
bool Cpu::AirJustGuard() {
  // Asking for timer 0 on frame 1 ties the rolls to the tick on which that frame begins; without
  // it they would be repeated on each tick of the frame.
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) return Plan(3);
  // y grows downward, with the air at negative values, so f.y > opp.y means kesh is the lower of
  // the two.
  if (dy < 50 && f.y > opp.y && dx < 80 && Chance(5)) return Press(0);
  if (Between(h, -30, 0) && dx < 100 && Chance(5)) return Press(1);
  if (Between(h, -50, 50) && dy < 60 && dx < 120 && Chance(5)) return Press(2, 0);
  if (dy < 50 && dx < 100 && Chance(2)) return Command(22);
  return false;
}

// Stage 10: the opponent just guarded.
bool Cpu::ReplyToJustGuard() {
  if (!cpu::JustGuardReplyRoll(f)) return false;
  // One stored roll serves all the rules here, so a rule that fails on set or boost hands its
  // share to the next. With the boost there, a roll of 2 gives command 12 in set 0 but falls
  // through to 72 in set 1.
  const int roll = f.cpuRoll;
  const bool air = Airborne();
  // The limit is 20 in set 0 and 40 in set 1. This line returns either way, so the ground rules
  // below never run in the air.
  if (air) return roll < 20 + 20 * set1 && Plan(2);
  if (roll < 3 && BoostOver500() && set0) return Command(12);
  if (roll < 7 && BoostOver500() && set0) return Command(20 + R(0, 2));
  if (roll < 10 && BoostOver500() && set1) return Command(72);
  // With the boost there, set 0 comes here on rolls 7 to 12, set 1 only on 10 to 12, since 72
  // takes its lower ones.
  if (roll < 13 && BoostOver500()) return Command(22);
  if (Between(roll, 12, 17) && f.superMeter >= 2000) {
    R(0, 1);
    return Command(101);
  }
  return false;
}

// Stage 11: the boost cancel of a guarded rising attack, dive or switch.
bool Cpu::BoostCancel() {
  // Asked before the move number is looked at, so whatever it draws does not depend on the move
  // being played.
  if (!BoostCancelChance()) return false;
  switch (f.moveNumber) {
    case 223:
    case 250:
    case 251:
    case 252:
    case 270:
    case 271:
    case 272:
      return Command(52);
    default:
      return false;
  }
}

// Stage 12: the shared upkeep, then the plans that act while free.
bool Cpu::Plans() {
  if (cpu::PlanUpkeep(f)) return true;
  // The roll stands behind the first two tests, so it is drawn only while 254 has an attackResult
  // above 0.
  if (f.moveNumber == 254 && f.attackResult > 0 && Chance(24)) return Command(10);
  // The dash plans tap forward while free (kesh sets no plan that moves on,
  // nor 20).
  if (cpu::PlanStep(f)) return true;
  // This branch returns true for as long as the plan stands, which keeps the later stages quiet.
  // On the ground it repeats the jump, in the air the press, and only the sight of move 223 clears
  // the plan. A landing without 223 therefore leads to another jump.
  if (f.cpuPlan == 18 && set0) {
    // Jump forward, then the jumping C with down once airborne.
    if (Airborne()) {
      Press(2, 1);
    } else {
      JumpForward();
    }
    if (f.moveNumber == 223) f.cpuPlan = 0;
    return true;
  }
  return false;
}

// Stage 13's rules of 200, 204 (set 0) and 210, 213 (set 1).
bool Cpu::FollowUpLight(int r, bool set1Row) {
  const bool air = OppAirborne();
  if (air && r < 300) return Press(1, 0);
  // The rules are tried from the top, so the nearer distance wins: at roll 350, dx 30 gives the
  // press with down and dx 45 the plain one.
  if (dx < 40 && r < 400) return Press(0, 1);
  if (dx < 50 && r < 400) {
    Press(0, 0);
    // Drawn only when attackResult is 2, so the number of draws here depends on how the attack
    // connected.
    if (f.attackResult == 2 && R(0, 100) < 30) Press(2, 1);
    return true;
  }
  if (set1Row) {
    if (dx < 80 && Between(r, 399, 450)) return Press(1, 0);
    if (Between(r, 450, 600)) return Press(1, 1);
    // The higher limit must be tested first or the next line would swallow it: 980 hops, 800 takes
    // plan 6, and 650 does nothing.
    if (r > 960) return Hop();
    if (r > 699) return Plan6();
    return false;
  }
  if (dx < 80 && Between(r, 399, 500)) return Press(1, 0);
  if (Between(r, 500, 550)) return Press(1, 1);
  if (Between(r, 550, 560)) return Plan(12);
  // A roll of 720 gives 204 plan 18, while 200 falls through to plan 6.
  if (f.moveNumber == 204 && Between(r, 700, 750)) return Plan(18);
  if (r > 980) return PlanJump();
  if (r > 960) return Hop();
  if (r > 699) return Plan6();
  return false;
}

// 211, 214 (set 1).
bool Cpu::FollowUpCloseB(int r) {
  const bool air = OppAirborne();
  const int aR = f.attackResult;
  // If the meter or the result is short, the same roll can still reach the r < 100 rule below.
  if (air && r < 50 && aR == 3 && f.superMeter >= 1000) return Command(110 + R(0, 2));
  if (air && Between(r, 299, 320)) {
    Press(3, 0);
    f.inputX = 0;
    return true;
  }
  if (air && Between(r, 320, 420) && dx < 100) return Hop();
  if (r < 100 && dx < 90) return Press(2, 1);
  if (Between(r, 100, 350) && dx < 120) return Press(2, 0);
  if (Between(r, 350, 400)) return Command(40 + R(0, 2));
  if (Between(r, 400, 600)) return Command(10 + R(0, 2));
  // Extends the band above, which has no distance limit, up to 650 for an opponent more than 100
  // away.
  if (Between(r, 600, 650) && dx > 100) return Command(10 + R(0, 2));
  if (r > 990) return PlanJump();
  if (r > 900) return PlanMix();
  return false;
}

// 212, and the tail of 215, 238, 241.
bool Cpu::FollowUp212(int r) {
  if (OppAirborne() && Between(r, 299, 320)) return Press(3);
  if (Between(r, 0, 200)) return Command(10);
  if (Between(r, 200, 275)) return Command(70);
  // Tests the gauge directly against 450, as 203 does; 206, 231 and 235 ask BoostOver500 for the
  // same command.
  if (Between(r, 350, 400) && f.boostGauge > 450) return Command(52);
  if (Between(r, 400, 650)) return Press(3);
  if (r > 649) return Plan(1);
  return false;
}

// 231 (set 0) and 237, 240 (set 1, `last` false: their own end).
bool Cpu::FollowUp231(int r, bool last) {
  const bool air = OppAirborne();
  const int aR = f.attackResult;
  if (air && r < 300 && aR == 3) return Command(20 + R(0, 2));
  if (air && Between(r, 299, 320)) return Command(31);
  if (Between(r, 0, 200)) return TenOrTwelve();
  if (Between(r, 200, 250) && dx < 90 && aR == 3) return Command(20);
  if (Between(r, 350, 400) && BoostOver500()) return Command(52);
  // The && keeps PlanMix, and with it three draws, from running unless r is above 910.
  if (last) return r > 910 && PlanMix();
  // Plan 1, and the stages go on.
  if (r > 910) f.cpuPlan = 1;
  // False although plan 1 may just have been set: the later stages still run this tick and may
  // replace it, as Jumps does when it writes cpuPlan.
  return false;
}

// Stage 13: the follow-up of a connected attack, by the own move.
bool Cpu::FollowUp() {
  if (!cpu::FollowUpRoll(f)) return false;
  // One roll is shared by all the rules of a row. Where bands overlap the first match wins, so
  // reordering lines changes the odds even with the same numbers.
  const int r = f.cpuRoll;
  const int aR = f.attackResult;
  const bool air = OppAirborne();
  switch (f.moveNumber) {
    case 200:
    case 204:
      return FollowUpLight(r, false);
    case 201:
      if (air && r < 300 && aR == 3) return Command(20 + R(0, 2));
      if (air && Between(r, 299, 320)) {
        Press(3, 0);
        f.inputX = 0;
        return true;
      }
      if (air && Between(r, 320, 420) && dx < 100) return Hop();
      if (r < 100) return Press(2, 1);
      if (Between(r, 100, 350) && dx < 80) return Press(1, 0);
      // Also catches what the hop above refuses for distance: at dx 120 a roll of 400 ends here.
      if (air && Between(r, 350, 700)) return Press(2);
      if (Between(r, 700, 750)) return Plan(18);
      if (r > 980) return PlanJump();
      // Plan 18 has already taken the start of this range and PlanJump its top, leaving roughly
      // 750 to 980.
      if (r > 700) return PlanMix();
      return false;
    case 202:
      if (air && Between(r, 299, 320)) {
        Press(3, 0);
        f.inputX = 0;
        return true;
      }
      if (air && Between(r, 320, 700) && dx < 100) return Press(2);
      if (r < 450 && dx < 110) return Press(2, 0);
      if (Between(r, 549, 600)) return ThirtyOrThirtyTwo(3);
      if (Between(r, 600, 700)) {
        Press(3, 0);
        f.inputX = 0;
        return true;
      }
      if (r > 980) return PlanJump();
      if (r > 700) return PlanMix();
      return false;
    case 203:
      if (air && Between(r, 299, 320)) return Press(3);
      if (Between(r, 0, 200)) return TenOrTwelve();
      if (Between(r, 200, 275)) return ThirtyOrThirtyTwo(4);
      if (Between(r, 350, 400) && f.boostGauge > 450) return Command(52);
      if (Between(r, 400, 550)) return Press(3);
      if (r > 649) return Plan(1);
      return false;
    case 205:
      // The attack rules of 205 are packed into rolls below 140; between there and 700 nothing
      // matches and the stage passes.
      if (air && r < 100 && aR == 3) return Command(20 + R(0, 2));
      if (air && Between(r, 100, 120)) {
        Press(3, 0);
        f.inputX = 0;
        return true;
      }
      if (air && Between(r, 120, 140) && dx < 100) return Hop();
      if (r < 40) return Press(2, 1);
      if (Between(r, 40, 50) && dx < 80) return Press(1, 0);
      if (air && Between(r, 50, 60)) return Press(2);
      if (Between(r, 700, 750)) return Plan(18);
      if (r > 995) return PlanJump();
      if (r > 970) return PlanMix();
      return false;
    case 206:
      if (air && Between(r, 299, 320)) return Press(3);
      if (Between(r, 100, 300) && aR == 3) return Command(20 + R(0, 3));
      if (Between(r, 350, 400) && BoostOver500()) return Command(52);
      if (Between(r, 400, 650)) return Press(3);
      if (r > 649) return Plan(1);
      return false;
    case 207:
      if (air && r < 400) return Press(1);
      if (dx < 60 && r < 500) return Press(0);
      if (dx < 125 && Between(r, 399, 700)) return Press(2, 0);
      if (r > 699) {
        f.cpuPlan = 1;
        // Overwrites plan 1 one time in four; the draw is made only for rolls of 700 and up.
        if (OneIn(4)) f.cpuPlan = 3;
        return true;
      }
      return false;
    case 208:
      if (Between(r, 80, 300)) return Press(2);
      // Must stand before the plan 3 rule, which would otherwise take these rolls too. Subtracting
      // 1 turns a draw of 0 into a push to -1 and a draw of 1 into no direction.
      if (r > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (r > 649) return Plan(3);
      return false;
    case 209:
      if (r > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (r > 649) return Plan(3);
      return false;
    case 230:
      if (air && r < 300 && aR == 3) return Command(20 + R(0, 2));
      if (Between(r, 200, 250) && dx < 90 && aR == 3) return Command(20);
      if (r > 910) return PlanMix();
      return false;
    case 231:
      return FollowUp231(r, true);
    case 235:
      if (air && r < 200 && aR == 3) return Command(20 + R(0, 2));
      if (air && Between(r, 299, 320)) return Command(31);
      if (Between(r, 0, 300)) return Command(10 + R(0, 3));
      if (Between(r, 300, 350) && dx < 90 && aR == 3) return Command(20);
      if (Between(r, 350, 400) && BoostOver500()) return Command(52);
      return false;
    case 210:
    case 213:
      return FollowUpLight(r, true);
    case 211:
    case 214:
      return FollowUpCloseB(r);
    case 212:
      return FollowUp212(r);
    case 215:
    case 238:
    case 241:
      // When the result or the meter falls short, the same roll goes on to FollowUp212, whose
      // first rule answers this band with a press of 3 instead.
      if (air && Between(r, 299, 320) && aR == 3 && f.superMeter >= 1000) {
        return Command(110 + R(0, 3));
      }
      return FollowUp212(r);
    case 237:
    case 240:
      return FollowUp231(r, false);
    default:
      return false;
  }
}

// Stage 14 (cpu::NeutralStage): the rules by where both fighters are.
bool Cpu::GroundNeutral(int r) {
  const bool attacking = opp.moveNumber >= M::FirstAttack;
  if (dx < 40 && r < 5) {
    Press(2);
    // The directions are set after Press so that the button goes out with away held and no
    // vertical input.
    f.inputX = static_cast<int8_t>(-f.facing);
    f.inputY = 0;
    return true;
  }
  if (set0) {
    // Rolls below 5 at dx under 40 are already spent on the press above. At dx 50 a roll of 10
    // skips this line and gives the plain press below.
    if (dx < 45 && r < 25) return Press(0, 1);
    if (dx < 60 && r < 35) return Press(0, 0);
    if (Between(dx, 40, 80) && Between(r, 35, 60)) return Press(1, 1);
    if (dx < 100 && Between(r, 60, 80)) return Press(1, 0);
    if (Between(dx, 50, 90) && Between(r, 80, 87)) return Plan(6);
    if (Between(dx, 70, 110) && Between(r, 87, 95)) {
      f.cpuPlan = 8;
      // Replaces plan 8 with 14 when the draw is below 15.
      if (R(0, 30) < 15) f.cpuPlan = 14;
      return true;
    }
    if (Between(dx, 120, 190) && Between(r, 95, 98)) return Plan(16);
    if (Between(dx, 80, 120) && Between(r, 100, 103)) return Plan(10);
    if (dx < 80 && Between(r, 105, 120)) return Press(1, 1);
    if (dx < 60 && Between(r, 120, 125) && attacking && BoostOver500()) return Command(22);
    if (dx < 80 && Between(r, 125, 130) && attacking && f.superMeter >= 1000) {
      return Command(100 + R(0, 3));
    }
    if (Between(r, 130, 135)) {
      DashTap();
      return Plan(5);
    }
    return false;
  }
  if (dx < 55 && r < 10) return Press(0, 1);
  if (dx < 70 && r < 15) return Press(0, 0);
  if (Between(dx, 80, 150) && Between(r, 35, 60)) return Press(1, 1);
  if (Between(dx, 100, 180) && Between(r, 60, 80) && opp.inputY != 1) return Press(1, 0);
  if (Between(dx, 0, 100) && Between(r, 80, 95)) return Press(2, 1);
  if (Between(dx, 120, 150) && Between(r, 95, 110)) return Press(2, 0);
  if (Between(dx, 80, 130) && Between(r, 110, 115)) return Plan(16);
  if (Between(dx, 100, 180) && Between(r, 115, 125)) return Plan(10);
  if (dx < 60 && Between(r, 125, 130) && attacking && BoostOver500()) return Command(42);
  if (dx < 80 && Between(r, 130, 133) && attacking && f.superMeter == 3000) return Command(94);
  // The window widens with distance: at dx 200 it takes rolls 136 to 159, at dx 300 rolls 136 to
  // 169.
  if (dx > 100 && r > 135 && r < 140 + dx / 10) return Command(10 + R(0, 3));
  if (dx > 120 && Between(r, 193, 200)) return Command(10 + R(0, 3));
  if (dx > 80 && Between(r, 200, 208)) return Command(40 + R(0, 3));
  return false;
}

// Sorts by the opponent's vertical speed, negative being upward. At the very top of a jump vy is 0
// and no rule matches in either set.
bool Cpu::AntiAir(int r) {
  const bool rising = opp.vy < 0;
  const bool falling = opp.vy > 0;
  if (set0) {
    if (rising && dx < 80 && dy < 120 && r < 10) return JumpBack();
    // Boost in stock or already running raises the limit of the next rule from 6 to 11.
    const int boost = (BoostOver500() || f.boostActive > 0) ? 1 : 0;
    if (falling && dx < 60 && dy < 120 && r < 6 + 5 * boost) {
      // Two separate draws in a fixed order: both failing gives command 20, one passing 21, both
      // passing 22.
      const int a = OneIn(3) ? 1 : 0;
      const int b = OneIn(3) ? 1 : 0;
      return Command(20 + a + b);
    }
    if (falling && dx < 60 && Between(dy, 80, 120) && r < 15) return Press(1, 0);
    if (falling && dx < 80 && Between(dy, 100, 150) && r < 30) return JumpBack();
    return false;
  }
  if (rising && dx < 100 && dy < 120 && r < 10) return JumpBack();
  // Takes rolls 10 to 14, as the jump above has the lower ones, and only while kesh's x is in the
  // middle range of 80 to 560.
  if (rising && dx < 100 && dy < 120 && r < 15 && Between(f.x, 80, 560)) {
    return BackdashCommand();
  }
  if (falling && dx < 110 && dy < 210 && r < 10) return Command(110 + R(0, 3));
  if (falling && dx < 100 && dy < 120 && r < 4) return JumpBack();
  // Command 110 has already taken rolls below 10 at this range, which leaves 10 to 19 here and 20
  // to 39 to the line below.
  if (falling && dx < 100 && dy < 140 && r < 20) return Press(1, 0);
  if (falling && dx < 100 && Between(dy, 80, 140) && r < 40) return Press(2, 1);
  return false;
}

bool Cpu::AirNeutral(int r) {
  // Both flags are false at equal height; in set 0 no rule against an airborne opponent then
  // applies.
  const bool lower = f.y > opp.y;
  const bool higher = f.y < opp.y;
  if (!OppAirborne()) {
    if (dx < 60 && dy < 70 && r < 100) return Press(0);
    if (set0) {
      if (dx < 80 && Between(dy, 50, 90) && Between(r, 200, 260)) return Press(1);
      if (dx < 70 && Between(dy, 60, 110) && Between(r, 260, 285)) return Press(2);
      // Wants the opponent near the diagonal below, where across and down are about equal: at dy
      // 60, dx must lie between about 30 and 90.
      if (Between(dx, dy - 30, dy + 30) && dy < 110 && Between(r, 300, 310)) return Press(2, 1);
      return false;
    }
    if (Between(dx, 110, 160) && Between(dy, 20, 50) && Between(r, 200, 260)) return Press(1);
    // The upper limit grows with height: rolls 261 to 289 up to dy 100, 261 to 329 above it.
    if (dx < 90 && dy < 150 && r > 260 && r < 290 + 40 * (dy > 100 ? 1 : 0)) return Press(2);
    if (Between(dx, 80, 130) && dy < 80 && Between(r, 380, 400)) return Command(40 + R(0, 3));
    return false;
  }
  if (set0) {
    if (dx < 80 && dy < 80 && lower && r < 310) return Press(0);
    if (dx < 90 && dy < 100 && higher && Between(r, 310, 400)) return Press(1);
    return false;
  }
  if (Between(dx, 60, 80) && dy < 60 && lower && r < 210) return Press(0);
  if (Between(dx, 100, 180) && dy < 70 && lower && r < 310) return Press(0);
  if (dx < 90 && Between(dy, 100, 150) && higher && Between(r, 310, 450)) return Press(1);
  if (Between(dx, 80, 140) && dy < 80 && Between(r, 380, 400)) return Command(40 + R(0, 3));
  return false;
}

// Stage 15: dash in on an opponent stuck in a guard or a recoil; set 1 also
// backs off a free or stuck opponent up close.
bool Cpu::DashInAndBack() {
  if (f.moveNumber >= M::FirstHitReaction || !Grounded()) return false;
  const uint16_t om = opp.moveNumber;
  const bool stuck = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                     (om >= M::StandHitLight && om <= M::CrouchHitHeavy);
  if (stuck) {
    // At level 5 the limit is 16 in set 0 and 1 in set 1, so set 1 hardly ever dashes in.
    if (R(0, 100) < 3 * f.cpuLevel * set0 + 1) DashTap();
    // True with or without the tap, so a stuck opponent also rules out the jumps and the walk for
    // this tick.
    return true;
  }
  if (om < M::FirstHitReaction && dx < 90) {
    // Drawn in both sets; it can pass only in set 1.
    if (Chance(4 * set1)) BackdashCommand();
    // Again true even when nothing was entered: with a free opponent closer than 90, kesh neither
    // jumps nor walks from here.
    return true;
  }
  return false;
}

// Stage 16: now and then a jump plan or a jump.
bool Cpu::Jumps() {
  // The limit is 2 in set 0 and 1 in set 1. The next draw is made only when this one fails.
  if (R(0, 1000) < 1 + set0) return Plan(4);
  if (R(0, 100) >= 2) return false;
  // Past the gate above the plan is always rewritten, so a plan still standing is replaced by 3 or
  // dropped, even if no jump follows.
  f.cpuPlan = Chance(8) ? 3 : 0;
  if (dx > 160 && Grounded() && R(0, 100) < 2) {
    f.inputX = 0;
    Up();
    return true;
  }
  // The opponent's move is tested after the draw, so the draw is made for a grounded kesh at this
  // range whatever the opponent is doing.
  if (dx < 100 && Grounded() && R(0, 100) < 1 && opp.moveNumber < M::FirstHitReaction) {
    f.inputX = 0;
    Up();
    return true;
  }
  if (Between(dx, 120, 170) && Grounded()) return JumpForward();
  return false;
}

}  // namespace

// Runs the shared frame work, then the stages in order until one returns true, and walks if none
// does.
void KeshCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.reactionDrawsTwice = true;  // the guard rolls as gorvane's
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  // A frame that ended in the shared part makes none of the stage draws.
  if (frame.ended) return;
  Cpu c{cpu::Context::Of(*this, frame), moveSet == 0, moveSet == 1};
  // The || chain stops at the first true, and the stages behind it make no draws that tick. Their
  // order is thus part of the draw sequence as well as of the priorities.
  if (c.JustGuardCounter() || c.JustGuardSpecials() || c.AirJustGuard() ||
      c.ReplyToJustGuard() || c.BoostCancel() || c.Plans() || c.FollowUp() ||
      cpu::NeutralStage(c) ||
      c.DashInAndBack() || c.Jumps()) {
    return;
  }
  // The sets walk in opposite ways: set 0 has 40 for back and 70 for forward, set 1 has 70 for
  // back and 40 for forward.
  const cpu::WalkRule walk{.backChance = 40 + 30 * (moveSet == 1),
                           .backRange = 110,
                           .forwardChance = 40 + 30 * (moveSet == 0),
                           .timerSpan = 200,
                           .timerBase = 30,
                           .backBase = 30};
  cpu::WalkStep(*this, walk);
}
