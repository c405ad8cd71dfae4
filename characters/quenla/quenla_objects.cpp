// quenla's objects, all of the finale 307: the two bouncers, what they turn
// into when they leave, and the decorations.
#include "characters/quenla/quenla.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Q = QuenlaMove;
namespace QO = QuenlaObject;

bool QuenlaCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  switch (o.moveNumber) {
    case QO::HighBouncer:
    case QO::LowBouncer:
      BouncerObject(slot, t);
      return true;
    case QO::WalkingBouncer:
      WalkingBouncerObject(slot, t);
      return true;
    case QO::LeapingBouncer:
      LeapingBouncerObject(slot, t);
      return true;
    case QO::Decoration: {
      // The frame advance without clearing attackResult.
      if (static_cast<uint16_t>(++o.frameTimer) < t.duration) return true;
      o.frameTimer = 0;
      ++o.frame;
      if (o.frame >= static_cast<int>(t.frameCount)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    }
    default:
      return false;
  }
}

int32_t QuenlaCharacter::FinaleCount() const {
  // Outside the finale its count means nothing to the bouncers: they wait,
  // leap and leave as after it.
  return moveNumber == Q::Finale ? moveVar0 : 821;
}

// 401, 402: bounce beside the fighter while the finale's count is 730 or
// less, each landing knocking the opponent down (never out); then wait in
// frame 5, leap once more after 820 and become 403 / 404.
void QuenlaCharacter::BouncerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool high = o.moveNumber == QO::HighBouncer;
  const double bounceVy = high ? -3.1 : -2.1;
  const double bounceAy = high ? 0.08 : 0.07;
  const int32_t count = FinaleCount();
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0;
    o.vy = bounceVy;
    o.ay = bounceAy;
  }
  if (o.frame < 11) o.vy += o.ay;
  if (o.frame == 3 && o.y + o.vy > 0) {
    o.vy = 0;
    o.frameTimer = 0;
    o.frame = 4;
    o.ay = 0;
    o.y = 0;
    if (moveNumber == Q::Finale) {
      CharacterBase* opp = Opponent();
      opp->StopMotion();
      opp->ResetMoveState();
      opp->moveNumber = M::KnockdownLand;
      DealDamage(300, 960);
      if (opp->life <= 0) opp->life = 1;
    }
    t.spawn.sound = 2;
    EffectAt(t, 0, fs::Trunc(o.x), 0, DrawMode::Additive, 1);
    return;
  }
  if (o.frame == 5 && count > 820) {
    o.frame = 6;
    o.frameTimer = 0;
    o.vy = -5.0;
    o.ay = 0.06;
    return;
  }
  if (o.frame == 9 && o.y + o.vy > 0) {
    o.vy = 0;
    o.y = 0;
    o.ay = 0;
    o.frameTimer = 0;
    o.frame = 10;
    return;
  }
  bool changed = false;
  const bool end = fs::AdvanceObject(o, t, &changed);
  if (changed && o.frame == 6) {
    if (count <= 730) {
      o.frame = 0;
      o.vx = 0;
      o.vy = bounceVy;
      o.ay = bounceAy;
    } else {
      o.frame = 5;  // waits for the last leap
    }
  }
  if (end && o.frame >= static_cast<int>(t.frameCount)) {
    o.frameTimer = 0;
    o.frame = 0;
    o.moveNumber = high ? QO::WalkingBouncer : QO::LeapingBouncer;
  }
}

// 403: waits in frame 0 until the leaping bouncer has gone (its signal in
// moveVar2, or no 402 or 404 left when the signal was lost), then walks off
// along its facing and is removed outside the stage.
void QuenlaCharacter::WalkingBouncerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.frame == 0) {
    bool partnerLive = false;
    for (int i = 0; i < kObjectSlots; ++i) {
      const int16_t m = objects[i].moveNumber;
      if (objectActive[i] && (m == QO::LowBouncer || m == QO::LeapingBouncer)) partnerLive = true;
    }
    if (moveVar2 != 1 && partnerLive) return;  // frame 0 is held while it waits
    o.frame = 1;
    o.frameTimer = 0;
    soundRequest = 26;
    o.vx = 1;
  }
  if (fs::AdvanceObject(o, t)) o.frame = 1;
  if (o.x < -100 || o.x > 740) RemoveObject(static_cast<int16_t>(slot));
}

// 404: a leap away; when its animation ends it is removed and tells the
// walker to go (whatever move the fighter is in by then).
void QuenlaCharacter::LeapingBouncerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.frame == 0 && o.frameTimer == 0) {
    o.vx = 0.8;
    o.vy = -2.0;
  }
  o.vy += 0.043;
  if (!fs::AdvanceObject(o, t)) return;
  RemoveObject(static_cast<int16_t>(slot));
  moveVar2 = 1;
}
