// The shared normal-attack interpreter's columns that pelm does not use,
// and the gauge beside the life bar.
#include <gtest/gtest.h>

#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
using skeleton_fixture::Probe;
namespace M = MoveNumber;
namespace fs = frame_steps;

// A probe whose move 200 is one row of the interpreter.
class RowProbe : public Probe {
 public:
  using Probe::Probe;
  bool ClassMove(MoveTick& t) override {
    if (moveNumber != row.move) return false;
    RunNormalRow(t, row);
    return true;
  }
  NormalRow row;
};

class RowArena : public Arena {
 public:
  explicit RowArena(const NormalRow& row) {
    RowProbe& p = Replace<RowProbe>();
    p.row = row;
    p.row.move = 200;
    Frames(200, 6, 3);
    Frames(M::JumpUp, 4, 3);
    Start(200);
  }
  RowProbe& r() { return *static_cast<RowProbe*>(fighter[0]); }
};

// A row whose class hook counts the extras ticks and sends the first
// advance to frame 4 back to frame 2.
class HookProbe : public RowProbe {
 public:
  using RowProbe::RowProbe;
  void NormalRowHook(MoveTick& t, RowStage stage) override {
    (void)t;
    if (stage == RowStage::Extras) {
      ++extras;
    } else if (frame == 4 && loops++ == 0) {
      frame = 2;
    }
  }
  int extras = 0;
  int loops = 0;
};

TEST(NormalRows, ClassHookRunsEveryTickAndItsFrameDecidesTheEnd) {
  Arena a;
  HookProbe& p = a.Replace<HookProbe>();
  p.row.move = 200;
  a.Frames(200, 4, 3);
  a.Start(200);
  // Frames 0-3, then 2-3 again: the advance to 4 (the frame count) is
  // rewritten once before the end test reads it.
  EXPECT_EQ(a.TicksIn(200), 18);
  EXPECT_EQ(p.extras, 18);
  EXPECT_EQ(p.moveNumber, M::Stand);
}

TEST(NormalRows, DashSlideKeepsTheDashSpeedUntilItIsSpent) {
  NormalRow row;
  row.stop = NormalRow::Stop::DashSlide;
  row.slide = 0.06;
  RowArena a(row);
  a.r().vx = 1.0;
  a.r().dashMomentum = 1;
  a.Tick();
  EXPECT_DOUBLE_EQ(a.r().vx, 0.94);
  a.r().vx = 0.01;
  a.Tick(2);
  EXPECT_EQ(a.r().vx, 0);
  EXPECT_EQ(a.r().dashMomentum, 0);

  RowArena b(row);  // without dash momentum: a standstill
  b.r().vx = 1.0;
  b.Tick();
  EXPECT_EQ(b.r().vx, 0);
}

TEST(NormalRows, JumpCancelRules) {
  struct Case {
    NormalRow::Cancel cancel;
    int32_t result;
    bool jumps;
  };
  const Case cases[] = {
      {NormalRow::Cancel::JumpOnConnect, AttackResult::Guarded, true},
      {NormalRow::Cancel::JumpOnHit, AttackResult::Guarded, false},
      {NormalRow::Cancel::JumpOnHit, AttackResult::Hit, true},
      {NormalRow::Cancel::JumpOnHitOrMore, AttackResult::Hit, true},
      {NormalRow::Cancel::JumpOnHitOrMore, AttackResult::Clashed, true},
      {NormalRow::Cancel::JumpOnHit, AttackResult::Clashed, false},
  };
  for (const Case& c : cases) {
    NormalRow row;
    row.cancel = c.cancel;
    row.reArm = NormalRow::ReArm::Never;
    RowArena a(row);
    a.r().frame = 1;
    a.r().attackResult = c.result;
    a.r().inputY = -1;
    a.Tick();
    EXPECT_EQ(a.r().moveNumber == M::JumpUp, c.jumps) << static_cast<int>(c.cancel) << " "
                                                      << c.result;
  }
}

// The air jump cancel of an air row: the facing form turns toward the
// opponent before forward and back are read from the stick.
TEST(NormalRows, AirJumpCancelTurnsOnlyInItsFacingForm) {
  for (bool facing : {false, true}) {
    NormalRow row;
    row.air = true;
    row.cancel = facing ? NormalRow::Cancel::AirJumpFacing : NormalRow::Cancel::AirJump;
    RowArena a(row);
    a.r().y = -80;
    a.r().frame = 1;
    a.r().attackResult = AttackResult::Hit;
    a.other().x = 100;  // behind
    a.r().inputY = -1;
    a.r().inputX = 1;
    a.Tick();
    EXPECT_EQ(a.r().facing, facing ? -1 : 1);
    EXPECT_EQ(a.r().moveNumber, facing ? M::AirJumpBack : M::AirJumpForward);
    EXPECT_EQ(a.r().airJumpUsed, 1);
  }
}

