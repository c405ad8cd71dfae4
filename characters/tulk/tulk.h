#pragma once
// tulk: fights beside a companion. Button D on the ground summons it; it
// follows behind and above the fighter, strikes on D (neutral, toward, or
// back with an aimed shot), is driven off when tulk is hit, and after it has
// gone a cooldown runs before the next summon. Call attacks send a call
// object instead; the super 309 starts an empowered mode that pays the
// enhanced specials and the forward normals from the same gauge. Dashes are
// hops; the rushes catch into long hit sequences.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace TulkMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t ForwardA = 210;
constexpr uint16_t ForwardB = 211;
constexpr uint16_t ForwardC = 212;
constexpr uint16_t PoweredA = 213;  // the forward normals of the empowered mode
constexpr uint16_t PoweredB = 214;
constexpr uint16_t PoweredC = 215;
constexpr uint16_t ThrowHold = 221;
constexpr uint16_t HopC = 232;  // C out of the dash hop

constexpr uint16_t AirStrike = 250;
constexpr uint16_t PoweredAirStrike = 252;
constexpr uint16_t StrikeLanding = 253;
constexpr uint16_t ChargeA = 254;
constexpr uint16_t ChargeB = 255;
constexpr uint16_t PoweredCharge = 256;
constexpr uint16_t CallA = 257;
constexpr uint16_t CallB = 258;
constexpr uint16_t PoweredCall = 259;
constexpr uint16_t Summon = 260;

constexpr uint16_t Rush1 = 303;
constexpr uint16_t Rush2 = 304;
constexpr uint16_t Rush3 = 305;
constexpr uint16_t RushBeating1 = 306;
constexpr uint16_t RushBeating2 = 307;
constexpr uint16_t RushBeating3 = 308;
constexpr uint16_t Empower = 309;
constexpr uint16_t CompanionSuper1 = 315;
constexpr uint16_t CompanionSuper2 = 316;
constexpr uint16_t CompanionSuper3 = 317;

// Held poses tulk puts the opponent in: the throw's turn, the rushes' hang.
constexpr uint16_t OpponentThrown = 117;
constexpr uint16_t OpponentHung = 108;
}  // namespace TulkMove

namespace TulkObject {
constexpr int16_t Companion = 401;
constexpr int16_t DrivenOff = 402;
constexpr int16_t Leaving = 403;
constexpr int16_t Countdown = 404;
constexpr int16_t NeutralStrike = 405;
constexpr int16_t ForwardStrike = 406;
constexpr int16_t BackStrike = 407;
constexpr int16_t AimedShot = 408;
constexpr int16_t SuperForm = 409;
constexpr int16_t FallingShot1 = 410;
constexpr int16_t Impact1 = 411;
constexpr int16_t Call = 412;
constexpr int16_t LongCall = 413;
constexpr int16_t CallExit = 414;
constexpr int16_t PictureA = 415;  // the forward normals' pictures
constexpr int16_t PictureB = 416;
constexpr int16_t PictureC = 417;
constexpr int16_t StrikePicture = 418;  // 252's
constexpr int16_t Overlay = 419;  // 308's stage overlays
constexpr int16_t Overlay2 = 420;
constexpr int16_t FallingShot2 = 423;
constexpr int16_t Impact2 = 424;
constexpr int16_t FallingShot3 = 425;
constexpr int16_t Impact3 = 426;
constexpr int16_t Empowerer = 427;
}  // namespace TulkObject

class TulkCharacter : public RosterFighter {
 public:
  TulkCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  // The summon gauge, or the cooldown gauge in state 2.
  void DrawHudExtra() override;
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  // Lets the opponent go when a rush sequence was left before its blow.
  void PreUpdate() override;
  void ReleaseLeftHold() override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;
  void NormalRowHook(MoveTick& t, RowStage stage) override;

  // The summon state machine: 0 nothing acting (or the companion follows),
  // 1 the companion or a call object acts, 2 cooldown, 3 empowered mode.
  int32_t summonState = 0;
  // Ticks left of the companion's life, the cooldown or the empowered mode;
  // a cost may take it below 0 until 401 or 404 sets it to 0.
  int32_t summonGauge = 0;
  // 1 from a summon or a call attack until its cooldown or call has ended.
  int32_t summonInUse = 0;

  // Move selection's summon conditions.
  bool SummonFree() const { return summonGauge == 0 && summonState == 0 && summonInUse == 0; }
  bool Empowered() const { return summonState == 3; }
  // The companion is out and idle.
  bool CompanionIdle() const { return summonGauge > 0 && summonState == 0; }

 private:
  // Effect 33 with sound 11 above the fighter and a short trail: the start
  // of an enhanced move.
  void EnhancedStart(MoveTick& t);
  // 252 and 256: 1000 of the summon gauge (not below 0) in the empowered
  // mode, else the boost cost.
  void EnhancedCost();
  // The rush sequences' hold ended without its blow: the opponent leaves its
  // held pose and its hitstop.
  void ReleaseRushHold();

  // Normals (tulk_normals.cpp).
  bool NormalMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowHoldMove(MoveTick& t);

  // Specials (tulk_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void AirStrikeMove(MoveTick& t);
  void StrikeLandingMove(MoveTick& t);
  void ChargeMove(MoveTick& t);
  void CallMove(MoveTick& t);
  void SummonMove(MoveTick& t);

  // Supers (tulk_supers.cpp).
  bool SuperMove(MoveTick& t);
  void RushMove(MoveTick& t);
  void RushBeatingMove(MoveTick& t);
  void EmpowerMove(MoveTick& t);
  void CompanionSuperMove(MoveTick& t);

  // Objects (tulk_objects.cpp).
  // 401, 405..407: driven off into 402 when the fighter is hit or held or
  // the object lost a clash or was hit; true when it was.
  bool DrivenOff(int slot);
  void CompanionObject(int slot, MoveTick& t);
  void DrivenOffObject(int slot, MoveTick& t);
  void LeavingObject(int slot, MoveTick& t);
  void CountdownObject(int slot, MoveTick& t);
  void StrikeObject(int slot, MoveTick& t);
  void AimedShotObject(int slot, MoveTick& t);
  void SuperFormObject(int slot, MoveTick& t);
  void FallingShotObject(int slot, MoveTick& t);
  void ImpactObject(int slot, MoveTick& t);
  void CallObject(int slot, MoveTick& t);
  void CallExitObject(int slot, MoveTick& t);
  void OverlayObject(int slot, MoveTick& t);
  void EmpowererObject(int slot, MoveTick& t);
  // Spawns at (dx, dy) from an object: trunc(x + dx f), trunc(y + dy).
  void SpawnFromObject(MoveTick& t, int slot, int16_t k, double dx, double dy, uint8_t mode,
                       uint8_t layer);
};
