// gorvane's normal attacks 200..235.
#include "characters/gorvane/gorvane.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace G = GorvaneMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using Exit = NormalRow::Exit;

// The button attacks that share one shape; 203's spark and the loop of its
// frames 5-7 come from the row hook.
constexpr NormalRow kNormals[] = {
    {.move = G::StandA, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 5, .sound = 21},
    {.move = G::CloseStandB, .stop = Stop::DashSlide, .slide = 0.03,
     .cancel = Cancel::JumpOnConnect, .armFrame = 3, .meter = 15, .sound = 20},
    {.move = G::FarStandB, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 4, .meter = 15,
     .sound = 20},
    {.move = G::StandC, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnHit,
     .armFrame = 4, .meter = 35, .sound = 18},
    {.move = G::CrouchA, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .exit = Exit::StandOrCrouch},
    {.move = G::CrouchB, .stop = Stop::DashSlide, .slide = 0.03, .cancel = Cancel::JumpOnConnect,
     .armFrame = 2, .meter = 13, .sound = 20, .exit = Exit::StandOrCrouch},
    {.move = G::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 5,
     .sound = 21, .exit = Exit::Fall},
    {.move = G::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 13,
     .sound = 20, .reArmBelow = 4, .exit = Exit::Fall},
    {.move = G::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 30,
     .sound = 20, .exit = Exit::Fall},
};
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The attacks out of a dash: a row of the interpreter after the motion of
// their kind. Each starts with a trail of three images.
enum class DashMotion : uint8_t {
  Glide,  // 2.0 at the start, slowing by 0.03 a tick
  Lunge,  // still until frame 3, then 3.0 slowing by 0.07
  Hop,  // a hop from frame 3 that lands into frame 15
};
struct DashAttack {
  NormalRow row;
  DashMotion motion;
};
// The lookup goes by move number, so the order of the rows is free, but a number must lie within
// DashA..DashDownC, the range NormalMove sends to DashAttackMove.
constexpr DashAttack kDashAttacks[] = {
    {{.move = G::DashA, .armFrame = 2, .meter = 5, .sound = 21, .exit = Exit::StandNoTurn},
     DashMotion::Glide},
    {{.move = G::DashB, .armFrame = 2, .meter = 10, .sound = 20, .exit = Exit::StandNoTurn},
     DashMotion::Glide},
    {{.move = G::DashC, .armFrame = 3, .meter = 35, .sound = 20, .exit = Exit::StandNoTurn},
     DashMotion::Lunge},
    {{.move = G::DashDownA, .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 5,
      .exit = Exit::CrouchNoTurn},
     DashMotion::Glide},
    {{.move = G::DashDownB, .armFrame = 2, .meter = 10, .sound = 20, .exit = Exit::CrouchNoTurn},
     DashMotion::Glide},
    {{.move = G::DashDownC, .armFrame = 7, .meter = 35, .sound = 20, .exit = Exit::StandNoTurn},
     DashMotion::Hop},
};

constexpr uint16_t kHopLanding = 15;

}  // namespace

