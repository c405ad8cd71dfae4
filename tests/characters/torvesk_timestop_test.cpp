// The time-stop super 312 from input to the end of its freeze: the meter
// spent at frame 6 only, the keeper's 1200 ticks after the move, the 29
// cut-ins at their gauge values, the knock-down; and 312 left early.
#include <map>

#include "tests/characters/torvesk_fixture.h"

namespace {

using namespace torvesk_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace TM = TorveskMove;
namespace TO = TorveskObject;

constexpr uint8_t F = btn::Right;
const std::vector<uint8_t> kSequence = {F, btn::B, btn::A, F, 0, btn::A};

struct CutInSeen {
  int32_t gauge;
  double x, y;  // where it was spawned
};

struct TimeStopRun {
  bool started = false;
  int16_t meterBeforeFrame6 = 3000;  // lowest meter in frames 0..5
  uint16_t frameAtSpend = 0;
  int keeperFromPass = -1;  // moveVar2 when the keeper was first live
  int32_t gaugeAtEnd = 0;  // when 312 ended
  int32_t lowestGaugeIn312 = 0;
  int ticksAfterEnd = 0;  // from 312's end to the freeze's end, both ticks counted
  int airHitsIn312 = 0;
  bool frozenMoved = false;  // the opponent moved during the keeper's freeze
  bool guardedDuringFreeze = true;  // the opponent's noGuardTimer was set
  bool meterKeptAtZero = true;
  std::map<int16_t, CutInSeen> cutIns;
  uint16_t opponentMoveAtEnd = 0;
  int32_t opponentAirRecovery = 0;
  double opponentHitVx = 0;
  int32_t opponentLifeAtEnd = -1;
};

TimeStopRun RunTimeStop(const std::string& folder, bool leaveEarly = false) {
  TorveskBattle b(folder);
  EXPECT_TRUE(b.Ok());
  TimeStopRun r;
  if (!b.Ok()) return r;
  b.RunToFight();
  b.Place(100);
  TorveskCharacter& t = *b.me;
  CharacterBase& o = *b.fighter[1];
  t.superMeter = 3000;
  bool in312 = false, ended = false, freezeOver = false, left = false;
  uint16_t lastOppMove = o.moveNumber;
  double frozenX = 0;
  b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (freezeOver) return;
    if (t.moveNumber == TM::TimeStop) {
      in312 = r.started = true;
      if (t.frame < 6 || (t.frame == 6 && t.superMeter == 3000)) {
        r.meterBeforeFrame6 = std::min(r.meterBeforeFrame6, t.superMeter);
      }
      if (r.frameAtSpend == 0 && t.superMeter < 3000 && t.frame >= 6) r.frameAtSpend = t.frame;
      r.lowestGaugeIn312 = std::min(r.lowestGaugeIn312, t.freezeGauge);
      if (o.moveNumber == M::AirHit && lastOppMove != M::AirHit) ++r.airHitsIn312;
      if (leaveEarly && t.moveVar2 >= 2 && !left) {
        left = true;  // as a cancellable frame or a hit would take it out of 312
        t.StartMove(M::Stand);
        o.life = 1;
        return;
      }
    } else if (in312 && !ended) {
      ended = true;
      r.gaugeAtEnd = t.freezeGauge;
      frozenX = o.x;
      if (!leaveEarly) o.life = 1;  // at 0 or below no knock-out during the freeze
    }
    lastOppMove = o.moveNumber;
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& ob = t.objects[i];
      if (!t.objectActive[i]) continue;
      if (ob.moveNumber == TO::FreezeKeeper && r.keeperFromPass < 0) r.keeperFromPass = t.moveVar2;
      if (ob.moveNumber >= TO::FirstCutIn && ob.moveNumber <= TO::LastCutIn &&
          !r.cutIns.count(ob.moveNumber)) {
        r.cutIns[ob.moveNumber] = {t.freezeGauge, ob.x - ob.vx, ob.y - ob.vy};
      }
    }
    if (!ended && !left) return;
    ++r.ticksAfterEnd;
    if (t.freezeGauge > 0) {
      if (o.x != frozenX && ended) r.frozenMoved = true;
      if (o.noGuardTimer != 1) r.guardedDuringFreeze = false;
      if (t.superMeter != 0) r.meterKeptAtZero = false;
      return;
    }
    freezeOver = true;
    r.opponentMoveAtEnd = o.moveNumber;
    r.opponentAirRecovery = o.noAirRecovery;
    r.opponentHitVx = o.hitVx;
    r.opponentLifeAtEnd = o.life;
  });
  b.Play(0, kSequence, 1200);
  for (int i = 0; i < 400 && !freezeOver; ++i) b.h->Run(1);
  return r;
}

