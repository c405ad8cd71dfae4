// Hit data that names a reaction the defender's class cannot play (past the
// table, an object's number, a number the skeleton only loops in place, one
// the class runs only in another mode, a scene only its own catch drives), a
// held pose that nobody holds or a blow-away upward: the defender takes the
// default reaction or plays the move out and is free again soon; two
// fighters that catch each other in held poses on one tick both let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "characters/common/button_moves.h"
#include "characters/common/skeleton_params.h"
#include "characters/roster.h"
#include "scenes/hit_decision.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/cpu_match.h"
#include "tests/characters/fighter_states.h"
#include "tests/characters/stuck_checker.h"
#include "tests/support/temp_dir.h"

namespace {

using class_fixture::ClassBattle;
using fighter_states::Held;
using fighter_states::IdOf;
namespace M = MoveNumber;

// A fresh copy of the sample data whose classes in `dirs` name `move` as the
// ground and the air reaction of every frame.
bool WriteNamingData(const std::string& folder, std::initializer_list<const char*> dirs,
                     int16_t move) {
  std::string error;
  if (!battle_harness::BattleHarness::WriteData(folder, &error)) {
    ADD_FAILURE() << error;
    return false;
  }
  for (const char* dir : dirs) {
    if (!class_fixture::WriteEditedPattern(folder, dir, [&](sample_data::PatternEntryData& e) {
          for (sample_data::PatternFrame& f : e.frames) f.groundHitMove = f.airHitMove = move;
        })) {
      return false;
    }
  }
  return true;
}

struct Named {
  const char* what;
  int16_t move;
  bool trade;  // both fighters strike on the same frame
  bool played;  // the defender's class plays the move
};

constexpr Named kNamed[] = {
    {"past the table", 600, false, false},
    {"an object's number", 420, false, false},
    {"a number the skeleton only loops", 92, false, false},
    {"a held pose nobody holds", M::Grabbed, false, true},
    {"a held pose, both struck on one tick", M::Grabbed, true, true},
};

// Two pelms close together; player 1 jabs (player 2 too in a trade).
TEST(NamedHitMove, TheDefenderIsFreeAgainSoon) {
  constexpr int kFreeWithinTicks = 300;
  for (const Named& n : kNamed) {
    SCOPED_TRACE(n.what);
    ScopedTempDir data(false);
    ASSERT_TRUE(WriteNamingData(data.Path().string(), {"pelm"}, n.move));
    battle_harness::BattleSetup setup;
    setup.characterId[0] = setup.characterId[1] = IdOf(RosterClass::Pelm);
    ClassBattle b(setup, data.Path().string());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(40);
    CharacterBase& p1 = *b.fighter[0];
    CharacterBase& p2 = *b.fighter[1];

    uint32_t tick = 0, hitAt = 0, freeAt = 0;
    bool inNamed = false, bothHeld = false;
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      ++tick;
      if (hitAt == 0 && p2.life < kFullLife) hitAt = tick;
      inNamed = inNamed || p2.moveNumber == static_cast<uint16_t>(n.move);
      bothHeld = bothHeld || (Held(p1.moveNumber) && Held(p2.moveNumber));
      if (hitAt != 0 && freeAt == 0 && p1.moveNumber < M::FirstHitReaction &&
          p2.moveNumber < M::FirstHitReaction) {
        freeAt = tick;
      }
    });
    int frames = 0;
    b.h->Run(400, [&](battle_harness::BattleHarness& h, uint64_t) {
      const uint8_t jab = frames++ < 2 ? button::A : 0;
      h.HoldButtons(0, jab);
      h.HoldButtons(1, n.trade ? jab : 0);
    });
    b.h->OnEveryTick({});

    ASSERT_NE(hitAt, 0u) << "the jab never hit";
    EXPECT_EQ(inNamed, n.played) << n.move;
    if (n.trade) {
      EXPECT_TRUE(bothHeld) << "the jabs did not trade";
      EXPECT_LT(p1.life, kFullLife);
    }
    if (freeAt == 0) {
      ADD_FAILURE() << "still in " << p1.moveNumber << " and " << p2.moveNumber;
      continue;
    }
    EXPECT_LE(freeAt - hitAt, static_cast<uint32_t>(kFreeWithinTicks));
  }
}

