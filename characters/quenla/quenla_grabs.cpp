// quenla's grab supers: the rising catches 308..310 of an airborne opponent
// and the spinning throws 311..313 that follow them.
#include "characters/quenla/quenla.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace Q = QuenlaMove;
using fs::Stepped;

namespace {

// The gravity the catch leaves for the spin that follows it.
constexpr double kCatchGravity = 0.025;

struct RisingCatchRow {
  int cost;
  int16_t invulnerable;  // from the rise at frame 3
  int passLimit;  // frames 3 and 4 run passLimit + 1 times
  uint16_t throwMove;
};
constexpr RisingCatchRow kRisingCatches[3] = {
    {1000, 6, 1, Q::SpinThrow1},
    {2000, 12, 3, Q::SpinThrow2},
    {3000, 18, 5, Q::SpinThrow3},
};

// The spin's carry: frames 4-12, and for 312 and 313 again frames 15-24
// (15 and 16 both taking the first row).
constexpr QuenlaCarryRow kSpinCarry[9] = {
    {103, 15, -70, 0},  {118, -25, -65, 1}, {117, -28, -43, 1},
    {117, -12, -29, 1}, {104, 12, -23, -1}, {104, 23, -36, -1},
    {103, 28, -58, -1}, {103, 14, -73, -1}, {118, -12, -78, 1},
};

struct SlamRow {
  int16_t opponentHitstop;
  int damage;
  double rate;
  int shake, hold;
  int koDelay;  // -1: unchanged; 30000 arms the hold, 0 ends it
};
// Per throw: the first slam, then the second (312, 313).
constexpr SlamRow kSlams[3][2] = {
    {{126, 2350, 750, 10, 0, -1}, {}},
    {{150, 1000, 980, 10, 0, 30000}, {126, 2100, 980, 15, 0, 0}},
    {{150, 1000, 980, 10, 0, 30000}, {186, 3800, 980, 20, 30, 0}},
};

}  // namespace

bool QuenlaCharacter::GrabSuperMove(MoveTick& t) {
  switch (moveNumber) {
    case Q::RisingCatch1:
    case Q::RisingCatch2:
    case Q::RisingCatch3:
      RisingCatchMove(t);
      return true;
    case Q::SpinThrow1:
    case Q::SpinThrow2:
    case Q::SpinThrow3:
      SpinThrowMove(t);
      return true;
    default:
      return false;
  }
}

void QuenlaCharacter::KeepInStage() {
  if (x > 580) {
    x = 580;
    vx = 0;
  }
  if (x < 60) {
    x = 60;
    vx = 0;
  }
}

// Start-up in frames 0-2, a rise through repeated frames 3 and 4 that
// catches only an airborne opponent, the fall (8-11 repeating) and the
// landing recovery from frame 12.
void QuenlaCharacter::RisingCatchMove(MoveTick& t) {
  const RisingCatchRow& r = kRisingCatches[moveNumber - Q::RisingCatch1];
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    StopMotion();
    SuperStart(t, r.cost, fs::Trunc(x), fs::Trunc(y) - 40);
    if (moveNumber == Q::RisingCatch3) {
      soundRequest = 37;
      if (game != nullptr) game->DimStage(15);
    }
  }
  if (frame <= 2) SetCameraBiasY(50, 3);
  const bool catching = frame == 3 || frame == 4;
  if (catching && attackResult == AttackResult::Hit) {
    KeepInStage();
    o->ResetMoveState();
    o->StopMotion();
    o->moveNumber = 103;
    o->x = x + 22 * facing;
    o->y = y - 52;
    ResetMoveState();
    ay = kCatchGravity;
    moveNumber = r.throwMove;  // the fighter keeps rising into the throw
    Spark(t, fs::Trunc(x) + 44 * facing, fs::Trunc(y) - 44);
    return;
  }
  if (frame > 4 && frame < 112) vy += ay;
  if (frame < 12 && fs::LandingStrict(*this)) {
    StopMotion();
    y = 0;
    frameTimer = 0;
    frame = 12;
    return;
  }
  if (frame > 6) {
    Brake(0.025);
  }
  hitsRemaining = catching && o->y < 0 ? 1 : 0;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 3) {
    vx = 2.0;
    vy = -3.2;
    ay = 0.035;
    invulnerableTimer = r.invulnerable;
  }
  if (frame == 5 && moveVar0 < r.passLimit) {
    frame = 3;
    ++moveVar0;
  }
  if (frame == 6) vy = 0.5 * vy;
  if (frame == 12) frame = 8;  // still airborne
  if (frame < t.frameCount) return;
  CrouchFacing();
}