TEST(NormalRows, HitsAndReArmingRules) {
  struct Case {
    NormalRow::ReArm reArm;
    int16_t hitsLeft;
    int32_t resultAfter;
  };
  const Case cases[] = {
      {NormalRow::ReArm::Always, 0, AttackResult::None},
      {NormalRow::ReArm::Never, 5, AttackResult::Hit},
      {NormalRow::ReArm::WhileHits, 0, AttackResult::Hit},
      {NormalRow::ReArm::WhileHits, 2, AttackResult::None},
      {NormalRow::ReArm::Below, 5, AttackResult::Hit},  // frame 4 is not below 3
  };
  for (const Case& c : cases) {
    NormalRow row;
    row.armFrame = 0;
    row.hits = 5;
    row.reArm = c.reArm;
    RowArena a(row);
    a.Tick();
    EXPECT_EQ(a.r().hitsRemaining, 5);  // armed with five hits
    a.r().frame = 3;
    a.r().frameTimer = 2;
    a.r().hitsRemaining = c.hitsLeft;
    a.r().attackResult = AttackResult::Hit;
    a.Tick();  // the advance to frame 4
    EXPECT_EQ(a.r().attackResult, c.resultAfter) << static_cast<int>(c.reArm);
  }
}

TEST(NormalRows, EffectOnEnteringAFrameOrAtItsFirstTick) {
  for (bool onEnter : {true, false}) {
    NormalRow row;
    row.effect.frame = 2;
    row.effect.onEnter = onEnter;
    row.effect.voice = 4;
    RowArena a(row);
    a.r().voiceRequest = kNoSound;
    a.Tick(6);  // the advance to frame 2 happens in tick 6
    EXPECT_EQ(a.r().voiceRequest, onEnter ? 4 : kNoSound);
    a.Tick();
    EXPECT_EQ(a.r().voiceRequest, 4);
  }
}

// Frames 2 and 3 play four times; a repeat at the animation's end comes
// before the end.
TEST(NormalRows, RepeatedFramesBeforeTheEnd) {
  for (int frames : {6, 4}) {
    NormalRow row;
    row.repeatFrame = 4;
    row.repeatTo = 2;
    row.repeats = 3;
    RowArena a(row);
    a.Frames(200, frames, 3);
    EXPECT_EQ(a.TicksIn(200), 3 * frames + 3 * 2 * 3) << frames;
    EXPECT_EQ(a.r().moveNumber, M::Stand);
  }
}

TEST(NormalRows, StepBrakingFromItsFirstTickAndHitsArmedAtEntry) {
  NormalRow row;
  row.stop = NormalRow::Stop::Frame0Before;
  row.armFrame = 1;
  row.hits = -1;  // the arming frame keeps the entry's hits
  row.entryHits = 2;
  row.stepFrame = 1;
  row.stepVx = 1.5;
  row.stepBrake = 0.02;
  row.stepBrakeFirst = true;
  RowArena a(row);
  a.Tick();
  EXPECT_EQ(a.r().hitsRemaining, 2);
  a.r().hitsRemaining = 1;  // one hit landed
  a.Tick(3);  // the step at frame 1's first tick (tick 4)
  EXPECT_DOUBLE_EQ(a.r().vx, 1.5);
  EXPECT_EQ(a.r().hitsRemaining, 1);
  a.Tick();  // still frame 1: it slows from the next tick on
  EXPECT_DOUBLE_EQ(a.r().vx, 1.48);
  a.r().vx = 0.01;
  a.Tick();
  EXPECT_EQ(a.r().vx, 0);  // never backwards

  row.stepBrakeFirst = false;  // the other form waits for the next frame
  RowArena b(row);
  b.Tick(5);
  EXPECT_DOUBLE_EQ(b.r().vx, 1.5);
}

