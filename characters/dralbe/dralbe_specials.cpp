// dralbe's special moves 250..270: four families, each a table of its
// forms and one step.
#include "characters/dralbe/dralbe.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace D = DralbeMove;
namespace O = DralbeObject;
using fs::Stepped;

namespace {

// Forward burst: one burst on entering frame 5, frames 5-6 repeated while
// moveVar0 counts down; the boosted forms add two timed bursts.
struct BurstRow {
  uint16_t move;
  bool air;
  bool boosted;
  int16_t meter;
  int32_t repeats;  // moveVar0 at the start: plays of frames 5-6 less one
  int16_t object;
  int16_t dx, dy;
};
constexpr BurstRow kBursts[] = {
    {D::BurstA, false, false, 45, 5, O::CloseBurst, 38, -40},
    {D::BurstB, false, false, 45, 3, O::CloseBurst, 38, -40},
    {D::BurstBoost, false, true, 45, 6, O::BoostedBurst, 38, -40},
    {D::AirBurstA, true, false, 45, 4, O::AirBurst, 36, -48},
    {D::AirBurstB, true, false, 45, 3, O::AirBurst, 36, -48},
    {D::AirBurstBoost, true, true, 90, 6, O::BoostedAirBurst, 29, -52},
};
// The boosted forms' timed bursts, at moveVar1 20 and 40 (ground / air).
struct TimedSpot {
  int16_t dx, dy;
};
constexpr TimedSpot kTimedGround[2] = {{45, -20}, {45, -60}};
constexpr TimedSpot kTimedAir[2] = {{36, -38}, {36, -72}};

// Rapid strikes: frames 3-6 repeated, the fighter's own hits.
struct StrikesRow {
  uint16_t move;
  bool boosted;
  int32_t startCount;  // moveVar0 at the start
  int16_t hits;
  bool countsUp;  // repeats while moveVar0 < 12, counting up; else while > 0, down
  bool reArmWhileHits;  // attackResult = 0 at frame changes only while hits are left
};
constexpr StrikesRow kStrikes[] = {
    {D::StrikesA, false, 6, 5, false, true},
    {D::StrikesB, false, 8, 9, false, false},
    {D::StrikesBoost, true, 0, 18, true, true},
};

// Sky strikes of the ground downward cast: three per cast, high above.
constexpr TimedSpot kSkyStrikes[3][3] = {
    {{100, -480}, {80, -520}, {130, -530}},
    {{180, -480}, {160, -520}, {210, -530}},
    {{260, -480}, {240, -520}, {290, -530}},
};

// Rear cast: a gate behind the fighter; the boosted forms add three timed
// gates at moveVar1 16, 32 and 48.
struct RearRow {
  uint16_t move;
  bool air;
  bool boosted;
  int32_t repeats;  // plays of frames 3-6 less one
};
constexpr RearRow kRearCasts[] = {
    {D::RearCastA, false, false, 1},     {D::RearCastB, false, false, 1},
    {D::RearCastBoost, false, true, 2},  {D::AirRearCastA, true, false, 0},
    {D::AirRearCastB, true, false, 0},   {D::AirRearCastBoost, true, true, 0},
};
constexpr TimedSpot kTimedGates[3] = {{30, -30}, {20, -10}, {-20, -10}};

template <typename Row, size_t N>
const Row* Find(const Row (&rows)[N], uint16_t move) {
  for (const Row& r : rows) {
    if (r.move == move) return &r;
  }
  return nullptr;
}

}  // namespace

void DralbeCharacter::SpecialStart(bool air) {
  if (air) {
    vx *= 0.5;
    vy *= 0.5;
    ay = 0.01;
  } else {
    dashMomentum = 0;
    StopMotion();
  }
}

bool DralbeCharacter::SpecialMove(MoveTick& t) {
  if (Find(kBursts, moveNumber)) {
    BurstMove(t);
  } else if (Find(kStrikes, moveNumber)) {
    StrikesMove(t);
  } else if (moveNumber == D::AirCast || moveNumber == D::AirCastBoost) {
    AirCastMove(t);
  } else if (moveNumber >= D::SkyCastA && moveNumber <= D::SkyCastC) {
    SkyCastMove(t);
  } else if (Find(kRearCasts, moveNumber)) {
    RearCastMove(t);
  } else {
    return false;
  }
  return true;
}

