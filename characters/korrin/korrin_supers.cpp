// korrin's supers: the quakes 300..302, the power-up 307 and the supers
// that hurl the item 308..310 in the first set; the dashing strikes
// 303..305 and the hurl's remainder in the second. 306 stands with the grab.
#include "characters/korrin/korrin.h"
#include "characters/korrin/korrin_shared.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace K = KorrinMove;
namespace O = KorrinObject;
using fs::Stepped;

namespace {

// Gives 1 to 3 for a move of a three-move group, so 302 against 300 is 3. The callers check the
// range first, since the result also scales a cost and indexes an item table.
int Level(uint16_t move, uint16_t first) { return move - first + 1; }

}  // namespace

bool KorrinCharacter::SuperMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  // The same move number runs different code in each set. A hurl that switches sets in mid-move
  // keeps its number, so its next tick lands in HurlRemainder instead of HurlSuperMove.
  if (altTablesActive) {
    if (m >= K::DashSuper1 && m <= K::DashSuper3) {
      korrin::DashSuperMove(*this, t, Level(m, K::DashSuper1));
      return true;
    }
    if (m >= K::HurlSuper1 && m <= K::HurlSuper3) {
      HurlRemainder(t);
      return true;
    }
    return false;
  }
  if (m >= K::QuakeSuper1 && m <= K::QuakeSuper3) {
    QuakeSuperMove(t);
    return true;
  }
  if (m == K::PowerUp) {
    PowerUpMove(t);
    return true;
  }
  if (m >= K::HurlSuper1 && m <= K::HurlSuper3) {
    HurlSuperMove(t);
    return true;
  }
  return false;
}

void KorrinCharacter::QuakeSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, K::QuakeSuper1);
  if (fs::FirstTickOf(*this, 0)) {
    dashMomentum = 0;
    vx = vy = ay = 0;
    hitsRemaining = 1;
  }
  SetCameraBiasY(50, 3);
  if (fs::FirstTickOf(*this, 2)) {
    // 1000, 2000 or 3000 by level. This waits for frame 2, so a quake cut short in frame 0 or 1
    // never gets here.
    SuperStart(t, 1000 * level, fs::Trunc(x) - 13 * facing, fs::Trunc(y) - 93);
    if (level == 3) soundRequest = 37;
  }
  if (level == 3 && frame > 1 && game != nullptr) game->DimStage(15);
  if (fs::FirstTickOf(*this, 6)) {
    ShakeScreen(20, 0);
    soundRequest = 22;
    // Tested on this single tick, so a hit that registers later in the move does not get the long
    // stop. The value replaces whatever hitstop was there.
    if (level == 3 && attackResult == AttackResult::Hit) Opponent()->hitstop = 360;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}

// 303..305: the flash comes after the wind-up, then a dash at 6.0 that
// slows from frame 9.
void korrin::DashSuperMove(CommonFighter& f, MoveTick& t, int level) {
  f.dashMomentum = 0;
  if (fs::FirstTickOf(f, 0)) {
    f.StopMotion();
    f.hitsRemaining = 1;
  }
  if (fs::FirstTickOf(f, 4)) {
    f.SetCameraBiasY(50, 120);
    f.SuperStart(t, 1000 * level, fs::Trunc(f.x) + 19 * f.facing, fs::Trunc(f.y) - 34);
    if (level == 3) f.soundRequest = 37;
  }
  if (level == 3 && f.frame > 3 && f.game != nullptr) f.game->DimStage(15);
  if (fs::FirstTickOf(f, 5)) f.vx = 6.0;
  // Frames 5 to 8 keep the full 6.0. From frame 9 each tick takes 0.2, about 30 ticks to a
  // standstill, and the clamp keeps the dash from sliding backward.
  if (f.frame > 8) {
    f.vx -= 0.2;
    if (f.vx < 0) f.vx = 0;
  }
  if (f.attackResult == AttackResult::Hit) f.ShakeScreen(10, 0);
  if (fs::StepFresh(f, t, fs::kAlways) == Stepped::End) f.StartMove(M::Stand);
}

