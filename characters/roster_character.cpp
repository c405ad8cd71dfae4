/*
 * Builds a playable fighter from a roster row alone, with no attacks or commands of its own. The
 * constructor copies the row into the base's fields, and the stored class lets a match reset or a
 * fresh copy find the same row again.
 */
#include "characters/roster_character.h"

#include <cstring>

#include "characters/common/cpu_helpers.h"
#include "characters/common/move_select.h"

RosterCharacter::RosterCharacter(RosterClass cls, CharacterBase** opponentSlot, GameSystem* game,
                                 GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                 int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex), rosterClass(cls) {
  const RosterEntry& e = RosterOf(cls);
  std::strncpy(dataName, e.dir, sizeof dataName - 1);
  lastSprite = e.lastSprite;
  winQuoteCount = e.winQuoteCount;
  for (int i = 0; i < kRosterQuoteEntries; ++i) winQuoteOpponents[i] = e.winQuoteOpponents[i];
  SetBodyPoints();
}

// Writes all five points, zeros included, so no older value is left behind.
void RosterCharacter::SetBodyPoints() {
  const RosterEntry& e = RosterOf(rosterClass);
  for (int i = 0; i < 5; ++i) {
    bodyPointX[i] = e.bodyX[i];
    bodyPointY[i] = e.bodyY[i];
  }
}

void RosterCharacter::ResetForMatch() {
  SetBodyPoints();
  CommonFighter::ResetForMatch();
}

// Passes on the class, slot and devices only; no match state is carried over.
std::unique_ptr<CharacterBase> RosterCharacter::CreateFresh() const {
  return std::make_unique<RosterCharacter>(rosterClass, opponentSlot, game, graphicsDevice,
                                           inputDevice, soundDevice, playerIndex);
}

void RosterCharacter::RecognizeCommand() { command = CommandCode::None; }

void RosterCharacter::StartMoveFromInput() { selection::BufferUpkeep(*this); }

// The input is reset before the walk step, so the walk's presses are not wiped.
void RosterCharacter::CpuThink() {
  cpu::ResetInput(*this);
  cpu::WalkStep(*this);
}
