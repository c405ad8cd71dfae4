// Every number hit data can name, as the ground and as the air reaction,
// struck on every class in every mode of it through the hit decision: the
// defender either plays the named move out or takes the default reaction,
// and both fighters are free again, judged by the stuck sweep's checker.
// In the air the defender is falling, or in a level air dash (no speed, no
// gravity: nothing but the named move can bring it down), struck level and
// upward. Every move the class runs is played, but for the holds, capture
// scenes and scripted super parts that only their own start drives and, in
// the air, the moves that stand on the ground. One shard per class, mode and
// place; one battle per shard, put back between cases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/roster.h"
#include "core/game_system.h"
#include "platform/crandom.h"
#include "scenes/battle_scene.h"
#include "scenes/hit_decision.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/class_modes.h"
#include "tests/characters/fighter_states.h"
#include "tests/characters/stuck_checker.h"

namespace {

using class_fixture::ClassBattle;
using class_fixture::DataVariant;
using fighter_states::Held;
using fighter_states::IdlePose;
using fighter_states::IdOf;
namespace M = MoveNumber;

// Past the checker's longest limit for one move: a case that is not free by
// then is stuck, and the checker names how.
constexpr int kCaseTicks = stuck_checker::kOneMoveTicks + 120;
constexpr double kGap = 80;
constexpr double kAirHeight = -90;

// Where the defender is struck.
enum class Place { Ground, Falling, AirDash };

struct Shard {
  RosterClass cls;
  int mode;  // index into class_modes::ModesOf
  Place place;
};

std::string ShardName(const Shard& s) {
  std::string mode = class_modes::ModesOf(s.cls)[static_cast<size_t>(s.mode)].name;
  std::replace(mode.begin(), mode.end(), ' ', '_');
  static constexpr const char* kPlaces[] = {"_ground", "_air", "_air_dash"};
  return std::string(RosterOf(s.cls).dir) + (mode.empty() ? "" : "_" + mode) +
         kPlaces[static_cast<int>(s.place)];
}

// The class's own moves a hit must not start, in the modes named (nullptr:
// all): they take the default reaction. Every class that throws refuses its
// throw's hold, 221.
struct Refusal {
  RosterClass cls;
  const char* mode;
  uint16_t first, last;
  bool airOnly;  // stands on the ground: refused only in the air
};
constexpr Refusal kRefusals[] = {
    {RosterClass::Korrin, "first set", 251, 251, false},
    {RosterClass::Korrin, "first set", 262, 262, false},
    {RosterClass::Korrin, "second set", 251, 251, false},
    {RosterClass::EXkorrin, nullptr, 251, 251, false},
    {RosterClass::EXkorrin, nullptr, 254, 257, false},
    {RosterClass::EXkorrin, nullptr, 300, 302, false},
    {RosterClass::Gorvane, nullptr, 309, 311, false},
    {RosterClass::Gorvane, nullptr, 303, 305, true},
    {RosterClass::Kesh, nullptr, 316, 324, false},
    {RosterClass::Kesh, nullptr, 331, 331, false},
    {RosterClass::Pembrall, nullptr, 310, 310, false},
    {RosterClass::Pembrall, nullptr, 312, 312, false},
    {RosterClass::Pembrall, nullptr, 314, 314, false},
    {RosterClass::Pembrall, nullptr, 306, 308, true},
    {RosterClass::Quenla, nullptr, 306, 306, false},
    {RosterClass::Seldrin, nullptr, 310, 310, false},
    {RosterClass::Torvesk, nullptr, 303, 305, false},
    {RosterClass::Tulk, nullptr, 306, 308, false},
    {RosterClass::Woldane, nullptr, 306, 308, false},
    {RosterClass::Woldane, nullptr, 315, 315, false},
    {RosterClass::Woldane, nullptr, 303, 305, true},
    {RosterClass::WoldaneB, nullptr, 306, 308, false},
    {RosterClass::WoldaneB, nullptr, 303, 305, true},
};

bool Refused(RosterClass cls, const char* mode, int move, bool air) {
  if (move == 221) return true;
  for (const Refusal& r : kRefusals) {
    if (r.cls == cls && (r.mode == nullptr || std::string(r.mode) == mode) && move >= r.first &&
        move <= r.last && (air || !r.airOnly)) {
      return true;
    }
  }
  return false;
}

// The hits' vertical knock-back at each place: upward as a launch; in an
// air dash also level.
std::vector<float> HitVys(Place place) {
  if (place == Place::AirDash) return {0.0f, -2.5f};
  return {-2.5f};
}

void PrintTo(const Shard& s, std::ostream* os) { *os << ShardName(s); }

// Every entry of the table, one past it, and values no table holds.
std::vector<int16_t> Values() {
  std::vector<int16_t> v;
  for (int m = 0; m <= M::Last + 1; ++m) v.push_back(static_cast<int16_t>(m));
  for (int16_t m : {600, 1000, 32767, -1, -32768}) v.push_back(m);
  return v;
}

bool AtRest(const CharacterBase& f) {
  return f.y == 0 && (IdlePose(f.moveNumber) || f.moveNumber == M::Land) && f.hitstop == 0;
}

class HitBattle {
 public:
  explicit HitBattle(RosterClass cls) {
    battle_harness::BattleSetup setup;
    setup.characterId[0] = setup.characterId[1] = IdOf(cls);
    setup.drawEveryFrame = false;
    setup.hashTicks = false;
    b_ = std::make_unique<ClassBattle>(setup,
                                       class_fixture::DataVariantFolder(DataVariant::Sample));
    if (b_->Ok()) b_->RunToFight();
  }
  bool Ok() const { return b_->Ok(); }

