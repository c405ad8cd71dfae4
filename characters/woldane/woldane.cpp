#include "characters/woldane/woldane.h"

#include "characters/woldane/woldane_shared.h"

#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;
namespace WM = WoldaneMove;

static_assert(WM::Hover == woldane::FlightMove::Hover &&
              WM::FlyForward == woldane::FlightMove::FlyForward &&
              WM::FlyBack == woldane::FlightMove::FlyBack);

namespace {

constexpr HopDash kBackHop = BlendedBackHop();

// The sweep slides off at 3.5; no C attack jump-cancels.
constexpr woldane::NormalRules kNormalRules{3.5, false};

// The moves that draw the fighter plain again on every tick (a blend left
// by a dash ends there); the default handling does it too.
bool DrawsPlain(uint16_t m) {
  return (m >= 1 && m <= 9) || (m >= 13 && m <= 16) || (m >= 50 && m <= 77) ||
         (m >= 81 && m <= 86) || (m >= 97 && m <= 99) || (m >= 167 && m <= 170);
}

// Up to 1000 ticks of flight, one spent a tick; D falls on the next.
woldane::FlightRules TimedFlight(WoldaneCharacter& w) {
  return woldane::FlightRules{w.flightTimer, 1000, true, woldane::kNoCeiling, false};
}

}  // namespace

WoldaneCharacter::WoldaneCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Woldane, opponentSlot, game, graphics, input, sound, playerIndex) {
  woldane::FlyingSkeleton(params);
  params.getUpTurn = GetUpTurn::End;
  params.airHitCapsUnbounded = true;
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
  RosterFighter::ResetForMatch();
}

void WoldaneCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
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

void WoldaneCharacter::SummonEffect(MoveTick& t, int32_t mirror) {
  t.spawn.mirror = mirror;
  EffectOff(t, 31, 0, 0, DrawMode::Plain, 0);
}

// --- the move state machine ---

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode WoldaneCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {179, 181}, {200, 210}, {220, 221}, {230, 232}, {250, 259}, {261, 265}, {300, 308},
      {314, 316}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {306, 308}, {315, 315}};
  // Ground moves that would hang started in the air.
  static constexpr MoveSpan kGrounded[] = {{303, 305}};
  return OwnMoves(kOwn).Driven(kDriven).Grounded(kGrounded);
}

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
      woldane::HoverMove(*this, t, TimedFlight(*this));
      return true;
    case WM::FlyForward:
    case WM::FlyBack:
      woldane::FlyMove(*this, t, TimedFlight(*this));
      return true;
    default:
      break;
  }
  if (m < M::FirstAttack) return false;
  if (woldane::NormalMove(*this, t, kNormalRules) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}

// --- the flight ---

namespace {

// Spends a tick of the flight; true when it had run out: the fighter falls.
bool FlightOver(CommonFighter& f, woldane::FlightRules& flight) {
  const bool over = flight.left <= 0;
  if (flight.countsDown) --flight.left;
  if (!over) return false;
  f.StartMove(M::Fall);
  f.ay = 0.035;
  return true;
}

// Up climbs (not above the ceiling), down sinks, one pixel a tick.
void Steer(CommonFighter& f, const woldane::FlightRules& flight) {
  f.vy = 0;
  if (f.inputY == -1 && !(f.y < flight.ceiling)) f.vy = -1.0;
  if (f.inputY == 1) f.vy = 1.0;
}

}  // namespace

void woldane::HoverMove(CommonFighter& f, MoveTick& t, FlightRules flight) {
  f.airDashUsed = 0;
  if (f.Opponent()->life <= 0) flight.left = 0;
  if (fs::FirstTick(f)) {
    f.airJumpUsed = 1;
    flight.left = flight.start;
    f.vy = -2.5;
    f.vx = 0;
  }
  if (f.frame < 7) {  // the rise
    f.vy += 0.035;
    if (f.vy > 0) f.vy = 0;
  }
  f.FaceOpponent();
  if (f.frame >= 7) {  // the hover
    if (FlightOver(f, flight)) return;
    f.vx = 0;
    Steer(f, flight);
    if (f.inputX == f.facing) return f.StartMove(FlightMove::FlyForward);
    if (f.inputX == -f.facing) return f.StartMove(FlightMove::FlyBack);
    if (f.buttonPressed[3] == 1) flight.left = 0;  // falls next tick
  }
  f.drawMode = DrawMode::Plain;
  if (fs::Step(f, t) != fs::Stepped::End) return;
  // Data without a hover frame 7 would rise again for good: the flight
  // ends where its data ends.
  if (t.frameCount <= 7) {
    flight.left = 0;
    FlightOver(f, flight);
    return;
  }
  fs::StepBack(f, 4);
}

void woldane::FlyMove(CommonFighter& f, MoveTick& t, FlightRules flight) {
  const bool forward = f.moveNumber == FlightMove::FlyForward;
  f.airDashUsed = 0;
  if (f.Opponent()->life <= 0) flight.left = 0;
  // The speed of the first tick stays; the fighter does not turn.
  if (fs::FirstTick(f)) f.vx = forward ? 1.5 : -1.5;
  f.drawMode = DrawMode::Plain;
  if (FlightOver(f, flight)) return;
  Steer(f, flight);
  if (f.inputX == 0) {
    f.StartMove(FlightMove::Hover);
    f.frame = 7;
    return;
  }
  if (forward && f.inputX == -f.facing) return f.StartMove(FlightMove::FlyBack);
  if (!forward && f.inputX == f.facing) return f.StartMove(FlightMove::FlyForward);
  if (f.buttonPressed[3] == 1) {
    flight.left = 0;
    if (flight.dropsAtOnce && FlightOver(f, flight)) return;
  }
  if (fs::Step(f, t) == fs::Stepped::End) fs::LastTwo(f);
}
