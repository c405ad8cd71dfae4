#include "characters/woldaneb/woldaneb.h"

#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;

namespace {

constexpr HopDash kBackHop = BlendedBackHop();

// woldane's normals with a slower sweep, and the C attacks jump-cancel on a
// hit.
constexpr woldane::NormalRules kNormalRules{2.5, true};

// Every move up to 199 draws the fighter plain on each tick, except these
// (the dashes and 178 write it themselves; guards keep a dash's blend).
bool DrawsPlain(uint16_t m) {
  if (m == 0 || m >= 200) return false;
  return !(m == M::ResultDropIn || m == M::GetUp || (m >= 150 && m <= 158) ||
           (m >= M::Dash && m <= M::AirBackDash) || m == M::AirBoostCancel ||
           m == M::DashStop);
}

// The boost gauge pays for the flight (PreUpdate); no climbing above 360 px,
// and D in a flying move falls at once.
woldane::FlightRules PaidFlight(WoldaneBCharacter& w) {
  return woldane::FlightRules{w.flightActive, 1, false, -360, true};
}

}  // namespace

static_assert(BM::Hover == woldane::FlightMove::Hover &&
              BM::FlyForward == woldane::FlightMove::FlyForward &&
              BM::FlyBack == woldane::FlightMove::FlyBack);

WoldaneBCharacter::WoldaneBCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                     GraphicsDevice* graphics, InputDevice* input,
                                     SoundDevice* sound, int8_t playerIndex)
    : RosterFighter(RosterClass::WoldaneB, opponentSlot, game, graphics, input, sound,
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
  RosterFighter::ResetForMatch();
}

void WoldaneBCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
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

// 314 pins the opponent's recovery after its hit.
woldane::SceneLink WoldaneBCharacter::Scene() {
  return woldane::SceneLink{cinematicState, cinematicSignal, {true}};
}

// --- the move state machine ---

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode WoldaneBCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {20, 20}, {179, 181}, {200, 210}, {220, 221}, {230, 232}, {250, 259}, {261, 264}, {300, 308},
      {314, 315}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {306, 308}};
  // Ground moves that would hang started in the air.
  static constexpr MoveSpan kGrounded[] = {{303, 305}};
  return OwnMoves(kOwn).Driven(kDriven).Grounded(kGrounded);
}

bool WoldaneBCharacter::ClassMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (DrawsPlain(m)) drawMode = DrawMode::Plain;
  switch (m) {
    case M::Fall:
    case BM::ClassFall:
      // A fall that inherited no gravity (an air attack of a flight that ran
      // dry) comes down from the next tick on.
      FallMove(t);
      if (ay == 0) ay = 0.035;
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
      woldane::HoverMove(*this, t, PaidFlight(*this));
      return true;
    case BM::FlyForward:
    case BM::FlyBack:
      woldane::FlyMove(*this, t, PaidFlight(*this));
      return true;
    default:
      break;
  }
  if (m < M::FirstAttack) return false;
  woldane::SceneLink scene = Scene();
  if (woldane::NormalMove(*this, t, kNormalRules) || SpecialMove(t) ||
      woldane::SceneMove(*this, t, scene)) {
    return true;
  }
  NoCaseMove(t);
  return true;
}
