// bastrel's special moves 250..278: the kicked targets, the stock charge,
// the rising attacks, the dashing strikes and the stance with its follow-ups.
// "The frame's duration less 3 per stock" is taken signed: a frame shorter
// than the cut lasts one tick instead of wrapping round to a very long one.
#include <algorithm>

#include "characters/bastrel/bastrel.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace B = BastrelMove;
namespace O = BastrelObject;
using fs::Stepped;

namespace {

// The frame's duration cut to `limit` ticks, never below one.
void CutFrame(MoveTick& t, int limit) {
  const int whole = std::max<int>(t.duration, 1);
  t.duration = static_cast<uint16_t>(std::clamp(limit, 1, whole));
}

// The launch of 260 by stock band: (vx, vy) and its rising frame.
struct RisingBand {
  int32_t above;
  double vx, vy;
  uint16_t frame;
};
constexpr RisingBand kRisingBands[4] = {
    {8, 3.0, -2.2, 8}, {5, 2.4, -2.1, 7}, {2, 2.1, -2.0, 6}, {-1, 1.8, -1.9, 5}};

const RisingBand& RisingBandOf(int32_t stock) {
  for (const RisingBand& b : kRisingBands) {
    if (stock > b.above) return b;
  }
  return kRisingBands[3];
}

// The dashing strikes: hits at frame 0, the dash speed at frame 4 and the
// slow-down from frame 10 on (toward 0 from the dash's side).
struct StrikeRow {
  double dashVx;
  bool stockHits;  // stock + 1 hits, one at a time from frame 10
  bool cutAt24;  // frame 11 lasts at most 24 ticks above a stock of 3
};
constexpr StrikeRow kStrikes[3] = {{2.2, false, true}, {-2.2, false, true}, {2.5, true, false}};

}  // namespace

bool BastrelCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case B::TargetA:
    case B::TargetB:
    case B::TargetC:
      TargetMove(t);
      return true;
    case B::Charge:
      ChargeMove(t);
      return true;
    case B::RisingA:
      RisingAMove(t);
      return true;
    case B::RisingB:
      RisingBMove(t);
      return true;
    case B::RisingC:
      RisingCMove(t);
      return true;
    case B::StrikeA:
    case B::StrikeB:
    case B::StrikeC:
      StrikeMove(t);
      return true;
    case B::Stance:
      StanceMove(t);
      return true;
    case B::StanceLeap:
    case B::StanceLeapHigh:
      StanceLeapMove(t);
      return true;
    case B::StanceSteps:
    case B::StanceStepsHigh:
      StanceStepsMove(t);
      return true;
    case B::StanceCharge:
      StanceChargeMove(t);
      return true;
    case B::StanceForward:
    case B::StanceBack:
    case B::StanceForwardHigh:
    case B::StanceBackHigh:
      StanceStepMove(t);
      return true;
    case B::StanceThrow:
      StanceThrowMove(t);
      return true;
    default:
      return false;
  }
}

void BastrelCharacter::EndRise() {
  StartMove(M::StandUp);
  StopMotion();
}

void BastrelCharacter::LandInFrame(uint16_t to) {
  y = 0;
  StopMotion();
  frameTimer = 0;
  frame = to;
}

// A target placed at frame 3 that the fighter kicks at its frame 6 (the
// object's code); frame 4 runs 3 ticks less per stock. Every frame change
// counts as a connect for the cancels.
void BastrelCharacter::TargetMove(MoveTick& t) {
  const int index = moveNumber - B::TargetA;
  if (fs::FirstTickOf(*this, 0)) {
    if (moveNumber == B::TargetC) BoostStart(t);
    StopMotion();
  }
  if (fs::FirstTickOf(*this, 3)) {
    t.spawn.drawShadow = 1;
    ObjectAt(t, static_cast<int16_t>(O::KickTarget + index), fs::Trunc(x) + 14 * facing,
             fs::Trunc(y) - 41, facing, DrawMode::Plain, 0);
    voiceRequest = 0;
    superMeter = static_cast<int16_t>(superMeter + 45);
  }
  if (frame == 4) CutFrame(t, fs::DurationMinus(t, 3 * stockCount));
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// +1 stock at frame 10, up to 9; a charge cut short gives nothing.
void BastrelCharacter::ChargeMove(MoveTick& t) {
  StopMotion();
  if (fs::FirstTickOf(*this, 0)) voiceRequest = 4;
  if (fs::FirstTickOf(*this, 10)) {
    AddStock();
    voiceRequest = 5;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) StartMove(M::StandUp);
}

// Launched at frame 4, faster with the stock, through one rising frame of
// its band (5 to 8), then on at frame 9.
void BastrelCharacter::RisingAMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    vx = vy = ax = 0;
    ay = 0.035;
    hitsRemaining = 1;
  }
  if (y < 0) vy += ay;
  if (frame > 8 && fs::LandingStrict(*this)) LandInFrame(12);
  if (frame > 4 && frame < 9) vx -= 0.025;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  const RisingBand& band = RisingBandOf(stockCount);
  if (frame == 4) {
    superMeter = static_cast<int16_t>(superMeter + 45);
    vx = band.vx;
    vy = band.vy;
  }
  if (frame == 5) {
    frame = band.frame;
    return;
  }
  if (frame >= 6 && frame <= 8) frame = 9;
  if (frame == 9) {
    ay = 0.035;
    vx *= 0.3;
  }
  if (frame >= t.frameCount) EndRise();
}

