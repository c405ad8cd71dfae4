// woldane's objects 400..460: flashes, bursts, the stampede, traps and
// seekers that hold the opponent, the finish's props, the capture drop,
// bolts, pillars, runners and the carrier group of the throw.
#include <cmath>

#include "characters/woldane/woldane.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::AdvanceObject;
using fs::AdvanceObjectKeeping;
using fs::FirstTickOf;

namespace {

bool InScene(uint16_t m) { return m >= WM::CaptureScene1 && m <= WM::CaptureScene3; }

// The launch angle of a bolt.
double BoltAngle(int16_t k) {
  if (k <= WO::LowBolt4) return 0;
  if (k == WO::HighBolt1) return -35;
  if (k == WO::HighBolt4) return -85;
  return -60;
}

bool OffStage(const CharacterObject& o) { return o.x < -30 || o.x > 670; }

}  // namespace

bool WoldaneCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int16_t k = o.moveNumber;
  switch (k) {
    case WO::AttackFlash1:
    case WO::AttackFlash2:
    case WO::AttackFlash3:
    case WO::AttackFlash4:
    case WO::AttackFlash5:
      if (AdvanceObject(o, t)) Remove(slot);
      return true;
    case WO::FollowFlash1:
    case WO::FollowFlash2:
    case WO::FollowFlash3:
    case WO::FollowFlash4:
      FollowFlashObject(slot, t);
      return true;
    case WO::GroundBurst:
    case WO::GroundBurst2:
    case WO::MarchBurst1:
    case WO::MarchBurst2:
    case WO::MarchBurst3:
      BurstObject(slot, t);
      return true;
    case WO::DriftTrap:
    case WO::DriftTrapRising:
    case WO::Seeker:
    case WO::DriftTrapSinking:
      TrapObject(slot, t);
      return true;
    case WO::Drifter1:
    case WO::Drifter1 + 1:
    case WO::Drifter1 + 2:
    case WO::Drifter1 + 3:
    case WO::Drifter5:
      DrifterObject(slot, t);
      return true;
    case WO::Backdrop:  // until the finish's frame 1
      if (frame == 1) {
        Remove(slot);
      } else if (AdvanceObject(o, t)) {
        o.frame = 0;
      }
      return true;
    case WO::Abductor:
      AbductorObject(slot, t);
      return true;
    case WO::SceneProp:
      ScenePropObject(slot, t);
      return true;
    case WO::CaptureDrop:
      CaptureDropObject(slot, t);
      return true;
    case WO::PillarChain:
      PillarObject(slot, t);
      return true;
    case WO::Runner1:
    case WO::Runner2:
    case WO::Runner3:
      RunnerObject(slot, t);
      return true;
    case WO::Carrier:
      CarrierObject(slot, t);
      return true;
    case WO::EscortBack:
    case WO::EscortFront:
      EscortObject(slot, t);
      return true;
    case WO::MultiHitField:
      if (FirstTickOf(o, 0)) {
        o.hitsRemaining = 99;
        voiceRequest = 13;
      }
      if (AdvanceObject(o, t)) Remove(slot);
      return true;
    default:
      break;
  }
  if (k >= WO::Stampede1 && k <= WO::Stampede6) {
    StampedeObject(slot, t);
    return true;
  }
  if (k >= WO::Riser1 && k <= WO::Riser6) {
    RiserObject(slot, t);
    return true;
  }
  if (k >= WO::LowBolt1 && k <= WO::HighBolt4) {
    BoltObject(slot, t);
    return true;
  }
  return false;  // the shared objects 496..499
}

void WoldaneCharacter::SpawnFromObject(MoveTick& t, int slot, int16_t k, int dx, double oy,
                                       uint8_t mode) {
  const CharacterObject& o = objects[slot];
  ObjectAt(t, k, fs::Trunc(o.x) + o.facing * dx, oy, o.facing, mode, 1);
}

// Put at a point of the fighter every tick; 404 and 443 go with their air
// attack, 405 and 460 keep frames 2-3 while theirs runs.
void WoldaneCharacter::FollowFlashObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  int dx = 0, dy = 0;
  uint16_t owner = 0;
  int ownerBefore = 0;  // the owner's frame the loop needs (0: no loop)
  switch (o.moveNumber) {
    case WO::FollowFlash1:
      dx = 37, dy = -72, owner = WM::AirB;
      break;
    case WO::FollowFlash2:
      dx = 4, dy = 5, owner = WM::AirC, ownerBefore = 8;
      break;
    case WO::FollowFlash3:
      dx = -7, dy = -41, owner = WM::AirA;
      break;
    default:
      dx = 56, dy = -44, owner = WM::AirForwardC, ownerBefore = 9;
      break;
  }
  if (ownerBefore == 0 && moveNumber != owner) return Remove(slot);
  o.x = x + dx * facing;
  o.y = y + dy;
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  if (changed && ownerBefore != 0 && o.frame == 4 && moveNumber == owner && frame < ownerBefore) {
    o.frame = 2;
    return;
  }
  if (end) Remove(slot);
}

