#pragma once
// seldrin: thrown bombs that rock on the ground, ground shots that leave
// rising sparks, a bouncer that crosses the visible screen (one at a time),
// and supers with slow floaters, a rain of ground blasts, a rush with a
// companion image and an object thrown up and waited for.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace SeldrinMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t ForwardB = 210;
constexpr uint16_t ThrowFollowUp = 221;

constexpr uint16_t BombA = 250;
constexpr uint16_t BombB = 251;
constexpr uint16_t BombBoost = 252;
constexpr uint16_t ShotA = 253;
constexpr uint16_t ShotB = 254;
constexpr uint16_t ShotBoost = 255;
constexpr uint16_t RisingA = 256;
constexpr uint16_t RisingB = 257;
constexpr uint16_t RisingBoost = 258;
constexpr uint16_t BouncerA = 259;
constexpr uint16_t BouncerB = 260;
constexpr uint16_t BouncerBoost = 261;

constexpr uint16_t Floater1 = 300;
constexpr uint16_t Floater2 = 301;
constexpr uint16_t Floater3 = 302;
constexpr uint16_t Leap1 = 303;
constexpr uint16_t Leap2 = 304;
constexpr uint16_t Leap3 = 305;
constexpr uint16_t Rush1 = 306;
constexpr uint16_t Rush2 = 307;
constexpr uint16_t Rush3 = 308;
constexpr uint16_t TopSuper = 309;
constexpr uint16_t TopFollowUp = 310;
}  // namespace SeldrinMove

namespace SeldrinObject {
constexpr int16_t CSpark = 400;  // standing C's flash
constexpr int16_t AirCSpark = 401;
constexpr int16_t BouncerFlash = 402;
constexpr int16_t BombA = 403;
constexpr int16_t BombB = 404;
constexpr int16_t BombBoost = 405;
constexpr int16_t ShotA = 406;
constexpr int16_t ShotB = 407;
constexpr int16_t ShotBoost = 408;
constexpr int16_t Spark = 409;  // rises from a shot
constexpr int16_t BouncerA = 410;
constexpr int16_t BouncerB = 411;
constexpr int16_t BouncerBoost = 412;
constexpr int16_t FarBFlash = 413;
constexpr int16_t FarBFlash2 = 414;
constexpr int16_t Blast1 = 415;
constexpr int16_t Blast2 = 416;
constexpr int16_t Blast3 = 417;
constexpr int16_t Floater1 = 418;
constexpr int16_t Floater2 = 419;
constexpr int16_t Floater3 = 420;
constexpr int16_t Piece = 421;
constexpr int16_t ThrownUp = 422;
constexpr int16_t Companion = 423;
constexpr int16_t CompanionSpark = 424;
}  // namespace SeldrinObject

class SeldrinCharacter : public RosterFighter {
 public:
  SeldrinCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                   InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  // A live bouncer (410..412) freed here clears projectileActive, and a
  // thrown-up object that had not reported while 309 waits reports 1.
  void RemoveObject(int16_t slot) override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  // 1 from a bouncer's spawn until it is gone: 259..261 wait for it.
  int32_t projectileActive = 0;

 private:
  // Moves of the skeleton's range that are seldrin's own.
  void BackDashMove(MoveTick& t);

  // Normals (seldrin_normals.cpp).
  bool NormalMove(MoveTick& t);
  void StandCMove(MoveTick& t);
  void CrouchCMove(MoveTick& t);
  void AirCMove(MoveTick& t);
  void ForwardBMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowFollowUpMove(MoveTick& t);
  void DashAttackMove(MoveTick& t);
  void DashLeapMove(MoveTick& t);
  void DashSlideMove(MoveTick& t);

  // Specials (seldrin_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void SpecialSetUp(MoveTick& t);
  void BombMove(MoveTick& t);
  void ShotMove(MoveTick& t);
  void RisingMove(MoveTick& t);
  void BouncerMove(MoveTick& t);
  void Dust(MoveTick& t);

  // Supers (seldrin_supers.cpp).
  bool SuperMove(MoveTick& t);
  void FloaterSuperMove(MoveTick& t);
  void LeapSuperMove(MoveTick& t);
  void LeapSpawns(MoveTick& t, int range, bool withBlast);
  void RushSuperMove(MoveTick& t);
  void TopSuperMove(MoveTick& t);
  void TopFollowUpMove(MoveTick& t);

  // Objects (seldrin_objects.cpp, seldrin_super_objects.cpp). Each returns
  // after the object removed itself.
  void Remove(int slot) { RemoveObject(static_cast<int16_t>(slot)); }
  void BombObject(int slot, MoveTick& t);
  void ShotObject(int slot, MoveTick& t);
  void SparkObject(int slot, MoveTick& t);
  void BouncerObject(int slot, MoveTick& t);
  void BlastObject(int slot, MoveTick& t);
  void FloaterObject(int slot, MoveTick& t);
  void PieceObject(int slot, MoveTick& t);
  void ThrownUpObject(int slot, MoveTick& t);
  void CompanionObject(int slot, MoveTick& t);
  void CompanionSparkObject(int slot, MoveTick& t);
  // The frame step of a plain animation that removes itself at its end.
  void PlainObject(int slot, MoveTick& t);
};
