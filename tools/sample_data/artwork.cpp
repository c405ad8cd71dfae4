// Colours and drawing shared by the generator's pictures.
#include "tools/sample_data/artwork.h"

#include <algorithm>

namespace sample_data {

// Builds the shared palette and draws the gradients, fitted text and boxed panels. Hues pass
// through Hsv into the index layout that ThemePalette fills; the drawing functions write only
// indexes, so their colours come out right only under a palette of that layout. Panel leaves the
// sizing of its label to CentredText.
Colour Hsv(int hue, int saturation, int value) {
  hue = ((hue % 360) + 360) % 360;
  const int region = hue / 60;
  const int rem = (hue % 60) * 255 / 60;
  const int p = value * (255 - saturation) / 255;
  const int q = value * (255 - saturation * rem / 255) / 255;
  const int t = value * (255 - saturation * (255 - rem) / 255) / 255;
  auto c = [](int r, int g, int b) {
    return Colour{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
  };
  switch (region) {
    case 0: return c(value, t, p);
    case 1: return c(q, value, p);
    case 2: return c(p, value, t);
    case 3: return c(p, q, value);
    case 4: return c(t, p, value);
    default: return c(value, p, q);
  }
}

std::vector<Colour> ThemePalette(int count, const std::vector<int>& hues) {
  std::vector<Colour> out;
  for (int i = 0; i < count; ++i) {
    if (i == 0) {
      out.push_back(Colour{0, 0, 0});
    } else if (i < 16) {
      const uint8_t v = static_cast<uint8_t>(i * 17);
      out.push_back(Colour{v, v, v});
    } else {
      const int ramp = (i - 16) / 16;
      const int shade = (i - 16) % 16;
      const int hue = hues.empty() ? 0 : hues[ramp % hues.size()] + shade * 2;
      // Dark shades are saturated, the lightest fade toward white.
      const int saturation = shade < 12 ? 230 : 230 - (shade - 11) * 40;
      // Shade 15 gets saturation 70 and value 250, so both stay within 0..255.
      out.push_back(Hsv(hue, saturation, 40 + shade * 14));
    }
  }
  return out;
}

namespace {
const std::vector<int> kSharedHues = {0, 210, 110, 280};
}  // namespace

const std::vector<Colour>& SharedPalette() {
  static const std::vector<Colour> kShared = ThemePalette(80, kSharedHues);
  return kShared;
}

// Entries 80..87 are ramp 4, which wraps to the first hue and so repeats entries 16..23.
std::vector<Colour> ObjectPalette() { return ThemePalette(88, kSharedHues); }

void Gradient(Picture& p, int x, int y, int w, int h, int ramp, int shadeTop, int shadeBottom) {
  for (int j = 0; j < h; ++j) {
    // Dividing by h - 1 puts shadeBottom exactly on the last row; a single row would divide by
    // zero.
    const int shade = h > 1 ? shadeTop + (shadeBottom - shadeTop) * j / (h - 1) : shadeTop;
    p.Fill(x, y + j, w, 1, Ramp(ramp, shade));
  }
}

void CentredText(Picture& p, int x, int y, int w, int h, const std::string& text, uint8_t ink,
                 int maxScale) {
  // "GET READY" in 196 by 36 is 212 wide at scale 4, so it drops to 3 (159 wide). Scale 1 is the
  // floor, even where the text still overflows.
  int scale = maxScale;
  while (scale > 1 && (Picture::TextWidth(text, scale) > w - 2 || 7 * scale > h - 2)) --scale;
  const int tw = Picture::TextWidth(text, scale);
  p.Text(x + (w - tw) / 2, y + (h - 7 * scale) / 2, text, ink, scale);
}

void Panel(Picture& p, int x, int y, int w, int h, uint8_t fill, uint8_t border,
           const std::string& text, uint8_t ink) {
  // Below three pixels the margin leaves no room for a box, so the whole rectangle is filled.
  if (w < 3 || h < 3) {
    p.Fill(x, y, w, h, fill);
    return;
  }
  p.Fill(x + 1, y + 1, w - 2, h - 2, fill);
  p.Frame(x + 1, y + 1, w - 2, h - 2, border);
  if (!text.empty()) CentredText(p, x + 2, y + 2, w - 4, h - 4, text, ink);
}

}  // namespace sample_data
