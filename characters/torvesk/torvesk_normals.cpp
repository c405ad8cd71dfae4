// torvesk's normal attacks 200..235.
#include "characters/torvesk/torvesk.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace TM = TorveskMove;
using fs::Stepped;

namespace {

using Stop = NormalRow::Stop;
using Cancel = NormalRow::Cancel;
using ReArm = NormalRow::ReArm;
using Exit = NormalRow::Exit;

// The ground normals keep a dash's speed and let it slide out; the air
// normals land into Land. 206 re-arms while hits are left; 207 shows its
// frames 2 and 3 four times.
constexpr NormalRow kNormals[] = {
    {.move = TM::StandA, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3},
    {.move = TM::CloseStandB, .stop = Stop::DashSlide, .slide = 0.06,
     .cancel = Cancel::JumpOnConnect, .armFrame = 1, .meter = 15, .sound = 20, .reArmBelow = 4},
    {.move = TM::FarStandB, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 2, .meter = 15,
     .sound = 20, .reArmBelow = 4},
    {.move = TM::StandC, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnHit,
     .armFrame = 2, .meter = 35, .sound = 20, .reArmBelow = 5},
    {.move = TM::CrouchA, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnConnect,
     .armFrame = 1, .meter = 5, .sound = 21, .reArmBelow = 3, .exit = Exit::StandOrCrouch},
    {.move = TM::CrouchB, .stop = Stop::DashSlide, .slide = 0.06, .cancel = Cancel::JumpOnHit,
     .armFrame = 3, .meter = 13, .sound = 20, .reArmBelow = 4, .exit = Exit::StandOrCrouch},
    {.move = TM::CrouchC, .stop = Stop::DashSlide, .slide = 0.06, .armFrame = 1, .meter = 25,
     .sound = 20, .hits = 6, .reArm = ReArm::WhileHits, .exit = Exit::StandOrCrouch},
    {.move = TM::AirA, .air = true, .cancel = Cancel::AirJump, .armFrame = 1, .meter = 5,
     .sound = 21, .reArmBelow = 3, .repeatFrame = 4, .repeatTo = 2, .repeats = 3,
     .exit = Exit::Fall},
    {.move = TM::AirB, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 13,
     .sound = 20, .reArmBelow = 4, .exit = Exit::Fall},
    {.move = TM::AirC, .air = true, .cancel = Cancel::AirJump, .armFrame = 2, .meter = 30,
     .sound = 20, .reArmBelow = 4, .exit = Exit::Fall},
};
// Taken from the array's size, so a new row is picked up without changing a number.
constexpr int kNormalCount = sizeof kNormals / sizeof kNormals[0];

// The ground dash attacks: the arming frame and set-up, the jump cancel
// and the re-arming limit.
struct DashAttack {
  // Rows are filled by position, so the order of these fields must match the table below.
  uint16_t move;
  Cancel cancel;
  uint8_t armFrame;
  int16_t meter;
  uint8_t sound;
  // Handed to StepFresh as its limit, the same role as reArmBelow in the normals' rows.
  int reArmBelow;
};
constexpr DashAttack kDashAttacks[] = {
    {TM::DashA, Cancel::None, 1, 5, 21, 3},
    {TM::DashB, Cancel::None, 2, 10, 20, 4},
    {TM::DashC, Cancel::JumpOnHit, 2, 10, 20, 4},
    {TM::DashDownA, Cancel::None, 1, 5, 21, 3},
};

// 215 and 235: a leap that repeats frames 3-4 until it comes down on
// frame 5 with a shake; 235 keeps 30 % of its speed on touching down.
struct HopSlam {
  double vx;
  // Taken off vx on each tick of frames 3 and 4. At 0.035 a speed of 2.0 would last 58 ticks, and
  // at 0.025 a speed of 2.5 lasts 100.
  double brake;
  // Applied once, at the touch-down. With 0.3 a remaining speed of 1.5 becomes 0.45.
  double keep;  // vx factor at the touch-down (1: untouched)
};
constexpr HopSlam kHopC{2.0, 0.035, 1.0};
constexpr HopSlam kDashDownC{2.5, 0.025, 0.3};

}  // namespace

