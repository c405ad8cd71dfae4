// pembrall's special moves 250..267 and 299, and the carry grabs of the
// supers 300..302, which run the same carry.
#include "characters/pembrall/pembrall.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace P = PembrallMove;
namespace O = PembrallObject;
using fs::Stepped;

namespace {

// The carry grabs: run, grab in frames 5-6, carry frames 7-8 to the stage
// edge, slam there, hop back off the opponent from frame 12, skid from 19.
// A super pays at frame 2 and may carry back for further slams.
struct CarryRow {
  uint16_t move;
  double runSpeed;
  // Counted in moveVar0 whenever a step reaches frame 7 without a catch. With 2 the grab frames
  // play three times in all before the move gives up, with 4 five times.
  uint16_t repeatLimit;  // further plays of the grab frames 5-6
  uint16_t slamMove;
  int32_t damage;
  double rate;
  double slamHitVy;
  int cost;  // 0: a special
  int32_t slams;
};
constexpr CarryRow kCarries[] = {
    {P::CarryA, 1.8, 2, M::AirHit, 950, 900.0, -0.9, 0, 1},
    {P::CarryB, 2.5, 2, M::AirHit, 1050, 900.0, -0.9, 0, 1},
    {P::CarryBoost, 2.9, 4, M::WallAirHit, 1350, 800.0, -0.9, 0, 1},
    {P::CarrySuper1, 2.5, 2, M::AirHit, 2050, 900.0, -2.9, 1000, 1},
    {P::CarrySuper2, 2.7, 2, M::AirHit, 1600, 900.0, -2.9, 2000, 2},
    {P::CarrySuper3, 2.7, 2, M::AirHit, 1650, 900.0, -3.9, 3000, 3},
};

const CarryRow* CarryOf(uint16_t move) {
  for (const CarryRow& r : kCarries) {
    if (r.move == move) return &r;
  }
  return nullptr;
}

struct DiveRow {
  uint16_t move;
  int16_t firstHits;
  // Given to vx and vy alike, so the dive follows a diagonal, and with no gravity added it keeps
  // that line down to the ground.
  double speed;
  int32_t repeatLimit;  // further plays of the wind-up frames 1-2
  uint16_t end;
};
constexpr DiveRow kDives[] = {
    {P::DiveA, 2, 1.3, 1, M::Stand},
    {P::DiveB, 2, 1.5, 3, M::Stand},
    {P::DiveBoost, 1, 1.7, 5, M::Crouch},
};

}  // namespace

// True means one of the moves here took the tick; false leaves the number to the caller. The carry
// supers are not in this switch and reach the same CarryMove through SuperMove.
bool PembrallCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case P::ShotA:
    case P::ShotB:
    case P::ShotBoost:
      ShotMove(t);
      return true;
    case P::AirShotA:
    case P::AirShotB:
    case P::AirShotC:
      AirShotMove(t);
      return true;
    case P::CarryA:
    case P::CarryB:
    case P::CarryBoost:
      CarryMove(t);
      return true;
    case P::Counter:
      CounterMove(t);
      return true;
    case P::CounterThrow:
      CounterThrowMove(t);
      return true;
    case P::GuardCounter:
      GuardCounterMove(t);
      return true;
    case P::DiveA:
    case P::DiveB:
    case P::DiveBoost:
      DiveMove(t);
      return true;
    case P::DashPunch:
      DashPunchMove(t);
      return true;
    case P::LeapB:
    case P::LeapBoost:
      LeapMove(t);
      return true;
    default:
      return false;
  }
}

void PembrallCharacter::EndIn(uint16_t move, bool turn) {
  moveNumber = move;
  if (turn) FaceOpponent();
  ResetMoveState();
}

void PembrallCharacter::Dust(MoveTick& t, double dx, double dy) {
  t.spawn.mirror = facing == -1 ? 1 : 0;
  EffectAt(t, 31, fs::Trunc(x) + dx * facing, fs::Trunc(y) + dy, DrawMode::Plain, 1);
}

