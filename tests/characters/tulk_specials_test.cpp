// tulk's special moves and forward normals on code-built animations: the
// air strikes' short frames (a frame of three ticks or less lasts one tick),
// their rising form and their landing, the charges' dash and slide, what the
// enhanced moves cost in and out of the empowered mode, the calls, the
// summon, the forward normals' pictures and cost, and which normals forget
// a connect on which advance; and, in computer matches on the sample data,
// an air strike loaded with one short frame held at what its code needs.
#include "tests/characters/tulk_fixture.h"

namespace {

using namespace tulk_fixture;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;

// Each frame lasts its duration less three ticks, and at least one: read
// as a signed value, a short frame cannot wrap round and never end.
TEST(TulkAirStrike, FramesRunThreeTicksShortAndAtLeastOne) {
  struct Case {
    int duration;
    int ticks;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 1}, Case{5, 2},
                        Case{9, 6}}) {
    for (uint16_t move : {T::AirStrike, T::PoweredAirStrike}) {
      TulkArena a;
      TulkCharacter& t = a.t();
      a.Frames(move, 8, c.duration);
      t.y = -200;
      t.boostGauge = 1000;
      a.Start(move);
      int n = 0;
      while (t.frame == 0 && n < 100) {
        a.Tick();
        ++n;
      }
      EXPECT_EQ(n, c.ticks) << "duration " << c.duration << " move " << move;
      // The frames run out in the air: the stand it ends in becomes a fall
      // that lands.
      a.TicksIn(move, 2000);
      EXPECT_EQ(t.moveNumber, M::Fall);
      a.TicksIn(M::Fall, 2000);
      EXPECT_EQ(t.moveNumber, M::Land);
    }
  }
}

TEST(TulkAirStrike, RisesFromTheGroundOrHalvesItsSpeed) {
  struct Case {
    uint16_t move;
    double y, vx, vy;  // at the start
    double vxAtFrame1, vyAtFrame1, ay;  // after the first tick of frame 1
  };
  const Case cases[] = {
      // touched the ground in frames 0-1
      {T::AirStrike, -2, 0.5, 3.0, 1.2, -3.6 + 0.09, 0.09},
      {T::PoweredAirStrike, -2, 0.5, 3.0, 1.9, -3.5 + 0.09, 0.09},
      // still in the air
      {T::AirStrike, -150, 0.6, -1.0, 0.3, -0.5 + 0.025, 0.025},
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 8, 9);
    t.y = c.y;
    t.vx = c.vx;
    t.vy = c.vy;
    t.ay = 0.035;
    t.boostGauge = 1000;
    a.Start(c.move);
    a.Tick(6);
    ASSERT_EQ(t.frame, 1);
    const int16_t meter = t.superMeter;
    a.Tick();
    SCOPED_TRACE(testing::Message() << c.move << " from " << c.y);
    EXPECT_DOUBLE_EQ(t.vx, c.vxAtFrame1);
    EXPECT_DOUBLE_EQ(t.vy, c.vyAtFrame1);
    EXPECT_DOUBLE_EQ(t.ay, c.ay);
    EXPECT_EQ(t.hitsRemaining, 1);
    EXPECT_EQ(t.superMeter, meter + 25);
  }
  // 250 holds its vertical speed through frame 0; 252 keeps the jump's gravity.
  for (uint16_t move : {T::AirStrike, T::PoweredAirStrike}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(move, 8, 9);
    t.y = -150;
    t.vy = 1.0;
    t.ay = 0.035;
    t.boostGauge = 1000;
    a.Start(move);
    a.Tick();
    EXPECT_DOUBLE_EQ(t.vy, move == T::AirStrike ? 1.0 : 1.035);
  }
}

