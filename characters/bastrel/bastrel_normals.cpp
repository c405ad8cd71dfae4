// bastrel's normal attacks 200..221. The stock reads into several of them:
// faster frames (201, 204), shorter frames (205), more hits (202, 203, 208)
// and a jump cancel (203).
#include <algorithm>

#include "characters/bastrel/bastrel.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace B = BastrelMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using ReArm = NormalRow::ReArm;
using Exit = NormalRow::Exit;

// The rows of the shared interpreter; the stock rules run around it.
constexpr NormalRow kNormals[] = {
    {.move = B::StandA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect, .armFrame = 2,
     .meter = 5, .sound = 21, .reArmBelow = 2},
    {.move = B::CloseStandB, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 2},
    {.move = B::CrouchA, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect, .armFrame = 1,
     .meter = 5, .sound = 21, .reArmBelow = 2, .exit = Exit::StandOrCrouch},
    {.move = B::CrouchB, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect, .armFrame = 2,
     .meter = 13, .sound = 20, .reArm = ReArm::Always, .exit = Exit::Move,
     .exitMove = M::Crouch, .exitFaces = true},
    {.move = B::CrouchC, .stop = Stop::EveryTick, .cancel = Cancel::JumpOnConnect, .armFrame = 3,
     .meter = 25, .sound = 20, .reArmBelow = 2, .exit = Exit::StandOrCrouch},
    {.move = B::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 5,
     .sound = 21, .reArmBelow = 2, .exit = Exit::Fall},
    // Its hits are the stock's (the row hook).
    {.move = B::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 13,
     .sound = 20, .reArmBelow = 6, .exit = Exit::Fall},
    {.move = B::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .hits = 3, .reArmBelow = 2, .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// 205's frames 1..4 end after 3 ticks while the stock is above these.
constexpr int32_t kCrouchBShortAbove[4] = {0, 1, 3, 5};

}  // namespace

bool BastrelCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case B::FarStandB:
      FarStandBMove(t);
      return true;
    case B::StandC:
      StandCMove(t);
      return true;
    case B::LeapC:
      LeapCMove(t);
      return true;
    case B::Throw:
      ThrowMove(t);
      return true;
    case B::ThrowToss:
      ThrowTossMove(t);
      return true;
    default:
      break;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

// The stock's rules inside the rows: 208's hits; 205's frames 1..4 cut to 3
// ticks by stock and its 15 px steps entering frames 1 and 2; at each frame
// change of 201 and 204 their rewrites (frame 3 becomes 4, then frame 2
// becomes 3 above a stock of 3 or 4), before the end test.
void BastrelCharacter::NormalRowHook(MoveTick& t, RowStage stage) {
  const uint16_t m = moveNumber;
  if (stage == RowStage::Extras) {
    if (m == B::AirB && fs::FirstTickOf(*this, 1)) {
      hitsRemaining = static_cast<int16_t>(stockCount / 2 + 2);
    }
    if (m == B::CrouchB && frame >= 1 && frame <= 4 &&
        stockCount > kCrouchBShortAbove[frame - 1]) {
      t.duration = std::min<uint16_t>(t.duration, 3);
    }
    return;
  }
  if (m == B::CrouchB && (frame == 1 || frame == 2)) x += 15 * facing;
  if (m != B::CloseStandB && m != B::CrouchA) return;
  if (frame == 3) frame = 4;
  if (frame == 2 && stockCount > (m == B::CloseStandB ? 3 : 4)) frame = 3;
}

// The leap: up at 1.5 through frame 5, falling under 0.06 in frames 6..9
// (which repeat) with up to 8 hits, landing into frame 10 with a shake.
void BastrelCharacter::FarStandBMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) StopMotion();
  if (fs::FirstTickOf(*this, 3)) hitsRemaining = 0;
  if (fs::FirstTickOf(*this, 4)) {
    superMeter = static_cast<int16_t>(superMeter + 15);
    soundRequest = 20;
    if (stockCount > 6) hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 5)) hitsRemaining = 8;
  const bool airborneFrames = frame > 5 && frame < 10;
  if (airborneFrames) vy += ay;
  if (fs::LandingStrict(*this)) {
    y = 0;
    frameTimer = 0;
    if (airborneFrames) {
      frame = 10;
      ShakeScreen(3, 0);
      EffectAt(t, 3, fs::Trunc(x) + 30 * facing, fs::Trunc(y), DrawMode::Additive, 0);
      soundRequest = 7;
    }
    vx = 0;
    vy = 0;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 5) {
    vy = -1.5;
    vx = 1.2;
    ay = 0.06;
  }
  if (frame == 10) frame = 6;
  if (frame >= t.frameCount) ExitStand();
}

