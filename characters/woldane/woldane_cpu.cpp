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

// One tick's view and writes, as the tables name them.
struct Think {
  CharacterBase& f;
  const CharacterBase& opp;
  double fwd;
  double vert;
  double dy;  // y - opponent y: negative while this fighter is higher
  const woldane::CpuRules& rules;

  int R(int lo, int hi) { return f.Random(lo, hi); }
  bool Chance(double n) { return cpu::Chance(f, n); }
  bool Draw(int m, int k) { return R(0, m) < k; }
  // Random(0, 320) below fwd - 100: never at 100 or less.
  bool Reach() { return R(0, 320) < fwd - 100; }
  bool OppAirborne() const { return opp.y < 0; }
  bool Grounded() const { return f.y == 0; }

  void Press(int b) { f.buttonPressed[b] = 1; }
  void Down() { f.inputY = 1; }
  void Up() { f.inputY = -1; }
  void Level() { f.inputY = 0; }
  void Toward() { f.inputX = f.facing; }
  void Away() { f.inputX = static_cast<int8_t>(-f.facing); }
  void Stray() { f.inputX = static_cast<int8_t>(R(0, 2) - 1); }
  void Command(int c) { f.command = static_cast<int16_t>(c); }
  void Pick2(int c) { Command(c + R(0, 2)); }
  void Pick3(int c) { Command(c + R(0, 3)); }
  void ForwardDash() { Command(cpu::TapForward(f)); }
  void BackDash() { Command(f.facing == 1 ? 0 : 1); }
  void Jump4() {
    f.cpuPlan = 4;
    Up();
    Stray();
  }
  bool Boost() const { return f.boostGauge > 500; }
  bool Full() const { return f.superMeter == 3000; }
  bool Meter() const { return f.superMeter >= 1000; }
};

bool Between(double lo, double v, double hi) { return lo < v && v < hi; }

// Step 9: counters in the first ticks of a standing just guard.
bool EarlyJustGuard(Think& k) {
  const CharacterBase& o = k.opp;
  const uint16_t om = o.moveNumber;
  if (om < 250 && om != 200 && om != 204 && o.y == 0 && o.hitsRemaining == 0) {
    if (k.fwd < 40 && k.Chance(3)) return k.Press(0), k.Down(), true;
    if (k.fwd < 60 && k.Chance(2)) return k.Press(0), k.Level(), true;
  }
  if ((om == 201 || om == 202 || om == 205) && o.y == 0 && o.hitsRemaining == 0) {
    if (Between(20, k.fwd, 60) && k.Chance(2)) {
      k.Press(1);
      k.Down();
      k.f.inputX = 0;
      return true;
    }
    if (Between(60, k.fwd, 80) && k.Chance(2)) return k.Down(), true;
  }
  return false;
}

// Step 10: counters from any just guard on the ground.
bool GroundJustGuard(Think& k) {
  if (k.fwd < 100) {
    if (k.Chance(3)) return k.Command(20), true;
    if (k.Chance(1) && k.Boost()) return k.Command(22), true;
    if (k.Chance(1) && k.Boost()) return k.Command(12), true;
    if (k.Chance(2) && k.fwd < 80 && k.Full()) return k.Command(112), true;
    if (k.Chance(1) && k.Full()) return k.Command(132), true;
  }
  if (k.fwd < 320) {
    if (k.Chance(3) && k.Boost()) return k.Command(32), true;
    if (k.Chance(1) && k.Full()) return k.Command(132), true;
  }
  return false;
}

// Step 11: the air just guard's first tick of frame 1.
bool AirJustGuard(Think& k) {
  if (k.Chance(5)) return k.f.cpuPlan = 3, true;
  if (Between(-40, k.dy, 0) && k.fwd < 80 && k.Chance(5)) return k.Press(0), true;
  if (Between(-100, k.dy, -50) && k.fwd < 100 && k.Chance(5)) return k.Press(1), true;
  if (Between(-100, k.dy, -50) && k.fwd < 120 && k.Chance(5)) {
    k.Press(2);
    k.Level();
    k.Toward();
    return true;
  }
  if (k.Chance(2)) return k.Command(12), true;
  return false;
}

