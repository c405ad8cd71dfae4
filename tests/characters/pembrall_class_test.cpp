// pembrall's class: its resets, its command scans, the
// remembered move, the shot count and the shield, the carries and the
// knock-out hold of its slams and pin.
#include <algorithm>
#include <cmath>
#include <set>

#include "tests/characters/history_typing.h"
#include "tests/characters/pembrall_fixture.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using namespace pembrall_fixture;
namespace btn = button;
namespace M = MoveNumber;
namespace P = PembrallMove;
namespace O = PembrallObject;

constexpr uint8_t F = btn::Right, Bk = btn::Left, D = btn::Down, U = btn::Up;
constexpr uint8_t DF = btn::Down | btn::Right, DB = btn::Down | btn::Left;
constexpr uint8_t A = btn::A, B = btn::B, C = btn::C;

// Runs `frames` frames calling script(i) at the start of frame i = 0, 1, ...
template <typename Script>
void RunFrames(PembrallBattle& b, uint64_t frames, Script script) {
  bool started = false;
  uint64_t first = 0;
  b.h->Run(frames, [&](BattleHarness& h, uint64_t frame) {
    if (!started) {
      started = true;
      first = frame;
    }
    script(h, frame - first);
  });
}

// Side 0 backed against the left wall (walking back cannot open the gap),
// side 1 40 px in front.
void AtTheLeftWall(PembrallBattle& b) {
  b.Place(40);
  b.fighter[0]->x = 20;
  b.fighter[1]->x = 60;
}

class PembrallClass : public PembrallTest {
 protected:
  std::unique_ptr<PembrallBattle> Battle(uint8_t opponent = kPembrallId) {
    auto b = std::make_unique<PembrallBattle>(BattleSetup{}, Folder(), 1.0f, opponent);
    EXPECT_TRUE(b->Ok());
    if (b->Ok()) b->RunToFight();
    return b;
  }
};

TEST_F(PembrallClass, ResetsAndSlotVariables) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PembrallCharacter& p = *b->p;
  EXPECT_EQ(p.rememberedMove, 999);

  p.rememberedMove = 200;
  p.guardObjectActive = p.projectileCount = p.knockOutHold = 1;
  p.objectVarA[7] = p.objectVarC[7] = p.objectVarA[8] = 5;
  p.RemoveObject(7);
  EXPECT_EQ(p.objectVarA[7], 0);
  EXPECT_EQ(p.objectVarC[7], 0);
  EXPECT_EQ(p.objectVarA[8], 5);
  p.ResetForMatch();
  EXPECT_EQ(p.rememberedMove, 999);
  EXPECT_EQ(p.guardObjectActive, 0);
  EXPECT_EQ(p.projectileCount, 0);
  EXPECT_EQ(p.knockOutHold, 0);
  EXPECT_EQ(p.objectVarA[8], 0);
}

// Histories in numpad notation, facing right (6 forward, 4 back).
TEST_F(PembrallClass, Scans) {
  struct Case {
    const char* name;
    const char* history;
    int16_t meter;
    double y;
    int16_t expected;
  };
  const Case cases[] = {
      {"C on the forward entry", "2 1 4 3 6C", 1000, 0, 162},
      {"C after the forward entry", "2 1 4 3 6 C", 1000, 0, 172},
      {"below 1000 the motion ends a quarter circle", "2 1 4 3 6C", 999, 0, 12},
      {"sequence 98 at exactly 3000", "2 5 A 2 5 B", 3000, 0, 98},
      {"sequence 98 needs exactly 3000", "2 5 A 2 5 B", 2999, 0, 51},
      {"C before the second down ends it", "2 5 A C 2 5 B", 3000, 0, 51},
      {"back, down-back, down in the air", "4 1 2A", 0, -60, 40},
      {"... not on the ground", "4 1 2A", 0, 0, 99},
      {"double half circle", "4 1 3 4 1 3B", 0, 0, 151},
      {"half circle", "4 1 3A", 0, 0, 70},
      {"forward, down, down-forward", "6 2 3C", 0, 0, 22},
  };
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PembrallCharacter& p = *b->p;
  for (const Case& c : cases) {
    p.ClearInputHistory();
    history_typing::Type(p, c.history);
    p.superMeter = c.meter;
    p.y = c.y;
    p.facing = 1;
    p.RecognizeCommand();
    EXPECT_EQ(p.command, c.expected) << c.name;
  }
}

