// The bastrel class frame: the stock a new fighter starts with, the stock's
// life (charges, get-ups, rounds and matches), the
// stock display and the fields it keeps, resets and hashes.
#include <gtest/gtest.h>

#include "tests/characters/bastrel_fixture.h"

namespace {

using namespace bastrel_fixture;
namespace M = MoveNumber;
namespace Bm = BastrelMove;

using skeleton_fixture::ClassHash;

class BastrelClass : public BastrelTest {};

TEST_F(BastrelClass, IdsTenAndTwentyTwoStartWithAStockOfThree) {
  BastrelBattle b(BastrelBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  for (CharacterBase* f : b.fighter) {
    ASSERT_NE(dynamic_cast<BastrelCharacter*>(f), nullptr);
    EXPECT_EQ(static_cast<BastrelCharacter*>(f)->stockCount, 3);
  }
}

TEST(BastrelFields, ResetsAndTheHashCoverTheClassFields) {
  BastrelArena a;
  BastrelCharacter& f = a.b;
  const uint64_t fresh = ClassHash(f);
  f.stockCount = 7;
  const uint64_t stocked = ClassHash(f);
  EXPECT_NE(stocked, fresh);
  f.markX[1] = 5;
  EXPECT_NE(ClassHash(f), stocked);
  f.markY[0] = -80;

  // A new move keeps them; a match starts at 3 with the marks cleared.
  f.ResetMoveState();
  EXPECT_EQ(f.stockCount, 7);
  f.debrisActive = 1;
  f.objectVarA[4] = 3;
  f.ResetForMatch();
  EXPECT_EQ(f.stockCount, 3);
  EXPECT_EQ(f.markX[1] + f.markY[0], 0);
  EXPECT_EQ(f.debrisActive + f.objectVarA[4], 0);
  EXPECT_EQ(ClassHash(f), fresh);
}

// The stock's writers in the arena: the charges raise it up to 9 at their
// frame (a charge cut short before it gives nothing), every get-up takes
// one but never below 0.
TEST(BastrelStock, ChargesRaiseItGetUpsLowerIt) {
  struct Case {
    uint16_t move;
    int32_t stock;
    int ticks;  // played before the hit (0: the whole move)
    int32_t expected;
  };
  const Case cases[] = {
      {Bm::Charge, 3, 0, 4},       {Bm::Charge, 8, 0, 9},       {Bm::Charge, 9, 0, 9},
      {Bm::Charge, 3, 10 * 4, 3},  // hit in frame 9
      {Bm::Charge, 3, 10 * 4 + 1, 4},  // hit after frame 10's first tick
      {Bm::StanceCharge, 5, 0, 6}, {Bm::StanceCharge, 9, 0, 9},
      {M::GetUp, 4, 0, 3},         {M::GetUp, 1, 0, 0},         {M::GetUp, 0, 0, 0},
  };
  for (const Case& c : cases) {
    BastrelArena a;
    BastrelCharacter& f = a.b;
    a.Frames(c.move, 11, 4);
    a.Frames(M::StandHitLight, 3, 4);
    f.stockCount = c.stock;
    a.Start(c.move);
    if (c.ticks > 0) {
      a.Tick(c.ticks);
      a.Start(M::StandHitLight);  // the hit of the battle
    }
    a.Tick(60);
    EXPECT_EQ(f.stockCount, c.expected) << c.move << " at " << c.stock;
  }
}

// The stock lives through the rounds of a match and is 3 again at the next:
// player 2 charges twice (5), is knocked out and gets up (4) and starts the
// second round with it.
TEST_F(BastrelClass, StockCarriesOverRoundsAndRestartsEachMatch) {
  BastrelBattle b(BastrelBattle::Against(), Folder());
  ASSERT_TRUE(b.Ok());
  BastrelCharacter& p2 = *b.side[1];
  b.RunToFight();
  b.Play(1, {button::D}, 150);
  b.Play(1, {button::D}, 150);
  ASSERT_EQ(p2.stockCount, 5);
  p2.life = 1;
  b.Place(40);
  b.Play(0, {button::Down | button::C}, 10);
  ASSERT_EQ(b.fighter[0]->roundsWon, 1);
  int getUps = 0;
  uint16_t last = p2.moveNumber;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (p2.moveNumber == M::GetUp && last != M::GetUp) ++getUps;
    last = p2.moveNumber;
  });
  // On to the second round's fight.
  for (int i = 0; i < 3000 && b.h->Game().roundAnnounce == 0; ++i) b.h->Run(1);
  b.RunToFight();
  EXPECT_EQ(getUps, 1);
  EXPECT_EQ(p2.stockCount, 4);
  // A new match: the loading scene prepares both fighters again.
  p2.PrepareForMatch();
  EXPECT_EQ(p2.stockCount, 3);
}

