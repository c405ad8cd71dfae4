// pembrall's normals, specials and supers started from scripted input in a
// real headless battle: the move that starts, the meter left at a super's
// start, and what the move does to the opponent.
#include <algorithm>
#include <set>

#include "tests/characters/pembrall_fixture.h"

namespace {

using namespace pembrall_fixture;
namespace btn = button;
namespace P = PembrallMove;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// Any: whether the strike meets the opponent depends on the arc.
enum class Reaction { Hit, None, Any };

struct Row {
  const char* name;
  double gap;
  int16_t meter;
  double boost;
  std::vector<uint8_t> input;
  uint16_t move;
  int16_t meterAtStart;  // at the super start; -1: no super
  double boostPaid;  // by the start of the move; -1: not checked
  Reaction reaction;
};

struct Seen {
  std::set<uint16_t> moves;
  int16_t meterAtStart = -1;
  double boostPaid = -1;
  int32_t lowestLife = kFullLife;
  bool reacted = false;
  // Ticks in a pose of the ground while above it: a move whose animation
  // ended before it came down.
  int standingInTheAir = 0;
};

// A jump, then the motion in the air.
std::vector<uint8_t> InTheAir(std::vector<uint8_t> motion) {
  std::vector<uint8_t> in = {U, U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  in.insert(in.end(), motion.begin(), motion.end());
  return in;
}

Seen RunRow(const Row& r, const std::string& folder) {
  PembrallBattle b(BattleSetup{}, folder);
  EXPECT_TRUE(b.Ok());
  Seen seen;
  if (!b.Ok()) return seen;
  b.RunToFight();
  b.Place(r.gap);
  PembrallCharacter& p = *b.p;
  CharacterBase& o = *b.fighter[1];
  p.superMeter = r.meter;
  p.boostGauge = r.boost;
  int16_t freeze = 0;
  uint16_t last = p.moveNumber;
  double boost = p.boostGauge;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    seen.moves.insert(p.moveNumber);
    if (p.moveNumber != last && p.moveNumber == r.move && seen.boostPaid < 0) {
      seen.boostPaid = boost - p.boostGauge;
    }
    last = p.moveNumber;
    boost = p.boostGauge;
    if (p.opponentFreeze > freeze && seen.meterAtStart < 0) seen.meterAtStart = p.superMeter;
    freeze = p.opponentFreeze;
    seen.lowestLife = std::min(seen.lowestLife, o.life);
    const uint16_t m = p.moveNumber;
    const bool groundPose = m == MoveNumber::Stand || m == MoveNumber::Crouch ||
                            m == MoveNumber::StandUp || m == MoveNumber::CrouchDown ||
                            m == MoveNumber::WalkForward || m == MoveNumber::WalkBack;
    if (p.y < 0 && groundPose) ++seen.standingInTheAir;
    seen.reacted = seen.reacted || (o.moveNumber >= MoveNumber::FirstHitReaction &&
                                    o.moveNumber <= MoveNumber::LastHeld);
  });
  b.Play(0, r.input, 400);
  b.h->OnEveryTick({});
  return seen;
}

class PembrallMoves : public PembrallTest, public ::testing::WithParamInterface<Row> {};

TEST_P(PembrallMoves, StartFromInputWithTheirCostAndEffect) {
  const Row& r = GetParam();
  const Seen seen = RunRow(r, Folder());
  EXPECT_TRUE(seen.moves.count(r.move)) << r.name << " did not reach " << r.move;
  EXPECT_EQ(seen.standingInTheAir, 0) << r.name << " ended above the ground";
  if (r.meterAtStart >= 0) {
    EXPECT_EQ(seen.meterAtStart, r.meterAtStart) << r.name;
  }
  if (r.boostPaid >= 0) {
    EXPECT_NEAR(seen.boostPaid, r.boostPaid, 1.5) << r.name;
  }
  if (r.reaction == Reaction::Hit) {
    EXPECT_TRUE(seen.reacted) << r.name;
    EXPECT_LT(seen.lowestLife, kFullLife) << r.name;
  } else if (r.reaction == Reaction::None) {
    EXPECT_EQ(seen.lowestLife, kFullLife) << r.name;
  }
}

