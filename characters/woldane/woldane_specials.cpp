// woldane's specials 250..265: the ground ones stand still and send their
// objects, the air ones hang in the air and return to the hover in flight.
#include "characters/woldane/woldane.h"
#include "characters/woldane/woldane_shared.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace WM = WoldaneMove;
namespace WO = WoldaneObject;
using fs::Stepped;

namespace {

constexpr uint8_t kAdd = DrawMode::Additive;

struct Spot {
  int16_t object;
  int dx;
  int dy;
};

// The bolts of 256..258 at frames 9 and 14, in spawn order.
constexpr Spot kBolts[3][2][3] = {
    {{{WO::LowBolt1, 31, -51}, {WO::LowBolt4, 26, -31}, {WO::LowBolt3, 21, -11}},
     {{WO::LowBolt2, 13, -58}, {WO::LowBolt4, 18, -38}, {WO::LowBolt3, 21, -18}}},
    {{{WO::LowBolt1, 31, -51}, {WO::LowBolt4, 26, -31}, {WO::LowBolt3, 21, -11}},
     {{WO::HighBolt4, 6, -71}, {WO::HighBolt2, 16, -61}, {WO::HighBolt1, 26, -51}}},
    {{{WO::HighBolt4, 6, -71}, {WO::HighBolt3, 16, -61}, {WO::HighBolt1, 26, -51}},
     {{WO::HighBolt4, 6, -71}, {WO::HighBolt2, 16, -61}, {WO::HighBolt1, 26, -51}}},
};

// The four seekers of 252 and 264 around the fighter.
constexpr Spot kSeekers[4] = {{WO::Seeker, 60, -100},
                              {WO::Seeker, -60, -100},
                              {WO::Seeker, 100, -40},
                              {WO::Seeker, -100, -40}};

}  // namespace

bool WoldaneCharacter::SpecialMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  if ((m >= WM::TrapA && m <= WM::Quake) || m == WM::QuakeBoost) {
    GroundSpecialMove(t);
    return true;
  }
  if (m >= WM::AirTrapA && m <= WM::AirField) {
    AirSpecialMove(t);
    return true;
  }
  return false;
}

// Protected (id 1) like the traps: a seeker whose slot a full ring reused
// while it held the opponent would never let it go.
void WoldaneCharacter::SeekersAt(MoveTick& t) {
  t.spawn.id = 1;
  for (const Spot& s : kSeekers) ObjectOff(t, s.object, s.dx, s.dy, kAdd, 1);
}

