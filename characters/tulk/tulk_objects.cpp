// tulk's objects 401..427: the companion and its forms, its shots, the call
// objects, the pictures, the overlays, the empowered mode's starter and the
// countdown; the shared 496..499 come from the common layer.
#include "characters/tulk/tulk.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;
using fs::AdvanceObject;

namespace {

bool AtFrame(const CharacterObject& o, int k) { return fs::FirstTickOf(o, k); }

// Starts form k at its frame 0.
void Become(CharacterObject& o, int16_t k) {
  o.moveNumber = k;
  o.frame = 0;
  o.frameTimer = 0;
}

// The object's frame timer runs; at D the frame advances and the attack
// re-arms. True on an advance (the caller's rules on the new frame follow).
bool Advanced(CharacterObject& o, const MoveTick& t) {
  bool changed = false;
  AdvanceObject(o, t, &changed);
  return changed;
}

// The falling shots of the companion's supers and what they land as.
struct ShotRow {
  uint16_t super;
  int16_t cost;  // the super's meter, paid by 409
  int16_t shot;
  int16_t impact;
  int32_t shots;  // thrown at most
  bool landingSound;
};
constexpr ShotRow kShots[3] = {
    {T::CompanionSuper1, 1000, O::FallingShot1, O::Impact1, 3, true},
    {T::CompanionSuper2, 2000, O::FallingShot2, O::Impact2, 5, true},
    {T::CompanionSuper3, 3000, O::FallingShot3, O::Impact3, 10, false},
};
const ShotRow* ShotOf(int16_t m) {
  for (const ShotRow& r : kShots) {
    if (r.shot == m) return &r;
  }
  return nullptr;
}
const ShotRow* SuperRowOf(uint16_t m) {
  for (const ShotRow& r : kShots) {
    if (r.super == m) return &r;
  }
  return nullptr;
}

void DimStage(GameSystem* game) {
  if (game != nullptr) game->DimStage(15);
}

}  // namespace

bool TulkCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  switch (o.moveNumber) {
    case O::Companion:
      CompanionObject(slot, t);
      return true;
    case O::DrivenOff:
      DrivenOffObject(slot, t);
      return true;
    case O::Leaving:
      LeavingObject(slot, t);
      return true;
    case O::Countdown:
      CountdownObject(slot, t);
      return true;
    case O::NeutralStrike:
    case O::ForwardStrike:
    case O::BackStrike:
      StrikeObject(slot, t);
      return true;
    case O::AimedShot:
      AimedShotObject(slot, t);
      return true;
    case O::SuperForm:
      SuperFormObject(slot, t);
      return true;
    case O::FallingShot1:
    case O::FallingShot2:
    case O::FallingShot3:
      FallingShotObject(slot, t);
      return true;
    case O::Impact1:
    case O::Impact2:
    case O::Impact3:
      ImpactObject(slot, t);
      return true;
    case O::Call:
    case O::LongCall:
      CallObject(slot, t);
      return true;
    case O::CallExit:
      CallExitObject(slot, t);
      return true;
    case O::PictureA:
    case O::PictureB:
    case O::PictureC:
    case O::StrikePicture:
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Overlay:
    case O::Overlay2:
      OverlayObject(slot, t);
      return true;
    case O::Empowerer:
      EmpowererObject(slot, t);
      return true;
    default:
      return false;
  }
}

void TulkCharacter::SpawnFromObject(MoveTick& t, int slot, int16_t k, double dx, double dy,
                                    uint8_t mode, uint8_t layer) {
  const CharacterObject& o = objects[slot];
  ObjectAt(t, k, fs::Trunc(o.x + dx * o.facing), fs::Trunc(o.y + dy), o.facing, mode, layer);
}

bool TulkCharacter::DrivenOff(int slot) {
  CharacterObject& o = objects[slot];
  const bool held = moveNumber >= M::FirstHitReaction && moveNumber <= M::LastHeld;
  if (!held && o.attackResult != AttackResult::Clashed &&
      o.attackResult != AttackResult::HitObject) {
    return false;
  }
  Become(o, O::DrivenOff);
  return true;
}