// Three hits (frames 5, 9 and 13 re-arm); a lower stock cuts the rise short
// into frame 15.
void BastrelCharacter::RisingBMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    vx = vy = ax = 0;
    hitsRemaining = 3;
  }
  if (y < 0) vy += ay;
  if (frame > 5 && fs::LandingStrict(*this)) LandInFrame(16);
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 5 || frame == 9 || frame == 13) attackResult = AttackResult::None;
  if (frame == 4) {
    superMeter = static_cast<int16_t>(superMeter + 45);
    vx = 1.2;
    vy = stockCount > 6 ? -2.2 : -1.6;
    ay = 0.034;
  }
  if ((frame == 8 && stockCount < 5) || (frame == 11 && stockCount < 7)) frame = 15;
  if (frame == 15) {
    if (vy < 0) vy *= 0.5;
    vx *= 0.5;
  }
  if (frame >= t.frameCount) EndRise();
}

// The boosted rise loops frames 4..11; the checks at frames 8 and 11, taken
// in turn, end it on the (stock + 2)-th.
void BastrelCharacter::RisingCMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    BoostStart(t);
    vx = vy = ax = 0;
    hitsRemaining = 99;
  }
  vy += ay;
  if (frame > 11 && fs::LandingStrict(*this)) LandInFrame(16);
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 5 || frame == 9 || frame == 13) attackResult = AttackResult::None;
  if (frame == 4) {
    superMeter = static_cast<int16_t>(superMeter + 45);
    vx = 0.8;
    vy = -1.5;
    ay = 0.035;
  }
  if (frame == 7 || frame == 11) vy = -1.4;
  if (frame == 12) frame = 4;
  if (frame == 8 || frame == 11) {
    if (moveVar0 > stockCount) {
      frame = 12;
    } else {
      ++moveVar0;
    }
  }
  if (frame == 15 && vy < 0) vy *= 0.5;
  if (frame >= t.frameCount) EndRise();
}

// Frames 4..6 run three times (the dash speed and meter once); a stock cuts
// frames 1, 2 and 11 short.
void BastrelCharacter::StrikeMove(MoveTick& t) {
  const StrikeRow& row = kStrikes[moveNumber - B::StrikeA];
  if (fs::FirstTick(*this)) {
    if (row.stockHits) BoostStart(t);
    vx = vy = ax = 0;
    hitsRemaining = static_cast<int16_t>(row.stockHits ? stockCount + 1 : 2);
  }
  if (frame > 9) {
    if (row.dashVx > 0) {
      vx -= 0.08;
      if (row.stockHits) hitsRemaining = 1;
      if (vx < 0) vx = 0;
    } else {
      vx += 0.08;
      if (vx > 0) vx = 0;
    }
  }
  if (fs::FirstTickOf(*this, 4) || fs::FirstTickOf(*this, 6)) soundRequest = 21;
  ++frameTimer;
  if (row.cutAt24 && frameTimer >= 24 && stockCount > 3 && frame == 11) {
    frame = 12;
    frameTimer = 0;
    attackResult = AttackResult::None;
    if (frame >= t.frameCount) EndRise();
    return;
  }
  const int timer = frameTimer;
  const bool changes = timer >= t.duration ||
                       (frame == 11 && timer >= fs::DurationMinus(t, 3 * stockCount)) ||
                       (frame == 1 && timer >= fs::DurationMinus(t, 3) && stockCount > 2) ||
                       (frame == 2 && timer >= fs::DurationMinus(t, 3) && stockCount > 4);
  if (!changes) return;
  frameTimer = 0;
  ++frame;
  if (frame < 11) attackResult = AttackResult::None;
  if (frame == 4) {
    superMeter = static_cast<int16_t>(superMeter + 45);
    vx = row.dashVx;
  }
  if (frame == 7 && moveVar1 < 2) {
    frame = 4;
    ++moveVar1;
  }
  if (frame >= t.frameCount) EndRise();
}

