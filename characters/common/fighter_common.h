#pragma once
// The layer every character class stands on: the per-move and per-object
// fields of a class, the frame of UpdateMove and UpdateObjects, the common
// move skeleton (moves 0..199) and the shared objects 496..499.
//
// A class derives from CommonFighter (or CommonFighterD when its second and
// third move scratch values are doubles), sets its SkeletonParams in its
// constructor and overrides ClassMove / ClassObject for the numbers it plays
// itself; every number it leaves returns false and gets the skeleton's case.
#include <cstdint>

#include "characters/common/frame_steps.h"
#include "core/character_base.h"

// What the skeleton lets a class choose. The defaults are pelm's values,
// except the voices (pelm's own, off by default); the later classes set
// theirs in the constructor.
struct SkeletonParams {
  // 1 WalkForward, 2 WalkBack.
  double walkSpeed[2] = {0.8, -1.3};
  uint8_t walkVoice = kNoSound;  // requested on the first tick of walkVoiceFrames
  uint8_t walkVoiceFrames[2] = {2, 6};

  // 4 JumpUp, 5 JumpForward, 6 JumpBack (index 0..2).
  uint8_t jumpTakeoffFrame[3] = {2, 2, 2};  // T: take-off on the first tick of this frame
  uint8_t jumpGravityFrame = 2;  // G: `vy` += `ay` while `frame` >= G
  uint8_t jumpLandAfter = 2;  // L: the landing counts while `frame` > L
  double jumpVy = -3.2;
  double jumpAy = 0.048;
  double jumpVx[3] = {0, 0.9, -0.9};
  uint8_t jumpVoice = kNoSound;  // requested at the take-off
  // Dash momentum: with `jumpMomentum` the first tick skips FaceOpponent while
  // `dashMomentum` is set, and a take-off with `dashMomentum` 1 uses
  // momentumVx and clears the flag for the jumps marked in momentumJumps.
  bool jumpMomentum = false;
  bool momentumJumps[3] = {false, false, false};
  double momentumVx[3] = {0, 0, 0};

  // 13 Land: the end move without down held (7 StandUp or 0 Stand); whether
  // it stops all motion (StopMotion) or only vx, vy.
  uint16_t landEnd = MoveNumber::StandUp;
  bool landStopsMotion = true;
  bool fallFacesOnLanding = false;
  bool fallStopsMotion = true;

  // 96 GetUp: the end move without down held (0 Stand or 7 StandUp).
  uint16_t getUpEnd = MoveNumber::Stand;
  // 99 Down: the 100-tick wake-up applies on frame 0 only, or on any frame.
  bool downWakeFrame0Only = true;

  // Held poses that return at once (no velocity change, no frame step):
  // bit (m - 100) for m in 100..149.
  uint64_t frozenHeldPoses = (1ull << 3) | (1ull << 7) | (1ull << 13);

  // 47 ResultDropIn: the forward drift while falling.
  double dropInVx = 0.3;

  // Where the skeleton clears `dashMomentum` (MomentumClear bits).
  uint32_t momentumClears = 0;

  // 171 AirBoostCancel: `airBoostRuns` ends of the animation before the fall
  // (pelm 8: seven more loops); each repeat goes back to the last two frames
  // or restarts at frame 0. The sound and effect 1 come on the first tick
  // (frame 0) or on the first tick of the frame given; effect 4 likewise
  // (255 = none).
  uint8_t airBoostRuns = 8;
  bool airBoostRestarts = false;
  uint8_t airBoostSoundFrame = 0;
  uint8_t airBoostEffect4Frame = 255;

  // 14..16 when the class has no air action of its own: a second jump.
  double airJumpVy = -2.7;
  double airJumpAy = 0.042;
  double airJumpVx[3] = {0, 0.7, -0.7};
  uint8_t airJumpLandAfter = 3;

  // 178 DashStop: the brake per tick.
  double dashStopBrake = 0.03;
};

// Bits of SkeletonParams::momentumClears: the moves that set `dashMomentum`
// to 0 (every tick unless noted).
namespace MomentumClear {
constexpr uint32_t Default = 1u << 0;  // default handling
constexpr uint32_t Walk = 1u << 1;  // 1, 2
constexpr uint32_t Crouch = 1u << 2;  // 3, 7, 8
constexpr uint32_t Fall = 1u << 3;  // 9
constexpr uint32_t Land = 1u << 4;  // 13
constexpr uint32_t GroundHit = 1u << 5;  // 50..58
constexpr uint32_t Stagger = 1u << 6;  // 72..77
constexpr uint32_t Guard = 1u << 7;  // 150..155, first tick
constexpr uint32_t Recover = 1u << 8;  // 157, 158
constexpr uint32_t JustGuard = 1u << 9;  // 168..170, first tick
constexpr uint32_t BoostCancel = 1u << 10;  // 167, first tick
constexpr uint32_t Down = 1u << 11;  // 99
// The skeleton of the classes built after pelm.
constexpr uint32_t Skeleton = Default | Walk | Crouch | Fall | Land | GroundHit | Stagger | Guard |
                              Recover | JustGuard | BoostCancel | Down;
}  // namespace MomentumClear

