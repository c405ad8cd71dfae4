// korrin's objects. The first machine runs the rocks, fragments, bursts,
// sparklers and the power-up aura; the second machine, current while the
// item lies away, runs the item's whole life (thrown, hurled, bouncing,
// lying, picked up) and what the first set left alive, the rocks and
// fragments by its own rules. Every draw here is a replayed Random.
#include "characters/korrin/korrin.h"
#include "characters/korrin/korrin_shared.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KorrinMove;
namespace O = KorrinObject;
using fs::AdvanceObject;
using fs::StopAtWalls;

namespace {

// What a flying item spawns where it lands (besides its impact).
struct Landing {
  int16_t item;
  double vx;
  double vy;
  int16_t impact;
  int sparks;  // ImpactSparks at the offsets below
  int16_t sparkDx[4];
  int16_t sparkY[4];
};
constexpr Landing kLandings[3] = {
    {O::FlyingItem1, 2.0, 1.2, O::FlyingItemImpact1, 0, {}, {}},
    {O::FlyingItem2, 2.4, 0.8, O::FlyingItemImpact2, 2, {40, -40}, {15, 15}},
    {O::FlyingItem3, 2.4, 0.4, O::FlyingItemImpact3, 4, {60, -60, 30, -30}, {15, 15, -30, -30}},
};

const Landing* LandingOf(int16_t item) {
  for (const Landing& l : kLandings) {
    if (l.item == item) return &l;
  }
  return nullptr;
}

// The animation of the flying items and their aura: a hit on entering
// frames 1 and 5, re-armed at every frame, looping.
void FlyingStep(CharacterObject& o, const MoveTick& t) {
  ++o.frameTimer;
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (o.frame == 1 || o.frame == 5) o.hitsRemaining = 1;
  o.attackResult = AttackResult::None;
  if (static_cast<uint16_t>(o.frame) >= t.frameCount) o.frame = 0;
}

// Effect 34 of the objects (additive, layer 1).
void Spark(CommonFighter& f, MoveTick& t, double ex, double ey) {
  f.EffectAt(t, 34, ex, ey, DrawMode::Additive, 1);
}

// An object of an object: the fighter's facing, layer 1.
void Child(CommonFighter& f, MoveTick& t, int16_t k, double ox, double oy, uint8_t mode) {
  f.ObjectAt(t, k, ox, oy, f.facing, mode, 1);
}

// 405..407: launched on the first tick (`launches`); by the first set's rules
// it breaks on the ground or at a connect, by the second's (`secondRules`)
// only on the ground, its fragments starting there, harmless while the
// thrower is hit.
void RockObject(CommonFighter& f, int slot, MoveTick& t, bool launches, bool secondRules) {
  CharacterObject& o = f.objects[slot];
  if (secondRules && f.moveNumber >= M::FirstHitReaction && f.moveNumber <= M::LastHitReaction) {
    o.hitsRemaining = 0;
  }
  if (launches && f.objectVarA[slot] == 0) {
    const int a = o.moveNumber == O::Rock ? 10 : o.moveNumber == O::RockB ? 5 : 4;
    const double b = o.moveNumber == O::Rock ? -2.0 : o.moveNumber == O::RockB ? -2.3 : -2.5;
    o.vx = f.Random(0, a) * 0.1;
    o.vy = b - f.Random(0, 10) * 0.1;
    o.hitsRemaining = 1;
    f.objectVarA[slot] = 1;
  }
  o.vy += 0.035;
  const bool ground = o.vy + o.y > 0;
  if (ground || (!secondRules && o.attackResult >= AttackResult::Guarded)) {
    const double bx = fs::Trunc(o.x);
    const double by = secondRules ? 0 : fs::Trunc(o.y);
    for (int i = 0; i < 3; ++i) {
      const auto k = static_cast<int16_t>(O::RockFragment + f.Random(0, 1));
      Child(f, t, k, bx, by, DrawMode::Plain);
    }
    f.voiceRequest = 1;
    f.RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 409: bounces once at half speed, half-blended, and goes at its second
// landing. The first set counts the bounce in objectVarA, the second in the
// draw mode.
void RockFragmentObject(CommonFighter& f, int slot, MoveTick& t, bool secondRules) {
  CharacterObject& o = f.objects[slot];
  if (f.objectVarA[slot] == 0) {
    o.vx = f.Random(0, 10) * 0.1;
    o.vy = -1.0 - f.Random(0, 10) * 0.05;
    f.objectVarA[slot] += 1;
  }
  o.vy += 0.035;
  const bool landing = o.vy + o.y > 0;
  // Plain until the first landing, half-blended after it.
  const bool first = secondRules ? o.drawMode == DrawMode::Plain : f.objectVarA[slot] == 1;
  if (landing && first) {
    o.vy = -o.vy * 0.5;
    o.y = 0;
    o.drawMode = DrawMode::Average;
    if (!secondRules) f.objectVarA[slot] = 2;
  }
  const bool second = secondRules ? o.drawMode == DrawMode::Average : f.objectVarA[slot] == 2;
  if (o.vy + o.y > 0 && second) {
    f.RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 495: the power-up: armour without guard while it counts ticks down.
void AuraObject(CommonFighter& f, int slot, MoveTick& t, int32_t& ticks) {
  CharacterObject& o = f.objects[slot];
  f.armourTimer = 2;
  f.noGuardTimer = 2;
  ticks -= 1;
  f.StartAfterimage(1);
  if (ticks <= 0) {
    ticks = 0;
    f.RemoveObject(static_cast<int16_t>(slot));
    f.armourTimer = 0;
    f.noGuardTimer = 0;
    return;
  }
  if (f.objectVarA[slot] <= 0) {
    const double ex = fs::Trunc(f.x) + (20 - f.Random(0, 40)) * f.facing;
    const double ey = fs::Trunc(f.y) - f.Random(0, 90);
    Spark(f, t, ex, ey);
    f.objectVarA[slot] = 2;
  }
  f.objectVarA[slot] -= 1;
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 403 and 424: the item bounces off the walls until it lies down (404).
void BouncingItemObject(CommonFighter& f, int slot, MoveTick& t, bool restartsTimer) {
  CharacterObject& o = f.objects[slot];
  o.vy += o.ay;
  if (o.y + o.vy > 0) {
    o.vx = o.vy = o.ay = 0;
    o.y = 0;
    o.frame = 0;
    if (restartsTimer) o.frameTimer = 0;
    o.moveNumber = O::DroppedItem;
    return;
  }
  if (o.x > 620) {
    o.x = 620;
    o.vx = -o.vx;
  }
  if (o.x < 20) {
    o.x = 20;
    o.vx = -o.vx;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 404: its thrower standing or walking within 30 pixels picks it up with a
// new D (move 299); true then, and the class takes the item back.
bool DroppedItemObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  const double d = o.x - f.x;
  if (d > -30 && d < 30 && f.buttonPressed[3] == 1 && f.moveNumber < M::Crouch) {
    f.RemoveObject(static_cast<int16_t>(slot));
    f.moveNumber = K::PickUp;
    f.ResetMoveState();
    return true;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
  return false;
}

// 402, 421, 422, 425, 426: strike in frame 1 (not 421) and scatter
// sparklers by chance while young.
void ImpactObject(CommonFighter& f, int slot, MoveTick& t, int chance, bool strikes) {
  CharacterObject& o = f.objects[slot];
  if (strikes && o.frame == 1) o.hitsRemaining = 1;
  if (o.frame < 12 && f.Random(0, 100) < chance) {
    const double sx = fs::Trunc(o.x) - 50 + f.Random(0, 100);
    const double sy = fs::Trunc(o.y) - f.Random(0, 100);
    Child(f, t, O::Sparkler, sx, sy, DrawMode::Additive);
  }
  if (AdvanceObject(o, t)) f.RemoveObject(static_cast<int16_t>(slot));
}

// 419, 420, 428: the hurled item flies straight; landing, it leaves its
// impacts, shakes the screen and rebounds high (424).
void FlyingItemObject(CommonFighter& f, int slot, MoveTick& t, int32_t& itemX, int32_t& itemY,
                      bool restartsTimer) {
  CharacterObject& o = f.objects[slot];
  const Landing* l = LandingOf(o.moveNumber);
  if (l == nullptr) return;
  itemX = static_cast<int32_t>(o.x);
  itemY = static_cast<int32_t>(o.y);
  if (f.objectVarA[slot] == 0) {
    o.vx = l->vx;
    o.vy = l->vy;
    f.objectVarA[slot] = 1;
  }
  StopAtWalls(o);
  if (o.vy + o.y > 0) {
    f.soundRequest = 22;
    const double lx = fs::Trunc(o.x);
    Child(f, t, l->impact, lx, 0, DrawMode::Additive);
    for (int i = 0; i < l->sparks; ++i) {
      Child(f, t, O::ImpactSpark, lx + l->sparkDx[i] * f.facing, l->sparkY[i],
            DrawMode::Additive);
    }
    itemY = 0;
    f.ShakeScreen(10, 0);
    o.frame = 0;
    if (restartsTimer) o.frameTimer = 0;
    o.moveNumber = O::ReboundItem;
    o.y = 0;
    o.vx = 0.1;
    o.vy = -5.5;
    o.ay = 0.01;
    o.drawMode = DrawMode::Plain;
    return;
  }
  FlyingStep(o, t);
}

// 423: travels with the hurled item and goes when it lands.
void FlyingAuraObject(CommonFighter& f, int slot, MoveTick& t, int32_t itemX, int32_t itemY) {
  CharacterObject& o = f.objects[slot];
  o.x = itemX;
  o.y = itemY;
  const double ex = fs::Trunc(o.x) + 40 - f.Random(0, 80);
  const double ey = fs::Trunc(o.y) + 20 - f.Random(0, 40);
  Spark(f, t, ex, ey);
  if (itemY == 0) {
    f.RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  FlyingStep(o, t);
}

}  // namespace

bool KorrinCharacter::ClassObject(int slot, MoveTick& t) {
  // The item's objects live in the second set; the rest run in both.
  if (objectsAlt_ && ItemObject(slot, t)) return true;
  if (korrin::StrikeObject(*this, slot, t, !objectsAlt_, objectsAlt_, powerUpTicks)) return true;
  CharacterObject& o = objects[slot];
  // In the first set 402 is only an animation; 496..499 are the layer's and
  // the item's objects wait for the second set.
  if (o.moveNumber != O::ThrownItemImpact && o.moveNumber != O::BodyBurst) return false;
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
  return true;
}

bool KorrinCharacter::ItemObject(int slot, MoveTick& t) {
  korrin::HurledItem item{flyingItemX, flyingItemY, itemDropped};
  if (korrin::HurledItemObject(*this, slot, t, item)) {
    if (item.pickedUp) UsePatternSet(0);
    return true;
  }
  switch (objects[slot].moveNumber) {
    case O::ThrownItem:
    case O::ThrownItemSpread:
      ThrownItemObject(slot, t);
      return true;
    case O::ThrownItemTrail:
      TrailObject(slot, t);
      return true;
    case O::ThrownItemImpact:
      ImpactObject(*this, slot, t, 10, true);
      return true;
    case O::BouncingItem:
      BouncingItemObject(*this, slot, t, true);
      return true;
    case O::SpreadingBurst:
      SpreadingBurstObject(slot, t);
      return true;
    default:
      return false;
  }
}

// 400 and 413: the tossed item flies forward and down, hitting at most once
// in 15 ticks; on the ground it bounces (403) and leaves its impact.
void KorrinCharacter::ThrownItemObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (objectVarA[slot] == 0) {
    o.hitsRemaining = 99;
    objectVarA[slot] = 1;
    o.attackResult = AttackResult::None;
  }
  if (objectVarB[slot] > 14) {
    objectVarB[slot] = 0;
    o.attackResult = AttackResult::None;
  }
  objectVarB[slot] += 1;
  o.vx = 3.0;
  o.vy = 1.8;
  StopAtWalls(o);
  if (o.y > 0) {
    const int16_t impact = o.moveNumber == O::ThrownItem ? O::ThrownItemImpact : O::SpreadingBurst;
    o.moveNumber = O::BouncingItem;
    o.frame = 0;
    o.frameTimer = 0;
    o.vx = 0.8;
    o.vy = -3.1;
    o.ay = 0.02;
    Child(*this, t, impact, fs::Trunc(o.x), 0, DrawMode::Additive);
    voiceRequest = 2;
    return;
  }
  ++o.frameTimer;
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (static_cast<uint16_t>(o.frame) >= t.frameCount) fs::LastTwo(o);
}

// 401: flies with the item, sparkling, until it reaches the ground.
void KorrinCharacter::TrailObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const double ex = fs::Trunc(o.x) + 40 - Random(0, 80);
  const double ey = fs::Trunc(o.y) + 20 - Random(0, 40);
  Spark(*this, t, ex, ey);
  if (objectVarA[slot] == 0) {
    o.hitsRemaining = 99;
    objectVarA[slot] = 1;
    o.attackResult = AttackResult::None;
  }
  o.vx = 3.0;
  o.vy = 1.8;
  if (o.y > 0) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  StopAtWalls(o);
  // Re-armed only when its animation starts over.
  ++o.frameTimer;
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (static_cast<uint16_t>(o.frame) >= t.frameCount) {
    o.frame = 0;
    o.attackResult = AttackResult::None;
  }
}

// 414: spawns one more burst 4 pixels higher, up to four in all.
void KorrinCharacter::SpreadingBurstObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.hitsRemaining = 1;
  if (o.frame == 4 && o.frameTimer == 0 && o.y > -10) {
    const double bx = fs::Trunc(o.x) + 60 - Random(0, 120);
    Child(*this, t, O::SpreadingBurst, bx, fs::Trunc(o.y) - 4, DrawMode::Additive);
    voiceRequest = 2;
  }
  if (o.frame < 12 && Random(0, 100) < 10) {
    const double sx = fs::Trunc(o.x) - 50 + Random(0, 100);
    const double sy = fs::Trunc(o.y) - Random(0, 100);
    Child(*this, t, O::Sparkler, sx, sy, DrawMode::Additive);
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

// The hurled item's objects: 419, 420 and 428 in flight (their position in
// item.x, item.y), the trail 423, the rebound 424, the item lying as 404
// (a pick-up sets item.dropped 0 and item.pickedUp), the impacts 421, 422,
// 425 and 426.
bool korrin::HurledItemObject(CommonFighter& f, int slot, MoveTick& t, HurledItem& item) {
  switch (f.objects[slot].moveNumber) {
    case O::FlyingItem1:
    case O::FlyingItem2:
    case O::FlyingItem3:
      FlyingItemObject(f, slot, t, item.x, item.y, item.restartsTimer);
      return true;
    case O::FlyingItemAura:
      FlyingAuraObject(f, slot, t, item.x, item.y);
      return true;
    case O::ReboundItem:
      BouncingItemObject(f, slot, t, item.restartsTimer);
      return true;
    case O::DroppedItem:
      if (DroppedItemObject(f, slot, t)) {
        item.dropped = 0;
        item.pickedUp = true;
      }
      return true;
    case O::ImpactSpark:
      ImpactObject(f, slot, t, 10, false);
      return true;
    case O::FlyingItemImpact1:
    case O::FlyingItemImpact2:
    case O::FlyingItemImpact3:
      ImpactObject(f, slot, t, 20, true);
      return true;
    default:
      return false;
  }
}

void korrin::SparklerObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  if (f.objectVarA[slot] <= 0) {
    const double ex = fs::Trunc(o.x) + (20 - f.Random(0, 40)) * f.facing;
    const double ey = fs::Trunc(o.y) + 20 - f.Random(0, 40);
    Spark(f, t, ex, ey);
    f.objectVarA[slot] = 2;
  }
  f.objectVarA[slot] -= 1;
  if (AdvanceObject(o, t)) f.RemoveObject(static_cast<int16_t>(slot));
}

bool korrin::StrikeObject(CommonFighter& f, int slot, MoveTick& t, bool launches,
                          bool secondRules, int32_t& auraTicks) {
  CharacterObject& o = f.objects[slot];
  switch (o.moveNumber) {
    case O::GroundBurst:
      if (AdvanceObject(o, t)) f.RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Rock:
    case O::RockB:
    case O::RockC:
      RockObject(f, slot, t, launches, secondRules);
      return true;
    case O::RockFragment:
      RockFragmentObject(f, slot, t, secondRules);
      return true;
    case O::Sparkler:
      korrin::SparklerObject(f, slot, t);
      return true;
    case O::PowerUpAura:
      AuraObject(f, slot, t, auraTicks);
      return true;
    default:
      return false;
  }
}
