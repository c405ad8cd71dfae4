// yelbane's partner: one object whose behaviour number is its state. It
// idles, gets ready, walks, is knocked back, and performs the fighter's
// specials and supers when the fighter's pose reaches its frame 2.
#include "characters/yelbane/yelbane.h"

namespace fs = frame_steps;
namespace Y = YelbaneMove;
namespace O = YelbaneObject;

namespace {

// The frame step of every behaviour: true when the frame advanced (the
// behaviour's rewrites come next, then its end test, ObjectEnded).
bool Advanced(CharacterObject& o, const MoveTick& t) {
  bool changed = false;
  fs::AdvanceObject(o, t, &changed);
  return changed;
}

// The gravity of a flight; true when it touches down this tick, and then it
// stands on the ground at `landingFrame`, stopped.
bool Fly(CharacterObject& o, double gravity, int16_t landingFrame) {
  o.vy += gravity;
  if (!(o.y + o.vy > 0)) return false;
  o.y = 0;
  o.vy = 0;
  o.vx = 0;
  o.frameTimer = 0;
  o.frame = landingFrame;
  return true;
}

// The fighter's pose, at its frame 2, and the attack that answers it.
int16_t ReplyTo(uint16_t move) {
  if (move >= Y::LeapA && move <= Y::RiseBoost) {
    return static_cast<int16_t>(O::FirstLeap + (move - Y::LeapA));
  }
  if (move >= Y::Super1 && move <= Y::Super3) {
    return static_cast<int16_t>(O::FirstRush + (move - Y::Super1));
  }
  return 0;
}

struct Leap {
  double vx, vy;
};
constexpr Leap kLeaps[3] = {{0.9, -1.1}, {1.5, -1.4}, {2.0, -1.4}};

struct Hop {
  double vx, vy, ay;
  int16_t hits;
};
constexpr Hop kHops[3] = {{0.1, -2.5, 0.035, 1}, {0.4, -2.5, 0.035, 1}, {0.4, -3.5, 0.045, 2}};

struct Rise {
  double vy;
  int16_t hits;
  double cap;
};
constexpr Rise kRises[3] = {{-1.4, 3, 0.3}, {-2.8, 6, 0.3}, {-1.8, 12, 0.15}};

struct Rush {
  int16_t biasBelow;  // the camera leans on the opponent while frame < this
  int32_t loops;  // frames 10-13 run loops + 1 times
  double jump;
  int32_t rises;  // frame 15 is shown rises + 1 times
  int16_t landingFrame;
};
constexpr Rush kRushes[3] = {{16, 2, -1.8, 2, 20}, {20, 3, -2.2, 3, 23}, {23, 3, -2.4, 4, 26}};

}  // namespace

void YelbaneCharacter::Become(CharacterObject& o, int16_t m, int16_t f) {
  o.moveNumber = m;
  o.frame = f;
  o.frameTimer = 0;
}

void YelbaneCharacter::BackToIdle(CharacterObject& o) {
  Become(o, O::Idle);
  partnerState = PartnerState::Idle;
}

void YelbaneCharacter::FaceOpponentOf(CharacterObject& o) const {
  o.facing = o.x > Opponent()->x ? -1 : 1;
}

bool YelbaneCharacter::AttackReply(CharacterObject& o, uint16_t startFrame, bool turn) {
  const int16_t reply = frame == 2 ? ReplyTo(moveNumber) : 0;
  if (reply == 0) return false;
  // Only here does the walk turn: turning every tick would undo the
  // direction it chose.
  if (turn) FaceOpponentOf(o);
  partnerState = PartnerState::Busy;
  Become(o, reply, static_cast<int16_t>(startFrame));
  return true;
}

bool YelbaneCharacter::ClassObject(int slot, MoveTick& t) {
  const int16_t m = objects[slot].moveNumber;
  switch (m) {
    case O::Idle:
      IdleObject(slot, t);
      return true;
    case O::Ready:
      ReadyObject(slot, t);
      return true;
    case O::Walk:
      WalkObject(slot, t);
      return true;
    case O::KnockedBack:
      KnockedBackObject(slot, t);
      return true;
    default:
      break;
  }
  if (m >= O::FirstLeap && m <= O::LastAttack) {
    AttackObject(slot, t);
    return true;
  }
  // 416..495 do nothing; 496..499 are the shared objects.
  return m >= O::Idle && m < MoveNumber::DebrisSpawner;
}

