// gorvane's objects 400..426; the shared 496..499 come from the common layer.
#include "characters/gorvane/gorvane.h"

namespace M = MoveNumber;
namespace O = GorvaneObject;
using frame_steps::AdvanceObject;

namespace {

bool FirstTick(const CharacterObject& o) { return o.frame == 0 && o.frameTimer == 0; }

// A falling column: each piece places the next 40 px lower until it is at
// most 80 px above the ground, where it places the foot instead; the foot
// places the object whose repeated frame 0 hits on the ground. Passes
// count how often a sequence plays.
struct ColumnKind {
  int16_t piece;
  int16_t foot;
  int16_t groundHits;
  int32_t piecePasses;
  int32_t footPasses;
  int32_t frame0Repeats;  // the ground hits' frame 0 shows this many times more
};
constexpr ColumnKind kColumnKinds[3] = {
    {O::Column1, O::ColumnFoot1, O::GroundHits1, 1, 1, 8},
    {O::Column2, O::ColumnFoot2, O::GroundHits2, 2, 3, 15},
    {O::Column3, O::ColumnFoot3, O::GroundHits3, 3, 4, 28},
};

const ColumnKind* ColumnKindOf(int16_t m) {
  for (const ColumnKind& k : kColumnKinds) {
    if (m == k.piece || m == k.foot || m == k.groundHits) return &k;
  }
  return nullptr;
}

// The bouncing shards: start speed from two recorded draws, and the
// fragment each bounce leaves.
struct ShardKind {
  int16_t shard;
  double vxBase;
  int vxDraw;
  double vyBase;
  int vyDraw;
};
constexpr ShardKind kShards[3] = {
    {O::Shard, 2.5, 10, -1.2, 20},
    {O::ShardWide, 1.7, 20, -0.5, 10},
    {O::ShardHigh, 1.0, 10, -1.8, 20},
};

}  // namespace

bool GorvaneCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  switch (o.moveNumber) {
    case O::Spark:
    case O::Flare:
    case O::Flare2:
    case O::LeapTrail:
    case O::ShotBurst:
    case O::RushFlare:
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::SlowShot:
    case O::FastShot:
      ProjectileObject(slot, t);
      return true;
    case O::Emitter:
      EmitterObject(slot, t);
      return true;
    case O::Eruption:
      if (FirstTick(o)) o.hitsRemaining = 1;
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Shard:
    case O::ShardWide:
    case O::ShardHigh:
      ShardObject(slot, t);
      return true;
    case O::Shard + 1:
    case O::ShardWide + 1:
    case O::ShardHigh + 1:
      FragmentObject(slot, t);
      return true;
    default:
      break;
  }
  const ColumnKind* k = ColumnKindOf(o.moveNumber);
  if (k == nullptr) return false;
  if (o.moveNumber == k->piece) {
    ColumnObject(slot, t);
  } else if (o.moveNumber == k->foot) {
    ColumnFootObject(slot, t);
  } else {
    GroundHitsObject(slot, t);
  }
  return true;
}

void GorvaneCharacter::Child(MoveTick& t, int16_t k, double ox, double oy, uint8_t mode) {
  ObjectAt(t, k, frame_steps::Trunc(ox), oy, facing, mode, 1);
}

// 406, 407: slowing projectiles that burst into 410 on any connect or when
// the thrower is hit or held. The burst keeps the frame and timer: a frame
// 410 does not have shows its last one and ends the object at its next
// advance.
void GorvaneCharacter::ProjectileObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool fast = o.moveNumber == O::FastShot;
  if (FirstTick(o)) {
    o.hitsRemaining = 1;
    o.vx = fast ? 2.2 : 1.5;
    o.vy = 0;
  }
  if (o.attackResult >= AttackResult::Guarded ||
      (moveNumber >= M::FirstHitReaction && moveNumber <= M::LastHeld)) {
    o.moveNumber = O::ShotBurst;
    o.hitsRemaining = 0;
    return;
  }
  o.vx -= 0.015;
  const double slowest = fast ? 0.4 : 0.2;
  if (o.vx < slowest) o.vx = slowest;
  // No re-arming: a connect bursts it.
  ++o.frameTimer;
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (static_cast<uint16_t>(o.frame) >= t.frameCount) RemoveObject(static_cast<int16_t>(slot));
}

