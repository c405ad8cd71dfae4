// torvesk's objects 400..416: mines, bursts, flashes and the companions.
// A mine goes off when something marked it (MarkObjectsNear): moves, bursts,
// the detonator, the companion and the time-stop show piece mark.
#include <algorithm>
#include <cmath>

#include "characters/torvesk/torvesk.h"

namespace fs = frame_steps;
namespace TO = TorveskObject;
using fs::AdvanceObject;

namespace {

// How a mine drifts before it hovers: its start velocity (set once), its
// slowing per update and its stop tests, in the order they are tested.
enum class StopTest : uint8_t {
  None,
  NearGround,  // y > -10
  VxBelowZero,
  VxAboveZero,
  VyAboveZero,
};
struct MineKind {
  int16_t move;
  bool drifts;
  double startVx, startVy;
  double slowVx, slowVy;  // added per update while drifting
  StopTest stops[2];
  bool nearGroundKeepsVx;  // the near-ground stop clears vy only
  int plays;  // times the animation plays before the mine is gone
};
constexpr MineKind kMines[] = {
    {TO::FloatingMine, false, 0, 0, 0, 0, {StopTest::None, StopTest::None}, false, 17},
    {TO::SplittingMine, false, 0, 0, 0, 0, {StopTest::None, StopTest::None}, false, 17},
    {TO::RearmingMine, false, 0, 0, 0, 0, {StopTest::None, StopTest::None}, false, 13},
    {TO::DetonatorMine, false, 0, 0, 0, 0, {StopTest::None, StopTest::None}, false, 17},
    {TO::DriftingMine, true, 1.8, 0, -0.015, 0, {StopTest::VxBelowZero, StopTest::None}, false,
     17},
    {TO::RisingMine, true, 1.8, -1.8, -0.015, 0.015, {StopTest::VxBelowZero, StopTest::None},
     false, 11},
    {TO::SinkingMine, true, 1.8, 1.8, -0.015, -0.015,
     {StopTest::NearGround, StopTest::VxBelowZero}, false, 11},
    {TO::ClimbingMine, true, 0, -1.8, 0, 0.015, {StopTest::NearGround, StopTest::VyAboveZero},
     true, 11},
    {TO::BackSinkingMine, true, -1.8, 1.8, 0.015, -0.015,
     {StopTest::NearGround, StopTest::VxAboveZero}, false, 11},
};

const MineKind* MineOf(int16_t move) {
  for (const MineKind& k : kMines) {
    if (k.move == move) return &k;
  }
  return nullptr;
}

// The companions: launch velocity, its slowing during the launch run, the
// homing step of the return, whether it sets mines off and drops new ones.
struct Companion {
  double launchVx, launchVy;
  double slowing;
  double homing;
  bool marks;
  bool drops;
};
constexpr Companion kCompanions[3] = {
    {3.7, 0, 0.03, 0.04, true, false},
    {3.5, -3.5, 0.02, 0.06, true, false},
    {2.7, 0, 0.02, 0.04, false, true},
};

// The hover of a mine: up first, then swinging at up to about 0.7 px a tick.
void Hover(CharacterObject& o) {
  if (o.ay == 0) o.ay = -0.015;
  if (o.vy > 0.7) o.ay = -0.015;
  if (o.vy < -0.7) o.ay = 0.015;
  o.vy += o.ay;
}

bool Stops(StopTest test, const CharacterObject& o) {
  switch (test) {
    case StopTest::NearGround:
      return o.y > -10;
    case StopTest::VxBelowZero:
      return o.vx < 0;
    case StopTest::VxAboveZero:
      return o.vx > 0;
    case StopTest::VyAboveZero:
      return o.vy > 0;
    case StopTest::None:
      break;
  }
  return false;
}

}  // namespace