void YelbaneCharacter::IdleObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  objectVarA[slot] = 0;
  FaceOpponentOf(o);
  o.vx = o.vy = 0;
  partnerState = PartnerState::Idle;
  if (moveNumber == Y::Ready) {
    partnerState = PartnerState::GettingReady;
    Become(o, O::Ready);
    return;
  }
  if (moveNumber == Y::WalkToward || moveNumber == Y::WalkAway) {
    partnerState = PartnerState::Walking;
    Become(o, O::Walk);
    return;
  }
  if (AttackReply(o, 0, false)) return;
  if (x - o.x > 240 || x - o.x < -240) {
    partnerState = PartnerState::Walking;
    Become(o, O::Walk);
  }
  if (Advanced(o, t) && fs::ObjectEnded(o, t)) o.frame = 0;
}

void YelbaneCharacter::ReadyObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  objectVarA[slot] = 0;
  o.vx = o.vy = 0;
  FaceOpponentOf(o);
  partnerState = PartnerState::GettingReady;
  if (o.frame >= 8) {
    partnerState = PartnerState::Waiting;
    // From the ready pose the attack skips its first 8 frames.
    if (AttackReply(o, 8, false)) return;
  }
  if (moveNumber == Y::WalkToward || moveNumber == Y::WalkAway) {
    // The walk writes 2 from its first tick on.
    partnerState = PartnerState::GettingReady;
    Become(o, O::Walk);
    return;
  }
  if (Advanced(o, t) && fs::ObjectEnded(o, t)) o.frame = 8;
}

void YelbaneCharacter::WalkObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  partnerState = PartnerState::Walking;
  o.vx = 0.5;
  o.vy = 0;
  fs::StopAtWalls(o);
  if (AttackReply(o, 0, true)) return;
  if (objectVarA[slot] == 0) {
    objectVarA[slot] = 1;
    const int8_t toFighter = o.x > x ? -1 : 1;
    o.facing = moveNumber == Y::WalkAway ? static_cast<int8_t>(-toFighter) : toFighter;
    return;
  }
  if (moveNumber == Y::Ready) {
    partnerState = PartnerState::GettingReady;
    Become(o, O::Ready);
    return;
  }
  if (!Advanced(o, t) || !fs::ObjectEnded(o, t)) return;
  // Two plays of the walk, then it idles where it stands.
  if (objectVarA[slot] >= 2) {
    Become(o, O::Idle);
    objectVarA[slot] = 0;
  } else {
    o.frame = 0;
    ++objectVarA[slot];
  }
}

void YelbaneCharacter::KnockedBackObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  partnerState = PartnerState::Busy;
  if (fs::FirstTick(o)) {
    o.vx = -1.0;
    o.vy = -2.5;
    o.ay = 0.035;
  }
  if (o.y < 0 && o.frame < 7 && Fly(o, o.ay, 7)) {
    ShakeScreen(3, 0);
    EffectAt(t, 3, fs::Trunc(o.x), fs::Trunc(o.y), DrawMode::Additive, 0);
    soundRequest = 7;
  }
  fs::StopAtWalls(o);
  if (!Advanced(o, t)) return;
  // Frames 5-6 loop in the air: only the landing enters frame 7.
  if (o.frame == 7) o.frame = 5;
  if (fs::ObjectEnded(o, t)) BackToIdle(o);
}

void YelbaneCharacter::AttackObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  partnerState = PartnerState::Busy;
  if (o.moveNumber >= O::FirstRush &&
      o.frame < kRushes[o.moveNumber - O::FirstRush].biasBelow) {
    // On the opponent, so that its side gives the sign.
    Opponent()->SetCameraBiasY(50, 30);
  }
  if (o.attackResult == AttackResult::Clashed || o.attackResult == AttackResult::HitObject) {
    Become(o, O::KnockedBack);
    return;
  }
  if (fs::FirstTick(o)) o.vx = o.vy = 0;
  if (o.moveNumber < O::FirstHop) {
    LeapObject(slot, t);
  } else if (o.moveNumber < O::FirstRise) {
    HopObject(slot, t);
  } else if (o.moveNumber < O::FirstRush) {
    RiseObject(slot, t);
  } else {
    RushObject(slot, t);
  }
}

