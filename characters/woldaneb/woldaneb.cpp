#include "characters/woldaneb/woldaneb.h"

#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;

namespace {

constexpr HopDash kBackHop = BlendedBackHop();

// Every move up to 199 draws the fighter plain on each tick, except these
// (the dashes and 178 write it themselves; guards keep a dash's blend).
bool DrawsPlain(uint16_t m) {
  if (m == 0 || m >= 200) return false;
  return !(m == M::ResultDropIn || m == M::GetUp || (m >= 150 && m <= 158) ||
           (m >= M::Dash && m <= M::AirBackDash) || m == M::AirBoostCancel ||
           m == M::DashStop);
}

}  // namespace

WoldaneBCharacter::WoldaneBCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                     GraphicsDevice* graphics, InputDevice* input,
                                     SoundDevice* sound, int8_t playerIndex)
    : RosterCharacter(RosterClass::WoldaneB, opponentSlot, game, graphics, input, sound,
                      playerIndex) {
  woldane::FlyingSkeleton(params);
  SkeletonParams& p = params;
  // JumpForward and JumpBack, and AirJumpForward, repeat their last two frames.
  p.jumpEndBack[1] = 2;
  p.jumpEndBack[2] = 2;
  p.airJumpEndBack[1] = 2;
  // Down and GetUp as the first class has them.
  p.getUpEnd = M::Stand;
  p.downWake = DownWake::CountThenTest;
}

void WoldaneBCharacter::ResetForMatch() {
  cinematicState = 0;
  cinematicSignal = 0;
  sharedFacing = 0;
  flightActive = 0;
  RosterCharacter::ResetForMatch();
}

void WoldaneBCharacter::HashClassState(StateHash& hash) const {
  RosterCharacter::HashClassState(hash);
  hash.Add(cinematicState);
  hash.Add(cinematicSignal);
  hash.Add(sharedFacing);
  hash.Add(flightActive);
}

std::unique_ptr<CharacterBase> WoldaneBCharacter::CreateFresh() const {
  return std::make_unique<WoldaneBCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                             soundDevice, playerIndex);
}

// The flight's price, also in hitstop and freezes; the gauge is not clamped
// here and may end a fraction below 0.
void WoldaneBCharacter::PreUpdate() {
  if (flightActive <= 0) return;
  boostGauge -= 1.0;
  if (boostGauge <= 0.0) flightActive = 0;
}

void WoldaneBCharacter::BoostCost(MoveTick& t) {
  PayBoostCost();
  t.spawn.sound = 11;
  EffectOff(t, 33, 0, -50, DrawMode::Additive, 1);
}

// 314 pins the opponent's recovery after its hit, and the finish leaves no
// objects behind when woldaneB is knocked out of it.
woldane::SceneLink WoldaneBCharacter::Scene() {
  return woldane::SceneLink{cinematicState, cinematicSignal, {true, true}};
}

// --- the move state machine ---

bool WoldaneBCharacter::ClassMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (DrawsPlain(m)) drawMode = DrawMode::Plain;
  switch (m) {
    case BM::ClassFall:
      FallMove(t);
      return true;
    case M::BackDash:
      HopDashMove(t, kBackHop);
      return true;
    case M::AirDash:
    case M::AirBackDash:
      // Released, the dash hovers again while the flight lasts.
      if (AirDashMove(t, Skeleton().airDash[m - M::AirDash]) == AirDash::Exit::Released) {
        ReturnToHover();
      }
      return true;
    case BM::Hover:
      HoverMove(t);
      return true;
    case BM::FlyForward:
    case BM::FlyBack:
      FlyMove(t);
      return true;
    default:
      break;
  }
  if (m < M::FirstAttack) return false;
  woldane::SceneLink scene = Scene();
  if (woldane::NormalMove(*this, t, 2.5) || SpecialMove(t) || woldane::SceneMove(*this, t, scene)) {
    return true;
  }
  DefaultMove(t);
  return true;
}

// --- the flight ---

// Out of flight the hover falls: true when it did (nothing more this tick).
bool WoldaneBCharacter::LeaveFlight() {
  if (flightActive > 0) return false;
  ay = 0.035;
  StartMove(M::Fall);
  return true;
}

// Up climbs, down sinks, one pixel a tick; no climbing above 360 px.
void WoldaneBCharacter::SteerVertically() {
  vy = 0;
  if (inputY == -1) vy = -1.0;
  if (y < -360) vy = 0;
  if (inputY == 1) vy = 1.0;
}

void WoldaneBCharacter::HoverMove(MoveTick& t) {
  airDashUsed = 0;
  if (Opponent()->life < 1) flightActive = 0;
  if (fs::FirstTick(*this)) {
    airJumpUsed = 1;
    flightActive = 1;
    vy = -2.5;
    vx = 0;
  }
  if (frame < 7) {  // the rise
    vy += 0.035;
    if (vy > 0) vy = 0;
  }
  FaceOpponent();
  if (frame > 6) {  // the hover
    if (LeaveFlight()) return;
    vx = 0;
    SteerVertically();
    if (inputX == facing) return StartMove(BM::FlyForward);
    if (inputX == -facing) return StartMove(BM::FlyBack);
    if (buttonPressed[3] == 1) flightActive = 0;  // falls next tick
  }
  drawMode = DrawMode::Plain;
  if (fs::Step(*this, t) == fs::Stepped::End) fs::StepBack(*this, 4);
}

void WoldaneBCharacter::FlyMove(MoveTick& t) {
  const bool forward = moveNumber == BM::FlyForward;
  airDashUsed = 0;
  if (Opponent()->life < 1) flightActive = 0;
  // The speed of the first tick stays; the fighter does not turn.
  if (fs::FirstTick(*this)) vx = forward ? 1.5 : -1.5;
  drawMode = DrawMode::Plain;
  if (LeaveFlight()) return;
  SteerVertically();
  if (inputX == 0) {
    StartMove(BM::Hover);
    frame = 7;
    return;
  }
  if (forward && inputX == -facing) return StartMove(BM::FlyBack);
  if (!forward && inputX == facing) return StartMove(BM::FlyForward);
  if (buttonPressed[3] == 1) {
    flightActive = 0;
    if (LeaveFlight()) return;
  }
  if (fs::Step(*this, t) == fs::Stepped::End) fs::LastTwo(*this);
}
