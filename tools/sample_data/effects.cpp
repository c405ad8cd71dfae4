// Effect pictures and the effect pattern file: every effect type the game
// spawns, with the round call's frame counts.
#include <algorithm>
#include <cmath>

#include "tools/sample_data/artwork.h"
#include "tools/sample_data/tree_writer.h"

namespace sample_data {
namespace {

// Draws the effect sprites and writes them with the pattern file that plays them. For each type,
// TypeOf picks the look, size and timing, and Draw paints one picture per frame. WriteEffects
// numbers the pictures in the order it appends them, and pattern frames refer to them by that
// number, so both files must come from the same loop. The types use 690 pictures, which leaves 14
// of the 704 as spares.
constexpr int kEffectPictures = 704;
constexpr int kEffectTypes = 100;
// Must not be below the highest index drawn, since the encoder lowers larger pixels to the marker;
// the top one here is Ramp(3, 15) = 79.
constexpr uint8_t kEffectMarker = 81;

enum class Look { Spark, Burst, Particle, Ring, Text, Flash };

// The defaults describe a five-frame spark, which is what a type gets when TypeOf sets nothing for
// it.
struct EffectType {
  int frames = 5;
  int duration = 2;
  int width = 24;
  int height = 24;
  Look look = Look::Spark;
  std::string text;
};

EffectType TypeOf(int t) {
  EffectType e;
  switch (t) {
    case 0: case 2: case 11: case 12: case 13: case 14: case 15: case 16: case 52:
      e.look = Look::Burst; e.width = e.height = 40; e.frames = 8; break;
    case 10: case 34: case 35: case 36: case 37: case 39: case 42: case 43: case 44:
    case 45: case 46: case 47:
      e.look = Look::Particle; e.width = e.height = 8; e.frames = 8; e.duration = 3; break;
    case 33: e.look = Look::Ring; e.width = e.height = 48; e.frames = 8; break;
    case 38: case 53: case 54:
      e.look = Look::Particle; e.width = e.height = 6; e.frames = 12; e.duration = 2; break;
    // Round call: 27 spawns 5 on frame 26; 5 spawns on frames 10 and 15.
    case 27: e.look = Look::Text; e.text = "GET READY"; e.frames = 28; e.duration = 1;
      e.width = 200; e.height = 40; break;
    case 5: e.look = Look::Text; e.text = "ROUND"; e.frames = 16; e.duration = 2;
      e.width = 160; e.height = 40; break;
    case 21: e.look = Look::Text; e.text = "ROUND"; e.frames = 6; e.duration = 2;
      e.width = 160; e.height = 40; break;
    case 22: case 23: e.look = Look::Text; e.text = "READY"; e.frames = 5; e.duration = 2;
      e.width = 160; e.height = 40; break;
    case 24: case 25: e.look = Look::Text; e.text = t == 24 ? "FIGHT" : "FIGHT!"; e.frames = 5;
      e.duration = 2; e.width = 160; e.height = 40; break;
    case 6: case 7: case 18: e.look = Look::Flash; e.width = 320; e.height = 24; e.frames = 4; break;
    case 26: e.look = Look::Ring; e.width = e.height = 64; e.frames = 6; break;
    default:
      if (t >= 56 && t <= 65) {
        e.look = Look::Text; e.text = std::to_string(t - 56); e.frames = 12; e.duration = 2;
        e.width = 40; e.height = 40;
      }
      break;
  }
  return e;
}

Picture Draw(int type, const EffectType& e, int frame) {
  Picture p(e.width, e.height, kBlack);
  const int cx = e.width / 2, cy = e.height / 2;
  const int ramp = type % 4;
  // Dividing by frames - 1 lets the last frame reach the full 10; with 8 frames, frame 3 gives 30
  // / 7 = 4.
  const int fade = e.frames > 1 ? frame * 10 / (e.frames - 1) : 0;  // 0..10
  switch (e.look) {
    case Look::Burst: {
      // The rays grow from 6 to half the width: in a 40 by 40 burst of 8 frames, 6, 8, 10 and so
      // on up to 20.
      const int r = 6 + frame * (cx - 6) / std::max(e.frames - 1, 1);
      for (int a = 0; a < 8; ++a) {
        const double rad = a * 3.141592 / 4;
        p.Line(cx, cy, cx + static_cast<int>(std::lround(std::cos(rad) * r)),
               cy + static_cast<int>(std::lround(std::sin(rad) * r)), 2, Ramp(ramp, 14 - fade));
      }
      p.Disc(cx, cy, std::max(1, 6 - frame), kWhite);
      break;
    }
    case Look::Particle:
      // An 8 by 8 particle has radius 3 in frames 0..3 and 2 in frames 4..7.
      p.Disc(cx, cy, std::max(1, cx - 1 - frame * cx / (2 * e.frames)), Ramp(ramp, 15 - fade));
      p.Set(cx, cy, kWhite);
      break;
    case Look::Ring: {
      // cx - 5 leaves room for the dots' own radius: a ring 48 wide ends at r = 23.
      const int r = 4 + frame * (cx - 5) / std::max(e.frames - 1, 1);
      for (int a = 0; a < 64; ++a) {
        const double rad = a * 3.141592 / 32;
        p.Disc(cx + static_cast<int>(std::lround(std::cos(rad) * r)),
               cy + static_cast<int>(std::lround(std::sin(rad) * r)), 1, Ramp(ramp, 14 - fade));
      }
      break;
    }
    case Look::Text: {
      // Full brightness for the first half, then one shade darker per frame. At frame 27 of 28 ink
      // is 2, and the floors below hold the text at shade 4 and the border at 2.
      const int ink = frame < e.frames / 2 ? 15 : 15 - (frame - e.frames / 2);
      p.Frame(1, 1, e.width - 2, e.height - 2, Ramp(0, std::max(ink - 4, 2)));
      CentredText(p, 2, 2, e.width - 4, e.height - 4, e.text, Ramp(0, std::max(ink, 4)), 4);
      break;
    }
    case Look::Flash:
      Gradient(p, 0, 1, e.width, e.height - 2, 0, 15 - fade, 6 - fade / 2);
      break;
    case Look::Spark:
      p.Line(cx - 8 + frame, cy, cx + 8 - frame, cy, 2, Ramp(ramp, 13 - fade));
      p.Line(cx, cy - 8 + frame, cx, cy + 8 - frame, 2, Ramp(ramp, 13 - fade));
      p.Text(1, e.height - 8, std::to_string(type), Grey(12));
      break;
  }
  return p;
}

}  // namespace

void WriteEffects(TreeWriter& w) {
  std::vector<PatternEntryData> entries(kEffectTypes);
  Bytes pictures;
  // An empty list still writes its count byte, so the records start at offset 1.
  AppendPaletteBlock(pictures, {});
  int next = 0;
  for (int t = 0; t < kEffectTypes; ++t) {
    const EffectType e = TypeOf(t);
    PatternEntryData& entry = entries[t];
    entry.index = t;
    for (int f = 0; f < e.frames; ++f) {
      PatternFrame frame;
      frame.duration = e.duration;
      frame.width = e.width;
      frame.height = e.height;
      frame.anchorX = e.width / 2;
      frame.anchorY = e.height / 2;
      // Past the limit, frames would share the last picture rather than point outside the file.
      frame.sprite = next < kEffectPictures ? next : kEffectPictures - 1;
      if (next < kEffectPictures) {
        AppendRunLengthRecord(pictures, Draw(t, e, f), kEffectMarker);
        ++next;
      }
      entry.frames.push_back(frame);
    }
  }
  // Fill the rest of the 704 with numbered spares.
  for (; next < kEffectPictures; ++next) {
    Picture p(24, 12, kBlack);
    p.Text(1, 3, std::to_string(next), Grey(9));
    AppendRunLengthRecord(pictures, p, kEffectMarker);
  }
  w.File("system/effect/effect.dat", pictures);
  w.File("system/effect/effect.pat", PatternFile(entries));
}

}  // namespace sample_data
