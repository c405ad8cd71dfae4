// yelbane's normals, poses and supers started from scripted input in a real
// headless battle against pelm: the move that starts, its cost, the partner
// behaviour it sets off and what that does to the opponent; the throw's
// damage; and the class values of the shared movement moves on code-built
// animations.
#include <set>

#include "tests/characters/move_table.h"
#include "tests/characters/yelbane_fixture.h"

namespace {

using namespace yelbane_fixture;
using move_table::Reaction;
using move_table::Row;
namespace btn = button;
namespace M = MoveNumber;
namespace Y = YelbaneMove;
namespace O = YelbaneObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, U = btn::Up;
constexpr uint8_t DF = Dn | F, DB = Dn | Bk;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C, D = btn::D;

// A jump, then `motion` in the air.
std::vector<uint8_t> InTheAir(const std::vector<uint8_t>& motion) {
  constexpr size_t kJump = 13;
  std::vector<uint8_t> in(kJump + motion.size(), 0);
  in[0] = in[1] = U;
  for (size_t i = 0; i < motion.size(); ++i) in[kJump + i] = motion[i];
  return in;
}

// A forward dash, then `press` while it runs.
std::vector<uint8_t> OutOfADash(uint8_t press) { return {F, 0, F, F, F, F, press}; }

struct PartnerRow {
  Row row;
  int16_t partner;  // the partner behaviour it must reach (0: none)
  bool underOpponent = false;  // the partner starts beside the opponent
};

void PrintTo(const PartnerRow& r, std::ostream* os) {
  move_table::PrintTo(r.row, os);
  *os << " partner " << r.partner;
}

// The hops and rising attacks strike where the partner stands.
void PartnerUnderOpponent(ClassBattle& b) {
  CharacterObject& p = b.fighter[0]->objects[YelbaneBattle::PartnerSlot(*b.fighter[0])];
  p.x = b.fighter[1]->x - 10;
}

std::string PartnerRowName(const ::testing::TestParamInfo<PartnerRow>& i) {
  return i.param.row.name;
}

class YelbaneMoves : public YelbaneTest, public ::testing::WithParamInterface<PartnerRow> {};

TEST_P(YelbaneMoves, StartFromInputWithTheirCostAndTheirPartnersAttack) {
  const PartnerRow& r = GetParam();
  std::set<int16_t> partner;
  const move_table::Seen seen =
      move_table::RunRow(
          Pair(kPelmId), Folder(), r.row, 600,
          [&](const CharacterBase& p) {
            partner.insert(p.objects[YelbaneBattle::PartnerSlot(p)].moveNumber);
          },
          r.underOpponent ? PartnerUnderOpponent : PartnerBehind);
  move_table::ExpectRow(r.row, seen);
  if (r.partner != 0) {
    EXPECT_TRUE(partner.count(r.partner)) << r.row.name;
  }
  // The poses never strike by themselves: the partner is the attack.
  for (int16_t m : partner) EXPECT_TRUE(m >= O::Idle && m <= O::LastAttack) << m;
}

const PartnerRow kRows[] = {
    {{"StandA", 40, 0, 0, {A}, Y::StandA, -1, -1, Reaction::Hit}, 0},
    {{"CloseStandB", 40, 0, 0, {B}, Y::CloseStandB, -1, -1, Reaction::Hit}, 0},
    {{"FarStandB", 70, 0, 0, {B}, Y::FarStandB, -1, -1, Reaction::Any}, 0},
    {{"StandC", 30, 0, 0, {C}, Y::StandC, -1, -1, Reaction::Hit}, 0},
    {{"CrouchA", 40, 0, 0, {Dn | A}, Y::CrouchA, -1, -1, Reaction::Hit}, 0},
    {{"CrouchB", 40, 0, 0, {Dn | B}, Y::CrouchB, -1, -1, Reaction::Hit}, 0},
    {{"CrouchC", 40, 0, 0, {Dn | C}, Y::CrouchC, -1, -1, Reaction::Hit}, 0},
    {{"AirA", 40, 0, 0, InTheAir({A}), Y::AirA, -1, -1, Reaction::Any}, 0},
    {{"AirB", 40, 0, 0, InTheAir({B}), Y::AirB, -1, -1, Reaction::Any}, 0},
    {{"AirC", 40, 0, 0, InTheAir({C}), Y::AirC, -1, -1, Reaction::Any}, 0},
    {{"Throw", 20, 0, 0, {Bk | C}, Y::ThrowConnect, -1, -1, Reaction::Hit}, 0},
    {{"DashA", 120, 0, 0, OutOfADash(A), Y::DashA, -1, -1, Reaction::Any}, 0},
    {{"DashB", 120, 0, 0, OutOfADash(B), Y::DashB, -1, -1, Reaction::Any}, 0},
    {{"DashC", 120, 0, 0, OutOfADash(C), Y::DashC, -1, -1, Reaction::Any}, 0},
    {{"DashDownA", 120, 0, 0, OutOfADash(Dn | A), Y::DashDownA, -1, -1, Reaction::Any}, 0},
    {{"DashDownB", 120, 0, 0, OutOfADash(Dn | B), Y::DashDownB, -1, -1, Reaction::Any}, 0},
    {{"DashHop", 120, 0, 0, OutOfADash(Dn | C), Y::DashHop, -1, -1, Reaction::Any}, 0},
    {{"BackDash", 100, 0, 0, {0, Bk, 0, Bk}, M::BackDash, -1, -1, Reaction::None}, 0},
    {{"AirDash", 150, 0, 0, InTheAir({0, F, 0, F}), M::AirDash, -1, -1, Reaction::Any}, 0},
    {{"AirBackDash", 150, 0, 0, InTheAir({0, Bk, 0, Bk}), M::AirBackDash, -1, -1,
      Reaction::None},
     0},
    {{"AirJumpBack", 150, 0, 0, InTheAir({0, U | Bk}), M::AirJumpBack, -1, -1, Reaction::None},
     0},
    {{"Ready", 100, 0, 0, {D}, Y::Ready, -1, -1, Reaction::None}, O::Ready},
    {{"WalkToward", 100, 0, 0, {Bk | D}, Y::WalkToward, -1, -1, Reaction::None}, O::Walk},
    {{"WalkAway", 100, 0, 0, {F | D}, Y::WalkAway, -1, -1, Reaction::None}, O::Walk},
    {{"LeapA", 30, 0, 0, {Dn, DF, F | A}, Y::LeapA, -1, -1, Reaction::Hit}, 404},
    {{"LeapB", 80, 0, 0, {Dn, DF, F | B}, Y::LeapB, -1, -1, Reaction::Hit}, 405},
    {{"LeapBoost", 100, 0, 600, {Dn, DF, F | C}, Y::LeapBoost, -1, 500, Reaction::Hit}, 406},
    {{"HopA", 120, 0, 0, {Dn, DB, Bk | A}, Y::HopA, -1, -1, Reaction::Hit}, 407, true},
    {{"HopB", 120, 0, 0, {Dn, DB, Bk | B}, Y::HopB, -1, -1, Reaction::Hit}, 408, true},
    {{"HopBoost", 120, 0, 700, {Dn, DB, Bk | C}, Y::HopBoost, -1, 500, Reaction::Hit}, 409, true},
    {{"RiseA", 120, 0, 0, {F, Dn, DF | A}, Y::RiseA, -1, -1, Reaction::Hit}, 410, true},
    {{"RiseB", 120, 0, 0, {F, Dn, DF | B}, Y::RiseB, -1, -1, Reaction::Hit}, 411, true},
    {{"RiseBoost", 120, 0, 600, {F, Dn, DF | C}, Y::RiseBoost, -1, 500, Reaction::Hit}, 412, true},
    {{"Super1", 60, 1500, 0, {Dn, DF, F, Dn, DF, F | A}, Y::Super1, 500, -1, Reaction::Hit},
     413},
    {{"Super2ByC", 60, 2500, 0, {Dn, DF, F, Dn, DF, F | C}, Y::Super2, 500, -1, Reaction::Hit},
     414},
    {{"Super3", 60, 3000, 0, {Dn, DF, F, Dn, DF, F | C}, Y::Super3, 0, -1, Reaction::Hit}, 415},
};

INSTANTIATE_TEST_SUITE_P(Rows, YelbaneMoves, ::testing::ValuesIn(kRows), PartnerRowName);

// The throw deals its damage at the connect move's frame 4, not at the
// grab, and leaves the opponent unable to recover in the air.
TEST_F(YelbaneTest, ThrowDamagesAtTheConnectMovesFrame4) {
  YelbaneBattle b(Folder(), Pair(kPelmId));
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(20);
  YelbaneCharacter& f = *b.me;
  CharacterBase& o = *b.fighter[1];
  // The life as frame 4 begins (the advance into it ends a tick) and as it
  // ends; the damage comes in between.
  int32_t lifeEntering4 = -1, lifeLeaving4 = -1;
  bool caught = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (f.moveNumber != Y::ThrowConnect) return;
    if (!caught) {
      EXPECT_EQ(o.noAirRecovery, 1);
    }
    caught = true;
    if (f.frame == 4 && lifeEntering4 < 0) lifeEntering4 = o.life;
    if (f.frame == 4) lifeLeaving4 = o.life;
  });
  b.Play(0, {Bk | C}, 120);
  ASSERT_TRUE(caught) << "the throw did not connect";
  EXPECT_LT(lifeLeaving4, lifeEntering4);
}

