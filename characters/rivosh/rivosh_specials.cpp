// rivosh's special moves 250..273: the summons, the rising attacks, the
// jumping attacks with their follow-ups and landings, and the air dives.
#include "characters/rivosh/rivosh.h"

#include <cmath>

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace R = RivoshMove;
namespace O = RivoshObject;
using fs::Stepped;

namespace {

// Where a summon's figure comes in: behind the fighters' midpoint (250,
// 251) or beyond it (252), at the edge of the view.
struct SummonRow {
  uint16_t move;
  int16_t object;
  double y;
  // Index 0 is read when the fighter faces +1 and index 1 otherwise. With the midpoint above 480,
  // the first row brings its object in at x 280 for facing +1 and at 680 for facing -1.
  double farRight[2];  // midpoint > 480: x for facing +1, -1
  double farLeft[2];  // midpoint < 160
  double middle;  // otherwise: midpoint + middle x facing
  bool facesBack;  // the object faces against the fighter
};
// SummonMove indexes this by moveNumber minus SummonGlider, so the rows must stay in the order of
// the move numbers.
constexpr SummonRow kSummons[3] = {
    {R::SummonGlider, O::Glider, -80, {280, 680}, {-40, 360}, -160, false},
    {R::SummonWalker, O::Walker, 0, {280, 680}, {-40, 360}, -160, false},
    {R::SummonRunner, O::Runner, 0, {680, 280}, {360, -40}, 160, true},
};

// The jumping attacks: the leap at frame 3, the C follow-up's variant and
// the landing.
struct JumpRow {
  double vx;
  double vy;
  double ay;
};
// Indexed by moveNumber minus LeapA: three leaps, then three lunges, so the six move numbers must
// be consecutive. Launch speed over gravity gives the rise: 2.8 / 0.037 is about 76 ticks for a
// leap, 3.0 / 0.035 about 86 for a lunge.
constexpr JumpRow kJumps[6] = {
    {0.5, -2.8, 0.037}, {1.0, -2.8, 0.037}, {1.5, -2.8, 0.037},
    {5.0, -3.0, 0.035}, {7.0, -3.0, 0.035}, {9.0, -3.0, 0.035},
};

struct DiveRow {
  double bounceVy;
  double diveVx;
  double diveVy;
  bool reArmAlways;  // else on new frames below 6, and on 7 and 10
};
constexpr DiveRow kDives[3] = {
    {-1.8, 2.5, 2.5, false},
    {-2.0, 3.2, 2.2, false},
    {-1.8, 2.5, 2.5, true},
};

// Where the air throw holds the opponent in its frames 0..5.
struct HoldRow {
  int dy;
  int dx;  // times facing
  uint16_t pose;
};
// One row per frame, read with the frame number as index; AirThrowMove reads it only while frame
// <= 5.
constexpr HoldRow kAirThrowHold[6] = {
    {-35, 0, 100}, {-55, -21, 115}, {-71, -20, 104},
    {-76, -15, 104}, {-77, -12, 104}, {-55, -19, 117},
};

}  // namespace

// True means a handler ran this tick, even when that handler has already switched moveNumber to
// another move.
bool RivoshCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case R::SummonGlider:
    case R::SummonWalker:
    case R::SummonRunner:
      SummonMove(t);
      return true;
    case R::RisingA:
    case R::RisingB:
      RisingMove(t);
      return true;
    case R::RisingBoost:
      RisingBoostMove(t);
      return true;
    case R::LeapA:
    case R::LeapB:
    case R::LeapC:
    case R::LungeA:
    case R::LungeB:
    case R::LungeC:
      JumpingAttackMove(t);
      return true;
    case R::ShotA:
    case R::ShotB:
    case R::ShotBoost:
      AirShotMove(t);
      return true;
    case R::Dive:
      DiveMove(t);
      return true;
    case R::Drop:
      DropMove(t);
      return true;
    case R::AirGrab:
      AirGrabMove(t);
      return true;
    case R::AirThrow:
      AirThrowMove(t);
      return true;
    case R::LungeLanding:
    case R::LeapLanding:
      LandingMove(t);
      return true;
    case R::AirDiveA:
    case R::AirDiveB:
    case R::AirDiveBoost:
      AirDiveMove(t);
      return true;
    default:
      return false;
  }
}

