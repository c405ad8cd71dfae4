// korrin's normals, specials and supers started from scripted input in a
// real headless battle, with the item held (first set) and without it
// (second set): the move that starts, what it costs and what it does to the
// opponent.
#include <algorithm>
#include <set>

#include "tests/characters/korrin_fixture.h"

namespace {

using namespace korrin_fixture;
namespace btn = button;
namespace K = KorrinMove;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, Dd = btn::D;

// Any: whether the sample boxes meet depends on the arc or the distance.
enum class Reaction { Hit, None, Any };

struct Row {
  const char* name;
  bool itemHeld;
  double gap;
  int16_t meter;
  double boost;
  std::vector<uint8_t> input;
  uint16_t move;  // must be seen
  uint16_t absent;  // must not be seen (0: no such test)
  int16_t meterAtFlash;  // at the super's freeze; -1: no super
  double boostAfter;  // right after the move started; -1: not checked
  Reaction reaction;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

struct Seen {
  std::set<uint16_t> moves;
  int16_t meterAtFlash = -1;
  double boostAfterStart = -1;
  int32_t minOpponentLife = kFullLife;
  bool opponentReacted = false;
};

Seen RunRow(const Row& r, const std::string& folder) {
  KorrinBattle b(KorrinSetup(), folder);
  EXPECT_TRUE(b.Ok());
  Seen seen;
  if (!b.Ok()) return seen;
  b.RunToFight();
  b.Place(r.gap);
  KorrinCharacter& k = *b.k;
  const CharacterBase& o = *b.fighter[1];
  if (!r.itemHeld) b.DropItem(620);
  k.superMeter = r.meter;
  k.boostGauge = r.boost;
  int16_t freeze = 0;
  uint16_t last = k.moveNumber;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    seen.moves.insert(k.moveNumber);
    if (k.moveNumber != last && k.moveNumber == r.move && seen.boostAfterStart < 0) {
      seen.boostAfterStart = k.boostGauge;
    }
    last = k.moveNumber;
    if (k.opponentFreeze > freeze && seen.meterAtFlash < 0) seen.meterAtFlash = k.superMeter;
    freeze = k.opponentFreeze;
    seen.minOpponentLife = std::min(seen.minOpponentLife, o.life);
    if (o.moveNumber >= MoveNumber::FirstHitReaction && o.moveNumber <= MoveNumber::LastHeld) {
      seen.opponentReacted = true;
    }
  });
  b.Play(0, r.input, 200);
  b.h->OnEveryTick({});
  return seen;
}

class KorrinMoves : public KorrinTest, public ::testing::WithParamInterface<Row> {};

