// huvet's normal attacks 200..235: rows of the shared interpreter, the dash
// attacks as dash rows, and the throw with its hold.
#include "characters/huvet/huvet.h"

#include "characters/dralbe/dralbe_throw.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace H = HuvetMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using ReArm = NormalRow::ReArm;
using Exit = NormalRow::Exit;

// One row per move, found by its number in RunNormalTable. A field left out keeps the default of
// NormalRow, so the air rows, for example, have no slide or stop of their own.
constexpr NormalRow kNormals[] = {
    {.move = H::StandA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21, .reArmBelow = 3},
    {.move = H::CloseStandB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnHit,
     .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 4},
    {.move = H::FarStandB, .stop = Stop::DashSlide, .slide = 0.03, .armFrame = 4, .meter = 15,
     .sound = 20, .reArmBelow = 6},
    {.move = H::StandC, .stop = Stop::DashSlide, .slide = 0.03, .armFrame = 4, .meter = 30,
     .sound = 20, .reArmBelow = 6},
    {.move = H::CrouchA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3, .exit = Exit::StandOrCrouch},
    {.move = H::CrouchB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .reArmBelow = 4, .exit = Exit::StandOrCrouch},
    // Five hits, one per frame.
    {.move = H::CrouchC, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .hits = 5, .reArm = ReArm::Always,
     .exit = Exit::StandOrCrouch},
    {.move = H::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 5,
     .sound = 21, .reArmBelow = 3, .exit = Exit::Fall},
    // Frames 2-3 twice; the hit armed in frame 1 is left for the second pass
    // only when the first missed.
    {.move = H::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 13,
     .sound = 20, .reArmBelow = 3, .repeatFrame = 4, .repeatTo = 2, .repeats = 1,
     .repeatBeforeReArm = true, .exit = Exit::Fall},
    // Once connected it stays so: the jump cancel lasts to the end.
    {.move = H::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .reArm = ReArm::WhileHits, .exit = Exit::Fall},
};
// Taken from the array itself, so a row can be added or removed without touching the count.
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The dash attacks lunge at 1.2, 0.01 slower a tick, and end without turning.
constexpr double kDashBrake = 0.01;
// Braked by 0.01 a tick, a lunge of 1.2 would need 120 ticks to come to rest.
constexpr double kDashLunge = 1.2;
// Each entry wraps an ordinary normal row and adds the brake, a flag and the lunge speed. These
// are positional, so their order must match DashNormalRow. The standing attacks exit to standing
// and the down ones to crouching. DashDownC is the one row with several hits, six, re-armed by
// ReArm::Always.
constexpr DashNormalRow kDashAttacks[] = {
    {{.move = H::DashA, .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::StandNoTurn},
     kDashBrake, false, kDashLunge},
    {{.move = H::DashB, .armFrame = 2, .meter = 10, .sound = 20, .exit = Exit::StandNoTurn},
     kDashBrake, true, kDashLunge},
    {{.move = H::DashC, .armFrame = 2, .meter = 25, .sound = 20, .exit = Exit::StandNoTurn},
     kDashBrake, true, kDashLunge},
    {{.move = H::DashDownA, .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::CrouchNoTurn},
     kDashBrake, false, kDashLunge},
    {{.move = H::DashDownB, .armFrame = 2, .meter = 5, .sound = 21, .exit = Exit::CrouchNoTurn},
     kDashBrake, false, kDashLunge},
    {{.move = H::DashDownC, .armFrame = 2, .meter = 5, .sound = 21, .hits = 6,
      .reArm = ReArm::Always, .exit = Exit::CrouchNoTurn},
     kDashBrake, false, kDashLunge},
};
constexpr int kDashAttackCount = sizeof kDashAttacks / sizeof kDashAttacks[0];

// The throw catches in frame 2.
constexpr uint16_t kCatchFrame = 2;

}  // namespace

// The throw and its hold need code of their own and are taken first. Other numbers go to the dash
// table and, if it has no such row, to the normal table. False means that neither knew the move,
// and ClassMove then tries the specials.
bool HuvetCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case H::Throw:
      ThrowMove(t);
      return true;
    case H::ThrowHold:
      ThrowHoldMove(t);
      return true;
    default:
      break;
  }
  return RunDashAttackTable(t, kDashAttacks, kDashAttackCount) ||
         RunNormalTable(t, kNormals, kNormalCount);
}

// The shared helper runs the throw: it gets this move's number, the hold to go on to and the catch
// frame, with the effect as a callback. The effect sits 35 pixels ahead at a fixed height of -52,
// not measured from the fighter's y.
void HuvetCharacter::ThrowMove(MoveTick& t) {
  dralbe::CatchInPlaceThrow(*this, t, H::Throw, H::ThrowHold, kCatchFrame, [&] {
    EffectAt(t, 0, fs::Trunc(x + 35 * facing), -52, DrawMode::Additive, 1);
  });
}

void HuvetCharacter::ThrowHoldMove(MoveTick& t) {
  // Done before the step, on the first tick of frame 2, so the damage and the launch happen once
  // however long the frame lasts.
  if (fs::FirstTickOf(*this, 2)) {
    CharacterBase* opp = Opponent();
    opp->hitstop = 30;
    t.spawn.sound = 2;
    EffectAt(t, 0, fs::Trunc(x) + 74 * facing, fs::Trunc(y) - 54, DrawMode::Additive, 1);
    DealDamage(1000, 750.0);
    // The reset comes before the new number and speeds so that it cannot wipe them. The upward
    // speed of -1.5 lifts the opponent out of the hold.
    opp->ResetMoveState();
    opp->moveNumber = M::AirHitDirect;
    opp->hitVx = -2.0;
    opp->hitVy = -1.5;
  }
  // The result is kept because it is needed twice: Same leaves early, and End is told apart from
  // an ordinary frame change below.
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  // Counts as connected for the cancels.
  attackResult = AttackResult::Hit;
  // Comes after the result is set, so the hold still counts as a hit on the tick it ends.
  if (s == Stepped::End) ExitStand();
}
