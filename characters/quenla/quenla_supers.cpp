// quenla's rush supers 300..302 and the top super: the catches 303 and 304,
// the hold 306, the suplex 305 and the bouncing finale 307.
#include "characters/quenla/quenla.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Q = QuenlaMove;
using fs::Stepped;

namespace {

struct RushSuperRow {
  int cost;
  int16_t invulnerable;
  int passLimit;  // frames 2-11 run passLimit + 1 times
  uint16_t endMove;
};
constexpr RushSuperRow kRushSupers[3] = {
    {1000, 126, 1, M::Crouch},
    {2000, 132, 2, Q::SecondFall},
    {3000, 132, 3, M::Crouch},
};

// The hit hooks at the first tick of a frame (move 0: all three).
struct HitHook {
  uint16_t move;
  uint16_t frame;
  uint8_t sound;  // kNoSound: none
  int16_t hits;  // -1: unchanged
  bool setsVx;
  double vx;
};
constexpr HitHook kRushHooks[] = {
    {0, 2, 21, 1, false, 0},
    {0, 7, 21, 1, false, 0},
    {Q::RushSuper1, 16, 20, 1, false, 0},
    {Q::RushSuper2, 14, 20, 1, false, 0},
    {Q::RushSuper2, 21, 21, 1, false, 0},
    {Q::RushSuper3, 14, 20, 1, false, 0},
    {Q::RushSuper3, 18, 21, 1, true, 3.0},
    {Q::RushSuper3, 24, kNoSound, 99, true, 1.8},
    {Q::RushSuper3, 32, 20, 1, false, 0},
};

// 305's carry through frames 4-10.
constexpr QuenlaCarryRow kSuplexCarry[7] = {
    {103, 23, -52, 0},  {103, 15, -70, 0}, {118, -31, -65, 1}, {117, -36, -32, 1},
    {104, -7, -8, -1}, {104, -4, -6, -1},  {104, -4, -6, -1},
};

}  // namespace

bool QuenlaCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case Q::RushSuper1:
    case Q::RushSuper2:
    case Q::RushSuper3:
      RushSuperMove(t);
      return true;
    case Q::LeapingCatch:
      LeapingCatchMove(t);
      return true;
    case Q::CloseCatch:
      CloseCatchMove(t);
      return true;
    case Q::CatchHold:
      CatchHoldMove(t);
      return true;
    case Q::Suplex:
      SuplexMove(t);
      return true;
    case Q::Finale:
      FinaleMove(t);
      return true;
    default:
      return false;
  }
}

