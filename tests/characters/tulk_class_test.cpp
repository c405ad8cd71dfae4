// tulk's class frame: resets and the hash, the summon state machine through
// a whole cycle in a real battle, and the two-bar gauge beside the life bar.
#include <functional>

#include "core/state_hash.h"
#include "platform/graphics_device.h"
#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;

TEST(TulkClass, MatchResetOfEveryClassField) {
  TulkArena a;
  TulkCharacter& t = a.t();
  EXPECT_EQ(t.summonState + t.summonGauge + t.summonInUse, 0);

  t.summonState = 3;
  t.summonGauge = 700;
  t.summonInUse = 1;
  t.debrisActive = 1;
  t.objectVarB[9] = 2;
  t.moveVar2 = 4;
  t.ResetForMatch();
  EXPECT_EQ(t.summonState, 0);
  EXPECT_EQ(t.summonGauge, 0);
  EXPECT_EQ(t.summonInUse, 0);
  EXPECT_EQ(t.debrisActive, 0);
  EXPECT_EQ(t.objectVarB[9], 0);
  EXPECT_EQ(t.moveVar2, 0);

  // Every summon field is logic state.
  const auto hash = [&] {
    StateHash h;
    t.HashClassState(h);
    return h.Value();
  };
  const uint64_t fresh = hash();
  const std::function<void(int)> changes[] = {[&](int v) { t.summonState = v; },
                                              [&](int v) { t.summonGauge = v; },
                                              [&](int v) { t.summonInUse = v; }};
  for (const auto& change : changes) {
    change(1);
    EXPECT_NE(hash(), fresh);
    change(0);
    EXPECT_EQ(hash(), fresh);
  }
}

// What DrawHudExtra leaves on a black screen: whether the frame shows and
// the columns of the bar on row 50 (-1, -1: none). The sample data's frames
// are 68 x 12 (anchor 2, 2), its bars 64 x 8.
struct Hud {
  bool frame;
  int barLeft;
  int barRight;
};

Hud DrawnHud(TulkBattle& b, TulkCharacter& t) {
  GraphicsDevice& g = b.h->Prog().graphics;
  g.FillRect(MakeRect(0, 0, 320, 240), 0);
  t.DrawHudExtra();
  const Surface* back = g.BackBuffer();
  const int frameLeft = t.playerIndex == 0 ? 8 : 310 + 2 - 68;
  Hud h{back->Row(44)[frameLeft + 50] != 0, -1, -1};
  for (int x = frameLeft + 2; x < frameLeft + 66; ++x) {
    if (back->Row(50)[x] == 0) continue;
    if (h.barLeft < 0) h.barLeft = x;
    h.barRight = x;
  }
  return h;
}

class TulkGauge : public TulkTest {};

TEST_F(TulkGauge, FrameAndBarInEachStateOnBothSides) {
  TulkBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  struct Case {
    int side;
    int32_t state, gauge;
    Hud hud;
  };
  const Case cases[] = {
      {0, 0, 10000, {true, 10, 73}},  // the companion's full life
      {0, 0, 5000, {true, 10, 41}},
      {0, 1, 156, {true, -1, -1}},  // a bar shorter than a column
      {0, 0, 0, {false, -1, -1}},  // nothing out
      {0, 1, -100, {false, -1, -1}},  // a strike took more than was left
      {0, 2, 600, {true, 10, 41}},  // the cooldown counts against 1200
      {0, 2, 0, {true, -1, -1}},  // still leaving: the cooldown frame, no bar
      {0, 3, 10000, {true, 10, 73}},  // the empowered mode
      {0, 3, 0, {false, -1, -1}},
      {1, 0, 5000, {true, 278, 309}},  // player 2's bar keeps its right end
      {1, 2, 1200, {true, 246, 309}},
      {1, 2, 19, {true, 309, 309}},  // one column
      {1, 2, 18, {true, -1, -1}},
  };
  for (const Case& c : cases) {
    TulkCharacter& t = *static_cast<TulkCharacter*>(b.fighter[c.side]);
    t.summonState = c.state;
    t.summonGauge = c.gauge;
    const Hud h = DrawnHud(b, t);
    SCOPED_TRACE(testing::Message() << "side " << c.side << " state " << c.state << " gauge "
                                    << c.gauge);
    EXPECT_EQ(h.frame, c.hud.frame);
    EXPECT_EQ(h.barLeft, c.hud.barLeft);
    EXPECT_EQ(h.barRight, c.hud.barRight);
  }
  // A half bar of player 2 shows the left half of the bar picture.
  TulkCharacter& t = *b.other;
  t.summonState = 0;
  t.summonGauge = 10000;
  DrawnHud(b, t);
  const Surface* back = b.h->Prog().graphics.BackBuffer();
  uint8_t full[32];
  for (int i = 0; i < 32; ++i) full[i] = back->Row(50)[246 + i];
  t.summonGauge = 5000;
  DrawnHud(b, t);
  for (int i = 0; i < 32; ++i) EXPECT_EQ(back->Row(50)[278 + i], full[i]) << i;
  EXPECT_NE(full[0], back->Row(50)[309]);
}

// One summon cycle in a real battle, step by step: each step acts, runs
// until its condition holds, and then leaves the three fields (and the
// gauge on the screen) as its row says.
class TulkSummonCycle : public TulkTest {};