// From frame 2 on the ground leads into 253 with no reset: the result and
// the scratch values stay; 253 stops, faces and ends in StandUp or Crouch.
TEST(TulkAirStrike, LandsInto253WithoutAReset) {
  for (int8_t stick : {0, 1}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(T::AirStrike, 8, 9);
    a.Frames(T::StrikeLanding, 2, 4);
    t.y = -150;
    a.Start(T::AirStrike);
    a.Tick(12);
    ASSERT_EQ(t.frame, 2);
    t.y = -1;
    t.vy = 2;
    t.attackResult = AttackResult::Hit;
    a.Tick();
    EXPECT_EQ(t.moveNumber, T::StrikeLanding);
    EXPECT_EQ(t.frame, 0);
    EXPECT_EQ(t.frameTimer, 0);
    EXPECT_EQ(t.attackResult, AttackResult::Hit);
    EXPECT_EQ(t.moveVar0, 1);
    t.facing = -1;
    t.inputY = stick;
    a.Tick();
    EXPECT_EQ(t.facing, 1);
    EXPECT_EQ(t.vy, 0);
    a.TicksIn(T::StrikeLanding);
    EXPECT_EQ(t.moveNumber, stick == 1 ? M::Crouch : M::StandUp);
  }
}

// Loaded with one frame, the air strike is held at three, so one that comes
// down in it still lands into 253 from frame 2.
TEST(TulkAirStrike, CutToOneFrameStillLandsInto253) {
  TulkArena a;
  TulkCharacter& t = a.t();
  a.Frames(T::AirStrike, 1, 30);
  t.patternTable[T::AirStrike].AllocFrames(1);
  EntryNeeds needs;
  t.NeededFrames("tulk", needs);
  HoldLastFrames(needs, t.sequenceTable, t.patternTable);
  t.y = -40;
  t.vy = 1;
  a.Start(T::AirStrike);
  a.TicksIn(T::AirStrike, 500);
  EXPECT_EQ(t.moveNumber, T::StrikeLanding);
  EXPECT_EQ(t.y, 0);
}

// Loaded with one frame of no duration, the air strike would end in the
// tick it starts, before the frame that gives the fall its gravity; the
// computer starts it again tick after tick and tulk, its gravity cleared,
// rises off the stage. The loader holds the move at three frames, and each
// runs at least a tick, so a computer match on such data keeps tulk near the
// stage.
TEST_F(TulkTest, OneShortAirStrikeFrameDoesNotCarryTheComputerOff) {
  // Some 600 px is the highest tulk reaches in these matches; the strikes'
  // rise passes 4,000.
  constexpr int kOffStage = 2000;
  int climbed = 0;  // the highest point over every match, in pixels
  for (uint32_t seed = 1; seed <= 8 && climbed < kOffStage; ++seed) {
    BattleSetup setup = TulkPair(1);  // against pelm
    setup.cpu[0] = setup.cpu[1] = true;
    setup.drawEveryFrame = false;
    setup.hashTicks = false;
    setup.seed = seed;
    TulkBattle b(Folder(), setup);
    ASSERT_TRUE(b.Ok());
    TulkCharacter& t = *b.me;
    SequenceEntry& s = t.sequenceTable[T::AirStrike];
    const SpriteFrame first = s.frames[0];
    s.AllocFrames(1);
    s.frames[0] = first;
    s.frames[0].duration = 0;
    PatternEntry& p = t.patternTable[T::AirStrike];
    const FrameRecord record = p.frames[0];
    p.AllocFrames(1);
    p.frames[0] = record;
    EntryNeeds needs;
    t.NeededFrames("tulk", needs);
    HoldLastFrames(needs, t.sequenceTable, t.patternTable);
    b.h->OnEveryTick([&](BattleHarness&, uint32_t) {
      climbed = std::max(climbed, static_cast<int>(-t.y));
    });
    for (int frame = 0; frame < 4000 && climbed < kOffStage && b.h->Run(1) == 1; ++frame) {
    }
    b.h->OnEveryTick({});
  }
  EXPECT_LT(climbed, kOffStage) << "tulk rose " << climbed << " px";
}