// Moves with their own method return at once and never reach the table. Crouching C only adds its
// flash and marks, then breaks out so that its table row still runs the attack.
bool TorveskCharacter::NormalMove(MoveTick& t) {
  switch (moveNumber) {
    case TM::CrouchC:
      if (fs::FirstTickOf(*this, 1)) {
        ObjectOff(t, TorveskObject::CrouchFlash, 0, -30, DrawMode::Additive, 1);
        // The centre height is fixed at -10 and the ranges are strict, so objects less than 90
        // away in x and with y between -60 and 40 are marked. Marking on the first tick of the
        // frame keeps it to once per attack.
        MarkObjectsNear(static_cast<int16_t>(fs::Trunc(x)), -10, 90, 50);
      }
      break;
    case TM::HopC:
    case TM::DashDownC:
      HopSlamMove(t);
      return true;
    case TM::ForwardB:
      ForwardBMove(t);
      return true;
    case TM::Throw:
      ThrowMove(t);
      return true;
    case TM::ThrowHold:
      ThrowHoldMove(t);
      return true;
    case TM::DashA:
    case TM::DashB:
    case TM::DashC:
    case TM::DashDownA:
      DashAttackMove(t);
      return true;
    case TM::DashDownB:
      DashHopKickMove(t);
      return true;
    default:
      break;
  }
  return RunNormalTable(t, kNormals, kNormalCount);
}

void TorveskCharacter::ForwardBMove(MoveTick& t) {
  // Clears the speed carried in from a walk or dash, so that the step on frame 3 starts from rest.
  if (fs::FirstTick(*this)) {
    vx = vy = 0;
    dashMomentum = 0;
  }
  if (fs::FirstTickOf(*this, 3)) {
    Swing(20, 20);
    vx = 1.5;
  }
  // Braking also runs on the tick that sets 1.5, leaving 1.465 at once and stopping after 43
  // ticks. The clamp below keeps the last step from turning into a backward drift.
  if (vx > 0) vx -= 0.035;
  if (vx < 0) vx = 0;
  if (fs::StepFresh(*this, t, 5) == Stepped::End) ExitStand();
}

// Both leaps share one path. Frames 3 and 4 loop under gravity until the next position would be
// below the ground, and then frame 5 starts the landing.
void TorveskCharacter::HopSlamMove(MoveTick& t) {
  const bool dashAttack = moveNumber == TM::DashDownC;
  const HopSlam& h = dashAttack ? kDashDownC : kHopC;
  if (dashAttack) {
    StartAfterimage(3);
    dashMomentum = 0;
  }
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = 1;
  }
  if (frame == 3 || frame == 4) {
    vy += ay;
    vx -= h.brake;
    if (vx < 0) vx = 0;
    // Tests the position after this tick's fall. Up is negative, so a sum above 0 means the
    // fighter would go below the ground.
    if (vy + y > 0) {
      frame = 5;
      frameTimer = 0;
      ShakeScreen(3, 0);
      vx *= h.keep;
      EffectOff(t, 3, 0, 0, DrawMode::Additive, 0);
      soundRequest = 7;
      // Leaving here keeps the frame 5 just set. If the frame step ran as well, the loop rule
      // further down could see a 5 and send the fighter back to 3.
      return;
    }
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // The launch speeds are given when the step arrives at frame 3. The loop sets frame back to 3
  // after this test, so repeats keep the current fall and are not launched again. With these
  // values vy turns downward after 23 ticks.
  if (frame == 3) {
    vx = h.vx;
    vy = -0.8;
    ay = 0.035;
  }
  if (frame == 5) frame = 3;  // frames 3 and 4 repeat until the touch-down
  if (frame >= t.frameCount) ExitStand();
}

