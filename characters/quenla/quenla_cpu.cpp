// quenla's computer opponent. The order of the Random draws is part of the
// replay format: every draw below is made exactly where it stands, and a
// draw written after a condition only when the condition holds.
#include "characters/common/cpu_helpers.h"
#include "characters/quenla/quenla.h"

namespace M = MoveNumber;
namespace Q = QuenlaMove;

namespace {

// The shared rule context (dx the opponent's distance ahead, dy the height
// difference) with quenla's own writes; each returns true (the rule ends the
// call).
struct Cpu : cpu::Context {
  bool Hit() const { return f.attackResult == AttackResult::Hit; }
  bool PressBack(int b) {
    // Away from the opponent is the opposite of facing; the cast is there because negating an
    // int8_t gives an int.
    f.inputX = static_cast<int8_t>(-f.facing);
    return Press(b, 0);
  }
  // N, N + 1 or N + 2.
  bool CommandPlus(int n, int span = 3) { return Command(n + R(0, span)); }
  // cpuPlan 1, then each later plan on its draw (in this order); the last
  // one, plan 10, only while the opponent is within 45 px.
  bool Plans(int draw5, int draw6, int draw8, int draw10) {
    // Each winning draw overwrites the plan before it, so the last winner stands: if the draws for
    // 5 and 6 both win, plan 6 is kept. An argument of 0 skips its draw altogether and uses up no
    // random number. The result is always true, so a caller that returns it ends the tick's
    // thinking.
    f.cpuPlan = 1;
    if (draw5 != 0 && OneIn(draw5)) f.cpuPlan = 5;
    if (draw6 != 0 && OneIn(draw6)) f.cpuPlan = 6;
    if (draw8 != 0 && OneIn(draw8)) f.cpuPlan = 8;
    if (draw10 != 0 && dx < 45 && OneIn(draw10)) f.cpuPlan = 10;
    return true;
  }

  bool CounterAfterJustGuard();
  bool SpecialsOutOfJustGuard();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool PlanSteps();
  bool AttackString(int r);
  bool Neutral(int r);
  bool Roaming();
};

// The counter after a standing just guard.
bool Cpu::CounterAfterJustGuard() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool still = cpu::AttackSpent(opp);
  // The distances nest: below 40 px a failed first draw still gets the second one, while from 40
  // to 60 px only the second is made.
  if (cpu::CounterableAttackSpent(opp)) {
    if (dx < 40 && Chance(3)) return Press(0, 1);
    if (dx < 60 && Chance(3)) return Press(0, 0);
  }
  if ((om == 201 || om == 202 || om == 205) && still && dx > 60 && dx < 70 && Chance(3)) {
    return Press(1, 0);
  }
  return false;
}

// Specials out of a just guard (rows in order).
bool Cpu::SpecialsOutOfJustGuard() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  const double lvl = f.cpuLevel;
  if (dx < 80) {
    // The draw stands before the boost test, so it is used up even when the boost is short.
    // Swapping the two would shift every later draw of a replay.
    if (Chance(3) && BoostOver500()) return Command(22);
    // The threshold grows with the level, and boost only adds to it: at level 4 a roll below 12
    // passes, or below 14 with the boost. Unlike the other rows for command 12, this one can pass
    // without the boost.
    if (R(0, 100) < 3 * lvl + (BoostOver500() ? 2 : 0)) return Command(12);
    if (Chance(4) && f.superMeter >= 1000 && opp.y == 0) return CommandPlus(100);
    if (Chance(3) && f.superMeter == 3000 && opp.y < -30) return Command(122);
  }
  // This also runs below 80 px when all the closer rows have failed, giving command 12 another
  // chance there. At exactly 120 px neither this row nor the block after it applies.
  if (dx < 120 && Chance(3) && BoostOver500()) return Command(12);
  if (dx > 120) {
    if (Chance(1) && BoostOver500()) return Command(12);
    if (Chance(1)) return Command(30);
  }
  return false;
}

// The air just guard's reply.
bool Cpu::AirJustGuard() {
  // Only the tick that enters frame 1 passes, so the replies are not drawn again on each later
  // tick of the guard.
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) {
    f.cpuPlan = 3;
    return true;
  }
  const bool slightlyHigher = h > -40 && h < 0;
  if (slightlyHigher && dx < 60 && Chance(5)) return Press(0);
  if (slightlyHigher && dx < 70 && Chance(5)) return Press(1);
  if (dy < 50 && dx < 100 && Chance(1)) return Command(30);
  return false;
}

