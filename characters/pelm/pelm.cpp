/*
 * Sets up the fighter and routes each tick of her moves. The constructor writes the roster
 * constants and then her own values for the skeleton. ClassMove sends the current move number to
 * the steered flight, to a dash helper or, from FirstAttack up, through the normal, special and
 * super handlers in turn, with NoCaseMove for what none of them takes; a false return leaves the
 * number to the skeleton. shotSpeed is reset for each match and joins the state hash.
 */
#include "characters/pelm/pelm.h"

#include <algorithm>

#include "characters/pelm/pelm_scans.h"
#include "characters/roster_fighter.h"
#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;

namespace {

constexpr int16_t kDust[2] = {PelmObject::DashDust, PelmObject::DashDust2};

// pelm's dashes are short flights that end in Fall: the ground ones take
// off 12 ticks into frame 0 and hover, the air ones fly on at once.
constexpr FlightDash kDash = HoverDash(false, kDust[0], kDust[1]);
constexpr FlightDash kBackDash = HoverDash(true, kDust[0], kDust[1]);
// Indexed by moveNumber - M::AirDash, so the forward drift stands first and AirBackDash must
// directly follow AirDash.
constexpr AirDash kAirDash[2] = {DriftAirDash(false, kDust[0], kDust[1]),
                                 DriftAirDash(true, kDust[0], kDust[1])};

}  // namespace

PelmCharacter::PelmCharacter(CharacterBase** opponentSlot, GameSystem* game,
                             GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                             int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex) {
  WriteRosterConstants(*this, RosterClass::Pelm);

  // pelm's values of the skeleton.
  SkeletonParams& p = params;
  p.walkSpeed[1] = -1.3;
  p.walkVoice = 0;
  for (int i = 0; i < 3; ++i) {
    p.jumpTakeoffFrame[i] = 2;
    p.jumpGravityFrame[i] = 2;
    p.jumpLandAfter[i] = 2;
    p.jumpMomentum[i] = JumpMomentum{};
  }
  p.jumpVy = -3.2;
  p.jumpAy = 0.048;
  p.jumpVx[1] = 0.9;
  p.jumpVx[2] = -0.9;
  p.jumpTurn = JumpTurn::Always;
  p.jumpVoice = 1;
  FirstClassForms(p);
  p.downWake = DownWake::CountThenTest;
  // One bit per pose, counted from FirstHeld. The 1ull keeps the shift valid for poses more than
  // 31 past it.
  p.frozenHeldPoses = (1ull << (M::HeldPose103 - M::FirstHeld)) |
                      (1ull << (M::Grabbed - M::FirstHeld)) |
                      (1ull << (M::HeldPose113 - M::FirstHeld));
  p.dropInVx = 0.3;
  p.momentumClears = 0;
  p.dashStopPlain = true;  // her dashes never stop on the ground
}

void PelmCharacter::ResetForMatch() {
  shotSpeed = 0;
  WriteRosterBodyPoints(*this, RosterClass::Pelm);
  CommonFighter::ResetForMatch();
}

void PelmCharacter::HashClassState(StateHash& hash) const {
  CommonFighter::HashClassState(hash);
  // shotSpeed lasts from tick to tick, so without it two runs differing only there would hash
  // alike.
  hash.Add(shotSpeed);
}

std::unique_ptr<CharacterBase> PelmCharacter::CreateFresh() const {
  return std::make_unique<PelmCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                         soundDevice, playerIndex);
}

void PelmCharacter::PreUpdate() {}

void PelmCharacter::RecognizeCommand() { scan::RunScans(*this, pelm::kScans, pelm::kScanCount); }

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode PelmCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 214}, {220, 221}, {250, 251}, {256, 263}, {300, 308}, {315, 318}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool PelmCharacter::ClassMove(MoveTick& t) {
  switch (moveNumber) {
    case M::AirJumpUp:
    case M::AirJumpForward:
    case M::AirJumpBack:
      FlightMove(t);
      return true;
    case M::Dash:
      FlightDashMove(t, kDash);
      return true;
    case M::BackDash:
      FlightDashMove(t, kBackDash);
      return true;
    case M::AirDash:
    case M::AirBackDash:
      AirDashMove(t, kAirDash[moveNumber - M::AirDash]);
      return true;
    default:
      break;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}

// --- the air action: a steered flight that burns the boost gauge ---

void PelmCharacter::FlightMove(MoveTick& t) {
  // moveVar0 marks the kick as given, so a loop back to frame 0 doesn't kick again. A fall is
  // cancelled first: vy 1.5 becomes -2, while a rise of -1.5 becomes -3.5 and is cut to -3 by the
  // clamp.
  if (fs::FirstTick(*this) && moveVar0 == 0) {
    moveVar0 = 1;
    if (vy > 0) vy = 0;
    vy -= 2;
  }
  boostGauge -= 1;
  if (fs::FirstTickOf(*this, 2)) soundRequest = 17;
  vy += 0.03;
  // vx counts forward as positive while the stick is absolute, so facing converts it. Vertically
  // no conversion is needed: stick up takes 0.02 off the 0.03 of gravity and leaves 0.01 a tick.
  vx += inputX * 0.02 * facing;
  vy += inputY * 0.02;
  vy = std::clamp(vy, -3.0, 1.0);
  vx = std::clamp(vx, -1.0, 1.0);
  // The gauge has already been charged for this tick, so a flight that enters it with 1 left ends
  // here and Fall inherits the clamped speeds.
  if (inputY == 1 || boostGauge <= 0) {
    StartMove(M::Fall);
    return;
  }
  fs::StepLoop(*this, t);
  if (fs::Landing(*this) && frame > 2) LandFromAir();
}
