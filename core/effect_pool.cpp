// The effect pool: a ring of kEffectSlots records. A spawn always takes the
// next slot (no search, no allocation); the oldest index follows so the
// walks cover only the stretch that may hold live effects.
#include <cmath>

#include "core/frame_access.h"
#include "core/game_system.h"
#include "core/pattern.h"
#include "core/spawn_record.h"

namespace {

int16_t NextSlot(int16_t slot) {
  return static_cast<int16_t>(slot + 1 >= kEffectSlots ? 0 : slot + 1);
}

// The round call's chain of effects ends by releasing the fighters; see
// SpawnEffect.
bool IsRoundCallLink(int type) {
  return type == 5 || type == 27 || (type >= 21 && type <= 25);
}

constexpr int32_t kRoundCallId = 1;

}  // namespace

void GameSystem::SpawnEffect(const SpawnRecord* record) {
  if (!record) return;
  const int type = record->moveNumber;
  const bool link = IsRoundCallLink(type);
  // A type the effect table does not hold would only take a slot from a live
  // effect. The round call's links always go in: without them the round
  // would never start (a missing sequence plays as one empty frame).
  if (!link && (type < 0 || type >= effectSequenceCount)) return;
  const int16_t s = effectNext;
  // Only when every slot is protected does the ring come back to a live
  // link; dropping the newcomer then keeps the round from hanging.
  if (!link && effectActive[s] && IsRoundCallLink(effects[s].sequence)) return;
  effectActive[s] = 1;
  // The links are spawned with id 0 by the round logic; protect them so a
  // flood of sparks cannot overwrite or drop them mid-call.
  effectId[s] = link && record->id == 0 ? kRoundCallId : record->id;
  EffectObject& e = effects[s];
  e.sequence = record->moveNumber;
  e.frame = 0;
  e.frameTimer = 0;
  e.x = record->x;
  e.y = record->y;
  e.facing = record->facing;
  e.mirror = record->mirror;
  e.drawMode = static_cast<int8_t>(record->drawMode);
  e.sound = record->sound;
  e.screenRelative = record->screenRelative;
  e.layer = record->layer;
  AdvanceEffectSlot();
}

void GameSystem::AdvanceEffectSlot() {
  int n = 0;
  do {
    effectNext = NextSlot(effectNext);
    if (effectNext == effectOldest) {
      effectOldest = NextSlot(effectOldest);
      while (effectOldest != effectNext && !effectActive[effectOldest]) {
        effectId[effectOldest] = 0;
        effectOldest = NextSlot(effectOldest);
      }
    }
    ++n;
  } while (effectId[effectNext] != 0 && n < kEffectSlots);
}

void GameSystem::KillEffect(int16_t slot) {
  if (slot < 0 || slot >= kEffectSlots) return;
  effectActive[slot] = 0;
  effectId[slot] = 0;
  if (slot != effectOldest) return;
  while (effectOldest != effectNext && !effectActive[effectOldest]) {
    effectId[effectOldest] = 0;
    effectOldest = NextSlot(effectOldest);
  }
}

void GameSystem::ClearEffects() {
  for (int i = 0; i < kEffectSlots; ++i) {
    effectActive[i] = 0;
    effectId[i] = 0;
  }
}

void GameSystem::UpdateEffects() {
  // effectNext is read at every step: effects spawned during the walk ahead
  // of it are updated in the same walk.
  for (int16_t i = effectOldest; i != effectNext; i = NextSlot(i)) {
    if (effectActive[i]) UpdateEffect(i);
  }
}

void GameSystem::DrawEffects(int32_t cameraX, int32_t cameraY, int32_t layer) {
  if (!graphics) return;
  for (int16_t i = effectOldest; i != effectNext; i = NextSlot(i)) {
    if (!effectActive[i]) continue;
    const EffectObject& e = effects[i];
    if (e.layer != layer) continue;
    const SpriteFrame* f =
        &SpriteFrameOf(effectSequences, e.sequence, e.frame, effectSequenceCount);
    if (f->sprite < 0 || f->sprite >= kGamePictures) continue;
    const Surface* picture = pictures[f->sprite].get();
    if (!picture) continue;
    const Rect source = MakeRect(0, 0, f->width, f->height);
    const int32_t left = static_cast<int32_t>(std::trunc(e.x)) +
                         (e.screenRelative ? 0 : cameraX) +
                         (e.mirror ? f->anchorX - f->width : -f->anchorX);
    const int32_t top = static_cast<int32_t>(std::trunc(e.y)) +
                        (e.screenRelative ? 0 : cameraY + 210) - f->anchorY;
    const Rect destination = MakeRect(left, top, f->width, f->height);
    if (e.drawMode <= 0) {
      graphics->Blit(destination, picture, source, systemKeyColour, e.mirror);
    } else {
      graphics->BlitBlend(destination, picture, source, systemKeyColour, e.mirror,
                          static_cast<int8_t>(e.drawMode - 1));
    }
  }
}