void WoldaneCharacter::BurstObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int16_t k = o.moveNumber;
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    voiceRequest = k == WO::GroundBurst2 ? 1 : 0;
  }
  // The march walks on 60 px a burst until one stands off the stage.
  if (k >= WO::MarchBurst1 && FirstTickOf(o, 9) && o.x > 0 && o.x < 640) {
    const int16_t next = k == WO::MarchBurst3 ? WO::MarchBurst1 : static_cast<int16_t>(k + 1);
    SpawnFromObject(t, slot, next, 60, 0, DrawMode::Plain);
  }
  if (AdvanceObjectKeeping(objects[slot], t)) Remove(slot);
}

void WoldaneCharacter::StampedeObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTickOf(o, 0) && objectVarA[slot] == 0) {  // its only hit
    o.vx = Random(0, 20) * 0.01 + 0.7;
    o.hitsRemaining = 1;
    objectVarA[slot] = 1;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
  if ((o.x < -30 && o.facing == -1) || (o.x > 670 && o.facing == 1)) Remove(slot);
}

// Frames 0-3 open, 4-36 travel, 37-39 catch, 40 on fade. A catch holds the
// opponent in pose 121 until a trap or seeker ends and drops it from above.
void WoldaneCharacter::TrapObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase* opp = Opponent();
  const bool seeker = o.moveNumber == WO::Seeker;
  if (!seeker && FirstTickOf(o, 4)) {
    switch (o.moveNumber) {
      case WO::DriftTrap:
        o.vx = 0.5, o.vy = 0;
        break;
      case WO::DriftTrapRising:
        o.vx = 0.35, o.vy = -0.35;
        break;
      default:
        o.vx = 0.35, o.vy = 0.35;
        break;
    }
    o.hitsRemaining = 1;
  }
  if (seeker && o.frame >= 4 && o.frame <= 36) {
    // Toward a point 50 px above the opponent's feet.
    const double angle =
        std::trunc(CharacterObject::AngleOf(opp->x - o.x, opp->y - 50 - o.y));
    o.SetVelocityFromAngle(angle, 1.4);
    if (o.facing == -1) o.vx = -o.vx;
    o.hitsRemaining = 1;
  }
  if (o.attackResult == AttackResult::Hit && o.frame < 37) {
    o.frame = 37;
    o.frameTimer = 0;
    o.vx = 0;
    if (seeker) {
      o.vy = 0;
      seekerCaught = 1;
    }
    voiceRequest = 12;
    return;
  }
  if (o.attackResult >= AttackResult::Guarded && o.frame < 37) {
    o.frame = 40;
    o.frameTimer = 0;
    o.vx = 0;
    return;
  }
  if (o.frame == 37 && o.attackResult == AttackResult::Hit) {  // the tick after the catch
    opp->StopMotion();
    opp->ResetMoveState();
    opp->moveNumber = 121;
    o.attackResult = AttackResult::None;
  }
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  if (changed && o.frame == 37) {
    if (objectVarA[slot] < 6) {  // at most six further passes of the travel
      o.frame = 4;
      ++objectVarA[slot];
    } else {
      o.vx = 0;
      o.frame = 40;
    }
  } else if (end) {
    Remove(slot);
    if (opp->moveNumber == 121) {
      opp->ResetMoveState();
      opp->StopMotion();
      opp->y = -480;
      opp->x = x;
      opp->moveNumber = M::AirHit;
    }
    return;
  }
  // Once one seeker caught, the others play their catch frames empty.
  if (seeker && seekerCaught == 1 && o.frame < 37) {
    o.frame = 37;
    o.frameTimer = 0;
    o.vx = o.vy = 0;
  }
}

void WoldaneCharacter::RiserObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;  // one hit a pass
    if (objectVarA[slot] == 0) {
      o.vy = -1.1;
      o.vx = 0.3;
      objectVarA[slot] = 1;
    }
  }
  if (frame == 1 && moveVar0 == 30) return Remove(slot);
  o.vx -= 0.002;
  if (AdvanceObject(o, t)) o.frame = 0;
}