class TorveskTimeStop : public TorveskTest {};

TEST_F(TorveskTimeStop, WholeSuperFromInputToTheKnockDown) {
  const TimeStopRun r = RunTimeStop(Folder());
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.meterBeforeFrame6, 3000) << "no meter spent before frame 6";
  EXPECT_EQ(r.frameAtSpend, 6);
  EXPECT_EQ(r.keeperFromPass, 1) << "the keeper on the first pass of frame 8";
  EXPECT_LT(r.lowestGaugeIn312, 0) << "the keeper counts below 0 while 312 runs";
  EXPECT_EQ(r.gaugeAtEnd, 1199) << "1200 at the end of 312, then the keeper's update";
  EXPECT_EQ(r.airHitsIn312, 1) << "the sixth pass throws the opponent once";
  EXPECT_EQ(r.ticksAfterEnd, 1200);
  EXPECT_FALSE(r.frozenMoved);
  EXPECT_TRUE(r.guardedDuringFreeze);
  EXPECT_TRUE(r.meterKeptAtZero);
  EXPECT_EQ(r.opponentMoveAtEnd, M::AirHit);
  EXPECT_EQ(r.opponentAirRecovery, 1);
  EXPECT_DOUBLE_EQ(r.opponentHitVx, -4.0);
  EXPECT_EQ(r.opponentLifeAtEnd, 0) << "1 life becomes 0 at the end";
  // The 29 cut-ins at their gauge values and screen positions.
  struct Expect {
    int32_t gauge;
    double x, y;
  };
  const Expect kExpected[29] = {
      {1150, 0, 80},   {1140, 190, 320}, {1130, 320, 170}, {1120, 0, 120},  {1110, 60, -80},
      {1100, 320, 40}, {1080, 240, 320}, {1060, 180, -80}, {1040, 0, 80},   {1020, 180, -80},
      {1000, 320, 210}, {980, 80, 320},  {970, 240, 320},  {950, 0, 60},    {930, 160, -80},
      {910, 320, 80},  {890, 180, 320},  {870, 0, 160},    {850, 60, -80},  {830, 320, 50},
      {810, 0, 170},   {790, 320, 160},  {770, 160, 320},  {750, 60, -80},  {730, 0, 120},
      {710, 190, 320}, {690, 120, -80},  {540, 0, 120},    {300, 320, 160},
  };
  ASSERT_EQ(r.cutIns.size(), 29u);
  for (int i = 0; i < 29; ++i) {
    const auto it = r.cutIns.find(static_cast<int16_t>(TO::FirstCutIn + i));
    ASSERT_NE(it, r.cutIns.end()) << i;
    EXPECT_EQ(it->second.gauge, kExpected[i].gauge) << i;
    EXPECT_DOUBLE_EQ(it->second.x, kExpected[i].x) << i;
    EXPECT_DOUBLE_EQ(it->second.y, kExpected[i].y) << i;
  }
}

// 312 left after the keeper appeared, with the gauge still below 0: the
// freeze still ends, 1200 keeper updates later, with the knock-down.
TEST_F(TorveskTimeStop, LeftAfterTheKeeperAppearedTheFreezeStillEnds) {
  const TimeStopRun r = RunTimeStop(Folder(), true);
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.ticksAfterEnd, 1200);
  EXPECT_EQ(r.opponentMoveAtEnd, M::AirHit);
  EXPECT_EQ(r.opponentLifeAtEnd, 0);
}

}  // namespace
