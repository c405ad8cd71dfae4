#include "characters/pelm/pelm.h"

#include <algorithm>
#include <cstring>

#include "characters/pelm/pelm_scans.h"
#include "core/game_system.h"
#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
using fs::Stepped;

namespace {

constexpr int16_t kBodyX[5] = {-17, 13, 12, 22, 27};
constexpr int16_t kBodyY[5] = {-51, 0, -14, -19, -41};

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
  // The skeleton's defaults are pelm's; only her voices are her own.
  params.walkVoice = 0;
  params.jumpVoice = 1;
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
      DashMove(t);
      return true;
    case M::BackDash:
      BackDashMove(t);
      return true;
    case M::AirDash:
      AirDashMove(t, false);
      return true;
    case M::AirBackDash:
      AirDashMove(t, true);
      return true;
    case M::DashStop:
      // pelm's dashes never stop on the ground: 178 is a plain pose here.
      DefaultMove(t);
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

// --- dashes: short flights that end in Fall ---

void PelmCharacter::DashDust(MoveTick& t, bool back) {
  struct Spot {
    int16_t object;
    int threshold;
    double dx;  // times facing
    double dy;
  };
  static constexpr Spot kForward[3] = {{PelmObject::DashDust, 10000, -11, -50},
                                       {PelmObject::DashDust2, 20000, -25, -70},
                                       {PelmObject::DashDust, 15000, 6, -80}};
  static constexpr Spot kBack[3] = {{PelmObject::DashDust, 10000, -70, -37},
                                    {PelmObject::DashDust2, 15000, -34, -58},
                                    {PelmObject::DashDust, 20000, 24, -46}};
  // The battle's object generator: dust takes ring slots, so it is logic.
  for (const Spot& s : back ? kBack : kForward) {
    if (ObjectRandom() > s.threshold) SpawnObjectHere(t, s.object, s.dx * facing, s.dy, 0);
  }
}

void PelmCharacter::DashMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StartAfterimage(3);
    vx = vy = ay = 0;
  }
  if (frameTimer == 0 && frame != 0) DashDust(t, false);
  vy += ay;
  ++frameTimer;
  ++moveVar0;
  ++moveVar1;
  if (frame == 0 && frameTimer == 12) {
    SpawnEffectHere(t, 31, 0, 0, facing == -1 ? 1 : 0);
    vx = 1.8;
    vy = -1.3;
    ay = 0.01;
    soundRequest = 17;
  }
  if (fs::Roll(*this, t) == Stepped::End) fs::LastTwo(*this);
  if (inputX == facing && moveVar1 > 119) {
    StartMove(M::Fall);
    vx = 0.5;
    ay = 0.03;
  }
  if (inputX != facing && moveVar0 >= 39) {
    StartMove(M::Fall);
    vx = 0.5;
    ay = 0.03;
  }
}

void PelmCharacter::BackDashMove(MoveTick& t) {
  if (fs::FirstTick(*this)) vx = vy = ay = 0;
  if (frameTimer == 0 && frame != 0) DashDust(t, true);
  vy += ay;
  ++frameTimer;
  ++moveVar0;
  ++moveVar1;
  if (frame == 0 && frameTimer == 12) {
    vx = -1.8;
    vy = -1.3;
    ay = 0.01;
    soundRequest = 17;
    SpawnEffectHere(t, 31, 0, 0, facing == 1 ? 1 : 0);
  }
  if (fs::Roll(*this, t) == Stepped::End) fs::LastTwo(*this);
  if (inputX == -facing) moveVar0 = 0;
  if (moveVar0 == 19 || moveVar1 == 120) {
    StartMove(M::Fall);
    vx = -0.5;
    ay = 0.03;
  }
}

void PelmCharacter::AirDashMove(MoveTick& t, bool back) {
  if (fs::FirstTick(*this) && moveVar2 == 0) {
    vx = back ? -1.8 : 1.8;
    vy = -0.3;
    soundRequest = 17;
    moveVar2 = 1;
  }
  if (frameTimer == 0) DashDust(t, back);
  vy += 0.01;
  ++frameTimer;
  ++moveVar0;
  ++moveVar1;
  if (fs::Roll(*this, t) == Stepped::End) fs::LastTwo(*this);
  const bool held = back ? inputX == -facing : inputX == facing;
  const int heldLimit = back ? 119 : 99;
  const int freeLimit = back ? 40 : 50;
  if ((held && moveVar1 > heldLimit) || (!held && moveVar0 >= freeLimit)) {
    FallKeepingDirection(t, back ? -0.9 : 1.3, 0.03);
  }
}

// --- helpers of the attack code ---

void PelmCharacter::Swing(int meter, uint8_t sound) {
  superMeter = static_cast<int16_t>(superMeter + meter);
  soundRequest = sound;
  hitsRemaining = 1;
}

bool PelmCharacter::JumpCancel(bool needHit) {
  const bool connected = needHit ? attackResult == AttackResult::Hit
                                 : attackResult >= AttackResult::Guarded;
  return connected && JumpFromDash();
}

bool PelmCharacter::AirJumpCancel() {
  if (inputY != -1 || frame == 0 || attackResult < AttackResult::Guarded || airJumpUsed != 0) {
    return false;
  }
  ++airJumpUsed;
  uint16_t m = M::AirJumpUp;
  if (inputX == facing) {
    m = M::AirJumpForward;
  } else if (inputX == -facing) {
    m = M::AirJumpBack;
  }
  moveNumber = m;
  attackResult = AttackResult::None;
  ResetMoveState();
  return true;
}

void PelmCharacter::PayBoostCost() { boostGauge -= boostActive ? 250 : 500; }

void PelmCharacter::Effect(MoveTick& t, int16_t type, double ex, double ey, uint8_t mode,
                           uint8_t layer) {
  t.spawn.moveNumber = type;
  t.spawn.x = ex;
  t.spawn.y = ey;
  t.spawn.drawMode = mode;
  t.spawn.layer = layer;
  if (game != nullptr) game->SpawnEffect(&t.spawn);
}

void PelmCharacter::Object(MoveTick& t, int16_t k, double ox, double oy, int8_t dir, uint8_t mode,
                           uint8_t layer) {
  t.spawn.moveNumber = k;
  t.spawn.x = ox;
  t.spawn.y = oy;
  t.spawn.facing = dir;
  t.spawn.drawMode = mode;
  t.spawn.layer = layer;
  SpawnObject(&t.spawn);
}

void PelmCharacter::SuperStart(MoveTick& t, int cost, double fx, double fy) {
  opponentFreeze = 120;
  superMeter = static_cast<int16_t>(superMeter - cost);
  SuperFlash(176, 3);
  t.spawn.id = 1;
  t.spawn.sound = 5;
  Effect(t, 9, fx, fy, DrawMode::Additive, 1);
}

void PelmCharacter::ExitStand() {
  moveNumber = M::Stand;
  FaceOpponent();
  ResetMoveState();
}

void PelmCharacter::ExitCrouchOrStand() {
  moveNumber = inputY == 1 ? M::Crouch : M::Stand;
  FaceOpponent();
  ResetMoveState();
}

void PelmCharacter::ExitStandUpOrCrouch() {
  moveNumber = inputY == 1 ? M::Crouch : M::StandUp;
  FaceOpponent();
  ResetMoveState();
}

void PelmCharacter::ExitFall() {
  moveNumber = M::Fall;
  ResetMoveState();
}
