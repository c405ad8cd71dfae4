// tulk's computer opponent: the stages of the common computer player with
// tulk's tables, several of them keyed on the companion. The order of the
// Random draws is part of the replay format: every draw below is made
// exactly where it stands, and a draw behind a condition only when the
// conditions before it hold.
#include "characters/common/cpu_helpers.h"
#include "characters/tulk/tulk.h"

namespace M = MoveNumber;
namespace T = TulkMove;

namespace {

constexpr int kA = 0, kB = 1, kC = 2, kD = 3;

// The stage methods share one convention: true ends this think step, false hands on to the next
// stage in CpuThink's chain. A stage may set a plan or press a button and still return false. The
// reference tulk is the same fighter as f and gives the stages the summon fields.
struct Cpu : cpu::Context {
  const TulkCharacter& tulk;

  // The companion: none in use; following (out and idle); U = in use.
  bool NoSummon() const { return tulk.summonState == 0 && tulk.summonInUse == 0; }
  // While the companion acts (summonState 1, summonInUse 1), both this and NoSummon are false, so
  // both counts below are 0 while U() is 1. Thresholds built from them therefore have three cases,
  // not two.
  bool Following() const { return tulk.summonState == 0 && tulk.summonInUse == 1; }
  int U() const { return tulk.summonInUse == 1 ? 1 : 0; }
  int NoSummonCount() const { return NoSummon() ? 1 : 0; }
  int FollowingCount() const { return Following() ? 1 : 0; }

  // D with forward or neutral: the companion strikes. The draw is always made.
  void Strike() {
    Press(kD);
    // A draw of 0 gives forward, any other result neutral. The stick is written after the press,
    // so a strike added to a plan or jump also replaces the horizontal input set before it.
    f.inputX = R(0, 2) == 0 ? f.facing : 0;
  }
  void StrikeIfFollowing() {
    // The draw inside Strike is made only when the companion follows, so the number of draws in a
    // tick depends on the companion's state.
    if (Following()) Strike();
  }
  // D with the stick released: a summon.
  bool Summon() {
    Press(kD);
    f.inputX = 0;
    f.inputY = 0;
    return true;
  }
  bool PressForward(int b) {
    Press(b);
    f.inputX = f.facing;
    return true;
  }
  // Up and back.
  bool JumpAway() {
    Up();
    f.inputX = static_cast<int8_t>(-f.facing);
    return true;
  }
  // command 40 + R(0, n), 42 instead after a hit with the boost to pay.
  bool Special40(int n) {
    // The draw comes before the hit test and is used up even when 42 then replaces its result.
    Command(40 + R(0, n));
    if (f.attackResult == AttackResult::Hit && BoostOver500()) Command(42);
    return true;
  }
  // 30 close, 31 farther.
  bool Call() { return Command(dx > 120 ? 31 : 30); }

  bool JustGuardCounter();
  bool JustGuardSpecials();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool BoostAndCompanion();
  bool Plans();
  bool FollowUp();
  bool FollowUpA(int r);
  bool FollowUpB(int r);
  bool FollowUpC(int r);
  bool FollowUpAir(int r);
  bool GroundNeutral(int r);
  bool AntiAir(int r);
  bool AirNeutral(int r);
  bool Dashes();
  bool Jumps();
};

// Stage 7: a counter right after a standing just guard.
bool Cpu::JustGuardCounter() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool recovering = cpu::AttackSpent(opp);
  if (cpu::CounterableAttackSpent(opp)) {
    // Each Chance stands behind its distance test: at dx 50 up to three draws are made here, at dx
    // 70 only the last one. Moving a distance test behind its Chance would shift every later draw
    // of a replay.
    if (dx < 60 && Chance(3)) return Press(kA, 1);
    if (dx < 60 && Chance(3)) return Press(kB, 0);
    if (dx < 100 && Chance(3)) return Press(kB, 1);
  }
  if ((om == 201 || om == 202 || om == 205) && recovering) {
    // Chance stands before the boost test, so its draw is made even when the boost is too low. The
    // same holds for the meter test below, while the draw that picks the super is made only once
    // everything else has passed.
    if (dx < 80 && Chance(3) && BoostOver500()) return Command(42);
    if (dx < 120 && Chance(3) && f.superMeter >= 1000) return Command(100 + R(0, 2));
  }
  return false;
}

