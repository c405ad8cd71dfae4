// lisquet's moves started from scripted input in a real headless battle
// against a second lisquet: the move that starts, its meter and what it does
// to the opponent; the rising attack's two hits, the slide of a normal out
// of the hop, the impacts ahead of the falling objects, and a falling
// object lost to a hit.
#include <cmath>

#include "tests/characters/lisquet_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace lisquet_fixture;
using namespace lisquet_fixture::keys;
namespace L = LisquetMove;
namespace O = LisquetObject;
namespace M = MoveNumber;

using move_table::Reaction;
using move_table::Row;

class LisquetMoves : public LisquetTest, public ::testing::WithParamInterface<Row> {};

TEST_P(LisquetMoves, StartFromInputWithTheirEffect) {
  const Row& r = GetParam();
  move_table::ExpectRow(r, move_table::RunRow(LisquetBattle::Against(), Folder(), r, 300));
}

// The jump leaves the ground at its frame 3, about three input frames in.
std::vector<uint8_t> JumpThen(const std::vector<uint8_t>& press) {
  std::vector<uint8_t> v(6 + press.size(), 0);
  v[0] = U;
  for (size_t i = 0; i < press.size(); ++i) v[6 + i] = press[i];
  return v;
}

const Row kRows[] = {
    {"StandA", 40, 0, 0, {A}, L::StandA, -1, -1, Reaction::Hit},
    {"CloseStandB", 40, 0, 0, {B}, L::CloseStandB, -1, -1, Reaction::Hit},
    {"FarStandB", 120, 0, 0, {B}, L::FarStandB, -1, -1, Reaction::Any},
    {"StandC", 30, 0, 0, {C}, L::StandC, -1, -1, Reaction::Hit},
    {"CrouchA", 40, 0, 0, {D | A}, L::CrouchA, -1, -1, Reaction::Hit},
    {"CrouchB", 40, 0, 0, {D | B}, L::CrouchB, -1, -1, Reaction::Hit},
    {"CrouchC", 40, 0, 0, {D | C}, L::CrouchC, -1, -1, Reaction::Hit},
    {"AirA", 40, 0, 0, JumpThen({A}), L::AirA, -1, -1, Reaction::Any},
    {"AirB", 40, 0, 0, JumpThen({B}), L::AirB, -1, -1, Reaction::Any},
    {"AirC", 40, 0, 0, JumpThen({C}), L::AirC, -1, -1, Reaction::Any},
    {"ForwardSpecial", 40, 0, 0, {D, DF, F | A}, L::ForwardSpecial, -1, -1, Reaction::Hit},
    {"AirForwardSpecial", 40, 0, 0, JumpThen({D, DF, F | A}), L::AirForwardSpecial, -1, -1,
     Reaction::Any},
    {"RisingA", 30, 0, 0, {F, D, DF | A}, L::Rising, -1, -1, Reaction::Hit, -1,
     L::RisingLanding},
    {"RisingC", 30, 0, 0, {F, D, DF | C}, L::Rising, -1, -1, Reaction::Hit, -1,
     L::RisingLanding},
    // The impacts land 50, 125 and 200 px ahead of the objects, which rise
    // 30 px ahead of the fighter.
    {"SummonNear", 80, 0, 0, {D, DB, Bk | A}, L::SummonNear, -1, -1, Reaction::Hit},
    {"SummonMiddle", 155, 0, 0, {D, DB, Bk | B}, L::SummonMiddle, -1, -1, Reaction::Hit},
    {"SummonFar", 230, 0, 0, {D, DB, Bk | C}, L::SummonFar, -1, -1, Reaction::Hit},
    {"Hop", 200, 0, 0, {0, F, 0, F}, M::Dash, -1, -1, Reaction::None},
    {"BackHop", 200, 0, 0, {0, Bk, 0, Bk}, M::BackDash, -1, -1, Reaction::None, -1, M::Land},
};

INSTANTIATE_TEST_SUITE_P(Table, LisquetMoves, ::testing::ValuesIn(kRows), move_table::RowName);

// What the player's side did in a run of input: the meter it gained, the
// opponent's damage events, and the objects it spawned.
struct Watch {
  int16_t meterGain = -1;  // when the first attack was over
  uint16_t afterRisingLanding = 0;  // the move that followed 259
  int opponentDamaged = 0;
  std::vector<std::pair<double, double>> impacts;  // (falling object x, impact x)
  int fallingSeen = 0;
  int impactsSeen = 0;
};

