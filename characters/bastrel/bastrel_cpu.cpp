// bastrel's computer opponent, after the common frame. The order of the
// Random draws is part of the replay format: every draw stands where it is
// made, and a draw behind a test is made only once every test before it in
// its row passed. The follow-ups of the specials 250, 252 and 268 read the
// roll an earlier tick left in cpuRoll, without drawing.
#include "characters/bastrel/bastrel.h"
#include "characters/common/cpu_helpers.h"

namespace M = MoveNumber;
namespace C = CommandCode;
namespace B = BastrelMove;

namespace {

constexpr int kA = 0, kB = 1, kC = 2, kD = 3;

// The shared rule context with the writes of bastrel's rows: each returns
// true, which ends the tick.
struct Cpu : cpu::Context {
  int32_t s;  // the stock

  int Draw(int n) { return R(0, n); }
  // Draw(n) gives 0 to n - 1, so this picks the named code or the next one, and Pick3 one of
  // three. The codes meant have to stay consecutive in CommandCode.
  bool Pick2(int code) { return Command(code + Draw(2)); }
  bool Pick3(int code) { return Command(code + Draw(3)); }
  // C, B or D with the stick toward or away.
  bool BtnToward(int button, int8_t stickY) {
    f.inputX = f.facing;
    return Press(button, stickY);
  }
  bool BtnAway(int button, int8_t stickY) {
    f.inputX = static_cast<int8_t>(-f.facing);
    return Press(button, stickY);
  }
  bool Stray() {
    f.inputX = static_cast<int8_t>(Draw(2) - 1);
    return true;
  }
  // Plan 1, and `then` when one draw of R(0, n) gives 0.
  bool PlanOneThen(int n, int then) {
    // Plan 1 stands unless the draw replaces it: PlanOneThen(3, 7) ends in plan 7 one time in
    // three and in plan 1 otherwise. The draw is made either way.
    Plan(1);
    if (OneIn(n)) Plan(then);
    return true;
  }

  bool OppGrounded() const { return opp.y == 0; }
  bool Hit() const { return f.attackResult == AttackResult::Hit; }

  bool JustGuardCounters();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool PlanSteps();
  bool SpecialFollowUps();
  bool FollowUp(int r);
  bool Attack(int r);
  bool Dashes();
  bool RareMoves();
};

// Counters out of the just guards on the ground.
bool Cpu::JustGuardCounters() {
  const uint16_t m = f.moveNumber;
  const uint16_t om = opp.moveNumber;
  const bool idle = OppGrounded() && opp.hitsRemaining == 0;
  if (m == M::JustGuardStand && f.frameTimer < 6) {
    if (om < 250 && om != B::StandA && om != B::CrouchA && idle && dx < 60 && Chance(3)) {
      return Press(kA, 1);
    }
    if ((om == 201 || om == 202 || om == 205) && idle && Between(dx, 40, 80) && Chance(2)) {
      return Press(kB, 0);
    }
  }
  if (m != M::JustGuardStand && m != M::JustGuardCrouch) return false;
  if (dx < 100) {
    // The draw stands before the gauge test, so it is used up even when the gauge is too low.
    // Swapping the two would shift the later draws and break recorded matches.
    if (Chance(3) && BoostOver500()) return Command(C::HalfCircleForwardC);
    if (Chance(3) && BoostOver500()) return Command(C::ForwardDownDownForwardC);
    if (Chance(2) && BoostOver500()) return Command(C::QuarterCircleForwardC);
    if (Chance(1) && f.superMeter == 3000) return Command(C::Sequence97);
  }
  if (dx < 220) {
    if (Chance(2) && BoostOver500()) return Command(C::HalfCircleForwardC);
    if (Chance(2) && BoostOver500()) return Command(C::QuarterCircleForwardC);
  }
  return false;
}

// The first tick of frame 1 of an air just guard: plan 3 or an air attack.
bool Cpu::AirJustGuard() {
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) return Plan(3);
  if (Between(h, -40, 40) && dx < 60 && Chance(5)) return Press(kA);
  if (dy < 50 && dx < 50 && Chance(5)) return Press(kB);
  if (dy < 50 && dx < 130 && Chance(5)) return Press(kC, 0);
  return false;
}

