#pragma once
// A class that has no code of its own yet: its constructor's constants
// (body points included) come from the roster table and its moves from the
// shared skeleton with the common values. It has no attacks and recognises
// no commands; the computer only walks.
#include "characters/common/fighter_common.h"
#include "characters/roster.h"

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

 private:
  void SetBodyPoints();
};
