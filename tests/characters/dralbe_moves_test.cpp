// dralbe's normals, specials and supers started from scripted input in a
// real headless battle: the move that starts, what it costs, the object it
// sends and what it does to the opponent.
#include "tests/characters/dralbe_fixture.h"
#include "tests/characters/move_table.h"

namespace {

using namespace dralbe_fixture;
namespace btn = button;
namespace D = DralbeMove;
namespace O = DralbeObject;

// Directions are absolute, so F is forward only while dralbe stands on the left and faces right.
// The values are bits: one input entry joins a direction and a button with |, as in Dn | A.
constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
// The D button is Dd here because D already names the DralbeMove alias.
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

using move_table::Reaction;

// A row of the shared move table and an object of the move that must be
// seen alive (0: none).
struct ObjectRow {
  move_table::Row row;
  // With 0 the object check is skipped, so such a row does not prove that the move sends nothing.
  int16_t object;
};

// GoogleTest finds this by argument-dependent lookup when it prints a failing parameter, so it has
// to stay in the namespace of ObjectRow. Without it the row would not be shown in readable form.
void PrintTo(const ObjectRow& r, std::ostream* os) {
  move_table::PrintTo(r.row, os);
  *os << " with object " << r.object;
}

// Jump first, then the air input a few frames later.
std::vector<uint8_t> InAir(std::vector<uint8_t> input) {
  // One entry of up, then nine neutral entries that give the fighter time to leave the ground. The
  // caller's first entry is therefore the eleventh. The delay matters because the same motion has
  // a ground form: With(kQcf, A) starts BurstA standing and AirBurstA in the air.
  std::vector<uint8_t> v = {U, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  v.insert(v.end(), input.begin(), input.end());
  return v;
}

// DralbeTest supplies the fixture and WithParamInterface supplies GetParam, so each row of kRows
// runs as a test of its own.
class DralbeMoves : public DralbeTest, public ::testing::WithParamInterface<ObjectRow> {};

TEST_P(DralbeMoves, StartFromInputWithTheirCostAndEffect) {
  const ObjectRow& r = GetParam();
  // Set once and never cleared: an object may be gone again before the run ends, so one sighting
  // at any call of the callback is enough.
  bool object = false;
  // The callback captures the flag and the row by reference. It looks at the fighter while the
  // battle runs, since the harness is not available here afterwards.
  const move_table::Seen seen =
      move_table::RunRow(DralbeBattle::Against(), Folder(), r.row, 250, [&](const CharacterBase& me) {
        if (r.object != 0 && CountObjects(me, r.object) > 0) object = true;
      });
  move_table::ExpectRow(r.row, seen);
  if (r.object != 0) {
    // EXPECT does not stop the test, and the row name in the message tells which move failed to
    // send its object.
    EXPECT_TRUE(object) << r.row.name << " sent no " << r.object;
  }
}

// kRows copies these motions while it is being initialised, and globals of one file are
// initialised in the order they are written. This one, kQcb and kDash must therefore stay above
// the table.
const std::vector<uint8_t> kQcf = {Dn, DF, F};
const std::vector<uint8_t> kQcb = {Dn, DB, Bk};
// Presses the button together with the last direction: With(kQcf, A) gives {Dn, DF, F | A}, still
// three entries. The motion is a copy, so the shared constant is unchanged. It must not be empty,
// because back() needs an element.
std::vector<uint8_t> With(std::vector<uint8_t> motion, uint8_t button) {
  motion.back() |= button;
  return motion;
}
// Puts the button in an entry of its own after the motion, with the last direction released unless
// the argument repeats it. The argument may hold a direction too: Then(kDash, Dn | A) ends in a
// seventh entry of down and A, which is how the DashDown rows are made.
std::vector<uint8_t> Then(std::vector<uint8_t> motion, uint8_t button) {
  motion.push_back(button);
  return motion;
}
// The neutral entry between the first F and the rest makes two separate taps; without it they
// would be one long hold. The second tap is held for three entries before Then adds the attack.
const std::vector<uint8_t> kDash = {0, F, 0, F, F, F};

// Several rows share an input and differ only in the starting state, so they pin down how the move
// is chosen. Quarter circle and C starts BurstBoost with 600 boost and leaves 500, but falls back
// to BurstB with 300. The column motion with C starts Column2 from 2500 meter, leaving 500, and
// Column3 from 3000, leaving 0.
const ObjectRow kRows[] = {
    // Normals.
    {{"StandA", 40, 0, 0, {A}, D::StandA, -1, -1, Reaction::Hit}, 0},
    {{"CloseStandB", 40, 0, 0, {B}, D::CloseStandB, -1, -1, Reaction::Hit}, 0},
    {{"FarStandB", 90, 0, 0, {B}, D::FarStandB, -1, -1, Reaction::Any}, 0},
    {{"StandC", 25, 0, 0, {C}, D::StandC, -1, -1, Reaction::Hit}, O::StandCFlash},
    {{"CrouchA", 40, 0, 0, {Dn | A}, D::CrouchA, -1, -1, Reaction::Hit}, 0},
    {{"CrouchB", 40, 0, 0, {Dn | B}, D::CrouchB, -1, -1, Reaction::Hit}, 0},
    {{"CrouchC", 40, 0, 0, {Dn | C}, D::CrouchC, -1, -1, Reaction::Hit}, 0},
    {{"AirA", 40, 0, 0, InAir({A}), D::AirA, -1, -1, Reaction::Any}, 0},
    {{"AirB", 40, 0, 0, InAir({B}), D::AirB, -1, -1, Reaction::Any}, 0},
    {{"AirC", 40, 0, 0, InAir({C}), D::AirC, -1, -1, Reaction::Any}, 0},
    {{"Throw", 20, 0, 0, {Bk | C}, D::ThrowHold, -1, -1, Reaction::Hit}, 0},
    {{"DashA", 120, 0, 0, Then(kDash, A), D::DashA, -1, -1, Reaction::Any}, 0},
    {{"DashB", 120, 0, 0, Then(kDash, B), D::DashB, -1, -1, Reaction::Any}, 0},
    {{"DashC", 120, 0, 0, Then(kDash, C), D::DashC, -1, -1, Reaction::Any}, 0},
    {{"DashDownA", 120, 0, 0, Then(kDash, Dn | A), D::DashDownA, -1, -1, Reaction::Any}, 0},
    {{"DashDownB", 120, 0, 0, Then(kDash, Dn | B), D::DashDownB, -1, -1, Reaction::Any}, 0},
    {{"DashDownC", 120, 0, 0, Then(kDash, Dn | C), D::DashDownC, -1, -1, Reaction::Any}, 0},
    // Specials.
    {{"BurstA", 60, 0, 0, With(kQcf, A), D::BurstA, -1, -1, Reaction::Hit}, O::CloseBurst},
    {{"BurstB", 60, 0, 0, With(kQcf, B), D::BurstB, -1, -1, Reaction::Hit}, O::CloseBurst},
    {{"BurstBoost", 60, 0, 600, With(kQcf, C),
      D::BurstBoost, -1, 500, Reaction::Hit}, O::BoostedBurst},
    {{"BurstNoBoost", 60, 0, 300, With(kQcf, C), D::BurstB, -1, -1, Reaction::Hit}, O::CloseBurst},
    {{"AirBurstA", 60, 0, 0, InAir(With(kQcf, A)),
      D::AirBurstA, -1, -1, Reaction::Any}, O::AirBurst},
    {{"AirBurstB", 60, 0, 0, InAir(With(kQcf, B)), D::AirBurstB, -1, -1, Reaction::Any},
     O::AirBurst},
    {{"AirBurstBoost", 60, 0, 600, InAir(With(kQcf, C)),
      D::AirBurstBoost, -1, 500, Reaction::Any}, O::BoostedAirBurst},
    {{"StrikesA", 40, 0, 0, {F, Dn, DF | A}, D::StrikesA, -1, -1, Reaction::Hit}, 0},
    {{"StrikesB", 40, 0, 0, {F, Dn, DF | B}, D::StrikesB, -1, -1, Reaction::Hit}, 0},
    {{"StrikesBoost", 40, 0, 600, {F, Dn, DF | C},
      D::StrikesBoost, -1, 500, Reaction::Hit}, O::StrikeAura},
    {{"SkyCastA", 100, 0, 0, {Bk, DB, Dn | A}, D::SkyCastA, -1, -1, Reaction::Hit}, O::SkyStrike},
    {{"SkyCastB", 180, 0, 0, {Bk, DB, Dn | B}, D::SkyCastB, -1, -1, Reaction::Hit}, O::SkyStrike},
    // C on the ground: the strongest cast without any boost, and free.
    {{"SkyCastC", 260, 0, 800, {Bk, DB, Dn | C}, D::SkyCastC, -1, 0, Reaction::Hit}, O::SkyStrike},
    {{"AirCast", 60, 0, 0, InAir({Bk, DB, Dn | A}),
      D::AirCast, -1, -1, Reaction::Any}, O::DivingShot},
    {{"AirCastBoost", 60, 0, 600, InAir({Bk, DB, Dn | C}),
      D::AirCastBoost, -1, 500, Reaction::Any}, O::HeavyDivingShot},
    {{"AirCastNoBoost", 60, 0, 0, InAir({Bk, DB, Dn | C}),
      D::AirCast, -1, -1, Reaction::Any}, O::DivingShot},
    {{"RearCastA", 60, 0, 0, With(kQcb, A),
      D::RearCastA, -1, -1, Reaction::Hit}, O::DashingFamiliar},
    {{"RearCastB", 60, 0, 0, With(kQcb, B),
      D::RearCastB, -1, -1, Reaction::Any}, O::BlastingFamiliar},
    {{"RearCastBoost", 60, 0, 600, With(kQcb, C),
      D::RearCastBoost, -1, 500, Reaction::Any}, O::RearGate},
    {{"AirRearCastA", 60, 0, 0, InAir(With(kQcb, A)),
      D::AirRearCastA, -1, -1, Reaction::Any}, O::DashingFamiliar},
    {{"AirRearCastB", 60, 0, 0, InAir(With(kQcb, B)), D::AirRearCastB, -1, -1, Reaction::Any},
     O::BlastingFamiliar},
    {{"AirRearCastBoost", 60, 0, 600, InAir(With(kQcb, C)),
      D::AirRearCastBoost, -1, 500, Reaction::Any}, O::RearGate},
    // Supers, paid in their flash tick.
    {{"TopSuper", 200, 3000, 0, {Dn, DF, F, Dn, DF, F | B, C},
      D::TopSuper, 0, -1, Reaction::Hit}, O::Bolt},
    {{"Column1", 30, 1200, 0, {F, Bk, DB, DF | A},
      D::Column1, 200, -1, Reaction::Hit}, O::ColumnSegment},
    {{"Column2ByC", 30, 2500, 0, {F, Bk, DB, DF | C},
      D::Column2, 500, -1, Reaction::Hit}, O::ColumnSegment},
    {{"Column3", 30, 3000, 0, {F, Bk, DB, DF | C},
      D::Column3, 0, -1, Reaction::Hit}, O::ColumnBase2},
    {{"Wave1", 100, 1000, 0, {Dn, DB, Bk, Dn, DB, Bk | A},
      D::Wave1, 0, -1, Reaction::Hit}, O::Walker1},
    {{"Wave2", 100, 2000, 0, {Dn, DB, Bk, Dn, DB, Bk | B},
      D::Wave2, 0, -1, Reaction::Hit}, O::Walker1 + 1},
    {{"Wave3", 100, 3000, 0, {Dn, DB, Bk, Dn, DB, Bk | C},
      D::Wave3, 0, -1, Reaction::Hit}, O::Walker3},
    {{"Barrage1", 100, 1000, 0, {Dn, DB, Bk, DF, F, A},
      D::Barrage1, 0, -1, Reaction::Hit}, O::BarrageShot},
    {{"Barrage2", 100, 2000, 0, {Dn, DB, Bk, DF, F, B},
      D::Barrage2, 0, -1, Reaction::Hit}, O::BarrageShot},
    {{"Barrage3", 100, 3000, 0, {Dn, DB, Bk, DF, F, C},
      D::Barrage3, 0, -1, Reaction::Hit}, O::BarrageShot},
    {{"AirBarrage1", 100, 1000, 0, InAir({Dn, DB, Bk, DF, F, A}),
      D::AirBarrage1, 0, -1, Reaction::Any}, O::BarrageShot},
    {{"AirBarrage2", 100, 2000, 0, InAir({Dn, DB, Bk, DF, F, B}), D::AirBarrage2, 0, -1,
      Reaction::Any},
     O::BarrageShot},
    {{"AirBarrage3", 100, 3000, 0, InAir({Dn, DB, Bk, DF, F, C}),
      D::AirBarrage3, 0, -1, Reaction::Any}, O::BarrageShot},
    {{"PowerUp", 40, 0, 0, {Dd}, D::PowerUp, -1, -1, Reaction::Any}, O::PowerAura},
    // The button on the forward gives 160 + index, which starts nothing:
    // the A then goes to the buttons.
    {{"Motion160StartsNothing", 100, 1000, 0, {Dn, DB, Bk, DF, F | A},
      D::StandA, -1, -1, Reaction::Any}, 0},
};

INSTANTIATE_TEST_SUITE_P(Table, DralbeMoves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<ObjectRow>& i) {
                           // The row name becomes the test name, so it must be unique in the table
                           // and use only letters and digits, or GoogleTest rejects it.
                           return i.param.row.name;
                         });

}  // namespace