// The opponent's just guard: the answers on the ground and in the air.
bool Cpu::ReplyToJustGuard() {
  const uint16_t om = opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  if (!Grounded() && !Airborne()) return false;
  if (!(Chance(15) && f.cpuPlan != 2 && opp.opponentFreeze == 0)) return false;
  // One roll walks down the rows. On the ground 7 gives ForwardDownDownForwardC if the gauge
  // allows it, and 15 gives one of two DoubleQuarterCircleBack commands with 1000 meter. The roll
  // stays in cpuRoll and, being under 100, falls into the r < 300 rows if SpecialFollowUps reads
  // it.
  const int r = f.cpuRoll = Draw(100);
  if (Airborne()) return r < 60 && Plan(2);
  if (r < 4 && BoostOver500()) return Command(C::HalfCircleForwardC);
  if (r < 10 && BoostOver500()) return Command(C::ForwardDownDownForwardC);
  if (r < 13 && BoostOver500()) return Command(C::QuarterCircleForwardC);
  if (Between(r, 12, 17) && f.superMeter >= 1000) return Pick2(C::DoubleQuarterCircleBackA);
  return false;
}

// Only the current plan's step; false goes on to the special follow-ups.
bool Cpu::PlanSteps() {
  const uint16_t m = f.moveNumber;
  const bool free = m < M::FirstHitReaction;
  switch (f.cpuPlan) {
    case 4: {
      // Plan 4 jumps, then dashes in the air. Up and a drawn stick direction are input on each
      // tick until a jump is more than 60 high (y is negative upwards) or the stock is above 6;
      // then the stick is centred for DashTap. Once AirDash runs, the plan is cleared. Before
      // that, false lets the later rows act too.
      Up();
      Stray();
      const bool jumping = m >= M::JumpUp && m <= M::JumpBack;
      if ((jumping && (f.y < -60 || s > 6)) || m == M::AirDash) {
        if (!jumping) Plan(0);
        f.inputX = 0;
        f.inputY = 0;
        if (jumping) DashTap();
        return true;
      }
      return false;
    }
    case 7:
      return free && Plan(8);
    case 8:
      // Plan 8 presses A during Fall until AirA is seen running, then clears itself; in any other
      // move the tick goes on to the rows below.
      if (m == M::Fall) return Press(kA);
      return m == B::AirA && Plan(0);
    case 9:
      // Stick 1 is down, which makes C the crouching attack; plan 10 does the same with the stick
      // level. The press repeats while the fighter is free, and the plan ends once the attack is
      // seen running.
      if (free) return Press(kC, 1);
      return m == B::CrouchC && Plan(0);
    case 10:
      if (free) return Press(kC, 0);
      return m == B::StandC && Plan(0);
    default:
      return false;
  }
}

// After 250 or 252 that reached the opponent, a plan; in
// the stance, a follow-up.
bool Cpu::SpecialFollowUps() {
  // The roll is whatever ReplyToJustGuard or CpuThink last stored, so the same branch is tried
  // tick after tick until a new roll replaces it. In the stance a roll of 700 fits no row, and no
  // button is pressed from here.
  const int r = f.cpuRoll;
  const uint16_t m = f.moveNumber;
  const uint16_t om = opp.moveNumber;
  if ((m == B::TargetA || m == B::TargetC) && om >= M::FirstHitReaction && om <= M::AirGuard) {
    if (r < 300 && OppGrounded()) return Plan(7);
    if (Between(r, 300, 450) && OppGrounded()) return Plan(4);
    if (Between(r, 450, 550) && OppAirborne() && dx < 60) return Plan(9);
    if (Between(r, 550, 650) && OppAirborne() && dx < 100) return Plan(10);
  }
  if (m == B::Stance) {
    if (r < 300 && dx < 120 && (om > 199 || OppAirborne())) return Press(kA);
    if (Between(r, 300, 450) && OppGrounded() && dx < 160) return Press(kB);
    if (Between(r, 450, 600) && OppGrounded() && dx < 100) return Press(kC);
    if (Between(r, 600, 650) && OppGrounded() && s < 9) return Press(kD);
  }
  return false;
}

