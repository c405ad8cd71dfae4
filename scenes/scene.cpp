/*
 * Gives a derived scene its device pointers, blocking fades and a keyboard read. A fade calls the
 * scene's own Draw on each step and returns only after the last one, so the scene must be ready to
 * draw before it starts fading.
 */
#include "scenes/scene.h"

#include <cstring>

#include "core/game_system.h"
#include "platform/clock.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"

Scene::Scene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot, GameSystem* gameSystemIn,
             GraphicsDevice* graphicsIn, InputDevice* inputIn, SoundDevice* soundIn)
    : fighterSlots{fighter1Slot, fighter2Slot},
      gameSystem(gameSystemIn),
      graphics(graphicsIn),
      input(inputIn),
      sound(soundIn) {
  for (int side = 0; side < 2; ++side) {
    // Copied once here: a later write through the slot does not change `fighters`.
    fighters[side] = fighterSlots[side] ? *fighterSlots[side] : nullptr;
  }
}

Scene::~Scene() = default;

void Scene::FadeOut(const PaletteEntry* pal, uint8_t mode, int32_t volumeBase, int32_t volumeStep) {
  Fade(pal, mode, true, volumeBase, volumeStep);
}

void Scene::FadeIn(const PaletteEntry* pal, uint8_t mode) { Fade(pal, mode, false, 0, 0); }

void Scene::Fade(const PaletteEntry* pal, uint8_t mode, bool out, int32_t volumeBase,
                 int32_t volumeStep) {
  if (mode != 0 && mode != 1) return;
  // Each fade keeps its own 16/15 ms alternation from its own start.
  uint32_t stepStart = TimeGetTime();
  uint32_t parity = 0;
  for (int i = 0; i <= 20; ++i) {
    // The percentage runs from 100 to 0 on the way out and from 0 to 100 on the way in.
    const int n = out ? 20 - i : i;
    Draw();
    if (graphics) {
      const uint8_t percent = static_cast<uint8_t>(n * 5);
      if (mode == 0) {
        graphics->FadeToBlack(pal, 0, 255, percent);
      } else {
        graphics->FadeToWhite(pal, 0, 255, percent);
      }
    }
    // The staff roll passes -500 and 200, so its first step sets -500 and its last -500 - 20 * 200
    // / 2 = -2500.
    if (out && sound && gameSystem) {
      // 64-bit so extreme arguments cannot overflow; division truncates toward zero.
      int64_t volume = int64_t{volumeBase} - (int64_t{20 - n} * volumeStep) / 2;
      if (volume > INT32_MAX) volume = INT32_MAX;
      if (volume < INT32_MIN) volume = INT32_MIN;
      sound->SetVolume(gameSystem->bgmChannel, static_cast<int32_t>(volume));
    }
    WaitSince(stepStart, 16 - parity);
    stepStart = TimeGetTime();
    parity = 1 - parity;
  }
}

// Callers may ignore the result, as TitleScene::PollKeyboard does, because a failed read clears
// the buffer.
bool Scene::ReadKeyboard(uint8_t state[256]) {
  if (input && input->ReadKeyboard(state)) return true;
  std::memset(state, 0, 256);
  return false;
}
