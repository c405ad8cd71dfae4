// The computer players' common frame: how many replay-recorded draws it
// makes, in which order, and where it ends the tick, in the common form and
// in pelm's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/common/cpu_helpers.h"
#include "platform/crandom.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

// Tests using this seed work out their expectations from the values it yields, through R, instead
// of writing drawn numbers in. The draw counts also rely on the early values of its sequence
// differing from one another.
constexpr uint32_t kSeed = 20240611;

// The generator's first values after kSeed.
std::vector<int> Sequence(int n) {
  // Reseeds the shared generator and leaves it n draws further on. A caller therefore takes its
  // sequence first and seeds again before the code under test runs, or that code would draw from
  // the wrong place.
  SeedCRand(kSeed);
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(CRand());
  return v;
}

// Random(lo, hi) as the fighter computes it from a generator value.
int R(int v, int lo, int hi) { return lo + (hi - lo) * v / 32768; }

// What the frame returned, together with how many generator values it used up.
struct FrameRun {
  cpu::Frame frame;
  int draws;
};

// Runs the frame from kSeed and counts the draws by the next value.
FrameRun RunFrame(CharacterBase& f, const cpu::FrameRule& rule) {
  // Sixteen values let a count from 0 to 15 be recognised; a result of 16 means that the next
  // value was not found among them.
  const std::vector<int> v = Sequence(16);
  SeedCRand(kSeed);
  FrameRun r{cpu::CommonFrame(f, rule), 0};
  // The value that comes next tells how many were taken: if it equals v[3], the frame drew v[0],
  // v[1] and v[2]. The search stops at the first match, so a repeated value earlier in the
  // sequence would give too low a count.
  const int next = CRand();
  while (r.draws < 16 && v[r.draws] != next) ++r.draws;
  return r;
}

// Puts side 0 on the first tick of a reaction frame. The zero frameTimer matters, since the
// reaction draws are made on that tick only; the guard test below sets 5 to keep them out.
void FirstReactionTick(Arena& a) {
  CharacterBase& f = a.me();
  f.moveNumber = M::StandHitMedium;
  f.frameTimer = 0;
  f.cpuLevel = 4;
  a.other().x = f.x + 150;  // fwd 150
}

TEST(CpuFrame, ReactionTickDrawsInOrderInBothForms) {
  const std::vector<int> v = Sequence(8);
  for (bool pelm : {false, true}) {
    Arena a;
    FirstReactionTick(a);
    cpu::FrameRule rule;
    // The flag adds one draw between the stick and the button, so the button's value moves from
    // v[5] to v[6] and the total from 6 to 7.
    rule.reactionDrawsTwice = pelm;
    const FrameRun r = RunFrame(a.me(), rule);
    EXPECT_TRUE(r.frame.ended);
    EXPECT_EQ(r.draws, pelm ? 7 : 6);  // three guard draws, chance, stick, (R(240)), R(320)
    const CharacterBase& f = a.me();
    // The first three values go to the guard draws, so the chance reads v[3]. At level 4 the
    // threshold is 32: a roll of 31 sets plan 3 and a roll of 32 does not.
    EXPECT_EQ(f.cpuPlan, 8 * 4 > R(v[3], 0, 100) ? 3 : 0);
    EXPECT_EQ(f.inputX, R(v[4], 0, 100) < 50 ? -1 : 1);
    EXPECT_EQ(f.buttonPressed[3], R(v[pelm ? 6 : 5], 0, 320) < 150 ? 1 : 0);
    EXPECT_DOUBLE_EQ(r.frame.fwd, 150);
  }
}

