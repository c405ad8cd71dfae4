// woldane's supers: the stampede charge (300..302), the capture (303..305)
// and its scene (306..308), the leap (314) into the finish (315), and the
// pillar chain (316).
#include "characters/woldane/woldane.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::Stepped;

namespace {

// Stampede objects sent (S) and passes of frames 5-6 (R + 1) by level.
constexpr int kStampedeSent[4] = {0, 7, 17, 35};
constexpr int kChargeRepeats[4] = {0, 10, 20, 35};

// The runner of each pass of the capture scene.
constexpr int16_t kRunners[3] = {WO::Runner2, WO::Runner3, WO::Runner1};

}  // namespace

bool WoldaneCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case WM::Charge1:
    case WM::Charge2:
    case WM::Charge3:
      ChargeMove(t);
      return true;
    case WM::Capture1:
    case WM::Capture2:
    case WM::Capture3:
      CaptureMove(t);
      return true;
    case WM::CaptureScene1:
    case WM::CaptureScene2:
    case WM::CaptureScene3:
      CaptureSceneMove(t);
      return true;
    case WM::Leap:
      LeapMove(t);
      return true;
    case WM::Finish:
      FinishMove(t);
      return true;
    case WM::Pillar:
      PillarMove(t);
      return true;
    default:
      return false;
  }
}

// The opponent stands still for 120 ticks, the level's meter is paid, and
// effect 9 flashes at (dx, dy); the record's other fields as the move set them.
void WoldaneCharacter::SuperFlashAt(MoveTick& t, int level, int dx, int dy) {
  opponentFreeze = 120;
  superMeter = static_cast<int16_t>(superMeter - 1000 * level);
  SuperFlash(176, 3);
  t.spawn.sound = 5;
  EffectOff(t, 9, dx, dy, DrawMode::Additive, 1);
  if (level == 3) soundRequest = 37;
}

void WoldaneCharacter::ChargeMove(MoveTick& t) {
  const int level = moveNumber - WM::Charge1 + 1;
  drawMode = DrawMode::Plain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 3)) {
    StopMotion();
    SuperFlashAt(t, level, -14, -50);
  }
  if (frame >= 3) {
    if (level == 3 && game != nullptr) game->DimStage(15);
    SetCameraBiasY(50, 3);
  }
  if (fs::FirstTickOf(*this, 5) && moveVar1 < kStampedeSent[level]) {
    // Each from 8 pixels further behind, with two draws of spread.
    const int r1 = Random(0, 20);
    const int r2 = Random(0, 4);
    t.spawn.moveNumber = static_cast<int16_t>(WO::Stampede1 + moveVar0);
    t.spawn.id = 1;
    t.spawn.x = fs::Trunc(x) - (r1 + 8 * moveVar1 + 340) * facing;
    t.spawn.y = 4 - r2;
    t.spawn.drawShadow = 1;
    t.spawn.facing = facing;
    t.spawn.drawMode = DrawMode::Plain;
    t.spawn.layer = 1;
    if (++moveVar0 > 5) moveVar0 = 0;
    SpawnObject(&t.spawn);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 7 && moveVar1 < kChargeRepeats[level]) {
    frame = 5;
    ++moveVar1;
  }
  if (frame >= t.frameCount) ExitStand();
}

void WoldaneCharacter::CaptureMove(MoveTick& t) {
  const int level = moveNumber - WM::Capture1 + 1;
  drawMode = DrawMode::Plain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) vx = vy = ay = 0;
  if (fs::FirstTickOf(*this, 7)) {
    t.spawn.id = 1;
    SuperFlashAt(t, level, 0, -40);
    SetCameraBiasY(50, 45);
  }
  if (level == 3 && frame >= 7 && game != nullptr) game->DimStage(15);
  if (fs::FirstTickOf(*this, 8)) {
    t.spawn.drawShadow = 1;
    ObjectAt(t, WO::CaptureDrop, fs::Trunc(Opponent()->x), -480, facing, DrawMode::Plain, 1);
  }
  if (frame >= 8 && captureState == CaptureState::Caught) {
    if (game != nullptr) game->FlashWhite(9, 80, 9);
    StartMove(static_cast<uint16_t>(WM::CaptureScene1 + level - 1));
    return;
  }
  // The drop missed.
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// Both fighters at fixed places facing right: the fighter at 230, the held
// opponent at (420, -17).
void WoldaneCharacter::CaptureSceneSetUp(MoveTick& t) {
  (void)t;
  CharacterBase* opp = Opponent();
  captureState = CaptureState::Scene;
  x = 230.0;
  facing = 1;
  opp->moveNumber = 122;
  opp->facing = 1;
  opp->ResetMoveState();
  opp->StopMotion();
  opp->x = 420.0;
  opp->y = -17.0;
}

