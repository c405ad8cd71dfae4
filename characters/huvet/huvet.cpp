#include "characters/huvet/huvet.h"

#include "core/state_hash.h"

namespace M = MoveNumber;
namespace MC = MomentumClear;

namespace {

// The ground dash keeps its entry speed through frames 0-3, runs at 1.2
// from frame 4 and loops its last three frames; it stops after 80 ticks with
// forward held, else from the 60th.
constexpr RunDash Dash() {
  RunDash d;
  d.stopsAtStart = false;
  d.speed = 1.2;
  d.speedFrom = 4;
  d.speedBelow = 0xFFFF;
  d.wrapAt = 0xFFFF;
  d.endBack = 3;
  d.endEndsTick = true;
  d.heldLimit = 80;
  d.releasedLimit = 60;
  d.stopBelow = 0xFFFF;
  return d;
}

// The back dash slides from -3.1, 0.04 slower a tick, looping its frames.
constexpr SlideDash BackDash() {
  SlideDash s;
  s.fastLoop = false;
  s.endFrame = 0;
  return s;
}

}  // namespace

HuvetCharacter::HuvetCharacter(CharacterBase** opponentSlot, GameSystem* game,
                               GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                               int8_t playerIndex)
    : RosterFighter(RosterClass::Huvet, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  LowJumpPreset(p);
  p.walkSpeed[0] = 0.6;
  p.walkSpeed[1] = -0.6;
  // The skeleton's clears, and every tick of the air jumps and of Down.
  p.momentumClears = MC::Skeleton | MC::AirJump | MC::DownEveryTick;
  p.dash = Dash();
  p.backDash = BackDash();
  // Level at 1.3, looping to frame 0.
  p.airDash[0] = LevelAirDash(false, 1.3, true);
  p.airDash[1] = LevelAirDash(true, 1.3, true);
}

void HuvetCharacter::ResetForMatch() {
  chargeGauge = 0;
  RosterFighter::ResetForMatch();
}

void HuvetCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(chargeGauge);
}

std::unique_ptr<CharacterBase> HuvetCharacter::CreateFresh() const {
  return std::make_unique<HuvetCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                          soundDevice, playerIndex);
}

void HuvetCharacter::DrawHudExtra() {
  // Full: the full picture alone. Charging: the bar, then its fill.
  if (chargeGauge >= kGaugeFull) {
    DrawGaugePiece(44);
  } else if (chargeGauge > 0) {
    DrawGaugePiece(45);
    DrawGaugePiece(46, chargeGauge, kGaugeFull);
  }
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode HuvetCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {{200, 209}, {220, 221}, {230, 235}, {250, 250}, {254, 262}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool HuvetCharacter::ClassMove(MoveTick& t) {
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t)) return true;
  NoCaseMove(t);
  return true;
}
