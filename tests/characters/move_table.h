#pragma once
// A class's moves started from scripted input in a real headless battle, as
// a table: the move that starts, the meter it pays at its super start, the
// boost gauge it takes and what it does to the opponent; and that no move
// ends in the air into a ground pose. Player 1 of the
// battle types each row's input against an idle player 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/characters/class_fixture.h"

namespace move_table {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;

// `first`, `wait` frames of nothing, then `next`: a row's input in parts.
inline std::vector<uint8_t> Then(std::vector<uint8_t> first, int wait,
                                 const std::vector<uint8_t>& next) {
  first.insert(first.end(), static_cast<size_t>(wait), 0);
  first.insert(first.end(), next.begin(), next.end());
  return first;
}

// Any: whether it strikes depends on the arc or on where the objects go.
enum class Reaction { Hit, None, Any };

struct Row {
  const char* name;
  double gap;  // between the fighters, facing each other
  int16_t meter;
  double boost;
  std::vector<uint8_t> input;  // player 1's masks, one per frame
  uint16_t move;
  int16_t meterAfterStart;  // at the super start; -1: the move is no super
  double boostPaid;  // what its start takes from the gauge; -1: not checked
  Reaction reaction;
  // The lowest meter of the run (a cost paid without a freeze); -1: not checked.
  int16_t lowestMeter = -1;
  uint16_t then = 0;  // a move it must lead to (0: none)
};

inline void PrintTo(const Row& r, std::ostream* os) { *os << r.name << " to " << r.move; }

struct Seen {
  std::set<uint16_t> moves;
  int16_t meterAtStart = -1;
  int32_t minOpponentLife = kFullLife;
  bool opponentReacted = false;
  double boostPaid = -1;
  int16_t lowestMeter = 3000;
  // Player 1 stood, crouched or landed in mid-air: a move's animation ended
  // before its flight did.
  bool groundMoveInTheAir = false;
};

// What a class sets up before a row's input (an item already thrown away).
using Prepare = std::function<void(class_fixture::ClassBattle& battle)>;

// Plays the row's input and then `extra` frames more; `each`, when given,
// also looks at player 1 after every tick.
inline Seen RunRow(const BattleSetup& setup, const std::string& folder, const Row& r,
                   uint64_t extra, const std::function<void(const CharacterBase&)>& each = {},
                   const Prepare& prepare = {}) {
  class_fixture::ClassBattle battle(setup, folder);
  EXPECT_TRUE(battle.Ok());
  Seen seen;
  if (!battle.Ok()) return seen;
  battle.RunToFight();
  battle.Place(r.gap);
  CharacterBase& p = *battle.fighter[0];
  CharacterBase& o = *battle.fighter[1];
  p.superMeter = r.meter;
  p.boostGauge = r.boost;
  if (prepare) prepare(battle);
  int16_t freeze = 0;
  uint16_t lastMove = p.moveNumber;
  double lastBoost = p.boostGauge;
  double boostBefore = -1;
  int ticksIn = 0;
  battle.h->OnEveryTick([&](BattleHarness&, uint32_t) {
    seen.moves.insert(p.moveNumber);
    const uint16_t m = p.moveNumber;
    if (p.y < 0 && (m == MoveNumber::Stand || m == MoveNumber::Crouch ||
                    m == MoveNumber::StandUp || m == MoveNumber::CrouchDown ||
                    m == MoveNumber::Land)) {
      seen.groundMoveInTheAir = true;
    }
    // A move chosen by another move's code pays on its own first tick, the
    // tick after: the gauge is read two ticks into the move.
    if (p.moveNumber != lastMove && p.moveNumber == r.move && boostBefore < 0) {
      boostBefore = lastBoost;
      ticksIn = 0;
    }
    if (boostBefore >= 0 && ++ticksIn == 2) seen.boostPaid = boostBefore - p.boostGauge;
    lastMove = p.moveNumber;
    lastBoost = p.boostGauge;
    if (p.opponentFreeze > freeze && seen.meterAtStart < 0) seen.meterAtStart = p.superMeter;
    seen.lowestMeter = std::min(seen.lowestMeter, p.superMeter);
    freeze = p.opponentFreeze;
    seen.minOpponentLife = std::min(seen.minOpponentLife, o.life);
    if (o.moveNumber >= MoveNumber::FirstHitReaction && o.moveNumber <= MoveNumber::LastHeld) {
      seen.opponentReacted = true;
    }
    if (each) each(p);
  });
  battle.Play(0, r.input, extra);
  battle.h->OnEveryTick({});
  return seen;
}

inline void ExpectRow(const Row& r, const Seen& seen) {
  EXPECT_TRUE(seen.moves.count(r.move)) << r.name << " did not start " << r.move;
  EXPECT_FALSE(seen.groundMoveInTheAir) << r.name << " ended in the air in a ground pose";
  if (r.then != 0) {
    EXPECT_TRUE(seen.moves.count(r.then)) << r.name << " never reached " << r.then;
  }
  if (r.meterAfterStart >= 0) {
    EXPECT_EQ(seen.meterAtStart, r.meterAfterStart) << r.name;
  }
  if (r.lowestMeter >= 0) {
    EXPECT_EQ(seen.lowestMeter, r.lowestMeter) << r.name;
  }
  if (r.boostPaid >= 0) {
    EXPECT_NEAR(seen.boostPaid, r.boostPaid, 2.0) << r.name;  // less two ticks' refill
  }
  if (r.reaction == Reaction::Hit) {
    EXPECT_TRUE(seen.opponentReacted) << r.name;
    EXPECT_LT(seen.minOpponentLife, kFullLife) << r.name;
  } else if (r.reaction == Reaction::None) {
    EXPECT_EQ(seen.minOpponentLife, kFullLife) << r.name;
  }
}

inline std::string RowName(const ::testing::TestParamInfo<Row>& i) { return i.param.name; }

}  // namespace move_table
