// quenla's ground specials: the grab rushes 250..252 with their throws 253
// and 254, the leaps 259..261 and the rising attacks 266..268.
#include "characters/quenla/quenla.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Q = QuenlaMove;
using fs::Stepped;

namespace {

struct RushRow {
  double speed;
  int loopLimit;  // frames 3-7 run loopLimit + 1 times, then 3-5
  uint16_t throwMove;
};
constexpr RushRow kRushes[3] = {
    {1.8, 1, Q::RushThrow},
    {2.4, 2, Q::RushThrow},
    {1.8, 1, Q::RushThrowBoost},
};

struct ThrowRow {
  double jumpVx, jumpVy, jumpAy;  // a jump backward at frame 3
  uint16_t opponentMove;  // at frame 4
  double dx, dy;
  bool turnsOpponent;
  int damage;
  double rate;
  double hitVx, hitVy;
};
constexpr ThrowRow kThrows[2] = {
    {-1.0, -1.8, 0.03, M::AirHitDirect, -31, -33, false, 1400, 750, 2.5, -1.2},
    {-1.0, -2.1, 0.025, M::WallAirHitDirect, -41, -43, true, 1500, 800, -4.0, -0.8},
};

struct RisingRow {
  double launchVy, launchVx;
  double slowdown;
};
constexpr RisingRow kRisings[3] = {
    {-3.0, 3.0, 0.06},
    {-4.0, 4.0, 0.06},
    {-4.0, 2.0, 0.04},
};

constexpr uint16_t kHeldHigh = 118;

}  // namespace

bool QuenlaCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case Q::GrabRushA:
    case Q::GrabRushB:
    case Q::GrabRushBoost:
      GrabRushMove(t);
      return true;
    case Q::RushThrow:
    case Q::RushThrowBoost:
      RushThrowMove(t);
      return true;
    case Q::LeapA:
    case Q::LeapB:
      LeapMove(t);
      return true;
    case Q::LeapBoost:
      LeapBoostMove(t);
      return true;
    case Q::RisingA:
    case Q::RisingB:
    case Q::RisingBoost:
      RisingMove(t);
      return true;
    default:
      return false;
  }
}

// Frames 3-7 rush on at constant speed, looping; only an opponent on the
// ground can be caught.
void QuenlaCharacter::GrabRushMove(MoveTick& t) {
  const RushRow& r = kRushes[moveNumber - Q::GrabRushA];
  const bool boosted = moveNumber == Q::GrabRushBoost;
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    StopMotion();
    if (boosted) BoostStart(t, 20);
  }
  const bool rushing = frame > 2 && frame < 8;
  if (rushing && attackResult == AttackResult::Hit) {
    Catch(r.throwMove, M::Grabbed, boosted);
    PlaceBehindOpponent();
    Spark(t, fs::Trunc(x) + 7 * facing, fs::Trunc(y) - 44);
    return;
  }
  if (rushing) hitsRemaining = o->y == 0 ? 1 : 0;
  if (frame > 7) {
    Brake(0.035);
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (frame == 3) vx = r.speed;
  if (frame == 8) {
    frame = 3;
    ++moveVar0;
  }
  if (frame == 6 && moveVar0 > r.loopLimit) frame = 8;
  if (frame < t.frameCount) return;
  CrouchFacing();
}

// 253, 254: the opponent dragged until it meets a stage limit, lifted,
// then thrown at frame 4 as the fighter jumps back.
void QuenlaCharacter::RushThrowMove(MoveTick& t) {
  const ThrowRow& r = kThrows[moveNumber - Q::RushThrow];
  CharacterBase* o = Opponent();
  if (frame < 3) {
    Brake(0.035);
    if (o->CheckEdge() != 0) {
      StopMotion();
      o->StopMotion();
    } else {
      o->x = x + (bodyPointX[0] + 20) * facing;
    }
  }
  if (frame == 3) {
    o->moveNumber = kHeldHigh;
    PlaceOpponent(15, -69);
  }
  if (frame > 2) vy += ay;
  if (frame > 3 && fs::LandingStrict(*this)) {
    ResetMoveState();
    StopMotion();
    moveNumber = M::Crouch;
    y = 0;
    return;
  }
  if (fs::FirstTickOf(*this, 4)) {
    o->ResetMoveState();
    o->moveNumber = r.opponentMove;
    PlaceOpponent(r.dx, r.dy);
    if (r.turnsOpponent) o->facing = facing;
    o->hitVx = r.hitVx;
    o->hitVy = r.hitVy;
    DealDamage(r.damage, r.rate);
    // The throw does not add to the hit count (the records saw it already).
    --comboCount;
    --shownComboCount;
  }
  if (frame < 4) {
    SetCameraBiasX(50, 3);
    SetCameraBiasY(50, 3);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 3) {
    vx = r.jumpVx;
    vy = r.jumpVy;
    ay = r.jumpAy;
  }
  if (s == Stepped::End) {
    moveNumber = M::Stand;
    ResetMoveState();
  }
}

