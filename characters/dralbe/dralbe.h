#pragma once
// dralbe: a fighter who fights mostly through objects. A power gauge beside
// the life bar, familiars let out of gates, and a top super whose bolt slows
// the whole game down after a clean hit.
//
// The recognizer and the computer player are free functions of any fighter
// (dralbe_scans.h): huvet runs them unchanged on its own fields.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/dralbe/dralbe_scans.h"
#include "characters/roster_fighter.h"

namespace DralbeMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t ThrowHold = 221;

// Forward burst (quarter circle forward).
constexpr uint16_t BurstA = 250;
constexpr uint16_t BurstB = 251;
constexpr uint16_t BurstBoost = 252;
constexpr uint16_t AirBurstA = 262;
constexpr uint16_t AirBurstB = 263;
constexpr uint16_t AirBurstBoost = 264;
// Rapid strikes (forward, down, down-forward).
constexpr uint16_t StrikesA = 253;
constexpr uint16_t StrikesB = 254;
constexpr uint16_t StrikesBoost = 255;
// Downward cast (back, down-back, down).
constexpr uint16_t AirCast = 256;
constexpr uint16_t AirCastLevelEntry = 257;  // only a level entry of the selection
constexpr uint16_t AirCastBoost = 258;
constexpr uint16_t SkyCastA = 265;
constexpr uint16_t SkyCastB = 266;
constexpr uint16_t SkyCastC = 267;
// Rear cast (quarter circle back).
constexpr uint16_t RearCastA = 259;
constexpr uint16_t RearCastB = 260;
constexpr uint16_t RearCastBoost = 261;
constexpr uint16_t AirRearCastA = 268;
constexpr uint16_t AirRearCastB = 269;
constexpr uint16_t AirRearCastBoost = 270;

constexpr uint16_t TopSuper = 300;
constexpr uint16_t Column1 = 303;
constexpr uint16_t Column2 = 304;
constexpr uint16_t Column3 = 305;
constexpr uint16_t Wave1 = 306;
constexpr uint16_t Wave2 = 307;
constexpr uint16_t Wave3 = 308;
constexpr uint16_t PowerUp = 309;
constexpr uint16_t AirBarrage1 = 312;
constexpr uint16_t AirBarrage2 = 313;
constexpr uint16_t AirBarrage3 = 314;
constexpr uint16_t Barrage1 = 315;
constexpr uint16_t Barrage2 = 316;
constexpr uint16_t Barrage3 = 317;
}  // namespace DralbeMove

namespace DralbeObject {
constexpr int16_t StandCFlash = 400;
constexpr int16_t CloseBurst = 401;
constexpr int16_t DivingShot = 402;
constexpr int16_t HeavyDivingShot = 404;
constexpr int16_t RearGate = 407;
constexpr int16_t AirBurst = 408;
constexpr int16_t FamiliarBlast = 409;
constexpr int16_t Bolt = 410;
constexpr int16_t SlowShard = 411;
constexpr int16_t FirstShard = 412;  // 412..416: five shards, one behaviour
constexpr int16_t LastShard = 416;
constexpr int16_t StrikeAura = 417;
constexpr int16_t SkyStrike = 418;
constexpr int16_t RisingGlow = 419;
constexpr int16_t GroundWave1 = 420;  // 420..422 by level
constexpr int16_t GroundWave3 = 422;
constexpr int16_t PowerAura = 423;
constexpr int16_t BoostedBurst = 427;
constexpr int16_t BoostedAirBurst = 428;
constexpr int16_t ColumnSegment = 429;
constexpr int16_t ColumnBase = 430;
constexpr int16_t ColumnBase2 = 431;
constexpr int16_t WaveEnding = 432;
constexpr int16_t DashingFamiliar = 433;
constexpr int16_t BlastingFamiliar = 434;
constexpr int16_t BarrageShot = 435;
constexpr int16_t BarrageFlash = 436;
constexpr int16_t Walker1 = 437;  // 437..439 by level
constexpr int16_t Walker3 = 439;
}  // namespace DralbeObject

class DralbeCharacter : public RosterFighter {
 public:
  DralbeCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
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

  // The power gauge's full scale.
  static constexpr int32_t kGaugeScale = 4800;

  // 1 while a familiar (433, 434) lives: each sets it on every update, the
  // first to end clears it. The rear casts wait for 0.
  int32_t lingeringObjectActive = 0;
  // Ticks of the power aura left: 3600 from the power-up, 4 less per aura
  // update; the power-up waits for 0.
  int32_t powerGauge = 0;

 private:
  // Position helpers: whole pixels, x offsets along facing.
  double AheadX(double dx) const;
  double AtY(double dy) const;
  // EffectOff with the record facing as the fighter.
  void SpawnEffectAt(MoveTick& t, int16_t type, double dx, double dy, uint8_t mode,
                     uint8_t layer);
  // The boosted specials' payment with effect 33 and sound 11.
  void PayBoostWithEffect(MoveTick& t);

  // Normals (dralbe_normals.cpp).
  bool NormalMove(MoveTick& t);
  void StandCMove(MoveTick& t);
  void DashCMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowHoldMove(MoveTick& t);

  // Specials (dralbe_specials.cpp).
  bool SpecialMove(MoveTick& t);
  // The first tick of most specials: in the air the motion halves under a
  // light gravity, on the ground the fighter stops.
  void SpecialStart(bool air);
  void BurstMove(MoveTick& t);
  void StrikesMove(MoveTick& t);
  void AirCastMove(MoveTick& t);
  void SkyCastMove(MoveTick& t);
  void RearCastMove(MoveTick& t);

  // Supers (dralbe_supers.cpp).
  bool SuperMove(MoveTick& t);
  // The super's flash, freeze and payment when this is its flash tick, and
  // the dark stage while its frames say so.
  void SuperStartAndDim(MoveTick& t);
  void TopSuperMove(MoveTick& t);
  void ColumnMove(MoveTick& t);
  void WaveMove(MoveTick& t);
  void PowerUpMove(MoveTick& t);
  void BarrageMove(MoveTick& t);

  // Objects (dralbe_objects.cpp, dralbe_super_objects.cpp).
  bool SuperObject(int slot, MoveTick& t);
  void FollowerObject(int slot, MoveTick& t);
  void DivingShotObject(int slot, MoveTick& t);
  void SkyStrikeObject(int slot, MoveTick& t);
  void FamiliarObject(int slot, MoveTick& t);
  void ShardObject(int slot, MoveTick& t);
  void BoltObject(int slot, MoveTick& t);
  void SlowShardObject(int slot, MoveTick& t);
  void PowerAuraObject(int slot, MoveTick& t);
  void ColumnPieceObject(int slot, MoveTick& t);
  void WalkerObject(int slot, MoveTick& t);
  // Shards 412..416 at the object's position, with the fighter's facing.
  void Shatter(MoveTick& t, const CharacterObject& o, int32_t id);
};
