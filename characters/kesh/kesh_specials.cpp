// kesh's special moves 250..270: set 0's rising attacks, row of strikes and
// hop-and-slides, set 1's hover streams, freezing shots and pillars, and the
// set switch.
#include <algorithm>

#include "characters/kesh/kesh.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KeshMove;
namespace O = KeshObject;
using fs::Stepped;

namespace {

// The hop-and-slides 258..260.
struct HopRow {
  int16_t hits;
  double hopVy;
  double slide;
};
constexpr HopRow kHops[3] = {{4, -0.9, 1.7}, {10, -1.2, 2.4}, {10, -1.2, 2.4}};

// The hover streams 261..263.
struct HoverRow {
  int32_t fireBelow;  // fires at frame 8 while moveVar0 is below this
  int32_t loopBelow;  // frames 8-9 repeat while moveVar0 is below this
  double kick;  // vy -= kick on entering frame 8
  double gravity;  // in frames 8-9
  double cap;
  double bob;
  int16_t object;
};
constexpr HoverRow kHovers[3] = {{7, 16, 0.4, 0.012, 0.8, 0.06, O::Shot},
                                 {12, 24, 0.9, 0.012, 0.8, 0.06, O::Shot},
                                 {16, 13, 0.4, 0.008, 0.6, 0.08, O::BoostShot}};

// The pillars 267..269: three 422 in frame 4, at these ticks, offsets along
// facing and absolute heights.
struct PillarShot {
  int tick;
  double height;
};
constexpr PillarShot kPillarShots[3] = {{0, -3.0}, {6, 0.0}, {12, 4.0}};
constexpr int kPillarOffsets[3][3] = {{88, 115, 97}, {128, 155, 137}, {188, 215, 197}};

}  // namespace

bool KeshCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case K::RiseA:
    case K::RiseB:
      RiseMove(t);
      return true;
    case K::RiseBoost:
      RiseBoostMove(t);
      return true;
    case K::RiseFall:
      RiseFallMove(t);
      return true;
    case K::Strike:
      StrikeMove(t);
      return true;
    case K::StrikeBoost:
      StrikeBoostMove(t);
      return true;
    case K::StrikeRow:
      StrikeRowMove(t);
      return true;
    case K::HopA:
    case K::HopB:
    case K::HopBoost:
      HopMove(t);
      return true;
    case K::HoverA:
    case K::HoverB:
    case K::HoverBoost:
      HoverMove(t);
      return true;
    case K::ShotA:
    case K::ShotB:
    case K::ShotBoost:
      ShotMove(t);
      return true;
    case K::PillarA:
    case K::PillarB:
    case K::PillarC:
      PillarMove(t);
      return true;
    case K::SetSwitch:
      SetSwitchMove(t);
      return true;
    default:
      return false;
  }
}

// 250, 251: a rise from frame 2 whose last four frames loop until it falls
// into 253 on a change to frame 5. That loop passes frame 5 only on 6 to 8
// frames; on other counts the end of the data stands in for it: falling,
// the fighter goes into 253; rising, the loop never goes back before frame
// 2 (which would launch again); a rise that never launched (one frame)
// stands.
void KeshCharacter::RiseMove(MoveTick& t) {
  const bool b = moveNumber == K::RiseB;
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    vx = vy = 0;
    hitsRemaining = b ? 12 : 8;
  }
  vy += ay;
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 2) {
    vy = b ? -2.8 : -1.8;
    ay = 0.025;
    x += 10 * facing;
  }
  if (vy > 0 && frame == 5) {
    StartMove(K::RiseFall);
    return;
  }
  attackResult = AttackResult::None;
  const int n = t.frameCount;
  if (frame < n) return;
  if (n >= 6 && n <= 8) {
    fs::StepBack(*this, 4);
  } else if (vy > 0) {
    StartMove(K::RiseFall);
  } else if (y == 0 && vy == 0) {
    StartMove(M::Stand);
  } else {
    frame = static_cast<uint16_t>(std::max(n - 4, 2));
  }
}

