// woldaneB's specials 250..264: the standing shots with their repeat, the
// grabbing shot, the ground waves, the bouncing shots, the quake and the
// air shots that hang in the air and hover again in flight.
#include "characters/woldaneb/woldaneb.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace BM = WoldaneBMove;
namespace BO = WoldaneBObject;

namespace {

constexpr uint8_t kAdd = DrawMode::Additive;
constexpr uint8_t kPlain = DrawMode::Plain;

// The objects of the bouncing shots by move: three on frame 9, three on
// frame 14, each at (dx along facing, dy).
struct BounceSpawn {
  int16_t object;
  int8_t dx;
  int8_t dy;
};
constexpr BounceSpawn kLowFirst[3] = {{BO::Bounce1, 31, -51}, {BO::Bounce1 + 3, 26, -31},
                                      {BO::Bounce1 + 2, 21, -11}};
constexpr BounceSpawn kLowSecond[3] = {{BO::Bounce1 + 1, 13, -58}, {BO::Bounce1 + 3, 18, -38},
                                       {BO::Bounce1 + 2, 21, -18}};
constexpr BounceSpawn kHighSecond[3] = {{BO::Bounce8, 6, -71}, {BO::Bounce1 + 5, 16, -61},
                                        {BO::Bounce1 + 4, 26, -51}};
constexpr BounceSpawn kHighFirst[3] = {{BO::Bounce8, 6, -71}, {BO::Bounce1 + 6, 16, -61},
                                       {BO::Bounce1 + 4, 26, -51}};
struct BounceRow {
  const BounceSpawn* first;
  const BounceSpawn* second;
};
constexpr BounceRow kBounces[3] = {
    {kLowFirst, kLowSecond}, {kLowFirst, kHighSecond}, {kHighFirst, kHighSecond}};

}  // namespace

bool WoldaneBCharacter::SpecialMove(MoveTick& t) {
  switch (moveNumber) {
    case BM::ShotA:
    case BM::ShotB:
    case BM::GrabShot:
      ShotMove(t);
      return true;
    case BM::WaveA:
    case BM::WaveB:
    case BM::ChainWave:
      WaveMove(t);
      return true;
    case BM::BounceA:
    case BM::BounceB:
    case BM::BounceC:
      BounceMove(t);
      return true;
    case BM::Quake:
    case BM::QuakeBoost:
      QuakeMove(t);
      return true;
    case BM::AirShotA:
    case BM::AirShotB:
    case BM::AirGrabShot:
      AirShotMove(t);
      return true;
    default:
      return false;
  }
}

// 250/251: a repeat of the command during frame 10 plays frames 11..17,
// whose frame 13 sets the standing shot rolling; without it the move skips
// from 11 to its end. 252 throws the grabbing shot, protected (id 1).
void WoldaneBCharacter::ShotMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  drawMode = kPlain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    if (m == BM::GrabShot) {
      StartAfterimage(3);
      StopMotion();
      BoostStart(t);
    } else {
      StopMotion();
    }
  }
  if (fs::FirstTickOf(*this, 9)) {
    t.spawn.mirror = facing == -1 ? 1 : 0;
    EffectOff(t, 31, 0, 0, kPlain, 0);
    t.spawn.id = 1;
    if (m == BM::GrabShot) {
      ObjectOff(t, BO::GrabShot, 25, -38, kAdd, 1);
    } else {
      ObjectOff(t, m == BM::ShotA ? BO::ShotA : BO::ShotB, 55, -38, kAdd, 1);
    }
    voiceRequest = 11;
    superMeter = AddMeter(superMeter, 30);
  }
  if (m != BM::GrabShot && frame == 10 && command >= 10 && command <= 12) {
    frameTimer = 0;
    frame = 11;
    return;
  }
  if (fs::Step(*this, t) == fs::Stepped::Same) return;
  attackResult = AttackResult::None;
  if (m != BM::GrabShot) {
    if (frame == 18) return StartMove(M::Stand);
    if (frame == 11) frame = 18;  // the repeat not taken
  }
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 253/254: a ground wave 60 or 160 px ahead; 255 a chain of waves. They
// count as connected from their first frame change.
void WoldaneBCharacter::WaveMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  drawMode = kPlain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    StopMotion();
    if (m == BM::ChainWave) BoostStart(t);
  }
  if (fs::FirstTickOf(*this, 6)) {
    const int16_t k = m == BM::ChainWave ? BO::Chain1 : BO::GroundWave;
    const int dx = m == BM::WaveB ? 160 : 60;
    ObjectAt(t, k, fs::Trunc(x) + dx * facing, 0, facing, kPlain, 1);
    superMeter = AddMeter(superMeter, 45);
  }
  if (fs::Step(*this, t) == fs::Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 256..258: voice 2 at frame 4, three bouncing shots at frames 9 and 14.
void WoldaneBCharacter::BounceMove(MoveTick& t) {
  const BounceRow& row = kBounces[moveNumber - BM::BounceA];
  drawMode = kPlain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) StopMotion();
  if (fs::FirstTickOf(*this, 4)) voiceRequest = 2;
  if (fs::FirstTickOf(*this, 9) || fs::FirstTickOf(*this, 14)) {
    const BounceSpawn* set = frame == 9 ? row.first : row.second;
    for (int i = 0; i < 3; ++i) ObjectOff(t, set[i].object, set[i].dx, set[i].dy, kPlain, 1);
    voiceRequest = 3;
    superMeter = AddMeter(superMeter, 15);
  }
  if (fs::Step(*this, t) == fs::Stepped::Same) return;
  attackResult = AttackResult::Hit;
  if (frame >= t.frameCount) {
    StartMove(M::Stand);
    FaceOpponent();
  }
}

