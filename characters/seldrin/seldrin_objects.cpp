// seldrin's objects of the normals and specials (400..414): plain flashes,
// bombs, ground shots with their sparks, and bouncers. The skeleton's
// 496..499 come from the layer; the supers' objects are in
// seldrin_super_objects.cpp. An object that removes itself ends its tick.
#include "characters/seldrin/seldrin.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace S = SeldrinMove;
namespace O = SeldrinObject;
using fs::AdvanceObject;

namespace {

// The bombs differ in launch and in the repeats of their ground loop.
struct BombRow {
  double vx;
  double vy;
  int32_t loops;  // the ground loop repeats while objectVarA is below this
};
constexpr BombRow kBombs[3] = {{0.5, -2.7, 6}, {1.1, -2.2, 8}, {0, 0, 30}};

// The shots: launch, spark interval, repeats of frames 1-2 (0: none).
struct ShotRow {
  double vx;
  int32_t sparkEvery;
  int32_t loops;
};
constexpr ShotRow kShots[3] = {{0.2, 15, 3}, {0.4, 21, 0}, {0.3, 15, 6}};

// Bouncer speeds and the bounce count at which they vanish.
struct BouncerRow {
  double speed;
  int32_t lastBounce;
};
constexpr BouncerRow kBouncers[3] = {{1.5, 4}, {1.5, 4}, {3.0, 8}};

}  // namespace

bool SeldrinCharacter::ClassObject(int slot, MoveTick& t) {
  switch (objects[slot].moveNumber) {
    case O::CSpark:
    case O::AirCSpark:
    case O::BouncerFlash:
    case O::FarBFlash2:
      PlainObject(slot, t);
      return true;
    case O::FarBFlash: {
      CharacterObject& o = objects[slot];
      AdvanceObject(o, t);
      if (!fs::ObjectEnded(o, t)) return true;
      ObjectAt(t, O::FarBFlash2, fs::Trunc(o.x) + 60 * o.facing, 5, facing, DrawMode::Additive,
               1);
      Remove(slot);
      return true;
    }
    case O::BombA:
    case O::BombB:
    case O::BombBoost:
      BombObject(slot, t);
      return true;
    case O::ShotA:
    case O::ShotB:
    case O::ShotBoost:
      ShotObject(slot, t);
      return true;
    case O::Spark:
      SparkObject(slot, t);
      return true;
    case O::BouncerA:
    case O::BouncerB:
    case O::BouncerBoost:
      BouncerObject(slot, t);
      return true;
    case O::Blast1:
    case O::Blast2:
    case O::Blast3:
      BlastObject(slot, t);
      return true;
    case O::Floater1:
    case O::Floater2:
    case O::Floater3:
      FloaterObject(slot, t);
      return true;
    case O::Piece:
      PieceObject(slot, t);
      return true;
    case O::ThrownUp:
      ThrownUpObject(slot, t);
      return true;
    case O::Companion:
      CompanionObject(slot, t);
      return true;
    case O::CompanionSpark:
      CompanionSparkObject(slot, t);
      return true;
    default:
      return false;
  }
}

void SeldrinCharacter::PlainObject(int slot, MoveTick& t) {
  if (AdvanceObject(objects[slot], t)) Remove(slot);
}

// Frames 0-2 fly (looping), 3-5 rock on the ground (looping a number of
// times), 6 on the burst. A resting bomb bursts at once when the opponent
// comes near, or while its thrower is still throwing.
void SeldrinCharacter::BombObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const BombRow& row = kBombs[o.moveNumber - O::BombA];
  int32_t& loops = objectVarA[slot];
  int32_t& trail = objectVarB[slot];
  const CharacterBase& opp = *Opponent();
  const auto burst = [&] {
    o.drawMode = DrawMode::Additive;
    voiceRequest = 0;
    o.hitsRemaining = 1;
    o.vx = 0;
  };
  trail -= 1;
  if (o.frame < 6 && trail < 1) {
    EffectAt(t, 34, fs::Trunc(o.x), fs::Trunc(o.y), DrawMode::Additive, 1);
    trail = 3;
  }
  if (o.frame == 0 && loops == 0) {
    if (o.moveNumber == O::BombBoost) {
      o.vx = 0.5 + 0.1 * Random(0, 15);
      o.vy = -1.5 - 0.1 * Random(0, 10);
    } else {
      o.vx = row.vx;
      o.vy = row.vy;
    }
    o.ax = 0.18;
    loops = 1;
  }
  if (o.frame < 3 && o.y + o.vy > 0) {
    o.y = 0;
    o.vy = 0;
    o.vx = 0;
    o.frameTimer = 0;
    o.frame = 3;
    return;
  }
  const bool resting = o.frame >= 3 && o.frame <= 5;
  const bool oppFree = opp.moveNumber < M::FirstHitReaction || opp.moveNumber > 199;
  const bool near = o.x - opp.x > -25 && o.x - opp.x < 25 && opp.y > -20;
  const bool throwing = moveNumber >= S::BombA && moveNumber <= S::BombBoost;
  if (resting && oppFree && (near || throwing)) {
    burst();
    o.frame = 6;
    o.frameTimer = 0;
    return;
  }
  if (resting) {
    if (o.vx > 2) o.ax = -0.18;
    if (o.vx < -2) o.ax = 0.18;
    o.vx += o.ax;
  }
  if (o.y < 0) o.vy += 0.035;
  bool changed = false;
  AdvanceObject(o, t, &changed);
  if (!changed) return;
  if (o.frame == 3) o.frame = 0;
  if (o.frame == 6 && loops < row.loops) {
    o.frame = 3;
    ++loops;
  }
  if (o.frame == 6) burst();
  if (fs::ObjectEnded(o, t)) Remove(slot);
}

