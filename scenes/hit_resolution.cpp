// Attack boxes against hurt boxes, object clashes and the push.
#include "scenes/hit_resolution.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/character_base.h"
#include "core/frame_access.h"
#include "core/game_system.h"
#include "scenes/battle_scene.h"
#include "scenes/hit_decision.h"

namespace {

// Mirroring for any facing other than 1 swaps the two horizontal edges, so left stays below right
// and RectsOverlap does not reject the box as empty. With x 100, anchorX 20 and a box from 30 to
// 50, facing 1 gives 110 to 130 and the mirrored case 70 to 90. The sums run in double, so large
// file values saturate in TruncToInt32 instead of overflowing.
Rect BoxToWorld(double x, double y, int8_t facing, const SpriteFrame& anchor, const HitBox& box) {
  Rect r;
  if (facing == 1) {
    r.left = TruncToInt32(x - anchor.anchorX + box.left);
    r.right = TruncToInt32(x - anchor.anchorX + box.right);
  } else {
    r.left = TruncToInt32(x + anchor.anchorX - box.right);
    r.right = TruncToInt32(x + anchor.anchorX - box.left);
  }
  r.top = TruncToInt32(y - anchor.anchorY + box.top);
  r.bottom = TruncToInt32(y - anchor.anchorY + box.bottom);
  return r;
}

// An object's own table takes precedence; without one its move and frame index the owner's table.
const SequenceEntry* ObjectSequences(const CharacterBase& owner, const CharacterObject& o) {
  return o.sequenceTable != nullptr ? o.sequenceTable : owner.sequenceTable;
}

bool ValidSlot(int slot) { return slot >= 0 && slot < kObjectSlots; }

// Calls fn(slot) for every live object of `owner`, oldest first. The end is
// read afresh each step, but the walk never takes more than one lap.
template <typename Fn>
void ForEachLiveObject(const CharacterBase& owner, Fn fn) {
  if (!owner.ObjectRingValid()) return;
  int slot = owner.objectOldest;
  // objectOldest equal to objectNext means an empty ring.
  for (int steps = 0; steps < kObjectSlots && slot != owner.objectNext; ++steps) {
    // Slots between the two ends may be inactive. The flag is tested on arrival, so an object that
    // an earlier fn call switched off is skipped.
    if (owner.objectActive[slot]) fn(slot);
    slot = slot == kObjectSlots - 1 ? 0 : slot + 1;
  }
}

void SpawnObjectHitSpark(CharacterBase& attacker, const FrameRecord& attack,
                         const HitPoint& point) {
  SpawnHitSpark(attacker, attack.hitEffect, point.X(), point.Y(), attacker.facing < 0,
                attack.hitSound);
}

}  // namespace

int32_t TruncToInt32(double v) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it as for
  // values outside int32.
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min();
  constexpr double hi = std::numeric_limits<int32_t>::max();
  if (v <= lo) return std::numeric_limits<int32_t>::min();
  if (v >= hi) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(v);
}

// Copies the frame data and position, so a hit that changes the fighter's move later in the same
// pass does not change the boxes or flags still to be tested.
CollisionSnapshot TakeCollisionSnapshot(const CharacterBase& fighter) {
  CollisionSnapshot s;
  s.frameRecord = fighter.CurrentFrameRecord();
  s.spriteFrame = fighter.CurrentSpriteFrame();
  s.x = fighter.x;
  s.y = fighter.y;
  s.facing = fighter.facing;
  return s;
}

// Reads the fighter's live position and frame, unlike SnapshotBoxToWorld.
Rect FighterBoxToWorld(const CharacterBase& fighter, const HitBox& box) {
  return BoxToWorld(fighter.x, fighter.y, fighter.facing, fighter.CurrentSpriteFrame(), box);
}

Rect ObjectBoxToWorld(const CharacterBase& owner, int slot, const HitBox& box) {
  if (!ValidSlot(slot)) return Rect{};
  const CharacterObject& o = owner.objects[slot];
  const SpriteFrame& anchor = SpriteFrameOf(ObjectSequences(owner, o), o.moveNumber, o.frame);
  return BoxToWorld(o.x, o.y, o.facing, anchor, box);
}

Rect SnapshotBoxToWorld(const CollisionSnapshot& snapshot, const HitBox& box) {
  return BoxToWorld(snapshot.x, snapshot.y, snapshot.facing, snapshot.spriteFrame, box);
}

