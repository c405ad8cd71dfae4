#pragma once
// korrin: a fighter that carries an item. The moves that throw it away
// switch the fighter and all its object slots to a second pattern set
// ("korrin\korrin2.pat") with its own move and object machines, until
// korrin picks the item up again. A command grab with follow-ups, a rush, a
// rising attack that tosses the item, a ground strike that throws up rocks,
// the supers and a power-up with its gauge.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/common/fighter_common.h"

namespace KorrinMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t ThrowFollow = 221;
constexpr uint16_t DashDownC = 235;  // second set only

constexpr uint16_t Grab = 250;
constexpr uint16_t GrabHold = 251;
constexpr uint16_t Slam = 252;
constexpr uint16_t RushA = 253;
constexpr uint16_t RushB = 254;
constexpr uint16_t RushBoost = 255;
constexpr uint16_t RisingA = 256;
constexpr uint16_t RisingB = 257;
constexpr uint16_t RisingBoost = 258;
constexpr uint16_t StrikeA = 259;
constexpr uint16_t StrikeB = 260;
constexpr uint16_t StrikeBoost = 261;
constexpr uint16_t GrabFollow = 262;
constexpr uint16_t GrabB = 263;
constexpr uint16_t GrabC = 264;
constexpr uint16_t PickUp = 299;

constexpr uint16_t QuakeSuper1 = 300;
constexpr uint16_t QuakeSuper2 = 301;
constexpr uint16_t QuakeSuper3 = 302;
constexpr uint16_t DashSuper1 = 303;  // second set
constexpr uint16_t DashSuper2 = 304;
constexpr uint16_t DashSuper3 = 305;
constexpr uint16_t SlamSuper = 306;
constexpr uint16_t PowerUp = 307;
constexpr uint16_t HurlSuper1 = 308;
constexpr uint16_t HurlSuper2 = 309;
constexpr uint16_t HurlSuper3 = 310;
}  // namespace KorrinMove

namespace KorrinObject {
constexpr int16_t ThrownItem = 400;
constexpr int16_t ThrownItemTrail = 401;
constexpr int16_t ThrownItemImpact = 402;
constexpr int16_t BouncingItem = 403;
constexpr int16_t DroppedItem = 404;
constexpr int16_t Rock = 405;
constexpr int16_t RockB = 406;
constexpr int16_t RockC = 407;
constexpr int16_t RockFragment = 409;
constexpr int16_t GroundBurst = 411;
constexpr int16_t BodyBurst = 412;
constexpr int16_t ThrownItemSpread = 413;
constexpr int16_t SpreadingBurst = 414;
constexpr int16_t FlyingItem1 = 419;
constexpr int16_t FlyingItem2 = 420;
constexpr int16_t ImpactSpark = 421;
constexpr int16_t FlyingItemImpact1 = 422;
constexpr int16_t FlyingItemAura = 423;
constexpr int16_t ReboundItem = 424;
constexpr int16_t FlyingItemImpact2 = 425;
constexpr int16_t FlyingItemImpact3 = 426;
constexpr int16_t Sparkler = 427;
constexpr int16_t FlyingItem3 = 428;
constexpr int16_t PowerUpAura = 495;
}  // namespace KorrinObject

class KorrinCharacter : public CommonFighter {
 public:
  static constexpr const char* kAltPatternPath = "korrin\\korrin2.pat";
  static constexpr int32_t kPowerUpTicks = 3000;

  KorrinCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                  InputDevice* input, SoundDevice* sound, int8_t playerIndex);
  ~KorrinCharacter() override;

  // The power-up gauge beside the life bar while powerUpTicks runs.
  void DrawHudExtra() override;
  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void PreUpdate() override {}
  // Reads the second file again at every match, then the base preparation.
  void PrepareForMatch() override;
  // Every match starts in the first set with the item held; rounds keep both.
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  // The current set's values: the second set walks, jumps and dashes faster.
  const SkeletonParams& Skeleton() const override {
    return altTablesActive ? altParams : params;
  }
  // Each call runs the machine of the set current at that moment.
  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  // The machine of the set current when the walk began, for the whole walk.
  bool ClassObject(int slot, MoveTick& t) override;
  void ObjectWalkStarts() override { objectsAlt_ = altTablesActive != 0; }
  // The first set's crouching C steps forward as it strikes.
  void NormalRowHook(MoveTick& t, RowStage stage) override;

  // 1: the second set becomes current for the fighter and its 60 object
  // slots; 0: the first set again. Any other call changes nothing.
  void UsePatternSet(int8_t alt);
  void LoadAltPatterns();
  // The second set holds data this match: without it the moves that switch
  // to it are refused (an empty set would leave korrin invisible and
  // without hurt boxes).
  bool SecondSetLoaded() const { return altEntriesStored > 0; }

  // Ticks left of the power-up (armour without guard); the aura counts it.
  int32_t powerUpTicks = 0;
  // 1 while the item lies away from korrin (the second set is current).
  int32_t itemDropped = 0;
  // The hurled item's position, read by the aura that travels with it;
  // flyingItemY 0 once it reached the ground.
  int32_t flyingItemX = 0;
  int32_t flyingItemY = 0;
  uint8_t altTablesActive = 0;
  // Entries the second file gave this match.
  int32_t altEntriesStored = 0;
  SequenceEntry* altSequenceTable = nullptr;  // owned, kMoveTableSize entries
  PatternEntry* altPatternTable = nullptr;    // owned, kMoveTableSize entries
  // The base part's tables; it keeps owning them.
  SequenceEntry* primarySequenceTable = nullptr;
  PatternEntry* primaryPatternTable = nullptr;
  // The second set's values of the skeleton (`params` holds the first's).
  SkeletonParams altParams;

 private:
  // Normals 200..235 and the throw (korrin_normals.cpp).
  bool NormalMove(MoveTick& t);

  // Specials of both sets (korrin_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void GrabMove(MoveTick& t);
  void GrabHoldMove(MoveTick& t);
  void GrabFollowMove(MoveTick& t);
  void SlamMove(MoveTick& t);
  void RushMove(MoveTick& t);
  void RisingMove(MoveTick& t);
  static double RisingGravity(uint16_t m) { return m == KorrinMove::RisingA ? 0.026 : 0.028; }
  void RisingFall(MoveTick& t, int reArmBelow);
  void RisingEnd();
  void StrikeMove(MoveTick& t);
  void PickUpMove(MoveTick& t);

  // Supers (korrin_supers.cpp).
  bool SuperMove(MoveTick& t);
  void QuakeSuperMove(MoveTick& t);
  void PowerUpMove(MoveTick& t);
  void HurlSuperMove(MoveTick& t);
  void HurlRemainder(MoveTick& t);

  // Objects of both machines (korrin_objects.cpp).
  // The item's objects of the second machine; false for the others.
  bool ItemObject(int slot, MoveTick& t);
  void ThrownItemObject(int slot, MoveTick& t);
  void TrailObject(int slot, MoveTick& t);
  void SpreadingBurstObject(int slot, MoveTick& t);

  // The machine of the current object walk.
  bool objectsAlt_ = false;
};
