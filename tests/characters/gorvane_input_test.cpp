// gorvane's recognizer (histories to codes), its selection rows (codes,
// meter, boost and height to moves) and its computer opponent run as the
// shared function on a fighter of another class.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "characters/gorvane/gorvane.h"
#include "characters/gorvane/gorvane_input.h"
#include "platform/crandom.h"
#include "tests/characters/gorvane_scan_cases.h"
#include "tests/characters/history_typing.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace G = GorvaneMove;

using history_typing::ScanCase;

// One test per row of kGorvaneScanCases. The recognizer is passed in as a free function and runs
// on the arena's default side 0, so these rows need no gorvane object, only an input history and a
// meter value.
class GorvaneScans : public ::testing::TestWithParam<ScanCase> {};

TEST_P(GorvaneScans, GiveTheCommand) {
  Arena arena;
  const ScanCase& c = GetParam();
  EXPECT_EQ(history_typing::CommandFor(arena.me(), c, gorvane::RecognizeCommand), c.expected)
      << c.history << " meter " << c.meter;
}

INSTANTIATE_TEST_SUITE_P(Table, GorvaneScans, ::testing::ValuesIn(kGorvaneScanCases));

// An arena built in code has only the frames a test gives it, so the move gets a single frame here
// and the flag goes on that one. The flag is on frame 0 alone, so a fighter set to this move must
// also stand on frame 0.
void MakeCancellable(CharacterBase& f, uint16_t move) {
  f.patternTable[move].AllocFrames(1);
  f.patternTable[move].frames[0].frameFlags = FrameFlags::Cancellable;
}

// Side 0 of the arena as a gorvane in move `from`, which may be cancelled.
GorvaneCharacter& InMove(Arena& a, uint16_t from) {
  // The returned reference points into the arena, so it is good only while the caller's Arena
  // lives. The move number is set directly, without a move reset; callers set the attack result,
  // height and gauges afterwards.
  GorvaneCharacter& f = a.Replace<GorvaneCharacter>();
  MakeCancellable(f, from);
  f.moveNumber = from;
  return f;
}

// Each row sets up one fighter, runs the selection once and compares the move it is then in. With
// command 102 on the ground, 3000 meter gives ShardSuper3, 2999 gives ShardSuper2, 1999 gives
// ShardSuper1 and 999 gives nothing.
TEST(GorvaneSelection, CommandsStartTheirMovesByMeterBoostAndHeight) {
  struct Case {
    const char* name;
    int16_t command;
    int16_t meter;
    double boost;
    double y;
    uint16_t from;
    int32_t result;
    // A row whose expected move equals `from` says that the command is refused and the fighter
    // stays where it was.
    uint16_t expected;
  };
  const Case cases[] = {
      {"102 full meter", 102, 3000, 0, 0, M::Stand, 0, G::ShardSuper3},
      {"102 at 2999", 102, 2999, 0, 0, M::Stand, 0, G::ShardSuper2},
      {"102 at 1999", 102, 1999, 0, 0, M::Stand, 0, G::ShardSuper1},
      {"102 at 999", 102, 999, 0, 0, M::Stand, 0, M::Stand},
      {"102 in the air", 102, 3000, 0, -50, M::Fall, 0, G::ColumnSuper3},
      {"101 in the air at 2000", 101, 2000, 0, -50, M::Fall, 0, G::ColumnSuper2},
      {"100 with 1500", 100, 1500, 0, 0, M::Stand, 0, G::ShardSuper1},
      {"162 at 2000", 162, 2000, 0, 0, M::Stand, 0, G::RushSuper2},
      {"160 in the air", 160, 3000, 0, -50, M::Fall, 0, M::Fall},
      {"92 at 3000", 92, 3000, 0, 0, M::Stand, 0, G::CounterStance},
      {"92 in the air starts nothing", 92, 3000, 0, -50, M::Fall, 0, M::Fall},
      {"32 at 499 boost", 32, 0, 499, 0, M::Stand, 0, G::LeapB},
      {"32 at 500 boost", 32, 0, 500, 0, M::Stand, 0, G::LeapBoost},
      {"32 in the air", 32, 0, 500, -50, M::Fall, 0, G::LeapBoost},
      {"30 in the air", 30, 0, 0, -50, M::Fall, 0, G::LeapA},
      {"22 without boost", 22, 0, 0, 0, M::Stand, 0, G::AirCatch},
      {"22 with boost", 22, 0, 600, 0, M::Stand, 0, G::BoostCatch},
      {"20 in the air", 20, 0, 0, -50, M::Fall, 0, M::Fall},
      {"12 with boost", 12, 0, 600, 0, M::Stand, 0, G::EmitterThrow},
      {"12 without", 12, 0, 0, 0, M::Stand, 0, G::FastShot},
      {"10", 10, 0, 0, 0, M::Stand, 0, G::SlowShot},
      {"a whiffed attack is not cut", 10, 0, 0, 0, G::StandA, 0, G::StandA},
      {"a connected one is", 10, 0, 0, 0, G::StandA, AttackResult::Guarded, G::SlowShot},
      {"a countered one is not", 10, 0, 0, 0, G::StandA, AttackResult::Countered, G::StandA},
      {"boost cancel needs a connect", 52, 0, 1000, 0, M::Stand, 0, M::Stand},
      {"boost cancel of a hit", 52, 0, 1000, 0, G::StandA, AttackResult::Hit, M::BoostCancel},
      {"air boost cancel", 52, 0, 1000, -40, G::AirA, AttackResult::Hit, M::AirBoostCancel},
      {"no boost cancel of a counter", 52, 0, 1000, 0, G::StandA, AttackResult::Countered,
       G::StandA},
  };
  // A fresh arena for each row keeps the meter, boost and move changes of one selection out of the
  // next.
  for (const Case& c : cases) {
    Arena a;
    GorvaneCharacter& f = InMove(a, c.from);
    f.attackResult = c.result;
    f.command = c.command;
    f.superMeter = c.meter;
    f.boostGauge = c.boost;
    f.y = c.y;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  }
}

