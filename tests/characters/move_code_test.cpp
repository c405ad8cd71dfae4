// Which move numbers each class can run (RunsMove, what a hit reaction named
// by pattern data is checked against), held against the classes' dispatch
// itself: every number from 0 to past the table is started on a fighter of
// each class, in every mode the class has, on the ground and in the air,
// and one tick of its move code shows whether a case played it or it took
// the default handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/common/fighter_common.h"
#include "characters/roster.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/class_modes.h"
#include "tests/characters/fighter_states.h"

namespace {

using class_fixture::ClassBattle;
using class_fixture::DataVariant;
using class_modes::Mode;
using class_modes::ModesOf;
using fighter_states::IdOf;
namespace M = MoveNumber;

// One tick of `m` through the class's dispatch; true when a case played it.
template <typename F>
bool DispatchRuns(F& f, int m, double y) {
  f.moveNumber = static_cast<uint16_t>(m);
  f.frame = 0;
  f.frameTimer = 0;
  f.x = 320;
  f.y = y;
  f.vx = f.vy = f.ay = 0;
  f.ResetMoveState();
  MoveTick t;
  t.duration = static_cast<uint16_t>(f.CurrentFrameDuration());
  t.frameCount = static_cast<uint16_t>(f.CurrentFrameCount());
  f.InitSpawnRecord(&t.spawn);
  if (!f.ClassMove(t)) f.SkeletonMove(t);
  return !t.noCase;
}

template <typename F>
std::string Mismatches(F& f, CharacterBase& opponent, const Mode& mode) {
  std::string out;
  for (int m = 0; m <= M::Last + 1; ++m) {
    for (double y : {0.0, -60.0}) {
      opponent.moveNumber = M::Stand;
      opponent.y = 0;
      mode.enter(f);
      const bool said = f.RunsMove(m);
      const bool runs = DispatchRuns(f, m, y);
      if (runs != said) {
        out += " " + std::to_string(m) + (y < 0 ? " (air)" : "") +
               (runs ? " has a case" : " has none");
      }
    }
  }
  return out.empty() ? out : std::string(mode.name) + ":" + out + "\n";  // "": the one mode
}

class MoveCode : public ::testing::TestWithParam<RosterClass> {};

TEST_P(MoveCode, RunsMoveAgreesWithTheDispatch) {
  const uint8_t id = IdOf(GetParam());
  battle_harness::BattleSetup setup;
  setup.characterId[0] = setup.characterId[1] = id;
  setup.drawEveryFrame = false;
  ClassBattle b(setup, class_fixture::DataVariantFolder(DataVariant::Sample));
  ASSERT_TRUE(b.Ok());
  b.RunToFight();
  CharacterBase& f = *b.fighter[0];
  std::string mismatches;
  for (const Mode& mode : ModesOf(GetParam())) {
    if (auto* c = dynamic_cast<CommonFighter*>(&f)) {
      mismatches += Mismatches(*c, *b.fighter[1], mode);
    } else if (auto* d = dynamic_cast<CommonFighterD*>(&f)) {
      mismatches += Mismatches(*d, *b.fighter[1], mode);
    } else {
      FAIL() << "not a class of the shared layer";
    }
  }
  EXPECT_EQ(mismatches, "") << RosterOf(GetParam()).dir;
  // Past the table, objects' numbers and a number the skeleton only loops.
  for (int m : {M::Last + 1, 600, 0xFFFF, -1, 92, 420}) EXPECT_FALSE(f.RunsMove(m)) << m;
}

std::vector<RosterClass> AllClasses() {
  std::vector<RosterClass> v;
  for (int c = 0; c < kRosterClassCount; ++c) v.push_back(static_cast<RosterClass>(c));
  return v;
}

INSTANTIATE_TEST_SUITE_P(Classes, MoveCode, ::testing::ValuesIn(AllClasses()),
                         [](const ::testing::TestParamInfo<RosterClass>& i) {
                           return std::string(RosterOf(i.param).dir);
                         });

}  // namespace
