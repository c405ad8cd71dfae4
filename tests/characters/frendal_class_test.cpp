// frendal on animations built in code: its forms of the shared moves, its
// hovering dashes, the recognizer and computer opponent it shares with
// gorvane, its move selection, and every move and object on animations of
// one frame.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "characters/frendal/frendal.h"
#include "characters/gorvane/gorvane.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/gorvane_shared.h"
#include "tests/characters/history_typing.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using history_typing::ScanCase;
using skeleton_fixture::Arena;
namespace M = MoveNumber;
namespace Fm = FrendalMove;
namespace O = FrendalObject;

// Side 0 as a frendal at x 200 facing the opponent at 400, with every move
// it plays here six frames of five ticks.
FrendalCharacter& Frendal(Arena& a) {
  FrendalCharacter& f = a.Replace<FrendalCharacter>();
  for (uint16_t m = 0; m < 200; ++m) a.Frames(m, 6, 5);
  a.Frames(M::Down, 2, 200);
  return f;
}

// --- the shared moves in frendal's forms ---

TEST(FrendalMovement, FirstTicksAndTakeOffs) {
  struct Case {
    const char* name;
    uint16_t move;
    double y, vx0, vy0, ay0;
    int ticks;
    uint16_t after;
    double vx, vy, ay;
  };
  const Case cases[] = {
      // ground jumps: turned and still through frames 0-1, up in frame 2
      {"jump before take-off", M::JumpForward, 0, 2, 0, 0, 10, M::JumpForward, 0, 0, 0},
      {"jump up", M::JumpUp, 0, 0, 0, 0, 11, M::JumpUp, 0, -3.0 + 0.048, 0.048},
      {"jump forward", M::JumpForward, 0, 0, 0, 0, 11, M::JumpForward, 0.9, -3.0 + 0.048,
       0.048},
      {"jump back", M::JumpBack, 0, 0, 0, 0, 11, M::JumpBack, -0.9, -3.0 + 0.048, 0.048},
      // air jumps: up on their first tick, gravity included
      {"air jump up", M::AirJumpUp, -100, 1, 1, 0, 1, M::AirJumpUp, 0, -3.0 + 0.048, 0.048},
      {"air jump forward", M::AirJumpForward, -100, 0, 1, 0, 1, M::AirJumpForward, 0.9,
       -3.0 + 0.048, 0.048},
      {"air jump back", M::AirJumpBack, -100, 0, 1, 0, 1, M::AirJumpBack, -0.9, -3.0 + 0.048,
       0.048},
      // Fall's touch-down stops everything and lands
      {"fall touch-down", M::Fall, -0.5, 1, 1, 0.05, 1, M::Land, 0, 0, 0},
      {"drop-in drift", M::ResultDropIn, -240, 0, 0, 0, 1, M::ResultDropIn, 0.3, 0.035, 0.035},
      {"walk forward", M::WalkForward, 0, 0, 0, 0, 1, M::WalkForward, 0.8, 0, 0},
      {"walk back", M::WalkBack, 0, 0, 0, 0, 1, M::WalkBack, -0.8, 0, 0},
      // held poses the thrower places, and 178, which frendal never stops in
      {"grabbed untouched", M::Grabbed, -20, 1.5, -0.5, 0, 3, M::Grabbed, 1.5, -0.5, 0},
      {"103 untouched", M::HeldPose103, 0, 1.5, 0, 0, 3, M::HeldPose103, 1.5, 0, 0},
      {"other held poses stop", 104, 0, 1.5, 0, 0, 1, 104, 0, 0, 0},
      {"178 is a plain pose", M::DashStop, 0, 1.5, 0, 0, 40, M::DashStop, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Arena a;
    FrendalCharacter& f = Frendal(a);
    f.y = c.y;
    f.vx = c.vx0;
    f.vy = c.vy0;
    f.ay = c.ay0;
    a.Start(c.move);
    a.Tick(c.ticks);
    EXPECT_EQ(f.moveNumber, c.after) << c.name;
    EXPECT_DOUBLE_EQ(f.vx, c.vx) << c.name;
    EXPECT_DOUBLE_EQ(f.vy, c.vy) << c.name;
    EXPECT_DOUBLE_EQ(f.ay, c.ay) << c.name;
  }
}

TEST(FrendalMovement, WalkVoiceFallTurnAndHeldFrame) {
  Arena a;
  FrendalCharacter& f = Frendal(a);
  a.Start(M::WalkForward);
  std::vector<int> voiced;
  for (int i = 0; i < 60; ++i) {
    f.voiceRequest = kNoSound;
    a.Tick();
    if (f.voiceRequest == 0) voiced.push_back(i);
  }
  // Six frames of five ticks: frame 2 starts at tick 10 of each 30-tick
  // loop, and there is no frame 6.
  EXPECT_EQ(voiced, (std::vector<int>{10, 40}));

  // Fall lands without turning, Land turns.
  Arena b;
  FrendalCharacter& g = Frendal(b);
  g.facing = -1;
  g.y = -0.5;
  g.vy = 1;
  b.Start(M::Fall);
  b.Tick();
  EXPECT_EQ(g.moveNumber, M::Land);
  EXPECT_EQ(g.soundRequest, 9);
  EXPECT_EQ(g.facing, -1);
  b.Tick();
  EXPECT_EQ(g.facing, 1);

  // The grabbed pose keeps the frame the thrower gave it.
  Arena c;
  FrendalCharacter& h = Frendal(c);
  c.Start(M::Grabbed);
  h.frame = 3;
  h.frameTimer = 4;
  c.Tick(20);
  EXPECT_EQ(h.frame, 3);
  EXPECT_EQ(h.frameTimer, 4);
}

TEST(FrendalMovement, JumpLandsOnlyAfterFrame2AndDownWakesOnIts100thTick) {
  for (int duration : {80, 20}) {
    Arena a;
    FrendalCharacter& f = Frendal(a);
    a.Frames(M::JumpUp, 4, duration);
    a.Start(M::JumpUp);
    a.TicksIn(M::JumpUp);
    // 125 ticks in the air: long frames land in frame 3, short ones fall on.
    EXPECT_EQ(f.moveNumber, duration == 80 ? M::Land : M::Fall) << duration;
  }
  for (int32_t life : {1, 0}) {
    Arena a;
    FrendalCharacter& f = Frendal(a);
    f.life = life;
    a.Start(M::Down);
    EXPECT_EQ(a.TicksIn(M::Down), life > 0 ? 100 : 400) << life;
    EXPECT_EQ(f.moveNumber, M::GetUp);
  }
}

// --- the hovering dashes ---

// Frames 0-2 of nine ticks, then two of fifteen, as the sample data has them.
void DashFrames(Arena& a, uint16_t move) { a.Sequence(move, {9, 9, 9, 15, 15}); }

TEST(FrendalDashes, TakeOffAtTick28AndTheirLimits) {
  struct Case {
    uint16_t move;
    int8_t stick;  // facing +1
    int ticks;
    double fallVx;
  };
  const Case cases[] = {{M::Dash, 1, 120, 0.5}, {M::Dash, 0, 39, 0.5},
                        {M::BackDash, -1, 120, -0.5}, {M::BackDash, 0, 19, -0.5}};
  for (const Case& c : cases) {
    Arena a;
    FrendalCharacter& f = Frendal(a);
    DashFrames(a, c.move);
    f.inputX = c.stick;
    f.ay = 0.2;  // left over: the first tick clears it
    a.Start(c.move);
    if (c.ticks > 28) {
      a.Tick(27);
      EXPECT_EQ(f.y, 0);
      EXPECT_EQ(f.ay, 0);
      a.Tick();
      EXPECT_EQ(f.soundRequest, 17);
      EXPECT_DOUBLE_EQ(f.vx, c.move == M::Dash ? 1.8 : -1.8);
      EXPECT_DOUBLE_EQ(f.vy, -1.3 + 0.01);
      EXPECT_EQ(a.TicksIn(c.move) + 28, c.ticks) << c.move << " " << int{c.stick};
    } else {
      // Released before the take-off: it falls where it stands.
      EXPECT_EQ(a.TicksIn(c.move), c.ticks) << c.move << " " << int{c.stick};
      EXPECT_EQ(f.y, 0);
    }
    EXPECT_EQ(f.moveNumber, M::Fall);
    EXPECT_DOUBLE_EQ(f.vx, c.fallVx);
    EXPECT_DOUBLE_EQ(f.ay, 0.03);
  }
}

TEST(FrendalDashes, SparklesFromFrame1AndNoTakeOffInTheAir) {
  Arena a;
  FrendalCharacter& f = Frendal(a);
  DashFrames(a, M::Dash);
  f.inputX = 1;
  f.y = -10;  // a dash begun off the ground hovers where it is
  a.Start(M::Dash);
  int sparkles = 0;
  for (int i = 0; i < 100; ++i) {
    const bool frameStart = f.frameTimer == 0;
    const uint16_t frame = f.frame;
    const int16_t before = f.objectNext;
    a.Tick();
    f.UpdatePosition();
    if (f.objectNext != before) {
      ++sparkles;
      EXPECT_TRUE(frameStart && frame >= 1) << "tick " << i;
    }
  }
  EXPECT_GT(sparkles, 0);
  EXPECT_EQ(f.vx, 0);
  EXPECT_EQ(f.vy, 0);
}

TEST(FrendalDashes, AirDashCrossingOverKeepsItsScreenDirection) {
  Arena a;
  FrendalCharacter& f = Frendal(a);
  f.x = 380;
  f.y = -150;
  a.Start(M::AirDash);
  a.TicksIn(M::AirDash);  // released: 50 ticks at 1.8, past the opponent at 400
  EXPECT_EQ(f.moveNumber, M::Fall);
  EXPECT_EQ(f.facing, -1);
  EXPECT_DOUBLE_EQ(f.vx, -1.3);
  const double x = f.x;
  a.Tick(5);
  EXPECT_GT(f.x, x);
}

TEST(FrendalDashes, AirBoostCancelHangsEightRunsAndFallsWithItsSpeed) {
  Arena a;
  FrendalCharacter& f = Frendal(a);
  a.Frames(M::AirBoostCancel, 4, 3);
  f.y = -100;
  f.vx = 0.5;
  f.vy = -1.234;
  f.boostGauge = 1000;
  f.boostActive = 1;
  f.proration = 10000;
  a.Start(M::AirBoostCancel);
  a.Tick();
  EXPECT_EQ(f.soundRequest, 18);
  EXPECT_EQ(f.opponentFreeze, 90);
  EXPECT_DOUBLE_EQ(f.proration, 15000);
  EXPECT_EQ(f.boostGauge, 0);
  // One run of 12 ticks, then seven runs of the last two frames (6 ticks).
  EXPECT_EQ(a.TicksIn(M::AirBoostCancel) + 1, 12 + 7 * 6);
  EXPECT_EQ(f.moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(f.vy, -1.23);
  EXPECT_DOUBLE_EQ(f.ay, 0.035);
}

// --- the trap's rules, one object at (300, -80) ---

TEST(FrendalTrap, TriggerBoxWithdrawalAndFreeze) {
  struct Case {
    const char* name;
    double oppX, oppY;
    uint16_t ownerMove;
    uint16_t ownerFrame;
    int32_t result;  // the trap's attackResult before the tick
    int16_t frame;  // the trap's frame before the tick
    int ticks;
    bool alive;
    int16_t frameAfter;
    int16_t oppHitstop;
  };
  const Case cases[] = {
      {"49.9 px away at its height", 349.9, -80, M::Stand, 0, 0, 0, 1, true, 1, 0},
      {"50 px away", 350, -80, M::Stand, 0, 0, 0, 1, true, 0, 0},
      {"standing below it", 300, 0, M::Stand, 0, 0, 0, 1, true, 0, 0},
      {"feet 30 px up", 300, -30, M::Stand, 0, 0, 0, 1, true, 0, 0},
      {"feet 31 px up", 300, -31, M::Stand, 0, 0, 0, 1, true, 1, 0},
      {"feet 129 px up", 300, -129, M::Stand, 0, 0, 0, 1, true, 1, 0},
      {"frame 0 runs out", 500, 0, M::Stand, 0, 0, 0, 300, false, 0, 0},
      {"a new trap A", 500, 0, Fm::TrapA, 0, 0, 0, 1, false, 0, 0},
      {"trap A past its frame 0", 500, 0, Fm::TrapA, 1, 0, 0, 1, true, 0, 0},
      {"a new trap B withdraws none", 500, 0, Fm::TrapB, 0, 0, 0, 1, true, 0, 0},
      {"lost a clash", 500, 0, M::Stand, 0, AttackResult::Clashed, 0, 1, false, 0, 0},
      {"struck by an attack", 500, 0, M::Stand, 0, AttackResult::HitObject, 0, 1, false, 0, 0},
      {"struck once striking", 500, 0, M::Stand, 0, AttackResult::HitObject, 1, 1, true, 1, 0},
      {"a hit freezes both", 500, 0, M::Stand, 0, AttackResult::Hit, 1, 1, true, 1, 60},
      {"a hit in the withdrawal tick", 500, 0, Fm::TrapA, 0, AttackResult::Hit, 0, 1, false, 0,
       60},
  };
  for (const Case& c : cases) {
    Arena a;
    FrendalCharacter& f = a.Replace<FrendalCharacter>();
    a.Sequence(O::Trap, {300, 9, 9, 9});
    SpawnRecord r;
    f.InitSpawnRecord(&r);
    r.moveNumber = O::Trap;
    r.x = 300;
    r.y = -80;
    r.layer = 1;
    const int slot = f.objectNext;
    f.SpawnObject(&r);
    CharacterObject& t = f.objects[slot];
    f.UpdateObjects();  // the set-up: one hit to deal
    ASSERT_EQ(t.hitsRemaining, 1) << c.name;
    t.frameTimer = 0;
    t.frame = c.frame;
    t.attackResult = c.result;
    f.moveNumber = c.ownerMove;
    f.frame = c.ownerFrame;
    a.other().x = c.oppX;
    a.other().y = c.oppY;
    for (int i = 0; i < c.ticks; ++i) f.UpdateObjects();
    EXPECT_EQ(f.objectActive[slot] != 0, c.alive) << c.name;
    EXPECT_EQ(a.other().hitstop, c.oppHitstop) << c.name;
    if (c.alive) {
      EXPECT_EQ(t.frame, c.frameAfter) << c.name;
      EXPECT_EQ(t.hitstop, c.oppHitstop) << c.name;
    }
  }
}

TEST(FrendalTrap, FreezesOnceAndStandsAtTheUntruncatedPoint) {
  Arena a;
  FrendalCharacter& f = Frendal(a);
  a.Sequence(Fm::TrapA, {2, 2, 2, 2, 2});
  a.Sequence(O::Trap, {300, 9, 9, 9});
  f.x = 200.75;
  f.superMeter = 100;
  a.Start(Fm::TrapA);
  a.Tick(7);  // the first tick of frame 3
  EXPECT_EQ(f.superMeter, 115);
  int slot = -1;
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == O::Trap) slot = i;
  }
  ASSERT_GE(slot, 0);
  CharacterObject& t = f.objects[slot];
  EXPECT_EQ(t.x, 200.75);
  EXPECT_EQ(t.y, -80);
  a.TicksIn(Fm::TrapA);
  EXPECT_EQ(f.moveNumber, M::Stand);
  f.UpdateObjects();
  t.frame = 1;
  t.attackResult = AttackResult::Hit;
  f.UpdateObjects();
  EXPECT_EQ(a.other().hitstop, 60);
  a.other().hitstop = 0;
  t.hitstop = 0;
  t.attackResult = AttackResult::Hit;
  f.UpdateObjects();
  EXPECT_EQ(a.other().hitstop, 0) << "the freeze comes once";
}