TEST_P(KorrinMoves, StartsFromInputWithItsCostAndEffect) {
  const Row& r = GetParam();
  const Seen seen = RunRow(r, Folder());
  EXPECT_TRUE(seen.moves.count(r.move)) << r.name << " did not start " << r.move;
  if (r.absent != 0) {
    EXPECT_FALSE(seen.moves.count(r.absent)) << r.name << " started " << r.absent;
  }
  if (r.meterAtFlash >= 0) {
    EXPECT_EQ(seen.meterAtFlash, r.meterAtFlash) << r.name;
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

const std::vector<uint8_t> kDash = {F, 0, F, F};
std::vector<uint8_t> Dash(uint8_t then) {
  std::vector<uint8_t> v = kDash;
  v.push_back(then);
  return v;
}
const std::vector<uint8_t> kJump = {U, 0, 0, 0, 0, 0, 0, 0, 0};
std::vector<uint8_t> Jump(uint8_t then) {
  std::vector<uint8_t> v = kJump;
  v.push_back(then);
  return v;
}

const Row kRows[] = {
    // The first set: the item in hand.
    {"StandA", true, 40, 0, 0, {A}, K::StandA, 0, -1, -1, Reaction::Hit},
    {"CloseStandB", true, 40, 0, 0, {B}, K::CloseStandB, 0, -1, -1, Reaction::Hit},
    {"FarStandB", true, 90, 0, 0, {B}, K::FarStandB, 0, -1, -1, Reaction::None},
    {"StandC", true, 25, 0, 0, {C}, K::StandC, 0, -1, -1, Reaction::Hit},
    {"CrouchA", true, 40, 0, 0, {D | A}, K::CrouchA, 0, -1, -1, Reaction::Hit},
    {"CrouchB", true, 40, 0, 0, {D | B}, K::CrouchB, 0, -1, -1, Reaction::Hit},
    {"CrouchC", true, 70, 0, 0, {D | C}, K::CrouchC, 0, -1, -1, Reaction::Hit},
    {"AirA", true, 40, 0, 0, Jump(A), K::AirA, 0, -1, -1, Reaction::Any},
    {"AirB", true, 40, 0, 0, Jump(B), K::AirB, 0, -1, -1, Reaction::Any},
    {"AirC", true, 40, 0, 0, Jump(C), K::AirC, 0, -1, -1, Reaction::Any},
    {"Throw", true, 20, 0, 0, {Bk | C}, K::ThrowFollow, 0, -1, -1, Reaction::Hit},
    {"DashA", true, 50, 0, 0, Dash(F | A), K::DashA, 0, -1, -1, Reaction::Hit},
    {"DashB", true, 50, 0, 0, Dash(F | B), K::DashB, 0, -1, -1, Reaction::Hit},
    {"DashC", true, 50, 0, 0, Dash(F | C), K::DashC, 0, -1, -1, Reaction::Hit},
    {"DashDownA", true, 50, 0, 0, Dash(DF | A), K::DashDownA, 0, -1, -1, Reaction::Any},
    {"DashDownB", true, 50, 0, 0, Dash(DF | B), K::DashDownB, 0, -1, -1, Reaction::Any},
    {"DashDownCHeld", true, 50, 0, 0, Dash(DF | C), K::DashC, K::DashDownC, -1, -1, Reaction::Any},
    {"GrabA", true, 30, 0, 0, {Bk, DB, DF | A}, K::GrabHold, 0, -1, -1, Reaction::Any},
    {"GrabB", true, 30, 0, 0, {Bk, DB, DF | B}, K::GrabB, K::Grab, -1, -1, Reaction::Any},
    {"GrabC", true, 30, 0, 0, {Bk, DB, DF | C}, K::GrabC, K::Grab, -1, -1, Reaction::Any},
    {"RushA", true, 80, 0, 0, {D, DF, F | A}, K::RushA, 0, -1, -1, Reaction::Hit},
    {"RushB", true, 80, 0, 0, {D, DF, F | B}, K::RushB, 0, -1, -1, Reaction::Hit},
    {"RushBoost", true, 80, 0, 600, {D, DF, F | C}, K::RushBoost, 0, -1, 100, Reaction::Hit},
    {"RushNoBoost", true, 80, 0, 300, {D, DF, F | C}, K::RushB, K::RushBoost, -1, -1,
     Reaction::Hit},
    {"RisingA", true, 40, 0, 0, {F, D, DF | A}, K::RisingA, 0, -1, -1, Reaction::Hit},
    {"RisingB", true, 25, 0, 0, {F, D, DF | B}, K::RisingB, 0, -1, -1, Reaction::Hit},
    {"RisingBoost", true, 40, 0, 700, {F, D, DF | C}, K::RisingBoost, 0, -1, 200,
     Reaction::Hit},
    {"StrikeA", true, 40, 0, 0, {D, DB, Bk | A}, K::StrikeA, 0, -1, -1, Reaction::Hit},
    {"StrikeB", true, 40, 0, 0, {D, DB, Bk | B}, K::StrikeB, 0, -1, -1, Reaction::Hit},
    {"StrikeBoost", true, 40, 0, 600, {D, DB, Bk | C}, K::StrikeBoost, 0, -1, 100,
     Reaction::Hit},
    {"Quake1", true, 40, 1500, 0, {D, DB, Bk, D, DB, Bk | A}, K::QuakeSuper1, 0, 500, -1,
     Reaction::Hit},
    {"Quake2ByC", true, 40, 2500, 0, {D, DB, Bk, D, DB, Bk | C}, K::QuakeSuper2, 0, 500, -1,
     Reaction::Hit},
    {"Quake3", true, 40, 3000, 0, {D, DB, Bk, D, DB, Bk | C}, K::QuakeSuper3, 0, 0, -1,
     Reaction::Hit},
    {"PowerUp", true, 40, 3000, 0, {Bk, DB, DF, Bk, DB, DF | Dd}, K::PowerUp, 0, 0, -1,
     Reaction::Any},
    {"Hurl1", true, 60, 1000, 0, {Bk, DB, DF, Bk, DB, DF | A}, K::HurlSuper1, 0, 0, -1,
     Reaction::Hit},
    {"Hurl2ByC", true, 60, 2500, 0, {Bk, DB, DF, Bk, DB, DF | C}, K::HurlSuper2, 0, 500, -1,
     Reaction::Hit},
    {"Hurl3", true, 60, 3000, 0, {Bk, DB, DF, Bk, DB, DF | C}, K::HurlSuper3, 0, 0, -1,
     Reaction::Hit},
    // The second set: the item lies away.
    {"AltStandA", false, 40, 0, 0, {A}, K::StandA, 0, -1, -1, Reaction::Hit},
    {"AltStandC", false, 40, 0, 0, {C}, K::StandC, 0, -1, -1, Reaction::Hit},
    {"AltCrouchB", false, 40, 0, 0, {D | B}, K::CrouchB, 0, -1, -1, Reaction::Hit},
    {"AltCrouchC", false, 40, 0, 0, {D | C}, K::CrouchC, 0, -1, -1, Reaction::Hit},
    {"AltAirC", false, 40, 0, 0, Jump(C), K::AirC, 0, -1, -1, Reaction::Any},
    {"AltDashB", false, 50, 0, 0, Dash(F | B), K::DashB, 0, -1, -1, Reaction::Hit},
    {"AltDashDownB", false, 50, 0, 0, Dash(DF | B), K::DashDownB, 0, -1, -1, Reaction::Any},
    {"AltDashDownC", false, 50, 0, 0, Dash(DF | C), K::DashDownC, 0, -1, -1, Reaction::Any},
    {"AltThrow", false, 20, 0, 0, {Bk | C}, K::ThrowFollow, 0, -1, -1, Reaction::Hit},
    {"AltGrabC", false, 30, 0, 0, {Bk, DB, DF | C}, K::GrabHold, K::GrabC, -1, -1,
     Reaction::Any},
    {"AltDashSuper1", false, 60, 1000, 0, {D, DF, F, D, DF, F | A}, K::DashSuper1, 0, 0, -1,
     Reaction::Hit},
    {"AltDashSuper2", false, 60, 2000, 0, {D, DF, F, D, DF, F | B}, K::DashSuper2, 0, 0, -1,
     Reaction::Hit},
    {"AltDashSuper3", false, 60, 3000, 0, {D, DF, F, D, DF, F | C}, K::DashSuper3, 0, 0, -1,
     Reaction::Hit},
    // Without the item the specials of the first set start nothing: the
    // button rules take A.
    {"AltNoRush", false, 40, 0, 0, {D, DF, F | A}, K::StandA, K::RushA, -1, -1, Reaction::Hit},
    {"AltNoQuake", false, 40, 3000, 0, {D, DB, Bk, D, DB, Bk | A}, K::StandA, K::QuakeSuper1, -1,
     -1, Reaction::Hit},
};

INSTANTIATE_TEST_SUITE_P(Table, KorrinMoves, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return i.param.name; });

}  // namespace
