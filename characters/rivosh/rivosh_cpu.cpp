// rivosh's computer opponent. The order of the Random draws is part of the
// replay format: every draw below is made exactly where it stands, and a
// draw behind a test only when every test before it passed.
#include "characters/common/cpu_helpers.h"
#include "characters/rivosh/rivosh.h"

namespace M = MoveNumber;
namespace R = RivoshMove;

namespace {

// These index the buttons for Press, so the follow-up rows below read as button letters.
constexpr int kA = 0, kB = 1, kC = 2;
// The plans move on once their move has begun.
constexpr cpu::PlanRule kPlans{.movesOn = true,
                               .moves = {R::DashA, R::DashDownA, R::CrouchA}};

// The shared rule context (dx the opponent's distance ahead, dy the height
// difference) with rivosh's own rows of writes.
struct Cpu : cpu::Context {
  // command 40 + R(3), then by R(100) < 20 command 30 + R(3).
  bool SpecialRoll() {
    // The base draw always comes first and the 20-in-100 test second. A third draw is made only
    // when that test passes, and its command is issued after the first one.
    Command(40 + R(0, 3));
    if (R(0, 100) < 20) Command(30 + R(0, 3));
    // Always true, so a caller can return the roll directly as its own result.
    return true;
  }
  // Every draw is made; a later hit overrides an earlier one.
  void PlanListA() {
    // With draws of 0, 3, 0, 1 and 2, plan 6 is set first, then 10 replaces it and stays.
    // Reordering the rows would change both the draws and which plan wins.
    if (R(0, 2) == 0) Plan(6);
    if (R(0, 4) == 0) Plan(8);
    if (R(0, 3) == 0) Plan(10);
    if (R(0, 4) == 0) Plan(12);
    if (R(0, 4) == 0) Plan(14);
  }
  // Plan 20 after a close attack, by R(2).
  void CloseCrouchA() {
    // Distance is tested before the draw, so nothing is drawn from 50 px on. Callers put this
    // last, which lets plan 20 replace whatever their own lists chose.
    if (dx < 50 && R(0, 2) == 0) Plan(20);
  }

  // In all of these, true means the choice for this call is made and CpuThink returns at once;
  // false hands on to the next stage. False does not mean that nothing happened: draws may have
  // been used up, and a plan or command may already have been written.
  bool StandingJustGuard();
  bool JustGuardReply();
  bool AirJustGuard();
  bool ReplyToJustGuard();
  bool SpecialFollowUp();
  bool FollowUp(int p);
  bool Neutral(int p);
  bool Movement();
};

bool Cpu::StandingJustGuard() {
  // Leaves before any chance is tried, so outside the counter window this stage makes none of its
  // own draws.
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool idle = cpu::AttackSpent(opp);
  // The two rows overlap. At dx 20 the first is tried, and only when its chance fails does the
  // second get one; at dx 40 only the second applies.
  if (cpu::CounterableAttackSpent(opp)) {
    if (dx < 35 && Chance(3)) return Press(kA, 0);
    if (dx < 50 && Chance(2)) return Press(kA, 1);
  }
  // These are the opponent's move numbers, whichever class it is, so they are compared as plain
  // numbers and not through RivoshMove.
  if ((om == 201 || om == 202 || om == 205) && idle && dx > 60 && dx < 80 && Chance(1)) {
    f.inputX = 0;
    return Press(kB, 0);
  }
  return false;
}

bool Cpu::JustGuardReply() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  // The three distance bands exclude their limits, so at exactly 90 or 130 no row applies and the
  // result is false. Within a band the rows are tried from the top, and a lower one gets its
  // chance only after those above it failed.
  if (dx < 90) {
    // The chance is tried before the boost is looked at. Swapping the two would skip the chance
    // whenever boost is short and shift the draws that follow.
    if (Chance(3) && BoostOver500()) return Command(20);
    if (Chance(2) && BoostOver500()) return Command(22);
    if (Chance(2)) return Command(11);
    if (dx < 40 && Chance(2)) return Press(kA, 0);
    if (dx < 60 && Chance(1)) return Press(kA, 1);
    if (Chance(1) && f.superMeter == 2000) return Command(121);
    if (Chance(1) && dx < 30 && f.superMeter == 3000) return Command(90);
  }
  if (dx > 90 && dx < 130) {
    if (Chance(2) && BoostOver500()) return Command(12);
    if (Chance(1) && BoostOver500()) return Command(22);
    if (dx < 110 && Chance(1)) {
      // Ends the thinking for this call with the vertical input cleared, and neither a command nor
      // a button.
      f.inputY = 0;
      return true;
    }
    if (Chance(2)) return Command(42);
    if (Chance(3)) return Command(11);
  }
  if (dx > 130) {
    if (Chance(1)) return Command(42);
    if (Chance(3)) return Command(11);
  }
  return false;
}