// 401: follows behind and above the fighter until its life is used up,
// strikes on D, turns into the super form when the fighter calls it.
void TulkCharacter::CompanionObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (summonGauge <= 0) {
    Become(o, O::Leaving);
    summonGauge = 0;
    summonState = 2;
    return;
  }
  o.facing = facing;
  if (DrivenOff(slot)) return;
  if (moveNumber >= T::CompanionSuper1 && moveNumber <= T::CompanionSuper3) {
    Become(o, O::SuperForm);
    summonState = 1;
    return;
  }
  const bool guarding = moveNumber >= M::StandGuardLight && moveNumber <= M::AirGuard;
  const bool busy = guarding || moveNumber == M::JustGuardStand ||
                    moveNumber == M::JustGuardCrouch || moveNumber == M::JustGuardAir ||
                    moveNumber == T::Summon;
  if (buttonPressed[3] == 1 && command != CommandCode::QuarterCircleBackD && !busy &&
      summonState == 0) {
    summonState = 1;
    Become(o, fs::HoldingForward(*this) ? O::ForwardStrike
              : fs::HoldingBack(*this)  ? O::BackStrike
                                        : O::NeutralStrike);
    return;
  }
  // Eases toward a point 45 px behind and 20 px above the fighter.
  o.vx = ((x - 45 * facing) - o.x) / 640 * 12 * o.facing;
  if (o.vx > -0.02 && o.vx < 0.02) o.vx = 0;
  o.vy = ((y - 20) - o.y) / 480 * 12;
  if (o.vy > -0.002 && o.vy < 0.002) o.vy = 0;
  summonGauge -= 1;
  if (AdvanceObject(o, t)) o.frame = 0;
}

// 402: flies off backward and up, slowing, while its last two frames play
// five times; then the cooldown of 600 shows while it leaves.
void TulkCharacter::DrivenOffObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  int32_t& passes = objectVarA[slot];
  if (AtFrame(o, 0) && passes == 0) {
    o.vx = -2.0;
    o.vy = -2.0;
    o.ax = 0.05;
    passes = 5;
  }
  o.vx += o.ax;
  o.vy += o.ax;
  if (o.vx > 0) o.vx = 0;
  if (o.vy > 0) o.vy = 0;
  if (!AdvanceObject(o, t)) return;
  --passes;
  fs::LastTwo(o);
  if (passes != 0) return;
  Become(o, O::Leaving);
  summonGauge = 600;
  summonState = 2;
}

// 403: plays once, then the cooldown of 1200 runs on the countdown.
void TulkCharacter::LeavingObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vx = o.vy = 0;
  if (!AdvanceObject(o, t)) return;
  summonGauge = 1200;
  summonState = 2;
  t.spawn.id = 1;
  ObjectAt(t, O::Countdown, fs::Trunc(x), fs::Trunc(y), facing, DrawMode::Plain, 1);
  RemoveObject(static_cast<int16_t>(slot));
}

// 404: counts the gauge down on its frame 0, then ends the cooldown or the
// empowered mode.
void TulkCharacter::CountdownObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (summonGauge > 0) {
    --summonGauge;
    o.frame = 0;
  }
  if (!AdvanceObject(o, t) || summonGauge > 0) return;
  RemoveObject(static_cast<int16_t>(slot));
  if (summonState == 2) {
    t.spawn.sound = 11;
    EffectAt(t, 1, fs::Trunc(x), fs::Trunc(y - 40), DrawMode::Additive, 1);
  }
  summonState = 0;
  summonGauge = 0;
  summonInUse = 0;
}

