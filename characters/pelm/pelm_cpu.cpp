// pelm's computer opponent. The order of the Random draws is part of the
// replay format: every draw below is made exactly where it stands, and a
// draw behind a condition only when the condition before it holds.
#include "characters/common/cpu_helpers.h"
#include "characters/pelm/pelm.h"

namespace M = MoveNumber;

namespace {

// Each method either settles the tick by writing buttons, stick, command or plan and returns true,
// or returns false so that the next one is tried. A draw made on the way to false stays spent.
// There are no data members or constructors here, which lets CpuThink build it directly from a
// Context.
struct Cpu : cpu::Context {
  bool EarlyJustGuard();
  bool JustGuardReply();
  bool FollowUp(int r);
  bool Neutral(int r);
};

bool Cpu::EarlyJustGuard() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  // Nearest range first, and a failed chance falls through: at dx 30 a miss on the first test
  // draws again for the second, while at dx 50 only the second draws.
  if (cpu::CounterableAttackSpent(opp)) {
    if (dx < 40 && Chance(3)) {
      Press(0);
      Down();
      return true;
    }
    if (dx < 60 && Chance(3)) {
      Press(0);
      return true;
    }
  }
  if ((om == 201 || om == 202 || om == 205) && cpu::AttackSpent(opp)) {
    // The distance is tested before the chance, so nothing is drawn out of range. A dx of exactly
    // 80 fits neither this row nor the next.
    if (dx > 40 && dx < 80 && Chance(3)) {
      Press(1);
      return true;
    }
    if (dx > 80 && dx < 140 && Chance(3)) {
      f.inputX = f.facing;
      return true;
    }
  }
  return false;
}

bool Cpu::JustGuardReply() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  const double lvl = f.cpuLevel;
  if (dx < 100) {
    // Chance comes before the gauge test, so its draw is made even when the gauge is too low.
    // Swapping the two would shift all the draws after it.
    if (Chance(3) && BoostOver500()) {
      f.command = 32;
      return true;
    }
    const int r = R(0, 100);
    // The odds grow with the level: level 5 compares 15 with the roll, or 17 when the gauge is
    // over 500.
    if (3 * lvl + (BoostOver500() ? 2 : 0) > r) {
      f.command = 22;
      return true;
    }
    if (Chance(4) && f.superMeter >= 1000) {
      f.command = static_cast<int16_t>(120 + R(0, 2));
      return true;
    }
    if (Chance(1) && f.superMeter == 3000) {
      f.command = 93;
      return true;
    }
  }
  // Also reached from close range once the replies above have all declined: at dx 90 this row and
  // both rows for 220 still get their turn.
  if (dx < 160 && Chance(3) && BoostOver500()) {
    f.command = 12;
    return true;
  }
  if (dx < 220 && Chance(2) && f.superMeter >= 2000) {
    f.command = static_cast<int16_t>(101 + R(0, 1));
    return true;
  }
  if (dx < 220 && Chance(5) && BoostOver500()) {
    f.command = 22;
    return true;
  }
  return false;
}