template <typename Scratch12>
class CommonFighterT : public CharacterBase {
 public:
  CommonFighterT(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                 InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  // --- the frame; classes override the hooks below, not these ---
  void UpdateMove() final;
  void UpdateObjects() final;
  // Clears moveVar0..2, then the base body.
  void ResetMoveState() override;
  // Clears the slot's objectVarA..C, then the base body.
  void RemoveObject(int16_t slot) override;
  // Clears the class fields of this layer, then the base body.
  void ResetForMatch() override;
  void HashClassState(StateHash& hash) const override;
  // Every class gives its own: return a new fighter of its class made with
  // the arguments it was made with (a recording restart depends on it).
  std::unique_ptr<CharacterBase> CreateFresh() const override = 0;

  // --- hooks ---
  // The class's own case for `moveNumber`; false hands the tick to the
  // skeleton (the fallback, default handling included).
  virtual bool ClassMove(MoveTick& t) { (void)t; return false; }
  // The class's behaviour of the object in `slot`; false hands it to the
  // shared objects 496..499 (other numbers then do nothing).
  virtual bool ClassObject(int slot, MoveTick& t) {
    (void)slot;
    (void)t;
    return false;
  }

  // --- the skeleton, callable from class cases ---
  // Runs the skeleton's case of `moveNumber` (default handling when none).
  void SkeletonMove(MoveTick& t);
  // vx = vy = 0 (and dashMomentum when the class says so), step with loop.
  void DefaultMove(MoveTick& t);
  // Runs the shared behaviour of objects 496..499; false for other numbers.
  bool SharedObject(int slot, MoveTick& t);
  // From an object's behaviour: the later slots wait for the next tick.
  void EndObjectPass() { objectPassEnded_ = true; }

  // --- helpers of the move code ---
  // moveNumber = m, then ResetMoveState.
  void StartMove(uint16_t m);
  // y = 0, then 97 with knockdownVariant set, else 98.
  void KnockdownLanding();
  // `fallback` without down held, 3 Crouch with it.
  void StartStandOrCrouch(uint16_t fallback);
  // y = 0, sound 9, FaceOpponent, start 13 Land.
  void LandFromAir();
  // Start 9 Fall, then vx, ay; FaceOpponent and vx = -vx when it turned.
  void FallKeepingDirection(MoveTick& t, double fallVx, double fallAy);
  // Up held after frame 0: 4, 5 (forward) or 6 (back), attackResult = 0.
  bool JumpFromDash();
  // Effect t at the truncated position, not mirrored, facing +1.
  void SpawnEffectHere(MoveTick& t, int16_t type, uint8_t drawMode, uint8_t layer,
                       int32_t mirror = 0);
  // Object k at (trunc x + dx, trunc y + dy) with the fighter's facing.
  void SpawnObjectHere(MoveTick& t, int16_t k, double dx, double dy, uint8_t layer = 0);
  // boostGauge -= amount while boostActive.
  void BoostDrain(double amount);
  // cornerPushback = vx * factor at a stage edge, else 0.
  void EdgePushback(double factor = 1.0);
  bool AtStageEdge() const;
  // The boost payment of 167 and 171.
  void PayBoost();
  bool ClearsMomentum(uint32_t bit) const { return (params.momentumClears & bit) != 0; }

  SkeletonParams params;

  // --- class fields every class has ---
  int32_t moveVar0 = 0;
  Scratch12 moveVar1 = 0;
  Scratch12 moveVar2 = 0;
  int32_t debrisActive = 0;
  int32_t objectVarA[kObjectSlots] = {};
  int32_t objectVarB[kObjectSlots] = {};
  int32_t objectVarC[kObjectSlots] = {};

 private:
  // Set by EndObjectPass during one walk; not game state.
  bool objectPassEnded_ = false;

  void WalkMove(MoveTick& t, int index);
  void JumpMove(MoveTick& t, int index);
  void AirJumpMove(MoveTick& t, int index);
  void DropInMove(MoveTick& t);
  void GroundReaction(MoveTick& t);
  void AirReaction(MoveTick& t);
  void BlownAwayMove(MoveTick& t);
  void WallBounceMove(MoveTick& t);
  void StaggerMove(MoveTick& t);
  void SlideMove(MoveTick& t);
  void AirHitEffectMove(MoveTick& t);
  void HopHitMove(MoveTick& t);
  void DebrisBurst(MoveTick& t);
  void DebrisMove(MoveTick& t);
  void KnockdownLandMove(MoveTick& t);
  void DownMove(MoveTick& t);
  void GetUpMove(MoveTick& t);
  void GroundGuard(MoveTick& t);
  void AirGuardMove(MoveTick& t);
  void AirRecoverMove(MoveTick& t);
  void BoostCancelMove(MoveTick& t);
  void AirBoostCancelMove(MoveTick& t);
  void JustGuardMove(MoveTick& t);
  void JustGuardAirMove(MoveTick& t);
  void DashStopMove(MoveTick& t);
  // Steps, then on End: FaceOpponent and start `next` (the guards' ending).
  void StepFacingEnd(MoveTick& t, uint16_t next, bool standOrCrouch);
  void DebrisSpawnerObject(int slot, MoveTick& t);
  void DebrisPieceObject(int slot, MoveTick& t, bool second);
};

using CommonFighter = CommonFighterT<int32_t>;
// For a class whose moveVar1 and moveVar2 are doubles.
using CommonFighterD = CommonFighterT<double>;

extern template class CommonFighterT<int32_t>;
extern template class CommonFighterT<double>;
