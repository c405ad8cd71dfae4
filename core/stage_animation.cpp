/*
 * Loads a stage's pictures and sequence table, steps its layers through their frames and draws
 * them. Loading fills the picture slots, the key colour and the sequence table; AnimateFrames then
 * moves each layer's timer and frame, and DrawLayer turns that frame into a blit. Derived stages
 * set layers up through InitLayer and decide when to animate and draw.
 */
#include "core/stage_animation.h"

#include <string>
#include <vector>

#include "core/frame_access.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/picture_file.h"

namespace {

constexpr int32_t kGroundRow = 210;

// "bg0N" below 10, "bgNN" otherwise.
std::string StageFolder(int stage) {
  return "system\\bg\\bg" + std::string(stage < 10 ? "0" : "") + std::to_string(stage);
}

std::string PictureNumber(int i) {
  const char* pad = i < 10 ? "00" : i < 100 ? "0" : "";
  return pad + std::to_string(i);
}

// Toward zero, kept inside int32 so odd positions cannot overflow.
int32_t Trunc(double v) {
  // The negated test also catches NaN, which fails every comparison and becomes 0. Converting an
  // out-of-range double to int32 would be undefined.
  if (!(v > -1e9)) return v != v ? 0 : -1000000000;
  if (v > 1e9) return 1000000000;
  return static_cast<int32_t>(v);
}

}  // namespace

StageAnimation::StageAnimation(GraphicsDevice* graphics, int16_t stageNumber, int16_t lastPicture,
                               int layerCount)
    : stageNumber(stageNumber),
      lastPicture(lastPicture < kMaxStagePictures ? lastPicture : kMaxStagePictures - 1),
      graphics(graphics),
      layerCount(layerCount < 0 ? 0 : layerCount > kMaxStageLayers ? kMaxStageLayers
                                                                     : layerCount) {}

StageAnimation::~StageAnimation() = default;

void StageAnimation::LoadPictures() {
  const std::string folder = StageFolder(stageNumber) + "\\";
  std::vector<uint8_t> image;
  for (int i = 0; i <= lastPicture; ++i) {
    // Cleared before any check, so a reload that fails leaves the slot null, which DrawLayer
    // skips, and not the earlier picture.
    pictures[i].reset();
    if (graphics == nullptr) continue;
    image.clear();
    const std::string path = folder + PictureNumber(i) + ".dat";
    if (!ReadWholeFile(path, image)) {
      WarnAboutFileOnce(path, kUnreadablePictures);
      continue;
    }
    // An offset at or past the end counts as undecodable; otherwise the size subtraction below
    // would wrap around.
    const size_t offset = FirstRecordOffset(image.data(), image.size());
    // The stage colours come from the stage picture; this file's palette is unused.
    const int used = offset >= image.size()
                         ? 0
                         : graphics->DecodeImage(&pictures[i], image.data() + offset,
                                                 image.size() - offset, 0, 1);
    if (used <= 0) WarnAboutFileOnce(path, kUndecodablePicture);
  }
  // Picture 0 supplies the one key colour with which DrawLayer blits every picture.
  keyColour = graphics != nullptr && lastPicture >= 0 ? graphics->GetKeyColour(pictures[0].get())
                                                       : 0;
}

void StageAnimation::LoadSequences() {
  const std::string name = StageFolder(stageNumber);
  // The last four characters of the folder are the file's base name: stage 3 gives
  // "system\bg\bg03\bg03.pat".
  const std::string path = name + "\\" + name.substr(name.size() - 4) + ".pat";
  int32_t count = 0;
  PatternFileNotes notes;
  sequences.reset(LoadAnimationPatternFile(path.c_str(), &count, &notes));
  ReportPatternFile(path.c_str(), notes);
  sequenceCount = sequences ? count : 0;
}

void StageAnimation::InitLayer(int index, int16_t sequence, uint8_t pass) {
  if (index < 0 || index >= layerCount) return;
  EffectObject& l = layers[index];
  l = EffectObject{};
  l.sequence = sequence;
  l.frame = 0;
  l.frameTimer = 0;
  l.x = 0.0;
  l.y = kStageLayerStartY;
  l.facing = 1;
  l.drawMode = 2;
  l.layer = pass;
}

void StageAnimation::AnimateFrames() {
  for (int i = 0; i < layerCount; ++i) {
    EffectObject& l = layers[i];
    // A layer with another sequence number keeps its frame and timer here.
    if (l.sequence != 0 && l.sequence != 1) continue;
    const SpriteFrame& f = SpriteFrameOf(sequences.get(), l.sequence, l.frame, sequenceCount);
    l.frameTimer = static_cast<int16_t>(l.frameTimer + 1);
    // Compared as unsigned, so durations above 32767 still work though the timer is stored signed.
    // The timer is raised first: duration 3 lasts three calls, and 0 lasts one, like 1.
    if (static_cast<uint16_t>(l.frameTimer) < static_cast<uint16_t>(f.duration)) continue;
    l.frameTimer = 0;
    l.frame = static_cast<int16_t>(l.frame + 1);
    // Loops to the first frame; a count of 0 also keeps the frame at 0.
    if (l.frame >= FrameCountOf(sequences.get(), l.sequence, sequenceCount) || l.frame < 0) {
      l.frame = 0;
    }
  }
}

void StageAnimation::DrawLayer(const EffectObject& layer, int32_t cameraX, int32_t cameraY,
                               int32_t offsetX) {
  if (graphics == nullptr) return;
  const SpriteFrame& f = SpriteFrameOf(sequences.get(), layer.sequence, layer.frame, sequenceCount);
  // lastPicture is clamped at construction, so this test also keeps the index inside the picture
  // array.
  if (f.sprite < 0 || f.sprite > lastPicture) return;
  const Surface* picture = pictures[f.sprite].get();
  if (picture == nullptr) return;
  // Mirroring moves the anchor to the other side: width 100 and anchor 30 give 70, so the anchored
  // point stays put.
  const int32_t anchor = layer.facing == -1 ? f.width - f.anchorX : f.anchorX;
  const int32_t left = cameraX + Trunc(layer.x) - anchor + offsetX;
  const int32_t top = cameraY + kGroundRow + Trunc(layer.y) - f.anchorY;
  const Rect destination = MakeRect(left, top, f.width, f.height);
  const Rect source = MakeRect(0, 0, f.width, f.height);
  const int mirror = layer.facing == -1;
  if (layer.drawMode <= 0) {
    graphics->Blit(destination, picture, source, keyColour, mirror);
  } else {
    // Blend modes count from 0 here, so InitLayer's draw mode 2 is passed as 1.
    graphics->BlitBlend(destination, picture, source, keyColour, mirror,
                        static_cast<int8_t>(layer.drawMode - 1));
  }
}
