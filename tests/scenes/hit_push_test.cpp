// The push that keeps the two fighters' bodies apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "scenes/hit_resolution.h"
#include "tests/scenes/hit_fixture.h"

namespace hit_test {
namespace {

class Push : public HitFixture {
 public:
  void SetUp() override {
    HitFixture::SetUp();
    A().moveNumber = 0;  // both stand; bodies span x - 6 .. x + 6
  }
  void Place(double x1, double x2, int8_t f1 = 1, int8_t f2 = -1) {
    A().x = x1;
    D().x = x2;
    A().facing = f1;
    D().facing = f2;
  }
  // Width of the common part of the bodies; 0 when touching, negative apart.
  int Overlap() {
    const Rect a = FighterBoxToWorld(A(), A().CurrentFrameRecord().bodyBox);
    const Rect b = FighterBoxToWorld(D(), D().CurrentFrameRecord().bodyBox);
    return std::min(a.right, b.right) - std::max(a.left, b.left);
  }
  // The battle tick's push and movement steps.
  void Tick(double v1, double v2) {
    A().vx = v1;
    D().vx = v2;
    SeparateFighters(A(), D());
    A().UpdatePosition();
    D().UpdatePosition();
  }
};

TEST_F(Push, SplitsTheOverlapWithTheOddPixelByPosition) {
  struct Case {
    double x1, x2, after1, after2;
  };
  const Case cases[] = {
      {200, 205, 197, 209},  // 7 pixels, player 2 away from the right edge: 3 and 4
      {475, 480, 471, 483},  // player 2 at 479 or more: 4 and 3
      {205, 200, 208, 196},  // player 1 on the right, beyond 160
      {150, 145, 154, 142},  // player 1 on the right, at 160 or less
      {300, 300, 294, 306},  // equal centres: player 1 counts as on the left
      {200, 212, 200, 212},  // touching: nothing to move
      {200, 213, 200, 213},  // apart
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x1 << " " << c.x2);
    Place(c.x1, c.x2);
    SeparateFighters(A(), D());
    EXPECT_EQ(A().x, c.after1);
    EXPECT_EQ(D().x, c.after2);
    EXPECT_LE(Overlap(), 0);
  }
}

TEST_F(Push, SetsPushVelocitiesThatStopOrShareTheWalk) {
  struct Case {
    const char* what;
    double x1, x2;
    double v1, v2;  // along facing; player 1 faces right, player 2 left
    double push1, push2;
  };
  const Case cases[] = {
      {"both walk in: both stop", 200, 210, 2, 2, -2, -2},
      {"one walks in: both move at half its speed", 200, 210, 3, 0, -1.5, -1.5},
      {"walking apart: no push velocity", 200, 210, -2, -2, 0, 0},
      // At the left limit, a fighter walking into the cornered one gets no
      // push velocity: the position push alone holds it off.
      {"into the cornered fighter", 20, 30, 0, 3, 0, 0},
      {"cornered fighter walks out: the other gives way at half", 20, 30, 2, 0, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Place(c.x1, c.x2);
    A().vx = c.v1;
    D().vx = c.v2;
    SeparateFighters(A(), D());
    EXPECT_DOUBLE_EQ(A().pushVelocity, c.push1);
    EXPECT_DOUBLE_EQ(D().pushVelocity, c.push2);
    EXPECT_EQ(A().vx, c.v1);  // the push never changes vx itself
  }
}

// Scripted walks through the tick's push and movement. Fighters stay inside
// 20..619 and never pass through each other. In open stage they overlap at
// most on the tick of first contact (the push runs before movement); against
// a wall the walker's own speed keeps a small overlap.
TEST_F(Push, ScriptedWalksStayOnStageAndApart) {
  struct Script {
    const char* what;
    double x1, x2;
    int8_t f1, f2;
    double v1, v2;
    bool openStage;
  };
  const Script scripts[] = {
      {"both walk in", 200, 240, 1, -1, 2, 2, true},
      {"fast into slow", 200, 240, 1, -1, 3, 1, true},
      {"into the left corner", 60, 90, 1, -1, 0, 3, false},
      {"into the right corner", 600, 570, -1, 1, 0, 3, false},
      {"player 1 into the right corner", 560, 600, 1, -1, 3, 0, false},
      {"walking backward into the wall", 40, 60, -1, 1, 3, 3, false},
      {"crossed facings", 300, 320, -1, 1, -2, -2, true},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    Place(s.x1, s.x2, s.f1, s.f2);
    const bool p1Left = s.x1 < s.x2;
    bool touched = false;
    for (int tick = 0; tick < 120; ++tick) {
      Tick(s.v1, s.v2);
      ASSERT_GE(A().x, kStageLeftLimit);
      ASSERT_LE(A().x, kStageRightLimit);
      ASSERT_GE(D().x, kStageLeftLimit);
      ASSERT_LE(D().x, kStageRightLimit);
      ASSERT_EQ(A().x < D().x, p1Left) << "tick " << tick;
      const int overlap = Overlap();
      if (s.openStage && touched) {
        ASSERT_LE(overlap, 0) << "tick " << tick;
      }
      ASSERT_LE(overlap, 2 * std::max(std::abs(s.v1), std::abs(s.v2))) << "tick " << tick;
      touched = touched || overlap >= 0;
    }
  }
}

}  // namespace
}  // namespace hit_test
