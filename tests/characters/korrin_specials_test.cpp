// korrin's grab chain (the hold's follow-ups read from the tick's command,
// the height-scaled slams), the ground strike's bursts and their draws, and
// the power-up with its gauge.
#include <cmath>

#include "platform/crandom.h"
#include "tests/characters/korrin_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using namespace korrin_fixture;
namespace btn = button;
namespace K = KorrinMove;
namespace O = KorrinObject;
namespace M = MoveNumber;

class KorrinMoveTest : public KorrinTest {
 protected:
  void SetUp() override {
    b_ = std::make_unique<KorrinBattle>(KorrinSetup(), Folder());
    ASSERT_TRUE(b_->Ok());
    b_->RunToFight();
    b_->Place(60);
  }
  KorrinCharacter& k() { return *b_->k; }
  CharacterBase& opp() { return *b_->fighter[1]; }
  // Korrin in `move` at the first tick of `frame`, or its last tick with `last`.
  void Put(uint16_t move, uint16_t frame, bool last = false) {
    k().moveNumber = move;
    k().ResetMoveState();
    k().frame = frame;
    if (last) k().frameTimer = static_cast<uint16_t>(k().CurrentFrameDuration() - 1);
  }
  std::unique_ptr<KorrinBattle> b_;
};

// The first set's crouching C moves korrin 50 pixels along its facing as it
// enters frame 3; the second set's does not.
TEST_F(KorrinMoveTest, CrouchingCStepsForwardInTheFirstSetOnly) {
  for (int set = 0; set < 2; ++set) {
    for (int8_t facing : {int8_t{1}, int8_t{-1}}) {
      k().UsePatternSet(static_cast<int8_t>(set));
      k().facing = facing;
      Put(K::CrouchC, 2, true);
      const double x0 = k().x;
      k().UpdateMove();
      EXPECT_EQ(k().frame, 3);
      EXPECT_EQ(k().x, x0 + (set == 0 ? 50 * facing : 0)) << set << " " << int{facing};
    }
  }
}

TEST_F(KorrinMoveTest, HoldReadsTheTicksCommandForItsFollowUps) {
  struct Case {
    bool second;
    uint16_t frame;
    int16_t command;
    int16_t meter;
    uint16_t expected;
  };
  const Case cases[] = {
      {false, 5, 10, 0, K::GrabHold},      {false, 6, 10, 0, K::GrabFollow},
      {false, 8, 11, 0, K::GrabHold},      {false, 9, 11, 0, K::Slam},
      {false, 9, 12, 2999, K::GrabHold},   {false, 9, 12, 3000, K::SlamSuper},
      {true, 9, 11, 3000, K::GrabHold},    {true, 9, 12, 3000, K::GrabHold},
  };
  for (const Case& c : cases) {
    k().UsePatternSet(c.second ? 1 : 0);
    Put(K::GrabHold, c.frame);
    k().command = c.command;
    k().superMeter = c.meter;
    k().UpdateMove();
    EXPECT_EQ(k().moveNumber, c.expected) << c.frame << " " << c.command << " " << c.meter;
  }
}

TEST_F(KorrinMoveTest, HoldThrowsOffAtFrameFiveBySet) {
  for (bool second : {false, true}) {
    k().UsePatternSet(second ? 1 : 0);
    Put(K::GrabHold, 4, true);
    k().UpdateMove();
    EXPECT_EQ(k().frame, 5);
    EXPECT_EQ(opp().moveNumber, M::AirHitDirect);
    EXPECT_EQ(opp().x, k().x - 37 * k().facing) << "behind korrin";
    EXPECT_EQ(opp().y, -54);
    EXPECT_DOUBLE_EQ(opp().hitVx, second ? 0.5 : 0.0);
    EXPECT_DOUBLE_EQ(opp().hitVy, second ? -2.6 : -5.0);
  }
}

// Data too short to reach the throw (frame 5) or the throw's finale
// (frame 6) must not leave the opponent held in the air.
TEST_F(KorrinMoveTest, HoldsCutShortByTheirDataLetGo) {
  for (uint16_t hold : {K::GrabHold, K::ThrowFollow}) {
    k().sequenceTable[hold].AllocFrames(4);
    for (int i = 0; i < 4; ++i) k().sequenceTable[hold].frames[i].duration = 3;
    Put(hold, 0);
    opp().moveNumber = M::Grabbed;
    int ticks = 0;
    while (k().moveNumber == hold && ticks < 100) {
      k().UpdateMove();
      ++ticks;
    }
    EXPECT_EQ(ticks, 12) << hold;
    EXPECT_FALSE(M::IsHeldPose(opp().moveNumber))
        << hold << " left the opponent in " << opp().moveNumber;
    k().y = 0;
  }
}

