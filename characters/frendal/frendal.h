#pragma once
// frendal: a companion that hovers behind it for the whole match, traps
// that hang above its feet and strike an opponent who jumps close, and
// dashes that are slow hovering flights scattering sparkles. Nine normals,
// three specials, no supers and no heads-up piece of its own.
//
// The recognizer and the computer opponent are gorvane's (gorvane_input.h),
// run on this fighter's own fields; its constants and body points come
// from its roster row.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace FrendalMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t TrapA = 250;  // withdraws the traps still waiting
constexpr uint16_t TrapB = 251;
constexpr uint16_t TrapBoost = 252;
}  // namespace FrendalMove

namespace FrendalObject {
constexpr int16_t Companion = 400;
constexpr int16_t Sparkle = 401;
constexpr int16_t Sparkle2 = 402;
constexpr int16_t Trap = 403;
}  // namespace FrendalObject

class FrendalCharacter : public RosterFighter {
 public:
  FrendalCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                   InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  // The layer's reset, then the companion in slot 0.
  void ResetForMatch() override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  // Where the companion hovers: this far behind the fighter and above its feet.
  static constexpr double kCompanionBehind = 45;
  static constexpr double kCompanionAbove = 100;
  // A trap hangs this far above the fighter's feet and strikes within kTrapReach.
  static constexpr double kTrapHeight = 80;
  static constexpr double kTrapReach = 50;
  static constexpr int16_t kTrapFreeze = 60;

 private:
  void TrapMove(MoveTick& t);
  void CompanionObject(CharacterObject& o, MoveTick& t);
  void TrapObject(int slot, MoveTick& t);
};
