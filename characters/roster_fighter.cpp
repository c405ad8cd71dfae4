/*
 * Copies a class's roster row into a fighter and supplies a base that does so at construction. The
 * two free functions work on any CharacterBase, while RosterFighter adds the match reset, the
 * fresh copy and idle input handling for derived classes to override.
 */
#include "characters/roster_fighter.h"

#include <cstring>

#include "characters/common/cpu_helpers.h"
#include "characters/common/move_select.h"

void WriteRosterConstants(CharacterBase& f, RosterClass cls) {
  const RosterEntry& e = RosterOf(cls);
  std::strncpy(f.dataName, e.dir, sizeof f.dataName - 1);
  f.lastSprite = e.lastSprite;
  f.winQuoteCount = e.winQuoteCount;
  for (int i = 0; i < kRosterQuoteEntries; ++i) f.winQuoteOpponents[i] = e.winQuoteOpponents[i];
  WriteRosterBodyPoints(f, cls);
}

void WriteRosterBodyPoints(CharacterBase& f, RosterClass cls) {
  const RosterEntry& e = RosterOf(cls);
  for (int i = 0; i < 5; ++i) {
    f.bodyPointX[i] = e.bodyX[i];
    f.bodyPointY[i] = e.bodyY[i];
  }
}

RosterFighter::RosterFighter(RosterClass cls, CharacterBase** opponentSlot, GameSystem* game,
                             GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                             int8_t playerIndex)
    : CommonFighter(opponentSlot, game, graphics, input, sound, playerIndex), rosterClass(cls) {
  // Runs after the CommonFighter constructor, so the row's values replace its defaults, and before
  // a derived constructor's body, which can still change them.
  WriteRosterConstants(*this, cls);
}

void RosterFighter::ResetForMatch() {
  WriteRosterBodyPoints(*this, rosterClass);
  CommonFighter::ResetForMatch();
}

// Makes a plain RosterFighter, so a derived class must override this to get its own type back.
std::unique_ptr<CharacterBase> RosterFighter::CreateFresh() const {
  return std::make_unique<RosterFighter>(rosterClass, opponentSlot, game, graphicsDevice,
                                         inputDevice, soundDevice, playerIndex);
}

void RosterFighter::RecognizeCommand() { command = CommandCode::None; }

void RosterFighter::StartMoveFromInput() { selection::BufferUpkeep(*this); }

void RosterFighter::CpuThink() { cpu::ResetInput(*this); }
