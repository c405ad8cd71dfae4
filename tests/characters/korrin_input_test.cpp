// korrin's input side on the real class and its sample data: the command
// scans (what a history of entries gives, by item and meter) and the move
// selection (what a command, the buttons and the fighter's state start).
#include "tests/characters/korrin_fixture.h"

namespace {

using namespace korrin_fixture;
namespace K = KorrinMove;
namespace M = MoveNumber;

// History entries of a fighter facing right.
constexpr uint8_t F = 0x01, Bk = 0x02, D = 0x04, U = 0x08;
constexpr uint8_t DF = D | F, DB = D | Bk;
constexpr uint8_t A = 0x10, B = 0x20, C = 0x40, Dd = 0x80;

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
  struct Case {
    const char* name;
    bool held;
    int16_t meter;
    std::vector<uint8_t> history;
    int16_t command;
  };
  const Case cases[] = {
      {"double half circle A held", true, 0, {Bk, DB, DF, Bk, DB, DF | A}, 150},
      // The 150 family is scanned first, so the half circle inside is not seen.
      {"double half circle A dropped", false, 0, {Bk, DB, DF, Bk, DB, DF | A}, 150},
      {"half circle A", false, 0, {Bk, DB, DF | A}, 70},
      {"half circle, button later", true, 0, {Bk, DB, DF, 0, 0, B}, 71},
      // Below 1000 no double quarter circle back: the quarter circle takes it.
      {"double quarter back C at 999", true, 999, {D, DB, Bk, D, DB, Bk | C}, 32},
      {"double quarter back C at 1000", true, 1000, {D, DB, Bk, D, DB, Bk | C}, 112},
      {"double quarter back C dropped", false, 3000, {D, DB, Bk, D, DB, Bk | C}, 32},
      // With the item held, forward-down-down-forward inside it comes first.
      {"double quarter forward C held", true, 3000, {D, DF, F, D, DF, F | C}, 22},
      {"double quarter forward C dropped", false, 1000, {D, DF, F, D, DF, F | C}, 102},
      {"back down back down", true, 0, {Bk, DB, D, DB, Bk | A}, 40},
      {"quarter circle forward D", true, 0, {D, DF, F | Dd}, 13},
      // A button with the next-to-last direction does not count.
      {"button too early", true, 0, {D, DF | A, F}, 99},
      {"up tap", true, 0, {0, U}, 6},
      {"down down C", true, 0, {0, D, 0, D, 0, C}, 52},
      {"double tap right", true, 0, {0, F, 0, F}, 1},
      {"double tap left", true, 0, {0, Bk, 0, Bk}, 0},
  };
  for (const Case& c : cases) {
    k().itemDropped = c.held ? 0 : 1;
    k().superMeter = c.meter;
    for (uint8_t& e : k().inputHistory) e = 0;
    k().historyPos = 0;
    for (uint8_t e : c.history) k().inputHistory[k().historyPos++] = e;
    k().RecognizeCommand();
    EXPECT_EQ(k().command, c.command) << c.name;
  }
}

struct SelectCase {
  const char* name;
  bool held;
  int16_t meter;
  double boost;
  uint16_t move;  // the current move, at frame 0
  int32_t result;  // its attackResult
  double y;
  int16_t command;
  uint8_t buttons;  // bit b: button b pressed
  int8_t stickY;
  uint16_t expected;
  uint16_t frame;  // the new move's frame
  int dashMomentum;  // after the start; -1: not checked
};