// Heights are negative upward, so -31 is just above the 30 px limit and passes, while -30 is
// refused: the limit itself is not enough. The dash away passes even at -5.
TEST(GorvaneSelection, AirDashRulesAndTheAirJumpAfterThem) {
  struct Case {
    const char* name;
    int16_t command;
    uint16_t from;
    double y;
    uint8_t airDashUsed;
    uint16_t expected;
  };
  // The opponent stands to the right, facing left. 253 counts as a connected
  // attack here (its result rule holds).
  const Case cases[] = {
      {"toward above 30 px", 1, M::Fall, -31, 0, M::AirDash},
      {"toward at 30 px", 1, M::Fall, -30, 0, M::Fall},
      {"away has no height limit", 0, M::Fall, -5, 0, M::AirBackDash},
      {"toward out of 253", 1, G::LeapFall, -80, 0, G::LeapFall},
      {"away out of 253", 0, G::LeapFall, -80, 0, M::AirBackDash},
      {"none out of 170", 0, M::JustGuardAir, -80, 0, M::JustGuardAir},
      {"one a jump", 1, M::Fall, -80, 1, M::Fall},
      {"air jump", 6, M::Fall, -80, 0, M::AirJumpUp},
  };
  for (const Case& c : cases) {
    Arena a;
    GorvaneCharacter& f = InMove(a, c.from);
    // Without a connected result the rows out of 253 could be refused as an uncancelled attack,
    // and the toward row would then pass without testing the dash rule.
    if (c.from == G::LeapFall) f.attackResult = AttackResult::Guarded;
    f.command = c.command;
    f.y = c.y;
    f.airDashUsed = c.airDashUsed;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  }
  // After an air dash the up tap finds the air jump used.
  Arena a;
  GorvaneCharacter& f = InMove(a, M::Fall);
  // The air dash needs a cancellable frame of its own. Otherwise the second selection could be
  // refused for that reason, and the test would say nothing about airJumpUsed. The table's last
  // row shows the same command 6 at the same height starting AirJumpUp from Fall.
  MakeCancellable(f, M::AirDash);
  f.y = -80;
  f.command = 1;
  f.StartMoveFromInput();
  ASSERT_EQ(f.moveNumber, M::AirDash);
  EXPECT_EQ(f.airJumpUsed, 1);
  f.command = 6;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::AirDash);
}

// --- the computer opponent ---

constexpr uint32_t kSeed = 424242;

// This seeds the game's shared generator and uses up n draws, so a caller must seed again before
// it runs the code whose draws it wants to predict.
std::vector<int> Sequence(uint32_t seed, int n) {
  SeedCRand(seed);
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(CRand());
  return v;
}

