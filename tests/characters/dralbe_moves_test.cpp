// dralbe's normals, specials and supers started from scripted input in a
// real headless battle: the move that starts, what it costs, the object it
// sends and what it does to the opponent.
#include <algorithm>
#include <set>

#include "tests/characters/dralbe_fixture.h"

namespace {

using namespace dralbe_fixture;
namespace btn = button;
namespace D = DralbeMove;
namespace O = DralbeObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

enum class Reaction { Hit, None, Any };

struct Row {
  const char* name;
  double gap;
  int16_t meter;
  double boost;
  std::vector<uint8_t> input;
  uint16_t move;
  int16_t meterAfterStart;  // in the flash tick; -1: no super
  double boostCost;  // paid in the first tick; -1: not checked
  int16_t object;  // an object of the move seen alive; 0: none
  Reaction reaction;
};

struct Seen {
  std::set<uint16_t> moves;
  int16_t meterAtFlash = -1;
  double boostCost = -1;
  bool object = false;
  int32_t minOpponentLife = kFullLife;
  bool opponentReacted = false;
};

// Jump first, then the air input a few frames later.
std::vector<uint8_t> InAir(std::vector<uint8_t> input) {
  std::vector<uint8_t> v = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  v.insert(v.end(), input.begin(), input.end());
  return v;
}

Seen RunRow(const Row& r, const std::string& folder) {
  DralbeBattle b(DralbeSetup(), folder);
  EXPECT_TRUE(b.Ok());
  Seen seen;
  if (!b.Ok()) return seen;
  b.RunToFight();
  b.Place(r.gap);
  DralbeCharacter& me = b.me();
  CharacterBase& other = b.other();
  me.superMeter = r.meter;
  me.boostGauge = r.boost;
  int16_t freeze = 0;
  uint16_t lastMove = me.moveNumber;
  double lastBoost = me.boostGauge;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    seen.moves.insert(me.moveNumber);
    if (me.moveNumber != lastMove && me.moveNumber == r.move && seen.boostCost < 0) {
      seen.boostCost = lastBoost - me.boostGauge;
    }
    lastMove = me.moveNumber;
    lastBoost = me.boostGauge;
    if (me.opponentFreeze > freeze && seen.meterAtFlash < 0) seen.meterAtFlash = me.superMeter;
    freeze = me.opponentFreeze;
    if (r.object != 0 && CountObjects(me, r.object) > 0) seen.object = true;
    seen.minOpponentLife = std::min(seen.minOpponentLife, other.life);
    if (other.moveNumber >= MoveNumber::FirstHitReaction &&
        other.moveNumber <= MoveNumber::LastHeld) {
      seen.opponentReacted = true;
    }
  });
  b.Play(0, r.input, 250);
  b.h->OnEveryTick({});
  return seen;
}

class DralbeMoves : public DralbeTest, public ::testing::WithParamInterface<Row> {};

TEST_P(DralbeMoves, StartFromInputWithTheirCostAndEffect) {
  const Row& r = GetParam();
  const Seen seen = RunRow(r, Folder());
  EXPECT_TRUE(seen.moves.count(r.move)) << r.name << " did not start " << r.move;
  if (r.meterAfterStart >= 0) {
    EXPECT_EQ(seen.meterAtFlash, r.meterAfterStart) << r.name;
  }
  if (r.boostCost >= 0) {
    EXPECT_NEAR(seen.boostCost, r.boostCost, 0.5) << r.name;  // less a tick's refill
  }
  if (r.object != 0) {
    EXPECT_TRUE(seen.object) << r.name << " sent no " << r.object;
  }
  if (r.reaction == Reaction::Hit) {
    EXPECT_TRUE(seen.opponentReacted) << r.name;
    EXPECT_LT(seen.minOpponentLife, kFullLife) << r.name;
  } else if (r.reaction == Reaction::None) {
    EXPECT_EQ(seen.minOpponentLife, kFullLife) << r.name;
  }
}

const std::vector<uint8_t> kQcf = {Dn, DF, F};
const std::vector<uint8_t> kQcb = {Dn, DB, Bk};
std::vector<uint8_t> With(std::vector<uint8_t> motion, uint8_t button) {
  motion.back() |= button;
  return motion;
}
std::vector<uint8_t> Then(std::vector<uint8_t> motion, uint8_t button) {
  motion.push_back(button);
  return motion;
}
const std::vector<uint8_t> kDash = {0, F, 0, F, F, F};

