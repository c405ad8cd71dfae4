// The decision chain of an attack that reached a fighter, and its
// consequences.
#include "scenes/hit_decision.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/character_base.h"
#include "core/frame_access.h"
#include "core/game_system.h"
#include "core/spawn_record.h"
#include "scenes/hit_resolution.h"

namespace {

constexpr int16_t kJustGuardBackTicks = 30;
constexpr int16_t kJustGuardFreeze = 60;
constexpr float kMaxRecoveryLock = 360;
constexpr int kJustGuardSpark = 17;
constexpr uint8_t kJustGuardSound = 10;
constexpr int kGuardSpark = 2;
constexpr uint8_t kGuardSound = 3;
constexpr uint8_t kArmourFlashColour = 223;
constexpr uint8_t kObjectArmourFlashColour = 233;

// Who attacks: a fighter itself, one of its objects, or a fighter whose hit
// on an object passes on to the object's owner.
enum class Source { Fighter, Object, OwnerHit };

struct Attack {
  Source source;
  CharacterBase* owner;  // A
  CharacterObject* object;  // O, only for Source::Object
  const FrameRecord* frame;  // FA
  const FrameRecord* defenderFrame;  // FD
  int32_t hitX;
  int32_t hitY;

  uint16_t atk() const { return frame->attackFlags; }
  uint16_t def() const { return defenderFrame->frameFlags; }
  int level() const {
    return (atk() & AttackFlags::ReactionLevel) >> AttackFlags::ReactionLevelShift;
  }
  // The attack record whose result and hit count the chain writes.
  int32_t& result() const { return object ? object->attackResult : owner->attackResult; }
  int16_t& hits() const { return object ? object->hitsRemaining : owner->hitsRemaining; }
};

void Spark(const Attack& a, int effect, bool mirror, uint8_t sound) {
  SpawnHitSpark(*a.owner, effect, a.hitX, a.hitY, mirror, sound);
}

// a - b held inside int32: a hostile proration rate can scale damage to any size.
int32_t LifeMinus(int64_t a, int64_t b) {
  return static_cast<int32_t>(std::clamp<int64_t>(a - b, INT32_MIN, INT32_MAX));
}

// Chip damage of a guard never knocks out.
void TakeChip(CharacterBase& d, const FrameRecord& fa, bool recoveryLock) {
  d.life = LifeMinus(d.life, fa.chipDamage);
  if (d.life <= 0) d.life = 1;
  if (recoveryLock) d.recoveryLock = std::min(d.recoveryLock + fa.damage / 30, kMaxRecoveryLock);
}

void JustGuard(const Attack& a, CharacterBase& d, uint16_t move) {
  CharacterBase& owner = *a.owner;
  a.result() = AttackResult::Guarded;
  owner.superMeter += a.frame->meterGainGuard;
  a.hits() -= 1;
  d.cornerPushbackActive = 1;
  Spark(a, kJustGuardSpark, d.facing == -1, kJustGuardSound);
  d.ResetMoveState();
  d.FaceOpponent();
  d.moveNumber = move;
  owner.ClearInputHistory();
  d.ClearInputHistory();
  d.opponentFreeze = kJustGuardFreeze;
  owner.wasJustGuarded = 1;
}

// The defender's own frame guards; it keeps its move.
void AutoGuard(const Attack& a, CharacterBase& d, bool recoveryLock) {
  CharacterBase& owner = *a.owner;
  a.hits() -= 1;
  Spark(a, kGuardSpark, d.facing == -1, kGuardSound);
  owner.attackResult = AttackResult::Guarded;
  owner.hitstop = a.frame->attackerHitstop;
  d.hitstop = a.frame->defenderHitstop;
  TakeChip(d, *a.frame, recoveryLock);
}

void Guard(const Attack& a, CharacterBase& d) {
  CharacterBase& owner = *a.owner;
  const bool byObject = a.source == Source::Object;
  a.result() = AttackResult::Guarded;
  owner.superMeter += a.frame->meterGainGuard;
  a.hits() -= 1;
  d.cornerPushbackActive = byObject ? 0 : 1;

  const bool crouching =
      d.inputY == 1 || (d.cpuControlled != 0 && (a.atk() & a.def() & 5) == 0);
  d.moveNumber = d.y < 0 ? MoveNumber::AirGuard
                         : static_cast<uint16_t>(MoveNumber::StandGuardLight + a.level() +
                                                 (crouching ? 3 : 0));
  d.ResetMoveState();
  if (byObject) {
    d.facing = static_cast<int8_t>(-a.object->facing);
  } else {
    d.FaceOpponent();
  }

  if (byObject) {
    a.object->hitstop = a.frame->attackerHitstop;
  } else {
    owner.hitstop = a.frame->attackerHitstop;
  }
  d.hitstop = a.frame->defenderHitstop;
  TakeChip(d, *a.frame, true);
  Spark(a, kGuardSpark, byObject ? owner.facing < 0 : d.facing == -1, kGuardSound);
}

// A reaction the hit data names: taken as 0 (the default reaction) when no
// code of the defender's class plays it in the mode the defender is in, as a
// fighter sent there would loop in place for good, when only the move's own
// start can drive it (a hold without its catch waits for good), and in the
// air when it stands on the ground.
int16_t NamedReaction(int16_t named, const CharacterBase& d) {
  return named >= 1 && d.StartsFromHit(named, d.y < 0) ? named : 0;
}

// `named`: the hit data named the move.
uint16_t ReactionMove(const Attack& a, const CharacterBase& d, bool& named) {
  const FrameRecord& fa = *a.frame;
  const uint16_t def = a.def();
  const int16_t reaction = NamedReaction(d.y < 0 ? fa.airHitMove : fa.groundHitMove, d);
  named = reaction >= 1;
  if (named) return static_cast<uint16_t>(reaction);
  if (d.y < 0) return MoveNumber::AirHit;
  if ((def & FrameFlags::Standing) && (def & FrameFlags::Crouching)) return MoveNumber::AirHit;
  if (def & FrameFlags::Standing) {
    const int alt = (a.atk() & AttackFlags::ReactionAlt) ? 3 : 0;
    return static_cast<uint16_t>(MoveNumber::StandHitLight + a.level() + alt);
  }
  if (def & FrameFlags::Crouching) {
    return static_cast<uint16_t>(MoveNumber::CrouchHitLight + a.level());
  }
  return d.moveNumber;
}

void Hit(const Attack& a, CharacterBase& d) {
  CharacterBase& owner = *a.owner;
  const FrameRecord& fa = *a.frame;
  const uint16_t atk = a.atk();
  const uint16_t def = a.def();
  const bool ownerHit = a.source == Source::OwnerHit;

  // Armour absorbs everything but piercing attacks and throws.
  const bool absorbed = ((def & FrameFlags::Armour) || d.armourTimer != 0) &&
                        !(atk & (AttackFlags::PiercesArmour | AttackFlags::Throw));
  if (!absorbed) {
    bool named = false;
    d.moveNumber = ReactionMove(a, d, named);
    if (!ownerHit) a.result() = AttackResult::Hit;
    d.ResetMoveState();
    d.heldPoseFromHit = named && MoveNumber::IsHeldPose(d.moveNumber) ? 1 : 0;
    if (named) d.NoteNamedMove();
    d.FaceOpponent();
  } else {
    owner.comboCount = 0;
    const bool byObject = a.source == Source::Object;
    d.Flash(byObject ? kObjectArmourFlashColour : kArmourFlashColour, ownerHit ? 2 : 3);
    if (!ownerHit) a.result() = AttackResult::Absorbed;
  }

  // Hit in a frame that could have guarded: the combo starts over.
  if (def & FrameFlags::MayGuard) {
    owner.comboCount = 0;
    owner.proration = owner.proration > kFullProration ? owner.proration - 20 : kFullProration;
  }

  // Knock-back.
  d.hitVx = fa.hitVx;
  d.hitVy = fa.hitVy;
  d.cornerPushbackActive = a.source == Source::Object ? 0 : 1;

  // Damage; the first hit of a combo notes the life it starts from.
  if (owner.comboCount == 0) {
    d.comboStartLife = d.life;
    d.comboBaseLife = d.life;
  }
  const double damage = owner.ProrationFactor() *
                        (d.DefenderLifeFactor() * (owner.AttackerDamageFactor() * fa.damage));
  d.life = LifeMinus(d.life, TruncToInt32(damage));

  // What the reaction plays out with; the delay scales by the proration
  // before this hit lowers it.
  const int32_t delay = TruncToInt32(fa.recoveryDelay * (owner.proration / 10000 * 0.8));
  d.recoveryDelay = static_cast<int16_t>(std::clamp<int32_t>(delay, INT16_MIN, INT16_MAX));
  d.noAirRecovery = (atk & AttackFlags::NoAirRecovery) ? 1 : 0;
  d.knockdownVariant = (atk & AttackFlags::KnockdownVariant) ? 1 : 0;
  d.dashMomentum = 0;
  d.airDashUsed = 0;
  d.airJumpUsed = 0;

  // Proration; above full it falls twice as fast.
  owner.shownProration = owner.proration / 100;
  const double rate = static_cast<double>(fa.prorationRate) / 1000;
  owner.proration = owner.proration * rate;
  if (owner.proration > kFullProration) owner.proration = owner.proration * rate;

  // Combo and meter.
  owner.comboCount += 1;
  owner.shownComboCount = owner.comboCount;
  owner.comboDisplayTimer = 180;
  owner.comboDamage = LifeMinus(d.comboBaseLife, d.life);
  owner.superMeter += fa.meterGainHit;

  // Hitstop.
  if (a.source == Source::Object) {
    a.object->hitstop = fa.attackerHitstop;
  } else {
    owner.hitstop = fa.attackerHitstop;
  }
  d.hitstop = fa.defenderHitstop;
  if (!ownerHit) a.hits() -= 1;

  // Spark; an owner hit's spark is the caller's.
  if (!ownerHit) Spark(a, fa.hitEffect, owner.facing < 0, fa.hitSound);

  // Knock-out: the frame's air reaction as stored, 0 included (0 as well
  // for one the defender's class cannot play).
  if (d.life <= 0 && d.koDelayTimer == 0) {
    d.moveNumber = static_cast<uint16_t>(NamedReaction(fa.airHitMove, d));
    d.ResetMoveState();
    d.heldPoseFromHit = MoveNumber::IsHeldPose(d.moveNumber) ? 1 : 0;
    if (d.moveNumber != 0) {
      d.NoteNamedMove();
    } else {
      d.ClearNamedMove();
    }
    d.FaceOpponent();
  }

  // Score: the records and the score count the combo as this hit left it.
  owner.ScoreResolvedHit(&fa);
}

// The chain from the decision on, after the preconditions and the contact.
void Decide(const Attack& a, CharacterBase& d) {
  const uint16_t atk = a.atk();
  const uint16_t def = a.def();
  const uint16_t defAtk = a.defenderFrame->attackFlags;
  const bool guardable = !(atk & AttackFlags::PiercesArmour);

  if (a.source == Source::Object) {
    if ((def & FrameFlags::CatchObjects) && guardable) {
      a.hits() -= 1;
      a.result() = AttackResult::Guarded;
      a.owner->attackResult = AttackResult::Countered;
      d.attackResult = AttackResult::Countered;
      return;
    }
  } else if (guardable &&
             (((def & FrameFlags::CounterHigh) && (atk & AttackFlags::GuardStanding)) ||
              ((def & FrameFlags::CounterLow) && (atk & AttackFlags::GuardCrouching)))) {
    // What follows a caught attack is the classes' move code.
    a.hits() -= 1;
    a.result() = AttackResult::Countered;
    d.attackResult = AttackResult::Countered;
    return;
  }

  // Each CanGuard below is reached only as the chain gets there.
  if (d.backInputTimer >= kJustGuardBackTicks && d.y < 0 && d.noGuardTimer == 0 &&
      (d.CanGuard(a.frame, a.defenderFrame) || (def & FrameFlags::MayGuard)) &&
      !(atk & AttackFlags::Throw)) {
    JustGuard(a, d, MoveNumber::JustGuardAir);
    return;
  }
  if (d.CanGuard(a.frame, a.defenderFrame) && d.backInputTimer >= kJustGuardBackTicks &&
      d.y == 0 && d.moveNumber != MoveNumber::JustGuardStand &&
      d.moveNumber != MoveNumber::JustGuardCrouch) {
    JustGuard(a, d, d.inputY == 1 ? MoveNumber::JustGuardCrouch : MoveNumber::JustGuardStand);
    return;
  }
  if (def & FrameFlags::AutoGuard) {
    if ((defAtk & AttackFlags::GuardStanding) && (atk & AttackFlags::GuardStanding)) {
      AutoGuard(a, d, true);
      return;
    }
    if ((defAtk & AttackFlags::GuardCrouching) && (atk & AttackFlags::GuardCrouching)) {
      AutoGuard(a, d, true);
      return;
    }
    if ((defAtk & AttackFlags::GuardAir) && (atk & AttackFlags::GuardAir) && d.y < 0) {
      AutoGuard(a, d, false);
      return;
    }
  }
  if (d.CanGuard(a.frame, a.defenderFrame)) {
    Guard(a, d);
    return;
  }
  Hit(a, d);
}

// Preconditions shared by fighter and object attacks (the attack record's own
// are tested by the callers).
bool DefenderCanBeHit(const CharacterBase& d, uint16_t atk, uint16_t def) {
  if (def & FrameFlags::Invulnerable) return false;
  if (d.throwProtection >= 1 && (atk & AttackFlags::Throw)) return false;
  // A fighter that may air-recover cannot be hit.
  if (d.CanAirRecover()) return false;
  return d.invulnerableTimer == 0;
}

// Contact of attack boxes (already in world space) with the defender's
// snapshot. A throw needs the body box; its hit point always pairs the four
// attack boxes with hurt box 0.
bool FindContact(const Rect (&attack)[4], const CollisionSnapshot& sd, bool isThrow,
                 HitPoint& point) {
  Rect hurt[5];
  for (int k = 0; k < 5; ++k) hurt[k] = SnapshotBoxToWorld(sd, sd.frameRecord.hurtBoxes[k]);
  if (isThrow) {
    const Rect body = SnapshotBoxToWorld(sd, sd.frameRecord.bodyBox);
    bool contact = false;
    for (const Rect& atk : attack) contact = contact || RectsOverlap(atk, body);
    if (contact) {
      for (const Rect& atk : attack) point.Mark(atk, hurt[0]);
    }
    return contact;
  }
  bool contact = false;
  for (const Rect& atk : attack) {
    for (const Rect& h : hurt) {
      if (RectsOverlap(atk, h)) {
        point.Mark(atk, h);
        contact = true;
      }
    }
  }
  return contact;
}

}  // namespace

