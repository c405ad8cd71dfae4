// quenla's moves started from scripted input in a real headless battle
// against a second quenla: the move that starts, what it costs and what it
// does to the opponent.
#include <algorithm>
#include <set>

#include "tests/characters/quenla_fixture.h"

namespace {

using namespace quenla_fixture;
using namespace quenla_fixture::keys;
namespace Q = QuenlaMove;

// Any: whether the strike reaches depends on the sample boxes and arcs.
enum class Reaction { Hit, None, Any };

struct Row {
  const char* name;
  double gap;
  int16_t meter;
  double boost;
  std::vector<uint8_t> input;
  uint16_t move;  // the move that must start
  uint16_t then;  // a move it must lead to (0: none)
  int16_t meterAtStart;  // right after the super's payment; -1: no super
  double boostAfter;  // -1: not checked
  Reaction reaction;
};

struct Seen {
  std::set<uint16_t> moves;
  int16_t meterAtStart = -1;
  int32_t minOpponentLife = kFullLife;
  bool opponentReacted = false;
  double boostAfterStart = -1;
};

Seen RunRow(const Row& r, const std::string& folder) {
  QuenlaBattle b(QuenlaBattle::Against(), folder);
  EXPECT_TRUE(b.Ok());
  Seen seen;
  if (!b.Ok()) return seen;
  b.RunToFight();
  b.Place(r.gap);
  QuenlaCharacter& q = b.q();
  CharacterBase& o = b.opp();
  q.superMeter = r.meter;
  q.boostGauge = r.boost;
  int16_t freeze = 0;
  uint16_t lastMove = q.moveNumber;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    seen.moves.insert(q.moveNumber);
    if (q.moveNumber != lastMove && q.moveNumber == r.move && seen.boostAfterStart < 0) {
      seen.boostAfterStart = q.boostGauge;
    }
    lastMove = q.moveNumber;
    if (q.opponentFreeze > freeze && seen.meterAtStart < 0) seen.meterAtStart = q.superMeter;
    freeze = q.opponentFreeze;
    seen.minOpponentLife = std::min(seen.minOpponentLife, o.life);
    if (o.moveNumber >= MoveNumber::FirstHitReaction && o.moveNumber <= MoveNumber::LastHeld) {
      seen.opponentReacted = true;
    }
  });
  b.Play(0, r.input, 250);
  b.h->OnEveryTick({});
  return seen;
}

class QuenlaMoves : public QuenlaTest, public ::testing::WithParamInterface<Row> {};

TEST_P(QuenlaMoves, StartFromInputWithTheirCostAndEffect) {
  const Row& r = GetParam();
  const Seen seen = RunRow(r, Folder());
  EXPECT_TRUE(seen.moves.count(r.move)) << r.name << " did not start " << r.move;
  if (r.then != 0) {
    EXPECT_TRUE(seen.moves.count(r.then)) << r.name << " never reached " << r.then;
  }
  if (r.meterAtStart >= 0) {
    EXPECT_EQ(seen.meterAtStart, r.meterAtStart) << r.name;
  }
  if (r.boostAfter >= 0) {
    EXPECT_NEAR(seen.boostAfterStart, r.boostAfter, 1.5) << r.name;
  }
  if (r.reaction == Reaction::Hit) {
    EXPECT_TRUE(seen.opponentReacted) << r.name;
    EXPECT_LT(seen.minOpponentLife, kFullLife) << r.name;
  } else if (r.reaction == Reaction::None) {
    EXPECT_EQ(seen.minOpponentLife, kFullLife) << r.name;
  }
}

// The jump and the dash hop in frames of input (3 ticks each): the hop is in
// the air from its 5th frame and past its frame 6 from about the 14th.
const std::vector<uint8_t> kJumpThen = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
std::vector<uint8_t> JumpThen(uint8_t press) {
  std::vector<uint8_t> v = kJumpThen;
  v.push_back(press);
  return v;
}
std::vector<uint8_t> DashThen(uint8_t press) {
  std::vector<uint8_t> v = {0, F, 0, F};
  v.insert(v.end(), 13, 0);
  v.push_back(press);
  return v;
}