// The count goes up with each release, and NoShotLive compares it with 0 before a shot command may
// start. It is not tested here, so a move already running can release a second shot, as ShotBoost
// does. oy is an absolute height, not an offset from y.
void PembrallCharacter::ReleaseShot(MoveTick& t, int16_t object, double dx, double oy) {
  t.spawn.id = 1;
  ObjectAt(t, object, x + dx * facing, oy, facing, DrawMode::Additive, 1);
  ++projectileCount;
}

// --- projectile throws ---

void PembrallCharacter::ShotMove(MoveTick& t) {
  const bool boosted = moveNumber == P::ShotBoost;
  if (fs::FirstTick(*this)) {
    StopMotion();
    if (boosted) BoostStart(t);
  }
  // ShotA and ShotBoost throw low in frame 4, ShotB throws high in frame 4, and ShotBoost adds a
  // high throw in frame 8. The two flags are not true in the same tick, so high alone can pick the
  // height below.
  const bool low = fs::FirstTickOf(*this, 4) && moveNumber != P::ShotB;
  const bool high = (fs::FirstTickOf(*this, 4) && moveNumber == P::ShotB) ||
                    (boosted && fs::FirstTickOf(*this, 8));
  if (low || high) {
    voiceRequest = 1;
    ReleaseShot(t, O::Shot, 35, high ? -80 : -20);
    // The puff beside the throw keeps the shot's record (id 1, facing).
    t.spawn.mirror = (facing == (high ? 1 : -1)) ? 1 : 0;
    EffectAt(t, 31, fs::Trunc(x), fs::Trunc(y) + (high ? 0 : 8), DrawMode::Plain, high ? 0 : 1);
  }
  // The hit mark: the throw counts as connected from its second frame on.
  if (fs::Step(*this, t) != Stepped::Same) attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) EndIn(M::Stand, !boosted);
}

void PembrallCharacter::AirShotMove(MoveTick& t) {
  vy += ay;
  if (fs::LandingStrict(*this)) {
    // Landing before the release throws nothing: the landing frames from 9.
    ResetMoveState();
    StopMotion();
    // Written directly instead of being stepped into, so the loop at the end, which turns a step
    // into 9 back to 7, does not catch the landing and it plays on from here.
    frame = 9;
    y = 0;
    return;
  }
  if (fs::FirstTickOf(*this, 5)) {
    voiceRequest = 1;
    const int16_t object = moveNumber == P::AirShotA   ? O::Shot
                           : moveNumber == P::AirShotB ? O::SinkingShot
                                                       : O::HeavyShot;
    ReleaseShot(t, object, 40, y + (object == O::Shot ? -60 : -40));
    // The throw breaks the fall: -1.4 lifts the fighter again, a pull of 0.025 takes 56 ticks to
    // use that up, and vx drifts it backward.
    vy = -1.4;
    ay = 0.025;
    vx = -0.5;
  }
  // Frames 7 and 8 repeat until the landing.
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::Same && frame == 9) frame = 7;
  if (frame >= t.frameCount) EndIn(M::Crouch, false);
}

// --- carry grabs ---

