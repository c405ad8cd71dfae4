/*
 * Turns random draws and the distance between two fighters into a computer player's stick, buttons
 * and command for one tick. CommonFrame clears the last input, arms the just guard and measures
 * the distances; plan upkeep, replies and free steps build on that. Intentions pass from tick to
 * tick through cpuPlan, cpuRoll and the walk timers on the fighter. True from a reply or plan step
 * stops the tick, while true from a roll helper means cpuRoll is fresh. Because && stops early,
 * the order of conditions decides which draws are made, so reordering them shifts the draws that
 * follow.
 */
#include "characters/common/cpu_helpers.h"

#include <cmath>

namespace cpu {

// The draw is made even when the outcome is certain. With k = 25 and cpuLevel 2 the bound is 50,
// so draws 0..49 pass; a level of 0 never passes.
bool Chance(CharacterBase& f, double k) {
  const int r = R(f, 0, 100);
  return k * f.cpuLevel > r;
}

double Dx(const CharacterBase& f) { return (f.Opponent()->x - f.x) * f.facing; }
double Dy(const CharacterBase& f) { return std::fabs(f.y - f.Opponent()->y); }
// Height is negative y, so a positive result means the opponent is the higher of the two.
double H(const CharacterBase& f) { return f.y - f.Opponent()->y; }

void ResetInput(CharacterBase& f) {
  f.command = 99;
  if (f.cpuWalkRightTimer > 0) --f.cpuWalkRightTimer;
  if (f.cpuWalkLeftTimer > 0) --f.cpuWalkLeftTimer;
  f.inputX = 0;
  f.inputY = 0;
  for (uint8_t& b : f.buttonPressed) b = 0;
  // Has to come before ArmJustGuard, whose 60 would otherwise be wiped in the same tick.
  f.backInputTimer = 0;
}

void ArmJustGuard(CharacterBase& f, const ArmRule& rule) {
  const double lvl = f.cpuLevel;
  int r = R(f, 0, 1000);
  double limit = rule.base * lvl;
  if (f.y < 0) limit += rule.airborne * lvl;
  // This bonus and the next are not scaled by level. At level 2 the defaults give 50, 110 when
  // airborne, and 510 of 1000 in plan 3 as well.
  if (f.cpuPlan == 3) limit += rule.plan3;
  if (f.moveNumber == MoveNumber::JustGuardAir) limit += rule.inAirJustGuard;
  if (r < limit) f.backInputTimer = 60;

  r = R(f, 0, 2000);
  const bool guarding =
      f.moveNumber >= MoveNumber::StandGuardLight && f.moveNumber <= MoveNumber::AirGuard;
  // The factors multiply: at level 2 with the defaults, 8 * 2 * 5 * 3 = 240 of 2000 while guarding
  // under throw protection.
  limit = rule.guard * lvl * (f.throwProtection > 0 ? 5 : 1) * (guarding ? rule.guardingFactor : 1);
  if (r < limit) f.backInputTimer = 60;

  r = R(f, 0, 1000);
  if (r < rule.attacking * lvl && f.moveNumber > 199) f.backInputTimer = 60;
}

void WalkStep(CharacterBase& f, const WalkRule& rule) {
  // Right is tested first, so when both timers run, left walks only with what remains after right
  // ends, as ResetInput counts both down together.
  if (f.cpuWalkRightTimer > 0) {
    if (f.CheckEdge() != 0 && f.cpuWalkRightTimer > rule.edgeTimer) {
      f.cpuWalkRightTimer = rule.edgeTimer;
    }
    f.inputX = 1;
    return;
  }
  if (f.cpuWalkLeftTimer > 0) {
    if (f.CheckEdge() != 0 && f.cpuWalkLeftTimer > rule.edgeTimer) {
      f.cpuWalkLeftTimer = rule.edgeTimer;
    }
    f.inputX = -1;
    return;
  }
  // The timers are stored by screen side; these references let the draws below speak of forward
  // and back for either facing.
  int32_t& forward = f.facing == 1 ? f.cpuWalkRightTimer : f.cpuWalkLeftTimer;
  int32_t& back = f.facing == 1 ? f.cpuWalkLeftTimer : f.cpuWalkRightTimer;
  // The chance is drawn before the distance is looked at, so this draw is made at any range. No
  // stick is set here: a new timer first walks on a later call.
  if (R(f, 0, 100) < rule.backChance && Dx(f) < rule.backRange) {
    back = R(f, 0, rule.timerSpan) + rule.backBase;
  }
  if (R(f, 0, 100) < rule.forwardChance) {
    forward = R(f, 0, rule.timerSpan) + rule.timerBase;
  } else {
    // Replaces a back timer that was set just above, whereas the forward branch leaves it running
    // beside the forward one.
    back = R(f, 0, rule.timerSpan) + rule.timerBase;
  }
}

namespace {

void MoveOn(CharacterBase& f, const PlanMoves& p) {
  namespace M = MoveNumber;
  const uint16_t m = f.moveNumber;
  int32_t& plan = f.cpuPlan;
  switch (plan) {
    case 4:
      if (m == M::AirDash) plan = 0;
      break;
    case 5:
      if (m == M::Dash) plan = 0;
      break;
    case 6: case 8: case 10: case 12: case 14: case 16:
      if (m == M::Dash) plan += 1;
      break;
    case 7: case 9: case 11:
      // Plans 7, 9 and 11 map to offsets 0, 1 and 2: plan 9 waits for dashA + 1.
      if (m == p.dashA + (plan - 7) / 2) plan = 0;
      break;
    case 13: case 15: case 17:
      if (m == p.dashDownA + (plan - 13) / 2) plan = 0;
      break;
    case 20:
      if (m == p.crouchA) plan = 0;
      break;
    default:
      break;
  }
}

}  // namespace

bool PlanUpkeep(CharacterBase& f, const PlanRule& rule) {
  namespace M = MoveNumber;
  const uint16_t m = f.moveNumber;
  if (f.cpuPlan > 0 && m >= M::FirstHitReaction && m <= M::AirRecoverForward) f.cpuPlan = 0;
  if (f.cpuPlan == 1 && m < M::FirstAttack) f.cpuPlan = 0;
  if (f.cpuPlan == 2) {
    f.cpuPlan = 0;
    return true;
  }
  // Runs before the plan 4 test, so a jump plan ended here by the air dash no longer holds up or
  // makes the stick draw.
  if (rule.movesOn) MoveOn(f, rule.moves);
  if (f.cpuPlan != 4) return false;
  f.inputY = -1;
  f.inputX = static_cast<int8_t>(R(f, 0, 2) - 1);
  // Tested after the stick draw, which is therefore spent even though the stick is released here.
  if (rule.airDashEndsJumpPlan && m == M::AirDash) {
    f.cpuPlan = 0;
    f.inputX = 0;
    f.inputY = 0;
    return true;
  }
  if (m < M::JumpUp || m > M::JumpBack) return false;
  // The double tap toward the facing direction: an air dash.
  f.command = TapForward(f);
  f.inputX = 0;
  f.inputY = 0;
  return true;
}

bool PlanStep(CharacterBase& f) {
  namespace M = MoveNumber;
  const uint16_t m = f.moveNumber;
  const int32_t plan = f.cpuPlan;
  const bool free = m < M::FirstHitReaction;
  switch (plan) {
    case 5: case 6: case 8: case 10: case 12: case 14: case 16:
      if (!free) return false;
      f.command = TapForward(f);
      return true;
    case 7: case 9: case 11:
      if (m != M::Dash) return false;
      // The same offsets as in MoveOn, used as button indices: plan 11 presses button 2.
      f.buttonPressed[(plan - 7) / 2] = 1;
      return true;
    case 13: case 15: case 17:
      if (m != M::Dash) return false;
      f.inputY = 1;
      f.buttonPressed[(plan - 13) / 2] = 1;
      return true;
    case 20:
      if (!free) return false;
      f.inputY = 1;
      f.buttonPressed[0] = 1;
      return true;
    default:
      return false;
  }
}

bool FollowUpRoll(CharacterBase& f) {
  // Nothing is drawn until the attack has connected and hitstop is over, but the plan tests come
  // after Chance, so plans 1 and 2 still use up one draw.
  if (!(f.attackResult >= AttackResult::Guarded && f.hitstop == 0 && Chance(f, 25) &&
        f.cpuPlan != 1 && f.cpuPlan != 2)) {
    return false;
  }
  f.cpuRoll = R(f, 0, 1000);
  return true;
}

bool NeutralRoll(CharacterBase& f) {
  if (!Chance(f, 25)) return false;
  f.cpuRoll = R(f, 0, 1000);
  return true;
}

Frame CommonFrame(CharacterBase& f, const FrameRule& rule) {
  ResetInput(f);
  ArmJustGuard(f, rule.arm);
  // Shortens or sets the arming to 30 whatever ArmJustGuard drew, and keeps plan 2 alive only
  // while the fighter is still in an attack.
  if (f.wasJustGuarded == 1 && f.cpuPlan == 2) {
    f.backInputTimer = 30;
    if (f.moveNumber < MoveNumber::FirstAttack) f.cpuPlan = 0;
    return {true, 0, 0};
  }
  const CharacterBase& opp = *f.Opponent();
  // The distances are returned as zeros here, so a caller must look at `ended` before using them.
  if (opp.moveNumber == MoveNumber::GetUp) return {true, 0, 0};
  const Frame frame{false, Dx(f), Dy(f)};
  const uint16_t m = f.moveNumber;
  if (m >= MoveNumber::FirstHitReaction && m <= MoveNumber::StandGuardLight &&
      f.frameTimer == 0) {
    f.cpuPlan = Chance(f, 8) ? 3 : 0;
    f.inputX = R(f, 0, 100) < 50 ? -1 : 1;
    // pelm's first draw is made and then overwritten by the second.
    if (rule.reactionDrawsTwice) f.buttonPressed[3] = R(f, 0, 240) < frame.vert ? 1 : 0;
    // The farther the opponent, the likelier the press: half the draws at 160, all from 320 on,
    // none when the opponent is behind.
    f.buttonPressed[3] = R(f, 0, 320) < frame.fwd ? 1 : 0;
    if (opp.moveNumber >= MoveNumber::FirstAttack && opp.moveNumber <= 249 && opp.frame < 3 &&
        frame.vert < 100 && frame.fwd < 150) {
      f.buttonPressed[3] = 0;
    }
    return {true, frame.fwd, frame.vert};
  }
  const bool jumping = (m >= MoveNumber::JumpUp && m <= MoveNumber::JumpBack) ||
                       (m >= MoveNumber::HighJumpUp && m <= MoveNumber::HighJumpBack);
  if (jumping && f.y == 0) return {true, frame.fwd, frame.vert};
  if (rule.waitsIn264 && opp.moveNumber >= MoveNumber::FirstHitReaction &&
      opp.moveNumber <= MoveNumber::LastHeld && m == 264 && f.hitsRemaining > 1) {
    return {true, frame.fwd, frame.vert};
  }
  return frame;
}

bool AirJustGuardReply(CharacterBase& f, double fwd, double vert, int16_t command,
                       bool needsBoost) {
  if (f.moveNumber != MoveNumber::JustGuardAir || f.frame != 1 || f.frameTimer != 0) {
    return false;
  }
  const double h = H(f);
  // Returns true so that a rule can press and end the tick in one return.
  const auto press = [&f](int b) {
    f.buttonPressed[b] = 1;
    return true;
  };
  if (Chance(f, 5)) return f.cpuPlan = 3, true;
  if (h > 0 && h < 40 && fwd < 80 && Chance(f, 5)) return press(0);
  if (h > -30 && h < 0 && fwd < 100 && Chance(f, 5)) return press(1);
  // With vert equal to |h|, as CommonFrame supplies it, this leaves h between -80 and -30, an
  // opponent clearly below.
  if (h > -80 && h < 30 && vert > 30 && fwd < 100 && Chance(f, 5)) return press(2);
  // The boost is checked after the chance, so a fighter short of it makes the same draw.
  if (vert < 50 && fwd < 100 && Chance(f, 2) && (!needsBoost || f.boostGauge > 500)) {
    f.command = command;
    return true;
  }
  return false;
}

bool JustGuardReplyRoll(CharacterBase& f) {
  const CharacterBase& opp = *f.Opponent();
  if (opp.moveNumber < MoveNumber::JustGuardStand || opp.moveNumber > MoveNumber::JustGuardAir) {
    return false;
  }
  // Chance is drawn ahead of the plan and freeze tests; cpuRoll keeps its old value whenever this
  // returns false.
  if (f.y > 0 || !Chance(f, 15) || f.cpuPlan == 2 || opp.opponentFreeze != 0) return false;
  f.cpuRoll = R(f, 0, 100);
  return true;
}

bool ReplyToJustGuard(CharacterBase& f, double fwd, const JustGuardReplies& replies) {
  if (!JustGuardReplyRoll(f)) return false;
  const int roll = f.cpuRoll;
  if (f.y == 0) {
    const bool boost = f.boostGauge > 500;
    // Tested in rising order, so each bound only adds the rolls above the one before: 0..3, 4..9,
    // then 10..12. Without boost they all fall through to false.
    if (roll < 4 && boost) return f.command = replies.below4, true;
    if (roll < 10 && boost) return f.command = replies.below10, true;
    if (roll < 13 && boost) return f.command = replies.below13, true;
    if (roll >= 13 && roll <= 16 && f.superMeter >= 1000) {
      f.command = static_cast<int16_t>(replies.superBase + R(f, 0, 2));
      return true;
    }
    return false;
  }
  if (roll < 20) return f.cpuPlan = 2, true;
  if (fwd < 100 && roll < 22) return f.command = replies.air, true;
  return false;
}

bool FallPlans(CharacterBase& f) {
  // PlanStep reads 5 and 6 as dash plans, so their meaning depends on which of the two functions a
  // class calls. The early return leaves the fall test to a later tick.
  if (f.cpuPlan == 5 && f.moveNumber < MoveNumber::FirstHitReaction) {
    f.cpuPlan = 6;
    return true;
  }
  if (f.cpuPlan == 6 && f.moveNumber == MoveNumber::Fall) {
    f.cpuPlan = 0;
    f.buttonPressed[1] = 1;
    return true;
  }
  return false;
}

bool DashIn(CharacterBase& f, double fwd) {
  const uint16_t om = f.Opponent()->moveNumber;
  const bool opening = (om >= MoveNumber::StandGuardLight && om <= MoveNumber::CrouchGuardHeavy) ||
                       (om >= MoveNumber::StandHitLight && om <= MoveNumber::CrouchHitHeavy);
  // Chance stands last, so a draw is made only against an opponent that offers the opening.
  if (f.moveNumber >= MoveNumber::FirstHitReaction || f.y != 0 || !opening || !Chance(f, 1)) {
    return false;
  }
  if (fwd < 100) f.command = TapForward(f);
  return true;
}

bool JumpSteps(CharacterBase& f, double fwd) {
  if (R(f, 0, 1000) < 2) {
    f.cpuPlan = 4;
    return true;
  }
  if (R(f, 0, 100) >= 2) return false;
  // Overwrites whatever plan was running, also in the air, where the next line then lets the tick
  // go on.
  f.cpuPlan = Chance(f, 8) ? 3 : 0;
  if (f.y != 0) return false;
  if (fwd > 240 && R(f, 0, 100) < 2) return f.inputY = -1, true;
  if (fwd < 80 && R(f, 0, 100) < 2) return f.inputY = -1, true;
  if (fwd > 100 && fwd < 140) {
    f.inputY = -1;
    f.inputX = f.facing;
    return true;
  }
  return false;
}

}  // namespace cpu
