// Every class on the sample data and on copies of it shaped as a modder's
// data may be (frames shown one unit or one update each, animations cut to
// 1, 2, 3, 4 or 7 frames, to their first and last frame or to a random
// length, their last frame shown longer, or about one entry in four left
// empty): computer matches against itself and two other
// classes, and a scripted run through its air moves, throws, specials and
// supers. No fighter may be left unable to act: standing or crouching in
// the air, hanging or kept in the air, held after the hold ended, kept in
// one move or one frame far longer than any animation, or knocked out and
// never going down.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "characters/roster.h"
#include "tests/characters/class_fixture.h"
#include "tests/characters/cpu_match.h"
#include "tests/characters/fighter_states.h"
#include "tests/characters/stuck_checker.h"

namespace {

using class_fixture::ClassBattle;
using class_fixture::DataVariant;
using fighter_states::IdlePose;
using fighter_states::IdOf;
using stuck_checker::StuckChecker;
namespace M = MoveNumber;

// Budgets, in logic ticks: each of a row's three pairings (played match
// after match under new seeds until spent) and the script's wait for a move
// to end.
constexpr uint64_t kMatchTicks = 60000;
constexpr int kScriptWaitFrames = 300;

struct Row {
  RosterClass cls;
  DataVariant variant;
};

std::string RowName(const Row& r) {
  return std::string(RosterOf(r.cls).dir) + "_" + class_fixture::DataVariantName(r.variant);
}

void PrintTo(const Row& r, std::ostream* os) { *os << RowName(r); }

// The two other classes a class meets: the next one in the roster and the
// one eight further on, so every class is also met twice.
std::array<RosterClass, 2> OpponentsOf(RosterClass cls) {
  const int c = static_cast<int>(cls);
  return {static_cast<RosterClass>((c + 1) % kRosterClassCount),
          static_cast<RosterClass>((c + 8) % kRosterClassCount)};
}

// Shape after shape, so that a whole run keeps one reshaped set on disk.
std::vector<Row> AllRows() {
  std::vector<Row> rows;
  for (DataVariant v : class_fixture::kDataVariants) {
    for (int c = 0; c < kRosterClassCount; ++c) rows.push_back({static_cast<RosterClass>(c), v});
  }
  return rows;
}


// --- the script: player 1 types, player 2 stands ---

// Directions relative to player 1's facing: F is toward the opponent.
constexpr uint8_t F = button::Right, Bk = button::Left, D = button::Down, U = button::Up;
constexpr uint8_t A = button::A, B = button::B, C = button::C, Dn = button::D;
constexpr uint8_t DF = D | F, DB = D | Bk, UF = U | F, UB = U | Bk;

uint8_t ToFacing(uint8_t mask, int8_t facing) {
  if (facing >= 0) return mask;
  const uint8_t sides = mask & (F | Bk);
  const uint8_t swapped = sides == F ? Bk : sides == Bk ? F : sides;
  return static_cast<uint8_t>((mask & ~(F | Bk)) | swapped);
}

struct Phase {
  bool close;  // walk up to the opponent first
  std::vector<uint8_t> masks;  // one per displayed frame
};

// Each direction held for two frames, the button pressed with the last.
std::vector<uint8_t> Motion(const std::vector<uint8_t>& dirs, uint8_t button) {
  std::vector<uint8_t> v;
  for (size_t i = 0; i < dirs.size(); ++i) {
    v.push_back(dirs[i]);
    v.push_back(i + 1 == dirs.size() ? static_cast<uint8_t>(dirs[i] | button) : dirs[i]);
  }
  return v;
}

// A jump, then `air` from its `delay`th frame on.
std::vector<uint8_t> Jump(uint8_t dir, int delay, std::initializer_list<uint8_t> air) {
  std::vector<uint8_t> v(3, dir);
  v.resize(static_cast<size_t>(delay), 0);
  v.insert(v.end(), air.begin(), air.end());
  return v;
}

std::vector<Phase> Script() {
  std::vector<Phase> s;
  // In the air: normals, chains, a second jump, air dashes and what follows
  // them, air motions, a high jump.
  for (uint8_t dir : {U, UF, UB}) {
    for (uint8_t b : {A, B, C, Dn}) s.push_back({false, Jump(dir, 8, {b})});
  }
  s.push_back({true, Jump(UF, 6, {A, 0, 0, 0, B, 0, 0, 0, C})});
  s.push_back({false, Jump(U, 10, {U, U, 0, 0, 0, 0, C})});
  for (uint8_t b : {A, B, C, Dn}) {
    s.push_back({false, Jump(UF, 8, {F, F, 0, 0, F, F, 0, 0, 0, 0, b})});
    s.push_back({false, Jump(UB, 8, {Bk, Bk, 0, 0, Bk, Bk, 0, 0, 0, 0, b})});
    s.push_back({true, Jump(U, 6, {D, D, DF, DF, static_cast<uint8_t>(F | b)})});
    s.push_back({false, Jump(U, 6, {D, D, DB, DB, static_cast<uint8_t>(Bk | b)})});
    s.push_back({false, Jump(U, 6, {D, D, 0, D, static_cast<uint8_t>(D | b)})});
  }
  s.push_back({false, {D, D, D, U, U, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, B}});
  // Throws and holds at close range, dashes into attacks.
  for (uint8_t b : {C, Dn, B}) {
    s.push_back({true, {static_cast<uint8_t>(F | b)}});
    s.push_back({true, {static_cast<uint8_t>(Bk | b)}});
  }
  s.push_back({false, {F, F, 0, 0, F, F, 0, 0, 0, 0, C}});
  s.push_back({false, {Bk, Bk, 0, 0, Bk, Bk, 0, 0, 0, 0, A}});
  // Specials and supers with a full meter, close and at a distance.
  const std::vector<std::vector<uint8_t>> motions = {
      {D, DF, F},         {F, D, DF},         {D, DB, Bk},        {Bk, D, DB},
      {Bk, DB, D, DF, F}, {F, DF, D, DB, Bk}, {D, 0, D},          {Bk, D, Bk, D},
      {D, DF, F, D, DF, F}, {D, DB, Bk, D, DB, Bk}, {F, Bk, DB, D, DF, F},
      {Bk, F, DF, D, DB, Bk}, {D, DB, Bk, F},
  };
  bool close = true;
  for (const std::vector<uint8_t>& dirs : motions) {
    for (uint8_t b : {A, B, C, Dn}) {
      s.push_back({close, Motion(dirs, b)});
      close = !close;
    }
  }
  // Charges: held back or down, then forward or up with a button.
  s.push_back({false, [] {
                 std::vector<uint8_t> v(40, Bk);
                 v.push_back(F | A);
                 return v;
               }()});
  s.push_back({true, [] {
                 std::vector<uint8_t> v(40, D);
                 v.push_back(U | C);
                 return v;
               }()});
  return s;
}

bool AtRest(const CharacterBase& f) { return f.y == 0 && IdlePose(f.moveNumber); }

// One frame of the script with player 2's life full: on frames shown one
// tick each a super hits often enough to knock out a full life.
bool RunFrame(ClassBattle& b) {
  b.fighter[1]->life = kFullLife;
  return b.h->Run(1) == 1;
}

// Runs frames until both fighters are at rest, at most `limit`; false when
// the battle left.
bool RunToRest(ClassBattle& b, int limit) {
  for (int i = 0; i < limit && !(AtRest(*b.fighter[0]) && AtRest(*b.fighter[1])); ++i) {
    if (!RunFrame(b)) return false;
  }
  return true;
}

// Runs the script; player 2 keeps its life full, so that the script is not
// cut short by a decided match. A move still running when
// the wait ends is the checker's to judge; the script types on. Returns the
// phases typed to their end (all of them, and the battle still on after the
// last wait, when it ran through).
size_t RunScript(ClassBattle& b, const std::vector<Phase>& script) {
  CharacterBase& me = *b.fighter[0];
  CharacterBase& other = *b.fighter[1];
  b.RunToFight();
  size_t typed = 0;
  for (const Phase& phase : script) {
    if (!RunToRest(b, kScriptWaitFrames)) return typed;
    me.superMeter = 3000;
    // Gauges that keep a fighter in flight are filled on the ground only.
    if (me.y == 0) me.boostGauge = 1000;
    for (int i = 0; phase.close && i < 120 && std::abs(other.x - me.x) > 45; ++i) {
      b.h->HoldButtons(0, ToFacing(F, me.facing));
      if (!RunFrame(b)) return typed;
    }
    for (uint8_t mask : phase.masks) {
      b.h->HoldButtons(0, ToFacing(mask, me.facing));
      if (!RunFrame(b)) return typed;
    }
    b.h->HoldButtons(0, 0);
    ++typed;
  }
  return RunToRest(b, kScriptWaitFrames) ? typed : typed - 1;
}

// Computer matches of `id` against `opponent` at `level`, seed after seed,
// until kMatchTicks ticks ran; returns the ticks run.
uint64_t PlayPairing(StuckChecker& checker, const std::string& folder, uint8_t id,
                     uint8_t opponent, float level) {
  uint64_t ticks = 0;
  for (uint32_t seed = 1; ticks < kMatchTicks; ++seed) {
    ClassBattle b(cpu_match::LookingAtNothing(cpu_match::ComputerSetup(id, opponent, seed)),
                  folder, level);
    EXPECT_TRUE(b.Ok());
    if (!b.Ok()) break;
    checker.Begin("against " + std::string(RosterOf(ClassOfId(opponent)).dir) + " level " +
                  std::to_string(static_cast<int>(level)) + " seed " + std::to_string(seed));
    b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
      checker.Tick(b.fighter);
      ++ticks;
    });
    const uint64_t before = ticks;
    while (ticks < kMatchTicks && b.h->Run(1) == 1) {
    }
    b.h->OnEveryTick({});
    if (ticks == before) break;
  }
  return ticks;
}

