// The rounds of a match: the announcer calls, knock-outs, round wins and the
// match decision. Both operations run once per logic tick.
#include "core/character_base.h"
#include "core/game_system.h"
#include "core/spawn_record.h"
#include "scenes/battle_scene.h"

namespace {

constexpr int16_t kMatchCallEffect = 27;
constexpr int16_t kRoundCallEffect = 5;
constexpr int16_t kKnockoutEffect = 19;
constexpr uint8_t kRoundCallSoundBase = 11;
constexpr uint8_t kKnockoutSound = 29;
constexpr uint8_t kAnnounceMatch = 1;
constexpr uint8_t kAnnounceRound = 2;
constexpr uint8_t kAnnounceRunning = 99;
// The cap also bounds the round call sound, which is base 11 plus the round number, so 20 at most.
constexpr int8_t kLastRoundNumber = 9;
constexpr uint16_t kFirstNonFreeMove = 50;

void SpawnScreenEffect(GameSystem& g, int16_t type, double x, double y, uint8_t drawMode,
                       uint8_t sound) {
  SpawnRecord r;
  r.id = 0;
  r.moveNumber = type;
  r.x = x;
  r.y = y;
  r.screenRelative = 1;
  r.drawMode = drawMode;
  r.layer = 2;
  r.mirror = 0;
  r.sound = sound;
  g.SpawnEffect(&r);
}

void ClearPresses(CharacterBase& f) {
  for (uint8_t& b : f.buttonPressed) b = 0;
}

void NextRoundNumber(GameSystem& g) {
  if (g.roundNumber < kLastRoundNumber) g.roundNumber = static_cast<int8_t>(g.roundNumber + 1);
}

// A fighter still in a hit reaction or knock-down (dashes excepted).
bool StillDown(const CharacterBase& f) {
  return f.moveNumber >= kFirstNonFreeMove && !f.IsDashing();
}

}  // namespace

// While roundAnnounce is not 0 the presses of both fighters are wiped on every tick, so the
// players cannot act during a call. Changing the value to 99 makes each call spawn once; nothing
// here sets it back to 0.
void BattleScene::StartRoundCall() {
  GameSystem& g = *gameSystem;
  if (g.roundAnnounce == 0) return;
  ClearPresses(*fighters[0]);
  ClearPresses(*fighters[1]);
  if (g.roundAnnounce == kAnnounceMatch) {
    SpawnScreenEffect(g, kMatchCallEffect, 160, 120, 2, kNoSound);
    g.roundAnnounce = kAnnounceRunning;
  } else if (g.roundAnnounce == kAnnounceRound) {
    SpawnScreenEffect(g, kRoundCallEffect, 160, 120, 2,
                      static_cast<uint8_t>(kRoundCallSoundBase + g.roundNumber));
    g.roundAnnounce = kAnnounceRunning;
  }
}

// Works in two halves: while roundOver is set it waits for both fighters to recover and then opens
// the next round, otherwise it looks for a knock-out.
void BattleScene::UpdateRounds() {
  GameSystem& g = *gameSystem;
  if (practiceValue != 0 || g.gameMode == static_cast<int8_t>(GameMode::Training)) return;
  CharacterBase& p1 = *fighters[0];
  CharacterBase& p2 = *fighters[1];

  if (g.roundOver) {
    ClearPresses(p1);
    ClearPresses(p2);
    if (StillDown(p1) || StillDown(p2)) return;
    // After a decided match the transition never ends.
    if (leaveRequest == SceneLeaveRequest::MatchDecided) return;
    g.roundOver = 0;
    // Life must be refilled in the tick that clears roundOver, or the next tick would find the
    // same knock-out again.
    p1.life = kFullLife;
    p2.life = kFullLife;
    g.roundAnnounce = kAnnounceRound;
    return;
  }

  if (p1.life <= 0 && p2.life <= 0) {
    // A double knock-out gives each side one win, never the match.
    p1.roundsWon = 1;
    // Set to 1 rather than added to, so a double knock-out at one win each leaves the score level
    // and another round follows.
    p2.roundsWon = 1;
    p1.moveNumber = MoveNumber::AirHit;
    p1.ResetMoveState();
    p2.moveNumber = MoveNumber::AirHit;
    p2.ResetMoveState();
    g.roundOver = 1;
    NextRoundNumber(g);
    return;
  }
  CharacterBase* winner = nullptr;
  CharacterBase* loser = nullptr;
  // The delay has to run out before the win counts. If the other fighter drops in the meantime,
  // the test above makes it a double knock-out.
  if (p1.life <= 0 && p1.koDelayTimer == 0) {
    winner = &p2;
    loser = &p1;
  } else if (p2.life <= 0 && p2.koDelayTimer == 0) {
    winner = &p1;
    loser = &p2;
  }
  if (!winner) return;

  // Adds the life left at the end of each round won; the score attack bonus is worked out from
  // this total.
  winner->roundLifeTotal += winner->life;
  if (winner->roundsWon == 0) {
    winner->roundsWon = 1;
    p1.hitstop = static_cast<int16_t>(p1.hitstop + kKnockoutFreezeTicks);
    p2.hitstop = static_cast<int16_t>(p2.hitstop + kKnockoutFreezeTicks);
    // The loser keeps the move its last hit gave it.
    loser->ResetMoveState();
    // The effect appears on the left when player 2 wins and on the right otherwise.
    SpawnScreenEffect(g, kKnockoutEffect, winner == &p2 ? 80 : 240, 100, 0, kKnockoutSound);
    g.roundOver = 1;
    NextRoundNumber(g);
    return;
  }
  winner->roundsWon = 2;
  loser->ResetMoveState();
  g.roundOver = 1;
  // Together with roundOver this holds UpdateRounds in its early return, so no further round
  // starts.
  leaveRequest = SceneLeaveRequest::MatchDecided;
  endFadeCounter = 0;
  // The result scene reads this to tell winner from loser.
  g.winnerSide = winner->playerIndex == 1 ? 1 : 0;
}