void SpawnHitSpark(CharacterBase& spawner, int effect, int32_t x, int32_t y, bool mirror,
                   uint8_t sound) {
  if (spawner.game == nullptr) return;
  SpawnRecord r;
  r.id = 0;
  r.moveNumber = static_cast<int16_t>(effect);
  r.x = x;
  r.y = y;
  r.mirror = mirror ? 1 : 0;
  r.drawMode = DrawMode::Additive;
  r.layer = 1;
  r.screenRelative = 0;
  r.sound = sound;
  spawner.game->SpawnEffect(&r);
}

void HitFighterWithFighter(CharacterBase& attacker, CharacterBase& defender,
                           const CollisionSnapshot& attackerSnapshot,
                           const CollisionSnapshot& defenderSnapshot) {
  const FrameRecord& fa = attackerSnapshot.frameRecord;
  const FrameRecord& fd = defenderSnapshot.frameRecord;
  if (attacker.attackResult != AttackResult::None) return;
  if (fd.frameFlags & FrameFlags::Invulnerable) return;
  if (attacker.hitsRemaining < 1) return;
  if (!DefenderCanBeHit(defender, fa.attackFlags, fd.frameFlags)) return;

  Rect attack[4];
  for (int k = 0; k < 4; ++k) attack[k] = SnapshotBoxToWorld(attackerSnapshot, fa.attackBoxes[k]);
  HitPoint point;
  if (!FindContact(attack, defenderSnapshot, fa.attackFlags & AttackFlags::Throw, point)) return;

  const Attack a{Source::Fighter, &attacker, nullptr, &fa, &fd, point.X(), point.Y()};
  Decide(a, defender);
}

