// woldane's supers 300..315 and their objects, which woldaneB plays too:
// the stampede, the capture with its scene of chance passes, the leap into
// the finish with its risers, drifters, backdrop and abductor.
#include <algorithm>
#include <cmath>

#include "characters/woldane/woldane.h"
#include "characters/woldane/woldane_shared.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::AdvanceObject;
using fs::AdvanceObjectKeeping;
using fs::FirstTickOf;
using fs::Stepped;
using woldane::SceneLink;

// The opponent stands still for 120 ticks, the level's meter is paid, and
// effect 9 flashes at (dx, dy); the record's other fields as the move set them.
void woldane::SuperFlashAt(CommonFighter& f, MoveTick& t, int level, int dx, int dy) {
  f.opponentFreeze = 120;
  f.superMeter = static_cast<int16_t>(f.superMeter - 1000 * level);
  f.SuperFlash(176, 3);
  t.spawn.sound = 5;
  f.EffectOff(t, 9, dx, dy, DrawMode::Additive, 1);
  if (level == 3) f.soundRequest = 37;
}

namespace {

bool InScene(uint16_t m) { return m >= WM::CaptureScene1 && m <= WM::CaptureScene3; }

// After a hit of the leap, from its frame 12 on, the opponent cannot
// recover in the air.
void PinRecovery(CommonFighter& f) {
  if (f.frame > 11 && f.attackResult == AttackResult::Hit) f.Opponent()->noAirRecovery = 1;
}

// Stampede objects sent (S) and passes of frames 5-6 (R + 1) by level.
constexpr int kStampedeSent[4] = {0, 7, 17, 35};
constexpr int kChargeRepeats[4] = {0, 10, 20, 35};

// The runner of each pass of the capture scene.
constexpr int16_t kRunners[3] = {WO::Runner2, WO::Runner3, WO::Runner1};


void ChargeMove(CommonFighter& f, MoveTick& t) {
  const int level = f.moveNumber - WM::Charge1 + 1;
  f.drawMode = DrawMode::Plain;
  f.dashMomentum = 0;
  if (fs::FirstTick(f)) f.StopMotion();
  if (fs::FirstTickOf(f, 3)) {
    f.StopMotion();
    woldane::SuperFlashAt(f, t, level, -14, -50);
  }
  if (f.frame >= 3) {
    if (level == 3 && f.game != nullptr) f.game->DimStage(15);
    f.SetCameraBiasY(50, 3);
  }
  if (fs::FirstTickOf(f, 5) && f.moveVar1 < kStampedeSent[level]) {
    // Each from 8 pixels further behind, with two draws of spread.
    const int r1 = f.Random(0, 20);
    const int r2 = f.Random(0, 4);
    t.spawn.moveNumber = static_cast<int16_t>(WO::Stampede1 + f.moveVar0);
    t.spawn.id = 1;
    t.spawn.x = fs::Trunc(f.x) - (r1 + 8 * f.moveVar1 + 340) * f.facing;
    t.spawn.y = 4 - r2;
    t.spawn.drawShadow = 1;
    t.spawn.facing = f.facing;
    t.spawn.drawMode = DrawMode::Plain;
    t.spawn.layer = 1;
    if (++f.moveVar0 > 5) f.moveVar0 = 0;
    f.SpawnObject(&t.spawn);
  }
  const Stepped s = fs::StepFresh(f, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (f.frame == 7 && f.moveVar1 < kChargeRepeats[level]) {
    f.frame = 5;
    ++f.moveVar1;
  }
  if (f.frame >= t.frameCount) f.ExitStand();
}

void CaptureMove(CommonFighter& f, MoveTick& t, SceneLink& scene) {
  const int level = f.moveNumber - WM::Capture1 + 1;
  f.drawMode = DrawMode::Plain;
  f.dashMomentum = 0;
  if (fs::FirstTick(f)) f.vx = f.vy = f.ay = 0;
  if (fs::FirstTickOf(f, 7)) {
    t.spawn.id = 1;
    woldane::SuperFlashAt(f, t, level, 0, -40);
    f.SetCameraBiasY(50, 45);
  }
  if (level == 3 && f.frame >= 7 && f.game != nullptr) f.game->DimStage(15);
  if (fs::FirstTickOf(f, 8)) {
    t.spawn.drawShadow = 1;
    f.ObjectAt(t, WO::CaptureDrop, fs::Trunc(f.Opponent()->x), -480, f.facing, DrawMode::Plain, 1);
  }
  if (f.frame >= 8 && scene.state == CaptureState::Caught) {
    if (f.game != nullptr) f.game->FlashWhite(9, 80, 9);
    f.StartMove(static_cast<uint16_t>(WM::CaptureScene1 + level - 1));
    return;
  }
  // The drop missed.
  if (fs::StepFresh(f, t, fs::kAlways) == Stepped::End) f.ExitStand();
}

// Both fighters at fixed places facing right: the fighter at 230, the held
// opponent at (420, -17).
void CaptureSceneSetUp(CommonFighter& f, SceneLink& scene) {
  CharacterBase* opp = f.Opponent();
  scene.state = CaptureState::Scene;
  f.x = 230.0;
  f.facing = 1;
  opp->moveNumber = 122;
  opp->facing = 1;
  opp->ResetMoveState();
  opp->StopMotion();
  opp->x = 420.0;
  opp->y = -17.0;
}

// The drop decides each pass of the scene and finishes it; the two keep
// their own frame timings, so on data shaped apart the drop may run out
// ahead of the scene.
bool DropLeft(const CommonFighter& f) {
  for (int i = 0; i < kObjectSlots; ++i) {
    if (f.objectActive[i] && f.objects[i].moveNumber == WO::CaptureDrop) return true;
  }
  return false;
}

// A pass or a wait for the drop's outcome with no drop left would wait for
// good: the scene closes as a finished one, and the opponent is let go.
void CloseWithoutDrop(CommonFighter& f, SceneLink& scene) {
  scene.state = CaptureState::Finished;
  f.ReleaseHold();
}

bool WaitsForDrop(const CommonFighter& f, const SceneLink& scene) {
  return (scene.state == CaptureState::Scene || scene.state == CaptureState::Heavy) &&
         !DropLeft(f);
}

void CaptureSceneMove(CommonFighter& f, MoveTick& t, SceneLink& scene) {
  const uint16_t m = f.moveNumber;
  if (m == WM::CaptureScene3 && f.game != nullptr) f.game->DimStage(15);
  f.SetCameraBiasY(50, 15);
  if (fs::FirstTickOf(f, 1)) {
    CaptureSceneSetUp(f, scene);
    if (m != WM::CaptureScene1) {
      t.spawn.id = 1;
      t.spawn.drawShadow = 1;
      f.ObjectOff(t, WO::SceneProp, 16, 0, DrawMode::Plain, 0);
    }
  }
  if (fs::FirstTickOf(f, 6)) f.voiceRequest = 2;
  const int runnerFrame = m == WM::CaptureScene1 ? 10 : 16;
  if (fs::FirstTickOf(f, runnerFrame)) {
    f.voiceRequest = 3;
    const int pass = f.moveVar0 >= 0 && f.moveVar0 < 3 ? f.moveVar0 : 0;
    t.spawn.id = 1;
    f.ObjectAt(t, m == WM::CaptureScene1 ? WO::Runner2 : kRunners[pass], f.x + 20, -50, f.facing,
             DrawMode::Plain, 0);
  }
  const Stepped s = fs::StepFresh(f, t, fs::kAlways);
  if (s == Stepped::Same) return;
  const int waitEnd = m == WM::CaptureScene1 ? 17 : 23;
  if (f.frame == waitEnd && WaitsForDrop(f, scene)) CloseWithoutDrop(f, scene);
  const bool waiting = scene.state == CaptureState::Scene ||
                       scene.state == CaptureState::Heavy || f.moveVar1 > 0;
  if (m == WM::CaptureScene1) {
    // The fighter waits in frames 14-16 while the scene runs.
    if (f.frame == 17 && waiting) {
      f.frame = 14;
      --f.moveVar1;
    }
    if (f.frame == 17 && scene.state == CaptureState::Finished) f.frame = 21;
  } else {
    // Each pass shows its own three frames (7-9, 10-12, 13-15), then 16.
    if (f.frame == 10 || f.frame == 13) f.frame = 16;
    if (f.frame == 7 && f.moveVar0 == 1) f.frame = 10;
    if (f.frame == 7 && f.moveVar0 == 2) f.frame = 13;
    if (f.frame == 23 && waiting) {
      f.frame = 20;
      --f.moveVar1;
    }
    const bool lastPass = f.moveVar0 == (m == WM::CaptureScene2 ? 1 : 2);
    if (f.frame == 30) {  // only the advance from 29 starts the next pass
      if (DropLeft(f)) {
        f.frame = 2;
        scene.state = CaptureState::Scene;
        ++f.moveVar0;
      } else {
        CloseWithoutDrop(f, scene);  // in the closing frame
      }
    }
    if (f.frame == 27 && lastPass) f.frame = 30;
    if (f.frame == 23 && scene.state == CaptureState::Finished) f.frame = 30;
  }
  if (f.frame < t.frameCount) return;
  f.moveNumber = M::Stand;
  scene.state = CaptureState::Idle;
  f.FaceOpponent();
  f.ResetMoveState();
}

void LeapMove(CommonFighter& f, MoveTick& t, SceneLink& scene) {
  f.drawMode = DrawMode::Plain;
  f.dashMomentum = 0;
  if (fs::FirstTick(f)) f.StopMotion();
  if (fs::FirstTickOf(f, 1)) {
    f.StopMotion();
    t.spawn.facing = f.facing;
    woldane::SuperFlashAt(f, t, 3, -23, -51);
    f.hitsRemaining = 1;
  }
  if (f.frame >= 1) {
    if (f.game != nullptr) f.game->DimStage(15);
    f.SetCameraBiasY(50, 3);
  }
  if (f.frame >= 3 && f.frame <= 7) {
    f.vy += f.ay;
    if (f.frame == 7 && fs::LandingStrict(f)) {
      f.frameTimer = 0;
      f.frame = 9;
      f.y = 0;
      f.StopMotion();
      return;
    }
  }
  const bool hit = f.attackResult == AttackResult::Hit;
  if (fs::FirstTickOf(f, 12) && hit && f.game != nullptr) f.game->FlashWhite(9, 15, 9);
  if (fs::FirstTickOf(f, 13) && hit) {
    f.StartMove(WM::Finish);
    return;
  }
  if (scene.rules.pinsRecovery) PinRecovery(f);
  const Stepped s = fs::Step(f, t);
  if (s == Stepped::Same) return;
  // A hit at any later frame counts.
  if (f.frame == 1) f.attackResult = AttackResult::None;
  if (f.frame == 3) {
    f.vx = 2.0;
    f.vy = -2.0;
    f.ay = 0.08;
  }
  if (f.frame >= t.frameCount) f.ExitStand();
}

// A scene at the middle of the stage; it ends only by landing.
void FinishMove(CommonFighter& f, MoveTick& t, SceneLink& scene) {
  CharacterBase* opp = f.Opponent();
  f.hideMarkerTimer = 3;
  if (scene.rules.pinsRecovery) PinRecovery(f);
  if (opp->moveNumber == M::Down) opp->frameTimer = 0;  // it cannot get up
  if (f.frame < 2) {
    f.SuperFlash(176, 3);
    f.SetCameraBiasY(50, 3);
    f.SetCameraBiasX(50, 3);
  }
  if (fs::FirstTick(f)) {
    f.x = 320.0;
    f.StopMotion();
    t.spawn.screenRelative = 1;
    f.ObjectAt(t, WO::Backdrop, 0, 0, 1, DrawMode::Plain, 0);
    // The riser stands on the stage, not on the screen as the backdrop.
    t.spawn.screenRelative = 0;
    f.ObjectAt(t, WO::Riser1, 320, 200, f.facing, DrawMode::Plain, 1);
    opp->x = 320.0;
    opp->y = -160.0;
    opp->ResetMoveState();
    opp->StopMotion();
    opp->moveNumber = M::AirHit;
  }
  if (f.frame == 0) {
    ++f.moveVar0;
    if (f.moveVar0 % 80 == 0 && f.moveVar0 >= 80 && f.moveVar0 <= 400) {
      t.spawn.screenRelative = 0;
      f.ObjectAt(t, static_cast<int16_t>(WO::Riser1 + f.moveVar0 / 80), 320, 200, f.facing,
               DrawMode::Plain, 1);
    }
    // 30 ticks before the frame ends; a frame of 30 ticks or less never gets there.
    const int blackAt = fs::DurationMinus(t, 30);
    if (blackAt > 0 && f.frameTimer == blackAt) {
      if (f.game != nullptr) f.game->FlashBlack(9, 30, 9);
      f.moveVar0 = 0;
      opp->x = 320.0;
      opp->y = 0.0;
      opp->moveNumber = 121;
      opp->ResetMoveState();
      opp->StopMotion();
    }
  }
  if (f.frame == 1) {
    ++f.moveVar0;
    if (f.moveVar1 > 0) {  // the abductor left the fighter a landing place
      f.frame = 2;
      f.frameTimer = 0;
      f.facing = static_cast<int8_t>(-opp->facing);
      f.x = f.moveVar1;
      f.y = f.moveVar2;
      f.vx = -0.9;
      f.vy = -1.5;
    }
    int16_t k = 0;
    switch (f.moveVar0) {
      case 150: k = WO::Abductor; break;
      case 174: k = WO::Drifter1; break;
      case 198: k = static_cast<int16_t>(WO::Drifter1 + 1); break;
      case 222: k = static_cast<int16_t>(WO::Drifter1 + 2); break;
      case 246: k = static_cast<int16_t>(WO::Drifter1 + 3); break;
      case 270: k = WO::Drifter5; break;
      default: break;
    }
    if (k != 0) f.ObjectAt(t, k, f.x - 240 * f.facing, -20, f.facing, DrawMode::Plain, 1);
  }
  if (f.frame >= 2) {
    // The risers leave on the 30th tick of frame 1; a shorter frame 1 never
    // has it, and they would rise for good.
    for (int i = 0; i < kObjectSlots; ++i) {
      const int16_t k = f.objects[i].moveNumber;
      if (f.objectActive[i] && k >= WO::Riser1 && k <= WO::Riser6) {
        f.RemoveObject(static_cast<int16_t>(i));
      }
    }
    f.vy += 0.035;
    if (fs::LandingStrict(f)) {
      f.ResetMoveState();
      f.StopMotion();
      f.moveNumber = M::Land;
      f.y = 0;
      return;
    }
  }
  // The last two frames repeat until the landing, never back before the
  // fall's frame 2: frame 1 would put the fighter back at the abductor's
  // landing place for good.
  if (fs::StepFresh(f, t, fs::kAlways) == Stepped::End) {
    f.frame = static_cast<uint16_t>(std::max(f.frame - 2, 2));
  }
}

void StampedeObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  if (FirstTickOf(o, 0) && f.objectVarA[slot] == 0) {  // its only hit
    o.vx = f.Random(0, 20) * 0.01 + 0.7;
    o.hitsRemaining = 1;
    f.objectVarA[slot] = 1;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
  if ((o.x < -30 && o.facing == -1) || (o.x > 670 && o.facing == 1)) f.RemoveObject(static_cast<int16_t>(slot));
}

void RiserObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;  // one hit a pass
    if (f.objectVarA[slot] == 0) {
      o.vy = -1.1;
      o.vx = 0.3;
      f.objectVarA[slot] = 1;
    }
  }
  if (f.frame == 1 && f.moveVar0 == 30) return f.RemoveObject(static_cast<int16_t>(slot));
  o.vx -= 0.002;
  if (AdvanceObject(o, t)) o.frame = 0;
}