// y is left as it is: LandingMove puts it on the ground line in each of its ticks. Callers set the
// speed they want to slide with beforehand.
void RivoshCharacter::LandInto(uint16_t m) {
  StartMove(m);
  soundRequest = 9;
}

void RivoshCharacter::EndStandingOrFalling(bool turn) {
  // In the air (an animation shorter than the fall) the stand becomes a fall.
  if (turn) {
    ExitStand();
  } else {
    StartMove(M::Stand);
  }
}

// Brings in one object and then plays out the animation. moveVar0 marks the object as spawned;
// moveVar2 stays 0 unless one of the two edge cases has picked the x.
void RivoshCharacter::SummonMove(MoveTick& t) {
  const SummonRow& row = kSummons[moveNumber - R::SummonGlider];
  const bool runner = moveNumber == R::SummonRunner;
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
    if (runner) BoostStart(t);
  }
  // The glider and the walker come in on the move's first tick, the runner while frame 0 is still
  // showing and its timer reads 29.
  const bool spawnTick = runner ? frame == 0 && frameTimer == 29 : fs::FirstTick(*this);
  if (spawnTick && moveVar0 == 0) {
    // NoProjectile in the command rows refuses further summons and figure supers while this is
    // set; the object clears it when it leaves.
    projectileState = 1;
    const CharacterBase& opp = *Opponent();
    const int f = facing == 1 ? 0 : 1;
    // Integer halving, so positions adding up to 961 give 480 and still count as the middle; 962
    // gives 481 and takes the far right case.
    const int m = static_cast<int>(fs::Trunc(x + opp.x)) / 2;
    double ox = 0;
    if (m > 480) {
      ox = row.farRight[f];
      ++moveVar2;
    }
    if (m < 160) {
      ox = row.farLeft[f];
      ++moveVar2;
    }
    // Around a midpoint of 320 and facing +1, the glider and the walker start at 160, behind, and
    // the runner at 480, beyond.
    if (moveVar2 == 0) ox = (x + opp.x) / 2 + row.middle * facing;
    t.spawn.id = 1;
    t.spawn.drawShadow = 1;
    ObjectAt(t, row.object, ox, row.y, static_cast<int8_t>(row.facesBack ? -facing : facing),
             DrawMode::Plain, 1);
    ++moveVar0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::End) return;
  if (runner) {
    StartMove(M::Stand);
  } else {
    ExitStand();
  }
}

// Frames 3..6 are a loop at constant speed, after which gravity sets in and the fall lasts until
// the landing test catches it.
void RivoshCharacter::RisingMove(MoveTick& t) {
  const bool b = moveNumber == R::RisingB;
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    superMeter = static_cast<int16_t>(superMeter + 45);
    vx = vy = ay = 0;
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 3) && moveVar0 == 0) {
    vx = b ? 0.8 : 0.5;
    vy = b ? -1.7 : -1.5;
    ay = 0.035;
  }
  // Each pass of the loop re-arms twice, which leaves room for up to six hits in A's three passes
  // and eight in B's four.
  if (fs::FirstTickOf(*this, 3) || fs::FirstTickOf(*this, 5)) hitsRemaining = 1;
  if (frame > 6) vy += ay;
  // Landing counts from frame 8 on, so standing on the ground during the start-up cannot end the
  // move.
  if (fs::LandingStrict(*this) && frame > 7) {
    y = 0;
    StopMotion();
    ResetMoveState();
    moveNumber = M::Land;
    return;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Frames 3..6 rise at a constant speed, three or four times.
  if (frame == 7 && moveVar0 < (b ? 3 : 2)) {
    // The counter is tested before it grows: A goes back at 0 and 1, B at 0, 1 and 2, and the next
    // arrival at frame 7 plays on.
    frame = 3;
    ++moveVar0;
  }
  if (frame >= t.frameCount) RisingEnd(t, 8);
}

// landingFrame is the first frame on which the caller's landing test can succeed. With 8 frames
// the highest is 7, so RisingMove could not land from its own animation and the move is given up
// here; a longer one is kept going until it touches down.
void RivoshCharacter::RisingEnd(const MoveTick& t, int landingFrame) {
  if (t.frameCount > landingFrame) {
    fs::LastTwo(*this);
    return;
  }
  StartMove(M::Land);  // a fall while still in the air
}