// Stage 8: out of a ground just guard, by the distance. The items are
// tested in order: a close one whose rules all fail goes on to the next.
bool Cpu::JustGuardSpecials() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  if (dx < 120) {
    if (dx < 60 && Chance(3)) return Press(kA, 1);
    if (dx < 60 && Chance(3)) return Press(kB, 0);
    if (Chance(3) && f.superMeter >= 1000) return Command(110);
    if (dx < 100 && Chance(3)) return Press(kB, 1);
    if (dx < 80 && Chance(3) && BoostOver500()) return Command(42);
    if (Chance(3) && f.superMeter >= 1000) return Command(100 + R(0, 2));
  }
  // Distances under 120 come through here too when all the close items failed, so at dx 50
  // commands 110 and 42 get a second try with fresh draws.
  if (dx < 160) {
    if (Chance(3) && f.superMeter >= 1000) return Command(110);
    if (Chance(3) && BoostOver500()) return Command(42);
    if (Chance(3) && BoostOver500()) return Command(32);
  }
  if (Between(dx, 160, 220)) {
    // Asks for a meter of exactly 3000. With 2999 the roll is still made, then command 40 gets its
    // own.
    if (Chance(2) && f.superMeter == 3000) return Command(102);
    if (Chance(2)) return Command(40);
    if (Chance(3) && Grounded()) return PressForward(kB);
    if (Chance(3) && Grounded()) return PressForward(kC);
  }
  if (dx > 220 && Chance(2)) return Command(40);
  return false;
}

// Stage 9: after an air just guard.
bool Cpu::AirJustGuard() {
  // Frame 1 with a frameTimer of 0 limits these rolls to the start of that frame; without it they
  // would be repeated on each tick of the guard and add up to a far higher chance.
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) return Plan(3);
  if (dy < 70 && dx < 80 && Chance(5) && BoostOver500()) return Command(22);
  if (dy < 60 && dx < 70 && Chance(5)) return Command(20);
  if (Between(h, -60, 0) && dx < 80 && Chance(5)) return Press(kA);
  if (dy < 40 && dx < 120 && Chance(5)) return Press(kB);
  if (Between(h, -60, 0) && dx < 80 && Chance(5)) return Press(kC);
  return false;
}

// Stage 10: the opponent just guarded.
bool Cpu::ReplyToJustGuard() {
  if (!cpu::JustGuardReplyRoll(f)) return false;
  // One roll serves all the rules below, so their bands are nested and the order decides. On the
  // ground, a roll of 14 gives a super at dx 100 with 1000 meter, but falls through to plan 2
  // without the meter.
  const int roll = f.cpuRoll;
  if (Airborne()) {
    if (roll < 30) return Plan(2);
    if (dx < 100 && roll < 42) return Command(20);
    return false;
  }
  if (roll < 3 && BoostOver500() && dx < 90 && opp.y == 0) return Command(72);
  if (roll < 7 && BoostOver500() && dx < 70) return Command(32);
  if (Between(roll, 12, 17) && f.superMeter >= 1000 && dx < 140) return Command(110 + R(0, 2));
  if (roll < 30) return Plan(2);
  return false;
}

// Stage 11: boost cancels, and the companion's strikes and summons.
bool Cpu::BoostAndCompanion() {
  const uint16_t m = f.moveNumber;
  const uint16_t om = opp.moveNumber;
  if (BoostCancelChance() &&
      (m == 250 || m == 251 || m == 252 || m == 256 || m == 303 || m == 304 || m == 305)) {
    return Command(52);
  }
  // A second way to the same cancel, for a hit only: 256 at any distance, 212 only when closer
  // than 60.
  if (BoostReady() && Chance(1) && f.attackResult == AttackResult::Hit &&
      (m == 256 || (m == 212 && dx < 60))) {
    return Command(52);
  }
  if ((m == 254 || m == 255) && Following() && Chance(5)) return PressForward(kD);
  if (m == M::GetUp && dx < 120 && Following() && Chance(5)) return PressForward(kD);
  if (om >= M::AirHit && om <= M::AirGuard && tulk.summonInUse == 0 && Chance(5)) {
    return Summon();
  }
  return false;
}