// Three 40 px steps at the changes to frames 8, 9 and 10, a hop at frame
// 14; the last frame is held until the hop lands.
void BastrelCharacter::StandCMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    StopMotion();
    hitsRemaining = 0;
  }
  if (stockCount > 6 && y == 0 && attackResult >= AttackResult::Guarded && JumpFromDash()) return;
  if (fs::FirstTickOf(*this, 8)) {
    superMeter = static_cast<int16_t>(superMeter + 35);
    soundRequest = 20;
    if (stockCount > 6) hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 10)) hitsRemaining = 1;
  if (HopLanded(13)) return;
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 10) voiceRequest = 3;
  if (frame < 9) attackResult = AttackResult::None;
  if (frame >= 8 && frame <= 10) x += 40 * facing;
  HopFrameChange(t, 14);
}

bool BastrelCharacter::HopLanded(uint16_t after) {
  if (frame <= after) return false;
  vy += ay;
  if (!fs::LandingStrict(*this)) return false;
  ResetMoveState();
  moveNumber = M::Land;
  return true;
}

// An animation that ends before the hop's frame never leaves the ground:
// the move ends there, in Land as its landing would.
void BastrelCharacter::HopFrameChange(const MoveTick& t, uint16_t hopFrame) {
  if (frame >= t.frameCount && frame <= hopFrame) {
    ResetMoveState();
    moveNumber = M::Land;
    return;
  }
  if (frame == hopFrame) {
    vy = -0.7;
    vx = 0.7;
    ay = 0.033;
  }
  if (frame >= t.frameCount) fs::Hold(*this);
}

// The second air attack out of the leap: it keeps the leap's motion and
// lands into frame 10 on the ground.
void BastrelCharacter::LeapCMove(MoveTick& t) {
  vy += ay;
  if (fs::FirstTickOf(*this, 2)) Swing(30, 20, 3);
  if (fs::LandingStrict(*this)) {
    y = 0;
    frameTimer = 0;
    StopMotion();
    frame = 10;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::StandUp);
}

// The layer's catch; the toss starts on the next tick.
void BastrelCharacter::ThrowMove(MoveTick& t) {
  vx = 0;
  vy = 0;
  if (ThrowCatch(B::ThrowToss, M::Grabbed)) {
    // Off the walls, so the toss has room.
    x = std::clamp(x, 40.0, 600.0);
    Opponent()->x = x + 15 * facing;
    EffectOff(t, 0, 37, -22, DrawMode::Additive, 1);
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// The held opponent is drawn in a pixel a frame, then tossed up at frame 4
// with the damage.
void BastrelCharacter::ThrowTossMove(MoveTick& t) {
  CharacterBase& o = *Opponent();
  if (fs::FirstTickOf(*this, 4)) {
    DealDamage(1000, 750.0);
    o.moveNumber = M::AirHitDirect;
    o.ResetMoveState();
    o.StopMotion();
    o.hitVx = 1.0;
    o.hitVy = -2.5;
    o.y = -50;
    o.x = x;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame >= 1 && frame <= 3) o.x -= facing;
  if (frame < t.frameCount) return;
  StartMove(M::Stand);
  FaceOpponent();
}