bool Cpu::AirJustGuard() {
  // Only the first tick of frame 1 passes, so the chances below are taken once and not again on
  // every tick the frame lasts.
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  if (Chance(5)) return Plan(3);
  // The height ranges overlap and the order decides: at h -20 and dx 50 all three rows fit, so A
  // is tried first, then B, then forward with C.
  if (h > -40 && h < 0 && dx < 80 && Chance(5)) return Press(kA);
  if (h > -50 && h < 50 && dx < 80 && Chance(5)) return Press(kB);
  if (h > -30 && h < 90 && dx < 120 && Chance(5)) {
    f.inputX = f.facing;
    return Press(kC, 0);
  }
  if (Chance(2)) return Command(42);
  return false;
}

bool Cpu::ReplyToJustGuard() {
  const uint16_t om = opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  if (!Grounded() && !Airborne()) return false;
  // The chance comes first here as well, so it is tried even when plan 2 or the opponent's freeze
  // then rejects the reply.
  if (!(Chance(15) && f.cpuPlan != 2 && opp.opponentFreeze == 0)) return false;
  // The roll is also stored in cpuRoll, the field CpuThink later hands to FollowUp and Neutral.
  const int p = f.cpuRoll = R(0, 100);
  // A row whose extra condition fails falls through to the last test. On the ground, p 1 without
  // the boost gives false, since 1 is not above 65, while p 80 gives plan 2 on the ground and in
  // the air alike.
  if (Grounded()) {
    if (p < 2 && BoostOver500()) return Command(22);
    if ((p == 3 || p == 4) && BoostOver500()) return Command(20);
    if (p == 6 || p == 7) return Command(10);
    if (p >= 9 && p <= 11 && dx < 50) return Command(42);
  } else if (p < 2) {
    return Command(42);
  }
  if (p > 65) return Plan(2);
  return false;
}

// The C follow-ups of the jumping attacks 256..261.
bool Cpu::SpecialFollowUp() {
  if (f.moveNumber < R::LeapA || f.moveNumber > R::LungeC) return false;
  // A higher cpuLevel passes less often: level 3 needs a draw above 30, level 6 one above 60.
  if (!(10 * f.cpuLevel < R(0, 100))) return false;
  // Holds when the height difference is more than twice the distance, for instance dy 100 at dx
  // 40.
  if (dy / 2 > dx) return Press(kC);
  if (dx < 30 && dy < 50) {
    f.inputX = static_cast<int8_t>(-f.facing);
    return Press(kC);
  }
  if (dx < 20 && dy > 80) return Press(kC, 1);
  if (dx > 120 && dy < dx) return Command(11 + R(0, 2));
  return false;
}

