#pragma once
// Colours and drawing shared by the generator's pictures.
#include <string>
#include <vector>

#include "tools/sample_data/sample_data.h"

namespace sample_data {

// Palette layout used by every generated picture: 0 black (the transparent
// key where the picture has one), 1..15 a grey ramp up to white, then ramps of
// 16 shades (dark to light) from index 16 on: Ramp(k, shade) = 16 + 16k + shade.
constexpr uint8_t kBlack = 0;
constexpr uint8_t kWhite = 15;
inline uint8_t Grey(int shade) { return static_cast<uint8_t>(shade < 1 ? 1 : shade > 15 ? 15 : shade); }
inline uint8_t Ramp(int ramp, int shade) {
  return static_cast<uint8_t>(16 + 16 * ramp + (shade < 0 ? 0 : shade > 15 ? 15 : shade));
}

Colour Hsv(int hue, int saturation, int value);  // hue degrees, others 0..255
// `count` colours in the layout above; ramp k takes hues[k % hues.size()].
std::vector<Colour> ThemePalette(int count, const std::vector<int>& hues);
// The 80 shared effect and object colours: red, blue, green, purple ramps.
const std::vector<Colour>& SharedPalette();
// "system/object.dat"'s palette: the shared colours, then eight more that only
// the palette editor reads (it takes 88; the game copies the first 80).
std::vector<Colour> ObjectPalette();

// Vertical gradient over rows y0..y1 through `shades` of one ramp.
void Gradient(Picture& p, int x, int y, int w, int h, int ramp, int shadeTop, int shadeBottom);
// A framed box with centred text, scaled to fit; the box keeps a one-pixel
// margin so the rectangle's corner stays the key colour.
void Panel(Picture& p, int x, int y, int w, int h, uint8_t fill, uint8_t border,
           const std::string& text, uint8_t ink);
void CentredText(Picture& p, int x, int y, int w, int h, const std::string& text, uint8_t ink,
                 int maxScale = 4);

}  // namespace sample_data
