// dralbe's super objects: the bolt that slows the game down, its shard,
// the glow, the power aura, the column pieces, the wave walkers with their
// ground waves, and the barrage shots.
#include "characters/dralbe/dralbe.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace D = DralbeMove;
namespace O = DralbeObject;
using fs::AdvanceObject;
using fs::FirstTick;

namespace {

bool OffStage(const CharacterObject& o) { return o.x < -20 || o.x > 660; }

// The walkers by level: the ground wave each play leaves, the plays after
// the first, the speed added per play.
struct WalkerRow {
  int16_t wave;
  int32_t replays;
  double speedUp;
};
constexpr WalkerRow kWalkers[3] = {
    {O::GroundWave1, 2, 0},
    {O::GroundWave1 + 1, 5, 0.5},
    {O::GroundWave3, 14, 0.4},
};

}  // namespace

bool DralbeCharacter::SuperObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int16_t m = o.moveNumber;
  const auto remove = [this, slot] { RemoveObject(static_cast<int16_t>(slot)); };
  switch (m) {
    case O::Bolt:
      BoltObject(slot, t);
      return true;
    case O::SlowShard:
      SlowShardObject(slot, t);
      return true;
    case O::RisingGlow:
      if (o.frame == 0 && objectVarA[slot] == 0) {
        o.vx = 0.5;
        o.vy = -0.4;
        objectVarA[slot] = 1;
      }
      o.vy += 0.005;  // it rises, slows and sinks
      if (objectVarA[slot] > 10) o.drawMode = DrawMode::Average;
      if (objectVarA[slot] > 15) {
        remove();
        return true;
      }
      if (AdvanceObject(o, t)) {  // its last two frames loop
        fs::LastTwo(o);
        objectVarA[slot] += 1;
      }
      return true;
    case O::PowerAura:
      PowerAuraObject(slot, t);
      return true;
    case O::ColumnSegment:
    case O::ColumnBase:
    case O::ColumnBase2:
      ColumnPieceObject(slot, t);
      return true;
    case O::BarrageShot:
      if (o.frame == 0 && objectVarA[slot] == 0) {
        o.hitsRemaining = 1;
        objectVarA[slot] = 1;
        // Two replayed draws: the speed (2.6..3.0), then the angle (-45..44,
        // positive downward).
        const double speed = Random(30, 25) * 0.1;
        const double angle = Random(0, 90) - 45;
        o.SetVelocityFromAngle(angle, speed);
      }
      if (OffStage(o)) {
        remove();
        return true;
      }
      if (AdvanceObject(o, t)) o.frame = 0;
      return true;
    default:
      break;
  }
  if (m >= O::GroundWave1 && m <= O::GroundWave3) {
    if (o.frame == 0) o.hitsRemaining = 1;
    if (o.frame == 14 && o.frameTimer == 0) voiceRequest = 7;
    if (AdvanceObject(o, t)) {
      // The ending keeps whatever hit is left.
      o.frame = 0;
      o.moveNumber = O::WaveEnding;
    }
    return true;
  }
  if (m >= O::Walker1 && m <= O::Walker3) {
    WalkerObject(slot, t);
    return true;
  }
  return false;
}

void DralbeCharacter::BoltObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.attackResult > 1) {
    // A clean hit slows the game down; any connect shatters it.
    if (o.attackResult == AttackResult::Hit && game != nullptr) game->SetGameSpeed(1);
    t.spawn.id = 1;
    ObjectAt(t, O::SlowShard, fs::Trunc(o.x), fs::Trunc(o.y), facing, DrawMode::Plain, 1);
    Shatter(t, o, 1);
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if (o.frame == 0) o.hitsRemaining = 1;
  o.vx = 10;
  if (AdvanceObject(o, t) || OffStage(o)) RemoveObject(static_cast<int16_t>(slot));
}

void DralbeCharacter::SlowShardObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTick(o) && objectVarA[slot] == 0) {
    objectVarB[slot] = 160;
    objectVarA[slot] = 1;
    o.vx = -0.8;
    o.vy = -2.5;
  }
  // The game speeds up again: 2 ticks a frame for five updates, then 3.
  if (game != nullptr) {
    if (objectVarB[slot] < 60) game->SetGameSpeed(2);
    if (objectVarB[slot] < 55) game->SetGameSpeed(3);
  }
  PieceStep(slot, t, 0.05, 0.5);  // bounces at half speed
}

void DralbeCharacter::PowerAuraObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.x = x;
  o.y = y - 50;
  o.hitsRemaining = 1;
  if (powerGauge < 0 && o.frame < 28) {  // the gauge is spent: the closing frames
    o.frame = 28;
    o.frameTimer = 0;
    powerGauge = 0;
    return;
  }
  o.facing = facing;
  o.attackResult = AttackResult::None;  // it may hit on every update
  powerGauge -= 4;
  ++o.frameTimer;
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (o.frame == 28) o.frame = 8;  // frames 8-27 loop while the gauge lasts
  if (o.frame >= t.frameCount) {
    RemoveObject(static_cast<int16_t>(slot));
    powerGauge = 0;
  }
}

void DralbeCharacter::ColumnPieceObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool segment = o.moveNumber == O::ColumnSegment;
  const int renewal = segment ? 28 : 8;
  // While the fighter attacks, a successor 15 px behind the fighter's
  // current place takes over, at this piece's height.
  if (o.frame == renewal && o.frameTimer == 0 && frame < 16 && moveNumber > D::StandA) {
    t.spawn.id = 1;
    ObjectAt(t, o.moveNumber, fs::Trunc(x) - 15 * facing, segment ? o.y : fs::Trunc(o.y),
             facing, DrawMode::Additive, 1);
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

void DralbeCharacter::WalkerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int level = o.moveNumber - O::Walker1;
  const WalkerRow& r = kWalkers[level];
  if (level == 0) {
    o.vx = 1;
  } else if (objectVarC[slot] == 0) {
    o.vx = 1.5;
    objectVarC[slot] = 1;
  }
  if (FirstTick(o)) {
    // The top level's waves alternate: below the ground line in front, then
    // above it behind the fighters.
    const bool backRow = level == 2 && objectVarB[slot] == 1;
    t.spawn.id = 0;
    ObjectAt(t, r.wave, fs::Trunc(o.x), level == 2 ? (backRow ? -10 : 10) : 0, facing,
             DrawMode::Additive, backRow ? 0 : 1);
  }
  if (!AdvanceObject(o, t)) return;
  if (objectVarA[slot] < r.replays) {
    objectVarA[slot] += 1;
    o.frame = 0;
    o.vx += r.speedUp;
    if (level == 2) objectVarB[slot] ^= 1;
  } else {
    RemoveObject(static_cast<int16_t>(slot));
  }
}
