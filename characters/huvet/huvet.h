#pragma once
// huvet: a fighter built around a charge gauge (0..10000) beside its life
// bar. Button D and the nine specials charge it; a special fires only out
// of a full gauge, at once when it starts on one.
//
// It runs dralbe's recognizer and computer player unchanged on its own
// fields (dralbe_scans.h).
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/dralbe/dralbe_scans.h"
#include "characters/roster_fighter.h"

namespace HuvetMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t ThrowHold = 221;

constexpr uint16_t Charge = 250;
// Quarter circle forward: bursts.
constexpr uint16_t BurstA = 254;
constexpr uint16_t BurstB = 255;
constexpr uint16_t BurstC = 256;
// Quarter circle back: rushing shots.
constexpr uint16_t ShotA = 257;
constexpr uint16_t ShotB = 258;
constexpr uint16_t ShotC = 259;
// Forward, down, down-forward: diving shots from above.
constexpr uint16_t DiveA = 260;
constexpr uint16_t DiveB = 261;
constexpr uint16_t DiveC = 262;
}  // namespace HuvetMove

namespace HuvetObject {
constexpr int16_t Burst = 400;
constexpr int16_t RushingShot = 401;
constexpr int16_t ShotLauncher = 402;
constexpr int16_t ShotBurst = 403;
constexpr int16_t DivingShot = 404;
constexpr int16_t DiveBurst = 405;
}  // namespace HuvetObject

class HuvetCharacter : public RosterFighter {
 public:
  HuvetCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                 InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void DrawHudExtra() override;
  void RecognizeCommand() override { dralbe::RecognizeCommand(*this); }
  void StartMoveFromInput() override;
  void CpuThink() override { dralbe::CpuThink(*this); }
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  static constexpr int32_t kGaugeFull = 10000;

  // The charge gauge: 0 at every match, kept across its rounds.
  int32_t chargeGauge = 0;

 private:
  // Normals (huvet_normals.cpp).
  bool NormalMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowHoldMove(MoveTick& t);

  // The charge and the specials (huvet_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void ChargeMove(MoveTick& t);
};