  // One case: the defender (player 2) struck by a frame naming `named`,
  // then both left alone. Returns the faults ("" when both came free);
  // `played`: the defender was in the named move at a tick's end.
  std::string Run(RosterClass cls, int16_t named, Place place, float hitVy,
                  const class_modes::Mode& mode, bool& played, int& ran) {
    Reset();
    CharacterBase& attacker = *b_->fighter[0];
    CharacterBase& defender = *b_->fighter[1];
    mode.enter(defender);
    // Held poses aside: the idle attacker, who holds nothing, lets them go
    // before they show.
    const bool judged = named >= 1 && !M::IsHeldPose(named);
    const bool expected = judged && defender.RunsMove(named) &&
                          !Refused(cls, mode.name, named, place != Place::Ground);
    if (place != Place::Ground) {
      defender.moveNumber = place == Place::AirDash ? M::AirDash : M::Fall;
      defender.ResetMoveState();
      defender.y = kAirHeight;
      defender.vy = 0;
      defender.ay = place == Place::AirDash ? 0 : 0.04;
    }
    FrameRecord fa;
    fa.damage = 10;
    fa.groundHitMove = fa.airHitMove = named;
    fa.hitVx = -2.0f;
    fa.hitVy = hitVy;
    fa.prorationRate = 1000;
    fa.attackerHitstop = 6;
    fa.defenderHitstop = 9;
    FrameRecord fd;
    fd.frameFlags = FrameFlags::Standing;
    ApplyOwnerHit(attacker, defender, fa, fd);

    const std::string row = "named " + std::to_string(named) +
                            (place == Place::Ground    ? ""
                             : place == Place::Falling ? " in the air"
                                                       : " in an air dash") +
                            (hitVy == 0 ? ", struck level" : "");
    stuck_checker::StuckChecker checker(row);
    checker.Begin("case");
    bool free = false, ended = false;
    int ticks = 0;
    b_->h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      for (CharacterBase* f : b_->fighter) f->life = kFullLife;
      checker.Tick(b_->fighter);
      ++ticks;
      played = played || defender.moveNumber == static_cast<uint16_t>(named);
      const GameSystem& g = b_->h->Game();
      ended = ended || g.roundOver != 0 || g.roundNumber != 1;
      free = free || (ticks > 1 && AtRest(attacker) && AtRest(defender));
    });
    while (!free && !ended && ticks < kCaseTicks) {
      if (b_->h->Run(1) != 1) ended = true;
    }
    b_->h->OnEveryTick({});
    ran += ticks;
    std::string faults;
    for (const std::string& f : checker.Faults()) faults += f;
    if (ended) faults += row + ": the round ended\n";
    if (judged && played != expected) {
      faults += row + (expected ? ": a move the class runs was not played\n"
                                : ": a move a hit must not start was played\n");
    }
    if (!free && faults.empty()) {
      faults += row + ": not free after " + std::to_string(ticks) + " ticks, in " +
                std::to_string(defender.moveNumber) + " and " +
                std::to_string(attacker.moveNumber) + "\n";
    }
    return faults;
  }

 private:
  // Both fighters as at a round's start, kGap apart, with what a case leaves
  // behind cleared.
  void Reset() {
    b_->ResetToRoundStart(kGap);
    for (CharacterBase* f : b_->fighter) {
      f->ay = 0;
      f->ClearBufferedInput();
    }
    SeedCRand(1);
  }

  std::unique_ptr<ClassBattle> b_;
};

class HitMoveSweep : public ::testing::TestWithParam<Shard> {};

TEST_P(HitMoveSweep, EveryNamedMoveEndsOrTakesTheDefault) {
  const Shard& s = GetParam();
  const class_modes::Mode mode = class_modes::ModesOf(s.cls)[static_cast<size_t>(s.mode)];
  HitBattle b(s.cls);
  ASSERT_TRUE(b.Ok());
  const std::vector<int16_t> values = Values();
  ASSERT_GT(values.size(), static_cast<size_t>(M::Last));
  int failed = 0, played = 0, ticks = 0;
  for (float hitVy : HitVys(s.place)) {
    for (int16_t v : values) {
      bool inNamed = false;
      const std::string faults = b.Run(s.cls, v, s.place, hitVy, mode, inNamed, ticks);
      played += inNamed ? 1 : 0;
      if (faults.empty()) continue;
      ++failed;
      ADD_FAILURE() << ShardName(s) << " " << faults;
    }
  }
  EXPECT_EQ(failed, 0);
  // The reactions and the class's own moves are played, not all refused.
  EXPECT_GT(played, 60);
  RecordProperty("played", played);
  RecordProperty("ticks", ticks);
  std::printf("%s: %d of %zu named moves played, %d ticks\n", ShardName(s).c_str(), played,
              values.size(), ticks);
}

std::vector<Shard> AllShards() {
  std::vector<Shard> v;
  for (int c = 0; c < kRosterClassCount; ++c) {
    const auto cls = static_cast<RosterClass>(c);
    for (size_t m = 0; m < class_modes::ModesOf(cls).size(); ++m) {
      for (Place p : {Place::Ground, Place::Falling, Place::AirDash}) {
        v.push_back({cls, static_cast<int>(m), p});
      }
    }
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Classes, HitMoveSweep, ::testing::ValuesIn(AllShards()),
                         [](const ::testing::TestParamInfo<Shard>& i) {
                           return ShardName(i.param);
                         });

}  // namespace