// The stance takes one follow-up on a new press during its frame 7.
void BastrelCharacter::StanceMove(MoveTick& t) {
  if (fs::FirstTick(*this)) StopMotion();
  if (frame == 7) {
    const bool high = stockCount > 4;
    uint16_t next = 0;
    if (buttonPressed[0] == 1) {
      next = high ? B::StanceLeapHigh : B::StanceLeap;
    } else if (buttonPressed[1] == 1) {
      next = B::StanceThrow;
    } else if (buttonPressed[2] == 1) {
      next = high ? B::StanceStepsHigh : B::StanceSteps;
    } else if (buttonPressed[3] == 1) {
      if (inputX == facing) {
        next = high ? B::StanceForwardHigh : B::StanceForward;
      } else if (inputX == -facing) {
        next = high ? B::StanceBackHigh : B::StanceBack;
      } else {
        next = B::StanceCharge;
      }
    }
    if (next != 0) {
      ResetMoveState();
      ClearBufferedInput();
      moveNumber = next;
      // A full stock goes on in the stance, past its window.
      if (next == B::StanceCharge && stockCount == kMaxStock) {
        moveNumber = B::Stance;
        frame = 8;
      }
      return;
    }
  }
  if (fs::Step(*this, t) != Stepped::End) return;
  StartMove(M::Stand);
  StopMotion();
}

// A leap from frame 3; frame 7 is held in the air, the landing enters 8.
void BastrelCharacter::StanceLeapMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = 1;
  }
  if (y < 0) vy += ay;
  if (fs::LandingStrict(*this) && frame > 2 && frame < 8) {
    LandInFrame(8);
    ShakeScreen(3, 0);
    EffectAt(t, 3, fs::Trunc(x) + 30 * facing, fs::Trunc(y), DrawMode::Additive, 0);
    soundRequest = 7;
    return;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 3) {
    superMeter = static_cast<int16_t>(superMeter + 45);
    vx = 1.4;
    vy = -2.1;
    ay = 0.045;
  }
  if (frame == 8) frame = 7;
  if (frame < t.frameCount) return;
  StartMove(M::Stand);
  FaceOpponent();
  StopMotion();
}

// A charged frame 1 (39 ticks less 3 per stock), three 40 px steps and a
// hop; the last frame is held until the hop lands.
void BastrelCharacter::StanceStepsMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    hitsRemaining = 0;
  }
  if (fs::FirstTickOf(*this, 3)) {
    superMeter = static_cast<int16_t>(superMeter + 35);
    soundRequest = 20;
  }
  if (HopLanded(8)) return;
  ++frameTimer;
  const bool charged = frame == 1 && frameTimer == 39 - 3 * stockCount;
  if (!charged && fs::Roll(*this, t) == Stepped::Same) return;
  if (charged) {
    frameTimer = 0;
    ++frame;
  }
  if (frame == 5) {
    voiceRequest = 3;
    hitsRemaining = 1;
  }
  if (frame < 3) attackResult = AttackResult::None;
  if (frame >= 3 && frame <= 5) x += 40 * facing;
  HopFrameChange(t, 9);
}

// +1 stock at frame 5, up to 9.
void BastrelCharacter::StanceChargeMove(MoveTick& t) {
  StopMotion();
  if (fs::FirstTickOf(*this, 5)) {
    voiceRequest = 5;
    AddStock();
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) StartMove(M::StandUp);
}

// Frames 0..3 run four times, each pass setting the step's speed anew; back
// in the stance past its window at the end.
void BastrelCharacter::StanceStepMove(MoveTick& t) {
  const bool forward = moveNumber == B::StanceForward || moveNumber == B::StanceForwardHigh;
  if (fs::FirstTick(*this)) {
    vx = forward ? 1.4 : -1.4;
    vy = 0;
    ax = 0;
  }
  if (frame > 3) {
    if (forward) {
      vx = std::max(vx - 0.08, 0.0);
    } else {
      vx = std::min(vx + 0.08, 0.0);
    }
  }
  if (fs::FirstTickOf(*this, 1) || fs::FirstTickOf(*this, 3)) soundRequest = 21;
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame == 4 && moveVar1 < 3) {
    frame = 0;
    ++moveVar1;
  }
  if (frame < t.frameCount) return;
  moveNumber = B::Stance;
  StopMotion();
  ResetMoveState();
  frame = 8;
}

// Throws 427..429 by the stick at frame 7; frame 9 runs 3 ticks less per
// stock.
void BastrelCharacter::StanceThrowMove(MoveTick& t) {
  if (fs::FirstTick(*this)) StopMotion();
  if (frame == 9) CutFrame(t, fs::DurationMinus(t, 3 * stockCount));
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 7) {
    const int16_t k = inputX == facing    ? O::ThrownFar
                      : inputX == -facing ? O::ThrownShort
                                          : O::ThrownMid;
    t.spawn.drawShadow = 1;
    ObjectAt(t, k, fs::Trunc(x) + 30 * facing, fs::Trunc(y) - 50, facing, DrawMode::Plain, 0);
    voiceRequest = 0;
    superMeter = static_cast<int16_t>(superMeter + 45);
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}