// They freeze while the abductor throws (moveVar2 1) and resume after it;
// each time they get a hit.
void WoldaneCharacter::DrifterObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTickOf(o, 0)) {
    o.vy = 0.5;
    o.vx = 2.5;
  }
  if (moveVar2 == 1 && objectVarC[slot] == 0) {
    o.hitsRemaining = 1;
    objectVarA[slot] = static_cast<int32_t>(o.vx * 100);
    objectVarB[slot] = static_cast<int32_t>(o.vy * 100);
    objectVarC[slot] = 1;
    o.vx = o.vy = 0;
  }
  if (moveVar2 == 0 && objectVarC[slot] == 1) {
    o.hitsRemaining = 1;
    o.vx = objectVarA[slot] * 0.01;
    o.vy = objectVarB[slot] * 0.01;
    objectVarC[slot] = 2;
  }
  if (frame > 1) return Remove(slot);
  if (moveVar2 != 1) o.vy -= 0.01;  // curving upward
  if (AdvanceObject(o, t)) Remove(slot);
}

// Throws the held opponent down in its frame 2 and leaves the fighter a
// landing place. It talks to 315 through the move's scratch values, so it
// writes them only while the fighter is in 315: a fighter hit out of it
// keeps the next move's values as they are.
void WoldaneCharacter::AbductorObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase* opp = Opponent();
  const bool talks = moveNumber == WM::Finish;
  if (FirstTickOf(o, 0)) {
    o.vy = 0.5;
    o.vx = 2.5;
  }
  if (FirstTickOf(o, 2)) {
    o.hitsRemaining = 1;
    objectVarA[slot] = static_cast<int32_t>(o.vx * 100);
    objectVarB[slot] = static_cast<int32_t>(o.vy * 100);
    o.vx = o.vy = 0;
    opp->moveNumber = M::BlownAway;
    opp->y = o.y - 81;
    opp->x = o.x;
    opp->ResetMoveState();
    opp->StopMotion();
    opp->hitVx = -6.0;
    opp->hitVy = 4.0;
    opp->facing = static_cast<int8_t>(-o.facing);
  }
  if ((o.frame == 2 || o.frame == 3) && talks) --moveVar0;  // the move's count waits
  if (o.frame == 2 && objectVarC[slot] == 0 && opp->y == 0) {
    objectVarC[slot] = 1;
    DealDamage(5900, 500);
    soundRequest = 22;
  }
  if (opp->moveNumber == M::Down) opp->frameTimer = 0;
  if (FirstTickOf(o, 4)) {
    o.vx = objectVarA[slot] * 0.01;
    o.vy = objectVarB[slot] * 0.01;
  }
  if (o.frame == 4 && o.frameTimer == fs::DurationMinus(t, 12) && game != nullptr) {
    game->FlashWhite(9, 3, 12);
  }
  if (o.frame != 2) o.vy -= 0.01;
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  if (changed && talks && o.frame == 2) moveVar2 = 1;  // the drifters freeze
  if (changed && talks && o.frame == 4) moveVar2 = 0;  // and resume
  if (!end) return;
  Remove(slot);
  if (talks) {
    moveVar1 = static_cast<int32_t>(o.x);
    moveVar2 = static_cast<int32_t>(o.y - 130);
  }
}

void WoldaneCharacter::ScenePropObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (InScene(moveNumber)) {
    if (frame == 28) {
      o.frame = 2;
    } else if (o.frame == 2) {
      o.frame = 1;
    }
  } else if (o.frame < 4) {
    o.frame = 4;
    o.frameTimer = 0;
  }
  if (AdvanceObjectKeeping(o, t)) Remove(slot);
}