// The counter catches the opponent's standing A, remembers it and throws.
TEST_F(PembrallClass, CounterCatchesRemembersAndThrows) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  b->Place(40);
  PembrallCharacter& p = *b->p;
  PembrallCharacter& o = *b->other;
  std::set<uint16_t> moves, opponentMoves;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    moves.insert(p.moveNumber);
    opponentMoves.insert(o.moveNumber);
  });
  // Side 1 presses A while side 0 stands in the counter's first frames.
  RunFrames(*b, 40, [&](BattleHarness& h, uint64_t frame) {
    static const uint8_t kCounter[] = {D, DB, Bk | A};
    h.HoldButtons(0, frame < 3 ? kCounter[frame] : 0);
    h.HoldButtons(1, frame == 5 ? A : 0);
  });
  b->h->Run(200);
  EXPECT_TRUE(moves.count(P::Counter));
  EXPECT_TRUE(moves.count(P::CounterThrow));
  EXPECT_EQ(p.rememberedMove, P::StandA);
  EXPECT_TRUE(opponentMoves.count(M::AirHit));
  EXPECT_LT(o.life, kFullLife);
  // Kept over rounds; forgotten at the next match.
  p.ResetMoveState();
  EXPECT_EQ(p.rememberedMove, P::StandA);
}

// A guard against the remembered move is marked on its first tick, also in
// its hitstop, and flashes; A turns it into the guard counter, D does
// nothing; a guard against another move is not marked.
TEST_F(PembrallClass, GuardAgainstTheRememberedMove) {
  struct Case {
    const char* name;
    int32_t remembered;
    uint8_t press;
    bool marked;
    bool counters;
  };
  const Case cases[] = {
      {"A counters", P::StandA, A, true, true},
      {"C counters", P::StandA, C, true, true},
      {"D does nothing", P::StandA, btn::D, true, false},
      {"another move", P::CloseStandB, A, false, false},
      {"nothing caught yet", PembrallCharacter::kNothingRemembered, A, false, false},
  };
  for (const Case& c : cases) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    PembrallCharacter& p = *b->p;
    AtTheLeftWall(*b);
    p.rememberedMove = c.remembered;
    bool guarded = false, markedInHitstop = false, flashed = false, countered = false;
    int standingInTheAir = 0;
    b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
      if (p.moveNumber >= M::StandGuardLight && p.moveNumber <= M::CrouchGuardHeavy) {
        guarded = true;
        markedInHitstop = markedInHitstop || (p.hitstop > 0 && p.moveVar0 == 1);
        flashed = flashed || (p.flashColour == 177 && p.flashTicks > 0);
      }
      countered = countered || p.moveNumber == P::GuardCounter;
      // The counter's leap comes down before its animation ends.
      if (p.y < 0 && (p.moveNumber == M::Crouch || p.moveNumber == M::Stand)) ++standingInTheAir;
    });
    // Side 0 holds back (long enough not to just-guard); side 1 attacks with
    // standing A; side 0 presses while still guarding.
    RunFrames(*b, 40, [&](BattleHarness& h, uint64_t frame) {
      h.HoldButtons(0, static_cast<uint8_t>(Bk | (frame == 22 ? c.press : 0)));
      h.HoldButtons(1, frame == 15 ? A : 0);
    });
    b->h->Run(120);
    ASSERT_TRUE(guarded) << c.name;
    EXPECT_EQ(markedInHitstop, c.marked) << c.name;
    EXPECT_EQ(flashed, c.marked) << c.name;
    EXPECT_EQ(countered, c.counters) << c.name;
    EXPECT_EQ(standingInTheAir, 0) << c.name;
  }
}