// Two jumps in one move: the first launches at frame 3 and lands into frame 11, the second
// launches at frame 14, loops 14..17 and gets a new push at frame 18.
void RivoshCharacter::RisingBoostMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    BoostStart(t);
    StopMotion();
    hitsRemaining = 99;
  }
  // The test for vy == 0 lets a launch happen only from rest. When the second jump loops back to
  // frame 14 it is still rising at -2.1, so its speed is left alone.
  if ((fs::FirstTickOf(*this, 3) || fs::FirstTickOf(*this, 14)) && vy == 0) {
    vx = 0.7;
    vy = -2.1;
    ay = 0.06;
  }
  for (int k : {4, 6, 15, 17}) {
    if (fs::FirstTickOf(*this, k)) hitsRemaining = 1;
  }
  // Frames 3..6 and 14..17 are left out and rise at constant speed. This comes before the push at
  // frame 18, so that push begins at exactly -2.3.
  if ((frame >= 7 && frame <= 10) || frame > 17) vy += ay;
  if (fs::FirstTickOf(*this, 18)) {
    vy = -2.3;
    ay = 0.04;
    hitsRemaining = 1;
  }
  if (fs::LandingStrict(*this) && frame >= 8 && frame <= 10) {
    // The first landing leads into the second jump at frame 14.
    y = 0;
    StopMotion();
    frame = 11;
    frameTimer = 0;
    return;
  }
  if (fs::LandingStrict(*this) && frame > 22) {
    y = 0;
    StartMove(M::Land);
    StopMotion();
    return;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Only playing on from frame 10 gets here with 11. The landing sets 11 itself and returns, and
  // the following step moves on to 12, past this test.
  if (frame == 11) frame = 9;  // frames 9 and 10 until the first landing
  // Frames 14..17 play four times: moveVar0 sends them back at 0, 1 and 2.
  if (frame == 18 && moveVar0 < 3) {
    frame = 14;
    ++moveVar0;
  }
  if (frame >= t.frameCount) RisingEnd(t, 23);
}

// Leaps and lunges share the launch, the follow-ups and the fall. A lunge differs in losing
// forward speed, in its C follow-ups and in its landing move.
void RivoshCharacter::JumpingAttackMove(MoveTick& t) {
  const int i = moveNumber - R::LeapA;
  const bool lunge = moveNumber >= R::LungeA;
  const JumpRow& row = kJumps[i];
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    vx = vy = ay = 0;
    // Started in the air it leaps at once.
    if (y < 0) frame = 3;
  }
  // This runs before the launch, so the first airborne tick has the full speed. LungeA's 5.0 then
  // takes about 100 ticks to run out.
  if (lunge) {
    vx -= 0.05;
    if (vx < 0) vx = 0;
  }
  // Must stay below the first-tick block: an airborne start sets frame 3 there and is launched
  // here in the same tick.
  if (fs::FirstTickOf(*this, 3)) {
    vx = row.vx;
    vy = row.vy;
    ay = row.ay;
  }
  // The follow-ups from the 53rd tick of the move.
  if (++moveVar0 > 52) {
    // The shot commands come before the plain C button. A C shot without 500 gauge or an active
    // boost falls through to that button, so the press can still give a dive, a grab or a drop.
    uint16_t next = 0;
    if (command == CommandCode::QuarterCircleForwardA) {
      next = R::ShotA;
    } else if (command == CommandCode::QuarterCircleForwardB) {
      next = R::ShotB;
    } else if (command == CommandCode::QuarterCircleForwardC &&
               (boostGauge >= 500 || boostActive == 1)) {
      next = R::ShotBoost;
    } else if (buttonPressed[2] == 1) {
      next = R::Dive;
      // A leap with straight back held grabs, and a lunge with down held drops; other directions
      // keep the dive.
      if (!lunge && inputY == 0 && inputX == -facing) next = R::AirGrab;
      if (lunge && inputY == 1) next = R::Drop;
    }
    if (next != 0) {
      // Leaving here skips gravity and the landing test, so a follow-up wins over touching the
      // ground in the same tick.
      StartMove(next);
      return;
    }
  }
  if (frame > 2) vy += ay;
  if (fs::Landing(*this) && frame > 3) {
    if (lunge) vx = 0.5;
    vy = 0;
    ay = 0;
    LandInto(lunge ? R::LungeLanding : R::LeapLanding);
    return;
  }
  // Frames from 6 on repeat until the landing test ends the jump.
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) frame = 6;
}

