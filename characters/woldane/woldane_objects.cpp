// woldane's objects 400..460: flashes, bursts, the stampede, traps and
// seekers that hold the opponent, the finish's props, the capture drop,
// bolts, pillars, runners and the carrier group of the throw.
#include <cmath>

#include "characters/woldane/woldane.h"
#include "characters/woldane/woldane_shared.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::AdvanceObject;
using fs::AdvanceObjectKeeping;
using fs::FirstTickOf;

namespace {



bool OffStage(const CharacterObject& o) { return o.x < -30 || o.x > 670; }

// The carrier's throw: 1200 damage; the opponent's recovery is left alone.
constexpr woldane::ThrowCarry kThrowCarry = {1200, 750, -1};

}  // namespace

bool WoldaneCharacter::ClassObject(int slot, MoveTick& t) {
  if (woldane::NormalObject(*this, slot, t, kThrowCarry, carrierFacing)) return true;
  if (woldane::GroundObject(*this, slot, t)) return true;
  CharacterObject& o = objects[slot];
  const int16_t k = o.moveNumber;
  switch (k) {
    case WO::DriftTrap:
    case WO::DriftTrapRising:
    case WO::Seeker:
    case WO::DriftTrapSinking:
      TrapObject(slot, t);
      return true;
    case WO::PillarChain:
      PillarObject(slot, t);
      return true;
    case WO::MultiHitField:
      if (FirstTickOf(o, 0)) {
        o.hitsRemaining = 99;
        voiceRequest = 13;
      }
      if (AdvanceObject(o, t)) Remove(slot);
      return true;
    default:
      break;
  }
  woldane::SceneLink scene{captureState, runnerArrived, {}};
  if (woldane::SceneObject(*this, slot, t, scene)) return true;
  return false;  // the shared objects 496..499
}

void WoldaneCharacter::SpawnFromObject(MoveTick& t, int slot, int16_t k, int dx, double oy,
                                       uint8_t mode) {
  const CharacterObject& o = objects[slot];
  ObjectAt(t, k, fs::Trunc(o.x) + o.facing * dx, oy, o.facing, mode, 1);
}




// Frames 0-3 open, 4-36 travel, 37-39 catch, 40 on fade. A catch holds the
// opponent in pose 121 until a trap or seeker ends and drops it from above.
void WoldaneCharacter::TrapObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase* opp = Opponent();
  const bool seeker = o.moveNumber == WO::Seeker;
  if (!seeker && FirstTickOf(o, 4)) {
    switch (o.moveNumber) {
      case WO::DriftTrap:
        o.vx = 0.5, o.vy = 0;
        break;
      case WO::DriftTrapRising:
        o.vx = 0.35, o.vy = -0.35;
        break;
      default:
        o.vx = 0.35, o.vy = 0.35;
        break;
    }
    o.hitsRemaining = 1;
  }
  if (seeker && o.frame >= 4 && o.frame <= 36) {
    // Toward a point 50 px above the opponent's feet.
    const double angle =
        std::trunc(CharacterObject::AngleOf(opp->x - o.x, opp->y - 50 - o.y));
    o.SetVelocityFromAngle(angle, 1.4);
    if (o.facing == -1) o.vx = -o.vx;
    o.hitsRemaining = 1;
  }
  if (o.attackResult == AttackResult::Hit && o.frame < 37) {
    o.frame = 37;
    o.frameTimer = 0;
    o.vx = 0;
    if (seeker) {
      o.vy = 0;
      seekerCaught = 1;
    }
    voiceRequest = 12;
    return;
  }
  if (o.attackResult >= AttackResult::Guarded && o.frame < 37) {
    o.frame = 40;
    o.frameTimer = 0;
    o.vx = 0;
    return;
  }
  if (o.frame == 37 && o.attackResult == AttackResult::Hit) {  // the tick after the catch
    opp->StopMotion();
    opp->ResetMoveState();
    opp->moveNumber = 121;
    o.attackResult = AttackResult::None;
  }
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  if (changed && o.frame == 37) {
    if (objectVarA[slot] < 6) {  // at most six further passes of the travel
      o.frame = 4;
      ++objectVarA[slot];
    } else {
      o.vx = 0;
      o.frame = 40;
    }
  } else if (end) {
    Remove(slot);
    if (opp->moveNumber == 121) {
      opp->ResetMoveState();
      opp->StopMotion();
      opp->y = -480;
      opp->x = x;
      opp->moveNumber = M::AirHit;
    }
    return;
  }
  // Once one seeker caught, the others play their catch frames empty.
  if (seeker && seekerCaught == 1 && o.frame < 37) {
    o.frame = 37;
    o.frameTimer = 0;
    o.vx = o.vy = 0;
  }
}