TEST_F(KorrinMoveTest, SlamsScaleWithTheOpponentsHeight) {
  struct Case {
    uint16_t move;
    double h;
    int32_t base;  // 0: no slam
    int16_t hitstop;
  };
  const Case cases[] = {
      {K::Slam, -40, 2250, 60},     {K::SlamSuper, -40, 3250, 60}, {K::Slam, -20, 3375, 90},
      {K::Slam, 0, 0, 0},           {K::Slam, -80, 0, 0},
  };
  for (const Case& c : cases) {
    KorrinBattle b(KorrinSetup(), Folder());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(60);
    KorrinCharacter& f = *b.k;
    CharacterBase& o = *b.fighter[1];
    f.moveNumber = c.move;
    f.ResetMoveState();
    f.frame = 2;
    o.y = c.h;
    const int32_t life = o.life;
    const double scale = f.ProrationFactor() * (o.DefenderLifeFactor() * f.AttackerDamageFactor());
    f.UpdateMove();
    EXPECT_EQ(life - o.life, static_cast<int32_t>(std::trunc(scale * c.base))) << c.h;
    EXPECT_EQ(f.hitstop, c.hitstop) << c.h;
    EXPECT_EQ(o.hitstop, c.hitstop) << c.h;
    if (c.base > 0) {
      const double k = c.h / 80 + 1;
      EXPECT_EQ(o.moveNumber, M::HeavyAirHit);
      EXPECT_DOUBLE_EQ(o.hitVx, k * 8 + (c.move == K::SlamSuper ? 1 : 0));
      EXPECT_DOUBLE_EQ(o.hitVy, -k * 8);
    }
  }
}

// The chain from input: the grab catches, the hold throws, quarter circle
// forward with B in time gives the slam.
TEST_F(KorrinTest, GrabHoldAndSlamFromInput) {
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(30);
  KorrinCharacter& k = *b.k;
  CharacterBase& o = *b.fighter[1];
  std::vector<uint16_t> chain;
  int32_t lifeBefore = 0;
  double scale = 0;
  int32_t loss = -1;
  int16_t stops[2] = {0, 0};
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (chain.empty() || chain.back() != k.moveNumber) chain.push_back(k.moveNumber);
    if (k.moveNumber == K::Slam && k.frame < 2) {
      // Held still low in the air, where the slam connects (its reaction
      // would bring it down).
      o.y = -40;
      o.vy = o.ay = 0;
      o.hitstop = 1;
      lifeBefore = o.life;
      scale = k.ProrationFactor() * (o.DefenderLifeFactor() * k.AttackerDamageFactor());
    } else if (k.moveNumber == K::Slam && k.hitstop > 0 && loss < 0) {
      loss = lifeBefore - o.life;
      stops[0] = k.hitstop;
      stops[1] = o.hitstop;
    }
  });
  // The half circle, then one quarter circle with B that is still in its
  // scan's window when the hold reaches frame 9 (a second one would read as
  // forward, down, down-forward).
  std::vector<uint8_t> input(20, 0);
  input[0] = btn::Left;
  input[1] = btn::Down | btn::Left;
  input[2] = btn::Down | btn::Right | btn::A;
  for (uint8_t m : {btn::Down, static_cast<uint8_t>(btn::Down | btn::Right),
                    static_cast<uint8_t>(btn::Right | btn::B)}) {
    input.push_back(m);
  }
  b.Play(0, input, 60);
  const std::vector<uint16_t> want = {K::Grab, K::GrabHold, K::Slam};
  EXPECT_NE(std::search(chain.begin(), chain.end(), want.begin(), want.end()), chain.end());
  EXPECT_EQ(loss, static_cast<int32_t>(std::trunc(scale * 2250)));
  // 60 ticks each, of which the slam's own tick has counted one.
  EXPECT_EQ(stops[0], 59);
  EXPECT_EQ(stops[1], 59);
}

TEST_F(KorrinMoveTest, GroundStrikeBurstsDrawNumberThenPosition) {
  struct Case {
    uint16_t move;
    uint16_t frame;
    int draws;
    int objects;
    int rocks;  // 405..407 among them
  };
  const Case cases[] = {
      {K::StrikeA, 5, 15, 11, 0}, {K::StrikeB, 5, 21, 14, 0}, {K::StrikeBoost, 6, 28, 15, 9}};
  for (const Case& c : cases) {
    for (int8_t facing : {int8_t{1}, int8_t{-1}}) {
      k().ClearObjects();
      k().facing = facing;
      Put(c.move, c.frame);
      SeedCRand(77);
      k().UpdateMove();
      const int next = CRand();
      SeedCRand(77);
      int draws = 0;
      while (draws < 100 && CRand() != next) ++draws;
      EXPECT_EQ(draws, c.draws) << c.move;
      int objects = 0, rocks = 0;
      double centre = -1;
      for (int i = 0; i < kObjectSlots; ++i) {
        if (!k().objectActive[i]) continue;
        ++objects;
        const int16_t m = k().objects[i].moveNumber;
        rocks += m >= O::Rock && m <= O::RockC;
        if (m == O::GroundBurst) centre = k().objects[i].x;
      }
      EXPECT_EQ(objects, c.objects) << c.move;
      EXPECT_EQ(rocks, c.rocks) << c.move;
      // 261's centre lies 10 to the right for both facings.
      const int dx = c.move == K::StrikeBoost ? 10 : 10 * facing;
      EXPECT_EQ(centre, std::trunc(k().x) + dx) << c.move << " facing " << int{facing};
    }
  }
}