// Draws made since `seed` was set, found by the generator's next value.
int DrawsSince(uint32_t seed) {
  // Takes one more draw and looks for its place in the sequence of the same seed. After 7 draws
  // the next value is v[7], so the search stops at 7. A result of 64 means no match. An equal
  // value earlier in the sequence would give too small a count. The generator is left reseeded, so
  // call this last.
  const int next = CRand();
  const std::vector<int> v = Sequence(seed, 64);
  int n = 0;
  while (n < 64 && v[n] != next) ++n;
  return n;
}

// Scales a draw below 32768 to lo up to hi - 1, rounding down: with 0 and 100, 16384 gives 50 and
// 32767 gives 99.
int R(int v, int lo, int hi) { return lo + (hi - lo) * v / 32768; }

TEST(GorvaneCpu, ReactionTickMakesFourDrawsTheFirstOfThemUnused) {
  Arena a;
  CharacterBase& f = a.me();
  f.moveNumber = M::StandHitMedium;
  f.cpuLevel = 4;
  a.other().x = f.x + 200;
  const std::vector<int> v = Sequence(kSeed, 8);
  // Sequence has moved the generator on by eight draws; seeding again makes v[0] the first draw
  // CpuThink sees.
  SeedCRand(kSeed);
  gorvane::CpuThink(f);
  EXPECT_EQ(DrawsSince(kSeed), 7);  // three guard draws, chance, stick, R(240), R(320)
  // v[0] to v[2] are the guard draws and v[3] the chance that goes unused, so the stick comes from
  // v[4] and the button from v[6]. Adding or dropping a draw in CpuThink shifts these indexes.
  EXPECT_EQ(f.inputX, R(v[4], 0, 100) < 50 ? -1 : 1);
  EXPECT_EQ(f.buttonPressed[3], R(v[6], 0, 320) < 200 ? 1 : 0);
}

TEST(GorvaneCpu, JustGuardAtMiddleRangeMayEndTheTickWithoutInput) {
  // Out of a crouching just guard at 110 px without boost: chance 3 (the
  // boost test fails after it), then chance 1 ends the tick with nothing.
  for (uint32_t seed = 1; seed < 2000; ++seed) {
    const std::vector<int> v = Sequence(seed, 8);
    // R is below 4 for draws up to 1310, about one seed in 25, so the search normally ends early.
    // The fourth draw needs no filter, because the boost test fails whatever it gives.
    if (!(R(v[4], 0, 100) < 4)) continue;  // the fifth draw is chance 1 at level 4
    Arena a;
    CharacterBase& f = a.me();
    f.moveNumber = M::JustGuardCrouch;
    f.cpuLevel = 4;
    a.other().x = f.x + 110;
    SeedCRand(seed);
    gorvane::CpuThink(f);
    EXPECT_EQ(DrawsSince(seed), 5);
    EXPECT_EQ(f.command, CommandCode::None);
    EXPECT_EQ(f.inputX, 0);
    EXPECT_EQ(f.inputY, 0);
    for (uint8_t b : f.buttonPressed) EXPECT_EQ(b, 0);
    return;
  }
  // Reached only if no seed passes the filter, so the test cannot succeed without having checked a
  // tick.
  FAIL() << "no seed found";
}

// Everything CpuThink may write, and the draws it made.
struct CpuWrites {
  // Think fills these by position, so the order here must match its initializer. A new field must
  // also go into operator==, or a difference in it passes unnoticed.
  int16_t command;
  int8_t inputX, inputY;
  uint8_t buttons[4];
  int16_t backInputTimer;
  int32_t plan, roll, walkRight, walkLeft;
  int draws;

  bool operator==(const CpuWrites& o) const {
    return command == o.command && inputX == o.inputX && inputY == o.inputY &&
           std::equal(buttons, buttons + 4, o.buttons) && backInputTimer == o.backInputTimer &&
           plan == o.plan && roll == o.roll && walkRight == o.walkRight &&
           walkLeft == o.walkLeft && draws == o.draws;
  }
};

// Runs one think from a known seed, either through the class's virtual function or through the
// shared one, and records the outcome.
CpuWrites Think(CharacterBase& f, bool virtualCall, uint32_t seed) {
  SeedCRand(seed);
  if (virtualCall) {
    f.CpuThink();
  } else {
    gorvane::CpuThink(f);
  }
  // DrawsSince reseeds the generator, which is harmless here because the think has already
  // finished. The buttons start as zeros and are copied below, since an array member cannot be
  // initialized from another array.
  CpuWrites w{f.command, f.inputX, f.inputY, {}, f.backInputTimer, f.cpuPlan, f.cpuRoll,
              f.cpuWalkRightTimer, f.cpuWalkLeftTimer, DrawsSince(seed)};
  std::copy(f.buttonPressed, f.buttonPressed + 4, w.buttons);
  return w;
}