// Empty or inverted boxes never touch anything, but shared edges count: 0 to 10 overlaps 10 to 20,
// and not 11 to 20.
int RectsOverlap(const Rect& a, const Rect& b) {
  if (a.left >= a.right || a.top >= a.bottom) return 0;
  if (b.left >= b.right || b.top >= b.bottom) return 0;
  return b.right >= a.left && a.right >= b.left && b.bottom >= a.top && a.bottom >= b.top;
}

// Narrows one running area by each touching pair, so the order of pairs does not matter. Separate
// pairs can turn it inside out: an area from 6 to 10 narrowed by boxes 12 to 18 and 14 to 20
// becomes left 14, right 10. X() still gives a usable midpoint, 12.
void HitPoint::Mark(const Rect& attack, const Rect& hurt) {
  area_.left = std::max({area_.left, attack.left, hurt.left});
  area_.top = std::max({area_.top, attack.top, hurt.top});
  area_.right = std::min({area_.right, attack.right, hurt.right});
  area_.bottom = std::min({area_.bottom, attack.bottom, hurt.bottom});
}

// 64-bit sums: boxes from a file may sit anywhere in the int32 range.
int32_t HitPoint::X() const {
  return static_cast<int32_t>((static_cast<int64_t>(area_.left) + area_.right) / 2);
}

int32_t HitPoint::Y() const {
  return static_cast<int32_t>((static_cast<int64_t>(area_.top) + area_.bottom) / 2);
}

// The 0 for a missing table or an out-of-range move keeps the object out of clashes, since
// ClashObjects needs at least 1 on both sides.
int16_t ClashLevel(const CharacterBase& owner, int move) {
  if (owner.patternTable == nullptr || move < 0 || move >= kMoveTableSize) return 0;
  return owner.patternTable[move].level;
}

void ClashObjects(CharacterBase& owner1, CharacterBase& owner2, int i, int j) {
  if (!ValidSlot(i) || !ValidSlot(j)) return;
  CharacterObject& a = owner1.objects[i];
  CharacterObject& b = owner2.objects[j];
  // The results are read live, so an object that lost a clash earlier in the walk takes no part in
  // later ones, nor can it attack later in the pass while that result stands.
  if (a.attackResult != AttackResult::None || b.attackResult != AttackResult::None) return;
  if (a.hitsRemaining < 1 || b.hitsRemaining < 1) return;
  const int16_t la = ClashLevel(owner1, a.moveNumber);
  const int16_t lb = ClashLevel(owner2, b.moveNumber);
  if (la < 1 || lb < 1) return;
  const Rect bodyA = ObjectBoxToWorld(owner1, i, owner1.ObjectFrameRecord(i).bodyBox);
  const Rect bodyB = ObjectBoxToWorld(owner2, j, owner2.ObjectFrameRecord(j).bodyBox);
  if (!RectsOverlap(bodyA, bodyB)) return;
  // The lower level loses and a tie marks both. Levels 2 and 1 mark only b, which also loses a
  // hit; levels 2 and 3 mark only a, yet both lose one.
  if (la <= lb) a.attackResult = AttackResult::Clashed;
  if (lb <= la) b.attackResult = AttackResult::Clashed;
  // A level-1 object never costs the other one a hit.
  if (lb > 1) a.hitsRemaining -= 1;
  if (la > 1) b.hitsRemaining -= 1;
}

void HitObjectWithObject(CharacterBase& attacker, CharacterBase& defender, int i, int j) {
  if (!ValidSlot(i) || !ValidSlot(j)) return;
  CharacterObject& a = attacker.objects[i];
  CharacterObject& b = defender.objects[j];
  const FrameRecord& fa = attacker.ObjectFrameRecord(i);
  const FrameRecord& fb = defender.ObjectFrameRecord(j);
  // Only the attacking object's record is tested; the target may already have clashed or hit
  // something.
  if (a.attackResult != AttackResult::None || a.hitsRemaining < 1) return;
  if (fa.attackFlags & AttackFlags::Throw) return;

  HitPoint point;
  bool contact = false;
  for (const HitBox& attackBox : fa.attackBoxes) {
    const Rect atk = ObjectBoxToWorld(attacker, i, attackBox);
    for (const HitBox& hurtBox : fb.hurtBoxes) {
      const Rect hurt = ObjectBoxToWorld(defender, j, hurtBox);
      if (RectsOverlap(atk, hurt)) {
        point.Mark(atk, hurt);
        contact = true;
      }
    }
  }
  if (!contact) return;

  // A target in a guarding frame neither stops nor spends the attacker.
  if (!(fb.frameFlags & FrameFlags::MayGuard)) {
    // Skipping this leaves the result at None, so the attacker can still connect with another
    // target in the same pass.
    a.hitsRemaining -= 1;
    a.attackResult = AttackResult::HitObject;
  }
  b.attackResult = AttackResult::HitObject;
  if (fb.frameFlags & FrameFlags::CounterHitFrame) {
    // The owner's frame as it is now, copied: the hit changes the owner's move.
    const FrameRecord ownerFrame = defender.CurrentFrameRecord();
    // This goes straight to the hit consequences: the owner's guard, counter stance and
    // invulnerability are not consulted, though armour still absorbs.
    ApplyOwnerHit(attacker, defender, fa, ownerFrame);
  }
  SpawnObjectHitSpark(attacker, fa, point);
}

