// The rules of the shared layer that keep a fighter from being stuck in the
// air, in a hold or in a move, whatever its class or its data does.
#include <gtest/gtest.h>

#include <algorithm>

#include "characters/bastrel/bastrel.h"
#include "characters/dralbe/dralbe.h"
#include "characters/exkorrin/exkorrin.h"
#include "characters/frendal/frendal.h"
#include "characters/gorvane/gorvane.h"
#include "characters/huvet/huvet.h"
#include "characters/kesh/kesh.h"
#include "characters/korrin/korrin.h"
#include "characters/lisquet/lisquet.h"
#include "characters/pelm/pelm.h"
#include "characters/pembrall/pembrall.h"
#include "characters/quenla/quenla.h"
#include "characters/rivosh/rivosh.h"
#include "characters/seldrin/seldrin.h"
#include "characters/torvesk/torvesk.h"
#include "characters/tulk/tulk.h"
#include "characters/woldane/woldane.h"
#include "characters/woldaneb/woldaneb.h"
#include "characters/yelbane/yelbane.h"
#include "tests/characters/skeleton_fixture.h"

namespace {

using skeleton_fixture::Arena;
using skeleton_fixture::Probe;
namespace M = MoveNumber;

constexpr double kGravity = 0.035;
constexpr uint16_t kOwnMove = 200;

// A class whose move 200 ends in `endIn` at once, with the motion the test
// gives it, as a move cut short by its data does.
class Ender : public Probe {
 public:
  using Probe::Probe;
  bool ClassMove(MoveTick& t) override {
    (void)t;
    if (moveNumber != kOwnMove) return false;
    StartMove(endIn);
    vy = endVy;
    ay = endAy;
    return true;
  }
  uint16_t endIn = M::Stand;
  double endVy = 0;
  double endAy = 0;
};

// Ticks until side 0 is on the ground in Land (or the limit).
bool LandsWithin(Arena& a, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (a.me().moveNumber == M::Land && a.me().y == 0) return true;
    a.Tick();
  }
  return false;
}

TEST(AirRules, GroundPoseInMidAirFallsWithGravity) {
  struct Case {
    const char* name;
    uint16_t endIn;  // what the move ends in
    double y;
    double vy;
    double ay;
    uint16_t expected;  // after the tick that ends the move
    double expectedAy;
  };
  const Case cases[] = {
      {"stand in the air", M::Stand, -40, 0, 0, M::Fall, kGravity},
      {"crouch in the air", M::Crouch, -40, 0, 0, M::Fall, kGravity},
      {"stand-up in the air", M::StandUp, -40, 0, 0, M::Fall, kGravity},
      {"land in the air", M::Land, -40, 0, 0, M::Fall, kGravity},
      {"rising into a stand", M::Stand, -40, -1.5, 0, M::Fall, kGravity},
      {"stand with gravity of its own", M::Stand, -40, -1, 0.05, M::Fall, 0.05},
      {"stand on the ground", M::Stand, 0, 0, 0, M::Stand, 0},
      // The move came down this tick: the position update puts it on the ground.
      {"landing into land", M::Land, -1, 2, 0, M::Land, 0},
      {"a move that is no ground pose", M::Dash, -40, 0, 0, M::Dash, 0},
  };
  for (const Case& c : cases) {
    Arena a;
    Ender& e = a.Replace<Ender>();
    a.Frames(c.endIn, 2, 5);
    a.Frames(M::Fall, 2, 5);
    a.Frames(M::Land, 2, 5);
    e.endIn = c.endIn;
    e.endVy = c.vy;
    e.endAy = c.ay;
    a.Start(kOwnMove);
    e.y = c.y;
    a.Tick();
    EXPECT_EQ(e.moveNumber, c.expected) << c.name;
    EXPECT_DOUBLE_EQ(e.ay, c.expectedAy) << c.name;
    if (c.expected == M::Fall) {
      EXPECT_DOUBLE_EQ(e.vy, c.vy) << c.name << ": the fall keeps the move's motion";
      EXPECT_TRUE(LandsWithin(a, 400)) << c.name;
    }
  }
}