// Passes of frames 2-11, each stepping 60 px forward in four steps; 301
// leaps at frame 20, 302 rushes on through frames 24-27 with 99 hits.
void QuenlaCharacter::RushSuperMove(MoveTick& t) {
  const RushSuperRow& r = kRushSupers[moveNumber - Q::RushSuper1];
  const bool leaps = moveNumber == Q::RushSuper2;
  const bool top = moveNumber == Q::RushSuper3;
  if (fs::FirstTick(*this)) vx = vy = ay = 0;
  if (fs::FirstTickOf(*this, 1)) {
    SuperStart(t, r.cost, fs::Trunc(x), fs::Trunc(y) - 40);
    invulnerableTimer = r.invulnerable;
    SetCameraBiasY(50, 120);
    if (top) soundRequest = 37;
  }
  if (top && frame > 1 && game != nullptr) game->DimStage(15);
  for (const HitHook& h : kRushHooks) {
    if ((h.move != 0 && h.move != moveNumber) || !fs::FirstTickOf(*this, h.frame)) continue;
    if (h.sound != kNoSound) soundRequest = h.sound;
    if (h.hits >= 0) hitsRemaining = h.hits;
    if (h.setsVx) vx = h.vx;
  }
  if (leaps && frame > 20 && frame < 28) {
    vy += ay;
    Brake(0.04);
    if (fs::LandingStrict(*this)) {
      frame = 28;
      frameTimer = 0;
      y = 0;
      StopMotion();
      return;
    }
  }
  if (top) {
    if (frame > 18 && frame < 23) Brake(0.04);
    if ((frame > 20 && frame < 23) || frame > 28) Brake(0.04);
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (hitsRemaining > 0 || (top && frame >= 28 && frame <= 33)) {
    attackResult = AttackResult::None;
  }
  if (frame == 6 || frame == 7 || frame == 9 || frame == 10) x += 15 * facing;
  if (frame == 12 && moveVar0 < r.passLimit) {
    frame = 2;
    ++moveVar0;
  }
  if (leaps && frame == 20) {
    ay = 0.06;
    vy = -3.0;
    vx = 2.0;
  }
  if (leaps && frame == 28) frame = 24;  // still airborne
  if (top && frame == 28 && moveVar0 < 8) {
    frame = 24;
    ++moveVar0;
  }
  if (frame < t.frameCount) return;
  ResetMoveState();
  moveNumber = r.endMove;
}

// 303: a leap that catches a grounded opponent in frame 6.
void QuenlaCharacter::LeapingCatchMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    StopMotion();
    SuperStart(t, 3000, fs::Trunc(x), fs::Trunc(y) - 40);
    soundRequest = 37;
  }
  if (frame > 1 && game != nullptr) game->DimStage(15);
  if (frame <= 2) SetCameraBiasY(50, 3);
  if (frame == 6 && attackResult == AttackResult::Hit) {
    Catch(Q::Suplex, M::Grabbed, true);
    PlaceBehindOpponent();
    Spark(t, fs::Trunc(o->x) + bodyPointX[0], fs::Trunc(o->y) + bodyPointY[0]);
    return;
  }
  if (frame > 2 && frame < 7) vy += ay;
  if (frame == 6 && fs::LandingStrict(*this)) {
    StopMotion();
    y = 0;
    frameTimer = 0;
    frame = 7;
    return;
  }
  hitsRemaining = frame == 6 && !(o->y < 0) ? 1 : 0;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 3) {
    vx = 1.5;
    vy = -2.0;
    ay = 0.045;
  }
  if (frame < t.frameCount) return;
  ExitStand();
}

// 304: the close catch in frame 4 freezes the opponent for the hold 306.
void QuenlaCharacter::CloseCatchMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    StopMotion();
    SuperStart(t, 3000, fs::Trunc(x), fs::Trunc(y) - 40);
    soundRequest = 37;
  }
  if (game != nullptr) game->DimStage(15);
  if (frame <= 2) SetCameraBiasY(50, 3);
  if (frame == 4 && attackResult == AttackResult::Hit) {
    Catch(Q::CatchHold, M::Grabbed, true);
    o->hitstop = 120;
    o->x = x + 30 * facing;
    Spark(t, fs::Trunc(x) + 44 * facing, fs::Trunc(y) - 7);
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  hitsRemaining = frame == 4 && !(o->y < 0) ? 1 : 0;
  if (frame < t.frameCount) return;
  ExitStand();
}

void QuenlaCharacter::CatchHoldMove(MoveTick& t) {
  SetCameraBiasX(50, 3);
  SetCameraBiasY(50, 3);
  if (game != nullptr) game->DimStage(15);
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  ResetMoveState();
  moveNumber = Q::Suplex;
  frame = 4;
  Opponent()->hitstop = 0;
  LeapTowardCentre();
}

// 305: from frame 4 a leap toward the stage centre carrying the opponent,
// who cannot be knocked out from here to the finale's last slam; the slam on
// landing goes on as 307.
void QuenlaCharacter::SuplexMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  SetCameraBiasX(50, 3);
  SetCameraBiasY(50, 3);
  if (game != nullptr) game->DimStage(15);
  if (frame > 3) vy += ay;
  if (frame >= 4 && frame <= 10) {
    Carry(kSuplexCarry[frame - 4]);
    if (frame == 4) ArmHold();
  }
  if (frame > 8 && fs::LandingStrict(*this)) {
    StopMotion();
    ResetMoveState();
    o->StopMotion();
    o->ResetMoveState();
    o->moveNumber = M::KnockdownLand;
    o->y = 0;
    o->x = x;
    y = 0;
    moveNumber = Q::Finale;
    DealDamage(1000, 960);
    Spark(t, fs::Trunc(x), fs::Trunc(y), 2);
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 4) LeapTowardCentre();
  if (frame < t.frameCount) return;
  // It slams only above frame 8: data without a frame 9 would loop (and
  // leap again) for good, so there it ends where its data ends (the hold
  // lets the opponent go).
  if (t.frameCount > 9) {
    fs::LastTwo(*this);
    return;
  }
  EndWhereDataEnds(M::Land);
}