TEST_F(KorrinMoveTest, PowerUpGivesArmourWithoutGuardFor3000Ticks) {
  k().superMeter = 3000;
  Put(K::PowerUp, 0);
  int ticks = 0;
  while (k().powerUpTicks == 0 && ticks < 1000) {
    k().UpdateMove();
    k().UpdateObjects();
    ++ticks;
  }
  EXPECT_EQ(k().superMeter, 0) << "paid at frame 0";
  EXPECT_EQ(k().frame, 9) << "the aura comes with frame 9";
  EXPECT_EQ(k().powerUpTicks, 3000);
  EXPECT_GT(ticks, 66) << "after the charge";
  const int aura = FindObject(*b_->k, O::PowerUpAura);
  ASSERT_GE(aura, 0);
  // The aura counts once its owner's freeze of the opponent is over.
  k().opponentFreeze = 0;
  for (int i = 0; i < 10; ++i) k().UpdateObjects();
  EXPECT_EQ(k().powerUpTicks, 2990);
  EXPECT_EQ(k().armourTimer, 2);
  EXPECT_EQ(k().noGuardTimer, 2);
  k().powerUpTicks = 1;
  k().UpdateObjects();
  EXPECT_EQ(k().powerUpTicks, 0);
  EXPECT_EQ(k().armourTimer, 0);
  EXPECT_EQ(k().noGuardTimer, 0);
  EXPECT_EQ(k().objectActive[aura], 0);
}

// The gauge: sequence 45 as the frame, 46 as the bar of width
// w * powerUpTicks / 3000; player 2's bar keeps its right end.
TEST(KorrinGauge, BarWidthFollowsThePowerUp) {
  struct Case {
    int32_t ticks;
    int bar;  // columns of the 30-pixel bar
  };
  const Case cases[] = {{0, -1}, {1, 0}, {1500, 15}, {2999, 29}, {3000, 30}};
  for (int8_t side : {int8_t{0}, int8_t{1}}) {
    for (const Case& c : cases) {
      skeleton_fixture::Arena a;
      KorrinCharacter& k = a.Replace<KorrinCharacter>();
      k.playerIndex = side;
      k.lastSprite = 1;
      k.sprites = std::make_unique<SurfacePtr[]>(2);
      for (int s = 0; s < 2; ++s) {
        k.sprites[s] = Surface::Create(s == 0 ? 40 : 30, 4);
        for (int y = 0; y < 4; ++y) {
          for (int x = 0; x < (s == 0 ? 40 : 30); ++x) {
            k.sprites[s]->Row(y)[x] = static_cast<uint8_t>(s == 0 ? 50 : 100);
          }
        }
      }
      for (uint16_t seq : {45, 46}) {
        a.Sequence(seq, {1});
        SpriteFrame& f = k.sequenceTable[seq].frames[0];
        f.sprite = static_cast<int16_t>(seq - 45);
        f.width = static_cast<int16_t>(seq == 45 ? 40 : 30);
        f.height = 4;
        f.anchorX = 0;
        f.anchorY = 0;
      }
      k.powerUpTicks = c.ticks;
      a.graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
      k.DrawHudExtra();
      const uint8_t* row = a.graphics.BackBuffer()->Row(47);
      int frame = 0, bar = 0, barRight = -1;
      for (int x = 0; x < 320; ++x) {
        frame += row[x] == 50;
        if (row[x] == 100) {
          ++bar;
          barRight = x;
        }
      }
      if (c.bar < 0) {
        EXPECT_EQ(frame + bar, 0) << "no gauge without the power-up";
        continue;
      }
      EXPECT_EQ(bar, c.bar) << int{side} << " " << c.ticks;
      EXPECT_EQ(frame, 40 - c.bar) << int{side} << " " << c.ticks;
      if (side == 1 && c.bar > 0) {
        EXPECT_EQ(barRight, 309) << "player 2's bar ends at the frame's right edge";
      }
    }
  }
}

}  // namespace
