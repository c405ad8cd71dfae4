#include "core/state_hash.h"

#include "core/character_base.h"
#include "core/game_system.h"

namespace {

void HashObject(const CharacterObject& o, StateHash& h) {
  h.Add(o.moveNumber);
  h.Add(o.frame);
  h.Add(o.frameTimer);
  h.Add(o.x);
  h.Add(o.y);
  h.Add(o.vx);
  h.Add(o.vy);
  h.Add(o.ax);
  h.Add(o.ay);
  h.Add(o.facing);
  h.Add(o.drawMode);
  h.Add(o.layer);
  h.Add(o.screenRelative);
  h.Add(o.drawShadow);
  h.Add(o.clipLeft);
  h.Add(o.clipTop);
  h.Add(o.clipRight);
  h.Add(o.clipBottom);
  h.Add(o.attackResult);
  h.Add(o.hitsRemaining);
  h.Add(o.hitstop);
  h.Add(o.movesDuringFreeze);
}

}  // namespace

// Left out: the colour and super flash counters, the afterimage trail and the
// shown life (drawing moves them), and data that loading sets (pictures,
// tables, voice channels, the record file's counters).
void HashFighterInto(const CharacterBase& f, StateHash& h, bool withLevel) {
  h.Add(f.moveNumber);
  h.Add(f.frame);
  h.Add(f.frameTimer);
  h.Add(f.x);
  h.Add(f.y);
  h.Add(f.vx);
  h.Add(f.vy);
  h.Add(f.ax);
  h.Add(f.ay);
  h.Add(f.facing);
  h.Add(f.drawMode);
  h.Add(f.drawShadow);
  h.Add(f.playerIndex);
  h.Add(f.characterId);
  h.Add(f.cpuControlled);
  if (withLevel) h.Add(f.cpuLevel);
  h.Add(f.roundsWon);
  h.Add(f.pushVelocity);
  h.Add(f.cornerPushback);
  h.Add(f.hitVx);
  h.Add(f.hitVy);
  h.Add(f.cornerPushbackActive);
  h.Add(f.shownComboCount);
  h.Add(f.shownProration);
  h.Add(f.comboDamage);
  h.Add(f.comboDisplayTimer);
  h.Add(f.life);
  h.Add(f.comboBaseLife);
  h.Add(f.boostGauge);
  h.Add(f.boostActive);
  h.Add(f.recoveryDelay);
  h.Add(f.noAirRecovery);
  h.Add(f.knockdownVariant);
  h.Add(f.throwProtection);
  // Whether a held pose came from a hit's data or from a holder's code: it
  // decides whether the pose plays out and lets go on its own or waits for
  // its holder. 0 in every other state, where it adds nothing.
  if (f.heldPoseFromHit != 0) h.Add(f.heldPoseFromHit);
  // Only while a named move is watched, which no hit reaction is.
  if (f.namedMoveTicks != 0) {
    h.Add(f.namedMove);
    h.Add(f.namedMoveTicks);
  }
  h.Add(f.recoveryLock);
  h.Add(f.armourTimer);
  h.Add(f.noGuardTimer);
  h.Add(f.invulnerableTimer);
  h.Add(f.hideMarkerTimer);
  h.Add(f.koDelayTimer);
  h.Add(f.superMeter);
  h.Add(f.hitstop);
  h.Add(f.opponentFreeze);
  h.Add(f.backInputTimer);
  h.Add(f.horizontalHeld);
  h.Add(f.dashMomentum);
  h.Add(f.airDashUsed);
  h.Add(f.airJumpUsed);
  h.Add(f.attackResult);
  h.Add(f.hitsRemaining);
  h.Add(f.wasJustGuarded);
  h.Add(f.comboCount);
  h.Add(f.proration);
  h.Add(f.inputX);
  h.Add(f.inputY);
  h.AddArray(f.buttonPressed);
  h.AddArray(f.buttonHeld);
  h.Add(f.cpuWalkRightTimer);
  h.Add(f.cpuWalkLeftTimer);
  h.Add(f.bufferedAttackInput);
  h.Add(f.bufferedDashInput);
  h.Add(f.bufferedDashTimer);
  h.AddArray(f.inputHistory);
  h.Add(f.historyPos);
  h.Add(f.command);
  h.Add(f.voiceRequest);
  h.Add(f.soundRequest);
  h.Add(f.objectNext);
  h.Add(f.objectOldest);
  h.AddArray(f.objectActive);
  h.AddArray(f.objectId);
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i]) HashObject(f.objects[i], h);
  }
  h.AddArray(f.bodyPointX);
  h.AddArray(f.bodyPointY);
  h.Add(f.score);
  h.Add(f.scoreHigh);
  h.Add(f.scoreChain);
  h.Add(f.maxCombo);
  h.Add(f.maxComboDamage);
  h.Add(f.roundLifeTotal);
  h.Add(f.chainDecayStep);
  h.Add(f.chainDecayTimer);
  h.Add(f.practiceValue);
  h.Add(f.hudClock);
  h.Add(f.cpuRoll);
  h.Add(f.cpuPlan);
  h.Add(f.cpuPlanTicks);
  h.Add(f.cpuPlanCounted);
  f.HashClassState(h);
}

uint64_t HashFighter(const CharacterBase& fighter) {
  StateHash h;
  HashFighterInto(fighter, h);
  return h.Value();
}

uint64_t HashBattleState(const CharacterBase* side0, const CharacterBase* side1,
                         const GameSystem* game) {
  StateHash h;
  const bool withLevel = game == nullptr || game->replayMode == 0;
  for (const CharacterBase* f : {side0, side1}) {
    h.Add<uint8_t>(f != nullptr);
    if (f != nullptr) HashFighterInto(*f, h, withLevel);
  }
  if (game != nullptr) game->HashLogicInto(h, withLevel);
  return h.Value();
}