TEST_F(TulkSummonCycle, StepsAndTheFieldsAfterEach) {
  TulkBattle b(Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(160);
  TulkCharacter& t = *b.me;
  const uint8_t F = btn::Right, Bk = btn::Left, Dn = btn::Down, DF = Dn | F, DB = Dn | Bk;
  const auto press = [&](std::vector<uint8_t> masks) {
    return [&b, masks](TulkBattle&) { b.Play(0, masks); };
  };
  const auto nothing = [](TulkBattle&) {};
  int32_t gaugeBefore = 0;
  int ticks = 0;
  uint64_t since = 0;
  struct Step {
    const char* name;
    std::function<void(TulkBattle&)> act;
    std::function<bool()> until;
    int32_t state;
    std::function<bool(int32_t)> gauge;
    int32_t inUse;
    bool hudFrame;
    int barRight;  // -1: no bar; 0: a bar of any length; else its last column
  };
  const auto between = [](int32_t lo, int32_t hi) {
    return [lo, hi](int32_t g) { return g >= lo && g <= hi; };
  };
  const auto is = [](int32_t v) { return [v](int32_t g) { return g == v; }; };
  const Step steps[] = {
      {"summon", press({btn::D}), [&] { return CountObjects(t, O::Companion) == 1; }, 0,
       between(9990, 10000), 1, true, 0},
      {"follow: one a tick",
       [&](TulkBattle&) {
         gaugeBefore = t.summonGauge;
         ticks = 0;
         b.h->OnEveryTick([&](BattleHarness&, uint32_t) { ++ticks; });
         b.h->Run(30);
         b.h->OnEveryTick({});
       },
       [] { return true; }, 0, [&](int32_t g) { return g == gaugeBefore - ticks; }, 1, true, 0},
      // One a tick but in the tick the companion turns, and 2500 more.
      {"neutral strike: 2500 at its start",
       [&](TulkBattle&) {
         gaugeBefore = t.summonGauge;
         since = b.h->TotalTicks();
         b.Play(0, {btn::D});
       },
       [&] { return CountObjects(t, O::NeutralStrike) == 1 && t.summonGauge < 8000; }, 1,
       [&](int32_t g) {
         return g == gaugeBefore - 2500 - static_cast<int32_t>(b.h->TotalTicks() - since - 1);
       },
       1, true, 0},
      {"back to following", nothing, [&] { return CountObjects(t, O::Companion) == 1; }, 0,
       between(6500, 7400), 1, true, 0},
      {"forward strike: 5000 at frame 5", press({F | btn::D}),
       [&] { return CountObjects(t, O::ForwardStrike) == 1 && t.summonGauge < 2500; }, 1,
       between(1000, 2400), 1, true, 0},
      {"following again", nothing, [&] { return CountObjects(t, O::Companion) == 1; }, 0,
       between(1000, 2400), 1, true, 0},
      {"back strike empties the gauge", press({Bk | btn::D}),
       [&] { return CountObjects(t, O::AimedShot) == 1; }, 1, is(0), 1, false, -1},
      {"leaving after it", nothing, [&] { return CountObjects(t, O::Leaving) == 1; }, 0, is(0), 1, false,
       -1},
      {"cooldown of 1200", nothing, [&] { return CountObjects(t, O::Countdown) == 1; }, 2,
       between(1190, 1200), 1, true, 0},
      {"cooldown over", nothing, [&] { return t.summonState == 0; }, 0, is(0), 0, false, -1},
      {"summon again", press({btn::D}), [&] { return CountObjects(t, O::Companion) == 1; }, 0,
       between(9990, 10000), 1, true, 0},
      {"driven off when hit",
       [&](TulkBattle&) {
         t.moveNumber = M::StandHitMedium;
         t.ResetMoveState();
       },
       [&] { return CountObjects(t, O::DrivenOff) == 1; }, 0, between(9900, 10000), 1, true, 0},
      {"driven-off cooldown of 600", nothing, [&] { return CountObjects(t, O::Leaving) == 1; }, 2,
       is(600), 1, true, 41},
      {"then 1200", nothing, [&] { return CountObjects(t, O::Countdown) == 1; }, 2, between(1190, 1200),
       1, true, 0},
      {"free again", nothing, [&] { return t.summonState == 0; }, 0, is(0), 0, false, -1},
      {"call attack sends 412", press({Dn, DB, Bk | btn::A}),
       [&] { return CountObjects(t, O::Call) == 1; }, 1, is(0), 1, false, -1},
      {"its exit frees the summon", nothing, [&] { return t.summonInUse == 0; }, 0, is(0), 0,
       false, -1},
      {"309 into the empowered mode",
       [&](TulkBattle&) {
         t.superMeter = 3000;
         b.Play(0, {Dn, DF, F, Dn, DF, F | btn::D});
       },
       [&] { return t.summonState == 3; }, 3, between(9990, 10000), 0, true, 0},
      {"its countdown to 0", [&](TulkBattle&) { t.summonGauge = 30; },
       [&] { return t.summonState == 0; }, 0, is(0), 0, false, -1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.act(b);
    ASSERT_TRUE(b.RunUntil(s.until)) << "never reached";
    EXPECT_EQ(t.summonState, s.state);
    EXPECT_TRUE(s.gauge(t.summonGauge)) << "gauge " << t.summonGauge;
    EXPECT_EQ(t.summonInUse, s.inUse);
    const Hud h = DrawnHud(b, t);
    EXPECT_EQ(h.frame, s.hudFrame);
    EXPECT_EQ(h.barLeft, s.barRight < 0 ? -1 : 10);
    if (s.barRight > 0) {
      EXPECT_EQ(h.barRight, s.barRight);
    }
  }
}

}  // namespace
