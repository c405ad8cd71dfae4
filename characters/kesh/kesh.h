#pragma once
// kesh: two move sets switched in battle by move 270. The set decides the
// motions recognised, the moves started, the jump arcs (set 1 floats), the
// air dashes and the computer's choices; a mark beside the life bar shows it.
// Set 0: rising attacks, a row of strikes, hop-and-slides, objects dropped
// from the sky and a charge super with a nine-link button chain. Set 1:
// hovering shot streams, freezing shots, pillars calling columns from the
// sky, accelerating seven-hit objects, volleys and a hold super that rings
// the opponent with objects and launches it.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/common/fighter_common.h"

namespace KeshMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t CloseB = CloseStandB;
constexpr uint16_t FarB = FarStandB;
constexpr uint16_t Slide = CrouchC;  // set 0 crouching C
constexpr uint16_t StandA1 = 210;
constexpr uint16_t StandB1 = 211;
constexpr uint16_t StandC1 = 213;
constexpr uint16_t CrouchA1 = 214;
constexpr uint16_t CrouchB1 = 215;
constexpr uint16_t CrouchC1 = 216;
constexpr uint16_t AirA1 = 217;
constexpr uint16_t AirB1 = 218;
constexpr uint16_t AirC1 = 219;
constexpr uint16_t ThrowHold = 221;
constexpr uint16_t Dive = 223;
constexpr uint16_t DiveLanding = 224;
constexpr uint16_t Lunge = 225;  // B with forward
constexpr uint16_t DashA1 = 236;
constexpr uint16_t DashDownA1 = 239;
constexpr uint16_t DashDownC1 = 241;

constexpr uint16_t RiseA = 250;
constexpr uint16_t RiseB = 251;
constexpr uint16_t RiseBoost = 252;
constexpr uint16_t RiseFall = 253;
constexpr uint16_t Strike = 254;
constexpr uint16_t StrikeBoost = 255;
constexpr uint16_t StrikeRow = 256;
constexpr uint16_t HopA = 258;
constexpr uint16_t HopB = 259;
constexpr uint16_t HopBoost = 260;
constexpr uint16_t HoverA = 261;
constexpr uint16_t HoverB = 262;
constexpr uint16_t HoverBoost = 263;
constexpr uint16_t ShotA = 264;
constexpr uint16_t ShotB = 265;
constexpr uint16_t ShotBoost = 266;
constexpr uint16_t PillarA = 267;
constexpr uint16_t PillarB = 268;
constexpr uint16_t PillarC = 269;
constexpr uint16_t SetSwitch = 270;

constexpr uint16_t DropSuper1 = 303;
constexpr uint16_t DropSuper3 = 305;
constexpr uint16_t JumpSuper1 = 306;
constexpr uint16_t JumpSuper3 = 308;
constexpr uint16_t RapidSuper1 = 309;
constexpr uint16_t RapidSuper2 = 310;
constexpr uint16_t RapidSuper3 = 311;
constexpr uint16_t VolleySuper1 = 312;
constexpr uint16_t VolleySuper3 = 314;
constexpr uint16_t ChargeSuper = 315;
constexpr uint16_t Chain1 = 316;
constexpr uint16_t Chain6 = 321;
constexpr uint16_t Chain7 = 322;
constexpr uint16_t ChainLeap = 323;
constexpr uint16_t ChainBarrage = 324;
constexpr uint16_t HoldSuper = 330;
constexpr uint16_t HoldRing = 331;
}  // namespace KeshMove