// --- recognition and the computer opponent: gorvane's ---

class FrendalScans : public ::testing::TestWithParam<ScanCase> {};

TEST_P(FrendalScans, GiveGorvanesCodes) {
  Arena a;
  FrendalCharacter& f = a.Replace<FrendalCharacter>();
  const ScanCase& c = GetParam();
  EXPECT_EQ(history_typing::CommandFor(
                f, c, [](CharacterBase& x) { x.RecognizeCommand(); }),
            c.expected)
      << c.history;
}

INSTANTIATE_TEST_SUITE_P(GorvanesTable, FrendalScans,
                         ::testing::ValuesIn(gorvane_shared::kScanCases));

TEST(FrendalCpu, MakesGorvanesDrawsAndWrites) {
  std::mt19937 rng(11);
  for (int i = 0; i < 1500; ++i) {
    Arena a;
    Arena b;
    FrendalCharacter& fr = a.Replace<FrendalCharacter>();
    GorvaneCharacter& g = b.Replace<GorvaneCharacter>();
    std::mt19937 copy = rng;
    gorvane_shared::Scatter(rng, fr, a.other());
    gorvane_shared::Scatter(copy, g, b.other());
    const uint32_t seed = gorvane_shared::kSeed + static_cast<uint32_t>(i);
    ASSERT_TRUE(gorvane_shared::Think(fr, true, seed) == gorvane_shared::Think(g, true, seed))
        << "state " << i;
  }
}

