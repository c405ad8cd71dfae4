// A held fighter whose holder was hit or knocked out before letting go
// leaves the pose instead of floating in it; one that a hit's data put in a
// held pose plays it once and lets go, whatever its hitter does, unless a
// holder's code takes it over; a hold left early gives back the knock-out
// delay it set.
#include <gtest/gtest.h>

#include "characters/common/skeleton_params.h"
#include "characters/roster.h"
#include "tests/characters/fighter_states.h"
#include "tests/characters/pelm_fixture.h"
#include "tests/characters/skeleton_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using skeleton_fixture::Arena;
namespace M = MoveNumber;

TEST(HeldPose, LeftWhenTheHolderIsHitOrOut) {
  struct Case {
    const char* name;
    uint16_t holderMove;
    int32_t holderLife;
    double y;
    bool fromHit;  // the pose was named by a hit's data
    uint16_t expected;
  };
  const Case cases[] = {
      {"holder holding", 221, kFullLife, -40, false, M::Grabbed},
      {"holder hit, held in the air", M::StandHitMedium, kFullLife, -40, false, M::Fall},
      {"holder knocked down, held on the ground", M::Down, kFullLife, 0, false, M::Stand},
      {"holder out of life", 221, 0, -40, false, M::Fall},
      // Code placed the pose: that code (a scene, an object) lets it go.
      {"holder held itself", 121, kFullLife, -40, false, M::Grabbed},
      // Nothing holds a pose a hit's data named up in the air.
      {"hitter in a class move, in the air", 221, kFullLife, -40, true, M::Fall},
      {"hitter held itself, in the air", M::Grabbed, kFullLife, -40, true, M::Fall},
  };
  for (const Case& c : cases) {
    Arena a;
    a.me().params.frozenHeldPoses = 1ull << (M::Grabbed - M::FirstHeld);
    a.Frames(M::Grabbed, 2, 5);
    a.Frames(M::Fall, 2, 5);
    a.other().moveNumber = c.holderMove;
    a.other().life = c.holderLife;
    a.me().moveNumber = M::Grabbed;
    a.me().heldPoseFromHit = c.fromHit ? 1 : 0;
    a.me().y = c.y;
    a.me().vy = 0;
    a.me().ay = 0;  // the throw stopped all motion
    a.Tick();
    EXPECT_EQ(a.me().moveNumber, c.expected) << c.name;
    if (c.expected == M::Fall) {
      EXPECT_DOUBLE_EQ(a.me().ay, 0.035) << c.name;  // it comes down
      for (int i = 0; i < 200 && a.me().moveNumber == M::Fall; ++i) a.Tick();
      EXPECT_EQ(a.me().moveNumber, M::Land) << c.name;
    }
  }
}

// On the ground a pose named by a hit plays its frames once and lets go,
// though the hitter stays in a move that could hold. Once a holder's code
// takes the fighter over (its catch starts the pose anew), the pose waits
// for that code past its frames.
TEST(HeldPose, ANamedPosePlaysOnceUnlessAHolderTakesItOver) {
  for (bool caught : {false, true}) {
    SCOPED_TRACE(caught ? "caught by a holder's code" : "named only");
    Arena a;
    a.me().params.frozenHeldPoses = 1ull << (M::Grabbed - M::FirstHeld);
    a.Frames(M::Grabbed, 2, 5);
    a.other().moveNumber = 221;
    a.me().moveNumber = M::Grabbed;
    a.me().ResetMoveState();
    a.me().heldPoseFromHit = 1;
    if (caught) {
      // What a catch does: the held fighter's move starts again, in the pose.
      a.me().ResetMoveState();
      a.me().moveNumber = M::Grabbed;
    }
    int ticks = 0;
    for (; ticks < 60 && a.me().moveNumber == M::Grabbed; ++ticks) a.Tick();
    if (caught) {
      EXPECT_EQ(a.me().moveNumber, M::Grabbed);
      EXPECT_EQ(a.me().frame, 0) << "the holder alone moves a frozen pose";
    } else {
      EXPECT_EQ(a.me().moveNumber, M::Stand);
      EXPECT_EQ(ticks, 10) << "two frames of 5 ticks";
    }
  }
}

TEST(HeldPose, ReleaseHoldGivesBackTheKnockOutDelay) {
  Arena a;
  a.other().moveNumber = 121;
  a.other().y = -50;
  a.other().koDelayTimer = 20000;
  a.me().ReleaseHold();
  EXPECT_EQ(a.other().koDelayTimer, 0);
  EXPECT_EQ(a.other().moveNumber, M::Fall);
  EXPECT_DOUBLE_EQ(a.other().ay, 0.035);

  // An opponent no longer held keeps its move.
  a.other().moveNumber = M::AirHit;
  a.other().koDelayTimer = 20000;
  a.me().ReleaseHold();
  EXPECT_EQ(a.other().koDelayTimer, 0);
  EXPECT_EQ(a.other().moveNumber, M::AirHit);
}

