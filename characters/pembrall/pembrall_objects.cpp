// pembrall's objects 400..421; the shared 496..499 come from the common layer.
// They draw no random numbers.
#include "characters/pembrall/pembrall.h"

#include "core/game_system.h"

namespace fs = frame_steps;
namespace M = MoveNumber;
namespace P = PembrallMove;
namespace O = PembrallObject;
using frame_steps::AdvanceObject;

namespace {

// Takes in the air guards as well, unlike StandingOrCrouchingGuard. Both range tests rely on the
// guard numbers being consecutive.
bool Guarding(uint16_t m) {
  return (m >= M::StandGuardLight && m <= M::AirGuard) ||
         (m >= M::JustGuardStand && m <= M::JustGuardAir);
}

bool Diving(uint16_t m) { return m >= P::DiveA && m <= P::DiveBoost; }

bool Barrage(uint16_t m) { return m >= P::Barrage1 && m <= P::Barrage3; }

}  // namespace

// Runs one object for one tick; slot indexes both objects and objectVarA. Every path that removes
// the object returns without advancing it afterwards. False means the number is not one of this
// class's objects.
bool PembrallCharacter::ClassObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  const auto remove = [this, slot] { RemoveObject(static_cast<int16_t>(slot)); };
  switch (o.moveNumber) {
    case O::Shield:
      ShieldObject(slot, t);
      return true;
    case O::Shot:
    case O::SinkingShot:
    case O::HeavyShot:
      ShotObject(slot, t);
      return true;
    case O::HangMark:
    case O::DiveMark: {
      o.x = x;
      o.y = y;
      // The hang mark lasts through the dive's frame 2, the dive mark until the fighter is back at
      // y 0. Leaving the dive moves ends both.
      const bool stays = Diving(moveNumber) &&
                         (o.moveNumber == O::HangMark ? frame <= 2 : y < 0);
      if (!stays) {
        remove();
        return true;
      }
      if (AdvanceObject(o, t)) o.frame = 0;
      return true;
    }
    case O::CounterMark: {
      // objectVarA serves as a "has started" flag here, so the voice is requested once and not on
      // every tick.
      if (objectVarA[slot] == 0) {
        objectVarA[slot] = 1;
        voiceRequest = 7;
      }
      o.x = x;
      o.y = y + 25;
      if (moveNumber != P::GuardCounter) {
        remove();
        return true;
      }
      // The mark's animation stands still while its owner is in hitstop.
      if (hitstop > 0) --o.frameTimer;
      if (AdvanceObject(o, t)) remove();
      return true;
    }
    case O::BarrageShot:
      if (objectVarA[slot] == 0) {
        o.hitsRemaining = 1;
        objectVarA[slot] = 1;
      }
      if (AdvanceObject(o, t)) remove();
      return true;
    case O::FallingStrike:
      if (objectVarA[slot] == 0) {
        o.hitsRemaining = 1;
        voiceRequest = 5;
        objectVarA[slot] = 1;
      }
      if (fs::FirstTickOf(o, 3)) {
        // A second hit, and a burst on the ground line below.
        o.hitsRemaining = 1;
        // The burst appears 160 below the strike: a strike at y -160 puts it at 0.
        ObjectAt(t, O::GroundBurst, fs::Trunc(o.x), fs::Trunc(o.y) + 160, o.facing,
                 DrawMode::Additive, 1);
      }
      if (AdvanceObject(o, t)) remove();
      return true;
    case O::SlamBurst:
    case O::FigureBurst:
    case O::DropMark:
    case O::StrikeMark:
    case O::GroundBurst:
      if (AdvanceObject(o, t)) remove();
      return true;
    default:
      break;
  }
  if (o.moveNumber >= O::FirstFigure && o.moveNumber <= O::LastFigure) {
    FigureObject(slot, t);
    return true;
  }
  return false;
}

void PembrallCharacter::ShieldObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (!Guarding(moveNumber)) {
    RemoveObject(static_cast<int16_t>(slot));
    // GuardHook spawns a shield only while this is 0, so it must be cleared together with the
    // removal or the next guard would get none.
    guardObjectActive = 0;
    return;
  }
  o.x = x + 28 * facing;
  o.y = y - ShieldHeight(moveNumber, false);
  if (AdvanceObject(o, t)) o.frame = 0;
}