// --- selection ---

using skeleton_fixture::MakeCancellable;

TEST(FrendalSelection, CommandsAndButtonsToMoves) {
  constexpr uint8_t kA = 1, kB = 2, kC = 4;
  struct Case {
    const char* name;
    int16_t command;
    uint8_t buttons;
    int8_t stickY;
    double y;
    double gap;  // opponent x - frendal x
    double boost;
    uint16_t from;
    int32_t result;
    uint16_t expected;
  };
  const Case cases[] = {
      {"C trap at 499", 32, 0, 0, 0, 200, 499, M::Stand, 0, Fm::TrapB},
      {"C trap at 500", 32, 0, 0, 0, 200, 500, M::Stand, 0, Fm::TrapBoost},
      {"B trap", 31, 0, 0, 0, 200, 0, M::Stand, 0, Fm::TrapB},
      {"A trap", 30, 0, 0, 0, 200, 0, M::Stand, 0, Fm::TrapA},
      {"D trap is nothing", 33, 0, 0, 0, 200, 0, M::Stand, 0, M::Stand},
      {"a trap in the air falls to the buttons", 30, kA, 0, -50, 200, 0, M::Fall, 0, Fm::AirA},
      {"a trap out of a connected normal", 31, 0, 0, 0, 200, 0, Fm::StandA, 3, Fm::TrapB},
      {"not out of a whiffed one", 31, 0, 0, 0, 200, 0, Fm::StandA, 0, Fm::StandA},
      {"nor out of a countered one", 31, 0, 0, 0, 200, 0, Fm::StandA, 6, Fm::StandA},
      {"gorvane's supers start nothing", 102, 0, 0, 0, 200, 0, M::Stand, 0, M::Stand},
      {"quarter circle forward is nothing, A still counts", 10, kA, 0, 0, 200, 0, M::Stand, 0,
       Fm::StandA},
      {"boost cancel of a hit", 52, 0, 0, 0, 200, 500, Fm::StandA, 3, M::BoostCancel},
      {"boost cancel needs 500", 52, 0, 0, 0, 200, 499, Fm::StandA, 3, Fm::StandA},
      {"air boost cancel", 52, 0, 0, -40, 200, 500, Fm::AirA, 2, M::AirBoostCancel},
      {"no boost cancel of a counter", 52, 0, 0, 0, 200, 1000, Fm::StandA, 6, Fm::StandA},
      {"air dash toward at 30 px", 1, 0, 0, -30, 200, 0, M::Fall, 0, M::Fall},
      {"air dash toward at 31 px", 1, 0, 0, -31, 200, 0, M::Fall, 0, M::AirDash},
      {"air back dash low", 0, 0, 0, -5, 200, 0, M::Fall, 0, M::AirBackDash},
      {"no air dash out of 170", 0, 0, 0, -80, 200, 0, M::JustGuardAir, 0, M::JustGuardAir},
      {"dash toward", 1, 0, 0, 0, 200, 0, M::Stand, 0, M::Dash},
      {"dash away", 0, 0, 0, 0, 200, 0, M::Stand, 0, M::BackDash},
      {"air jump", 6, 0, 0, -80, 200, 0, M::Fall, 0, M::AirJumpUp},
      {"B close at 69.9", 99, kB, 0, 0, 69.9, 0, M::Stand, 0, Fm::CloseStandB},
      {"B far at 70", 99, kB, 0, 0, 70, 0, M::Stand, 0, Fm::FarStandB},
      {"B far at -70", 99, kB, 0, 0, -70, 0, M::Stand, 0, Fm::FarStandB},
      {"B close at -69.9", 99, kB, 0, 0, -69.9, 0, M::Stand, 0, Fm::CloseStandB},
      {"C close is no throw", 99, kC, 0, 0, 10, 0, M::Stand, 0, Fm::StandC},
      {"down C", 99, kC, 1, 0, 200, 0, M::Stand, 0, Fm::CrouchC},
      {"air A", 99, kA, 0, -50, 200, 0, M::Fall, 0, Fm::AirA},
      {"air B", 99, kB, 0, -50, 200, 0, M::Fall, 0, Fm::AirB},
      {"air C starts nothing", 99, kC, 0, -50, 200, 0, M::Fall, 0, M::Fall},
  };
  for (const Case& c : cases) {
    Arena a;
    FrendalCharacter& f = a.Replace<FrendalCharacter>();
    MakeCancellable(f, c.from);
    a.other().x = f.x + c.gap;
    f.moveNumber = c.from;
    f.attackResult = c.result;
    f.command = c.command;
    f.buttonPressed[0] = (c.buttons & kA) != 0;
    f.buttonPressed[1] = (c.buttons & kB) != 0;
    f.buttonPressed[2] = (c.buttons & kC) != 0;
    f.inputY = c.stickY;
    f.y = c.y;
    f.boostGauge = c.boost;
    f.StartMoveFromInput();
    EXPECT_EQ(f.moveNumber, c.expected) << c.name;
  }
}