class PelmThrowCut : public pelm_fixture::PelmTest {};

// pelm's throw carries the opponent through held poses in the air; a hit
// that knocks pelm out of it (a projectile still on its way, say) lets the
// opponent fall and get up instead of hanging there.
TEST_F(PelmThrowCut, TheThrownFighterFallsAndGetsUp) {
  pelm_fixture::BattleSetup setup;
  setup.characterId[0] = 1;
  setup.characterId[1] = 13;
  pelm_fixture::PelmBattle b(setup, Folder());
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  b.Place(20);
  PelmCharacter& p = *b.pelm[0];
  PelmCharacter& o = *b.pelm[1];
  b.Play(0, {button::Left | button::C});
  for (int i = 0; i < 120 && !(M::IsHeldPose(o.moveNumber) &&
                               o.y < 0);
       ++i) {
    b.h->Run(1);
  }
  ASSERT_EQ(p.moveNumber, PelmMove::ThrowHold);
  ASSERT_LT(o.y, 0);
  p.moveNumber = M::StandHitMedium;  // hit out of the throw
  p.ResetMoveState();
  bool heldAgain = false;
  bool stood = false;
  b.h->OnEveryTick([&](pelm_fixture::BattleHarness&, uint32_t) {
    heldAgain = heldAgain || M::IsHeldPose(o.moveNumber);
    stood = stood || (o.moveNumber <= M::Crouch && o.y == 0);
  });
  b.h->Run(200);
  EXPECT_FALSE(heldAgain);
  EXPECT_TRUE(stood);
  EXPECT_EQ(o.y, 0);
}

// A hold whose holding move never ends (pelm's throw hold on data whose
// frames last 65,535 ticks) lets go once the opponent has been held for the
// bound: the held fighter falls and gets up, the holder's move ends (Stand
// on the ground, a fall in the air) and the match goes on to its end.
TEST(HeldPose, AHoldThatNeverEndsLetsGoAtTheBound) {
  struct Row {
    const char* what;
    bool holderInAir;
    uint16_t holderAfter;
  };
  constexpr Row kRows[] = {
      {"holder on the ground", false, M::Stand},
      {"holder in the air", true, M::Fall},
  };
  ScopedTempDir data(false);
  std::string error;
  ASSERT_TRUE(battle_harness::BattleHarness::WriteData(data.Path().string(), &error)) << error;
  ASSERT_TRUE(class_fixture::WriteEditedEntry(data.Path().string(), "pelm", PelmMove::ThrowHold,
                                              [](sample_data::PatternEntryData& e) {
                                                for (auto& f : e.frames) f.duration = 65535;
                                              }));
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.what);
    battle_harness::BattleSetup setup;
    // Only the holder plays the endless hold.
    setup.characterId[0] = fighter_states::IdOf(RosterClass::Pelm);
    setup.characterId[1] = fighter_states::IdOf(RosterClass::Gorvane);
    setup.drawEveryFrame = false;
    setup.drawOneIn = 1000;
    setup.hashTicks = false;
    class_fixture::ClassBattle b(setup, data.Path().string(), 4);
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(20);
    CharacterBase& holder = *b.fighter[0];
    CharacterBase& held = *b.fighter[1];
    // Ticks the opponent was seen held, from the catch up to the let-go.
    int heldTicks = 0;
    uint16_t holderAfter = 0;
    bool released = false;
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      if (released) return;
      for (CharacterBase* f : b.fighter) f->life = kFullLife;
      if (M::IsHeldPose(held.moveNumber)) {
        if (heldTicks++ == 0 && r.holderInAir) {
          holder.y = -40;
          holder.vy = holder.ay = 0;
        }
      } else if (heldTicks > 0) {
        released = true;
        holderAfter = holder.moveNumber;
      }
    });
    b.Play(0, {button::Left | button::C});
    for (int i = 0; i < 120 && heldTicks == 0; ++i) b.h->Run(1);
    ASSERT_GT(heldTicks, 0) << "the throw caught nothing";
    ASSERT_EQ(holder.moveNumber, PelmMove::ThrowHold);
    for (int i = 0; i < kHoldTickLimit / 3 + 400 && !released; ++i) b.h->Run(1);
    b.h->OnEveryTick({});
    ASSERT_TRUE(released);
    EXPECT_EQ(heldTicks, kHoldTickLimit + 1);
    EXPECT_EQ(holderAfter, r.holderAfter);
    EXPECT_EQ(held.hitstop, 0);
    // Both come down and stand free again.
    EXPECT_TRUE(b.RunUntil(
        [&] {
          return held.y == 0 && holder.y == 0 && held.moveNumber == M::Stand &&
                 holder.moveNumber == M::Stand;
        },
        600));
    // The match goes on to its end: the fighter that was held, now a
    // computer player, beats the idle holder (whose throw would hold again).
    held.cpuControlled = 1;
    b.h->Run(30000);
    EXPECT_EQ(b.h->CurrentScene(), SceneId::Result);
  }
}

}  // namespace