// A bolt flies on frame 0; touching anything it bounces back and up, falls,
// bounces once at half speed while it fades and goes at its second touch.

// Each pillar sends one more 60 px on, on its third showing of frame 4,
// while the super has not passed its frame 11.
void WoldaneCharacter::PillarObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    voiceRequest = 4;
  }
  if (FirstTickOf(o, 4) && frame < 12 && objectVarA[slot] == 2) {
    SpawnFromObject(t, slot, WO::PillarChain, 60, o.y, DrawMode::Additive);
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 5 && objectVarA[slot] < 4) {  // frames 3-4 five times
    ++objectVarA[slot];
    o.frame = 3;
    return;
  }
  if (end) Remove(slot);
}


// Jumps, picks the launched opponent up from above, lands, turns toward
// the middle of the stage and carries it until 160 px from the fighter,
// where it throws it into 64.

// --- the ground bursts and bolts, which woldaneB plays too ---

namespace {

// The launch angle of a bolt.
double BoltAngle(int16_t k) {
  if (k <= WO::LowBolt4) return 0;
  if (k == WO::HighBolt1) return -35;
  if (k == WO::HighBolt4) return -85;
  return -60;
}

void BurstObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  const int16_t k = o.moveNumber;
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    f.voiceRequest = k == WO::GroundBurst2 ? 1 : 0;
  }
  // The march walks on 60 px a burst until one stands off the stage.
  if (k >= WO::MarchBurst1 && FirstTickOf(o, 9) && o.x > 0 && o.x < 640) {
    const int16_t next = k == WO::MarchBurst3 ? WO::MarchBurst1 : static_cast<int16_t>(k + 1);
    f.ObjectAt(t, next, fs::Trunc(o.x) + o.facing * 60, 0, o.facing, DrawMode::Plain, 1);
  }
  if (AdvanceObjectKeeping(f.objects[slot], t)) f.RemoveObject(static_cast<int16_t>(slot));
}

void BoltObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    o.SetVelocityFromAngle(BoltAngle(o.moveNumber), 3.6);
  }
  if (o.attackResult > 0 && o.frame == 0) {
    o.frame = 1;
    o.frameTimer = 0;
    o.vx = -0.9;
    o.vy = -2.7;
    return;
  }
  if (o.frame > 0) o.vy += 0.045;
  if (o.y + o.vy > 0) {
    o.y = 0;
    o.vy = -0.5 * o.vy;
    if (o.drawMode != DrawMode::Plain) return f.RemoveObject(static_cast<int16_t>(slot));
    o.drawMode = DrawMode::Average;
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 1) o.frame = 0;
  if (end) o.frame = 1;
  if (OffStage(o) || o.y < -510) f.RemoveObject(static_cast<int16_t>(slot));
}

}  // namespace

bool woldane::GroundObject(CommonFighter& f, int slot, MoveTick& t) {
  const int16_t k = f.objects[slot].moveNumber;
  switch (k) {
    case WO::GroundBurst:
    case WO::GroundBurst2:
    case WO::MarchBurst1:
    case WO::MarchBurst2:
    case WO::MarchBurst3:
      BurstObject(f, slot, t);
      return true;
    default:
      break;
  }
  if (k >= WO::LowBolt1 && k <= WO::HighBolt4) {
    BoltObject(f, slot, t);
    return true;
  }
  return false;
}