// 307: bounces on the opponent held down (300 a bounce, never a knock-out)
// until 730 counted ticks, waits on frame 11 until 820, then the final leap
// and slam that may knock out; decorations and the two bouncers join in.
void QuenlaCharacter::FinaleMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  o->SetCameraBiasY(50, 3);
  if (game != nullptr) game->DimStage(15);
  hideMarkerTimer = 2;
  if (o->moveNumber == M::Down) o->frameTimer = 0;
  if (moveVar0 > 120 && moveVar0 < 720 && frame > 5 && frame < 12) {
    // Three replayed draws in this order: the chance, then x, then y.
    if (Random(0, 100) < 5) {
      const int dx = Random(0, 160);
      const int dy = Random(0, 50);
      ObjectAt(t, QuenlaObject::Decoration, fs::Trunc(x) + 80 - dx, -dy, facing, DrawMode::Plain,
               1);
    }
  }
  if (frame > 3) vy += ay;
  if (frame > 5) ++moveVar0;
  if (moveVar0 == 80 || moveVar0 == 120) {
    const bool high = moveVar0 == 80;
    t.spawn.id = 1;
    t.spawn.drawShadow = 1;
    ObjectAt(t, high ? QuenlaObject::HighBouncer : QuenlaObject::LowBouncer,
             fs::Trunc(x) + (high ? 30 : -20) * facing, -320, facing, DrawMode::Plain, 1);
  }
  const bool lands = fs::LandingStrict(*this);
  if (lands && (frame == 9 || frame == 15)) {
    const bool last = frame == 15;
    StopMotion();
    frameTimer = 0;
    frame = last ? 16 : 10;
    o->StopMotion();
    o->ResetMoveState();
    o->moveNumber = M::KnockdownLand;
    // Held down on the ground: a finale that a hit's data started finds the
    // opponent wherever it is, and knocked down in the air it would hang.
    o->y = 0;
    y = 0;
    if (last) {
      DealDamage(1400, 960);
      o->koDelayTimer = 0;
      DisarmHold();
      ShakeScreen(10, 10);
      o->hitstop = 120;
    } else {
      ArmHold();
      DealDamage(300, 960);
    }
    Spark(t, fs::Trunc(x), fs::Trunc(y), last ? 22 : 2);
    return;
  }
  if (lands && frame == 20) {
    StopMotion();
    frameTimer = 0;
    frame = 21;
    o->StopMotion();
    o->ResetMoveState();
    y = 0;
    return;
  }
  if (frame == 11 && moveVar0 > 820) {
    frame = 12;
    frameTimer = 0;
    vy = -5.0;
    ay = 0.06;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  const auto bounce = [&] {
    vx = 0;
    vy = -3.9;
    ay = 0.08;
  };
  if (frame == 6) bounce();
  if (frame == 12) {
    if (moveVar0 <= 730) {
      frame = 6;
      bounce();
    } else {
      frame = 11;  // held until the final leap
    }
  }
  if (frame == 18) {
    vx = -0.6;
    vy = -1.5;
    ay = 0.038;
  }
  if (frame == 31 && moveVar1 < 4) {
    frame = 29;
    moveVar1 += 1;
  }
  if (frame < t.frameCount) return;
  ExitStand();
}

void QuenlaCharacter::LeapTowardCentre() {
  vx = 0.6 * facing * (x > 320 ? -1 : 1);
  vy = -5.0;
  ay = 0.06;
}
