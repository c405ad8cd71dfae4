#include <cstring>

#include "platform/graphics_device.h"

namespace {

// Eight 16-bit lanes; plain GCC/Clang vector types so the search compiles to
// SSE2 without intrinsics.
typedef uint16_t U16x8 __attribute__((vector_size(16)));
typedef int16_t S16x8 __attribute__((vector_size(16)));

constexpr int kVectors = 256 / 8;

U16x8 SplatU(uint16_t v) { return U16x8{v, v, v, v, v, v, v, v}; }
S16x8 SplatS(int16_t v) { return S16x8{v, v, v, v, v, v, v, v}; }

struct Candidates {
  U16x8 red[kVectors];
  U16x8 green[kVectors];
  U16x8 blue[kVectors];
  U16x8 excluded[kVectors];  // all ones in the lanes of 0 and 255
};

// floor(d * d / 4) of every lane, d taken modulo 2^16; exact because d*d fits
// 16 bits for |d| <= 255. The same values as the device's squareTable.
inline U16x8 QuarterSquare(U16x8 d) { return (d * d) >> SplatU(2); }

struct Search {
  alignas(16) int16_t biased[256];  // distance ^ 0x8000, for signed comparisons
  int16_t best;
};

// Distances of all 256 lanes to the colour t; keeps them and their minimum.
inline void Distances(const Candidates& c, uint16_t r, uint16_t g, uint16_t b, Search& s) {
  const U16x8 tr = SplatU(r), tg = SplatU(g), tb = SplatU(b), bias = SplatU(0x8000);
  S16x8 best = SplatS(0x7FFF);
  for (int v = 0; v < kVectors; ++v) {
    U16x8 d = QuarterSquare(c.red[v] - tr) + QuarterSquare(c.green[v] - tg) +
              QuarterSquare(c.blue[v] - tb);
    S16x8 biased = reinterpret_cast<S16x8>((d | c.excluded[v]) ^ bias);
    std::memcpy(&s.biased[v * 8], &biased, sizeof biased);
    S16x8 less = biased < best;
    best = (biased & less) | (best & ~less);
  }
  int16_t m = best[0];
  for (int lane = 1; lane < 8; ++lane) m = best[lane] < m ? best[lane] : m;
  s.best = m;
}

// The lowest index whose distance equals the minimum.
inline int FirstAtMinimum(const Search& s) {
  const S16x8 target = SplatS(s.best);
  for (int v = 0; v < kVectors; ++v) {
    S16x8 lanes;
    std::memcpy(&lanes, &s.biased[v * 8], sizeof lanes);
    S16x8 eq = lanes == target;
    uint64_t halves[2];
    std::memcpy(halves, &eq, sizeof halves);
    if (halves[0] | halves[1]) {
      for (int lane = 0; lane < 8; ++lane) {
        if (s.biased[v * 8 + lane] == s.best) return v * 8 + lane;
      }
    }
  }
  return 0;
}

inline uint16_t Unbias(int16_t v) { return static_cast<uint16_t>(v) ^ 0x8000; }

}  // namespace

// For each pair the nearest of entries 1..254 to the average and to the capped
// sum of the two colours; ties go to the lower index, and a pair with nothing
// nearer than 40000 keeps its previous value. Brute force over all candidates
// at once, eight lanes at a time, gives the same bytes as a plain scan.
void GraphicsDevice::BuildBlendTables(const PaletteEntry* palette) {
  Candidates c;
  for (int k = 0; k < 256; ++k) {
    c.red[k / 8][k % 8] = palette[k].red;
    c.green[k / 8][k % 8] = palette[k].green;
    c.blue[k / 8][k % 8] = palette[k].blue;
    c.excluded[k / 8][k % 8] = (k == 0 || k == 255) ? 0xFFFF : 0;
  }
  Search half, add;
  for (int i = 0; i < 256; ++i) {
    const int last = i < 254 ? i : 254;
    for (int j = 0; j <= last; ++j) {
      const int sr = palette[i].red + palette[j].red;
      const int sg = palette[i].green + palette[j].green;
      const int sb = palette[i].blue + palette[j].blue;
      Distances(c, static_cast<uint16_t>(sr / 2), static_cast<uint16_t>(sg / 2),
                static_cast<uint16_t>(sb / 2), half);
      Distances(c, static_cast<uint16_t>(sr < 254 ? sr : 254),
                static_cast<uint16_t>(sg < 254 ? sg : 254),
                static_cast<uint16_t>(sb < 254 ? sb : 254), add);
      if (Unbias(half.best) < 40000) blendHalf[i][j] = static_cast<uint8_t>(FirstAtMinimum(half));
      if (Unbias(add.best) < 40000) blendAdd[i][j] = static_cast<uint8_t>(FirstAtMinimum(add));
    }
  }
  // Column 255 is never written, as the blitters have always seen it.
  for (int a = 0; a < 255; ++a) {
    for (int b = 0; b < a; ++b) {
      blendHalf[b][a] = blendHalf[a][b];
      blendAdd[b][a] = blendAdd[a][b];
    }
  }
}

int GraphicsDevice::SetPalette(const PaletteEntry* palette) {
  std::memcpy(hardwarePalette, palette, 255 * sizeof(PaletteEntry));
  ShowPaletteWrite();
  return 1;
}

int GraphicsDevice::SetPaletteRange(const PaletteEntry* palette, uint8_t first, uint8_t count) {
  // Entry 255 belongs to the system; a range reaching past 254 is cut there.
  const int end = first + count < 255 ? first + count : 255;
  for (int i = first; i < end; ++i) hardwarePalette[i] = palette[i];
  ShowPaletteWrite();
  return 1;
}

int GraphicsDevice::FadeToBlack(const PaletteEntry* palette, uint8_t first, uint8_t end,
                                uint8_t percent) {
  for (int i = first; i < end; ++i) {
    PaletteEntry& e = hardwarePalette[i];
    e.red = static_cast<uint8_t>(palette[i].red * percent / 100);
    e.green = static_cast<uint8_t>(palette[i].green * percent / 100);
    e.blue = static_cast<uint8_t>(palette[i].blue * percent / 100);
  }
  ShowPaletteWrite();
  return 1;
}

int GraphicsDevice::FadeToWhite(const PaletteEntry* palette, uint8_t first, uint8_t end,
                                uint8_t percent) {
  const int toWhite = 100 - percent;
  for (int i = first; i < end; ++i) {
    PaletteEntry& e = hardwarePalette[i];
    e.red = static_cast<uint8_t>(palette[i].red + (255 - palette[i].red) * toWhite / 100);
    e.green = static_cast<uint8_t>(palette[i].green + (255 - palette[i].green) * toWhite / 100);
    e.blue = static_cast<uint8_t>(palette[i].blue + (255 - palette[i].blue) * toWhite / 100);
  }
  ShowPaletteWrite();
  return 1;
}
