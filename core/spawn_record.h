#pragma once
// Parameters with which a fighter spawns an object or anyone spawns an
// effect. Filled on the caller's stack; every field starts defined.
#include <cstdint>

constexpr uint8_t kNoSound = 255;  // sound bytes: no sound

struct SpawnRecord {
  int32_t id = 0;  // non-zero protects the slot from reuse
  int16_t moveNumber = 0;  // object move, or effect type
  double x = 0;
  double y = 0;
  int8_t facing = 1;
  int32_t mirror = 0;  // effects only
  uint8_t drawMode = 0;
  uint8_t layer = 0;  // objects 0..1, effects 0..3
  int32_t screenRelative = 0;
  int32_t drawShadow = 0;  // objects only
  uint8_t sound = kNoSound;  // effects only
  int32_t movesDuringFreeze = 0;  // objects only
  int32_t clip[4] = {0, 0, 0, 0};  // objects: left, top, right, bottom
};
