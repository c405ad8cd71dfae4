// bastrel's objects 400..429; the shared 496..499 come from the common layer.
// Their random draws go through Random (replayed), in the order written.
#include "characters/bastrel/bastrel.h"
#include "characters/korrin/korrin_shared.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace B = BastrelMove;
namespace O = BastrelObject;

namespace {

// The kicked targets: the move that kicks them, their kick velocity, their
// hits, and whether they lose their shadow once kicked and falling.
struct TargetRow {
  uint16_t kicker;
  double kickVx, kickVy;
  int16_t hits;
  bool dropsShadow;
};
constexpr TargetRow kTargets[3] = {
    {B::TargetA, 1.8, -0.9, 1, true},
    {B::TargetB, 2.0, -3.5, 1, false},
    {B::TargetC, 2.2, -1.6, 5, true},
};

// A bomb's blasts by the timer of its frame 5: what spawns where (x and y
// offsets on the screen, not along the facing) and the shake that comes
// with the first.
struct BlastCue {
  int16_t timer;
  int16_t blast;  // 0: none
  int dx, dy;
  int shake;  // 0: none; with it voice 1
};
constexpr BlastCue kBlasts[3][3] = {
    {{19, 0, 0, 0, 0}, {24, 0, 0, 0, 0}, {30, O::Blast, 0, 0, 5}},
    {{19, 0, 0, 0, 0}, {24, O::BlastB, 40, 0, 10}, {30, O::BlastB, -40, 0, 0}},
    {{19, O::BlastC, 0, 15, 15}, {24, O::BlastC, 50, -10, 0}, {30, O::BlastC, -50, -10, 0}},
};

// Sparkler chance of each blast, in hundredths a tick.
constexpr int kSparkleChance[3] = {14, 12, 10};

constexpr double kThrownVx[3] = {0.3, 0.8, 1.3};

bool InHover(uint16_t m) { return m >= B::HoverSuper1 && m <= B::HoverSuper3; }

}  // namespace

bool BastrelCharacter::ClassObject(int slot, MoveTick& t) {
  switch (objects[slot].moveNumber) {
    case O::DashBooster:
      BoosterObject(slot, t);
      return true;
    case O::KickTarget:
    case O::KickTargetB:
    case O::KickTargetC:
      TargetObject(slot, t);
      return true;
    case O::ReleasedOrb:
      if (fs::AdvanceObject(objects[slot], t)) Remove(slot);
      return true;
    case O::Bomb:
    case O::BombB:
    case O::BombC:
      BombObject(slot, t);
      return true;
    case O::Blast:
    case O::BlastB:
    case O::BlastC:
      BlastObject(slot, t);
      return true;
    case O::Sparkler:
      korrin::SparklerObject(*this, slot, t);
      return true;
    case O::OrbAbove:
    case O::OrbBody:
      OrbObject(slot, t);
      return true;
    case O::OrbBurstAbove:
    case O::OrbBurstBody:
      OrbBurstObject(slot, t);
      return true;
    case O::CastOff:
      CastOffObject(slot, t);
      return true;
    case O::ThrownShort:
    case O::ThrownMid:
    case O::ThrownFar:
      ThrownObject(slot, t);
      return true;
    default:
      return false;
  }
}

// Out of the hand: a small hop forward in frame 0, landing into frame 1 in
// front of the fighters.
void BastrelCharacter::HopOut(CharacterObject& o) {
  if (fs::FirstTickOf(o, 0)) {
    o.vx = 0.3;
    o.vy = -1.2;
    voiceRequest = 0;
  }
  if (o.frame != 0) return;
  o.vy += 0.045;
  if (o.vy + o.y > 0) {
    o.y = o.vy = o.vx = 0;
    o.frame = 1;
    o.layer = 1;
  }
}

// Flies on under its own gravity, half-blended from frame 7, until its
// animation ends.
void BastrelCharacter::FlyAndFade(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vy += o.ay;
  bool changed = false;
  if (fs::AdvanceObject(o, t, &changed)) {
    Remove(slot);
    return;
  }
  if (changed && o.frame == 7) o.drawMode = DrawMode::Average;
}

void BastrelCharacter::ObjectFromObject(MoveTick& t, int16_t k, double ox, double oy) {
  t.spawn.id = 0;
  ObjectAt(t, k, ox, oy, facing, DrawMode::Additive, 1);
}

// At its frame 5 the booster launches the air dash that waits for it, once:
// it signals only while the fighter is still in an air dash that has not
// been launched (an air dash hit or cancelled leaves its booster behind,
// and the next move's scratch value is not its signal).
void BastrelCharacter::BoosterObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool dashing = moveNumber == M::AirDash || moveNumber == M::AirBackDash;
  if (o.frame == 5 && moveVar0 == 0 && dashing) {
    moveVar0 = 1;
    t.spawn.sound = 2;
    EffectAt(t, 0, fs::Trunc(o.x) + 23 * o.facing, fs::Trunc(o.y) - 9, DrawMode::Additive, 1);
    o.vx = -0.9;
    o.vy = -1.0;
    o.ay = 0.035;
  }
  FlyAndFade(slot, t);
}

