// Drawing a fighter, its objects and its afterimage trail.
#include <cmath>

#include "core/character_base.h"
#include "platform/graphics_device.h"

namespace {

constexpr int32_t kGroundRow = 210;

// Truncation is toward zero, so -0.5 and 0.5 both land on pixel 0.
int32_t Trunc(double v) { return static_cast<int32_t>(std::trunc(v)); }

int WrapRing(int i) {
  // The remainder keeps the sign of a negative index, so -1 has to be lifted to kSize - 1.
  i %= AfterimageTrail::kSize;
  return i < 0 ? i + AfterimageTrail::kSize : i;
}

// Screen rectangle of a fighter pose; airborne poses sit one row higher.
Rect PoseRect(const SpriteFrame& f, double x, double y, int8_t facing, int32_t camX,
              int32_t camY) {
  // When mirrored, the anchor is measured from the right edge. With x 100, camera 0, width 60 and
  // anchor 20, the left edge is 80 facing right and 60 facing left.
  const int32_t left = facing == -1 ? camX + Trunc(x) + f.anchorX - f.width
                                    : camX + Trunc(x) - f.anchorX;
  const int32_t top = camY + kGroundRow + Trunc(y) - f.anchorY - (y < 0 ? 1 : 0);
  return MakeRect(left, top, f.width, f.height);
}

}  // namespace

void AfterimageTrail::Start(const AfterimagePose& pose, uint8_t n) {
  if (count == 0 && fade == 0) {
    // Fill the ring so the first images do not show stale poses.
    for (int i = 0; i < kSize; ++i) {
      poseX[i] = pose.x;
      poseY[i] = pose.y;
      poseFacing[i] = pose.facing;
      poseMove[i] = pose.move;
      poseFrame[i] = pose.frame;
    }
  }
  // The number serves both as the trail's length, three recorded poses per unit, and as the
  // distance between drawn images.
  count = n;
  step = n;
}

void AfterimageTrail::Stop() {
  // A long trail fades for as long as the byte allows rather than wrapping.
  const int length = count * 3;
  // The step is left alone here, because Draw still needs it to space the images while they fade.
  fade = static_cast<uint8_t>(length > 255 ? 255 : length);
  count = 0;
}

void AfterimageTrail::Record(const AfterimagePose& pose) {
  // Recording again cancels a fade in progress.
  step = count;
  fade = 0;
  if (writeIndex < 0 || writeIndex >= kSize) writeIndex = 0;
  poseX[writeIndex] = pose.x;
  poseY[writeIndex] = pose.y;
  poseFacing[writeIndex] = pose.facing;
  poseMove[writeIndex] = pose.move;
  poseFrame[writeIndex] = pose.frame;
  // The index now names the slot to be written next, so the newest pose is one behind it.
  writeIndex = static_cast<int16_t>((writeIndex + 1) % kSize);
}

AfterimagePose CharacterBase::CurrentPose() const {
  return AfterimagePose{x, y, facing, moveNumber, frame};
}

void CharacterBase::StartAfterimage(uint8_t n) { afterimage.Start(CurrentPose(), n); }

void CharacterBase::UpdateAfterimage() {
  if (Opponent()->opponentFreeze != 0) return;  // the frozen picture keeps its trail
  if (afterimage.count != 0) {
    // Poses are recorded while count is set; afterwards the ring stands still and the fade runs
    // down by one per call.
    afterimage.Record(CurrentPose());
  } else if (afterimage.fade > 0) {
    --afterimage.fade;
  }
}

void CharacterBase::DrawPose(const AfterimagePose& pose, int32_t camX, int32_t camY) {
  const SpriteFrame& f = SpriteFrameOf(sequenceTable, pose.move, pose.frame);
  const Surface* picture = SpriteAt(f.sprite);
  if (picture == nullptr) return;
  graphicsDevice->BlitBlend(PoseRect(f, pose.x, pose.y, pose.facing, camX, camY), picture,
                            MakeRect(0, 0, f.width, f.height), transparentIndex,
                            pose.facing == -1, 0);
}

