#pragma once
// dralbe's throw, which huvet throws too: the opponent is caught where it
// stands.
#include <cstdint>

#include "characters/common/fighter_common.h"
#include "core/move_number.h"

namespace dralbe {

// The fighter stops; a catch at `catchFrame` goes on into `hold` with the
// opponent grabbed (`onCatch` spawns the class's effect), and the tick goes
// on there, so the frame step counts for the hold. A throw that catches
// nothing ends standing or crouching.
template <class OnCatch>
void CatchInPlaceThrow(CommonFighter& f, MoveTick& t, uint16_t throwMove, uint16_t hold,
                       uint16_t catchFrame, OnCatch onCatch) {
  f.vx = f.vy = 0;
  f.dashMomentum = 0;
  if (f.ThrowCatch(hold, MoveNumber::Grabbed, catchFrame)) onCatch();
  if (frame_steps::StepFresh(f, t, frame_steps::kAlways) == frame_steps::Stepped::End &&
      f.moveNumber == throwMove) {
    f.ExitStandUpOrCrouch();
  }
}

}  // namespace dralbe
