// bastrel's supers 300..306 and the rush's rebound 257. Each pays at its
// flash, so a super hit before it costs nothing.
#include <algorithm>

#include "characters/bastrel/bastrel.h"
#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace B = BastrelMove;
namespace O = BastrelObject;
using fs::Stepped;

namespace {

constexpr int kCost[3] = {1000, 2000, 3000};

// The hover: steering speed and the passes of frames 6..7 after the first.
struct HoverRow {
  double steer;
  int32_t loops;
};
constexpr HoverRow kHovers[3] = {{0.5, 14}, {0.65, 20}, {0.8, 20}};

}  // namespace

bool BastrelCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case B::BombSuper1:
    case B::BombSuper2:
    case B::BombSuper3:
      BombSuperMove(t);
      return true;
    case B::HoverSuper1:
    case B::HoverSuper2:
    case B::HoverSuper3:
      HoverSuperMove(t);
      return true;
    case B::RushSuper:
      RushSuperMove(t);
      return true;
    case B::Rebound:
      ReboundMove(t);
      return true;
    default:
      return false;
  }
}

void BastrelCharacter::SuperFlashAt(MoveTick& t, int cost, bool top) {
  SuperStart(t, cost, fs::Trunc(x), fs::Trunc(y) - 40);
  if (top) soundRequest = 37;
}

// A bomb thrown at frame 4; frame 5 ends early in the tick its timer equals
// the duration less 6 per stock, exactly (never when that is below 1).
void BastrelCharacter::BombSuperMove(MoveTick& t) {
  const int level = moveNumber - B::BombSuper1;
  const bool top = level == 2;
  if (fs::FirstTick(*this)) vx = vy = ay = 0;
  if (frame < 3) SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 2)) SuperFlashAt(t, kCost[level], top);
  if (top && frame > 2 && game != nullptr) game->DimStage(15);
  if (fs::FirstTickOf(*this, 4)) {
    t.spawn.id = 1;
    t.spawn.drawShadow = 1;
    ObjectAt(t, static_cast<int16_t>(O::Bomb + level), fs::Trunc(x) + 14 * facing,
             fs::Trunc(y) - 41, facing, DrawMode::Plain, 0);
    voiceRequest = 0;
  }
  ++frameTimer;
  const bool early = frame == 5 && frameTimer == fs::DurationMinus(t, 6 * stockCount);
  if (!early && fs::Roll(*this, t) == Stepped::Same) return;
  if (early) {
    frameTimer = 0;
    ++frame;
  }
  attackResult = AttackResult::None;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// The hover: steered by the stick in frames 6..7 (repeated), then a slow
// fall whose frames 10..11 repeat until it lands into frame 12. The two orbs
// come on the first entry into frame 6.
void BastrelCharacter::HoverSuperMove(MoveTick& t) {
  const int level = moveNumber - B::HoverSuper1;
  const HoverRow& row = kHovers[level];
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 3)) SuperFlashAt(t, kCost[level], level == 2);
  if (level == 2 && frame > 3 && game != nullptr) game->DimStage(15);
  if (frame == 6 || frame == 7) {
    vx = vy = 0;
    if (inputY == -1) vy = -row.steer;
    if (inputY == 1) vy = row.steer;
    if (inputX == facing) vx = row.steer;
    if (inputX == -facing) vx = -row.steer;
  }
  if (frame > 7) vy += ay;
  if (fs::LandingStrict(*this) && frame > 7 && frame < 12) {
    StopMotion();
    y = 0;
    frame = 12;
    frameTimer = 0;
    return;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 6) {
    t.spawn.id = 1;
    ObjectAt(t, O::OrbAbove, fs::Trunc(x), fs::Trunc(y) - 80, facing, DrawMode::Plain, 1);
    ObjectAt(t, O::OrbBody, fs::Trunc(x), fs::Trunc(y), facing, DrawMode::Plain, 1);
  }
  if (frame == 8) {
    if (moveVar0 < row.loops) {
      frame = 6;
      ++moveVar0;
    } else {
      ay = 0.015;
    }
  }
  if (frame == 12) frame = 10;
  if (frame < t.frameCount) return;
  StartMove(M::StandUp);
  FaceOpponent();
}

// The rush: frames 11..14 eleven times with a shake, a burst at frame 15,
// then a run that gains 0.035 a tick over its last four frames. It has no
// end of its own: faster than 4.0 at a stage limit (or 280 px from the
// opponent) it rebounds into 257.
void BastrelCharacter::RushSuperMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    vx = vy = ay = 0;
    hitsRemaining = 99;
  }
  if (frame > 14) vx += 0.035;
  SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 2)) SuperFlashAt(t, 3000, true);
  if (frame > 2 && game != nullptr) game->DimStage(15);
  if (frame > 10 && frame < 15) ShakeScreen(3, 10);
  if (CheckEdge() != 0 && frame > 14 && vx > 4.0) {
    vx = -2.7;
    vy = -3.5;
    ay = 0.035;
    StartMove(B::Rebound);
    soundRequest = 31;
    const double px = fs::Trunc(x), py = fs::Trunc(y);
    EffectAt(t, 0, px, py, DrawMode::Additive, 1);
    ObjectAt(t, O::BlastC, px + 50 * facing, py, facing, DrawMode::Additive, 1);
    ObjectAt(t, O::BlastC, px - 50 * facing, py, facing, DrawMode::Additive, 1);
    return;
  }
  if (fs::FirstTickOf(*this, 12) || fs::FirstTickOf(*this, 15)) {
    t.spawn.mirror = facing == -1 ? 1 : 0;
    const double dx = frame == 15 ? 20 : 0;
    EffectAt(t, 31, fs::Trunc(x) + dx * facing, fs::Trunc(y), DrawMode::Plain, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 15) {
    if (moveVar0 < 10) {
      frame = 11;
      ++moveVar0;
    } else {
      // The record keeps the burst's sound 22 for the cast-off, which
      // objects do not play.
      t.spawn.sound = 22;
      EffectAt(t, 52, fs::Trunc(x), fs::Trunc(y) - 25, DrawMode::Additive, 1);
      vx = 0.5;
      ShakeScreen(15, 10);
      t.spawn.id = 1;
      t.spawn.drawShadow = 1;
      ObjectAt(t, O::CastOff, fs::Trunc(x), fs::Trunc(y), facing, DrawMode::Plain, 0);
    }
  }
  if (frame < t.frameCount) return;
  // The last four frames loop while it runs, never back before the run's
  // frame 15 (the shakes and the burst again, which would stop it for
  // good); data without a frame 15 never runs: it ends there.
  if (t.frameCount > 15) {
    frame = static_cast<uint16_t>(std::max(frame - 4, 15));
    return;
  }
  StartMove(M::Stand);
}

void BastrelCharacter::ReboundMove(MoveTick& t) {
  vy += ay;
  ClearBufferedInput();
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) StartMove(M::Fall);
}
