// seldrin's super moves 300..310: floaters, leaps that rain ground blasts,
// rushes with a companion image, and the top super that waits for the
// object it throws up.
#include <algorithm>

#include "characters/seldrin/seldrin.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace S = SeldrinMove;
namespace O = SeldrinObject;
using fs::Stepped;

namespace {

// The three leaps differ only in these values.
struct LeapRow {
  bool hitsAtStart;  // hitsRemaining = 99 at the first tick
  uint8_t startFrame;  // the super start, and the frame of the own camera bias
  int cost;
  bool dims;  // sound 37 at the start, the stage dimmed from frame 11 on
  int16_t blast;
  int range;  // of the blast effect's random offset
  int32_t repeats;  // of frames 17 to 19
};
constexpr LeapRow kLeaps[3] = {
    {false, 11, 1000, false, O::Blast1, 180, 8},
    {true, 11, 2000, false, O::Blast2, 240, 15},
    {true, 3, 3000, true, O::Blast3, 320, 25},
};

// The three rushes differ only in these values.
struct RushRow {
  int cost;
  int16_t hits;
  bool top;  // sound 37 at the start, the stage dimmed, dust every 13 ticks
  double vx;
  double vy;
  bool dustOnce;  // dust on entering frame 5
};
constexpr RushRow kRushes[3] = {
    {1000, 5, false, 1.9, -0.4, false},
    {2000, 12, false, 2.3, -0.65, true},
    {3000, 19, true, 2.5, -0.8, false},
};

}  // namespace

bool SeldrinCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case S::Floater1:
    case S::Floater2:
    case S::Floater3:
      FloaterSuperMove(t);
      return true;
    case S::Leap1:
    case S::Leap2:
    case S::Leap3:
      LeapSuperMove(t);
      return true;
    case S::Rush1:
    case S::Rush2:
    case S::Rush3:
      RushSuperMove(t);
      return true;
    case S::TopSuper:
      TopSuperMove(t);
      return true;
    case S::TopFollowUp:
      TopFollowUpMove(t);
      return true;
    default:
      return false;
  }
}

// Frames 2-4 repeat while the opponent is frozen; frames 5-7 then play five
// times, the floater spawned at the start of the second pass.
void SeldrinCharacter::FloaterSuperMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    vx = vy = ay = 0;
  }
  if (frame < 5) SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 5) && moveVar0 == 1) {
    t.spawn.id = 1;
    ObjectOff(t, static_cast<int16_t>(O::Floater1 + (moveNumber - S::Floater1)), 47, -43,
                   DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 2) SuperStart(t, 1000, fs::Trunc(x) + 47 * facing, fs::Trunc(y) - 43);
  if (frame == 5 && opponentFreeze > 0) frame = 2;
  if (frame == 8 && moveVar0 < 4) {
    frame = 5;
    ++moveVar0;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// A hop up and back, the super start, a slow float that rains ground blasts
// and bouncing pieces at frames 14 and 18 (frames 17-19 repeat), and the
// landing into frame 22.
void SeldrinCharacter::LeapSuperMove(MoveTick& t) {
  const LeapRow& r = kLeaps[moveNumber - S::Leap1];
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    StopMotion();
    if (r.hitsAtStart) hitsRemaining = 99;
  }
  if (fs::FirstTickOf(*this, 3)) {
    vy = -2.4;
    vx = -0.4;
    ay = 0.029;
    hitsRemaining = 99;
  }
  if (frame == r.startFrame) SetCameraBiasY(50, 3);
  if (frame > 11) Opponent()->SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, r.startFrame)) {
    SuperStart(t, r.cost, fs::Trunc(x), fs::Trunc(y) - 40);
    if (r.dims) soundRequest = 37;
  }
  if (fs::FirstTickOf(*this, 11)) StopMotion();
  if (r.dims && frame > 10) game->DimStage(15);
  if (fs::FirstTickOf(*this, 12)) {
    vx = -0.2;
    vy = -0.8;
    ay = 0.015;
  }
  if (fs::FirstTickOf(*this, 14)) LeapSpawns(t, r.range, true);
  if (fs::FirstTickOf(*this, 18)) LeapSpawns(t, r.range, false);
  vy += ay;
  if (frame < 20 && vy > 0.15) vy = 0.15;
  if (frame >= 15 && frame <= 21 && fs::LandingStrict(*this)) {
    y = 0;
    StopMotion();
    frame = 22;
    frameTimer = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 20 && moveVar0 < r.repeats) {
    ++moveVar0;
    frame = 17;
  }
  if (frame == 22) frame = 20;
  if (frame >= t.frameCount) StartMove(M::StandUp);
}

