// pelm's super moves 300..318.
#include "characters/pelm/pelm.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
using fs::Stepped;

namespace {

// The final super's highest rise (its sample data rises some 60 pixels).
constexpr double kFinalSuperHighest = 160;

// The three shots of the level-3 shot supers.
struct ShotRow {
  uint16_t frame;
  // In tenths of a pixel per tick, as the ShotWave3 object multiplies by 0.1.
  int32_t speed[2];  // ground, air
  double dy;
  double recoilVx;  // air only
  double recoilVy;
};
// Each shot is slower than the one before, 4.5, 3.0 and 1.5 on the ground, so the waves spread
// out.
constexpr ShotRow kShots[3] = {
    {4, {45, 50}, -22, -1.2, -1.0},
    {13, {30, 35}, -62, -1.2, -1.0},
    {22, {15, 20}, -42, -1.9, -2.3},
};

// The shock waves: a shake and a pair of pillars on a frame.
struct PairRow {
  uint16_t move;
  uint16_t frame;
  int32_t shake;
  int32_t hold;
  int16_t object;
  // Mirrored by facing, and negated for the second pillar of the pair.
  double d;
  // Added as it stands, without facing. With facing 1, ShockwaveSuper1 spawns its pair at x + 10
  // and x - 70, until PillarObject places them beside pelm.
  double e;
  int16_t hits;  // -1: unchanged
};
constexpr PairRow kPairs[] = {
    {PelmMove::ShockwaveSuper1, 8, 3, 20, PelmObject::Pillar1, 40, -30, -1},
    {PelmMove::ShockwaveSuper2, 8, 6, 60, PelmObject::Pillar2, 10, 0, -1},
    {PelmMove::ShockwaveSuper3, 8, 3, 10, PelmObject::Pillar1, 10, 0, 1},
    {PelmMove::ShockwaveSuper3, 24, 5, 20, PelmObject::Pillar2, 10, 0, 1},
    {PelmMove::ShockwaveSuper3, 40, 6, 60, PelmObject::Pillar3, 10, 0, 99},
};

// Needs the three levels of a super to have consecutive numbers: the third gives 2 + 1 = 3.
int Level(uint16_t move, uint16_t first) { return move - first + 1; }

}  // namespace

// Runs one tick of the current super, and returns false for a number without a case here.
bool PelmCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case PelmMove::ShotSuper1:
    case PelmMove::ShotSuper2:
    case PelmMove::ShotSuper3:
      ShotSuperMove(t);
      return true;
    case PelmMove::AirShotSuper1:
    case PelmMove::AirShotSuper2:
    case PelmMove::AirShotSuper3:
      AirShotSuperMove(t);
      return true;
    case PelmMove::ShockwaveSuper1:
    case PelmMove::ShockwaveSuper2:
    case PelmMove::ShockwaveSuper3:
      ShockwaveSuperMove(t);
      return true;
    case PelmMove::ChargeSuper1:
    case PelmMove::ChargeSuper2:
    case PelmMove::ChargeSuper3:
      ChargeSuperMove(t);
      return true;
    case PelmMove::FinalSuper:
      FinalSuperMove(t);
      return true;
    default:
      return false;
  }
}

// What the ground and air shot supers share from frame 1: the super start,
// the dimmed stage of level 3 and the shots. Every shot in the air pushes
// pelm backwards and up.
void PelmCharacter::ShotSuperStartAndShots(MoveTick& t, int level, bool air) {
  // The cost of 1000 per level matches the meter the selection rows ask for.
  if (fs::FirstTickOf(*this, 1)) {
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 40);
    if (level == 3) soundRequest = 37;
  }
  // Asked for again on each tick while the super runs; game may be null, and then the stage stays
  // as it is.
  if (level == 3 && frame > 1 && game != nullptr) game->DimStage(15);
  if (level < 3) {
    // Levels 1 and 2 fire a single shot, one frame earlier in the air.
    if (!fs::FirstTickOf(*this, air ? 3 : 4)) return;
    if (air) {
      vx = -1.9;
      vy = -1.5;
    }
    t.spawn.id = 1;
    ObjectAt(t, level == 1 ? PelmObject::ShotWave1 : PelmObject::ShotWave2,
           fs::Trunc(x) + 15 * facing, fs::Trunc(y) - 42, facing, DrawMode::Additive, 1);
    return;
  }
  for (const ShotRow& r : kShots) {
    if (!fs::FirstTickOf(*this, r.frame)) continue;
    if (air) {
      vx = r.recoilVx;
      vy = r.recoilVy;
    }
    // Has to be set before the wave's first tick, which turns it into the start speed. The next
    // row comes nine frames later, so each wave gets its own value.
    shotSpeed = r.speed[air ? 1 : 0];
    t.spawn.id = 1;
    ObjectAt(t, PelmObject::ShotWave3, fs::Trunc(x) + 15 * facing, fs::Trunc(y) + r.dy, facing,
           DrawMode::Additive, 1);
  }
}

