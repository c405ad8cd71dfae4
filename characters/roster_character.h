#pragma once
// A class that has no code of its own yet: its constructor's constants come
// from the roster table and its moves from the shared skeleton. It has no
// attacks and recognises no commands; the computer only walks.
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

  const RosterClass rosterClass;
};
