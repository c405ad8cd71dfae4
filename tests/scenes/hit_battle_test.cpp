// Hits, guards and the push through the real battle scene between two test
// fighters of the sample data.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/game_system.h"
#include "platform/input_device.h"
#include "scenes/hit_resolution.h"
#include "tests/support/battle_harness.h"

namespace {

using battle_harness::BattleHarness;

int BodyOverlap(CharacterBase& a, CharacterBase& b) {
  const Rect ra = FighterBoxToWorld(a, a.CurrentFrameRecord().bodyBox);
  const Rect rb = FighterBoxToWorld(b, b.CurrentFrameRecord().bodyBox);
  return std::min(ra.right, rb.right) - std::max(ra.left, rb.left);
}

struct Seen {
  int32_t lowestLife = kFullLife;
  bool reaction = false;  // player 2 in a hit reaction (50..149)
  bool guard = false;  // player 2 in a guard move (150..156)
  int16_t maxCombo = 0;
};

// Player 1 walks up to player 2 and punches until the first punch connects;
// player 2 holds `p2Mask` throughout.
Seen WalkUpAndPunch(BattleHarness& h, uint8_t p2Mask) {
  CharacterBase& p1 = *h.Fighter(0);
  CharacterBase& p2 = *h.Fighter(1);
  Seen seen;
  h.OnEveryTick([&](BattleHarness&, uint32_t) {
    seen.lowestLife = std::min(seen.lowestLife, p2.life);
    seen.reaction = seen.reaction || (p2.moveNumber >= 50 && p2.moveNumber < 150);
    seen.guard = seen.guard || (p2.moveNumber >= 150 && p2.moveNumber <= 156);
    seen.maxCombo = std::max(seen.maxCombo, p1.comboCount);
  });
  h.Run(600, [&](BattleHarness& hh, uint64_t frame) {
    if (hh.Game().roundAnnounce != 0) return;
    // Keeps walking in between punches until the bodies meet.
    const bool close = p2.x - p1.x < 60 && !seen.reaction && !seen.guard;
    hh.HoldButtons(0, button::Right | (close && frame % 8 < 2 ? button::A : 0));
    hh.HoldButtons(1, p2Mask);
  });
  h.OnEveryTick({});
  return seen;
}

TEST(HitBattle, APunchThatReachesHitsAndAGuardTakesOnlyChip) {
  {
    BattleHarness h;
    ASSERT_TRUE(h.Ok()) << h.Error();
    const Seen s = WalkUpAndPunch(h, 0);
    EXPECT_TRUE(s.reaction);
    EXPECT_LT(s.lowestLife, kFullLife - 100);
    EXPECT_GE(s.maxCombo, 1);
  }
  {
    BattleHarness h;
    ASSERT_TRUE(h.Ok()) << h.Error();
    // Player 2 holds back (away from player 1, who comes from the left).
    const Seen s = WalkUpAndPunch(h, button::Right);
    EXPECT_TRUE(s.guard);
    EXPECT_FALSE(s.reaction);
    EXPECT_EQ(s.maxCombo, 0);
    // Chip damage only: an eighth of the punch's 600.
    EXPECT_EQ(s.lowestLife, kFullLife - 600 / 8);
  }
}

TEST(HitBattle, WalkingIntoEachOtherNeverOverlapsAfterContactAndStaysOnStage) {
  struct Script {
    const char* what;
    uint8_t mask[2];
  };
  const Script scripts[] = {
      {"both walk in", {button::Right, button::Left}},
      {"player 1 pushes player 2 into the corner", {button::Right, 0}},
      {"player 2 pushes player 1 into the corner", {0, button::Left}},
  };
  for (const Script& s : scripts) {
    SCOPED_TRACE(s.what);
    BattleHarness h;
    ASSERT_TRUE(h.Ok()) << h.Error();
    CharacterBase& p1 = *h.Fighter(0);
    CharacterBase& p2 = *h.Fighter(1);
    bool touched = false;
    int worst = -1000;
    int worstAfterContact = -1000;
    h.OnEveryTick([&](BattleHarness&, uint32_t) {
      for (CharacterBase* f : {&p1, &p2}) {
        EXPECT_GE(f->x, kStageLeftLimit);
        EXPECT_LE(f->x, kStageRightLimit);
      }
      EXPECT_LT(p1.x, p2.x);
      const int overlap = BodyOverlap(p1, p2);
      worst = std::max(worst, overlap);
      if (touched) worstAfterContact = std::max(worstAfterContact, overlap);
      touched = touched || overlap >= 0;
    });
    h.Run(400, [&](BattleHarness& hh, uint64_t) {
      hh.HoldButtons(0, s.mask[0]);
      hh.HoldButtons(1, s.mask[1]);
    });
    EXPECT_TRUE(touched);
    // In open stage the push holds them apart from the tick after contact on.
    if (s.mask[0] && s.mask[1]) {
      EXPECT_LE(worstAfterContact, 0);
    }
    // Against a wall the walker's own steps keep at most a few pixels.
    EXPECT_LE(worst, 8);
  }
}

}  // namespace