TEST(CpuFrame, GuardDrawsComeFirstAndTheFactorWhileGuarding) {
  // The second guard draw, R(0, 2000) < 8 x lvl x factor while guarding.
  const std::vector<int> v = Sequence(8);
  // The same draw is compared with two thresholds. At level 1 a factor of 3 gives 24, which few
  // rolls out of 2000 fall below, while 2001 gives 16008, above every possible roll, so the second
  // round must arm.
  const int second = R(v[1], 0, 2000);
  for (double factor : {3.0, 2001.0}) {
    Arena a;
    CharacterBase& f = a.me();
    f.moveNumber = M::StandGuardMedium;
    f.frameTimer = 5;  // not the first tick: no reaction draws
    f.cpuLevel = 1;
    cpu::FrameRule rule;
    rule.arm = {0, 0, 0, 0, 8, factor, 0};  // only the second draw can arm
    const FrameRun r = RunFrame(f, rule);
    // The guard draws are made whether or not they can arm: four of the rule's numbers are zero
    // here and the count is still three. Replays depend on that fixed number.
    EXPECT_EQ(r.draws, 3);
    EXPECT_FALSE(r.frame.ended);
    EXPECT_EQ(f.backInputTimer, second < 8 * factor ? 60 : 0) << factor;
  }
}

TEST(CpuFrame, StepsThatEndTheTick) {
  struct Case {
    const char* name;
    void (*set)(Arena& a);
    bool waitsIn264;
    bool ended;
    int draws;
  };
  // Every row expects three draws, the guard's own, so a tick that ends early still uses them up
  // and makes no others. The two rows in 264 have the same state and differ only in the rule's
  // flag, which alone decides whether the tick ends.
  const Case cases[] = {
      {"waiting on a just-guarded attack", [](Arena& a) {
         a.me().wasJustGuarded = 1;
         a.me().cpuPlan = 2;
       }, true, true, 3},
      {"the opponent gets up", [](Arena& a) { a.other().moveNumber = M::GetUp; }, true, true, 3},
      {"a jump still on the ground", [](Arena& a) { a.me().moveNumber = M::JumpForward; }, true,
       true, 3},
      {"264 with hits left", [](Arena& a) {
         a.me().moveNumber = 264;
         a.me().hitsRemaining = 2;
         a.other().moveNumber = M::StandHitLight;
       }, true, true, 3},
      {"264 in a class without the rule", [](Arena& a) {
         a.me().moveNumber = 264;
         a.me().hitsRemaining = 2;
         a.other().moveNumber = M::StandHitLight;
       }, false, false, 3},
      {"free to think", [](Arena&) {}, true, false, 3},
  };
  for (const Case& c : cases) {
    Arena a;
    c.set(a);
    cpu::FrameRule rule;
    rule.waitsIn264 = c.waitsIn264;
    const FrameRun r = RunFrame(a.me(), rule);
    EXPECT_EQ(r.frame.ended, c.ended) << c.name;
    EXPECT_EQ(r.draws, c.draws) << c.name;
    EXPECT_EQ(a.me().command, CommandCode::None) << c.name;
  }
}

// Side 0 with no command, in `plan` and `move`, the generator at kSeed.
CharacterBase& InPlan(Arena& a, int32_t plan, uint16_t move) {
  // The command is cleared so that any code found afterwards was written by the step under test.
  // Seeding here makes the step's first draw v[0]; a caller that needs the sequence must take it
  // before this call.
  CharacterBase& f = a.me();
  f.command = CommandCode::None;
  f.cpuPlan = plan;
  f.moveNumber = move;
  SeedCRand(kSeed);
  return f;
}

// The plans moving on with the dash attacks at 230 and 233 and the
// crouching A at 204, as rivosh's and seldrin's.
constexpr cpu::PlanRule kMoveOn{.movesOn = true, .moves = {230, 233, 204}};

