// lisquet's objects: the falling objects 400-402 that rise, hover and crash
// into an impact 403 ahead of the fighter, and the trail 404; the shared
// 496..499 come from the common layer.
#include "characters/lisquet/lisquet.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace O = LisquetObject;
using frame_steps::AdvanceObject;

namespace {

constexpr uint16_t kFallFrame = 8;
constexpr uint16_t kLandedFrame = 9;
constexpr double kRiseVy = -3.0;
constexpr double kRiseBrake = 0.105;
constexpr double kDropVy = 7.0;
constexpr double kDropAy = 0.055;

// How far ahead of the falling object its impact lands.
double ImpactReach(int16_t m) {
  switch (m) {
    case O::FallingNear: return 50;
    case O::FallingMiddle: return 125;
    default: return 200;
  }
}

bool FirstTick(const CharacterObject& o) { return o.frame == 0 && o.frameTimer == 0; }

}  // namespace

bool LisquetCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  switch (o.moveNumber) {
    case O::FallingNear:
    case O::FallingMiddle:
    case O::FallingFar:
      FallingObject(slot, t);
      return true;
    case O::Impact:
      if (FirstTick(o)) {
        o.hitsRemaining = 1;
        ShakeScreen(5, 0);
        voiceRequest = 3;
      }
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::ForwardTrail:
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    default:
      return false;
  }
}

void LisquetCharacter::FallingObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const auto s = static_cast<int16_t>(slot);
  if (objectVarA[slot] == 0) {
    objectVarA[slot] = 1;
    o.vy = kRiseVy;
  }
  if (o.vy < 0 && o.frame < kFallFrame) {
    o.vy += kRiseBrake;
    if (o.vy > 0) o.vy = 0;
  }
  // Hit or guarding before the drop: gone without an impact.
  if (o.frame < kFallFrame && moveNumber >= M::FirstHitReaction && moveNumber <= M::AirGuard) {
    RemoveObject(s);
    return;
  }
  if (o.frame == kFallFrame) {
    o.vy += kDropAy;
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vy = 0;
      o.frameTimer = 0;
      o.frame = kLandedFrame;
      // Ahead as the fighter faces now, not as the object does.
      t.spawn.drawShadow = 1;
      ObjectAt(t, O::Impact, fs::Trunc(o.x) + ImpactReach(o.moveNumber) * facing, 0, facing,
               DrawMode::Plain, 1);
      return;
    }
  }
  bool changed = false;
  const bool ended = AdvanceObject(o, t, &changed);
  if (changed && o.frame == kFallFrame) {
    if (objectVarB[slot] < 1) {
      o.frame = 0;  // frames 0-7 play twice
      ++objectVarB[slot];
    } else {
      o.vy = kDropVy;
    }
  }
  if (ended && o.frame >= t.frameCount) RemoveObject(s);
}
