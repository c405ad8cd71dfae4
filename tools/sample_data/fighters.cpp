// Character folders: sprites drawn from each frame's boxes, pattern files,
// six palettes, palette files, voices, portraits and win pictures.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "core/move_number.h"
#include "core/pattern.h"
#include "editor/pigmora_tables.h"
#include "tools/sample_data/artwork.h"
#include "tools/sample_data/record_layout.h"
#include "tools/sample_data/tree_writer.h"

namespace sample_data {
namespace {

constexpr int kEntries = 505;
constexpr uint8_t kSpriteMarker = 128;

constexpr int32_t kGuardHigh = AttackFlags::GuardStanding, kGuardLow = AttackFlags::GuardCrouching,
                  kGuardAir = AttackFlags::GuardAir;

// Stored sprite values: below 40 the character's own colours, 40 up shared.
constexpr uint8_t kTransparent = 0, kOutline = 1, kEye = 1;
constexpr uint8_t Skin(int s) { return static_cast<uint8_t>(2 + s); }        // 0..7
constexpr uint8_t Main(int s) { return static_cast<uint8_t>(10 + s); }       // 0..9
constexpr uint8_t Second(int s) { return static_cast<uint8_t>(20 + s); }     // 0..9
constexpr uint8_t Accent(int s) { return static_cast<uint8_t>(30 + s); }     // 0..9
constexpr uint8_t kStrike = 40 + kWhite;  // shared white: the striking fist or foot

enum class Shape { Upright, Crouched, Air, Lying, Flying, Badge, Marker, Ball, Debris, Gauge, Bar,
                   Card };

struct Pose {
  Shape shape = Shape::Upright;
  int width = 64, height = 96, anchorX = 32, anchorY = 92;
  Box body, head, torso;
  Box attack;  // empty when the pose does not strike
  bool kick = false;
  bool guard = false;
  bool hit = false;
  int step = 0;  // walking leg offset
  int glyph = -1;  // a card's digit (-1: the label)
};

Box B(int l, int t, int r, int b) { return Box{l, t, r, b}; }

// Attack kinds: where the limb reaches on the active frames.
struct AttackKind {
  Shape shape;
  Box box;
  bool kick;
  int32_t guard;
};
const AttackKind kKinds[6] = {
    {Shape::Upright, {44, 30, 64, 42}, false, kGuardHigh | kGuardLow | kGuardAir},   // punch
    {Shape::Upright, {42, 18, 64, 34}, true, kGuardHigh | kGuardLow | kGuardAir},    // high kick
    {Shape::Crouched, {42, 80, 64, 92}, true, kGuardLow},                            // sweep
    {Shape::Upright, {36, 0, 54, 28}, false, kGuardHigh | kGuardLow | kGuardAir},    // uppercut
    {Shape::Air, {40, 58, 64, 76}, true, kGuardHigh | kGuardAir},                    // air kick
    {Shape::Upright, {44, 44, 64, 56}, false, kGuardHigh | kGuardLow | kGuardAir},   // body blow
};

// Pose numbers double as sprite numbers.
enum PoseId {
  kStand, kWalk1, kWalk2, kCrouch, kJump, kHit, kHitCrouch, kAirHit, kDown, kGuard,
  kGuardCrouch, kDash, kBadge, kMarker, kAttackFirst = 14,  // 6 kinds x 3 phases
  kBallFirst = kAttackFirst + 18, kDebris = kBallFirst + 4, kGaugeFrame, kGaugeBar,
  kDigitFirst, kLabel = kDigitFirst + 10,  // heads-up cards: the digits 0..9, a label
  kPoseCount
};

Pose MakePose(int id) {
  Pose p;
  const Box standBody = B(22, 28, 42, 92), crouchBody = B(20, 52, 44, 92),
            airBody = B(22, 24, 42, 76);
  auto upright = [&](Pose& q) {
    q.body = standBody;
    q.head = B(24, 8, 40, 28);
    q.torso = B(18, 28, 46, 92);
  };
  auto crouched = [&](Pose& q) {
    q.shape = Shape::Crouched;
    q.body = crouchBody;
    q.head = B(24, 34, 40, 52);
    q.torso = B(16, 52, 48, 92);
  };
  auto air = [&](Pose& q) {
    q.shape = Shape::Air;
    q.body = airBody;
    q.head = B(24, 6, 40, 24);
    q.torso = B(18, 24, 46, 78);
  };
  if (id >= kAttackFirst && id < kBallFirst) {
    const AttackKind& k = kKinds[(id - kAttackFirst) / 3];
    const int phase = (id - kAttackFirst) % 3;
    if (k.shape == Shape::Crouched) crouched(p);
    else if (k.shape == Shape::Air) air(p);
    else upright(p);
    p.kick = k.kick;
    if (phase == 1) p.attack = k.box;
    // Startup and recovery show the limb part way, without a box.
    p.step = phase == 0 ? -1 : phase == 2 ? 1 : 0;
    if (phase != 1) p.attack = Box{};
    return p;
  }
  if (id >= kDigitFirst && id <= kLabel) {
    p.shape = Shape::Card;
    p.width = id == kLabel ? 26 : 10;
    p.height = 14;
    p.anchorX = id == kLabel ? 0 : -4;  // a digit sits a little into the label
    p.anchorY = 0;
    p.body = B(0, 0, p.width, p.height);
    p.glyph = id == kLabel ? -1 : id - kDigitFirst;
    return p;
  }
  switch (id) {
    case kStand: upright(p); break;
    case kWalk1: upright(p); p.step = 4; break;
    case kWalk2: upright(p); p.step = -4; break;
    case kCrouch: crouched(p); break;
    case kJump: air(p); break;
    case kHit: upright(p); p.hit = true; break;
    case kHitCrouch: crouched(p); p.hit = true; break;
    case kAirHit:
      p.shape = Shape::Flying; p.body = B(14, 40, 50, 70); p.head = B(36, 28, 54, 46);
      p.torso = B(12, 38, 52, 74); break;
    case kDown:
      p.shape = Shape::Lying; p.body = B(4, 78, 60, 92); p.head = B(2, 76, 18, 92);
      p.torso = B(2, 76, 62, 92); break;
    case kGuard: upright(p); p.guard = true; break;
    case kGuardCrouch: crouched(p); p.guard = true; break;
    case kDash: upright(p); p.body = B(26, 32, 46, 92); p.torso = B(22, 30, 50, 92); p.step = 6; break;
    case kBadge:
      p.shape = Shape::Badge; p.width = 40; p.height = 16; p.anchorX = 0; p.anchorY = 0;
      p.body = B(0, 0, 40, 16); break;
    case kMarker:
      p.shape = Shape::Marker; p.width = 16; p.height = 16; p.anchorX = 8; p.anchorY = 16;
      p.body = B(0, 0, 16, 16); break;
    case kDebris:
      p.shape = Shape::Debris; p.width = 16; p.height = 16; p.anchorX = 8; p.anchorY = 8;
      p.body = B(4, 4, 12, 12); break;
    // A class's gauge under the life bar: the bar sits inside the frame,
    // 2 px from its edges, whichever side it is drawn on. It is drawn from
    // x 8 (player 2: up to x 312), rows 44-55, so 68 columns end short of
    // the badge (x 78 on, player 2 up to 239) and the round marks.
    case kGaugeFrame:
      p.shape = Shape::Gauge; p.width = 68; p.height = 12; p.anchorX = 2; p.anchorY = 2;
      p.body = B(0, 0, 68, 12); break;
    case kGaugeBar:
      p.shape = Shape::Bar; p.width = 64; p.height = 8; p.anchorX = 0; p.anchorY = 0;
      p.body = B(0, 0, 64, 8); break;
    default:  // ball frames
      // The body box (what clashes) is the whole picture, well past the
      // attack box, so two balls clash before either can hit the other.
      p.shape = Shape::Ball; p.width = 32; p.height = 32; p.anchorX = 16; p.anchorY = 16;
      p.body = B(0, 0, 32, 32); p.torso = B(6, 6, 26, 26); p.attack = B(6, 6, 26, 26);
      p.step = id - kBallFirst; break;
  }
  return p;
}

void Limb(Picture& s, int x0, int y0, const Box& target, bool kick) {
  const int tx = target.right - 3, ty = (target.top + target.bottom) / 2;
  s.Line(x0, y0, tx, ty, kick ? 6 : 5, kOutline);
  s.Line(x0, y0, tx, ty, kick ? 4 : 3, kick ? Second(5) : Skin(4));
  s.Disc(tx, ty, kick ? 3 : 3, kStrike);
}

Picture DrawPose(const Pose& p, const std::string& initials) {
  Picture s(p.width, p.height, kTransparent);
  const Box& b = p.body;
  const int cx = (b.left + b.right) / 2;
  switch (p.shape) {
    case Shape::Badge:
      s.Fill(1, 1, 38, 14, Main(3));
      s.Frame(1, 1, 38, 14, Accent(8));
      CentredText(s, 2, 2, 36, 12, initials, Accent(9), 1);
      return s;
    case Shape::Card:
      s.Fill(0, 0, p.width, p.height, kOutline);
      s.Fill(1, 1, p.width - 2, p.height - 2, Main(2));
      s.Text(2, 3, p.glyph < 0 ? "STK" : std::to_string(p.glyph), Accent(9));
      return s;
    case Shape::Marker:
      for (int y = 2; y < 14; ++y) s.Fill(8 - (14 - y) / 2, y, 14 - y, 1, Accent(8));
      return s;
    case Shape::Debris:
      s.Fill(4, 4, 8, 8, Second(4));
      s.Frame(4, 4, 8, 8, kOutline);
      return s;
    case Shape::Gauge:
      s.Frame(0, 0, p.width, p.height, kOutline);
      s.Frame(1, 1, p.width - 2, p.height - 2, Accent(8));
      return s;
    case Shape::Bar:
      // Light to dark from the left, so a shortened bar shows its left part.
      for (int x = 0; x < p.width; ++x) s.Fill(x, 0, 1, p.height, Accent(9 - x * 6 / p.width));
      return s;
    case Shape::Ball:
      s.Disc(16, 16, 11, Accent(3 + p.step));
      s.Disc(16, 16, 7, Accent(8));
      s.Disc(16 + (p.step % 2 ? 3 : -3), 16, 3, kStrike);
      return s;
    case Shape::Lying:
      s.Fill(16, 80, 30, 10, Main(5));
      s.Fill(46, 82, 16, 7, Second(4));
      s.Disc(9, 84, 7, Skin(5));
      s.Fill(3, 77, 10, 4, Accent(6));
      return s;
    case Shape::Flying:
      s.Line(16, 68, 46, 44, 12, Main(5));
      s.Line(16, 68, 4, 82, 6, Second(4));
      s.Disc(48, 36, 8, Skin(5));
      s.Fill(44, 27, 10, 4, Accent(6));
      return s;
    default: break;
  }
  const int lean = p.hit ? -4 : p.shape == Shape::Upright && p.step == 6 ? 4 : 0;
  const int hip = b.top + (b.bottom - b.top) * (p.shape == Shape::Crouched ? 40 : 45) / 100;
  // Legs: two columns, bent short when crouched or tucked in the air.
  const int legBottom = p.shape == Shape::Air ? b.bottom - 6 : b.bottom;
  const int spread = p.shape == Shape::Crouched ? 6 : 2;
  const int stride = (p.step == 4 || p.step == -4) ? p.step : 0;
  s.Fill(b.left + 1 - spread + stride, hip, 8, legBottom - hip, kOutline);
  s.Fill(b.left + 2 - spread + stride, hip, 6, legBottom - hip - 1, Second(4));
  s.Fill(b.right - 9 + spread - stride, hip, 8, legBottom - hip, kOutline);
  s.Fill(b.right - 8 + spread - stride, hip, 6, legBottom - hip - 1, Second(6));
  // Torso with a belt.
  s.Fill(b.left + lean, b.top, b.right - b.left, hip - b.top + 2, kOutline);
  s.Fill(b.left + 1 + lean, b.top + 1, b.right - b.left - 2, hip - b.top, Main(6));
  s.Fill(b.left + 1 + lean, b.top + 1, 3, hip - b.top, Main(3));
  s.Fill(b.left + 1 + lean, hip - 2, b.right - b.left - 2, 3, Accent(5));
  // Head with hair and an eye on the facing side.
  const int headY = p.head.top + (p.head.bottom - p.head.top) / 2;
  const int headX = cx + lean;
  s.Disc(headX, headY, 9, kOutline);
  s.Disc(headX, headY, 8, Skin(5));
  s.Fill(headX - 8, headY - 9, 16, 6, Accent(6));
  s.Fill(headX + 3, headY - 1, 2, 2, kEye);
  // Arms: the striking limb reaches into the attack box; otherwise at rest.
  const int shoulderY = b.top + 5;
  if (!p.attack.Empty()) {
    if (p.kick) {
      Limb(s, cx + 2, hip + 2, p.attack, true);
    } else {
      Limb(s, cx + 4 + lean, shoulderY, p.attack, false);
    }
    s.Line(cx - 4 + lean, shoulderY, b.left - 2, hip - 4, 4, Skin(3));
  } else if (p.guard) {
    s.Fill(b.right, b.top - 2, 6, hip - b.top, kOutline);
    s.Fill(b.right + 1, b.top - 1, 4, hip - b.top - 2, Skin(5));
  } else if (p.step == -1 || p.step == 1) {
    // Wind-up or follow-through of an attack: the arm bent in front.
    s.Line(cx + 4 + lean, shoulderY, b.right + 4 * p.step + 4, shoulderY + 8, 4, Skin(4));
  } else {
    s.Line(b.left + lean, shoulderY, b.left - 4 + lean, hip + 2, 4, Skin(4));
    s.Line(b.right - 1 + lean, shoulderY, b.right + 3 + lean, hip + 2, 4, Skin(4));
  }
  return s;
}

// Which pose each frame of a move shows.
int PoseFor(int move, int frame, int frames) {
  if (move >= 200 && move < 400) {
    const int kind = (move - 200) % 6;
    const int phase = frame * 3 / std::max(frames, 1);
    return kAttackFirst + kind * 3 + std::min(phase, 2);
  }
  if (move >= 400 && move <= 495) return kBallFirst + frame % 4;
  if (move >= 496 && move <= 499) return kDebris;
  if (move == 1 || move == 2) return frame % 2 ? kWalk2 : kWalk1;
  if (move == 3 || move == 8 || move == 13 || move == 96) return kCrouch;
  if (move == 7) return frame == 0 ? kCrouch : kStand;
  if ((move >= 4 && move <= 6) || (move >= 9 && move <= 12) || (move >= 14 && move <= 16) ||
      move == 157 || move == 158) {
    return kJump;
  }
  if (move == 47) return frame + 1 < frames ? kJump : kStand;
  if (move == 44 || move == 45) return kGaugeFrame;  // 44: a gauge shown full
  if (move == 46) return kGaugeBar;
  if (move == 48) return kBadge;
  if (move == 49) return kMarker;
  if ((move >= 50 && move <= 55) || (move >= 72 && move <= 77) || (move >= 100 && move <= 149)) {
    return kHit;
  }
  if (move >= 56 && move <= 58) return kHitCrouch;
  if ((move >= 59 && move <= 71) || (move >= 81 && move <= 86)) return kAirHit;
  if (move >= 97 && move <= 99) return kDown;
  if ((move >= 150 && move <= 152) || move == 156 || move == 167 || move == 168 ||
      move == 170 || move == 171) {
    return kGuard;
  }
  if ((move >= 153 && move <= 155) || move == 169) return kGuardCrouch;
  if (move >= 163 && move <= 166) return kDash;
  return kStand;
}

// A table row for class `dir` (a row without dir is every class's).
bool RowOf(const char* rowDir, const char* dir) {
  return !rowDir || std::strcmp(rowDir, dir) == 0;
}

// The class's own moves take their posture from the table (standing without
// a row, a class's row before an every-class one); the skeleton's from the
// pose they show.
int32_t PostureFor(const char* dir, int move, const Pose& pose, const PatternRows& rows) {
  const bool classMove = (move >= 17 && move <= 20) || (move >= 179 && move < 400);
  if (!classMove) {
    return pose.shape == Shape::Upright    ? FrameFlags::Standing
           : pose.shape == Shape::Crouched ? FrameFlags::Crouching
                                           : 0;
  }
  int32_t posture = FrameFlags::Standing;
  bool own = false;
  for (const PostureRow& r : *rows.postures) {
    if (move < r.first || move > r.last || !RowOf(r.dir, dir) || (own && !r.dir)) continue;
    posture = r.posture;
    own = r.dir != nullptr;
  }
  return posture;
}

int32_t FrameFlagsFor(const char* dir, int move, const Pose& pose, const PatternRows& rows) {
  using namespace FrameFlags;
  if (move >= 400) return 0;
  const int32_t posture = PostureFor(dir, move, pose, rows);
  if (move < 47 || (move >= 163 && move <= 166)) return posture | Cancellable | MayGuard;
  if (move >= 96 && move <= 99) return Invulnerable;
  if ((move >= 150 && move <= 156) || (move >= 168 && move <= 171)) return posture | MayGuard;
  return posture;
}

struct MoveShape {
  int frames;
  int duration;  // 0 = per-phase default
  int atLeast = 0;  // no frame shorter
};

// The heads-up picture a class's sequence shows, or -1.
int HudPoseFor(const char* dir, int move, const PatternRows& rows) {
  for (const HudSequenceRow& r : *rows.hud) {
    if (!RowOf(r.dir, dir)) continue;
    if (r.firstDigit >= 0 && move >= r.firstDigit && move < r.firstDigit + 10) {
      return kDigitFirst + move - r.firstDigit;
    }
    if (r.label >= 0 && move == r.label) return kLabel;
    if (move >= r.firstGauge && move < r.firstGauge + r.gauges) return kGaugeFrame;
    if (move >= r.firstBar && move < r.firstBar + r.bars) return kGaugeBar;
  }
  return -1;
}

// The default frame count, raised by every row that names a frame of the move.
MoveShape ShapeFor(const char* dir, int move, const PatternRows& rows) {
  MoveShape m{move >= 200 && move < 400 ? 6 : 4, 0};
  if (move == 44 || move == 45 || move == 46 || move == MoveNumber::HudBadge ||
      move == MoveNumber::OffscreenMarker || HudPoseFor(dir, move, rows) >= 0) {
    m.frames = 1;  // pictures of the heads-up display
  }
  // AirHitEffect lands only on frame 1 and then holds its last frame: with
  // two frames it stays on frame 1 until it lands, with more a flight longer
  // than its first two frames never comes down.
  if (move == MoveNumber::AirHitEffect) m.frames = 2;
  auto atLeast = [&](int frames) { m.frames = std::max(m.frames, frames); };
  for (const FrameMinimum& r : *rows.minimums) {
    if (r.move != move || !RowOf(r.dir, dir)) continue;
    atLeast(r.frames);
    if (r.duration > 0) m.duration = std::max(m.duration, r.duration);
    m.atLeast = std::max(m.atLeast, r.atLeast);
  }
  for (const AttackWindow& w : *rows.windows) {
    if (w.move == move && RowOf(w.dir, dir) && w.first <= w.last) atLeast(w.last + 1);
  }
  for (const FrameFlagRow& r : *rows.flags) {
    if (r.move == move && RowOf(r.dir, dir)) atLeast((r.last == kToEnd ? r.first : r.last) + 1);
  }
  for (const FrameDuration& r : *rows.durations) {
    if (r.move == move && RowOf(r.dir, dir)) atLeast(r.frame + 1);
  }
  return m;
}

// Which part of an attack frame j shows: 0 wind-up, 1 strike, 2 recovery.
struct Strike {
  int phase;
  int32_t attackFlags;  // of the windows holding the frame
};

Strike StrikeFor(const char* dir, int move, int j, int frames, const PatternRows& rows) {
  bool windowed = false;
  int firstStrike = frames;
  Strike s{0, 0};
  for (const AttackWindow& w : *rows.windows) {
    if (w.move != move || !RowOf(w.dir, dir)) continue;
    windowed = true;
    if (w.first > w.last) continue;
    firstStrike = std::min(firstStrike, w.first);
    if (j >= w.first && j <= w.last) {
      s.phase = 1;
      s.attackFlags |= w.attackFlags;
    }
  }
  if (!windowed) return Strike{std::min(j * 3 / std::max(frames, 1), 2), 0};
  if (s.phase != 1) s.phase = j < firstStrike ? 0 : 2;
  return s;
}

// Whether frame j of object `move` carries its attack box: every frame, or
// only those inside the object's windows when it has any.
bool ObjectStrikes(const char* dir, int move, int j, const PatternRows& rows) {
  bool windowed = false;
  for (const AttackWindow& w : *rows.windows) {
    if (w.move != move || !RowOf(w.dir, dir)) continue;
    windowed = true;
    if (j >= w.first && j <= w.last) return true;
  }
  return !windowed;
}

int FrameDurationFor(const char* dir, int move, int frame, int fallback, const PatternRows& rows) {
  for (const FrameDuration& r : *rows.durations) {
    if (r.move == move && r.frame == frame && RowOf(r.dir, dir)) return r.duration;
  }
  return fallback;
}

// The clash level of an object and whether it only decorates.
struct ObjectKind {
  int level;
  bool decorative;
};

ObjectKind ObjectKindFor(const char* dir, int move, const PatternRows& rows) {
  ObjectKind k{move <= 495 ? 1 : 0, false};
  for (const ObjectRow& r : *rows.objects) {
    if (move >= r.first && move <= r.last && RowOf(r.dir, dir)) {
      k = ObjectKind{r.level, r.decorative};
    }
  }
  return k;
}

// What a hit does to the defender: its reaction in the air, which is also the
// knock-out reaction wherever the defender stands, so every one of them ends
// in a knock-down; its reaction on the ground (0: by posture and hit level);
// the knock-back as stored (hundredths; hitVx positive pushes back, hitVy
// negative lifts). BlownAway flies at hitVy with no gravity: only with a
// downward hitVy does it come down. HopHit takes hitVy again at each loop of
// its last two frames: it lifts, and its long frame 5 lets it land first.
struct Reaction {
  int16_t air;
  int16_t ground;
  int16_t hitVx;
  int16_t hitVy;
};

// Normals by their attack kind (kKinds): the sweep knocks down, the uppercut
// launches.
constexpr Reaction kNormalReactions[6] = {
    {MoveNumber::WallAirHit, 0, 250, -250},                           // punch
    {MoveNumber::AirHit, 0, 200, -250},                               // high kick
    {MoveNumber::AirHitDirect, MoveNumber::AirHitDirect, 150, -150},  // sweep
    {MoveNumber::AirHit3, MoveNumber::AirHit2, 150, -300},            // uppercut
    {MoveNumber::AirHit2, 0, 200, -300},                              // air kick
    {MoveNumber::HeavyAirHit, 0, 200, -300},                          // body blow
};
// Specials and supers in turn by move number.
constexpr Reaction kSpecialReactions[8] = {
    {MoveNumber::WallAirHit2, MoveNumber::Stagger, 250, -300},
    {MoveNumber::AirHit4, MoveNumber::SlideHit, 200, -250},
    {MoveNumber::BlownAway, MoveNumber::BlownAway, 350, 150},
    {MoveNumber::HopHit, MoveNumber::HopHit, 150, -100},
    {MoveNumber::DebrisHitDown, MoveNumber::DebrisHit, 250, -300},
    {MoveNumber::AirHitEffect, MoveNumber::Stagger2, 200, -300},
    {MoveNumber::AirHit2, 0, 250, -300},
    {MoveNumber::WallAirHitDirect, MoveNumber::SlideHit2, 300, -300},
};
constexpr Reaction kSuperReactions[6] = {
    {MoveNumber::WallAirHit3, MoveNumber::AirHit2, 300, -350},
    {MoveNumber::BlownAwayWall, MoveNumber::BlownAwayWall, 400, 100},
    {MoveNumber::DebrisHitDown, MoveNumber::DebrisHit2, 300, -300},
    {MoveNumber::HeavyAirHit, MoveNumber::AirHit3, 250, -350},
    {MoveNumber::AirHit4, MoveNumber::StaggerCrouch, 250, -300},
    {MoveNumber::AirHit, MoveNumber::SlideHitCrouch, 250, -250},
};
// Objects: a downward spike among the launches.
constexpr Reaction kObjectReactions[4] = {
    {MoveNumber::AirHit, 0, 200, -250},
    {MoveNumber::AirHit2, 0, 200, -300},
    {MoveNumber::WallAirHit, 0, 250, -250},
    {MoveNumber::AirHitDirect, 0, 200, 150},
};

Reaction ReactionFor(int move) {
  if (move >= 400) return kObjectReactions[(move - 400) % 4];
  if (move >= 300) return kSuperReactions[(move - 300) % 6];
  if (move >= 250) return kSpecialReactions[(move - 250) % 8];
  return kNormalReactions[(move - 200) % 6];
}

// The hit data of a striking frame.
void SetHit(PatternFrame& f, int move, int32_t guard) {
  const bool object = move >= 400;
  const int level = object ? 1 : move < 250 ? move % 3 : 2;
  f.attackFlags = guard | (level << AttackFlags::ReactionLevelShift);
  f.damage = object ? 500 : move < 250 ? 300 + 150 * (move % 3) : move < 300 ? 700 : 1200;
  f.chipDamage = f.damage / 8;
  f.recoveryDelay = 20;
  f.meterGainHit = 60;
  f.meterGainGuard = 25;
  const Reaction r = ReactionFor(move);
  f.airHitMove = r.air;
  f.groundHitMove = r.ground;
  f.hitVx = r.hitVx;
  f.hitVy = r.hitVy;
  f.hitSound = static_cast<int16_t>(move < 250 ? 3 + move % 3 : 6);
  f.hitEffect = static_cast<int16_t>(move < 250 ? (move % 3 ? 0 : 1) : 13);
  f.attackerHitstop = 6;
  f.defenderHitstop = 9;
  f.prorationRate = move < 250 ? 900 : move < 300 ? 850 : 950;
}

std::vector<PatternEntryData> BuildPattern(const char* dir, const Pose* poses,
                                           const PatternRows& rows) {
  std::vector<PatternEntryData> entries(kEntries);
  for (int move = 0; move < kEntries; ++move) {
    PatternEntryData& e = entries[move];
    e.index = move;
    const bool attack = move >= 200 && move < 400;
    const bool object = move >= 400 && move <= 499;
    const ObjectKind objectKind = object ? ObjectKindFor(dir, move, rows) : ObjectKind{0, false};
    if (move < 50) {
      e.level = 0; e.cancelLevel = 0;
    } else if (attack) {
      e.level = move < 250 ? 1 : move < 300 ? 2 : 3;
      e.cancelLevel = move < 250 ? 2 : move < 300 ? 3 : 9;
    } else if (object) {
      e.level = objectKind.level; e.cancelLevel = 9;
    } else {
      e.level = 0; e.cancelLevel = 9;
    }
    for (const CancelLevelRow& r : *rows.cancelLevels) {
      if (r.move == move && RowOf(r.dir, dir)) e.cancelLevel = r.cancelLevel;
    }
    for (const MoveLevelRow& r : *rows.levels) {
      if (r.move == move && !object && RowOf(r.dir, dir)) e.level = r.level;
    }
    const MoveShape shape = ShapeFor(dir, move, rows);
    for (int j = 0; j < shape.frames; ++j) {
      const int hudPose = HudPoseFor(dir, move, rows);
      int poseId = hudPose >= 0 ? hudPose : PoseFor(move, j, shape.frames);
      Strike strike{0, 0};
      if (attack) {
        strike = StrikeFor(dir, move, j, shape.frames, rows);
        poseId = kAttackFirst + (move - 200) % 6 * 3 + strike.phase;
      }
      const Pose& pose = poses[poseId];
      PatternFrame f;
      const int phase = attack ? std::min(j * 3 / shape.frames, 2) : 0;
      f.duration = FrameDurationFor(dir, move, j,
                                    shape.duration ? shape.duration
                                    : attack       ? (phase == 2 ? 3 : 2)
                                                   : 3,
                                    rows);
      f.duration = std::max(f.duration, shape.atLeast);
      f.sprite = poseId;
      f.width = pose.width;
      if (move >= 44 && move <= 46) {
        for (const GaugeWidthRow& r : *rows.gauges) {
          if (RowOf(r.dir, dir)) f.width = std::min(f.width, r.width);
        }
      }
      f.height = pose.height;
      f.anchorX = pose.anchorX;
      f.anchorY = pose.anchorY;
      f.frameFlags = FrameFlagsFor(dir, move, pose, rows);
      if (attack && phase > 0 && move < 250) f.frameFlags |= FrameFlags::Cancellable;
      if (!objectKind.decorative) {
        f.bodyBox = pose.body;
        f.hurtBoxes[0] = pose.torso.Empty() ? pose.body : pose.torso;
        f.hurtBoxes[1] = pose.head;
        const bool strikes = attack || (move <= 495 && ObjectStrikes(dir, move, j, rows));
        if (!pose.attack.Empty() && strikes) {
          f.attackBoxes[0] = pose.attack;
          SetHit(f, move,
                 attack ? kKinds[(move - 200) % 6].guard : kGuardHigh | kGuardLow | kGuardAir);
          f.attackFlags |= strike.attackFlags;
        }
      }
      for (const FrameFlagRow& r : *rows.flags) {
        if (r.move == move && RowOf(r.dir, dir) && j >= r.first && j <= r.last) {
          f.frameFlags |= r.frameFlags;
          f.attackFlags |= r.attackFlags;
        }
      }
      e.frames.push_back(f);
    }
  }
  return entries;
}

// Six clearly different schemes per character: hue turns, the later three darker.
std::vector<Colour> CharacterPalettes(int index) {
  static const Colour kSkins[4][2] = {{{90, 50, 30}, {250, 210, 180}},
                                      {{70, 40, 25}, {225, 170, 120}},
                                      {{50, 30, 20}, {170, 120, 80}},
                                      {{80, 60, 70}, {235, 220, 230}}};
  std::vector<Colour> out;
  const int baseHue = index * 360 / 19;
  for (int p = 0; p < 6; ++p) {
    const int hue = baseHue + p * 60;
    const int value = p < 3 ? 255 : 190;
    const Colour* skin = kSkins[(index + p) % 4];
    for (int i = 0; i < 40; ++i) {
      Colour c;
      if (i == 0) {
        c = Colour{0, 0, 0};
      } else if (i == 1) {
        c = Colour{18, 16, 24};
      } else if (i < 10) {
        const int t = i - 2;  // 0..7
        c = Colour{static_cast<uint8_t>(skin[0].red + (skin[1].red - skin[0].red) * t / 7),
                   static_cast<uint8_t>(skin[0].green + (skin[1].green - skin[0].green) * t / 7),
                   static_cast<uint8_t>(skin[0].blue + (skin[1].blue - skin[0].blue) * t / 7)};
      } else {
        const int group = (i - 10) / 10, t = (i - 10) % 10;
        const int h = hue + (group == 0 ? 0 : group == 1 ? 150 : 90);
        c = Hsv(h, group == 2 ? 150 : 220, (40 + t * 22) * value / 255);
      }
      out.push_back(c);
    }
  }
  return out;
}

std::string Initials(const std::string& name) { return name.substr(0, std::min<size_t>(5, name.size())); }

// The bust stands right of column 120. Column 0..90 stays clear: the second
// player's portrait lies over the first player's name plate there. The name
// box sits where the select screen's name plates cover it (both sides, the
// first mirrored), so it shows only on the records page and the result screen.
Picture Portrait(const CharacterInfo& c) {
  Picture p(320, 240, kTransparent);
  p.Fill(120, 176, 180, 64, kOutline);
  p.Fill(122, 178, 176, 62, Main(6));
  p.Fill(122, 178, 30, 62, Main(3));
  p.Fill(190, 150, 40, 30, Skin(4));
  p.Disc(210, 110, 52, kOutline);
  p.Disc(210, 110, 50, Skin(5));
  p.Disc(210, 78, 46, Accent(6));
  p.Fill(160, 110, 100, 60, kTransparent);  // cut the hair back above the face
  p.Disc(210, 112, 48, Skin(5));
  p.Fill(160, 62, 100, 26, Accent(6));
  p.Fill(226, 104, 8, 6, kEye);
  p.Fill(190, 104, 8, 6, kEye);
  p.Fill(200, 136, 22, 3, Skin(1));
  p.Fill(92, 183, 137, 34, kOutline);
  p.Fill(94, 185, 133, 30, Main(1));
  CentredText(p, 94, 185, 133, 30, c.name, Accent(9), 4);
  return p;
}

// Drawn keyed over the result screen, so all but the caption box is the key
// (stored 0): the banner strips and the portrait above it stay in sight.
Picture WinPicture(const CharacterInfo& c, int number) {
  // Shared colours: drawn with colour base 175 and no palette of its own.
  Picture p(320, 240, kBlack);
  const int ramp = number % 4;
  p.Fill(4, 166, 312, 70, Grey(1));
  Gradient(p, 6, 168, 308, 66, ramp, 5, 2);
  p.Frame(6, 168, 308, 66, Ramp(ramp, 13));
  CentredText(p, 10, 170, 300, 34, c.name, kWhite, 4);
  CentredText(p, 10, 204, 300, 28, "WIN " + Digits(number, 2), Ramp((number + 1) % 4, 15), 2);
  return p;
}

// What the palette editor shows of each pose: a short cycle of pattern poses,
// the still picture its first.
constexpr int kEditorCycle[pigmora::kPoseCount][4] = {
    {kStand, kWalk1, kStand, kWalk2},
    {kStand, kAttackFirst + 0, kAttackFirst + 1, kAttackFirst + 2},    // punch
    {kStand, kAttackFirst + 3, kAttackFirst + 4, kAttackFirst + 5},    // high kick
    {kCrouch, kAttackFirst + 6, kAttackFirst + 7, kAttackFirst + 8},   // sweep
    {kJump, kAttackFirst + 12, kAttackFirst + 13, kAttackFirst + 14},  // air kick
};

// The editor's character whose picture file lives in folder `dir`, or -1.
int EditorCharacter(const std::string& dir) {
  auto lower = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  for (int c = 0; c < pigmora::kCharacterCount; ++c) {
    const std::string file = pigmora::CharPictureFile[c];
    if (lower(file.substr(0, file.find('/'))) == lower(dir)) return c;
  }
  return -1;
}

// Pictures no frame of the sample patterns shows: small numbered cards.
Picture SpareCard(int sprite) {
  Picture spare(24, 12, kTransparent);
  spare.Text(1, 3, std::to_string(sprite), Main(7));
  return spare;
}

// lastSprite + 1 run-length records after the palette block. For a character
// the editor shows, the records are sized so that one starts at each of the
// editor's pose offsets; the game's pose sprites keep their pictures, the
// others become what the editor shows there, or spare cards.
bool AppendSprites(Bytes& out, const CharacterInfo& c, const Picture* art) {
  const int count = c.lastSprite + 1;
  const int editor = EditorCharacter(c.dir);
  std::vector<RecordLimits> limits(count);
  for (int s = 0; s < count; ++s) {
    RecordLimits& l = limits[s];
    if (s < kPoseCount) {
      l.least = l.natural = 4 + RunLengthStreamBytes(art[s], kSpriteMarker);
      l.most = 4 + art[s].pixels.size();
      l.free = false;
    } else {
      l.natural = 4 + RunLengthStreamBytes(SpareCard(s), kSpriteMarker);
    }
  }
  std::vector<RecordAnchor> anchors;
  size_t shownSize = kSmallestRecord;
  if (editor >= 0) {
    for (int p = 0; p < pigmora::kPoseCount; ++p) {
      anchors.push_back({static_cast<size_t>(pigmora::PoseStillOffset[editor][p]), 1});
      anchors.push_back({static_cast<size_t>(pigmora::PoseAnimStart[editor][p]),
                         pigmora::PoseFrameCount[editor][p]});
      for (int id : kEditorCycle[p]) {
        shownSize = std::max(shownSize, 4 + RunLengthStreamBytes(art[id], kSpriteMarker));
      }
    }
  }
  const size_t first = out.size();
  const std::vector<size_t> sizes = LayOutRecords(first, limits, anchors, shownSize);
  if (sizes.empty()) return false;

  // The art of each record the editor shows; frames before stills, poses in order.
  std::vector<int> shows(count, -1);
  if (editor >= 0) {
    std::vector<size_t> starts(count);
    for (int s = 0; s < count; ++s) starts[s] = s == 0 ? first : starts[s - 1] + sizes[s - 1];
    auto recordAt = [&](size_t offset) {
      const auto it = std::lower_bound(starts.begin(), starts.end(), offset);
      return it != starts.end() && *it == offset ? static_cast<int>(it - starts.begin()) : -1;
    };
    for (int p = 0; p < pigmora::kPoseCount; ++p) {
      const int start = recordAt(static_cast<size_t>(pigmora::PoseAnimStart[editor][p]));
      for (int k = 0; start >= 0 && k < pigmora::PoseFrameCount[editor][p]; ++k) {
        if (start + k < count && shows[start + k] < 0) shows[start + k] = kEditorCycle[p][k % 4];
      }
    }
    for (int p = 0; p < pigmora::kPoseCount; ++p) {
      const int still = recordAt(static_cast<size_t>(pigmora::PoseStillOffset[editor][p]));
      if (still >= 0 && shows[still] < 0) shows[still] = kEditorCycle[p][0];
    }
  }
  for (int s = 0; s < count; ++s) {
    const size_t stream = sizes[s] - 4;
    const Picture picture =
        s < kPoseCount ? art[s]
                       : FitPicture(shows[s] >= 0 ? art[shows[s]] : SpareCard(s), stream,
                                    kSpriteMarker, Main(7));
    if (!AppendRunLengthRecord(out, picture, kSpriteMarker, stream)) return false;
  }
  return true;
}

std::vector<Pose> AllPoses() {
  std::vector<Pose> poses(kPoseCount);
  for (int i = 0; i < kPoseCount; ++i) poses[i] = MakePose(i);
  return poses;
}

}  // namespace

std::vector<PatternEntryData> CharacterPattern(const char* dir, const PatternRows& rows) {
  return BuildPattern(dir, AllPoses().data(), rows);
}

void WriteCharacters(TreeWriter& w) {
  const std::vector<Pose> poses = AllPoses();
  const auto& characters = Characters();
  for (size_t index = 0; index < characters.size() && w.Ok(); ++index) {
    const CharacterInfo& c = characters[index];
    const std::string dir = c.dir;
    const std::vector<Colour> colours = CharacterPalettes(static_cast<int>(index));

    Bytes sprites;
    AppendPaletteBlock(sprites, colours);
    Picture art[kPoseCount];
    for (int s = 0; s < kPoseCount; ++s) art[s] = DrawPose(poses[s], Initials(c.name));
    if (!AppendSprites(sprites, c, art)) {
      w.Fail("no record layout meets the editor's pose offsets for " + dir);
      return;
    }
    w.File(dir + "/" + dir + ".dat", sprites);
    w.File(dir + "/" + dir + ".pat", PatternFile(CharacterPattern(c.dir)));
    if (dir == "korrin") {
      w.File(dir + "/" + dir + "2.pat", PatternFile(CharacterPattern("korrin2")));
    }
    for (int p = 0; p < 6; ++p) {
      w.File(dir + "/" + dir + std::to_string(p + 1) + ".pal",
             PaletteFile(std::vector<Colour>(colours.begin() + 40 * p,
                                             colours.begin() + 40 * p + 40)));
    }
    for (int v = 0; v < 20; ++v) {
      WavSpec spec;
      spec.channels = 1;
      spec.rate = 22050;
      const double base = 180.0 + 25.0 * static_cast<double>(index);
      spec.data = Tone(spec.rate, 1, spec.rate / 8, base * (1.0 + v / 16.0), 0.3);
      w.File(dir + "/wave/" + Digits(v, 2) + ".wav", WavFile(spec));
    }
    w.File("system/" + dir + "/" + dir + ".dat", RawPictureFile(colours, Portrait(c)));
    // The game counts plays and wins into it.
    w.File("system/" + dir + "/" + dir + ".rec", Bytes(36, 0));
    for (int q = 0; q < 30; ++q) {
      const bool exists = q < c.winQuoteCount ||
                          (q >= 10 && ((c.winQuoteEntries >> (q - 10)) & 1u) != 0);
      if (exists) {
        w.File("system/" + dir + "/" + Digits(q, 2) + ".dat",
               RawPictureFile(SharedPalette(), WinPicture(c, q)));
      }
    }
  }
}

}  // namespace sample_data
