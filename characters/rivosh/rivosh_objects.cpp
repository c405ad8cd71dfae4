// rivosh's objects 400..420; the shared 496..499 come from the common layer.
// Only the objects give `projectileState` back: the runner, the glider, the
// retreat every knocked-off figure and the walker end in, and the drop-in
// figures clear it when they leave.
#include "characters/rivosh/rivosh.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace O = RivoshObject;
namespace R = RivoshMove;

namespace {

// The frame end of an object counted earlier in its behaviour, before rules
// that may restart its frame or turn it into another object
// (fs::AdvanceObject counts and ends at once): at the duration read before
// its behaviour ran the frame advances and its attack re-arms. True when the
// frame advanced.
bool FrameEnd(CharacterObject& o, const MoveTick& t) {
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return false;
  o.frameTimer = 0;
  ++o.frame;
  o.attackResult = AttackResult::None;
  return true;
}

void Stop(CharacterObject& o) { o.vx = o.vy = 0; }

// The end action that holds the last frame; never below frame 0.
void Hold(CharacterObject& o) { o.frame = static_cast<int16_t>(o.frame >= 1 ? o.frame - 1 : 0); }

// Turn into `m` with (vx, vy).
void TurnInto(CharacterObject& o, int16_t m, double vx, double vy) {
  o.frame = 0;
  o.frameTimer = 0;
  o.attackResult = AttackResult::None;
  o.vx = vx;
  o.vy = vy;
  o.moveNumber = m;
}

// Become `m`, velocity kept.
void Become(CharacterObject& o, int16_t m) {
  o.frame = 0;
  o.frameTimer = 0;
  o.moveNumber = m;
}

bool KnockedOffResult(const CharacterObject& o) {
  return o.attackResult == AttackResult::Clashed || o.attackResult == AttackResult::HitObject;
}

// The drop-in figures: the hits they arm and the frames their routine
// repeats (frames 5 .. repeatAt - 1, `repeats` more times).
struct FigureRow {
  int16_t hits;
  int16_t repeatAt;
  int32_t repeats;
  bool releases;  // gives the pose back on its last repeat
  int16_t leapAt;  // entering this frame leaps away (0: none)
};
constexpr FigureRow kFigures[3] = {
    {11, 12, 3, true, 21},
    {99, 20, 6, true, 28},
    {1, 20, 10, false, 0},
};

}  // namespace

bool RivoshCharacter::ClassObject(int slot, MoveTick& t) {
  switch (objects[slot].moveNumber) {
    case O::ShotA:
    case O::ShotB:
    case O::ShotBoost:
      ShotObject(slot, t);
      return true;
    case O::Rebound: {
      CharacterObject& o = objects[slot];
      o.vy += 0.04;
      if (o.vy > 0) o.hitsRemaining = 1;  // it can hit once it falls
      if (fs::AdvanceObject(o, t)) o.frame = 0;
      if (o.attackResult > 1 || o.y > 0) {
        o.frame = 0;
        o.frameTimer = 0;
        o.attackResult = AttackResult::None;
        o.vy = -2.0;
        o.moveNumber = O::Remains;
      }
      return true;
    }
    case O::Remains: {
      CharacterObject& o = objects[slot];
      o.vy += 0.05;
      o.drawMode = DrawMode::Average;
      if (fs::AdvanceObject(o, t)) o.frame = 0;
      if (o.x < -100 || o.x > 800 || o.y > 0) Remove(slot);
      return true;
    }
    case O::Orb:
      OrbObject(slot, t);
      return true;
    case O::BoltNear:
    case O::BoltMiddle:
    case O::BoltFar:
      BoltObject(slot, t);
      return true;
    case O::Runner:
      RunnerObject(slot, t);
      return true;
    case O::Tumble:
      TumbleObject(slot, t);
      return true;
    case O::Piece: {
      CharacterObject& o = objects[slot];
      if (fs::FirstTick(o)) {
        o.vx = -0.7;
        o.vy = -1.5;
      }
      o.vy += 0.03;
      if (fs::AdvanceObject(o, t)) Hold(o);
      if (o.y > 100) Remove(slot);
      return true;
    }
    case O::Wave:
      WaveObject(slot, t);
      return true;
    case O::Retreat:
      RetreatObject(slot, t);
      return true;
    case O::Glider:
      GliderObject(slot, t);
      return true;
    case O::Walker:
      WalkerObject(slot, t);
      return true;
    case O::CloseAttack:
      CloseAttackObject(slot, t);
      return true;
    case O::Figure1:
    case O::Figure2:
    case O::Figure3:
      FigureObject(slot, t);
      return true;
    case O::HoldMarker:
      HoldMarkerObject(slot, t);
      return true;
    default:
      return false;
  }
}

