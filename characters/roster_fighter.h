#pragma once
// The base of a class whose constructor's constants (data name, sprite
// count, win quotes, body points) come from its roster row; most classes
// derive from it and override what they add. On its own it plays the shared
// skeleton with the common values, recognises no commands and its computer
// presses nothing: the skeleton's tests use it as their class.
#include "characters/common/fighter_common.h"
#include "characters/roster.h"

// The constants a class's constructor writes from its roster row: dataName,
// lastSprite, the win quotes and the body points. For any class on the layer.
void WriteRosterConstants(CharacterBase& f, RosterClass cls);
// The body points alone: ResetForMatch writes them again.
void WriteRosterBodyPoints(CharacterBase& f, RosterClass cls);

class RosterFighter : public CommonFighter {
 public:
  RosterFighter(RosterClass cls, CharacterBase** opponentSlot, GameSystem* game,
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
