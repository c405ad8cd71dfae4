// dralbe's class frame, recognizer and move selection on fighters driven by
// hand: the class fields' reset and hash, the power gauge's picture, the scans of its
// recognizer (also on a fighter of another class) and the selection rules.
#include <gtest/gtest.h>

#include "characters/common/command_scan.h"
#include "characters/dralbe/dralbe.h"
#include "tests/characters/dralbe_scan_cases.h"
#include "tests/characters/history_typing.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using history_typing::CommandFor;
using history_typing::ScanCase;
using dralbe_scan_cases::kScanCases;
using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace D = DralbeMove;

using skeleton_fixture::ClassHash;

TEST(DralbeClass, ClassFieldsAreHashedAndTheMatchResetClearsThem) {
  Arena a;
  DralbeCharacter& d = a.Replace<DralbeCharacter>();
  d.lingeringObjectActive = 1;
  d.powerGauge = 3600;
  const uint64_t before = ClassHash(d);
  d.powerGauge = 3596;
  EXPECT_NE(ClassHash(d), before);
  d.ResetForMatch();
  EXPECT_EQ(d.lingeringObjectActive, 0);
  EXPECT_EQ(d.powerGauge, 0);
}

// The gauge: frame and bar from sequences 45 and 46, the bar w * gauge / 4800
// columns wide, kept at the inner end on both sides; nothing at 0 or below.
TEST(DralbeClass, PowerGaugeShowsItsShareOfFourThousandEightHundred) {
  struct Case {
    int32_t gauge;
    int barColumns;  // -1: nothing drawn, frame included
  };
  const Case cases[] = {{0, -1}, {-4, -1}, {1, 0}, {3600, 63}, {4800, 85}};
  for (int8_t side : {int8_t{0}, int8_t{1}}) {
    for (const Case& c : cases) {
      Arena a;
      DralbeCharacter& d = a.Replace<DralbeCharacter>();
      d.playerIndex = side;
      d.lastSprite = 1;
      d.sprites = std::make_unique<SurfacePtr[]>(2);
      d.sprites[0] = Surface::Create(90, 1);  // the frame: one row of colour 7
      d.sprites[1] = Surface::Create(85, 1);  // the bar: one row of colour 9
      for (int x = 0; x < 90; ++x) d.sprites[0]->Row(0)[x] = 7;
      for (int x = 0; x < 85; ++x) d.sprites[1]->Row(0)[x] = 9;
      a.Sequence(45, {1});
      a.Sequence(46, {1});
      SpriteFrame& frame = d.sequenceTable[45].frames[0];
      frame.sprite = 0;
      frame.width = 90;
      frame.height = 1;
      SpriteFrame& bar = d.sequenceTable[46].frames[0];
      bar.sprite = 1;
      bar.width = 85;
      bar.height = 1;
      bar.anchorY = -1;  // one row below the frame's
      Surface* back = a.graphics.BackBuffer();
      ASSERT_NE(back, nullptr);
      a.graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
      d.powerGauge = c.gauge;
      d.DrawHudExtra();
      int frameColumns = 0, barColumns = 0, firstBar = -1;
      for (int x = 0; x < 320; ++x) {
        frameColumns += back->Row(46)[x] == 7;
        if (back->Row(47)[x] == 9) {
          if (firstBar < 0) firstBar = x;
          ++barColumns;
        }
      }
      EXPECT_EQ(frameColumns, c.barColumns < 0 ? 0 : 90) << c.gauge;
      EXPECT_EQ(barColumns, std::max(c.barColumns, 0)) << c.gauge;
      if (c.barColumns > 0) {
        EXPECT_EQ(firstBar, side == 0 ? 10 : 310 - c.barColumns) << c.gauge;
      }
    }
  }
}

// --- the recognizer ---


void Virtual(CharacterBase& f) { f.RecognizeCommand(); }