// Frames 0-2 are the shot, 3 on its fall once struck. A new shot move of the
// owner strikes every older shot during its move's frame 0.
void SeldrinCharacter::ShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int kind = o.moveNumber - O::ShotA;
  const ShotRow& row = kShots[kind];
  int32_t& loops = objectVarA[slot];
  int32_t& sparkTimer = objectVarB[slot];
  sparkTimer -= 1;
  const bool shooting = moveNumber >= S::ShotA && moveNumber <= S::ShotBoost && frame == 0;
  if (o.frame < 3 && (o.attackResult == AttackResult::Clashed ||
                      o.attackResult == AttackResult::HitObject || shooting)) {
    o.frame = 3;
    o.frameTimer = 0;
    o.attackResult = AttackResult::None;
    o.vx = -0.8;
    o.vy = -1.0;
    o.drawMode = DrawMode::Average;
    return;
  }
  if (o.frame == 0 && loops == 0) {
    o.vx = row.vx;
    o.vy = -0.5;
    loops = 1;
  }
  const auto spark = [&](double sx, double sy) {
    ObjectAt(t, O::Spark, sx, sy, facing, DrawMode::Additive, 1);
  };
  if (o.frame == 2 && sparkTimer < 1) {
    spark(fs::Trunc(o.x), 0);
    sparkTimer = row.sparkEvery;
  }
  if (o.moveNumber == O::ShotB) sparkTimer -= 1;  // counts down twice a tick
  if (o.frame == 0 && o.y + o.vy > 0) {
    o.y = 0;
    o.vy = 0;
    o.frameTimer = 0;
    o.frame = 1;
    if (o.moveNumber == O::ShotB) o.vx = 0;
    return;
  }
  if (o.y < 0) o.vy += 0.035;
  bool changed = false;
  AdvanceObject(o, t, &changed);
  if (!changed) return;
  if (o.frame == 3 && row.loops > 0) {
    if (loops < row.loops) {
      o.frame = 1;
      ++loops;
    } else {
      const double sx = fs::Trunc(o.x);
      spark(sx, 5);
      spark(sx - 5, 0);
      spark(sx + 5, 0);
      spark(sx, -5);
      Remove(slot);
      return;
    }
  }
  if (fs::ObjectEnded(o, t)) Remove(slot);
}

void SeldrinCharacter::SparkObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.frame == 0 && objectVarA[slot] == 0) {
    o.vy = -1.5;
    o.hitsRemaining = 1;
    objectVarA[slot] = 1;
  }
  if (AdvanceObject(o, t)) Remove(slot);
}

// A bouncer flies diagonally and turns at the edges of the visible stage;
// its frames come in four pairs, one per direction.
void SeldrinCharacter::BouncerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int kind = o.moveNumber - O::BouncerA;
  const BouncerRow& row = kBouncers[kind];
  // 410 counts its bounces in its first-tick flag; the others count apart.
  int32_t& flag = kind == 0 ? objectVarA[slot] : objectVarB[slot];
  int32_t& bounces = objectVarA[slot];
  const auto gone = [&] {
    Remove(slot);
    projectileActive = 0;
  };
  if (o.frame == 0 && flag == 0) {
    o.hitsRemaining = 1;
    flag = 1;
  }
  if (o.moveNumber != O::BouncerBoost && o.hitsRemaining == 0) return gone();
  const Rect& view = game->viewRect;
  const double top = view.top, bottom = view.bottom, left = view.left, right = view.right;
  const bool pastFront = o.facing == 1 ? o.x > right : o.x < left;
  const bool pastBack = o.facing == 1 ? o.x < left : o.x > right;
  const double s = row.speed;
  int turn = 0;  // the change of frame at a bounce
  switch (o.frame / 2) {
    case 0:  // forward and up
      o.vx = s;
      o.vy = -s;
      turn = o.y < top ? 2 : pastFront ? 6 : 0;
      break;
    case 1:  // forward and down
      o.vx = s;
      o.vy = s;
      turn = o.y > bottom ? -2 : pastFront ? 2 : 0;
      break;
    case 2:  // back and down
      o.vx = -s;
      o.vy = s;
      turn = o.y > bottom ? 2 : pastBack ? -2 : 0;
      break;
    case 3:  // back and up
      o.vx = -s;
      o.vy = -s;
      turn = o.y < top ? -2 : pastBack ? -6 : 0;
      break;
    default:
      break;
  }
  if (turn != 0) {
    o.frame = static_cast<int16_t>(o.frame + turn);
    ++bounces;
    voiceRequest = 1;
    if (o.moveNumber == O::BouncerBoost) o.hitsRemaining = 1;
    if (bounces >= row.lastBounce) gone();
    return;
  }
  bool changed = false;
  AdvanceObject(o, t, &changed);
  if (!changed) return;
  if (o.frame == 2 || o.frame == 4 || o.frame == 6 || o.frame == 8) o.frame -= 2;
  if (fs::ObjectEnded(o, t)) gone();
}