// Stage 12: the shared upkeep, then the jump-in of plan 6, which ends once
// the air strike 250 has started.
bool Cpu::Plans() {
  if (cpu::PlanUpkeep(f)) return true;
  if (f.cpuPlan != 6) return false;
  // Plan 6 holds up and forward on the ground, then repeats command 20 in the air until the move
  // number shows that 250 has started. Only then is the plan cleared.
  if (Grounded()) {
    Up();
    f.inputX = f.facing;
  }
  if (Airborne()) f.command = 20;
  if (f.moveNumber == T::AirStrike) {
    f.cpuPlan = 0;
    StrikeIfFollowing();
  }
  // As long as plan 6 runs, no later stage gets a turn, so none of them can overwrite its inputs.
  return true;
}

// Stage 13: the follow-up of a connected attack, by the own move.
bool Cpu::FollowUp() {
  // Chance stands before the plan tests, so a connected attack costs a draw even while plan 1 or 2
  // is running and no follow-up can come of it.
  if (!(f.attackResult > 1 && f.hitstop == 0 && Chance(25) && f.cpuPlan != 1 &&
        f.cpuPlan != 2)) {
    return false;
  }
  // One draw decides the whole follow-up, and the rules below split it into bands. Where bands
  // overlap, the earlier rule wins and the later one gets what its distance or companion test lets
  // through.
  const int r = f.cpuRoll = R(0, 1000);
  switch (f.moveNumber) {
    case T::StandA:
    case T::CrouchA:
      return FollowUpA(r);
    case T::CloseStandB:
    case T::FarStandB:
    case T::CrouchB:
      return FollowUpB(r);
    case T::StandC:
    case T::CrouchC:
      return FollowUpC(r);
    case T::AirA:
    case T::AirB:
    case T::AirC:
      return FollowUpAir(r);
    default:
      return false;
  }
}

bool Cpu::FollowUpA(int r) {
  const bool air = OppAirborne();
  if (f.moveNumber == T::StandA) {
    if (air && r < 300) return Press(kB, 0);
    if (dx < 160 && r < 10) return Press(kC, 1);
    if (dx < 125 && Between(r, 100, 400)) return Press(kB, 0);
    if (Between(r, 400, 440)) return Press(kB, 1);
    // The companion's state moves both limits. At r 650 a following companion gives plan 1 (above
    // 399), while without one nothing happens (jump above 700, plan above 699). At r 800 having no
    // companion gives the jump, a companion in use plan 1.
    if (r > 900 - 200 * NoSummonCount()) return PlanJump();
    if (r > 699 - 300 * FollowingCount()) return Plan(1);
    return false;
  }
  if (air && r < 300 && dx < 50) {
    if (R(0, 3) == 0) {
      // Plans has already run this tick, so the jump-in starts with the next think step.
      f.cpuPlan = 6;
      f.inputY = 0;
      return true;
    }
    return Press(kA, 1);
  }
  if (air && r < 300) return Press(kB, 1);
  if (dx < 50 && r < 400) return Press(kB, 0);
  if (r > 900 - 100 * NoSummonCount()) {
    PlanJump();
    StrikeIfFollowing();
    return true;
  }
  // Without a summon the jump above has already taken every r over 800, so this is reached only
  // with the companion out or acting, for 801 to 900.
  if (r > 800) return Plan(1);
  return false;
}