// Steps 12 and 13: the opponent just guarded.
bool OpponentJustGuarded(Think& k) {
  CharacterBase& f = k.f;
  const uint16_t om = k.opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  if (!k.Chance(15) || f.cpuPlan == 2 || k.opp.opponentFreeze != 0) return false;
  const int roll = f.cpuRoll = k.R(0, 100);
  if (k.Grounded()) {
    if (roll < 3 && k.Boost()) return k.Command(20), true;
    if (roll < 4 && k.Boost()) return k.Command(12), true;
    if (Between(12, roll, 17) && k.Full()) return k.Command(112), true;
    if (Between(17, roll, 30) && k.Full()) return k.Command(132), true;
    if (roll > 50) return f.cpuPlan = 2, true;
    return false;
  }
  if (roll < 3 && k.Boost()) return k.Command(22), true;
  if (Between(12, roll, 17) && k.Meter()) return k.Pick3(120), true;
  if (roll > 85) return f.cpuPlan = 2, true;
  return false;
}

// Step 20: dashes.
bool Dashes(Think& k) {
  CharacterBase& f = k.f;
  const uint16_t om = k.opp.moveNumber;
  if (f.moveNumber < 50 &&
      ((om >= M::StandGuardLight && om <= M::CrouchGuardHeavy) ||
       (om >= M::StandHitLight && om <= M::CrouchHitHeavy)) &&
      k.Grounded() && k.Chance(3)) {
    return k.ForwardDash(), true;
  }
  if (f.moveNumber < 50 && om < 50 && Between(60, k.fwd, 140) && k.Chance(2) &&
      Between(120, f.x, 520)) {
    return k.BackDash(), true;
  }
  return false;
}

// Step 22: walking away from a close opponent, or either way.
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

// Step 15: the flight owns the tick.
void Flight(Think& k) {
  CharacterBase& f = k.f;
  const int roll = f.cpuRoll = k.R(0, 1000);
  if (!k.OppAirborne()) {
    if (k.fwd < 110 && k.vert < 60 && roll < 50) return k.Press(0);
    if (Between(50, k.fwd, 100) && k.vert < 80 && Between(50, roll, 120)) return k.Press(1);
    if (k.fwd < 70 && Between(60, k.vert, 90) && Between(120, roll, 170)) return k.Press(2);
    if (k.Reach() && Between(170, roll, 220)) return k.Pick3(10);
    if (k.fwd > 100 && Between(240, roll, 330) && k.vert < 40) return k.Pick3(30);
  } else {
    if (k.fwd < 110 && k.vert < 100 && roll < 50) return k.Press(0);
    if (Between(50, k.fwd, 100) && k.vert < 100 && Between(50, roll, 120)) return k.Press(1);
    if (k.fwd < 90 && Between(100, k.vert, 180) && Between(120, roll, 170)) return k.Press(2);
    if (k.Reach() && Between(170, roll, 220)) return k.Pick3(10);
    if (k.fwd > 100 && Between(240, roll, 330) && k.vert < 60) return k.Pick3(30);
  }
  if (Dashes(k)) return;
  if (k.Draw(1000, 1)) {
    f.cpuPlan = 4;
    return;
  }
  // The bob: down, or up by half; down again far from the opponent.
  k.Down();
  if (k.Draw(100, 50)) k.Up();
  if (k.vert > 200) k.Down();
  Walk(f);
}

// Step 16: plan upkeep; true when the tick ends.
bool PlanUpkeep(CharacterBase& f) {
  const uint16_t m = f.moveNumber;
  if (f.cpuPlan > 0 && m >= M::FirstHitReaction && m <= M::AirRecoverForward) f.cpuPlan = 0;
  if (f.cpuPlan == 1 && m < M::FirstAttack) f.cpuPlan = 0;
  if (f.cpuPlan == 2 && f.wasJustGuarded != 1) {
    f.cpuPlan = 0;
    return true;
  }
  return false;
}

// Step 17: the plan's own step; true when it acted (the tick ends).
bool PlanStep(Think& k) {
  CharacterBase& f = k.f;
  const uint16_t m = f.moveNumber;
  // Plans 6-11: dash in, then A, B or C out of the dash.
  const auto dashIn = [&](int next, int button, uint16_t attack) {
    if (f.cpuPlan == next - 1) {
      if (m < 50) return k.ForwardDash(), true;
      if (m == M::Dash) return f.cpuPlan = next, true;
      return false;
    }
    if (m == M::Dash) return k.Press(button), true;
    if (m == attack) return f.cpuPlan = 0, true;
    return false;
  };
  if (!k.rules.dashPlansAttack && f.cpuPlan >= 6 && f.cpuPlan <= 12) {
    // Plans 6, 8, 10 only dash in, plan 12 only crouches into A.
    if (m >= 50 || f.cpuPlan % 2 != 0) return false;
    if (f.cpuPlan == 12) return k.Press(0), k.Down(), true;
    return k.ForwardDash(), true;
  }
  switch (f.cpuPlan) {
    case 4:
      k.Up();
      k.Stray();
      if (m >= M::JumpUp && m <= M::JumpBack) {
        k.ForwardDash();
        f.inputX = f.inputY = 0;
        return true;
      }
      if (k.rules.jumpPlanEndsInAirDash && m == M::AirDash) {
        f.cpuPlan = 0;
        f.inputX = f.inputY = 0;
        return true;
      }
      return false;  // on the ground the stick jumps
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
      if (m < 50) return k.Press(0), k.Down(), true;
      if (m == WM::CrouchA) return f.cpuPlan = 0, true;
      return false;
    default:
      return false;
  }
}

