#pragma once
// One move of a class started from scripted input in a headless battle of
// the class fixture: the moves side 0 went through, its meter when its super
// flash froze the opponent, its boost gauge right after the move started,
// what the opponent went through, and whether side 0 ever stood in the air.
// A class's test lists its rows and checks each with ExpectRow.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "tests/characters/class_fixture.h"

namespace move_rows {

// Any: whether the strike reaches depends on the arc or the objects' flight.
enum class Reaction { Hit, None, Any };

struct Row {
  const char* name;
  double gap;
  int16_t meter;
  double boost;
  std::vector<uint8_t> input;
  uint16_t move;
  int16_t meterAfterStart;  // at the super's flash; -1: the move is no super
  double boostAfter;  // right after the start; -1: not checked
  Reaction reaction;
};

struct Seen {
  std::set<uint16_t> moves;
  int16_t meterAtStart = -1;
  double boostAfterStart = -1;
  int32_t minOpponentLife = kFullLife;
  bool opponentReacted = false;
  bool standingInTheAir = false;
};

// Plays `r` on side 0 of `b` (its round call over), then `extra` frames.
inline Seen RunRow(class_fixture::ClassBattle& b, const Row& r, uint64_t extra) {
  Seen seen;
  b.RunToFight();
  b.Place(r.gap);
  CharacterBase& p = *b.fighter[0];
  const CharacterBase& o = *b.fighter[1];
  p.superMeter = r.meter;
  p.boostGauge = r.boost;
  int16_t freeze = 0;
  uint16_t last = p.moveNumber;
  b.h->OnEveryTick([&](battle_harness::BattleHarness&, uint32_t) {
    const uint16_t m = p.moveNumber;
    seen.moves.insert(m);
    if (m != last && m == r.move && seen.boostAfterStart < 0) seen.boostAfterStart = p.boostGauge;
    last = m;
    if (p.opponentFreeze > freeze && seen.meterAtStart < 0) seen.meterAtStart = p.superMeter;
    freeze = p.opponentFreeze;
    seen.minOpponentLife = std::min(seen.minOpponentLife, o.life);
    if (o.moveNumber >= MoveNumber::FirstHitReaction && o.moveNumber <= MoveNumber::LastHeld) {
      seen.opponentReacted = true;
    }
    const bool stance = m == MoveNumber::Stand || m == MoveNumber::Crouch ||
                        m == MoveNumber::StandUp || m == MoveNumber::CrouchDown;
    if (stance && p.y < 0) seen.standingInTheAir = true;
  });
  b.Play(0, r.input, extra);
  b.h->OnEveryTick({});
  return seen;
}

inline void ExpectRow(const Row& r, const Seen& seen) {
  EXPECT_TRUE(seen.moves.count(r.move)) << r.name << " did not start " << r.move;
  EXPECT_FALSE(seen.standingInTheAir) << r.name << " ended a move in the air";
  if (r.meterAfterStart >= 0) {
    EXPECT_EQ(seen.meterAtStart, r.meterAfterStart) << r.name;
  }
  if (r.boostAfter >= 0) {
    EXPECT_NEAR(seen.boostAfterStart, r.boostAfter, 1.5) << r.name;
  }
  if (r.reaction == Reaction::Hit) {
    EXPECT_TRUE(seen.opponentReacted) << r.name;
    EXPECT_LT(seen.minOpponentLife, kFullLife) << r.name;
  } else if (r.reaction == Reaction::None) {
    EXPECT_EQ(seen.minOpponentLife, kFullLife) << r.name;
  }
}

}  // namespace move_rows
