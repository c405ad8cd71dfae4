#include "characters/common/fighter_common.h"

#include <algorithm>
#include <climits>

#include "core/game_system.h"
#include "core/state_hash.h"

using frame_steps::Stepped;

template <typename S>
CommonFighterT<S>::CommonFighterT(CharacterBase** opponentSlot, GameSystem* game,
                                  GraphicsDevice* graphics, InputDevice* input,
                                  SoundDevice* sound, int8_t playerIndex)
    : CharacterBase(opponentSlot, game, graphics, input, sound, playerIndex) {}

template <typename S>
void CommonFighterT<S>::UpdateMove() {
  if (hitstop > 0 || Opponent()->opponentFreeze > 0) return;
  MoveTick t;
  t.duration = static_cast<uint16_t>(CurrentFrameDuration());
  t.frameCount = static_cast<uint16_t>(CurrentFrameCount());
  InitSpawnRecord(&t.spawn);
  if (!ClassMove(t)) SkeletonMove(t);
}

template <typename S>
void CommonFighterT<S>::ResetMoveState() {
  moveVar0 = 0;
  moveVar1 = 0;
  moveVar2 = 0;
  CharacterBase::ResetMoveState();
}

template <typename S>
void CommonFighterT<S>::RemoveObject(int16_t slot) {
  if (slot >= 0 && slot < kObjectSlots) {
    objectVarA[slot] = 0;
    objectVarB[slot] = 0;
    objectVarC[slot] = 0;
  }
  CharacterBase::RemoveObject(slot);
}

template <typename S>
void CommonFighterT<S>::ResetForMatch() {
  moveVar0 = 0;
  moveVar1 = 0;
  moveVar2 = 0;
  debrisActive = 0;
  std::fill(std::begin(objectVarA), std::end(objectVarA), 0);
  std::fill(std::begin(objectVarB), std::end(objectVarB), 0);
  std::fill(std::begin(objectVarC), std::end(objectVarC), 0);
  CharacterBase::ResetForMatch();
}

template <typename S>
void CommonFighterT<S>::HashClassState(StateHash& hash) const {
  CharacterBase::HashClassState(hash);
  hash.Add(moveVar0);
  hash.Add(moveVar1);
  hash.Add(moveVar2);
  hash.Add(debrisActive);
  hash.AddArray(objectVarA);
  hash.AddArray(objectVarB);
  hash.AddArray(objectVarC);
}

// --- helpers ---

template <typename S>
void CommonFighterT<S>::StartMove(uint16_t m) {
  moveNumber = m;
  ResetMoveState();
}

template <typename S>
void CommonFighterT<S>::KnockdownLanding() {
  y = 0;
  StartMove(knockdownVariant ? MoveNumber::KnockdownLandVariant : MoveNumber::KnockdownLand);
}

template <typename S>
void CommonFighterT<S>::StartStandOrCrouch(uint16_t fallback) {
  StartMove(inputY == 1 ? MoveNumber::Crouch : fallback);
}

template <typename S>
void CommonFighterT<S>::LandFromAir() {
  y = 0;
  soundRequest = 9;
  FaceOpponent();
  StartMove(MoveNumber::Land);
}

template <typename S>
void CommonFighterT<S>::FallKeepingDirection(MoveTick& t, double fallVx, double fallAy) {
  (void)t;
  StartMove(MoveNumber::Fall);
  vx = fallVx;
  ay = fallAy;
  if (FaceOpponent()) vx = -vx;
}

template <typename S>
bool CommonFighterT<S>::JumpFromDash() {
  if (inputY != -1 || frame == 0) return false;
  uint16_t m = MoveNumber::JumpUp;
  if (inputX == facing) {
    m = MoveNumber::JumpForward;
  } else if (inputX == -facing) {
    m = MoveNumber::JumpBack;
  }
  moveNumber = m;
  attackResult = AttackResult::None;
  ResetMoveState();
  return true;
}

template <typename S>
void CommonFighterT<S>::SpawnEffectHere(MoveTick& t, int16_t type, uint8_t mode, uint8_t layer,
                                        int32_t mirror) {
  t.spawn.moveNumber = type;
  t.spawn.x = frame_steps::Trunc(x);
  t.spawn.y = frame_steps::Trunc(y);
  t.spawn.drawMode = mode;
  t.spawn.layer = layer;
  // Fixed values, not what an earlier spawn of this tick left.
  t.spawn.facing = 1;
  t.spawn.mirror = mirror;
  if (game != nullptr) game->SpawnEffect(&t.spawn);
}

template <typename S>
void CommonFighterT<S>::SpawnObjectHere(MoveTick& t, int16_t k, double dx, double dy,
                                        uint8_t layer) {
  t.spawn.moveNumber = k;
  t.spawn.x = frame_steps::Trunc(x) + dx;
  t.spawn.y = frame_steps::Trunc(y) + dy;
  t.spawn.facing = facing;
  t.spawn.layer = layer;
  SpawnObject(&t.spawn);
}

template <typename S>
void CommonFighterT<S>::BoostDrain(double amount) {
  if (boostActive) boostGauge -= amount;
}

template <typename S>
bool CommonFighterT<S>::AtStageEdge() const {
  return x - 20 <= 0 || x + 20 >= 639;
}

template <typename S>
void CommonFighterT<S>::EdgePushback(double factor) {
  cornerPushback = AtStageEdge() ? vx * factor : 0;
}

template <typename S>
void CommonFighterT<S>::PayBoost() {
  if (boostActive == 1) proration += boostGauge * 5;
  boostGauge = 0;
  opponentFreeze = 90;
  SuperFlash(176, 3);
}

template class CommonFighterT<int32_t>;
template class CommonFighterT<double>;