// Step 18's last rows of 201, 202, 204 and 205: plan 1, then on a draw of 0
// of R(0, dashPlanSpan) a dash plan (8 from farther than `farFwd`, else 6). The tick ends,
// except after the other draw where `onOneGoesOn` says so.
bool DashPlanAfter(Think& k, double farFwd, bool onOneGoesOn) {
  k.f.cpuPlan = 1;
  if (k.R(0, k.rules.dashPlanSpan) != 0) return !onOneGoesOn;
  k.f.cpuPlan = k.fwd > farFwd ? 8 : 6;
  return true;
}

// Step 18: follow-ups of a connected attack. 0: no row held (go on with
// step 19), 1: the tick ends.
bool FollowUp(Think& k) {
  CharacterBase& f = k.f;
  const int roll = f.cpuRoll = k.R(0, 1000);
  const bool hit = f.attackResult == AttackResult::Hit;
  const bool up = k.OppAirborne();
  switch (f.moveNumber) {
    case WM::StandA:
      if (up && roll < 300) return k.Press(1), k.Level(), true;
      if (k.fwd < 50 && roll < 400) {
        k.Press(0);
        k.Level();
        if (f.attackResult == AttackResult::Guarded && k.Draw(100, 30)) k.Press(2), k.Down();
        return true;
      }
      if (k.fwd < 125 && Between(399, roll, 700)) return k.Press(1), k.Level(), true;
      if (roll > 970) return k.Jump4(), true;
      if (roll > 699) {
        f.cpuPlan = 1;
        if (k.R(0, 2) == 0) f.cpuPlan = 6;
        if (k.R(0, 2) == 0) f.cpuPlan = 8;
        return true;
      }
      return false;
    case WM::CloseStandB:
      if (up && roll < 300 && hit) return k.Pick2(20), true;
      if (up && Between(299, roll, 320) && k.Meter()) return k.Pick3(120), true;
      if (up && Between(320, roll, 600) && hit) return k.Toward(), k.Up(), true;
      if (roll < 200) return k.Press(2), k.Down(), true;
      if (Between(200, roll, 450) && k.fwd < 90) return k.Press(1), k.Level(), true;
      if (up && Between(450, roll, 700)) return k.Press(2), true;
      if (roll > 900) return k.Jump4(), true;
      if (roll > 700) return DashPlanAfter(k, 80, true);
      return false;
    case WM::FarStandB:
      if (up && Between(299, roll, 320)) return k.Command(10), true;
      if (up && Between(320, roll, 600) && k.fwd < 100) return k.Press(2), true;
      if (roll < 500 && hit && k.fwd < 80) return k.Press(2), k.Level(), true;
      if (roll > 700) return DashPlanAfter(k, 110, true);
      return false;
    case WM::StandC:
    case WM::CrouchC:
      if (up && roll < 300 && hit) return k.Command(20), true;
      if (up && Between(299, roll, 305) && k.Full() && k.fwd < 90 && hit) {
        return k.Command(132), true;
      }
      if (f.moveNumber == WM::CrouchC && up && Between(305, roll, 350) && k.Meter() && hit) {
        return k.Pick3(100), true;
      }
      if (Between(200, roll, 350)) return k.Command(30), true;
      if (Between(350, roll, 500)) return k.Pick3(10), true;
      if (Between(500, roll, 600)) return k.Pick3(70), true;
      if (Between(670, roll, 700)) return k.Press(3), true;  // the take-off into flight
      return false;
    case WM::CrouchA:
      if (up && roll < 300) return k.Press(1), k.Down(), true;
      if (k.fwd < 50 && roll < 400) {
        k.Press(0);
        k.Level();
        if (f.attackResult == AttackResult::Guarded && k.Draw(100, 20)) k.Press(2), k.Down();
        return true;
      }
      if (k.fwd < 135 && roll < 600) return k.Press(1), k.Level(), true;
      if (roll > 950) return k.Jump4(), true;
      if (roll > 699) return DashPlanAfter(k, 110, false);
      return false;
    case WM::CrouchB:
      if (up && Between(320, roll, 600) && k.fwd < 100) return k.Press(2), true;
      if (roll < 100) return k.Press(2), k.Down(), true;
      if (Between(100, roll, 300) && k.fwd < 100) return k.Press(1), k.Level(), true;
      if (up && Between(300, roll, 600)) return k.Press(2), true;
      if (roll > 900) return k.Jump4(), true;
      if (roll > 700) return DashPlanAfter(k, 110, false);
      return false;
    case WM::AirA:
      if (up && roll < 300) return k.Press(1), true;
      if (k.fwd < 60 && roll < 400) return k.Press(0), true;
      if (k.fwd < 125 && Between(399, roll, 700)) return k.Press(2), k.Level(), true;
      if (roll > 699) {
        f.cpuPlan = 1;
        if (k.R(0, 4) == 0) f.cpuPlan = 3;
        return true;
      }
      return false;
    case WM::AirB:
      if (Between(20, roll, 60) && hit && up) return k.Command(10), true;
      if (Between(80, roll, 300)) return k.Press(2), true;
      if (roll > 950) return k.Stray(), true;
      if (roll > 649) return f.cpuPlan = 3, true;
      return false;
    case WM::AirC:
      if (roll > 950) return k.Stray(), true;
      if (roll > 649) return f.cpuPlan = 3, true;
      return false;
    case WM::DashB:
      if (up && roll < 300 && hit) return k.Pick2(20), true;
      if (Between(200, roll, 220) && k.fwd < 90 && hit && k.Meter()) return k.Pick3(120), true;
      if (Between(350, roll, 400) && k.Boost()) return k.Command(52), true;
      if (roll > 649 && k.R(0, 2) == 0) f.cpuPlan = k.fwd > 110 ? 8 : 12;
      return false;  // the attacking turn follows
    case WM::DashC:
      if (up && roll < 300 && hit) return k.Command(10), true;
      if (up && Between(299, roll, 320) && k.Meter() && k.fwd < 90) return k.Pick3(120), true;
      if (Between(0, roll, 200) && hit) return k.Command(10), true;
      if (Between(200, roll, 250)) return k.Pick3(30), true;
      if (Between(350, roll, 400) && k.Boost()) return k.Command(52), true;
      // 95, 40 and 41 start nothing: the rows only end the tick.
      if (Between(400, roll, 430) && hit && k.Full()) return k.Command(95), true;
      if (Between(430, roll, 540) && !hit) return k.Command(k.fwd > 120 ? 41 : 40), true;
      if (roll > 910 && hit) return k.Jump4(), true;
      if (roll > 649) return f.cpuPlan = 1, true;
      return false;
    default:
      return false;
  }
}