// The combo follow-ups of the move that connected; false goes on to the
// neutral play.
bool Cpu::FollowUp(int p) {
  // In the switch below the first matching row wins, and p is one roll shared by all rows of a
  // case, so its ranges act as shares of about a thousand. Most limits are exclusive, and a p that
  // no row covers returns false and leaves the choice to the neutral play.
  const bool air = OppAirborne();
  const uint16_t m = f.moveNumber;
  switch (m) {
    case R::StandA:
      if (air && p < 300) return Press(kB, 0);
      if (dx < 60 && p > 0 && p < 300) return Press(kA, 1);
      if (dx < 80 && p > 0 && p < 400) return Press(kB, 1);
      if (dx < 70 && p > 400 && p < 700) return Press(kB, 0);
      if (p > 970) return PlanJump();
      // Reached by what the rows above leave over: p 650 at dx 65 has already pressed B, while at
      // dx 75 it comes here. Plan 1 is the fallback that stands when every draw below misses.
      if (p > 600) {
        Plan(1);
        if (R(0, 3) == 0) Plan(6);
        if (R(0, 3) == 0) Plan(8);
        if (R(0, 3) == 0) Plan(8);
        if (R(0, 3) == 0) Plan(12);
        CloseCrouchA();
        return true;
      }
      return false;
    case R::CloseStandB:
      // Needs a real hit. If the attack was guarded, the same p goes on to the rows below, so p 50
      // ends in the C press instead.
      if (air && p < 300 && f.attackResult == AttackResult::Hit) return Command(20 + R(0, 2));
      if (air && p > 300 && p < 550) return SpecialRoll();
      if (air && p > 600 && p < 750) return Jump(f.facing);
      if (p < 100) return Press(kC, 1);
      if (p > 100 && p < 350 && dx < 110) return Press(kB, 0);
      if (p > 350 && p < 600) return SpecialRoll();
      if (p > 950) return PlanJump();
      if (p > 750) {
        Plan(1);
        if (R(0, 3) == 0) Plan(6);
        if (R(0, 4) == 0) Plan(8);
        if (R(0, 4) == 0) Plan(10);
        if (R(0, 3) == 0) Plan(12);
        CloseCrouchA();
        return true;
      }
      return false;
    case R::FarStandB:
      if (air && p > 0 && p < 300) return Command(11);
      if (air && p > 300 && p < 500) {
        SpecialRoll();
        return false;  // the neutral play may still overwrite it
      }
      if (p > 500 && p < 600) return Press(kC, 1);
      if (p > 600) {
        Plan(1);
        if (R(0, 2) == 0) Plan(12);
        if (R(0, 2) == 0) Plan(14);
        if (R(0, 3) == 0) Plan(16);
        return true;
      }
      return false;
    case R::StandC:
      if (p > 0 && p < 300) return Command(11);
      if (p > 350 && p < 600) return SpecialRoll();
      if (p > 900) return Plan(1);
      return false;
    case R::CrouchA:
      if (air && p < 300) return Press(kB, 0);
      if (p > 600 && p < 650) return SpecialRoll();
      if (dx < 70 && p > 0 && p < 200) return Press(kB, 0);
      if (dx < 80 && p > 200 && p < 600) return Press(kB, 1);
      if (p > 970) return PlanJump();
      if (p > 700) {
        Plan(1);
        if (R(0, 2) == 0) Plan(6);
        if (R(0, 4) == 0) Plan(8);
        if (R(0, 3) == 0) Plan(12);
        CloseCrouchA();
        return true;
      }
      return false;
    case R::CrouchB:
      if (p < 100) return Press(kC, 1);
      if (p > 100 && p < 250 && dx < 110) return Press(kB, 0);
      if (air && p > 250 && p < 450 && dx < 100) return Press(kC);
      if (p > 450 && p < 550) return Command(11);
      if (p > 550 && p < 650) return SpecialRoll();
      if (p > 950) return PlanJump();
      if (p > 800) return Plan(1);
      return false;
    case R::CrouchC:
      if (p > 0 && p < 400) return SpecialRoll();
      if (p > 400 && p < 600) return Command(11);
      // The meter is checked before the draw, so below 1000 no number is drawn.
      if (p > 800 && p < 850 && f.superMeter >= 1000) return Command(110 + R(0, 3));
      if (p > 900) return Plan(1);
      return false;
    case R::AirA:
      if (air && p < 300) return Press(kB);
      if (dx < 60 && p < 400) return Press(kA);
      // Starting above 399 joins this range to the one before without a gap. At dx 100 a p of 350
      // matches neither and returns false.
      if (dx < 125 && p > 399 && p < 700) return Press(kC, 0);
      if (p > 699) {
        Plan(1);
        if (R(0, 4) == 0) Plan(3);
        return true;
      }
      return false;
    case R::AirB:
      if (p > 80 && p < 300) {
        // Draws between holding forward and no direction before C is pressed.
        f.inputX = R(0, 2) == 0 ? f.facing : 0;
        return Press(kC);
      }
      if (p > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        // True with only a direction set and no button, which still ends the thinking for this
        // call.
        return true;
      }
      if (p > 649) return Plan(3);
      return false;
    case R::AirC:
      if (p < 200) return Command(42);
      if (p > 950) {
        f.inputX = static_cast<int8_t>(R(0, 2) - 1);
        return true;
      }
      if (p > 649) return Plan(3);
      return false;
    case R::DashA:
    case R::DashB:
    case R::DashC:
    case R::DashDownA:
    case R::DashDownB:
      if (p < 450) return SpecialRoll();
      if (p > 450 && p < 650) return Command(11);
      if (p > 699) {
        Plan(1);
        PlanListA();
        CloseCrouchA();
        return true;
      }
      return false;
    case R::Dive:
    case R::DashDownC:
      // Decided by distance alone, without a draw, and only once back on the ground.
      if (p > 600 && Grounded()) return Plan(dx < 50 ? 20 : 1);
      return false;
    case R::SummonWalker:
      if (p > 699) {
        // No plan 1 is set beforehand, so when every draw misses the current plan stays, yet the
        // result is still true.
        PlanListA();
        if (R(0, 3) == 0) Plan(16);
        return true;
      }
      return false;
    default:
      return false;
  }
}