// The first tick after the guard's hitstop writes the mark anew: against an
// opponent that has left the remembered move by then it is cleared, though
// the guard flashed during its hitstop.
TEST_F(PembrallClass, GuardMarkClearedOnceTheOpponentLeftTheMove) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PembrallCharacter& p = *b->p;
  PembrallCharacter& o = *b->other;
  AtTheLeftWall(*b);
  p.rememberedMove = P::StandA;
  bool markedInHitstop = false, left = false;
  int32_t markAfter = -1;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    const bool guarding = p.moveNumber >= M::StandGuardLight && p.moveNumber <= 155;
    if (guarding && p.hitstop > 0 && p.moveVar0 == 1) markedInHitstop = true;
    // The guard's first tick out of hitstop has run its move once.
    if (left && guarding && p.frameTimer == 1 && markAfter < 0) markAfter = p.moveVar0;
  });
  RunFrames(*b, 40, [&](BattleHarness& h, uint64_t frame) {
    h.HoldButtons(0, Bk);
    h.HoldButtons(1, frame == 15 ? A : 0);
    if (markedInHitstop && !left) {
      o.StartMove(P::CloseStandB);  // as if cancelled into another move
      left = true;
    }
  });
  EXPECT_TRUE(markedInHitstop);
  ASSERT_TRUE(left);
  EXPECT_EQ(markAfter, 0);
}

// 171 turns toward the opponent at its fall but keeps its speed.
TEST_F(PembrallClass, AirBoostCancelTurnsAndKeepsItsSpeed) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PembrallCharacter& p = *b->p;
  b->Place(100);
  bool cancelling = false, fell = false;
  double fallVx = 0;
  int8_t fallFacing = 0;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (p.moveNumber == M::AirBoostCancel) cancelling = true;
    if (cancelling && !fell && p.moveNumber == M::Fall) {
      fell = true;
      fallVx = p.vx;
      fallFacing = p.facing;
    }
  });
  RunFrames(*b, 200, [&](BattleHarness&, uint64_t frame) {
    if (frame != 0) return;
    p.x = 300;
    b->fighter[1]->x = 250;  // behind
    p.facing = 1;
    p.y = -150;
    p.vx = 1.0;
    p.vy = -0.5;
    p.StartMove(M::AirBoostCancel);
  });
  ASSERT_TRUE(fell);
  EXPECT_EQ(fallFacing, -1);
  EXPECT_DOUBLE_EQ(fallVx, 1.0) << "turned without a sign change: it now flies the other way";
}

// The rain over a held opponent: a strike high above the screen lies behind
// the fighters, a lower one in front.
TEST_F(PembrallClass, RainLayerByHeight) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PembrallCharacter& p = *b->p;
  b->Place(20);
  p.superMeter = 3000;
  std::set<int> layers;
  bool layerOk = true;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (p.moveNumber != P::SuperThrowHold3 || (p.frame != 4 && p.frame != 5)) return;
    for (int i = 0; i < kObjectSlots; ++i) {
      const CharacterObject& o = p.objects[i];
      if (!p.objectActive[i] || o.moveNumber != O::FallingStrike || o.frame != 0) continue;
      layers.insert(o.layer);
      layerOk = layerOk && o.layer == (o.y > -240 ? 1 : 0) && o.y <= -230 && o.y >= -249;
    }
  });
  b->Play(0, {Bk, DB, DF, Bk, DB, DF | C}, 600);
  EXPECT_TRUE(layerOk);
  EXPECT_EQ(layers.size(), 2u) << "24 strikes should fall at both heights";
}

// A held pose written without the opponent's reset keeps the frame index of
// its last move: the lookups stay inside the pose's table and its animation
// starts over.
TEST_F(PembrallClass, HeldPoseWithAFrameFromAnotherMove) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PembrallCharacter& p = *b->p;
  CharacterBase& o = *b->fighter[1];
  b->Place(20);
  bool forced = false;
  uint16_t highestInPose = 0;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (!forced && o.moveNumber == M::Grabbed) {
      o.frame = 200;  // far past the end of 101's sequence
      forced = true;
    }
    if (forced && o.moveNumber == 101) {
      highestInPose = std::max(highestInPose, o.frame);
      EXPECT_GT(o.CurrentFrameDuration(), 0);
    }
  });
  b->Play(0, {Bk | C}, 200);
  ASSERT_TRUE(forced) << "the throw should catch";
  EXPECT_EQ(p.moveNumber == P::ThrowFollow, false) << "the throw ends";
  EXPECT_LT(o.life, kFullLife);
  EXPECT_GE(highestInPose, 200) << "101 was written over the grabbed pose's frame";
}

