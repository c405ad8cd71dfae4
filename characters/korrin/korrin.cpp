#include "characters/korrin/korrin.h"

#include "core/state_hash.h"

KorrinCharacter::KorrinCharacter(CharacterBase** opponentSlot, GameSystem* game,
                                 GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                                 int8_t playerIndex)
    : RosterCharacter(RosterClass::Korrin, opponentSlot, game, graphics, input, sound,
                      playerIndex) {
  altSequenceTable = new SequenceEntry[kMoveTableSize];
  altPatternTable = new PatternEntry[kMoveTableSize];
  // The base allocates its tables once, in its constructor: remembering them
  // now means a switch back can never install null tables.
  primarySequenceTable = sequenceTable;
  primaryPatternTable = patternTable;
  altTablesActive = 0;
}

KorrinCharacter::~KorrinCharacter() {
  // The base part frees the tables it allocated, so they must be current.
  UsePatternSet(0);
  delete[] altSequenceTable;
  delete[] altPatternTable;
}

std::unique_ptr<CharacterBase> KorrinCharacter::CreateFresh() const {
  return std::make_unique<KorrinCharacter>(opponentSlot, game, graphicsDevice, inputDevice,
                                           soundDevice, playerIndex);
}

void KorrinCharacter::UsePatternSet(int8_t alt) {
  SequenceEntry* sequences;
  PatternEntry* patterns;
  if (alt == 1 && altTablesActive == 0) {
    sequences = altSequenceTable;
    patterns = altPatternTable;
  } else if (alt == 0 && altTablesActive == 1) {
    sequences = primarySequenceTable;
    patterns = primaryPatternTable;
  } else {
    return;
  }
  sequenceTable = sequences;
  for (CharacterObject& object : objects) object.sequenceTable = sequences;
  patternTable = patterns;
  altTablesActive = alt == 1 ? 1 : 0;
}

void KorrinCharacter::LoadAltPatterns() {
  // A missing file leaves the second set empty; its frames then read as the
  // empty frame.
  LoadPatternFile(kAltPatternPath, altSequenceTable, altPatternTable);
}

void KorrinCharacter::PrepareForMatch() {
  LoadAltPatterns();
  RosterCharacter::PrepareForMatch();
  primarySequenceTable = sequenceTable;
  primaryPatternTable = patternTable;
}

void KorrinCharacter::ResetForMatch() {
  UsePatternSet(0);
  RosterCharacter::ResetForMatch();
}

void KorrinCharacter::HashClassState(StateHash& hash) const {
  RosterCharacter::HashClassState(hash);
  hash.Add(altTablesActive);
}