bool RivoshCharacter::KnockedOff(CharacterObject& o) {
  if (!KnockedOffResult(o)) return false;
  TurnInto(o, O::Tumble, -0.8, -3.0);
  return true;
}

void RivoshCharacter::ShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o)) {
    o.vx = 4.0;
    o.vy = o.moveNumber == O::ShotB ? 1.3 : 2.0;
    o.hitsRemaining = 1;
  }
  ++o.frameTimer;
  // A shot that hits or reaches the ground line stays there and plays on.
  if ((o.attackResult == AttackResult::Hit || o.y >= 0) && objectVarA[slot] == 0) {
    o.frame = 1;
    objectVarA[slot] = 1;
    o.frameTimer = 0;
    o.attackResult = AttackResult::None;
    Stop(o);
  }
  if (o.moveNumber == O::ShotBoost) {
    if (o.attackResult == AttackResult::Clashed) TurnInto(o, O::Remains, -1.0, -2.0);
    if (o.attackResult == AttackResult::Guarded) TurnInto(o, O::Rebound, 0.2, -3.5);
  } else if (o.attackResult == AttackResult::Guarded || o.attackResult == AttackResult::Clashed) {
    TurnInto(o, O::Remains, -1.0, -2.0);
  }
  if (FrameEnd(o, t) && fs::ObjectEnded(o, t)) {
    Remove(slot);
    return;
  }
  if (o.x < -100 || o.x > 800 || o.y < -480) Remove(slot);
}

void RivoshCharacter::OrbObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vx = 0;
  o.vy = -8.0;
  if (o.frameTimer == 0) o.hitsRemaining = 1;  // once in each of its frames
  if (o.y < -1000) {
    // High above the stage it turns into a bolt that ends near the opponent.
    const CharacterBase& opp = *Opponent();
    o.drawMode = DrawMode::Plain;
    int16_t bolt;
    if (Random(0, 100) < 50) {
      o.attackResult = AttackResult::None;
      bolt = O::BoltMiddle;
    } else {
      bolt = Random(0, 2) == 0 ? O::BoltFar : O::BoltNear;
    }
    Become(o, bolt);
    const double f = o.facing;
    const double s = Random(0, 140) - 70;
    double bx;
    if (bolt == O::BoltMiddle) {
      bx = opp.x + f * (o.y - opp.y) / 2 + s;
    } else if (bolt == O::BoltFar) {
      bx = opp.x + 100 * f + f * (o.y - opp.y / 2) + s;
    } else {
      bx = opp.x + f * (o.y - opp.y) / 4 + s;
    }
    o.x = fs::Trunc(bx);
    return;
  }
  if (fs::AdvanceObject(o, t)) Remove(slot);
}

void RivoshCharacter::BoltObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vx = o.moveNumber == O::BoltNear ? 2.0 : o.moveNumber == O::BoltMiddle ? 4.0 : 7.0;
  o.vy = 8.0;
  // Each bolt stops at its own height, 14 px above to 4 px below the ground line.
  if (objectVarA[slot] == 0) objectVarA[slot] = Random(1, 20);
  if (o.frame >= 1) Stop(o);
  if (o.frame == 0) o.hitsRemaining = 1;
  if (o.y >= objectVarA[slot] - 15 && o.frame == 0) {
    o.frame = 1;
    o.frameTimer = 0;
  }
  if (fs::AdvanceObject(o, t)) Remove(slot);
}

void RivoshCharacter::RunnerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o)) {
    // At every loop again: the speed and the dust.
    o.vx = 1.5;
    if (objectVarA[slot] == 0) {
      o.hitsRemaining = 1;
      objectVarA[slot] = 1;
    }
    t.spawn.moveNumber = 31;
    t.spawn.x = fs::Trunc(o.x);
    t.spawn.y = 0;
    t.spawn.mirror = o.facing == -1 ? 1 : 0;
    t.spawn.drawMode = DrawMode::Plain;
    t.spawn.layer = 1;
    if (game != nullptr) game->SpawnEffect(&t.spawn);
  }
  ++o.frameTimer;
  if (KnockedOffResult(o)) {
    // It drops what it carries, then tumbles.
    t.spawn.id = 1;
    ObjectAt(t, O::Piece, fs::Trunc(o.x), 0, facing, DrawMode::Plain, 1);
    KnockedOff(o);
  }
  if (FrameEnd(o, t) && fs::ObjectEnded(o, t)) o.frame = 0;
  if ((o.x < -100 || o.x > 740) && moveNumber != R::SummonRunner) {
    Remove(slot);
    projectileState = 0;
  }
}

