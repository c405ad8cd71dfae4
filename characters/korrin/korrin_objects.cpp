// korrin's objects. The first machine runs the rocks, fragments, bursts,
// sparklers and the power-up aura; the second machine, current while the
// item lies away, runs the item's whole life (thrown, hurled, bouncing,
// lying, picked up) and what the first set left alive, the rocks and
// fragments by its own rules. Every draw here is a replayed Random.
#include "characters/korrin/korrin.h"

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

}  // namespace

void KorrinCharacter::ObjectSpark(MoveTick& t, double ex, double ey) {
  EffectAt(t, 34, ex, ey, DrawMode::Additive, 1);
}

void KorrinCharacter::ObjectChild(MoveTick& t, int16_t k, double ox, double oy, uint8_t mode) {
  ObjectAt(t, k, ox, oy, facing, mode, 1);
}

bool KorrinCharacter::ClassObject(int slot, MoveTick& t) {
  // The item's objects live in the second set; the rest run in both.
  if (objectsAlt_ && ItemObject(slot, t)) return true;
  CharacterObject& o = objects[slot];
  switch (o.moveNumber) {
    case O::ThrownItemImpact:  // in the first set only an animation
    case O::GroundBurst:
    case O::BodyBurst:
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Rock:
    case O::RockB:
    case O::RockC:
      RockObject(slot, t);
      return true;
    case O::RockFragment:
      RockFragmentObject(slot, t);
      return true;
    case O::Sparkler:
      SparklerObject(slot, t);
      return true;
    case O::PowerUpAura:
      AuraObject(slot, t);
      return true;
    default:
      // 496..499 are the layer's; the item's objects wait for the second set.
      return false;
  }
}

bool KorrinCharacter::ItemObject(int slot, MoveTick& t) {
  switch (objects[slot].moveNumber) {
    case O::ThrownItem:
    case O::ThrownItemSpread:
      ThrownItemObject(slot, t);
      return true;
    case O::ThrownItemTrail:
      TrailObject(slot, t);
      return true;
    case O::ThrownItemImpact:
      ImpactObject(slot, t, 10, true);
      return true;
    case O::ImpactSpark:
      ImpactObject(slot, t, 10, false);
      return true;
    case O::FlyingItemImpact1:
    case O::FlyingItemImpact2:
    case O::FlyingItemImpact3:
      ImpactObject(slot, t, 20, true);
      return true;
    case O::BouncingItem:
    case O::ReboundItem:
      BouncingItemObject(slot, t);
      return true;
    case O::DroppedItem:
      DroppedItemObject(slot, t);
      return true;
    case O::SpreadingBurst:
      SpreadingBurstObject(slot, t);
      return true;
    case O::FlyingItem1:
    case O::FlyingItem2:
    case O::FlyingItem3:
      FlyingItemObject(slot, t);
      return true;
    case O::FlyingItemAura:
      FlyingAuraObject(slot, t);
      return true;
    default:
      return false;
  }
}

