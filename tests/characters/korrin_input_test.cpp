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
    {.name = "152 at 2500 falls back to 309", .command = 152, .meter = 2500,
     .expected = K::HurlSuper2},
    {.name = "153 at 2500 leaves it to the buttons", .command = 153, .buttons = 0b001,
     .meter = 2500, .expected = K::StandA},
    {.name = "153 at 3000 powers up", .command = 153, .meter = 3000, .expected = K::PowerUp},
    {.name = "150 without the item: buttons", .command = 150, .buttons = 0b001, .meter = 3000,
     .own = {.mode = 1}, .expected = K::StandA},
    {.name = "102 at 2500 without the item", .command = 102, .meter = 2500, .own = {.mode = 1},
     .expected = K::DashSuper2},
    {.name = "112 at 2500 with the item", .command = 112, .meter = 2500,
     .expected = K::QuakeSuper2},
    {.name = "72 with the item", .command = 72, .expected = K::GrabC},
    {.name = "71 with the item", .command = 71, .expected = K::GrabB},
    {.name = "72 without it", .command = 72, .own = {.mode = 1}, .expected = K::Grab},
    {.name = "71 without it", .command = 71, .own = {.mode = 1}, .expected = K::Grab},
    {.name = "32 with boost", .command = 32, .boost = 600, .expected = K::StrikeBoost},
    {.name = "32 without boost", .command = 32, .boost = 400, .expected = K::StrikeB},
    {.name = "22 with boost", .command = 22, .boost = 600, .expected = K::RisingBoost},
    {.name = "22 without boost", .command = 22, .expected = K::RisingB},
    {.name = "12 with boost", .command = 12, .boost = 600, .expected = K::RushBoost},
    {.name = "10 without the item: buttons", .command = 10, .buttons = 0b001, .own = {.mode = 1},
     .expected = K::StandA},
    {.name = "20 in the air at frame 9", .command = 20, .move = M::Fall, .y = -50,
     .own = {.newFrame = 9}, .expected = K::RisingA},
    {.name = "21 in the air at frame 9", .command = 21, .move = M::Fall, .y = -50,
     .own = {.newFrame = 9}, .expected = K::RisingB},
    {.name = "rush into 308 on a hit", .command = 150, .move = K::RushA, .result = 3, .meter = 1000,
     .expected = K::HurlSuper1},
    {.name = "rush guarded: the levels decide", .command = 150, .move = K::RushA, .result = 2,
     .meter = 1000, .expected = K::RushA},
    {.name = "boost cancel", .command = 52, .move = K::StandA, .result = 3, .boost = 600,
     .expected = M::BoostCancel},
    {.name = "air boost cancel", .command = 52, .move = K::AirA, .result = 3, .y = -50,
     .boost = 600, .expected = M::AirBoostCancel},
    {.name = "no air dash 30 up", .command = 1, .move = M::Fall, .y = -30, .expected = M::Fall},
    {.name = "air dash 41 up", .command = 1, .move = M::Fall, .y = -41, .expected = M::AirDash},
    {.name = "air back dash at any height", .command = 0, .move = M::Fall, .y = -10,
     .expected = M::AirBackDash},
    {.name = "dash adds momentum", .command = 1, .own = {.dashMomentum = 1}, .expected = M::Dash},
    {.name = "back dash does not", .command = 0, .own = {.dashMomentum = 0},
     .expected = M::BackDash},
    {.name = "air jump", .command = 6, .move = M::Fall, .y = -50, .expected = M::AirJumpUp},
    {.name = "dash C with down, item held", .move = M::Dash, .stickY = 1, .buttons = 0b100,
     .expected = K::DashC},
    {.name = "dash C with down, item away", .move = M::Dash, .stickY = 1, .buttons = 0b100,
     .own = {.mode = 1}, .expected = K::DashDownC},
    {.name = "B at 100 is far", .buttons = 0b010, .expected = K::FarStandB},
};

class KorrinSelect : public KorrinTest,
                     public ::testing::WithParamInterface<korrin_shared::SelectCase> {};

TEST_P(KorrinSelect, StartsTheMoveOfItsRow) {
  const korrin_shared::SelectCase& c = GetParam();
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  korrin_shared::ExpectSelect(b, c, [&](CommonFighter& k) {
    if (c.own.mode == 1) b.DropItem(600);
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
