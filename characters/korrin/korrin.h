#pragma once
// korrin: a second pattern set ("korrin\korrin2.pat") that the moves which
// drop the carried item switch the fighter and all its object slots to.
#include "characters/roster_character.h"

class KorrinCharacter : public RosterCharacter {
 public:
  static constexpr const char* kAltPatternPath = "korrin\\korrin2.pat";

  KorrinCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                  InputDevice* input, SoundDevice* sound, int8_t playerIndex);
  ~KorrinCharacter() override;

  // Reads the second file again at every match, then the base preparation.
  void PrepareForMatch() override;
  // Every match starts in the first set.
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  // 1: the second set becomes current for the fighter and its 60 object
  // slots; 0: the first set again. Any other call changes nothing.
  void UsePatternSet(int8_t alt);
  void LoadAltPatterns();

  uint8_t altTablesActive = 0;
  SequenceEntry* altSequenceTable = nullptr;  // owned, kMoveTableSize entries
  PatternEntry* altPatternTable = nullptr;    // owned, kMoveTableSize entries
  // The base part's tables; it keeps owning them.
  SequenceEntry* primarySequenceTable = nullptr;
  PatternEntry* primaryPatternTable = nullptr;
};