// 307: a charge that holds frames 1..3 for 66 ticks, then the aura that
// runs the power-up; frames 9 and 10 show ten times.
void KorrinCharacter::PowerUpMove(MoveTick& t) {
  dashMomentum = 0;
  const bool start = fs::FirstTickOf(*this, 0);
  if (start) {
    StopMotion();
    hitsRemaining = 1;
  }
  // Counts down before the start block below sets 66, so the first tick costs nothing and the
  // count reaches 0 on the 67th.
  if (frame < 4) moveVar0 -= 1;
  if (start) {
    moveVar0 = 66;
    SetCameraBiasY(50, 120);
    SuperStart(t, 3000, fs::Trunc(x) + 19 * facing, fs::Trunc(y) - 34);
    soundRequest = 37;
  }
  if (game != nullptr) game->DimStage(15);
  // Leaves the charge from whichever frame is showing. Returning here keeps frame 4 clear of the
  // wrap below, which would send it back to 1.
  if (moveVar0 <= 0 && frame <= 3) {
    frameTimer = 0;
    frame = 4;
    return;
  }
  const Stepped s = fs::StepFresh(*this, t, fs::kAlways);
  if (s == Stepped::Same) return;
  // Still charging: the animation ran past frame 3 by itself.
  if (frame == 4) frame = 1;
  // Runs once, on the step from frame 8. The loop below sets frame 9 after this test, and the next
  // step already gives 10, so the aura is not spawned again.
  if (frame == 9) {
    ShakeScreen(10, 0);
    voiceRequest = 3;
    t.spawn.id = 1;
    ObjectAt(t, O::PowerUpAura, fs::Trunc(x), fs::Trunc(y) - 38, facing, DrawMode::Additive, 0);
    powerUpTicks = kPowerUpTicks;
  }
  if (frame == 11) {
    // Arrivals 1 to 9 go back to frame 9 and the tenth goes on. From the third, hitsRemaining is
    // cleared.
    moveVar1 += 1;
    if (moveVar1 > 2) hitsRemaining = 0;
    if (moveVar1 < 10) frame = 9;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 308..310: the item is hurled at frame 12 and korrin goes on in the
// second set.
void KorrinCharacter::HurlSuperMove(MoveTick& t) {
  const int level = Level(moveNumber, K::HurlSuper1);
  const bool start = fs::FirstTickOf(*this, 0);
  if (start) {
    dashMomentum = 0;
    vx = vy = ay = 0;
    hitsRemaining = 1;
  }
  SetCameraBiasY(50, 3);
  if (start) {
    SuperStart(t, 1000 * level, fs::Trunc(x), fs::Trunc(y) - 43);
    if (level == 3) soundRequest = 37;
  }
  if (level == 3 && frame != 0 && game != nullptr) game->DimStage(15);
  if (fs::FirstTickOf(*this, 12)) {
    static constexpr int16_t kItems[3] = {O::FlyingItem1, O::FlyingItem2, O::FlyingItem3};
    voiceRequest = 5;
    t.spawn.id = 1;
    t.spawn.drawShadow = 1;
    const double ix = fs::Trunc(x) + 40 * facing;
    const double iy = fs::Trunc(y) - 40;
    ObjectAt(t, kItems[level - 1], ix, iy, facing, DrawMode::Plain, 1);
    ObjectAt(t, O::FlyingItemAura, ix, iy, facing, DrawMode::Additive, 1);
    itemDropped = 1;
    // The frame and move number are left alone, so the second set picks the move up where this one
    // stops.
    UsePatternSet(1);
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}

// No first-tick setup: the cost, the stop and the item were dealt with before the switch. Nothing
// here clears itemDropped or changes the set back.
void KorrinCharacter::HurlRemainder(MoveTick& t) {
  SetCameraBiasY(50, 3);
  if (moveNumber == K::HurlSuper3 && game != nullptr) game->DimStage(15);
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) StartMove(M::Stand);
}