TEST(CpuPlans, UpkeepEndsMovesOnAndTurnsPlan4IntoAnAirDash) {
  struct Case {
    const char* name;
    int32_t plan;
    uint16_t move;
    bool moveOn;  // with kMoveOn
    bool ended;
    int32_t planAfter;
    int draws;
    int16_t command;
  };
  // Some states appear under both rules to show what kMoveOn changes: plan 4 in the air dash and
  // plan 5 in the dash last without it and end with it. The attacks reach past the numbers given
  // in the rule: plan 9 ends in 231 and plan 17 in 235, while plan 13 lasts in 234.
  const Case cases[] = {
      {"a plan ends in a reaction", 5, M::AirHit, false, false, 0, 0, CommandCode::None},
      {"and in a guard", 4, M::AirGuard, false, false, 0, 0, CommandCode::None},
      {"and in the forward air recovery", 5, M::AirRecoverForward, false, false, 0, 0,
       CommandCode::None},
      {"but not in the back one", 5, M::AirRecoverBack, false, false, 5, 0, CommandCode::None},
      {"nor in a dash", 5, M::Dash, false, false, 5, 0, CommandCode::None},
      {"plan 1 ends out of the attack", 1, M::Stand, false, false, 0, 0, CommandCode::None},
      {"and lasts in it", 1, 200, false, false, 1, 0, CommandCode::None},
      {"plan 2 ends the tick", 2, M::Stand, false, true, 0, 0, CommandCode::None},
      {"but a guard ends it first", 2, M::StandGuardLight, false, false, 0, 0,
       CommandCode::None},
      {"plan 4 holds up", 4, M::Stand, false, false, 4, 1, CommandCode::None},
      {"plan 4 dashes out of a jump", 4, M::JumpBack, false, true, 4, 1,
       CommandCode::DoubleTapRight},
      {"plan 4 lasts in the air dash", 4, M::AirDash, false, false, 4, 1, CommandCode::None},
      {"moved on: plan 4 ends in the air dash", 4, M::AirDash, true, false, 0, 0,
       CommandCode::None},
      {"moved on: plan 5 ends in the dash", 5, M::Dash, true, false, 0, 0, CommandCode::None},
      {"moved on: plan 6 presses in the dash", 6, M::Dash, true, false, 7, 0, CommandCode::None},
      {"moved on: plan 9 ends in its attack", 9, 231, true, false, 0, 0, CommandCode::None},
      {"moved on: plan 17 ends in its attack", 17, 235, true, false, 0, 0, CommandCode::None},
      {"moved on: plan 13 lasts in another", 13, 234, true, false, 13, 0, CommandCode::None},
      {"moved on: plan 20 ends in the crouching A", 20, 204, true, false, 0, 0,
       CommandCode::None},
  };
  const std::vector<int> v = Sequence(2);
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = InPlan(a, c.plan, c.move);
    EXPECT_EQ(cpu::PlanUpkeep(f, c.moveOn ? kMoveOn : cpu::PlanRule{}), c.ended) << c.name;
    // Comparing the next value with v[0] or v[1] shows whether upkeep drew nothing or once. Only
    // the rows that enter with plan 4 and are not in a guard or ended by the moved-on air dash
    // draw, for the sideways stick.
    EXPECT_EQ(CRand(), v[c.draws]) << c.name;
    EXPECT_EQ(f.cpuPlan, c.planAfter) << c.name;
    EXPECT_EQ(f.command, c.command) << c.name;
    if (c.planAfter == 4 && !c.ended) {
      EXPECT_EQ(f.inputY, -1);
      // R leaves out its upper bound, so the draw is 0 or 1 and the stick goes to -1 or 0, never
      // to 1. A value of 16383 gives -1 and 16384 gives 0.
      EXPECT_EQ(f.inputX, R(v[0], 0, 2) - 1);
    }
  }
}