// 259 and 261 loop frames 4..6 seven times. 259 strikes once with one
// wave; 261 strikes three times with two waves at drawn offsets.
void WoldaneBCharacter::QuakeMove(MoveTick& t) {
  const bool boost = moveNumber == BM::QuakeBoost;
  drawMode = kPlain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) {
    StopMotion();
    if (boost) BoostStart(t);
    hitsRemaining = boost ? 3 : 1;
  }
  if (boost && fs::FirstTickOf(*this, 5) && moveVar0 < 2) {
    const int r = Random(0, 70);
    ObjectAt(t, BO::QuakeWave, fs::Trunc(x) + r - 35, 0, facing, kAdd, 1);
    superMeter = AddMeter(superMeter, 20);
  }
  const uint16_t before = frame;
  if (fs::Step(*this, t) == fs::Stepped::Same) return;
  if (!boost && frame == 1) attackResult = AttackResult::None;
  if (!boost && frame == 4 && before == 3) {
    ObjectAt(t, BO::QuakeWave, fs::Trunc(x), 0, facing, kAdd, 1);
    superMeter = AddMeter(superMeter, 45);
  }
  if (frame == 7 && moveVar0 < 6) {
    frame = static_cast<uint16_t>(frame - 3);
    ++moveVar0;
    if (!boost && moveVar0 > 1) hitsRemaining = 0;
  }
  if (boost && frame == 4 && moveVar0 < 2) attackResult = AttackResult::None;
  if (frame >= t.frameCount) StartMove(M::Stand);
}

// 262..264 hang where they are and end in the class fall, or hover again
// in flight. The air grabbing shot is protected like the ground one (id 1):
// a shot reused while it holds the opponent would never let it go.
void WoldaneBCharacter::AirShotMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  drawMode = kPlain;
  if (fs::FirstTick(*this)) {
    vx = vy = 0;
    if (m == BM::AirGrabShot) {
      StartAfterimage(3);
      BoostStart(t);
    }
  }
  if (fs::FirstTickOf(*this, 7)) {
    t.spawn.id = 1;
    const int16_t k = m == BM::AirShotA ? BO::ShotA : m == BM::AirShotB ? BO::ShotB : BO::GrabShot;
    ObjectOff(t, k, 55, -38, kAdd, 1);
    voiceRequest = 11;
    superMeter = AddMeter(superMeter, 30);
  }
  if (fs::Step(*this, t) == fs::Stepped::Same) return;
  attackResult = AttackResult::None;
  if (frame < t.frameCount) return;
  if (m == BM::AirGrabShot) ay = 0.035;
  StartMove(BM::ClassFall);
  ReturnToHover();
}
