#include "characters/gorvane/gorvane.h"

#include "characters/gorvane/gorvane_input.h"

namespace fs = frame_steps;
namespace M = MoveNumber;

// gorvane plays the skeleton with its common values (SkeletonParams'
// defaults); its constants and body points come from its roster row.
GorvaneCharacter::GorvaneCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                   GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                   int8_t playerIndex)
    : RosterFighter(RosterClass::Gorvane, opponentSlot, game, graphics, input, sound,
                    playerIndex) {}

std::unique_ptr<CharacterBase> GorvaneCharacter::CreateFresh() const {
  return std::make_unique<GorvaneCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                            soundDevice, playerIndex);
}

void GorvaneCharacter::RecognizeCommand() { gorvane::RecognizeCommand(*this); }

void GorvaneCharacter::CpuThink() { gorvane::CpuThink(*this); }

// The numbers ClassMove's cases play that the skeleton has no case for.
ClassMoveCode GorvaneCharacter::OwnMoveCode() const {
  static constexpr MoveSpan kOwn[] = {{200, 209}, {220, 221}, {230, 235}, {250, 259}, {300, 313}};
  // Holds, scenes and scripted parts that only their own start drives.
  static constexpr MoveSpan kDriven[] = {{221, 221}, {309, 311}};
  // Ground moves that would hang started in the air.
  static constexpr MoveSpan kGrounded[] = {{303, 305}};
  return OwnMoves(kOwn).Driven(kDriven).Grounded(kGrounded);
}

bool GorvaneCharacter::ClassMove(MoveTick& t) {
  if (moveNumber < M::FirstAttack) return false;
  // Numbers without a case get the skeleton's default handling.
  return NormalMove(t) || SpecialMove(t) || SuperMove(t);
}

// --- shared steps of the moves ---

void GorvaneCharacter::TakeHold() {
  CharacterBase* o = Opponent();
  o->StopMotion();
  o->ResetMoveState();
  o->noAirRecovery = 1;
}

void GorvaneCharacter::Carry(double dx, double oy, uint16_t pose) {
  CharacterBase* o = Opponent();
  if (pose != 0) o->moveNumber = pose;
  o->x = x + dx * facing;
  o->y = oy;
}