void RivoshCharacter::AirShotMove(MoveTick& t) {
  if (moveNumber == R::ShotBoost && fs::FirstTick(*this)) BoostStart(t);
  if (fs::FirstTickOf(*this, 3)) {
    // Turning comes first because the shot positions below are mirrored by facing.
    FaceOpponent();
    superMeter = static_cast<int16_t>(superMeter + 25);
    vx = -1.0;
    vy = -1.0;
    ay = 0.02;
    voiceRequest = 1;
    // The shot moves and the shot objects must be numbered in the same order, as the offset from
    // ShotA picks the object.
    const int16_t shot = static_cast<int16_t>(O::ShotA + (moveNumber - R::ShotA));
    const double px = fs::Trunc(x), py = fs::Trunc(y);
    ObjectAt(t, shot, px + 40 * facing, py - 45, facing, DrawMode::Plain, 1);
    ObjectAt(t, shot, px + 20 * facing, py - 25, facing, DrawMode::Plain, 1);
    ObjectAt(t, shot, px + 54 * facing, py - 24, facing, DrawMode::Plain, 1);
  }
  vy += ay;
  if (fs::Landing(*this)) {
    vx = 0.5;
    vy = 0;
    ay = 0;
    LandInto(R::LungeLanding);
    return;
  }
  // Gravity counts twice in every tick that does not land.
  ++frameTimer;
  // With ay at 0.02 after the shots, this adds up to 0.04 a tick.
  vy += ay;
  if (frameTimer < t.duration) return;
  frameTimer = 0;
  ++frame;
  attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) EndStandingOrFalling(false);
}

// Hangs still through frame 0, then falls at a fixed slant, since ay stays 0. If the animation
// ends first, an ordinary fall takes over.
void RivoshCharacter::DiveMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    FaceOpponent();
    vx = vy = ay = 0;
  }
  if (fs::FirstTickOf(*this, 1)) {
    soundRequest = 21;
    superMeter = static_cast<int16_t>(superMeter + 35);
    hitsRemaining = 1;
    vx = 1.0;
    vy = 2.0;
  }
  if (fs::Landing(*this)) {
    vx = 0.5;
    vy = 0;
    ay = 0;
    LandInto(R::LungeLanding);
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Fall);
}

void RivoshCharacter::DropMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    hitsRemaining = 3;
    StopMotion();
  }
  // The loop returns to frame 4, so this block runs again on each return and adds its 2 meter and
  // the sound once more.
  if (fs::FirstTickOf(*this, 4)) {
    superMeter = static_cast<int16_t>(superMeter + 2);
    vx = 0;
    vy = 2.1;
    ay = 0;
    soundRequest = 20;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) frame = 4;
  // Tested after the step, so a landing overrides a return to frame 4 in the same tick.
  if (fs::Landing(*this)) {
    y = 0;
    StartMove(R::LungeLanding);
  }
}

