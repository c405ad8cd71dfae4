// What each effect type does once per displayed frame. Effects are
// decoration: their random numbers come from the C-style generator and never
// from the replay stream. Only the round call's chain touches game state.
#include <cmath>
#include <cstdlib>

#include "core/frame_access.h"
#include "core/game_system.h"
#include "core/pattern.h"
#include "core/spawn_record.h"
#include "platform/crandom.h"

namespace {

constexpr double kPi = 3.141592;
constexpr double kDegree = kPi / 180;

double Radians(double degrees) { return degrees * kDegree; }

// The frame advance of plain effects: true when the effect has ended.
bool AdvanceFrame(EffectObject& e, const SequenceEntry* table, int count) {
  e.frameTimer = static_cast<int16_t>(e.frameTimer + 1);
  const int duration = FrameDurationOf(table, e.sequence, e.frame, count);
  // Both sides are compared as unsigned 16-bit values, so a negative duration holds the frame for
  // a long time: -1 counts as 65535 displayed frames.
  if (static_cast<uint16_t>(e.frameTimer) < static_cast<uint16_t>(duration)) return false;
  e.frameTimer = 0;
  e.frame = static_cast<int16_t>(e.frame + 1);
  return e.frame >= FrameCountOf(table, e.sequence, count);
}

// Velocity of a ring particle at angle index `ringIndex` on a ring tilted by
// `tilt` radians.
void RingVelocity(EffectObject& e, int32_t ringIndex, double scale, double tilt) {
  // Nine degrees per index makes 40 particles one full circle, which is why the rings are spawned
  // in forties.
  const double a = Radians(ringIndex * 9);
  const double m = 2 * (e.mirror != 0) - 1;
  // Before tilting, the ring is an ellipse three times as wide as it is high: at scale 1, index 0
  // gives (3, 0) and index 10, at 90 degrees, gives about (0, 1).
  const double p = std::cos(a) * 3 * scale;
  const double q = std::sin(a) * 3 / 3 * scale;
  e.vx = std::cos(tilt) * p - std::sin(tilt) * q;
  e.vy = (std::sin(tilt) * p + std::cos(tilt) * q) * m;
}

// Throws a particle along one line in either of two opposite directions. With CRand giving 0 to
// 32767, a spread of 20 and an offset of 35 yield 35 to 54 degrees, or 215 to 234 after the half
// turn, at a speed of up to about 2.5. Mirroring flips vx alone.
void AimedVelocity(EffectObject& e, int spread, int offset) {
  const double m = 2 * (e.mirror != 0) - 1;
  int d = CRand() * spread / 32768;
  if (CRand() < 16384) d += 180;
  d += offset;
  const double s = CRand() / 13000.0;
  e.vx = std::cos(Radians(d)) * m * s;
  e.vy = std::sin(Radians(d)) * s;
}

// Gravity, a random extra animation step and a lossy bounce on the ground.
void BouncerStep(EffectObject& e) {
  // The caller sets the launch velocity before this step and moves the effect after it, so gravity
  // already acts on the first frame.
  e.vy += 0.2;
  if (CRand() < 16384) e.frameTimer = static_cast<int16_t>(e.frameTimer + 1);
  // The ground is y 0 and up is negative. The test looks at the position about to be reached, and
  // the bounce keeps 60 to 90 percent of the speed: at y -1 with vy 3, vy becomes roughly -2.7 to
  // -1.8.
  if (e.y + e.vy >= 0) e.vy = -e.vy * (0.9 - CRand() / 32768.0 * 0.3);
}

}  // namespace

// Id 0 leaves an ordinary child's slot open to reuse; SpawnEffect itself raises the id for links
// of the round call. The record can live on the stack because SpawnEffect copies its fields.
void GameSystem::SpawnChild(int16_t type, double x, double y, int32_t mirror, int8_t drawMode,
                            uint8_t layer, int32_t screenRelative, uint8_t sound) {
  SpawnRecord r;
  r.id = 0;
  r.moveNumber = type;
  r.x = x;
  r.y = y;
  r.facing = 0;
  r.mirror = mirror;
  r.drawMode = static_cast<uint8_t>(drawMode);
  r.layer = layer;
  r.screenRelative = screenRelative;
  r.sound = sound;
  SpawnEffect(&r);
}

