// dralbe's computer player, a free function of any fighter (huvet runs it
// too): it reads and writes only base fields. The order of the Random draws
// is part of the replay format: every draw is made exactly where it stands,
// and a draw behind a condition only when the conditions before it hold.
#include "characters/common/cpu_helpers.h"
#include "characters/dralbe/dralbe_scans.h"

namespace M = MoveNumber;

namespace dralbe {

namespace {

// Lives for one tick: CpuThink builds it anew, so a decision reaches the next tick only through
// fields of f such as cpuPlan and cpuRoll. Its steps return true once they have settled the tick.
struct Cpu : cpu::Context {
  int roll = 0;  // the group's roll, also kept in cpuRoll

  // The upper end is excluded: R(3) gives 0, 1 or 2, so 10 + R(3) picks one of the commands
  // 10..12.
  int R(int n) { return cpu::R(f, 0, n); }
  void Neutral() { f.inputX = 0, f.inputY = 0; }
  bool Meter() const { return f.superMeter > 999; }
  // An exact match, where Meter() takes anything from 1000 up.
  bool FullMeter() const { return f.superMeter == 3000; }
  int16_t TapAway() const { return f.facing == 1 ? 0 : 1; }
  // Makes a draw on each call, so callers test their conditions first and call it only for the
  // command they return.
  int16_t Super120() { return static_cast<int16_t>(120 + R(3)); }
  // Both ends count. Rows leave gaps on purpose or not at all: after In(0, 299) and In(300, 319),
  // a roll of 320 matches neither and goes on to the later rows.
  bool In(int lo, int hi) const { return roll >= lo && roll <= hi; }
  // Plan 6 (dash then A), or 8 (dash then B) beyond `far`.
  bool DashPlan(double far) { return Plan(dx > far ? 8 : 6); }

