// pembrall's computer opponent. The order of the Random draws is part of
// the replay format: every draw below is made exactly where it stands, and
// a draw behind a condition only when the condition before it holds.
#include "characters/common/cpu_helpers.h"
#include "characters/pembrall/pembrall.h"

namespace M = MoveNumber;
namespace P = PembrallMove;

namespace {

// dx: the opponent's distance in front; dy: the height between the two;
// h: own y - opponent y (below 0 with the opponent below).
struct Cpu : cpu::Context {
  double Level() const { return f.cpuLevel; }
  bool OppBelow() const { return h < 0; }
  bool OppAbove() const { return h > 0; }
  // Plan 1, or `other` when R(0, odds) is 0.
  void PlanOneOr(int other, int odds) {
    // Plan 1 is written first and the draw is made in every case, so a 0 only overwrites it:
    // PlanOneOr(5, 4) leaves plan 1 unless R(0, 4) gives 0.
    f.cpuPlan = 1;
    if (OneIn(odds)) f.cpuPlan = other;
  }

  // True ends CpuThink's work for the tick; false lets its next step run, with whatever input has
  // been set so far.
  bool EarlyJustGuard();
  bool JustGuardReply();
  bool PlanSeven();
  bool FollowUp(int r);
  bool Neutral(int r);
};

// A standing just guard in its first ticks, against a light attack that
// has spent its hits.
bool Cpu::EarlyJustGuard() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool spent = cpu::AttackSpent(opp);
  if (cpu::CounterableAttackSpent(opp)) {
    // The distance limits overlap, so a failed Chance falls through to the wider rows: at dx 30 up
    // to three of them are tried, at dx 100 only the last. The comma expressions run from left to
    // right and then yield true.
    if (dx < 40 && Chance(3)) return Press(0), Down(), true;
    if (dx < 60 && Chance(3)) return Press(0), true;
    if (dx < 140 && Chance(1)) return Command(20);
  }
  // Chance stands last, so it is drawn only when the move, the spent hits and the distance all
  // fit. Moving it forward would shift every later draw.
  if ((om == 201 || om == 202 || om == 205) && spent && dx > 40 && dx < 90 && Chance(3)) {
    return Press(1), Down(), true;
  }
  return false;
}

// Any tick of a standing or crouching just guard.
bool Cpu::JustGuardReply() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  const double lvl = Level();
  const double b = BoostOver500() ? 2 : 0;
  if (dx < 80) {
    // The roll comes before the boost test, so it is drawn even with too little boost. The Meter
    // rows below keep the same order; swapping the operands would change the number of draws.
    if (R(0, 100) < lvl && BoostOver500()) return Command(32);
    // With a level of 5 this passes on rolls below 10, or below 12 when the boost is over 500. The
    // same row comes again at the end of the block as a second try.
    if (R(0, 100) < 2 * lvl + b) return Command(12);
    if (R(0, 100) < lvl) return Command(20);
    if (R(0, 100) < 4 * lvl && Meter(2000)) return Command(static_cast<int16_t>(171 + R(0, 2)));
    if (R(0, 100) < 2 * lvl + b) return Command(12);
  }
  if (dx < 135) {
    // This block is no else branch: an opponent at dx 60 who survived the five rolls above gets
    // these two as well, seven in all. From 135 to 220 the method draws nothing.
    if (R(0, 100) < 2 * lvl + b) return Command(32);
    if (R(0, 100) < 2 * lvl) return Command(20);
  }
  if (dx > 220) {
    if (R(0, 100) < 5 * lvl) return Command(11);
    if (R(0, 100) < lvl && Meter(1000)) return Command(static_cast<int16_t>(110 + R(0, 3)));
    if (R(0, 150) < lvl && Meter(3000)) return Command(static_cast<int16_t>(110 + R(0, 3)));
  }
  return false;
}

// Plan 7: up and forward, then the air command 40 once high enough.
bool Cpu::PlanSeven() {
  if (f.cpuPlan != 7) return false;
  Up();
  f.inputX = f.facing;
  if (f.y < -30) {
    // Height is negative upwards, so the command goes out from y -31, for instance, but not at
    // -30. Clearing the plan in the same tick stops it from being sent again; until then the true
    // result keeps the later steps and their draws out.
    f.command = 40;
    f.cpuPlan = 0;
  }
  return true;
}

