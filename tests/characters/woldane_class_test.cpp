// woldane's class frame (fields, resets, hash, the factory) and
// its own forms of the shared moves, on its sample animations.
#include <functional>

#include "tests/characters/woldane_fixture.h"

namespace {

using namespace woldane_fixture;
namespace M = MoveNumber;
namespace WM = WoldaneMove;

// Adds nothing to the shared-data fixture but a suite name. Tests that count frames build their
// arena on Folder(), while those that only look at fields use an arena without animations.
class WoldaneClass : public WoldaneTest {};

TEST_F(WoldaneClass, FactoryMakesItForId24Only) {
  WoldaneBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  // The battle fixture reaches its fighter through a static_cast, which proves nothing about the
  // type, so the dynamic_cast here is the real check of what the factory built.
  EXPECT_NE(dynamic_cast<WoldaneCharacter*>(b.fighter[0]), nullptr);
  EXPECT_NE(dynamic_cast<WoldaneCharacter*>(b.fighter[0]->CreateFresh().get()), nullptr);
  for (uint8_t id = 0; id < 24; ++id) EXPECT_NE(ClassOfId(id), RosterClass::Woldane) << int(id);
}

TEST_F(WoldaneClass, FieldsOfANewFighter) {
  WoldaneArena a;
  WoldaneCharacter& w = a.w();
  // The OR is 0 only when all five fields are 0. A sum could hide a carrierFacing of -1 behind a 1
  // elsewhere.
  EXPECT_EQ(w.captureState | w.runnerArrived | w.carrierFacing | w.seekerCaught | w.flightTimer,
            0);
}

// Gives the fields values other than 0, so that a reset shows. Slots 3 and 4 get different values,
// 7 and 8, to tell the clearing of one slot from the clearing of its neighbour.
void SetEveryField(WoldaneCharacter& w) {
  w.captureState = 3;
  w.runnerArrived = 1;
  w.carrierFacing = -1;
  w.seekerCaught = 1;
  w.flightTimer = 500;
  w.moveVar0 = 4;
  w.moveVar1 = 5;
  w.moveVar2 = 6;
  w.debrisActive = 1;
  w.objectVarA[3] = w.objectVarB[3] = w.objectVarC[3] = 7;
  w.objectVarA[4] = w.objectVarB[4] = w.objectVarC[4] = 8;
}

TEST_F(WoldaneClass, ResetsClearWhatTheySay) {
  WoldaneArena a;
  WoldaneCharacter& w = a.w();
  SetEveryField(w);
  w.ResetMoveState();  // the per-move values only
  EXPECT_EQ(w.moveVar0 | w.moveVar1 | w.moveVar2, 0);
  EXPECT_EQ(w.flightTimer, 500);
  EXPECT_EQ(w.captureState, 3);
  EXPECT_EQ(w.debrisActive, 1);

  w.RemoveObject(3);  // that slot's values only
  EXPECT_EQ(w.objectVarA[3] | w.objectVarB[3] | w.objectVarC[3], 0);
  EXPECT_EQ(w.objectVarC[4], 8);

  // The two calls above have already cleared some values, so they are filled again before the
  // match reset is judged.
  SetEveryField(w);
  w.ResetForMatch();
  EXPECT_EQ(w.captureState | w.runnerArrived | w.carrierFacing | w.seekerCaught | w.flightTimer,
            0);
  EXPECT_EQ(w.objectVarC[4] | w.debrisActive, 0);
}

TEST_F(WoldaneClass, EveryClassFieldIsInTheHash) {
  // A new class field needs a row here, or its absence from the hash goes unnoticed.
  const std::vector<std::function<void(WoldaneCharacter&)>> changes = {
      [](WoldaneCharacter& w) { w.captureState = 2; },
      [](WoldaneCharacter& w) { w.runnerArrived = 1; },
      [](WoldaneCharacter& w) { w.carrierFacing = 1; },
      [](WoldaneCharacter& w) { w.seekerCaught = 1; },
      [](WoldaneCharacter& w) { w.flightTimer = 1; },
      [](WoldaneCharacter& w) { w.objectVarC[59] = 1; },
  };
  WoldaneArena a;
  const uint64_t plain = skeleton_fixture::ClassHash(a.w());
  for (const auto& change : changes) {
    // A fresh arena for each change keeps the changes from adding up, so a differing hash comes
    // from that one field.
    WoldaneArena b;
    change(b.w());
    EXPECT_NE(skeleton_fixture::ClassHash(b.w()), plain);
  }
}

// The class's own forms of the shared moves, on the sample animations.
struct Form {
  const char* name;
  uint16_t move;
  // Runs after the move reset, so what it sets is still there on the first tick.
  std::function<void(WoldaneArena&)> prepare;
  // The rows that count frames reckon nine ticks to a frame: after 9 ticks the move shows frame 1,
  // and 2 * 9 + 1 is the first tick played wholly in frame 2.
  int ticks;
  std::function<void(WoldaneCharacter&)> expect;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in Form's namespace. Without
// it a failure would print the struct's raw bytes.
void PrintTo(const Form& f, std::ostream* os) { *os << f.name; }

const Form kForms[] = {
    {"WalkForwardLoopsToFrame2", M::WalkForward, [](WoldaneArena&) {}, 8 * 9,
     [](WoldaneCharacter& w) {
       EXPECT_DOUBLE_EQ(w.vx, 0.8);
       EXPECT_EQ(w.frame, 2);  // past its eight frames, back at 2
     }},
    {"JumpForwardTakesOffAtFrame2", M::JumpForward, [](WoldaneArena&) {}, 2 * 9 + 1,
     [](WoldaneCharacter& w) {
       EXPECT_DOUBLE_EQ(w.vy, -3.0);  // no gravity in frame 2
       EXPECT_DOUBLE_EQ(w.ay, 0.043);
       EXPECT_DOUBLE_EQ(w.vx, 1.0);
     }},
    {"JumpForwardOutOfADash", M::JumpForward, [](WoldaneArena& a) { a.w().dashMomentum = 1; },
     2 * 9 + 1,
     [](WoldaneCharacter& w) {
       // The momentum adds 0.1 to the plain jump's 1.0 and is used up by it.
       EXPECT_DOUBLE_EQ(w.vx, 1.1);
       EXPECT_EQ(w.dashMomentum, 0);
     }},
    {"JumpBackKeepsTheMomentum", M::JumpBack, [](WoldaneArena& a) { a.w().dashMomentum = 1; },
     2 * 9 + 1,
     [](WoldaneCharacter& w) {
       EXPECT_DOUBLE_EQ(w.vx, -1.0);
       EXPECT_EQ(w.dashMomentum, 1);
     }},
    {"AirJumpClearsMomentum", M::AirJumpBack,
     [](WoldaneArena& a) {
       a.w().y = -100;
       a.w().dashMomentum = 1;
       a.w().drawMode = 3;
     },
     1,
     [](WoldaneCharacter& w) {
       // Unlike the ground jump, gravity already counts on the first tick: -3.0 + 0.043 = -2.957.
       EXPECT_DOUBLE_EQ(w.vy, -3.0 + 0.043);
       EXPECT_DOUBLE_EQ(w.vx, -1.0);
       EXPECT_EQ(w.dashMomentum, 0);
       EXPECT_EQ(w.drawMode, 0);
     }},
    {"SteepBlowShowsFrame1", M::BlownAway,
     [](WoldaneArena& a) {
       a.w().y = -200;
       a.w().hitVx = 1;
       a.w().hitVy = -3;
     },
     1, [](WoldaneCharacter& w) { EXPECT_EQ(w.frame, 1); }},
    {"FlatBlowShowsFrame0", M::BlownAway,
     [](WoldaneArena& a) {
       a.w().y = -200;
       a.w().hitVx = -3;
       a.w().hitVy = 1;
     },
     12, [](WoldaneCharacter& w) { EXPECT_EQ(w.frame, 0); }},
    {"DropInDriftsForward", M::ResultDropIn, [](WoldaneArena& a) { a.w().y = -240; }, 1,
     [](WoldaneCharacter& w) { EXPECT_DOUBLE_EQ(w.vx, 0.6); }},
    {"StandDrawsPlain", M::Stand, [](WoldaneArena& a) { a.w().drawMode = 3; }, 1,
     [](WoldaneCharacter& w) { EXPECT_EQ(w.drawMode, 0); }},
    {"HitReactionDrawsPlain", M::StandHitLight, [](WoldaneArena& a) { a.w().drawMode = 3; }, 1,
     [](WoldaneCharacter& w) { EXPECT_EQ(w.drawMode, 0); }},
    {"GuardKeepsTheBlend", M::StandGuardLight, [](WoldaneArena& a) { a.w().drawMode = 3; }, 1,
     [](WoldaneCharacter& w) { EXPECT_EQ(w.drawMode, 3); }},
    {"BoostCancelKeepsMomentum", M::BoostCancel,
     [](WoldaneArena& a) {
       a.w().dashMomentum = 1;
       a.w().boostGauge = 600;
     },
     1,
     [](WoldaneCharacter& w) {
       EXPECT_EQ(w.dashMomentum, 1);
       EXPECT_EQ(w.boostGauge, 0);
     }},
    {"DashStopTurnsPlainAtFrame1", M::DashStop,
     [](WoldaneArena& a) {
       a.w().drawMode = 1;
       a.w().vx = 1.5;
     },
     9,
     [](WoldaneCharacter& w) {
       EXPECT_EQ(w.frame, 1);
       EXPECT_EQ(w.drawMode, 0);
       // The drag has worked on all nine ticks: 1.5 - 0.27 = 1.23.
       EXPECT_DOUBLE_EQ(w.vx, 1.5 - 9 * 0.03);
     }},
    // The wake-up test comes before the step, which goes on with GetUp.
    {"DownWakesOnItsFrame0", M::Down, [](WoldaneArena& a) { a.w().frameTimer = 100; }, 1,
     [](WoldaneCharacter& w) {
       EXPECT_EQ(w.moveNumber, M::GetUp);
       // The 100 set beforehand is gone, and the 1 shows that GetUp was already counted in the
       // tick that started it.
       EXPECT_EQ(w.frameTimer, 1);
     }},
};

class WoldaneForms : public WoldaneTest, public ::testing::WithParamInterface<Form> {};

TEST_P(WoldaneForms, PlaysTheClassValues) {
  const Form& f = GetParam();
  WoldaneArena a(Folder());
  a.w().moveNumber = f.move;
  a.w().ResetMoveState();
  f.prepare(a);
  a.Tick(f.ticks);
  f.expect(a.w());
}

// GoogleTest needs these names to be unique and made of letters, digits or underscores, which
// binds the name of every row.
INSTANTIATE_TEST_SUITE_P(Table, WoldaneForms, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<Form>& i) { return i.param.name; });

// GetUp turns at its end, not when its last frame begins, and stands up.
TEST_F(WoldaneClass, GetUpTurnsAtItsEnd) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  w.facing = -1;  // the opponent is to the right
  a.Start(M::GetUp);
  a.Tick(3 * 9);  // the first tick of its last frame
  EXPECT_EQ(w.facing, -1);
  a.TicksIn(M::GetUp);
  EXPECT_EQ(w.facing, 1);
  EXPECT_EQ(w.moveNumber, M::StandUp);
}