void WoldaneCharacter::CaptureSceneMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (m == WM::CaptureScene3 && game != nullptr) game->DimStage(15);
  SetCameraBiasY(50, 15);
  if (fs::FirstTickOf(*this, 1)) {
    CaptureSceneSetUp(t);
    if (m != WM::CaptureScene1) {
      t.spawn.id = 1;
      t.spawn.drawShadow = 1;
      ObjectOff(t, WO::SceneProp, 16, 0, DrawMode::Plain, 0);
    }
  }
  if (fs::FirstTickOf(*this, 6)) voiceRequest = 2;
  const int runnerFrame = m == WM::CaptureScene1 ? 10 : 16;
  if (fs::FirstTickOf(*this, runnerFrame)) {
    voiceRequest = 3;
    const int pass = moveVar0 >= 0 && moveVar0 < 3 ? moveVar0 : 0;
    t.spawn.id = 1;
    ObjectAt(t, m == WM::CaptureScene1 ? WO::Runner2 : kRunners[pass], x + 20, -50, facing,
             DrawMode::Plain, 0);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  const bool waiting = captureState == CaptureState::Scene ||
                       captureState == CaptureState::Heavy || moveVar1 > 0;
  if (m == WM::CaptureScene1) {
    // The fighter waits in frames 14-16 while the scene runs.
    if (frame == 17 && waiting) {
      frame = 14;
      --moveVar1;
    }
    if (frame == 17 && captureState == CaptureState::Finished) frame = 21;
  } else {
    // Each pass shows its own three frames (7-9, 10-12, 13-15), then 16.
    if (frame == 10 || frame == 13) frame = 16;
    if (frame == 7 && moveVar0 == 1) frame = 10;
    if (frame == 7 && moveVar0 == 2) frame = 13;
    if (frame == 23 && waiting) {
      frame = 20;
      --moveVar1;
    }
    const bool lastPass = moveVar0 == (m == WM::CaptureScene2 ? 1 : 2);
    if (frame == 30) {  // only the advance from 29 starts the next pass
      frame = 2;
      captureState = CaptureState::Scene;
      ++moveVar0;
    }
    if (frame == 27 && lastPass) frame = 30;
    if (frame == 23 && captureState == CaptureState::Finished) frame = 30;
  }
  if (frame < t.frameCount) return;
  moveNumber = M::Stand;
  captureState = CaptureState::Idle;
  FaceOpponent();
  ResetMoveState();
}

void WoldaneCharacter::LeapMove(MoveTick& t) {
  drawMode = DrawMode::Plain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 1)) {
    StopMotion();
    t.spawn.facing = facing;
    SuperFlashAt(t, 3, -23, -51);
    hitsRemaining = 1;
  }
  if (frame >= 1) {
    if (game != nullptr) game->DimStage(15);
    SetCameraBiasY(50, 3);
  }
  if (frame >= 3 && frame <= 7) {
    vy += ay;
    if (frame == 7 && fs::LandingStrict(*this)) {
      frameTimer = 0;
      frame = 9;
      y = 0;
      StopMotion();
      return;
    }
  }
  const bool hit = attackResult == AttackResult::Hit;
  if (fs::FirstTickOf(*this, 12) && hit && game != nullptr) game->FlashWhite(9, 15, 9);
  if (fs::FirstTickOf(*this, 13) && hit) {
    StartMove(WM::Finish);
    return;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  // A hit at any later frame counts.
  if (frame == 1) attackResult = AttackResult::None;
  if (frame == 3) {
    vx = 2.0;
    vy = -2.0;
    ay = 0.08;
  }
  if (frame >= t.frameCount) ExitStand();
}