// The enhanced moves pay 1000 of the summon gauge in the empowered mode
// (never below 0) and the boost otherwise (250 while boostActive).
TEST(TulkSpecials, EnhancedCosts) {
  struct Case {
    uint16_t move;
    int32_t state, gauge;
    uint8_t active;
    int32_t gaugeAfter;
    double boostAfter;
  };
  const Case cases[] = {
      {T::PoweredAirStrike, 0, 0, 0, 0, 100},  {T::PoweredAirStrike, 0, 0, 1, 0, 350},
      {T::PoweredAirStrike, 3, 1500, 0, 500, 600}, {T::PoweredAirStrike, 3, 700, 0, 0, 600},
      {T::PoweredCharge, 0, 0, 0, 0, 100},     {T::PoweredCharge, 3, 700, 0, 0, 600},
      {T::PoweredCall, 0, 0, 0, 0, 100},       {T::PoweredCall, 0, 0, 1, 0, 350},
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 8, 9);
    t.y = c.move == T::PoweredAirStrike ? -150 : 0;
    t.summonState = c.state;
    t.summonGauge = c.gauge;
    t.boostGauge = 600;
    t.boostActive = c.active;
    a.Start(c.move);
    a.Tick();
    SCOPED_TRACE(testing::Message() << c.move << " state " << c.state);
    EXPECT_EQ(t.summonGauge, c.gaugeAfter);
    EXPECT_DOUBLE_EQ(t.boostGauge, c.boostAfter);
    EXPECT_EQ(t.afterimage.count, 3);
  }
}

TEST(TulkSpecials, ChargesDashOnceAndSlide) {
  struct Case {
    uint16_t move;
    int frame5;  // ticks
    double dash;  // the one step of frame 5 (0: it stands still)
    double slide;  // the first step of frame 6
  };
  const Case cases[] = {
      {T::ChargeA, 21, 8.0, 1.5},
      {T::ChargeB, 21, -8.0, 1.5},
      {T::PoweredCharge, 21, 8.0, 2.5},
      {T::ChargeA, 20, 0, 1.5},  // frame 5 too short for the dash
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Sequence(c.move, {3, 3, 3, 3, 3, c.frame5, 30});
    t.boostGauge = 1000;
    t.x = 300;
    a.Start(c.move);
    a.Tick(15);  // frames 0-4
    ASSERT_EQ(t.frame, 5);
    SCOPED_TRACE(testing::Message() << c.move << " frame 5 of " << c.frame5);
    double dash = 0;
    while (t.frame == 5) {
      const double before = t.x;
      a.Tick();
      if (t.frame == 5 && c.move != T::PoweredCharge) {
        EXPECT_EQ(t.attackResult, AttackResult::Guarded);
      }
      if (t.x != before) {
        EXPECT_EQ(dash, 0) << "a second step";
        dash = t.x - before;
      }
    }
    EXPECT_DOUBLE_EQ(dash, c.dash);
    const double start = t.x;
    a.Tick();
    EXPECT_DOUBLE_EQ(t.x - start, c.slide);
    a.Tick();
    EXPECT_DOUBLE_EQ(t.vx, c.slide - 0.05);
  }
  // A guarded 256 skips its dash frame.
  TulkArena a;
  TulkCharacter& t = a.t();
  a.Sequence(T::PoweredCharge, {3, 3, 3, 3, 3, 21, 30});
  t.boostGauge = 1000;
  a.Start(T::PoweredCharge);
  a.Tick(12);
  ASSERT_EQ(t.frame, 4);
  t.attackResult = AttackResult::Guarded;
  a.Tick();
  EXPECT_EQ(t.frame, 6);
  EXPECT_EQ(t.frameTimer, 0);
  a.Tick();
  EXPECT_DOUBLE_EQ(t.vx, 2.5);
}