// The follow-ups of the move that connected, by roll r (0..999).
bool Cpu::FollowUp(int r) {
  // Rows are tried top down and the first match wins, so their order sets the priority. After
  // StandA on a grounded opponent at distance 70, roll 350 presses A; at distance 100 it fits no
  // row and the result is false.
  const bool air = OppAirborne();
  switch (f.moveNumber) {
    case B::StandA:
      if (air && r < 300) return Press(kB, 0);
      if (dx < 80 && r < 400) return Press(kA, 1);
      if (dx < 125 && Between(r, 399, 700)) return Press(kB, 0);
      if (r > 950) return PlanJump();
      if (r > 699) return PlanOneThen(3, 7);
      return false;
    case B::CloseStandB:
      if (air && r < 300 && Hit()) return Command(C::ForwardDownDownForwardA);
      if (air && Between(r, 299, 600)) return Press(kD);
      if (air && Between(r, 599, 700)) return Jump(f.facing);
      // When no air row matched, this attack shares the rows of the crouching B. On an airborne
      // opponent, roll 250 gives ForwardDownDownForwardA after a hit, but a plain B when the
      // attack did not hit.
      [[fallthrough]];
    case B::CrouchB:
      if (r < 350 && Hit()) return Press(kC, 1);
      if (Between(r, 350, 500) && Hit()) return Press(kC, 0);
      if (Between(r, 500, 550) && s > 2) return BtnToward(kB, 0);
      if (Between(r, 0, 500)) return Press(kB, 0);
      if (r > 900) return PlanJump();
      if (r > 599) return PlanOneThen(2, 7);
      return false;
    case B::FarStandB:
      if (air && r < 300 && Hit()) return Press(kC);
      if (air && Between(r, 300, 320) && f.superMeter >= 1000) {
        return Pick3(C::DoubleQuarterCircleBackA);
      }
      if (r < 150 && dx < 80) return Press(kC, 1);
      // In the air the C range reaches 500 and takes the rolls of the next row, which therefore
      // matters only on the ground. The ceiling of the row after that grows with the stock: 450 at
      // 0, 540 at 9.
      if (Between(r, 150, Airborne() ? 500 : 350)) return Press(kC, 0);
      if (Between(r, 350, 400)) return Command(C::QuarterCircleForwardA);
      if (Between(r, 400, 450 + 10 * s)) return Command(C::QuarterCircleBackA);
      if (Between(r, 600, 610) && Airborne()) return Command(C::DownDownC);
      return false;
    case B::StandC:
      if (Between(r, 0, 150)) return Command(C::QuarterCircleForwardA);
      if (Between(r, 150, 300)) return Command(C::QuarterCircleBackA);
      if (Between(r, 300, 450)) return Command(C::HalfCircleForwardA);
      if (Between(r, 450, 500) && BoostOver500()) return Command(C::DownDownC);
      if (Between(r, 500, 550) && Hit() && f.superMeter >= 1000) {
        return Pick2(C::DoubleQuarterCircleBackA);
      }
      if (Between(r, 550, 560) && f.superMeter >= 1000) {
        return Pick2(C::DoubleQuarterCircleForwardA);
      }
      if (r > 910) return PlanJump();
      return false;
    case B::CrouchA:
      if (air && r < 300) return Press(kB, 0);
      if (dx < 80 && r < 400) return Press(kA, 1);
      if (dx < 125 && Between(r, 399, 700)) return Press(kB, Draw(2) == 0 ? 1 : 0);
      if (r > 900) return PlanJump();
      if (r > 699) return PlanOneThen(3, 7);
      return false;
    case B::CrouchC:
      if (Between(r, 0, 400) && Hit()) return Jump(f.facing);
      if (Between(r, 400, 800) && Hit() && s < 9) return Press(kD);
      if (Between(r, 0, 150)) {
        return Command(air ? C::QuarterCircleForwardB : C::QuarterCircleForwardA);
      }
      if (Between(r, 150, 300)) return Command(C::QuarterCircleBackA);
      if (Between(r, 300, 450) && OppGrounded()) return Command(C::HalfCircleForwardA);
      if (Between(r, 450, 600) && BoostOver500()) return Command(C::DownDownC);
      if (r > 600 && f.superMeter >= 1000) return Pick2(C::DoubleQuarterCircleForwardA);
      return false;
    case B::AirA:
      if (dx < 60 && dy < 30 && r < 400) return Press(kA);
      // Stands between two A rows so that B comes first on an airborne opponent when dy < 30 fails
      // above. With dx 50, dy 40 and roll 200 that means B, but A on a grounded opponent.
      if (air && r < 300) return Press(kB);
      if (dx < 60 && r < 400) return Press(kA);
      if (dx < 125 && Between(r, 399, 700)) return Press(kC, 0);
      if (r > 800) return PlanOneThen(4, 3);
      return false;
    case B::AirB:
      if (Between(r, 0, 400)) return Press(kC);
      if (r > 950) return Stray();
      if (r > 649) return Plan(3);
      return false;
    case B::AirC:
      if (r > 950) return Stray();
      if (r > 600) return Plan(3);
      return false;
    default:
      return false;
  }
}

