// torvesk's holds: the throw's button race, the blows of the rushing grab's
// three holds, and a hold left before its last blow.
#include <algorithm>

#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace TM = TorveskMove;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down;
constexpr uint8_t DF = btn::Down | btn::Right;

struct HoldRun {
  int blows = 0;  // opponent life drops while the hold runs
  int ticksInHold = 0;
  int32_t lowestLife = kFullLife;
  bool delayKeptUntilLast = true;  // the knock-out delay held until the last blow
  uint16_t opponentMoveAfter = 0;  // when the hold ended
  uint16_t moveAfter = 0;
};

bool InHold(uint16_t m) {
  return m == TM::ThrowHold || (m >= TM::RushHold1 && m <= TM::RushHold3);
}

// Starts a hold from `input` at `gap` and runs `frames` frames; the two
// sides press a new button on every frame where `press` says so.
HoldRun RunHold(const std::string& folder, double gap, int16_t meter,
                const std::vector<uint8_t>& input, bool pressMe, bool pressOpponent,
                int32_t opponentLife = kFullLife, int frames = 900) {
  TorveskBattle b(folder);
  EXPECT_TRUE(b.Ok());
  HoldRun r;
  if (!b.Ok()) return r;
  b.RunToFight();
  b.Place(gap);
  TorveskCharacter& t = *b.me;
  CharacterBase& o = *b.fighter[1];
  t.superMeter = meter;
  int32_t life = o.life;
  bool caught = false;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (InHold(t.moveNumber)) {
      if (!caught) o.life = life = opponentLife;
      caught = true;
      ++r.ticksInHold;
      if (o.life < life) ++r.blows;
      if (t.holdOpen == 1 && o.koDelayTimer <= 0) r.delayKeptUntilLast = false;
    } else if (caught && r.opponentMoveAfter == 0) {
      r.opponentMoveAfter = o.moveNumber;  // when the hold has ended
    }
    life = o.life;
    r.lowestLife = std::min(r.lowestLife, o.life);
  });
  uint64_t frame = 0;
  b.h->Run(static_cast<uint64_t>(frames), [&](BattleHarness& h, uint64_t) {
    ++frame;
    if (frame <= input.size()) {
      h.HoldButtons(0, input[frame - 1]);
      return;
    }
    // A different button on every frame: a new press each frame.
    const uint8_t mash = frame % 2 ? btn::A : btn::B;
    h.HoldButtons(0, pressMe && caught ? mash : 0);
    h.HoldButtons(1, pressOpponent && caught ? mash : 0);
  });
  r.moveAfter = t.moveNumber;
  return r;
}

class TorveskHolds : public TorveskTest {};

TEST_F(TorveskHolds, ThrowRaceBringsTheBlowsSoonerAndTheOpponentHoldsThemBack) {
  const HoldRun none = RunHold(Folder(), 20, 0, {Bk | btn::C}, false, false);
  const HoldRun mine = RunHold(Folder(), 20, 0, {Bk | btn::C}, true, false);
  const HoldRun both = RunHold(Folder(), 20, 0, {Bk | btn::C}, true, true);
  // 90-damage blows until more than 600 ticks were spent past frame 4, then
  // the last blow of 450.
  EXPECT_GT(none.blows, 5);
  EXPECT_GT(mine.blows, none.blows + 5);
  EXPECT_EQ(both.blows, none.blows);  // each press of the one cancels the other's
  for (const HoldRun* r : {&none, &mine, &both}) {
    EXPECT_GT(r->ticksInHold, 600);
    EXPECT_TRUE(r->delayKeptUntilLast);
    EXPECT_LT(r->lowestLife, kFullLife);
    EXPECT_FALSE(InHold(r->moveAfter));
  }
}

TEST_F(TorveskHolds, RushHoldsStrike9And30And34TimesAndOnlyTheLastKnocksOut) {
  const std::vector<uint8_t> motion = {D, DF, F, D, DF, static_cast<uint8_t>(F | btn::C)};
  struct Case {
    int16_t meter;
    int blows;
  };
  for (const Case& c : {Case{1000, 9}, Case{2000, 30}, Case{3000, 34}}) {
    const HoldRun r = RunHold(Folder(), 60, c.meter, motion, false, false);
    EXPECT_EQ(r.blows, c.blows) << c.meter;
    EXPECT_TRUE(r.delayKeptUntilLast) << c.meter;
    EXPECT_EQ(r.opponentMoveAfter, M::Down) << c.meter;  // it lay to the end
  }
  // With little life left the small blows take it below 0 without a
  // knock-out: every blow still comes.
  const HoldRun low = RunHold(Folder(), 60, 1000, motion, false, false, 200);
  EXPECT_EQ(low.blows, 9);
  EXPECT_LE(low.lowestLife, 0);
  EXPECT_TRUE(low.delayKeptUntilLast);
}

// Hit out of a hold before its last blow: the opponent is let go and can be
// knocked out again at once; a completed hold is unchanged.
TEST_F(TorveskHolds, HoldLeftBeforeItsLastBlowReleasesTheOpponent) {
  struct Case {
    std::vector<uint8_t> input;
    int16_t meter;
    double gap;
  };
  const Case cases[] = {{{Bk | btn::C}, 0, 20},
                        {{D, DF, F, D, DF, static_cast<uint8_t>(F | btn::A)}, 1000, 60}};
  for (const Case& c : cases) {
    TorveskBattle b(Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(c.gap);
    TorveskCharacter& t = *b.me;
    CharacterBase& o = *b.fighter[1];
    t.superMeter = c.meter;
    int inHold = 0;
    b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
      if (InHold(t.moveNumber) && t.frame >= 2) ++inHold;
    });
    b.Play(0, c.input, 0);
    for (int i = 0; i < 300 && inHold == 0; ++i) b.h->Run(1);
    ASSERT_GT(inHold, 0);
    ASSERT_GT(o.koDelayTimer, 2);
    ASSERT_GE(o.moveNumber, M::FirstHeld);
    ASSERT_LE(o.moveNumber, M::LastHeld);
    // What a hit from a live object does: the holder reels.
    t.hitstop = 0;
    t.StartMove(M::StandHitMedium);
    b.h->Run(2);
    EXPECT_EQ(t.holdOpen, 0);
    EXPECT_EQ(o.koDelayTimer, 0);
    EXPECT_FALSE(M::IsHeldPose(o.moveNumber)) << o.moveNumber;
  }
}

}  // namespace
