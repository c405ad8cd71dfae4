#pragma once
// torvesk: mines hung in the air that burst when touched and set each other
// off, a companion that flies out and lays more on its way back, a rushing
// grab, and the time-stop super whose gauge shows beside the life bar.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace TorveskMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t HopC = 215;  // crouching C while the companion is out
constexpr uint16_t ForwardB = 216;
constexpr uint16_t ThrowHold = 221;

constexpr uint16_t RisingA = 250;
constexpr uint16_t RisingB = 251;
constexpr uint16_t RisingBoost = 252;
constexpr uint16_t MineA = 255;
constexpr uint16_t MineB = 256;
constexpr uint16_t MineC = 257;
constexpr uint16_t AirMineA = 260;
constexpr uint16_t AirMineB = 261;
constexpr uint16_t AirMineC = 262;
constexpr uint16_t SummonA = 267;
constexpr uint16_t SummonB = 268;
constexpr uint16_t SummonBoost = 269;
constexpr uint16_t LeapA = 270;
constexpr uint16_t LeapB = 271;
constexpr uint16_t LeapBoost = 272;
constexpr uint16_t OrderRise = 273;
constexpr uint16_t OrderDive = 274;

constexpr uint16_t Rush1 = 300;
constexpr uint16_t Rush2 = 301;
constexpr uint16_t Rush3 = 302;
constexpr uint16_t RushHold1 = 303;
constexpr uint16_t RushHold2 = 304;
constexpr uint16_t RushHold3 = 305;
constexpr uint16_t MineSuperB = 306;
constexpr uint16_t MineSuperA = 307;
constexpr uint16_t MineSuperC = 308;
constexpr uint16_t AirMineSuperB = 309;
constexpr uint16_t AirMineSuperA = 310;
constexpr uint16_t AirMineSuperC = 311;
constexpr uint16_t TimeStop = 312;
}  // namespace TorveskMove

namespace TorveskObject {
constexpr int16_t FloatingMine = 400;
constexpr int16_t SplittingMine = 401;
constexpr int16_t RearmingMine = 402;
constexpr int16_t DetonatorMine = 403;
constexpr int16_t CrouchFlash = 404;
constexpr int16_t Burst = 405;
constexpr int16_t DriftingMine = 406;
constexpr int16_t RisingMine = 407;
constexpr int16_t SinkingMine = 408;
constexpr int16_t ClimbingMine = 409;
constexpr int16_t SplitFlash = 410;
constexpr int16_t Companion1 = 411;
constexpr int16_t Companion2 = 412;
constexpr int16_t Companion3 = 413;
constexpr int16_t DropFlash = 414;
constexpr int16_t BackSinkingMine = 415;
constexpr int16_t GreatBurst = 416;
constexpr int16_t FreezeKeeper = 417;
constexpr int16_t FirstCutIn = 418;
constexpr int16_t LastCutIn = 446;
constexpr int16_t ShowPiece = 447;
constexpr int16_t ShowPieceEnd = 448;
}  // namespace TorveskObject

class TorveskCharacter : public RosterFighter {
 public:
  TorveskCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                   InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  // The time-stop gauge while freezeGauge is above 0.
  void DrawHudExtra() override;
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  // Lets the opponent go when a hold was left before its last blow.
  void PreUpdate() override;
  // Clears the slot's mark, then the layer's.
  void RemoveObject(int16_t slot) override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  // Marks every live object of the ring strictly within rangeX / rangeY of
  // (x, y); marks already set stay.
  void MarkObjectsNear(int16_t px, int16_t py, int16_t rangeX, int16_t rangeY);

  // 0 no companion out, 1 launched, 2..8 returning (3..8: mines dropped).
  int32_t summonState = 0;
  // 1 while a great burst runs: mines that go off stay.
  int32_t detonationActive = 0;
  // Ticks left of the time-stop freeze (below 0 while 312 still runs).
  int32_t freezeGauge = 0;
  // +1 rise, -1 dive, 0 none: the companion's next order.
  int32_t summonOrder = 0;
  // Per slot: set off since its last update.
  uint8_t objectMarked[kObjectSlots] = {};
  // 1 from a hold's grip (221, 303..305) until its last blow: the opponent
  // cannot be knocked out meanwhile, so leaving the hold early releases it.
  int32_t holdOpen = 0;

 private:
  void MarkOff(int dx, int dy, int16_t rangeX, int16_t rangeY);

  // The holds (221, 303..305): the grip that lifts the opponent in front
  // and keeps it from a knock-out, setting it down at the fighter's x, the
  // step back by its second body point, a blow, and the hop's landing.
  void Grip(int16_t koDelay);
  void SetDown();
  void StepBackFromHeld();
  void Blow(MoveTick& t, int dy, uint8_t sound, int32_t damage, double rate);
  // vy += ay; true when the fighter came down (it is in Land).
  bool HopLanded();
  // The end of a hold's animation: its last two frames repeat until the
  // landing, which only frames from `landingFrame` on test. Data without
  // such a frame would never land: it ends where it ends, falling on in the
  // air or landing on the ground; a hold left before its last blow lets the
  // opponent go (PreUpdate).
  void HoldEnd(const MoveTick& t, int landingFrame);

  // Normals (torvesk_normals.cpp).
  bool NormalMove(MoveTick& t);
  void ForwardBMove(MoveTick& t);
  void HopSlamMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowHoldMove(MoveTick& t);
  void DashAttackMove(MoveTick& t);
  void DashHopKickMove(MoveTick& t);

  // Specials (torvesk_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void RisingMove(MoveTick& t);
  void MineCastMove(MoveTick& t);
  void AirMineCastMove(MoveTick& t);
  void SummonMove(MoveTick& t);
  void OrderMove(MoveTick& t);
  void LeapMove(MoveTick& t);
  // An air cast's frame change: lands, or loops frames 1..N-1.
  void AirCastFrameChange(MoveTick& t);

  // Supers (torvesk_supers.cpp).
  bool SuperMove(MoveTick& t);
  void RushMove(MoveTick& t);
  void RushHoldMove(MoveTick& t);
  void MineSuperMove(MoveTick& t);
  void AirMineSuperMove(MoveTick& t);
  void TimeStopMove(MoveTick& t);

  // Objects (torvesk_objects.cpp, torvesk_timestop.cpp).
  void MineObject(int slot, MoveTick& t);
  void BurstObject(int slot, MoveTick& t);
  void FlashObject(int slot, MoveTick& t);
  void CompanionObject(int slot, MoveTick& t);
  void KeeperObject(int slot, MoveTick& t);
  void CutInObject(int slot, MoveTick& t);
  void ShowPieceObject(int slot, MoveTick& t);
  // Spawns from an object: at its truncated position with its facing.
  void SpawnFromObject(MoveTick& t, int slot, int16_t k);
};