// Paints the trail first so that the fighter covers it. Drawing also counts flashTicks down, so an
// extra call per frame would shorten a flash.
void CharacterBase::Draw(int32_t camX, int32_t camY) {
  if (graphicsDevice == nullptr) return;
  const AfterimageTrail& trail = afterimage;
  if (trail.count > 0 || trail.fade > 0) {
    const int span = trail.fade + 3 * trail.count;
    // A step of 0 would never advance the walk.
    const int step = trail.step > 0 ? trail.step : 1;
    // Starts at the oldest image and walks toward the newest. With count and step 4 the images lie
    // 12, 8 and 4 poses back. After Stop, fade begins at 12 and shrinks, so the images close in on
    // the last recorded pose and then run out.
    int i = trail.writeIndex - 3 * trail.count - trail.fade;
    for (int total = 0; total < span; total += step, i += step) {
      const int e = WrapRing(i);
      DrawPose(AfterimagePose{trail.poseX[e], trail.poseY[e], trail.poseFacing[e],
                              trail.poseMove[e], trail.poseFrame[e]},
               camX, camY);
    }
  }

  const SpriteFrame& f = CurrentSpriteFrame();
  const Rect destination = PoseRect(f, x, y, facing, camX, camY);
  if (destination.top >= kScreenHeight) {
    // Entirely below the screen: a marker at the bottom edge shows where.
    if (hideMarkerTimer != 0) return;
    const SpriteFrame& m = SpriteFrameOf(sequenceTable, MoveNumber::OffscreenMarker, 0);
    // PoseRect supplies the columns here; the rows are replaced below so that the marker's anchor
    // sits on the last screen row.
    Rect marker = PoseRect(m, x, 0, facing, camX, camY);
    marker.top = kScreenHeight - 1 - m.anchorY;
    marker.bottom = marker.top + m.height;
    graphicsDevice->Blit(marker, SpriteAt(m.sprite), MakeRect(0, 0, m.width, m.height),
                         transparentIndex, facing == -1);
    return;
  }
  const Surface* picture = SpriteAt(f.sprite);
  const Rect source = MakeRect(0, 0, f.width, f.height);
  const int mirror = facing == -1;
  // A flash takes precedence over the draw mode, which shows again once the ticks are used up.
  if (flashTicks > 0) {
    graphicsDevice->BlitAddColour(destination, picture, source, transparentIndex, mirror,
                                  flashColour);
    --flashTicks;
  } else if (drawMode == DrawMode::Distort) {
    graphicsDevice->BlitDistort(destination, picture, source, transparentIndex, mirror);
  } else if (drawMode == DrawMode::Average || drawMode == DrawMode::Additive) {
    // The blend argument counts from 0, one less than the draw mode.
    graphicsDevice->BlitBlend(destination, picture, source, transparentIndex, mirror,
                              static_cast<int8_t>(drawMode - 1));
  } else {
    graphicsDevice->Blit(destination, picture, source, transparentIndex, mirror);
  }
}

void CharacterBase::DrawObjects(int32_t camX, int32_t camY, int32_t layer) {
  // The ring check comes first because the walk ends only on meeting objectNext; an index outside
  // the ring might never get there.
  if (graphicsDevice == nullptr || !ObjectRingValid()) return;
  // objectNext itself is not visited, so equal indices mean that there is nothing to draw.
  for (int i = objectOldest; i != objectNext; i = (i + 1) % kObjectSlots) {
    const CharacterObject& o = objects[i];
    if (!objectActive[i] || o.layer != layer) continue;
    // The fighter's own table and pictures, at the object's move and frame.
    const SpriteFrame& f = SpriteFrameOf(sequenceTable, o.moveNumber, o.frame);
    const Surface* picture = SpriteAt(f.sprite);
    if (picture == nullptr) continue;
    // Screen-relative objects ignore both the camera and the ground row.
    const int32_t offsetX = o.screenRelative ? 0 : camX;
    const int32_t offsetY = o.screenRelative ? 0 : camY + kGroundRow;
    const bool mirror = o.facing == -1;
    const int32_t left =
        mirror ? Trunc(o.x) + offsetX + f.anchorX - f.width : Trunc(o.x) + offsetX - f.anchorX;
    Rect dst = MakeRect(left, Trunc(o.y) + offsetY - f.anchorY, f.width, f.height);
    Rect src = MakeRect(0, 0, f.width, f.height);
    // Source and destination are cut by the same amount, so the picture is cropped and not
    // squeezed. With dst.left 10 and clipLeft 25, 15 columns go from each.
    if (o.clipTop != o.clipBottom) {
      // A mirrored picture runs right to left: a cut at the screen's left
      // edge removes source columns from the right, and the other way round.
      if (dst.left < o.clipLeft) {
        const int32_t d = o.clipLeft - dst.left;
        (mirror ? src.right -= d : src.left += d);
        dst.left = o.clipLeft;
      }
      if (dst.right > o.clipRight) {
        const int32_t d = dst.right - o.clipRight;
        (mirror ? src.left += d : src.right -= d);
        dst.right = o.clipRight;
      }
      // Mirroring is horizontal, so the vertical cuts need no swap.
      if (dst.top < o.clipTop) {
        src.top += o.clipTop - dst.top;
        dst.top = o.clipTop;
      }
      if (dst.bottom > o.clipBottom) {
        src.bottom -= dst.bottom - o.clipBottom;
        dst.bottom = o.clipBottom;
      }
      // An object wholly outside its clip area ends up with an empty or inverted rectangle, which
      // must not reach the blitter.
      if (dst.left >= dst.right || dst.top >= dst.bottom) continue;
    }
    if (o.drawMode == DrawMode::Distort) {
      graphicsDevice->BlitDistort(dst, picture, src, transparentIndex, mirror);
    } else if (o.drawMode == DrawMode::Plain) {
      graphicsDevice->Blit(dst, picture, src, transparentIndex, mirror);
    } else {
      graphicsDevice->BlitBlend(dst, picture, src, transparentIndex, mirror,
                                static_cast<int8_t>(o.drawMode - 1));
    }
  }
}
