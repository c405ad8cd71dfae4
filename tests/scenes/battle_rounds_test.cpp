// Rounds through the real battle scene: knock-out, freeze, the transition,
// the next round, the decided match and its fade; double knock-outs; no
// judging while practising.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "tests/support/battle_harness.h"

namespace {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;

// Runs frames until `done` holds after a frame; false when it never did.
template <class Pred>
bool RunUntil(BattleHarness& h, Pred done, int maxFrames = 600) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    if (h.Run(1) != 1) return done();
  }
  return done();
}

bool EffectLive(GameSystem& g, int sequence) {
  for (int i = 0; i < kEffectSlots; ++i) {
    if (g.effectActive[i] && g.effects[i].sequence == sequence) return true;
  }
  return false;
}

// Puts `attacker` next to `defender` on an active frame of its punch.
void PlacePunch(CharacterBase& attacker, const CharacterBase& defender) {
  attacker.x = defender.x + 30;
  attacker.facing = -1;
  attacker.moveNumber = 200;
  attacker.frame = 2;
  attacker.frameTimer = 0;
  attacker.hitsRemaining = 1;
  attacker.attackResult = AttackResult::None;
}

TEST(BattleRounds, KnockoutFreezeTransitionNextRoundAndDecidedMatch) {
  BattleHarness h;
  ASSERT_TRUE(h.Ok()) << h.Error();
  GameSystem& g = h.Game();
  CharacterBase& p1 = *h.Fighter(0);
  CharacterBase& p2 = *h.Fighter(1);
  ASSERT_TRUE(RunUntil(h, [&] { return g.roundAnnounce == 0; })) << "match call never ended";

  // First knock-out: judged in the tick it happens, both frozen 180 ticks.
  int koTick = -1;
  int16_t hitstopAtKo[2] = {};
  h.OnEveryTick([&](BattleHarness& hh, uint32_t tick) {
    if (koTick < 0 && g.roundOver) {
      koTick = static_cast<int>(tick);
      hitstopAtKo[0] = p1.hitstop;
      hitstopAtKo[1] = p2.hitstop;
    }
    (void)hh;
  });
  // The loser is in the reaction its last hit gave it.
  p2.life = 0;
  p2.moveNumber = 52;
  h.Run(1);
  ASSERT_GT(koTick, 0);
  EXPECT_EQ(hitstopAtKo[0], 180);
  EXPECT_EQ(hitstopAtKo[1], 180);
  EXPECT_EQ(p1.roundsWon, 1);
  EXPECT_EQ(p2.roundsWon, 0);
  EXPECT_EQ(p1.roundLifeTotal, 9999);
  EXPECT_EQ(g.roundNumber, 2);
  EXPECT_TRUE(EffectLive(g, 19));
  EXPECT_EQ(h.Scene().leaveRequest, SceneLeaveRequest::None);

  // During the transition p2 keeps punching p1 from close by: no hit lands,
  // and the transition waits while p2 is in a move of 50 or more.
  h.OnEveryTick([&](BattleHarness&, uint32_t) {
    if (g.roundOver) PlacePunch(p2, p1);
  });
  h.Run(100);
  EXPECT_EQ(g.roundOver, 1);
  EXPECT_EQ(p1.life, 9999);
  EXPECT_LT(p1.moveNumber, 50);

  h.OnEveryTick({});
  p2.moveNumber = 0;
  p2.frame = 0;
  ASSERT_TRUE(RunUntil(h, [&] { return g.roundOver == 0; }));
  EXPECT_EQ(p2.life, 9999);
  EXPECT_NE(g.roundAnnounce, 0);
  ASSERT_TRUE(RunUntil(h, [&] { return g.roundAnnounce == 0; })) << "round call never ended";

  // The same punch lands once the round runs: the hit tests are on again.
  p1.x = 300;
  PlacePunch(p2, p1);
  h.Run(1);
  EXPECT_LT(p1.life, 9999) << "control: the punch should land outside the transition";

  // Second win decides the match; the fade runs one tick per frame for 200
  // frames, discards sounds, and hands over to the result scene.
  ASSERT_TRUE(RunUntil(h, [&] { return p1.moveNumber < 50 && p2.moveNumber < 50; }));
  p2.life = 0;
  p2.koDelayTimer = 0;
  h.Run(1);
  ASSERT_EQ(h.Scene().leaveRequest, SceneLeaveRequest::MatchDecided);
  EXPECT_EQ(p1.roundsWon, 2);
  EXPECT_EQ(g.winnerSide, 0);
  const size_t soundsBefore = h.Sounds().size();
  const uint64_t ticksBefore = h.TotalTicks();
  h.OnEveryTick([&](BattleHarness&, uint32_t) {
    EXPECT_EQ(p1.soundRequest, kNoSound);
    p1.soundRequest = 3;
  });
  uint64_t fadeFrames = h.Run(1000);
  EXPECT_EQ(fadeFrames, 200u);
  EXPECT_EQ(h.CurrentScene(), SceneId::Result);
  EXPECT_EQ(h.TotalTicks() - ticksBefore, 199u);  // the last frame returns before its ticks
  EXPECT_EQ(h.Sounds().size(), soundsBefore);
  EXPECT_EQ(g.roundOver, 1);
  EXPECT_NE(h.Prog().fighterSlots[0], nullptr);  // the result scene frees them
  const PaletteEntry& stageColour = h.Prog().graphics.hardwarePalette[1];
  EXPECT_GE(stageColour.red, 250);  // faded to white (1 percent of the colour left)
  EXPECT_GE(stageColour.blue, 250);
}