const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, Q::StandA, 0, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, Q::CloseStandB, 0, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, Q::FarStandB, 0, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, Q::StandC, 0, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, Q::CrouchA, 0, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, Q::CrouchB, 0, -1, -1, Reaction::Hit},
    {"SlideC", 80, 0, 0, {D | C}, Q::SlideC, 0, -1, -1, Reaction::Hit},
    {"Throw", 20, 0, 0, {F | C}, Q::Throw, Q::ThrowLeap, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, JumpThen(A), Q::AirA, 0, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, JumpThen(B), Q::AirB, 0, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, JumpThen(C), Q::AirC, 0, -1, -1, Reaction::Any},
    {"DashA", 150, 0, 0, DashThen(A), Q::DashA, 0, -1, -1, Reaction::Any},
    {"DashB", 150, 0, 0, DashThen(B), Q::DashB, 0, -1, -1, Reaction::Any},
    {"DashC", 150, 0, 0, DashThen(C), Q::DashC, 0, -1, -1, Reaction::Any},
    {"GrabRushA", 80, 0, 0, {Bk, DB, DF | A}, Q::GrabRushA, Q::RushThrow, -1, -1, Reaction::Hit},
    {"GrabRushB", 80, 0, 0, {Bk, DB, DF | B}, Q::GrabRushB, Q::RushThrow, -1, -1, Reaction::Hit},
    {"GrabRushBoost", 80, 0, 600, {Bk, DB, DF | C}, Q::GrabRushBoost, Q::RushThrowBoost, -1, 100,
     Reaction::Hit},
    {"GrabRushCNoBoost", 80, 0, 300, {Bk, DB, DF | C}, Q::GrabRushB, Q::RushThrow, -1, -1,
     Reaction::Hit},
    {"LeapA", 60, 0, 0, {D, DF, F | A}, Q::LeapA, 0, -1, -1, Reaction::Any},
    {"LeapB", 120, 0, 0, {D, DF, F | B}, Q::LeapB, 0, -1, -1, Reaction::Any},
    {"LeapBoost", 100, 0, 600, {D, DF, F | C}, Q::LeapBoost, 0, -1, 100, Reaction::Hit},
    {"RisingA", 40, 0, 0, {F, D, DF | A}, Q::RisingA, 0, -1, -1, Reaction::Hit},
    {"RisingB", 40, 0, 0, {F, D, DF | B}, Q::RisingB, 0, -1, -1, Reaction::Hit},
    {"RisingBoost", 40, 0, 600, {F, D, DF | C}, Q::RisingBoost, 0, -1, 100, Reaction::Hit},
    {"WallJumpA", 100, 0, 0, {D, DB, Bk | A}, Q::WallJumpA, 0, -1, -1, Reaction::Any},
    {"WallJumpC", 100, 0, 0, {D, DB, Bk | C}, Q::WallJumpC, 0, -1, -1, Reaction::Any},
    {"RushSuper1", 60, 1500, 0, {D, DB, Bk, DF, F, A}, Q::RushSuper1, 0, 500, -1, Reaction::Hit},
    {"RushSuper2ByC", 60, 2500, 0, {D, DB, Bk, DF, F, C}, Q::RushSuper2, 0, 500, -1,
     Reaction::Hit},
    {"RushSuper3", 60, 3000, 0, {D, DB, Bk, DF, F, C}, Q::RushSuper3, 0, 0, -1, Reaction::Hit},
    {"LeapingCatch", 100, 3000, 0, {Bk, DB, DF, UF, DF | C}, Q::LeapingCatch, Q::Finale, 0, -1,
     Reaction::Hit},
    {"CloseCatch", 40, 3000, 0, {Bk, DB, DF, UF, DF | C}, Q::CloseCatch, Q::Finale, 0, -1,
     Reaction::Hit},
    // The button with the final forward gives 160 + button, which starts
    // nothing: the button then starts a standing normal.
    {"Code162StartsNoSuper", 40, 3000, 0, {D, DB, Bk, DF, F | C}, Q::StandC, 0, -1, -1,
     Reaction::Any},
    // Below 1000 the motion is no 172; its last entries are a quarter circle
    // forward with C: 12, the B leap without boost.
    {"NoMeterNoSuper", 120, 999, 0, {D, DB, Bk, DF, F, C}, Q::LeapB, 0, -1, -1, Reaction::Any},
};

INSTANTIATE_TEST_SUITE_P(Table, QuenlaMoves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return i.param.name; });

}  // namespace
