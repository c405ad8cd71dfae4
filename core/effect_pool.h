#pragma once
// One slot of the game-wide effect pool; the animated stage layers use the
// same record.
#include <cstdint>

struct EffectObject {
  int16_t sequence = 0;    // effect type: index into GameSystem::effectSequences
  int16_t frame = 0;
  int16_t frameTimer = 0;  // displayed frames spent in the current frame
  double x = 0;            // stage coordinates, or screen pixels when screenRelative
  double y = 0;
  double vx = 0;  // per displayed frame
  double vy = 0;
  int8_t facing = 0;
  int32_t mirror = 0;  // non-zero: drawn mirrored, anchor taken from the right
  int8_t drawMode = 0;  // <= 0 keyed copy, 1 average blend, 2 additive blend
  uint8_t layer = 0;    // 0 behind the fighters, 1..3 in front, in this order
  int32_t screenRelative = 0;
  uint8_t sound = 255;  // shared sound to play once, 255 = none
};

constexpr int kEffectSlots = 640;
constexpr uint8_t kNoEffectSound = 255;
