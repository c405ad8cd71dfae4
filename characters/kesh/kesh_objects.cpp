// kesh's objects 404..449 and 495; the shared 496..499 come from the
// common layer.
#include "characters/kesh/kesh.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KeshMove;
namespace O = KeshObject;
using fs::AdvanceObject;

namespace {

// The pieces 414..417 of a burst: start speeds before their draws.
struct PieceRow {
  double vy0;
  double vx0;
};
constexpr PieceRow kPieces[4] = {{-1.0, 0.5}, {-1.3, 0.9}, {-1.0, -0.5}, {-0.8, -0.9}};

bool IsRingObject(int16_t m) { return (m >= 427 && m <= 431) || (m >= 434 && m <= 438); }

}  // namespace

bool KeshCharacter::PlayOnce(int slot, const MoveTick& t) {
  if (!AdvanceObject(objects[slot], t)) return false;
  RemoveObject(static_cast<int16_t>(slot));
  return true;
}

bool KeshCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int16_t m = o.moveNumber;
  switch (m) {
    case O::StrikePicture:
    case O::Trail:
    case O::RapidPicture:
    case O::HitPicture:
    case O::ColumnPiece:
    case O::ColumnPiece2:
      PlayOnce(slot, t);
      return true;
    case O::Shot:
    case O::BoostShot:
      DriftShotObject(slot, t);
      return true;
    case O::FreezeShot:
    case O::FreezeShotBack:
      FreezeShotObject(slot, t);
      return true;
    case O::Pillar:
      PillarObject(slot, t);
      return true;
    case O::ColumnSegment:
      ColumnSegmentObject(slot, t);
      return true;
    case O::ColumnFoot:
      if (fs::FirstTick(o)) o.hitsRemaining = 1;
      PlayOnce(slot, t);
      return true;
    case O::Falling:
    case O::Bouncer:
    case O::Burster:
      FallingObject(slot, t);
      return true;
    case O::Piece1:
    case O::Piece1 + 1:
    case O::Piece1 + 2:
    case O::Piece1 + 3:
      PieceObject(slot, t);
      return true;
    case O::Accel1:
    case O::Accel2:
    case O::Accel3:
      AccelObject(slot, t);
      return true;
    case O::Volley:
      if (fs::FirstTick(o)) {
        o.hitsRemaining = 1;
        o.vx = 6.0;
        o.vy = -4.5;
      }
      if (!PlayOnce(slot, t) && o.y < -640) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::RingMark:
      PlayOnce(slot, t);
      if (moveVar2 == 1.0) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Riser:
      PlayOnce(slot, t);
      // A riser its step removed still looks at the signal; the freed slot
      // changes nothing.
      if (moveVar1 == 1.0) {
        o.frameTimer = 0;
        o.moveNumber = O::RiserUp;
      }
      return true;
    case O::RiserUp:
      if (fs::FirstTick(o)) {
        o.vx = 0;
        o.vy = -15.0;
      }
      if (!PlayOnce(slot, t) && o.y < -640) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Launcher:
      LauncherObject(slot, t);
      return true;
    case O::LauncherUp:
    case O::LaunchMark:
      if (!PlayOnce(slot, t) && o.y < -640) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Barrage:
    case O::RiseAura:
    case O::HoldMark:
      OwnerBoundObject(slot, t);
      return true;
    default:
      break;
  }
  if (IsRingObject(m)) {
    RingObject(slot, t);
    return true;
  }
  return false;
}

// 404, 444: start forward and downward and curve upward, never backward.
void KeshCharacter::DriftShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o)) {
    o.hitsRemaining = 1;
    if (o.moveNumber == O::Shot) {
      o.vy = 1.5 + 0.1 * Random(0, 10);
      o.vx = 2.1 - 0.1 * Random(0, 5);
    } else {
      o.vy = moveVar2;
      o.vx = 2.8 - moveVar2 / 2;
    }
  }
  o.vx -= 0.02;
  if (o.vx < 0.1) o.vx = 0.1;
  o.vy -= 0.02;
  PlayOnce(slot, t);
}