void RivoshCharacter::TumbleObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (o.frame < 6) o.vy += 0.04;
  if (o.y > 0 && o.frame < 6) {
    o.frameTimer = 0;
    o.frame = 6;
    Stop(o);
    o.y = 0;
    t.spawn.moveNumber = 3;
    t.spawn.x = fs::Trunc(o.x);
    t.spawn.y = 0;
    t.spawn.sound = 7;
    t.spawn.drawMode = DrawMode::Additive;
    t.spawn.layer = 1;
    if (game != nullptr) game->SpawnEffect(&t.spawn);
  }
  bool advanced = false;
  fs::AdvanceObject(o, t, &advanced);
  if (!advanced) return;
  if (o.frame == 6) o.frame = 4;  // frames 4 and 5 while it is in the air
  if (fs::ObjectEnded(o, t)) Become(o, O::Retreat);
}

void RivoshCharacter::WaveObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o)) {
    objectVarB[slot] = 0;
    o.vx = 2.0;
    o.vy = 0;
    o.hitsRemaining = 5;
  }
  o.vx -= 0.05;
  if (o.vx < 0.1) o.vx = 0.1;
  bool advanced = false;
  fs::AdvanceObjectKeeping(o, t, &advanced);
  if (!advanced) return;
  // Frames 10..24 play three times; it re-arms only on 10, 14, 17 and 21.
  if (objectVarB[slot] < 2 && o.frame == 25) {
    ++objectVarB[slot];
    o.frame = 10;
  }
  if (o.frame == 10 || o.frame == 14 || o.frame == 17 || o.frame == 21) {
    o.attackResult = AttackResult::None;
  }
  if (fs::ObjectEnded(o, t)) Remove(slot);
}

void RivoshCharacter::RetreatObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  bool advanced = false;
  fs::AdvanceObject(o, t, &advanced);
  if (advanced) {
    if (o.frame == 3) {  // a leap backwards
      o.vx = -6.0;
      o.vy = -4.0;
    }
    if (fs::ObjectEnded(o, t)) Hold(o);
  }
  if (o.x < -80 || o.x > 720) {
    Remove(slot);
    projectileState = 0;
  }
}

void RivoshCharacter::GliderObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o) && objectVarA[slot] == 0) {
    objectVarA[slot] = 1;
    o.vx = 2.3;
    o.vy = 0.8;
    o.hitsRemaining = 1;
  }
  o.vy -= 0.015;  // it sinks a little, then rises ever faster
  ++o.frameTimer;
  KnockedOff(o);
  if (FrameEnd(o, t) && fs::ObjectEnded(o, t)) o.frame = 0;
  // The test names move 300, not the glider's own 250.
  if ((o.x < -150 || o.x > 790) && moveNumber != R::OrbSuper1) {
    Remove(slot);
    projectileState = 0;
  }
}

void RivoshCharacter::WalkerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o) && objectVarA[slot] == 0) {
    objectVarA[slot] = 1;
    o.vx = 3.0;
    o.vy = 0;
    o.hitsRemaining = 0;  // the walker itself never hits
  }
  const double dx = o.x - Opponent()->x;
  if (dx > -60 && dx < 60 && o.frame < 3) {
    o.frame = 0;
    o.frameTimer = 0;
    o.moveNumber = O::CloseAttack;
    return;
  }
  if (o.frame > 2) {
    o.vx -= 0.033;
    if (o.vx < 0) o.vx = 0;
  }
  ++o.frameTimer;
  KnockedOff(o);
  if (!FrameEnd(o, t)) return;
  // Frames 1 and 2 play ten times before frame 3.
  if (o.frame == 3 && objectVarA[slot] < 10) {
    ++objectVarA[slot];
    o.frame = 1;
  }
  if (fs::ObjectEnded(o, t)) Become(o, O::Retreat);
}

