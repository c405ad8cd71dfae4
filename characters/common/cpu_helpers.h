#pragma once
// Shared pieces of the computer opponents: the common frame every class's
// CpuThink begins with, and the helpers of its own steps. The order of the
// random draws is part of the replay format, so every helper here draws
// exactly the numbers it documents, in that order.
//
// A computer player that another class reuses is a free function of a
// CharacterBase& that touches only base fields (see docs/architecture.md).
#include <cstdint>

#include "core/character_base.h"

namespace cpu {

// One replay-recorded draw lo..hi-1.
inline int R(CharacterBase& f, int lo, int hi) { return f.Random(lo, hi); }

// Chance k: draws R(0, 100) and succeeds when k * cpuLevel exceeds it.
bool Chance(CharacterBase& f, double k);

// Distances as the opponents use them: dx along facing (negative when the
// opponent is behind), dy = |y - opponent y|, h = y - opponent y.
double Dx(const CharacterBase& f);
double Dy(const CharacterBase& f);
double H(const CharacterBase& f);

// The first thing every opponent does each tick: command = 99, the walking
// timers count down, stick and buttons released, backInputTimer = 0.
void ResetInput(CharacterBase& f);

// Just-guard arming: three draws, always made, each setting
// backInputTimer = 60 when it succeeds.
struct ArmRule {
  double base = 25;  // 1: R(0,1000) < base lvl + ...
  double airborne = 30;  // ... + airborne lvl while airborne
  double plan3 = 400;  // ... + this while cpuPlan = 3
  double inAirJustGuard = 300;  // ... + this while in 170
  double guard = 8;  // 2: R(0,2000) < guard lvl * (throwProtection ? 5 : 1) *
  double guardingFactor = 3;  //    (150..156 ? guardingFactor : 1)
  double attacking = 40;  // 3: R(0,1000) < attacking lvl while moveNumber > 199
};
void ArmJustGuard(CharacterBase& f, const ArmRule& rule = {});

// The walking step: a running timer walks (shortened to `edgeTimer` at a
// stage limit); else new timers are drawn.
struct WalkRule {
  int backChance = 40;  // R(0,100) < this and dx < backRange: back timer
  double backRange = 60;
  int forwardChance = 80;  // R(0,100) < this: forward timer, else back
  int timerSpan = 200;  // timers R(0, span) + base
  int timerBase = 30;
  int backBase = 30;  // the base of the first, conditional back timer
  int edgeTimer = 15;
};
void WalkStep(CharacterBase& f, const WalkRule& rule = {});

// What every computer player does first each tick, in this order:
// ResetInput; the three just-guard draws; a wait for the opponent's reply to
// a just guard (wasJustGuarded 1 in plan 2); nothing while the opponent gets up; fwd and
// vert; the first tick of a hit reaction or guard (plan 3 by chance 8, a
// stick direction, then button D by R(0, 320) < fwd - pelm first draws an
// unused R(0, 240) - and no D against a close attack in its first frames);
// nothing in a jump still on the ground; nothing while the fighter's own
// 264 has hits left against an opponent in 50..149.
struct FrameRule {
  ArmRule arm;
  bool reactionDrawsTwice = false;  // pelm: R(0, 240), then R(0, 320)
  bool waitsIn264 = true;  // nothing while its own 264 has hits left
};
struct Frame {
  bool ended;  // the tick ends here: the class adds nothing
  double fwd;  // (opponent x - x) x facing
  double vert;  // |y - opponent y|
};
Frame CommonFrame(CharacterBase& f, const FrameRule& rule = {});

// The roll of the follow-up rules: chance 25 once the own attack connected
// (attackResult 2 or more) out of hitstop, then, with no plan 1 or 2,
// cpuRoll = R(0, 1000). False when no roll was made.
bool FollowUpRoll(CharacterBase& f);
// The roll of the free rules: chance 25, then cpuRoll = R(0, 1000). False
// when the chance failed.
bool NeutralRoll(CharacterBase& f);
// The roll of the replies to an opponent in a just guard (168..170), on the
// ground or in the air: chance 15, then, outside plan 2 while the opponent
// freezes nothing, cpuRoll = R(0, 100). False when no roll was made.
bool JustGuardReplyRoll(CharacterBase& f);

// The window of the counters out of a standing just guard: the fighter's
// own 168 in its first 6 frames.
inline bool InJustGuardCounterWindow(const CharacterBase& f) {
  return f.moveNumber == MoveNumber::JustGuardStand && f.frameTimer < 6;
}
// The opponent's attack is spent: on the ground with no hits left.
inline bool AttackSpent(const CharacterBase& opp) { return opp.y == 0 && opp.hitsRemaining == 0; }
// A spent attack the counters answer: below 250, but no standing or
// crouching A (200, 204).
inline bool CounterableAttackSpent(const CharacterBase& opp) {
  const uint16_t om = opp.moveNumber;
  return om != 200 && om != 204 && om < 250 && AttackSpent(opp);
}

// command = the double tap toward the facing direction (1 facing right).
inline int16_t TapForward(const CharacterBase& f) { return f.facing == 1 ? 1 : 0; }

// What a class's own steps work with: the fighter, its opponent, the
// distances of the common frame, and the small steps its rules are made of,
// written as a player would. The writes return true, so that a rule that
// acts ends the call with them (`return Press(kA, 1);`).
struct Context {
  CharacterBase& f;
  const CharacterBase& opp;
  double dx;  // Frame::fwd
  double dy;  // Frame::vert
  double h;  // y - opponent y