// 405, 406: straight at 6.0; a hit in the first frame(s) freezes the
// opponent 60 more ticks, any other connect knocks the shot back up. The
// timer runs double while neither happens. 406 comes back from the far
// side of position 0 once.
void KeshCharacter::FreezeShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool back = o.moveNumber == O::FreezeShotBack;
  if (fs::FirstTick(o)) {
    o.hitsRemaining = 1;
    o.vx = 6.0;
    o.vy = 0;
  }
  if (back && o.frame == 0 && (o.x < -960 || o.x > 1640)) {
    o.frame = 1;
    o.x = -o.x;
  }
  const int16_t fallFrame = back ? 2 : 1;
  if (o.frame == fallFrame) o.vy += 0.04;
  ++o.frameTimer;
  const bool early = back ? o.frame <= 1 : o.frame == 0;
  if (o.attackResult == AttackResult::Hit && early) {
    o.vx = 0;
    o.frame = static_cast<int16_t>(fallFrame + 1);
    o.frameTimer = 0;
    voiceRequest = 5;
    CharacterBase* opp = Opponent();
    opp->hitstop = static_cast<int16_t>(opp->hitstop + 60);
    o.attackResult = AttackResult::None;
    return;
  }
  if (o.attackResult > 1) {
    o.vx = -1.0;
    o.vy = -2.0;
    o.frame = fallFrame;
    o.frameTimer = 0;
    o.attackResult = AttackResult::None;
    return;
  }
  if (PlayOnce(slot, t)) return;
  if (back && o.frame == 0) return;
  const double lo = back ? -2000 : -100;
  const double hi = back ? 2000 : 800;
  if (o.x < lo || o.x > hi || o.y > 30) RemoveObject(static_cast<int16_t>(slot));
}

// 422: a mark that, standing exactly on the ground line, calls three
// columns down in frame 3.
void KeshCharacter::PillarObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.frame == 3 && o.y == 0.0) {
    static constexpr int kTicks[3] = {30, 39, 48};
    static constexpr int kDx[3] = {-15, 6, -36};
    static constexpr int kY[3] = {-556, -564, -560};
    for (int i = 0; i < 3; ++i) {
      if (o.frameTimer != kTicks[i]) continue;
      t.spawn.id = 1;
      ObjectAt(t, O::ColumnSegment, fs::Trunc(o.x) + kDx[i] * o.facing, kY[i], facing,
               DrawMode::Additive, 1);
      voiceRequest = 6;
    }
  }
  PlayOnce(slot, t);
}

// 410: a segment that arms at its frame 2 and places the next one 160 px
// lower, or the foot 409 on the ground once within 190 px of it.
void KeshCharacter::ColumnSegmentObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTickOf(o, 2)) {
    o.hitsRemaining = 1;
    t.spawn.id = 1;
    const bool high = o.y < -190;
    ObjectAt(t, high ? O::ColumnSegment : O::ColumnFoot, fs::Trunc(o.x),
             high ? fs::Trunc(o.y) + 160 : 0, facing, DrawMode::Additive, 1);
  }
  PlayOnce(slot, t);
}

// 411..413 dropped from the sky: 412 bounces once, harmless after; 413
// bursts into four pieces.
void KeshCharacter::FallingObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o)) o.hitsRemaining = 1;
  if (o.moveNumber == O::Falling) {
    o.vy += 0.045;
  } else if (o.moveNumber == O::Bouncer) {
    o.vy += 0.035;
    if ((o.attackResult > 1 || o.y > 0) && objectVarA[slot] == 0) {
      voiceRequest = 7;
      o.hitsRemaining = 0;
      objectVarA[slot] = 1;
      o.vy = -1.5;
    }
  } else {
    o.vy += 0.04;
    if ((o.attackResult > 1 || o.y > 0) && o.frame == 0) {
      soundRequest = 1;
      o.hitsRemaining = 0;
      ++o.frame;
      o.vy = -1.5;
      const double tx = fs::Trunc(o.x);
      const double ty = fs::Trunc(o.y);
      t.spawn.id = 0;
      ObjectAt(t, O::Piece1, tx, ty - 15, facing, 0, 1);
      ObjectAt(t, O::Piece1 + 1, tx, ty + 15, facing, 0, 1);
      ObjectAt(t, O::Piece1 + 2, tx + 15, ty, facing, 0, 1);
      ObjectAt(t, O::Piece1 + 3, tx - 15, ty, facing, 0, 1);
    }
  }
  // The object's own slot: a burst's spawns never take it (it is live).
  if (!PlayOnce(slot, t) && o.y > 100) RemoveObject(static_cast<int16_t>(slot));
}