bool Cpu::Neutral(int p) {
  const uint16_t om = opp.moveNumber;
  // True while the opponent is in a hit or guard reaction. It widens several ranges below: at dx
  // 30 a p of 80 presses A against a reacting opponent and does nothing against a free one.
  const bool u = om >= M::FirstHitReaction && om <= M::CrouchGuardHeavy;
  if (Grounded() && opp.y == 0) {
    if (om == M::Down) return false;
    // Stands before the A row because that row's range also includes p below 5.
    if (dx < 40 && p < 5) {
      f.inputX = static_cast<int8_t>(-f.facing);
      return Press(kC, 0);
    }
    if (dx < 40 && p < (u ? 90 : 65)) return Press(kA, 0);
    if (dx < 55 && p > 90 && p < (u ? 165 : 140)) return Press(kA, 1);
    if (dx > 80 && dx < 100 && p > 140 && p < 160) return Press(kB, 1);
    // The lower distance limit of the next two rows. At dx 50 and p 180 a reacting opponent gets
    // plan 8, while a free one is too close for it.
    const double near = u ? 0 : 70;
    if (dx < 100 && dx > near && p > 160 && p < (u ? 240 : 200)) return Plan(8);
    if (dx < 100 && dx > near && p > 240 && p < (u ? 320 : 280)) return Plan(12);
    if (dx > 60 && dx < 120 && p > 320 && p < 360) return Press(kB, 0);
    if (dx > 80 && dx < 120 && p > 360 && p < 380) return Press(kB, 0);
    if (dx > 100 && dx < 150 && p > 380 && p < 430) return Plan(14);
    if (dx < 130 && dx > (u ? 0 : 90) && p > 430 && p < 470) return Plan(10);
    if (dx > 90 && dx < 150 && p > 470 && p < 530) return Plan(10);
    if (dx > 180 && p > 550 && p < 560) return Command(10);
    if (dx < 100 && p > 560 && p < 570) return Command(101 + R(0, 3));
    if (dx > 100 && p > 570 && p < 590) return Command(10);
    if (dx > 100 && p > 590 && p < 610) return Command(11);
    if (dx > 100 && u && p > 700 && p < 750) return Plan(5);
    return false;
  }
  if (Grounded() && OppAirborne()) {
    // Negative vy is upwards, so this branch is a rising opponent and the next a falling one; at
    // exactly 0 neither applies.
    if (opp.vy < 0) {
      if (dx < 80 && dy < 120 && p < 10) return Jump(static_cast<int8_t>(-f.facing));
      return false;
    }
    if (opp.vy > 0) {
      // With the boost ready, p 0 to 5 gives command 22 and 6 to 17 gives 20. Without it, p 0 to 9
      // gives 20.
      if (dx < 80 && dy < 90 && p < 6 && BoostReady()) return Command(22);
      if (dx < 80 && dy < 90 && p < (BoostReady() ? 18 : 10)) return Command(20);
      if (dx < 60 && p > 300 && p < 310 && dy > 100 && f.superMeter == 3000) return Command(102);
      if (dx < 60 && p > 310 && p < 320 && dy > 200 && f.superMeter >= 1000) {
        return Command(100 + R(0, 2));
      }
    }
    return false;
  }
  // While plan 3 is running, the air rows leave the buttons alone.
  if (!Airborne() || f.cpuPlan == 3) return false;
  if (opp.y == 0) {
    if (dx < 80 && dy < 100 && p < 100) return Press(kA);
    if (dx > 80 && dx < 110 && dy > 100 && dy < 130 && p > 180 && p < 240) return Press(kC);
    return false;
  }
  // y grows downwards, so the smaller y is the higher fighter.
  const bool above = f.y < opp.y;
  if (dx < 80 && dy < 100 && above && p < 20) return Press(kA);
  if (dx > 20 && dx < 90 && dy > 90 && p > 20 && p < 40) return Press(kB);
  if (dx > 80 && dx < 100 && dy > 70 && dy < 100 && above && p > 40 && p < 50) return Press(kC);
  if (dx > 90 && dx < 130 && dy > 40 && dy < 120 && f.y > opp.y && p > 50 && p < 65) {
    f.inputX = f.facing;
    return Press(kC);
  }
  return false;
}