void PembrallCharacter::CarryMove(MoveTick& t) {
  const CarryRow* row = CarryOf(moveNumber);
  if (row == nullptr) return DefaultMove(t);
  const CarryRow& r = *row;
  const bool super = r.cost != 0;
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = 1;
    if (moveNumber == P::CarryBoost) BoostStart(t);
  }
  if (super && fs::FirstTickOf(*this, 2)) {
    StopMotion();
    SuperStart(t, r.cost, fs::Trunc(x) + 23 * facing, fs::Trunc(y) - 30);
    if (moveNumber == P::CarrySuper3) soundRequest = 37;
  }
  if (moveNumber == P::CarrySuper3) Dim(frame > 1);
  // The catch: a hit in the grab frames starts the carry.
  if ((frame == 5 || frame == 6) && attackResult == AttackResult::Hit) {
    // The jump to 7 is made ahead of the step, because a step that arrives at 7 is read further
    // down as a miss. The result is cleared until Slam, which deals the damage, sets Hit again.
    frame = 7;
    frameTimer = 0;
    attackResult = AttackResult::None;
  }
  if (moveNumber == P::CarryBoost) {
    // Dust every 15 ticks in frames 5 and 7.
    if ((frame == 5 || frame == 7) && moveVar1 < 1) {
      // moveVar1 falls on every tick of the move, not just in these frames, so the first puff
      // comes at once in frame 5. A puff sets 15, the same tick leaves 14, and 15 ticks later it
      // is back at 0.
      Dust(t, 0, 4);
      moveVar1 = 15;
    }
    moveVar1 -= 1;
  }
  if (frame == 7 || frame == 8) {
    if (moveVar2 < 1) {
      // Replayed draws, in this order.
      const int r1 = Random(0, 8);
      const int r2 = Random(0, 6);
      EffectAt(t, 34, fs::Trunc(x) + 10 * facing - r1, fs::Trunc(y) - r2 + 3,
               DrawMode::Additive, 1);
      moveVar2 = 2;
    }
    moveVar2 -= 1;
    SetCameraBiasY(50, 30);
    // The held state is written again on each tick of the carry, so the opponent's own move cannot
    // run on. It rides 27 plus vx ahead: from x 200 with vx 1.8, facing right, it is put at 228.8.
    o->moveNumber = 104;
    o->ResetMoveState();
    o->StopMotion();
    o->x = x + (vx + 27) * facing;
    o->y = y - 50;
    o->facing = static_cast<int8_t>(-facing);
    // The carry ends only at the stage edge.
    if ((facing == 1 && x > 580) || (facing == -1 && x < 60)) Slam(t, r.slamMove, r.damage,
                                                                   r.rate, r.slamHitVy, r.slams);
  }
  // A super's further carry: back to the other edge after a held frame 11.
  if (super && frame == 11 && frameTimer == 90 && moveVar1 + 1 < r.slams) {
    // Frame 7 is again written directly, past the miss test. Slam stopped the fighter, so the
    // speed is set anew, and the turn makes the other edge the target. With slams at 3, moveVar1
    // goes 0, 1, 2; after the third slam 2 + 1 is not below 3 and frame 11 runs on into the hop.
    frame = 7;
    frameTimer = 0;
    facing = static_cast<int8_t>(-facing);
    vx = 2.7;
    moveVar1 += 1;
  }
  if (frame > 11 && frame < 19) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      vx *= 0.5;
      vy = 0;
      frame = 19;
      frameTimer = 0;
      return;
    }
  }
  if (frame > 18) {
    vx -= 0.025;
    if (vx < 0) vx = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::Same) {
    if (frame == 4) {
      vx = r.runSpeed;
      if (moveNumber != P::CarryBoost) Dust(t, 10, 4);
    }
    if (frame == 7) {
      // A step reaches 7 only when the grab missed, since the catch writes it directly. This test
      // must stay ahead of the one for 9, which also sets frame to 7: in the other order the
      // carry's own loop would be taken for a miss.
      if (moveVar0 < r.repeatLimit) {
        frame = 5;
        moveVar0 += 1;
      } else {
        frame = 19;  // the grab missed: skid out
      }
    }
    if (frame == 9) frame = 7;
    if (frame == 12) {
      vx = -2.0;
      vy = -1.5;
      ay = 0.035;
    }
  }
  if (frame >= t.frameCount) EndIn(M::Crouch, false);
}

