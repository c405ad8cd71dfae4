// tulk's special moves 250..260.
#include "characters/tulk/tulk.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace T = TulkMove;
namespace O = TulkObject;
using fs::Stepped;

namespace {

// 257-259: where the call object appears, and the empowered mode's impact.
struct CallRow {
  uint16_t move;
  int16_t object;
  int dx;
  int empoweredDx;
};
constexpr CallRow kCalls[3] = {
    {T::CallA, O::Call, 80, 80},
    {T::CallB, O::Call, 160, 160},
    {T::PoweredCall, O::LongCall, 40, 240},
};

}  // namespace

bool TulkCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case T::AirStrike:
    case T::PoweredAirStrike:
      AirStrikeMove(t);
      return true;
    case T::StrikeLanding:
      StrikeLandingMove(t);
      return true;
    case T::ChargeA:
    case T::ChargeB:
    case T::PoweredCharge:
      ChargeMove(t);
      return true;
    case T::CallA:
    case T::CallB:
    case T::PoweredCall:
      CallMove(t);
      return true;
    case T::Summon:
      SummonMove(t);
      return true;
    default:
      return false;
  }
}

// 250, 252: an air strike whose frames run three ticks short; touching the
// ground in frames 0-1 turns it into a rising strike.
void TulkCharacter::AirStrikeMove(MoveTick& t) {
  const bool powered = moveNumber == T::PoweredAirStrike;
  if (fs::FirstTick(*this)) {
    moveVar0 = 1;
    if (powered) {
      EnhancedStart(t);
      EnhancedCost();
    } else {
      ay = 0;
    }
  }
  if (fs::FirstTickOf(*this, 1)) {
    superMeter = static_cast<int16_t>(superMeter + 25);
    hitsRemaining = 1;
    if (y == 0) {
      vx = powered ? 1.9 : 1.2;
      vy = powered ? -3.5 : -3.6;
      ay = 0.09;
    } else if (y < 0) {
      vx /= 2;
      vy /= 2;
      ay = 0.025;
    }
  }
  if (powered && fs::FirstTickOf(*this, 7)) {
    ObjectOff(t, O::StrikePicture, 37, -40, DrawMode::Additive, 1);
  }
  if (frame >= 2 && fs::Landing(*this)) {
    // Into the landing as it is: no reset, the result and motion stay.
    frame = 0;
    frameTimer = 0;
    moveNumber = T::StrikeLanding;
    return;
  }
  ++frameTimer;
  vy += ay;
  // Compared signed: a frame of three ticks or less lasts one tick instead
  // of wrapping round to forever.
  const int length = moveVar0 != 0 ? fs::DurationMinus(t, 3) : t.duration;
  if (frameTimer < length) return;
  frameTimer = 0;
  ++frame;
  attackResult = AttackResult::None;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void TulkCharacter::StrikeLandingMove(MoveTick& t) {
  vx = vy = 0;
  FaceOpponent();
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartStandOrCrouch(M::StandUp);
}

// 254-256: a charge with a dash at tick 20 of frame 5 (255 steps back once)
// and a slide from frame 6; 254 and 255 count as guarded every tick.
void TulkCharacter::ChargeMove(MoveTick& t) {
  const bool powered = moveNumber == T::PoweredCharge;
  if (!powered) {
    attackResult = AttackResult::Guarded;
  } else if (fs::FirstTick(*this)) {
    EnhancedStart(t);
    EnhancedCost();
    hitsRemaining = 1;
  }
  if (fs::FirstTickOf(*this, 2)) {
    voiceRequest = 0;
    t.spawn.facing = static_cast<int8_t>(-facing);
    EffectOff(t, 32, 60, 0, DrawMode::Plain, 1);
  }
  if (powered && frame == 4 && attackResult == AttackResult::Guarded) {
    // Guarded: the dash frame is skipped.
    frameTimer = 0;
    frame = 6;
    return;
  }
  if (fs::FirstTickOf(*this, 5)) StopMotion();
  vx += ax;
  if (vx < 0) vx = 0;
  if (frame == 5 && frameTimer == 20) vx = moveNumber == T::ChargeB ? -8.0 : 8.0;
  if (fs::FirstTickOf(*this, 6)) {
    vx = powered ? 2.5 : 1.5;
    ax = -0.05;
  }
  if (fs::StepFresh(*this, t, powered ? 2 : fs::kAlways) == Stepped::End) ExitStand();
}

// 257-259: the call object at frame 3, or the empowered mode's impact paid
// from the gauge.
void TulkCharacter::CallMove(MoveTick& t) {
  const CallRow& c = kCalls[moveNumber - T::CallA];
  attackResult = AttackResult::Guarded;
  if (fs::FirstTick(*this)) {
    StopMotion();
    if (moveNumber == T::PoweredCall && !Empowered()) {
      EnhancedStart(t);
      PayBoostCost();
    }
  }
  if (fs::FirstTickOf(*this, 3)) {
    t.spawn.id = 1;
    if (Empowered()) {
      summonGauge -= 1000;
      if (summonGauge < 0) summonGauge = 0;
      ObjectOff(t, O::Impact2, c.empoweredDx, 0, DrawMode::Additive, 1);
    } else {
      summonState = 1;
      summonInUse = 1;
      ObjectOff(t, c.object, c.dx, 0, DrawMode::Additive, 1);
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// 260: calls the companion with its full life.
void TulkCharacter::SummonMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    vx = vy = 0;
    voiceRequest = 5;
    summonGauge = 10000;
    summonInUse = 1;
    t.spawn.mirror = facing == -1 ? 1 : 0;
    EffectOff(t, 31, 0, 0, DrawMode::Plain, 1);
    t.spawn.id = 1;
    ObjectOff(t, O::Companion, 0, -17, DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}
