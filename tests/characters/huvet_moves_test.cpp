// huvet's normals, throw, charge and specials started from scripted input
// in a real headless battle: the move that starts, the object it sends and
// what it does to the opponent; and no move that leaves the ground ends in
// the air in a ground pose.
#include "tests/characters/huvet_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace huvet_fixture;
using namespace huvet_fixture::keys;
namespace H = HuvetMove;
namespace O = HuvetObject;

using move_table::Reaction;

// A row of the shared move table, the object of the move that must be seen
// alive (0: none) and the gauge the row starts with.
struct HuvetRow {
  move_table::Row row;
  int16_t object;
  int32_t gauge;
};

void PrintTo(const HuvetRow& r, std::ostream* os) {
  move_table::PrintTo(r.row, os);
  *os << " with object " << r.object << " gauge " << r.gauge;
}

std::vector<uint8_t> InAir(std::vector<uint8_t> input) {
  std::vector<uint8_t> v = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  v.insert(v.end(), input.begin(), input.end());
  return v;
}
std::vector<uint8_t> Then(std::vector<uint8_t> motion, uint8_t button) {
  motion.push_back(button);
  return motion;
}
const std::vector<uint8_t> kDash = {0, F, 0, F, F, F};
constexpr int32_t kFull = HuvetCharacter::kGaugeFull;

class HuvetMoves : public HuvetTest, public ::testing::WithParamInterface<HuvetRow> {};

TEST_P(HuvetMoves, StartFromInputWithTheirEffect) {
  const HuvetRow& r = GetParam();
  bool object = false;
  bool gaugeSet = false;
  const move_table::Seen seen = move_table::RunRow(
      HuvetBattle::Against(), Folder(), r.row, 400, [&](const CharacterBase& me) {
        auto& h = const_cast<HuvetCharacter&>(static_cast<const HuvetCharacter&>(me));
        if (!gaugeSet) {
          h.chargeGauge = r.gauge;
          gaugeSet = true;
        }
        if (r.object != 0 && CountObjects(me, r.object) > 0) object = true;
      });
  move_table::ExpectRow(r.row, seen);
  if (r.object != 0) {
    EXPECT_TRUE(object) << r.row.name << " sent no " << r.object;
  }
}

const HuvetRow kRows[] = {
    // Normals.
    {{"StandA", 40, 0, 0, {A}, H::StandA, -1, -1, Reaction::Hit}, 0, 0},
    {{"CloseStandB", 40, 0, 0, {B}, H::CloseStandB, -1, -1, Reaction::Hit}, 0, 0},
    {{"FarStandB", 90, 0, 0, {B}, H::FarStandB, -1, -1, Reaction::Any}, 0, 0},
    {{"StandC", 25, 0, 0, {C}, H::StandC, -1, -1, Reaction::Hit}, 0, 0},
    {{"CrouchA", 40, 0, 0, {Dn | A}, H::CrouchA, -1, -1, Reaction::Hit}, 0, 0},
    {{"CrouchB", 40, 0, 0, {Dn | B}, H::CrouchB, -1, -1, Reaction::Hit}, 0, 0},
    {{"CrouchC", 40, 0, 0, {Dn | C}, H::CrouchC, -1, -1, Reaction::Hit}, 0, 0},
    {{"AirA", 40, 0, 0, InAir({A}), H::AirA, -1, -1, Reaction::Any}, 0, 0},
    {{"AirB", 40, 0, 0, InAir({B}), H::AirB, -1, -1, Reaction::Any}, 0, 0},
    {{"AirC", 40, 0, 0, InAir({C}), H::AirC, -1, -1, Reaction::Any}, 0, 0},
    {{"Throw", 20, 0, 0, {Bk | C}, H::ThrowHold, -1, -1, Reaction::Hit}, 0, 0},
    {{"DashA", 150, 0, 0, Then(kDash, A), H::DashA, -1, -1, Reaction::Any}, 0, 0},
    {{"DashB", 150, 0, 0, Then(kDash, B), H::DashB, -1, -1, Reaction::Any}, 0, 0},
    {{"DashC", 150, 0, 0, Then(kDash, C), H::DashC, -1, -1, Reaction::Any}, 0, 0},
    {{"DashDownA", 150, 0, 0, Then(kDash, Dn | A), H::DashDownA, -1, -1, Reaction::Any}, 0, 0},
    {{"DashDownB", 150, 0, 0, Then(kDash, Dn | B), H::DashDownB, -1, -1, Reaction::Any}, 0, 0},
    {{"DashDownC", 150, 0, 0, Then(kDash, Dn | C), H::DashDownC, -1, -1, Reaction::Any}, 0, 0},
    // The charge, and specials charging from empty or started full.
    {{"Charge", 60, 0, 0, {Dd}, H::Charge, -1, -1, Reaction::None}, 0, 0},
    {{"BurstCharging", 60, 0, 0, {Dn, DF, F | A}, H::BurstA, -1, -1, Reaction::Hit}, O::Burst, 0},
    {{"BurstFull", 60, 0, 0, {Dn, DF, F | C}, H::BurstC, -1, -1, Reaction::Hit}, O::Burst, kFull},
    {{"ShotCharging", 200, 0, 0, {Dn, DB, Bk | A}, H::ShotA, -1, -1, Reaction::Hit},
     O::RushingShot, 0},
    {{"ShotFull", 200, 0, 0, {Dn, DB, Bk | B}, H::ShotB, -1, -1, Reaction::Hit}, O::RushingShot,
     kFull},
    {{"DiveCharging", 200, 0, 0, {F, Dn, DF | A}, H::DiveA, -1, -1, Reaction::Hit},
     O::DivingShot, 0},
    {{"DiveFull", 200, 0, 0, {F, Dn, DF | C}, H::DiveC, -1, -1, Reaction::Hit}, O::DivingShot,
     kFull},
};

// The gauge lives through the rounds of a match and is empty at the next:
// player 2 charges, is knocked out, and starts the second round with it.
TEST_F(HuvetTest, GaugeCarriesOverRoundsAndEmptiesEachMatch) {
  HuvetBattle b(HuvetBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  HuvetCharacter& p2 = *b.side[1];
  b.RunToFight();
  b.Play(1, {Dd}, 60);
  b.Play(1, {Dd}, 60);  // released part-way
  const int32_t charged = p2.chargeGauge;
  ASSERT_GT(charged, 0);
  ASSERT_LT(charged, kFull);
  p2.life = 1;
  b.Place(40);
  b.Play(0, {A}, 30);
  ASSERT_EQ(b.fighter[0]->roundsWon, 1);
  for (int i = 0; i < 3000 && b.h->Game().roundAnnounce == 0; ++i) b.h->Run(1);
  b.RunToFight();
  EXPECT_EQ(b.h->Game().roundNumber, 2);
  EXPECT_EQ(p2.chargeGauge, charged);
  p2.PrepareForMatch();
  EXPECT_EQ(p2.chargeGauge, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, HuvetMoves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<HuvetRow>& i) {
                           return i.param.row.name;
                         });

}  // namespace