  // The context of `f` after a common frame that went on.
  static Context Of(CharacterBase& f, const Frame& frame) {
    return {f, *f.Opponent(), frame.fwd, frame.vert, H(f)};
  }

  bool Chance(double k) { return cpu::Chance(f, k); }
  int R(int lo, int hi) { return cpu::R(f, lo, hi); }
  bool OneIn(int n) { return R(0, n) == 0; }
  bool Press(int button) {
    f.buttonPressed[button] = 1;
    return true;
  }
  // Presses `button` with the stick's vertical at `y`.
  bool Press(int button, int8_t y) {
    f.inputY = y;
    return Press(button);
  }
  void Down() { f.inputY = 1; }
  void Up() { f.inputY = -1; }
  bool Command(int code) {
    f.command = static_cast<int16_t>(code);
    return true;
  }
  // The forward double tap: a dash on the ground, an air dash in a jump.
  bool DashTap() { return Command(TapForward()); }
  bool Jump(int8_t x) {
    Up();
    f.inputX = x;
    return true;
  }
  bool Plan(int32_t plan) {
    f.cpuPlan = plan;
    return true;
  }
  // Plan 4 with up held and left, neutral or right: one draw, R(0, 2) - 1.
  bool PlanJump() {
    f.cpuPlan = 4;
    return Jump(static_cast<int8_t>(R(0, 2) - 1));
  }
  bool Grounded() const { return f.y == 0; }
  bool Airborne() const { return f.y < 0; }
  bool OppAirborne() const { return opp.y < 0; }
  bool BoostOver500() const { return f.boostGauge > 500; }
  bool BoostReady() const { return f.boostGauge > 500 || f.boostActive > 0; }
  bool Meter(int m) const { return f.superMeter >= m; }
  int16_t TapForward() const { return cpu::TapForward(f); }
  // The entry of a boost cancel: boost at hand, chance 8 and the opponent
  // guarding (150..156).
  bool BoostCancelChance() {
    return BoostReady() && Chance(8) && opp.moveNumber >= MoveNumber::StandGuardLight &&
           opp.moveNumber <= MoveNumber::AirGuard;
  }
  // lo < v < hi, the tables' ranges.
  static bool Between(double v, double lo, double hi) { return v > lo && v < hi; }
};

// The neutral stage of gorvane's opponent and those on its stages: the
// NeutralRoll; then the rules' GroundNeutral(roll) with both on the ground
// (the opponent not lying in 99), their AntiAir(roll) when the opponent is
// airborne or the ground rules all failed, or their AirNeutral(roll) in the
// air outside plan 3. True when a rule ends the tick.
template <typename Rules>
bool NeutralStage(Rules& c) {
  if (!NeutralRoll(c.f)) return false;
  const int r = c.f.cpuRoll;
  bool antiAir = c.Grounded() && c.OppAirborne();
  if (c.Grounded() && c.opp.y == 0 && c.opp.moveNumber != MoveNumber::Down) {
    if (c.GroundNeutral(r)) return true;
    antiAir = true;  // its rules follow when none of these took
  }
  if (antiAir) return c.AntiAir(r);
  if (c.Airborne() && c.f.cpuPlan != 3) return c.AirNeutral(r);
  return false;
}

// Where a class moves its plans on once the move a plan asks for has begun
// (rivosh and seldrin; the others keep theirs until the upkeep ends them):
// 4 ends in the air dash, 5 in the dash, the dash plans 6..16 become 7..17
// in the dash, 7/9/11 end in dashA + 0..2, 13/15/17 in dashDownA + 0..2, 20
// in crouchA.
struct PlanMoves {
  uint16_t dashA = 0;
  uint16_t dashDownA = 0;
  uint16_t crouchA = 0;
};

// The plan upkeep every computer player runs after its replies to just
// guards, in this order: every plan ends in a hit reaction, guard or forward
// air recovery (50..157); plan 1 ends once the fighter is out of its attack
// (below 200); plan 2 ends and with it the tick; with rule.movesOn the plans
// move on as rule.moves says; plan 4 holds up with left, neutral or right
// (one draw, R(0, 2) - 1) and, while a jump (4..6) runs, gives the forward
// double tap with the stick released instead, ending the tick; with
// rule.airDashEndsJumpPlan, plan 4 also ends, the stick released and the
// tick with it, once the air dash (165) runs. True when the tick ends.
struct PlanRule {
  bool airDashEndsJumpPlan = false;
  bool movesOn = false;
  PlanMoves moves = {};
};
bool PlanUpkeep(CharacterBase& f, const PlanRule& rule = {});

// What the dash plans do while the fighter is free (below 50) or in its
// dash, after the upkeep: 5, 6, 8, 10, 12, 14 and 16 tap forward; in the
// dash 7, 9 and 11 press A, B or C, and 13, 15 and 17 the same with down;
// 20 presses A with down. No draws. True when it acted (the tick ends).
bool PlanStep(CharacterBase& f);

// The first tick of frame 1 of the fighter's own air just guard (170), with
// h = y - opponent y: chance 5 plan 3; by the heights, each by chance 5, A
// (0 < h < 40, fwd < 80), B (-30 < h < 0, fwd < 100), C (-80 < h < 30,
// vert > 30, fwd < 100); then within 50 high and 100 ahead by chance 2 (and
// a boostGauge above 500 when `needsBoost`) `command`. True when the tick ends.
bool AirJustGuardReply(CharacterBase& f, double fwd, double vert, int16_t command,
                       bool needsBoost);

// The replies to an opponent in a just guard after JustGuardReplyRoll. On
// the ground, with boostGauge above 500: below 4 `below4`, below 10
// `below10`, below 13 `below13`; 13..16 with 1000 meter `superBase` +
// R(0, 2). In the air: below 20 plan 2, below 22 within 100 px `air`.
// True when a reply ends the tick.
struct JustGuardReplies {
  int16_t below4 = 32;
  int16_t below10 = 20;
  int16_t below13 = 22;
  int16_t superBase = 120;
  int16_t air = 22;
};
bool ReplyToJustGuard(CharacterBase& f, double fwd, const JustGuardReplies& replies);

// Plans 5 and 6, after PlanUpkeep: plan 5 becomes 6 once the fighter is in a
// free move, plan 6 presses B once it falls and ends; each ends the tick
// where it acts (true).
bool FallPlans(CharacterBase& f);

// The dash in: in a free move on the ground against an opponent guarding
// (150..155) or in a ground hit (50..58), by chance 1 the double tap forward
// within 100 px; the tick ends once the chance passed (true).
bool DashIn(CharacterBase& f, double fwd);

// Jumps now and then: R(0, 1000) below 2 plan 4 (ends); R(0, 100) below 2:
// plan 3 by chance 8, else 0, then on the ground up when beyond 240 or
// within 80 (each by R(0, 100) below 2), up and forward between 100 and 140.
// True when the tick ends.
bool JumpSteps(CharacterBase& f, double fwd);

}  // namespace cpu