namespace KeshObject {
constexpr int16_t Shot = 404;
constexpr int16_t FreezeShot = 405;
constexpr int16_t FreezeShotBack = 406;
constexpr int16_t StrikePicture = 407;
constexpr int16_t ColumnFoot = 409;
constexpr int16_t ColumnSegment = 410;
constexpr int16_t Falling = 411;
constexpr int16_t Bouncer = 412;
constexpr int16_t Burster = 413;
constexpr int16_t Piece1 = 414;  // ..417
constexpr int16_t Accel1 = 418;
constexpr int16_t Trail = 419;
constexpr int16_t Pillar = 422;
constexpr int16_t Accel2 = 424;
constexpr int16_t Accel3 = 425;
constexpr int16_t Volley = 426;
constexpr int16_t Ring1 = 427;  // 427..431, 434..438
constexpr int16_t Riser = 432;
constexpr int16_t RiserUp = 433;
constexpr int16_t Launcher = 439;
constexpr int16_t LauncherUp = 440;
constexpr int16_t RingMark = 441;
constexpr int16_t Barrage = 442;
constexpr int16_t LaunchMark = 443;
constexpr int16_t BoostShot = 444;
constexpr int16_t RiseAura = 445;
constexpr int16_t RapidPicture = 446;
constexpr int16_t HitPicture = 447;
constexpr int16_t ColumnPiece = 448;
constexpr int16_t ColumnPiece2 = 449;
constexpr int16_t HoldMark = 495;
}  // namespace KeshObject

class KeshCharacter : public CommonFighterD {
 public:
  KeshCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void DrawHudExtra() override;
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void PreUpdate() override {}
  // Every match starts in set 0.
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;
  void NormalRowHook(MoveTick& t, RowStage stage) override;
  // Set 0 jumps at -3.0 with 0.045, set 1 floats at -2.0 with 0.02.
  Arc TakeoffArc(int index, bool air) const override;
  void ReactionFrameRule() override;

  // 0 or 1; written only by 270, kept over the rounds of a match.
  int32_t moveSet = 0;

 private:
  // Common moves with their own shapes.
  void BrakeToStandMove(MoveTick& t);
  void GetUpHopMove(MoveTick& t);

  // Normals (kesh_normals.cpp).
  bool NormalMove(MoveTick& t);
  void SlideMove(MoveTick& t);
  void DiveMove(MoveTick& t);
  void DiveLandingMove(MoveTick& t);
  void LungeMove(MoveTick& t);
  void DashDownCMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowHoldMove(MoveTick& t);

  // Specials (kesh_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void RiseMove(MoveTick& t);
  void RiseBoostMove(MoveTick& t);
  void RiseFallMove(MoveTick& t);
  void StrikeMove(MoveTick& t);
  void StrikeBoostMove(MoveTick& t);
  void StrikeRowMove(MoveTick& t);
  void HopMove(MoveTick& t);
  void HoverMove(MoveTick& t);
  void ShotMove(MoveTick& t);
  void PillarMove(MoveTick& t);
  void SetSwitchMove(MoveTick& t);
  // A landing that cuts a flight short: on the ground, at rest, on frame f.
  void TouchDownOnto(uint16_t f);

  // Supers (kesh_supers.cpp).
  bool SuperMove(MoveTick& t);
  void TopSuperStart(MoveTick& t);
  void DropSuperMove(MoveTick& t);
  void JumpSuperMove(MoveTick& t);
  void RapidSuperMove(MoveTick& t);
  void RapidSuper3Move(MoveTick& t);
  void VolleySuperMove(MoveTick& t);
  void ChargeSuperMove(MoveTick& t);
  void ChainMove(MoveTick& t);
  void ChainLeapMove(MoveTick& t);
  void ChainBarrageMove(MoveTick& t);
  void HoldSuperMove(MoveTick& t);
  void HoldRingMove(MoveTick& t);

  // Objects (kesh_objects.cpp).
  void DriftShotObject(int slot, MoveTick& t);
  void FreezeShotObject(int slot, MoveTick& t);
  void PillarObject(int slot, MoveTick& t);
  void ColumnSegmentObject(int slot, MoveTick& t);
  void FallingObject(int slot, MoveTick& t);
  void PieceObject(int slot, MoveTick& t);
  void AccelObject(int slot, MoveTick& t);
  void RingObject(int slot, MoveTick& t);
  void LauncherObject(int slot, MoveTick& t);
  void OwnerBoundObject(int slot, MoveTick& t);
  // A play-once step; true when the object was removed at its end.
  bool PlayOnce(int slot, const MoveTick& t);
};