// Frames 0-6 the fall and the miss, 7-14 the capture scene (7 waiting, 8,
// 11 and 14 the strikes), 15-17, 18-20 and 21-23 the heavy endings.
void WoldaneCharacter::CaptureDropObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase* opp = Opponent();
  const uint16_t m = moveNumber;
  const bool scene = InScene(m);
  if (!scene) captureState = CaptureState::Idle;
  // The held opponent's pose follows the drop.
  switch (o.frame) {
    case 9: opp->frame = 1; break;
    case 10: opp->frame = 2; break;
    case 12: opp->frame = 3; break;
    case 13: opp->frame = 4; break;
    default: break;
  }
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    o.vy = 1.5;
    voiceRequest = 5;
  }
  if (o.frame == 0) {
    o.vy += 0.035;
    if (o.attackResult == AttackResult::Hit && opp->life > 0) {
      o.layer = 0;
      captureState = CaptureState::Caught;
      o.hitstop = 60;
      opp->hitstop = 60;
      o.attackResult = AttackResult::None;
      return;
    }
    if (o.y + o.vy > 0) {
      o.y = o.vy = 0;
      o.frame = 1;
      o.frameTimer = 0;
    }
  }
  if (FirstTickOf(o, 2)) o.vy = -0.8;  // the bounce of a miss
  if (o.frame == 2 || o.frame == 3) {
    o.vy += 0.035;
    if (o.y + o.vy > 0) {
      o.y = o.vy = 0;
      o.frame = 4;
      o.frameTimer = 0;
    }
  }
  if (scene) {
    if (FirstTickOf(o, 1)) {
      o.x = 420;
      o.frame = 7;
      o.frameTimer = 0;
      o.facing = facing;
    }
    if ((o.frame == 7 || o.frame == 10 || o.frame == 13) && runnerArrived == 1) {
      ++o.frame;
      o.frameTimer = 0;
      return;
    }
    // The draw, the outcome and the light fade's end come at set timer
    // values of the three strikes (8, 11, 14); the last strike's are later.
    const int strike = o.frame == 8 ? 0 : o.frame == 11 ? 1 : o.frame == 14 ? 2 : -1;
    const int timer = o.frameTimer;
    const int late = strike == 2 ? 450 : 0;
    if (strike >= 0 && runnerArrived == 1) {  // the tick after the runner's arrival
      o.hitstop = 30;
      opp->hitstop = 30;
      runnerArrived = 0;
      if (strike == 2) voiceRequest = 9;
    }
    if (strike >= 0 && timer == 210 + late) {
      if (Random(0, 9) < 5) {
        voiceRequest = 6;
        captureState = CaptureState::Light;
        ++o.frameTimer;
        return;
      }
      voiceRequest = 7;
      captureState = CaptureState::Heavy;
    }
    if (strike >= 0 && timer == 330 + late) {
      if (captureState == CaptureState::Heavy) {
        static constexpr int32_t kDamage[3] = {1800, 3500, 6500};
        t.spawn.sound = 22;
        EffectAt(t, 0, fs::Trunc(opp->x), -80, DrawMode::Additive, 1);
        captureState = CaptureState::Finished;
        o.layer = 1;
        opp->moveNumber = M::HeavyAirHit;
        opp->ResetMoveState();
        opp->hitVy = -13.0;
        opp->hitVx = 0;
        DealDamage(kDamage[strike], 50);
        o.frame = static_cast<int16_t>(15 + 3 * strike);
        o.frameTimer = 0;
        moveVar1 = 11;
      }
      // A light outcome lets go in the scene's last pass.
      if (captureState == CaptureState::Light &&
          (m == WM::CaptureScene1 || (m == WM::CaptureScene2 && moveVar0 == 1) ||
           (m == WM::CaptureScene3 && moveVar0 == 2))) {
        o.drawMode = DrawMode::Average;
        opp->moveNumber = M::AirHit;
        opp->ResetMoveState();
        opp->hitVy = -2.0;
        opp->hitVx = 0;
      }
    }
    if (strike >= 0 && timer == 345 + late && o.drawMode == DrawMode::Average) {
      return Remove(slot);
    }
    if (m != WM::CaptureScene1 && fs::FirstTickOf(*this, 28)) {
      voiceRequest = 8;
      o.frameTimer = 0;
      ++o.frame;
    }
  }
  // The step: a heavy ending fades 15 ticks before its frame ends and
  // finishes the scene at its end; a miss fades at frame 6 and goes at 7.
  ++o.frameTimer;
  if (o.frame == 17 || o.frame == 20 || o.frame == 23) {
    if (o.frameTimer == fs::DurationMinus(t, 15)) o.drawMode = DrawMode::Average;
    if (o.frameTimer == t.duration) {
      Remove(slot);
      captureState = CaptureState::Finished;
    }
    return;
  }
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (o.frame == 6) o.drawMode = DrawMode::Average;
  if (o.frame == 7 || static_cast<uint16_t>(o.frame) >= t.frameCount) Remove(slot);
}

// A bolt flies on frame 0; touching anything it bounces back and up, falls,
// bounces once at half speed while it fades and goes at its second touch.
void WoldaneCharacter::BoltObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    o.SetVelocityFromAngle(BoltAngle(o.moveNumber), 3.6);
  }
  if (o.attackResult > 0 && o.frame == 0) {
    o.frame = 1;
    o.frameTimer = 0;
    o.vx = -0.9;
    o.vy = -2.7;
    return;
  }
  if (o.frame > 0) o.vy += 0.045;
  if (o.y + o.vy > 0) {
    o.y = 0;
    o.vy = -0.5 * o.vy;
    if (o.drawMode != DrawMode::Plain) return Remove(slot);
    o.drawMode = DrawMode::Average;
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 1) o.frame = 0;
  if (end) o.frame = 1;
  if (OffStage(o) || o.y < -510) Remove(slot);
}

