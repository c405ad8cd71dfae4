// rivosh's super moves 300..309: orbs, waves, drop-in figures and the
// rushing grab.
#include "characters/rivosh/rivosh.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace R = RivoshMove;
namespace O = RivoshObject;
using fs::Stepped;

namespace {

struct OrbRow {
  uint16_t startFrame;  // the super start
  int cost;
  int32_t spawnLimit;  // passes of frames 7..14 (and 15) that send orbs
};
constexpr OrbRow kOrbs[3] = {{4, 1000, 2}, {2, 2000, 3}, {0, 3000, 4}};

// Distance ahead of the fighter, indexed by move number minus WaveSuperA. The three wave supers
// cost the same 1000 and differ only here.
constexpr double kWaveDistance[3] = {0, 100, 200};

struct FigureRow {
  int16_t object;
  int cost;
  bool waits;  // holds frames 6..9 while the figure keeps projectileState at 2
};
constexpr FigureRow kFigures[3] = {
    {O::Figure1, 1000, true}, {O::Figure2, 2000, true}, {O::Figure3, 3000, false}};

}  // namespace

// Returns false for a number outside the supers, so the caller can look elsewhere. Each handler
// that picks a table row subtracts its group's first number, which needs the three numbers of a
// group to be consecutive.
bool RivoshCharacter::SuperMove(MoveTick& t) {
  switch (moveNumber) {
    case R::OrbSuper1:
    case R::OrbSuper2:
    case R::OrbSuper3:
      OrbSuperMove(t);
      return true;
    case R::WaveSuperA:
    case R::WaveSuperB:
    case R::WaveSuperC:
      WaveSuperMove(t);
      return true;
    case R::FigureSuper1:
    case R::FigureSuper2:
    case R::FigureSuper3:
      FigureSuperMove(t);
      return true;
    case R::RushGrab:
      RushGrabMove(t);
      return true;
    default:
      return false;
  }
}

// Speed is cleared on each tick, but ay only on the first, so an ay written later in the move
// survives.
void RivoshCharacter::StandStill() {
  vx = vy = 0;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) ay = 0;
}

// The start point is 23 px ahead and 30 px up, as y is negative upwards. The loud sound is
// requested after SuperStart, so it is the request that stands.
void RivoshCharacter::RivoshSuperStart(MoveTick& t, int cost, bool loud) {
  SuperStart(t, cost, fs::Trunc(x) + 23 * facing, fs::Trunc(y) - 30);
  if (loud) soundRequest = 37;
}