TEST(DralbeScans, HistoriesGiveTheirCommandOnDralbeAndOnAnotherClass) {
  for (const ScanCase& c : kScanCases) {
    Arena onDralbe;
    EXPECT_EQ(CommandFor(onDralbe.Replace<DralbeCharacter>(), c, Virtual), c.expected)
        << c.history;
    Arena onOther;  // a class of the layer that is not dralbe
    EXPECT_EQ(CommandFor(onOther.me(), c, dralbe::RecognizeCommand), c.expected)
        << c.history << " (another class)";
  }
}

// --- move selection ---

class Selection : public ::testing::Test {
 protected:
  Selection() : d(a.Replace<DralbeCharacter>()) {
    Cancellable(M::Stand);
    d.command = CommandCode::None;
    d.x = 300;
    a.other().x = 400;
  }
  void Cancellable(uint16_t move) {
    d.patternTable[move].AllocFrames(1);
    d.patternTable[move].frames[0].frameFlags = FrameFlags::Cancellable;
  }
  uint16_t Select() {
    d.StartMoveFromInput();
    return d.moveNumber;
  }
  Arena a;
  DralbeCharacter& d;
};

TEST_F(Selection, CommandRowsByMeterBoostHeightAndLevel) {
  struct Case {
    const char* name;
    int16_t command;
    int16_t meter;
    double boost;
    double y;
    uint16_t expected;
  };
  const Case cases[] = {
      {"barrage 3", 172, 3000, 0, 0, D::Barrage3},
      {"barrage falls back by meter", 172, 2500, 0, 0, D::Barrage2},
      {"barrage 1", 172, 1500, 0, 0, D::Barrage1},
      {"air barrage", 171, 2000, 0, -50, D::AirBarrage2},
      {"column needs the ground", 122, 3000, 0, -50, M::Stand},
      {"cast C on the ground without boost", 42, 0, 0, 0, D::SkyCastC},
      {"cast C in the air without boost", 42, 0, 0, -50, D::AirCast},
      {"cast C in the air with boost", 42, 0, 600, -50, D::AirCastBoost},
      {"strikes C without boost", 22, 0, 499, 0, D::StrikesB},
      {"strikes in the air: none", 20, 0, 0, -50, M::Stand},
      {"top super", 95, 3000, 0, 0, D::TopSuper},
      {"no move answers 130", 130, 3000, 600, 0, M::Stand},
      {"nor 101", 101, 3000, 600, 0, M::Stand},
  };
  for (const Case& c : cases) {
    Arena fresh;
    DralbeCharacter& f = fresh.Replace<DralbeCharacter>();
    f.patternTable[M::Stand].AllocFrames(1);
    f.patternTable[M::Stand].frames[0].frameFlags = FrameFlags::Cancellable;
    f.command = c.command;
    f.superMeter = c.meter;
    f.boostGauge = c.boost;
    f.y = c.y;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  }
}

TEST_F(Selection, BoostCancelExcludesTheCounterOnlyWhileTheBoostRuns) {
  struct Case {
    double gauge;
    uint8_t active;
    int32_t result;
    double y;
    uint16_t expected;
  };
  const Case cases[] = {
      {600, 0, AttackResult::Countered, 0, M::BoostCancel},  // the gauge branch lets 6 pass
      {0, 1, AttackResult::Countered, 0, D::StandC},
      {0, 1, AttackResult::Hit, 0, M::BoostCancel},
      {600, 0, AttackResult::Hit, -30, M::AirBoostCancel},
      {600, 0, AttackResult::None, 0, D::StandC},
  };
  for (const Case& c : cases) {
    d.moveNumber = D::StandC;
    Cancellable(D::StandC);
    d.command = CommandCode::DownDownC;
    d.boostGauge = c.gauge;
    d.boostActive = c.active;
    d.attackResult = c.result;
    d.y = c.y;
    EXPECT_EQ(Select(), c.expected) << c.gauge << " " << int{c.active} << " " << c.result;
  }
}