// The attacking turn, by roll r (0..999).
bool Cpu::Attack(int r) {
  const uint16_t om = opp.moveNumber;
  if (Grounded() && OppGrounded() && om != M::Down) {
    const double near = s > 6 ? 50 : 70;
    if (dx < 40 && r < 5) return BtnAway(kC, 0);
    if (dx < 35 && r < 15) return Press(kA, 0);
    if (dx < 50 && r < 30) return Press(kA, 1);
    if (Between(dx, 60, 90) && r < 30) return Press(kB, 1);
    if (Between(dx, near, 150) && r < 75) return Press(kB, 0);
    // Widens the row above once the stock passes 2: at distance 100, rolls under 75 press B with a
    // low stock, and rolls under 135 with a higher one.
    if (Between(dx, near, 150) && r < 135 && s > 2) return Press(kB, 0);
    if (Between(dx, 90, 150) && Between(r, 160, 240)) return Press(kC, 1);
    if (Between(dx, 100, 260) && Between(r, 300, 340)) return Pick3(C::QuarterCircleForwardA);
    // The roll ranges widen with the stock without overlapping. At stock 9 this one and the next
    // three end at 405, 465, 498 and 528, below the following starts of 410, 470, 500 and 530.
    if (Between(dx, 70, 200) && Between(r, 350, 360 + 5 * s)) return Pick3(C::HalfCircleForwardA);
    if (Between(dx, 70, 200) && Between(r, 410, 420 + 5 * s) && s > 3 && BoostOver500()) {
      return Command(C::ForwardDownDownForwardB);
    }
    if (dx < 100 && Between(r, 470, 480 + 2 * s) && BoostOver500() && om > 199) {
      return Command(C::HalfCircleForwardC);
    }
    if (dx < 70 && Between(r, 500, 510 + 2 * s) && BoostOver500() && om > 199) {
      return Command(C::ForwardDownDownForwardC);
    }
    // Far more often while the opponent flies or lies down.
    const int a = om >= 59 && om <= 99 && om != M::GetUp ? 1 : 0;
    const int b = om >= M::KnockdownLandVariant && om <= M::Down ? 1 : 0;
    const int c = dx > 180 ? 1 : 0;
    // With all three flags 0 the range is empty. Distance 200 alone opens rolls 531 to 549, and
    // the a flag alone 531 to 679. At the full stock of 9, D is not pressed.
    if (r > 530 && r < 530 + 150 * a + 300 * b + 20 * c && s < 9) return Press(kD);
  }
  if (Grounded() && OppAirborne()) {
    if (opp.vy < 0) {
      if (dx < 80 && dy < 120 && r < 10) return Jump(-f.facing);
      if (dx < 80 && dy < 70 && r < 20) return Press(kC, 1);
    } else if (opp.vy > 0) {
      if (dx < 70 && Between(dy, 40, 90) && r < 50 && (BoostOver500() || f.boostActive)) {
        return Command(C::ForwardDownDownForwardA);
      }
      if (dx < 80 && Between(dy, 80, 150) && r < 90) return Press(kC, 1);
      if (Between(dx, 100, 150) && Between(dy, 90, 120) && Between(r, 90, 110)) return Press(kB, 0);
    }
  }
  // Plan 3 switches off the air attacks below; the ground rows above ignore it.
  if (!Airborne() || f.cpuPlan == 3) return false;
  if (OppGrounded()) {
    if (dx < 70 && dy < 50 && r < 200) return Press(kB);
    if (dx < 70 && dy < 100 && r < 350) return Press(kB);
    if (dx < 110 && Between(dy, 60, 80) && f.vy > 0 && opp.y > f.y && Between(r, 500, 620)) {
      return Press(kC);
    }
    return false;
  }
  if (dx < 60 && dy > 60 && r < 110) return Press(kB);
  if (Between(dx, 100, 150) && dy < 80 && opp.y < f.y && Between(r, 110, 250)) return Press(kC);
  return false;
}

