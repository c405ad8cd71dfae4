#pragma once
// gorvane: a grappler with reach. Leaping attacks and catches, slowing
// projectiles, falling columns, a shower of bouncing shards, a pulling rush
// and a counter stance, on the shared skeleton with its common values.
//
// The recognizer and the computer opponent are free functions of a
// CharacterBase& (gorvane_input.h): lisquet and frendal run them unchanged.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace GorvaneMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t CrouchC = 206;  // the slide
constexpr uint16_t ThrowCarry = 221;
constexpr uint16_t DashC = 232;  // lunge
constexpr uint16_t DashDownC = 235;  // hop

constexpr uint16_t LeapA = 250;
constexpr uint16_t LeapB = 251;
constexpr uint16_t LeapBoost = 252;
constexpr uint16_t LeapFall = 253;
constexpr uint16_t SlowShot = 254;
constexpr uint16_t FastShot = 255;
constexpr uint16_t EmitterThrow = 256;
constexpr uint16_t AirCatch = 257;
constexpr uint16_t BoostCatch = 258;
constexpr uint16_t BoostCatchSlams = 259;

constexpr uint16_t ColumnSuper1 = 300;
constexpr uint16_t ColumnSuper2 = 301;
constexpr uint16_t ColumnSuper3 = 302;
constexpr uint16_t ShardSuper1 = 303;
constexpr uint16_t ShardSuper2 = 304;
constexpr uint16_t ShardSuper3 = 305;
constexpr uint16_t RushSuper1 = 306;
constexpr uint16_t RushSuper2 = 307;
constexpr uint16_t RushSuper3 = 308;
constexpr uint16_t RushBeating1 = 309;
constexpr uint16_t RushBeating2 = 310;
constexpr uint16_t RushBeating3 = 311;
constexpr uint16_t CounterAttack = 312;
constexpr uint16_t CounterStance = 313;
}  // namespace GorvaneMove

namespace GorvaneObject {
constexpr int16_t Spark = 400;
constexpr int16_t Flare = 401;
constexpr int16_t Flare2 = 402;
constexpr int16_t Column2 = 403;  // two passes
constexpr int16_t ColumnFoot2 = 404;
constexpr int16_t GroundHits2 = 405;
constexpr int16_t SlowShot = 406;
constexpr int16_t FastShot = 407;
constexpr int16_t Eruption = 408;
constexpr int16_t LeapTrail = 409;
constexpr int16_t ShotBurst = 410;
constexpr int16_t Shard = 411;  // and its fragment 412
constexpr int16_t ShardWide = 413;  // 414
constexpr int16_t ShardHigh = 415;  // 416
constexpr int16_t Emitter = 417;
constexpr int16_t RushFlare = 418;
constexpr int16_t Column1 = 419;  // one pass
constexpr int16_t ColumnFoot1 = 421;
constexpr int16_t GroundHits1 = 422;
constexpr int16_t Column3 = 423;  // three passes
constexpr int16_t ColumnFoot3 = 425;
constexpr int16_t GroundHits3 = 426;
}  // namespace GorvaneObject

class GorvaneCharacter : public RosterFighter {
 public:
  GorvaneCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                   InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;
  void NormalRowHook(MoveTick& t, RowStage stage) override;

 private:
  // Normals (gorvane_normals.cpp).
  bool NormalMove(MoveTick& t);
  void SlideMove(MoveTick& t);
  void DashAttackMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowCarryMove(MoveTick& t);

  // Specials (gorvane_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void LeapMove(MoveTick& t);
  void LeapBoostMove(MoveTick& t);
  void LeapFallMove(MoveTick& t);
  void EnterLeapFall();
  void ShotMove(MoveTick& t);
  void AirCatchMove(MoveTick& t);
  void BoostCatchMove(MoveTick& t);
  void BoostCatchSlamsMove(MoveTick& t);

  // Supers (gorvane_supers.cpp).
  bool SuperMove(MoveTick& t);
  void ColumnSuperMove(MoveTick& t);
  void ShardSuperMove(MoveTick& t);
  void RushSuperMove(MoveTick& t);
  void BeatingMove(MoveTick& t);
  void LastBeatingMove(MoveTick& t);
  void CounterStanceMove(MoveTick& t);
  void CounterAttackMove(MoveTick& t);

  // Shared steps of the moves.
  // The catch of a throw or grab: the opponent stops, starts its move anew
  // and cannot recover in the air.
  void TakeHold();
  // The opponent at (dx along facing, y) from the fighter's exact position
  // (y absolute), in held pose `pose` (0: its move unchanged).
  void Carry(double dx, double oy, uint16_t pose);

  // Objects (gorvane_objects.cpp).
  void ProjectileObject(int slot, MoveTick& t);
  void EmitterObject(int slot, MoveTick& t);
  void ColumnObject(int slot, MoveTick& t);
  void ColumnFootObject(int slot, MoveTick& t);
  void GroundHitsObject(int slot, MoveTick& t);
  void ShardObject(int slot, MoveTick& t);
  void FragmentObject(int slot, MoveTick& t);
  // A child of an object: at (trunc ox, oy), the fighter's current facing.
  void Child(MoveTick& t, int16_t k, double ox, double oy, uint8_t mode);
};
