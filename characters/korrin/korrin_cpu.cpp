// korrin's computer opponent, after the shared frame. The order of the
// Random draws is part of its behaviour: every draw below is made exactly
// where it stands, and a draw behind a test only when every test before it
// in its row passed. Without the item it presses D in every attacking turn
// to pick it up again.
#include "characters/common/cpu_helpers.h"
#include "characters/korrin/korrin.h"
#include "characters/korrin/korrin_shared.h"

namespace M = MoveNumber;
namespace C = CommandCode;
namespace K = KorrinMove;

namespace {

// The order matters beyond the names: PlanStep works out a button as (cpuPlan - 7) / 2, so plans
// 7, 9 and 11 give 0, 1 and 2, which must stay A, B and C.
constexpr int kA = 0, kB = 1, kC = 2, kD = 3;

// dx (forward distance), dy (vertical distance) and h (y - opponent y,
// negative while korrin is the higher one) come from the common frame.
struct Cpu : cpu::Context {
  int32_t itemDropped;
  // Held by reference, so the rule has to outlive this object; CpuThink builds one Cpu per tick
  // and drops it when it returns.
  const korrin::CpuRule& rule;

  // draw(m) < n, without the level.
  bool Draw(int m, int n) { return R(0, m) < n; }
  void Level() { f.inputY = 0; }
  void Toward() { f.inputX = f.facing; }
  void Away() { f.inputX = static_cast<int8_t>(-f.facing); }
  void Stray() { f.inputX = static_cast<int8_t>(R(0, 2) - 1); }
  // X or X + 1, one draw.
  void Pick2(int16_t c) { f.command = static_cast<int16_t>(c + R(0, 2)); }
  // The double taps are absolute left and right, so the facing decides which of them leads
  // backwards.
  void BackDash() { f.command = f.facing == 1 ? C::DoubleTapLeft : C::DoubleTapRight; }
  // Press C, then down or level by one draw (by the rule, down).
  void PressCEitherWay() {
    Press(kC);
    // The || stops early when the rule is off, so that variant presses down without using up a
    // draw. With the rule on, one draw decides: 0 gives down, 1 gives level.
    if (!rule.followUpCDrawsDown || R(0, 2) == 0) {
      Down();
    } else {
      Level();
    }
  }
  bool OppGrounded() const { return opp.y == 0; }
  bool Held() const { return itemDropped == 0; }
  bool Dropped() const { return itemDropped == 1; }
  // Looks at the move number alone, so it relies on the numbering: whatever lies below
  // FirstHitReaction counts as free.
  bool Free() const { return f.moveNumber < M::FirstHitReaction; }