// A pose that something other than the fighter's own move set (a holder's
// code, say) is caught before the fighter's next move tick.
TEST(AirRules, GroundPoseSetFromOutsideFalls) {
  Arena a;
  a.Frames(M::Stand, 2, 5);
  a.Frames(M::Fall, 2, 5);
  a.Frames(M::Land, 2, 5);
  a.Start(M::Stand);
  a.me().y = -60;
  a.me().vx = 1.0;
  a.me().ay = 0;
  a.Tick();
  EXPECT_EQ(a.me().moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(a.me().vx, 1.0);
  EXPECT_DOUBLE_EQ(a.me().vy, kGravity);  // the fall ran its first tick
  EXPECT_TRUE(LandsWithin(a, 400));
}

TEST(AirRules, FallThatIsNotComingDownGetsGravity) {
  struct Case {
    const char* name;
    double vy;
    double ay;
    double expectedAy;  // after one tick of Fall
  };
  const Case cases[] = {
      {"at rest", 0, 0, kGravity},
      {"rising with no gravity", -0.75, 0, kGravity},
      {"rising and pulled up", -1, -0.01, kGravity},
      {"descending with no gravity", 0.5, 0, 0},
      {"rising with gravity", -1, 0.01, 0.01},
  };
  for (const Case& c : cases) {
    Arena a;
    a.Frames(M::Fall, 2, 5);
    a.Frames(M::Land, 2, 5);
    a.Start(M::Fall);
    a.me().y = -80;
    a.me().vy = c.vy;
    a.me().ay = c.ay;
    a.Tick();
    EXPECT_DOUBLE_EQ(a.me().ay, c.expectedAy) << c.name;
    EXPECT_TRUE(LandsWithin(a, 1000)) << c.name;
  }
}

// The tick a move ends in Fall leaves its motion as written (a class's own
// fall rule runs first); the fall's own tick then gives it gravity.
TEST(AirRules, GravityComesAfterTheFirstTickOfFall) {
  Arena a;
  Ender& e = a.Replace<Ender>();
  a.Frames(M::Fall, 2, 5);
  a.Frames(M::Land, 2, 5);
  e.endIn = M::Fall;
  a.Start(kOwnMove);
  e.y = -50;
  a.Tick();
  EXPECT_EQ(e.moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(e.ay, 0);
  a.Tick();
  EXPECT_DOUBLE_EQ(e.ay, kGravity);
  EXPECT_TRUE(LandsWithin(a, 400));
}

// A class whose object 420 catches the opponent in held pose 121 on its
// first tick and leaves after `objectTicks` ticks without letting go.
class Catcher : public Ender {
 public:
  using Ender::Ender;
  bool ClassObject(int slot, MoveTick& t) override {
    (void)t;
    CharacterObject& o = objects[slot];
    if (o.moveNumber != 420) return false;
    if (objectVarA[slot] == 0) Opponent()->moveNumber = 121;
    if (++objectVarA[slot] >= objectTicks) RemoveObject(static_cast<int16_t>(slot));
    return true;
  }
  int objectTicks = 5;
};

TEST(AirRules, HoldLeftBehindIsLetGo) {
  struct Case {
    const char* name;
    uint16_t endIn;  // what the holding move 200 goes on to
    double heldY;
    uint16_t expected;  // the held fighter after the holder's tick
  };
  const Case cases[] = {
      {"cut short on the ground", M::Stand, 0, M::Stand},
      {"cut short in the air", M::Stand, -40, M::Fall},
      {"cut short into a fall", M::Fall, -40, M::Fall},
      {"passed on to the next move of the chain", 201, -40, M::Grabbed},
      {"passed on to a class move below 200", M::ClassMove179, -40, M::Grabbed},
      // The held pose lets itself go on its own tick (the holder's own rule).
      {"the holder is hit", M::StandHitMedium, -40, M::Grabbed},
  };
  for (const Case& c : cases) {
    Arena a;
    Ender& e = a.Replace<Ender>();
    a.Frames(M::Stand, 2, 5);
    a.Frames(M::Fall, 2, 5);
    e.endIn = c.endIn;
    e.life = kFullLife;
    a.Start(kOwnMove);
    a.other().moveNumber = M::Grabbed;
    a.other().y = c.heldY;
    a.other().vy = a.other().ay = 0;
    a.other().koDelayTimer = 500;
    a.Tick();
    EXPECT_EQ(a.other().moveNumber, c.expected) << c.name;
    if (c.expected != M::Grabbed) {
      EXPECT_EQ(a.other().koDelayTimer, 0) << c.name;
    }
    if (c.expected == M::Fall) {
      EXPECT_DOUBLE_EQ(a.other().ay, kGravity) << c.name;
    }
  }
}

TEST(AirRules, ObjectKeepsItsHoldWhileItLives) {
  Arena a;
  Catcher& c = a.Replace<Catcher>();
  c.life = kFullLife;
  a.Frames(M::Stand, 2, 5);
  a.Frames(420, 1, 100);
  const uint64_t before = skeleton_fixture::ClassHash(c);
  const int slot = a.Spawn(420, 300, 0);
  a.ObjectTick();
  EXPECT_EQ(a.other().moveNumber, 121);
  EXPECT_EQ(c.holdObjectSlot, slot + 1);
  // The holder stands meanwhile: the object, not a move, holds.
  a.Tick(3);
  a.ObjectTick(2);
  EXPECT_EQ(a.other().moveNumber, 121);
  EXPECT_NE(skeleton_fixture::ClassHash(c), before);
  a.ObjectTick(3);  // the object leaves without letting go
  EXPECT_EQ(c.objectActive[slot], 0);
  EXPECT_EQ(a.other().moveNumber, M::Stand);
  EXPECT_EQ(c.holdObjectSlot, 0);
  c.objectVarA[slot] = 0;
  EXPECT_EQ(skeleton_fixture::ClassHash(c), before);
}

// Reactions on data shorter than their frame numbers: each ends
// on the ground where the data ends, instead of looping in the air.
TEST(AirRules, ShortDataLandsWhereItEnds) {
  struct Case {
    const char* name;
    uint16_t move;
    int frames;
    double hitVy;
    void (*setUp)(CommonFighter& f);
    uint16_t expected;
  };
  const auto none = [](CommonFighter&) {};
  const Case cases[] = {
      {"wall bounce on one frame", M::WallBounce, 1, 0, none, M::KnockdownLand},
      {"wall bounce on two frames", M::WallBounce, 2, 0, none, M::KnockdownLand},
      {"air hit on one frame", M::AirHit4, 1, -1, none, M::KnockdownLand},
      {"air hit on two frames", M::AirHit, 2, -1, none, M::KnockdownLand},
      {"air hit effect on one frame", M::AirHitEffect, 1, -1, none, M::KnockdownLand},
      {"hop hit on one frame", M::HopHit, 1, 0, none, M::KnockdownLand},
      {"hop hit on three frames", M::HopHit, 3, 0, none, M::KnockdownLand},
      {"hop hit on five frames, no lift", M::HopHit, 5, 0, none, M::KnockdownLand},
      {"hop hit on six frames, launched up", M::HopHit, 6, -2, none, M::KnockdownLand},
  };
  for (const Case& c : cases) {
    Arena a;
    a.Frames(c.move, c.frames, 2);
    c.setUp(a.f());
    a.Start(c.move);
    a.me().hitVx = -0.5;
    a.me().hitVy = c.hitVy;
    a.me().y = -30;
    a.me().vy = 0;
    int ticks = 0;
    double highest = 0;
    while (a.me().moveNumber == c.move && ticks < 3000) {
      a.Tick();
      highest = std::min(highest, a.me().y);
      ++ticks;
    }
    EXPECT_EQ(a.me().moveNumber, c.expected) << c.name;
    EXPECT_EQ(a.me().y, 0) << c.name;
    EXPECT_GT(highest, -400) << c.name << ": it never climbs away";
  }
}

// A hop hit launches once: an end loop that comes back to the launch frame
// does not set the hit's speed again.
TEST(AirRules, HopHitLaunchesOnce) {
  for (int frames : {5, 6}) {
    Arena a;
    a.Frames(M::HopHit, frames, 2);
    a.Start(M::HopHit);
    a.me().hitVx = 0;
    a.me().hitVy = -1;
    a.me().y = -30;
    int launches = 0;
    for (int i = 0; i < 3000 && a.me().moveNumber == M::HopHit; ++i) {
      const double vy = a.me().vy;
      a.Tick();
      if (a.me().vy == -1 + 0.032 && vy != a.me().vy) ++launches;
    }
    EXPECT_EQ(launches, 1) << frames;
    EXPECT_EQ(a.me().moveNumber, M::KnockdownLand) << frames;
  }
}

// The skeleton's ground reactions hand the whole recoil to the attacker at a
// wall, for every class (the reaction keeps the fighter on the ground), and
// 62 launches at -0.5 at most only in the classes whose skeleton caps it.
template <typename T>
CharacterBase& Make(Arena& a) {
  return a.Replace<T>();
}

TEST(AirRules, WallPushAndLaunchCapByClass) {
  struct Case {
    const char* name;
    CharacterBase& (*make)(Arena&);
    bool capped;
  };
  const Case cases[] = {
      {"korrin", Make<KorrinCharacter>, true},
      {"pelm", Make<PelmCharacter>, false},
      {"tulk", Make<TulkCharacter>, false},
      {"seldrin", Make<SeldrinCharacter>, false},
      {"rivosh", Make<RivoshCharacter>, false},
      {"quenla", Make<QuenlaCharacter>, false},
      {"torvesk", Make<TorveskCharacter>, false},
      {"gorvane", Make<GorvaneCharacter>, false},
      {"dralbe", Make<DralbeCharacter>, false},
      {"pembrall", Make<PembrallCharacter>, false},
      {"bastrel", Make<BastrelCharacter>, true},
      {"kesh", Make<KeshCharacter>, false},
      {"exkorrin", Make<ExkorrinCharacter>, false},
      {"woldaneB", Make<WoldaneBCharacter>, false},
      {"lisquet", Make<LisquetCharacter>, false},
      {"huvet", Make<HuvetCharacter>, false},
      {"yelbane", Make<YelbaneCharacter>, false},
      {"frendal", Make<FrendalCharacter>, false},
      {"woldane", Make<WoldaneCharacter>, true},
  };
  for (const Case& c : cases) {
    {
      Arena a;
      CharacterBase& f = c.make(a);
      a.Frames(M::AirHit4, 3, 10);
      f.moveNumber = M::AirHit4;
      f.ResetMoveState();
      f.y = -40;
      f.vy = 0;
      f.hitVy = -0.2;
      f.UpdateMove();
      EXPECT_DOUBLE_EQ(f.vy, (c.capped ? -0.5 : -0.2) + 0.032) << c.name;
    }
    {
      Arena a;
      CharacterBase& f = c.make(a);
      a.Frames(M::StandHitHeavy, 1, 40);
      f.moveNumber = M::StandHitHeavy;
      f.ResetMoveState();
      f.x = 20;
      a.other().y = -50;  // an airborne attacker
      f.UpdateMove();
      EXPECT_LT(f.vx, 0) << c.name;
      EXPECT_DOUBLE_EQ(f.cornerPushback, f.vx) << c.name;
    }
  }
}

}  // namespace