TEST(TulkSpecials, CallsAndTheSummon) {
  struct Case {
    uint16_t move;
    int32_t state, gauge;
    int16_t object;
    double dx;
    int32_t stateAfter, gaugeAfter, inUseAfter;
  };
  const Case cases[] = {
      {T::CallA, 0, 0, O::Call, 80, 1, 0, 1},
      {T::CallB, 0, 0, O::Call, 160, 1, 0, 1},
      {T::PoweredCall, 0, 0, O::LongCall, 40, 1, 0, 1},
      {T::CallA, 3, 1500, O::Impact2, 80, 3, 500, 0},
      {T::PoweredCall, 3, 600, O::Impact2, 240, 3, 0, 0},
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 6, 3);
    t.x = 200;
    t.summonState = c.state;
    t.summonGauge = c.gauge;
    t.boostGauge = 1000;
    a.Start(c.move);
    a.Tick(9);
    EXPECT_EQ(FindObject(t, c.object), -1);
    a.Tick();  // the first tick of frame 3
    SCOPED_TRACE(testing::Message() << c.move << " state " << c.state);
    const int slot = FindObject(t, c.object);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(t.objectId[slot], 1);
    EXPECT_DOUBLE_EQ(t.objects[slot].x, 200 + c.dx);
    EXPECT_EQ(t.summonState, c.stateAfter);
    EXPECT_EQ(t.summonGauge, c.gaugeAfter);
    EXPECT_EQ(t.summonInUse, c.inUseAfter);
    EXPECT_EQ(t.attackResult, AttackResult::Guarded);
    EXPECT_DOUBLE_EQ(t.boostGauge, c.move == T::PoweredCall && c.state != 3 ? 500 : 1000);
  }

  TulkArena a;
  TulkCharacter& t = a.t();
  a.Frames(T::Summon, 3, 3);
  t.x = 200;
  t.facing = -1;
  a.Start(T::Summon);
  a.Tick();
  const int slot = FindObject(t, O::Companion);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(t.objectId[slot], 1);
  EXPECT_DOUBLE_EQ(t.objects[slot].y, -17);
  EXPECT_EQ(t.objects[slot].facing, -1);
  EXPECT_EQ(t.summonGauge, 10000);
  EXPECT_EQ(t.summonInUse, 1);
  EXPECT_EQ(t.summonState, 0);
  EXPECT_EQ(t.voiceRequest, 5);
}

// The forward normals arm at their first tick, show their picture at
// frame 2; in the empowered mode they take 3500 of the gauge, below 0 too.
TEST(TulkNormals, ForwardNormalsPicturesAndTheirCost) {
  struct Case {
    uint16_t move;
    int16_t picture;
    double dx, dy;
    int32_t gaugeAfter;
  };
  const Case cases[] = {
      {T::ForwardA, O::PictureA, -28, -44, 2000}, {T::ForwardB, O::PictureB, -21, -63, 2000},
      {T::ForwardC, O::PictureC, -5, -61, 2000},   {T::PoweredA, O::PictureA, -28, -44, -1500},
      {T::PoweredC, O::PictureC, -5, -61, -1500},
  };
  for (const Case& c : cases) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 7, 3);
    t.x = 200.7;
    t.summonState = 3;
    t.summonGauge = 2000;
    a.Start(c.move);
    a.Tick();
    EXPECT_EQ(t.hitsRemaining, 1);
    EXPECT_EQ(t.summonGauge, c.gaugeAfter) << c.move;
    a.Tick(5);
    EXPECT_EQ(CountObjects(t, c.picture), 0);
    a.Tick();
    const int slot = FindObject(t, c.picture);
    ASSERT_GE(slot, 0) << c.move;
    EXPECT_DOUBLE_EQ(t.objects[slot].x, 200 + c.dx);
    EXPECT_DOUBLE_EQ(t.objects[slot].y, c.dy);
    EXPECT_EQ(t.objects[slot].drawMode, DrawMode::Additive);
    EXPECT_EQ(t.superMeter, 25);
    EXPECT_EQ(t.voiceRequest, 1);
  }
}

// The result a move keeps across each advance when it connected in the
// frame before: 200-212 forget it only below frame 3 (a frame-1 connect is
// gone in frame 2), 213-215 and 232 at every new frame.
TEST(TulkNormals, AConnectIsForgottenOnTheAdvanceByTheMovesRule) {
  struct Case {
    uint16_t move;
    bool keptInto3;  // a connect in frame 2 survives the advance to 3
  };
  for (const Case c : {Case{T::StandA, true}, Case{T::ForwardB, true}, Case{T::PoweredB, false},
                       Case{T::HopC, false}}) {
    TulkArena a;
    TulkCharacter& t = a.t();
    a.Frames(c.move, 6, 2);
    t.y = c.move == T::HopC ? -80 : 0;
    a.Start(c.move);
    for (uint16_t from = 1; from <= 2; ++from) {
      while (t.frame < from) a.Tick();
      t.attackResult = AttackResult::Guarded;
      while (t.frame == from) a.Tick();
      const bool kept = from == 2 && c.keptInto3;
      EXPECT_EQ(t.attackResult, kept ? AttackResult::Guarded : 0)
          << c.move << " into frame " << from + 1;
    }
  }
}

}  // namespace