TEST(CpuPlans, DashPlansTapAndPress) {
  struct Case {
    int32_t plan;
    uint16_t move;
    bool acted;
    int16_t command;
    int button;  // the one pressed, -1 none
    int8_t inputY;
  };
  // The dash plans tap only from a free move and press only once the dash runs: plan 9 does
  // nothing while standing. Plan 20 needs no dash but presses from standing with the stick down,
  // and stays idle in 200.
  const Case cases[] = {
      {5, M::Stand, true, CommandCode::DoubleTapRight, -1, 0},
      {16, M::Crouch, true, CommandCode::DoubleTapRight, -1, 0},
      {6, M::StandHitLight, false, CommandCode::None, -1, 0},
      {7, M::Dash, true, CommandCode::None, 0, 0},
      {11, M::Dash, true, CommandCode::None, 2, 0},
      {15, M::Dash, true, CommandCode::None, 1, 1},
      {9, M::Stand, false, CommandCode::None, -1, 0},
      {20, M::Stand, true, CommandCode::None, 0, 1},
      {20, 200, false, CommandCode::None, -1, 0},
      {3, M::Stand, false, CommandCode::None, -1, 0},
  };
  const int next = Sequence(1)[0];
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = InPlan(a, c.plan, c.move);
    EXPECT_EQ(cpu::PlanStep(f), c.acted) << c.plan << " in " << c.move;
    EXPECT_EQ(CRand(), next) << "no draw";
    // PlanStep carries a plan out without ending it or moving it on; in these tables that change
    // comes from PlanUpkeep.
    EXPECT_EQ(f.cpuPlan, c.plan);
    EXPECT_EQ(f.command, c.command) << c.plan << " in " << c.move;
    for (int b = 0; b < 3; ++b) {
      EXPECT_EQ(f.buttonPressed[b], b == c.button ? 1 : 0) << c.plan << " in " << c.move;
    }
    EXPECT_EQ(f.inputY, c.inputY) << c.plan << " in " << c.move;
  }
}

// A class whose jump plan ends in its air dash.
TEST(CpuPlans, UpkeepByTheClassesRule) {
  // The first member is set by position and is not the movesOn of kMoveOn. Here the air dash ends
  // the tick as well as plan 4, where under kMoveOn the plan ends but the tick goes on.
  const cpu::PlanRule rule{true};
  struct Case {
    const char* name;
    int32_t plan;
    uint16_t move;
    bool ended;
    int32_t planAfter;
    int8_t stickY;
  };
  const Case cases[] = {
      {"plan 4 ends in the air dash", 4, M::AirDash, true, 0, 0},
      {"and holds up before it", 4, M::Fall, false, 4, -1},
  };
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    f.cpuPlan = c.plan;
    f.moveNumber = c.move;
    EXPECT_EQ(cpu::PlanUpkeep(f, rule), c.ended) << c.name;
    EXPECT_EQ(f.cpuPlan, c.planAfter) << c.name;
    EXPECT_EQ(f.inputY, c.stickY) << c.name;
  }
}

TEST(CpuFrame, WalkingDrawsItsFirstBackTimerFromItsOwnBase) {
  const std::vector<int> v = Sequence(8);
  Arena a;
  CharacterBase& f = a.me();
  cpu::WalkRule rule;
  rule.backChance = 100;  // the first draw always passes
  rule.backRange = 1000;
  rule.forwardChance = 100;
  rule.backBase = 45;
  SeedCRand(kSeed);
  cpu::WalkStep(f, rule);
  // Facing right, back is left. v[0] went to the chance of walking back, so the timer reads v[1]
  // and falls between 45 and 244.
  EXPECT_EQ(f.cpuWalkLeftTimer, R(v[1], 0, 200) + 45);  // back (facing +1)
  // One more draw lies between the two timers, hence v[3]. The base here is 30, not the 45 set
  // above, which shows that backBase does not reach the forward timer.
  EXPECT_EQ(f.cpuWalkRightTimer, R(v[3], 0, 200) + 30);
}

TEST(CpuContext, WritesAsAPlayerAndDrawsOnlyWhereItSays) {
  Arena a;
  CharacterBase& f = a.me();
  a.other().x = f.x + 150;
  a.other().y = -20;
  cpu::Context c = cpu::Context::Of(f, cpu::Frame{false, 150, 20});
  // Compares addresses: the context must refer to the live opponent, not to a copy.
  EXPECT_EQ(&c.opp, &a.other());
  // Heights grow upwards here while y grows downwards, so an opponent at y -20 is 20 high. Adding
  // the fighter's own y makes h relative to it.
  EXPECT_EQ(c.h, f.y + 20);
  const std::vector<int> v = Sequence(2);
  SeedCRand(kSeed);
  EXPECT_TRUE(c.PlanJump());  // one draw for the stick
  EXPECT_EQ(f.cpuPlan, 4);
  EXPECT_EQ(f.inputY, -1);
  EXPECT_EQ(f.inputX, R(v[0], 0, 2) - 1);
  EXPECT_TRUE(c.Press(2, 1));
  // The calls from here on share one fighter, so their order matters: the stick set down by this
  // press is what the next press must leave alone.
  EXPECT_EQ(f.buttonPressed[2], 1);
  EXPECT_EQ(f.inputY, 1);
  EXPECT_TRUE(c.Press(0));
  EXPECT_EQ(f.inputY, 1);  // a press alone leaves the stick
  f.facing = -1;
  EXPECT_TRUE(c.DashTap());
  EXPECT_EQ(f.command, CommandCode::DoubleTapLeft);
  EXPECT_EQ(CRand(), v[1]);  // nothing else drew
}

