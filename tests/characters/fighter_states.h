#pragma once
// The states the tests of fighters left unable to act judge by: the
// character id of a class, the poses a fighter may keep, being held, lying
// down, and an opponent that may still hold.
#include <cstdint>

#include "characters/roster.h"
#include "core/character_base.h"
#include "core/move_number.h"
#include "scenes/fighter_factory.h"

namespace fighter_states {

inline uint8_t IdOf(RosterClass cls) {
  for (uint8_t id = 0; id <= kLastLoadingId; ++id) {
    if (ClassOfId(id) == cls) return id;
  }
  return 0;
}

inline bool GroundPose(uint16_t m) {
  namespace M = MoveNumber;
  return m == M::Stand || m == M::WalkForward || m == M::WalkBack || m == M::Crouch ||
         m == M::StandUp || m == M::CrouchDown || m == M::Land;
}

inline bool Held(uint16_t m) { return MoveNumber::IsHeldPose(m); }

// Poses a fighter may keep for as long as the player likes.
inline bool IdlePose(uint16_t m) {
  namespace M = MoveNumber;
  return m == M::Stand || m == M::WalkForward || m == M::WalkBack || m == M::Crouch;
}

// Lying on the ground after a knock-down.
inline bool Down(uint16_t m) { return m >= MoveNumber::KnockdownLandVariant && m <= MoveNumber::Down; }

// The opponent still in a move, or with an object of its own, that may hold.
inline bool MayHold(const CharacterBase& o) {
  namespace M = MoveNumber;
  if (o.moveNumber >= M::FirstAttack) return true;
  for (int i = 0; i < kObjectSlots; ++i) {
    const uint16_t m = o.objects[i].moveNumber;
    if (o.objectActive[i] && m >= M::FirstObject && m < M::ClassObject495) return true;
  }
  return false;
}

}  // namespace fighter_states