void YelbaneCharacter::LeapObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const Leap& l = kLeaps[o.moveNumber - O::FirstLeap];
  if (fs::FirstTickOf(o, 9)) {
    o.vx = l.vx;
    o.vy = l.vy;
    o.ay = 0.025;
    o.hitsRemaining = 1;
  }
  // vy += ay, then y + vy > 0: 404's arc comes back to 0 in 88 ticks,
  // a rounding error above it in doubles, and lands there.
  if (o.y < 0 && o.frame < 12) Fly(o, o.ay, 12);
  fs::StopAtWalls(o);
  if (!Advanced(o, t)) return;
  if (o.frame == 12) o.frame = 10;
  if (fs::ObjectEnded(o, t)) BackToIdle(o);
}

void YelbaneCharacter::HopObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const Hop& h = kHops[o.moveNumber - O::FirstHop];
  if (fs::FirstTickOf(o, 9)) {
    o.vx = h.vx;
    o.vy = h.vy;
    o.ay = h.ay;
    o.hitsRemaining = h.hits;
  }
  if (o.y < 0 && o.frame < 15) Fly(o, o.ay, 15);
  if (fs::FirstTickOf(o, 18)) {
    // The second hop, backwards.
    o.vx = -1.0;
    o.vy = -1.0;
    o.ay = 0.035;
    o.hitsRemaining = 1;
  }
  if (o.y < 0 && o.frame > 18 && o.frame < 23) Fly(o, o.ay, 23);
  fs::StopAtWalls(o);
  if (!Advanced(o, t)) return;
  if (o.frame == 15) o.frame = 14;
  if (o.frame == 23) o.frame = 22;
  if (fs::ObjectEnded(o, t)) BackToIdle(o);
}

void YelbaneCharacter::RiseObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const Rise& r = kRises[o.moveNumber - O::FirstRise];
  if (fs::FirstTickOf(o, 9)) objectVarA[slot] = 0;
  // One rise only, though the loop passes frame 11 again.
  if (fs::FirstTickOf(o, 11) && objectVarA[slot] == 0) {
    o.vx = 0;
    o.vy = r.vy;
    o.ay = 0.055;
    o.hitsRemaining = r.hits;
    ++objectVarA[slot];
  }
  if (o.y < 0 && o.frame < 15) {
    o.vy += o.ay;
    if (o.vy > r.cap) o.vy = r.cap;
    if (o.y + o.vy > 0) {
      o.y = 0;
      o.vy = 0;
      o.frameTimer = 0;
      o.frame = 15;
      return;
    }
  }
  fs::StopAtWalls(o);
  if (!Advanced(o, t)) return;
  if (o.frame == 15) o.frame = 11;
  if (fs::ObjectEnded(o, t)) BackToIdle(o);
}

void YelbaneCharacter::RushObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const Rush& r = kRushes[o.moveNumber - O::FirstRush];
  if (o.y < 0 && o.frame > 16 && Fly(o, 0.035, r.landingFrame)) return;
  fs::StopAtWalls(o);
  if (!Advanced(o, t)) return;
  if (o.frame == 10) {
    o.hitsRemaining = 99;
    o.vx = 1.5;
    objectVarB[slot] = 0;
    objectVarA[slot] = 0;
  }
  if (o.frame == 14 && objectVarB[slot] < r.loops) {
    o.frame = 10;
    ++objectVarB[slot];
  }
  if (o.frame == 15) {
    // The jump: no gravity until frame 17.
    o.vx = 0.5;
    o.vy = r.jump;
  }
  if (o.frame == 16 && objectVarA[slot] < r.rises) {
    o.frame = 15;
    ++objectVarA[slot];
  }
  if (o.frame == r.landingFrame) o.frame = static_cast<int16_t>(r.landingFrame - 2);
  if (fs::ObjectEnded(o, t)) BackToIdle(o);
}