// They freeze while the abductor throws (moveVar2 1) and resume after it;
// each time they get a hit.
void DrifterObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  if (FirstTickOf(o, 0)) {
    o.vy = 0.5;
    o.vx = 2.5;
  }
  if (f.moveVar2 == 1 && f.objectVarC[slot] == 0) {
    o.hitsRemaining = 1;
    f.objectVarA[slot] = static_cast<int32_t>(o.vx * 100);
    f.objectVarB[slot] = static_cast<int32_t>(o.vy * 100);
    f.objectVarC[slot] = 1;
    o.vx = o.vy = 0;
  }
  if (f.moveVar2 == 0 && f.objectVarC[slot] == 1) {
    o.hitsRemaining = 1;
    o.vx = f.objectVarA[slot] * 0.01;
    o.vy = f.objectVarB[slot] * 0.01;
    f.objectVarC[slot] = 2;
  }
  if (f.frame > 1) return f.RemoveObject(static_cast<int16_t>(slot));
  if (f.moveVar2 != 1) o.vy -= 0.01;  // curving upward
  if (AdvanceObject(o, t)) f.RemoveObject(static_cast<int16_t>(slot));
}

// Throws the held opponent down in its frame 2 and leaves the fighter a
// landing place. It talks to 315 through the move's scratch values, so it
// writes them only while the fighter is in 315: a fighter hit out of it
// keeps the next move's values as they are.
void AbductorObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  CharacterBase* opp = f.Opponent();
  const bool talks = f.moveNumber == WM::Finish;
  if (FirstTickOf(o, 0)) {
    o.vy = 0.5;
    o.vx = 2.5;
  }
  if (FirstTickOf(o, 2)) {
    o.hitsRemaining = 1;
    f.objectVarA[slot] = static_cast<int32_t>(o.vx * 100);
    f.objectVarB[slot] = static_cast<int32_t>(o.vy * 100);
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
  if ((o.frame == 2 || o.frame == 3) && talks) --f.moveVar0;  // the move's count waits
  if (o.frame == 2 && f.objectVarC[slot] == 0 && opp->y == 0) {
    f.objectVarC[slot] = 1;
    f.DealDamage(5900, 500);
    f.soundRequest = 22;
  }
  if (opp->moveNumber == M::Down) opp->frameTimer = 0;
  if (FirstTickOf(o, 4)) {
    o.vx = f.objectVarA[slot] * 0.01;
    o.vy = f.objectVarB[slot] * 0.01;
  }
  if (o.frame == 4 && static_cast<uint16_t>(o.frameTimer) == fs::DurationMinus(t, 12) &&
      f.game != nullptr) {
    f.game->FlashWhite(9, 3, 12);
  }
  if (o.frame != 2) o.vy -= 0.01;
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  if (changed && talks && o.frame == 2) f.moveVar2 = 1;  // the drifters freeze
  if (changed && talks && o.frame == 4) f.moveVar2 = 0;  // and resume
  if (!end) return;
  f.RemoveObject(static_cast<int16_t>(slot));
  if (talks) {
    f.moveVar1 = static_cast<int32_t>(o.x);
    f.moveVar2 = static_cast<int32_t>(o.y - 130);
  }
}