TEST(FrendalSelection, AFailedAirAEndsTheCallAndDashesCount) {
  // Air A refused by its level: the B of the same tick is not tried.
  Arena a;
  FrendalCharacter& f = a.Replace<FrendalCharacter>();
  MakeCancellable(f, M::Fall);
  f.patternTable[M::Fall].cancelLevel = 5;
  f.patternTable[Fm::AirB].level = 5;
  f.moveNumber = M::Fall;
  f.y = -50;
  f.command = 99;
  f.buttonPressed[0] = f.buttonPressed[1] = 1;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, M::Fall);
  f.buttonPressed[0] = 0;
  f.StartMoveFromInput();
  EXPECT_EQ(f.moveNumber, Fm::AirB);

  // A ground dash adds to the momentum; after an air dash no air jump.
  Arena b;
  FrendalCharacter& g = b.Replace<FrendalCharacter>();
  MakeCancellable(g, M::Stand);
  g.command = 1;
  g.StartMoveFromInput();
  EXPECT_EQ(g.moveNumber, M::Dash);
  EXPECT_EQ(g.dashMomentum, 1);
  MakeCancellable(g, M::AirDash);
  g.moveNumber = M::Fall;
  MakeCancellable(g, M::Fall);
  g.y = -80;
  g.StartMoveFromInput();
  ASSERT_EQ(g.moveNumber, M::AirDash);
  EXPECT_EQ(g.airJumpUsed, 1);
  g.command = 6;
  g.StartMoveFromInput();
  EXPECT_EQ(g.moveNumber, M::AirDash);
}

