#pragma once
// pembrall: a guard shield, a counter that remembers the opponent's move,
// slow shots, carry grabs and ten supers, on the shared skeleton.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/common/fighter_common.h"

namespace PembrallMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t ThrowFollow = 221;

constexpr uint16_t ShotA = 250;
constexpr uint16_t ShotB = 251;
constexpr uint16_t ShotBoost = 252;
constexpr uint16_t CarryA = 253;
constexpr uint16_t CarryB = 254;
constexpr uint16_t CarryBoost = 255;
constexpr uint16_t Counter = 256;
constexpr uint16_t GuardCounter = 258;
constexpr uint16_t DiveA = 259;
constexpr uint16_t DiveB = 260;
constexpr uint16_t DiveBoost = 261;
constexpr uint16_t DashPunch = 262;
constexpr uint16_t LeapB = 263;
constexpr uint16_t LeapBoost = 264;
constexpr uint16_t AirShotA = 265;
constexpr uint16_t AirShotB = 266;
constexpr uint16_t AirShotC = 267;
constexpr uint16_t CounterThrow = 299;

constexpr uint16_t CarrySuper1 = 300;
constexpr uint16_t CarrySuper2 = 301;
constexpr uint16_t CarrySuper3 = 302;
constexpr uint16_t Barrage1 = 306;
constexpr uint16_t Barrage2 = 307;
constexpr uint16_t Barrage3 = 308;
constexpr uint16_t SuperThrow1 = 309;
constexpr uint16_t SuperThrowHold1 = 310;
constexpr uint16_t SuperThrow2 = 311;
constexpr uint16_t SuperThrowHold2 = 312;
constexpr uint16_t SuperThrow3 = 313;
constexpr uint16_t SuperThrowHold3 = 314;
constexpr uint16_t Drop = 315;
constexpr uint16_t Pin = 316;
}  // namespace PembrallMove

namespace PembrallObject {
constexpr int16_t Shield = 400;
constexpr int16_t Shot = 401;
constexpr int16_t HangMark = 403;
constexpr int16_t DiveMark = 404;
constexpr int16_t SlamBurst = 405;
constexpr int16_t BarrageShot = 406;
constexpr int16_t FigureBurst = 407;
constexpr int16_t FirstFigure = 408;
constexpr int16_t LastFigure = 413;
constexpr int16_t DropMark = 414;
constexpr int16_t StrikeMark = 415;
constexpr int16_t FallingStrike = 416;
constexpr int16_t GroundBurst = 417;
constexpr int16_t SinkingShot = 419;
constexpr int16_t HeavyShot = 420;
constexpr int16_t CounterMark = 421;
}  // namespace PembrallObject

class PembrallCharacter : public CommonFighter {
 public:
  PembrallCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                    InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void DrawHudExtra() override {}
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void PreUpdate() override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;
  bool GuardHook(MoveTick& t) override;

  // No remembered move yet: no move has this number.
  static constexpr int32_t kNothingRemembered = 999;

  // 1 while the guard shield lives (the shield clears it when it leaves).
  int32_t guardObjectActive = 0;
  // Live shots 401, 419, 420; while not 0 the shot specials start nothing.
  int32_t projectileCount = 0;
  // The opponent's move that the counter 256 caught last; kept over rounds.
  int32_t rememberedMove = kNothingRemembered;
  // 1 while a slam or a pin holds the opponent's knock-out off
  // (koDelayTimer 18000); let go once pembrall leaves those moves.
  int32_t knockOutHold = 0;

 private:
  // How high the guard shield sits in front of the guarding fighter.
  static int ShieldHeight(uint16_t move, bool spawning);
  void SetClassFields();
  void MarkGuardAgainstRememberedMove();
  void HoldKnockOut(bool hold);

  // The throws 221 and 299 hold the opponent up on their frames 1 and 2 and
  // throw it off on frame 3.
  struct ThrowOff {
    int32_t damage;
    double hitVx;
    double hitVy;
    bool resetsHeld;  // the held opponent's ResetMoveState on frames 1 and 2
  };
  static constexpr ThrowOff kThrowOff = {1150, -1.5, -1.0, false};
  static constexpr ThrowOff kCounterThrowOff = {150, -0.8, -2.0, true};
  // On entering a frame of such a throw.
  void HeldThrowStep(const ThrowOff& off);

  // Normals (pembrall_normals.cpp).
  bool NormalMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowFollowMove(MoveTick& t);

  // Specials (pembrall_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void ShotMove(MoveTick& t);
  void AirShotMove(MoveTick& t);
  void CarryMove(MoveTick& t);
  void CounterMove(MoveTick& t);
  void CounterThrowMove(MoveTick& t);
  void GuardCounterMove(MoveTick& t);
  void DiveMove(MoveTick& t);
  void DashPunchMove(MoveTick& t);
  void LeapMove(MoveTick& t);
  void Dust(MoveTick& t, double dx, double dy);
  // A shot at exact x + dx along facing, height oy; counted until it leaves.
  void ReleaseShot(MoveTick& t, int16_t object, double dx, double oy);
  void Slam(MoveTick& t, uint16_t reaction, int32_t damage, double rate, double hitVyValue,
            int32_t slams);
  void Brake();
  // moveNumber = move, FaceOpponent when `turn`, then ResetMoveState.
  void EndIn(uint16_t move, bool turn);

  // Supers (pembrall_supers.cpp).
  bool SuperMove(MoveTick& t);
  void BarrageMove(MoveTick& t);
  void SuperThrowMove(MoveTick& t);
  void SuperThrowHoldMove(MoveTick& t);
  void DropMove(MoveTick& t);
  void PinMove(MoveTick& t);
  void Dim(bool when);
  // Two falling strikes at trunc(x) +/- d along facing, height oy.
  void StrikePair(MoveTick& t, double d, double oy, uint8_t layer);

  // Objects (pembrall_objects.cpp).
  void ShieldObject(int slot, MoveTick& t);
  void ShotObject(int slot, MoveTick& t);
  void FigureObject(int slot, MoveTick& t);
};
