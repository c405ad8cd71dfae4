// korrin's input side on the real class and its sample data: the command
// scans (what a history of entries gives, by item and meter) and the move
// selection (what a command, the buttons and the fighter's state start).
#include "tests/characters/korrin_fixture.h"

namespace {

using namespace korrin_fixture;
namespace K = KorrinMove;
namespace M = MoveNumber;

class KorrinInput : public KorrinTest {
 protected:
  void SetUp() override {
    b_ = std::make_unique<KorrinBattle>(KorrinSetup(), Folder());
    ASSERT_TRUE(b_->Ok());
    b_->RunToFight();
    b_->Place(100);
  }
  KorrinCharacter& k() { return *b_->k; }
  std::unique_ptr<KorrinBattle> b_;
};

TEST_F(KorrinInput, ScansGiveTheFirstCommandByItemAndMeter) {
  const korrin_shared::ModeScanCase cases[] = {
      {"double half circle A held", 0, {"4 1 3 4 1 3A", 0, 1, 150}},
      // The 150 family is scanned first, so the half circle inside is not seen.
      {"double half circle A dropped", 1, {"4 1 3 4 1 3A", 0, 1, 150}},
      {"half circle A", 1, {"4 1 3A", 0, 1, 70}},
      {"half circle, button later", 0, {"4 1 3 5 5 B", 0, 1, 71}},
      // Below 1000 no double quarter circle back: the quarter circle takes it.
      {"double quarter back C at 999", 0, {"2 1 4 2 1 4C", 999, 1, 32}},
      {"double quarter back C at 1000", 0, {"2 1 4 2 1 4C", 1000, 1, 112}},
      {"double quarter back C dropped", 1, {"2 1 4 2 1 4C", 3000, 1, 32}},
      // With the item held, forward-down-down-forward inside it comes first.
      {"double quarter forward C held", 0, {"2 3 6 2 3 6C", 3000, 1, 22}},
      {"double quarter forward C dropped", 1, {"2 3 6 2 3 6C", 1000, 1, 102}},
      {"back down back down", 0, {"4 1 2 1 4A", 0, 1, 40}},
      {"quarter circle forward D", 0, {"2 3 6D", 0, 1, 13}},
      // A button with the next-to-last direction does not count.
      {"button too early", 0, {"2 3A 6", 0, 1, 99}},
      {"up tap", 0, {"5 8", 0, 1, 6}},
      {"down down C", 0, {"5 2 5 2 5 C", 0, 1, 52}},
      {"double tap right", 0, {"5 6 5 6", 0, 1, 1}},
      {"double tap left", 0, {"5 4 5 4", 0, 1, 0}},
  };
  korrin_shared::ExpectScans(k(), cases);
}

const korrin_shared::SelectCase kSelect[] = {
    {"152 at 2500 falls back to 309", 0, 2500, 0, M::Stand, 0, 0, 152, 0, K::HurlSuper2},
    {"153 at 2500 leaves it to the buttons", 0, 2500, 0, M::Stand, 0, 0, 153, 0b001, K::StandA},
    {"153 at 3000 powers up", 0, 3000, 0, M::Stand, 0, 0, 153, 0, K::PowerUp},
    {"150 without the item: buttons", 1, 3000, 0, M::Stand, 0, 0, 150, 0b001, K::StandA},
    {"102 at 2500 without the item", 1, 2500, 0, M::Stand, 0, 0, 102, 0, K::DashSuper2},
    {"112 at 2500 with the item", 0, 2500, 0, M::Stand, 0, 0, 112, 0, K::QuakeSuper2},
    {"72 with the item", 0, 0, 0, M::Stand, 0, 0, 72, 0, K::GrabC},
    {"71 with the item", 0, 0, 0, M::Stand, 0, 0, 71, 0, K::GrabB},
    {"72 without it", 1, 0, 0, M::Stand, 0, 0, 72, 0, K::Grab},
    {"71 without it", 1, 0, 0, M::Stand, 0, 0, 71, 0, K::Grab},
    {"32 with boost", 0, 0, 600, M::Stand, 0, 0, 32, 0, K::StrikeBoost},
    {"32 without boost", 0, 0, 400, M::Stand, 0, 0, 32, 0, K::StrikeB},
    {"22 with boost", 0, 0, 600, M::Stand, 0, 0, 22, 0, K::RisingBoost},
    {"22 without boost", 0, 0, 0, M::Stand, 0, 0, 22, 0, K::RisingB},
    {"12 with boost", 0, 0, 600, M::Stand, 0, 0, 12, 0, K::RushBoost},
    {"10 without the item: buttons", 1, 0, 0, M::Stand, 0, 0, 10, 0b001, K::StandA},
    {"20 in the air at frame 9", 0, 0, 0, M::Fall, 0, -50, 20, 0, K::RisingA, 9},
    {"21 in the air at frame 9", 0, 0, 0, M::Fall, 0, -50, 21, 0, K::RisingB, 9},
    {"rush into 308 on a hit", 0, 1000, 0, K::RushA, 3, 0, 150, 0, K::HurlSuper1},
    {"rush guarded: the levels decide", 0, 1000, 0, K::RushA, 2, 0, 150, 0, K::RushA},
    {"boost cancel", 0, 0, 600, K::StandA, 3, 0, 52, 0, M::BoostCancel},
    {"air boost cancel", 0, 0, 600, K::AirA, 3, -50, 52, 0, M::AirBoostCancel},
    {"no air dash 30 up", 0, 0, 0, M::Fall, 0, -30, 1, 0, M::Fall},
    {"air dash 41 up", 0, 0, 0, M::Fall, 0, -41, 1, 0, M::AirDash},
    {"air back dash at any height", 0, 0, 0, M::Fall, 0, -10, 0, 0, M::AirBackDash},
    {"dash adds momentum", 0, 0, 0, M::Stand, 0, 0, 1, 0, M::Dash, 0, -1, 100, 0, 1},
    {"back dash does not", 0, 0, 0, M::Stand, 0, 0, 0, 0, M::BackDash, 0, -1, 100, 0, 0},
    {"air jump", 0, 0, 0, M::Fall, 0, -50, 6, 0, M::AirJumpUp},
    {"dash C with down, item held", 0, 0, 0, M::Dash, 0, 0, 99, 0b100, K::DashC, 0, -1, 100, 1},
    {"dash C with down, item away", 1, 0, 0, M::Dash, 0, 0, 99, 0b100, K::DashDownC, 0, -1, 100, 1},
    {"B at 100 is far", 0, 0, 0, M::Stand, 0, 0, 99, 0b010, K::FarStandB},
};

class KorrinSelect : public KorrinTest,
                     public ::testing::WithParamInterface<korrin_shared::SelectCase> {};

TEST_P(KorrinSelect, StartsTheMoveOfItsRow) {
  const korrin_shared::SelectCase& c = GetParam();
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  korrin_shared::ExpectSelect(b, c, [&](CommonFighter& k) {
    if (c.mode == 1) b.DropItem(600);
    // The sample data's boost cancels have level 0: the rows below need
    // them. The rush's cancel level keeps the supers out unless its hit
    // lets them in.
    k.patternTable[M::BoostCancel].level = 9;
    k.patternTable[M::AirBoostCancel].level = 9;
    k.patternTable[K::RushA].cancelLevel = 9;
  });
}

INSTANTIATE_TEST_SUITE_P(Table, KorrinSelect, ::testing::ValuesIn(kSelect));

TEST_F(KorrinInput, BoostedRisingInTheAirPaysLater) {
  k().moveNumber = M::Fall;
  k().y = -50;
  k().boostGauge = 600;
  k().command = 22;
  k().StartMoveFromInput();
  EXPECT_EQ(k().moveNumber, K::RisingBoost);
  EXPECT_EQ(k().frame, 9);
  EXPECT_EQ(k().moveVar2, 1) << "set after the reset";
  // Its first tick pays the boost and hits.
  k().UpdateMove();
  EXPECT_EQ(k().moveVar2, 0);
  EXPECT_DOUBLE_EQ(k().boostGauge, 100);
  EXPECT_EQ(k().hitsRemaining, 1);
}

TEST_F(KorrinInput, WithoutASecondSetTheItemStaysInHand) {
  // As after a match whose second file was missing or empty.
  k().altEntriesStored = 0;
  k().superMeter = 3000;
  for (int16_t command : {20, 21, 22, 150, 151, 152}) {
    k().moveNumber = M::Stand;
    k().ResetMoveState();
    k().command = command;
    k().StartMoveFromInput();
    EXPECT_EQ(k().moveNumber, M::Stand) << command;
  }
  k().command = 153;  // the power-up does not drop the item
  k().StartMoveFromInput();
  EXPECT_EQ(k().moveNumber, K::PowerUp);
}

}  // namespace
