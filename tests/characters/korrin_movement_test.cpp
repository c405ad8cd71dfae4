// korrin's movement in both pattern sets: the speeds of walks, jumps, air
// jumps and dashes by set, the take-offs, how long dashes and air dashes
// run, the back hop, and where korrin's skeleton moves end.
#include <gtest/gtest.h>

#include "characters/korrin/korrin.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

struct SetValues {
  double walk;
  double jumpVy;
  double jumpAy;
  double jumpVx;  // forward; back is its negative
  double jumpDashVx;
  double dash;
  double airDash;
};
constexpr SetValues kSets[2] = {{0.7, -2.8, 0.04, 0.7, 1.1, 1.5, 1.1},
                                {0.9, -2.7, 0.045, 0.8, 1.2, 1.7, 1.5}};

// Korrin on side 0 in the set `set`; moves get frames as the test needs.
class KorrinArena : public Arena {
 public:
  explicit KorrinArena(int set) {
    KorrinCharacter& k = Replace<KorrinCharacter>();
    k.UsePatternSet(static_cast<int8_t>(set));
    k.life = kFullLife;
  }
  KorrinCharacter& k() { return *static_cast<KorrinCharacter*>(fighter[0]); }
};

TEST(KorrinMovement, WalksAndJumpsTakeTheirSetsSpeeds) {
  for (int set = 0; set < 2; ++set) {
    const SetValues& v = kSets[set];
    {
      KorrinArena a(set);
      a.Frames(M::WalkForward, 2, 4);
      a.Frames(M::WalkBack, 2, 4);
      a.Start(M::WalkForward);
      a.Tick();
      EXPECT_DOUBLE_EQ(a.k().vx, v.walk) << set;
      a.Start(M::WalkBack);
      a.Tick();
      EXPECT_DOUBLE_EQ(a.k().vx, -v.walk) << set;
    }
    struct Jump {
      uint16_t move;
      uint8_t momentum;
      double vx;
      uint8_t momentumAfter;
    };
    const Jump jumps[] = {
        {M::JumpUp, 0, 0, 0},          {M::JumpUp, 1, 0.4, 0},
        {M::JumpForward, 0, v.jumpVx, 0}, {M::JumpForward, 1, v.jumpDashVx, 0},
        {M::JumpBack, 0, -v.jumpVx, 0},   {M::JumpBack, 1, -v.jumpVx, 1},
    };
    for (const Jump& j : jumps) {
      KorrinArena a(set);
      a.Frames(j.move, 8, 5);
      a.Start(j.move);
      a.k().dashMomentum = j.momentum;
      a.Tick(10);  // frames 0 and 1 on the ground
      EXPECT_EQ(a.k().y, 0) << set << " " << j.move;
      a.Tick();  // the first tick of frame 2: the take-off
      EXPECT_DOUBLE_EQ(a.k().vy, v.jumpVy) << set << " " << j.move;
      EXPECT_DOUBLE_EQ(a.k().ay, v.jumpAy) << set << " " << j.move;
      EXPECT_DOUBLE_EQ(a.k().vx, j.vx) << set << " " << j.move << " momentum " << int{j.momentum};
      EXPECT_EQ(a.k().dashMomentum, j.momentumAfter) << set << " " << j.move;
      a.Tick(5);  // frame 3: gravity from now on
      EXPECT_DOUBLE_EQ(a.k().vy, v.jumpVy + v.jumpAy) << set;
    }
  }
}

TEST(KorrinMovement, AirJumpsTakeTheirSetsSpeedsAndDropTheMomentum) {
  for (int set = 0; set < 2; ++set) {
    const SetValues& v = kSets[set];
    const double vx[3] = {0, v.jumpVx, -v.jumpVx};
    for (int i = 0; i < 3; ++i) {
      KorrinArena a(set);
      const auto m = static_cast<uint16_t>(M::AirJumpUp + i);
      a.Frames(m, 5, 5);
      a.k().y = -100;
      a.Start(m);
      a.k().dashMomentum = 1;
      a.Tick();
      EXPECT_DOUBLE_EQ(a.k().vy, v.jumpVy + v.jumpAy) << set << " " << m;
      EXPECT_DOUBLE_EQ(a.k().vx, vx[i]) << set << " " << m;
      EXPECT_EQ(a.k().dashMomentum, 0);
    }
  }
}

// Ticks korrin stays in `move`, with the stick as given.
int TicksIn(KorrinArena& a, uint16_t move, int8_t stickX) {
  int n = 0;
  while (a.k().moveNumber == move && n < 1000) {
    a.k().inputX = stickX;
    a.Tick();
    ++n;
  }
  return n;
}