// 417: moves forward and leaves an eruption on the ground at the start of
// each of its four passes.
void GorvaneCharacter::EmitterObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTick(o)) {
    soundRequest = 18;
    o.vx = 1.0;
    Child(t, O::Eruption, o.x, 0, DrawMode::Additive);
    objectVarA[slot] += 1;
  }
  if (!AdvanceObject(o, t)) return;
  if (objectVarA[slot] >= 4) {
    RemoveObject(static_cast<int16_t>(slot));
  } else {
    o.frame = 0;
  }
}

// 403, 419, 423: a column piece, re-armed every tick.
void GorvaneCharacter::ColumnObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const ColumnKind& k = *ColumnKindOf(o.moveNumber);
  o.hitsRemaining = 1;
  if (o.frame == 1 && o.frameTimer == 0 && objectVarB[slot] == 0) {
    if (o.y < -80) {
      Child(t, k.piece, o.x, frame_steps::Trunc(o.y) + 40, DrawMode::Additive);
    } else {
      Child(t, k.foot, o.x, 0, DrawMode::Additive);
    }
    objectVarB[slot] += 1;
  }
  if (!AdvanceObject(o, t)) return;
  // objectVarB: 1 once the piece has placed the next, then the passes.
  int32_t& passes = objectVarB[slot];
  bool last = true;
  if (k.piecePasses == 2) {
    last = passes >= 2;
    passes = 2;
  } else if (k.piecePasses == 3) {
    last = passes >= 3;
    if (!last) passes += 1;
  }
  if (last) {
    RemoveObject(static_cast<int16_t>(slot));
  } else {
    o.frame = 0;
  }
}

// 404, 421, 425: the foot of a column places its ground hits and plays its
// passes.
void GorvaneCharacter::ColumnFootObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const ColumnKind& k = *ColumnKindOf(o.moveNumber);
  if (FirstTick(o) && objectVarB[slot] == 0) {
    Child(t, k.groundHits, o.x, frame_steps::Trunc(o.y), DrawMode::Additive);
  }
  if (!AdvanceObject(o, t)) return;
  if (objectVarB[slot] + 1 < k.footPasses) {
    objectVarB[slot] += 1;
    o.frame = 0;
  } else {
    RemoveObject(static_cast<int16_t>(slot));
  }
}

// 405, 422, 426: frame 0 shows repeats + 1 times, armed on its second tick
// each time, before the rest of the sequence plays once.
void GorvaneCharacter::GroundHitsObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const ColumnKind& k = *ColumnKindOf(o.moveNumber);
  if (o.frame == 0 && o.frameTimer == 1) o.hitsRemaining = 1;
  bool advanced = false;
  const bool end = AdvanceObject(o, t, &advanced);
  if (advanced && objectVarA[slot] < k.frame0Repeats) {
    o.frame = 0;
    objectVarA[slot] += 1;
    return;
  }
  if (end) RemoveObject(static_cast<int16_t>(slot));
}

// 411, 413, 415: a shard that bounces once on the ground (or at once when
// it connects), leaving a fragment, and ends at its second landing.
void GorvaneCharacter::ShardObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const ShardKind& k = kShards[(o.moveNumber - O::Shard) / 2];
  if (FirstTick(o)) {
    o.hitsRemaining = 1;
    o.vx = k.vxBase + 0.1 * Random(0, k.vxDraw);
    o.vy = k.vyBase - 0.1 * Random(0, k.vyDraw);
  }
  o.vy += 0.05;
  if (o.y >= 0 && o.vy > 0 && o.frame == 1) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if ((o.y >= 0 || o.attackResult >= AttackResult::Guarded) && o.frame == 0) {
    o.y -= 1.0;
    o.frame = 1;
    o.vy = -1.5;
    ObjectAt(t, static_cast<int16_t>(k.shard + 1), frame_steps::Trunc(o.x),
             frame_steps::Trunc(o.y), facing, DrawMode::Plain, 1);
    voiceRequest = 1;
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

// 412, 414, 416: a fragment's short hop.
void GorvaneCharacter::FragmentObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTick(o)) {
    o.vx = 1.5 + 0.1 * Random(0, 10);
    o.vy = -1.5;
  }
  o.vy += 0.05;
  if (o.y >= 0 && o.vy > 0) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}
