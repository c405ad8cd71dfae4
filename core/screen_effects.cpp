// Whole-screen effects of the game-wide object: shake, palette fades, stage
// dimming and the game-speed request. Counts are displayed frames, except
// DimStage, whose count is drawn frames.
#include <algorithm>
#include <cmath>

#include "core/character_base.h"
#include "core/game_system.h"

namespace {

constexpr double kPi = 3.141592;

// Fade percentages for the graphics device: 100 is the palette itself.
uint8_t WhitePercent(double level) { return static_cast<uint8_t>(100 - std::trunc(level)); }
uint8_t BlackPercent(double level) { return static_cast<uint8_t>(std::trunc(level) + 100); }

}  // namespace

void GameSystem::DimStage(int32_t frames) { stageDimTicks = drawEveryFrame ? frames : frames / 2; }

void GameSystem::SetGameSpeed(uint8_t ticks) {
  requestedTicksPerFrame = ticks;
  speedChangePending = 1;
}

void GameSystem::FlashWhite(int32_t in, int32_t hold, int32_t out) {
  fadeMode = 1;
  fadeInTicks = in;
  fadeHoldTicks = hold;
  fadeOutTicks = out;
}

void GameSystem::FlashBlack(int32_t in, int32_t hold, int32_t out) {
  fadeMode = -1;
  fadeInTicks = in;
  fadeHoldTicks = hold;
  fadeOutTicks = out;
}

void GameSystem::UpdateShake() {
  if (shakeAmplitude < 1) return;
  shakeOffsetX =
      static_cast<int32_t>(std::trunc(std::cos(shakePhaseX * kPi / 180) * shakeAmplitude));
  shakeOffsetY =
      static_cast<int32_t>(std::trunc(std::sin(shakePhaseY * kPi / 180) * shakeAmplitude));
  shakePhaseX += 83;
  if (shakePhaseX >= 360) shakePhaseX -= 360;
  shakePhaseY += 107;
  if (shakePhaseY >= 360) shakePhaseY -= 360;
  if (shakeHoldTicks <= 0) {
    shakeAmplitude *= 0.95;
  } else {
    --shakeHoldTicks;
  }
  if (shakeAmplitude < 1) {
    shakeAmplitude = 0;
    shakeOffsetX = 0;
    shakeOffsetY = 0;
  }
}

void GameSystem::UpdateFade() {
  if (fadeMode == 0) return;
  const bool white = fadeMode > 0;
  auto apply = [this, white]() {
    if (!graphics) return;
    if (white) {
      graphics->FadeToWhite(palette, 1, 255, WhitePercent(fadeLevel));
    } else {
      graphics->FadeToBlack(palette, 1, 255, BlackPercent(fadeLevel));
    }
  };

  if (fadeInTicks > 0) {
    if (white) {
      fadeLevel = std::min(100.0, fadeLevel + (100 - fadeLevel) / fadeInTicks);
      if (fadeLevel > 0) apply();
    } else {
      fadeLevel = std::max(-100.0, fadeLevel - (fadeLevel + 100) / fadeInTicks);
      if (fadeLevel < 0) apply();
    }
    --fadeInTicks;
    return;
  }
  if (fadeHoldTicks > 0) {
    --fadeHoldTicks;
    return;
  }
  // An out count of 0 (or below) ends the fade in one frame instead of
  // dividing by zero.
  const double step = fadeOutTicks > 0 ? 100.0 / fadeOutTicks : 100.0;
  if (white) {
    if (fadeLevel > 0) {
      fadeLevel = std::max(0.0, fadeLevel - step);
      apply();
    } else {
      fadeMode = 0;
    }
  } else {
    if (fadeLevel >= 0) {
      fadeMode = 0;
    } else {
      fadeLevel = std::min(0.0, fadeLevel + step);
      apply();
    }
  }
}

// The fighter-side requests. Side 1's camera amounts are negated so a
// positive amount always leans toward the caller.
void CharacterBase::ShakeScreen(int32_t amplitude, int32_t hold) {
  game->shakeAmplitude = amplitude;
  game->shakeHoldTicks = hold;
}

void CharacterBase::SetCameraBiasX(int32_t amount, int32_t ticks) {
  game->cameraBias = playerIndex == 1 ? -amount : amount;
  game->cameraBiasTicks = ticks;
}

void CharacterBase::SetCameraBiasY(int32_t amount, int32_t ticks) {
  game->cameraVerticalBias = playerIndex == 1 ? -amount : amount;
  game->cameraVerticalTicks = ticks;
}

void CharacterBase::Flash(uint8_t colour, int32_t frames) {
  flashColour = colour;
  flashTicks = game->drawEveryFrame ? frames : frames / 2;
}

void CharacterBase::SuperFlash(uint8_t colour, int32_t frames) {
  superFlashColour = colour;
  superFlashTicks = game->drawEveryFrame ? frames : frames / 2;
  game->superFlashSide = static_cast<uint8_t>(playerIndex);
}