// The rows of the move that connected; `r` is the roll 0..999.
bool Cpu::FollowUp(int r) {
  const bool air = opp.y < 0;
  const bool hit = f.attackResult == AttackResult::Hit;
  const auto planSevenMaybe = [this] {
    // Up is held whatever the draw says; it only decides whether plan 7 takes over the jump that
    // follows.
    if (OneIn(2)) f.cpuPlan = 7;
    Up();
    return true;
  };
  switch (f.moveNumber) {
    case P::StandA:
    case P::CrouchA: {
      const bool crouching = f.moveNumber == P::CrouchA;
      if (air && r < 300) return Press(1), Down(), true;
      if (dx < 60 && r < 400) return Press(0), Down(), true;
      if (dx < 80 && r < 400) {
        Press(0);
        return crouching;  // after 200 the neutral game may still add a command
      }
      if (dx < 125 && r >= 400 && r <= (crouching ? 699 : 549)) return Press(1), true;
      if (!crouching && dx < 135 && r >= 551 && r <= 699) return Press(1), Down(), true;
      // The higher limit has to be tested first: 970 jumps, while 800 passes on to the plan row
      // below.
      if (r > 950) return PlanJump(), true;
      if (r > 699) return PlanOneOr(5, 4), true;
      return false;
    }
    case P::CloseStandB:
      if (air && r < 200 && hit) return Command(30);
      if (air && r >= 201 && r <= 449) return Press(2), Down(), true;
      if (air && r >= 451 && r <= 499 && Meter(1000)) {
        return Command(static_cast<int16_t>(170 + R(0, 3)));
      }
      // Rows for an airborne opponent that failed on another condition end up here too: a roll of
      // 100 against a guarding opponent in the air misses the hit test of the first row and
      // presses button 2.
      if (r < 200) return Press(2), true;
      if (r >= 300 && r <= 499) return Press(1), true;
      if (r > 850) return planSevenMaybe();
      if (r > 499) return PlanOneOr(5, 3), true;
      return false;
    case P::FarStandB:
    case P::CrouchB:
      if (air && r < 200 && hit) return Command(30);
      if (air && r >= 200 && r <= 399) return Command(11);
      if (air && r >= 400 && r <= 499 && Meter(1000)) {
        return Command(static_cast<int16_t>(170 + R(0, 2)));
      }
      if (r < 400 && dx < 100) return Press(2), true;
      if (r >= 401 && r <= 699) return Command(static_cast<int16_t>(10 + R(0, 3)));
      if (f.moveNumber == P::CrouchB && r > 850) return planSevenMaybe();
      // The command row has already taken 401 to 699, so this is reached from 700 up. A roll of
      // 900 gives plan 1 after FarStandB but planSevenMaybe after CrouchB.
      if (r > 649) return f.cpuPlan = 1, true;
      return false;
    case P::StandC:
    case P::CrouchC:
      if (air && r < 250 && hit) return Command(10);
      if (r >= 251 && r <= 349 && Meter(1000) && hit) {
        return Command(static_cast<int16_t>(170 + R(0, 3)));
      }
      // A roll of 300 lands here when the hit or the meter for the row above is lacking. It then
      // draws R(0, 2) in place of R(0, 3).
      if (r >= 1 && r <= 649) return Command(static_cast<int16_t>(10 + R(0, 2)));
      if (f.moveNumber == P::CrouchC && r > 850 && hit) return planSevenMaybe();
      if (r >= 651 && r <= 699 && BoostOver500()) return Command(52);
      // A hit widens the range: 740 can spend meter after a hit, but after a guarded attack it
      // drops through to plan 1.
      if (r >= 701 && r <= (hit ? 749 : 729) && Meter(1000)) {
        return Command(static_cast<int16_t>(110 + R(0, 3)));
      }
      if (f.moveNumber == P::CrouchC && r >= 751 && r <= 799 && Meter(1000)) {
        return Command(static_cast<int16_t>(170 + R(0, 3)));
      }
      if (r > 649) return f.cpuPlan = 1, true;
      return false;
    case P::AirA:
      if (air && r < 300) return Press(1), true;
      if (dx < 60 && r < 400) return Press(0), true;
      if (dx < 125 && r >= 400 && r <= 699) return Press(2), true;
      if (r > 699) return PlanOneOr(3, 4), true;
      return false;
    case P::AirB:
      if (r >= 61 && r <= 299) return Press(2), true;
      if (r > 950) return f.inputX = static_cast<int8_t>(R(0, 2) - 1), true;
      if (r > 649) return f.cpuPlan = 3, true;
      return false;
    case P::AirC:
      // Negative vy is upward, so the command is given only while still rising; the same roll on
      // the way down does nothing.
      if (f.vy < 0 && r < 300) return Command(40);
      if (r > 649) return f.cpuPlan = 3, true;
      return false;
    default:
      return false;
  }
}