bool Cpu::FollowUpB(int r) {
  const bool air = OppAirborne();
  const int aR = f.attackResult;
  switch (f.moveNumber) {
    case T::CloseStandB:
      if (air && r < 200 && aR == AttackResult::Hit) {
        f.inputX = f.facing;
        Up();
        return true;
      }
      if (dx < 50 && aR == AttackResult::Guarded && r < 150 && R(0, 3) == 0) {
        f.cpuPlan = 6;
        f.inputY = 0;
        // Since the later stages still run, Jumps can replace plan 6 with 3 or 0 in this same
        // tick.
        return false;  // the stages go on
      }
      if (air && Between(r, 200, 500)) return Press(kC, 0);
      if (Between(r, 0, 130) && U() == 0) return Summon();
      if (Between(r, 130, 400) && dx < 140) return Press(kB, 0);
      if (Between(r, 400, 460) && dx < 140) return Press(kC, 0);
      // With the companion in use the band starts at 420 instead of 570. The C rule above still
      // goes first: r 440 gives C at dx 100, but this special at dx 150.
      if (Between(r, 570 - 150 * U(), 680)) return Special40(2);
      if (Between(r, 460, 560) && opp.y == 0 && dx < 100 && U() == 0) return Command(30);
      if (r > 900 - 200 * NoSummonCount()) {
        PlanJump();
        StrikeIfFollowing();
        return true;
      }
      if (r > 700 - 200 * NoSummonCount()) {
        f.cpuPlan = 1;
        StrikeIfFollowing();  // the stages go on
      }
      return false;
    case T::FarStandB:
      if (air && r < 300 && dx < 90) return Press(kC, 0);
      if (air && Between(r, 300, 500) && dx > 150) {
        Press(kB, 0);
        f.inputX = f.facing;
        return true;
      }
      // Overlaps the special's band below: against an airborne opponent r 580 summons when no
      // companion is in use, and otherwise goes on to Special40.
      if (air && Between(r, 500, 600) && U() == 0) return Summon();
      if (r < 100 && dx < 110) return Press(kC, 0);
      if (Between(r, 100, 300)) return Press(kC, 1);
      if (Between(r, 300, 450) && opp.y == 0) return Call();
      if (Between(r, 570, 620)) return Special40(1);
      if (r > 900 - 200 * NoSummonCount()) {
        PlanJump();
        StrikeIfFollowing();
        return true;
      }
      // Needs no shift for a missing companion: the jump limit is then 700 as well and leaves
      // nothing over for this rule.
      if (r > 700) {
        f.cpuPlan = 1;
        StrikeIfFollowing();  // the stages go on
      }
      return false;
    default:  // the crouching B
      if (r < 300) return Press(kB, 0);
      if (r < 400 && dx > 140 && opp.y == 0) return Press(kC, 1);
      if (r < 400 && dx < 100) return Press(kC);
      if (Between(r, 550 - 150 * U(), 700)) return Special40(2);
      if (r > 900 - 200 * NoSummonCount() && aR == AttackResult::Hit) return PlanJump();
      // Same limit as the line above, so this is the case where the B did not hit: plan 1 instead
      // of a jump.
      if (r > 900 - 200 * NoSummonCount()) {
        f.cpuPlan = 1;
        StrikeIfFollowing();
        return true;
      }
      return false;
  }
}

bool Cpu::FollowUpC(int r) {
  if (f.moveNumber == T::StandC) {
    if (Between(r, 200, 500) && U() == 0) return Summon();
    if (Between(r, 0, 300) && opp.y == 0) {
      PressForward(kC);
      f.inputY = 0;
      return true;
    }
    if (Between(r, 500, 550) && opp.y == 0) return Call();
    if (Between(r, 650, 700)) return Special40(1);
    if (r > 700) {
      f.cpuPlan = 1;
      StrikeIfFollowing();  // the stages go on
    }
    return false;
  }
  // Shares part of its band with command 31: r 250 summons when no companion is in use, and gives
  // 31 when one is.
  if (Between(r, 200, 500) && U() == 0) return Summon();
  if (Between(r, 0, 300)) return Command(31);
  if (Between(r, 350, 400) && BoostOver500()) return Command(52);
  if (Between(r, 550 - 150 * U(), 700)) return Special40(2);
  if (r > 700) return Plan(1);
  return false;
}