void HitFighterWithObject(CharacterBase& attacker, CharacterBase& defender, int slot,
                          const CollisionSnapshot& defenderSnapshot) {
  if (slot < 0 || slot >= kObjectSlots) return;
  CharacterObject& o = attacker.objects[slot];
  const FrameRecord& fa = attacker.ObjectFrameRecord(slot);
  const FrameRecord& fd = defenderSnapshot.frameRecord;
  if (o.attackResult != AttackResult::None || o.hitsRemaining < 1) return;
  if (!DefenderCanBeHit(defender, fa.attackFlags, fd.frameFlags)) return;

  Rect attack[4];
  for (int k = 0; k < 4; ++k) attack[k] = ObjectBoxToWorld(attacker, slot, fa.attackBoxes[k]);
  HitPoint point;
  if (!FindContact(attack, defenderSnapshot, fa.attackFlags & AttackFlags::Throw, point)) return;

  const Attack a{Source::Object, &attacker, &o, &fa, &fd, point.X(), point.Y()};
  Decide(a, defender);
}

void ApplyOwnerHit(CharacterBase& attacker, CharacterBase& defender,
                   const FrameRecord& attackFrame, const FrameRecord& defenderFrame) {
  const Attack a{Source::OwnerHit, &attacker, nullptr, &attackFrame, &defenderFrame, 0, 0};
  Hit(a, defender);
}