TEST(KorrinMovement, DashesRunTheirTicksAtTheirSetsSpeed) {
  for (int set = 0; set < 2; ++set) {
    const SetValues& v = kSets[set];
    struct Case {
      int8_t stickX;
      int frames;  // of the looping dash animation, 5 ticks each
      int ticks;
    };
    // Released, the dash stops after 60 ticks, or one later when its
    // animation wraps in that tick (no stop test then).
    const Case cases[] = {{1, 7, 120}, {0, 7, 60}, {-1, 7, 60}, {0, 12, 61}};
    for (const Case& c : cases) {
      KorrinArena a(set);
      a.Frames(M::Dash, c.frames, 5);
      a.Frames(M::DashStop, 4, 5);
      a.Start(M::Dash);
      a.k().inputX = c.stickX;
      a.Tick();
      EXPECT_DOUBLE_EQ(a.k().vx, v.dash) << set;
      EXPECT_EQ(a.k().dashMomentum, 1);
      EXPECT_EQ(1 + TicksIn(a, M::Dash, c.stickX), c.ticks) << set << " stick " << int{c.stickX};
      EXPECT_EQ(a.k().moveNumber, M::DashStop);
    }
    // The air dashes: forward ends after 100 ticks held or 48 released, back
    // after 120 held or 40 released; the fall keeps the direction.
    struct AirCase {
      uint16_t move;
      int8_t stickX;
      int ticks;
      double speed;
      double fallVx;
    };
    const AirCase airCases[] = {
        {M::AirDash, 1, 100, v.airDash, 1.3},
        {M::AirDash, 0, 48, v.airDash, 1.3},
        {M::AirBackDash, -1, 120, -v.airDash, -0.9},
        {M::AirBackDash, 0, 40, -v.airDash, -0.9},
    };
    for (const AirCase& c : airCases) {
      KorrinArena a(set);
      a.Frames(c.move, 3, 5);
      a.k().y = -300;
      a.Start(c.move);
      a.k().inputX = c.stickX;
      a.Tick();
      EXPECT_DOUBLE_EQ(a.k().vx, c.speed) << set << " " << c.move;
      EXPECT_EQ(a.k().soundRequest, 21);
      EXPECT_EQ(1 + TicksIn(a, c.move, c.stickX), c.ticks) << set << " " << c.move;
      EXPECT_EQ(a.k().moveNumber, M::Fall);
      EXPECT_DOUBLE_EQ(a.k().vx, c.fallVx);
      EXPECT_DOUBLE_EQ(a.k().ay, 0.03);
    }
  }
}

TEST(KorrinMovement, BackDashHopsIntoAFall) {
  for (int set = 0; set < 2; ++set) {
    KorrinArena a(set);
    a.Frames(M::BackDash, 6, 15);
    a.Frames(M::Fall, 2, 5);
    a.Frames(M::Land, 2, 5);
    a.k().dashMomentum = 1;
    a.Start(M::BackDash);
    a.Tick(30);
    EXPECT_EQ(a.k().y, 0) << "frames 0 and 1 on the ground";
    EXPECT_EQ(a.k().dashMomentum, 0);
    a.Tick();
    EXPECT_DOUBLE_EQ(a.k().vx, -1.6);
    EXPECT_DOUBLE_EQ(a.k().vy, -1.0 + 0.04);
    EXPECT_LT(a.k().y, 0);
    EXPECT_EQ(31 + a.TicksIn(M::BackDash), 90) << "six frames of 15 ticks";
    EXPECT_EQ(a.k().moveNumber, M::Fall);
    a.TicksIn(M::Fall);
    EXPECT_EQ(a.k().moveNumber, M::Land);
  }
}

TEST(KorrinMovement, SkeletonMovesEndWhereKorrinsDo) {
  KorrinArena a(0);
  // Land ends in Stand, not StandUp.
  a.Frames(M::Land, 2, 3);
  a.Start(M::Land);
  a.TicksIn(M::Land);
  EXPECT_EQ(a.k().moveNumber, M::Stand);
  // Down: the wake-up test comes first and GetUp starts at timer 0.
  a.Frames(M::Down, 1, 200);
  a.Frames(M::GetUp, 2, 5);
  a.Start(M::Down);
  a.k().dashMomentum = 1;
  a.Tick(100);
  EXPECT_EQ(a.k().moveNumber, M::Down);
  a.Tick();
  EXPECT_EQ(a.k().moveNumber, M::GetUp);
  EXPECT_EQ(a.k().frameTimer, 0);
  EXPECT_EQ(a.k().dashMomentum, 1) << "not cleared at the wake-up";
  // The result-scene drop-in drifts forward.
  a.Frames(M::ResultDropIn, 4, 5);
  a.k().y = -240;
  a.Start(M::ResultDropIn);
  a.Tick();
  EXPECT_DOUBLE_EQ(a.k().vx, 0.6);
  // 171: the sound and effect 1 on its first tick.
  a.Frames(M::AirBoostCancel, 3, 5);
  a.k().y = -100;
  a.Start(M::AirBoostCancel);
  a.Tick();
  EXPECT_EQ(a.k().soundRequest, 18);
}

}  // namespace