void PelmCharacter::ShotSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, PelmMove::ShotSuper1);
  if (fs::FirstTickOf(*this, 0)) {
    vx = vy = 0;
    ay = 0;
  }
  if (frame < 3) SetCameraBiasY(50, 3);
  ShotSuperStartAndShots(t, level, false);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}

void PelmCharacter::AirShotSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, PelmMove::AirShotSuper1);
  if (fs::FirstTickOf(*this, 0)) {
    // ay keeps the gravity of the jump pelm is in.
    vx = vy = 0;
    hitsRemaining = 1;
  }
  if (frame < 3) SetCameraBiasY(25, 10);
  ShotSuperStartAndShots(t, level, true);
  ++frameTimer;
  if (frame > 2) {
    // Level 3 is pushed up by three shots and takes a fixed gravity in place of the one from the
    // jump.
    vy += level == 3 ? 0.025 : ay;
    // pelm drifts backwards at least 0.5 px per tick.
    vx += 0.05;
    if (vx > -0.5) vx = -0.5;
  }
  const Stepped s = fs::Roll(*this, t);
  if (s != Stepped::Same) attackResult = AttackResult::None;
  if (s == Stepped::End) ExitFall();
}

void PelmCharacter::ShockwaveSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, PelmMove::ShockwaveSuper1);
  vx = vy = 0;
  if (fs::FirstTickOf(*this, 0)) {
    ay = 0;
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 40);
    hitsRemaining = level == 1 ? 1 : 99;
    // The number of times the two held frames are repeated at the bottom.
    if (level > 1) moveVar0 = 8;
    if (level == 3) soundRequest = 37;
  }
  if (level == 3 && frame != 0 && game != nullptr) game->DimStage(15);
  if ((level == 1 && frame > 6 && frame < 12) || (level > 1 && frame > 0 && frame < 12)) {
    SetCameraBiasY(50, 3);
  }
  // A move can own several rows: level 3 has three, each with its own frame.
  for (const PairRow& r : kPairs) {
    if (r.move != moveNumber || !fs::FirstTickOf(*this, r.frame)) continue;
    ShakeScreen(r.shake, r.hold);
    t.spawn.id = 0;
    ObjectAt(t, r.object, x + r.d * facing + r.e, y, facing, DrawMode::Additive, 1);
    // The reversed facing is what makes PillarObject keep this one on the other side.
    ObjectAt(t, r.object, x - r.d * facing + r.e, y, static_cast<int8_t>(-facing),
           DrawMode::Additive, 1);
    soundRequest = 18;
    if (r.hits >= 0) hitsRemaining = r.hits;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Level 2 repeats frames 10 and 11 eight times, level 3 frames 42 and 43. Both stay below the
  // hold limits in PillarObject, 13 and 45, so the pillars stand as long as the repeats last.
  if (level == 2 && frame == 12 && moveVar0 != 0) {
    frame = 10;
    --moveVar0;
  } else if (level == 3 && frame == 44 && moveVar0 != 0) {
    frame = 42;
    --moveVar0;
  }
  if (frame >= t.frameCount) ExitStand();
}

void PelmCharacter::ChargeSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, PelmMove::ChargeSuper1);
  // The lunge only slows down to a stop: 4.5 with ax -0.06 lasts 75 ticks, and the floor keeps it
  // from turning backwards.
  vx += ax;
  if (vx < 0) vx = 0;
  if (fs::FirstTickOf(*this, 0)) {
    StartAfterimage(5);
    vx = vy = 0;
    ax = 0;
  }
  // Frame 2 comes round again in the freeze loop below. Without moveVar0 levels 1 and 2 would run
  // the super start, and pay for it, on each round.
  if (fs::FirstTickOf(*this, level == 3 ? 1 : 2) && moveVar0 == 0) {
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 40);
    hitsRemaining = level == 1 ? 5 : level == 2 ? 7 : 99;
    ++moveVar0;
    if (level == 3) soundRequest = 37;
  }
  if (level == 3 && frame > 1 && game != nullptr) game->DimStage(15);
  if (fs::FirstTickOf(*this, 6)) {
    t.spawn.id = 1;
    t.spawn.sound = kNoSound;
    ObjectAt(t, PelmObject::ChargeStrike, x + 68 * facing, y - 63, facing, DrawMode::Additive, 1);
    vx = level == 1 ? 3.8 : 4.5;
    ax = -0.06;
  }
  if (level == 2 && fs::FirstTickOf(*this, 14)) {
    // A second, shorter lunge.
    hitsRemaining = 1;
    ShakeScreen(3, 0);
    EffectAt(t, 3, fs::Trunc(x), fs::Trunc(y), DrawMode::Additive, 0);
    soundRequest = 7;
    vx = 2.0;
    ax = -0.03;
  }
  if (level == 3) {
    // moveVar1 allows one hop only and then counts the passes of the last four frames.
    if (fs::FirstTickOf(*this, 28) && moveVar1 == 0) {
      ++moveVar1;
      vx = 1.5;
      vy = -3.2;
      ay = 0.025;
      ax = -0.02;
    }
    vy += ay;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Frames 2 and 3 repeat until the freeze of the super start has run out.
  if (frame == 4 && opponentFreeze > 0) frame = 2;
  if (frame < t.frameCount) return;
  if (level < 3) {
    StartMove(M::Stand);
  } else if (moveVar1 > 3) {
    moveNumber = PelmMove::SpinLanding;
    ay = PelmMove::kSpinLandingGravity;
    ResetMoveState();
  } else {
    frame = static_cast<uint16_t>(frame >= 4 ? frame - 4 : 0);
    ++moveVar1;
  }
}

