#pragma once
// quenla: the acrobat. A low hop dash with dash attacks, two air jumps,
// leaps to the screen edge with dives off it, grab rushes and rising catches
// that end in spinning slams, and a top super whose finale bounces on the
// downed opponent while two bouncers drop in beside it.
#include <cstdint>

#include "characters/common/button_moves.h"
#include "characters/common/fighter_common.h"

namespace QuenlaMove {
using namespace ButtonMove;  // the button attacks
// 10: the class's second fall (the skeleton's Fall with its own animation).
constexpr uint16_t SecondFall = 10;

constexpr uint16_t SlideC = 206;
constexpr uint16_t ThrowLeap = 221;
constexpr uint16_t DashLanding = 233;

constexpr uint16_t GrabRushA = 250;
constexpr uint16_t GrabRushB = 251;
constexpr uint16_t GrabRushBoost = 252;
constexpr uint16_t RushThrow = 253;
constexpr uint16_t RushThrowBoost = 254;
constexpr uint16_t LeapA = 259;
constexpr uint16_t LeapB = 260;
constexpr uint16_t LeapBoost = 261;
constexpr uint16_t DiveLanding = 265;
constexpr uint16_t RisingA = 266;
constexpr uint16_t RisingB = 267;
constexpr uint16_t RisingBoost = 268;
constexpr uint16_t DiveA = 269;
constexpr uint16_t DiveB = 270;
constexpr uint16_t BounceDive = 271;
constexpr uint16_t WallJumpA = 272;
constexpr uint16_t WallJumpThrow = 273;
constexpr uint16_t WallJumpC = 274;
constexpr uint16_t WallThrow = 275;

constexpr uint16_t RushSuper1 = 300;
constexpr uint16_t RushSuper2 = 301;
constexpr uint16_t RushSuper3 = 302;
constexpr uint16_t LeapingCatch = 303;
constexpr uint16_t CloseCatch = 304;
constexpr uint16_t Suplex = 305;
constexpr uint16_t CatchHold = 306;
constexpr uint16_t Finale = 307;
constexpr uint16_t RisingCatch1 = 308;
constexpr uint16_t RisingCatch2 = 309;
constexpr uint16_t RisingCatch3 = 310;
constexpr uint16_t SpinThrow1 = 311;
constexpr uint16_t SpinThrow2 = 312;
constexpr uint16_t SpinThrow3 = 313;
}  // namespace QuenlaMove

namespace QuenlaObject {
constexpr int16_t HighBouncer = 401;
constexpr int16_t LowBouncer = 402;
constexpr int16_t WalkingBouncer = 403;
constexpr int16_t LeapingBouncer = 404;
constexpr int16_t Decoration = 405;
}  // namespace QuenlaObject

// The gravity of the jump off the wall, which the dives that follow keep.
constexpr double kWallJumpGravity = 0.035;

// One row of a carry table: the opponent's held pose at (dx, dy) from the
// fighter, turned to the fighter's facing (+1), against it (-1) or left as it
// is (0).
struct QuenlaCarryRow {
  uint16_t pose;
  int16_t dx, dy;
  int8_t turn;
};

class QuenlaCharacter : public CommonFighter {
 public:
  QuenlaCharacter(CharacterBase** opponentSlot, GameSystem* game, GraphicsDevice* graphics,
                  InputDevice* input, SoundDevice* sound, int8_t playerIndex);

  void DrawHudExtra() override {}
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

  // 1 while a hold has given the opponent the knock-out delay of its slams
  // (305/307, the first slam of 312/313) and the final slam has not come:
  // leaving those moves early hands the delay back (ReleaseHold).
  int32_t holdArmed = 0;

 private:
  // Gives the opponent the slams' knock-out delay, remembering it.
  void ArmHold();
  // The final slam: the delay is the slam's own business from here on.
  void DisarmHold() { holdArmed = 0; }

  // vx slows by `by` a tick, down to `floor`.
  void Brake(double by, double floor = 0) {
    vx -= by;
    if (vx < floor) vx = floor;
  }
  // On the ground at `toFrame`, falling no more (vx kept).
  void TouchDownAt(uint16_t toFrame) {
    frame = toFrame;
    frameTimer = 0;
    y = vy = ay = 0;
  }
  // The end of a move in Crouch, turned to the opponent.
  void CrouchFacing() {
    moveNumber = MoveNumber::Crouch;
    ResetMoveState();
    FaceOpponent();
  }
  // The end of a move whose data ends before the frame its landing waits
  // for: it falls on in the air (a fall that is not coming down gets its
  // gravity from the shared rule), or goes on as `landing` on the ground.
  void EndWhereDataEnds(uint16_t landing);

  // Common moves (quenla.cpp).
  void DashMove(MoveTick& t);

  // Normals (quenla_normals.cpp).
  bool NormalMove(MoveTick& t);
  void SlideMove(MoveTick& t);
  void ThrowMove(MoveTick& t);
  void ThrowLeapMove(MoveTick& t);
  void DashAttackMove(MoveTick& t);
  void DashLandingMove(MoveTick& t);

  // Specials (quenla_specials.cpp).
  bool SpecialMove(MoveTick& t);
  void GrabRushMove(MoveTick& t);
  void RushThrowMove(MoveTick& t);
  void LeapMove(MoveTick& t);
  void LeapBoostMove(MoveTick& t);
  void RisingMove(MoveTick& t);

  // Wall jumps (quenla_walljump.cpp).
  bool WallJumpFamily(MoveTick& t);
  void WallJumpMove(MoveTick& t);
  void DiveMove(MoveTick& t);
  void DiveLandingMove(MoveTick& t);
  void BounceDiveMove(MoveTick& t);
  void WallThrowMove(MoveTick& t);

  // Supers (quenla_supers.cpp, quenla_grabs.cpp).
  bool SuperMove(MoveTick& t);
  void RushSuperMove(MoveTick& t);
  void LeapingCatchMove(MoveTick& t);
  void CloseCatchMove(MoveTick& t);
  void CatchHoldMove(MoveTick& t);
  void SuplexMove(MoveTick& t);
  void FinaleMove(MoveTick& t);
  bool GrabSuperMove(MoveTick& t);
  void RisingCatchMove(MoveTick& t);
  void SpinThrowMove(MoveTick& t);
  void LeapTowardCentre();
  void KeepInStage();

  // Shared steps of the grabs: the opponent reset, stopped and put in the
  // held pose `held`, the fighter reset (and stopped) into `next`; the
  // fighter placed behind the caught opponent at its own body point 0; the
  // opponent carried at (dx, dy) from the fighter's position one tick ahead.
  void Catch(uint16_t next, uint16_t held, bool stopFighter);
  void PlaceBehindOpponent();
  void PlaceOpponent(double dx, double dy);
  void Carry(const QuenlaCarryRow& r);
  // Effect 0, additive, in front (the catches' and slams' spark).
  void Spark(MoveTick& t, double ex, double ey, uint8_t sound = kNoSound);

  // Objects (quenla_objects.cpp).
  void BouncerObject(int slot, MoveTick& t);
  void WalkingBouncerObject(int slot, MoveTick& t);
  void LeapingBouncerObject(int slot, MoveTick& t);
  // The finale's count as the bouncers read it: 307's moveVar0, or past 820
  // once the fighter has left 307.
  int32_t FinaleCount() const;
};
