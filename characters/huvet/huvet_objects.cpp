// huvet's objects: the burst (400), the rushing shot with its launcher and
// burst (401-403) and the diving shot with its burst (404, 405). Spawns of
// objects take the fighter's current facing.
#include "characters/huvet/huvet.h"

namespace fs = frame_steps;
namespace O = HuvetObject;

namespace {
// The rushing shot leaves the stage here.
constexpr double kShotLeft = -40;
constexpr double kShotRight = 680;
}  // namespace

bool HuvetCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const auto remove = [&] { RemoveObject(static_cast<int16_t>(slot)); };
  // An object of the fighter's facing at this one's whole-pixel position.
  // Callers free the slot first: in a full ring the spawn may take it.
  const double ox = fs::Trunc(o.x), oy = fs::Trunc(o.y);
  const auto burstAt = [&](int16_t k, double dx) {
    ObjectAt(t, k, ox + dx, oy, facing, DrawMode::Additive, 1);
  };
  switch (o.moveNumber) {
    case O::Burst:
      if (o.frame == 0) o.hitsRemaining = 1;
      if (fs::AdvanceObject(o, t)) remove();
      return true;
    case O::ShotLauncher: {
      bool changed = false;
      if (fs::AdvanceObject(o, t, &changed)) remove();
      // The shot's offset goes along the launcher's own facing.
      if (changed && o.frame == 1) burstAt(O::RushingShot, 40.0 * o.facing);
      return true;
    }
    case O::RushingShot:
      if (objectVarA[slot] == 0) {
        o.hitsRemaining = 1;
        objectVarA[slot] = 1;
        o.vx = 0.1;
      }
      if (o.attackResult > 0) {
        remove();
        burstAt(O::ShotBurst, 0);
        return true;
      }
      if (o.x > kShotRight || o.x < kShotLeft) {
        remove();
        return true;
      }
      o.vx += 0.025;
      if (fs::AdvanceObject(o, t)) o.frame = 0;
      return true;
    case O::DivingShot:
      if (objectVarA[slot] == 0) {
        o.hitsRemaining = 1;
        objectVarA[slot] = 1;
        o.vx = 3.5;
        o.vy = 3.5;
      }
      if (o.attackResult > 0 || o.y > 0) {
        remove();
        burstAt(O::DiveBurst, 0);
        return true;
      }
      if (fs::AdvanceObject(o, t)) o.frame = 0;
      return true;
    case O::ShotBurst:
    case O::DiveBurst:
      if (fs::AdvanceObject(o, t)) remove();
      return true;
    default:
      return false;
  }
}
