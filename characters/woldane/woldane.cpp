#include "characters/woldane/woldane.h"

#include "characters/woldane/woldane_shared.h"

#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;
namespace WM = WoldaneMove;

namespace {

constexpr HopDash kBackHop = BlendedBackHop();

// The moves that draw the fighter plain again on every tick (a blend left
// by a dash ends there); the default handling does it too.
bool DrawsPlain(uint16_t m) {
  return (m >= 1 && m <= 9) || (m >= 13 && m <= 16) || (m >= 50 && m <= 77) ||
         (m >= 81 && m <= 86) || (m >= 97 && m <= 99) || (m >= 167 && m <= 170);
}

}  // namespace

WoldaneCharacter::WoldaneCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input,
                                   SoundDevice* sound, int8_t playerIndex)
    : RosterCharacter(RosterClass::Woldane, opponentSlot, game, graphics, input, sound,
                      playerIndex) {
  woldane::FlyingSkeleton(params);
  params.getUpTurn = GetUpTurn::End;
}

void woldane::FlyingSkeleton(SkeletonParams& p) {
  p.walkLoopFrame[0] = 2;
  for (int i = 0; i < 3; ++i) p.jumpTakeoffFrame[i] = 2;
  p.jumpVy = -3.0;
  p.jumpAy = 0.043;
  p.jumpVx[1] = 1.0;
  p.jumpVx[2] = -1.0;
  p.airJumpVy = -3.0;
  p.airJumpAy = 0.043;
  p.airJumpVx[1] = 1.0;
  p.airJumpVx[2] = -1.0;
  p.defaultClearsDrawMode = true;
  p.dropInVx = 0.6;
  p.blownAwayPoseByDirection = true;
  // 167 keeps the dash momentum; the air jumps clear it.
  p.momentumClears = (MC::Skeleton & ~MC::BoostCancel) | MC::AirJump;
  p.dashStopPlainFrame = 1;
  p.dash = BlendedRunDash();
}

void WoldaneCharacter::ResetForMatch() {
  captureState = 0;
  runnerArrived = 0;
  carrierFacing = 0;
  seekerCaught = 0;
  flightTimer = 0;
  RosterCharacter::ResetForMatch();
}

void WoldaneCharacter::HashClassState(StateHash& hash) const {
  RosterCharacter::HashClassState(hash);
  hash.Add(captureState);
  hash.Add(runnerArrived);
  hash.Add(carrierFacing);
  hash.Add(seekerCaught);
  hash.Add(flightTimer);
}

std::unique_ptr<CharacterBase> WoldaneCharacter::CreateFresh() const {
  return std::make_unique<WoldaneCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

// --- spawn helpers ---

void WoldaneCharacter::BoostCost(MoveTick& t) {
  PayBoostCost();
  t.spawn.sound = 11;
  EffectOff(t, 33, 0, -50, DrawMode::Additive, 1);
}

void WoldaneCharacter::SummonEffect(MoveTick& t, int32_t mirror) {
  t.spawn.mirror = mirror;
  EffectOff(t, 31, 0, 0, DrawMode::Plain, 0);
}

// --- the move state machine ---

bool WoldaneCharacter::ClassMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (DrawsPlain(m)) drawMode = DrawMode::Plain;
  switch (m) {
    case M::BackDash:
      HopDashMove(t, kBackHop);
      return true;
    case M::AirDash:
    case M::AirBackDash:
      // The dashes use up flight time; released, they hover again.
      if (flightTimer > 0) --flightTimer;
      if (AirDashMove(t, Skeleton().airDash[m - M::AirDash]) == AirDash::Exit::Released) {
        ReturnToHover();
      }
      return true;
    case WM::Hover:
      HoverMove(t);
      return true;
    case WM::FlyForward:
    case WM::FlyBack:
      FlyMove(t);
      return true;
    default:
      break;
  }
  if (m < M::FirstAttack) return false;
  if (woldane::NormalMove(*this, t, 3.5) || SpecialMove(t) || SuperMove(t)) return true;
  DefaultMove(t);
  return true;
}

// --- the flight ---

void WoldaneCharacter::FallOutOfFlight() {
  StartMove(M::Fall);
  ay = 0.035;
}

void WoldaneCharacter::HoverMove(MoveTick& t) {
  airDashUsed = 0;
  if (Opponent()->life <= 0) flightTimer = 0;
  if (fs::FirstTick(*this)) {
    airJumpUsed = 1;
    flightTimer = 1000;
    vy = -2.5;
    vx = 0;
  }
  if (frame < 7) {  // the rise
    vy += 0.035;
    if (vy > 0) vy = 0;
  }
  FaceOpponent();
  if (frame >= 7) {  // the hover
    if (--flightTimer < 0) return FallOutOfFlight();
    vx = 0;
    vy = 0;
    if (inputY == 1) vy = 1.0;
    if (inputY == -1) vy = -1.0;
    if (inputX == facing) return StartMove(WM::FlyForward);
    if (inputX == -facing) return StartMove(WM::FlyBack);
    if (buttonPressed[3] == 1) flightTimer = 0;  // falls next tick
  }
  drawMode = DrawMode::Plain;
  if (fs::Step(*this, t) == fs::Stepped::End) fs::StepBack(*this, 4);
}

void WoldaneCharacter::FlyMove(MoveTick& t) {
  const bool forward = moveNumber == WM::FlyForward;
  airDashUsed = 0;
  if (Opponent()->life <= 0) flightTimer = 0;
  // The speed of the first tick stays; the fighter does not turn.
  if (fs::FirstTick(*this)) vx = forward ? 1.5 : -1.5;
  drawMode = DrawMode::Plain;
  if (--flightTimer < 0) return FallOutOfFlight();
  vy = inputY;
  if (inputX == 0) {
    StartMove(WM::Hover);
    frame = 7;
    return;
  }
  if (forward && inputX == -facing) return StartMove(WM::FlyBack);
  if (!forward && inputX == facing) return StartMove(WM::FlyForward);
  if (buttonPressed[3] == 1) flightTimer = 0;
  if (fs::Step(*this, t) == fs::Stepped::End) fs::LastTwo(*this);
}