// A voice at the arming; a repeat before the re-arm rule, which then clears
// the result on the frame it goes back to.
TEST(NormalRows, ArmingVoiceAndRepeatBeforeTheReArm) {
  for (bool before : {true, false}) {
    NormalRow row;
    row.armFrame = 1;
    row.armVoice = 2;
    row.reArmBelow = 3;
    row.repeatFrame = 4;
    row.repeatTo = 2;
    row.repeats = 1;
    row.repeatBeforeReArm = before;
    RowArena a(row);
    a.Frames(200, 4, 1);  // the repeat frame is the frame count: no end while it repeats
    a.r().voiceRequest = kNoSound;
    a.Tick(2);  // 0 -> 1, then the arming on frame 1's first tick
    EXPECT_EQ(a.r().voiceRequest, 2);
    a.Tick();  // 2 -> 3
    a.r().attackResult = AttackResult::Hit;
    a.Tick();  // 3 -> 4, back to 2
    EXPECT_EQ(a.r().frame, 2);
    EXPECT_EQ(a.r().attackResult, before ? AttackResult::None : AttackResult::Hit) << before;
  }
}

TEST(Throws, CatchArmsOnlyInFrameOnesFirstTickAgainstAGroundedOpponent) {
  struct Case {
    uint16_t frame, frameTimer;
    double opponentY;
    int16_t hits;
  };
  const Case cases[] = {{1, 0, 0, 1}, {1, 1, 0, 0}, {0, 0, 0, 0}, {1, 0, -20, 0}};
  for (const Case& c : cases) {
    Arena a;
    a.me().moveNumber = 220;
    a.me().frame = c.frame;
    a.me().frameTimer = c.frameTimer;
    a.other().y = c.opponentY;
    EXPECT_FALSE(a.me().ThrowCatch(221, M::Grabbed));
    EXPECT_EQ(a.me().hitsRemaining, c.hits) << c.frame << " " << c.frameTimer << " " << c.opponentY;
  }
  Arena a;
  a.me().moveNumber = 220;
  a.me().frame = 1;
  a.me().frameTimer = 3;
  a.me().attackResult = AttackResult::Hit;
  a.me().vx = 1;
  a.me().cornerPushback = 2;
  a.other().vx = -2;
  a.other().vy = 2;
  a.other().ay = 0.1;
  a.other().moveNumber = 51;
  a.other().frame = 2;
  EXPECT_TRUE(a.me().ThrowCatch(221, M::Grabbed));
  EXPECT_EQ(a.me().moveNumber, 221);
  EXPECT_EQ(a.me().frame, 0);
  EXPECT_EQ(a.me().attackResult, AttackResult::None);
  EXPECT_EQ(a.me().vx, 0);
  EXPECT_EQ(a.me().cornerPushback, 0);
  EXPECT_EQ(a.other().moveNumber, M::Grabbed);
  EXPECT_EQ(a.other().frame, 0);
  EXPECT_EQ(a.other().vx, 0);
  EXPECT_EQ(a.other().vy, 0);
  EXPECT_EQ(a.other().ay, 0);
}

TEST(NormalRows, ExitIntoAnyMoveAtAFrame) {
  for (bool faces : {false, true}) {
    NormalRow row;
    row.exit = NormalRow::Exit::Move;
    row.exitMove = M::JumpUp;
    row.exitFrame = 3;
    row.exitFaces = faces;
    RowArena a(row);
    a.r().facing = -1;  // the opponent stands to the right
    a.r().frame = 5;
    a.r().frameTimer = 2;
    a.r().moveVar0 = 7;
    a.Tick();
    EXPECT_EQ(a.r().moveNumber, M::JumpUp);
    EXPECT_EQ(a.r().frame, 3);
    EXPECT_EQ(a.r().frameTimer, 0);
    EXPECT_EQ(a.r().moveVar0, 0) << "the move state is reset";
    EXPECT_EQ(a.r().facing, faces ? 1 : -1);
  }
}

// The crouching end turns to the opponent whatever the stick; the one that
// does not turn keeps its facing.
TEST(NormalRows, CrouchingEndTurnsOrNot) {
  for (bool turns : {true, false}) {
    NormalRow row;
    row.exit = turns ? NormalRow::Exit::Move : NormalRow::Exit::CrouchNoTurn;
    row.exitMove = M::Crouch;
    row.exitFaces = true;
    RowArena a(row);
    a.other().x = 100;  // behind
    a.TicksIn(200);
    EXPECT_EQ(a.r().moveNumber, M::Crouch);
    EXPECT_EQ(a.r().facing, turns ? -1 : 1);
  }
}