void RivoshCharacter::AirGrabMove(MoveTick& t) {
  vy += ay;
  if (frame == 2 && attackResult == AttackResult::Hit) {
    CharacterBase* opp = Opponent();
    opp->StopMotion();
    opp->ResetMoveState();
    ResetMoveState();
    vx = 1.0;
    vy = -2.5;
    ay = 0.035;
    // There is no return after the catch: the frame step below already counts for AirThrow, which
    // is why AirThrowMove looks for a timer of 1 on frame 0.
    moveNumber = R::AirThrow;
    opp->moveNumber = M::Grabbed;
    t.spawn.mirror = 0;
    EffectAt(t, 0, fs::Trunc(x) + 29 * facing, fs::Trunc(y) - 39, DrawMode::Additive, 1);
    opp->x = x;
    opp->y = 0;
  }
  // A miss that reaches the ground early jumps straight to the recovery at frame 4.
  if (fs::LandingStrict(*this) && frame < 4) {
    y = 0;
    vy = 0;
    vx = 0;
    frame = 4;
    frameTimer = 0;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  // Only frame 2 grabs.
  hitsRemaining = frame == 2 ? 1 : 0;
  attackResult = AttackResult::None;
  if (s == Stepped::End) EndStandingOrFalling(true);
}

void RivoshCharacter::AirThrowMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (frame == 0 && frameTimer == 1) opp->facing = static_cast<int8_t>(-facing);
  vy += ay;
  // The throw stops at the stage edge it flies toward.
  if (facing == 1 && x > 630) {
    x = 630;
    vx = 0;
  }
  if (facing == -1 && x < 30) {
    x = 30;
    vx = 0;
  }
  if (fs::LandingStrict(*this) && frame == 4) {
    StopMotion();
    y = 0;
    frame = 5;
    frameTimer = 0;
  }
  if (frame <= 5) {
    // The opponent's frame and timer stay: the frame lookup keeps them in range.
    const HoldRow& h = kAirThrowHold[frame];
    // For example in frame 1, facing +1 at x 300 and y -50, the opponent is held at x 279 and y
    // -105.
    opp->y = y + h.dy;
    opp->x = x + h.dx * facing;
    opp->moveNumber = h.pose;
  }
  if (fs::FirstTickOf(*this, 6)) {
    ShakeScreen(4, 0);
    t.spawn.sound = 7;
    t.spawn.mirror = 0;
    EffectAt(t, 3, fs::Trunc(x) + 15 * facing, fs::Trunc(y), DrawMode::Additive, 1);
    opp->x = x + 15 * facing;
    opp->moveNumber = M::AirHitDirect;
    opp->hitVx = -1.0;
    opp->hitVy = -3.0;
    opp->ay = 0.035;
    DealDamage(1000, 790);
    // A fiftieth of proration with the fraction dropped: 10000 gives 200, 5049 gives 100.
    opp->recoveryDelay = static_cast<int16_t>(std::trunc(proration * 200 * 0.0001));
    opp->ResetMoveState();
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

void RivoshCharacter::LandingMove(MoveTick& t) {
  const bool leap = moveNumber == R::LeapLanding;
  // The 0.5 that the lunge, shot and dive landings bring in runs out in 17 ticks at 0.03.
  if (vx > 0) {
    vx -= leap ? 0.015 : 0.03;
    if (vx < 0) vx = 0;
  }
  y = 0;
  if (leap && fs::FirstTickOf(*this, 1)) hitsRemaining = 1;
  const Stepped s = leap ? fs::StepFresh(*this, t, fs::kAlways) : fs::Step(*this, t);
  if (s != Stepped::End) return;
  if (leap) {
    StartMove(M::Crouch);
  } else {
    StartStandOrCrouch(M::StandUp);
  }
}

// Dives in frames 6..13, bounces on the first touch and ends on the second; moveVar0 counts the
// bounces.
void RivoshCharacter::AirDiveMove(MoveTick& t) {
  const DiveRow& row = kDives[moveNumber - R::AirDiveA];
  if (fs::FirstTick(*this)) {
    if (moveNumber == R::AirDiveBoost) BoostStart(t);
    hitsRemaining = 99;
    vx = -0.8;
    vy = -1.0;
    ay = 0.025;
  }
  vy += ay;
  if (fs::FirstTickOf(*this, 9) || fs::FirstTickOf(*this, 13)) soundRequest = 20;
  if (frame >= 6 && frame <= 13 && fs::LandingStrict(*this)) {
    if (moveVar0 > 0) {
      y = 0;
      StopMotion();
      // The next step goes from 14 to 15, so the loop test below does not send the landing back
      // into the dive.
      frame = 14;
      frameTimer = 0;
      return;
    }
    // The first touch bounces; the dive deals no more hits after it.
    vx = -1.0;
    vy = row.bounceVy;
    ay = 0.04;
    ++moveVar0;
    y = 0;
    hitsRemaining = 0;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (row.reArmAlways || frame < 6 || frame == 7 || frame == 10) {
    attackResult = AttackResult::None;
  }
  // Must stay above the loop test: a return from 14 to 6 then skips it and keeps the current
  // speed, so a bounce is not turned back into a dive.
  if (frame == 6) {
    vx = row.diveVx;
    vy = row.diveVy;
  }
  if (frame == 14) frame = 6;  // the dive repeats until the second touch
  if (frame >= t.frameCount) {
    ResetMoveState();
    moveNumber = M::Stand;
    FaceOpponent();
  }
}