void ScenePropObject(CommonFighter& f, int slot, MoveTick& t) {
  CharacterObject& o = f.objects[slot];
  if (InScene(f.moveNumber)) {
    if (f.frame == 28) {
      o.frame = 2;
    } else if (o.frame == 2) {
      o.frame = 1;
    }
  } else if (o.frame < 4) {
    o.frame = 4;
    o.frameTimer = 0;
  }
  if (AdvanceObjectKeeping(o, t)) f.RemoveObject(static_cast<int16_t>(slot));
}

// Frames 0-6 the fall and the miss, 7-14 the capture scene (7 waiting, 8,
// 11 and 14 the strikes), 15-17, 18-20 and 21-23 the heavy endings.
void CaptureDropObject(CommonFighter& f, int slot, MoveTick& t, SceneLink& scene) {
  CharacterObject& o = f.objects[slot];
  CharacterBase* opp = f.Opponent();
  const uint16_t m = f.moveNumber;
  const bool inScene = InScene(m);
  if (!inScene) scene.state = CaptureState::Idle;
  // The held opponent's pose follows the drop, only in the scene: a drop
  // whose owner was hit out of it plays on and must not pin whatever the
  // opponent does meanwhile.
  if (inScene) {
    switch (o.frame) {
      case 9: opp->frame = 1; break;
      case 10: opp->frame = 2; break;
      case 12: opp->frame = 3; break;
      case 13: opp->frame = 4; break;
      default: break;
    }
  }
  if (FirstTickOf(o, 0)) {
    o.hitsRemaining = 1;
    o.vy = 1.5;
    f.voiceRequest = 5;
  }
  if (o.frame == 0) {
    o.vy += 0.035;
    if (o.attackResult == AttackResult::Hit && opp->life > 0) {
      o.layer = 0;
      scene.state = CaptureState::Caught;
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
  if (inScene) {
    if (FirstTickOf(o, 1)) {
      o.x = 420;
      o.frame = 7;
      o.frameTimer = 0;
      o.facing = f.facing;
    }
    if ((o.frame == 7 || o.frame == 10 || o.frame == 13) && scene.signal == 1) {
      ++o.frame;
      o.frameTimer = 0;
      return;
    }
    // The draw, the outcome and the light fade's end come at set timer
    // values of the three strikes (8, 11, 14); the last strike's are later.
    const int strike = o.frame == 8 ? 0 : o.frame == 11 ? 1 : o.frame == 14 ? 2 : -1;
    const int timer = o.frameTimer;
    const int late = strike == 2 ? 450 : 0;
    if (strike >= 0 && scene.signal == 1) {  // the tick after the runner's arrival
      o.hitstop = 30;
      opp->hitstop = 30;
      scene.signal = 0;
      if (strike == 2) f.voiceRequest = 9;
    }
    if (strike >= 0 && timer == 210 + late) {
      if (f.Random(0, 9) < 5) {
        f.voiceRequest = 6;
        scene.state = CaptureState::Light;
        ++o.frameTimer;
        return;
      }
      f.voiceRequest = 7;
      scene.state = CaptureState::Heavy;
    }
    if (strike >= 0 && timer == 330 + late) {
      if (scene.state == CaptureState::Heavy) {
        static constexpr int32_t kDamage[3] = {1800, 3500, 6500};
        t.spawn.sound = 22;
        f.EffectAt(t, 0, fs::Trunc(opp->x), -80, DrawMode::Additive, 1);
        scene.state = CaptureState::Finished;
        o.layer = 1;
        opp->moveNumber = M::HeavyAirHit;
        opp->ResetMoveState();
        opp->hitVy = -13.0;
        opp->hitVx = 0;
        f.DealDamage(kDamage[strike], 50);
        o.frame = static_cast<int16_t>(15 + 3 * strike);
        o.frameTimer = 0;
        f.moveVar1 = 11;
      }
      // A light outcome lets go in the scene's last pass.
      if (scene.state == CaptureState::Light &&
          (m == WM::CaptureScene1 || (m == WM::CaptureScene2 && f.moveVar0 == 1) ||
           (m == WM::CaptureScene3 && f.moveVar0 == 2))) {
        o.drawMode = DrawMode::Average;
        opp->moveNumber = M::AirHit;
        opp->ResetMoveState();
        opp->hitVy = -2.0;
        opp->hitVx = 0;
      }
    }
    if (strike >= 0 && timer == 345 + late && o.drawMode == DrawMode::Average) {
      return f.RemoveObject(static_cast<int16_t>(slot));
    }
    if (m != WM::CaptureScene1 && fs::FirstTickOf(f, 28)) {
      f.voiceRequest = 8;
      o.frameTimer = 0;
      ++o.frame;
    }
  }
  // The step: a heavy ending fades 15 ticks before its frame ends and
  // finishes the scene at its end; a miss fades at frame 6 and goes at 7.
  ++o.frameTimer;
  if (o.frame == 17 || o.frame == 20 || o.frame == 23) {
    const uint16_t timer = static_cast<uint16_t>(o.frameTimer);
    if (timer == fs::DurationMinus(t, 15)) o.drawMode = DrawMode::Average;
    // At its end: a frame of no duration ends on its first tick too.
    if (timer >= t.duration) {
      f.RemoveObject(static_cast<int16_t>(slot));
      scene.state = CaptureState::Finished;
    }
    return;
  }
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  if (o.frame == 6) o.drawMode = DrawMode::Average;
  if (o.frame == 7 || static_cast<uint16_t>(o.frame) >= t.frameCount) f.RemoveObject(static_cast<int16_t>(slot));
}

void RunnerObject(CommonFighter& f, int slot, MoveTick& t, SceneLink& scene) {
  CharacterObject& o = f.objects[slot];
  if (FirstTickOf(o, 0)) o.SetVelocityFromAngle(0, 3.6);
  if (o.x > 370) {  // at the held opponent
    t.spawn.sound = 2;
    f.EffectAt(t, 0, fs::Trunc(f.x) + f.facing * 20, fs::Trunc(o.y), DrawMode::Additive, 1);
    f.RemoveObject(static_cast<int16_t>(slot));
    scene.signal = 1;
    return;
  }
  bool changed = false;
  const bool end = AdvanceObjectKeeping(o, t, &changed);
  if ((changed && o.frame == 1) || end) o.frame = 0;  // it shows f.frame 0 only
}

}  // namespace

bool woldane::SceneMove(CommonFighter& f, MoveTick& t, SceneLink& scene) {
  switch (f.moveNumber) {
    case WM::Charge1:
    case WM::Charge2:
    case WM::Charge3:
      ChargeMove(f, t);
      return true;
    case WM::Capture1:
    case WM::Capture2:
    case WM::Capture3:
      CaptureMove(f, t, scene);
      return true;
    case WM::CaptureScene1:
    case WM::CaptureScene2:
    case WM::CaptureScene3:
      CaptureSceneMove(f, t, scene);
      return true;
    case WM::Leap:
      LeapMove(f, t, scene);
      return true;
    case WM::Finish:
      FinishMove(f, t, scene);
      return true;
    default:
      return false;
  }
}

bool woldane::SceneObject(CommonFighter& f, int slot, MoveTick& t, SceneLink& scene) {
  CharacterObject& o = f.objects[slot];
  const int16_t k = o.moveNumber;
  switch (k) {
    case WO::Drifter1:
    case WO::Drifter1 + 1:
    case WO::Drifter1 + 2:
    case WO::Drifter1 + 3:
    case WO::Drifter5:
      DrifterObject(f, slot, t);
      return true;
    case WO::Backdrop:  // until the finish's frame 1
      if (f.frame == 1) {
        f.RemoveObject(static_cast<int16_t>(slot));
      } else if (AdvanceObject(o, t)) {
        o.frame = 0;
      }
      return true;
    case WO::Abductor:
      AbductorObject(f, slot, t);
      return true;
    case WO::SceneProp:
      ScenePropObject(f, slot, t);
      return true;
    case WO::CaptureDrop:
      CaptureDropObject(f, slot, t, scene);
      return true;
    case WO::Runner1:
    case WO::Runner2:
    case WO::Runner3:
      RunnerObject(f, slot, t, scene);
      return true;
    default:
      break;
  }
  if (k >= WO::Stampede1 && k <= WO::Stampede6) {
    StampedeObject(f, slot, t);
    return true;
  }
  if (k >= WO::Riser1 && k <= WO::Riser6) {
    RiserObject(f, slot, t);
    return true;
  }
  return false;
}
