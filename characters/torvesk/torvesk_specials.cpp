// torvesk's special moves 250..274.
#include "characters/torvesk/torvesk.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace TM = TorveskMove;
namespace TO = TorveskObject;
using fs::Stepped;

namespace {

// The rising strikes: hits, up to three rise frames with their meter gain,
// the frames in which a touch-down counts, the frame it jumps to and the
// re-arming limit.
struct Rising {
  uint16_t move;
  int16_t hits;
  uint8_t rises[3];  // 0: none
  int16_t gain;
  uint8_t touchFirst, touchLast;
  uint8_t landing;
  int clearBelow;
};
constexpr Rising kRisings[] = {
    {TM::RisingA, 1, {2, 0, 0}, 30, 6, 6, 7, 3},
    {TM::RisingB, 2, {2, 5, 0}, 15, 10, 10, 11, 8},
    {TM::RisingBoost, 3, {2, 5, 11}, 15, 20, 21, 22, 14},
};

// The mine of each cast: ground 255..257 and air 260..262 by button.
constexpr int16_t kGroundMines[3] = {TO::FloatingMine, TO::DriftingMine, TO::RisingMine};
constexpr int16_t kAirMines[3] = {TO::FloatingMine, TO::DriftingMine, TO::SinkingMine};

// The leaps: velocities on entering frame 3.
struct Leap {
  double vx, vy, ay;
};
constexpr Leap kLeaps[3] = {{1.5, -0.9, 0.06}, {1.6, -1.3, 0.06}, {1.8, -1.0, 0.03}};

}  // namespace

bool TorveskCharacter::SpecialMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (m >= TM::RisingA && m <= TM::RisingBoost) {
    RisingMove(t);
  } else if (m >= TM::MineA && m <= TM::MineC) {
    MineCastMove(t);
  } else if (m >= TM::AirMineA && m <= TM::AirMineC) {
    AirMineCastMove(t);
  } else if (m >= TM::SummonA && m <= TM::SummonBoost) {
    SummonMove(t);
  } else if (m >= TM::LeapA && m <= TM::LeapBoost) {
    LeapMove(t);
  } else if (m == TM::OrderRise || m == TM::OrderDive) {
    OrderMove(t);
  } else {
    return false;
  }
  return true;
}

void TorveskCharacter::RisingMove(MoveTick& t) {
  const Rising& r = kRisings[moveNumber - TM::RisingA];
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    if (moveNumber == TM::RisingBoost) BoostStart(t, 20, -50);
    StopMotion();
    hitsRemaining = r.hits;
    if (y < 0) frame = 1;  // started in the air: frame 0 is skipped
  }
  for (int i = 0; i < 3; ++i) {
    if (r.rises[i] == 0 || !fs::FirstTickOf(*this, r.rises[i])) continue;
    superMeter = static_cast<int16_t>(superMeter + r.gain);
    vx = 1.1;
    vy = -2.2;
    ay = 0.05;
    if (i == 2) {
      vy = -2.8;  // 252's third rise marks nothing
    } else {
      MarkOff(51, -63, 36, 80);
    }
  }
  if (frame >= r.touchFirst && frame <= r.touchLast && vy + y > 0) {
    frameTimer = 0;
    y = 0;
    frame = r.landing;
    StopMotion();
    return;
  }
  if (frame > 1) vy += ay;
  const Stepped s = fs::StepFresh(*this, t, r.clearBelow);
  if (s == Stepped::Same) return;
  // 252 plays frames 20 and 21 until it comes down.
  if (moveNumber == TM::RisingBoost && frame == 22 && y < 0) frame = 20;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void TorveskCharacter::MineCastMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
  }
  if (fs::FirstTickOf(*this, 3)) {
    superMeter = static_cast<int16_t>(superMeter - 50);
    ObjectOff(t, kGroundMines[moveNumber - TM::MineA], 30, -30, DrawMode::Additive, 1);
    voiceRequest = 1;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

void TorveskCharacter::AirCastFrameChange(MoveTick& t) {
  if (y + vy > 0) {
    y = 0;
    vy = 0;
    ay = 0;
    vx = 0;
    StartMove(M::Land);
  } else if (frame >= t.frameCount) {
    frame = 1;
  }
}

void TorveskCharacter::AirMineCastMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    superMeter = static_cast<int16_t>(superMeter - 50);
    vx = -0.9;
    vy = -1.5;
    ay = 0.05;
    voiceRequest = 1;
    ObjectOff(t, kAirMines[moveNumber - TM::AirMineA], 30, -30, DrawMode::Additive, 1);
  }
  vy += ay;
  // The landing is tested only when the frame changes; meanwhile the
  // fighter's position is kept at the ground.
  if (fs::StepFresh(*this, t, fs::kAlways) != Stepped::Same) AirCastFrameChange(t);
}

void TorveskCharacter::SummonMove(MoveTick& t) {
  const bool boosted = moveNumber == TM::SummonBoost;
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
    if (boosted) BoostStart(t, 0, -50);
  }
  const int launchFrame = moveNumber == TM::SummonB ? 4 : 5;
  if (fs::FirstTickOf(*this, launchFrame)) {
    soundRequest = 32;
    summonState = 1;
    t.spawn.id = 1;  // the companion's slot is never reused while it lives
    ObjectOff(t, static_cast<int16_t>(TO::Companion1 + (moveNumber - TM::SummonA)), 33, -56,
              DrawMode::Plain, 1);
  }
  // From its first frame change the launch counts as connected.
  const Stepped s = fs::Step(*this, t);
  if (s != Stepped::Same) attackResult = AttackResult::Hit;
  if (s == Stepped::End) StartMove(M::Stand);
}

void TorveskCharacter::OrderMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
  }
  if (fs::FirstTickOf(*this, 2)) {
    const bool rise = moveNumber == TM::OrderRise;
    summonOrder = rise ? 1 : -1;
    voiceRequest = rise ? 4 : 3;
  }
  if (fs::Step(*this, t) == Stepped::End) StartMove(M::Stand);
}

void TorveskCharacter::LeapMove(MoveTick& t) {
  const int index = moveNumber - TM::LeapA;
  const bool boosted = moveNumber == TM::LeapBoost;
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
    if (boosted) BoostStart(t, 0, -50);
  }
  if (fs::FirstTickOf(*this, 2)) {
    t.spawn.mirror = facing == -1 ? 1 : 0;
    EffectOff(t, 31, 0, 0, DrawMode::Plain, 1);
    t.spawn.mirror = 0;
    hitsRemaining = 1;
  }
  if (frame == 4 || frame == 5) {
    vy += ay;
    if (vy + y > 0) {
      y = 0;
      frame = 6;
      frameTimer = 0;
      StopMotion();
      soundRequest = 35;
      if (boosted) hitsRemaining = 1;  // a second hit on landing
      MarkOff(39, -35, 70, 75);
    }
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (boosted ? hitsRemaining > 0 : frame < 8) attackResult = AttackResult::None;
  if (frame == 3) {
    vx = kLeaps[index].vx;
    vy = kLeaps[index].vy;
    ay = kLeaps[index].ay;
  }
  if (frame == 6) frame = 4;  // frames 4 and 5 repeat until the touch-down
  if (frame >= t.frameCount) StartMove(M::Stand);
}