TEST(NormalRows, EffectColumnCanSpawnAnObject) {
  NormalRow row;
  row.effect = {.frame = 2, .onEnter = true, .type = 413, .dx = 34, .dy = -31, .mode = 2,
                .layer = 1, .voice = 0, .object = true};
  RowArena a(row);
  RowProbe& f = a.r();
  f.x = 200.7;
  f.facing = -1;
  a.Tick(6);
  const CharacterObject& o = f.objects[0];
  ASSERT_EQ(f.objectActive[0], 1);
  EXPECT_EQ(o.moveNumber, 413);
  EXPECT_EQ(o.x, 200 - 34);
  EXPECT_EQ(o.y, -31);
  EXPECT_EQ(o.facing, -1);
  EXPECT_EQ(o.drawMode, 2);
  EXPECT_EQ(o.layer, 1);
  EXPECT_EQ(f.objectId[0], 0);
  EXPECT_EQ(f.voiceRequest, 0);
}

TEST(Throws, CatchInALaterFrameArmsAndCatchesOnlyThere) {
  struct Case {
    uint16_t frame;
    int32_t result;
    int16_t hits;
    bool caught;
  };
  const Case cases[] = {{1, AttackResult::Hit, 0, false}, {2, AttackResult::None, 1, false},
                        {2, AttackResult::Hit, 1, true}};
  for (const Case& c : cases) {
    Arena a;
    a.me().moveNumber = 220;
    a.me().frame = c.frame;
    a.me().attackResult = c.result;
    EXPECT_EQ(a.me().ThrowCatch(221, M::Grabbed, 2), c.caught) << c.frame;
    if (!c.caught) {
      EXPECT_EQ(a.me().hitsRemaining, c.hits) << c.frame;
    }
    EXPECT_EQ(a.other().moveNumber, c.caught ? M::Grabbed : 0) << c.frame;
  }
}

// A boosted start pays by the gauge's state and flashes effect 33 with
// sound 11 at its offset along facing.
TEST(AttackHelpers, BoostStartPaysAndFlashesAtItsOffset) {
  for (uint8_t active : {uint8_t{0}, uint8_t{1}}) {
    Arena a;
    // The pool takes only the effect types its table holds.
    a.game->effectSequences = new SequenceEntry[40];
    a.game->effectSequenceCount = 40;
    CommonFighter& f = a.f();
    f.x = 100.7;
    f.y = -10.2;
    f.facing = -1;
    f.boostGauge = 800;
    f.boostActive = active;
    MoveTick t;
    f.InitSpawnRecord(&t.spawn);
    const int16_t slot = a.game->effectNext;
    f.BoostStart(t, 20, -50);
    EXPECT_EQ(f.boostGauge, active ? 550 : 300);
    const EffectObject& e = a.game->effects[slot];
    EXPECT_EQ(e.sequence, 33);
    EXPECT_EQ(e.sound, 11);
    EXPECT_EQ(e.x, 80);  // trunc 100.7 - 20
    EXPECT_EQ(e.y, -60);
    EXPECT_EQ(e.drawMode, DrawMode::Additive);
    EXPECT_EQ(e.layer, 1);
  }
}

TEST(Gauge, PieceBesideEachLifeBarShowsItsShareFromTheInside) {
  for (int8_t side : {int8_t{0}, int8_t{1}}) {
    Arena a;
    CommonFighter& f = *static_cast<CommonFighter*>(a.fighter[side]);
    f.lastSprite = 0;
    f.sprites = std::make_unique<SurfacePtr[]>(1);
    f.sprites[0] = Surface::Create(20, 4);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 20; ++x) f.sprites[0]->Row(y)[x] = static_cast<uint8_t>(100 + x);
    }
    f.transparentIndex = 0;
    a.Sequence(46, {1}, side);
    SpriteFrame& sf = f.sequenceTable[46].frames[0];
    sf.anchorX = 2;
    sf.anchorY = 3;
    sf.width = 20;
    sf.height = 4;
    Surface* back = a.graphics.BackBuffer();
    ASSERT_NE(back, nullptr);
    a.graphics.FillRect(MakeRect(0, 0, 320, 240), 0);
    f.DrawGaugePiece(46, 500, 1000);  // half: 10 columns
    const int left = side == 0 ? 10 - 2 : 310 + 2 - 10;
    for (int x = 0; x < 320; ++x) {
      const bool inside = x >= left && x < left + 10;
      EXPECT_EQ(back->Row(43)[x] != 0, inside) << int{side} << " column " << x;
    }
    EXPECT_EQ(back->Row(43)[left], 100);  // the picture's own left columns on both sides
    EXPECT_EQ(back->Row(42)[left], 0);
    EXPECT_EQ(back->Row(46)[left], 100);
  }
}