// A state drawn from a test generator (not the game's), on both sides.
void Scatter(std::mt19937& rng, CharacterBase& f, CharacterBase& o) {
  // The state depends only on the generator passed in, not on the fighter's class, so two
  // generators in the same state produce the same scene on two arenas.
  static const uint16_t kOwn[] = {0,   1,   3,   4,   5,   9,   51,  59,  99,  150, 154,
                                  168, 169, 170, 200, 201, 202, 203, 204, 205, 206, 207,
                                  208, 209, 231, 233, 234, 235, 250, 251, 232, 264};
  static const uint16_t kOpp[] = {0, 1, 5, 9, 50, 56, 59, 96, 99, 150, 156, 168, 169, 170,
                                  200, 201, 202, 204, 205, 230, 260};
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  f.moveNumber = kOwn[pick(sizeof kOwn / sizeof kOwn[0])];
  o.moveNumber = kOpp[pick(sizeof kOpp / sizeof kOpp[0])];
  f.frame = static_cast<uint16_t>(pick(3));
  f.frameTimer = static_cast<uint16_t>(pick(8));
  o.frame = static_cast<uint16_t>(pick(4));
  f.y = pick(3) == 0 ? -pick(150) : 0;
  o.y = pick(3) == 0 ? -pick(150) : 0;
  o.vy = pick(3) - 1.0;
  f.x = 100 + pick(300);
  // The opponent is on the left in about one state of five, up to 259 px away, and otherwise on
  // the right.
  o.x = f.x + (pick(5) == 0 ? -1 : 1) * pick(260);
  f.facing = pick(2) ? 1 : -1;
  f.cpuLevel = static_cast<float>(1 + pick(4));
  // The meter falls on 0, 1000, 2000 or 3000, and the boost below on either side of the 500 that
  // the boosted moves ask for.
  f.superMeter = static_cast<int16_t>(pick(4) * 1000);
  f.boostGauge = pick(2) ? 700 : 100;
  f.boostActive = static_cast<uint8_t>(pick(4) == 0);
  f.attackResult = pick(2) ? 0 : 2 + pick(2);
  f.hitstop = static_cast<int16_t>(pick(4) == 0);
  f.hitsRemaining = static_cast<int16_t>(pick(3));
  f.wasJustGuarded = pick(6) == 0;
  f.throwProtection = static_cast<int8_t>(pick(3) == 0);
  f.cpuPlan = std::vector<int32_t>{0, 0, 1, 2, 3, 4, 5, 8, 20}[pick(9)];
  f.cpuWalkRightTimer = pick(3) == 0 ? pick(30) : 0;
  f.cpuWalkLeftTimer = pick(3) == 0 ? pick(30) : 0;
  o.opponentFreeze = static_cast<int16_t>(pick(5) == 0);
  o.hitsRemaining = static_cast<int16_t>(pick(2));
}

TEST(GorvaneCpu, SharedFunctionOnAnotherClassMakesTheSameDrawsAndWrites) {
  std::mt19937 rng(7);
  int withCommand = 0, withButton = 0;
  for (int i = 0; i < 3000; ++i) {
    Arena a;  // side 0 a probe of the layer, not a gorvane
    Arena b;
    GorvaneCharacter& g = b.Replace<GorvaneCharacter>();
    // The copy is taken before Scatter advances rng, so both arenas get the same state; rng itself
    // moves on and gives the next round a new one.
    std::mt19937 copy = rng;
    Scatter(rng, a.me(), a.other());
    Scatter(copy, g, b.other());
    const uint32_t seed = kSeed + static_cast<uint32_t>(i);
    const CpuWrites shared = Think(a.me(), false, seed);
    const CpuWrites own = Think(g, true, seed);
    ASSERT_TRUE(shared == own) << "state " << i << " move " << g.moveNumber;
    // These counters guard against an empty comparison: two functions that did nothing in every
    // state would also agree.
    withCommand += shared.command != CommandCode::None;
    withButton += shared.buttons[0] + shared.buttons[1] + shared.buttons[2] > 0;
  }
  // The states reach the stages that choose commands and buttons.
  EXPECT_GT(withCommand, 50);
  EXPECT_GT(withButton, 50);
}

}  // namespace
