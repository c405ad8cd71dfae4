// woldane's supers: the shared scenes (woldane_scenes.cpp) and the pillar
// chain (316).
#include "characters/woldane/woldane.h"
#include "characters/woldane/woldane_shared.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::Stepped;

namespace {


}  // namespace

// Only the pillar chain is played here; any other number goes to the shared scene code, and its
// result is passed back as the answer.
bool WoldaneCharacter::SuperMove(MoveTick& t) {
  if (moveNumber == WM::Pillar) {
    PillarMove(t);
    return true;
  }
  woldane::SceneLink scene{captureState, runnerArrived, {}};
  return woldane::SceneMove(*this, t, scene);
}








void WoldaneCharacter::PillarMove(MoveTick& t) {
  drawMode = DrawMode::Plain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 4) && moveVar0 == 0) {  // the flash comes once
    StopMotion();
    t.spawn.facing = facing;
    woldane::SuperFlashAt(*this, t, 3, -14, -50);
    ++moveVar0;
  }
  if (frame >= 4 && game != nullptr) game->DimStage(15);
  SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 9)) {
    // Protected id, as for the traps and seekers, so that a full ring does not reuse the chain's
    // slot.
    t.spawn.id = 1;
    ObjectAt(t, WO::PillarChain, fs::Trunc(x) + 80 * facing, 15, facing, DrawMode::Additive, 1);
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // moveVar0 also guards the flash, which leaves it at 1, so frame 7 jumps back five times (1 to
  // 6) and frames 4..6 play six passes before the chain at frame 9.
  if (frame == 7 && moveVar0 < 6) {
    frame = 4;
    ++moveVar0;
  }
  if (frame >= t.frameCount) ExitStand();
}