// With bothLayers the count applies to each layer, so a count of 8 takes 16 slots, half behind the
// fighters and half in front.
void GameSystem::SpawnParticles(const EffectObject& parent, int16_t type, int count,
                                bool bothLayers) {
  // Copied first: a full ring may hand the parent's own slot to a child.
  const double x = std::trunc(parent.x);
  const double y = std::trunc(parent.y);
  const int32_t mirror = parent.mirror;
  for (int i = 0; i < count; ++i) {
    SpawnChild(type, x, y, mirror, 2, 0, 0, kNoSound);
    if (bothLayers) SpawnChild(type, x, y, mirror, 2, 1, 0, kNoSound);
  }
}

// Runs the chain 27, 5, 21, 22, 23, 24, 25, whose last link clears roundAnnounce. True means the
// slot was handled here, even when its frame did not change, and UpdateEffect must leave it alone.
bool GameSystem::UpdateRoundCall(int16_t slot) {
  EffectObject& e = effects[slot];
  const int type = e.sequence;
  // This set must match IsRoundCallLink in the pool, which protects these types from being
  // overwritten or dropped.
  if (!(type == 5 || type == 27 || (type >= 21 && type <= 25))) return false;

  // Own advance: events are tested only when the frame changes.
  e.frameTimer = static_cast<int16_t>(e.frameTimer + 1);
  const int duration = FrameDurationOf(effectSequences, type, e.frame, effectSequenceCount);
  if (static_cast<uint16_t>(e.frameTimer) < static_cast<uint16_t>(duration)) return true;
  e.frameTimer = 0;
  e.frame = static_cast<int16_t>(e.frame + 1);
  // Type and frame are held in locals because a spawn below may reuse the slot that e refers to.
  const int frame = e.frame;
  const bool ended = frame >= FrameCountOf(effectSequences, type, effectSequenceCount);
  const auto call = [this](int t, int8_t drawMode, uint8_t layer, uint8_t sound = kNoSound) {
    SpawnChild(static_cast<int16_t>(t), 160, 120, 0, drawMode, layer, 1, sound);
  };
  const uint8_t roundSound = static_cast<uint8_t>(11 + roundNumber);

  // A link that ends frees its slot before spawning, so its successors can
  // never land on it.
  if (ended) KillEffect(slot);
  switch (type) {
    case 27:
      // A sequence too short for the frame-26 event still hands over at its
      // end, or the round would never start.
      if (frame == 26 || (ended && frame < 26)) call(5, 2, 2, roundSound);
      break;
    case 5:
      // The two conditions cannot both fire in one run. A three-frame sequence hands over at its
      // end, frame 3; a twelve-frame one does so at frame 10, and its end at 12 spawns nothing
      // more.
      if (frame == 10 || (ended && frame < 10)) {
        call(21, 0, 2);
        call(56 + roundNumber, 0, 2);
      }
      // Nothing in the chain waits for this effect, so a sequence that ends before frame 15 merely
      // goes without it.
      if (frame == 15) call(26, 2, 1);
      break;
    default:
      if (!ended) break;
      if (type == 21) {
        call(6, 2, 3);
        call(22, 0, 2, 23);
      } else if (type == 22) {
        call(23, 0, 2);
      } else if (type == 23) {
        call(7, 2, 2);
        call(24, 0, 2, 24);
      } else if (type == 24) {
        call(25, 0, 2);
      } else {
        call(18, 2, 2);
        roundAnnounce = 0;  // the fighters may act
      }
      break;
  }
  return true;
}