void PelmCharacter::FinalSuperMove(MoveTick& t) {
  if (fs::FirstTickOf(*this, 0)) {
    vx = vy = 0;
    ay = 0;
  }
  // This cue and the one at 92 fall inside frame 2, so they test the timer itself and need that
  // frame to last long enough.
  if (frame == 2 && frameTimer == 6) {
    // 4000: the meter clamp in UpdateTimers leaves 0.
    SuperStart(t, 4000, fs::Trunc(x) + 29 * facing, fs::Trunc(y) - 63);
    hitsRemaining = 99;
    soundRequest = 37;
  }
  if (frame > 2 && game != nullptr) game->DimStage(15);
  if (frame == 2 && frameTimer == 92) {
    t.spawn.id = 1;
    t.spawn.sound = kNoSound;
    // The aura has to move while the super start still holds the others.
    t.spawn.movesDuringFreeze = 1;
    ObjectAt(t, PelmObject::FinalAura, x - 4 * facing, y - 45, facing, DrawMode::Additive, 0);
  }
  if (fs::FirstTickOf(*this, 5)) {
    voiceRequest = 5;
    // With ay at 0 the rise stays at 0.1 per tick, so 60 pixels take 600 ticks.
    vy = -0.1;
  }
  if (fs::FirstTickOf(*this, 7)) {
    t.spawn.id = 0;
    t.spawn.sound = kNoSound;
    ObjectAt(t, PelmObject::FinalStrike, x, y - 45, facing, DrawMode::Additive, 1);
  }
  if (frame > 3) SetCameraBiasY(50, 3);
  if (frame == 15 || frame == 16) {
    // Replayed draws, in this order: the chance, the piece, the height.
    const int r = Random(0, 100);
    // Pieces thin out with each pass: the first needs a draw above 20, the eleventh one above 93,
    // and from moveVar0 11 the bound is 100.3, which ends the shower.
    if (static_cast<double>(r) > 20 + 7.3 * moveVar0) {
      // These two draws are made only for a piece that spawns, so a changed chance also shifts the
      // later random values.
      const bool second = Random(0, 100) > 50;
      const double sy = Random(0, 320) - 320;
      ObjectAt(t, second ? PelmObject::Shower2 : PelmObject::Shower, x - 300 * facing, sy, facing,
             DrawMode::Additive, second ? 0 : 1);
    }
  }
  const Stepped step = fs::StepFresh(*this, t, fs::kAlways);
  // It rises without gravity for as long as its frames last: on long loop
  // frames (a short entry held with its long frame 2) it would climb for
  // thousands of ticks, so up there the shower ends as after its last pass.
  const bool high = y < -kFinalSuperHighest;
  if (step != Stepped::End && !high) return;
  // The ordinary end comes after thirteen repeats. Too much height ends the move on any tick,
  // without waiting for the last frame.
  if (moveVar0 > 12 || high) {
    // Leaving FinalSuper is also what makes the aura object remove itself.
    moveNumber = M::Fall;
    t.spawn.sound = kNoSound;
    ObjectAt(t, PelmObject::FinalStrike, x, y - 45, facing, DrawMode::Additive, 1);
    ay = 0.015;
    FaceOpponent();
    ResetMoveState();
  } else {
    // Repeats the last five frames; an end at 17 goes back to 12.
    frame = static_cast<uint16_t>(frame >= 5 ? frame - 5 : 0);
    ++moveVar0;
  }
}