// 405-407: the companion's strikes. Driven off, one ends the walk for this
// tick.
void TulkCharacter::StrikeObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int16_t m = o.moveNumber;
  if (m != O::BackStrike) summonGauge -= 1;
  if (DrivenOff(slot)) {
    EndObjectPass();
    return;
  }
  int32_t& loops = objectVarA[slot];
  switch (m) {
    case O::NeutralStrike:
      o.vy -= o.ay;
      if (o.vy < 0 || frame > 4) o.vy = 0;
      if (AtFrame(o, 0)) {
        summonGauge -= 2500;
        o.vx = -0.2;
        o.vy = -0.1;
        o.ay = 0.09;
      }
      if (AtFrame(o, 2)) {
        o.hitsRemaining = 1;
        o.vx = 10.0;
        o.vy = 1.3;
        o.ay = 0;
      }
      if (AtFrame(o, 4)) {
        o.hitsRemaining = 1;
        o.vx = 0.1;
        o.vy = 0;
        o.ax = 0;
      }
      break;
    case O::ForwardStrike:
      o.vx += o.ax;
      o.vy += o.ay;
      if (o.vx < 0) o.vx = 0;
      if (o.vy < 0) o.vy = 0;
      if (o.frame == 0) o.vx = o.ax = 0;
      if (AtFrame(o, 5)) {
        if (summonGauge > 1) {
          summonGauge -= 5000;
        } else {
          summonGauge = 0;
        }
        o.vx = 2.5;
        o.ax = -0.03;
        o.vy = 0.9;
        o.ay = -0.035;
        loops = 6;
      }
      if (AtFrame(o, 7)) o.hitsRemaining = 1;
      break;
    default:  // the back strike throws the aimed shot once
      o.vx = o.vy = 0;
      if (AtFrame(o, 5) && objectVarB[slot] == 0) {
        summonGauge = 0;
        SpawnFromObject(t, slot, O::AimedShot, 29, -49, DrawMode::Additive, 1);
        objectVarB[slot] = 1;
        loops = 0;
      }
      break;
  }
  if (!Advanced(o, t)) return;
  if (m == O::ForwardStrike && o.frame == 11 && loops > 0) {
    o.frame = 7;  // frames 7-10 play seven times
    --loops;
  } else if (m == O::BackStrike && o.frame == 8 && loops < 5) {
    o.frame = 4;  // frames 4-7 play six times
    ++loops;
  }
  if (o.frame < t.frameCount) return;
  summonState = 0;
  o.frame = 0;
  if (m == O::BackStrike) {
    o.moveNumber = O::Leaving;
    objectVarA[slot] = objectVarB[slot] = 0;
  } else {
    o.moveNumber = O::Companion;
  }
}

// 408: flies at a point 50 px above the opponent's feet, aiming anew at the
// start of a loop at most three times, 240 ticks apart.
void TulkCharacter::AimedShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  int32_t& wait = objectVarA[slot];
  int32_t& aims = objectVarB[slot];
  int32_t& flight = objectVarC[slot];
  if (AtFrame(o, 0) && wait <= 0) {
    if (aims == 0) o.hitsRemaining = 1;
    if (aims < 3 && o.hitsRemaining > 0) {
      const CharacterBase* opp = Opponent();
      const auto angle = static_cast<int32_t>(CharacterObject::AngleOf(opp->x - o.x, opp->y - 50 - o.y));
      o.SetVelocityFromAngle(angle, -0.00875);
      o.ax = o.vx;
      o.ay = o.vy;
      o.SetVelocityFromAngle(angle, 1.4);
      if (o.facing == -1) {
        o.ax = -o.ax;
        o.vx = -o.vx;
      }
      flight = 160;
      ++aims;
      wait = 240;
    }
  }
  if (flight > 0) {
    o.vx += o.ax;
    o.vy += o.ay;
    --flight;
  }
  --wait;
  if (!AdvanceObject(o, t)) return;
  o.frame = 0;
  if (wait <= 0 && (aims > 2 || o.hitsRemaining == 0)) RemoveObject(static_cast<int16_t>(slot));
}

// 409: the companion during 315-317: pays the super, then throws a falling
// shot every 15 ticks while its frames 5-11 play.
void TulkCharacter::SuperFormObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  int32_t& loops = objectVarA[slot];
  int32_t& sinceShot = objectVarB[slot];
  int32_t& spoke = objectVarC[slot];
  const ShotRow* row = SuperRowOf(moveNumber);
  summonState = 1;
  if (moveNumber == T::CompanionSuper3) DimStage(game);
  if (AtFrame(o, 0)) {
    o.movesDuringFreeze = 1;
    if (row != nullptr) superMeter = static_cast<int16_t>(superMeter - row->cost);
    moveVar2 = 0;
    loops = 0;
    opponentFreeze = 120;
    SuperFlash(176, 3);
    t.spawn.id = 1;
    t.spawn.sound = 5;
    EffectAt(t, 9, fs::Trunc(o.x + 28 * o.facing), fs::Trunc(o.y - 52), DrawMode::Additive, 1);
    soundRequest = 37;
  }
  if (o.frame > 4 && o.frame < 12 && opponentFreeze == 0) {
    if (spoke == 0) {
      voiceRequest = 6;
      spoke = 1;
    }
    if (sinceShot >= 15) {
      sinceShot = 0;
      if (row != nullptr && moveVar2 < row->shots) {
        SpawnFromObject(t, slot, row->shot, 29, -49, DrawMode::Additive, 1);
        moveVar2 += 1;
      }
    }
  }
  o.vx = o.vy = 0;
  ++sinceShot;
  if (!Advanced(o, t)) return;
  if (o.frame == 12 && loops < 5) {
    o.frame = 8;  // frames 8-11 play six times
    ++loops;
  }
  if (o.frame < t.frameCount) return;
  Become(o, O::Leaving);
  summonState = 0;
  o.movesDuringFreeze = 0;
}

