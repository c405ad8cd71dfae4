// seldrin's special moves 250..261: bombs, ground shots, rising attacks and
// bouncers, each family with a boosted third variant.
#include "characters/seldrin/seldrin.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace S = SeldrinMove;
namespace O = SeldrinObject;
using fs::Stepped;

namespace {

bool Boosted(uint16_t m) {
  return m == S::BombBoost || m == S::ShotBoost || m == S::RisingBoost || m == S::BouncerBoost;
}

// The rising attacks' leaps: the first on entering frame 1, 258's second on
// entering frame 12.
struct Leap {
  double vx;
  double vy;
};
constexpr Leap kRisingLeaps[3] = {{1.5, -1.5}, {1.5, -1.8}, {0.9, -1.0}};
constexpr Leap kSecondLeap = {1.4, -2.9};

}  // namespace

bool SeldrinCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case S::BombA:
    case S::BombB:
    case S::BombBoost:
      BombMove(t);
      return true;
    case S::ShotA:
    case S::ShotB:
    case S::ShotBoost:
      ShotMove(t);
      return true;
    case S::RisingA:
    case S::RisingB:
    case S::RisingBoost:
      RisingMove(t);
      return true;
    case S::BouncerA:
    case S::BouncerB:
    case S::BouncerBoost:
      BouncerMove(t);
      return true;
    default:
      return false;
  }
}

// The first tick of every special: a stop, 45 meter for the bombs and shots,
// and the boosted variants' payment and mark.
void SeldrinCharacter::SpecialSetUp(MoveTick& t) {
  if (!fs::FirstTick(*this)) return;
  dashMomentum = 0;
  StopMotion();
  if (moveNumber <= S::ShotBoost) superMeter = static_cast<int16_t>(superMeter + 45);
  if (!Boosted(moveNumber)) return;
  BoostStart(t);
}

void SeldrinCharacter::Dust(MoveTick& t) {
  t.spawn.mirror = facing == -1 ? 1 : 0;
  EffectAt(t, 31, fs::Trunc(x), 0, DrawMode::Plain, 0);
}

// Bombs: one on entering frame 3; 252 throws one more in every tick of its
// frame 3. Every frame change marks the move as having hit, so it can be
// cancelled whatever its bomb does.
void SeldrinCharacter::BombMove(MoveTick& t) {
  SpecialSetUp(t);
  const auto throwBomb = [&](int16_t bomb) {
    t.spawn.id = 1;
    ObjectOff(t, bomb, 23, -76, DrawMode::Plain, 1);
    soundRequest = 21;
  };
  if (moveNumber == S::BombBoost && frame == 3) {
    throwBomb(O::BombBoost);
    voiceRequest = 5;
  }
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame == 3) {
    throwBomb(static_cast<int16_t>(O::BombA + (moveNumber - S::BombA)));
    if (moveNumber != S::BombBoost) voiceRequest = 5;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

void SeldrinCharacter::ShotMove(MoveTick& t) {
  SpecialSetUp(t);
  if (fs::Step(*this, t) == Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame == 4) {
    t.spawn.id = 1;
    t.spawn.drawShadow = 1;
    ObjectOff(t, static_cast<int16_t>(O::ShotA + (moveNumber - S::ShotA)), 17, -26,
                   DrawMode::Plain, 1);
    soundRequest = 21;
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// Rising attacks: a leap that lands into frame 8 (258: a second leap from
// frame 12 that lands into frame 19).
void SeldrinCharacter::RisingMove(MoveTick& t) {
  SpecialSetUp(t);
  const bool boosted = moveNumber == S::RisingBoost;
  if (frame > 1) {
    vy += ay;
    vx -= 0.045;
    if (vx < 0) vx = 0;
  }
  const auto land = [&](uint16_t from, uint16_t to, uint16_t into) {
    if (frame < from || frame > to || !fs::LandingStrict(*this)) return false;
    frame = into;
    frameTimer = 0;
    y = 0;
    StopMotion();
    return true;
  };
  if (land(2, 7, 8) || (boosted && land(13, 18, 19))) return;
  if (fs::StepFresh(*this, t, 2) == Stepped::Same) return;
  const auto leap = [&](const Leap& l) {
    vx = l.vx;
    vy = l.vy;
    ay = 0.05;
    Dust(t);
  };
  const auto arm = [&] {
    soundRequest = 21;
    hitsRemaining = 1;
    superMeter = static_cast<int16_t>(superMeter + 30);
  };
  if (frame == 1) leap(kRisingLeaps[moveNumber - S::RisingA]);
  if (frame == 3) arm();
  if (boosted && frame == 12) {
    leap(kSecondLeap);
    attackResult = AttackResult::None;
  }
  if (boosted && frame == 13) arm();
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// Bouncers: at frame 4 the bouncer and its flash. projectileActive is set
// before the spawns, so a flash that takes the bouncer's own slot (every
// slot protected) leaves it 0.
void SeldrinCharacter::BouncerMove(MoveTick& t) {
  SpecialSetUp(t);
  if (fs::FirstTickOf(*this, 4)) {
    const int16_t bouncer = static_cast<int16_t>(O::BouncerA + (moveNumber - S::BouncerA));
    const bool behind = moveNumber == S::BouncerB;
    const int8_t dir = static_cast<int8_t>(behind ? -facing : facing);
    const double bx = fs::Trunc(x) + (behind ? -36 : 36) * facing;
    const double by = fs::Trunc(y) - 78;
    projectileActive = 1;
    t.spawn.id = 1;
    ObjectAt(t, bouncer, bx, by, dir, DrawMode::Additive, 1);
    ObjectAt(t, O::BouncerFlash, bx, by, dir, DrawMode::Additive, 1);
    voiceRequest = 0;
  }
  if (fs::StepFresh(*this, t, fs::kAlways) == Stepped::End) ExitStand();
}
