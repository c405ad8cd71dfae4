// Computer matches in which every value hit data can name (0-505) lands on
// the defender, one value a hit: each class as defender, in every mode of
// it, against a computer attacker of another class that moves and attacks
// as it likes, judged by the stuck sweep's checker. Unlike the hit-move
// sweep, the defender is struck wherever the match puts it: in its dashes,
// its jumps, its own moves, high in the air or held.
// One shard per class and mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "characters/roster.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/class_modes.h"
#include "tests/characters/cpu_match.h"
#include "tests/characters/fighter_states.h"
#include "tests/characters/stuck_checker.h"

namespace {

using class_fixture::ClassBattle;
using class_fixture::DataVariant;
using fighter_states::IdlePose;
using fighter_states::IdOf;
namespace M = MoveNumber;

constexpr int kValues = M::Last + 2;  // 0..505: every entry and one past the table
// The values land in an order that strides through them, each kRounds times.
constexpr int kStride = 97;
constexpr int kRounds = 2;
constexpr uint64_t kMaxTicks = 4000000;

struct Shard {
  RosterClass defender;
  int mode;  // index into class_modes::ModesOf
};

std::string ShardName(const Shard& s) {
  std::string mode = class_modes::ModesOf(s.defender)[static_cast<size_t>(s.mode)].name;
  std::replace(mode.begin(), mode.end(), ' ', '_');
  return std::string(RosterOf(s.defender).dir) + (mode.empty() ? "" : "_" + mode);
}

void PrintTo(const Shard& s, std::ostream* os) { *os << ShardName(s); }

// The attacker's hit data of the move and the objects it strikes with now
// names `value`, on the ground and in the air.
void NameInStrikingEntries(CharacterBase& attacker, int16_t value) {
  const auto name = [&](int move) {
    if (move < 0 || move > M::Last) return;
    PatternEntry& e = attacker.patternTable[move];
    for (int i = 0; i < e.frameCount; ++i) {
      e.frames[i].groundHitMove = e.frames[i].airHitMove = value;
    }
  };
  name(attacker.moveNumber);
  for (int i = 0; i < kObjectSlots; ++i) {
    if (attacker.objectActive[i]) name(attacker.objects[i].moveNumber);
  }
}

class NamedHitMatchSweep : public ::testing::TestWithParam<Shard> {};

TEST_P(NamedHitMatchSweep, EveryNamedValueLandsAndNobodyIsStuck) {
  const Shard& s = GetParam();
  const class_modes::Mode mode = class_modes::ModesOf(s.defender)[static_cast<size_t>(s.mode)];
  // Another class attacks each shard, so the attacks differ from shard to
  // shard.
  const auto attackerClass =
      static_cast<RosterClass>((static_cast<int>(s.defender) + 1 + s.mode) % kRosterClassCount);
  battle_harness::BattleSetup setup = cpu_match::LookingAtNothing(cpu_match::ComputerSetup(
      IdOf(attackerClass), IdOf(s.defender), 1000 + static_cast<uint32_t>(s.defender)));
  ClassBattle b(setup, class_fixture::DataVariantFolder(DataVariant::Sample), 4);
  ASSERT_TRUE(b.Ok());
  CharacterBase& attacker = *b.fighter[0];
  CharacterBase& defender = *b.fighter[1];
  // A weak defender is hit more often.
  defender.cpuLevel = 1;
  b.RunToFight();
  mode.enter(defender);

  // A dash the defender may be struck into in the air, which leaves it with
  // nothing to bring it down (0: none it plays from a hit).
  int16_t floatMaker = 0;
  for (uint16_t m : {M::AirDash, M::AirBackDash, M::Dash}) {
    if (floatMaker == 0 && defender.StartsFromHit(m, true)) floatMaker = static_cast<int16_t>(m);
  }

  // Every value lands kRounds times, wherever the hit finds the defender;
  // every other hit in the air names the dash instead, so that later hits
  // find the defender floating too.
  std::array<int, kValues> landed{};
  std::array<int, 3> where{};  // cursor hits on the ground, in the air, floating
  int hits = 0;
  int lifts = 0;
  bool inTheAir = false;
  bool floating = false;
  int16_t naming = 0;
  int16_t combo = 0;
  stuck_checker::StuckChecker checker(ShardName(s));
  checker.Begin("match");
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
    checker.Tick(b.fighter);
    // A hit counts a combo step: the value it named has landed.
    const int16_t value = static_cast<int16_t>((hits * kStride) % kValues);
    if (attacker.comboCount != combo && attacker.comboCount > 0) {
      if (naming == value) {
        ++landed[value];
        ++hits;
        ++where[floating ? 2 : inTheAir ? 1 : 0];
      } else {
        ++lifts;
      }
    }
    combo = attacker.comboCount;
    for (CharacterBase* f : b.fighter) f->life = kFullLife;
    // The mode again once the defender is free (a pick-up, a landing or a
    // set change may have left it).
    if (defender.y == 0 && IdlePose(defender.moveNumber) && defender.hitstop == 0) {
      mode.enter(defender);
    }
    inTheAir = defender.y < 0;
    floating = inTheAir && defender.vy <= 0 && defender.ay <= 0;
    naming = static_cast<int16_t>((hits * kStride) % kValues);
    if (inTheAir && !floating && floatMaker != 0 && lifts < where[1]) naming = floatMaker;
    NameInStrikingEntries(attacker, naming);
  });
  bool left = false;
  while (hits < kRounds * kValues && !left && checker.Ticks() < kMaxTicks) {
    left = b.h->Run(1) != 1;
  }
  b.h->OnEveryTick({});

  EXPECT_FALSE(left) << "the battle was left";
  EXPECT_GE(*std::min_element(landed.begin(), landed.end()), kRounds)
      << "a value landed fewer times in " << checker.Ticks() << " ticks";
  for (const std::string& f : checker.Faults()) ADD_FAILURE() << f;
  std::printf("%s against %s: %d hits on the ground, %d in the air, %d floating, %llu ticks\n",
              ShardName(s).c_str(), RosterOf(attackerClass).dir, where[0], where[1], where[2],
              static_cast<unsigned long long>(checker.Ticks()));
}

std::vector<Shard> AllShards() {
  std::vector<Shard> v;
  for (int c = 0; c < kRosterClassCount; ++c) {
    const auto cls = static_cast<RosterClass>(c);
    for (size_t m = 0; m < class_modes::ModesOf(cls).size(); ++m) {
      v.push_back({cls, static_cast<int>(m)});
    }
  }
  return v;
}

INSTANTIATE_TEST_SUITE_P(Classes, NamedHitMatchSweep, ::testing::ValuesIn(AllShards()),
                         [](const ::testing::TestParamInfo<Shard>& i) {
                           return ShardName(i.param);
                         });

}  // namespace