// Counts the draws of one step from kSeed, as RunFrame does.
template <typename Step>
int DrawsOf(Step step) {
  // Seeds twice, once to list the values and once for the step, so the step must not seed the
  // generator itself. Counts are recognised up to 15, as in RunFrame.
  const std::vector<int> v = Sequence(16);
  SeedCRand(kSeed);
  step();
  const int next = CRand();
  int draws = 0;
  while (draws < 16 && v[draws] != next) ++draws;
  return draws;
}

TEST(CpuSteps, RepliesToAJustGuardWithTheClassCommands) {
  const std::vector<int> v = Sequence(4);
  // v[0] goes to the chance of replying at all, so the roll that picks the reply is v[1]. Both
  // rows below see this same roll, once on the ground and once in the air.
  const int roll = R(v[1], 0, 100);
  const cpu::JustGuardReplies replies{32, 20, 12, 170, 42};
  struct Case {
    double y;
    int16_t expected;
    int draws;
  };
  int16_t ground = CommandCode::None;
  // The roll is cut into bands: 0 to 3 gives 32, 4 to 9 gives 20, 10 to 12 gives 12, and 13 to 16
  // gives 170 or 171 by one further draw. From 17 up there is no ground reply.
  if (roll < 4) ground = 32;
  else if (roll < 10) ground = 20;
  else if (roll < 13) ground = 12;
  else if (roll <= 16) ground = static_cast<int16_t>(170 + R(v[2], 0, 2));
  const int16_t air = roll >= 20 && roll < 22 ? 42 : CommandCode::None;
  // Only the ground band from 13 to 16 needs a third draw, to choose between its two codes; the
  // air reply has a single code and stays at two.
  const Case cases[] = {{0, ground, roll >= 13 && roll <= 16 ? 3 : 2}, {-50, air, 2}};
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    f.cpuLevel = 10;  // chance 15 always passes
    f.boostGauge = 600;
    f.superMeter = 1000;
    f.y = c.y;
    f.command = CommandCode::None;
    a.other().x = f.x + 50;
    a.other().moveNumber = M::JustGuardStand;
    bool ended = false;
    EXPECT_EQ(DrawsOf([&] { ended = cpu::ReplyToJustGuard(f, 50, replies); }), c.draws);
    EXPECT_EQ(f.cpuRoll, roll);
    EXPECT_EQ(f.command, c.expected) << c.y;
    // In the air a roll below 20 ends the tick without a command, so ended cannot be read off the
    // command alone. A roll of 7, for instance, writes 20 on the ground but only ends the tick in
    // the air.
    EXPECT_EQ(ended, c.expected != CommandCode::None || (c.y < 0 && roll < 20));
  }
}