// The pin: 50 strikes and a last one (each a combo hit of its own), 27
// strike marks, and the opponent's knock-out held off until the last.
TEST_F(PembrallClass, PinStrikesFiftyOneTimes) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  PembrallCharacter& p = *b->p;
  CharacterBase& o = *b->fighter[1];
  b->Place(60);
  p.superMeter = 3000;
  int16_t comboAtPin = -1, comboAfter = -1;
  int marks = 0;
  bool heldOff = true;
  bool wasMark[kObjectSlots] = {};
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (p.moveNumber == P::Pin && comboAtPin < 0) comboAtPin = p.comboCount;
    if (comboAtPin >= 0 && comboAfter < 0 && p.moveNumber != P::Pin) comboAfter = p.comboCount;
    for (int i = 0; i < kObjectSlots; ++i) {
      const bool mark = p.objectActive[i] && p.objects[i].moveNumber == O::StrikeMark &&
                        p.objects[i].frame == 0;
      if (mark && !wasMark[i]) ++marks;
      wasMark[i] = mark;
    }
    // Between the first and the last strike the opponent cannot be knocked out.
    if (p.moveNumber == P::Pin && p.frame >= 11 && p.frame < 28 && o.koDelayTimer == 0) {
      heldOff = false;
    }
  });
  b->Play(0, {D, 0, A, D, 0, B}, 2500);
  ASSERT_GE(comboAtPin, 0) << "the drop should pin";
  EXPECT_EQ(comboAfter - comboAtPin, 51);
  EXPECT_EQ(marks, 27);
  EXPECT_TRUE(heldOff);
  EXPECT_EQ(o.koDelayTimer, 0);
}

// Live shots and the shield, per tick of a run.
struct CountLog {
  int maxShots = 0;
  int maxCount = 0;
  bool bounced = false;
  int shotStarts = 0;
};

TEST_F(PembrallClass, ShotCountTwoFromTheBoostedThrowAndNoThrowWhileOneLives) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  b->Place(200);
  PembrallCharacter& p = *b->p;
  p.boostGauge = 600;
  CountLog log;
  uint16_t last = p.moveNumber;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    log.maxCount = std::max(log.maxCount, p.projectileCount);
    log.maxShots = std::max(log.maxShots, PembrallBattle::Live(p, O::Shot));
    if (p.moveNumber != last && p.moveNumber >= P::ShotA && p.moveNumber <= P::ShotBoost) {
      ++log.shotStarts;
    }
    last = p.moveNumber;
  });
  // The boosted throw, then quarter circles with A while the shots fly: the
  // same press gives the standing A instead.
  std::vector<uint8_t> input = {D, DF, F | C};
  for (int i = 0; i < 6; ++i) input.insert(input.end(), {0, 0, 0, 0, 0, 0, 0, 0, D, DF, F | A});
  b->Play(0, input, 0);
  EXPECT_EQ(log.maxCount, 2);
  EXPECT_EQ(log.maxShots, 2);
  EXPECT_EQ(log.shotStarts, 1) << "no throw while a shot lives";
}

TEST_F(PembrallClass, AirBackDashSpawnsNothingAndTheShotStillComes) {
  auto b = Battle();
  ASSERT_TRUE(b->Ok());
  b->Place(200);
  PembrallCharacter& p = *b->p;
  bool dashed = false;
  int objects = 0;
  b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
    if (p.moveNumber != M::AirBackDash) return;
    dashed = true;
    for (int i = 0; i < kObjectSlots; ++i) objects += p.objectActive[i] != 0;
  });
  // Jump, double tap back in the air, land, then a quarter circle with A.
  b->Play(0, {U, U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Bk, 0, Bk}, 150);
  EXPECT_TRUE(dashed);
  EXPECT_EQ(objects, 0) << "the air back dash raises no dust";
  EXPECT_EQ(p.projectileCount, 0);
  b->h->OnEveryTick({});
  b->Play(0, {D, DF, F | A}, 10);
  EXPECT_EQ(PembrallBattle::Live(p, O::Shot), 1);
}