// 405..407: the first set launches a rock on its first tick and breaks it on
// the ground or at a connect; the second set breaks it only on the ground,
// its fragments starting there, and keeps it harmless while korrin is hit.
void KorrinCharacter::RockObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (!objectsAlt_ && objectVarA[slot] == 0) {
    const int a = o.moveNumber == O::Rock ? 10 : o.moveNumber == O::RockB ? 5 : 4;
    const double b = o.moveNumber == O::Rock ? -2.0 : o.moveNumber == O::RockB ? -2.3 : -2.5;
    o.vx = Random(0, a) * 0.1;
    o.vy = b - Random(0, 10) * 0.1;
    o.hitsRemaining = 1;
    objectVarA[slot] = 1;
  }
  if (objectsAlt_ && moveNumber >= M::FirstHitReaction && moveNumber <= M::LastHitReaction) {
    o.hitsRemaining = 0;
  }
  o.vy += 0.035;
  const bool ground = o.vy + o.y > 0;
  if (ground || (!objectsAlt_ && o.attackResult >= AttackResult::Guarded)) {
    const double bx = fs::Trunc(o.x);
    const double by = objectsAlt_ ? 0 : fs::Trunc(o.y);
    for (int i = 0; i < 3; ++i) {
      ObjectChild(t, static_cast<int16_t>(O::RockFragment + Random(0, 1)), bx, by,
                  DrawMode::Plain);
    }
    voiceRequest = 1;
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 409: bounces once at half speed, half-blended, and goes at its second
// landing. The first set counts the bounce in objectVarA, the second in the
// draw mode.
void KorrinCharacter::RockFragmentObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (objectVarA[slot] == 0) {
    o.vx = Random(0, 10) * 0.1;
    o.vy = -1.0 - Random(0, 10) * 0.05;
    objectVarA[slot] += 1;
  }
  o.vy += 0.035;
  const bool landing = o.vy + o.y > 0;
  // Plain until the first landing, half-blended after it.
  const bool first = objectsAlt_ ? o.drawMode == DrawMode::Plain : objectVarA[slot] == 1;
  if (landing && first) {
    o.vy = -o.vy * 0.5;
    o.y = 0;
    o.drawMode = DrawMode::Average;
    if (!objectsAlt_) objectVarA[slot] = 2;
  }
  const bool second = objectsAlt_ ? o.drawMode == DrawMode::Average : objectVarA[slot] == 2;
  if (o.vy + o.y > 0 && second) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 427: a spark every second tick around it.
void KorrinCharacter::SparklerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (objectVarA[slot] <= 0) {
    const double ex = fs::Trunc(o.x) + (20 - Random(0, 40)) * facing;
    const double ey = fs::Trunc(o.y) + 20 - Random(0, 40);
    ObjectSpark(t, ex, ey);
    objectVarA[slot] = 2;
  }
  objectVarA[slot] -= 1;
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

// 495: the power-up: armour without guard while it counts powerUpTicks down.
void KorrinCharacter::AuraObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  armourTimer = 2;
  noGuardTimer = 2;
  powerUpTicks -= 1;
  StartAfterimage(1);
  if (powerUpTicks <= 0) {
    powerUpTicks = 0;
    RemoveObject(static_cast<int16_t>(slot));
    armourTimer = 0;
    noGuardTimer = 0;
    return;
  }
  if (objectVarA[slot] <= 0) {
    const double ex = fs::Trunc(x) + (20 - Random(0, 40)) * facing;
    const double ey = fs::Trunc(y) - Random(0, 90);
    ObjectSpark(t, ex, ey);
    objectVarA[slot] = 2;
  }
  objectVarA[slot] -= 1;
  if (AdvanceObject(o, t)) o.frame = 0;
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
    ObjectChild(t, impact, fs::Trunc(o.x), 0, DrawMode::Additive);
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
  ObjectSpark(t, ex, ey);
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

// 403 and 424: the item bounces off the walls until it lies down (404).
void KorrinCharacter::BouncingItemObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vy += o.ay;
  if (o.y + o.vy > 0) {
    o.vx = o.vy = o.ay = 0;
    o.y = 0;
    o.frame = 0;
    o.frameTimer = 0;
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

// 404: korrin standing or walking within 30 pixels picks it up with a new D.
void KorrinCharacter::DroppedItemObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const double d = o.x - x;
  if (d > -30 && d < 30 && buttonPressed[3] == 1 && moveNumber < M::Crouch) {
    RemoveObject(static_cast<int16_t>(slot));
    moveNumber = K::PickUp;
    ResetMoveState();
    UsePatternSet(0);
    itemDropped = 0;
    return;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 402, 421, 422, 425, 426: strike in frame 1 (not 421) and scatter
// sparklers by chance while young.
void KorrinCharacter::ImpactObject(int slot, MoveTick& t, int chance, bool strikes) {
  CharacterObject& o = objects[slot];
  if (strikes && o.frame == 1) o.hitsRemaining = 1;
  if (o.frame < 12 && Random(0, 100) < chance) {
    const double sx = fs::Trunc(o.x) - 50 + Random(0, 100);
    const double sy = fs::Trunc(o.y) - Random(0, 100);
    ObjectChild(t, O::Sparkler, sx, sy, DrawMode::Additive);
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

// 414: spawns one more burst 4 pixels higher, up to four in all.
void KorrinCharacter::SpreadingBurstObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.hitsRemaining = 1;
  if (o.frame == 4 && o.frameTimer == 0 && o.y > -10) {
    const double bx = fs::Trunc(o.x) + 60 - Random(0, 120);
    ObjectChild(t, O::SpreadingBurst, bx, fs::Trunc(o.y) - 4, DrawMode::Additive);
    voiceRequest = 2;
  }
  if (o.frame < 12 && Random(0, 100) < 10) {
    const double sx = fs::Trunc(o.x) - 50 + Random(0, 100);
    const double sy = fs::Trunc(o.y) - Random(0, 100);
    ObjectChild(t, O::Sparkler, sx, sy, DrawMode::Additive);
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

// 419, 420, 428: the hurled item flies straight; landing, it leaves its
// impacts, shakes the screen and rebounds high (424).
void KorrinCharacter::FlyingItemObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const Landing* l = LandingOf(o.moveNumber);
  if (l == nullptr) return;
  flyingItemX = static_cast<int32_t>(o.x);
  flyingItemY = static_cast<int32_t>(o.y);
  if (objectVarA[slot] == 0) {
    o.vx = l->vx;
    o.vy = l->vy;
    objectVarA[slot] = 1;
  }
  StopAtWalls(o);
  if (o.vy + o.y > 0) {
    soundRequest = 22;
    const double lx = fs::Trunc(o.x);
    ObjectChild(t, l->impact, lx, 0, DrawMode::Additive);
    for (int i = 0; i < l->sparks; ++i) {
      ObjectChild(t, O::ImpactSpark, lx + l->sparkDx[i] * facing, l->sparkY[i], DrawMode::Additive);
    }
    flyingItemY = 0;
    ShakeScreen(10, 0);
    o.frame = 0;
    o.frameTimer = 0;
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
void KorrinCharacter::FlyingAuraObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.x = flyingItemX;
  o.y = flyingItemY;
  const double ex = fs::Trunc(o.x) + 40 - Random(0, 80);
  const double ey = fs::Trunc(o.y) + 20 - Random(0, 40);
  ObjectSpark(t, ex, ey);
  if (flyingItemY == 0) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  FlyingStep(o, t);
}
