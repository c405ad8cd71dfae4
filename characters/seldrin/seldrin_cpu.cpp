// seldrin's computer opponent. The order of the Random draws is part of the
// replay format: every draw below is made exactly where it stands, and a
// draw behind a condition only when the conditions before it hold.
#include "characters/common/cpu_helpers.h"
#include "characters/seldrin/seldrin.h"

namespace M = MoveNumber;
namespace S = SeldrinMove;

namespace {

constexpr int kA = 0, kB = 1, kC = 2;
// The plans move on once their move has begun.
constexpr cpu::PlanRule kPlans{.movesOn = true,
                               .moves = {S::DashA, S::DashDownA, S::CrouchA}};

// Holds seldrin's decision rows on top of the shared context. A row that returns true has made the
// decision and CpuThink stops there; false passes control to the next stage. Rows test in written
// order, so where two overlap the earlier one wins.
struct Cpu : cpu::Context {
  bool JumpForward() { return Jump(f.facing); }

  // Plan 1, replaced by 6, 8, 12 and 14 on their draws (four draws always);
  // with the jab rule, by 20 when close enough for a crouching jab next.
  bool PlanSet(int p, int q, bool jab) {
    // Each later draw overwrites the earlier ones, so the last success decides. If OneIn(n) holds
    // one time in n, p = 2 and q = 3 give 14 in 3/9, 12 and 8 in 2/9 each, 6 and 1 in 1/9 each.
    f.cpuPlan = 1;
    if (OneIn(p)) f.cpuPlan = 6;
    if (OneIn(p)) f.cpuPlan = 8;
    if (OneIn(q)) f.cpuPlan = 12;
    if (OneIn(q)) f.cpuPlan = 14;
    // The distance test stands before the draw, so this fifth draw is made only with the jab rule
    // and below 50.
    if (jab && dx < 50 && OneIn(2)) f.cpuPlan = 20;
    return true;
  }