// A passing chance ends the tick, dash or not.
bool Cpu::Dashes() {
  if (f.moveNumber >= M::FirstHitReaction || !Grounded()) return false;
  const uint16_t om = opp.moveNumber;
  const bool pressed = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                       (om >= M::StandHitLight && om <= M::CrouchHitHeavy);
  if (pressed && Chance(3)) {
    if (dx < 150) DashTap();
    return true;
  }
  // Here the draw comes before the distance test, so it is made on each tick that gets this far;
  // the row above draws only against a pressed opponent.
  if (Chance(1) && Between(dx, 80, 160)) {
    if (dx < 150) DashTap();
    return true;
  }
  return false;
}

// The rare moves of an idle player: plan 4, or plan 3 or none with a jump
// now and then.
bool Cpu::RareMoves() {
  if (Draw(1000) < 2) return Plan(4);
  if (Draw(100) >= 2) return false;
  // The result of Plan is ignored so that the tick goes on to the jump tests. A running plan is
  // overwritten, with 0 unless the chance gives 3.
  Plan(Chance(4) ? 3 : 0);
  if ((dx > 240 && Grounded() && Draw(100) < 2) || (dx < 80 && Grounded() && Draw(100) < 2)) {
    return Jump(0);
  }
  if (Between(dx, 100, 140) && Grounded()) return Jump(f.facing);
  return false;
}

// Walks of R(0, 200) + 90 ticks: back first by R(100) < 40 within 100 px,
// then toward by R(100) < 80, else back.
constexpr cpu::WalkRule kWalk{.backChance = 40,
                              .backRange = 100,
                              .forwardChance = 80,
                              .timerSpan = 200,
                              .timerBase = 90,
                              .backBase = 90};

}  // namespace

void BastrelCharacter::CpuThink() {
  // Has to come first: it supplies the distances used below and can end the tick before this class
  // makes a draw.
  const cpu::Frame frame = cpu::CommonFrame(*this);
  if (frame.ended) return;
  const CharacterBase& opp = *Opponent();
  Cpu c{{*this, opp, frame.fwd, frame.vert, y - opp.y}, stockCount};
  if (c.JustGuardCounters() || c.AirJustGuard() || c.ReplyToJustGuard()) return;
  // A boost cancel of the specials the opponent guards.
  const uint16_t m = moveNumber;
  if ((boostGauge > 500 || boostActive) && c.Chance(8) &&
      opp.moveNumber >= M::StandGuardLight && opp.moveNumber <= M::AirGuard &&
      (m == B::RisingA || m == B::RisingB || m == B::RisingC || m == B::StrikeA ||
       m == B::StrikeB)) {
    command = C::DownDownC;
    return;
  }
  // A all through the air dashes.
  if (m == M::AirDash || m == M::AirBackDash) buttonPressed[kA] = 1;
  // Plan upkeep.
  if (cpuPlan > 0 && m >= M::FirstHitReaction && m <= M::AirRecoverForward) cpuPlan = 0;
  // Plan 1 blocks the follow-up roll below, which wants plan 0, until the fighter is out of its
  // attack.
  if (cpuPlan == 1 && m < M::FirstAttack) cpuPlan = 0;
  // Plan 2, set by the airborne branch of ReplyToJustGuard, holds only while wasJustGuarded is 1;
  // dropping it also ends the tick.
  if (cpuPlan == 2 && wasJustGuarded != 1) {
    cpuPlan = 0;
    return;
  }
  if (c.PlanSteps() || c.SpecialFollowUps()) return;
  // The chance comes before the plan test, so a running plan still uses up a draw.
  if (attackResult > 1 && hitstop == 0 && c.Chance(25) && cpuPlan == 0) {
    cpuRoll = c.Draw(1000);
    if (c.FollowUp(cpuRoll)) return;
  }
  // Also reached when the follow-up roll fitted no row; a passing chance then overwrites that roll
  // in the same tick.
  if (c.Chance(25)) {
    cpuRoll = c.Draw(1000);
    if (c.Attack(cpuRoll)) return;
  }
  if (c.Dashes() || c.RareMoves()) return;
  cpu::WalkStep(*this, kWalk);
}
