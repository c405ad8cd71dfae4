// dralbe's objects of the normals and specials: bursts, shots, strikes from
// the sky, gates, familiars and shards. The super objects are in
// dralbe_super_objects.cpp; 496..499 come from the common layer.
#include <algorithm>

#include "characters/dralbe/dralbe.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace D = DralbeMove;
namespace O = DralbeObject;
using fs::AdvanceObject;
using fs::FirstTick;
using fs::FirstTickOf;

namespace {

// Objects that play once, arming `hits` on every update of frame 0
// (0: they never hit).
struct SimpleRow {
  int16_t object;
  int16_t hits;
};
constexpr SimpleRow kSimple[] = {
    {O::StandCFlash, 0}, {O::CloseBurst, 3},   {O::FamiliarBlast, 1}, {O::BoostedBurst, 1},
    {O::WaveEnding, 0},  {O::BarrageFlash, 0}, {O::RearGate, 0},
};

// Followers: offsets kept from the fighter while it is in moves first..last.
struct FollowerRow {
  int16_t object;
  uint16_t first, last;
  int16_t hits;  // armed in frame 0
  int16_t dx, dy;  // x along the fighter's facing
};
constexpr FollowerRow kFollowers[] = {
    {O::AirBurst, D::AirBurstA, D::AirBurstBoost, 3, 36, -48},
    {O::BoostedAirBurst, D::AirBurstA, D::AirBurstBoost, 1, 0, 0},  // dx, dy: see below
    {O::StrikeAura, D::StrikesBoost, D::StrikesBoost, 0, 23, -48},
};
// The boosted air burst's offset by the fighter's moveVar2 when it starts.
constexpr int16_t kBoostedAirSpots[3][2] = {{29, -52}, {36, -38}, {36, -72}};

// 1 when a draw of the battle's object generator exceeds 16000.
int Coin(CharacterBase& f) { return f.ObjectRandom() > 16000 ? 1 : 0; }

}  // namespace

bool DralbeCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int16_t m = o.moveNumber;
  for (const SimpleRow& r : kSimple) {
    if (r.object != m) continue;
    if (m == O::RearGate && FirstTickOf(o, 2)) {
      // The familiar by the fighter's move (and, boosted, its tick count).
      const uint16_t fm = moveNumber;
      const bool blasts = fm == D::RearCastB || fm == D::AirRearCastB ||
                          ((fm == D::RearCastBoost || fm == D::AirRearCastBoost) && moveVar1 > 30);
      t.spawn.id = 1;
      ObjectAt(t, blasts ? O::BlastingFamiliar : O::DashingFamiliar, fs::Trunc(o.x),
               fs::Trunc(o.y), o.facing, DrawMode::Plain, 1);
    }
    if (r.hits != 0 && o.frame == 0) o.hitsRemaining = r.hits;
    if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
    return true;
  }
  for (const FollowerRow& r : kFollowers) {
    if (r.object == m) {
      FollowerObject(slot, t);
      return true;
    }
  }
  switch (m) {
    case O::DivingShot:
    case O::HeavyDivingShot:
      DivingShotObject(slot, t);
      return true;
    case O::SkyStrike:
      SkyStrikeObject(slot, t);
      return true;
    case O::DashingFamiliar:
    case O::BlastingFamiliar:
      FamiliarObject(slot, t);
      return true;
    default:
      break;
  }
  if (m >= O::FirstShard && m <= O::LastShard) {
    ShardObject(slot, t);
    return true;
  }
  return SuperObject(slot, t);
}

void DralbeCharacter::FollowerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const FollowerRow* row = nullptr;
  for (const FollowerRow& r : kFollowers) {
    if (r.object == o.moveNumber) row = &r;
  }
  const bool following = moveNumber >= row->first && moveNumber <= row->last;
  if (o.moveNumber == O::StrikeAura) {
    // The aura lives only in its move.
    if (!following) {
      RemoveObject(static_cast<int16_t>(slot));
      return;
    }
    o.x = x + row->dx * facing;
    o.y = y + row->dy;
    ++o.frameTimer;
    if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
    // Frames 0-23 loop while the fighter is in its frames 0-6; past them the
    // aura stays on frame 24.
    o.frameTimer = 0;
    ++o.frame;
    if (o.frame == 24 && frame < 7) o.frame = 0;
    if (frame > 6) o.frame = 24;
    o.attackResult = AttackResult::None;
    if (o.frame >= t.frameCount) RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  double dx = row->dx;
  double dy = row->dy;
  if (o.moveNumber == O::BoostedAirBurst) {
    if (FirstTick(o)) {
      const int k = moveVar2 >= 0 && moveVar2 < 3 ? moveVar2 : 0;
      objectVarA[slot] = kBoostedAirSpots[k][0];
      objectVarB[slot] = kBoostedAirSpots[k][1];
    }
    dx = objectVarA[slot];
    dy = objectVarB[slot];
  }
  if (following) {
    o.x = x + dx * facing;
    o.y = y + dy;
  }
  if (o.frame == 0) o.hitsRemaining = row->hits;
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

void DralbeCharacter::DivingShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool heavy = o.moveNumber == O::HeavyDivingShot;
  if (o.frame == 0) {
    o.vx = 2;
    o.vy = 2;
    o.hitsRemaining = heavy ? 8 : 1;
  }
  if (o.frame == 1 && o.frameTimer == 95) o.drawMode = DrawMode::Average;  // it fades
  if (o.y > 0 && o.frame == 0) {  // it lies where it landed
    o.vx = o.vy = 0;
    o.frame = 1;
    o.frameTimer = 0;
    soundRequest = 4;
  }
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  // The heavy shot's frame 0 loops until it lands.
  if (heavy && changed && o.frame == 1) {
    o.frame = 0;
    return;
  }
  if (end) RemoveObject(static_cast<int16_t>(slot));
}