// Computer matches on data whose hits all name one such move: nobody is left
// unable to act, hits land and the match is decided.
TEST(NamedHitMove, ComputerMatchesLeaveNobodyStuck) {
  struct Match {
    const char* dirs[2];
    int16_t move;
    uint32_t seed;
    float level;
    bool bothName = true;  // else only player 2's hits name the move
  };
  constexpr uint64_t kTicks = 40000;
  const Match matches[] = {
      {{"kesh", "pelm"}, 600, 1, 1},
      {{"dralbe", "rivosh"}, 92, 12021, 1},
      {{"pelm", "EXkorrin"}, M::Grabbed, 13014, 4},
      // korrin without its item runs another machine: 252 has no case there.
      {{"korrin", "pelm"}, 252, 6, 1, false},
      // A capture scene, which only its own catch drives.
      {{"woldane", "pelm"}, 306, 1, 4, false},
      // A blow-away launched upward.
      {{"pelm", "pelm"}, M::BlownAway, 2, 4},
  };
  for (const Match& m : matches) {
    const std::string row = std::string(m.dirs[0]) + " against " + m.dirs[1] + " naming " +
                            std::to_string(m.move);
    SCOPED_TRACE(row);
    ScopedTempDir data(false);
    ASSERT_TRUE(m.bothName
                    ? WriteNamingData(data.Path().string(), {m.dirs[0], m.dirs[1]}, m.move)
                    : WriteNamingData(data.Path().string(), {m.dirs[1]}, m.move));
    uint8_t ids[2] = {};
    for (int s = 0; s < 2; ++s) {
      for (int c = 0; c < kRosterClassCount; ++c) {
        if (std::string(RosterOf(static_cast<RosterClass>(c)).dir) == m.dirs[s]) {
          ids[s] = IdOf(static_cast<RosterClass>(c));
        }
      }
    }
    ClassBattle b(cpu_match::LookingAtNothing(cpu_match::ComputerSetup(ids[0], ids[1], m.seed)),
                  data.Path().string(), m.level);
    ASSERT_TRUE(b.Ok());
    stuck_checker::StuckChecker checker(row);
    checker.Begin("match");
    int32_t lowest[2] = {kFullLife, kFullLife};
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      checker.Tick(b.fighter);
      for (int s = 0; s < 2; ++s) lowest[s] = std::min(lowest[s], b.fighter[s]->life);
    });
    bool decided = false;
    while (!decided && checker.Ticks() < kTicks) decided = b.h->Run(1) != 1;
    b.h->OnEveryTick({});
    // Hits knock out on this data: the match comes to its end.
    EXPECT_TRUE(decided) << "undecided after " << checker.Ticks() << " ticks";
    EXPECT_LT(std::min(lowest[0], lowest[1]), kFullLife) << "no hit landed";
    for (const std::string& f : checker.Faults()) ADD_FAILURE() << f;
  }
}

// A move a hit's data named that is still running once it has run the
// limit's ticks lets go: to Stand on the ground, to a fall in the air, which
// lands. Here pelm's attacks last 65,535 ticks a frame (the longest a frame
// can last) and the defender is struck standing, or in a level air dash
// where nothing brings it down.
TEST(NamedHitMove, AMoveStillRunningPastTheLimitLetsGo) {
  struct Row {
    const char* what;
    uint16_t named;
    bool air;
    uint16_t letsGoTo;
  };
  constexpr Row kRows[] = {
      {"standing", ButtonMove::StandA, false, M::Stand},
      {"in an air dash", ButtonMove::AirA, true, M::Fall},
  };
  ScopedTempDir data(false);
  std::string error;
  ASSERT_TRUE(battle_harness::BattleHarness::WriteData(data.Path().string(), &error)) << error;
  ASSERT_TRUE(class_fixture::WriteEditedPattern(
      data.Path().string(), "pelm", [](sample_data::PatternEntryData& e) {
        if (e.index != ButtonMove::StandA && e.index != ButtonMove::AirA) return;
        for (sample_data::PatternFrame& f : e.frames) f.duration = 65535;
      }));
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.what);
    battle_harness::BattleSetup setup;
    setup.characterId[0] = setup.characterId[1] = IdOf(RosterClass::Pelm);
    setup.drawEveryFrame = false;
    setup.drawOneIn = 1000;
    setup.hashTicks = false;
    ClassBattle b(setup, data.Path().string());
    ASSERT_TRUE(b.Ok());
    b.RunToFight();
    b.Place(200);
    CharacterBase& attacker = *b.fighter[0];
    CharacterBase& defender = *b.fighter[1];
    if (r.air) {
      defender.moveNumber = M::AirDash;
      defender.ResetMoveState();
      defender.y = -90;
      defender.vy = defender.ay = 0;
    }
    FrameRecord fa;
    fa.damage = 10;
    fa.groundHitMove = fa.airHitMove = static_cast<int16_t>(r.named);
    fa.prorationRate = 1000;
    fa.defenderHitstop = 9;
    FrameRecord fd;
    fd.frameFlags = FrameFlags::Standing;
    ApplyOwnerHit(attacker, defender, fa, fd);
    ASSERT_EQ(defender.moveNumber, r.named);

    // Ticks the named move ran (hitstop aside), and what came after it.
    int ran = 0;
    uint16_t after = r.named;
    bool landed = false;
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      for (CharacterBase* f : b.fighter) f->life = kFullLife;
      if (after == r.named) {
        if (defender.moveNumber == r.named) {
          if (defender.hitstop == 0) ++ran;
        } else {
          after = defender.moveNumber;
        }
      }
      landed = landed || (after != r.named && defender.y == 0);
    });
    const int limitFrames = kNamedMoveTickLimit / 3 + 400;
    for (int i = 0; i < limitFrames && !landed; ++i) b.h->Run(1);
    b.h->OnEveryTick({});
    // Its ticks once the hitstop ran out, up to the let-go.
    EXPECT_EQ(ran, kNamedMoveTickLimit);
    EXPECT_EQ(after, r.letsGoTo);
    EXPECT_TRUE(landed);
  }
}

}  // namespace
