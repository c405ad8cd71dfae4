#pragma once
// bastrel: a stock of 0 to 9 that its moves read, two charges raise and
// every get-up lowers; hops for dashes and an air dash that hangs until its
// booster launches it; targets it kicks away, a stance with ten follow-ups,
// rising attacks whose loops grow with the stock, bombs, a steered hover with
// orbs, and a rush that rebounds from a wall.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace BastrelMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t AirDashLanding = 179;

constexpr uint16_t FarStandB = 202;  // a leap
constexpr uint16_t StandC = 203;  // three steps and a hop
constexpr uint16_t LeapC = 214;  // C out of the leap 202
constexpr uint16_t ThrowToss = 221;

constexpr uint16_t TargetA = 250;  // targets placed and kicked away
constexpr uint16_t TargetB = 251;
constexpr uint16_t TargetC = 252;
constexpr uint16_t Rebound = 257;  // the rush's rebound from a wall
constexpr uint16_t Charge = 259;  // +1 stock
constexpr uint16_t RisingA = 260;
constexpr uint16_t RisingB = 261;
constexpr uint16_t RisingC = 262;
constexpr uint16_t StrikeA = 264;  // dashing strikes
constexpr uint16_t StrikeB = 265;
constexpr uint16_t StrikeC = 266;
constexpr uint16_t Stance = 268;
constexpr uint16_t StanceLeapHigh = 269;  // A with a stock above 4
constexpr uint16_t StanceStepsHigh = 270;  // C with a stock above 4
constexpr uint16_t StanceCharge = 271;  // neutral D
constexpr uint16_t StanceForward = 272;
constexpr uint16_t StanceBack = 273;
constexpr uint16_t StanceThrow = 274;  // B
constexpr uint16_t StanceLeap = 275;
constexpr uint16_t StanceSteps = 276;
constexpr uint16_t StanceForwardHigh = 277;
constexpr uint16_t StanceBackHigh = 278;

constexpr uint16_t BombSuper1 = 300;
constexpr uint16_t BombSuper2 = 301;
constexpr uint16_t BombSuper3 = 302;
constexpr uint16_t HoverSuper1 = 303;
constexpr uint16_t HoverSuper2 = 304;
constexpr uint16_t HoverSuper3 = 305;
constexpr uint16_t RushSuper = 306;
}  // namespace BastrelMove

namespace BastrelObject {
constexpr int16_t DashBooster = 400;
constexpr int16_t KickTarget = 401;
constexpr int16_t KickTargetB = 402;
constexpr int16_t KickTargetC = 403;
constexpr int16_t ReleasedOrb = 405;
constexpr int16_t Bomb = 406;
constexpr int16_t BombB = 407;
constexpr int16_t BombC = 408;
constexpr int16_t Blast = 409;
constexpr int16_t BlastB = 410;
constexpr int16_t BlastC = 411;
constexpr int16_t Sparkler = 412;
constexpr int16_t OrbAbove = 413;
constexpr int16_t OrbBody = 414;
constexpr int16_t OrbBurstAbove = 415;
constexpr int16_t OrbBurstBody = 416;
constexpr int16_t CastOff = 417;
constexpr int16_t ThrownShort = 427;
constexpr int16_t ThrownMid = 428;
constexpr int16_t ThrownFar = 429;
}  // namespace BastrelObject

class BastrelCharacter : public RosterFighter {
 public:
  static constexpr int32_t kStartStock = 3;
  static constexpr int32_t kMaxStock = 9;
  // HUD sequences: the label, and the digits 0..9 from kDigitSequence on.
  static constexpr uint16_t kDigitSequence = 36;
  static constexpr uint16_t kLabelSequence = 46;

  BastrelCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                   InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void DrawHudExtra() override;
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;
  // 0.6 + 0.02 per stock, read every tick.
  double WalkSpeed(int index) const override;

  // The stock, 0..9: 3 at every match start, kept between rounds.
  int32_t stockCount = kStartStock;
  // Where the orbs 413 (entry 0) and 414 (entry 1) were this tick; their
  // bursts follow them.
  int32_t markX[2] = {};
  int32_t markY[2] = {};

 private:
  void AddStock();
  void LaunchedAirDash(MoveTick& t);
  void AirDashLandingMove(MoveTick& t);

  // Normals (bastrel_normals.cpp).
  bool NormalMove(MoveTick& t);
  void NormalRowHook(MoveTick& t, RowStage stage) override;
  void FarStandBMove(MoveTick& t);
  void StandCMove(MoveTick& t);
  void LeapCMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowTossMove(MoveTick& t);

  // Specials (bastrel_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void TargetMove(MoveTick& t);
  void ChargeMove(MoveTick& t);
  void RisingAMove(MoveTick& t);
  void RisingBMove(MoveTick& t);
  void RisingCMove(MoveTick& t);
  void StrikeMove(MoveTick& t);
  void StanceMove(MoveTick& t);
  void StanceLeapMove(MoveTick& t);
  void StanceStepsMove(MoveTick& t);
  void StanceChargeMove(MoveTick& t);
  void StanceStepMove(MoveTick& t);
  void StanceThrowMove(MoveTick& t);
  // Lands from a rise: y = 0, StopMotion, and the frame `to` starts.
  void LandInFrame(uint16_t to);
  // The end of a rise: StandUp, all motion stopped.
  void EndRise();
  // The hops of 203, 270 and 276: into Land once airborne frames touch down.
  bool HopLanded(uint16_t after);
  // Their frame change's end: the hop on entering `hopFrame`, the last frame
  // held until it lands.
  void HopFrameChange(const MoveTick& t, uint16_t hopFrame);

  // Supers (bastrel_supers.cpp).
  bool SuperMove(MoveTick& t);
  void SuperFlashAt(MoveTick& t, int cost, bool top);
  void BombSuperMove(MoveTick& t);
  void HoverSuperMove(MoveTick& t);
  void RushSuperMove(MoveTick& t);
  void ReboundMove(MoveTick& t);

  // Objects (bastrel_objects.cpp).
  void BoosterObject(int slot, MoveTick& t);
  void TargetObject(int slot, MoveTick& t);
  void BombObject(int slot, MoveTick& t);
  void BlastObject(int slot, MoveTick& t);
  void OrbObject(int slot, MoveTick& t);
  void OrbBurstObject(int slot, MoveTick& t);
  void CastOffObject(int slot, MoveTick& t);
  void ThrownObject(int slot, MoveTick& t);
  void HopOut(CharacterObject& o);
  void FlyAndFade(int slot, MoveTick& t);
  // An object spawned by an object: at (ox, oy), the fighter's facing,
  // additive, layer 1, id 0.
  void ObjectFromObject(MoveTick& t, int16_t k, double ox, double oy);
  void Remove(int slot) { RemoveObject(static_cast<int16_t>(slot)); }
};
