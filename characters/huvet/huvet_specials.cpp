// huvet's charge (250) and its nine specials (254..262): one table and one
// interpreter. Frames 0-2 wind up, 3-5 charge (an advance into 6 returns to
// 3), 6 is the entry of a start on a full gauge, 7 on fires.
#include "characters/huvet/huvet.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace H = HuvetMove;
namespace O = HuvetObject;

namespace {

enum class Family : uint8_t {
  Burst,  // quarter circle forward: a burst ahead on each pass
  Shot,  // quarter circle back: a shot launcher ahead on each pass
  Dive,  // forward, down, down-forward: diving shots from 480 px up
};

struct SpecialRow {
  uint16_t move;
  int32_t gain;  // gauge per charging tick
  int32_t objects;  // at most this many fired
  Family family;
};
constexpr SpecialRow kSpecials[] = {
    {H::BurstA, 150, 1, Family::Burst}, {H::BurstB, 75, 3, Family::Burst},
    {H::BurstC, 37, 5, Family::Burst},  {H::ShotA, 150, 1, Family::Shot},
    {H::ShotB, 75, 3, Family::Shot},    {H::ShotC, 37, 5, Family::Shot},
    {H::DiveA, 150, 1, Family::Dive},   {H::DiveB, 75, 3, Family::Dive},
    {H::DiveC, 37, 5, Family::Dive},
};

constexpr uint16_t kLoopFrom = 3;
constexpr uint16_t kLoopEnd = 6;  // the advance into it returns to kLoopFrom
constexpr uint16_t kFullStart = 6;
constexpr uint16_t kFire = 7;
// The quarter circles: an object leaves on entering kPassFire; entering
// kPassEnd repeats the pass from kPassStart five times in all.
constexpr uint16_t kPassStart = 13;
constexpr uint16_t kPassFire = 14;
constexpr uint16_t kPassEnd = 16;
constexpr int32_t kPassRepeats = 5;
constexpr int kPassHeight[5] = {-40, -25, -55, -15, -65};
// The dives fall during frame 15, one every 21 ticks.
constexpr uint16_t kDiveFrame = 15;
constexpr int32_t kDiveInterval = 21;
constexpr uint8_t kFireVoice = 5;

bool Charging(uint16_t frame) { return frame >= kLoopFrom && frame < kLoopEnd; }

}  // namespace

bool HuvetCharacter::SpecialMove(MoveTick& t) {
  if (moveNumber == H::Charge) {
    ChargeMove(t);
    return true;
  }
  const SpecialRow* row = nullptr;
  for (const SpecialRow& r : kSpecials) {
    if (r.move == moveNumber) row = &r;
  }
  if (row == nullptr) return false;
  const SpecialRow& r = *row;
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    StopMotion();
  }
  // Reached only by a start on a full gauge.
  if (fs::FirstTickOf(*this, kFullStart)) {
    dashMomentum = 0;
    StopMotion();
    superMeter = static_cast<int16_t>(superMeter + 45);
  }
  if (Charging(frame)) {
    chargeGauge += r.gain;
    if (chargeGauge >= kGaugeFull) {
      chargeGauge = 0;
      frame = kFire;
      frameTimer = 0;
      return true;
    }
  }
  if (r.family == Family::Dive && frame == kDiveFrame) {
    moveVar1 -= 1;
    if (moveVar0 < r.objects && moveVar1 <= 0) {
      const double ox = fs::Trunc(Opponent()->x) - facing * (480 - 40 * moveVar0);
      ObjectAt(t, O::DivingShot, ox, -480, facing, DrawMode::Additive, 1);
      voiceRequest = kFireVoice;
      moveVar1 = kDiveInterval;
      ++moveVar0;
    }
  }
  if (fs::Step(*this, t) == fs::Stepped::Same) return true;
  // Every advance counts as a hit for the cancels.
  attackResult = AttackResult::Hit;
  if (frame == kLoopEnd) frame = kLoopFrom;
  if (r.family != Family::Dive) {
    if (frame == kPassFire && moveVar0 < r.objects) {
      const int16_t k = r.family == Family::Burst ? O::Burst : O::ShotLauncher;
      ObjectAt(t, k, fs::Trunc(x) + 38 * facing, fs::Trunc(y) + kPassHeight[moveVar0], facing,
               DrawMode::Additive, 1);
      voiceRequest = kFireVoice;
    }
    if (frame == kPassEnd && moveVar0 < kPassRepeats) {
      frame = kPassStart;
      ++moveVar0;
    }
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
  return true;
}

void HuvetCharacter::ChargeMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    StopMotion();
    superMeter = static_cast<int16_t>(superMeter + 45);
  }
  const bool charging = Charging(frame);
  if (charging) {
    chargeGauge += 30;
    if (chargeGauge > kGaugeFull) chargeGauge = kGaugeFull;
  }
  // A fresh D (not a buffered one) releases, and so does a full gauge.
  if ((charging && buttonPressed[3] == 1) || (chargeGauge >= kGaugeFull && frame < kFullStart)) {
    frameTimer = 0;
    frame = kFullStart;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == fs::Stepped::Same) return;
  if (frame == kLoopEnd) frame = kLoopFrom;
  if (frame >= t.frameCount) StartMove(M::Stand);
}