void KeshCharacter::PieceObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o)) {
    const PieceRow& p = kPieces[o.moveNumber - O::Piece1];
    o.vy = p.vy0 + 0.1 * Random(0, 10);
    o.vx = p.vx0 + 0.1 * Random(0, 10);
  }
  o.vy += 0.04;
  if (!PlayOnce(slot, t) && o.y > 100) RemoveObject(static_cast<int16_t>(slot));
}

// 418, 424, 425: from rest, speeding up every tick, seven hits re-armed
// every third frame, looping until they leave the stage area; 424 and 425
// leave a trail of 419, 425 also sparks and ground dust.
void KeshCharacter::AccelObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o) && objectVarA[slot] == 0) {
    o.hitsRemaining = 7;
    o.vx = 0;
    objectVarA[slot] = 1;
  }
  double accel = 0.02;
  if (o.moveNumber != O::Accel1) {
    const bool third = o.moveNumber == O::Accel3;
    accel = third ? 0.04 : 0.03;
    if (third) {
      const double ex = fs::Trunc(o.x) + 40 - Random(0, 80);
      const double ey = fs::Trunc(o.y) + 40 - Random(0, 80);
      EffectAt(t, 36, ex, ey, DrawMode::Additive, 1);
    }
    if (objectVarB[slot] < 0) {
      ObjectAt(t, O::Trail, fs::Trunc(o.x) + 40 * o.facing, fs::Trunc(o.y), facing,
               DrawMode::Additive, 1);
      objectVarB[slot] = third ? 6 : 18;
      if (third) {
        if (o.y > -80 && objectVarC[slot] < 0) {
          t.spawn.mirror = o.facing == -1 ? 1 : 0;
          EffectAt(t, 31, fs::Trunc(o.x), 0, 0, 1);
          objectVarC[slot] = 3;
        }
        --objectVarC[slot];
      }
    }
    --objectVarB[slot];
  }
  o.vx += accel;
  ++o.frameTimer;
  if (static_cast<uint16_t>(o.frameTimer) >= t.duration) {
    o.frameTimer = 0;
    ++o.frame;
    if (o.frame >= 2 && o.frame <= 23 && (o.frame - 2) % 3 == 0) o.attackResult = 0;
    if (fs::ObjectEnded(o, t)) {
      o.frame = o.moveNumber == O::Accel1 ? 0 : 1;
    }
  }
  if (o.x < -100 || o.x > 800 || o.y > 0) RemoveObject(static_cast<int16_t>(slot));
}

// The ring of 331: vanishes on the owner's signal and lays the opponent in
// 121. A ring its step removed in this tick still answers the signal, as
// its siblings do; the second removal of the freed slot changes nothing.
void KeshCharacter::RingObject(int slot, MoveTick& t) {
  PlayOnce(slot, t);
  if (moveVar2 != 1.0) return;
  RemoveObject(static_cast<int16_t>(slot));
  CharacterBase* opp = Opponent();
  opp->ResetMoveState();
  opp->moveNumber = 121;
}

// 439: at its end it rises as 440, leaves 443 under the opponent and tells
// 331 to launch (moveVar1).
void KeshCharacter::LauncherObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTickOf(o, 1)) voiceRequest = 10;
  if (!AdvanceObject(o, t)) return;
  ObjectAt(t, O::LaunchMark, fs::Trunc(Opponent()->x), 0, facing, DrawMode::Additive, 1);
  o.frameTimer = 0;
  o.frame = 0;
  o.moveNumber = O::LauncherUp;
  o.vy = -15.0;
  moveVar1 = 1.0;
  voiceRequest = 8;
}

// 442, 445, 495: bound to the owner's move.
void KeshCharacter::OwnerBoundObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const auto remove = [&] { RemoveObject(static_cast<int16_t>(slot)); };
  switch (o.moveNumber) {
    case O::Barrage:
      if (fs::FirstTick(o)) o.hitsRemaining = 2;
      if (moveNumber != K::ChainBarrage || frame > 5) return remove();
      if (AdvanceObject(o, t)) o.frame = 0;
      return;
    case O::RiseAura:
      o.x = x;
      o.y = y - 50;
      if (moveNumber != K::RiseBoost) return remove();
      if (AdvanceObject(o, t)) o.frame = 7;
      return;
    default:  // HoldMark
      o.frame = frame == 4 ? 1 : 0;
      if (AdvanceObject(o, t)) o.frame = 0;
      if (moveNumber != K::ThrowHold || frame > 4) remove();
      return;
  }
}