bool Cpu::FollowUpAir(int r) {
  if (f.moveNumber == T::AirA) {
    if (OppAirborne() && r < 300) return Press(kB);
    if (dx < 60 && r < 400) return Press(kA);
    if (dx < 125 && Between(r, 399, 700)) return Press(kC, 0);
    // With a following companion the limit drops from 699 to 399. At dx 130 and r 500 that means a
    // plan with the companion following and nothing without; under 125 the C above takes that roll
    // first.
    if (r > 699 - 300 * FollowingCount()) {
      f.cpuPlan = 1;
      if (OneIn(4)) f.cpuPlan = 3;
      return true;
    }
    return false;
  }
  if (f.moveNumber == T::AirB && Between(r, 80, 300)) return Press(kC);
  // Must stand before the plan 3 rule, whose wider band would otherwise swallow it.
  if (r > 950) {
    f.inputX = static_cast<int8_t>(R(0, 2) - 1);
    return true;
  }
  if (r > 649) return Plan(3);
  return false;
}

// Stage 14 (cpu::NeutralStage): the rules by where both fighters are.
bool Cpu::GroundNeutral(int r) {
  const uint16_t om = opp.moveNumber;
  const bool guarding = om >= M::StandGuardLight && om <= M::AirGuard;
  if (dx < 40 && r < 3) {
    Press(kC);
    f.inputX = static_cast<int8_t>(-f.facing);
    f.inputY = 0;
    return true;
  }
  if (dx < 60 && om < M::FirstHitReaction && r < 5) return Plan(6);
  // A guarding opponent raises the limit from 25 to 75, so r 60 at dx 45 presses A against a guard
  // but not against a free opponent.
  if (dx < 50 && r < 25 + 50 * (guarding ? 1 : 0) && om < M::FirstAttack) return Press(kA, 1);
  if (dx < 80 && r < 10 && f.superMeter >= 1000 && om >= M::FirstAttack) {
    return Command(100 + R(0, 2));
  }
  if (Between(dx, 80, 120) && r < 20) return Press(kA, 0);
  if (Between(dx, 80, 130) && Between(r, 15, 30)) return Press(kB, 1);
  if (Between(dx, 90, 150) && Between(r, 20, 30)) return Press(kB, 0);
  if (Between(dx, 160, 200) && Between(r, 30, 45)) {
    Press(OneIn(2) ? kC : kB, 0);
    f.inputX = f.facing;
    return true;
  }
  return false;
}

bool Cpu::AntiAir(int r) {
  const bool rising = opp.vy < 0;
  const bool falling = opp.vy > 0;
  if (rising) {
    if (dx < 80 && Between(dy, 90, 180) && r < 30) return JumpAway();
    if (dx > 130 && Between(dy, 90, 180) && Between(r, 30, 70)) return JumpAway();
    if (Between(dx, 60, 150) && Between(r, 70, 110)) {
      PressForward(kA);
      f.inputY = 0;
      return true;
    }
    return false;
  }
  // Negative vy is upwards. At the top of a jump vy can be exactly 0, and then neither set of
  // rules applies.
  if (!falling) return false;
  if (dx < 80 && Between(dy, 90, 180) && r < 30) return JumpAway();
  if (dx > 130 && Between(dy, 90, 180) && Between(r, 30, 70)) return JumpAway();
  if (Between(dx, 60, 150) && dy > 130 && Between(r, 70, 110)) return Press(kB, 1);
  // The retreat above goes first: at dx 70 and dy 170, r 20 jumps away while r 50 reaches this C.
  if (dx < 100 && Between(dy, 160, 240) && Between(r, 0, 140)) return Press(kC, 0);
  if (Between(dx, 90, 140) && dy > 90 && Between(r, 160, 220)) return Press(kB, 0);
  if (dx < 130 && dy < 80 && Between(r, 220, 300) && BoostOver500()) return Press(kB, 0);
  return false;
}