  bool GrabFollowUps();
  bool EarlyJustGuard();
  bool JustGuardReply();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool BoostCancels();
  bool PlanStep();
  // The rows of the move whose attack connected; *goOn when the tick goes
  // on to the attacking turn after a row that holds.
  bool FollowUp(int r, bool* goOn);
  bool Attack(int r);
  bool Dashes();
  bool Idle();
};

// The follow-ups of the grab hold, read by 251 from `command`.
bool Cpu::GrabFollowUps() {
  if (f.moveNumber != K::GrabHold || !Held()) return false;
  // Height is negative above the ground, so a positive vy means the opponent is coming down.
  const bool falls = opp.vy > 0;
  // The height test stands before the draw, so no number is used outside the window. A failed draw
  // falls through: at -250 there is only this 2 in 1000 chance per tick, while at -150 the rows
  // below get their turn too.
  if (falls && opp.y > -280 && opp.y < -20 && Draw(1000, 2)) {
    Command(C::QuarterCircleForwardA);
    return true;
  }
  if (falls && opp.y > -220 && opp.y < -20) {
    if (Draw(1000, 30)) Command(C::QuarterCircleForwardB);
    // This draw is made whatever the meter or height, because it stands first. When both draws
    // succeed with a meter of 3000 and the opponent above -100, C replaces the B chosen just
    // before.
    if (Draw(1000, 10) && f.superMeter == 3000 && opp.y < -100) {
      Command(C::QuarterCircleForwardC);
    }
    // Ends the tick even when neither draw succeeded, so inside this window none of the later
    // steps of CpuThink run.
    return true;
  }
  return false;
}

// Counters in the first ticks of a standing just guard.
bool Cpu::EarlyJustGuard() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  if (cpu::CounterableAttackSpent(opp)) {
    if (dx < 40 && Chance(3)) return Command(C::HalfCircleForwardA);
    // Chance stands before the item test here and in the next row, so both rows use a draw
    // whichever state the item is in. At dx 30 three draws can be made in a tick; swapping the
    // tests would shift every later random number.
    if (dx < 60 && Chance(3) && Held()) return Press(kA), Level(), true;
    if (dx < 60 && Chance(3) && Dropped()) return Press(kA), Down(), true;
  }
  if ((om == 201 || om == 202 || om == 205) && cpu::AttackSpent(opp)) {
    // The two distance bands overlap between 60 and 80: there a failed first draw gives the second
    // row its own try.
    if (dx > 40 && dx < 80 && Chance(3)) {
      Press(kB);
      Level();
      f.inputX = 0;
      return true;
    }
    if (dx > 60 && dx < 120 && Chance(3)) return Press(kA), Down(), true;
  }
  return false;
}

// Counters from any just guard on the ground.
bool Cpu::JustGuardReply() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  const double lvl = f.cpuLevel;
  // The threshold grows by 3 per level: at level 5 the draw from 0..99 must be below 15, or below
  // 17 with boost over 500. Each call draws anew, so the two rows using it are independent.
  const auto levelDraw = [&] { return R(0, 100) < 3 * lvl + (BoostOver500() ? 2 : 0); };
  if (dx < 100) {
    // Chance is drawn before the narrower tests, so at dx 50 this row can never act but still uses
    // its number.
    if (Chance(2) && OppGrounded() && dx < 40) return Command(C::HalfCircleForwardA);
    if (Chance(3) && BoostOver500() && Held()) return Command(C::ForwardDownDownForwardA);
    if (levelDraw() && Held() && OppGrounded()) return Command(C::QuarterCircleForwardC);
    if (levelDraw() && Held()) {
      if (rule.strikeReplyPicks) return Pick2(C::QuarterCircleBackB), true;
      return Command(C::QuarterCircleBackB);
    }
    if (Chance(3) && f.superMeter >= 1000 && Held() && OppGrounded()) {
      return Command(C::DoubleQuarterCircleBackA);
    }
    if (Chance(3) && dx < 150 && f.superMeter >= 1000 && Dropped() && OppGrounded()) {
      return Command(C::DoubleQuarterCircleForwardA);
    }
  }
  // Also reached from below 100 when all the closer rows failed. The limits are strict, so at
  // exactly 160 or 220 none of these last three rows can match.
  if (dx < 160 && Chance(3) && BoostOver500()) return Command(C::QuarterCircleForwardC);
  if (dx > 160 && dx < 220 && Chance(1)) return Pick2(C::QuarterCircleForwardA), true;
  if (dx > 220 && Chance(1) && BoostOver500()) return Pick2(C::QuarterCircleForwardA), true;
  return false;
}

// The air just guard, at its frame 1.
bool Cpu::AirJustGuard() {
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  // While plan 3 stands, Attack refuses its air rows, so this choice means coming down without
  // attacking from there.
  if (Chance(5)) return f.cpuPlan = 3, true;
  if (h > -60 && h < 0 && dx < 80 && Chance(5)) return Press(kA), true;
  if (dy < 80 && dx < 100 && Chance(5) && Held()) return Press(kB), true;
  if (h > -60 && h < 0 && dx < 80 && Chance(5)) return Press(kC), true;
  return false;
}