// --- the class frame ---

TEST(FrendalClass, CompanionInSlot0AtEveryMatchAndAFreshFighterMatchesAReset) {
  Arena a;
  FrendalCharacter& f = a.Replace<FrendalCharacter>();
  for (int match = 0; match < 2; ++match) {
    f.x = 100;
    f.ResetForMatch();
    ASSERT_TRUE(f.objectActive[0]);
    const CharacterObject& c = f.objects[0];
    EXPECT_EQ(c.moveNumber, O::Companion);
    EXPECT_EQ(f.objectId[0], 1);
    EXPECT_EQ(c.x, 320.0);
    EXPECT_EQ(c.y, -320.0);
    EXPECT_EQ(c.facing, f.facing);
    EXPECT_EQ(c.layer, 1);
    EXPECT_EQ(c.drawShadow, 1);
    int live = 0;
    for (int i = 0; i < kObjectSlots; ++i) live += f.objectActive[i] != 0;
    EXPECT_EQ(live, 1);
    f.objectVarA[7] = 3;  // left over from the match
  }
  EXPECT_EQ(f.objectVarA[7], 3);
  f.ResetForMatch();
  EXPECT_EQ(f.objectVarA[7], 0);
  EXPECT_EQ(f.bodyPointX[0], -13);
  EXPECT_EQ(f.bodyPointY[0], -60);
  EXPECT_EQ(f.bodyPointX[4], 27);
  EXPECT_EQ(f.bodyPointY[4], -25);
  EXPECT_NE(dynamic_cast<FrendalCharacter*>(f.CreateFresh().get()), nullptr);
  // Against character 1 the dedicated picture is that of its last entry: 14.
  int last = -1;
  for (int i = 0; i < 20; ++i) {
    if (f.winQuoteOpponents[i] == 1) last = i;
  }
  EXPECT_EQ(10 + last, 14);
}