bool Cpu::AirNeutral(int r) {
  if (!OppAirborne()) {
    if (dx < 100 && dy < 100 && r < 200) return Press(kA);
    if (dx < 140 && dy < 80 && Between(r, 200, 260)) return Press(kB);
    if (Between(dx, 80, 140) && Between(dy, 40, 80) && Between(r, 260, 265)) return Press(kC);
    return false;
  }
  const bool lower = opp.y > f.y;
  if (dx < 120 && dy < 90 && lower && r < 110) return Press(kA);
  if (dx < 140 && dy < 90 && r < 210) return Press(kB);
  // Has no roll test and takes whatever the two rules above left. At dx 110, dy 50 with the
  // opponent lower, r 50 gives A, r 150 gives B and r 500 gives C.
  if (Between(dx, 100, 150) && dy < 90 && lower) return Press(kC);
  return false;
}

// Stage 15: dash in on an opponent stuck in a guard or a recoil (more
// often while the companion acts), or hop back from a free one while no
// companion is out.
bool Cpu::Dashes() {
  const uint16_t om = opp.moveNumber;
  const bool stuck = (om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
                     (om >= M::StandHitLight && om <= M::CrouchHitHeavy);
  const bool free = f.moveNumber < M::FirstHitReaction;
  const int acting = tulk.summonState == 1 && tulk.summonInUse == 1 ? 1 : 0;
  // An acting companion raises the chance argument from 1 to 3. The distance is tested after
  // Chance, so the draw is made even when the opponent is too close to dash at.
  if (free && stuck && Grounded() && Chance(1 + 2 * acting) && dx > 80) {
    return Command(cpu::TapForward(f));
  }
  // The limits on f.x allow the hop only away from the far ends of the stage. They too are tested
  // after the draw.
  if (free && om < M::FirstHitReaction && Between(dx, 60, 140) && Chance(2) &&
      Between(f.x, 120, 520) && tulk.summonInUse == 0) {
    return Command(f.facing == -1 ? 1 : 0);
  }
  return false;
}

// Stage 16: now and then a jump plan or a jump.
bool Cpu::Jumps() {
  if (R(0, 1000) < 2 + U()) return Plan(4);
  if (R(0, 100) >= 2) return false;
  // Past the gate above, the plan is overwritten even if no jump follows, including a plan 1 or 6
  // that an earlier stage set before letting the stages go on.
  f.cpuPlan = Chance(8) ? 3 : 0;
  if (dx > 160 && Grounded() && R(0, 100) < 3) {
    f.inputX = 0;
    Up();
    return true;
  }
  if (dx < 100 && Grounded() && R(0, 100) < 2 && opp.moveNumber < M::JustGuardStand) {
    f.inputX = 0;
    Up();
    return true;
  }
  if (Between(dx, 120, 170) && Grounded()) {
    f.inputX = f.facing;
    Up();
    return true;
  }
  return false;
}

// Stage 17: walk away now and then when close, else toward or away.
constexpr cpu::WalkRule kWalk{.backChance = 60,
                              .backRange = 150,
                              .forwardChance = 40,
                              .timerSpan = 200,
                              .timerBase = 30,
                              .backBase = 60};

}  // namespace

void TulkCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.reactionDrawsTwice = true;  // an unused R(0, 240) before the D draw
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  // Leaves before any stage has made a draw.
  if (frame.ended) return;
  Cpu c{{*this, *Opponent(), frame.fwd, frame.vert, cpu::H(*this)}, *this};
  // The order is both the priority and the draw order: || stops at the first stage that returns
  // true, and the stages behind it make no draws. Reordering them changes replays.
  if (c.JustGuardCounter() || c.JustGuardSpecials() || c.AirJustGuard() ||
      c.ReplyToJustGuard() || c.BoostAndCompanion() || c.Plans() || c.FollowUp() ||
      cpu::NeutralStage(c) || c.Dashes() || c.Jumps()) {
    return;
  }
  // Also reached when a stage set a plan or pressed a button but returned false.
  cpu::WalkStep(*this, kWalk);
}