// The label, then the digit of sequence 36 + stock over it: player 1's
// pieces start at 20 and 19 less their anchors; player 2's label ends at 285
// plus its anchor, its digit starts at 314 plus its anchor.
TEST(BastrelHud, StockDigitBesideTheLifeBar) {
  for (int8_t side : {int8_t{0}, int8_t{1}}) {
    for (int32_t stock : {0, 3, 9}) {
      BastrelArena a;
      BastrelCharacter& f = a.b;
      f.playerIndex = side;
      f.lastSprite = 10;
      f.sprites = std::make_unique<SurfacePtr[]>(11);
      for (int k = 0; k <= 10; ++k) {
        const int w = k == 10 ? 20 : 6;
        f.sprites[k] = Surface::Create(w, 4);
        for (int y = 0; y < 4; ++y) {
          for (int x = 0; x < w; ++x) f.sprites[k]->Row(y)[x] = static_cast<uint8_t>(100 + k);
        }
      }
      f.transparentIndex = 0;
      for (uint16_t seq = 36; seq <= 46; ++seq) {
        a.Sequence(seq, {1});
        SpriteFrame& sf = f.sequenceTable[seq].frames[0];
        sf.sprite = static_cast<int16_t>(seq - 36);
        sf.width = seq == 46 ? 20 : 6;
        sf.height = 4;
        sf.anchorX = seq == 46 ? 3 : -2;
        sf.anchorY = 1;
      }
      f.stockCount = stock;
      Surface* back = a.graphics.BackBuffer();
      a.graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
      f.DrawHudExtra();
      const int labelLeft = side == 0 ? 20 - 3 : 285 + 3 - 20;
      const int digitLeft = side == 0 ? 19 + 2 : 314 - 2;
      for (int x = 0; x < 320; ++x) {
        uint8_t expected = 0;
        if (x >= labelLeft && x < labelLeft + 20) expected = 110;
        if (x >= digitLeft && x < digitLeft + 6) expected = static_cast<uint8_t>(100 + stock);
        EXPECT_EQ(back->Row(45)[x], expected) << int{side} << " " << stock << " column " << x;
      }
      EXPECT_EQ(back->Row(44)[labelLeft], 0);
      EXPECT_EQ(back->Row(48)[labelLeft], 110);
    }
  }
}

// Pattern data with every animation cut to `frames` frames of `duration`
// ticks: moves that name later frames, loops that never reach their frame
// and frames that end on every tick. Two computer bastrels play on it
// without a fault or a hang.
TEST(BastrelData, PlaysOnAnimationsTooShortForItsRules) {
  const int cuts[][2] = {{0, 0}, {1, 0}, {1, 1}, {3, 1}};  // frames, duration
  for (const auto& cut : cuts) {
    const auto stock = [](class_fixture::ClassBattle& b) {
      for (CharacterBase* f : b.fighter) static_cast<BastrelCharacter*>(f)->stockCount = 9;
    };
    EXPECT_EQ(class_fixture::CpuMatchOnCutData(BastrelBattle::Against(), "bastrel", cut[0], cut[1],
                                               1500, stock),
              1500u)
        << cut[0] << " " << cut[1];
  }
}

}  // namespace