void GameSystem::UpdateEffect(int16_t slot) {
  if (slot < 0 || slot >= kEffectSlots || !effectActive[slot]) return;
  if (UpdateRoundCall(slot)) return;

  EffectObject& e = effects[slot];
  // True on an effect's first update. SpawnEffect does not reset vx and vy, so a moving type has
  // to set both here or it inherits the speed of the slot's previous user.
  const bool first = e.frame == 0 && e.frameTimer == 0;
  const double m = 2 * (e.mirror != 0) - 1;
  bool moves = false;

  switch (e.sequence) {
    case 0:
      if (first && effectDetail) {
        SpawnParticles(e, 10, 3, true);
        SpawnParticles(e, 35, 3, true);
        SpawnParticles(e, 36, 8, true);
        SpawnParticles(e, 47, 2, true);
      }
      break;
    case 2:
      if (first && effectDetail) SpawnParticles(e, 39, 8, true);
      break;
    case 11:
      if (first && effectDetail) SpawnParticles(e, 34, 5, true);
      break;
    case 12:
      if (first && effectDetail) SpawnParticles(e, 34, 8, true);
      break;
    case 13:
      if (first && effectDetail) {
        SpawnParticles(e, 37, 8, true);
        SpawnParticles(e, 34, 5, true);
      }
      break;
    case 14:
      if (first && effectDetail) SpawnParticles(e, 42, 16, true);
      break;
    case 15:
      if (first && effectDetail) SpawnParticles(e, 44, 8, true);
      break;
    case 16:
      if (first && effectDetail) SpawnParticles(e, 43, 8, true);
      break;
    case 52:
      if (first && effectDetail) {
        SpawnParticles(e, 46, 16, true);
        // The children draw their index from this shared counter on their own first update. Type
        // 53 takes 0 to 39 and type 54 takes 40 to 79, which is a second full circle.
        ringIndex = 0;
        ringTiltA = static_cast<int16_t>(std::trunc(CRand() / 91.02));
        // The second tilt lies 30 to 149 degrees beyond the first, so the two rings never line up.
        ringTiltB = ringTiltA + static_cast<int32_t>(std::trunc(CRand() / 273.07)) + 30;
        SpawnParticles(e, 53, 40, false);
        SpawnParticles(e, 54, 40, false);
      }
      break;
    case 33:
      if (first) {
        ringIndex = 0;
        SpawnParticles(e, 38, 40, false);
      }
      break;
    case 10:
      if (first) {
        const double a = CRand() * kPi * 2 / 32768;
        // Integer division gives whole speeds from 0 to 16, and a particle that draws 0 stays
        // where it is.
        const int s = CRand() / 2000;
        e.vx = std::cos(a) * s;
        e.vy = std::sin(a) * s;
      }
      moves = true;
      break;
    case 34:
    case 35:
    case 36:
    case 37:
      if (first) {
        const double a = CRand() * kPi * 2 / 32768;
        const double s = CRand() / (e.sequence <= 35 ? 20000.0 : 13000.0);
        e.vx = std::cos(a) * s;
        e.vy = std::sin(a) * s;
      }
      moves = true;
      break;
    case 39:
      if (first) {
        const double a = CRand() * kPi * 2 / 32768;
        const double s = CRand() / 13000.0;
        // Halving the angle and turning it back a quarter keeps the cosine from going negative, so
        // the particles spread to one side: left normally, right when mirrored.
        e.vx = std::cos(a / 2 - 1.570796) * m * s;
        e.vy = std::sin(a) * s;
      }
      moves = true;
      break;
    case 42:
      if (first) AimedVelocity(e, 20, 35);
      moves = true;
      break;
    case 43:
      if (first) AimedVelocity(e, 40, 25);
      moves = true;
      break;
    case 44:
      if (first) AimedVelocity(e, 20, -10);
      moves = true;
      break;
    case 45:
      if (first) AimedVelocity(e, 40, -20);
      moves = true;
      break;
    case 46:
      if (first) {
        // The raw random number is taken as radians simply to scatter the sine between -1 and 1.
        e.vx = std::sin(static_cast<double>(CRand())) * 6;
        // Integer division makes the upward launch speed a whole number from 2 to 10.
        e.vy = -CRand() / 4000 - 2;
      }
      BouncerStep(e);
      moves = true;
      break;
    case 47:
      if (first) {
        // The absolute value keeps these on one side, right normally and left when mirrored,
        // opposite to type 39.
        e.vx = -std::fabs(std::sin(static_cast<double>(CRand())) * 4) * m;
        e.vy = -CRand() / 7000 - 2;
      }
      BouncerStep(e);
      moves = true;
      break;
    case 38:
      // The tilt is -25 degrees in radians.
      if (first) RingVelocity(e, ringIndex++, 1, -0.43633222222222223);
      moves = true;
      break;
    case 53:
    case 54:
      if (first) {
        RingVelocity(e, ringIndex++, 5, Radians(e.sequence == 53 ? ringTiltA : ringTiltB));
      }
      // Drag also applies on the first frame: a launch at 15 moves 14.1 pixels, and after ten
      // frames about 54 percent of the speed is left.
      e.vx *= 0.94;
      e.vy *= 0.94;
      moves = true;
      break;
    default:
      break;
  }

  if (moves) {
    e.x += e.vx;
    e.y += e.vy;
  }
  // This comes last because it changes the frame and timer from which the first update is
  // recognised.
  if (AdvanceFrame(e, effectSequences, effectSequenceCount)) KillEffect(slot);
}
