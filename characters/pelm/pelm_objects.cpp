// pelm's objects 400..421; the shared 496..499 come from the common layer.
#include "characters/pelm/pelm.h"

namespace M = MoveNumber;
using frame_steps::AdvanceObject;
namespace O = PelmObject;

namespace {

// True only while both counters are 0, so it has to be tested before the step that moves them. A
// loop that falls back to frame 0 can make it true again.
bool FirstTick(const CharacterObject& o) { return o.frame == 0 && o.frameTimer == 0; }

// Up is negative y. There is no lower limit, so an object that sinks below the ground is not
// caught here.
bool OffScreen(const CharacterObject& o) { return o.x < -100 || o.x > 800 || o.y < -480; }

// A draw of the battle's object generator, scaled as the dust wants it.
double Rand(CharacterBase& f, double scale) { return f.ObjectRandom() * scale / 32768; }

}  // namespace

// Runs one tick of the object in this slot. False means the number has no case here and nothing
// was done.
bool PelmCharacter::ClassObject(int slot, MoveTick& t) {
  // A star that turned or landed ends the pass: later slots wait a tick.
  CharacterObject& o = objects[slot];
  const auto remove = [this, slot] { RemoveObject(static_cast<int16_t>(slot)); };
  const CharacterBase& opp = *Opponent();
  switch (o.moveNumber) {
    case O::RisingBall:
      o.vx = 2.0;
      o.vy = -4.0;
      // objectVarA marks the ball as set up. The loop below can return to frame 0, and without the
      // mark that would refill the three hits.
      if (FirstTick(o) && objectVarA[slot] == 0) {
        o.hitsRemaining = 3;
        ++objectVarA[slot];
      }
      // At its end the sequence repeats its last four frames: an end at frame 10 goes back to 6.
      if (AdvanceObject(o, t)) o.frame = static_cast<int16_t>(o.frame >= 4 ? o.frame - 4 : 0);
      if (OffScreen(o)) remove();
      return true;
    case O::DashDust:
    case O::DashDust2: {
      if (FirstTick(o)) {
        const bool second = o.moveNumber == O::DashDust2;
        // Both variants take four draws in the order vx, vy, ax, ay; another order would give
        // other values from the same generator state.
        o.vx = second ? Rand(*this, -0.2) - 0.03 : Rand(*this, -0.2) - 0.3;
        o.vy = second ? Rand(*this, -0.2) + 0.1 : Rand(*this, -0.1) - 0.1;
        o.ax = second ? Rand(*this, -0.03) - 0.005 : Rand(*this, -0.005) - 0.001;
        o.ay = second ? Rand(*this, 0.005) + 0.005 : Rand(*this, 0.005) + 0.003;
      }
      o.vx += o.ax;
      o.vy += o.ay;
      if (AdvanceObject(o, t) || OffScreen(o)) remove();
      return true;
    }
    case O::ShotWave1:
      ShotWaveObject(slot, t, 3.0, 0.05, 2);
      return true;
    case O::ShotWave2:
      ShotWaveObject(slot, t, 3.3, 0.04, 4);
      return true;
    case O::ShotWave3:
      // shotSpeed is in tenths, so 45 starts the wave at 4.5. It counts on the first tick only,
      // which leaves the owner free to set another speed for the next shot.
      ShotWaveObject(slot, t, shotSpeed * 0.1, 0.05, 5);
      return true;
    case O::Pillar1:
    case O::Pillar2:
    case O::Pillar3:
      PillarObject(slot, t);
      return true;
    case O::StarRise:
      o.vx = 2.0;
      o.vy = -4.0;
      if (FirstTick(o)) o.hitsRemaining = 4;
      {
        // Kept because the step may clear the result when the frame changes, which is undone high
        // up.
        const int32_t armed = o.attackResult;
        bool changed = false;
        const bool end = AdvanceObject(o, t, &changed);
        // High up the star no longer re-arms.
        if (changed && !(o.y > -480)) o.attackResult = armed;
        if (end) o.frame = static_cast<int16_t>(o.frame >= 4 ? o.frame - 4 : 0);
      }
      if (o.y < -680) {
        // Zeroed counters make FirstTick hold when StarFall first runs, which gives the fall its
        // own four hits.
        o.frame = 0;
        o.frameTimer = 0;
        o.moveNumber = O::StarFall;
        // StarFall moves 3 across for 6 down, so starting back by half the height aims it at where
        // the opponent is now. From y -682 with the opponent at 0 and facing 1, it starts 341
        // pixels to the left.
        o.x = opp.x + o.facing * (o.y - opp.y) / 2;
        EndObjectPass();
      }
      return true;
    case O::StarFall:
      o.vx = 3.0;
      o.vy = 6.0;
      if (FirstTick(o)) o.hitsRemaining = 4;
      if (AdvanceObject(o, t)) o.frame = static_cast<int16_t>(o.frame >= 4 ? o.frame - 4 : 0);
      if (o.y > 0) {
        o.vx = o.vy = 0;
        o.y = 0;
        o.moveNumber = O::StarBurst;
        o.drawMode = DrawMode::Additive;
        o.frame = 0;
        o.frameTimer = 0;
        EndObjectPass();
      }
      return true;
    case O::StarBurst:
      o.hitsRemaining = 1;
      if (FirstTick(o)) voiceRequest = 3;
      if (AdvanceObject(o, t)) remove();
      return true;
    case O::FinalAura:
      o.x = x - facing * 4;
      o.y = y - 45;
      ++o.frameTimer;
      // The aura ends once its owner is in another move, whether the super finished or was cut
      // short.
      if (moveNumber != PelmMove::FinalSuper) {
        remove();
        return true;
      }
      if (static_cast<uint16_t>(o.frameTimer) >= t.duration) {
        o.frameTimer = 0;
        ++o.frame;
        o.attackResult = AttackResult::None;
        // Loops its last two frames while the super runs.
        if (static_cast<uint16_t>(o.frame) >= t.frameCount) {
          o.frame = static_cast<int16_t>(o.frame >= 2 ? o.frame - 2 : 0);
        }
      }
      return true;
    case O::FinalStrike:
      // FinalSuperMove spawns this on its frame 7 and again as it ends; each one gets its own hit
      // and voice.
      if (FirstTick(o)) {
        o.hitsRemaining = 1;
        voiceRequest = 7;
      }
      if (AdvanceObject(o, t)) remove();
      return true;
    case O::Shower:
      ShowerObject(slot, t, 2.5, 0.00015);
      return true;
    case O::Shower2:
      ShowerObject(slot, t, 1.0, 0.0002);
      return true;
    case O::ChargeStrike: {
      const bool charging = moveNumber >= PelmMove::ChargeSuper1 &&
                            moveNumber <= PelmMove::ChargeSuper3;
      // It is spawned 68 ahead at every level; level 3 shifts it to 92 here.
      o.x = x + facing * (moveNumber == PelmMove::ChargeSuper3 ? 92 : 68);
      o.y = y - 63;
      // The strike waits while its owner is in hitstop.
      if (charging && hitstop > 0) --o.frameTimer;
      if (AdvanceObject(o, t)) remove();
      return true;
    }
    default:
      return false;
  }
}