// 259: a hop straight up, landing into a rush whose frames 12-15 run four
// times; 260: a long leap that slides on after the landing.
void QuenlaCharacter::LeapMove(MoveTick& t) {
  const bool hop = moveNumber == Q::LeapA;
  if (fs::FirstTick(*this)) StopMotion();
  vy += ay;
  const bool airFrames = frame > 5 && frame < 10;
  if (hop) {
    if (frame > 11 && frame < 16) {
      Brake(0.03, 0.5);
    }
    if (frame > 19) {
      Brake(0.02);
    }
    if (airFrames && fs::LandingStrict(*this)) {
      hitsRemaining = 4;
      frame = 10;
      y = 0;
      frameTimer = 0;
      StopMotion();
      return;
    }
  } else {
    if (frame > 13) {
      Brake(0.03);
    }
    if (airFrames && fs::LandingStrict(*this)) {
      TouchDownAt(14);  // vx stays: it slides on
      return;
    }
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (hitsRemaining > 0) attackResult = AttackResult::None;
  if (frame == 3) {
    vx = hop ? 0 : 1.5;
    vy = hop ? -1.5 : -3.6;
    ay = hop ? 0.05 : 0.055;
    hitsRemaining = hop ? 1 : 4;
  }
  if (frame == 10) frame = 6;  // still airborne: frames 6-9 repeat
  if (hop && frame == 12) vx = 4.0;
  if (hop && frame == 16) {
    if (moveVar0 >= 3) {
      frame = 20;
      return;
    }
    frame = 12;
    ++moveVar0;
  }
  if (frame < t.frameCount) return;
  CrouchFacing();
}

// 261: a level flight 25 px up, five passes of frames 2-5, rebounding
// backward at half its speed when it connects in frames 2-5.
void QuenlaCharacter::LeapBoostMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    BoostStart(t, 20);
    y -= 25;
    vx = 3.0;
    hitsRemaining = 1;
  }
  vy += ay;
  if (frame > 9) {
    Brake(0.03);
  }
  if (attackResult >= AttackResult::Guarded && frame > 1 && frame < 6) {
    frame = 6;
    frameTimer = 0;
    vx = -0.5 * vx;
    vy = -3.0;
    ay = 0.06;
    return;
  }
  if (frame > 5 && frame < 10 && fs::LandingStrict(*this)) {
    TouchDownAt(10);
    return;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (hitsRemaining > 0) attackResult = AttackResult::None;
  if (frame == 6) {
    if (moveVar0 >= 4) {
      frame = 10;  // the flight ends: straight down to the ground
      y = 0;
      return;
    }
    frame = 2;
    ++moveVar0;
  }
  if (frame == 10) frame = 6;  // the rebound's frames 6-9 repeat until it lands
  if (frame < t.frameCount) return;
  CrouchFacing();
}

// 266, 267 land only in frame 7 and end in Stand; 268 repeats its last four
// frames until it lands and goes on as Land without a reset.
void QuenlaCharacter::RisingMove(MoveTick& t) {
  const RisingRow& r = kRisings[moveNumber - Q::RisingA];
  const bool boosted = moveNumber == Q::RisingBoost;
  if (fs::FirstTick(*this)) {
    vx = vy = 0;
    hitsRemaining = 1;
    if (boosted) BoostStart(t, 20);
  }
  if (fs::FirstTickOf(*this, 2)) {
    soundRequest = 21;
    superMeter = static_cast<int16_t>(superMeter + 35);
    hitsRemaining = 1;
  }
  if (frame > 1) {
    vy += ay;
    vx -= r.slowdown;
    if (vx < 0) vx = 0;
  }
  if (fs::LandingStrict(*this)) {
    if (!boosted && frame == 7) {
      frame = 8;
      frameTimer = 0;
      y = 0;
      StopMotion();
    } else if (boosted && frame > 8) {
      frame = 0;
      frameTimer = 0;
      y = 0;
      StopMotion();
      moveNumber = M::Land;
    }
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (!boosted || frame == 1) attackResult = AttackResult::None;
  if (frame == 2) {
    ay = 0.09;
    vy = r.launchVy;
    vx = r.launchVx;
  }
  if (frame == 6 && moveVar0 < 1) {
    frame = 4;
    ++moveVar0;
  }
  if (frame < t.frameCount) return;
  if (!boosted) {
    ExitStand();
    return;
  }
  // 268 lands only above frame 8: data without a frame 9 would loop (and
  // launch again) for good, so there it ends where its data ends.
  if (t.frameCount > 9) {
    fs::StepBack(*this, 4);
    return;
  }
  EndWhereDataEnds(M::Land);
}
