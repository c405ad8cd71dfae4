// The objects of torvesk's time-stop super 312: the freeze keeper 417, the
// screen-fixed cut-in pictures 418..446 and the show piece 447 / 448 that
// paces the move.
#include "characters/torvesk/torvesk.h"

#include <algorithm>

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace TO = TorveskObject;
using fs::AdvanceObject;

namespace {

// A cut-in picture: the gauge value at which the keeper spawns it, its
// screen position, its axis and speeds, and the frameTimer limits after
// which it slows, leaves and is gone.
struct CutIn {
  int16_t gauge;
  int16_t x, y;
  bool vertical;
  double entry, slow, exit;
  int16_t t1, t2, t3;
};
constexpr CutIn kCutIns[] = {
    {1150, 0, 80, false, 10, 0.3, 10, 28, 90, 130},
    {1140, 190, 320, true, -10, -0.3, -10, 28, 90, 130},
    {1130, 320, 170, false, -10, -0.3, -10, 28, 90, 130},
    {1120, 0, 120, false, 10, 0.3, 10, 28, 90, 130},
    {1110, 60, -80, true, 10, 0.3, 10, 28, 90, 130},
    {1100, 320, 40, false, -10, -0.3, -10, 28, 90, 130},
    {1080, 240, 320, true, -10, 0.3, 10, 28, 90, 130},  // leaves downwards
    {1060, 180, -80, true, 10, 0.3, 10, 28, 90, 130},
    {1040, 0, 80, false, 10, 0.3, 10, 28, 90, 130},
    {1020, 180, -80, true, 10, 0.3, 10, 28, 90, 130},
    {1000, 320, 210, false, -10, -0.3, -10, 28, 90, 130},
    {980, 80, 320, true, -10, -0.3, -10, 28, 90, 130},
    {970, 240, 320, true, -10, -0.3, -10, 28, 90, 130},
    {950, 0, 60, false, 10, 0.3, 10, 28, 90, 130},
    {930, 160, -80, true, 10, 0.3, 10, 28, 90, 130},
    {910, 320, 80, false, -10, -0.3, -10, 28, 90, 130},
    {890, 180, 320, true, -10, -0.3, -10, 28, 90, 130},
    {870, 0, 160, false, 10, 0.3, 10, 28, 90, 130},
    {850, 60, -80, true, 10, 0.3, 10, 28, 90, 130},
    {830, 320, 50, false, -10, -0.3, -10, 28, 90, 130},
    {810, 0, 170, false, 10, 0.3, 10, 28, 90, 130},
    {790, 320, 160, false, -10, -0.3, -10, 28, 90, 130},
    {770, 160, 320, true, -10, -0.3, -10, 28, 90, 130},
    {750, 60, -80, true, 10, 0.3, 10, 28, 90, 130},
    {730, 0, 120, false, 10, 0.3, 10, 28, 90, 130},
    {710, 190, 320, true, -10, -0.3, -10, 28, 150, 180},
    {690, 120, -80, true, 10, 0.3, 10, 28, 150, 180},
    {540, 0, 120, false, 10, 0.3, 10, 23, 510, 540},
    {300, 320, 160, false, -10, -0.3, -10, 26, 270, 300},
};
constexpr int kCutInCount = sizeof kCutIns / sizeof kCutIns[0];
static_assert(kCutInCount == TO::LastCutIn - TO::FirstCutIn + 1, "one row per cut-in");
// The last two take protected slots and draw plainly.
constexpr int16_t kFirstPlainCutIn = 445;

}  // namespace

void TorveskCharacter::KeeperObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  CharacterBase* opp = Opponent();
  // 312 left after the keeper appeared (the gauge still below 0): the gauge
  // starts as 312's end would have started it, so the freeze still ends.
  if (moveNumber != TorveskMove::TimeStop && freezeGauge < 0) freezeGauge = 1200;
  freezeGauge -= 1;
  opponentFreeze = 1200;
  opp->noGuardTimer = 1;
  invulnerableTimer = 1;
  superMeter = 0;
  opp->koDelayTimer = 2;
  if (freezeGauge == 0) {
    // The end: a knock-down without air recovery.
    opponentFreeze = 0;
    opp->noGuardTimer = 0;
    RemoveObject(static_cast<int16_t>(slot));
    soundRequest = 22;
    opp->moveNumber = M::AirHit;
    opp->ResetMoveState();
    opp->koDelayTimer = 0;
    invulnerableTimer = 0;
    opp->noAirRecovery = 1;
    if (opp->life == 1) opp->life = 0;
    opp->hitVx = -4.0;
    opp->hitVy = -1.0;
    return;
  }
  for (int i = 0; i < kCutInCount; ++i) {
    const CutIn& c = kCutIns[i];
    if (freezeGauge != c.gauge) continue;
    const auto k = static_cast<int16_t>(TO::FirstCutIn + i);
    const bool plain = k >= kFirstPlainCutIn;
    t.spawn.id = plain ? 1 : 0;
    t.spawn.screenRelative = 1;
    t.spawn.movesDuringFreeze = 1;
    ObjectAt(t, k, c.x, c.y, 1, plain ? DrawMode::Plain : DrawMode::Average, 0);
    break;
  }
  if (AdvanceObject(o, t)) o.frame = 0;
}

void TorveskCharacter::CutInObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const CutIn& c = kCutIns[o.moveNumber - TO::FirstCutIn];
  double speed = c.entry;
  if (o.frameTimer > c.t1) speed = c.slow;
  if (o.frameTimer > c.t2) speed = c.exit;
  if (o.frameTimer > c.t3) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  (c.vertical ? o.vy : o.vx) = speed;
  if (AdvanceObject(o, t)) o.frame = 0;
}

void TorveskCharacter::ShowPieceObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const auto s = static_cast<int16_t>(slot);
  if (moveNumber != TorveskMove::TimeStop) {
    RemoveObject(s);
    return;
  }
  if (o.moveNumber == TO::ShowPieceEnd) {
    if (AdvanceObject(o, t)) RemoveObject(s);
    return;
  }
  if (o.frame == 25) {
    // Releases 312's frames 0-1 and sets off everything on screen.
    if (moveVar0 == 0) {
      voiceRequest = 3;
      MarkObjectsNear(static_cast<int16_t>(fs::Trunc(x)), static_cast<int16_t>(fs::Trunc(y)), 320,
                      320);
      if (game != nullptr) game->FlashWhite(3, 6, 9);
    }
    moveVar0 = 1;
  }
  if (o.frame == 40) {
    if (moveVar0 == 1) voiceRequest = 4;
    moveVar0 = 2;  // releases frames 2-3
  }
  if (AdvanceObject(o, t)) {
    // An animation that ends before its frames 25 and 40 releases the move
    // at its end, or 312 would wait for them for good.
    moveVar0 = std::max(moveVar0, 2);
    o.moveNumber = TO::ShowPieceEnd;
    o.frame = 0;
  }
}