bool TorveskCharacter::ClassObject(int slot, MoveTick& t) {
  const int16_t m = objects[slot].moveNumber;
  if (MineOf(m) != nullptr) {
    MineObject(slot, t);
  } else if (m == TO::Burst || m == TO::GreatBurst) {
    BurstObject(slot, t);
  } else if (m == TO::CrouchFlash || m == TO::SplitFlash || m == TO::DropFlash) {
    FlashObject(slot, t);
  } else if (m >= TO::Companion1 && m <= TO::Companion3) {
    CompanionObject(slot, t);
  } else if (m == TO::FreezeKeeper) {
    KeeperObject(slot, t);
  } else if (m >= TO::FirstCutIn && m <= TO::LastCutIn) {
    CutInObject(slot, t);
  } else if (m == TO::ShowPiece || m == TO::ShowPieceEnd) {
    ShowPieceObject(slot, t);
  } else {
    return false;  // the shared objects 496..499; any other number stays as it is
  }
  return true;
}

void TorveskCharacter::SpawnFromObject(MoveTick& t, int slot, int16_t k) {
  const CharacterObject& o = objects[slot];
  ObjectAt(t, k, fs::Trunc(o.x), fs::Trunc(o.y), o.facing, DrawMode::Additive, 1);
}

void TorveskCharacter::MineObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const MineKind& k = *MineOf(o.moveNumber);
  const int16_t s = static_cast<int16_t>(slot);
  // A splitting mine that went off (its cooldown set) is gone one update later.
  if (o.moveNumber == TO::SplittingMine && objectVarB[slot] > 0) {
    RemoveObject(s);
    return;
  }
  if (o.moveNumber == TO::RearmingMine) objectVarB[slot] -= 1;
  if (!k.drifts || objectVarC[slot] == 2) Hover(o);
  if (k.drifts) {
    if (objectVarC[slot] == 0) {
      o.vx = k.startVx;
      o.vy = k.startVy;
      objectVarC[slot] = 1;
    }
    if (objectVarC[slot] == 1) {
      o.vx += k.slowVx;
      o.vy += k.slowVy;
      for (StopTest test : k.stops) {
        if (!Stops(test, o)) continue;
        o.vy = 0;
        if (!(test == StopTest::NearGround && k.nearGroundKeepsVx)) o.vx = 0;
        objectVarC[slot] = 2;
      }
    }
  }
  const bool armed = o.moveNumber == TO::DetonatorMine || objectVarB[slot] <= 0;
  if (objectMarked[slot] == 1 && armed && (!k.drifts || objectVarC[slot] == 2)) {
    objectMarked[slot] = 0;
    switch (o.moveNumber) {
      case TO::DetonatorMine:
        // It becomes the great burst and sets off every live object.
        detonationActive = 1;
        o.moveNumber = TO::GreatBurst;
        o.frame = 0;
        o.frameTimer = 0;
        MarkObjectsNear(static_cast<int16_t>(fs::Trunc(o.x)), static_cast<int16_t>(fs::Trunc(o.y)),
                        1000, 1000);
        return;
      case TO::SplittingMine:
        SpawnFromObject(t, slot, TO::SplitFlash);
        objectVarB[slot] = 120;
        return;
      default:
        SpawnFromObject(t, slot, TO::Burst);
        objectVarB[slot] = 120;
        // Kept while a great burst runs; a re-arming mine always stays.
        if (o.moveNumber != TO::RearmingMine && detonationActive != 1) RemoveObject(s);
        return;
    }
  }
  objectMarked[slot] = 0;  // a mark that sets nothing off is dropped
  if (o.moveNumber != TO::RearmingMine && o.moveNumber != TO::DetonatorMine) {
    objectVarB[slot] -= 1;
  }
  if (!AdvanceObject(o, t)) return;
  if (objectVarA[slot] >= k.plays - 1) {
    RemoveObject(s);
  } else {
    o.frame = 0;
    objectVarA[slot] += 1;
  }
}

