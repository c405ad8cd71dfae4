// woldane's computer player: the shared frame, then its own steps. In flight
// one step owns the tick: a roll every tick, the stick bobbing up and down,
// dashes and walking. Every draw goes through Random in the order the steps
// make them; a draw written after a test is made only when the test holds.
#include "characters/common/cpu_helpers.h"
#include "characters/woldane/woldane.h"
#include "characters/woldane/woldane_shared.h"

namespace M = MoveNumber;
namespace WM = WoldaneMove;

namespace {

// One tick's view and writes: the shared rule context (dx ahead, dy the
// height difference, h = y - opponent y, negative while this fighter is
// higher) with the class's rules and its own writes.
struct Think : cpu::Context {
  const woldane::CpuRules& rules;

  bool Draw(int m, int k) { return R(0, m) < k; }
  // Random(0, 320) below dx - 100: never at 100 or less.
  bool Reach() { return R(0, 320) < dx - 100; }
  void Level() { f.inputY = 0; }
  void Toward() { f.inputX = f.facing; }
  void Away() { f.inputX = static_cast<int8_t>(-f.facing); }
  void Stray() { f.inputX = static_cast<int8_t>(R(0, 2) - 1); }
  bool Pick2(int c) { return Command(c + R(0, 2)); }
  bool Pick3(int c) { return Command(c + R(0, 3)); }
  void BackDash() { Command(f.facing == 1 ? 0 : 1); }
  bool Full() const { return f.superMeter == 3000; }
};

// Counters in the first ticks of a standing just guard.
bool EarlyJustGuard(Think& k) {
  const CharacterBase& o = k.opp;
  const uint16_t om = o.moveNumber;
  if (cpu::CounterableAttackSpent(o)) {
    if (k.dx < 40 && k.Chance(3)) return k.Press(0, 1);
    if (k.dx < 60 && k.Chance(2)) return k.Press(0, 0);
  }
  if ((om == 201 || om == 202 || om == 205) && cpu::AttackSpent(o)) {
    if (k.Between(k.dx, 20, 60) && k.Chance(2)) {
      k.Press(1);
      k.Down();
      k.f.inputX = 0;
      return true;
    }
    if (k.Between(k.dx, 60, 80) && k.Chance(2)) return k.Down(), true;
  }
  return false;
}

// Counters from any just guard on the ground.
bool GroundJustGuard(Think& k) {
  if (k.dx < 100) {
    if (k.Chance(3)) return k.Command(20);
    if (k.Chance(1) && k.BoostOver500()) return k.Command(22);
    if (k.Chance(1) && k.BoostOver500()) return k.Command(12);
    if (k.Chance(2) && k.dx < 80 && k.Full()) return k.Command(112);
    if (k.Chance(1) && k.Full()) return k.Command(132);
  }
  if (k.dx < 320) {
    if (k.Chance(3) && k.BoostOver500()) return k.Command(32);
    if (k.Chance(1) && k.Full()) return k.Command(132);
  }
  return false;
}

// The air just guard's first tick of frame 1.
bool AirJustGuard(Think& k) {
  if (k.Chance(5)) return k.f.cpuPlan = 3, true;
  if (k.Between(k.h, -40, 0) && k.dx < 80 && k.Chance(5)) return k.Press(0);
  if (k.Between(k.h, -100, -50) && k.dx < 100 && k.Chance(5)) return k.Press(1);
  if (k.Between(k.h, -100, -50) && k.dx < 120 && k.Chance(5)) {
    k.Press(2);
    k.Level();
    k.Toward();
    return true;
  }
  if (k.Chance(2)) return k.Command(12);
  return false;
}

// The opponent just guarded: the answers on the ground and in the air.
bool OpponentJustGuarded(Think& k) {
  CharacterBase& f = k.f;
  const uint16_t om = k.opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  if (!k.Chance(15) || f.cpuPlan == 2 || k.opp.opponentFreeze != 0) return false;
  const int roll = f.cpuRoll = k.R(0, 100);
  if (k.Grounded()) {
    if (roll < 3 && k.BoostOver500()) return k.Command(20);
    if (roll < 4 && k.BoostOver500()) return k.Command(12);
    if (k.Between(roll, 12, 17) && k.Full()) return k.Command(112);
    if (k.Between(roll, 17, 30) && k.Full()) return k.Command(132);
    if (roll > 50) return f.cpuPlan = 2, true;
    return false;
  }
  if (roll < 3 && k.BoostOver500()) return k.Command(22);
  if (k.Between(roll, 12, 17) && k.Meter(1000)) return k.Pick3(120);
  if (roll > 85) return f.cpuPlan = 2, true;
  return false;
}

// Dashes: in on a guarding or reeling opponent, or back from a free one
// at middle range away from the stage ends.
bool Dashes(Think& k) {
  CharacterBase& f = k.f;
  const uint16_t om = k.opp.moveNumber;
  if (f.moveNumber < 50 &&
      ((om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
       (om >= M::StandHitLight && om <= M::CrouchHitHeavy)) &&
      k.Grounded() && k.Chance(3)) {
    return k.DashTap();
  }
  if (f.moveNumber < 50 && om < 50 && k.Between(k.dx, 60, 140) && k.Chance(2) &&
      k.Between(f.x, 120, 520)) {
    return k.BackDash(), true;
  }
  return false;
}

// Walking away from a close opponent, or either way.
void Walk(CharacterBase& f) {
  cpu::WalkRule w;
  w.backChance = 50;
  w.backRange = 120;
  w.forwardChance = 50;
  w.timerSpan = 200;
  w.timerBase = 45;
  w.backBase = 45;
  cpu::WalkStep(f, w);
}

// The attacks in flight, against an opponent on the ground or in the
// air: the height limits of A, B and the far special, and C's height band.
struct FlightRow {
  double aDy;
  double bDy;
  double cDx;
  double cDyLo;
  double cDyHi;
  double farDy;
};
constexpr FlightRow kFlightRows[2] = {
    {60, 80, 70, 60, 90, 40},
    {100, 100, 90, 100, 180, 60},
};

// True when one of the flight's attacks acted.
bool FlightAttacks(Think& k, int roll) {
  const FlightRow& r = kFlightRows[k.OppAirborne() ? 1 : 0];
  if (k.dx < 110 && k.dy < r.aDy && roll < 50) return k.Press(0);
  if (k.Between(k.dx, 50, 100) && k.dy < r.bDy && k.Between(roll, 50, 120)) return k.Press(1);
  if (k.dx < r.cDx && k.Between(k.dy, r.cDyLo, r.cDyHi) && k.Between(roll, 120, 170)) {
    return k.Press(2);
  }
  if (k.Reach() && k.Between(roll, 170, 220)) return k.Pick3(10);
  if (k.dx > 100 && k.Between(roll, 240, 330) && k.dy < r.farDy) return k.Pick3(30);
  return false;
}

// The flight owns the tick.
void Flight(Think& k) {
  CharacterBase& f = k.f;
  const int roll = f.cpuRoll = k.R(0, 1000);
  if (FlightAttacks(k, roll)) return;
  if (Dashes(k)) return;
  if (k.Draw(1000, 1)) {
    f.cpuPlan = 4;
    return;
  }
  // The bob: down, or up by half; down again far from the opponent.
  k.Down();
  if (k.Draw(100, 50)) k.Up();
  if (k.dy > 200) k.Down();
  Walk(f);
}

// The plan's own step; true when it acted (the tick ends).
bool PlanStep(Think& k) {
  CharacterBase& f = k.f;
  const uint16_t m = f.moveNumber;
  // Plans 6-11: dash in, then A, B or C out of the dash.
  const auto dashIn = [&](int next, int button, uint16_t attack) {
    if (f.cpuPlan == next - 1) {
      if (m < 50) return k.DashTap();
      if (m == M::Dash) return f.cpuPlan = next, true;
      return false;
    }
    if (m == M::Dash) return k.Press(button);
    if (m == attack) return f.cpuPlan = 0, true;
    return false;
  };
  if (!k.rules.dashPlansAttack && f.cpuPlan >= 6 && f.cpuPlan <= 12) {
    // Plans 6, 8, 10 only dash in, plan 12 only crouches into A.
    if (m >= 50 || f.cpuPlan % 2 != 0) return false;
    if (f.cpuPlan == 12) return k.Press(0, 1);
    return k.DashTap();
  }
  switch (f.cpuPlan) {
    case 6:
    case 7:
      return dashIn(7, 0, WM::DashA);
    case 8:
    case 9:
      return dashIn(9, 1, WM::DashB);
    case 10:
    case 11:
      return dashIn(11, 2, WM::DashC);
    case 12:
      if (m < 50) return k.Press(0, 1);
      if (m == WM::CrouchA) return f.cpuPlan = 0, true;
      return false;
    default:
      return false;
  }
}

// The last follow-up rows of 201, 202, 204 and 205: plan 1, then on a draw of 0
// of R(0, dashPlanSpan) a dash plan (8 from farther than `farFwd`, else 6). The tick ends,
// except after the other draw where `onOneGoesOn` says so.
bool DashPlanAfter(Think& k, double farFwd, bool onOneGoesOn) {
  k.f.cpuPlan = 1;
  if (k.R(0, k.rules.dashPlanSpan) != 0) return !onOneGoesOn;
  k.f.cpuPlan = k.dx > farFwd ? 8 : 6;
  return true;
}

// Follow-ups of a connected attack. False: no row held (the attacking turn
// goes on), true: the tick ends.
bool FollowUp(Think& k) {
  CharacterBase& f = k.f;
  const int roll = f.cpuRoll;
  const bool hit = f.attackResult == AttackResult::Hit;
  const bool up = k.OppAirborne();
  switch (f.moveNumber) {
    case WM::StandA:
      if (up && roll < 300) return k.Press(1, 0);
      if (k.dx < 50 && roll < 400) {
        k.Press(0);
        k.Level();
        if (f.attackResult == AttackResult::Guarded && k.Draw(100, 30)) k.Press(2), k.Down();
        return true;
      }
      if (k.dx < 125 && k.Between(roll, 399, 700)) return k.Press(1, 0);
      if (roll > 970) return k.PlanJump();
      if (roll > 699) {
        f.cpuPlan = 1;
        if (k.R(0, 2) == 0) f.cpuPlan = 6;
        if (k.R(0, 2) == 0) f.cpuPlan = 8;
        return true;
      }
      return false;
    case WM::CloseStandB:
      if (up && roll < 300 && hit) return k.Pick2(20);
      if (up && k.Between(roll, 299, 320) && k.Meter(1000)) return k.Pick3(120);
      if (up && k.Between(roll, 320, 600) && hit) return k.Toward(), k.Up(), true;
      if (roll < 200) return k.Press(2, 1);
      if (k.Between(roll, 200, 450) && k.dx < 90) return k.Press(1, 0);
      if (up && k.Between(roll, 450, 700)) return k.Press(2);
      if (roll > 900) return k.PlanJump();
      if (roll > 700) return DashPlanAfter(k, 80, true);
      return false;
    case WM::FarStandB:
      if (up && k.Between(roll, 299, 320)) return k.Command(10);
      if (up && k.Between(roll, 320, 600) && k.dx < 100) return k.Press(2);
      if (roll < 500 && hit && k.dx < 80) return k.Press(2, 0);
      if (roll > 700) return DashPlanAfter(k, 110, true);
      return false;
    case WM::StandC:
    case WM::CrouchC:
      if (up && roll < 300 && hit) return k.Command(20);
      if (up && k.Between(roll, 299, 305) && k.Full() && k.dx < 90 && hit) {
        return k.Command(132);
      }
      if (f.moveNumber == WM::CrouchC && up && k.Between(roll, 305, 350) && k.Meter(1000) && hit) {
        return k.Pick3(100);
      }
      if (k.Between(roll, 200, 350)) return k.Command(30);
      if (k.Between(roll, 350, 500)) return k.Pick3(10);
      if (k.Between(roll, 500, 600)) return k.Pick3(70);
      if (k.Between(roll, 670, 700)) return k.Press(3);  // the take-off into flight
      return false;
    case WM::CrouchA:
      if (up && roll < 300) return k.Press(1, 1);
      if (k.dx < 50 && roll < 400) {
        k.Press(0);
        k.Level();
        if (f.attackResult == AttackResult::Guarded && k.Draw(100, 20)) k.Press(2), k.Down();
        return true;
      }
      if (k.dx < 135 && roll < 600) return k.Press(1, 0);
      if (roll > 950) return k.PlanJump();
      if (roll > 699) return DashPlanAfter(k, 110, false);
      return false;
    case WM::CrouchB:
      if (up && k.Between(roll, 320, 600) && k.dx < 100) return k.Press(2);
      if (roll < 100) return k.Press(2, 1);
      if (k.Between(roll, 100, 300) && k.dx < 100) return k.Press(1, 0);
      if (up && k.Between(roll, 300, 600)) return k.Press(2);
      if (roll > 900) return k.PlanJump();
      if (roll > 700) return DashPlanAfter(k, 110, false);
      return false;
    case WM::AirA:
      if (up && roll < 300) return k.Press(1);
      if (k.dx < 60 && roll < 400) return k.Press(0);
      if (k.dx < 125 && k.Between(roll, 399, 700)) return k.Press(2, 0);
      if (roll > 699) {
        f.cpuPlan = 1;
        if (k.R(0, 4) == 0) f.cpuPlan = 3;
        return true;
      }
      return false;
    case WM::AirB:
      if (k.Between(roll, 20, 60) && hit && up) return k.Command(10);
      if (k.Between(roll, 80, 300)) return k.Press(2);
      if (roll > 950) return k.Stray(), true;
      if (roll > 649) return f.cpuPlan = 3, true;
      return false;
    case WM::AirC:
      if (roll > 950) return k.Stray(), true;
      if (roll > 649) return f.cpuPlan = 3, true;
      return false;
    case WM::DashB:
      if (up && roll < 300 && hit) return k.Pick2(20);
      if (k.Between(roll, 200, 220) && k.dx < 90 && hit && k.Meter(1000)) return k.Pick3(120);
      if (k.Between(roll, 350, 400) && k.BoostOver500()) return k.Command(52);
      if (roll > 649 && k.R(0, 2) == 0) f.cpuPlan = k.dx > 110 ? 8 : 12;
      return false;  // the attacking turn follows
    case WM::DashC:
      if (up && roll < 300 && hit) return k.Command(10);
      if (up && k.Between(roll, 299, 320) && k.Meter(1000) && k.dx < 90) return k.Pick3(120);
      if (k.Between(roll, 0, 200) && hit) return k.Command(10);
      if (k.Between(roll, 200, 250)) return k.Pick3(30);
      if (k.Between(roll, 350, 400) && k.BoostOver500()) return k.Command(52);
      // 95, 40 and 41 start nothing: the rows only end the tick.
      if (k.Between(roll, 400, 430) && hit && k.Full()) return k.Command(95);
      if (k.Between(roll, 430, 540) && !hit) return k.Command(k.dx > 120 ? 41 : 40);
      if (roll > 910 && hit) return k.PlanJump();
      if (roll > 649) return f.cpuPlan = 1, true;
      return false;
    default:
      return false;
  }
}

// The attacking turn; true when a row held.
bool AttackingTurn(Think& k) {
  CharacterBase& f = k.f;
  const CharacterBase& o = k.opp;
  const int roll = f.cpuRoll;
  const double fwd = k.dx;
  if (k.Grounded() && o.y == 0 && o.moveNumber != M::Down) {
    const bool attacking = o.moveNumber > 199;
    if (fwd < 40 && roll < 5) return k.Press(2), k.Away(), k.Level(), true;
    if (fwd < 50 && roll < 20) return k.Press(0, 1);
    if (fwd < 75 && roll < 25) return k.Press(0, 0);
    if (fwd < 120 && k.Between(roll, 30, 60)) return k.Press(1, 1);
    if ((fwd < 80 && k.Between(roll, 40, 52)) ||
        (k.Between(fwd, 90, 150) && k.Between(roll, 52, 80))) {
      return k.Press(1, 0);
    }
    if (k.Between(fwd, 80, 120) && k.Between(roll, 80, 85)) return f.cpuPlan = 8, true;
    if (k.Between(fwd, 70, 120) && k.Between(roll, 90, 120)) return f.cpuPlan = 8, true;
    if (k.Between(fwd, 70, 160) && k.Between(roll, 120, 130)) return k.Press(2, 1);
    if (k.Between(fwd, 70, 100) && k.Between(roll, 130, 145)) return k.Press(2, 0);
    if (k.Between(fwd, 100, 140) && k.Between(roll, 145, 152)) return f.cpuPlan = 10, true;
    if (fwd < 70 && k.Between(roll, 145, 185) && k.BoostOver500() && attacking) {
      return k.Command(20);
    }
    if (k.Between(fwd, 40, 100) && k.Between(roll, 185, 190) && k.Full() && attacking) {
      return k.Command(132);
    }
    if (fwd > 120 && k.Between(roll, 190, 200) && k.Full() && attacking) return k.Command(112);
    if (fwd > 200 && k.Between(roll, 170, 190)) return k.Pick3(10);
    if (fwd > 180 && k.Between(roll, 190, 200)) return k.Command(70);
    if (fwd > 180 && k.Between(roll, 200, 210)) return k.Command(71);
    if (k.Between(fwd, 80, 120) && k.Between(roll, 210, 220)) return k.Command(30);
    if (k.Between(fwd, 140, 180) && k.Between(roll, 230, 240)) return k.Command(31);
    if ((k.BoostOver500() || f.boostActive == 1) && k.Between(roll, 240, 245)) return k.Command(32);
    if (fwd > 140 && k.Between(roll, 250, 260) && k.Meter(1000)) return k.Pick3(120);
  }
  if (k.Grounded() && o.y < 0) {
    if (o.vy < 0) {  // rising
      if (fwd < 80 && k.dy < 120 && roll < 10) return k.Up(), k.Away(), true;
      if (k.Between(fwd, 50, 150) && roll < 40 && k.Full()) return k.Command(132);
    } else if (o.vy > 0) {  // falling
      if (fwd < 90 && k.dy < 140 && roll < 30) return k.Command(22);
      if (k.Between(fwd, 30, 80) && k.Between(k.dy, 100, 140) && k.Between(roll, 30, 65)) {
        return k.Press(1, 0);
      }
      if (k.Between(fwd, 100, 140) && k.Between(k.dy, 100, 140) && k.Between(roll, 60, 80)) {
        return k.Press(1, 0);
      }
      if (k.Between(fwd, 30, 160) && k.Between(roll, 80, 110) && o.y < -50 && k.Full()) {
        return k.Command(132);
      }
    }
  }
  if (f.y < 0 && f.cpuPlan != 3) {
    if (fwd < 110 && k.dy < 100 && roll < 50) return k.Press(0);
    if (k.Between(fwd, 50, 100) && k.dy < 100 && k.Between(roll, 50, 120)) return k.Press(1);
    if (fwd < 90 && k.Between(k.dy, 100, 180) && k.Between(roll, 120, 170)) return k.Press(2);
    if (k.Reach() && k.dy < 90 && k.Between(roll, 170, 220)) return k.Pick3(10);
    if (fwd > 100 && k.Between(roll, 240, 330) && k.Between(fwd, k.dy - 40, k.dy + 40)) {
      return k.Pick3(30);
    }
  }
  return false;
}

// Rare moves of the idle player; true when the tick ends.
bool Idle(Think& k) {
  CharacterBase& f = k.f;
  if (k.Draw(1000, 1)) return f.cpuPlan = 4, true;
  if (!k.Draw(100, 2)) return false;
  f.cpuPlan = k.Chance(8) ? 3 : 0;
  if (k.dx > 180 && k.Grounded() && k.Draw(100, 2)) {
    f.inputX = 0;
    k.Up();
    return true;
  }
  if (k.Between(k.dx, 140, 170) && k.Grounded() && k.opp.moveNumber < 50) {
    k.Toward();
    k.Up();
    return true;
  }
  return false;
}

}  // namespace

void woldane::CpuThink(CharacterBase& f, bool flying, const CpuRules& rules) {
  const cpu::Frame frame = cpu::CommonFrame(f, rules.frame);
  if (frame.ended) return;
  Think k{cpu::Context::Of(f, frame), rules};
  const uint16_t moveNumber = f.moveNumber;
  if (cpu::InJustGuardCounterWindow(f) && EarlyJustGuard(k)) return;
  if ((moveNumber == M::JustGuardStand || moveNumber == M::JustGuardCrouch) &&
      GroundJustGuard(k)) {
    return;
  }
  if (moveNumber == M::JustGuardAir && frame_steps::FirstTickOf(f, 1) && AirJustGuard(k)) {
    return;
  }
  if (OpponentJustGuarded(k)) return;
  if (k.BoostCancelChance() &&
      (moveNumber == WM::Quake || moveNumber == 260 || moveNumber == WM::QuakeBoost ||
       moveNumber == WM::Leap)) {
    f.command = 52;
    return;
  }
  if (flying) return Flight(k);
  // The shared upkeep ends plan 2 whatever wasJustGuarded says: the common
  // frame has already taken plan 2 with wasJustGuarded 1.
  if (cpu::PlanUpkeep(f, {.airDashEndsJumpPlan = rules.jumpPlanEndsInAirDash})) return;
  if (PlanStep(k)) return;
  if (cpu::FollowUpRoll(f) && FollowUp(k)) return;
  if (cpu::NeutralRoll(f) && AttackingTurn(k)) return;
  if (Dashes(k)) return;
  if (Idle(k)) return;
  Walk(f);
}

void WoldaneCharacter::CpuThink() {
  woldane::CpuRules rules;
  rules.dashPlansAttack = true;
  rules.jumpPlanEndsInAirDash = true;
  rules.dashPlanSpan = 2;
  woldane::CpuThink(*this, flightTimer > 0, rules);
}
