#pragma once
// How attacks of the two fighters and their objects meet each other, and the
// push that keeps the fighters apart. The battle scene calls
// `ResolveCollisions` once per tick while a round is being fought and
// `SeparateFighters` on every tick; player 1 is always the first argument.
// What a struck fighter does is decided in scenes/hit_decision.h.
#include <cstdint>

#include "core/pattern.h"
#include "platform/types.h"

class BattleScene;
class CharacterBase;
struct CharacterObject;

// A fighter's frame as it was at the start of the tick. Every test of one
// `ResolveCollisions` judges from these copies, so a fighter hit early in the
// pass still attacks with the frame it had (both fighters can trade hits).
struct CollisionSnapshot {
  FrameRecord frameRecord;
  SpriteFrame spriteFrame;  // gives the anchor
  double x = 0;
  double y = 0;
  int8_t facing = 1;
};

CollisionSnapshot TakeCollisionSnapshot(const CharacterBase& fighter);

// World rectangles are in stage coordinates (y down, 0 on the ground).
// A fighter's box from its live frame.
Rect FighterBoxToWorld(const CharacterBase& fighter, const HitBox& box);
// A box of `owner`'s object in `slot` (its own sequence table, else the owner's).
Rect ObjectBoxToWorld(const CharacterBase& owner, int slot, const HitBox& box);
Rect SnapshotBoxToWorld(const CollisionSnapshot& snapshot, const HitBox& box);

// Non-zero when both are non-empty and overlap; touching edges count.
int RectsOverlap(const Rect& a, const Rect& b);

// Truncation toward zero that stays defined for values a hostile table or a
// runaway position can produce: saturates at the int32 range, NaN gives 0.
int32_t TruncToInt32(double v);

// The point where a hit is shown: the middle of the common part of every
// marked (attack box, hurt box) pair, taken from a very large start rectangle.
class HitPoint {
 public:
  void Mark(const Rect& attack, const Rect& hurt);
  int32_t X() const;
  int32_t Y() const;

 private:
  Rect area_ = MakeRect(-10000, -10000, 20000, 20000);
};

// The clash strength of a move of `owner` (its pattern entry's level); 0 for
// a move the table does not hold.
int16_t ClashLevel(const CharacterBase& owner, int move);

void ResolveCollisions(CharacterBase& player1, CharacterBase& player2);
void SeparateFighters(CharacterBase& player1, CharacterBase& player2);
// The same on the scene's two fighters; nothing while either is missing.
void ResolveCollisions(BattleScene& scene);
void SeparateFighters(BattleScene& scene);

// The single tests of `ResolveCollisions`, public for the tests.
void ClashObjects(CharacterBase& owner1, CharacterBase& owner2, int i, int j);
// A's object i attacks B's object j.
void HitObjectWithObject(CharacterBase& attacker, CharacterBase& defender, int i, int j);
// Fighter F's attack (from its snapshot) against object j of `owner`.
void HitObjectWithFighter(CharacterBase& fighter, CharacterBase& owner,
                          const CollisionSnapshot& fighterSnapshot,
                          const CollisionSnapshot& ownerSnapshot, int j);