// The crouching C's opening: a carried dash slides out only before frame 3,
// the hit is armed at frame 1, and frame 3 pays its meter once even when the
// frame comes round again.
class SlideProbe : public Probe {
 public:
  using Probe::Probe;
  bool ClassMove(MoveTick& t) override {
    if (CrouchSlideOpening()) ++openings;
    if (fs::Step(*this, t) == fs::Stepped::End) frame = 3;
    return true;
  }
  int openings = 0;
};

TEST(CrouchSlideOpening, SlidesBeforeFrameThreeArmsAtOneAndPaysOnce) {
  Arena a;
  SlideProbe& p = a.Replace<SlideProbe>();
  a.Frames(206, 5, 2);
  a.Start(206);
  p.dashMomentum = 1;
  p.vx = 1.0;
  a.Tick();
  EXPECT_DOUBLE_EQ(p.vx, 0.97);
  EXPECT_EQ(p.hitsRemaining, 0);
  a.Tick(2);
  EXPECT_EQ(p.hitsRemaining, 1) << "armed at frame 1";
  a.Tick(3);
  ASSERT_EQ(p.frame, 3);
  EXPECT_NEAR(p.vx, 0.82, 1e-12);
  a.Tick();
  EXPECT_NEAR(p.vx, 0.82, 1e-12) << "from frame 3 the speed stays";
  EXPECT_EQ(p.dashMomentum, 0);
  EXPECT_EQ(p.superMeter, 25);
  EXPECT_EQ(p.soundRequest, 20);
  a.Tick(12);  // frames 3-4 again and again
  EXPECT_EQ(p.openings, 1);
  EXPECT_EQ(p.superMeter, 25);

  Arena b;
  SlideProbe& q = b.Replace<SlideProbe>();
  b.Frames(206, 5, 2);
  b.Start(206);
  q.vx = 1.0;
  q.vy = 1.0;
  b.Tick();
  EXPECT_EQ(q.vx, 0) << "without dash momentum it stands";
  EXPECT_EQ(q.vy, 0);
}

// A slide row is a ground normal of the interpreter with the dash slide.
TEST(NormalRows, SlideRowSlidesOutTheDashAndArmsAtItsFrame) {
  NormalRow row = SlideRow(200, 0.06, NormalRow::Cancel::JumpOnConnect, 2, 5, 21,
                           NormalRow::Exit::Stand);
  RowArena a(row);
  RowProbe& p = a.r();
  p.dashMomentum = 1;
  p.vx = 1.0;
  a.Tick();
  EXPECT_DOUBLE_EQ(p.vx, 0.94);
  a.Tick(5);
  ASSERT_EQ(p.frame, 2);
  a.Tick();
  EXPECT_EQ(p.superMeter, 5);
  EXPECT_EQ(p.hitsRemaining, 1);
  p.attackResult = AttackResult::Guarded;
  p.inputY = -1;
  a.Tick();
  EXPECT_EQ(p.moveNumber, M::JumpUp) << "the jump cancel on a connect";
}

}  // namespace

namespace {

// A probe whose move 200 spawns object 400 at (20, -30) from itself.
class OffsetProbe : public Probe {
 public:
  using Probe::Probe;
  bool ClassMove(MoveTick& t) override {
    if (moveNumber != 200) return false;
    ObjectOff(t, 400, 20, -30, DrawMode::Additive, 1);
    return true;
  }
};

// The offset runs along facing from the truncated position.
TEST(Spawns, ObjectAtAnOffsetAlongFacingFromTheTruncatedFighter) {
  for (const int8_t dir : {int8_t{1}, int8_t{-1}}) {
    Arena a;
    OffsetProbe& p = a.Replace<OffsetProbe>();
    a.Frames(200, 2, 9);
    p.x = 200.7;
    p.y = -10.6;
    p.facing = dir;
    a.Start(200);
    const int slot = p.objectNext;
    a.Tick();
    ASSERT_TRUE(p.objectActive[slot]);
    const CharacterObject& o = p.objects[slot];
    EXPECT_EQ(o.moveNumber, 400);
    EXPECT_DOUBLE_EQ(o.x, 200 + 20 * dir);
    EXPECT_DOUBLE_EQ(o.y, -10 - 30);
    EXPECT_EQ(o.facing, dir);
    EXPECT_EQ(o.drawMode, DrawMode::Additive);
  }
}

}  // namespace