// 410, 423, 425: fall at 1, 2, 3, ... px a tick forward (425: 1 to 5 twice)
// and land as their impacts.
void TulkCharacter::FallingShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const ShotRow* row = ShotOf(o.moveNumber);
  if (AtFrame(o, 0) && objectVarA[slot] == 0) {
    o.vx = moveVar2 > 5 ? moveVar2 - 5 : moveVar2;
    objectVarA[slot] += 1;
    o.hitsRemaining = 1;
  }
  o.vy += 0.045;
  if (AdvanceObject(o, t)) o.frame = 0;
  if (o.y + o.vy < 0 || row == nullptr) return;
  o.vx = o.vy = 0;
  Become(o, row->impact);
  if (row->landingSound) soundRequest = 18;
}

void TulkCharacter::ImpactObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (AtFrame(o, 0)) {
    o.hitsRemaining = 1;
    voiceRequest = 7;
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

// 412, 413: strike where they appear while frames 2-3 repeat (413 creeping
// forward), rise and leave through 414.
void TulkCharacter::CallObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const bool longCall = o.moveNumber == O::LongCall;
  const int32_t loopsTo = longCall ? 20 : 12;
  int32_t& loops = objectVarA[slot];
  if (AtFrame(o, 0)) o.hitsRemaining = longCall ? 4 : 1;
  if (!Advanced(o, t)) return;
  if (o.frame == 2 && longCall) o.vx = 0.6;
  if (o.frame == 4 && loops < loopsTo) {
    ++loops;
    o.frame = 2;
  }
  if (o.frame == 7) {
    o.vy = -0.1;
    o.vx = 0;
  }
  if (o.frame < t.frameCount) return;
  if (loops < 14) {
    ++loops;
    fs::LastTwo(o);  // the last two frames repeat
    return;
  }
  Become(o, O::CallExit);
}

// 414: the call is over; a new summon may follow.
void TulkCharacter::CallExitObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vx = o.vy = 0;
  if (!AdvanceObject(o, t)) return;
  summonGauge = 0;
  summonState = 0;
  summonInUse = 0;
  RemoveObject(static_cast<int16_t>(slot));
}

// 419, 420: advance while 308 runs (past their last frame too), then fade
// out over nine ticks.
void TulkCharacter::OverlayObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (moveNumber == T::RushBeating3) {
    Advanced(o, t);
    return;
  }
  int32_t& fade = objectVarA[slot];
  if (fade < 9) {
    o.drawMode = DrawMode::Average;
    ++fade;
  } else {
    RemoveObject(static_cast<int16_t>(slot));
  }
}

// 427: rises while it keeps the opponent frozen; at its end the empowered
// mode begins, counted down by 404.
void TulkCharacter::EmpowererObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  DimStage(game);
  opponentFreeze = 2;
  SuperFlash(176, 1);
  o.vy += 0.05;
  if (o.vy > -0.1) o.vy = -0.1;
  if (!Advanced(o, t)) return;
  if (o.frame == 7) {
    o.vy = -1.5;
    o.vx = 0;
  }
  if (o.frame < t.frameCount) return;
  int32_t& repeats = objectVarA[slot];
  if (repeats < 6) {
    ++repeats;
    fs::LastTwo(o);  // the last two frames repeat six times
    return;
  }
  voiceRequest = 4;
  const double px = fs::Trunc(o.x);
  const double py = fs::Trunc(o.y - 40);
  t.spawn.sound = 0;
  EffectAt(t, 1, px, py, DrawMode::Additive, 1);
  // Protected, so that later spawns cannot take its slot and leave the
  // empowered mode (and the bar) on for the rest of the match.
  t.spawn.id = 1;
  ObjectAt(t, O::Countdown, px, py, facing, DrawMode::Additive, 1);
  summonGauge = 10000;
  summonState = 3;
  opponentFreeze = 60;
  SuperFlash(176, 20);
  RemoveObject(static_cast<int16_t>(slot));
}
