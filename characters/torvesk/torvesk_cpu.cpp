// torvesk's computer opponent. The order of the Random draws is part of the
// replay format: every draw below is made exactly where it stands, and a
// draw behind a condition only when the condition before it holds.
#include "characters/common/cpu_helpers.h"
#include "characters/torvesk/torvesk.h"

namespace M = MoveNumber;
namespace TM = TorveskMove;

namespace {

// Default bounds far beyond a real distance, so a row that names no dLo, dHi, hLo or hHi passes
// those tests.
constexpr double kFar = 1e9;

// Conditions of a decision row besides its roll and distance bounds.
namespace Cond {
constexpr uint16_t OppAir = 1u << 0;
constexpr uint16_t Hit = 1u << 1;  // attackResult 3
constexpr uint16_t Guarded = 1u << 2;  // attackResult 2
constexpr uint16_t Boost = 1u << 3;  // boostGauge above 500
constexpr uint16_t Meter1000 = 1u << 4;
constexpr uint16_t Meter2000 = 1u << 5;
constexpr uint16_t OppReacting = 1u << 6;  // the opponent in 50..156
constexpr uint16_t OppHigher = 1u << 7;
// With d = 200 the row passes when the draw is below 130. At d = 70 or less it cannot pass, but
// the draw is still made.
constexpr uint16_t Draw320 = 1u << 8;  // d - 70 > r(320), drawn when the row is reached
}  // namespace Cond

// Rows store an action code instead of a function so that the tables stay constexpr data.
// Cpu::Apply gives each code its meaning and makes the draws that go with it.
enum class Act : uint8_t {
  Press,  // buttons and stick
  Command,  // command = arg
  CommandR2,  // command = arg + r(2)
  Command10Or12,  // r(arg) drawn; 12 with boost when it is 0, else 10
  Plan,  // plan = arg
  PlanJump,  // plan 4, up, a random step
  PlanDash,  // plan 6, or 8 when d > 110
  RandomStep,
  Plan1Or3,  // plan 1, then plan 3 when r(4) is 0
  PlanDashGoOn,  // when r(3) is 0 PlanDash; the call goes on with the free decisions
};
// Keep leaves the stick value that stood before the row, which is not the same as Neutral, where
// Apply writes 0.
enum class StickX : uint8_t { Keep, Forward, Back };
enum class StickY : uint8_t { Keep, Neutral, Down, Up };
constexpr uint8_t kA = 1, kB = 2, kC = 4;

// One row of a decision table: the roll (0..999) in lo..hi (hiBoost with
// boost or active, when set), lo < d < hi and lo < h < hi, the conditions,
// then the action.
struct Rule {
  // Both roll ends are inclusive, while the distance and height bounds are strict: a row with dHi
  // = 40 fails at exactly 40 and the search goes on to the next row.
  int16_t lo = 0;
  int16_t hi = 999;
  // -1 means unset, since Holds takes hiBoost only from 0 up. It replaces hi, so it can widen a
  // row's share of the rolls but leaves lo alone.
  int16_t hiBoost = -1;
  double dLo = -kFar;
  double dHi = kFar;
  double hLo = -kFar;
  double hHi = kFar;
  uint16_t cond = 0;
  Act act = Act::Press;
  int16_t arg = 0;
  uint8_t press = 0;
  StickX x = StickX::Keep;
  StickY y = StickY::Keep;
  // The extra draw is made only when this is above 0 and the attack was guarded. Setting it on
  // another row therefore adds a draw and shifts the ones after it.
  int8_t alsoC = 0;  // also C with down when guarded and r(100) < alsoC
};

using X = StickX;
using Y = StickY;

// --- follow-ups of a connected attack, by the move that connected ---

constexpr Rule kAfterStandA[] = {
    {.hi = 299, .cond = Cond::OppAir, .press = kB, .y = Y::Neutral},
    {.hi = 399, .dHi = 40, .press = kA, .y = Y::Down},
    {.hi = 399, .dHi = 50, .press = kA, .y = Y::Neutral, .alsoC = 30},
    {.lo = 400, .hi = 699, .dHi = 125, .press = kB, .y = Y::Neutral},
    {.lo = 401, .hi = 439, .cond = Cond::Guarded, .press = kB, .x = X::Forward, .y = Y::Neutral},
    {.lo = 951, .act = Act::PlanJump},
    {.lo = 700, .hi = 950, .act = Act::Plan, .arg = 6},
};
// The first row that holds wins, so overlapping ranges are fallbacks. Roll 100 gives command 20 or
// 21 after a hit on an airborne opponent, otherwise crouching C. Roll 200 against a grounded
// opponent matches no row, and thinking goes on to the later decisions.
constexpr Rule kAfterCloseB[] = {
    {.hi = 299, .cond = Cond::OppAir | Cond::Hit, .act = Act::CommandR2, .arg = 20},
    {.lo = 300, .hi = 319, .cond = Cond::OppAir, .act = Act::Command, .arg = 31},
    {.lo = 321, .hi = 599, .dHi = 100, .cond = Cond::OppAir, .press = kC},
    {.hi = 199, .press = kC, .y = Y::Down},
    {.lo = 201, .hi = 449, .dHi = 90, .press = kB, .y = Y::Neutral},
    {.lo = 451, .hi = 699, .cond = Cond::OppAir, .press = kC},
    {.lo = 921, .act = Act::PlanJump},
    {.lo = 701, .hi = 920, .act = Act::PlanDash},
};
// Rolls 680 to 700 match nothing and leave the tick to the later decisions. From 701 up no
// distance is asked for, because PlanDash itself picks its plan by distance.
constexpr Rule kAfterFarB[] = {
    {.hi = 299, .cond = Cond::OppAir | Cond::Hit, .act = Act::CommandR2, .arg = 20},
    {.lo = 300, .hi = 319, .cond = Cond::OppAir, .act = Act::Command, .arg = 31},
    {.lo = 321, .hi = 599, .dHi = 100, .cond = Cond::OppAir, .press = kC},
    {.hi = 499, .dHi = 80, .cond = Cond::Hit, .press = kC, .y = Y::Neutral},
    {.lo = 500, .hi = 549, .act = Act::Command10Or12, .arg = 2},
    {.lo = 550, .hi = 679, .act = Act::CommandR2, .arg = 30},
    {.lo = 951, .act = Act::PlanJump},
    {.lo = 701, .hi = 950, .act = Act::PlanDash},
};
// The jump row needs a hit and stands before the wider plan row. Roll 930 plans a jump after a hit
// but takes plan 1 after a guard; with the two rows swapped the jump would never be reached.
constexpr Rule kAfterStandC[] = {
    {.hi = 299, .cond = Cond::OppAir | Cond::Hit, .act = Act::CommandR2, .arg = 20},
    {.lo = 300, .hi = 319, .cond = Cond::OppAir, .act = Act::Command, .arg = 31},
    {.lo = 1, .hi = 199, .act = Act::Command10Or12, .arg = 3},
    {.lo = 201, .hi = 249, .dHi = 90, .cond = Cond::Hit, .act = Act::Command, .arg = 20},
    {.lo = 251, .hi = 349, .dHi = 120, .cond = Cond::Boost, .act = Act::Command, .arg = 72},
    {.lo = 351, .hi = 399, .cond = Cond::Boost, .act = Act::Command, .arg = 52},
    {.lo = 401, .hi = 429, .dHi = 90, .cond = Cond::Hit | Cond::Meter1000, .act = Act::CommandR2,
     .arg = 100},
    {.lo = 431, .hi = 539, .act = Act::CommandR2, .arg = 30},
    {.lo = 541, .hi = 569, .cond = Cond::Meter1000, .act = Act::CommandR2, .arg = 110},
    {.lo = 911, .cond = Cond::Hit, .act = Act::PlanJump},
    {.lo = 650, .act = Act::Plan, .arg = 1},
};
// The rows widen in reach: at roll 350 against a grounded opponent, d = 30 repeats crouching A, d
// = 45 gives standing A, d = 100 gives standing B, and d = 135 or more matches nothing.
constexpr Rule kAfterCrouchA[] = {
    {.hi = 299, .cond = Cond::OppAir, .press = kB, .y = Y::Down},
    {.hi = 399, .dHi = 40, .press = kA, .y = Y::Down},
    {.hi = 399, .dHi = 50, .press = kA, .y = Y::Neutral, .alsoC = 20},
    {.hi = 599, .dHi = 135, .press = kB, .y = Y::Neutral},
    {.lo = 951, .act = Act::PlanJump},
    {.lo = 700, .hi = 950, .act = Act::Plan, .arg = 5},
};
// The airborne rows come first because they share rolls with the ground rows. Roll 50 is command
// 20 or 21 on an airborne hit, else crouching C.
constexpr Rule kAfterCrouchB[] = {
    {.hi = 299, .cond = Cond::OppAir | Cond::Hit, .act = Act::CommandR2, .arg = 20},
    {.lo = 300, .hi = 319, .cond = Cond::OppAir, .act = Act::Command, .arg = 31},
    {.lo = 321, .hi = 599, .dHi = 100, .cond = Cond::OppAir, .press = kC},
    {.hi = 99, .press = kC, .y = Y::Down},
    {.lo = 101, .hi = 299, .dHi = 100, .press = kB, .y = Y::Neutral},
    {.lo = 301, .hi = 599, .cond = Cond::OppAir, .press = kC},
    {.lo = 901, .act = Act::PlanJump},
    {.lo = 701, .hi = 900, .act = Act::PlanDash},
};
// A row whose condition fails has no fallback here: roll 420 without a hit, or with less than 1000
// meter, leaves the choice to the later decisions. Roll 0 matches nothing either.
constexpr Rule kAfterCrouchC[] = {
    {.lo = 1, .hi = 149, .act = Act::Command10Or12, .arg = 3},
    {.lo = 151, .hi = 349, .dHi = 90, .cond = Cond::Hit, .act = Act::CommandR2, .arg = 20},
    {.lo = 351, .hi = 399, .cond = Cond::Boost, .act = Act::Command, .arg = 52},
    {.lo = 401, .hi = 449, .dHi = 90, .cond = Cond::Hit | Cond::Meter1000, .act = Act::CommandR2,
     .arg = 100},
    {.lo = 451, .hi = 639, .act = Act::CommandR2, .arg = 30},
    {.lo = 641, .hi = 699, .cond = Cond::Meter1000, .act = Act::CommandR2, .arg = 110},
    {.lo = 701, .act = Act::PlanDash},
};
// Plan 1 or 3 is set from roll 700 whatever the distance, so the draw inside Plan1Or3 depends on
// the roll alone.
constexpr Rule kAfterAirA[] = {
    {.hi = 299, .cond = Cond::OppAir, .press = kB},
    {.hi = 399, .dHi = 60, .press = kA},
    {.lo = 400, .hi = 699, .dHi = 125, .press = kC, .y = Y::Neutral},
    {.lo = 700, .act = Act::Plan1Or3},
};
// The commands need an airborne opponent. Against a grounded one rolls 0 to 80 match nothing, and
// C starts at 81.
constexpr Rule kAfterAirB[] = {
    {.hi = 19, .cond = Cond::Hit | Cond::OppAir, .act = Act::Command, .arg = 20},
    {.lo = 21, .hi = 59, .cond = Cond::Hit | Cond::OppAir, .act = Act::Command, .arg = 31},
    {.lo = 61, .hi = 79, .cond = Cond::Meter1000 | Cond::OppAir, .act = Act::CommandR2,
     .arg = 110},
    {.lo = 81, .hi = 299, .press = kC},
    {.lo = 951, .act = Act::RandomStep},
    {.lo = 650, .hi = 950, .act = Act::Plan, .arg = 3},
};
constexpr Rule kAfterAirC[] = {
    {.hi = 19, .cond = Cond::Hit | Cond::OppAir, .act = Act::Command, .arg = 20},
    {.lo = 21, .hi = 89, .cond = Cond::Hit | Cond::OppAir, .act = Act::Command, .arg = 31},
    {.lo = 951, .act = Act::RandomStep},
    {.lo = 650, .hi = 950, .act = Act::Plan, .arg = 3},
};
// Rolls up to 699 are offered to the command rows first, so the last row is reached from 700 up.
// Roll 710 gives command 110 or 111 with 1000 meter and otherwise falls to PlanDashGoOn.
constexpr Rule kAfterDashB[] = {
    {.hi = 299, .cond = Cond::OppAir | Cond::Hit, .act = Act::CommandR2, .arg = 20},
    {.lo = 300, .hi = 319, .cond = Cond::OppAir, .act = Act::Command, .arg = 31},
    {.lo = 1, .hi = 199, .act = Act::Command10Or12, .arg = 3},
    {.lo = 201, .hi = 249, .dHi = 90, .cond = Cond::Hit, .act = Act::Command, .arg = 20},
    {.lo = 251, .hi = 349, .dHi = 120, .cond = Cond::Boost, .act = Act::Command, .arg = 72},
    {.lo = 351, .hi = 399, .cond = Cond::Boost, .act = Act::Command, .arg = 52},
    {.lo = 401, .hi = 699, .act = Act::CommandR2, .arg = 30},
    {.lo = 701, .hi = 729, .cond = Cond::Meter1000, .act = Act::CommandR2, .arg = 110},
    {.lo = 650, .act = Act::PlanDashGoOn},
};

// A view that owns nothing. The rule arrays have static storage, so the pointer stays valid for
// the whole run.
struct Table {
  const Rule* rules;
  int count;
};
// The row count comes from the array's type, so adding a row to a table needs no second edit.
template <size_t N>
constexpr Table T(const Rule (&rules)[N]) {
  return {rules, static_cast<int>(N)};
}

// A move without follow-ups gets an empty table, on which Run returns None without touching the
// null pointer or making a draw.
Table FollowUpsOf(uint16_t move) {
  switch (move) {
    case TM::StandA: return T(kAfterStandA);
    case TM::CloseStandB: return T(kAfterCloseB);
    case TM::FarStandB: return T(kAfterFarB);
    case TM::StandC: return T(kAfterStandC);
    case TM::CrouchA: return T(kAfterCrouchA);
    case TM::CrouchB: return T(kAfterCrouchB);
    case TM::CrouchC: return T(kAfterCrouchC);
    case TM::AirA: return T(kAfterAirA);
    case TM::AirB: return T(kAfterAirB);
    case TM::AirC: return T(kAfterAirC);
    case TM::DashB: return T(kAfterDashB);
    default: return {nullptr, 0};
  }
}

// --- free decisions on a neutral roll, by situation ---

constexpr Rule kGroundVsGround[] = {
    {.hi = 4, .dHi = 40, .press = kC, .x = X::Back, .y = Y::Neutral},
    {.hi = 19, .dHi = 55, .press = kA, .y = Y::Down},
    {.hi = 29, .dHi = 70, .press = kA, .y = Y::Neutral},
    {.hi = 14, .dLo = 70, .dHi = 100, .press = kB, .y = Y::Down},
    {.hi = 19, .dHi = 120, .press = kB, .y = Y::Neutral},
    {.hi = 29, .dLo = 120, .act = Act::Plan, .arg = 8},
    {.lo = 38, .hi = 79, .dHi = 80, .cond = Cond::OppReacting, .press = kC, .y = Y::Down},
    {.hi = 36, .dLo = 60, .dHi = 90, .press = kC, .y = Y::Down},
    {.hi = 39, .dLo = 70, .dHi = 100, .press = kC, .y = Y::Neutral},
    {.lo = 41, .hi = 41, .dHi = 80, .act = Act::Command, .arg = 20},
    {.lo = 251, .hi = 251, .dLo = 180, .cond = Cond::Meter1000, .act = Act::CommandR2, .arg = 110},
};
// Rows 1 and 3 need h below 120, row 2 does not. At d = 70, h = 60, roll 8 jumps back, roll 12
// presses C and roll 16 gives command 21.
constexpr Rule kGroundVsRising[] = {
    {.hi = 9, .dHi = 80, .hHi = 120, .x = X::Back, .y = Y::Up},
    {.hi = 14, .dHi = 80, .press = kC, .y = Y::Neutral},
    {.hi = 16, .dHi = 80, .hHi = 120, .act = Act::Command, .arg = 21},
};
// The boosted limit takes rolls from the rows below. At d = 70, h = 60, roll 8 gives command 21
// with boost ready; without it the row ends at 5, the C row needs h above 90, and command 101
// follows if there is 2000 meter.
constexpr Rule kGroundVsFalling[] = {
    {.hi = 5, .hiBoost = 10, .dHi = 80, .hHi = 120, .act = Act::Command, .arg = 21},
    {.hi = 14, .dHi = 90, .hLo = 90, .hHi = 120, .press = kC, .y = Y::Neutral},
    {.hi = 16, .dHi = 120, .hHi = 100, .cond = Cond::Meter2000, .act = Act::Command, .arg = 101},
};
// The fourth row draws whenever the first three fail, even for a roll outside 271..349. Moving it,
// or adding a row above it, changes how many draws a tick uses.
constexpr Rule kAirVsGround[] = {
    {.hi = 199, .dHi = 70, .hHi = 100, .press = kA},
    {.lo = 201, .hi = 259, .dHi = 120, .hLo = 50, .hHi = 60, .press = kB},
    {.lo = 261, .hi = 264, .dHi = 130, .hLo = 40, .hHi = 80, .press = kC},
    {.lo = 271, .hi = 349, .cond = Cond::Draw320, .act = Act::CommandR2, .arg = 30},
    {.lo = 351, .hi = 351, .dLo = 180, .cond = Cond::Meter1000, .act = Act::CommandR2, .arg = 110},
};
// The second and third rows split at h = 90, with B above it and C below it. At roll 50, d = 100
// and exactly h = 90 neither holds.
constexpr Rule kAirVsAir[] = {
    {.hi = 5, .hiBoost = 25, .dHi = 80, .hHi = 80, .cond = Cond::OppHigher, .act = Act::Command,
     .arg = 20},
    {.hi = 109, .dHi = 140, .hLo = 90, .press = kB},
    {.hi = 199, .dHi = 150, .hHi = 90, .press = kC},
    {.lo = 236, .hi = 249, .dLo = 180, .act = Act::CommandR2, .arg = 30},
    {.lo = 251, .hi = 251, .dLo = 180, .cond = Cond::Meter1000, .act = Act::CommandR2, .arg = 110},
};

// The caller needs three answers: None when no row held, End when the row used up the tick, and
// GoOn when a row acted but later decisions may still run.
enum class Outcome : uint8_t { None, End, GoOn };

// The shared rule context (dx along facing to the opponent, dy = |y -
// opponent y|, the rows' d and h) with torvesk's table interpreter.
struct Cpu : cpu::Context {
  // Unlike a Forward or Back row, the step ignores facing, so it can lead towards or away from the
  // opponent.
  void RandomStep() { f.inputX = static_cast<int8_t>(R(0, 2) - 1); }