// The opponent just-guarded.
bool Cpu::ReplyToJustGuard() {
  const uint16_t om = opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  // Chance comes first and so draws on each call that finds the opponent in a just guard, even
  // when plan 2 or the freeze then rejects the reply.
  if (!(Chance(15) && f.cpuPlan != 2 && opp.opponentFreeze == 0)) return false;
  // One roll serves all the rows, and a row whose other condition fails passes it down: a roll of
  // 2 without the boost gives command 30 beyond 100 px, command 32 below 90 px and nothing in
  // between.
  const int roll = f.cpuRoll = R(0, 100);
  if (Grounded()) {
    if (roll < 4 && BoostOver500()) return Command(22);
    if (roll < 10 && BoostOver500()) return Command(12);
    if (roll < 13 && dx > 100) return Command(30);
    if (roll < 13 && dx < 90) return Command(32);
    if (roll >= 13 && roll <= 16 && f.superMeter >= 1000 && dx < 80) return Command(R(0, 2) * 100);
    return false;
  }
  // Plan 2 also shuts out further replies here and the attack strings in CpuThink. As it takes
  // rolls 0-19, the row below is left with only 20 and 21.
  if (roll < 20) {
    f.cpuPlan = 2;
    return true;
  }
  if (roll < 22 && dx < 100) return Command(30);
  return false;
}

// The plan upkeep, then the plan steps.
bool Cpu::PlanSteps() {
  // Plan 4 is the upkeep's: the stick stays as it set it unless a later
  // rule changes it.
  if (cpu::PlanUpkeep(f)) return true;
  // Plans 5, 6, 8 and 10 wait, unchanged, until the move number is below 50. Plans 6 and 8 then
  // become 7 and 9, which wait for the dash itself before pressing back with a button.
  const uint16_t m = f.moveNumber;
  switch (f.cpuPlan) {
    case 5:
      if (m >= 50) return false;
      f.cpuPlan = 0;
      return DashTap();
    case 6:
      if (m >= 50) return false;
      f.cpuPlan = 7;
      return DashTap();
    case 7:
      if (m != M::Dash) return false;
      f.inputX = static_cast<int8_t>(-f.facing);
      return Press(1);
    case 8:
      if (m >= 50) return false;
      DashTap();
      f.cpuPlan = 9;
      return true;
    case 9:
      if (m != M::Dash) return false;
      f.inputX = static_cast<int8_t>(-f.facing);
      return Press(0);
    case 10:
      // The plan is not cleared here, so the press can repeat on later calls for as long as plan
      // 10 stays set.
      if (m >= 50) return false;
      return Press(0, 0);
    default:
      return false;
  }
}

