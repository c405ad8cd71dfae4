#include "characters/pelm/pelm.h"

#include <algorithm>
#include <cstring>

#include "characters/pelm/pelm_scans.h"
#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;

namespace {

constexpr int16_t kBodyX[5] = {-17, 13, 12, 22, 27};
constexpr int16_t kBodyY[5] = {-51, 0, -14, -19, -41};

constexpr int16_t kDust[2] = {PelmObject::DashDust, PelmObject::DashDust2};

// pelm's dashes are short flights that end in Fall: the ground ones take
// off 12 ticks into frame 0 and hover, the air ones fly on at once.
constexpr FlightDash Dash() {
  FlightDash d;
  d.dust[0] = kDust[0];
  d.dust[1] = kDust[1];
  return d;
}
constexpr FlightDash BackDash() {
  FlightDash d = Dash();
  d.direction = -1;
  d.afterimage = 0;
  d.vx = -1.8;
  d.heldLimitNeedsHold = false;
  d.releasedLimit = 19;
  d.holdResetsReleased = true;
  d.fallVx = -0.5;
  return d;
}
constexpr FlightDash kDash = Dash();
constexpr FlightDash kBackDash = BackDash();
constexpr AirDash kAirDash[2] = {DriftAirDash(false, kDust[0], kDust[1]),
                                 DriftAirDash(true, kDust[0], kDust[1])};

}  // namespace

PelmCharacter::PelmCharacter(CharacterBase** opponentSlot, GameSystem* game,
                             GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                             int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex) {
  std::strncpy(dataName, "pelm", sizeof dataName - 1);
  lastSprite = 586;
  SetBodyPoints();
  winQuoteCount = 4;
  winQuoteOpponents[0] = 1;
  winQuoteOpponents[2] = 2;
  winQuoteOpponents[3] = 3;
  winQuoteOpponents[4] = 4;
  winQuoteOpponents[5] = 10;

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
  p.fallStopsMotion = true;
  p.landStopsMotion = true;
  p.getUpEnd = M::Stand;
  p.downWake = DownWake::CountThenTest;
  p.frozenHeldPoses = (1ull << (M::HeldPose103 - M::FirstHeld)) |
                      (1ull << (M::Grabbed - M::FirstHeld)) |
                      (1ull << (M::HeldPose113 - M::FirstHeld));
  p.dropInVx = 0.3;
  p.groundHitCornerAirFactor = 1.0;
  p.airHitCapsUnbounded = false;
  p.airGuardVxEveryTick = true;
  p.airBoostRuns = 8;
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 255;
  p.momentumClears = 0;
  p.dashStopPlain = true;  // her dashes never stop on the ground
}

void PelmCharacter::SetBodyPoints() {
  for (int i = 0; i < 5; ++i) {
    bodyPointX[i] = kBodyX[i];
    bodyPointY[i] = kBodyY[i];
  }
}

void PelmCharacter::ResetForMatch() {
  shotSpeed = 0;
  SetBodyPoints();
  CommonFighter::ResetForMatch();
}

void PelmCharacter::HashClassState(StateHash& hash) const {
  CommonFighter::HashClassState(hash);
  hash.Add(shotSpeed);
}

std::unique_ptr<CharacterBase> PelmCharacter::CreateFresh() const {
  return std::make_unique<PelmCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                         soundDevice, playerIndex);
}

void PelmCharacter::PreUpdate() {}

void PelmCharacter::RecognizeCommand() { scan::RunScans(*this, pelm::kScans, pelm::kScanCount); }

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
  DefaultMove(t);
  return true;
}

// --- the air action: a steered flight that burns the boost gauge ---

void PelmCharacter::FlightMove(MoveTick& t) {
  if (fs::FirstTick(*this) && moveVar0 == 0) {
    moveVar0 = 1;
    if (vy > 0) vy = 0;
    vy -= 2;
  }
  boostGauge -= 1;
  if (fs::FirstTickOf(*this, 2)) soundRequest = 17;
  vy += 0.03;
  vx += inputX * 0.02 * facing;
  vy += inputY * 0.02;
  vy = std::clamp(vy, -3.0, 1.0);
  vx = std::clamp(vx, -1.0, 1.0);
  if (inputY == 1 || boostGauge <= 0) {
    StartMove(M::Fall);
    return;
  }
  fs::StepLoop(*this, t);
  if (fs::Landing(*this) && frame > 2) LandFromAir();
}