// The neutral game; `r` is the roll 0..999.
bool Cpu::Neutral(int r) {
  const bool grounded = f.y == 0;
  const bool oppAttacks = opp.moveNumber > 199;
  if (grounded && opp.y == 0) {
    if (opp.moveNumber == M::Down) return false;
    // The neutral rows use small slices of the roll, nearest distance first. At dx 30 a roll of 3
    // presses button 2 while holding away, 10 gives the crouching button 0 and 25 the standing
    // one.
    if (dx < 40 && r < 5) return Press(2), f.inputX = static_cast<int8_t>(-f.facing), true;
    if (dx < 45 && r < 20) return Press(0), Down(), true;
    if (dx < 60 && r < 30) return Press(0), true;
    if (dx > 100 && dx < 140 && r < 15) return Press(1), Down(), true;
    if (dx < 110 && r < 20) return Press(1), true;
    if (dx > 110 && dx < 150 && r == 41) return Command(30);
    if (dx < 80 && (r == 46 || r == 47) && oppAttacks) return Command(20);
    if (dx < 80 && (r == 51 || r == 52) && oppAttacks && Meter(2000)) {
      return Command(static_cast<int16_t>(171 + R(0, 2)));
    }
    if (dx > 220 && r == 54 && oppAttacks && Meter(3000)) return Command(98);
    return false;
  }
  // For a grounded fighter the rows split by whether the airborne opponent rises (vy below 0) or
  // falls, as each case has its own distances and answers.
  if (grounded && opp.vy < 0) {
    if (dx < 80 && dy < 120 && r < 10) return Up(), f.inputX = static_cast<int8_t>(-f.facing), true;
    if (dx > 90 && dx < 130 && dy < 40 && r < 35) return Press(1), Down(), true;
    return false;
  }
  if (grounded && opp.vy > 0) {
    if (dx < 80 && dy < 120 && r < (oppAttacks ? 20 : 5)) return Command(20);
    if (dx > 90 && dx < 130 && dy < 100 && r < 35) return Press(1), Down(), true;
    if (dx < 80 && dy < 100 && r >= 41 && r <= 44 && Meter(2000)) {
      return Command(static_cast<int16_t>(171 + R(0, 2)));
    }
    return false;
  }
  // Only an airborne fighter without plan 3 gets past this line. A grounded one facing an airborne
  // opponent with vy exactly 0 matched no branch above and stops here.
  if (grounded || f.cpuPlan == 3) return false;
  if (opp.y == 0) {
    if (dx < 70 && dy < 100 && r < 200) return Press(1), true;
    if (dx < 80 && dy > 60 && dy < 80 && f.vy > 0 && OppBelow() && r >= 201 && r <= 219) {
      return Press(2), true;
    }
    if (dx < 80 && dy > 140 && OppBelow() && r < 10) return Press(2), Down(), f.inputX = 0, true;
    return false;
  }
  const bool boost = f.boostGauge > 500 || f.boostActive > 0;
  // Boost raises the limit from 6 to 26, so a roll of 15 answers an opponent above only when boost
  // is active or its gauge is over 500.
  if (dx < 80 && dy < 80 && OppAbove() && r < (boost ? 26 : 6)) return Command(20);
  if (dx < 140 && dy > 60 && r < 110) return Press(1), true;
  if (dx < 120 && dy < 90 && OppBelow() && r < 120) return Press(2), true;
  return false;
}

}  // namespace

// Tries the replies from the most urgent to plain walking and stops at the first that claims the
// tick. The order also fixes which random draws are made, so steps cannot be swapped or evaluated
// ahead of time.
void PembrallCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.reactionDrawsTwice = true;
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  if (frame.ended) return;
  Cpu c{{*this, *Opponent(), frame.fwd, frame.vert, cpu::H(*this)}};
  if (c.EarlyJustGuard() || c.JustGuardReply() ||
      cpu::AirJustGuardReply(*this, c.dx, c.dy, 42, true)) {
    return;
  }
  if (cpu::ReplyToJustGuard(*this, c.dx, {32, 20, 12, 170, 22})) return;
  // Plan 4 has done its work once the air dash has begun.
  if (cpuPlan == 4 && moveNumber == M::AirDash) cpuPlan = 0;
  if (cpu::PlanUpkeep(*this) || cpu::FallPlans(*this) || c.PlanSeven()) return;
  // Both rolls are read from cpuRoll. When FollowUp returns false the neutral roll still gets its
  // turn in the same tick, on top of any button FollowUp pressed.
  if (cpu::FollowUpRoll(*this) && c.FollowUp(cpuRoll)) return;
  if (cpu::NeutralRoll(*this) && c.Neutral(cpuRoll)) return;
  if (cpu::DashIn(*this, c.dx) || cpu::JumpSteps(*this, c.dx)) return;
  cpu::WalkStep(*this, {50, 90, 80, 200, 60, 60});
}
