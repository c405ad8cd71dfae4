// The fighter's 60 object slots, run as a ring, and spawning.
#include <cmath>

#include "core/character_base.h"

void CharacterObject::SetVelocityFromAngle(double degrees, double speed) {
  const double a = degrees / kDegreesPerRadian;
  vx = std::cos(a) * speed;
  vy = std::sin(a) * speed;
}

double CharacterObject::AngleOf(double dx, double dy) {
  return std::atan2(dy, dx) * kDegreesPerRadian;
}

void CharacterBase::InitSpawnRecord(SpawnRecord* record) const {
  // Fields the caller sets get defined values too: a forgotten one must not
  // spawn from stack garbage.
  *record = SpawnRecord{};
}

void CharacterBase::SpawnObject(const SpawnRecord* record) {
  if (!ObjectRingValid()) objectNext = objectOldest = 0;
  const int16_t s = objectNext;
  RemoveObject(s);
  objectActive[s] = 1;
  objectId[s] = record->id;
  CharacterObject& o = objects[s];
  o.moveNumber = record->moveNumber;
  o.frame = 0;
  o.frameTimer = 0;
  o.x = record->x;
  o.y = record->y;
  o.vx = o.vy = o.ax = o.ay = 0;
  o.facing = record->facing;
  o.drawMode = record->drawMode;
  o.screenRelative = record->screenRelative;
  o.layer = record->layer;
  o.drawShadow = record->drawShadow;
  o.movesDuringFreeze = record->movesDuringFreeze;
  o.clipLeft = record->clip[0];
  o.clipTop = record->clip[1];
  o.clipRight = record->clip[2];
  o.clipBottom = record->clip[3];
  o.attackResult = AttackResult::None;
  o.hitsRemaining = 0;
  o.hitstop = 0;
  // A class's RemoveObject may have moved the ring; the slot filled is still s.
  objectNext = s;
  AdvanceObjectSlot();
}

void CharacterBase::AdvanceObjectSlot() {
  if (!ObjectRingValid()) objectNext = objectOldest = 0;
  int n = 0;
  do {
    objectNext = static_cast<int16_t>((objectNext + 1) % kObjectSlots);
    if (objectNext == objectOldest) {
      objectOldest = static_cast<int16_t>((objectOldest + 1) % kObjectSlots);
      while (objectOldest != objectNext && !objectActive[objectOldest]) {
        objectOldest = static_cast<int16_t>((objectOldest + 1) % kObjectSlots);
      }
    }
    ++n;
  } while (objectId[objectNext] != 0 && n < kObjectSlots - 1);
}

void CharacterBase::RemoveObject(int16_t slot) {
  if (slot < 0 || slot >= kObjectSlots) return;
  objectActive[slot] = 0;
  objectId[slot] = 0;
  if (slot == objectOldest && ObjectRingValid()) {
    while (objectOldest != objectNext && !objectActive[objectOldest]) {
      objectOldest = static_cast<int16_t>((objectOldest + 1) % kObjectSlots);
    }
    // A full ring leaves the object at objectNext outside every walk for the
    // next spawn to replace. The walk's start moved on, so the ring is full no
    // longer: that object ends now rather than live on unwalked for good when
    // no spawn comes.
    if (slot != objectNext && objectActive[objectNext]) RemoveObject(objectNext);
  }
}

void CharacterBase::ClearObjects() {
  for (int i = 0; i < kObjectSlots; ++i) {
    objectActive[i] = 0;
    objectId[i] = 0;
  }
}
