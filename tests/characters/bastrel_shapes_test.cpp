// bastrel's moves in the arena, with animations built in code: the shapes
// the stock gives 201, 204, 260, 261 and 262; the frames that the stock cuts
// (taken signed, so a frame shorter than the cut lasts one tick), the bomb
// super's exact-equality cut; the rush that rebounds only above 4.0 at a
// limit; and the chains between normals in a real battle.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/characters/bastrel_fixture.h"

namespace {

using namespace bastrel_fixture;
namespace M = MoveNumber;
namespace Bm = BastrelMove;
namespace O = BastrelObject;

// The frames `move` shows, in order (each once per visit), until it ends.
std::vector<int> FramesShown(BastrelArena& a, uint16_t move, int limit = 2000) {
  std::vector<int> shown{a.b.frame};
  for (int i = 0; i < limit && a.b.moveNumber == move; ++i) {
    a.Full();
    if (a.b.moveNumber == move && a.b.frame != shown.back()) shown.push_back(a.b.frame);
  }
  return shown;
}

TEST(BastrelShapes, StockPicksTheFramesOfTheFastNormals) {
  struct Case {
    uint16_t move;
    int32_t stock;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {Bm::CloseStandB, 3, {0, 1, 2, 4}}, {Bm::CloseStandB, 4, {0, 1, 3, 4}},
      {Bm::CrouchA, 4, {0, 1, 2, 4}},     {Bm::CrouchA, 5, {0, 1, 3, 4}},
  };
  for (const Case& c : cases) {
    BastrelArena a;
    a.Frames(c.move, 5, 4);
    a.b.stockCount = c.stock;
    a.Start(c.move);
    EXPECT_EQ(FramesShown(a, c.move), c.frames) << c.move << " at " << c.stock;
    EXPECT_EQ(a.b.moveNumber, M::Stand);
  }
}

// 205's frames 1..4 run 3 ticks while the stock is above 0, 1, 3 and 5;
// it steps 15 px forward twice and always ends crouched.
TEST(BastrelShapes, CrouchBShortensItsFramesByStock) {
  struct Case {
    int32_t stock;
    int ticks[4];
  };
  const Case cases[] = {{0, {8, 8, 8, 8}}, {2, {3, 3, 8, 8}}, {9, {3, 3, 3, 3}}};
  for (const Case& c : cases) {
    BastrelArena a;
    a.Frames(Bm::CrouchB, 6, 8);
    a.b.stockCount = c.stock;
    a.b.facing = 1;
    a.other().x = 100;  // behind: the end turns around
    a.Start(Bm::CrouchB);
    int ticks[6] = {};
    for (int i = 0; i < 200 && a.b.moveNumber == Bm::CrouchB; ++i) {
      ++ticks[a.b.frame];
      a.Full();
    }
    for (int f = 1; f <= 4; ++f) EXPECT_EQ(ticks[f], c.ticks[f - 1]) << c.stock << " " << f;
    EXPECT_DOUBLE_EQ(a.b.x, 230);
    EXPECT_EQ(a.b.moveNumber, M::Crouch);
    EXPECT_EQ(a.b.facing, -1);
  }
}

// 260 launches faster with more stock and rises through one frame of its
// band; 261 cuts its rise short with less; 262's rise loops until the
// (stock + 2)-th check at frames 8 and 11.
TEST(BastrelShapes, RisingAttacksByStock) {
  struct Case {
    uint16_t move;
    int32_t stock;
    double vx, vy;  // at the launch (0 0: not checked)
    std::vector<int> risingFrames;  // of 5..15 shown before the end of the rise
  };
  const Case cases[] = {
      {Bm::RisingA, 2, 1.8, -1.9, {5, 9}},
      {Bm::RisingA, 3, 2.1, -2.0, {6, 9}},
      {Bm::RisingA, 6, 2.4, -2.1, {7, 9}},
      {Bm::RisingA, 9, 3.0, -2.2, {8, 9}},
      {Bm::RisingB, 4, 1.2, -1.6, {5, 6, 7, 15}},
      {Bm::RisingB, 6, 1.2, -1.6, {5, 6, 7, 8, 9, 10, 15}},
      {Bm::RisingB, 7, 1.2, -2.2, {5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  for (const Case& c : cases) {
    BastrelArena a;
    a.Frames(c.move, 17, 4);
    a.b.stockCount = c.stock;
    a.Start(c.move);
    std::vector<int> rising;
    const int until = c.move == Bm::RisingA ? 9 : 15;
    bool launched = false;
    for (int i = 0; i < 400 && a.b.moveNumber == c.move; ++i) {
      a.b.UpdateMove();
      if (!launched && a.b.frame == 4) {
        launched = true;
        EXPECT_DOUBLE_EQ(a.b.vx, c.vx) << c.move << " at " << c.stock;
        EXPECT_DOUBLE_EQ(a.b.vy, c.vy) << c.move << " at " << c.stock;
      }
      a.b.UpdatePosition();
      const int f = a.b.frame;
      const bool fresh = rising.empty() || (rising.back() != f && rising.back() != until);
      if (a.b.moveNumber == c.move && f >= 5 && fresh) rising.push_back(f);
    }
    EXPECT_TRUE(launched);
    EXPECT_EQ(rising, c.risingFrames) << c.move << " at " << c.stock;
  }
}

TEST(BastrelShapes, BoostedRiseLoopsByStock) {
  struct Case {
    int32_t stock;
    int pass;  // the pass of frames 4..11 whose check ends the rise
    int frame;  // 8 or 11
  };
  const Case cases[] = {{2, 2, 11}, {3, 3, 8}, {4, 3, 11}, {9, 6, 8}};
  for (const Case& c : cases) {
    BastrelArena a;
    a.Frames(Bm::RisingC, 17, 4);
    a.b.stockCount = c.stock;
    a.b.boostGauge = 600;
    a.Start(Bm::RisingC);
    int pass = 1, endPass = 0, endFrame = 0;
    int last = 0;
    for (int i = 0; i < 2000 && a.b.moveNumber == Bm::RisingC && endPass == 0; ++i) {
      a.Full();
      const int f = a.b.frame;
      if (f == 4 && last == 11) ++pass;  // 12 became 4
      if (f == 12 && (last == 7 || last == 10)) {
        endPass = pass;
        endFrame = last + 1;
      }
      last = f;
    }
    EXPECT_EQ(endPass, c.pass) << c.stock;
    EXPECT_EQ(endFrame, c.frame) << c.stock;
    EXPECT_EQ(a.b.hitsRemaining, 99);
    EXPECT_DOUBLE_EQ(a.b.boostGauge, 100);
  }
}

// "Duration less 3 per stock" compared signed: the frame lasts
// max(1, T - 3 s) ticks. The bomb super's frame 5 ends early only when its
// timer equals T - 6 s exactly, so never when that is below 1.
TEST(BastrelShapes, StockCutsOfAFrameAreSigned) {
  struct Case {
    uint16_t move;
    int frame;
    int duration;
    int32_t stock;
    int ticks;
  };
  const Case cases[] = {
      {Bm::TargetA, 4, 20, 9, 1},   {Bm::TargetA, 4, 20, 3, 11}, {Bm::TargetA, 4, 20, 0, 20},
      {Bm::StanceThrow, 9, 20, 9, 1}, {Bm::StanceThrow, 9, 20, 2, 14},
      {Bm::StrikeA, 11, 20, 9, 1},  {Bm::StrikeA, 11, 30, 2, 24},  // the 24-tick cut above 3
      {Bm::StrikeA, 11, 40, 4, 24},  {Bm::StrikeC, 11, 40, 4, 28},  // 266 has no 24-tick cut
      {Bm::BombSuper1, 5, 20, 9, 20}, {Bm::BombSuper1, 5, 20, 2, 8},
  };
  for (const Case& c : cases) {
    BastrelArena a;
    std::vector<int> durations(14, 4);
    durations[c.frame] = c.duration;
    SequenceEntry& e = a.b.sequenceTable[c.move];
    e.AllocFrames(static_cast<int32_t>(durations.size()));
    for (size_t i = 0; i < durations.size(); ++i) {
      e.frames[i].duration = static_cast<int16_t>(durations[i]);
    }
    a.b.stockCount = c.stock;
    a.b.superMeter = 3000;
    a.b.boostGauge = 1000;
    a.Start(c.move);
    int ticks = 0;
    for (int i = 0; i < 2000 && a.b.moveNumber == c.move; ++i) {
      const bool in = a.b.frame == c.frame;
      a.Full();
      if (in) ++ticks;
      if (in && a.b.frame != c.frame) break;
    }
    EXPECT_EQ(ticks, c.ticks) << c.move << " at " << c.stock;
  }
}

// The rush pays 3000 at frame 2, runs frames 11..14 eleven times, bursts,
// and runs on with no end of its own; it rebounds into 257 at a limit (here
// 280 px from the opponent) on the first tick its speed is above 4.0.
TEST(BastrelShapes, RushReboundsAtALimitOnlyAboveFour) {
  for (bool apart : {true, false}) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    a.Frames(Bm::RushSuper, 19, 4);
    a.Frames(Bm::Rebound, 6, 4);
    a.Frames(static_cast<uint16_t>(O::BlastC), 12, 4);
    f.x = apart ? 400 : 100;
    f.superMeter = 3000;
    a.Start(Bm::RushSuper);
    int loops = 0;
    double lastVx = 0;
    bool fastInTheMiddle = false;
    for (int i = 0; i < 3000 && f.moveNumber == Bm::RushSuper; ++i) {
      // Apart: 300 px from the opponent; else it keeps close behind.
      a.other().x = apart ? 100 : f.x - 10;
      const bool startOf11 = f.frame == 11 && f.frameTimer == 0;
      if (f.frame == 2 && f.frameTimer == 0) {
        EXPECT_EQ(f.superMeter, 3000);
      }
      if (f.frame == 3) {
        EXPECT_EQ(f.superMeter, 0);
      }
      lastVx = f.vx;
      a.Full();
      if (startOf11) ++loops;
      if (f.moveNumber == Bm::RushSuper && f.vx > 4.0 && f.CheckEdge() == 0) fastInTheMiddle = true;
    }
    EXPECT_EQ(loops, 11);
    ASSERT_EQ(f.moveNumber, Bm::Rebound);
    EXPECT_GT(lastVx + 0.035, 4.0);
    if (apart) {
      EXPECT_LE(lastVx, 4.0);
    }
    EXPECT_DOUBLE_EQ(f.vx, -2.7);
    EXPECT_EQ(a.Count(O::BlastC), 2);
    EXPECT_EQ(fastInTheMiddle, !apart) << "the run goes on until a limit";
    if (!apart) {
      EXPECT_GT(f.x, 610) << "at the right limit";
    }
    // The rebound ends in Fall, which lands.
    for (int i = 0; i < 600 && f.moveNumber != M::Land; ++i) a.Full();
    EXPECT_EQ(f.moveNumber, M::Land);
  }
}

// The chains in a real battle on the sample data: close B into crouching B
// (stock 1 and up), crouching B into the far B at once (2 and up), the far
// B's leap into the second air attack (5 and up).
TEST_F(BastrelTest, NormalsChainByStock) {
  for (int32_t stock : {0, 5}) {
    BastrelBattle b(BastrelBattle::Against(), Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(40);
    BastrelCharacter& p = *b.side[0];
    p.stockCount = stock;
    std::set<uint16_t> seen;
    bool standingInTheAir = false;  // 214 lands into its frame 10 before its end
    b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
      seen.insert(p.moveNumber);
      const uint16_t m = p.moveNumber;
      if (p.y < 0 && (m == M::Stand || m == M::StandUp || m == M::Crouch)) {
        standingInTheAir = true;
      }
    });
    b.Play(0, {button::B, 0, 0, 0, 0, 0, button::Down | button::B, 0, button::B, 0, 0, 0, 0, 0,
               0, 0, 0, 0, 0, 0, 0, 0, 0, 0, button::C},
           120);
    EXPECT_TRUE(seen.count(Bm::CloseStandB));
    EXPECT_EQ(seen.count(Bm::CrouchB), stock >= 1 ? 1u : 0u) << stock;
    EXPECT_EQ(seen.count(Bm::FarStandB), stock >= 2 ? 1u : 0u) << stock;
    EXPECT_EQ(seen.count(Bm::LeapC), stock >= 5 ? 1u : 0u) << stock;
    EXPECT_FALSE(standingInTheAir) << stock;
  }
}

}  // namespace