  // CpuThink calls these in the order Answers, PlanStep, FollowUp, NeutralRows, Movement and stops
  // at the first true. A step that returns false may still have made draws or changed the plan.
  bool Answers();
  bool PlanStep();
  bool FollowUp();
  bool FollowUpMove(uint16_t m);
  bool FollowUpC(bool withSuper);
  bool NeutralRows();
  bool Movement();
};

// Answers after a just guard, the fighter's own or the opponent's.
bool Cpu::Answers() {
  const uint16_t own = f.moveNumber;
  const uint16_t om = opp.moveNumber;
  const bool oppStill = opp.y == 0 && opp.hitsRemaining == 0;
  if (own == M::JustGuardStand && f.frameTimer < 6) {
    // The rows are tried one after another, each with its own draw. At dx 30 a failed Chance(3) is
    // followed by Chance(2), and against move 201 by a third draw in the next block.
    if (om != 200 && om != 204 && om < 250 && oppStill) {
      if (dx < 40 && Chance(3)) return Press(0), Down(), true;
      if (dx < 60 && Chance(2)) return Press(0), Neutral(), true;
    }
    if ((om == 201 || om == 202 || om == 205) && oppStill) {
      if (dx > 20 && dx < 60 && Chance(2)) return Press(1), Down(), true;
      // Stores 3, which the selection does not count as a press: it only
      // crouches.
      if (dx > 60 && dx < 80 && Chance(2)) return Down(), f.buttonPressed[0] = 3, true;
    }
  }
  // The distance bands overlap and Chance stands before the gauge tests, so a draw is spent even
  // when the gauge cannot pay. At dx 70 this block makes six draws if no row is taken. At exactly
  // 220 neither of the last two bands applies.
  if (own == M::JustGuardStand || own == M::JustGuardCrouch) {
    if (dx < 100) {
      if (Chance(3) && BoostOver500()) return Command(22);
      if (Chance(1) && BoostOver500()) return Command(12);
      if (Chance(2) && dx < 80 && Meter()) return Command(Super120());
      if (Chance(1) && FullMeter()) return Command(95);
    }
    if (dx < 220) {
      if (Chance(3) && BoostOver500()) return Command(12);
      if (Chance(1) && FullMeter()) return Command(95);
    }
    if (dx > 220) {
      if (Chance(1) && BoostOver500()) return Command(10 + R(3));
      if (Chance(1) && FullMeter()) return Command(95);
    }
  }
  if (own == M::JustGuardAir && f.frame == 1 && f.frameTimer == 0) {
    // Negative y is up, so a negative h means the fighter is above the opponent. The first press
    // needs h between -40 and 0; the other two share -100 to -50, where the third also reaches
    // from dx 100 to 120.
    const double h = f.y - opp.y;
    if (Chance(5)) return Plan(3);
    if (h > -40 && h < 0 && dx < 80 && Chance(5)) return Press(0), true;
    if (h > -100 && h < -50 && dx < 100 && Chance(5)) return Press(1), true;
    if (h > -100 && h < -50 && dx < 120 && Chance(5)) return Press(2), Neutral(), true;
    if (dy < 50 && dx < 100 && Chance(2)) return Command(22);
  }
  if (om >= M::JustGuardStand && om <= M::JustGuardAir && f.y <= 0) {
    const bool grounded = Grounded();
    // Chance is drawn before the plan and freeze tests, but the group's roll only after all three
    // hold. Rolls 0..2 answer with 22 if the boost pays, 3 with 12 on the ground only, and 86..99
    // start plan 2 unless it already runs.
    if (Chance(15) && f.cpuPlan != 2 && opp.opponentFreeze == 0) {
      roll = f.cpuRoll = R(100);  // one roll for the group
      if (In(0, 2) && BoostOver500()) return Command(22);
      if (grounded && In(0, 3) && BoostOver500()) return Command(12);
      if (In(13, 16) && Meter()) return Command(Super120());
      if (In(86, 99)) return Plan(2);
    }
  }
  return false;
}

// The plans that span several ticks. True ends the tick.
bool Cpu::PlanStep() {
  const uint16_t m = f.moveNumber;
  switch (f.cpuPlan) {
    case 5:
      if (m < 50) return Command(TapForward());
      if (m == M::Dash) return Plan(0);
      return false;
    case 6:
    case 8:
    case 10:
      // The even plans tap until the dash shows, then step to the odd plan that presses the
      // button. Plan 8 becomes 9, which presses (9 - 7) / 2 = 1 during the dash and ends once move
      // 230..232 has started.
      if (m < 50) return Command(TapForward());
      if (m == M::Dash) return Plan(f.cpuPlan + 1);
      return false;
    case 7:
    case 9:
    case 11:
      if (m == M::Dash) return Press((f.cpuPlan - 7) / 2), true;
      if (m >= 230 && m <= 232) return Plan(0);
      return false;
    case 12:
      // Repeats the crouching press while the move number is below 50; seeing move 204 ends the
      // plan.
      if (m < 50) return Press(0), Down(), true;
      if (m == 204) return Plan(0);
      return false;
    default:
      return false;
  }
}

// The stand C rows (203 and 232; 206 without 95 and the jump plan).
bool Cpu::FollowUpC(bool full) {
  const int aR = f.attackResult;
  const bool air = OppAirborne();
  // The first matching row wins, so the order matters. An airborne opponent with result 3 takes
  // this row for 0..299; the 1..199 row below then serves a grounded one.
  if (In(0, 299) && air && aR == 3) return Command(10);
  if (In(300, 319) && air && Meter() && dx < 90) return Command(Super120());
  if (In(1, 199) && aR == 3) return Command(10);
  if (In(201, 249)) return Command(30 + R(3));
  if (In(351, 399) && BoostOver500()) return Command(52);
  if (full && In(401, 429) && aR == 3 && FullMeter()) return Command(95);
  if (In(431, 539) && aR != 3) return Command(dx > 120 ? 41 : 40);
  // Must stand before the 650..999 row, which covers the same rolls. Without `full`, 911..999 fall
  // through to plan 1.
  if (full && In(911, 999) && aR == 3) return PlanJump();
  if (In(650, 999)) return Plan(1);
  return false;
}

// The follow-up rows of the current move. True ends the tick.
bool Cpu::FollowUpMove(uint16_t m) {
  const int aR = f.attackResult;
  const bool air = OppAirborne();
  switch (m) {
    case 200:
    case 204: {
      const bool crouch = m == 204;
      if (In(0, 299) && air) return Press(1), crouch ? Down() : Neutral(), true;
      if (In(0, 399) && dx < 50) {
        Press(0);
        Neutral();
        // This draw is made only when the result is 2.
        if (aR == 2 && R(100) < (crouch ? 20 : 30)) Press(2), Down();
        return true;
      }
      // From 204 this also catches the rolls below 400 that were too far for the row above. With a
      // grounded opponent at dx 100, a roll of 200 presses here after 204 but does nothing after
      // 200.
      if (crouch ? In(0, 599) && dx < 135 : In(400, 699) && dx < 125) {
        return Press(1), Neutral(), true;
      }
      if (In(crouch ? 951 : 971, 999)) return PlanJump();
      if (In(700, 999)) {
        if (crouch) return DashPlan(110);
        // Both draws are always made and the second overrides the first: 0 then 0 gives plan 8, 0
        // then 1 gives plan 6, and 1 then 1 leaves plan 1.
        f.cpuPlan = 1;
        if (R(2) == 0) f.cpuPlan = 6;
        if (R(2) == 0) f.cpuPlan = 8;
        return true;
      }
      return false;
    }
    case 201:
      if (In(0, 299) && air && aR == 3) return Command(20 + R(2));
      if (In(300, 319) && air && Meter()) return Command(Super120());
      if (In(321, 599) && air && aR == 3) return f.inputX = f.facing, Up(), true;
      if (In(0, 199)) return Press(2), Down(), true;
      if (In(201, 449) && dx < 90) return Press(1), Neutral(), true;
      // Rolls 451..599 get here only when the result is not 3, since the jump row above takes them
      // otherwise.
      if (In(451, 699) && air) return Press(2), true;
      if (In(901, 999)) return PlanJump();
      if (In(701, 999)) return DashPlan(80);
      return false;
    case 202:
      if (In(300, 319) && air) return Command(10);
      if (In(321, 599) && air && dx < 100) return Press(2), true;
      if (In(0, 499) && aR == 3 && dx < 80) return Press(2), Neutral(), true;
      if (In(701, 999)) return DashPlan(110);
      return false;
    case 203:
    case 232:
      return FollowUpC(true);
    case 206:
      return FollowUpC(false);
    case 205:
      if (In(321, 599) && air && dx < 100) return Press(2), true;
      if (In(0, 99)) return Press(2), Down(), true;
      if (In(101, 299) && dx < 100) return Press(1), Neutral(), true;
      if (In(301, 599) && air) return Press(2), true;
      if (In(901, 999)) return PlanJump();
      if (In(701, 999)) return DashPlan(110);
      return false;
    case 207:
      if (In(0, 299) && air) return Press(1), true;
      if (In(0, 399) && dx < 60) return Press(0), true;
      if (In(400, 699) && dx < 125) return Press(2), Neutral(), true;
      if (In(700, 999)) return Plan(R(4) == 0 ? 3 : 1);
      return false;
    case 208:
      if (In(21, 59) && aR == 3 && air) return Command(10);
      if (In(81, 299)) return Press(2), true;
      [[fallthrough]];
    case 209:
      if (In(951, 999)) return f.inputX = static_cast<int8_t>(R(2) - 1), true;
      if (In(650, 999)) return Plan(3);
      return false;
    case 231:
      if (In(0, 299) && air && aR == 3) return Command(20 + R(2));
      if (In(201, 219) && dx < 90 && aR == 3 && Meter()) return Command(Super120());
      if (In(351, 399) && BoostOver500()) return Command(52);
      // The draw is made only for rolls from 650. PlanStep has already run this tick, so the new
      // plan starts on the next one at the earliest.
      if (In(650, 999) && R(2) == 0) {
        f.cpuPlan = dx > 110 ? 8 : 12;
        return false;  // the tick goes on with the neutral rows
      }
      return false;
    default:
      return false;
  }
}

// The rows run only when FollowUpRoll allows it. The roll must be copied from cpuRoll first,
// because In() reads the copy.
bool Cpu::FollowUp() {
  if (!cpu::FollowUpRoll(f)) return false;
  roll = f.cpuRoll;
  return FollowUpMove(f.moveNumber);
}

// The neutral rows by situation.
bool Cpu::NeutralRows() {
  if (!cpu::NeutralRoll(f)) return false;
  roll = f.cpuRoll;
  const bool oppGround = opp.y == 0;
  const bool oppAttacks = opp.moveNumber > 199;
  if (Grounded()) {
    // A grounded opponent in Down matches none of the three situations here, so a grounded fighter
    // gets no neutral row against it.
    if (oppGround && opp.moveNumber != M::Down) {
      // A throw attempt close in.
      if (dx < 40 && In(0, 4)) {
        Press(2);
        f.inputX = static_cast<int8_t>(-f.facing);
        f.inputY = 0;
        return true;
      }
      if (In(0, 22) && dx < 50) return Press(0), Down(), true;
      if (In(0, 29) && dx < 75) return Press(0), Neutral(), true;
      if (In(31, 39) && dx < 80) return Press(1), Down(), true;
      if (In(41, 51) && dx < 80) return Press(1), Neutral(), true;
      if (In(53, 79) && dx > 80 && dx < 130) return Press(1), Neutral(), true;
      if (In(81, 99) && dx > 80 && dx < 140) return Plan(8);
      if (In(101, 119) && dx > 70 && dx < 120) return Plan(8);
      if (In(121, 129) && dx > 70 && dx < 90) return Press(2), Down(), true;
      if (In(131, 144) && dx > 70 && dx < 120) return Press(2), Neutral(), true;
      if (In(146, 151) && dx > 100 && dx < 140) return Plan(10);
      if (In(146, 164) && dx < 80 && BoostOver500() && oppAttacks) return Command(22);
      if (In(166, 169) && dx < 80 && Meter() && oppAttacks) return Command(Super120());
      // 130..132: no move of this class answers it.
      if (In(166, 169) && dx > 200 && Meter() && oppAttacks) {
        return Command(130 + R(3));
      }
      if (In(171, 189) && dx > 200) return Command(10 + R(3));
      // One roll range, with the distance choosing among 40, 41 and 42. In the gaps, such as dx
      // 130, nothing is done.
      if (In(191, 209) && dx > 80 && dx < 120) return Command(40);
      if (In(191, 209) && dx > 140 && dx < 180) return Command(41);
      if (In(191, 209) && dx > 200 && dx < 240) return Command(42);
      return false;
    }
    if (opp.y < 0 && opp.vy < 0) {  // rising
      if (In(0, 9) && dx < 80 && dy < 120) {  // jump back
        return Up(), f.inputX = static_cast<int8_t>(-f.facing), true;
      }
      if (In(0, 14) && dx < 80 && Meter()) return Command(Super120());
      return false;
    }
    // At the top of a jump, with vy exactly 0, the opponent counts as neither rising nor falling
    // and no row applies.
    if (opp.y < 0 && opp.vy > 0) {  // falling
      if (In(0, 5) && dx < 90 && dy < 140 && BoostReady()) return Command(22);
      if (In(11, 34) && dx < 90 && dy > 100 && dy < 140) return Press(1), Neutral(), true;
      if (In(36, 59) && dx > 100 && dx < 140 && dy > 140 && dy < 180) {
        return Press(2), Neutral(), true;
      }
      if (In(61, 79) && dx > 100 && dx < 140 && dy > 100 && dy < 140) {
        return Press(1), Neutral(), true;
      }
      if (In(81, 109) && dx < 80 && opp.y < -50 && Meter()) return Command(Super120());
    }
    return false;
  }
  if (f.y >= 0 || f.cpuPlan == 3) return false;
  if (oppGround) {
    if (In(0, 49) && dx < 80 && dy < 100) return Press(0), true;
    if (In(121, 169) && dx > 80 && dx < 140 && dy > 100 && dy < 180) return Press(2), true;
    // The draw makes this likelier with distance: never up to dx 100, for 160 of the 320 values at
    // 260, and for every value from 420. It is made before dy is tested.
    if (In(171, 219) && dx - 100 > R(320) && dy < 90) {
      return Command(10 + R(3));
    }
    // Wants the opponent near the diagonal: at dx 150, dy must lie between 110 and 190.
    if (In(241, 329) && dx > 100 && dx > dy - 40 && dx < dy + 40) {
      return Command(40 + R(3));
    }
    return false;
  }
  if (In(0, 19) && dx < 80 && dy < 100) return Press(0), true;
  if (In(21, 39) && dx > 60 && dx < 120 && dy > 90 && dy < 120 && opp.y < f.y) {
    return Press(1), true;
  }
  if (In(41, 49) && dx > 80 && dx < 140 && dy > 100 && dy < 180) return Press(2), true;
  if (In(171, 239) && dx - 100 > R(320) && dy < 180) return Command(10 + R(3));
  return false;
}

// Taps, jumps and the walk.
bool Cpu::Movement() {
  const uint16_t m = f.moveNumber;
  const uint16_t om = opp.moveNumber;
  if (m < 50 && ((om >= 150 && om <= 155) || (om >= 50 && om <= 58)) && Grounded() &&
      Chance(3)) {
    return Command(TapForward());
  }
  // Chance comes before the x limits, so the draw is made even where the fighter's position then
  // forbids the tap.
  if (m < 50 && om < 50 && dx > 60 && dx < 140 && Chance(2) && f.x > 120 && f.x < 520) {
    return Command(TapAway());
  }
  if (R(1000) < 2) return Plan(4);
  // Replaces whatever plan is set, with 3 or 0. The upward jump needs one more draw, the forward
  // one none; if neither happens the tick still walks.
  if (R(100) < 2) {
    f.cpuPlan = Chance(8) ? 3 : 0;
    if (dx > 180 && Grounded() && R(100) < 2) return Up(), f.inputX = 0, true;
    if (dx > 140 && dx < 170 && Grounded() && om < 50) return Up(), f.inputX = f.facing, true;
  }
  cpu::WalkRule walk;
  walk.backChance = 50;
  walk.backRange = 120;
  walk.backBase = 45;
  walk.forwardChance = 30;
  cpu::WalkStep(f, walk);
  return true;
}

}  // namespace

void CpuThink(CharacterBase& f) {
  cpu::FrameRule rule;
  rule.arm.guardingFactor = 3;
  const cpu::Frame frame = cpu::CommonFrame(f, rule);
  if (frame.ended) return;
  const CharacterBase& opp = *f.Opponent();
  Cpu c{{f, opp, frame.fwd, frame.vert, cpu::H(f)}};
  if (c.Answers()) return;
  // Boost cancel of a guarded special.
  const uint16_t m = f.moveNumber;
  // With enough boost the draw is made before the opponent's state or the fighter's own move is
  // looked at, so it is spent in other situations too. A gauge of exactly 500 does not qualify
  // unless boostActive is set.
  if ((f.boostGauge > 500 || f.boostActive > 0) && c.Chance(8) && opp.moveNumber >= 150 &&
      opp.moveNumber <= 156 && (m == 250 || m == 251 || m == 252 || m == 270 || m == 271 ||
                                m == 272)) {
    f.command = CommandCode::DownDownC;
    return;
  }
  // Plan 4 is the upkeep's: up with a random stick, an air dash out of a
  // jump, and its end in the air dash.
  if (cpu::PlanUpkeep(f, {.airDashEndsJumpPlan = true}) || c.PlanStep() || c.FollowUp() ||
      c.NeutralRows()) {
    return;
  }
  c.Movement();
}

}  // namespace dralbe