void PembrallCharacter::Slam(MoveTick& t, uint16_t reaction, int32_t damage, double rate,
                             double hitVyValue, int32_t slams) {
  CharacterBase* o = Opponent();
  const bool super = moveNumber >= P::CarrySuper1;
  // moveVar1 counts the slams only in a series (the boosted grab's dust
  // timer uses it otherwise).
  const bool last = slams <= 1 || moveVar1 + 1 >= slams;
  // Wherever past 580 the run ended, at 581.2 for one, the fighter is set to 600 and the opponent
  // to 640; on the left side it is 40 and 0.
  x = facing == 1 ? 600 : 40;
  frameTimer = 0;
  frame = 9;
  StopMotion();
  o->ResetMoveState();
  o->moveNumber = reaction;
  o->x = facing == 1 ? 640 : 0;
  o->y = -1;
  o->hitVx = -2.0;
  o->hitVy = hitVyValue;
  DealDamage(damage, rate);
  // The longer stop covers the fighter's wait in frame 11 until timer 90, so the opponent is still
  // frozen when the next carry picks it up.
  o->hitstop = static_cast<int16_t>(last ? 90 : 300);
  if (slams > 1) HoldKnockOut(!last);
  if (super) {
    ShakeScreen(10, 10);
    ObjectAt(t, O::SlamBurst, x, 0, facing, DrawMode::Additive, 1);
    soundRequest = 22;
  } else {
    ShakeScreen(6, 9);
    t.spawn.sound = 36;
    EffectAt(t, 0, x + 25 * facing, -41, DrawMode::Additive, 1);
  }
  voiceRequest = 0;
  attackResult = AttackResult::Hit;
}

// --- the counter and its throw ---

void PembrallCharacter::CounterMove(MoveTick& t) {
  CharacterBase* o = Opponent();
  if (fs::FirstTick(*this)) {
    StopMotion();
    superMeter = static_cast<int16_t>(superMeter + 35);
  }
  if (attackResult == AttackResult::Countered && frame < 6) {
    // Read before the opponent is changed: StartMoveFromInput compares this number with the
    // opponent's move on the first tick of a guard. The reset comes before the new number and
    // result are written, and the return leaves CounterThrow to begin on the next tick.
    rememberedMove = o->moveNumber;
    ResetMoveState();
    moveNumber = P::CounterThrow;
    attackResult = AttackResult::None;
    opponentFreeze = 160;
    soundRequest = 3;
    voiceRequest = 2;
    EffectAt(t, 0, fs::Trunc(x) + 10 * facing, fs::Trunc(y) - 40, DrawMode::Additive, 1);
    EffectAt(t, 9, fs::Trunc(x) + 10 * facing, fs::Trunc(y) - 40, DrawMode::Additive, 1);
    o->noAirRecovery = 1;
    return;
  }
  fs::StepFresh(*this, t, fs::kAlways);
  if (frame >= t.frameCount) EndIn(M::Stand, false);
}

void PembrallCharacter::CounterThrowMove(MoveTick& t) {
  SetCameraBiasY(50, 3);
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::Same) {
    // Runs once per new frame and before the switch, so in frame 10 it still works with the old
    // facing and from 11 on with the turned one.
    HeldThrowStep(kCounterThrowOff);
    switch (frame) {
      case 10:
        facing = static_cast<int8_t>(-facing);  // the back to the thrown opponent
        break;
      case 11:
      case 13:
      case 15:
      case 17:
        soundRequest = 20;
        break;
      case 19:
        soundRequest = 26;
        break;
      default:
        break;
    }
  }
  if (frame >= t.frameCount) EndIn(M::Stand, true);
}

void PembrallCharacter::GuardCounterMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    hitsRemaining = 3;
    superMeter = static_cast<int16_t>(superMeter + 40);
  }
  if (fs::FirstTickOf(*this, 3)) {
    vy = -3.0;
    ay = 0.045;
  }
  // Gravity waits until the jump has lifted the fighter off 0, so the full -3.0 stands until then
  // and no landing is tested on the ground.
  if (y < 0) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      StopMotion();
      y = 0;
      frameTimer = 0;
      frame = 8;
    }
  }
  ++frameTimer;
  if (fs::Roll(*this, t) != Stepped::Same) {
    if (frame == 2) {
      t.spawn.id = 1;
      ObjectAt(t, O::CounterMark, x, y + 25, facing, DrawMode::Additive, 1);
    }
    attackResult = AttackResult::None;
  }
  if (frame >= t.frameCount) EndIn(M::Crouch, true);
}

// --- dives and rising attacks ---

