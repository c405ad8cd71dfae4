#include "characters/seldrin/seldrin.h"

#include "core/state_hash.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace MC = MomentumClear;
namespace O = SeldrinObject;

namespace {

// A ground run at 2.2 that stops only in frames 0-3: after 60 ticks, or
// 80 with forward held. At its end the animation steps back 6 frames.
constexpr RunDash Dash() {
  RunDash d;
  d.stopsAtStart = false;
  d.speed = 2.2;
  d.speedFrom = 0;
  d.speedBelow = 0xFFFF;
  d.wrapAt = 0xFFFF;
  d.endBack = 6;
  d.heldLimit = 80;
  d.releasedLimit = 60;
  d.stopBelow = 4;
  return d;
}

// A dip: down first, then climbing, never slower than 0.5; the fall after
// it keeps the dash's speed.
constexpr AirDash SeldrinAirDash(bool back) {
  AirDash a;
  a.direction = back ? -1 : 1;
  a.vx = back ? -1.9 : 1.9;
  a.vy = 1.3;
  a.setsAy = true;
  a.ay = -0.038;
  a.setsAx = true;
  a.ax = back ? 0.015 : -0.015;
  a.tickVx = a.ax;
  a.tickVy = a.ay;
  a.minSpeed = 0.5;
  a.minVy = -1.5;
  a.releasedLimit = back ? 54 : 60;
  a.fallKeepsVx = true;
  return a;
}

}  // namespace

SeldrinCharacter::SeldrinCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Seldrin, opponentSlot, game, graphics, input, sound, playerIndex) {
  SkeletonParams& p = params;
  p.walkSpeed[0] = 0.7;
  p.walkSpeed[1] = -0.7;
  for (int i = 0; i < 3; ++i) p.jumpTakeoffFrame[i] = 3;
  p.jumpAy = 0.038;
  // Forward and back jumps repeat their last two frames until they land.
  p.jumpEndBack[1] = p.jumpEndBack[2] = 2;
  p.airJumpVy = -2.3;
  p.airJumpAy = 0.035;
  p.airJumpEndBack[1] = p.airJumpEndBack[2] = 2;
  p.fallStopsMotion = true;
  p.landEnd = M::Stand;
  p.getUpEnd = M::Stand;
  p.downWakeFrame0Only = false;
  p.dropInVx = 0.6;
  p.airGuardVxEveryTick = true;
  p.airRecoverEndBack = 2;
  p.airBoostSoundFrame = 0;
  p.airBoostEffect4Frame = 255;
  p.momentumClears =
      MC::Default | MC::Walk | MC::Land | MC::Recover | MC::DownEveryTick | MC::AirJump;
  p.dashStopEnd = {M::StandUp, false};
  p.dash = Dash();
  p.airDash[0] = SeldrinAirDash(false);
  p.airDash[1] = SeldrinAirDash(true);
}

void SeldrinCharacter::ResetForMatch() {
  projectileActive = 0;
  RosterFighter::ResetForMatch();
}

void SeldrinCharacter::HashClassState(StateHash& hash) const {
  RosterFighter::HashClassState(hash);
  hash.Add(projectileActive);
}

std::unique_ptr<CharacterBase> SeldrinCharacter::CreateFresh() const {
  return std::make_unique<SeldrinCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

void SeldrinCharacter::RemoveObject(int16_t slot) {
  if (slot >= 0 && slot < kObjectSlots && objectActive[slot]) {
    const CharacterObject& o = objects[slot];
    // A bouncer whose slot is taken (every slot protected) is gone as
    // surely as one that removed itself.
    if (o.moveNumber >= O::BouncerA && o.moveNumber <= O::BouncerBoost) projectileActive = 0;
    // 309 must not wait for an object that no longer exists.
    if (o.moveNumber == O::ThrownUp && o.frame == 0 && moveNumber == SeldrinMove::TopSuper &&
        moveVar1 == 0) {
      moveVar1 = 1;
    }
  }
  RosterFighter::RemoveObject(slot);
}

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode SeldrinCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {{200, 210}, {220, 221}, {230, 235}, {250, 261}, {300, 310}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {310, 310}};
  return OwnMoves(kOwn).Driven(kDriven);
}

bool SeldrinCharacter::ClassMove(MoveTick& t) {
  // The air dashes climb on a negative gravity. A move that leaves them any
  // other way than their end (an air attack, an air just guard) would keep
  // it and rise for ever: it falls as the dash's end lets it fall.
  if (ay < 0 && moveNumber != M::AirDash && moveNumber != M::AirBackDash) {
    ay = params.airDash[0].fallAy;
  }
  if (moveNumber == M::BackDash) {
    BackDashMove(t);
    return true;
  }
  if (moveNumber < M::FirstAttack) return false;
  if (NormalMove(t) || SpecialMove(t) || SuperMove(t)) return true;
  NoCaseMove(t);
  return true;
}

// A ground slide: -2.2 from frame 1, slowing by 0.02 a tick; frames 2 and 3
// play three times.
void SeldrinCharacter::BackDashMove(MoveTick& t) {
  StartAfterimage(3);
  dashMomentum = 0;
  if (fs::FirstTick(*this)) vx = vy = 0;
  if (fs::FirstTickOf(*this, 1)) vx = -2.2;
  vx += 0.02;
  if (vx > 0) vx = 0;
  if (fs::Step(*this, t) == fs::Stepped::Same) return;
  if (frame == 4 && moveVar0 < 2) {
    frame = 2;
    ++moveVar0;
  }
  if (frame < t.frameCount) return;
  FaceOpponent();
  StartMove(M::Stand);
  StopMotion();
}