void WoldaneCharacter::GroundSpecialMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  drawMode = DrawMode::Plain;
  dashMomentum = 0;
  if (fs::FirstTick(*this)) StopMotion();
  auto gain = [&](int meter) { superMeter = static_cast<int16_t>(superMeter + meter); };
  switch (m) {
    case WM::TrapA:
    case WM::TrapB:
      if (fs::FirstTickOf(*this, 9)) {
        SummonEffect(t, facing == -1 ? 1 : 0);
        t.spawn.id = 1;  // both traps protected, as the seekers
        if (m == WM::TrapA) {
          ObjectOff(t, WO::DriftTrap, 25, -38, kAdd, 1);
        } else {
          ObjectOff(t, WO::DriftTrapRising, 25, -33, kAdd, 1);
        }
        voiceRequest = 11;
        gain(45);
      }
      break;
    case WM::SeekerBoost:
      if (fs::FirstTick(*this)) {
        StartAfterimage(3);
        BoostStart(t);
        seekerCaught = 0;
      }
      if (fs::FirstTickOf(*this, 5)) {
        SummonEffect(t, 1);
        SummonEffect(t, 0);
        SeekersAt(t);
        voiceRequest = 11;
        gain(45);
      }
      break;
    case WM::BurstA:
    case WM::BurstB:
    case WM::MarchBoost:
      if (m == WM::MarchBoost && fs::FirstTick(*this)) BoostStart(t);
      if (fs::FirstTickOf(*this, 6)) {
        const int16_t k = m == WM::MarchBoost ? WO::MarchBurst1 : WO::GroundBurst;
        const int dx = m == WM::BurstB ? 160 : 60;
        ObjectAt(t, k, fs::Trunc(x) + dx * facing, 0, facing, DrawMode::Plain, 1);
        gain(45);
      }
      break;
    case WM::BoltsA:
    case WM::BoltsB:
    case WM::BoltsC:
      if (fs::FirstTickOf(*this, 4)) voiceRequest = 2;
      for (int volley = 0; volley < 2; ++volley) {
        if (!fs::FirstTickOf(*this, volley == 0 ? 9 : 14)) continue;
        for (const Spot& s : kBolts[m - WM::BoltsA][volley]) {
          ObjectOff(t, s.object, s.dx, s.dy, DrawMode::Plain, 1);
        }
        voiceRequest = 3;
        gain(15);
      }
      break;
    case WM::Quake:
      if (fs::FirstTick(*this)) hitsRemaining = 1;
      break;
    case WM::QuakeBoost:
      if (fs::FirstTick(*this)) {
        BoostStart(t);
        hitsRemaining = 3;
      }
      // A burst at a random place around the fighter in the first two passes.
      if (fs::FirstTickOf(*this, 5) && moveVar0 < 2) {
        const int r = Random(0, 70);
        ObjectAt(t, WO::GroundBurst2, fs::Trunc(x) + r - 35, 0, facing, kAdd, 1);
        gain(20);
      }
      break;
    default:
      break;
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  switch (m) {
    case WM::SeekerBoost:
      attackResult = AttackResult::None;
      if (frame == 9 && moveVar0 < 5) {
        frame = 6;
        ++moveVar0;
      }
      break;
    case WM::Quake:
      // One hit over all its passes: the result is cleared only once.
      if (frame == 1) attackResult = AttackResult::None;
      if (frame == 4) {  // the burst comes on the advance, not on the repeats
        ObjectAt(t, WO::GroundBurst2, fs::Trunc(x), 0, facing, kAdd, 1);
        gain(45);
      }
      if (frame == 7 && moveVar0 < 4) {
        frame = 4;
        ++moveVar0;
      }
      break;
    case WM::QuakeBoost:
      if (frame == 7 && moveVar0 < 4) {
        frame = 4;
        ++moveVar0;
      }
      if (frame == 4 && moveVar0 < 2) attackResult = AttackResult::None;
      break;
    default:
      attackResult = AttackResult::None;
      break;
  }
  if (frame < t.frameCount) return;
  StartMove(M::Stand);
  if (m >= WM::BoltsA && m <= WM::BoltsC) FaceOpponent();
}

void WoldaneCharacter::AirSpecialMove(MoveTick& t) {
  const uint16_t m = moveNumber;
  drawMode = DrawMode::Plain;
  if (fs::FirstTick(*this)) vx = vy = 0;  // it hangs: no gravity in the move
  const bool seekers = m == WM::AirSeekerBoost;
  if (seekers && fs::FirstTick(*this)) {
    StartAfterimage(3);
    BoostStart(t);
    seekerCaught = 0;
  }
  if (fs::FirstTickOf(*this, seekers ? 5 : 7)) {
    switch (m) {
      case WM::AirTrapA:
        t.spawn.id = 1;
        ObjectOff(t, WO::DriftTrap, 25, -38, kAdd, 1);
        break;
      case WM::AirTrapB:
        t.spawn.id = 1;
        ObjectOff(t, WO::DriftTrapSinking, 25, -38, kAdd, 1);
        break;
      case WM::AirSeekerBoost:
        SeekersAt(t);
        break;
      default:
        t.spawn.id = 1;
        ObjectOff(t, WO::MultiHitField, 38, -55, kAdd, 1);
        break;
    }
    voiceRequest = 11;
    superMeter = static_cast<int16_t>(superMeter + 45);
  }
  const Stepped s = fs::Step(*this, t);
  if (s == Stepped::Same) return;
  attackResult = AttackResult::None;
  if (seekers && frame == 11 && moveVar0 < 2) {
    frame = 8;
    ++moveVar0;
  }
  if (frame < t.frameCount) return;
  StartMove(M::Fall);  // with the gravity left from before
  ReturnToHover();
}