void PembrallCharacter::DiveMove(MoveTick& t) {
  const DiveRow* row = nullptr;
  for (const DiveRow& r : kDives) {
    if (r.move == moveNumber) row = &r;
  }
  if (row == nullptr) return DefaultMove(t);
  const bool boosted = moveNumber == P::DiveBoost;
  // The wind-up hangs in the air: nothing applies gravity until the dive.
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = row->firstHits;
    ObjectAt(t, O::HangMark, fs::Trunc(x), fs::Trunc(y), facing, DrawMode::Additive, 1);
    if (boosted) BoostStart(t);
  }
  if (fs::FirstTickOf(*this, 3)) {
    ObjectAt(t, O::DiveMark, fs::Trunc(x), fs::Trunc(y), facing, DrawMode::Additive, 1);
    vx = vy = row->speed;
    if (boosted) hitsRemaining = 2;
  }
  if (frame >= 4 && frame <= 6 && fs::LandingStrict(*this)) {
    StopMotion();
    frameTimer = 0;
    y = 0;
    frame = 7;
    soundRequest = 9;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::Same) {
    // Sent back within the tick that reached 3, so the launch on frame 3's first tick waits for
    // the last pass. DiveB's limit of 3 gives four passes of the wind-up.
    if (frame == 3 && moveVar0 < row->repeatLimit) {
      frame = 1;
      moveVar0 += 1;
    }
    if (frame == 7) frame = 5;  // the dive frames repeat until the landing
  }
  if (frame >= t.frameCount) EndIn(row->end, false);
}

void PembrallCharacter::DashPunchMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 3)) {
    superMeter = static_cast<int16_t>(superMeter + 40);
    voiceRequest = 6;
    vx = 4.0;
    Dust(t, 0, 4);
  }
  Brake();
  fs::StepFresh(*this, t, 2);
  if (frame >= t.frameCount) EndIn(M::Stand, false);
}

// Leaves a speed of 0 or below alone, so backward motion is not braked. The dash punch's 4.0 is
// gone after 29 calls.
void PembrallCharacter::Brake() {
  if (vx > 0) {
    vx -= 0.14;
    if (vx < 0) vx = 0;
  }
}

void PembrallCharacter::LeapMove(MoveTick& t) {
  const bool boosted = moveNumber == P::LeapBoost;
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = boosted ? 3 : 1;
    if (boosted) BoostStart(t);
  }
  if (fs::FirstTickOf(*this, 2)) voiceRequest = 6;
  // The landing below writes frame 8 with the timer at 0, so meter, dust and a renewed hit come
  // once at take-off and once at touch-down. The lift belongs to frame 4 alone.
  if (fs::FirstTickOf(*this, 4) || fs::FirstTickOf(*this, 8)) {
    superMeter = static_cast<int16_t>(superMeter + 20);
    Dust(t, 0, 4);
    hitsRemaining = 1;
    if (frame == 4) {
      vx = 1.0;
      vy = -1.5;
      ay = 0.05;
    }
  }
  if (boosted) {
    // The dashing punch after the leap.
    if (fs::FirstTickOf(*this, 13)) {
      StopMotion();
      hitsRemaining = 1;
    }
    if (fs::FirstTickOf(*this, 15)) {
      superMeter = static_cast<int16_t>(superMeter + 20);
      soundRequest = 21;
      vx = 4.0;
      Dust(t, 0, 4);
    }
    if (y == 0) Brake();
  }
  // Gravity acts in frames 3-7 only; frame 8 is the landing.
  if (frame > 2 && frame < 8) {
    vy += ay;
    if (fs::LandingStrict(*this)) {
      y = 0;
      StopMotion();
      frameTimer = 0;
      frame = 8;
      return;
    }
  }
  if (fs::StepFresh(*this, t, 2) != Stepped::Same) {
    // A hit from the rise is forgotten before the landing frame, and the boosted move clears the
    // result once more ahead of its punch in frame 15.
    if (frame == 7 || (boosted && frame == 14)) attackResult = AttackResult::None;
  }
  if (frame >= t.frameCount) EndIn(M::Crouch, false);
}
