#include "characters/rivosh/rivosh.h"

#include "core/state_hash.h"

namespace M = MoveNumber;
namespace MC = MomentumClear;

namespace {

// A ground run at 1.65 from its first tick; its animation restarts at
// frame 0 at the end, and the stop tests run on every tick but the restart's.
constexpr RunDash Dash() {
  RunDash d;
  d.afterimage = 0;
  d.speed = 1.65;
  d.speedFrom = 0;
  d.speedBelow = 0xFFFF;
  d.wrapAt = 0xFFFF;
  d.endBack = 0xFF;  // a step back past frame 0 restarts the run
  d.stopBelow = 0xFFFF;
  return d;
}

// A hop backwards from frame 3 that touches down once into frame 13 and
// ends crouching.
constexpr HopDash BackDash() {
  HopDash h;
  h.afterimage = 3;
  h.afterimageEveryTick = true;
  h.clearsMomentum = true;
  h.takeoffFrame = 3;
  h.vx = -2.0;
  h.vy = -1.5;
  h.ay = 0.04;
  h.gravityFrom = 3;
  h.touchFrom = 4;
  h.touchTarget = 13;
  h.endMove = {M::Crouch, false};
  return h;
}

constexpr HopDash kBackDash = BackDash();

}  // namespace

RivoshCharacter::RivoshCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                 GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                 int8_t playerIndex)
    : RosterFighter(RosterClass::Rivosh, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  p.walkSpeed[0] = 0.7;
  p.walkSpeed[1] = -0.7;
  // Take-off at frames 3, 3, 2; gravity only after frame 3.
  for (uint8_t& g : p.jumpGravityFrame) g = 4;
  p.jumpVy = -3.3;
  p.jumpAy = 0.054;
  p.airJumpVy = -3.2;
  p.airJumpAy = 0.054;
  p.airJumpVx[2] = -0.9;
  // The moves left to the skeleton play as the first class plays them.
  FirstClassForms(p);
  p.downWakeFrame0Only = false;
  p.momentumClears = MC::Default | MC::Walk | MC::DownEveryTick | MC::BoostCancel |
                     MC::JustGuardStand | MC::DashStop | MC::AirJump;
  p.dash = Dash();
  p.airDash[0].releasedLimit = 48;
}

void RivoshCharacter::ResetForMatch() {
  projectileState = 0;
  RosterFighter::ResetForMatch();
}

void RivoshCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(projectileState);
}

std::unique_ptr<CharacterBase> RivoshCharacter::CreateFresh() const {
  return std::make_unique<RivoshCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                           soundDevice, playerIndex);
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode RivoshCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {
      {200, 209}, {211, 211}, {220, 221}, {230, 235}, {250, 273}, {300, 309}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool RivoshCharacter::ClassMove(MoveTick& t) {
  if (moveNumber == M::BackDash) {
    HopDashMove(t, kBackDash);
    return true;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}
