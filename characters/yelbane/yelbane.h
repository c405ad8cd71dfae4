#pragma once
// yelbane: fights beside a partner, one object spawned behind it at every
// match start that stays all match. The fighter's specials and supers are
// short command poses; the partner performs the attack when the pose
// reaches its frame 2. D orders the partner: get ready, walk toward the
// fighter, walk away.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/roster_fighter.h"

namespace YelbaneMove {
using namespace ButtonMove;  // the button attacks
constexpr uint16_t ThrowConnect = 221;
constexpr uint16_t DashHop = 235;

// Command poses: the partner's orders and attacks.
constexpr uint16_t Ready = 250;
constexpr uint16_t WalkToward = 251;
constexpr uint16_t WalkAway = 252;
constexpr uint16_t LeapA = 253;
constexpr uint16_t LeapB = 254;
constexpr uint16_t LeapBoost = 255;
constexpr uint16_t HopA = 256;
constexpr uint16_t HopB = 257;
constexpr uint16_t HopBoost = 258;
constexpr uint16_t RiseA = 259;
constexpr uint16_t RiseB = 260;
constexpr uint16_t RiseBoost = 261;
constexpr uint16_t Super1 = 300;
constexpr uint16_t Super2 = 301;
constexpr uint16_t Super3 = 302;
}  // namespace YelbaneMove

namespace YelbaneObject {
constexpr int16_t Idle = 400;
constexpr int16_t Ready = 401;
constexpr int16_t Walk = 402;
constexpr int16_t KnockedBack = 403;
constexpr int16_t FirstLeap = 404;  // 404..406
constexpr int16_t FirstHop = 407;  // 407..409
constexpr int16_t FirstRise = 410;  // 410..412
constexpr int16_t FirstRush = 413;  // 413..415
constexpr int16_t LastAttack = 415;
}  // namespace YelbaneObject

// What the partner is doing, as the move choice sees it (a tick late).
namespace PartnerState {
constexpr int32_t Idle = 0;
constexpr int32_t GettingReady = 1;
constexpr int32_t Walking = 2;
constexpr int32_t Waiting = 3;  // ready, from its frame 8 on
constexpr int32_t Busy = 4;  // knocked back or attacking
}  // namespace PartnerState

class YelbaneCharacter : public RosterFighter {
 public:
  YelbaneCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                   InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void RecognizeCommand() override;
  void StartMoveFromInput() override;
  void CpuThink() override;
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  std::unique_ptr<CharacterBase> CreateFresh() const override;

  bool ClassMove(MoveTick& t) override;
  ClassMoveCode OwnMoveCode() const override;
  bool ClassObject(int slot, MoveTick& t) override;
  void NormalRowHook(MoveTick& t, RowStage stage) override;

  // Written only by the partner's behaviours in UpdateObjects and read only
  // by StartMoveFromInput, which runs earlier in the tick: the choice sees
  // the previous tick's value. Kept across rounds, as the partner is.
  int32_t partnerState = PartnerState::Idle;

 private:
  // Normals (yelbane_moves.cpp).
  bool NormalMove(MoveTick& t);
  void CrouchCMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowConnectMove(MoveTick& t);
  void DashHopMove(MoveTick& t);

  // Poses (yelbane_moves.cpp).
  bool PoseMove(MoveTick& t);
  // The frame step of the poses: attackResult = r at each frame change;
  // true at the end of the animation.
  bool PoseStep(MoveTick& t, int32_t r);

  // The partner (yelbane_partner.cpp).
  void IdleObject(int slot, MoveTick& t);
  void ReadyObject(int slot, MoveTick& t);
  void WalkObject(int slot, MoveTick& t);
  void KnockedBackObject(int slot, MoveTick& t);
  void AttackObject(int slot, MoveTick& t);
  void LeapObject(int slot, MoveTick& t);
  void HopObject(int slot, MoveTick& t);
  void RiseObject(int slot, MoveTick& t);
  void RushObject(int slot, MoveTick& t);
  // The reply to the fighter's pose at its frame 2; true when it fired (the
  // object's tick is over).
  bool AttackReply(CharacterObject& o, uint16_t startFrame, bool turn);
  // Behaviour `m` from frame `f`, timer 0.
  static void Become(CharacterObject& o, int16_t m, int16_t f = 0);
  // The attacks' and the knock-back's end: idle, partnerState 0.
  void BackToIdle(CharacterObject& o);
  void FaceOpponentOf(CharacterObject& o) const;
};
