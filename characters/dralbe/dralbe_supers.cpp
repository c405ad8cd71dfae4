// dralbe's super moves 300..317 and the power-up 309.
#include "characters/dralbe/dralbe.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace D = DralbeMove;
namespace O = DralbeObject;
using fs::Stepped;

namespace {

// The start of each super: in its flash tick (the first tick of flashFrame)
// the opponent freezes, the meter pays, the background flashes and effect 9
// appears; the third levels also call sound 37 and keep the stage dark
// while frame > dimAbove.
constexpr int kNoDim = 0x7FFF;
struct SuperRow {
  uint16_t move;
  uint8_t flashFrame;
  int16_t cost;
  int16_t ex, ey;  // effect 9, x along facing
  bool loud;
  int dimAbove;
};
constexpr SuperRow kSupers[] = {
    {D::TopSuper, 2, 3000, -25, -59, true, 1},
    {D::Column1, 0, 1000, 0, -42, false, kNoDim},
    {D::Column2, 0, 2000, 0, -42, false, kNoDim},
    {D::Column3, 0, 3000, 0, -42, true, -1},
    {D::Wave1, 3, 1000, -2, -67, false, kNoDim},
    {D::Wave2, 3, 2000, -2, -67, false, kNoDim},
    {D::Wave3, 3, 3000, -2, -67, true, 2},
    {D::AirBarrage1, 1, 1000, 0, -42, false, kNoDim},
    {D::AirBarrage2, 1, 2000, 0, -42, false, kNoDim},
    {D::AirBarrage3, 1, 3000, 0, -42, true, 0},
    {D::Barrage1, 1, 1000, 0, -42, false, kNoDim},
    {D::Barrage2, 1, 2000, 0, -42, false, kNoDim},
    {D::Barrage3, 1, 3000, 0, -42, true, 0},
};

const SuperRow* FindSuper(uint16_t move) {
  for (const SuperRow& r : kSupers) {
    if (r.move == move) return &r;
  }
  return nullptr;
}

// The level of a super of three (1..3) from its move.
int Level(uint16_t move, uint16_t first) { return (move - first) % 3 + 1; }

constexpr int16_t kColumnHits[3] = {5, 15, 30};
constexpr int32_t kColumnRepeats[3] = {0, 1, 3};  // plays of frames 4-9 less one
constexpr int32_t kWaveRepeats[3] = {4, 4, 3};  // plays of frames 6-8 less one
constexpr int32_t kBarragePairs[3] = {15, 27, 50};
constexpr int32_t kBarrageRepeats[3] = {5, 8, 13};  // plays of frames 4-7 less one

}  // namespace

bool DralbeCharacter::SuperMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if (m == D::TopSuper) {
    TopSuperMove(t);
  } else if (m >= D::Column1 && m <= D::Column3) {
    ColumnMove(t);
  } else if (m >= D::Wave1 && m <= D::Wave3) {
    WaveMove(t);
  } else if (m == D::PowerUp) {
    PowerUpMove(t);
  } else if (m >= D::AirBarrage1 && m <= D::Barrage3) {
    BarrageMove(t);
  } else {
    return false;
  }
  return true;
}

void DralbeCharacter::SuperStartAndDim(MoveTick& t) {
  const SuperRow& r = *FindSuper(moveNumber);
  if (fs::FirstTickOf(*this, r.flashFrame)) {
    t.spawn.facing = facing;
    SuperStart(t, r.cost, AheadX(r.ex), AtY(r.ey));
    if (r.loud) soundRequest = 37;
  }
  if (frame > r.dimAbove && game != nullptr) game->DimStage(15);
}