// The opponent's just guard: the answers on the ground and in the air.
bool Cpu::ReplyToJustGuard() {
  const uint16_t om = opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  if (Grounded()) {
    // The draw comes before the plan and freeze tests and is spent even when they refuse the
    // reply.
    if (!Chance(15) || f.cpuPlan == 2 || opp.opponentFreeze != 0) return false;
    const int roll = f.cpuRoll = R(0, 100);
    if (roll < 3 && BoostOver500() && Held()) return Command(C::ForwardDownDownForwardA);
    if (roll < 7 && BoostOver500() && Held()) return Command(C::QuarterCircleForwardC);
    if (roll < 10 && BoostOver500() && Held()) return Command(C::QuarterCircleBackC);
    if (roll < 13 && BoostOver500() && Held()) return Command(C::ForwardDownDownForwardC);
    // The lower bound keeps out smaller rolls that failed for lack of boost: a roll of 5 with
    // boost at 500 or less passes no row and gives no answer, rather than sliding into the super.
    if (roll > 12 && roll < 17 && f.superMeter >= 1000 && Held()) {
      return Pick2(C::DoubleQuarterCircleBackA), true;
    }
    return false;
  }
  if (!Airborne()) return false;
  if (!Chance(15) || f.cpuPlan == 2 || opp.opponentFreeze != 0) return false;
  const int roll = f.cpuRoll = R(0, 100);
  // Plan 2 is what the tests above look for, so once it is chosen no further reply is rolled until
  // the plan changes.
  if (roll < 20) return f.cpuPlan = 2, true;
  // Reached by rolls 20..31 only. The two slopes keep the opponent on a shallow downward line: at
  // dx 100 the height difference must lie between 30 and 50.
  if (dx < 200 && roll < 32 && OppGrounded() && 0.3 * dx < dy && dy < 0.5 * dx) {
    return Command(C::ForwardDownDownForwardC);
  }
  return false;
}

// Boost cancels out of a guarded special or super, or a rush hit.
bool Cpu::BoostCancels() {
  const uint16_t m = f.moveNumber;
  // With boost ready the draw is made on every tick that gets here, before the moves of either
  // fighter are looked at; the second test below then makes its own draw.
  if (BoostReady() && Chance(8) && opp.moveNumber >= M::StandGuardLight &&
      opp.moveNumber <= M::AirGuard &&
      (m == K::RisingA || m == K::RisingB || m == K::StrikeA || m == K::QuakeSuper1 ||
       m == K::QuakeSuper2 || m == K::QuakeSuper3)) {
    return Command(C::DownDownC);
  }
  if (BoostReady() && Chance(1) && f.attackResult == AttackResult::Hit &&
      (m == K::RushA || m == K::RushB) && f.frame == 13) {
    return Command(C::DownDownC);
  }
  return false;
}

// The step of the current plan; true when it acted.
bool Cpu::PlanStep() {
  const uint16_t m = f.moveNumber;
  // In this mode the plan number is neither advanced nor cleared here, so the action repeats on
  // each free tick until something else changes the plan.
  if (!rule.plansFollowThrough) {
    // Each plan repeats its action whenever the fighter is free.
    if (!Free()) return false;
    switch (f.cpuPlan) {
      case 5:
      case 6:
      case 8:
      case 10:
        return DashTap();
      case 12:
        return Command(C::HalfCircleForwardA), true;
      default:
        return false;
    }
  }
  switch (f.cpuPlan) {
    case 5:
      if (Free()) return DashTap();
      // Plan 5 wants only the dash itself, so it is finished as soon as the dash is the current
      // move.
      if (m == M::Dash) return f.cpuPlan = 0, true;
      return false;
    case 6:
    case 8:
    case 10:
      if (Free()) return DashTap();
      // The even plans are the approach and the next odd number is the attack: once the dash runs,
      // 6 becomes 7, 8 becomes 9 and 10 becomes 11.
      if (m == M::Dash) return f.cpuPlan += 1, true;
      return false;
    case 7:
    case 9:
    case 11: {
      // A, B or C out of the dash: 230, 231, 232.
      const int button = (f.cpuPlan - 7) / 2;
      if (m == M::Dash) return Press(button), true;
      // The plan ends when the dash attack has really begun; until then the button is pressed
      // again on each tick of the dash. This needs DashA, DashB and DashC to be numbered
      // consecutively.
      if (m == K::DashA + button) return f.cpuPlan = 0, true;
      return false;
    }
    case 12:
      if (Free()) return Command(C::HalfCircleForwardA);
      if (m == K::Grab) return f.cpuPlan = 0, true;
      return false;
    default:
      return false;
  }
}