// A target hops out and lands; the fighter's frame 6 of its move kicks it
// away when it lies less than 40 px in front. A kicked target rebounds from
// its last connecting hit; one left alone fades after its frame 2.
void BastrelCharacter::TargetObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool heavy = o.moveNumber == O::KickTargetC;
  const TargetRow& row = kTargets[o.moveNumber - O::KickTarget];
  if (fs::FirstTickOf(o, 0)) o.hitsRemaining = row.hits;
  HopOut(o);
  if (row.dropsShadow && o.frame > 4 && o.vy + o.y > 0) o.drawShadow = 0;
  const double gap = x - o.x;
  const bool inFront = (facing == -1 && gap > 0 && gap < 40) || (facing == 1 && gap > -40 && gap < 0);
  if (moveNumber == row.kicker && frame == 6 && o.frame < 5 && inFront) {
    o.frameTimer = 0;
    o.frame = 5;
    t.spawn.sound = 2;
    EffectAt(t, 0, fs::Trunc(x) + 30 * facing, fs::Trunc(y) - 20, DrawMode::Additive, 1);
    o.vx = row.kickVx;
    o.vy = row.kickVy;
    o.ay = 0.025;
  }
  if (o.frame > 4) o.vy += o.ay;
  if (o.attackResult > 1 && (!heavy || o.hitsRemaining == 0)) {
    o.frameTimer = 0;
    o.attackResult = AttackResult::None;
    o.frame = 6;
    o.vy = -1.5;
    o.vx = -o.vx * 0.5;
    o.ay = 0.035;
  }
  if (o.frame == 7) o.drawMode = DrawMode::Average;
  if (o.y > 60) {
    Remove(slot);
    return;
  }
  bool changed = false;
  const bool end = fs::AdvanceObject(o, t, &changed);
  if (changed && o.frame == 2) o.drawMode = DrawMode::Average;
  if ((changed && o.frame == 3) || end) {
    Remove(slot);
    return;
  }
  if (changed && heavy && o.frame == 6) o.frame = 5;
}

// A bomb hops out, lands and goes off at its frame 5.
void BastrelCharacter::BombObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int level = o.moveNumber - O::Bomb;
  HopOut(o);
  if (o.frame == 5) {
    for (const BlastCue& cue : kBlasts[level]) {
      if (cue.blast == 0 || o.frameTimer != cue.timer) continue;
      if (cue.shake != 0) {
        ShakeScreen(cue.shake, 0);
        voiceRequest = 1;
      }
      ObjectFromObject(t, cue.blast, fs::Trunc(o.x) + cue.dx, fs::Trunc(o.y) + cue.dy);
    }
  }
  if (fs::AdvanceObject(o, t)) Remove(slot);
}

// A blast strikes once and throws sparklers through its first 12 frames.
void BastrelCharacter::BlastObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    voiceRequest = 1;
  }
  if (o.frame < 12 && Random(0, 100) < kSparkleChance[o.moveNumber - O::Blast]) {
    const double sx = fs::Trunc(o.x) - 50 + Random(0, 100);
    const double sy = fs::Trunc(o.y) - Random(0, 100);
    ObjectFromObject(t, O::Sparkler, sx, sy);
  }
  if (fs::AdvanceObject(o, t)) Remove(slot);
}

// The hover's orbs ride with the fighter until its frame 8 and mark where
// they are; a burst comes at the first tick and then every third, second or
// every pass of the animation by super 303, 304 or 305.
void BastrelCharacter::OrbObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int e = o.moveNumber == O::OrbAbove ? 0 : 1;
  if (InHover(moveNumber) && frame < 8) {
    o.x = x;
    o.y = e == 0 ? y - 80 : y;
  } else {
    o.frame = 0;
    o.frameTimer = 0;
    o.vx = o.vy = 0;
    o.moveNumber = O::ReleasedOrb;
  }
  markX[e] = static_cast<int32_t>(fs::Trunc(o.x));
  markY[e] = static_cast<int32_t>(fs::Trunc(o.y));
  if (fs::FirstTickOf(o, 0) && objectVarA[slot] <= 0) {
    ObjectFromObject(t, static_cast<int16_t>(O::OrbBurstAbove + e), fs::Trunc(o.x),
                     fs::Trunc(o.y));
    objectVarA[slot] = moveNumber == B::HoverSuper2 ? 2 : moveNumber == B::HoverSuper3 ? 1 : 3;
  }
  if (fs::AdvanceObject(o, t)) {
    o.frame = 0;
    --objectVarA[slot];
  }
}

void BastrelCharacter::OrbBurstObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int e = o.moveNumber == O::OrbBurstAbove ? 0 : 1;
  if (InHover(moveNumber)) {
    o.x = markX[e];
    o.y = markY[e];
  }
  if (fs::FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    voiceRequest = 2;
  }
  if (fs::AdvanceObject(o, t)) Remove(slot);
}

void BastrelCharacter::CastOffObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.frame == 0 && objectVarA[slot] == 0) {
    objectVarA[slot] = 1;
    o.vx = -1.9;
    o.vy = -2.5;
    o.ay = 0.035;
  }
  FlyAndFade(slot, t);
}

// Thrown from the stance; it rebounds from a connect (a guard too) and
// falls through the ground.
void BastrelCharacter::ThrownObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    o.vx = kThrownVx[o.moveNumber - O::ThrownShort];
    o.vy = -3.5;
    o.ay = 0.045;
  }
  o.vy += o.ay;
  if (o.vy + o.y > 0) o.drawShadow = 0;
  if (o.attackResult > 1) {
    o.frameTimer = 0;
    o.attackResult = AttackResult::None;
    o.frame = 1;
    o.vy = -1.5;
    o.vx = -o.vx * 0.5;
    o.ay = 0.035;
  }
  if (o.y > 60) {
    Remove(slot);
    return;
  }
  if (fs::AdvanceObject(o, t)) Remove(slot);
}