void PembrallCharacter::ShotObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  int32_t& hits = objectVarA[slot];  // 1..5, 6 once bounced off
  // The three shots trade speed for drop: Shot gains the most forward speed and does not sink,
  // HeavyShot gains the least and sinks fastest.
  const double accel = o.moveNumber == O::Shot ? 0.013 : o.moveNumber == O::SinkingShot ? 0.01
                                                                                       : 0.007;
  const double sink = o.moveNumber == O::Shot ? 0 : o.moveNumber == O::SinkingShot ? 0.006
                                                                                   : 0.012;
  if (o.frame == 0 && hits == 0) {
    o.hitsRemaining = 1;
    // Leaving 0 also marks the set-up as done, so it is not repeated when the animation loops to
    // frame 0. From 0.1, Shot needs 147 ticks at 0.013 to reach the cap of 2.0.
    hits = 1;
    o.vx = 0.1;
  }
  if (hits < 6) {
    o.vx += accel;
    o.vy += sink;
  }
  if (hits == 6) o.vy += 0.035;
  if (o.vx > 2.0) o.vx = 2.0;
  if (o.attackResult >= AttackResult::Guarded && o.hitsRemaining == 0) {
    // Spent: it flies back up and away, and falls from then on.
    o.vx = -1.0;
    // With 0.035 added per tick from the next one on, the climb turns into a fall on the 43rd
    // tick.
    o.vy = -1.5;
    // Without this the spent test would hold again next tick and reset the speeds each time, and
    // the shot would never fall.
    o.attackResult = AttackResult::None;
    hits = 6;
  }
  const Rect view = game != nullptr ? game->viewRect : Rect{0, 0, 640, 240};
  // There is no upper limit, since a bounced shot that rises out of view comes down again and
  // leaves below 60.
  if (o.x < view.left - 20 || o.x > view.right + 20 || o.y > 60) {
    RemoveObject(static_cast<int16_t>(slot));
    // Leaving the view is what ends a shot, bounced or not, so the count drops here, once per
    // shot.
    projectileCount -= 1;
    return;
  }
  if (!AdvanceObject(o, t)) return;
  o.frame = 0;
  // Each of the first four loops gives the shot one more hit.
  if (hits < 5) {
    // The counter climbs from 1 to 5, giving five hits in all with the first. A bounced shot holds
    // 6 and gains none.
    o.hitsRemaining += 1;
    hits += 1;
  }
}

void PembrallCharacter::FigureObject(int slot, MoveTick& t) {
  CharacterObject& o = objects[slot];
  if (!(Barrage(moveNumber) && frame <= 21) && o.frame < 10) {
    o.frameTimer = 0;
    // The test for frames below 10 lets this jump happen once; otherwise the closing frames would
    // restart on every tick.
    o.frame = 10;  // the closing frames
  }
  if (fs::FirstTickOf(o, 5)) {
    // Frame 5 lies inside the repeating frames 4 to 8, so each pass arms a fresh hit and adds a
    // burst.
    o.hitsRemaining = 1;
    const bool tall = o.moveNumber <= 410;
    // Numbers 408 to 410 burst 63 ahead and 93 up, 411 and 412 at 48 and 53, 413 at 43 and 53. A
    // 409 at x 300 facing -1 bursts at 237.
    const double d = tall ? 63 : o.moveNumber == O::LastFigure ? 43 : 48;
    const double h = tall ? 93 : 53;
    ObjectAt(t, O::FigureBurst, fs::Trunc(o.x) + d * o.facing, fs::Trunc(o.y) - h, o.facing,
             DrawMode::Additive, 1);
  }
  bool changed = false;
  const bool end = AdvanceObject(o, t, &changed);
  // Frames 4-8 repeat while the owner's super has not passed frame 21.
  if (changed && o.frame == 9 && frame < 22) {
    // Two frame counters meet here: o.frame belongs to the figure, the bare frame to the fighter
    // who owns it.
    o.frame = 4;
    return;
  }
  if (end) RemoveObject(static_cast<int16_t>(slot));
}
