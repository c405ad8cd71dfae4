/*
 * Builds, moves and draws the layers of stages 1, 10 and 12. Each constructor loads pictures and
 * sequences and then sets up its layers; from then on Animate changes the layers and Draw shows
 * those that belong to the requested pass, 0 behind the fighters and 1 in front.
 */
#include "scenes/stage_animation.h"

Stage1Animation::Stage1Animation(GraphicsDevice* graphics) : StageAnimation(graphics, 1, 57, 2) {
  LoadPictures();
  LoadSequences();
  InitLayer(0, 0, 0);
  InitLayer(1, 1, 0);
}

void Stage1Animation::Animate() { AnimateFrames(); }

void Stage1Animation::Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) {
  if (pass != 0) return;
  for (int i = 0; i < layerCount; ++i) DrawLayer(layers[i], cameraX, cameraY, 0);
}

Stage10Animation::Stage10Animation(GraphicsDevice* graphics)
    : StageAnimation(graphics, 10, 4, 1) {
  LoadPictures();
  LoadSequences();
  InitLayer(0, 0, 1);
}

void Stage10Animation::Animate() { AnimateFrames(); }

void Stage10Animation::Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) {
  if (pass != 1) return;
  for (int i = 0; i < layerCount; ++i) DrawLayer(layers[i], cameraX, cameraY, 0);
}

Stage12Animation::Stage12Animation(GraphicsDevice* graphics)
    : StageAnimation(graphics, 12, 1, 2) {
  LoadPictures();
  LoadSequences();
  InitLayer(0, 0, 1);
  InitLayer(1, 1, 0);
}

void Stage12Animation::Animate() {
  // The front band moves 0.75 pixels a frame in two steps, the back one 0.25.
  for (int i = 0; i < layerCount; ++i) {
    EffectObject& l = layers[i];
    if (l.sequence == 0) {
      l.x += 0.5;
      // Wraps to 0 instead of subtracting 640: from 639.75 the first step gives 640.25, which
      // becomes 0, and the second ends the frame at 0.25.
      if (l.x >= kWrapX) l.x = 0;
      l.x += 0.25;
      if (l.x >= kWrapX) l.x = 0;
    } else if (l.sequence == 1) {
      l.x += 0.25;
      if (l.x >= kWrapX) l.x = 0;
    }
  }
}

void Stage12Animation::Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) {
  for (int i = 0; i < layerCount; ++i) {
    if (layers[i].layer != pass) continue;
    DrawLayer(layers[i], cameraX, cameraY, 0);
    // x stays below 640, so at x = 200 the copies start at 200 and -440 and meet without a gap.
    DrawLayer(layers[i], cameraX, cameraY, -static_cast<int32_t>(kWrapX));
  }
}

StageAnimation* CreateStageAnimation(int stage, GraphicsDevice* graphics) {
  switch (stage) {
    case 1: return new Stage1Animation(graphics);
    case 10: return new Stage10Animation(graphics);
    case 12: return new Stage12Animation(graphics);
    // Callers must expect null here; an object from the other cases is theirs to delete.
    default: return nullptr;
  }
}