// 252: the boosted rise with its aura 445; falls into 253 from frame 2 on.
// Its last four frames loop until then, never back before frame 2 (which
// would pay and launch again); a rise that never launched (fewer than
// three frames) stands, or falls into 253 in the air.
void KeshCharacter::RiseBoostMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    BoostStart(t);
    vx = vy = 0;
    hitsRemaining = 20;
  }
  if (vy > 0 && frame > 1) {
    StartMove(K::RiseFall);
    return;
  }
  if (fs::FirstTickOf(*this, 1)) {
    ObjectAt(t, O::RiseAura, fs::Trunc(x), fs::Trunc(y) - 50, static_cast<int8_t>(-facing),
             DrawMode::Additive, 1);
    vx = vy = 0;
  }
  vy += ay;
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 2) {
    vy = -2.8;
    ay = 0.015;
  }
  const int n = t.frameCount;
  if (frame < n) return;
  if (n < 3) {
    StartMove(y < 0 ? K::RiseFall : M::Stand);
    return;
  }
  frame = static_cast<uint16_t>(std::max(frame - 4, 2));
}

// 253: frames 1-2 loop while falling; the touch-down goes to frame 3, at
// once on the ground when a hit restarts the move there at rest (it falls
// only while above the ground, so it would wait for good).
void KeshCharacter::RiseFallMove(MoveTick& t) {
  const bool atRest = fs::Grounded(*this) && vy == 0;
  if ((fs::LandingStrict(*this) || atRest) && frame < 3) {
    ResetMoveState();
    frame = 3;
  }
  if (fs::FirstTickOf(*this, 3)) {
    vx = vy = 0;
    y = 0;
    soundRequest = 9;
    FaceOpponent();
  }
  if (y < 0) vy += 0.025;
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s != Stepped::Same && frame == 3) fs::StepBack(*this, 2);
  if (s == Stepped::End) StartMove(M::Stand);
}

// 254: a connect and a fresh quarter circle forward in frame 6 go on to 256.
void KeshCharacter::StrikeMove(MoveTick& t) {
  vx = vy = 0;
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) hitsRemaining = 1;
  if (attackResult > 1 && command >= 10 && command <= 13 && frame == 6) {
    moveNumber = K::StrikeRow;
    attackResult = AttackResult::None;
    ResetMoveState();
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}

// 255: a column of seven pictures from head to feet.
void KeshCharacter::StrikeBoostMove(MoveTick& t) {
  vx = vy = 0;
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    hitsRemaining = 1;
    BoostStart(t);
  }
  if (fs::FirstTickOf(*this, 3)) {
    for (int i = 0; i < 7; ++i) {
      ObjectOff(t, i % 2 == 0 ? O::ColumnPiece : O::ColumnPiece2, 30, -95 + 15 * i,
                DrawMode::Additive, 1);
    }
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}

