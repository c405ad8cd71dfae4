#pragma once
// EXkorrin: korrin's second form as a class of its own, one pattern set
// throughout. A grappler: a throw, a ground grab and an air grab lead into a
// hold whose ending the holder picks with the tick's command while the held
// opponent may break it; three hold supers continue it. Rocks fly in random
// arcs; the item supers throw the item away (mode 1: only the grab and the
// rush supers remain) until EXkorrin picks it up again with D.
#include <cstdint>

#include "characters/common/fighter_common.h"

namespace ExkorrinMove {
constexpr uint16_t ForwardC = 210;
constexpr uint16_t Throw = 250;
constexpr uint16_t ThrowFollow = 251;
constexpr uint16_t GroundGrab = 252;
constexpr uint16_t AirGrab = 253;
constexpr uint16_t Hold = 254;
constexpr uint16_t HoldSlam = 255;
constexpr uint16_t HoldLaunch = 256;
constexpr uint16_t HoldRelease = 257;
constexpr uint16_t Break = 258;
constexpr uint16_t RocksA = 259;
constexpr uint16_t RocksB = 260;
constexpr uint16_t RocksBoost = 261;
constexpr uint16_t GrabB = 263;  // left open: played once standing still
constexpr uint16_t GrabC = 264;
constexpr uint16_t Rush = 270;
constexpr uint16_t PickUp = 299;
constexpr uint16_t HoldSuper1 = 300;
constexpr uint16_t HoldSuper2 = 301;
constexpr uint16_t HoldSuper3 = 302;
constexpr uint16_t RushSuper1 = 303;
constexpr uint16_t RushSuper2 = 304;
constexpr uint16_t RushSuper3 = 305;
constexpr uint16_t PowerUp = 307;
constexpr uint16_t ItemSuper1 = 308;
constexpr uint16_t ItemSuper2 = 309;
constexpr uint16_t ItemSuper3 = 310;
}  // namespace ExkorrinMove

namespace ExkorrinObject {
constexpr int16_t DroppedItem = 404;
constexpr int16_t Rock = 405;  // 405..407
constexpr int16_t Pebble = 409;
constexpr int16_t GroundBurst = 411;
constexpr int16_t FlyingItem1 = 419;
constexpr int16_t FlyingItem2 = 420;
constexpr int16_t LightPillar = 421;  // never hits
constexpr int16_t LandingBurst1 = 422;
constexpr int16_t Trail = 423;
constexpr int16_t ReboundItem = 424;
constexpr int16_t LandingBurst2 = 425;
constexpr int16_t LandingBurst3 = 426;
constexpr int16_t Sparkle = 427;
constexpr int16_t FlyingItem3 = 428;
constexpr int16_t Aura = 495;
}  // namespace ExkorrinObject

class ExkorrinCharacter : public CommonFighter {
 public:
  ExkorrinCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                    InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  // The gauge beside the life bar while `gauge` is above 0 (nothing feeds it).
  void DrawHudExtra() override;
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void PreUpdate() override {}
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;
  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;

  // One pattern set for the whole match: the calls change nothing.
  void UsePatternSet(int8_t set) { (void)set; }

  int32_t gauge = 0;
  // The mode: 1 while the thrown item lies away.
  int32_t itemDropped = 0;
  // The flying item's position, followed by its trail (423); trailY 0 once
  // it landed. A match leaves them as the last one did.
  int32_t trailX = 0;
  int32_t trailY = 0;
  uint8_t altTablesActive = 0;
  // 1 while a hold move was entered through the chain (254 -> 255/256 ->
  // 300/301 -> 302); from the move choice they do not reach the opponent.
  uint8_t heldByChain = 0;

 private:
  // A move the class leaves open: its animation once, standing still.
  void PlayOnce(MoveTick& t);

  // Specials and supers (exkorrin_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void ForwardCMove(MoveTick& t);
  void GroundGrabMove(MoveTick& t);
  void AirGrabMove(MoveTick& t);
  void HoldMove(MoveTick& t);
  void HoldSlamMove(MoveTick& t);
  void HoldLaunchMove(MoveTick& t);
  void HoldReleaseMove(MoveTick& t);
  void BreakMove(MoveTick& t);
  void RocksMove(MoveTick& t);
  void RockBurst(MoveTick& t, int rocks, int offset, bool boosted);
  bool HoldSuperTick(int32_t breaksOn);
  void HoldSuper1Move(MoveTick& t);
  void HoldSuper2Move(MoveTick& t);
  void HoldSuper3Move(MoveTick& t);
  void RushSuperMove(MoveTick& t);
  void ItemSuperMove(MoveTick& t);
  // 258 with the opponent sent into 158.
  void BreakHold();
  // Into the next hold move keeping moveVar0 (no ResetMoveState).
  void ChainTo(uint16_t m);
  // A hold's ending that plays in the air falls instead of standing.
  void EndHoldMove(bool faces);
};
