#pragma once
// What happens when an attack reaches a fighter: caught by a counter stance
// or a catching frame, just-guarded, auto-guarded, guarded, absorbed by
// armour, or a hit, and the bookkeeping of each (reaction move, damage, chip,
// knock-back, combo and proration, meter, hitstop, spark and sound).
//
// `CanGuard` may draw a C-library number and set the defender's `inputY` for
// a computer-controlled defender, so the chain calls it only as far as it
// gets: at most once for the air just guard, once for the ground just guard
// and once for the plain guard, in that order.
#include <cstdint>

#include "core/pattern.h"

class CharacterBase;
struct CollisionSnapshot;

// Attacker's attack (from its snapshot) against the defender.
void HitFighterWithFighter(CharacterBase& attacker, CharacterBase& defender,
                           const CollisionSnapshot& attackerSnapshot,
                           const CollisionSnapshot& defenderSnapshot);

// The attack of the attacker's object in `slot` against the defender.
void HitFighterWithObject(CharacterBase& attacker, CharacterBase& defender, int slot,
                          const CollisionSnapshot& defenderSnapshot);

// An attack on one of the defender's objects whose frame passes hits on to
// its owner: the hit consequences without touching any attack record's result
// or hit count and without the spark (the caller spawns it).
void ApplyOwnerHit(CharacterBase& attacker, CharacterBase& defender,
                   const FrameRecord& attackFrame, const FrameRecord& defenderFrame);

// The additive spark of a connected attack, at stage point (x, y).
void SpawnHitSpark(CharacterBase& spawner, int effect, int32_t x, int32_t y, bool mirror,
                   uint8_t sound);
