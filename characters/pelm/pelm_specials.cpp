// pelm's special moves 250..263.
#include "characters/pelm/pelm.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
using fs::Stepped;

namespace {

// The two light spins differ only in these values.
struct SpinRow {
  uint16_t move;
  int16_t hits;
  // Used for a spin from the ground; an air spin derives its motion from the speed it already has.
  double jumpVx;
  double jumpVy;
  int32_t airPasses;  // an air spin takes the tail after more passes than this
};
// SpinMove picks a row by position, so SpinA has to stay first.
constexpr SpinRow kSpins[2] = {
    {PelmMove::SpinA, 3, 0.6, -1.8, 1},
    {PelmMove::SpinB, 4, 0.8, -2.9, 2},
};

constexpr double kShotGravity = 0.03428571428571429;  // 0.24 / 7

// The sequences name frames up to 8 back; a shorter one restarts instead.
uint16_t StepBack(uint16_t frame, uint16_t n) { return frame >= n ? frame - n : 0; }

}  // namespace

// Runs one tick of the current special; false means that moveNumber has no case here. A handler
// may change moveNumber, but the switch is not entered again in the same call.
bool PelmCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case PelmMove::RisingShot:
      RisingShotMove(t, false);
      return true;
    case PelmMove::RisingShotBoost:
      RisingShotMove(t, true);
      return true;
    case PelmMove::SpinA:
    case PelmMove::SpinB:
      SpinMove(t);
      return true;
    case PelmMove::SpinBoost:
      SpinBoostMove(t);
      return true;
    case PelmMove::SpinLanding:
      SpinLandingMove(t);
      return true;
    case PelmMove::RushA:
    case PelmMove::RushB:
      RushMove(t, false);
      return true;
    case PelmMove::RushBoost:
      RushMove(t, true);
      return true;
    case PelmMove::RushStrike:
      RushStrikeMove(t);
      return true;
    default:
      return false;
  }
}

void PelmCharacter::RisingShotMove(MoveTick& t, bool boosted) {
  if (fs::FirstTickOf(*this, 0)) {
    // A start in the air keeps its motion.
    if (y == 0) StopMotion();
    if (boosted) {
      BoostStart(t, 20);
      hitsRemaining = 2;
    } else {
      hitsRemaining = 1;
    }
  }
  if (fs::FirstTickOf(*this, 5)) {
    if (y == 0) {
      t.spawn.mirror = facing == -1 ? 1 : 0;
      if (boosted) {
        EffectAt(t, 31, fs::Trunc(x), fs::Trunc(y), DrawMode::Plain, 0);
      } else {
        EffectAt(t, 31, x, y, DrawMode::Plain, 0);
      }
    }
    // The launch is the same from ground and air. Under kShotGravity the rise lasts about 73 ticks
    // and gains some 91 pixels.
    vx = 0.5;
    vy = -2.5;
    ay = kShotGravity;
    voiceRequest = 4;
    superMeter = static_cast<int16_t>(superMeter + 30);
    if (boosted) {
      t.spawn.id = 0;
      ObjectAt(t, PelmObject::StarRise, fs::Trunc(x) + 40 * facing, fs::Trunc(y) - 54, facing,
             t.spawn.drawMode, 1);
    } else {
      ObjectAt(t, PelmObject::RisingBall, x + 40 * facing, y - 54, facing, t.spawn.drawMode, 1);
    }
  }
  // The boosted shot tests its landing before the gravity step.
  const auto landing = [this] {
    // Only the two airborne frames can land. Jumping to 8 with y at 0 also gets past the repeat
    // below, which needs y under 0.
    if (fs::LandingStrict(*this) && (frame == 6 || frame == 7)) {
      frame = 8;
      y = 0;
      StopMotion();
      soundRequest = 9;
    }
  };
  if (boosted) landing();
  // Roll is used with a timer step made by hand, while the moves that call Step or StepFresh make
  // none.
  ++frameTimer;
  vy += ay;
  if (!boosted) landing();
  const Stepped s = fs::Roll(*this, t);
  if (s == Stepped::Same) return;
  if (frame < 4) attackResult = AttackResult::None;
  // Frames 6 and 7 repeat until the landing.
  if (frame == 8 && y < 0) frame = 6;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void PelmCharacter::SpinMove(MoveTick& t) {
  const SpinRow& r = kSpins[moveNumber == PelmMove::SpinA ? 0 : 1];
  if (fs::FirstTickOf(*this, 0)) {
    if (y == 0) vx = vy = 0;
    hitsRemaining = r.hits;
    // An air start skips the first two frames and keeps its speed; moveVar1 marks it for the tail
    // test at the end.
    if (y < 0) {
      frame = 2;
      moveVar1 = 1;
    }
  }
  vy += ay;
  if (fs::LandingStrict(*this) && frame > 2) {
    y = 0;
    moveNumber = PelmMove::SpinLanding;
    // Frame 2 is the grounded part of SpinLandingMove, past the falling frames 0 and 1.
    frame = 2;
    frameTimer = 0;
    StopMotion();
    return;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  // The spin may hit again in each frame while hits remain.
  if (hitsRemaining > 0) attackResult = AttackResult::None;
  // Reached only by stepping on from frame 2. The repeat at the bottom sets frame 3 directly, so
  // later passes bring no new meter or jump.
  if (frame == 3) {
    superMeter = static_cast<int16_t>(superMeter + 35);
    if (y == 0) {
      vx = r.jumpVx;
      vy = r.jumpVy;
      ay = 0.035;
    } else if (y < 0) {
      vy = -0.8;
      vx *= 0.5;
      ay = 0.013;
    }
  }
  if (frame < t.frameCount) return;
  ++moveVar0;
  // For SpinA an air spin leaves after its second pass, for SpinB after its third. A spin from the
  // ground has moveVar1 at 0 and repeats until it lands.
  if (moveVar0 > r.airPasses && moveVar1 == 1) {
    moveNumber = PelmMove::SpinLanding;
    frameTimer = 0;
    frame = 0;
    ay = PelmMove::kSpinLandingGravity;
  } else {
    frame = 3;
  }
}

void PelmCharacter::SpinBoostMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    t.spawn.sound = 11;
    EffectAt(t, 33, fs::Trunc(x), fs::Trunc(y) - 50, DrawMode::Additive, 1);
    vx = 0;
    PayBoostCost();
    vy = 0;
    ay = 0;
    // The count is set high because the re-arming at frames 4 and 6 is what spaces the hits.
    hitsRemaining = 99;
    if (y < 0) frame = 2;
  }
  if (frameTimer == 0 && y > -60) {
    // Dust on both sides; the offsets do not follow facing.
    if (frame == 3) {
      t.spawn.mirror = 1;
      EffectAt(t, 31, x + 10, 0, DrawMode::Plain, 1);
    } else if (frame == 5) {
      t.spawn.mirror = 0;
      EffectAt(t, 31, x - 10, 0, DrawMode::Plain, 1);
    }
  }
  // ay is added here and once more after the timer, so 0.02 acts as 0.04 per tick. The cap lies
  // between the two, which lets the fall reach 0.22.
  vy += ay;
  if (vy > 0.2) vy = 0.2;
  if (fs::LandingStrict(*this) && frame > 3) {
    moveNumber = PelmMove::SpinLanding;
    y = 0;
    vy = 0;
    ay = 0;
    vx = 0;
    soundRequest = 9;
    attackResult = AttackResult::None;
    frameTimer = 0;
    frame = 2;
    return;
  }
  ++frameTimer;
  vy += ay;
  const Stepped s = fs::Roll(*this, t);
  if (s == Stepped::Same) return;
  if (frame == 3) {
    vy = -2.0;
    ay = 0.02;
  } else if (frame == 4 || frame == 6) {
    attackResult = AttackResult::None;
  }
  if (frame < t.frameCount) return;
  // The eight repeats raise moveVar0 to 8, so the ninth end hands over to the falling frames
  // unless pelm has landed before.
  if (moveVar0 > 7) {
    moveNumber = PelmMove::SpinLanding;
    frameTimer = 0;
    frame = 0;
    ay = PelmMove::kSpinLandingGravity;
  } else {
    frame = 3;
    ++moveVar0;
  }
}

