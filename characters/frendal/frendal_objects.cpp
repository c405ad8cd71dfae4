// frendal's objects 400..403; the shared 496..499 come from the common layer.
#include "characters/frendal/frendal.h"

namespace M = MoveNumber;
namespace F = FrendalMove;
namespace O = FrendalObject;
using frame_steps::AdvanceObject;

namespace {

// 0 inside (-dead, dead), else v kept within +-cap.
double Ease(double v, double dead, double cap) {
  if (v > -dead && v < dead) return 0;
  if (v > cap) return cap;
  if (v < -cap) return -cap;
  return v;
}

}  // namespace

bool FrendalCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  switch (o.moveNumber) {
    case O::Companion:
      CompanionObject(o, t);
      return true;
    case O::Sparkle:
    case O::Sparkle2:
      if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
      return true;
    case O::Trap:
      TrapObject(slot, t);
      return true;
    default:
      return false;
  }
}

// The companion eases toward a point behind and above the fighter: a
// fraction of the distance each tick, at most 0.8 px, still when close.
void FrendalCharacter::CompanionObject(CharacterObject& o, MoveTick& t) {
  o.facing = facing;
  const double toX = (x - kCompanionBehind * facing) - o.x;
  o.vx = Ease(toX / 640 * 12 * o.facing, 0.02, 0.8);
  const double toY = (y - kCompanionAbove) - o.y;
  o.vy = Ease(toY / 480 * 12, 0.002, 0.8);
  if (AdvanceObject(o, t)) o.frame = 0;
}

// A trap waits in frame 0 for the opponent to come within reach, then
// strikes once; a hit freezes both for a while. Frame 0 running out, a new
// trap A, or a clash or blow in the waiting frame takes it away.
void FrendalCharacter::TrapObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase& opp = *Opponent();
  if (o.frame == 0 && o.frameTimer == 0 && objectVarB[slot] == 0) {
    o.hitsRemaining = 1;
    objectVarB[slot] = 1;
  }
  bool removed = false;
  if (o.frame == 0) {
    if (opp.x > o.x - kTrapReach && opp.x < o.x + kTrapReach && opp.y > o.y - kTrapReach &&
        opp.y < o.y + kTrapReach) {
      o.frame = 1;
      o.frameTimer = 0;
    }
    // Tested also in the tick that triggered the trap.
    if ((moveNumber == F::TrapA && frame == 0) || o.attackResult == AttackResult::Clashed ||
        o.attackResult == AttackResult::HitObject) {
      RemoveObject(static_cast<int16_t>(slot));
      removed = true;
    }
  }
  // A hit in the withdrawal tick still freezes.
  if (o.attackResult == AttackResult::Hit && objectVarA[slot] == 0) {
    opp.hitstop = kTrapFreeze;
    o.hitstop = kTrapFreeze;
    objectVarA[slot] = 1;
  }
  if (removed) return;
  const int16_t before = o.frame;
  const bool end = AdvanceObject(o, t);
  if (end || (before == 0 && o.frame == 1)) RemoveObject(static_cast<int16_t>(slot));
}
