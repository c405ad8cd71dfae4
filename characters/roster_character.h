#pragma once
// A class that has no code of its own yet: its constructor's constants
// (body points included) come from the roster table and its moves from the
// shared skeleton with the common values. It has no attacks and recognises
// no commands; the computer only walks.
#include "characters/common/fighter_common.h"
#include "characters/roster.h"

// The constants a class's constructor writes from its roster row: dataName,
// lastSprite, the win quotes and the body points. For any class on the layer.
void WriteRosterConstants(CharacterBase& f, RosterClass cls);
// The body points alone: ResetForMatch writes them again.
void WriteRosterBodyPoints(CharacterBase& f, RosterClass cls);

class RosterCharacter : public CommonFighter {
 public:
  RosterCharacter(RosterClass cls, CharacterBase** opponentSlot, GameSystem* game,
                  GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound,
                  int8_t playerIndex);

  void DrawHudExtra() override {}
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void PreUpdate() override {}
  std::unique_ptr<CharacterBase> CreateFresh() const override;
  // Writes the body points again, then the layer's reset.
  void ResetForMatch() override;

  const RosterClass rosterClass;
};
