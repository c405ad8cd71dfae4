#pragma once
// The headless devices, the game-wide object and two fighter slots, for tests
// that drive fighters without the battle scene. A derived fixture creates the
// fighters; they are deleted before the game-wide object and the devices.
#include <memory>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"
#include "platform/system.h"

class HeadlessPair {
 public:
  HeadlessPair() {
    platform::Start(true);
    graphics.Init(0);
    input.Init();
    sound.Init();
    game = std::make_unique<GameSystem>(&graphics, &input, &sound);
  }
  ~HeadlessPair() {
    delete fighter[0];
    delete fighter[1];
    game.reset();
    sound.Release();
    input.Release();
    graphics.Release();
    platform::Stop();
  }
  HeadlessPair(const HeadlessPair&) = delete;
  HeadlessPair& operator=(const HeadlessPair&) = delete;

  GraphicsDevice graphics;
  InputDevice input;
  SoundDevice sound;
  std::unique_ptr<GameSystem> game;
  CharacterBase* fighter[2] = {nullptr, nullptr};
};
