// Which move numbers each class can run (RunsMove, what a hit reaction named
// by pattern data is checked against), held against the classes' dispatch
// itself: every number from 0 to past the table is started on a fighter of
// each class, in every mode the class has, on the ground and in the air,
// and one tick of its move code shows whether a case played it or it took
// the default handling.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "characters/common/fighter_common.h"
#include "characters/exkorrin/exkorrin.h"
#include "characters/kesh/kesh.h"
#include "characters/korrin/korrin.h"
#include "characters/roster.h"
#include "characters/tulk/tulk.h"
#include "characters/woldane/woldane.h"
#include "characters/woldaneb/woldaneb.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/fighter_states.h"

namespace {

using class_fixture::ClassBattle;
using class_fixture::DataVariant;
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

// A state in which a class's dispatch may run other numbers, put in place
// before every number (a move's tick may leave it: a pick-up takes the item
// back).
struct Mode {
  const char* name;
  std::function<void(CharacterBase&)> enter;
};

// Every mode of the class: the sets korrin switches between, kesh's move
// sets, EXkorrin without its item, the flights and tulk's empowered state.
std::vector<Mode> ModesOf(RosterClass cls) {
  std::vector<Mode> modes;
  switch (cls) {
    case RosterClass::Korrin:
      modes.push_back({"first set", [](CharacterBase& f) {
                         auto& k = dynamic_cast<KorrinCharacter&>(f);
                         k.itemDropped = 0;
                         k.UsePatternSet(0);
                       }});
      modes.push_back({"second set", [](CharacterBase& f) {
                         auto& k = dynamic_cast<KorrinCharacter&>(f);
                         k.itemDropped = 1;
                         k.UsePatternSet(1);
                       }});
      break;
    case RosterClass::Kesh:
      for (int set : {0, 1}) {
        modes.push_back({set == 0 ? "move set 0" : "move set 1", [set](CharacterBase& f) {
                           dynamic_cast<KeshCharacter&>(f).moveSet = set;
                         }});
      }
      break;
    case RosterClass::EXkorrin:
      for (int dropped : {0, 1}) {
        modes.push_back({dropped == 0 ? "item held" : "item away", [dropped](CharacterBase& f) {
                           dynamic_cast<ExkorrinCharacter&>(f).itemDropped = dropped;
                         }});
      }
      break;
    case RosterClass::Woldane:
      for (int timer : {0, 600}) {
        modes.push_back({timer == 0 ? "on foot" : "in flight", [timer](CharacterBase& f) {
                           dynamic_cast<WoldaneCharacter&>(f).flightTimer = timer;
                         }});
      }
      break;
    case RosterClass::WoldaneB:
      for (int active : {0, 1}) {
        modes.push_back({active == 0 ? "on foot" : "in flight", [active](CharacterBase& f) {
                           dynamic_cast<WoldaneBCharacter&>(f).flightActive = active;
                         }});
      }
      break;
    case RosterClass::Tulk:
      for (int state : {0, 3}) {
        modes.push_back({state == 0 ? "plain" : "empowered", [state](CharacterBase& f) {
                           dynamic_cast<TulkCharacter&>(f).summonState = state;
                         }});
      }
      break;
    default:
      modes.push_back({"its one mode", [](CharacterBase&) {}});
      break;
  }
  return modes;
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
  return out.empty() ? out : std::string(mode.name) + ":" + out + "\n";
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