TEST(CpuSteps, PlansFiveAndSix) {
  struct Case {
    const char* name;
    int32_t plan;
    uint16_t move;
    bool ended;
    int32_t planAfter;
    uint8_t pressedB;
  };
  // The two plans form a chain over several ticks: plan 5 becomes 6 in a free move and ends that
  // tick, then plan 6 waits through the rise and presses B in the fall, which clears the plan.
  const Case cases[] = {
      {"plan 5 waits for a free move", 5, 205, false, 5, 0},
      {"plan 5 in a free move", 5, M::Stand, true, 6, 0},
      {"plan 6 waits for the fall", 6, M::JumpUp, false, 6, 0},
      {"plan 6 presses B falling", 6, M::Fall, true, 0, 1},
      {"other plans", 3, M::Fall, false, 3, 0},
  };
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    f.cpuPlan = c.plan;
    f.moveNumber = c.move;
    bool ended = false;
    EXPECT_EQ(DrawsOf([&] { ended = cpu::FallPlans(f); }), 0) << c.name;
    EXPECT_EQ(ended, c.ended) << c.name;
    EXPECT_EQ(f.cpuPlan, c.planAfter) << c.name;
    EXPECT_EQ(f.buttonPressed[1], c.pressedB) << c.name;
  }
}

TEST(CpuSteps, DashInEndsTheTickOncePassedAndTapsOnlyWhenClose) {
  // One distance on each side of 100. Both end the tick after one draw, but only 90 writes the
  // dash.
  for (double fwd : {90.0, 120.0}) {
    Arena a;
    CharacterBase& f = a.me();
    f.cpuLevel = 200;  // chance 1 always passes
    f.command = CommandCode::None;
    a.other().moveNumber = M::CrouchGuardLight;
    bool ended = false;
    EXPECT_EQ(DrawsOf([&] { ended = cpu::DashIn(f, fwd); }), 1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(f.command, fwd < 100 ? CommandCode::DoubleTapRight : CommandCode::None);
  }
  Arena a;
  a.me().cpuLevel = 200;
  // The opponent's state is looked at before the chance is drawn, so a standing opponent costs no
  // draw even at a level where the chance would pass.
  EXPECT_EQ(DrawsOf([&] { EXPECT_FALSE(cpu::DashIn(a.me(), 50)); }), 0)
      << "no draw against an opponent standing free";
}

// The gate of the counters out of a standing just guard: its first six
// frames only, against a spent attack other than standing or crouching A.
TEST(CpuSteps, JustGuardCounterGate) {
  struct Case {
    uint16_t own;
    uint16_t frameTimer;
    bool window;
  };
  for (const Case& c : {Case{M::JustGuardStand, 0, true}, Case{M::JustGuardStand, 5, true},
                        Case{M::JustGuardStand, 6, false}, Case{M::JustGuardCrouch, 0, false}}) {
    Arena a;
    a.me().moveNumber = c.own;
    a.me().frameTimer = c.frameTimer;
    EXPECT_EQ(cpu::InJustGuardCounterWindow(a.me()), c.window) << c.own << " " << c.frameTimer;
  }
  struct Opp {
    uint16_t move;
    double y;
    int16_t hits;
    bool spent;
    bool counterable;
  };
  // Counterable is narrower than spent: 200, 204 and 250 are spent yet not counterable, and 249 is
  // the highest number here that is. Hits left or an opponent off the ground rule out both.
  for (const Opp& o : {Opp{201, 0, 0, true, true}, Opp{249, 0, 0, true, true},
                       Opp{200, 0, 0, true, false}, Opp{204, 0, 0, true, false},
                       Opp{250, 0, 0, true, false}, Opp{201, 0, 1, false, false},
                       Opp{201, -10, 0, false, false}}) {
    Arena a;
    CharacterBase& opp = a.other();
    opp.moveNumber = o.move;
    opp.y = o.y;
    opp.hitsRemaining = o.hits;
    EXPECT_EQ(cpu::AttackSpent(opp), o.spent) << o.move;
    EXPECT_EQ(cpu::CounterableAttackSpent(opp), o.counterable) << o.move;
  }
}

// Level and heights where the plan-3 chance fails and the last reply's
// chance passes: the boost gate alone decides.
TEST(CpuSteps, AirJustGuardsLastReplyAndItsBoostGate) {
  uint32_t seed = 1;
  int r1 = 0, r2 = 0;
  for (; seed < 10000; ++seed) {
    SeedCRand(seed);
    r1 = R(CRand(), 0, 100);
    r2 = R(CRand(), 0, 100);
    // Looks for a seed whose first roll can fail against five times the level while its second
    // passes against twice the level, both at one level.
    if (r1 > 0 && r2 * 5 < r1 * 2) break;
  }
  struct Case {
    bool needsBoost;
    double boost;
    int16_t expected;
  };
  for (const Case& c : {Case{true, 600, 42}, Case{true, 400, CommandCode::None},
                        Case{false, 0, 42}}) {
    Arena a;
    CharacterBase& f = a.me();
    f.moveNumber = M::JustGuardAir;
    f.frame = 1;
    f.frameTimer = 0;
    f.y = a.other().y = -50;  // level: only the last reply's heights hold
    // Puts five times the level just under the first roll. With rolls of 50 and 10 the level is
    // 9.99: 49.95 does not exceed 50, so plan 3 is not taken, while 19.98 exceeds 10, so the last
    // reply's chance passes.
    f.cpuLevel = static_cast<float>(r1 / 5.0 - 0.01);
    f.boostGauge = c.boost;
    f.command = CommandCode::None;
    // Seeded again for each row so that all rows meet the same two rolls and differ only in the
    // boost and its gate.
    SeedCRand(seed);
    EXPECT_EQ(cpu::AirJustGuardReply(f, 60, 0, 42, c.needsBoost), c.expected != CommandCode::None);
    EXPECT_EQ(f.command, c.expected);
    // A plan still at 0 confirms that the first chance failed and that the result came from the
    // last reply.
    EXPECT_EQ(f.cpuPlan, 0);
  }
}

}  // namespace

