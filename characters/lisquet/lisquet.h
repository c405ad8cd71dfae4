#pragma once
// lisquet: an air fighter that only a replay names. After a jump has lasted
// a while the held stick turns it into an air jump, a glide, a dive or a
// fall (two such actions a jump), and every jump ends in a slow float; its
// dashes are short hops; its back specials summon objects that crash down
// ahead of it.
//
// It runs gorvane's recognizer and computer opponent (gorvane_input.h)
// unchanged on its own fields; its own selection decides what their codes
// start.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace LisquetMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t Float = 10;  // every jump and air action ends in it
constexpr uint16_t GlideForward = 17;
constexpr uint16_t DiveForward = 18;
constexpr uint16_t GlideBack = 19;
constexpr uint16_t DiveBack = 20;

constexpr uint16_t ForwardSpecial = 250;
constexpr uint16_t AirForwardSpecial = 253;
constexpr uint16_t Rising = 256;
constexpr uint16_t RisingLanding = 259;
constexpr uint16_t SummonNear = 263;
constexpr uint16_t SummonMiddle = 264;
constexpr uint16_t SummonFar = 265;
}  // namespace LisquetMove

namespace LisquetObject {
constexpr int16_t FallingNear = 400;  // impact 50 px ahead
constexpr int16_t FallingMiddle = 401;  // 125 px
constexpr int16_t FallingFar = 402;  // 200 px
constexpr int16_t Impact = 403;
constexpr int16_t ForwardTrail = 404;  // the forward specials' animation behind it
}  // namespace LisquetObject

class LisquetCharacter : public RosterFighter {
 public:
  LisquetCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                   InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  // The held stick starts the next air action (an air jump up to two a
  // jump, a fall, a dive, a glide); true when it started one, which ends
  // the caller's tick.
  bool TryAirSteering();

  // Ticks a jump or air action must have lasted before the stick steers it.
  int32_t airActionDelay = 60;

 private:
  // Movement (lisquet_air.cpp).
  bool AirMove(MoveTick& t);
  void FallStep(MoveTick& t);
  void FloatStep(MoveTick& t);
  // Lands from the fall or the float: no turn to the opponent.
  void LandWithoutTurn();

  // Attacks (lisquet_attacks.cpp).
  bool AttackMove(MoveTick& t);
  void CrouchCMove(MoveTick& t);
  void ForwardSpecialMove(MoveTick& t, bool air);
  void RisingMove(MoveTick& t);
  void RisingLandingMove(MoveTick& t);
  void SummonMove(MoveTick& t);

  // Objects (lisquet_objects.cpp).
  void FallingObject(int slot, MoveTick& t);
};
