#pragma once
// The one game-wide object. (Skeleton: the fighter framework fills it in.)
#include <cstdint>

#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"

class GameSystem {
 public:
  GameSystem(GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  virtual ~GameSystem();

  void LoadSoundEffects();
  void LoadEffectPatterns();
  void LoadEffectGraphics();

  int32_t framePhase = 0;
  uint16_t bgmChannel = NoChannel;

  GraphicsDevice* graphics;
  InputDevice* input;
  SoundDevice* sound;
};