namespace {

// Rules that note which of the neutral stage's tables ran.
struct NeutralRules : cpu::Context {
  // Gets one letter for each table in the order they ran, so "GA" means the ground table was asked
  // first and then the anti-air one.
  std::string ran;
  // Whether the ground table claims the tick; when it declines, the stage goes on to the anti-air
  // table.
  bool groundTakes = false;
  bool GroundNeutral(int) {
    ran += 'G';
    return groundTakes;
  }
  bool AntiAir(int) {
    ran += 'A';
    return true;
  }
  bool AirNeutral(int) {
    ran += 'X';
    return true;
  }
};

// The neutral stage rolls once, then picks the tables by where both stand.
TEST(CpuSteps, NeutralStagePicksTheTablesByWhereBothStand) {
  struct Case {
    double y, oppY;
    uint16_t oppMove;
    int32_t plan;
    bool groundTakes;
    const char* ran;
  };
  const Case cases[] = {
      {0, 0, M::Stand, 0, true, "G"},
      {0, 0, M::Stand, 0, false, "GA"},  // the anti-air rules follow
      {0, -40, M::JumpUp, 0, true, "A"},
      {0, 0, M::Down, 0, true, ""},  // nothing against a lying opponent
      {-40, 0, M::Stand, 0, true, "X"},
      {-40, 0, M::Stand, 3, true, ""},  // plan 3 keeps still in the air
  };
  const std::vector<int> v = Sequence(2);
  for (const Case& c : cases) {
    Arena a;
    CharacterBase& f = a.me();
    f.cpuLevel = 10;  // chance 25 always passes
    f.y = c.y;
    f.cpuPlan = c.plan;
    a.other().y = c.oppY;
    a.other().moveNumber = c.oppMove;
    // The base context comes first in this list, then the members in the order they are declared,
    // so moving ran or groundTakes would break it.
    NeutralRules rules{cpu::Context::Of(f, cpu::Frame{false, 50, 0}), "", c.groundTakes};
    bool ended = false;
    // Both draws are made even in the rows where no table runs, so the number used does not depend
    // on where the fighters stand.
    EXPECT_EQ(DrawsOf([&] { ended = cpu::NeutralStage(rules); }), 2);
    EXPECT_EQ(rules.ran, c.ran);
    // The last table to run always takes the tick: the ground table declines only in the row where
    // the anti-air one follows, and the other two return true.
    EXPECT_EQ(ended, !rules.ran.empty()) << "each table that ran took";
    EXPECT_EQ(f.cpuRoll, R(v[1], 0, 1000));
  }
}

}  // namespace