// The combo follow-up rows of the move that connected.
bool Cpu::FollowUp(int r) {
  // All rows of a move share the one roll r and are read from the top, so a row gets only what
  // those before it left over. In the one-line returns the comma operator runs the actions from
  // left to right and yields the last value.
  const int aR = f.attackResult;
  const bool air = OppAirborne();
  switch (f.moveNumber) {
    case PelmMove::StandA:
    case PelmMove::CrouchA:
      if (air && r < 300) return Press(1), Down(), true;
      if (dx < 60 && r < 400) return Press(0), Down(), true;
      if (dx < 80 && r < 400) {
        Press(0);
        // The result is tested before the draw, so the extra number is taken only with result 2.
        if (aR == 2 && R(0, 100) < 20) {
          Press(2);
          Down();
        }
        return true;
      }
      if (dx < 125 && r > 399 && r < 700) return Press(1), true;
      if (r > 950) return PlanJump();
      // Rolls above 950 have gone to the jump, which leaves 700 to 950 for a plan: 1 by default, 5
      // when the extra draw gives 0.
      if (r > 699) {
        f.cpuPlan = 1;
        if (R(0, 4) == 0) f.cpuPlan = 5;
        return true;
      }
      return false;
    case PelmMove::CloseStandB:
      if (air && r < 300 && aR == 3) return f.command = 20, true;
      if (air && r > 299 && r < 600) return f.command = 31, true;
      if (air && r > 599 && r < 700 && dx < 90) return Press(2), f.inputX = f.facing, true;
      // Takes all rolls below 200 that the airborne row left, so the later row for result 2 in
      // effect covers 200 to 299.
      if (r < 200) return Press(2), Down(), true;
      if (r < 500 && aR == 3) return Press(2), true;
      if (r < 300 && aR == 2) return Press(1), f.inputX = f.facing, true;
      if (r > 299 && r < 500) return Press(1), true;
      if (r > 920) return PlanJump();
      if (r > 499) {
        f.cpuPlan = 1;
        if (R(0, 3) == 0) f.cpuPlan = 5;
        return true;
      }
      return false;
    case PelmMove::FarStandB:
    case PelmMove::CrouchB:
      if (air && r < 200 && aR == 3) return f.command = 20, true;
      if (air && r > 199 && r < 400) return f.command = 31, true;
      if (air && r > 399 && r < 500 && f.superMeter >= 1000) {
        f.command = static_cast<int16_t>(100 + R(0, 2));
        return true;
      }
      if (r < (aR == 3 ? 400 : 200)) return Press(2), Down(), true;
      // With result 3 the row above has taken everything below 400, so this one adds just 400 to
      // 499, and only at close range.
      if (r < 500 && aR == 3 && dx < 100) return Press(2), true;
      if (r > 499 && r < 550 && BoostOver500()) return f.command = 10, true;
      if (r > 549 && r < 600) return f.command = 30, true;
      if (r > 599 && r < 650) return f.command = 31, true;
      if (r > 950) return PlanJump();
      if (r > 649) return f.cpuPlan = 1, true;
      return false;
    case PelmMove::StandC:
    case PelmMove::CrouchC:
      if (air && r < 200 && aR == 3) return f.command = 20, true;
      // With result 3 this takes rolls 1 to 299 and ignores the gauge, so the rows for commands
      // 30, 31 and 52 serve the other results, and the super row for result 3 is left with 300 to
      // 399.
      if (r > 0 && r < (aR == 3 ? 300 : 100) && (BoostOver500() || aR == 3)) {
        return f.command = 10, true;
      }
      if (r > 100 && r < 150) return f.command = 30, true;
      if (r > 150 && r < 200) return f.command = 31, true;
      if (r > 200 && r < 250 && BoostOver500()) return f.command = 52, true;
      if (r > 250 && r < 400 && aR == 3 && f.superMeter >= 1000) {
        f.command = static_cast<int16_t>(100 + R(0, 2));
        return true;
      }
      if (r > 400 && r < 460 && f.superMeter >= 1000) {
        f.command = static_cast<int16_t>(110 + R(0, 2));
        return true;
      }
      // CrouchC shares these rows except for the jump: its rolls above 910 go on to plan 1.
      if (f.moveNumber == PelmMove::StandC && r > 910) return PlanJump();
      if (r > 649) return f.cpuPlan = 1, true;
      return false;
    case PelmMove::AirA:
      if (air && r < 300) return Press(1), true;
      if (dx < 60 && r < 400) return Press(0), true;
      if (dx < 125 && r > 399 && r < 700) return Press(2), true;
      if (r > 699) {
        f.cpuPlan = 1;
        if (R(0, 4) == 0) f.cpuPlan = 3;
        return true;
      }
      return false;
    case PelmMove::AirB:
      if (r < 20 && aR == 3 && air) return f.command = 20, true;
      if (r > 20 && r < 50 && aR == 3 && air) return f.command = 31, true;
      if (r > 50 && r < 60 && f.superMeter >= 1000 && air) {
        f.command = static_cast<int16_t>(110 + R(0, 2));
        return true;
      }
      if (r > 60 && r < 300) return Press(2), true;
      if (r > 950) return f.inputX = static_cast<int8_t>(R(0, 2) - 1), true;
      if (r > 649) return f.cpuPlan = 3, true;
      return false;
    case PelmMove::AirC:
      if (r > 649) return f.cpuPlan = 3, true;
      return false;
    default:
      return false;
  }
}