class StuckSweep : public ::testing::TestWithParam<Row> {};

TEST_P(StuckSweep, NoFighterIsLeftUnableToAct) {
  const Row& r = GetParam();
  const std::string folder = class_fixture::DataVariantFolder(r.variant);
  ASSERT_FALSE(folder.empty());
  const uint8_t id = IdOf(r.cls);
  StuckChecker checker(RowName(r));

  // Against itself at the strongest level, against the two others weaker.
  const std::array<RosterClass, 2> others = OpponentsOf(r.cls);
  const std::pair<uint8_t, float> pairings[] = {
      {id, 4}, {IdOf(others[0]), 1}, {IdOf(others[1]), 2}};
  for (const auto& [opponent, level] : pairings) {
    // A displayed frame runs several ticks: the last may go past the budget.
    EXPECT_GE(PlayPairing(checker, folder, id, opponent, level), kMatchTicks)
        << "against " << RosterOf(ClassOfId(opponent)).dir;
  }

  battle_harness::BattleSetup setup;
  setup.characterId[0] = setup.characterId[1] = id;
  setup.drawEveryFrame = false;
  ClassBattle b(cpu_match::LookingAtNothing(setup), folder);
  ASSERT_TRUE(b.Ok());
  checker.Begin("script");
  const uint64_t before = checker.Ticks();
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) { checker.Tick(b.fighter); });
  const std::vector<Phase> script = Script();
  const size_t typed = RunScript(b, script);
  EXPECT_EQ(typed, script.size()) << "the script was cut short: life " << b.fighter[0]->life
                                  << " and " << b.fighter[1]->life << ", rounds won "
                                  << int{b.fighter[0]->roundsWon} << " and "
                                  << int{b.fighter[1]->roundsWon};
  b.h->OnEveryTick({});
  EXPECT_GT(checker.Ticks() - before, 0u);

  for (const std::string& f : checker.Faults()) ADD_FAILURE() << f;
  RecordProperty("ticks", std::to_string(checker.Ticks()));
}

INSTANTIATE_TEST_SUITE_P(Classes, StuckSweep, ::testing::ValuesIn(AllRows()),
                         [](const ::testing::TestParamInfo<Row>& i) { return RowName(i.param); });

}  // namespace