// --- the shared movement moves with yelbane's values ---

class Movement : public ::testing::Test {
 protected:
  YelbaneArena a;
  YelbaneCharacter& f = a.y();
};

// Take-off ticks of the jumps (frames of 3 ticks: 3, 3, 2 frames), the
// dash's stop after 120 / 60 ticks, and the air dashes' limits, whose
// longer one reads forward for both directions.
TEST_F(Movement, JumpTakeOffsDashLengthsAndAirDashLimits) {
  struct JumpCase {
    uint16_t move;
    int takeoffTick;
    double vx;
  };
  for (const JumpCase& c : {JumpCase{M::JumpUp, 10, 0}, JumpCase{M::JumpForward, 10, 0.7},
                            JumpCase{M::JumpBack, 7, -0.7}}) {
    YelbaneArena j;
    j.Frames(c.move, 5, 3);
    j.Start(c.move);
    int tick = 0;
    while (j.y().vy == 0 && tick < 50) {
      j.Tick();
      ++tick;
    }
    EXPECT_EQ(tick, c.takeoffTick) << c.move;
    EXPECT_DOUBLE_EQ(j.y().vx, c.vx) << c.move;
  }

  struct DashCase {
    uint16_t move;
    int8_t stick;  // facing +1
    int ticks;
  };
  for (const DashCase& c : {DashCase{M::Dash, 1, 120}, DashCase{M::Dash, 0, 60},
                            DashCase{M::Dash, -1, 60}, DashCase{M::AirDash, 1, 120},
                            DashCase{M::AirDash, 0, 40}, DashCase{M::AirBackDash, 1, 120},
                            DashCase{M::AirBackDash, -1, 40}}) {
    YelbaneArena d;
    d.Frames(c.move, 4, 3);
    d.y().y = -100;
    if (c.move == M::Dash) d.y().y = 0;
    d.y().inputX = c.stick;
    d.Start(c.move);
    EXPECT_EQ(d.TicksIn(c.move), c.ticks) << c.move << " stick " << int{c.stick};
    EXPECT_EQ(d.y().moveNumber, c.move == M::Dash ? M::DashStop : M::Fall);
  }
}