// A scene at the middle of the stage; it ends only by landing.
void WoldaneCharacter::FinishMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  hideMarkerTimer = 3;
  if (opp->moveNumber == M::Down) opp->frameTimer = 0;  // it cannot get up
  if (frame < 2) {
    SuperFlash(176, 3);
    SetCameraBiasY(50, 3);
    SetCameraBiasX(50, 3);
  }
  if (fs::FirstTick(*this)) {
    x = 320.0;
    StopMotion();
    t.spawn.screenRelative = 1;
    ObjectAt(t, WO::Backdrop, 0, 0, 1, DrawMode::Plain, 0);
    // The riser stands on the stage, not on the screen as the backdrop.
    t.spawn.screenRelative = 0;
    ObjectAt(t, WO::Riser1, 320, 200, facing, DrawMode::Plain, 1);
    opp->x = 320.0;
    opp->y = -160.0;
    opp->ResetMoveState();
    opp->StopMotion();
    opp->moveNumber = M::AirHit;
  }
  if (frame == 0) {
    ++moveVar0;
    if (moveVar0 % 80 == 0 && moveVar0 >= 80 && moveVar0 <= 400) {
      t.spawn.screenRelative = 0;
      ObjectAt(t, static_cast<int16_t>(WO::Riser1 + moveVar0 / 80), 320, 200, facing,
               DrawMode::Plain, 1);
    }
    // 30 ticks before the frame ends; a frame of 30 ticks or less never gets there.
    const int blackAt = fs::DurationMinus(t, 30);
    if (blackAt > 0 && frameTimer == blackAt) {
      if (game != nullptr) game->FlashBlack(9, 30, 9);
      moveVar0 = 0;
      opp->x = 320.0;
      opp->y = 0.0;
      opp->moveNumber = 121;
      opp->ResetMoveState();
      opp->StopMotion();
    }
  }
  if (frame == 1) {
    ++moveVar0;
    if (moveVar1 > 0) {  // the abductor left the fighter a landing place
      frame = 2;
      frameTimer = 0;
      facing = static_cast<int8_t>(-opp->facing);
      x = moveVar1;
      y = moveVar2;
      vx = -0.9;
      vy = -1.5;
    }
    int16_t k = 0;
    switch (moveVar0) {
      case 150: k = WO::Abductor; break;
      case 174: k = WO::Drifter1; break;
      case 198: k = static_cast<int16_t>(WO::Drifter1 + 1); break;
      case 222: k = static_cast<int16_t>(WO::Drifter1 + 2); break;
      case 246: k = static_cast<int16_t>(WO::Drifter1 + 3); break;
      case 270: k = WO::Drifter5; break;
      default: break;
    }
    if (k != 0) ObjectAt(t, k, x - 240 * facing, -20, facing, DrawMode::Plain, 1);
  }
  if (frame >= 2) {
    vy += 0.035;
    if (fs::LandingStrict(*this)) {
      ResetMoveState();
      StopMotion();
      moveNumber = M::Land;
      y = 0;
      return;
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) fs::LastTwo(*this);
}

void WoldaneCharacter::PillarMove(MoveTick& t) {
  drawMode = DrawMode::Plain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 4) && moveVar0 == 0) {  // the flash comes once
    StopMotion();
    t.spawn.facing = facing;
    SuperFlashAt(t, 3, -14, -50);
    ++moveVar0;
  }
  if (frame >= 4 && game != nullptr) game->DimStage(15);
  SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 9)) {
    t.spawn.id = 1;
    ObjectAt(t, WO::PillarChain, fs::Trunc(x) + 80 * facing, 15, facing, DrawMode::Additive, 1);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 7 && moveVar0 < 6) {
    frame = 4;
    ++moveVar0;
  }
  if (frame >= t.frameCount) ExitStand();
}