// A ground blast effect at a random distance ahead, then (frame 14 only) the
// move's blast object, the air C's flash and two bouncing pieces.
void SeldrinCharacter::LeapSpawns(MoveTick& t, int range, bool withBlast) {
  const int ahead = Random(0, range);
  t.spawn.id = 0;
  EffectAt(t, 3, fs::Trunc(x + facing * ahead), 0, DrawMode::Additive, 1);
  t.spawn.id = withBlast ? 1 : 0;
  if (withBlast) {
    ObjectAt(t, kLeaps[moveNumber - S::Leap1].blast, fs::Trunc(x), 0, facing, DrawMode::Additive,
             1);
  }
  ObjectOff(t, O::AirCSpark, 27, -28, DrawMode::Additive, 1);
  ObjectOff(t, O::Piece, 16, -43, DrawMode::Plain, 1);
  ObjectOff(t, O::Piece, 21, -51, DrawMode::Plain, 0);
  voiceRequest = 0;
}

// Frames 0-1 play ten times (the wind-up, the super start on the first), the
// companion image appears at frame 4, and frame 5 is a hop that lasts until
// the landing.
void SeldrinCharacter::RushSuperMove(MoveTick& t) {
  const RushRow& r = kRushes[moveNumber - S::Rush1];
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 0)) {
    if (moveVar0 == 0) {
      SuperStart(t, r.cost, fs::Trunc(x) + 5 * facing, fs::Trunc(y) - 43);
      ++moveVar0;
      hitsRemaining = r.hits;
      if (r.top) soundRequest = 37;
    }
    vx = vy = ay = 0;
  }
  if (r.top) {
    game->DimStage(15);
    if (frame == 5 && moveVar2 < 0) {
      Dust(t);
      moveVar2 = 12;
    }
    --moveVar2;
  }
  if (fs::FirstTickOf(*this, 4)) {
    t.spawn.id = 1;
    ObjectAt(t, O::Companion, fs::Trunc(x) + 45 * facing, fs::Trunc(y) - 43,
             static_cast<int8_t>(-facing), DrawMode::Additive, 0);
  }
  if (frame < 5) SetCameraBiasY(50, 3);
  if (frame == 5) {
    vy += 0.01;
    if (fs::LandingStrict(*this)) {
      frame = 6;
      frameTimer = 0;
      y = 0;
      vy = 0;
    }
  }
  if (frame > 5) {
    vx -= 0.025;
    if (vx < 0) vx = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 2 && moveVar1 < 9) {
    frame = 0;
    moveVar1 += 1;
  }
  if (frame == 5) {
    vx = r.vx;
    vy = r.vy;
    x += 30 * facing;
    voiceRequest = 4;
    if (r.dustOnce) Dust(t);
  }
  if (frame == 6) frame = 5;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// Throws object 422 up on entering frame 3 and waits in frame 5 for its
// report: 1 (it came down) plays on and heals 16 a tick in frames 9-12;
// 2 (it was struck) becomes 310.
void SeldrinCharacter::TopSuperMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    soundRequest = 37;
    SuperStart(t, 3000, fs::Trunc(x) + 5 * facing, fs::Trunc(y) - 56);
    ++moveVar0;
    hitsRemaining = 19;
  }
  game->DimStage(15);
  vx = vy = ay = 0;
  opp->cornerPushbackActive = 0;
  cornerPushbackActive = 0;
  if (moveVar1 == 1 && frame == 5) {
    frame = 6;
    voiceRequest = 3;
    frameTimer = 0;
    return;
  }
  if (moveVar1 == 2 && frame == 5) {
    ResetMoveState();
    moveNumber = S::TopFollowUp;
    return;
  }
  // The cap is 10000, one above full life.
  if (frame >= 9 && frame <= 12) life = std::min(life + 16, 10000);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 3) {
    t.spawn.id = 1;
    ObjectOff(t, O::ThrownUp, 6, -80, DrawMode::Plain, 1);
  }
  if (frame == 6) frame = 5;
  if (frame == 13 && moveVar0 < 4) {
    ++moveVar0;
    frame = 11;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void SeldrinCharacter::TopFollowUpMove(MoveTick& t) {
  vx = vy = ay = 0;
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 2 && moveVar0 < 8) {
    ++moveVar0;
    frame = 0;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}