const Row kRows[] = {
    // Normals.
    {"StandA", 40, 0, 0, {A}, D::StandA, -1, -1, 0, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, D::CloseStandB, -1, -1, 0, Reaction::Hit},
    {"FarStandB", 90, 0, 0, {B}, D::FarStandB, -1, -1, 0, Reaction::Any},
    {"StandC", 25, 0, 0, {C}, D::StandC, -1, -1, O::StandCFlash, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {Dn | A}, D::CrouchA, -1, -1, 0, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {Dn | B}, D::CrouchB, -1, -1, 0, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {Dn | C}, D::CrouchC, -1, -1, 0, Reaction::Hit},
    {"AirA", 40, 0, 0, InAir({A}), D::AirA, -1, -1, 0, Reaction::Any},
    {"AirB", 40, 0, 0, InAir({B}), D::AirB, -1, -1, 0, Reaction::Any},
    {"AirC", 40, 0, 0, InAir({C}), D::AirC, -1, -1, 0, Reaction::Any},
    {"Throw", 20, 0, 0, {Bk | C}, D::ThrowHold, -1, -1, 0, Reaction::Hit},
    {"DashA", 120, 0, 0, Then(kDash, A), D::DashA, -1, -1, 0, Reaction::Any},
    {"DashB", 120, 0, 0, Then(kDash, B), D::DashB, -1, -1, 0, Reaction::Any},
    {"DashC", 120, 0, 0, Then(kDash, C), D::DashC, -1, -1, 0, Reaction::Any},
    {"DashDownA", 120, 0, 0, Then(kDash, Dn | A), D::DashDownA, -1, -1, 0, Reaction::Any},
    {"DashDownB", 120, 0, 0, Then(kDash, Dn | B), D::DashDownB, -1, -1, 0, Reaction::Any},
    {"DashDownC", 120, 0, 0, Then(kDash, Dn | C), D::DashDownC, -1, -1, 0, Reaction::Any},
    // Specials.
    {"BurstA", 60, 0, 0, With(kQcf, A), D::BurstA, -1, -1, O::CloseBurst, Reaction::Hit},
    {"BurstB", 60, 0, 0, With(kQcf, B), D::BurstB, -1, -1, O::CloseBurst, Reaction::Hit},
    {"BurstBoost", 60, 0, 600, With(kQcf, C), D::BurstBoost, -1, 500, O::BoostedBurst,
     Reaction::Hit},
    {"BurstNoBoost", 60, 0, 300, With(kQcf, C), D::BurstB, -1, -1, O::CloseBurst, Reaction::Hit},
    {"AirBurstA", 60, 0, 0, InAir(With(kQcf, A)), D::AirBurstA, -1, -1, O::AirBurst,
     Reaction::Any},
    {"AirBurstBoost", 60, 0, 600, InAir(With(kQcf, C)), D::AirBurstBoost, -1, 500,
     O::BoostedAirBurst, Reaction::Any},
    {"StrikesA", 40, 0, 0, {F, Dn, DF | A}, D::StrikesA, -1, -1, 0, Reaction::Hit},
    {"StrikesB", 40, 0, 0, {F, Dn, DF | B}, D::StrikesB, -1, -1, 0, Reaction::Hit},
    {"StrikesBoost", 40, 0, 600, {F, Dn, DF | C}, D::StrikesBoost, -1, 500, O::StrikeAura,
     Reaction::Hit},
    {"SkyCastA", 100, 0, 0, {Bk, DB, Dn | A}, D::SkyCastA, -1, -1, O::SkyStrike, Reaction::Hit},
    {"SkyCastB", 180, 0, 0, {Bk, DB, Dn | B}, D::SkyCastB, -1, -1, O::SkyStrike, Reaction::Hit},
    // C on the ground: the strongest cast without any boost, and free.
    {"SkyCastC", 260, 0, 800, {Bk, DB, Dn | C}, D::SkyCastC, -1, 0, O::SkyStrike, Reaction::Hit},
    {"AirCast", 60, 0, 0, InAir({Bk, DB, Dn | A}), D::AirCast, -1, -1, O::DivingShot,
     Reaction::Any},
    {"AirCastBoost", 60, 0, 600, InAir({Bk, DB, Dn | C}), D::AirCastBoost, -1, 500,
     O::HeavyDivingShot, Reaction::Any},
    {"AirCastNoBoost", 60, 0, 0, InAir({Bk, DB, Dn | C}), D::AirCast, -1, -1, O::DivingShot,
     Reaction::Any},
    {"RearCastA", 60, 0, 0, With(kQcb, A), D::RearCastA, -1, -1, O::DashingFamiliar,
     Reaction::Hit},
    {"RearCastB", 60, 0, 0, With(kQcb, B), D::RearCastB, -1, -1, O::BlastingFamiliar,
     Reaction::Any},
    {"RearCastBoost", 60, 0, 600, With(kQcb, C), D::RearCastBoost, -1, 500, O::RearGate,
     Reaction::Any},
    {"AirRearCastA", 60, 0, 0, InAir(With(kQcb, A)), D::AirRearCastA, -1, -1,
     O::DashingFamiliar, Reaction::Any},
    {"AirRearCastBoost", 60, 0, 600, InAir(With(kQcb, C)), D::AirRearCastBoost, -1, 500,
     O::RearGate, Reaction::Any},
    // Supers, paid in their flash tick.
    {"TopSuper", 200, 3000, 0, {Dn, DF, F, Dn, DF, F | B, C}, D::TopSuper, 0, -1, O::Bolt,
     Reaction::Hit},
    {"Column1", 30, 1200, 0, {F, Bk, DB, DF | A}, D::Column1, 200, -1, O::ColumnSegment,
     Reaction::Hit},
    {"Column2ByC", 30, 2500, 0, {F, Bk, DB, DF | C}, D::Column2, 500, -1, O::ColumnSegment,
     Reaction::Hit},
    {"Column3", 30, 3000, 0, {F, Bk, DB, DF | C}, D::Column3, 0, -1, O::ColumnBase2,
     Reaction::Hit},
    {"Wave1", 100, 1000, 0, {Dn, DB, Bk, Dn, DB, Bk | A}, D::Wave1, 0, -1, O::Walker1,
     Reaction::Hit},
    {"Wave2", 100, 2000, 0, {Dn, DB, Bk, Dn, DB, Bk | B}, D::Wave2, 0, -1, O::Walker1 + 1,
     Reaction::Hit},
    {"Wave3", 100, 3000, 0, {Dn, DB, Bk, Dn, DB, Bk | C}, D::Wave3, 0, -1, O::Walker3,
     Reaction::Hit},
    {"Barrage1", 100, 1000, 0, {Dn, DB, Bk, DF, F, A}, D::Barrage1, 0, -1, O::BarrageShot,
     Reaction::Hit},
    {"Barrage2", 100, 2000, 0, {Dn, DB, Bk, DF, F, B}, D::Barrage2, 0, -1, O::BarrageShot,
     Reaction::Hit},
    {"Barrage3", 100, 3000, 0, {Dn, DB, Bk, DF, F, C}, D::Barrage3, 0, -1, O::BarrageShot,
     Reaction::Hit},
    {"AirBarrage1", 100, 1000, 0, InAir({Dn, DB, Bk, DF, F, A}), D::AirBarrage1, 0, -1,
     O::BarrageShot, Reaction::Any},
    {"AirBarrage3", 100, 3000, 0, InAir({Dn, DB, Bk, DF, F, C}), D::AirBarrage3, 0, -1,
     O::BarrageShot, Reaction::Any},
    {"PowerUp", 40, 0, 0, {Dd}, D::PowerUp, -1, -1, O::PowerAura, Reaction::Any},
    // The button on the forward gives 160 + index, which starts nothing:
    // the A then goes to the buttons.
    {"Motion160StartsNothing", 100, 1000, 0, {Dn, DB, Bk, DF, F | A}, D::StandA, -1, -1, 0,
     Reaction::Any},
};

INSTANTIATE_TEST_SUITE_P(Table, DralbeMoves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return i.param.name; });

}  // namespace
