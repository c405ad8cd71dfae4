#pragma once
// The three stages with animated layers. The loading scene creates the one of
// the chosen stage; the battle advances it once per displayed frame and draws
// its back pass under the fighters and its front pass over them.
#include <cstdint>

#include "core/stage_animation.h"

class GraphicsDevice;

// Stage 1: two frame-animated layers behind the fighters.
class Stage1Animation : public StageAnimation {
 public:
  explicit Stage1Animation(GraphicsDevice* graphics);
  void Animate() override;
  void Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) override;
};

// Stage 10: one frame-animated layer in front of the fighters.
class Stage10Animation : public StageAnimation {
 public:
  explicit Stage10Animation(GraphicsDevice* graphics);
  void Animate() override;
  void Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) override;
};

// Stage 12: two 640-pixel bands that scroll sideways, one in front and one
// behind; each is drawn twice so the wrap at 640 does not show.
class Stage12Animation : public StageAnimation {
 public:
  static constexpr double kWrapX = 640.0;

  explicit Stage12Animation(GraphicsDevice* graphics);
  void Animate() override;
  void Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) override;
};

// The animation object of `stage`, or null for a stage without one.
StageAnimation* CreateStageAnimation(int stage, GraphicsDevice* graphics);