void DralbeCharacter::TopSuperMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    vx = vy = ay = 0;
  }
  const bool flash = fs::FirstTickOf(*this, 2);
  SuperStartAndDim(t);
  if (flash) {
    // The glow rises during the freeze; the bolt later waits for its end.
    t.spawn.id = 1;
    t.spawn.movesDuringFreeze = 1;
    ObjectOff(t, O::RisingGlow, 0, -95, DrawMode::Plain, 1);
  }
  if (fs::FirstTickOf(*this, 10)) {
    t.spawn.id = 1;
    ObjectOff(t, O::Bolt, 71, -54, DrawMode::Plain, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 8) x += 53 * facing;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void DralbeCharacter::ColumnMove(MoveTick& t) {
  const int level = Level(moveNumber, D::Column1);
  const bool first = fs::FirstTick(*this);
  if (first) dashMomentum = 0;
  SuperStartAndDim(t);  // its flash tick is the first
  if (first) {
    hitsRemaining = kColumnHits[level - 1];
    StopMotion();
  }
  if (fs::FirstTickOf(*this, 2)) voiceRequest = 4;
  if (fs::FirstTickOf(*this, 3)) voiceRequest = 3;
  t.spawn.id = 1;
  if (level == 1) {
    if (fs::FirstTickOf(*this, 2)) {
      ObjectOff(t, O::ColumnSegment, -15, 0, DrawMode::Additive, 1);
      ObjectOff(t, O::ColumnBase, -15, 0, DrawMode::Additive, 1);
    }
  } else {
    // Five segments stacked 80 px apart from the ground up, one every 15 ticks.
    if (frame > 1 && moveVar1 <= 0 && moveVar2 < 5) {
      if (moveVar2 == 0) {
        ObjectOff(t, O::ColumnBase, -15, 0, DrawMode::Additive, 1);
        if (level == 3) ObjectOff(t, O::ColumnBase2, -15, 0, DrawMode::Additive, 1);
      }
      ObjectAt(t, O::ColumnSegment, AheadX(-15), -80.0 * moveVar2, facing, DrawMode::Additive,
               1);
      moveVar1 = 15;
      moveVar2 += 1;
    }
    moveVar1 -= 1;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 10 && moveVar0 < kColumnRepeats[level - 1]) {
    fs::StepBack(*this, 6);
    moveVar0 += 1;
  }
  // One replayed draw at every frame change, used or not.
  const int r = Random(0, 480);
  if (hitsRemaining > 0 && (r > 240 || frame == 1)) attackResult = AttackResult::None;
  if (frame >= t.frameCount) {
    StartMove(M::Crouch);
    FaceOpponent();
  }
}

void DralbeCharacter::WaveMove(MoveTick& t) {
  const int level = Level(moveNumber, D::Wave1);
  if (fs::FirstTick(*this)) StopMotion();
  dashMomentum = 0;
  SuperStartAndDim(t);
  if (fs::FirstTickOf(*this, 6) && moveVar1 == 0) {
    t.spawn.id = 1;
    ObjectAt(t, static_cast<int16_t>(O::Walker1 + level - 1), AheadX(50), 0, facing,
             DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::Same) return;
  if (frame == 9 && moveVar1 < kWaveRepeats[level - 1]) {
    moveVar1 += 1;
    fs::StepBack(*this, 3);
  }
  if (frame >= t.frameCount) {
    StartMove(M::Stand);
    FaceOpponent();
  }
}

void DralbeCharacter::PowerUpMove(MoveTick& t) {
  if (fs::FirstTick(*this)) StopMotion();
  dashMomentum = 0;
  if (fs::FirstTickOf(*this, 5)) {
    powerGauge = 3600;
    t.spawn.id = 1;
    ObjectOff(t, O::PowerAura, 0, 0, DrawMode::Additive, 1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) {
    StartMove(M::Crouch);
    FaceOpponent();
  }
}

void DralbeCharacter::BarrageMove(MoveTick& t) {
  const bool air = moveNumber < D::Barrage1;
  const int level = Level(moveNumber, D::AirBarrage1);
  if (air) {
    if (fs::FirstTick(*this)) {
      vx *= 0.5;
      vy *= 0.5;
      ay = 0.01;
    }
    if (frame != 1) vy += ay;
    if (frame < 8 && vy > 0.2) vy = 0.2;
  }
  if (fs::FirstTickOf(*this, 1)) {
    if (air) {
      // The speed waits out the freeze in hundredths of a pixel.
      moveVar1 = static_cast<int32_t>(vx * 100);
      moveVar2 = static_cast<int32_t>(vy * 100);
      vx = vy = 0;
    } else {
      dashMomentum = 0;
    }
  }
  SuperStartAndDim(t);  // its flash tick is the first of frame 1
  if (fs::FirstTickOf(*this, 1)) StopMotion();
  if (air && fs::FirstTickOf(*this, 2)) {
    vx = moveVar1 * 0.01;
    vy = moveVar2 * 0.01;
    moveVar0 = moveVar1 = moveVar2 = 0;
  }
  if (frame > 4 && frame < 8 && moveVar0 <= 0 && moveVar2 < kBarragePairs[level - 1]) {
    double dx = air ? 30 : 17;
    if (Random(0, 2) == 0) dx -= 48;
    const double dy = air ? -32 + Random(0, 5) : -22;
    t.spawn.id = 0;
    t.spawn.movesDuringFreeze = 0;
    ObjectOff(t, O::BarrageShot, dx, dy, DrawMode::Plain, 1);
    ObjectOff(t, O::BarrageFlash, dx, dy, DrawMode::Additive, 1);
    moveVar0 = 6;
    moveVar2 += 1;
  }
  if (air) {
    if (fs::FirstTickOf(*this, 8)) ay = 0.035;
    if (frame > 7 && fs::LandingStrict(*this)) {
      StartMove(M::Land);
      return;
    }
  }
  moveVar0 -= 1;
  if (fs::Step(*this, t) == Stepped::Same) return;
  if (frame == 8 && moveVar1 < kBarrageRepeats[level - 1]) {
    moveVar1 += 1;
    fs::StepBack(*this, 4);
  }
  if (frame < t.frameCount) return;
  if (air && t.frameCount > 8) {
    fs::LastTwo(*this);  // until the landing
  } else if (air) {
    // It lands only from frame 8: data without one ends where it ends.
    StartMove(M::Land);  // a fall while still in the air
  } else {
    StartMove(M::Stand);
    FaceOpponent();
  }
}