const std::vector<uint8_t> kQcb = {D, DB, Bk};
const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, P::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, P::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, P::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 25, 0, 0, {C}, P::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, P::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, P::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, P::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, InTheAir({A}), P::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, InTheAir({B}), P::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, InTheAir({C}), P::AirC, -1, -1, Reaction::Any},
    {"Throw", 20, 0, 0, {Bk | C}, P::ThrowFollow, -1, -1, Reaction::Hit},
    {"ShotA", 100, 0, 0, {D, DF, F | A}, P::ShotA, -1, -1, Reaction::Hit},
    {"ShotB", 100, 0, 0, {D, DF, F | B}, P::ShotB, -1, -1, Reaction::Hit},
    {"ShotCWithoutBoost", 100, 0, 300, {D, DF, F | C}, P::ShotB, -1, -1, Reaction::Hit},
    {"ShotBoost", 100, 0, 600, {D, DF, F | C}, P::ShotBoost, -1, 500, Reaction::Hit},
    {"CarryA", 60, 0, 0, {Bk, DB, DF | A}, P::CarryA, -1, -1, Reaction::Hit},
    {"CarryB", 60, 0, 0, {Bk, DB, DF | B}, P::CarryB, -1, -1, Reaction::Hit},
    {"CarryBoost", 60, 0, 700, {Bk, DB, DF | C}, P::CarryBoost, -1, 500, Reaction::Hit},
    {"Counter", 60, 0, 0, {D, DB, Bk | A}, P::Counter, -1, -1, Reaction::None},
    {"DiveA", 60, 0, 0, InTheAir({Bk, DB, D | A}), P::DiveA, -1, -1, Reaction::Any},
    {"DiveB", 60, 0, 0, InTheAir({Bk, DB, D | B}), P::DiveB, -1, -1, Reaction::Any},
    {"DiveBoost", 60, 0, 600, InTheAir({Bk, DB, D | C}), P::DiveBoost, -1, 500, Reaction::Any},
    {"DashPunch", 60, 0, 0, {F, D, DF | A}, P::DashPunch, -1, -1, Reaction::Hit},
    {"LeapB", 60, 0, 0, {F, D, DF | B}, P::LeapB, -1, -1, Reaction::Any},
    {"LeapBoost", 60, 0, 600, {F, D, DF | C}, P::LeapBoost, -1, 500, Reaction::Any},
    {"AirShotA", 100, 0, 0, InTheAir({D, DF, F | A}), P::AirShotA, -1, -1, Reaction::Any},
    {"AirShotB", 100, 0, 0, InTheAir({D, DF, F | B}), P::AirShotB, -1, -1, Reaction::Any},
    {"AirShotC", 100, 0, 0, InTheAir({D, DF, F | C}), P::AirShotC, -1, -1, Reaction::Any},
    {"CarrySuper1", 60, 1500, 0, {D, DB, Bk, DF, F, A}, P::CarrySuper1, 500, -1, Reaction::Hit},
    {"CarrySuper2ByC", 60, 2500, 0, {D, DB, Bk, DF, F, C}, P::CarrySuper2, 500, -1,
     Reaction::Hit},
    {"CarrySuper3", 60, 3000, 0, {D, DB, Bk, DF, F, C}, P::CarrySuper3, 0, -1, Reaction::Hit},
    {"Barrage1", 100, 1000, 0, {D, DB, Bk, D, DB, Bk | A}, P::Barrage1, 0, -1, Reaction::Hit},
    {"Barrage2", 100, 2000, 0, {D, DB, Bk, D, DB, Bk | B}, P::Barrage2, 0, -1, Reaction::Hit},
    {"Barrage3", 100, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, P::Barrage3, 0, -1, Reaction::Hit},
    {"SuperThrow1", 20, 1000, 0, {Bk, DB, DF, Bk, DB, DF | A}, P::SuperThrowHold1, 0, -1,
     Reaction::Hit},
    {"SuperThrow2", 20, 2000, 0, {Bk, DB, DF, Bk, DB, DF | B}, P::SuperThrowHold2, 0, -1,
     Reaction::Hit},
    {"SuperThrow3", 20, 3000, 0, {Bk, DB, DF, Bk, DB, DF | C}, P::SuperThrowHold3, 0, -1,
     Reaction::Hit},
    {"DropAndPin", 60, 3000, 0, {D, 0, A, D, 0, B}, P::Pin, 0, -1, Reaction::Hit},
    // Below 1000 the supers' motions give the specials whose motion they end with.
    {"NoMeterNoSuper", 60, 999, 0, {D, DB, Bk, DF, F, A}, P::ShotA, -1, -1, Reaction::Any},
};

INSTANTIATE_TEST_SUITE_P(Table, PembrallMoves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return i.param.name; });

}  // namespace