  bool JustGuardFollowUps();
  void AgainstJustGuard(bool* acted);
  bool JabFollowUp(int c, double lowReach, int lowTop, double standingReach);
  bool FollowUp(int c);
  bool Ground(int c);
  bool AntiAir(int c);
  bool Air(int c);
  bool Movement();
};

// Out of the own just guards.
bool Cpu::JustGuardFollowUps() {
  const uint16_t m = f.moveNumber;
  const uint16_t om = opp.moveNumber;
  if (m == M::JustGuardStand && f.frameTimer < 6 && opp.y == 0 && opp.hitsRemaining == 0) {
    if (om < 250 && om != 200 && om != 204) {
      if (dx < 45 && Chance(2)) return Press(kA, 0);
      if (dx < 60 && Chance(2)) return Press(kA, 1);
    }
    // Strictly between 60 and 70 both distance tests above have already failed without drawing, so
    // this Chance is the first draw of the call here.
    if ((om == 201 || om == 202 || om == 205) && dx > 60 && dx < 70 && Chance(1)) {
      f.inputX = 0;
      return Press(kB, 1);
    }
  }
  // A standing just guard that got no reply above also comes through here. The bands are strict,
  // so dx of exactly 100 or 150 matches none of them.
  if (m == M::JustGuardStand || m == M::JustGuardCrouch) {
    if (dx < 100) {
      // Chance stands before the gauge test, so the draw is spent even when the boost is too low.
      // Swapping the two would shift all later draws.
      if (Chance(5) && BoostOver500()) return Command(20);
      if (Chance(3) && BoostOver500()) return Command(22);
      if (Chance(2) && BoostOver500()) return Command(42);
      if (dx < 60 && Chance(1)) return Press(kA, 0);
      if (Chance(1) && Meter(1000)) return Command(110 + R(0, 3));
      if (Chance(3) && Meter(2000)) return Command(121 + R(0, 2));
    }
    if (dx > 100 && dx < 150) {
      if (Chance(3) && BoostOver500()) return Command(42);
      if (dx < 120 && Chance(1)) {
        f.inputY = 0;
        return true;
      }
      if (Chance(2) && Meter(2000)) return Command(121 + R(0, 2));
    }
    if (dx > 150) {
      if (Chance(1) && BoostOver500()) return Command(40 + R(0, 2));
      if (Chance(1)) return Command(11 + R(0, 2));
    }
  }
  // Limited to one tick of the move. Plan 3 set here stays even when a reply follows, and CpuThink
  // skips the neutral air rows while it holds.
  if (m == M::JustGuardAir && f.frame == 1 && f.frameTimer == 0) {
    // The defensive plan by chance, then the replies.
    if (Chance(5)) f.cpuPlan = 3;
    // The height bands overlap: at h = -30 and dx = 70 a failed draw here is followed by another
    // in the C row. At h = 0 none of the three bands matches.
    if (h > -40 && h < 0 && dx < 80 && Chance(5)) return Press(kA);
    if (h > 0 && h < 50 && dx < 100 && Chance(5)) return Press(kB);
    if (h > -90 && h < -20 && dx < 110 && Chance(5)) return Press(kC, 0);
    if (dy < 100 && Chance(1)) return Command(110 + R(0, 2));
  }
  return false;
}

// The opponent just-guarded. Sets *acted when an action ends the call.
void Cpu::AgainstJustGuard(bool* acted) {
  const uint16_t om = opp.moveNumber;
  *acted = false;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return;
  // Chance is drawn first, so plan 2 or a freeze still costs one draw. The roll below is made only
  // once all three tests pass.
  if (!Chance(15) || f.cpuPlan == 2 || opp.opponentFreeze != 0) return;
  const int c = f.cpuRoll = R(0, 100);
  if (Grounded()) {
    // On the ground rolls 0-2 give 20, 3-4 give 22, 6-9 give 42, 13-16 a meter command and 66 up
    // plan 2, where the other conditions hold. Roll 5, 10-12 and 17-65 leave the call to the later
    // stages.
    if (c < 3 && BoostOver500() && dx < 80) *acted = Command(20);
    else if (c < 5 && BoostOver500() && dx < 80) *acted = Command(22);
    else if (c > 5 && c < 10 && BoostOver500() && dx < 150) *acted = Command(42);
    else if (c > 12 && c < 17 && Meter(1000)) *acted = Command((dx < 100 ? 120 : 110) + R(0, 3));
    else if (c > 65) *acted = Plan(2);
    return;
  }
  if (c > 12 && c < 17 && Meter(1000) && dx > 50) *acted = Command(110 + R(0, 3));
  else if (c > 60) *acted = Plan(2);
}

// The follow-ups of 200 and 204, which differ only in the reach and the roll of
// the low B and the reach of the standing B.
bool Cpu::JabFollowUp(int c, double lowReach, int lowTop, double standingReach) {
  // Comes first so that an airborne opponent takes all rolls below 300, whatever the distance.
  if (OppAirborne() && c < 300) return Press(kB, 0);
  if (dx < 45 && c > 0 && c < 300) return Press(kA, static_cast<int8_t>(R(0, 2)));
  // Below 45 the row above has already taken rolls 1-299. With lowTop 400 this row also takes
  // 300-399, which leaves the standing B only 400-599 inside lowReach.
  if (dx < lowReach && c > 0 && c < lowTop) return Press(kB, 1);
  if (dx < standingReach && c > 300 && c < 600) return Press(kB, 0);
  // Must stand before the next row, whose range contains it.
  if (c > 970) return PlanJump();
  if (c > 600) return PlanSet(3, 3, true);
  return false;
}

// What follows a connected attack, by the move.
bool Cpu::FollowUp(int c) {
  const bool air = OppAirborne();
  const bool hit = f.attackResult == AttackResult::Hit;
  switch (f.moveNumber) {
    case S::StandA:
      return JabFollowUp(c, 80, 300, 70);
    case S::CloseStandB:
    case S::CrouchB:
      // Needs a real hit. An airborne opponent who was not hit falls through to the grounded rows
      // below, so a roll of 50 then gives the C press.
      if (air && c < 300 && hit) return Command(21 + R(0, 2));
      if (air && c > 300 && c < 550) return Command(40 + R(0, 3));
      if (air && c > 550 && c < 600 && Meter(1000)) return Command(120 + R(0, 3));
      if (c < 100) return Press(kC, 1);
      if (c > 100 && c < 350 && dx < 130) return Press(kB, 0);
      // The two command rows above take most of this range first. What arrives here is roll 550,
      // and 551-599 when the meter is short.
      if (air && c > 450 && c < 600 && dx < 70) return Press(kC);
      if (c > 600 && c < 750) return JumpForward();
      if (c > 980) return PlanJump();
      // Catches what the rows above left: 501-600, and 750-980.
      if (c > 500) return PlanSet(2, 3, true);
      return false;
    case S::FarStandB:
      if (air && c > 150 && c < 200 && Meter(1000) && dx < 120) return Command(120 + R(0, 3));
      if (c > 0 && c < 200) return Press(kC, 0);
      if (c > 200 && c < 500) return Press(kC, 1);
      // No jab rule here, so plan 20 and its extra draw cannot occur.
      if (c > 500) return PlanSet(2, 3, false);
      return false;
    case S::StandC:
      if (c > 0 && c < 300) return Command(40 + R(0, 2));
      if (c > 300 && c < 600) {
        f.command = 10;
        if (dx > 160) {
          f.command = 11;
          if (OneIn(3)) f.command = 12;
        }
        return true;
      }
      if (c > 600 && c < 650) return Command(30);
      if (c > 650 && c < 670 && Meter(1000)) return Command(101);
      if (c > 900) return Plan(1);
      return false;
    case S::CrouchA:
      return JabFollowUp(c, 90, 400, 100);
    case S::CrouchC: {
      // A hit widens the range of command 30 from 601-649 to 201-649. A roll of 250 gives 30 after
      // a hit but one of the 40s otherwise, and the block for 301-599 is reached only without a
      // hit.
      const int low = hit ? 200 : 600;
      if (c > low && c < 650) return Command(30);
      if (c > 0 && c < 300) {
        f.command = static_cast<int16_t>(40 + R(0, 2));
        if (OneIn(2)) f.cpuPlan = 8;
        return true;
      }
      if (c > 300 && c < 600) {
        f.command = 10;
        // The plan is drawn before the distance is looked at, then the choice between 11 and 12
        // only beyond 160. The plan is left set along with the command.
        if (OneIn(2)) f.cpuPlan = 8;
        if (dx > 160) {
          f.command = 11;
          if (OneIn(3)) f.command = 12;
        }
        return true;
      }
      if (c > 650 && c < 670 && Meter(1000)) return Command(101);
      if (c > 900) return Plan(1);
      return false;
    }
    case S::AirA:
      if (air && c < 300) return Press(kB);
      if (dx < 60 && c < 400) return Press(kA);
      if (dx < 125 && c > 399 && c < 700) return Press(kC, 0);
      if (c > 699) {
        f.cpuPlan = 1;
        if (OneIn(4)) f.cpuPlan = 3;
        return true;
      }
      return false;
    case S::AirB:
      if (c > 20 && c < 60 && hit && air) return Command(10);
      // Rolls outside both B rows go on to the C rows, which start at 650 and so never compete
      // with these.
      if (c > 80 && c < 300) return Press(kC);
      [[fallthrough]];
    case S::AirC:
      if (c > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (c > 649) return Plan(3);
      return false;
    case S::DashB:
    case S::DashDownB:
    case S::DashDownC: {
      const bool slide = f.moveNumber == S::DashDownC;
      if (c > 0 && c < 200) return Command(10);
      if (c > 200 && c < 210 && f.boostGauge > 350) return Command(52);
      // 235 may dash in again after its special.
      const auto then = [&](int command) {
        f.command = static_cast<int16_t>(command);
        if (slide && OneIn(2)) f.cpuPlan = 8;
        return true;
      };
      if (c > 220 && c < 300) return then(30);
      if (c > 300 && c < 340) return then(41);
      if (slide) {
        // Returning false lets CpuThink go on to the neutral roll with plan 1 already set.
        if (c > 900) f.cpuPlan = 1;  // and the call goes on
        return false;
      }
      if (c > 400) return PlanSet(2, 4, true);
      return false;
    }
    case S::DashDownA:
      if (c > 500) return Plan(dx < 50 ? 20 : 1);
      return false;
    default:
      return false;
  }
}

// The neutral rows on the ground against a standing opponent.
bool Cpu::Ground(int c) {
  const uint16_t om = opp.moveNumber;
  // r is 1 while the opponent is in a hit or guard reaction. It widens the rolls and drops the
  // near limits: the plan 12 row goes from dx 70-95 with rolls 71-79 to dx 0-95 with rolls 71-99.
  const int r = om >= M::FirstHitReaction && om <= M::CrouchGuardHeavy ? 1 : 0;
  if (dx < 40 && c < 5) {
    f.inputX = static_cast<int8_t>(-f.facing);
    return Press(kC, 0);
  }
  if (dx < 60 && c < 20 + 15 * r) return Press(kA, 1);
  if (dx > 50 && dx < 80 && c > 40 && c < 65 + 15 * r) return Press(kB, 1);
  if (dx > 70 - 70 * r && dx < 95 && c > 70 && c < 80 + 20 * r) return Plan(12);
  if (dx > 80 - 70 * r && dx < 110 && c > 120 && c < 128 + 15 * r) return Plan(8);
  if (dx > 150 && dx < 180 && c > 150 && c < 170) return Plan(16);
  if (dx > 100 && dx < 130 && c > 170 && c < 195) return Press(kB, 0);
  // Between 100 and 120 the B press above has already taken rolls 171-194, so plan 14 gets those
  // rolls only at 100 or nearer.
  if (dx > 80 - 80 * r && dx < 120 && c > 170 && c < 185 + 25 * r) return Plan(14);
  if (dx > 90 - 90 * r && dx < 120 && c > 210 && c < 225 + 25 * r) return Plan(10);
  if (dx > 130 && dx < 170 && c > 250 && c < 260) return Plan(10);
  if (dx < 80 && c > 260 && c < 275 && BoostOver500() && om >= M::FirstAttack) return Command(22);
  if (dx < 80 && c > 275 && c < 280 && Meter(1000) && om >= M::FirstAttack) {
    return Command(101 + R(0, 3));  // 103 starts nothing
  }
  if (dx > 160 && c > 300 && c < 310) return Command(40);
  if (dx > 100 && dx < 160 && c > 310 && c < 320) return Command(41);
  if (dx > 100 && dx < 160 && c > 320 && c < 325) return Command(42);
  if (dx > 100 && dx < 160 && c > 330 && c < 340) return Command(10);
  if (dx > 160 && c > 340 && c < 360) return Command(11);
  if (c > 700 && c < 800 && r == 1 && dx > 100) return Plan(5);
  return false;
}

// The neutral rows on the ground against an airborne opponent (dy is its
// height).
bool Cpu::AntiAir(int c) {
  // Negative y is up, so a negative vy means rising. At the very top, with vy 0, the opponent is
  // neither rising nor falling and no row applies.
  const bool rising = opp.vy < 0;
  const bool falling = opp.vy > 0;
  const bool mid = dy > 80 && dy < 140;
  if (rising && dx < 80 && dy < 120 && c < 10) return Jump(static_cast<int8_t>(-f.facing));
  // The jump back above takes the same rolls first, so this is reached only from dx 80 up or dy
  // 120 up.
  if (rising && dx < 90 && mid && c < 6 && BoostReady()) return Command(21);
  if (!falling) return false;
  if (dx < 90 && mid && c < 6 && BoostReady()) return Command(22);
  // Also catches rolls 0-5 when the boost for the row above is not ready.
  if (dx < 90 && mid && c < 15) return Command(21);
  if (dx > 80 && dx < 120 && mid && c > 15 && c < 25 && BoostReady()) return Command(42);
  if (dx > 120 && dx < 160 && dy > 160 && dy < 300 && c > 30 && c < 40) return Command(40);
  if (dx > 130 && dx < 150 && dy > 120 && dy < 150 && c > 80 && c < 110) return Press(kB, 0);
  if (dx < 70 && c > 200 && c < 220 && opp.y < -50 && dy < 90 && Meter(2000)) {
    return Command(121 + R(0, 2));
  }
  return false;
}

// The neutral rows in the air.
bool Cpu::Air(int c) {
  if (!OppAirborne()) {
    if (dx < 80 && dy < 100 && c < 100) return Press(kA);
    if (dx > 60 && dx < 100 && dy > 60 && dy < 120 && c > 180 && c < 240) return Press(kC);
    if (dx > 150 && c > 240 && c < 245 && dy > 80) return Command(110 + R(0, 3));
    return false;
  }
  if (dx < 80 && dy < 100 && c < 20) return Press(kA);
  if (dx > 20 && dx < 100 && dy > 0 && dy < 90 && opp.y < f.y && c > 20 && c < 60) {
    return Press(kB);
  }
  return false;
}

// Dashing in on a busy opponent, the rare jumps, then walking.
bool Cpu::Movement() {
  const uint16_t om = opp.moveNumber;
  const bool busy = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                    (om >= M::FirstHitReaction && om <= M::CrouchHitHeavy);
  // The draw precedes the distance test, so a busy opponent costs one even at close range.
  if (f.moveNumber < M::FirstHitReaction && Grounded() && busy && Chance(5) && dx > 120) {
    return DashTap();
  }
  if (R(0, 1000) < 2) return Plan(4);
  if (R(0, 100) < 2) {
    // Replaces whatever plan was running, even when no jump follows and the call ends in walking.
    f.cpuPlan = Chance(8) ? 3 : 0;
    if (Grounded()) {
      if (dx > 180 && R(0, 100) < 2) return Jump(0);
      if (dx > 140 && dx < 170 && om < M::FirstHitReaction) return JumpForward();
    }
  }
  cpu::WalkStep(f, {.backChance = 50,
                    .backRange = 120,
                    .forwardChance = 50,
                    .timerSpan = 200,
                    .timerBase = 60,
                    .backBase = 60});
  return true;
}

}  // namespace

// Runs the stages from most urgent to least: the shared frame rules, replies to just guards, the
// boost cancel, plans, follow-ups, neutral rows, then movement. A stage that acts ends the call,
// so the later ones make no draws in it.
void SeldrinCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.waitsIn264 = false;
  // This local hides the character's own frame member for the rest of the function.
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  if (frame.ended) return;
  Cpu c{cpu::Context::Of(*this, frame)};
  if (c.JustGuardFollowUps()) return;
  bool acted = false;
  c.AgainstJustGuard(&acted);
  if (acted) return;
  // A boost cancel out of a guarded rising attack or dash C.
  if (c.BoostReady() && c.Chance(8) && c.opp.moveNumber >= M::StandGuardLight &&
      c.opp.moveNumber <= M::AirGuard &&
      (moveNumber == S::RisingA || (moveNumber == S::DashC && c.OneIn(10)) ||
       moveNumber == S::RisingB)) {
    command = CommandCode::DownDownC;
    return;
  }
  // The plans move on once their move has begun, then act.
  if (cpu::PlanUpkeep(*this, kPlans) || cpu::PlanStep(*this)) return;
  // The left side must run first, because it settles the cpuRoll that FollowUp receives. If no
  // follow-up row matches, the neutral roll is still tried.
  if (cpu::FollowUpRoll(*this) && c.FollowUp(cpuRoll)) return;
  // A downed opponent gets no ground row, and in plan 3 the air rows are skipped; both cases end
  // in Movement.
  if (cpu::NeutralRoll(*this)) {
    const int r = cpuRoll;
    if (c.Grounded()) {
      if (c.opp.y == 0 && c.opp.moveNumber != M::Down && c.Ground(r)) return;
      if (c.OppAirborne() && c.AntiAir(r)) return;
    } else if (cpuPlan != 3 && c.Air(r)) {
      return;
    }
  }
  c.Movement();
}