void DralbeCharacter::BurstMove(MoveTick& t) {
  const BurstRow& r = *Find(kBursts, moveNumber);
  if (fs::FirstTick(*this)) {
    if (r.boosted) PayBoostWithEffect(t);
    if (r.boosted && !r.air) {
      vx = vy = ax = 0;
    } else {
      SpecialStart(r.air);
    }
    superMeter = static_cast<int16_t>(superMeter + r.meter);
    moveVar0 = r.repeats;
  }
  if (r.air) {
    vy += ay;
  } else if (r.boosted) {
    dashMomentum = 0;
  }
  if (r.boosted) {
    const TimedSpot* spots = r.air ? kTimedAir : kTimedGround;
    for (int i = 0; i < 2; ++i) {
      if (moveVar1 != 20 * (i + 1)) continue;
      if (r.air) moveVar2 = i + 1;  // which burst the object takes its place from
      ObjectOff(t, r.object, spots[i].dx, spots[i].dy, DrawMode::Additive, 1);
      voiceRequest = 5;
    }
    if (frame > 4) moveVar1 += 1;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  // A repeat lands on frame 5 without entering it: one burst per move.
  if (frame == 5) {
    ObjectOff(t, r.object, r.dx, r.dy, DrawMode::Additive, 1);
    voiceRequest = 5;
  }
  if (frame == 7 && moveVar0 > 0) {
    fs::StepBack(*this, 2);
    moveVar0 -= 1;
  }
  if (frame < t.frameCount) return;
  if (r.air) {
    ExitFall();  // ay stays 0.01
  } else {
    StartMove(M::Stand);
  }
}

void DralbeCharacter::StrikesMove(MoveTick& t) {
  const StrikesRow& r = *Find(kStrikes, moveNumber);
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    vx = vy = ax = 0;
    if (r.boosted) PayBoostWithEffect(t);
    moveVar0 = r.startCount;
    hitsRemaining = r.hits;
  }
  if (fs::FirstTickOf(*this, 4) || fs::FirstTickOf(*this, 6)) {
    soundRequest = 20;
    superMeter = static_cast<int16_t>(superMeter + 1);
  }
  if (r.boosted && moveVar0 == 0 && fs::FirstTickOf(*this, 3)) {
    ObjectOff(t, O::StrikeAura, 23, -48, DrawMode::Additive, 1);
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (!r.reArmWhileHits || hitsRemaining > 0) attackResult = AttackResult::None;
  if (frame == 7 && (r.countsUp ? moveVar0 < 12 : moveVar0 > 0)) {
    fs::StepBack(*this, 4);
    moveVar0 += r.countsUp ? 1 : -1;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void DralbeCharacter::AirCastMove(MoveTick& t) {
  const bool boosted = moveNumber == D::AirCastBoost;
  if (fs::FirstTick(*this)) {
    if (boosted) PayBoostWithEffect(t);
    vx *= 0.25;
    vy *= 0.25;
    ay = 0.01;
  }
  if (fs::FirstTickOf(*this, 4)) {
    ay = 0.01;
    voiceRequest = 1;
    const int16_t shot = boosted ? O::HeavyDivingShot : O::DivingShot;
    ObjectOff(t, shot, 14, 0, DrawMode::Plain, 1);
    ObjectOff(t, shot, 60, -16, DrawMode::Plain, 1);
  }
  vy += ay;
  if (vy > 0.2) vy = 0.2;
  // On the ground the fighter stands until the move ends.
  if (y == 0 && vy >= 0) vy = 0;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 7 && moveVar0 < (boosted ? 3 : 4)) {
    fs::StepBack(*this, 2);
    moveVar0 += 1;
  }
  if (frame < t.frameCount) return;
  ExitFall();
  ay = 0.028;
}

void DralbeCharacter::SkyCastMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
  }
  if (fs::FirstTickOf(*this, 3)) {
    voiceRequest = 6;
    for (const TimedSpot& s : kSkyStrikes[moveNumber - D::SkyCastA]) {
      ObjectOff(t, O::SkyStrike, s.dx, s.dy, DrawMode::Additive, 1);
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) {
    StartMove(M::Stand);
    FaceOpponent();
  }
}

void DralbeCharacter::RearCastMove(MoveTick& t) {
  const RearRow& r = *Find(kRearCasts, moveNumber);
  if (fs::FirstTick(*this)) {
    if (r.boosted) PayBoostWithEffect(t);
    SpecialStart(r.air);
    if (r.air) superMeter = static_cast<int16_t>(superMeter + 45);
  }
  if (r.air) vy += ay;
  if (fs::FirstTickOf(*this, 2)) ObjectOff(t, O::RearGate, -30, -30, DrawMode::Additive, 1);
  if (r.boosted && frame > 1) {
    moveVar1 += 1;
    for (int i = 0; i < 3; ++i) {
      if (moveVar1 == 16 * (i + 1)) {
        ObjectOff(t, O::RearGate, kTimedGates[i].dx, kTimedGates[i].dy, DrawMode::Additive, 1);
      }
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 7 && moveVar0 < r.repeats) {
    moveVar0 += 1;
    fs::StepBack(*this, 4);
  }
  if (frame < t.frameCount) return;
  if (r.air) {
    ExitFall();
    ay = 0.035;
  } else {
    ExitStand();
  }
}