// Every way a shot or the shield leaves brings its counter back to 0.
TEST_F(PembrallClass, CountersReturnToZeroOnEveryExit) {
  struct Case {
    const char* name;
    std::vector<uint8_t> input;
    uint8_t opponentHolds;
    double gap;
    bool bounces;
  };
  const Case cases[] = {
      {"a shot that hits bounces off and falls away", {D, DF, F | A}, 0, 100, true},
      {"a high shot over a crouching opponent leaves the view", {D, DF, F | B}, D, 100, false},
      {"a sinking shot from the air falls below the ground",
       {U, U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, D, DF, F | B}, U, 300, false},
  };
  for (const Case& c : cases) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    b->Place(c.gap);
    PembrallCharacter& p = *b->p;
    bool fired = false, bounced = false;
    b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
      fired = fired || p.projectileCount > 0;
      for (int i = 0; i < kObjectSlots; ++i) {
        const int16_t m = p.objects[i].moveNumber;
        if (p.objectActive[i] && m >= O::Shot && p.objectVarA[i] == 6) bounced = true;
      }
    });
    RunFrames(*b, 900, [&](BattleHarness& h, uint64_t frame) {
      h.HoldButtons(0, frame < c.input.size() ? c.input[frame] : 0);
      h.HoldButtons(1, c.opponentHolds);
    });
    EXPECT_TRUE(fired) << c.name;
    EXPECT_EQ(bounced, c.bounces) << c.name;
    EXPECT_EQ(p.projectileCount, 0) << c.name;
    EXPECT_EQ(PembrallBattle::Live(p, O::Shot) + PembrallBattle::Live(p, O::SinkingShot), 0)
        << c.name;
  }
}

// The shield sits in front of the guarding fighter (64 px up in the air,
// though spawned at 67) and leaves with the guard.
TEST_F(PembrallClass, ShieldFollowsTheGuardAndLeavesWithIt) {
  for (bool air : {false, true}) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    PembrallCharacter& p = *b->p;
    AtTheLeftWall(*b);
    bool shielded = false, heightOk = true;
    b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
      for (int i = 0; i < kObjectSlots; ++i) {
        if (!p.objectActive[i] || p.objects[i].moveNumber != O::Shield) continue;
        shielded = true;
        const uint16_t m = p.moveNumber;
        const bool crouching = (m >= M::CrouchGuardLight && m <= M::CrouchGuardHeavy) ||
                               m == M::JustGuardCrouch;
        const bool inAir = m == M::AirGuard || m == M::JustGuardAir;
        if (!inAir && !crouching && m != M::JustGuardStand &&
            (m < M::StandGuardLight || m > M::StandGuardHeavy)) {
          continue;  // the guard is over: the shield leaves in the next walk
        }
        // Placed by the walk, before the owner's motion of the tick.
        const double ownerY = p.y - p.vy;
        heightOk = heightOk &&
                   std::abs(ownerY - p.objects[i].y - (crouching ? 37 : inAir ? 64 : 56)) < 1e-9;
      }
    });
    RunFrames(*b, 150, [&](BattleHarness& h, uint64_t frame) {
      if (air && frame == 0) {
        p.y = -80;
        p.StartMove(M::AirGuard);
      }
      // Side 0 holds back; side 1 attacks with standing A.
      h.HoldButtons(0, air ? 0 : Bk);
      h.HoldButtons(1, !air && frame == 15 ? A : 0);
    });
    EXPECT_TRUE(shielded) << air;
    EXPECT_TRUE(heightOk) << air;
    EXPECT_EQ(p.guardObjectActive, 0) << air;
    EXPECT_EQ(PembrallBattle::Live(p, O::Shield), 0) << air;
  }
}