bool Cpu::Movement() {
  // The draw is made on every call, before the distance is looked at.
  if (R(0, 1000) < 2 && dx > 90) return Plan(4);
  if (R(0, 100) < 4) {
    // Replaces the current plan even when no jump follows. The function then still returns false,
    // so the walk step runs in the same call.
    Plan(Chance(8) ? 3 : 0);
    if (dx > 180 && Grounded() && R(0, 100) < 2) return Jump(0);
    if (dx > 140 && dx < 170 && Grounded() && opp.moveNumber < M::FirstHitReaction) {
      return Jump(f.facing);
    }
  }
  return false;
}

// A back walk first (R(200) + 30 when close), then forward or back for
// R(200) + 60.
constexpr cpu::WalkRule kWalk{.backChance = 40,
                              .backRange = 120,
                              .forwardChance = 70,
                              .timerSpan = 200,
                              .timerBase = 60,
                              .backBase = 30};

}  // namespace

// A chain of stages in order of priority: the first that settles on something returns, and walking
// is what remains. Moving a stage changes which draws are made, and so breaks replays.
void RivoshCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.reactionDrawsTwice = true;  // R(0, 240) is drawn and thrown away before D's R(0, 320)
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  if (frame.ended) return;
  const CharacterBase& opp = *Opponent();
  Cpu c{cpu::Context::Of(*this, frame)};
  if (c.StandingJustGuard() || c.JustGuardReply() || c.AirJustGuard()) return;
  if (c.ReplyToJustGuard()) return;
  // A boost cancel of the specials the opponent guards.
  const uint16_t m = moveNumber;
  // The dive counts only while the fighter is more than 110 px above the ground.
  const bool cancellable = m == R::RisingA || m == R::RisingB || m == R::RisingBoost ||
                           m == R::AirDiveA || m == R::AirDiveB || m == R::AirDiveBoost ||
                           (m == R::Dive && y < -110);
  // BoostCancelChance is evaluated first, whatever move is being played; the order matters to the
  // draws.
  if (c.BoostCancelChance() && cancellable) {
    command = CommandCode::DownDownC;
    return;
  }
  if (c.SpecialFollowUp()) return;
  // The plans move on once their move has begun, then act.
  if (cpu::PlanUpkeep(*this, kPlans) || cpu::PlanStep(*this)) return;
  // cpuRoll is read only after the roll helper has returned true, so FollowUp, and Neutral below,
  // get the value as the helper left it.
  if (cpu::FollowUpRoll(*this) && c.FollowUp(cpuRoll)) return;
  if (cpu::NeutralRoll(*this) && c.Neutral(cpuRoll)) return;
  if (moveNumber < M::FirstHitReaction && y == 0 &&
      ((opp.moveNumber >= M::StandGuardLight && opp.moveNumber <= M::CrouchGuardHeavy) ||
       (opp.moveNumber >= M::StandHitLight && opp.moveNumber <= M::CrouchHitHeavy)) &&
      c.Chance(5) && c.dx > 120) {
    // Taken when the opponent is guarding or being hit more than 120 px away and this fighter is
    // free on the ground.
    c.DashTap();
    return;
  }
  if (c.Movement()) return;
  cpu::WalkStep(*this, kWalk);
}