void RivoshCharacter::OrbSuperMove(MoveTick& t) {
  const OrbRow& row = kOrbs[moveNumber - R::OrbSuper1];
  const bool top = moveNumber == R::OrbSuper3;
  StandStill();
  if (fs::FirstTickOf(*this, row.startFrame)) {
    StopMotion();
    RivoshSuperStart(t, row.cost, top);
  }
  if (top && game != nullptr) game->DimStage(15);
  if (frame > 3) SetCameraBiasY(50, 10);
  // moveVar0 is the number of finished passes. A limit of 2 sends orbs in passes 0 and 1 only.
  // Frame 15 is kept only once moveVar0 is 3, so just the limit of 4 gets an orb there. The
  // frameTimer test allows orbs only at the start of a frame.
  if (frame >= 7 && frame <= 15 && frameTimer == 0 && moveVar0 < row.spawnLimit) {
    voiceRequest = 3;
    // Two draws for every orb, in this order: its x, then its layer.
    const int r = Random(0, 80);
    const double ox = fs::Trunc(x + r - 40);
    const uint8_t layer = Random(0, 100) < 50 ? 0 : 1;
    ObjectAt(t, O::Orb, ox, fs::Trunc(y) - 140, facing, DrawMode::Additive, layer);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Frames 7..14 play four times.
  if (frame == 15 && moveVar0 < 3) {
    // Three jumps back raise moveVar0 from 0 to 3, and the next arrival at frame 15 runs on to the
    // end.
    frame = 7;
    ++moveVar0;
  }
  if (frame >= t.frameCount) ExitStand();
}

void RivoshCharacter::WaveSuperMove(MoveTick& t) {
  if (fs::FirstTick(*this)) {
    StopMotion();
    dashMomentum = 0;
  }
  if (fs::FirstTickOf(*this, 1)) RivoshSuperStart(t, 1000, false);
  if (frame > 3) SetCameraBiasY(50, 10);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  // The spawns below must run on the step into frame 5, not on each tick that the frame lasts.
  if (s == Stepped::Same) return;
  // The wave comes out at frame 5 of the third pass of frames 4..7.
  if (frame == 5 && moveVar0 == 2) {
    voiceRequest = 2;
    const double px = fs::Trunc(x), py = fs::Trunc(y);
    t.spawn.id = 1;
    // The distance follows facing: WaveSuperC at x 300 facing left gives 300 + 200 * -1 = 100.
    ObjectAt(t, O::Wave, px + kWaveDistance[moveNumber - R::WaveSuperA] * facing, py - 50, facing,
             DrawMode::Additive, 1);
    t.spawn.facing = facing;
    EffectAt(t, 8, px, py, DrawMode::Additive, 1);
    EffectAt(t, 31, px, py, DrawMode::Plain, 1);
  }
  // The jumps at moveVar0 0 and 1 leave it at 2, which opens the wave test above during the third
  // pass.
  if (frame == 8 && moveVar0 < 2) {
    frame = 4;
    ++moveVar0;
  }
  if (frame >= t.frameCount) ExitStand();
}

void RivoshCharacter::FigureSuperMove(MoveTick& t) {
  const FigureRow& row = kFigures[moveNumber - R::FigureSuper1];
  StandStill();
  if (fs::FirstTickOf(*this, 3)) {
    StopMotion();
    RivoshSuperStart(t, row.cost, moveNumber == R::FigureSuper3);
    // 320 px behind and above; it moves while the opponent is frozen.
    t.spawn.id = 1;
    t.spawn.drawShadow = 1;
    t.spawn.movesDuringFreeze = 1;
    // Facing right at x 400 the figure starts at x 80, and facing left at x 720.
    ObjectAt(t, row.object, fs::Trunc(x - 320 * facing), fs::Trunc(y) - 320, facing,
             DrawMode::Plain, 1);
    // 2 is the value the hold below waits on. Nothing in this move lowers it, so frames 6..9
    // repeat until it is changed from elsewhere.
    projectileState = 2;
  }
  if (frame < 4) SetCameraBiasY(50, 10);
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Frames 6..9 hold until the figure lets the pose go.
  if (row.waits && frame == 10 && projectileState > 1) frame = 6;
  if (frame >= t.frameCount) ExitStand();
}

void RivoshCharacter::RushGrabMove(MoveTick& t) {
  CharacterBase* opp = Opponent();
  if (fs::FirstTick(*this)) {
    dashMomentum = 0;
    hitsRemaining = 1;
    StopMotion();
    RivoshSuperStart(t, 3000, true);
  }
  if (game != nullptr) game->DimStage(15);
  if (frame == 1) {
    vx = 0.8;
    StartAfterimage(6);
  }
  SetCameraBiasY(50, 10);
  // A hit in the rush jumps straight to frame 3. Both fighters are stopped and reset before the
  // new frame and move number are written, so the resets cannot undo them.
  if ((frame == 1 || frame == 2) && attackResult == AttackResult::Hit) {
    StartAfterimage(0);
    opp->StopMotion();
    opp->ResetMoveState();
    ResetMoveState();
    StopMotion();
    frame = 3;
    opp->moveNumber = M::Grabbed;
    t.spawn.mirror = 0;
    EffectAt(t, 0, fs::Trunc(x) + 17 * facing, fs::Trunc(y) - 54, DrawMode::Additive, 1);
    opp->x = x;
    opp->y = 0;
  }
  if (frame == 4) {
    opp->moveNumber = 121;
    SuperFlash(176, 3);
    // One spark with a counted hit every 13 ticks.
    if (moveVar0 == 0) {
      ++comboCount;
      ++shownComboCount;
      // Two named draws fix their order, which C++ would leave open inside one argument list. The
      // spark lands within about 50 px of x, at a height from about -100 to 0 that does not depend
      // on y.
      const int r1 = Random(0, 100);
      const int r2 = Random(0, 100);
      t.spawn.sound = 2;
      t.spawn.facing = facing;
      t.spawn.id = 1;
      EffectAt(t, 0, fs::Trunc(x + 50 - r1), r2 - 100, DrawMode::Additive, 1);
    }
    // moveVar0 cycles through 0..12, so sparks come on ticks 0, 13, 26 and so on of frame 4.
    if (++moveVar0 == 13) moveVar0 = 0;
  }
  // Holding the timer at 0 keeps the opponent's animation from advancing while these frames loop.
  if (frame >= 5 && frame <= 7) opp->frameTimer = 0;
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  if (frame == 5) {
    opp->frameTimer = 0;
    opp->moveNumber = M::Down;
    DealDamage(4500, 1000);
  }
  if (frame == 8 && moveVar2 < 3) {
    opp->frameTimer = 0;
    // This comes after the frame 5 test, so the damage is not dealt again. The next step goes to
    // 6, and frames 5..7 play four times in all.
    frame = 5;
    ++moveVar2;
  }
  if (frame == 3) {
    // The rush passed without a catch: back to frame 1 until the count
    // reaches 15, so frames 1-2 run 15 times at most.
    if (++moveVar1 >= 15) {
      ExitStand();
      // Without this return the line below would put the new stand on frame 1.
      return;
    }
    frame = 1;
  }
  if (frame >= t.frameCount) ExitStand();
}