// Steps its frames by hand, so attackResult is cleared only at the chosen frames. With passes 2,
// the first end raises objectVarA to 1 and the second removes the wave.
void PelmCharacter::ShotWaveObject(int slot, MoveTick& t, double startVx, double slow,
                                   int passes) {
  CharacterObject& o = objects[slot];
  o.vy = 0;
  if (FirstTick(o)) {
    o.hitsRemaining = 99;
    o.vx = startVx;
  }
  // Braking from 3.0 by 0.05 per tick reaches the floor of 0.3 after 54 ticks.
  o.vx -= slow;
  if (o.vx <= 0.3) o.vx = 0.3;
  ++o.frameTimer;
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  // Re-armed only when leaving frames 6, 12 and 18, so it connects once per stretch.
  if (o.frame == 6 || o.frame == 12 || o.frame == 18) o.attackResult = AttackResult::None;
  ++o.frame;
  if (static_cast<uint16_t>(o.frame) < t.frameCount) return;
  if (objectVarA[slot] < passes - 1) {
    // Going back to 1 and not 0 keeps FirstTick false, so the speed and hits are not set again.
    o.frame = 1;
    ++objectVarA[slot];
  } else {
    RemoveObject(static_cast<int16_t>(slot));
  }
}

void PelmCharacter::PillarObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  // The supers a pillar follows, and the owner frame below which it holds.
  int holdBelow = -1;
  bool follows = false;
  switch (o.moveNumber) {
    case O::Pillar1:
      follows = moveNumber == PelmMove::ShockwaveSuper1 || moveNumber == PelmMove::ShockwaveSuper3;
      if (follows) holdBelow = 13;
      break;
    case O::Pillar2:
      follows = moveNumber == PelmMove::ShockwaveSuper2 || moveNumber == PelmMove::ShockwaveSuper3;
      // Each hold ends five owner frames after the pillar's spawn in kPairs: 8 to 13, 24 to 29, 40
      // to 45.
      if (follows) holdBelow = moveNumber == PelmMove::ShockwaveSuper2 ? 13 : 29;
      break;
    default:
      follows = moveNumber == PelmMove::ShockwaveSuper3;
      if (follows) holdBelow = 45;
      break;
  }
  // Uses the pillar's own facing, so the two of a pair stand on opposite sides of pelm.
  if (follows) o.x = x + o.facing * 10;
  bool changed = false;
  if (AdvanceObject(o, t, &changed)) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  // Frames 5 and 6 repeat while the owner is below holdBelow. The default of -1 is below any
  // frame, so a pillar without its super plays on to its end.
  if (changed && o.frame == 7 && frame < holdBelow) o.frame -= 2;
}

void PelmCharacter::ShowerObject(int slot, MoveTick& t, double vxBase, double ayScale) {
  CharacterObject& o = objects[slot];
  // The first frame is drawn at random, so FirstTick could not tell a new piece; objectVarA does.
  if (objectVarA[slot] == 0) {
    // Replayed draws, in this order: speed, gravity, first frame.
    o.hitsRemaining = 1;
    ++objectVarA[slot];
    o.vx = Random(0, 100) * 0.01 + vxBase;
    o.ay = Random(0, 100) * ayScale;
    o.vy = 0.5;
    o.frame = static_cast<int16_t>(Random(0, 15));
  }
  // The piece sinks at first, then curves upwards: a draw of 50 at scale 0.00015 gives ay 0.0075,
  // which uses up the 0.5 in about 67 ticks.
  o.vy -= o.ay;
  ++o.frameTimer;
  // Only the edge ahead counts, because pieces spawn 300 pixels behind pelm and may start beyond
  // the other one.
  if ((o.x > 680 && o.facing == 1) || (o.x < -60 && o.facing == -1) || o.y < -320) {
    RemoveObject(static_cast<int16_t>(slot));
    return;
  }
  if (static_cast<uint16_t>(o.frameTimer) < t.duration) return;
  o.frameTimer = 0;
  ++o.frame;
  o.attackResult = AttackResult::None;
  if (static_cast<uint16_t>(o.frame) >= t.frameCount) o.frame = 0;
}