// Entered at frame 0 in the air or at frame 2 on the ground. In the air it loops until Landing
// holds, and only that moves it to frame 2 for the rest of the sequence.
void PelmCharacter::SpinLandingMove(MoveTick& t) {
  // The spins hand over with this gravity; a hit that starts the move in
  // the air gets it too.
  fs::FallWhenFloating(*this, PelmMove::kSpinLandingGravity);
  vy += ay;
  if (fs::Landing(*this) && frame < 2) {
    y = 0;
    soundRequest = 9;
    ResetMoveState();
    frame = 2;
    ay = 0;
  }
  if (fs::FirstTickOf(*this, 2)) {
    StopMotion();
    y = 0;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  // Frames 0 and 1 repeat while pelm falls.
  if (frame == 2) frame = 0;
  if (frame >= t.frameCount) ExitStand();
}

// Runs forward until the rush touches the opponent or its passes are used up, then becomes
// RushStrike.
void PelmCharacter::RushMove(MoveTick& t, bool boosted) {
  if (fs::FirstTickOf(*this, 0)) {
    if (boosted) {
      t.spawn.sound = 11;
      EffectAt(t, 33, fs::Trunc(x), fs::Trunc(y) - 50, DrawMode::Additive, 1);
      StartAfterimage(3);
      PayBoostCost();
    }
    vx = vy = 0;
    ax = 0;
  }
  const bool speedFrame =
      boosted ? fs::FirstTickOf(*this, 3) || fs::FirstTickOf(*this, 7) : fs::FirstTickOf(*this, 3);
  if (speedFrame) {
    vx = boosted || moveNumber == PelmMove::RushB ? 2.3 : 1.7;
    if (boosted || moveVar0 == 0) {
      t.spawn.mirror = facing == -1 ? 1 : 0;
      EffectAt(t, 31, fs::Trunc(x), fs::Trunc(y), DrawMode::Plain, 0);
    }
  }
  // moveVar0 also counts passes. It becomes 1 here and grows at each end, so the light rush
  // exceeds its limit of 1 after one pass and the boosted rush its limit of 2 after two.
  if (fs::FirstTickOf(*this, 6) && moveVar0 == 0) {
    hitsRemaining = 1;
    ++moveVar0;
  }
  // Contact counts when guarded too. The return leaves the first step of the strike to the next
  // tick.
  if (attackResult >= AttackResult::Guarded || moveVar0 > (boosted ? 2 : 1)) {
    ResetMoveState();
    moveNumber = PelmMove::RushStrike;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) {
    frame = StepBack(frame, 8);
    ++moveVar0;
  }
}

void PelmCharacter::RushStrikeMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 3)) {
    hitsRemaining = 1;
    ShakeScreen(3, 0);
    EffectAt(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
    soundRequest = 7;
  }
  // Brakes the speed left over from the rush; 2.3 would last 77 ticks. The floor at 0 keeps pelm
  // from sliding backwards.
  vx -= 0.03;
  if (vx < 0) vx = 0;
  if (fs::StepFresh(*this, t, 4) == Stepped::End) {
    // The strike always ends crouching; pelm counts as holding down for
    // the rest of the tick.
    ResetMoveState();
    inputY = 1;
    moveNumber = M::Crouch;
  }
}