// The carry runs the opponent to the stage edge from anywhere and slams it
// there; a fighter already past the line slams at once.
TEST_F(PembrallClass, CarryReachesTheSlamFromAnyStart) {
  struct Case {
    double x;
    int8_t dir;  // the opponent's side
  };
  const Case cases[] = {{120, 1}, {320, 1}, {500, 1}, {590, -1}, {590, 1},
                        {520, -1}, {300, -1}, {50, -1}};
  for (const Case& c : cases) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    PembrallCharacter& p = *b->p;
    CharacterBase& o = *b->fighter[1];
    b->Place(60);
    p.x = c.x;
    o.x = std::clamp(c.x + 40 * c.dir, 20.0, 619.0);
    p.facing = c.dir;
    o.facing = static_cast<int8_t>(-c.dir);
    bool slammed = false;
    double slamX = 0;
    b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
      if (!slammed && p.moveNumber == P::CarryB && p.frame == 9) {
        slammed = true;
        slamX = p.x;
      }
    });
    const uint8_t fw = c.dir == 1 ? F : Bk, bk = c.dir == 1 ? Bk : F;
    const uint8_t dfw = static_cast<uint8_t>(D | fw), dbk = static_cast<uint8_t>(D | bk);
    b->Play(0, {bk, dbk, static_cast<uint8_t>(dfw | B)}, 500);
    EXPECT_TRUE(slammed) << c.x << " " << int{c.dir};
    EXPECT_NEAR(slamX, c.dir == 1 ? 600 : 40, 3) << c.x << " " << int{c.dir};
    EXPECT_LT(o.life, kFullLife);
  }
}

// 301 slams twice and 302 three times, holding the knock-out off between
// the slams; the last slam lets it go.
TEST_F(PembrallClass, CarrySupersSlamAgainAndHoldTheKnockOut) {
  for (uint16_t move : {P::CarrySuper2, P::CarrySuper3}) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    PembrallCharacter& p = *b->p;
    CharacterBase& o = *b->fighter[1];
    b->Place(60);
    p.superMeter = move == P::CarrySuper2 ? 2000 : 3000;
    int slams = 0;
    bool heldBetween = false;
    uint16_t lastFrame = 0;
    b->h->OnEveryTick([&](BattleHarness&, uint32_t) {
      if (p.moveNumber == move && p.frame == 9 && (lastFrame == 7 || lastFrame == 8)) ++slams;
      lastFrame = p.moveNumber == move ? p.frame : 0;
      if (p.moveNumber == move && p.frame == 11 && o.koDelayTimer > 17000) heldBetween = true;
    });
    b->Play(0, {D, DB, Bk, DF, F, move == P::CarrySuper2 ? B : C}, 2000);
    EXPECT_EQ(slams, move == P::CarrySuper2 ? 2 : 3) << move;
    EXPECT_TRUE(heldBetween) << move;
    EXPECT_EQ(o.koDelayTimer, 0) << move;
    EXPECT_EQ(p.knockOutHold, 0) << move;
  }
}

// A slam series or a pin cut short lets the knock-out go at once.
TEST_F(PembrallClass, KnockOutHoldReleasedWhenTheMoveIsCutShort) {
  struct Case {
    const char* name;
    std::vector<uint8_t> input;
    int16_t meter;
    uint16_t holdingMove;
  };
  const Case cases[] = {
      {"301 between its slams", {D, DB, Bk, DF, F, B}, 2000, P::CarrySuper2},
      {"316 between its strikes", {D, 0, A, D, 0, B}, 3000, P::Pin},
  };
  for (const Case& c : cases) {
    auto b = Battle();
    ASSERT_TRUE(b->Ok());
    PembrallCharacter& p = *b->p;
    CharacterBase& o = *b->fighter[1];
    b->Place(60);
    p.superMeter = c.meter;
    bool cut = false;
    int16_t delayAfter = -1;
    RunFrames(*b, 1500, [&](BattleHarness& h, uint64_t frame) {
      h.HoldButtons(0, frame < c.input.size() ? c.input[frame] : 0);
      if (cut && delayAfter < 0 && p.moveNumber != c.holdingMove) delayAfter = o.koDelayTimer;
      if (!cut && p.moveNumber == c.holdingMove && o.koDelayTimer > 17000) {
        // As if a hit took pembrall out of the move.
        p.hitVx = -1;
        p.StartMove(M::StandHitLight);
        cut = true;
      }
    });
    ASSERT_TRUE(cut) << c.name;
    EXPECT_EQ(delayAfter, 0) << c.name;
    EXPECT_EQ(p.knockOutHold, 0) << c.name;
  }
}

}  // namespace