// 256: a row of strikes closing in toward the fighter.
void KeshCharacter::StrikeRowMove(MoveTick& t) {
  static constexpr int kOffsets[4] = {138, 100, 62, 24};
  if (fs::FirstTickOf(*this, 0)) Swing(10, 20, 3);
  if (frame < 4 && frameTimer == 0) {
    ObjectOff(t, O::StrikePicture, kOffsets[frame], -50, DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}

// 258..260: a hop, then a slide from the touch-down in frame 2; frames 3-4
// repeat while the slide is fast, 260 repeats 5-6 with two more hits each.
void KeshCharacter::HopMove(MoveTick& t) {
  const int k = moveNumber - K::HopA;
  const HopRow& h = kHops[k];
  if (fs::FirstTickOf(*this, 0)) {
    if (moveNumber == K::HopBoost) BoostStart(t);
    vx = 0;
    dashMomentum = 0;
    vy = 0;
    ay = 0;
    hitsRemaining = h.hits;
  }
  if (frame == 2 && fs::Landing(*this) && vy > 0) {
    vy = 0;
    y = 0;
    vx = h.slide;
    frame = 3;
    frameTimer = 0;
  }
  if (frame > 2) {
    vx -= 0.015;
    if (vx < 0) vx = 0;
  }
  vy += 0.042;
  if (vy > 0 && y >= 0) vy = 0;
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  if (hitsRemaining > 0) attackResult = AttackResult::None;
  if (frame == 1) {
    vx = 0.3;
    vy = h.hopVy;
    voiceRequest = 1;
  }
  if (frame == 5 && vx > 0.8) frame = 3;
  if (moveNumber == K::HopBoost && frame == 7 && moveVar0 < 5) {
    frame = 5;
    ++moveVar0;
    hitsRemaining = static_cast<int16_t>(hitsRemaining + 2);
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 261..263: rise, hang bobbing and fire a stream while drifting back.
void KeshCharacter::HoverMove(MoveTick& t) {
  const bool boosted = moveNumber == K::HoverBoost;
  const HoverRow& h = kHovers[moveNumber - K::HoverA];
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    if (boosted) BoostStart(t);
    StopMotion();
  }
  if (boosted && fs::FirstTickOf(*this, 3) && moveVar0 == 100) {
    BoostStart(t);
    moveVar0 = 0;
  }
  if (moveVar2 > 2.5) moveVar1 = -h.bob;
  if (moveVar2 < 0) moveVar1 = h.bob;
  moveVar2 += moveVar1;
  if (fs::FirstTickOf(*this, 3)) {
    superMeter = static_cast<int16_t>(superMeter + 25);
    moveVar0 = 0;
    moveVar1 = 0.05;
    vy = -1.1;
    vx *= 0.5;
  }
  const bool hanging = frame == 8 || frame == 9;
  if (frame > 2 && frame < 8) vy += 0.022;
  if (hanging) {
    vy += h.gravity;
    if (vy > h.cap) vy = h.cap;
  }
  if (fs::FirstTickOf(*this, 8) && moveVar0 < h.fireBelow) {
    ObjectOff(t, h.object, 60, -47, DrawMode::Additive, 1);
  }
  if (hanging && fs::LandingStrict(*this)) TouchDownOnto(10);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 8) {
    voiceRequest = 3;
    vx -= 0.5;
    vy -= h.kick;
  }
  if (frame == 10 && moveVar0 < h.loopBelow) {
    ++moveVar0;
    frame = 8;
  }
  if (frame == 11 && y < 0) {
    StartMove(M::Fall);
    return;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 264..266: freezing shots; 266 turns away before it throws.
void KeshCharacter::ShotMove(MoveTick& t) {
  const bool boosted = moveNumber == K::ShotBoost;
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    if (boosted) BoostStart(t);
    StopMotion();
    if (boosted) facing = static_cast<int8_t>(-facing);
  }
  const bool fires =
      fs::FirstTickOf(*this, 6) || (moveNumber == K::ShotB && fs::FirstTickOf(*this, 13));
  if (fires) {
    voiceRequest = 4;
    superMeter = static_cast<int16_t>(superMeter + (moveNumber == K::ShotB ? 15 : 25));
    ObjectOff(t, boosted ? O::FreezeShotBack : O::FreezeShot, 29, -50, 0, 1);
  }
  const Stepped s = fs::Step(*this, t);
  if (s != Stepped::Same) attackResult = AttackResult::Hit;
  if (s == Stepped::End) StartMove(M::Stand);
}

// 267..269: three pillars in frame 4; only the one on the ground line calls
// columns down (object 422).
void KeshCharacter::PillarMove(MoveTick& t) {
  const int k = moveNumber - K::PillarA;
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    StopMotion();
  }
  if (frame == 4) {
    for (int i = 0; i < 3; ++i) {
      if (frameTimer != kPillarShots[i].tick) continue;
      if (i == 0) {
        voiceRequest = 4;
        superMeter = static_cast<int16_t>(superMeter + 25);
      }
      t.spawn.id = 1;
      ObjectAt(t, O::Pillar, fs::Trunc(x) + kPillarOffsets[k][i] * facing, kPillarShots[i].height,
               facing, 0, 0);
    }
  }
  const Stepped s = fs::Step(*this, t);
  if (s != Stepped::Same) attackResult = AttackResult::Hit;
  if (s == Stepped::End) StartMove(M::Stand);
}

void KeshCharacter::TouchDownOnto(uint16_t f) {
  y = 0;
  frameTimer = 0;
  frame = f;
  StopMotion();
}

// 270: flips the set on the first tick of frame 4. Into set 1 that tick
// ends after the timer's count; back into set 0 it goes on.
void KeshCharacter::SetSwitchMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) StopMotion();
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 4)) {
    if (moveSet == 0) {
      moveSet = 1;
      ++frameTimer;
      return;
    }
    if (moveSet == 1) moveSet = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}
