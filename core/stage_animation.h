#pragma once
// The animated layers of a stage. The game-wide object only holds the current
// one and deletes it through this base; the stages derive from it (scenes/).
//
// Pictures come from "system\bg\bgNN\III.dat" and the frames from
// "system\bg\bgNN\bgNN.pat". Either may be missing or cut short: a missing
// picture draws nothing and a missing frame reads as the empty frame.
#include <cstdint>
#include <memory>

#include "core/effect_pool.h"
#include "core/pattern.h"
#include "platform/surface.h"

class GraphicsDevice;

constexpr int kMaxStagePictures = 58;  // stage 1 has the most
constexpr int kMaxStageLayers = 2;
// Every layer starts this far above the ground line: the top of the
// 640x480 stage picture when the camera rests on the ground.
constexpr double kStageLayerStartY = -450.0;

class StageAnimation {
 public:
  virtual ~StageAnimation();
  StageAnimation(const StageAnimation&) = delete;
  StageAnimation& operator=(const StageAnimation&) = delete;

  // Advances the layers by one displayed frame.
  virtual void Animate() = 0;
  // Draws the layers of `pass` (0 behind the fighters, 1 in front) at the
  // shaken camera.
  virtual void Draw(int32_t cameraX, int32_t cameraY, uint8_t pass) = 0;

  // Pictures 0..lastPicture; missing ones stay null. Sets keyColour.
  void LoadPictures();
  // The sequence table, entries in file order.
  void LoadSequences();

  int16_t stageNumber = 0;
  int16_t lastPicture = -1;
  GraphicsDevice* graphics = nullptr;
  SurfacePtr pictures[kMaxStagePictures];
  EffectObject layers[kMaxStageLayers];
  int layerCount = 0;
  std::unique_ptr<SequenceEntry[]> sequences;
  int32_t sequenceCount = 0;
  uint8_t keyColour = 0;

 protected:
  // lastPicture is clamped to the picture array.
  StageAnimation(GraphicsDevice* graphics, int16_t stageNumber, int16_t lastPicture,
                 int layerCount);
  // The start values of a layer: frame 0, x 0, y -450, facing 1, additive.
  void InitLayer(int index, int16_t sequence, uint8_t pass);
  // Frame animation of the layers whose sequence is 0 or 1.
  void AnimateFrames();
  // One layer at the camera, `offsetX` pixels to the right of its place.
  void DrawLayer(const EffectObject& layer, int32_t cameraX, int32_t cameraY, int32_t offsetX);
};