void RivoshCharacter::CloseAttackObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (fs::FirstTick(o)) o.hitsRemaining = 1;
  o.vx -= 0.04;
  if (o.vx < 0) o.vx = 0;
  ++o.frameTimer;
  KnockedOff(o);
  if (FrameEnd(o, t) && fs::ObjectEnded(o, t)) Become(o, O::Retreat);
}

void RivoshCharacter::FigureObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const int kind = o.moveNumber - O::Figure1;
  const FigureRow& row = kFigures[kind];
  if (KnockedOff(o)) {
    // A knocked-off figure lets the waiting super go at once.
    if (row.releases) projectileState = 1;
    return;
  }
  if (kind == 2 && game != nullptr) game->DimStage(15);
  if (o.frame > 4) o.movesDuringFreeze = 0;
  if (fs::FirstTick(o) && objectVarA[slot] == 0) {
    objectVarA[slot] = 1;
    o.vx = 4.0;
    o.vy = 0;
    o.hitsRemaining = row.hits;
  }
  if (o.frame < 2 && o.y + o.vy > 0) {  // it lands
    o.frameTimer = 0;
    o.frame = 2;
    Stop(o);
    o.y = 0;
    return;
  }
  if (o.frame == 4 && opponentFreeze == 0) {  // the owner's freeze is over
    o.frame = 5;
    o.frameTimer = 0;
    return;
  }
  // Its own steps.
  const bool frameStart = o.frameTimer == 0;
  CharacterBase& opp = *Opponent();
  if (kind == 0 && frameStart && (o.frame == 6 || o.frame == 10 || o.frame == 14)) {
    o.vx = 2.3;  // a stride
    soundRequest = 20;
  }
  if (kind == 1 && frameStart && o.frame == 21) {
    o.vx = 2.2;
    soundRequest = 20;
  }
  if (kind >= 1 && frameStart && (o.frame == 7 || o.frame == 12)) soundRequest = 20;
  if (kind <= 1) {
    if (o.vx > 0 && o.frame > 4) o.vx -= 0.105;
    if (o.vx < 0 && o.frame < 20) o.vx = 0;
  }
  if (kind == 2 && o.frame == 22) {
    if (o.attackResult == AttackResult::Hit) {
      // It holds the opponent while the marker shows.
      o.vx = 0.05;
      o.vy = -0.2;
      opp.hitstop = 120;
      o.attackResult = AttackResult::None;
      t.spawn.id = 1;
      ObjectAt(t, O::HoldMarker, fs::Trunc(o.x), fs::Trunc(o.y), facing, DrawMode::Average, 0);
    }
    if (opp.hitstop == 0) {
      o.vx = 1.5;
      o.vy = -6.0;
    }
  }
  if (o.frame < 2) o.vy += 0.085;  // falling in
  bool advanced = false;
  fs::AdvanceObject(o, t, &advanced);
  if (advanced) {
    if (o.frame == 2) o.frame = 0;  // frames 0 and 1 until it lands
    if (o.frame == row.repeatAt && objectVarB[slot] < row.repeats) {
      // The routine; the owner's pose is let go on its last repeat.
      o.frame = 5;
      if (row.releases && objectVarB[slot] > row.repeats - 2) projectileState = 1;
      ++objectVarB[slot];
    }
    if (row.leapAt != 0 && o.frame == row.leapAt) {  // leaps away backwards
      o.vx = -4.4;
      o.vy = -3.8;
    }
    if (kind == 2 && o.frame == 22) {
      o.vx = 1.5;
      o.vy = -6.0;
      soundRequest = 20;
    }
    if (kind == 2 && o.frame == 23) o.frame = 22;
    if (fs::ObjectEnded(o, t)) fs::LastTwo(o);
  }
  // It leaves the stage.
  if (kind <= 1) {
    const Rect view = game != nullptr ? game->viewRect : Rect{};
    const bool gone = o.facing == 1 ? o.x < view.left - 50 : o.x > view.right + 50;
    if (o.frame > 20 && gone) {
      Remove(slot);
      projectileState = 0;
    }
  } else if (o.y < -640 && o.frame > 20) {
    Remove(slot);
    projectileState = 0;
  }
}

void RivoshCharacter::HoldMarkerObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  o.vx = 0.05;  // it drifts with the figure
  o.vy = -0.2;
  if (Opponent()->hitstop == 0) {
    Remove(slot);
    return;
  }
  // No count: only a frame of duration 0 ends.
  if (FrameEnd(o, t) && fs::ObjectEnded(o, t)) o.frame = 0;
}