void HitObjectWithFighter(CharacterBase& fighter, CharacterBase& owner,
                          const CollisionSnapshot& fighterSnapshot,
                          const CollisionSnapshot& ownerSnapshot, int j) {
  if (!ValidSlot(j)) return;
  const FrameRecord& ff = fighterSnapshot.frameRecord;
  // Once a blow is spent on an object, this test stops it for further objects, and the same test
  // in HitFighterWithFighter stops it for the opponent. An object can thus shield its owner.
  if (fighter.attackResult != AttackResult::None || fighter.hitsRemaining < 1) return;
  if (ff.attackFlags & AttackFlags::Throw) return;
  CharacterObject& o = owner.objects[j];
  const FrameRecord& fo = owner.ObjectFrameRecord(j);

  HitPoint point;
  bool contact = false;
  for (const HitBox& attackBox : ff.attackBoxes) {
    const Rect atk = SnapshotBoxToWorld(fighterSnapshot, attackBox);
    for (const HitBox& hurtBox : fo.hurtBoxes) {
      const Rect hurt = ObjectBoxToWorld(owner, j, hurtBox);
      if (RectsOverlap(atk, hurt)) {
        point.Mark(atk, hurt);
        contact = true;
      }
    }
  }
  if (!contact) return;

  if (!(fo.frameFlags & FrameFlags::MayGuard)) {
    fighter.hitsRemaining -= 1;
    fighter.attackResult = AttackResult::HitObject;
  }
  o.attackResult = AttackResult::HitObject;
  if (fo.frameFlags & FrameFlags::CounterHitFrame) {
    // Uses the owner's frame from the start of the pass, where HitObjectWithObject takes the
    // current one.
    ApplyOwnerHit(fighter, owner, ff, ownerSnapshot.frameRecord);
  }
  SpawnObjectHitSpark(fighter, ff, point);
}

void ResolveCollisions(CharacterBase& player1, CharacterBase& player2) {
  // Both snapshots must come before any hit. Player 1's blow may change player 2's move, and
  // player 2's attack is still tested with the boxes it had before. Results, hit counts and timers
  // are read live, so the order of the stages below decides which contacts count.
  const CollisionSnapshot s1 = TakeCollisionSnapshot(player1);
  const CollisionSnapshot s2 = TakeCollisionSnapshot(player2);

  ForEachLiveObject(player1, [&](int i) {
    ForEachLiveObject(player2, [&](int j) { ClashObjects(player1, player2, i, j); });
  });
  ForEachLiveObject(player1, [&](int i) {
    ForEachLiveObject(player2, [&](int j) {
      // If this call connects it sets the result of object j, and the call after it then returns
      // at its None test.
      HitObjectWithObject(player1, player2, i, j);
      HitObjectWithObject(player2, player1, j, i);
    });
  });
  ForEachLiveObject(player2, [&](int i) {
    HitFighterWithObject(player2, player1, i, s1);
    HitObjectWithFighter(player1, player2, s1, s2, i);
  });
  ForEachLiveObject(player1, [&](int i) {
    HitFighterWithObject(player1, player2, i, s2);
    HitObjectWithFighter(player2, player1, s2, s1, i);
  });
  HitFighterWithFighter(player1, player2, s1, s2);
  HitFighterWithFighter(player2, player1, s2, s1);
}