// Every move and object on animations of no frame, one frame or two, with
// commands, sticks and buttons stirred in turn so that cancels, jumps out of
// moves and traps all happen: the repeats of the last two frames and the
// trap's frame rules stay inside the sequences (run under the sanitizers in
// CI) and nothing steps below frame 0 into a huge one.
constexpr int16_t kCommands[] = {99, 52, 32, 31, 30, 6, 1, 0, 10, 102};

TEST(FrendalClass, ShortSequences) {
  const uint16_t moves[] = {M::Dash,       M::BackDash,     M::AirDash,     M::AirBackDash,
                            M::AirBoostCancel, M::DashStop, Fm::StandA,     Fm::CloseStandB,
                            Fm::FarStandB, Fm::StandC,      Fm::CrouchA,    Fm::CrouchB,
                            Fm::CrouchC,   Fm::AirA,        Fm::AirB,       Fm::TrapA,
                            Fm::TrapB,     Fm::TrapBoost,   M::Down,        M::GetUp,
                            M::ResultDropIn, M::JumpForward, M::AirJumpBack, M::Fall};
  for (int frames : {0, 1, 2}) {
    for (uint16_t m : moves) {
      Arena a;
      FrendalCharacter& f = a.Replace<FrendalCharacter>();
      for (uint16_t k = 0; k < kMoveTableSize; ++k) {
        if (frames > 0) a.Frames(k, frames, 1 + k % 3);
        f.patternTable[k].AllocFrames(frames);
        for (int n = 0; n < frames; ++n) {
          f.patternTable[k].frames[n].frameFlags = FrameFlags::Cancellable;
        }
      }
      f.ResetForMatch();
      f.y = m == Fm::AirA || m == Fm::AirB || m >= M::AirDash || m == M::AirJumpBack ||
                    m == M::Fall
                ? -100
                : 0;
      a.Start(m);
      for (int i = 0; i < 200; ++i) {
        class_fixture::StirInput(f, i, kCommands);
        f.StartMoveFromInput();
        a.Tick();
        a.other().opponentFreeze = 0;
        f.opponentFreeze = 0;
        f.attackResult = i % 7;
        f.UpdateObjects();
        f.UpdatePosition();
        // Frames past the end (the drop-in's touch-down frame) are read
        // safely; nothing steps below 0 into a huge frame.
        ASSERT_LT(f.frame, 4) << m << " " << frames;
        ASSERT_LE(f.moveNumber, M::Last);
        for (int s = 0; s < kObjectSlots; ++s) {
          if (f.objectActive[s]) {
            ASSERT_LT(f.objects[s].frame, 4) << m << " " << frames;
          }
        }
      }
    }
  }
}

}  // namespace