// The run: still for frames 0-1, then 1.6 with frames 2-3 looping; up
// after frame 0 jumps with the dash's momentum (forward at 1.1).
TEST_F(Movement, RunLoopsAndJumpsOutWithItsMomentum) {
  a.Frames(M::Dash, 4, 3);
  a.Frames(M::JumpForward, 5, 3);
  a.Start(M::Dash);
  a.Tick(6);
  EXPECT_EQ(f.vx, 0);
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vx, 1.6);
  a.Tick(30);
  EXPECT_GE(f.frame, 2);
  EXPECT_LE(f.frame, 3);
  EXPECT_EQ(f.dashMomentum, 1);
  f.inputX = 1;
  f.inputY = -1;
  a.Tick();
  EXPECT_EQ(f.moveNumber, M::JumpForward);
  a.Tick(10);
  EXPECT_DOUBLE_EQ(f.vx, 1.1);
  EXPECT_EQ(f.dashMomentum, 0);
}

// The back dash rises at 1.0 without gravity while frame 2 lasts and lands
// only once its speed has decayed and it stands on the ground.
TEST_F(Movement, BackDashRisesWithoutGravityInFrame2AndLandsAtRest) {
  a.Frames(M::BackDash, 4, 3);
  f.dashMomentum = 1;
  a.Start(M::BackDash);
  a.Tick(6);
  EXPECT_EQ(f.dashMomentum, 0);
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vy, -1.0);
  EXPECT_DOUBLE_EQ(f.vx, -2.5 + 0.04);
  a.Tick(2);
  EXPECT_DOUBLE_EQ(f.vy, -1.0);  // still frame 2
  a.Tick();
  EXPECT_DOUBLE_EQ(f.vy, -1.0 + 0.031);
  a.TicksIn(M::BackDash);
  EXPECT_EQ(f.moveNumber, M::Land);
  EXPECT_EQ(f.vx, 0);
  EXPECT_EQ(f.y, 0);
}

}  // namespace