void SeparateFighters(CharacterBase& player1, CharacterBase& player2) {
  // Cleared first, so fighters that do not overlap carry no push over from an earlier call.
  player1.pushVelocity = 0;
  player2.pushVelocity = 0;
  const Rect a = FighterBoxToWorld(player1, player1.CurrentFrameRecord().bodyBox);
  const Rect b = FighterBoxToWorld(player2, player2.CurrentFrameRecord().bodyBox);
  if (!RectsOverlap(a, b)) return;

  // Equal centres count as player 1 on the left.
  const bool p1Right =
      static_cast<int64_t>(a.left) + a.right > static_cast<int64_t>(b.left) + b.right;
  // The odd pixel of the overlap goes to one side by these tests.
  if (p1Right) {
    // An overlap of 5 with player 1 at x 200 moves player 1 right by 5 / 2 = 2 and player 2 left
    // by 6 / 2 = 3. Boxes that merely touch give 0 and move nobody, but the velocity part below
    // still runs.
    const int64_t o = static_cast<int64_t>(b.right) - a.left;
    const int c1 = player1.x <= 160 ? 1 : 0;
    player1.x += static_cast<double>((o + c1) / 2);
    const int c2 = player1.x > 160 ? 1 : 0;
    player2.x -= static_cast<double>((o + c2) / 2);
  } else {
    // Here the overlap is zero or negative and division truncates toward zero. With -5 and player
    // 2 at x 300, player 1 moves left by 2 and player 2 right by 3.
    const int64_t o = static_cast<int64_t>(b.left) - a.right;
    const int c1 = player2.x >= 479 ? 1 : 0;
    const int c2 = player2.x < 479 ? 1 : 0;
    player1.x += static_cast<double>((o - c1) / 2);
    player2.x -= static_cast<double>((o - c2) / 2);
  }

  const double f1 = player1.facing;
  const double f2 = player2.facing;
  double s1 = player1.vx;
  double s2 = player2.vx;
  // vx is relative to facing; multiplying by a facing of 1 or -1 gives stage speed, positive to
  // the right, and multiplying again converts back.
  const double w1 = f1 * s1;
  const double w2 = f2 * s2;
  const int8_t edge1 = player1.CheckEdge();
  bool goOn = false;
  if (p1Right) {
    // Player 1 keeps only speed toward player 2, and only player 2 takes the average. Stage speeds
    // -4 and 2 leave player 1 at -4 and put player 2 at -1.
    if (edge1 == -1) {
      if (!(w1 < 0)) s1 = 0;
      if (!(f1 * s1 + w2 < 0)) s2 = 0;
      goOn = f2 * s2 > f1 * s1;
      if (goOn) s2 = f2 * ((f1 * s1 + f2 * s2) / 2);
    } else if (player2.CheckEdge() == 1) {
      if (!(w2 > 0)) s2 = 0;
      if (!(f2 * s2 + w1 > 0)) s1 = 0;
      goOn = f1 * s1 < f2 * s2;
      if (goOn) s1 = f1 * ((f1 * s1 + f2 * s2) / 2);
    } else {
      // Away from the edges, fighters closing in on each other share the mean: stage speeds -4 and
      // 6 give both 1.
      goOn = w2 >= 0 && w1 <= 0;
      if (goOn) {
        const double avg = (f1 * s1 + f2 * s2) / 2;
        s1 = f1 * avg;
        s2 = f2 * avg;
      }
    }
  } else {
    // Same rules as above with left and right exchanged.
    if (edge1 == 1) {
      if (!(w1 > 0)) s1 = 0;
      if (!(f1 * s1 + w2 > 0)) s2 = 0;
      goOn = f2 * s2 < f1 * s1;
      if (goOn) s2 = f2 * ((f1 * s1 + f2 * s2) / 2);
    } else if (player2.CheckEdge() == -1) {
      if (!(w2 < 0)) s2 = 0;
      if (!(f2 * s2 + w1 < 0)) s1 = 0;
      goOn = f2 * s2 > f1 * s1;
      if (goOn) s1 = f1 * ((f1 * s1 + f2 * s2) / 2);
    } else {
      goOn = w2 <= 0 && w1 >= 0;
      if (goOn) {
        const double avg = (f1 * s1 + f2 * s2) / 2;
        s1 = f1 * avg;
        s2 = f2 * avg;
      }
    }
  }
  // The zeroed or averaged speeds are working copies; returning here drops them and both
  // pushVelocity values stay 0.
  if (!goOn) return;
  // UpdatePosition adds pushVelocity to vx; vx itself stays.
  player1.pushVelocity = s1 - player1.vx;
  // With facing 1, vx 6 and a shared speed of 1 this stores -5, so the sum moves the fighter at 1.
  player2.pushVelocity = s2 - player2.vx;
}

void ResolveCollisions(BattleScene& scene) {
  CharacterBase* const* f = scene.fighters;
  // With either fighter slot null the whole pass is skipped, object clashes included.
  if (f[0] && f[1]) ResolveCollisions(*f[0], *f[1]);
}

void SeparateFighters(BattleScene& scene) {
  CharacterBase* const* f = scene.fighters;
  if (f[0] && f[1]) SeparateFighters(*f[0], *f[1]);
}