TEST_F(Selection, CastRowsTestTheLevelsOf257And259) {
  // From an attack whose cancel level 257 does not reach: B and C casts
  // (which test 257) fail, A (which tests 256) starts; the rear cast on B
  // and C tests 259.
  d.moveNumber = D::StandA;
  Cancellable(D::StandA);
  d.attackResult = AttackResult::Hit;
  d.patternTable[D::StandA].cancelLevel = 2;
  for (uint16_t m : {D::AirCast, D::AirCastBoost, D::SkyCastA, D::SkyCastB, D::RearCastB}) {
    d.patternTable[m].level = 2;
  }
  struct Case {
    int16_t command;
    uint16_t expected;
  };
  const Case cases[] = {{41, D::StandA}, {40, D::SkyCastA}, {31, D::StandA}};
  for (const Case& c : cases) {
    d.moveNumber = D::StandA;
    d.attackResult = AttackResult::Hit;
    d.command = c.command;
    EXPECT_EQ(Select(), c.expected) << c.command;
  }
  d.patternTable[D::AirCastLevelEntry].level = 2;
  d.patternTable[D::RearCastA].level = 2;
  for (int16_t command : {int16_t{41}, int16_t{31}}) {
    d.moveNumber = D::StandA;
    d.attackResult = AttackResult::Hit;
    d.command = command;
    EXPECT_EQ(Select(), command == 41 ? D::SkyCastB : D::RearCastB);
  }
}

TEST_F(Selection, PowerUpOnDOnlyWithAnEmptyGaugeOnTheGround) {
  struct Case {
    int32_t gauge;
    double y;
    uint16_t expected;
  };
  const Case cases[] = {{0, 0, D::PowerUp}, {1, 0, M::Stand}, {-4, 0, M::Stand},
                        {0, -30, M::Stand}};
  for (const Case& c : cases) {
    d.moveNumber = M::Stand;
    d.powerGauge = c.gauge;
    d.y = c.y;
    d.superMeter = 0;
    d.buttonPressed[3] = 1;
    EXPECT_EQ(Select(), c.expected) << c.gauge << " " << c.y;
  }
}

TEST_F(Selection, FamiliarBlocksTheRearCastsAndTheButtonFallsThrough) {
  d.lingeringObjectActive = 1;
  d.command = CommandCode::QuarterCircleBackA;
  d.buttonPressed[0] = 1;
  EXPECT_EQ(Select(), D::StandA);
  d.moveNumber = M::Stand;
  d.lingeringObjectActive = 0;
  d.command = CommandCode::QuarterCircleBackC;
  EXPECT_EQ(Select(), D::RearCastB);  // no boost: the plain cast of B
}

TEST_F(Selection, TwoAirDashesEachUsingTheAirJump) {
  Cancellable(M::Fall);
  Cancellable(M::AirDash);
  d.moveNumber = M::Fall;
  d.y = -50;
  d.command = CommandCode::DoubleTapRight;  // toward the opponent
  EXPECT_EQ(Select(), M::AirDash);
  EXPECT_EQ(d.airDashUsed, 1);
  EXPECT_EQ(d.airJumpUsed, 1);
  d.frame = 1;  // a second dash goes on with the running one's frame
  EXPECT_EQ(Select(), M::AirDash);
  EXPECT_EQ(d.frame, 1);
  EXPECT_EQ(d.airDashUsed, 2);
  EXPECT_EQ(Select(), M::AirDash);
  EXPECT_EQ(d.airDashUsed, 2);  // no third

  // The toward dash needs 40 px of height, the away dash none; an air jump
  // left does not stop an air dash, a spent one does not either.
  d.moveNumber = M::Fall;
  d.airDashUsed = 0;
  d.y = -30;
  EXPECT_EQ(Select(), M::Fall);
  d.command = CommandCode::DoubleTapLeft;
  EXPECT_EQ(Select(), M::AirBackDash);
  EXPECT_EQ(d.dashMomentum, 0);

  // On the ground only the dash toward adds momentum.
  Cancellable(M::Stand);
  d.moveNumber = M::Stand;
  d.y = 0;
  d.command = CommandCode::DoubleTapLeft;
  EXPECT_EQ(Select(), M::BackDash);
  EXPECT_EQ(d.dashMomentum, 0);
  d.moveNumber = M::Stand;
  d.command = CommandCode::DoubleTapRight;
  EXPECT_EQ(Select(), M::Dash);
  EXPECT_EQ(d.dashMomentum, 1);
}

}  // namespace