// Step 19: the attacking turn; true when a row held.
bool AttackingTurn(Think& k) {
  CharacterBase& f = k.f;
  const CharacterBase& o = k.opp;
  const int roll = f.cpuRoll = k.R(0, 1000);
  const double fwd = k.fwd;
  if (k.Grounded() && o.y == 0 && o.moveNumber != M::Down) {
    const bool attacking = o.moveNumber > 199;
    if (fwd < 40 && roll < 5) return k.Press(2), k.Away(), k.Level(), true;
    if (fwd < 50 && roll < 20) return k.Press(0), k.Down(), true;
    if (fwd < 75 && roll < 25) return k.Press(0), k.Level(), true;
    if (fwd < 120 && Between(30, roll, 60)) return k.Press(1), k.Down(), true;
    if ((fwd < 80 && Between(40, roll, 52)) || (Between(90, fwd, 150) && Between(52, roll, 80))) {
      return k.Press(1), k.Level(), true;
    }
    if (Between(80, fwd, 120) && Between(80, roll, 85)) return f.cpuPlan = 8, true;
    if (Between(70, fwd, 120) && Between(90, roll, 120)) return f.cpuPlan = 8, true;
    if (Between(70, fwd, 160) && Between(120, roll, 130)) return k.Press(2), k.Down(), true;
    if (Between(70, fwd, 100) && Between(130, roll, 145)) return k.Press(2), k.Level(), true;
    if (Between(100, fwd, 140) && Between(145, roll, 152)) return f.cpuPlan = 10, true;
    if (fwd < 70 && Between(145, roll, 185) && k.Boost() && attacking) return k.Command(20), true;
    if (Between(40, fwd, 100) && Between(185, roll, 190) && k.Full() && attacking) {
      return k.Command(132), true;
    }
    if (fwd > 120 && Between(190, roll, 200) && k.Full() && attacking) return k.Command(112), true;
    if (fwd > 200 && Between(170, roll, 190)) return k.Pick3(10), true;
    if (fwd > 180 && Between(190, roll, 200)) return k.Command(70), true;
    if (fwd > 180 && Between(200, roll, 210)) return k.Command(71), true;
    if (Between(80, fwd, 120) && Between(210, roll, 220)) return k.Command(30), true;
    if (Between(140, fwd, 180) && Between(230, roll, 240)) return k.Command(31), true;
    if ((k.Boost() || f.boostActive == 1) && Between(240, roll, 245)) return k.Command(32), true;
    if (fwd > 140 && Between(250, roll, 260) && k.Meter()) return k.Pick3(120), true;
  }
  if (k.Grounded() && o.y < 0) {
    if (o.vy < 0) {  // rising
      if (fwd < 80 && k.vert < 120 && roll < 10) return k.Up(), k.Away(), true;
      if (Between(50, fwd, 150) && roll < 40 && k.Full()) return k.Command(132), true;
    } else if (o.vy > 0) {  // falling
      if (fwd < 90 && k.vert < 140 && roll < 30) return k.Command(22), true;
      if (Between(30, fwd, 80) && Between(100, k.vert, 140) && Between(30, roll, 65)) {
        return k.Press(1), k.Level(), true;
      }
      if (Between(100, fwd, 140) && Between(100, k.vert, 140) && Between(60, roll, 80)) {
        return k.Press(1), k.Level(), true;
      }
      if (Between(30, fwd, 160) && Between(80, roll, 110) && o.y < -50 && k.Full()) {
        return k.Command(132), true;
      }
    }
  }
  if (f.y < 0 && f.cpuPlan != 3) {
    if (fwd < 110 && k.vert < 100 && roll < 50) return k.Press(0), true;
    if (Between(50, fwd, 100) && k.vert < 100 && Between(50, roll, 120)) return k.Press(1), true;
    if (fwd < 90 && Between(100, k.vert, 180) && Between(120, roll, 170)) return k.Press(2), true;
    if (k.Reach() && k.vert < 90 && Between(170, roll, 220)) return k.Pick3(10), true;
    if (fwd > 100 && Between(240, roll, 330) && Between(k.vert - 40, fwd, k.vert + 40)) {
      return k.Pick3(30), true;
    }
  }
  return false;
}