TEST(BattleRounds, DoubleKnockoutsGiveOneWinEachAndNeverDecide) {
  BattleHarness h;
  ASSERT_TRUE(h.Ok()) << h.Error();
  GameSystem& g = h.Game();
  CharacterBase& p1 = *h.Fighter(0);
  CharacterBase& p2 = *h.Fighter(1);
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(RunUntil(h, [&] { return g.roundAnnounce == 0 && g.roundOver == 0; }));
    int hitstopSeen = 0;
    h.OnEveryTick([&](BattleHarness&, uint32_t) {
      if (g.roundOver && !hitstopSeen) hitstopSeen = 1 + p1.hitstop + p2.hitstop;
    });
    p1.life = 0;
    p2.life = -300;
    p2.koDelayTimer = 40;  // a double knock-out ignores the delay
    h.Run(1);
    h.OnEveryTick({});
    EXPECT_EQ(hitstopSeen, 1) << "no knock-out freeze";
    EXPECT_EQ(p1.roundsWon, 1);
    EXPECT_EQ(p2.roundsWon, 1);
    EXPECT_EQ(g.roundNumber, round + 1);
    EXPECT_EQ(h.Scene().leaveRequest, SceneLeaveRequest::None);
    EXPECT_FALSE(EffectLive(g, 19));
  }
}

TEST(BattleRounds, KnockoutWaitsForTheDelayTimer) {
  BattleHarness h;
  ASSERT_TRUE(h.Ok()) << h.Error();
  GameSystem& g = h.Game();
  CharacterBase& p2 = *h.Fighter(1);
  ASSERT_TRUE(RunUntil(h, [&] { return g.roundAnnounce == 0; }));
  int16_t delayAtKo = -1;
  h.OnEveryTick([&](BattleHarness&, uint32_t) {
    if (delayAtKo >= 0) return;
    if (g.roundOver) {
      delayAtKo = p2.koDelayTimer;
    } else {
      EXPECT_GT(p2.koDelayTimer, 0) << "not judged when the delay ran out";
    }
  });
  p2.life = 0;
  p2.moveNumber = 52;
  p2.koDelayTimer = 10;
  h.Run(10);
  EXPECT_EQ(delayAtKo, 0);
  EXPECT_EQ(h.Fighter(0)->roundsWon, 1);
}

// Practice values and training never judge a knock-out.
TEST(BattleRounds, NoJudgingWhilePractisingOrInTraining) {
  struct Case {
    const char* name;
    GameMode mode;
    bool pressF5;
  };
  const Case cases[] = {{"practice value", GameMode::Versus, true},
                        {"training", GameMode::Training, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BattleSetup setup;
    setup.mode = c.mode;
    BattleHarness h(setup);
    ASSERT_TRUE(h.Ok()) << h.Error();
    GameSystem& g = h.Game();
    CharacterBase& p2 = *h.Fighter(1);
    ASSERT_TRUE(RunUntil(h, [&] { return g.roundAnnounce == 0; }));
    if (c.pressF5) {
      h.HoldKey(kKeyF5, true);
      h.Run(1);
      h.HoldKey(kKeyF5, false);
      ASSERT_EQ(h.Scene().practiceValue, 1000);
    }
    // Held in a hit reaction at no life, so no refill can hide a judgement.
    h.OnEveryTick([&](BattleHarness&, uint32_t) {
      p2.life = 0;
      p2.moveNumber = 52;
    });
    h.Run(30);
    EXPECT_EQ(g.roundOver, 0);
    EXPECT_EQ(h.Fighter(0)->roundsWon, 0);
  }
}

}  // namespace