void TorveskCharacter::ThrowMove(MoveTick& t) {
  vx = vy = 0;
  dashMomentum = 0;
  // On a catch the move number is already the hold's when the step below runs.
  if (ThrowCatch(TM::ThrowHold, M::Grabbed)) {
    EffectOff(t, 0, 37, -42, DrawMode::Additive, 1);
    // The frame step below runs on the hold's counters with the throw's
    // duration: the hold starts at frame 0, timer 1.
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStandUpOrCrouch();
}

void TorveskCharacter::ThrowHoldMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  // Looks for timer 1 because ThrowMove has already stepped the counter once on the catching tick;
  // a test for timer 0 would miss the grip.
  if (frame == 0 && frameTimer == 1) Grip(10000);
  // Time limit for the race. Frame 7 set here is kept and leads on to the final blow, whereas a 7
  // reached by the frame step is turned back to 5.
  if (moveVar0 > 600 && frame == 5) {
    frame = 7;
    frameTimer = 0;
  }
  if (frame > 4) {
    // The button race: own presses bring the next blow, the opponent's
    // hold it back.
    const auto any = [](const CharacterBase& f) {
      return f.buttonPressed[0] == 1 || f.buttonPressed[1] == 1 || f.buttonPressed[2] == 1 ||
             f.buttonPressed[3] == 1;
    };
    // Several buttons on one tick count once. Five own presses make 15 and pass the limit of 14.
    // There is no floor, so two presses by the opponent (-6) raise the need to seven.
    if (any(*this)) moveVar1 += 3;
    if (any(*opp)) moveVar1 -= 3;
    moveVar0 += 1;
  }
  if (moveVar1 > 14 && frame == 5) {
    moveVar1 = 0;
    frame = 6;
    frameTimer = 0;
  }
  if (fs::FirstTickOf(*this, 6)) {
    // Clears points added since the jump to frame 6, so each blow needs a full new count.
    moveVar1 = 0;
    Blow(t, -24, 2, 90, 1000);
  }
  if (fs::FirstTickOf(*this, 10)) {
    // The knock-out delay and the open hold end before the last blow, so this one can finish the
    // opponent and PreUpdate no longer lets it go.
    opp->koDelayTimer = 0;
    holdOpen = 0;
    Blow(t, -24, 2, 450, 1000);
    opp->moveNumber = M::KnockdownLandVariant;
    opp->ResetMoveState();
  }
  // The landing test waits for the frames after the hop's launch on 14; during the grip and blows
  // the fighter is on the ground. Its limit matches the 15 given to HoldEnd.
  if (frame > 14 && HopLanded()) return;
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  switch (frame) {
    case 1:
      SetDown();
      break;
    case 2:
      StepBackFromHeld();
      break;
    // Closes the loop 5, 6, 7, 5, so small blows can repeat until the time limit leads on.
    case 7:
      frame = 5;
      break;
    case 14:
      vx = -0.7;
      vy = -1.7;
      ay = 0.037;
      break;
    default:
      break;
  }
  if (frame >= t.frameCount) HoldEnd(t, 15);
}

void TorveskCharacter::DashAttackMove(MoveTick& t) {
  // A fallback that keeps the pointer valid. NormalMove sends only the four listed moves here, so
  // the loop finds the right row.
  const DashAttack* a = &kDashAttacks[0];
  for (const DashAttack& d : kDashAttacks) {
    if (d.move == moveNumber) a = &d;
  }
  if (JumpCancel(a->cancel)) return;
  StartAfterimage(3);
  dashMomentum = 0;
  // Braking comes before the start speed is set, so the first tick runs at the full 1.9 and the
  // second at 1.87; the slide ends after 64 braking ticks.
  vx -= 0.03;
  if (vx < 0) vx = 0;
  if (fs::FirstTick(*this)) {
    vx = 1.9;
    vy = 0;
  }
  if (fs::FirstTickOf(*this, a->armFrame)) Swing(a->meter, a->sound);
  if (fs::StepFresh(*this, t, a->reArmBelow) == Stepped::End) StartMove(M::Stand);
}

void TorveskCharacter::DashHopKickMove(MoveTick& t) {
  StartAfterimage(3);
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    ax = 0;
    hitsRemaining = 1;
  }
  // The hop leaves the ground on frame 2, and HopLanded adds the first 0.034 on this same tick, so
  // the climb starts at -1.166 and turns downward after 36 ticks.
  if (fs::FirstTickOf(*this, 2)) {
    vx = 1.1;
    vy = -1.2;
    ay = 0.034;
  }
  if (fs::FirstTickOf(*this, 6)) {
    superMeter = static_cast<int16_t>(superMeter + 25);
    soundRequest = 20;
  }
  if (HopLanded()) return;
  // Reached only while still in the air, so an animation that runs out before the landing passes
  // on to a fall, not to standing.
  if (fs::StepFresh(*this, t, 9) == Stepped::End) ExitFall();
}