// Each pillar sends one more 60 px on, on its third showing of frame 4,
// while the super has not passed its frame 11.
void WoldaneCharacter::PillarObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    voiceRequest = 4;
  }
  if (FirstTickOf(o, 4) && frame < 12 && objectVarA[slot] == 2) {
    SpawnFromObject(t, slot, WO::PillarChain, 60, o.y, DrawMode::Additive);
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 5 && objectVarA[slot] < 4) {  // frames 3-4 five times
    ++objectVarA[slot];
    o.frame = 3;
    return;
  }
  if (end) Remove(slot);
}

void WoldaneCharacter::RunnerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (FirstTickOf(o, 0)) o.SetVelocityFromAngle(0, 3.6);
  if (o.x > 370) {  // at the held opponent
    t.spawn.sound = 2;
    EffectAt(t, 0, fs::Trunc(x) + facing * 20, fs::Trunc(o.y), DrawMode::Additive, 1);
    Remove(slot);
    runnerArrived = 1;
    return;
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if ((changed && o.frame == 1) || end) o.frame = 0;  // it shows frame 0 only
}

// Jumps, picks the launched opponent up from above, lands, turns toward
// the middle of the stage and carries it until 160 px from the fighter,
// where it throws it into 64.
void WoldaneCharacter::CarrierObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase* opp = Opponent();
  carrierFacing = o.facing;
  if (FirstTickOf(o, 1)) {
    o.vx = 0;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opp->y - o.y > 0) {
    EffectOff(t, 0, 37, -42, DrawMode::Additive, 1);
    soundRequest = 26;
    opp->moveNumber = 113;
    opp->frameTimer = 0;
    opp->frame = 0;
    opp->StopMotion();
    o.frame = 2;
    o.frameTimer = 0;
  }
  const auto carry = [&] {
    opp->y = o.y - 50;
    opp->x = o.x;
  };
  if (o.frame == 2) {
    carry();
    if (o.y + o.vy > 0) {
      o.y = o.vy = o.vx = 0;
      o.frame = 3;
      o.frameTimer = 0;
      o.facing = 1;
      carrierFacing = 1;
      if (o.x > 320) {
        o.facing = -1;
        carrierFacing = -1;
      }
    }
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    carry();
    if (std::fabs(o.x - x) > 160) {
      o.frame = 6;
      o.frameTimer = 0;
      o.vx = 0;
      opp->frame = 0;
      opp->frameTimer = 0;
      opp->facing = static_cast<int8_t>(-o.facing);
      opp->hitVx = -2.1;
      opp->hitVy = -1.5;
      opp->moveNumber = M::WallAirHit;
      DealDamage(1200, 750);
    }
  }
  if (o.frame > 7) {
    o.vx = 3.1;
    if (OffStage(o)) return Remove(slot);
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 6) o.frame = 3;  // frames 3-5 while carrying
  if (end) o.frame = static_cast<int16_t>(o.frame >= 3 ? o.frame - 3 : 0);
}

// They run beside the carrier with its facing (0 before any carrier set it).
void WoldaneCharacter::EscortObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const CharacterBase* opp = Opponent();
  o.facing = static_cast<int8_t>(carrierFacing & 0xFF);
  if (FirstTickOf(o, 1)) {
    o.vx = o.moveNumber == WO::EscortBack ? 1.5 : -1.5;
    o.vy = -2.3;
  }
  if (o.y < 0) o.vy += 0.035;
  if (o.frame == 1 && opp->moveNumber == 113) {
    o.frame = 2;
    o.frameTimer = 0;
    o.vx = 0;
  }
  if (o.frame == 2 && o.y + o.vy > 0) {
    o.y = o.vy = o.vx = 0;
    o.frame = 3;
    o.frameTimer = 0;
  }
  if (o.frame >= 3 && o.frame <= 5) {
    o.vx = 2.1;
    if (opp->moveNumber == M::WallAirHit) {
      o.vx = 0;
      o.frame = 6;
      o.frameTimer = 0;
    }
  }
  if (o.frame > 7) {
    o.vx = 3.1;
    if (OffStage(o)) return Remove(slot);
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if (changed && o.frame == 6) o.frame = 3;
  if (end) o.frame = static_cast<int16_t>(o.frame >= 3 ? o.frame - 3 : 0);
}