void DralbeCharacter::SkyStrikeObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTick(o)) {
    o.hitsRemaining = 1;
    o.vx = 0;
    o.vy = 2;
    o.ay = 0.035;
  }
  if (o.frame == 0) {
    o.vy += o.ay;
    // Its first connect or the ground line stops it.
    if (o.attackResult > 1 || o.y >= 0) {
      o.frame = 1;
      o.frameTimer = 0;
      o.vy = 0;
      ShakeScreen(3, 0);
      soundRequest = 34;
    }
  }
  const int32_t result = o.attackResult;  // its advance keeps the result
  const bool end = AdvanceObject(o, t);
  o.attackResult = result;
  if (end) RemoveObject(static_cast<int16_t>(slot));
}

void DralbeCharacter::FamiliarObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool dashing = o.moveNumber == O::DashingFamiliar;
  lingeringObjectActive = 1;
  // The fighter hit, or a clash or object hit: it bursts into shards.
  if ((moveNumber >= M::FirstHitReaction && moveNumber <= M::LastHitReaction) ||
      o.attackResult == AttackResult::Clashed || o.attackResult == AttackResult::HitObject) {
    Shatter(t, o, 0);
    RemoveObject(static_cast<int16_t>(slot));
    lingeringObjectActive = 0;
    return;
  }
  if (o.frame < 4) {
    // It swings around a point 40 px above the fighter's feet.
    const double vxLimit = dashing ? 0.7 : 0.8;
    o.vx += o.ax;
    o.vy += o.ay;
    o.vx = std::clamp(o.vx, -vxLimit, vxLimit);
    o.vy = std::clamp(o.vy, -0.4, 0.4);
    if (o.facing != facing) {
      o.vx = -o.vx;
      o.facing = facing;
    }
    o.ax = o.x <= x ? o.facing * 0.01 : o.facing * -0.01;
    o.ay = o.y <= y - 40 ? 0.01 : -0.01;
  }
  if (o.frame > 3) {
    o.vx -= 0.15;
    if (o.vx < 0.1) o.vx = 0.1;
  }
  bool changed = false;
  AdvanceObject(o, t, &changed);
  if (!changed) return;
  // A frame change: the later slots of a hover loop or a dash wait a tick.
  if (o.frame == 4 && objectVarA[slot] < 2) {
    o.frame = 0;
    objectVarA[slot] += 1;
    EndObjectPass();
    return;
  }
  if (dashing) {
    if (o.frame == 4) {
      o.hitsRemaining = 1;
      o.vx = 4;
      o.vy = 0;
      soundRequest = 20;
      EndObjectPass();
      return;
    }
    if (o.frame == 7 && objectVarA[slot] < 4) {
      o.frame = 3;
      objectVarA[slot] += 1;
    }
    if (o.frame == 8) o.drawMode = DrawMode::Average;
  } else {
    if (o.frame == 5 && objectVarA[slot] < 3) {
      o.frame = 4;
      objectVarA[slot] += 1;
      o.vx = o.vy = 0;
      t.spawn.id = 0;
      ObjectAt(t, O::FamiliarBlast, fs::Trunc(o.x) + 19 * o.facing, fs::Trunc(o.y) + 2, facing,
               DrawMode::Additive, 1);
      voiceRequest = 5;
    }
    if (o.frame == 6) o.drawMode = DrawMode::Average;
  }
  if (o.frame >= t.frameCount) {
    RemoveObject(static_cast<int16_t>(slot));
    lingeringObjectActive = 0;
  }
}

void DralbeCharacter::Shatter(MoveTick& t, const CharacterObject& o, int32_t id) {
  t.spawn.id = id;
  for (int16_t k = O::FirstShard; k <= O::LastShard; ++k) {
    ObjectAt(t, k, fs::Trunc(o.x), fs::Trunc(o.y), facing, DrawMode::Plain, 1);
  }
}

void DralbeCharacter::ShardObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTick(o) && objectVarA[slot] == 0) {
    // Decorative, but a ring object: the battle's object generator, c1..c8.
    int c[8];
    for (int& ci : c) ci = Coin(*this);
    objectVarB[slot] = 80 + 40 * c[0] + 20 * c[1];
    objectVarA[slot] = 1;
    o.vx = -0.5 - 1.2 * c[2] + 0.7 * c[3] + 1.7 * c[4];
    o.vy = -1.2 - 0.6 * c[5] + 0.5 * c[6] + 0.8 * c[7];
  }
  PieceStep(slot, t, 0.05);  // bounces at full speed
}