// 311 spins down (frames 5-12 repeating) into one slam, hops back and
// releases the opponent into the air; 312 and 313 leap again after the first
// slam, spin (17-24) into a second one and then release.
void QuenlaCharacter::SpinThrowMove(MoveTick& t) {
  const int level = moveNumber - Q::SpinThrow1;
  const bool single = level == 0;
  CharacterBase* o = Opponent();
  hideMarkerTimer = 2;
  // A hit restarts it after a landing stopped all motion: without the
  // catch's gravity its spin would wait for good for the slam's landing.
  if (fs::FirstTick(*this) && ay <= 0) ay = kCatchGravity;
  if (moveNumber == Q::SpinThrow3 && game != nullptr) game->DimStage(15);
  if (frame < (single ? 14 : 25)) {
    KeepInStage();
    SetCameraBiasX(50, 3);
    SetCameraBiasY(50, 3);
  }
  const bool gravity =
      frame < 13 || (single ? frame > 14 && frame < 18
                            : (frame > 14 && frame < 25) || (frame > 26 && frame < 30));
  if (gravity) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      const bool first = frame < 13;
      if (first || (!single && frame >= 15 && frame <= 24)) {
        const SlamRow& s = kSlams[level][first ? 0 : 1];
        y = 0;
        StopMotion();
        o->ResetMoveState();
        o->moveNumber = M::KnockdownLand;
        o->y = 0;
        o->StopMotion();
        o->x = x + facing;
        o->facing = static_cast<int8_t>(-facing);
        o->hitstop = s.opponentHitstop;
        DealDamage(s.damage, s.rate);
        ShakeScreen(s.shake, s.hold);
        if (s.koDelay > 0) ArmHold();
        if (s.koDelay == 0) {
          o->koDelayTimer = 0;
          DisarmHold();
        }
        frameTimer = 0;
        frame = first ? 13 : 25;
        soundRequest = 22;
        return;
      }
      if (frame == (single ? 17 : 29)) {
        y = 0;
        StopMotion();
        frameTimer = 0;
        frame = single ? 18 : 30;
        return;
      }
    }
  }
  if (frame < 13) {
    Brake(0.025);
  }
  if (!single && frame > 14 && frame < 25) {
    vx += 0.025;
    if (vx > 0) vx = 0;
  }
  if (frame < 4) {
    o->moveNumber = 103;
    o->x = x + 22 * facing;
    o->y = y - 52;
  } else if (frame <= 12) {
    Carry(kSpinCarry[frame - 4]);
  } else if (!single && frame >= 15 && frame <= 24) {
    Carry(kSpinCarry[frame <= 16 ? 0 : frame - 16]);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 13 || (!single && frame == 25)) frame -= 8;  // still airborne: the spin repeats
  if (frame == 15) {
    o->hitstop = 3;
    if (single) {
      vx = -1.2;
      vy = -2.0;
      ay = 0.035;
      o->y = -1.0;
    } else {
      vx = -4.0;
      vy = moveNumber == Q::SpinThrow3 ? -7.0 : -4.0;
      ay = 0.025;
    }
  }
  if ((single && frame == 15) || (!single && frame == 27)) {
    // The release into the air.
    if (!single) {
      vx = -1.8;
      vy = -2.3;
      ay = 0.035;
    }
    o->ResetMoveState();
    o->StopMotion();
    o->hitVx = single ? -1.2 : -1.8;
    o->hitVy = single ? -2.0 : -2.3;
    o->moveNumber = M::AirHit;
  }
  if (frame < t.frameCount) return;
  CrouchFacing();
}