Watch Play(LisquetBattle& b, double gap, const std::vector<uint8_t>& input, uint64_t extra,
           const std::vector<uint8_t>& opponentInput = {}) {
  b.RunToFight();
  b.Place(gap);
  LisquetCharacter& l = b.me();
  CharacterBase& o = b.other();
  l.superMeter = 0;
  Watch w;
  int32_t life = o.life;
  double fallingX[kObjectSlots] = {};
  bool attacked = false;
  uint16_t last = l.moveNumber;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (o.life < life) ++w.opponentDamaged;
    life = o.life;
    // The motion stays in the history for a while: a short special may
    // start again once it is over.
    attacked = attacked || l.moveNumber >= M::FirstAttack;
    if (attacked && l.moveNumber < M::FirstAttack && w.meterGain < 0) w.meterGain = l.superMeter;
    if (last == L::RisingLanding && l.moveNumber != last && w.afterRisingLanding == 0) {
      w.afterRisingLanding = l.moveNumber;
    }
    last = l.moveNumber;
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& obj = l.objects[i];
      if (!l.objectActive[i]) continue;
      const bool falling = obj.moveNumber >= O::FallingNear && obj.moveNumber <= O::FallingFar;
      if (falling) fallingX[i] = obj.x;
      if (falling && obj.frame == 0 && obj.frameTimer == 1 && l.objectVarB[i] == 0) {
        ++w.fallingSeen;
      }
      if (obj.moveNumber == O::Impact && obj.frame == 0 && obj.frameTimer == 1) {
        ++w.impactsSeen;
        double from = 0;
        for (double fx : fallingX) {
          if (fx != 0) from = fx;
        }
        w.impacts.push_back({from, obj.x});
      }
    }
  });
  uint64_t i = 0;  // the harness passes the frame count since the start
  b.h->Run(input.size() + extra, [&](BattleHarness& h, uint64_t) {
    h.HoldButtons(0, i < input.size() ? input[i] : 0);
    h.HoldButtons(1, i < opponentInput.size() ? opponentInput[i] : 0);
    ++i;
  });
  b.h->OnEveryTick({});
  return w;
}

// Far from the opponent nothing connects: the meter is the move's own.
TEST_F(LisquetTest, MovesGainTheirMeter) {
  struct Case {
    const char* name;
    std::vector<uint8_t> input;
    int16_t meter;
  };
  const Case cases[] = {
      {"StandA", {A}, 5},           {"FarStandB", {B}, 15},
      {"StandC", {C}, 35},          {"CrouchA", {D | A}, 5},
      {"CrouchB", {D | B}, 13},     {"CrouchC once", {D | C}, 25},
      {"AirA", JumpThen({A}), 5},   {"AirB", JumpThen({B}), 13},
      {"AirC", JumpThen({C}), 30},  {"ForwardSpecial", {D, DF, F | A}, 45},
      {"SummonNear", {D, DB, Bk | A}, 45},
  };
  for (const Case& c : cases) {
    LisquetBattle b(LisquetBattle::Against(), Folder());
    ASSERT_TRUE(b.Ok());
    const Watch w = Play(b, 400, c.input, 120);
    EXPECT_EQ(w.meterGain, c.meter) << c.name;
    EXPECT_EQ(w.opponentDamaged, 0) << c.name;
  }
}

TEST_F(LisquetTest, RisingAttackHitsTwice) {
  LisquetBattle b(LisquetBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  const Watch w = Play(b, 30, {F, D, DF | B}, 200);
  EXPECT_EQ(w.opponentDamaged, 2);
  EXPECT_EQ(w.afterRisingLanding, M::Crouch) << "259 always ends crouching";
}

TEST_F(LisquetTest, NormalOutOfTheHopLandingSlidesOut) {
  LisquetBattle b(LisquetBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(400);
  LisquetCharacter& l = b.me();
  std::vector<double> slide;
  bool landed = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    landed = landed || (l.moveNumber == M::Dash && l.frame == 7);
    if (l.moveNumber == L::StandA) slide.push_back(l.vx);
  });
  // Tap twice, then press A every other frame from the hop's landing on.
  uint64_t i = 0;
  b.h->Run(80, [&](BattleHarness& h, uint64_t) {
    const uint8_t taps[] = {0, F, 0, F};
    const bool pressA = landed && i % 2 == 0;
    h.HoldButtons(0, i < 4 ? taps[i] : pressA ? A : 0);
    ++i;
  });
  b.h->OnEveryTick({});
  ASSERT_TRUE(landed);
  ASSERT_GE(slide.size(), 3u) << "A starts from the hop's landing frame";
  EXPECT_GT(slide[0], 0);
  EXPECT_NEAR(slide[0] - slide[1], 0.06, 1e-9);
  EXPECT_EQ(slide.back(), 0) << "the slide runs out";
}

TEST_F(LisquetTest, ImpactsLandAheadOfTheFallingObjects) {
  const struct {
    std::vector<uint8_t> input;
    double reach;
  } cases[] = {{{D, DB, Bk | A}, 50}, {{D, DB, Bk | B}, 125}, {{D, DB, Bk | C}, 200}};
  for (const auto& c : cases) {
    LisquetBattle b(LisquetBattle::Against(), Folder());
    ASSERT_TRUE(b.Ok());
    const Watch w = Play(b, 300, c.input, 200);
    ASSERT_GE(w.impacts.size(), 1u) << c.reach;
    EXPECT_EQ(w.impacts[0].second, std::trunc(w.impacts[0].first) + c.reach);
  }
}

TEST_F(LisquetTest, FallingObjectIsGoneWhenTheFighterIsHitBeforeItDrops) {
  LisquetBattle b(LisquetBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  // The opponent pokes again and again while the objects still rise.
  std::vector<uint8_t> pokes(60, 0);
  for (size_t i = 6; i < pokes.size(); i += 4) pokes[i] = A;
  const Watch w = Play(b, 40, {D, DB, Bk | A}, 200, pokes);
  EXPECT_GE(w.fallingSeen, 1);
  EXPECT_EQ(w.impactsSeen, 0);
  LisquetCharacter& l = b.me();
  for (int i = 0; i < kObjectSlots; ++i) {
    EXPECT_FALSE(l.objectActive[i] && l.objects[i].moveNumber == O::FallingNear);
  }
}

}  // namespace