// The follow-ups of a connected attack, by the move that connected.
bool Cpu::FollowUp(int r, bool* goOn) {
  const int aR = f.attackResult;
  const bool air = OppAirborne();
  // The plan to dash in for a dash attack, or the attacking turn.
  const auto dashInOrGoOn = [&] {
    // Distance picks the dash attack: beyond 110 plan 8 leads to B, nearer plan 6 leads to A.
    // Without the rule this is certain and takes no draw; with it, half the time plan 1 is left
    // standing and goOn lets the attacking turn run in the same tick.
    if (!rule.followUpsDrawDashIn) {
      f.cpuPlan = dx > 110 ? 8 : 6;
      return true;
    }
    f.cpuPlan = 1;
    if (R(0, 2) == 0) {
      f.cpuPlan = dx > 110 ? 8 : 6;
    } else {
      *goOn = true;
    }
    return true;
  };
  // The roll r is fixed for the whole switch and the first matching row wins, so a roll refused by
  // one row may be caught by a later overlapping one. Bounds are strict: in StandA a roll of
  // exactly 400 matches nothing and returns false.
  switch (f.moveNumber) {
    case K::StandA:
      if (air && r < 300) return Press(kB), Level(), true;
      if (dx < 40 && r < 10) return Press(kC), Down(), true;
      if (dx < 125 && r > 100 && r < 400) return Press(kB), Level(), true;
      if (r > 400 && r < 440) return Press(kB), Down(), true;
      if (r > 950) return PlanJump(), true;
      if (r > 699) {
        f.cpuPlan = rule.followUpsDrawDashIn ? 1 : 6;
        if (rule.followUpsDrawDashIn && R(0, 2) == 0) f.cpuPlan = 6;
        // Drawn only on a real hit, and it overrides the plan chosen just above: one time in three
        // the dash gives way to plan 12, the command grab.
        if (aR == AttackResult::Hit && R(0, 3) == 0) f.cpuPlan = 12;
        return true;
      }
      return false;
    case K::CloseStandB:
      if (air && r < 200 && aR == 3) return Pick2(C::ForwardDownDownForwardA), true;
      if (air && r > 320 && r < 600 && dx < 100) return Press(kB), Down(), true;
      if (r < 200 && aR == 3 && OppGrounded() && dx < 80) {
        return Command(C::QuarterCircleBackA);
      }
      // Rolls below 200 were taken by the row above under the same conditions, so this one
      // effectively covers 200..399. If the result is not 3 or the distance is 80 or more, rolls
      // below 350 go to the next row instead.
      if (r < 400 && aR == 3 && OppGrounded() && dx < 80) {
        return Command(C::QuarterCircleForwardA);
      }
      if (r < 350 && OppGrounded()) return Pick2(C::QuarterCircleForwardA), true;
      if (r > 350 && r < 550 && dx < 90) return Press(kB), Level(), true;
      if (air && r > 550 && r < 700) return PressCEitherWay(), true;
      if (r > 920) return PlanJump(), true;
      if (r > 700) return dashInOrGoOn();
      return false;
    case K::FarStandB:
      if (air && r < 300 && aR == 3) return Pick2(C::ForwardDownDownForwardA), true;
      if (r < 100) return PressCEitherWay(), true;
      if (r > 100 && r < 400 && aR == 3) return Command(C::QuarterCircleForwardA);
      if (r > 100 && r < 300) return Pick2(C::QuarterCircleForwardA), true;
      if (r > 950) return PlanJump(), true;
      if (r > 700) return dashInOrGoOn();
      return false;
    case K::StandC:
      if (r > 350 && r < 400 && BoostOver500()) return Command(C::DownDownC);
      if (r > 0 && r < 400 && Dropped()) return Command(C::HalfCircleForwardA);
      return false;
    case K::CrouchA:
      if (air && r < 300) return Press(kB), Down(), true;
      if (dx < 40 && r < 400) return Press(kA), Down(), true;
      if (dx < 50 && r < 400) {
        Press(kA);
        Level();
        // The draw is made only after a guarded attack; one time in five it adds C, and Down then
        // replaces the level direction set before.
        if (aR == AttackResult::Guarded && Draw(100, 20)) {
          Press(kC);
          Down();
        }
        return true;
      }
      if (dx < 135 && r < 600) return Press(kB), Level(), true;
      if (r > 950) return PlanJump(), true;
      if (r > 699) {
        f.cpuPlan = rule.followUpsDrawDashIn ? 1 : 5;
        if (rule.followUpsDrawDashIn && R(0, 2) == 0) f.cpuPlan = 5;
        return true;
      }
      return false;
    case K::CrouchB:
      if (r < 400 && dx < 80 && aR == 3) return Command(C::QuarterCircleForwardA);
      if (r < 100 && OppGrounded()) return Press(kC), Down(), true;
      if (r > 300 && r < 600) return Press(kC), true;
      if (r > 900) return PlanJump(), true;
      if (r > 700) return f.cpuPlan = 1, true;
      return false;
    case K::CrouchC:
      if (r > 0 && r < 400 && Dropped()) return Command(C::HalfCircleForwardA);
      if (r > 0 && r < 300) return Pick2(C::QuarterCircleForwardA), true;
      if (r > 350 && r < 400 && BoostOver500()) return Command(C::DownDownC);
      if (r > 400 && r < 450 && aR == 3 && f.superMeter >= 1000 && dx < 90) {
        return Pick2(C::DoubleQuarterCircleBackA), true;
      }
      if (r > 700) return f.cpuPlan = 1, true;
      return false;
    case K::AirA:
      if (air && r < 300) return Press(kB), true;
      if (dx < 60 && r < 400) return Press(kA), true;
      if (dx < 125 && r > 399 && r < 700) return Press(kC), Level(), true;
      if (r > 699) {
        f.cpuPlan = 1;
        // One time in four plan 1 gives way to plan 3, which stops further air attacks in Attack.
        if (R(0, 4) == 0) f.cpuPlan = 3;
        return true;
      }
      return false;
    case K::AirB:
      if (r > 80 && r < 300) return Press(kC), true;
      if (r > 950) return Stray(), true;
      if (r > 649) return f.cpuPlan = 3, true;
      return false;
    case K::AirC:
      if (r > 950) return Stray(), true;
      if (r > 649) return f.cpuPlan = 3, true;
      return false;
    case K::DashB:
      if (air && r < 300 && aR == 3) return Pick2(C::ForwardDownDownForwardA), true;
      if (r > 0 && r < 400 && Dropped()) return Command(C::HalfCircleForwardA);
      if (r > 0 && r < 200) return Command(C::QuarterCircleForwardA);
      if (r > 350 && r < 400 && BoostOver500()) return Command(C::DownDownC);
      if (r > 400 && r < 700) return Pick2(C::QuarterCircleBackA), true;
      // Rolls 401..699 are caught by the row above, so this row really starts at 700. The tick
      // goes on to the attacking turn whether or not the draw succeeds; only the plan differs.
      if (r > 649 && R(0, 3) == 0) {
        f.cpuPlan = dx > 110 ? 8 : 6;
        *goOn = true;
        return true;
      }
      return false;
    default:
      return false;
  }
}