// Step 21: rare moves of the idle player; true when the tick ends.
bool Idle(Think& k) {
  CharacterBase& f = k.f;
  if (k.Draw(1000, 1)) return f.cpuPlan = 4, true;
  if (!k.Draw(100, 2)) return false;
  f.cpuPlan = k.Chance(8) ? 3 : 0;
  if (k.fwd > 180 && k.Grounded() && k.Draw(100, 2)) {
    f.inputX = 0;
    k.Up();
    return true;
  }
  if (Between(140, k.fwd, 170) && k.Grounded() && k.opp.moveNumber < 50) {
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
  const CharacterBase& opp = *f.Opponent();
  Think k{f, opp, frame.fwd, frame.vert, f.y - opp.y, rules};
  const uint16_t moveNumber = f.moveNumber;
  if (moveNumber == M::JustGuardStand && f.frameTimer < 6 && EarlyJustGuard(k)) return;
  if ((moveNumber == M::JustGuardStand || moveNumber == M::JustGuardCrouch) &&
      GroundJustGuard(k)) {
    return;
  }
  if (moveNumber == M::JustGuardAir && frame_steps::FirstTickOf(f, 1) && AirJustGuard(k)) {
    return;
  }
  if (OpponentJustGuarded(k)) return;
  if ((f.boostGauge > 500 || f.boostActive) && k.Chance(8) && opp.moveNumber >= M::StandGuardLight &&
      opp.moveNumber <= M::AirGuard &&
      (moveNumber == WM::Quake || moveNumber == 260 || moveNumber == WM::QuakeBoost ||
       moveNumber == WM::Leap)) {
    f.command = 52;
    return;
  }
  if (flying) return Flight(k);
  if (PlanUpkeep(f)) return;
  if (PlanStep(k)) return;
  if (f.attackResult > 1 && f.hitstop == 0 && k.Chance(25) && f.cpuPlan != 1 && f.cpuPlan != 2 &&
      FollowUp(k)) {
    return;
  }
  if (k.Chance(25) && AttackingTurn(k)) return;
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