// The limits are cumulative, nearest range first. At dx 30 on the ground, rolls 0 to 4 press
// button 2 with the stick back, 5 to 19 press button 0 crouching, 20 to 29 press it standing, and
// higher ones do nothing.
bool Cpu::Neutral(int r) {
  if (Grounded()) {
    if (opp.y == 0) {
      if (opp.moveNumber == M::Down) return false;
      if (dx < 40 && r < 5) return Press(2), f.inputX = static_cast<int8_t>(-f.facing), true;
      if (dx < 45 && r < 20) return Press(0), Down(), true;
      if (dx < 60 && r < 30) return Press(0), true;
      if (dx > 100 && dx < 140 && r < 15) return Press(1), Down(), true;
      if (dx < 120 && r < 20) return Press(1), true;
      if (dx > 80 && dx < 120 && r > 37 && r < 40) return Press(2), Down(), true;
      // Overlaps the rows around it: at dx 90, rolls 0 to 19 have gone to button 1, 20 to 36 land
      // here, 38 and 39 in the row above, 41 in the row below, and 37 and 40 match nothing.
      if (dx > 80 && dx < 100 && r < 37) return Press(2), Down(), true;
      if (dx > 80 && dx < 150 && r > 40 && r < 42) return f.command = 30, true;
      return false;
    }
    // y grows downward, so a negative vy is an opponent still rising and a positive one an
    // opponent coming down. With vy exactly 0 in the air neither block applies.
    if (opp.vy < 0) {
      if (dx < 80 && dy < 120 && r < 10) return Up(), f.inputX = static_cast<int8_t>(-f.facing), true;
      if (dx < 120 && dy < 100 && r < 15) return Press(1), Down(), true;
      if (dx < 80 && dy < 120 && r < 17 && f.superMeter >= 2000) {
        f.command = static_cast<int16_t>(121 + R(0, 1));
        return true;
      }
      return false;
    }
    if (opp.vy > 0) {
      if (dx < 80 && dy < 120 && r < (BoostReady() ? 11 : 6)) return f.command = 20, true;
      if (dx > 80 && dx < 140 && dy > 80 && dy < 120 && r < 15) return Press(1), Down(), true;
      if (dx < 120 && dy < 150 && r < 17 && f.superMeter >= 2000) {
        f.command = static_cast<int16_t>(121 + R(0, 1));
        return true;
      }
    }
    return false;
  }
  // Plan 3, which the air follow-ups set, keeps her from starting another air attack here.
  if (!Airborne() || f.cpuPlan == 3) return false;
  if (opp.y == 0) {
    if (dx < 70 && dy < 100 && r < 200) return Press(1), true;
    if (dx < 80 && dy > 60 && dy < 80 && f.vy > 0 && r > 200 && r < 220) return Press(2), true;
    if (dx < 80 && dy > 140 && r < 10) return Press(2), Down(), f.inputX = 0, true;
    return false;
  }
  if (dx < 80 && dy < 80 && h > 0 && r < (BoostReady() ? 26 : 6)) return f.command = 20, true;
  if (dx < 140 && dy > 60 && r < 110) return Press(1), true;
  if (dx < 120 && dy < 90 && h < 0 && r < 120) return Press(2), true;
  if (dx < 80 && dy > 140 && h < 0 && r < 130) return Press(2), Down(), f.inputX = 0, true;
  return false;
}

}  // namespace

// A chain of stages in which the first to act ends the tick: the common frame, replies around just
// guards, plans already running, then new follow-up and neutral rolls, and movement last. Moving a
// stage changes which draws are made.
void PelmCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.arm.guardingFactor = 2001;
  rule.reactionDrawsTwice = true;
  rule.waitsIn264 = false;
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  if (frame.ended) return;
  const CharacterBase& opp = *Opponent();
  Cpu c{cpu::Context::Of(*this, frame)};
  if (c.EarlyJustGuard() || c.JustGuardReply() ||
      cpu::AirJustGuardReply(*this, c.dx, c.dy, 22, false)) {
    return;
  }
  if (cpu::ReplyToJustGuard(*this, c.dx, {})) return;
  // Drawn on every tick that gets here with the boost ready, whatever the opponent is doing,
  // because the guard test comes after the chance.
  if (c.BoostReady() && c.Chance(8) && opp.moveNumber >= M::StandGuardLight &&
      opp.moveNumber <= M::AirGuard) {
    switch (moveNumber) {
      // RisingShot, Rush, ShockwaveSuper and ChargeSuper, with the boosted forms of the first two.
      // RushStrike (263) and the shot supers (300 to 305) are not interrupted this way.
      case 250: case 251: case 260: case 261: case 262:
      case 306: case 307: case 308: case 315: case 316: case 317:
        command = CommandCode::DownDownC;
        return;
      default:
        break;
    }
  }
  if (cpu::PlanUpkeep(*this)) return;
  if (cpu::FallPlans(*this)) return;
  // cpuRoll is an argument of the second call, so it is read only after FollowUpRoll has returned
  // true. The neutral line works the same way.
  if (cpu::FollowUpRoll(*this) && c.FollowUp(cpuRoll)) return;
  if (cpu::NeutralRoll(*this) && c.Neutral(cpuRoll)) return;
  if (cpu::DashIn(*this, c.dx) || cpu::JumpSteps(*this, c.dx)) return;
  cpu::WalkStep(*this);
}