// The attacking turn's rows (D is already pressed without the item).
bool Cpu::Attack(int r) {
  if (Grounded()) {
    if (OppGrounded() && opp.moveNumber != M::Down) {
      // Shifts the ranges when the item is gone. Crouching A then needs dx below 70 instead of
      // 100, standing B below 100 instead of 140, and crouching C works from 80 to 110 instead of
      // 120 to 170.
      const double d = Dropped() ? 1 : 0;
      if (dx < 40 && r < 3) return Press(kC), Away(), Level(), true;
      if (dx < 50 && r < 8) return Command(C::HalfCircleForwardA);
      // The roll limits are cumulative and out of 1000. At dx 60 with the item held, a roll of 12
      // gives crouching A, while 25 passes this row and gives standing A below.
      if (dx < 100 - 30 * d && r < 20) return Press(kA), Down(), true;
      if (dx < 80 && r < 30) return Press(kA), Level(), true;
      if (dx > 70 && dx < 100 + 10 * d && r < 15) return Press(kB), Down(), true;
      if (dx < 140 - 40 * d && r < 20) return Press(kB), Level(), true;
      if (dx > 160 && r < 26) return f.cpuPlan = 8, true;
      if (dx > 160 && r < 32) return f.cpuPlan = 10, true;
      if (dx > 120 - 40 * d && dx < 170 - 60 * d && r < 37) return Press(kC), Down(), true;
      if (dx > 70 && dx < 220 && r < 40) return Press(kC), Level(), true;
      if (dx < 80 && r == 41) return Command(C::ForwardDownDownForwardA);
      if (dx > 180 && r == 251 && f.superMeter >= 1000) {
        return Pick2(C::DoubleQuarterCircleBackA), true;
      }
    }
    if (!OppAirborne()) return false;
    // Negative vy is a rising opponent, positive a falling one; at exactly 0 neither set of rows
    // applies.
    if (opp.vy < 0) {
      if (dx < 80 && dy < 120 && r < 10) return Up(), Away(), true;
      if (dx < 120 && r < 30 && Held()) return Press(kB), Down(), true;
      if (dx > 80 && dx < 120 && dy > 70 && r < 30 && Dropped()) {
        return Press(kB), Down(), true;
      }
      if (dx > 120 && dx < 180 && dy > 90 && r < 30 && Dropped()) {
        return f.cpuPlan = 10, true;
      }
      // Takes what the rows above leave. At dx 50 with the item held that is rolls 30..34, but
      // without it, 10..34, because crouching B then needs more than 80 of distance.
      if (dx < 80 && dy < 120 && r < 35) return Command(C::ForwardDownDownForwardB);
    } else if (opp.vy > 0) {
      // Ready boost nearly doubles the odds of this anti-air, from 6 to 11 in 1000.
      if (dx < 80 && dy < 120 && r < (BoostReady() ? 11 : 6)) {
        return Command(C::ForwardDownDownForwardA);
      }
      if (dx < 90 && dy > 90 && dy < 120 && r < 15) return Press(kB), Down(), true;
      if (dx < 120 && dy < 100 && r < 17 && f.superMeter == 3000) {
        return Command(C::DoubleHalfCircleForwardD);
      }
    }
    return false;
  }
  if (!Airborne() || f.cpuPlan == 3) return false;
  if (OppGrounded()) {
    if (dx < 100 && dy < 100 && r < 200) return Press(kA), true;
    if (dx < 120 && dy < 100 && r > 200 && r < 260) return Press(kB), true;
    if (dx > 80 && dx < 140 && dy > 40 && dy < 80 && r > 260 && r < 265) {
      return Press(kC), true;
    }
    return false;
  }
  if (dx < 120 && dy < 90 && opp.y > f.y && r < 110) return Press(kA), true;
  // Also catches rolls below 110 when the opponent is not lower than korrin: a roll of 50 then
  // gives B instead of A.
  if (dx < 120 && dy < 90 && r < 310) return Press(kB), true;
  if (dx > 100 && dx < 150 && dy < 90 && r < 400) return Press(kC), true;
  return false;
}