const SelectCase kSelect[] = {
    {"152 at 2500 falls back to 309", true, 2500, 0, M::Stand, 0, 0, 152, 0, 0, K::HurlSuper2, 0,
     -1},
    {"153 at 2500 leaves it to the buttons", true, 2500, 0, M::Stand, 0, 0, 153, 0b001, 0,
     K::StandA, 0, -1},
    {"153 at 3000 powers up", true, 3000, 0, M::Stand, 0, 0, 153, 0, 0, K::PowerUp, 0, -1},
    {"150 without the item: buttons", false, 3000, 0, M::Stand, 0, 0, 150, 0b001, 0, K::StandA,
     0, -1},
    {"102 at 2500 without the item", false, 2500, 0, M::Stand, 0, 0, 102, 0, 0, K::DashSuper2, 0,
     -1},
    {"112 at 2500 with the item", true, 2500, 0, M::Stand, 0, 0, 112, 0, 0, K::QuakeSuper2, 0,
     -1},
    {"72 with the item", true, 0, 0, M::Stand, 0, 0, 72, 0, 0, K::GrabC, 0, -1},
    {"71 with the item", true, 0, 0, M::Stand, 0, 0, 71, 0, 0, K::GrabB, 0, -1},
    {"72 without it", false, 0, 0, M::Stand, 0, 0, 72, 0, 0, K::Grab, 0, -1},
    {"71 without it", false, 0, 0, M::Stand, 0, 0, 71, 0, 0, K::Grab, 0, -1},
    {"32 with boost", true, 0, 600, M::Stand, 0, 0, 32, 0, 0, K::StrikeBoost, 0, -1},
    {"32 without boost", true, 0, 400, M::Stand, 0, 0, 32, 0, 0, K::StrikeB, 0, -1},
    {"22 with boost", true, 0, 600, M::Stand, 0, 0, 22, 0, 0, K::RisingBoost, 0, -1},
    {"22 without boost", true, 0, 0, M::Stand, 0, 0, 22, 0, 0, K::RisingB, 0, -1},
    {"12 with boost", true, 0, 600, M::Stand, 0, 0, 12, 0, 0, K::RushBoost, 0, -1},
    {"10 without the item: buttons", false, 0, 0, M::Stand, 0, 0, 10, 0b001, 0, K::StandA, 0, -1},
    {"20 in the air at frame 9", true, 0, 0, M::Fall, 0, -50, 20, 0, 0, K::RisingA, 9, -1},
    {"21 in the air at frame 9", true, 0, 0, M::Fall, 0, -50, 21, 0, 0, K::RisingB, 9, -1},
    {"rush into 308 on a hit", true, 1000, 0, K::RushA, 3, 0, 150, 0, 0, K::HurlSuper1, 0, -1},
    {"rush guarded: the levels decide", true, 1000, 0, K::RushA, 2, 0, 150, 0, 0, K::RushA, 0, -1},
    {"boost cancel", true, 0, 600, K::StandA, 3, 0, 52, 0, 0, M::BoostCancel, 0, -1},
    {"air boost cancel", true, 0, 600, K::AirA, 3, -50, 52, 0, 0, M::AirBoostCancel, 0, -1},
    {"no air dash 30 up", true, 0, 0, M::Fall, 0, -30, 1, 0, 0, M::Fall, 0, -1},
    {"air dash 41 up", true, 0, 0, M::Fall, 0, -41, 1, 0, 0, M::AirDash, 0, -1},
    {"air back dash at any height", true, 0, 0, M::Fall, 0, -10, 0, 0, 0, M::AirBackDash, 0, -1},
    {"dash adds momentum", true, 0, 0, M::Stand, 0, 0, 1, 0, 0, M::Dash, 0, 1},
    {"back dash does not", true, 0, 0, M::Stand, 0, 0, 0, 0, 0, M::BackDash, 0, 0},
    {"air jump", true, 0, 0, M::Fall, 0, -50, 6, 0, 0, M::AirJumpUp, 0, -1},
    {"dash C with down, item held", true, 0, 0, M::Dash, 0, 0, 99, 0b100, 1, K::DashC, 0, -1},
    {"dash C with down, item away", false, 0, 0, M::Dash, 0, 0, 99, 0b100, 1, K::DashDownC, 0,
     -1},
    {"B at 100 is far", true, 0, 0, M::Stand, 0, 0, 99, 0b010, 0, K::FarStandB, 0, -1},
};

class KorrinSelect : public KorrinTest, public ::testing::WithParamInterface<SelectCase> {};

void PrintTo(const SelectCase& c, std::ostream* os) { *os << c.name; }

TEST_P(KorrinSelect, StartsTheMoveOfItsRow) {
  const SelectCase& c = GetParam();
  KorrinBattle b(KorrinSetup(), Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(100);
  KorrinCharacter& k = *b.k;
  if (!c.held) b.DropItem(600);
  // The sample data's attacks cannot be cancelled in frame 0, and its boost
  // cancels have level 0: the rows below need both. The rush's cancel level
  // keeps the supers out unless its hit lets them in.
  k.patternTable[c.move].frames[0].frameFlags |= FrameFlags::Cancellable;
  k.patternTable[M::BoostCancel].level = 9;
  k.patternTable[M::AirBoostCancel].level = 9;
  k.patternTable[K::RushA].cancelLevel = 9;
  k.moveNumber = c.move;
  k.ResetMoveState();
  k.attackResult = c.result;
  k.y = c.y;
  k.superMeter = c.meter;
  k.boostGauge = c.boost;
  k.command = c.command;
  k.inputY = c.stickY;
  k.dashMomentum = 0;
  for (int i = 0; i < 4; ++i) k.buttonPressed[i] = (c.buttons >> i) & 1;
  k.StartMoveFromInput();
  EXPECT_EQ(k.moveNumber, c.expected);
  EXPECT_EQ(k.frame, c.frame);
  if (c.dashMomentum >= 0) {
    EXPECT_EQ(k.dashMomentum, c.dashMomentum);
  }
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
