// The objects of seldrin's supers (415..424): ground blasts, floaters,
// bouncing pieces, the object 309 throws up, and the companion image of the
// rushes with its sparks. An object that removes itself ends its tick.
#include "characters/seldrin/seldrin.h"

namespace fs = frame_steps;
namespace S = SeldrinMove;
namespace O = SeldrinObject;
using fs::AdvanceObject;

namespace {

// The frame step of an object whose timer stands still while its owner is in
// hitstop; true on a frame change.
bool AdvanceWithOwner(CharacterObject& o, const MoveTick& t, const CharacterBase& owner) {
  if (owner.hitstop > 0) {
    --o.frameTimer;  // the step's count is taken back
  }
  bool changed = false;
  AdvanceObject(o, t, &changed);
  return changed;
}

// The floaters: launch and gravity (0: 419, which bobs instead).
struct FloaterRow {
  double vx;
  double vy;
  double gravity;
};
constexpr FloaterRow kFloaters[3] = {{0.02, -0.7, 0.0012}, {0, 0, 0}, {0.3, -0.5, 0.0015}};

}  // namespace

// A ground blast hits once in every frame it shows while its leap runs, up
// to the leap's frame 19.
void SeldrinCharacter::BlastObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.hitsRemaining = 99;
  const uint16_t owner = static_cast<uint16_t>(S::Leap1 + (o.moveNumber - O::Blast1));
  if (moveNumber != owner || frame > 19) return Remove(slot);
  if (AdvanceObject(o, t)) o.frame = static_cast<int16_t>(o.frame > 0 ? o.frame - 1 : 0);
}

// Five hits, one every 91 ticks at most; 418 and 420 drift until they reach
// the ground, 419 bobs for thirteen showings of its animation.
void SeldrinCharacter::FloaterObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const FloaterRow& row = kFloaters[o.moveNumber - O::Floater1];
  const bool bobs = o.moveNumber == O::Floater2;
  int32_t& sinceReset = objectVarB[slot];
  int32_t& showings = objectVarC[slot];
  if (fs::FirstTick(o) && objectVarA[slot] == 0) {
    o.hitsRemaining = 5;
    o.vx = row.vx;
    o.vy = row.vy;
    if (bobs) o.ay = 0.005;
    objectVarA[slot] = 1;
  }
  if (o.hitsRemaining == 0) return Remove(slot);
  if (!bobs) o.vy += row.gravity;
  if (sinceReset > 90) {
    o.attackResult = AttackResult::None;
    sinceReset = 0;
  }
  sinceReset += 1;
  if (bobs) {
    if (o.vy > 0.3) o.ay = -0.005;
    if (o.vy < -0.3) o.ay = 0.005;
    o.vy += o.ay;
  } else if (o.y + o.vy > 0) {
    return Remove(slot);
  }
  if (!fs::AdvanceObjectKeeping(o, t)) return;
  if (!bobs) {
    o.frame = 0;
  } else if (showings < 12) {
    o.frame = 0;
    ++showings;
  } else {
    Remove(slot);
  }
}

// Thrown up and backward; bounces with half its speed until the bounce is
// too weak, 181 updates at most.
void SeldrinCharacter::PieceObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  int32_t& age = objectVarA[slot];
  if (age == 0) {
    o.vy = -2.6 + 0.01 * Random(0, 20);
    o.vx = -1.0 - 0.01 * Random(0, 20);
  }
  if (o.y + o.vy > 0) {
    voiceRequest = 2;
    o.y = 0;
    o.vy = -0.5 * o.vy;
    if (o.vy > -1.0) return Remove(slot);
  }
  age += 1;
  o.vy += 0.05;
  if (age >= 181) return Remove(slot);
  if (fs::AdvanceObjectKeeping(o, t)) o.frame = 0;
}

// Reports to 309 (moveVar1): 2 when the opponent struck it, 1 when it came
// back down to 70 px above the ground. A report reaches 309 only: another
// move's scratch value is not 309's.
void SeldrinCharacter::ThrownUpObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool waiting = moveNumber == S::TopSuper;
  if (objectVarA[slot] == 0) {
    o.vy = -4.5;
    o.vx = -0.038;
  }
  if (o.attackResult == AttackResult::HitObject && o.frame == 0) {
    o.frame = 1;
    o.frameTimer = 0;
    if (waiting) moveVar1 = 2;
    o.vx = Opponent()->facing * facing * 1.5;
    o.vy = -1.5;
    return;
  }
  if (o.y + o.vy <= -70 || o.frame != 0) {
    objectVarA[slot] += 1;
    o.vy += 0.025;
    bool changed = false;
    fs::AdvanceObjectKeeping(o, t, &changed);
    if (!changed) return;
    if (o.frame == 1) o.frame = 0;
    if (fs::ObjectEnded(o, t)) Remove(slot);
    return;
  }
  if (waiting) moveVar1 = 1;
  Remove(slot);
}

// Follows the owner through its rush, throwing off spark effects every
// second tick and, in 307 and 308, spark objects by chance; closes when the
// owner lands.
void SeldrinCharacter::CompanionObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  int32_t& closing = objectVarA[slot];
  int32_t& sparkTimer = objectVarB[slot];
  const bool accompanies = o.frame < 29;
  if (accompanies) {
    o.x = x + 12 * facing;
    o.y = y - 50;
    if (sparkTimer < 1) {
      const int ex = Random(0, 10);
      const int ey = Random(0, 10);
      EffectAt(t, 34, fs::Trunc(o.x) - 47 * o.facing + ex, fs::Trunc(o.y) + 12 + ey,
               DrawMode::Additive, 1);
      sparkTimer = 2;
    }
    // Drawn in every tick, also in 306, which never throws a spark object.
    const int r = Random(0, moveNumber == S::Rush3 ? 50 : 100);
    if (r < 10 && moveNumber > S::Rush1) {
      const int sx = Random(0, 40);
      const int sy = Random(0, 60);
      ObjectAt(t, O::CompanionSpark, fs::Trunc(o.x) - 60 * o.facing + sx,
               fs::Trunc(o.y) - 32 + sy, facing, DrawMode::Additive, 1);
    }
  }
  sparkTimer -= 1;
  if (y + vy >= 0 && frame > 5 && closing == 0) {
    o.frameTimer = 0;
    o.frame = 29;
    closing = 1;
  }
  if (o.frame < 29 && (moveNumber < S::Rush1 || moveNumber > S::Rush3)) return Remove(slot);
  if (!AdvanceWithOwner(o, t, *this)) return;
  if (o.frame == 29) o.frame = 27;
  if (fs::ObjectEnded(o, t)) Remove(slot);
}

void SeldrinCharacter::CompanionSparkObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  AdvanceWithOwner(o, t, *this);
  if (fs::ObjectEnded(o, t)) Remove(slot);
}