// Dashes: in on a guarding or reeling opponent, or back from a free one at
// middle range.
bool Cpu::Dashes() {
  const uint16_t om = opp.moveNumber;
  // Both tests are ranges of move numbers, so the guard and hit reactions must stay contiguous in
  // MoveNumber.
  const bool oppPressed = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                          (om >= M::StandHitLight && om <= M::CrouchHitHeavy);
  if (Free() && oppPressed && Grounded() && Chance(3)) return DashTap();
  if (Free() && om < M::FirstHitReaction && dx > 60 && dx < 100 && Chance(1)) {
    return BackDash(), true;
  }
  return false;
}

// The rare jumps of an idle player.
bool Cpu::Idle() {
  if (Draw(1000, 2)) return f.cpuPlan = 4, true;
  if (!Draw(100, 2)) return false;
  // The plan is overwritten as soon as the gate above passes, even if none of the jumps below
  // follows, so an older plan is lost here.
  f.cpuPlan = Chance(8) ? 3 : 0;
  if (dx > 160 && Grounded() && Draw(100, 2)) {
    f.inputX = 0;
    Up();
    return true;
  }
  if (dx < 100 && Grounded() && Draw(100, 2)) {
    f.inputX = 0;
    Up();
    return true;
  }
  // Needs no further draw, so between 120 and 170 the forward jump is certain once the gate
  // passed. From 161 to 169 the upright jump above gets its 2 in 100 chance first.
  if (dx > 120 && dx < 170 && Grounded()) return Toward(), Up(), true;
  return false;
}