// Moves with a handler of their own are picked out first and count as handled whatever the handler
// did, even if it changed moveNumber. For the rest, the table's answer is passed on.
bool GorvaneCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case G::CrouchC:
      SlideMove(t);
      return true;
    case G::Throw:
      ThrowMove(t);
      return true;
    case G::ThrowCarry:
      ThrowCarryMove(t);
      return true;
    default:
      break;
  }
  if (moveNumber >= G::DashA && moveNumber <= G::DashDownC) {
    DashAttackMove(t);
    return true;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

void GorvaneCharacter::NormalRowHook(MoveTick& t, RowStage stage) {
  if (moveNumber == G::StandC) {
    if (stage == RowStage::Extras && fs::FirstTickOf(*this, 4)) {
      ObjectOff(t, GorvaneObject::Spark, 15, 0, DrawMode::Additive, 1);
    }
    // Frames 5-7 play three times in all.
    if (stage == RowStage::Advanced && frame == 8 && moveVar1 < 2) {
      // moveVar1 counts the returns: at 0 and at 1 the advance to frame 8 is turned back, at 2 it
      // goes through.
      moveVar1 += 1;
      frame = 5;
    }
  } else if (moveNumber == G::DashDownC && stage == RowStage::Advanced && frame == 3) {
    // Negative vy is upward. DashAttackMove adds ay from the next tick on, so vy first turns
    // positive on the 47th tick: -1.5 + 47 * 0.032 = 0.004.
    vx = 1.5;
    vy = -1.5;
    ay = 0.032;
  }
}

// 206: a slide that bursts to 4.5 once at frame 3 and repeats frames 3-4
// while it is fast.
void GorvaneCharacter::SlideMove(MoveTick& t) {
  // The burst must come only once: the loop below returns to frame 3, and a second burst there
  // would keep the slide going.
  if (CrouchSlideOpening()) vx = 4.5;
  if (vx > 0) vx -= 0.08;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  // Tested only on an advance. The burst tick already ends at 4.42, and after 49 ticks vx is 4.5 -
  // 3.92 = 0.58, so the next arrival at frame 5 leaves the loop.
  if (frame == 5 && vx > 0.6) frame = 3;
  if (frame >= t.frameCount) ExitCrouchOrStand();
}

void GorvaneCharacter::DashAttackMove(MoveTick& t) {
  const DashAttack* d = nullptr;
  for (const DashAttack& a : kDashAttacks) {
    if (a.row.move == moveNumber) d = &a;
  }
  // A number inside the range but without a row still gets a move to run.
  if (d == nullptr) return DefaultMove(t);
  StartAfterimage(3);
  dashMomentum = 0;
  switch (d->motion) {
    case DashMotion::Glide:
      // The slowing comes before the start speed is set, so the first tick keeps the full 2.0 and
      // the second has 1.97. The clamp stops the glide 67 ticks later instead of letting it run
      // backward.
      vx -= 0.03;
      if (vx < 0) vx = 0;
      if (fs::FirstTick(*this)) {
        vx = 2.0;
        vy = 0;
      }
      break;
    case DashMotion::Lunge:
      if (frame < 3) vx = 0;
      // Here the speed is set before the slowing, so the first tick of frame 3 already moves at
      // 2.93, and the 43rd reaches the clamp at 0.
      if (fs::FirstTickOf(*this, 3)) vx = 3.0;
      if (vx > 0) vx -= 0.07;
      if (vx < 0) vx = 0;
      break;
    case DashMotion::Hop:
      if (frame < 3) vx = 0;
      // The upper bound ends gravity and the landing test once the landing frame is reached, so
      // the landing happens once.
      if (frame >= 3 && frame < kHopLanding) {
        vy += ay;
        if (fs::LandingStrict(*this)) {
          // The timer restarts so that the landing frame is not cut short by ticks spent on the
          // frame it interrupts.
          frameTimer = 0;
          StopMotion();
          y = 0;
          frame = kHopLanding;
        }
      }
      break;
  }
  // The row runs last because it may advance the frame: the motion above works on the frame the
  // tick began with, and a landing is already on frame 15 here.
  RunNormalRow(t, d->row);
}

// 220: catches a grounded opponent in the first tick of frame 1 only.
void GorvaneCharacter::ThrowMove(MoveTick& t) {
  vx = vy = 0;
  // Rewritten every tick, so an unused catch is withdrawn on the next one. An opponent off the
  // ground, even by a little, never arms it.
  hitsRemaining = fs::FirstTickOf(*this, 1) && Opponent()->y == 0 ? 1 : 0;
  if (frame == 1 && attackResult == AttackResult::Hit) {
    vx = vy = 0;
    ResetMoveState();
    StopMotion();
    TakeHold();
    // The number is set directly after the reset, and the return skips the step below, since t
    // still describes 220.
    moveNumber = G::ThrowCarry;
    EffectOff(t, 0, 37, -42, DrawMode::Additive, 1);
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitCrouchOrStand();
}

// 221: carries the opponent over and drops it into 97; the damage comes at
// frame 4.
void GorvaneCharacter::ThrowCarryMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  // Tested before the step, so it fires on the tick after case 4 has put the opponent on the
  // ground.
  if (fs::FirstTickOf(*this, 4)) DealDamage(1250, 750);
  // The result is kept because both the placement and the exit need it; the placements run once
  // per frame entered, not every tick.
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  switch (frame) {
    case 1:
      o->moveNumber = M::HeldPose103;
      o->StopMotion();
      o->ResetMoveState();
      // Offsets are taken from the fighter, with negative y above it: 86 up, then 97, then 0 at
      // the drop. The last 0 keeps the pose set just before.
      Carry(41, -86, 0);
      break;
    case 2:
      Carry(36, -97, 0);
      break;
    case 3:
      Carry(34, -97, 0);
      o->facing = static_cast<int8_t>(-facing);
      break;
    case 4:
      o->moveNumber = M::KnockdownLandVariant;
      o->StopMotion();
      o->ResetMoveState();
      Carry(36, 0, 0);
      o->facing = static_cast<int8_t>(-facing);
      ShakeScreen(3, 0);
      break;
    default:
      break;
  }
  if (s == Stepped::End) ExitStand();
}