// The dash blends from frame 5, distorts from 6 and stops half-blended into
// 178; the back dash hops and ends in StandUp.
TEST_F(WoldaneClass, DashesOnTheSampleAnimations) {
  WoldaneArena a(Folder());
  WoldaneCharacter& w = a.w();
  w.inputX = 0;
  a.Start(M::Dash);
  // The loop tests the frame before it ticks, so a tick can still bring up frame 10; hence eleven
  // entries. Later ticks of a frame overwrite earlier ones, which leaves the last mode seen on it.
  uint8_t modeAt[11] = {};
  while (w.moveNumber == M::Dash && w.frame < 10) {
    a.Tick();
    if (w.frame < 11) modeAt[w.frame] = w.drawMode;
  }
  EXPECT_EQ(modeAt[4], 0);
  EXPECT_EQ(modeAt[5], 1);
  EXPECT_EQ(modeAt[9], 3);
  EXPECT_DOUBLE_EQ(w.vx, 1.5);
  a.TicksIn(M::Dash);
  EXPECT_EQ(w.moveNumber, M::DashStop);
  EXPECT_EQ(w.drawMode, 1);

  // The dash has carried the fighter forward, so it goes back to the arena's starting place.
  w.x = 300;
  a.Start(M::BackDash);
  a.Tick();
  EXPECT_DOUBLE_EQ(w.vx, -2.5);
  int highestInTheAir = 0;
  while (w.moveNumber == M::BackDash) {
    a.Tick();
    // Negative y is above the ground, so frames shown after landing don't count. The explicit int
    // is needed because frame is unsigned and std::max wants both arguments of one type.
    if (w.y < 0) highestInTheAir = std::max<int>(highestInTheAir, w.frame);
  }
  EXPECT_EQ(highestInTheAir, 11);  // frames 10-11 until the touch-down
  EXPECT_EQ(w.moveNumber, M::StandUp);
  EXPECT_EQ(w.y, 0);
  EXPECT_EQ(w.drawMode, 0);
}

}  // namespace