// The first away timer is longer than the later ones.
constexpr cpu::WalkRule kWalk{.backChance = 50,
                              .backRange = 120,
                              .forwardChance = 60,
                              .timerSpan = 200,
                              .timerBase = 30,
                              .backBase = 60,
                              .edgeTimer = 15};

}  // namespace

// Runs the steps from most to least urgent, and the first that acts ends the tick. Replies to just
// guards and boost cancels come before the plan, so they can interrupt it; attacks, dashes and
// idle jumps follow, and walking is what remains. Moving a step changes both the priorities and
// the sequence of draws.
void korrin::CpuThink(CommonFighter& f, int32_t itemDropped, const CpuRule& rule) {
  const cpu::Frame frame = cpu::CommonFrame(f);
  if (frame.ended) return;
  Cpu c{{f, *f.Opponent(), frame.fwd, frame.vert, cpu::H(f)}, itemDropped, rule};
  if (c.GrabFollowUps()) return;
  if (c.EarlyJustGuard() || c.JustGuardReply() || c.AirJustGuard()) return;
  if (c.ReplyToJustGuard()) return;
  if (c.BoostCancels()) return;
  if (cpu::PlanUpkeep(f, cpu::PlanRule{rule.airDashEndsJumpPlan})) return;
  if (c.PlanStep()) return;
  if (cpu::FollowUpRoll(f)) {
    bool goOn = false;
    // A row that acted normally ends the tick; only goOn lets it continue below with the new plan
    // already set.
    if (c.FollowUp(f.cpuRoll, &goOn) && !goOn) return;
  }
  if (c.Chance(25)) {
    // Pressed before the roll, so the attempt to pick up the item does not depend on an Attack row
    // matching.
    if (c.Dropped()) c.Press(kD);
    const int r = f.cpuRoll = c.R(0, 1000);
    if (c.Attack(r)) return;
  }
  if (c.Dashes() || c.Idle()) return;
  cpu::WalkStep(f, kWalk);
}

void KorrinCharacter::CpuThink() {
  // Its plans follow through into the dash attacks and end in their move;
  // the jump plan ends once the air dash runs.
  static constexpr korrin::CpuRule kRule{};
  // The rule is passed by reference, and being static it stays valid for the whole call.
  korrin::CpuThink(*this, itemDropped, kRule);
}