// Attack strings: the follow-up rows of the move that connected.
bool Cpu::AttackString(int r) {
  const bool air = OppAirborne();
  switch (f.moveNumber) {
    case Q::StandA:
    case Q::CrouchA:
      if (r < 150 && air) return Press(1, 1);
      if (r < 400 && dx < 40) return Press(0, 1);
      if (r < 400 && dx < 50) {
        Press(0, 0);
        // The extra draw is made only after a guarded hit; adding button 2 with inputY 1 then
        // changes the press already written above.
        if (f.attackResult == AttackResult::Guarded && R(0, 100) < 20) {
          f.buttonPressed[2] = 1;
          f.inputY = 1;
        }
        return true;
      }
      if (r >= 151 && r <= 599 && dx < 100) return Press(1, 0);
      // The jump must precede the plans, whose ranges have no upper limit: it takes 951-999 and
      // leaves them the rolls up to 950.
      if (r > 950) return PlanJump();
      if (f.moveNumber == Q::StandA && r > 600) return Plans(4, 3, 0, 0);
      if (f.moveNumber == Q::CrouchA && r > 500) return Plans(4, 3, 2, 3);
      return false;
    case Q::CloseStandB:
      if (r < 400 && air && Hit()) return Command(20);
      if (r >= 401 && r <= 499 && air && f.superMeter >= 1000) return CommandPlus(120);
      // Overlapping bands act as fallbacks. With r = 450 and the opponent airborne, 1000 meter
      // gives the super command; without it, a jump follows within 90 px, and otherwise the
      // Press(2, 0) row below.
      if (r >= 401 && r <= 699 && air && dx < 90) return Jump(f.facing);
      if (r < 150) return Press(2, 1);
      if (r >= 151 && r <= 399) return Press(1, 0);
      if (r >= 401 && r <= 549) return Press(2, 0);
      if (r >= 551 && r <= 599) return CommandPlus(30);
      if (r >= 601 && r <= 619 && dx > 80) return CommandPlus(70);
      if (r > 920) return PlanJump();
      // Picks up what the rows above let through, such as 550, 600, 601-619 at 80 px or closer,
      // and 620-920.
      if (r > 499) return Plans(2, 2, 3, 2);
      return false;
    case Q::FarStandB:
      if (r < 200 && opp.y < -50 && dx < 70 && Hit() && f.superMeter == 3000) return Command(122);
      if (r >= 200 && r <= 399 && air) return Press(2, 0);
      if (r >= 401 && r <= 499 && air) return Command(11);
      if (r == 400 && air && Hit()) return CommandPlus(100, 2);
      if (r >= 1 && r <= 399 && dx < 90) {
        Press(2, 0);
        if (R(0, 10) < 7) f.inputY = 1;
        return true;
      }
      if (r >= 481 && r <= 549 && Hit() && f.superMeter >= 1000) return CommandPlus(170);
      if (r >= 551 && r <= 599) return CommandPlus(30);
      if (r >= 601 && r <= 619 && dx > 80) return CommandPlus(70);
      if (r > 620) return Plans(2, 2, 3, 2);
      return false;
    case Q::StandC:
    case Q::SlideC: {
      const bool stand = f.moveNumber == Q::StandC;
      // The standing version needs an airborne opponent less than 70 px apart in height; the slide
      // needs only the hit and the boost.
      if (r < 200 && (!stand || (air && dy < 70)) && Hit() && BoostOver500()) return Command(12);
      if (r >= 1 && r <= 99 && !Hit() && BoostOver500()) return Command(R(0, 2) == 0 ? 11 : 10);
      if (r >= 251 && r <= 549) return CommandPlus(30);
      if (r >= 551 && r <= 599 && Hit() && f.superMeter >= 1000 && dx < (stand ? 90 : 70)) {
        return CommandPlus(stand ? 170 : 120);
      }
      if (r >= 601 && r <= 679 && dx > 80) return CommandPlus(70);
      if (r > 799) {
        f.cpuPlan = 1;
        return true;
      }
      return false;
    }
    case Q::CrouchB:
      if (r < 400 && air && Hit()) return Command(20);
      if (r >= 401 && r <= 699 && air && dx < 90) return Jump(f.facing);
      if (r < 200) return Press(2, 1);
      if (r >= 201 && r <= 349) return Press(1, 0);
      if (r >= 351 && r <= 549) return Press(2, 0);
      if (r >= 551 && r <= 599) return CommandPlus(30);
      if (r >= 601 && r <= 619 && dx > 80) return CommandPlus(70);
      if (r > 920) return PlanJump();
      if (r > 650) return Plans(4, 2, 2, 4);
      return false;
    case Q::AirA:
      if (r < 300 && air) return Press(1);
      if (r < 400 && dx < 60) return Press(0);
      if (r >= 400 && r <= 699 && dx < 125) return Press(2, 0);
      if (r > 699) {
        // One roll in four gives plan 3, which keeps Neutral from attacking in the air; the rest
        // give plan 1.
        f.cpuPlan = R(0, 4) == 0 ? 3 : 1;
        return true;
      }
      return false;
    case Q::AirB:
    case Q::AirC: {
      const bool b = f.moveNumber == Q::AirB;
      // A hit narrows the band from 21-99 to 21-49. At r = 80 against an airborne opponent, a
      // guarded AirB gives a command here, but one that hit goes on to Press(2).
      if (r >= 21 && r < (Hit() ? 50 : 100) && air) return Command(R(0, 2) == 0 ? 32 : 30);
      if (b && r >= 61 && r <= 299) return Press(2);
      if (b && r > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (r > 649) {
        f.cpuPlan = 3;
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// The neutral game.
bool Cpu::Neutral(int r) {
  if (Grounded()) {
    if (opp.y == 0) {
      if (opp.moveNumber == M::Down) return false;
      const uint16_t om = opp.moveNumber;
      const bool free = om < 49;
      const bool reacting = om >= 50 && om <= 155;
      // Widens the bands below by how open the opponent is: the second row ends at r < 45 against
      // a free opponent, 55 against a reacting one and 25 otherwise. Even at 30 no band reaches
      // the start of the next, so raising it needs a check of those gaps.
      const int b = free ? 20 : reacting ? 30 : 0;
      const int b2 = free ? 20 : reacting ? 100 : 0;
      if (r < 5 && dx < 40) return PressBack(2);
      if (r < 25 + b && dx < 35) return Press(0, 1);
      if (r >= 61 && r < 80 + b && dx < 50) return Press(0, 0);
      if (r >= 131 && r < 145 + b && dx < 70) return Press(1, 1);
      if (r >= 201 && r < 235 + b && dx < 100) return Press(1, 0);
      if (r >= 301 && r <= 309 && dx > 100 && dx < 120) return Press(2);
      if (r >= 321 && r <= 339 && dx > 80) return Command(30);
      if (r >= 351 && r <= 369 && dx > 150) return Command(32);
      if (((r >= 451 && r < 480 + b2) || (r >= 601 && r < 630 + b2)) && dx < 100) {
        f.cpuPlan = 6;
        return true;
      }
      return false;
    }
    if (opp.vy < 0) {
      if (dx < 80 && dy < 120 && r < 10) return Jump(static_cast<int8_t>(-f.facing));
      // Requires a steep angle: at a height difference of 100 px the opponent must be less than 50
      // px away. An airborne opponent with vy of exactly 0 matches neither this block nor the
      // falling one.
      if (dx < dy / 2 && dy > 50 && dy < 180 && r >= 41 && r <= 69 && f.superMeter >= 1000) {
        return CommandPlus(120);
      }
      return false;
    }
    if (opp.vy > 0) {
      if (r < 40 && dx < 140 && dy > 80 && dy < 110) return Press(1, 0);
      if (r >= 41 && r <= 69 && dx < dy / 2 && dy > 50 && dy < 180 && f.superMeter >= 1000) {
        return CommandPlus(120);
      }
      if (r >= 71 && r <= 79 && dx < 80 && dy > 130 && dy < 160) return CommandPlus(20);
    }
    return false;
  }
  if (f.cpuPlan == 3) return false;
  // y grows downward, so a larger y means the opponent is below.
  const bool lower = opp.y > f.y;
  if (r < 200 && dx < 70 && dy < 60 && lower) return Press(0);
  if (r < 400 && dx < 50 && dy < 100) return Press(1);
  if (r >= 401 && r <= 619 && dx < 80 && dy > 40 && dy < 60 && lower) return Press(2);
  // The band is 651-699 against an airborne opponent but only 651-659 against one on the ground.
  if (r >= 651 && r <= (opp.y == 0 ? 659 : 699)) return CommandPlus(30);
  return false;
}

// Roaming: the plan of a jump and air dash, and the jumps.
bool Cpu::Roaming() {
  if (R(0, 1000) < 2) {
    f.cpuPlan = 4;
    return true;
  }
  if (R(0, 100) < 2) {
    // The plan is replaced even if no jump follows. Below 80 px a failed neutral-jump draw still
    // ends in the forward jump; beyond 240 px it leaves the tick to the walking step.
    f.cpuPlan = Chance(8) ? 3 : 0;
    if (Grounded()) {
      if (dx > 240 && R(0, 100) < 2) return Jump(0);
      if (dx < 80 && R(0, 100) < 2) return Jump(0);
      if (dx < 140) return Jump(f.facing);
    }
  }
  return false;
}

}  // namespace

// Works down a ladder of rules in which the first to return true ends the tick. The order sets
// both the priority and which random draws are made, so moving a rule changes replays.
void QuenlaCharacter::CpuThink() {
  const cpu::Frame frame = cpu::CommonFrame(*this);
  if (frame.ended) return;
  Cpu c{cpu::Context::Of(*this, frame)};
  if (c.CounterAfterJustGuard() || c.SpecialsOutOfJustGuard() || c.AirJustGuard() ||
      c.ReplyToJustGuard()) {
    return;
  }
  // The boost cancel out of a guarded attack.
  if (c.BoostCancelChance()) {
    switch (moveNumber) {
      case Q::LeapA:
      case Q::LeapB:
      case Q::RisingA:
      case Q::RisingB:
      case Q::RushSuper2:
      case Q::RushSuper3:
        command = CommandCode::DownDownC;
        return;
      default:
        break;
    }
  }
  if (c.PlanSteps()) return;
  // Chance is drawn before the plan is tested, so plans 0 and 2 use up the draw too. The roll
  // below runs from 0 to 999, the scale of AttackString's bands.
  if (attackResult > 1 && hitstop == 0 && c.Chance(25) && cpuPlan != 0 && cpuPlan != 2) {
    cpuRoll = c.R(0, 1000);
    if (c.AttackString(cpuRoll)) return;
  }
  if (cpu::NeutralRoll(*this) && c.Neutral(cpuRoll)) return;
  // The dash-in.
  if (cpu::DashIn(*this, c.dx)) return;
  if (c.Roaming()) return;
  cpu::WalkStep(*this);
}
