/*
 * Declares the numbers of the fighter's moves and objects and the class that plays them on the
 * shared skeleton. Player input or the computer opponent selects what to do, and ClassMove then
 * plays the current move tick by tick through the private handlers, grouped as normals, specials
 * and supers. One move hands over to another by changing the move number, so these constants tie
 * the groups together. Objects run separately, by slot, through ClassObject. shotSpeed is the
 * class's only field of its own.
 */
#pragma once
// pelm: the first character class, on the shared skeleton. Her attacks,
// command scans, move selection rows, computer opponent and objects.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/common/fighter_common.h"

namespace PelmMove {
using namespace ButtonMove;  // the button attacks
// OwnMoveCode in pelm.cpp repeats these numbers as spans: a move added outside them, say 215,
// needs a span there as well as a case in its handler.
constexpr uint16_t ForwardB = 210;
constexpr uint16_t ForwardC = 211;
constexpr uint16_t DiveC = 212;
constexpr uint16_t DiveRebound = 213;
constexpr uint16_t DiveLanding = 214;
// Entered from Throw when ThrowCatch succeeds, not by a button of its own.
constexpr uint16_t ThrowHold = 221;

constexpr uint16_t RisingShot = 250;
constexpr uint16_t RisingShotBoost = 251;
constexpr uint16_t SpinA = 256;
constexpr uint16_t SpinB = 257;
constexpr uint16_t SpinBoost = 258;
constexpr uint16_t SpinLanding = 259;
// The gravity every move that hands over to SpinLanding leaves it.
constexpr double kSpinLandingGravity = 0.035;
constexpr uint16_t RushA = 260;
constexpr uint16_t RushB = 261;
constexpr uint16_t RushBoost = 262;
constexpr uint16_t RushStrike = 263;

constexpr uint16_t ShotSuper1 = 300;
constexpr uint16_t ShotSuper2 = 301;
constexpr uint16_t ShotSuper3 = 302;
constexpr uint16_t AirShotSuper1 = 303;
constexpr uint16_t AirShotSuper2 = 304;
constexpr uint16_t AirShotSuper3 = 305;
constexpr uint16_t ShockwaveSuper1 = 306;
constexpr uint16_t ShockwaveSuper2 = 307;
constexpr uint16_t ShockwaveSuper3 = 308;
constexpr uint16_t ChargeSuper1 = 315;
constexpr uint16_t ChargeSuper2 = 316;
constexpr uint16_t ChargeSuper3 = 317;
constexpr uint16_t FinalSuper = 318;
}  // namespace PelmMove

namespace PelmObject {
constexpr int16_t RisingBall = 400;
constexpr int16_t DashDust = 401;
constexpr int16_t DashDust2 = 402;
// The numbered variants are not consecutive: ShotWave1 to 3 are 405, 419 and 420, and Pillar1 is
// 421 while Pillar2 is 406. Pick them by name; adding a level to the first number gives another
// object.
constexpr int16_t ShotWave1 = 405;
constexpr int16_t Pillar2 = 406;
constexpr int16_t Pillar3 = 407;
constexpr int16_t StarRise = 408;
constexpr int16_t StarFall = 409;
constexpr int16_t StarBurst = 410;
constexpr int16_t FinalAura = 414;
constexpr int16_t FinalStrike = 415;
constexpr int16_t Shower = 416;
constexpr int16_t Shower2 = 417;
constexpr int16_t ChargeStrike = 418;
constexpr int16_t ShotWave2 = 419;
constexpr int16_t ShotWave3 = 420;
constexpr int16_t Pillar1 = 421;
}  // namespace PelmObject

class PelmCharacter : public CommonFighter {
 public:
  PelmCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void DrawHudExtra() override {}
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void PreUpdate() override;
  void ResetForMatch() override;
  // A field added to this class that lasts beyond one tick belongs here and in ResetForMatch, as
  // shotSpeed does.
  void HashClassState(StateHash& hash) const override;
  // The caller owns the result. It gets the same slot, devices and player index, but shotSpeed
  // starts again at 0.
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  // True means this tick of the move has been played; false passes the number back to the
  // skeleton.
  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  // Launch speed of the next object 420, tenths of a pixel per tick.
  int32_t shotSpeed = 0;

 private:
  // The air action: a steered flight that burns the boost gauge.
  void FlightMove(MoveTick& t);

  // Normals (pelm_normals.cpp).
  bool NormalMove(MoveTick& t);
  void ForwardBMove(MoveTick& t);
  // Leaves for one of the next two methods: the rebound when the dive connects, the landing when
  // it reaches the ground first.
  void DiveMove(MoveTick& t);
  void DiveReboundMove(MoveTick& t);
  void DiveLandingMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  // Drives both fighters: it places the opponent frame by frame, throws them, then sends pelm into
  // a fall of her own.
  void ThrowHoldMove(MoveTick& t);

  // Specials (pelm_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void RisingShotMove(MoveTick& t, bool boosted);
  void SpinMove(MoveTick& t);
  void SpinBoostMove(MoveTick& t);
  void SpinLandingMove(MoveTick& t);
  void RushMove(MoveTick& t, bool boosted);
  void RushStrikeMove(MoveTick& t);

  // Supers (pelm_supers.cpp).
  bool SuperMove(MoveTick& t);
  void ShotSuperMove(MoveTick& t);
  void AirShotSuperMove(MoveTick& t);
  void ShotSuperStartAndShots(MoveTick& t, int level, bool air);
  void ShockwaveSuperMove(MoveTick& t);
  void ChargeSuperMove(MoveTick& t);
  void FinalSuperMove(MoveTick& t);

  // Object behaviours (pelm_objects.cpp).
  void ShotWaveObject(int slot, MoveTick& t, double startVx, double slow, int passes);
  void PillarObject(int slot, MoveTick& t);
  void ShowerObject(int slot, MoveTick& t, double vxBase, double ayScale);
};