void TorveskCharacter::BurstObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vx = o.vy = 0;
  if (fs::FirstTickOf(o, 5)) voiceRequest = 1;
  if (fs::FirstTickOf(o, 14)) {
    o.hitsRemaining = 1;  // the burst may hit once from now on
    MarkObjectsNear(static_cast<int16_t>(fs::Trunc(o.x)), static_cast<int16_t>(fs::Trunc(o.y)), 90,
                    90);
    objectMarked[slot] = 0;
  }
  if (o.attackResult == AttackResult::Hit) {
    // The opponent is thrown away from the burst, toward its height as seen
    // from 50 px below the opponent's feet.
    CharacterBase* opp = Opponent();
    const double a =
        std::trunc(CharacterObject::AngleOf(o.x - opp->x, o.y - opp->y - 50));
    objectVarA[slot] = static_cast<int32_t>(a);
    opp->vx = std::cos(a / CharacterObject::kDegreesPerRadian) * 2.2;
    opp->vy = std::sin(a / CharacterObject::kDegreesPerRadian) * 2.2;
    if (opp->facing == 1) opp->vx = -opp->vx;
    o.attackResult = 1;
  }
  if (!AdvanceObject(o, t)) return;
  if (o.moveNumber == TO::GreatBurst) detonationActive = 0;
  RemoveObject(static_cast<int16_t>(slot));
}

void TorveskCharacter::FlashObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.moveNumber != TO::CrouchFlash) {
    o.vx = o.vy = 0;
    if (fs::FirstTickOf(o, 5)) voiceRequest = 1;
    if (o.moveNumber == TO::SplitFlash && fs::FirstTickOf(o, 6)) {
      SpawnFromObject(t, slot, TO::BackSinkingMine);
      SpawnFromObject(t, slot, TO::SinkingMine);
      SpawnFromObject(t, slot, TO::ClimbingMine);
    }
  }
  if (AdvanceObject(o, t)) RemoveObject(static_cast<int16_t>(slot));
}

void TorveskCharacter::CompanionObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const Companion& c = kCompanions[o.moveNumber - TO::Companion1];
  if (c.marks) {
    MarkObjectsNear(static_cast<int16_t>(fs::Trunc(o.x)), static_cast<int16_t>(fs::Trunc(o.y)), 30,
                    30);
  }
  if (summonOrder == 1 || summonOrder == -1) {
    o.vy += summonOrder == 1 ? -2.5 : 2.5;
    if (objectVarA[slot] > 1) o.vx *= 0.5;
    summonOrder = 0;
  }
  if (fs::FirstTickOf(o, 0) && objectVarA[slot] == 0) {
    o.vx = c.launchVx;
    o.vy = c.launchVy;
    o.hitsRemaining += 1;
    objectVarA[slot] = 1;
  }
  if (objectVarA[slot] == 1) {
    o.vx -= c.slowing;
    if (o.vx < 0) o.vx = 0;
  }
  if (o.vx == 0 && objectVarA[slot] == 1) {
    // The launch run, in which it may hit once, is over.
    objectVarA[slot] = 2;
    summonState = 2;
    o.hitsRemaining = 0;
  }
  if (objectVarA[slot] >= 2) {
    // Back to the fighter, settling 50 to 70 px above its feet.
    if (o.y < y - 50) o.vy += 0.06;
    if (o.y > y - 70) o.vy -= 0.06;
    if (o.x < x) o.vx += o.facing * c.homing;
    if (o.x > x) o.vx -= o.facing * c.homing;
    o.vy = std::clamp(o.vy, -2.0, 2.0);
    o.vx = std::clamp(o.vx, -2.0, 2.0);
    if (c.drops && objectVarB[slot] > 89 && summonState < 8) {
      SpawnFromObject(t, slot, TO::FloatingMine);
      SpawnFromObject(t, slot, TO::DropFlash);
      objectVarB[slot] = 0;
      summonState += 1;
    }
  }
  if (o.y > y - 70 && o.y < y - 20 && o.x > x - 10 && o.x < x + 10 && summonState >= 2) {
    RemoveObject(static_cast<int16_t>(slot));
    summonState = 0;
    soundRequest = 26;
    return;
  }
  if (c.drops) objectVarB[slot] += 1;
  if (AdvanceObject(o, t)) fs::LastTwo(o);
}