  bool Holds(const Rule& r, int roll);
  Outcome Apply(const Rule& r);
  Outcome Run(Table table, int roll);

  bool EarlyJustGuard();
  bool JustGuardReply();
  bool AirJustGuard();
  bool OpponentJustGuarded();
  bool BoostCancel();
  bool Plans();
  bool FreeDecisions();
  bool DashIn();
  bool Jumps();
};

// Tests one row without changing the fighter. The roll, distance and condition tests make no
// draws, so their order does not affect the replay; the Draw320 test does and must stay ahead of
// them.
bool Cpu::Holds(const Rule& r, int roll) {
  // The draw of this row comes first: it is made whenever the row is reached.
  if ((r.cond & Cond::Draw320) && !(dx - 70 > R(0, 320))) return false;
  // The wider limit asks BoostReady, while Cond::Boost below asks BoostOver500. The two are
  // separate tests and not interchangeable.
  const int hi = r.hiBoost >= 0 && BoostReady() ? r.hiBoost : r.hi;
  if (roll < r.lo || roll > hi) return false;
  // The rows' h bounds are compared with dy, which is never negative, and not with the context's
  // own h, which AirJustGuard uses with its sign.
  if (!(dx > r.dLo && dx < r.dHi) || !(dy > r.hLo && dy < r.hHi)) return false;
  const uint16_t c = r.cond;
  // Height is negative upwards and the ground is 0, so y below 0 means airborne, and the smaller y
  // is the higher fighter.
  if ((c & Cond::OppAir) && !(opp.y < 0)) return false;
  if ((c & Cond::Hit) && f.attackResult != AttackResult::Hit) return false;
  if ((c & Cond::Guarded) && f.attackResult != AttackResult::Guarded) return false;
  if ((c & Cond::Boost) && !BoostOver500()) return false;
  if ((c & Cond::Meter1000) && f.superMeter < 1000) return false;
  if ((c & Cond::Meter2000) && f.superMeter < 2000) return false;
  if ((c & Cond::OppReacting) && (opp.moveNumber < 50 || opp.moveNumber > 156)) return false;
  if ((c & Cond::OppHigher) && !(opp.y < f.y)) return false;
  return true;
}

Outcome Cpu::Apply(const Rule& r) {
  switch (r.act) {
    case Act::Press:
      // Bit b of press stands for button b, so kA, kB and kC press buttons 0, 1 and 2, and one row
      // may press several.
      for (int b = 0; b < 3; ++b) {
        if (r.press & (1 << b)) Press(b);
      }
      if (r.x == X::Forward) f.inputX = f.facing;
      if (r.x == X::Back) f.inputX = static_cast<int8_t>(-f.facing);
      if (r.y == Y::Neutral) f.inputY = 0;
      if (r.y == Y::Down) f.inputY = 1;
      if (r.y == Y::Up) f.inputY = -1;
      // The guard test stands before the draw, so no draw is used after a hit. When it succeeds, C
      // is added to the row's own button and down overrides the Neutral set just above.
      if (r.alsoC > 0 && f.attackResult == AttackResult::Guarded && R(0, 100) < r.alsoC) {
        Press(2);
        f.inputY = 1;
      }
      break;
    case Act::Command:
      Command(r.arg);
      break;
    case Act::CommandR2:
      Command(r.arg + R(0, 2));
      break;
    case Act::Command10Or12: {
      // The draw is made before the boost is looked at, so the sequence of draws is the same with
      // and without boost. Folding it into the condition after BoostOver500 would break that.
      const int draw = R(0, r.arg);
      Command(BoostOver500() && draw == 0 ? 12 : 10);
      break;
    }
    case Act::Plan:
      f.cpuPlan = r.arg;
      break;
    case Act::PlanJump:
      PlanJump();
      break;
    case Act::PlanDash:
      // Plan 6 ends in a dashing A and plan 8 in a dashing B. At exactly 110 it is still plan 6.
      f.cpuPlan = dx > 110 ? 8 : 6;
      break;
    case Act::RandomStep:
      RandomStep();
      break;
    case Act::Plan1Or3:
      f.cpuPlan = 1;
      if (R(0, 4) == 0) f.cpuPlan = 3;
      break;
    case Act::PlanDashGoOn:
      if (R(0, 3) == 0) f.cpuPlan = dx > 110 ? 8 : 6;
      // The plan set here is not final: later steps of the same tick, such as Jumps, may overwrite
      // it.
      return Outcome::GoOn;
  }
  return Outcome::End;
}

// Stops at the first row that holds. Rows after it are not tested, so a Draw320 row below a match
// makes no draw.
Outcome Cpu::Run(Table table, int roll) {
  for (int i = 0; i < table.count; ++i) {
    if (Holds(table.rules[i], roll)) return Apply(table.rules[i]);
  }
  return Outcome::None;
}

// Early in a standing just guard.
bool Cpu::EarlyJustGuard() {
  if (!cpu::InJustGuardCounterWindow(f)) return false;
  const uint16_t om = opp.moveNumber;
  const bool still = cpu::AttackSpent(opp);
  if (cpu::CounterableAttackSpent(opp)) {
    // The distance is tested before the chance. At d = 30 a failed first draw leads to a second
    // one on the next line, while at d = 50 only the second is made.
    if (dx < 40 && Chance(3)) return Press(0, 1);
    if (dx < 60 && Chance(3)) return Press(0, 0);
  }
  if ((om == 201 || om == 202 || om == 205) && still) {
    // The two distance windows overlap between 60 and 80, where a failed first draw gives the
    // second answer its own chance.
    if (dx > 40 && dx < 80 && Chance(3)) {
      Press(1);
      f.inputY = 1;
      f.inputX = 0;
      return true;
    }
    if (dx > 60 && dx < 120 && Chance(3)) {
      // 3 in A's entry, which selection does not count as a press: the row
      // only crouches.
      f.inputY = 1;
      f.buttonPressed[0] = 3;
      return true;
    }
  }
  return false;
}

// After a just guard on the ground.
bool Cpu::JustGuardReply() {
  if (f.moveNumber != M::JustGuardStand && f.moveNumber != M::JustGuardCrouch) return false;
  const double lvl = f.cpuLevel;
  // Raises both level-based thresholds: at cpuLevel 5 a draw must be below 15, or below 17 with
  // the boost gauge over 500.
  const int bonus = BoostOver500() ? 2 : 0;
  if (dx < 100) {
    // Here the draw comes before the gauge test, so it is used up even when the command cannot
    // follow. The same holds for the meter tests below.
    if (Chance(3) && BoostOver500()) return Command(12);
    if (R(0, 100) < 3 * lvl + bonus) return Command(72);
    if (R(0, 100) < 3 * lvl + bonus) return Command(20);
    if (Chance(3) && dx < 60 && f.superMeter >= 2000) return Command(101);
    if (Chance(3) && dx < 150 && f.superMeter == 3000) return Command(102);
  }
  // Below 100 this is a further try at command 12 after every closer answer failed. At exactly 160
  // or 220 none of the last three lines applies.
  if (dx < 160 && Chance(3) && BoostOver500()) return Command(12);
  if (dx > 160 && dx < 220 && Chance(1)) return Command(70 + R(0, 2));
  if (dx > 220 && Chance(1) && BoostOver500()) return Command(10 + R(0, 2));
  return false;
}

// The first tick of frame 1 of an air just guard.
bool Cpu::AirJustGuard() {
  // Limits the draws below to a single tick of the guard; without the timer test they would repeat
  // for as long as frame 1 lasts.
  if (f.moveNumber != M::JustGuardAir || f.frame != 1 || f.frameTimer != 0) return false;
  // Plan 3 also keeps FreeDecisions from using its air tables.
  if (Chance(5)) return f.cpuPlan = 3, true;
  if (h > -40 && h < 0 && dx < 80 && Chance(5)) return Press(0);
  if (h > -30 && h < 0 && dx < 100 && Chance(5)) return Press(1);
  if (h > -50 && h < 50 && dy < 60 && dx < 120 && Chance(5)) return Press(2, 0);
  if (dy < 50 && dx < 100 && Chance(2)) return Command(22);
  return false;
}

// The opponent just guarded: the answers on the ground and in the air.
bool Cpu::OpponentJustGuarded() {
  const uint16_t om = opp.moveNumber;
  if (om < M::JustGuardStand || om > M::JustGuardAir) return false;
  if (Grounded()) {
    // The chance is drawn first, even when plan 2 or a freeze then forbids an answer.
    if (!Chance(15) || f.cpuPlan == 2 || opp.opponentFreeze != 0) return false;
    // The roll goes into cpuRoll, the field the table runs read later in the tick. A failed gauge
    // test passes on to the next limit: rolls 0 to 9 without enough boost, and 17 up, give no
    // answer.
    const int roll = f.cpuRoll = R(0, 100);
    if (roll < 3 && BoostOver500()) return Command(72);
    if (roll < 7 && BoostOver500()) return Command(12);
    if (roll < 10 && BoostOver500()) return Command(20);
    if (roll < 13 && BoostOver500()) return Command(22);
    if (roll >= 13 && roll <= 16 && f.superMeter >= 2000) return Command(101);
    return false;
  }
  if (!Airborne() || !Chance(15) || f.cpuPlan == 2 || opp.opponentFreeze != 0) return false;
  const int roll = f.cpuRoll = R(0, 100);
  // Plan 2 bars further answers from this method until Plans clears it, once wasJustGuarded is no
  // longer 1.
  if (roll < 20) return f.cpuPlan = 2, true;
  if (dx < 100 && (roll == 20 || roll == 21)) return Command(22);
  return false;
}

// A boost cancel out of a special the opponent guards.
bool Cpu::BoostCancel() {
  if (!BoostCancelChance()) return false;
  switch (f.moveNumber) {
    case TM::RisingA: case TM::RisingB: case TM::RisingBoost:
    case TM::LeapA: case TM::LeapB: case TM::LeapBoost:
      Command(CommandCode::DownDownC);
      return true;
    default:
      return false;
  }
}

// Plan upkeep and the multi-tick plans.
bool Cpu::Plans() {
  const uint16_t m = f.moveNumber;
  // A reference, so each assignment below changes the fighter's stored plan and carries over to
  // the next tick.
  int32_t& plan = f.cpuPlan;
  // Being put into 50..157 drops whatever plan was running; otherwise a dash or jump would resume
  // once the reaction ends.
  if (plan > 0 && m >= 50 && m <= 157) plan = 0;
  if (plan == 1 && m < M::FirstAttack) plan = 0;
  if (plan == 2 && f.wasJustGuarded != 1) return plan = 0, true;
  // Up is held until the jump starts, then the dash is tapped until the air dash shows up. Before
  // the jump the method returns false, so later decisions may still act on the same tick with plan
  // 4 standing.
  if (plan == 4) {
    f.inputY = -1;
    RandomStep();
    if (m >= M::JumpUp && m <= M::JumpBack) {
      DashTap();  // the air dash once high enough
      f.inputX = 0;
      f.inputY = 0;
      return true;
    }
    if (m == M::AirDash) {
      plan = 0;
      f.inputX = 0;
      f.inputY = 0;
      return true;
    }
  }
  if (plan == 5) {
    if (m < 50) return DashTap();
    if (m == M::Dash) return plan = 0, true;
  }
  // Two stages: tap until the dash runs, then move on to the press stage. From d = 130 PlanDash
  // sets 8, the dash makes it 9, B is pressed, and seeing DashB clears it.
  if (plan == 6 || plan == 8) {
    if (m < 50) return DashTap();
    if (m == M::Dash) return plan = plan == 6 ? 7 : 9, true;
  }
  if (plan == 7 || plan == 9) {
    // The press repeats on each tick of the dash until the attack's own move number appears, so
    // one unaccepted press does not end the plan.
    if (m == M::Dash) return Press(plan == 7 ? 0 : 1), true;
    if (m == (plan == 7 ? TM::DashA : TM::DashB)) return plan = 0, true;
  }
  return false;
}

// On a neutral roll, the table of the situation: on the ground against a
// grounded (not lying), rising or falling opponent; in the air (outside plan
// 3) against one on the ground or in the air. True when a row held, which
// ends the tick.
bool Cpu::FreeDecisions() {
  if (!cpu::NeutralRoll(f)) return false;
  const int roll = f.cpuRoll;
  Table table{nullptr, 0};
  if (Grounded()) {
    // An airborne opponent with vy exactly 0, or one lying down, leaves the table empty, so Run
    // reports None and thinking goes on.
    if (opp.y == 0) {
      if (opp.moveNumber != M::Down) table = T(kGroundVsGround);
    } else if (opp.y < 0 && opp.vy < 0) {
      table = T(kGroundVsRising);
    } else if (opp.y < 0 && opp.vy > 0) {
      table = T(kGroundVsFalling);
    }
  } else if (Airborne() && f.cpuPlan != 3) {
    table = opp.y == 0 ? T(kAirVsGround) : T(kAirVsAir);
  }
  return Run(table, roll) != Outcome::None;
}

// Dash in on a guarding or reeling opponent.
bool Cpu::DashIn() {
  const uint16_t om = opp.moveNumber;
  // The chance stands last, so its draw is made only when both fighters' states allow the dash.
  if (f.moveNumber >= 50 || !((om >= 150 && om <= 155) || (om >= 50 && om <= 58)) ||
      !Grounded() || !Chance(3)) {
    return false;
  }
  DashTap();
  return true;
}

// Plans and jumps by chance.
bool Cpu::Jumps() {
  if (R(0, 1000) < 2) return f.cpuPlan = 4, true;
  if (R(0, 100) >= 2) return false;
  // Past the two draws above, the running plan is replaced in either case, by 3 or by none, even
  // if no jump follows.
  f.cpuPlan = Chance(8) ? 3 : 0;
  if (dx > 160 && Grounded() && R(0, 100) < 2) return f.inputX = 0, f.inputY = -1, true;
  if (dx < 100 && Grounded() && R(0, 100) < 2) return f.inputX = 0, f.inputY = -1, true;
  // This jump needs no further draw. At d = 165 the upright jump has its chance first, and the
  // forward jump follows if that fails.
  if (dx > 120 && dx < 170 && Grounded()) return f.inputX = f.facing, f.inputY = -1, true;
  return false;
}

}  // namespace

// Each step that answers true ends the tick, so the order is a priority: reactions to a just
// guard, then running plans, follow-ups, free choices and at last a walking step.
void TorveskCharacter::CpuThink() {
  cpu::FrameRule rule;
  rule.waitsIn264 = false;
  const cpu::Frame frame = cpu::CommonFrame(*this, rule);
  if (frame.ended) return;
  Cpu c{cpu::Context::Of(*this, frame)};
  if (c.EarlyJustGuard() || c.JustGuardReply() || c.AirJustGuard()) return;
  if (c.OpponentJustGuarded() || c.BoostCancel() || c.Plans()) return;
  // Only End stops here. None and GoOn both continue with the free decisions, which is how a
  // planned dash can still be joined by a press.
  if (cpu::FollowUpRoll(*this) && c.Run(FollowUpsOf(moveNumber), cpuRoll) == Outcome::End) {
    return;
  }
  if (c.FreeDecisions() || c.DashIn() || c.Jumps()) return;
  cpu::WalkStep(*this, {.backChance = 50, .backRange = 100, .forwardChance = 60});
}
