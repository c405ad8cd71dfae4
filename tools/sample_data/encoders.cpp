// Encoders of the game's file formats and a few drawing helpers for the
// synthetic pictures.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "tools/sample_data/sample_data.h"

namespace sample_data {
namespace {

// Turns pictures, palettes, sounds, key settings and pattern tables into file bytes, and supplies
// the small canvas the pictures are drawn on. Numbers wider than a byte are written low byte
// first, whatever the host order. Drawing is clipped to the picture, so shapes may overlap its
// edges. Raw records store rows bottom up, while run-length records follow memory order, top row
// first. Apart from the WAV tags nothing in the output marks a field, so the order of the writes
// is the layout.
void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Low half first: 0x12345678 becomes 78 56 34 12. Signed values cast by callers keep their two's
// complement bits.
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Overwrites four bytes that already exist; the vector is not grown, so at + 4 must not exceed its
// size.
void Patch32(Bytes& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

struct Glyph {
  char c;
  uint8_t rows[7];
};

// 5x7, bit 4 is the leftmost column.
constexpr Glyph kFont[] = {
    {' ', {0, 0, 0, 0, 0, 0, 0}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}},
    {'#', {0x0A, 0x0A, 0x1F, 0x0A, 0x1F, 0x0A, 0x0A}},
    {'%', {0x18, 0x19, 0x02, 0x04, 0x08, 0x13, 0x03}},
    {'\'', {0x0C, 0x04, 0x08, 0, 0, 0, 0}},
    {'(', {0x02, 0x04, 0x08, 0x08, 0x08, 0x04, 0x02}},
    {')', {0x08, 0x04, 0x02, 0x02, 0x02, 0x04, 0x08}},
    {'+', {0, 0x04, 0x04, 0x1F, 0x04, 0x04, 0}},
    {',', {0, 0, 0, 0, 0x0C, 0x04, 0x08}},
    {'-', {0, 0, 0, 0x1F, 0, 0, 0}},
    {'.', {0, 0, 0, 0, 0, 0x0C, 0x0C}},
    {'/', {0, 0x01, 0x02, 0x04, 0x08, 0x10, 0}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}},
    {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}},
    {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}},
    {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {':', {0, 0x0C, 0x0C, 0, 0x0C, 0x0C, 0}},
    {'<', {0x02, 0x04, 0x08, 0x10, 0x08, 0x04, 0x02}},
    {'=', {0, 0, 0x1F, 0, 0x1F, 0, 0}},
    {'>', {0x08, 0x04, 0x02, 0x01, 0x02, 0x04, 0x08}},
    {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'D', {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}},
    {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}},
    {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x11, 0x0A, 0x04, 0x04, 0x04}},
    {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'_', {0, 0, 0, 0, 0, 0, 0x1F}},
};

const Glyph* FindGlyph(char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  for (const Glyph& g : kFont) {
    if (g.c == c) return &g;
  }
  return nullptr;
}

}  // namespace

// Negative sizes become 0, giving an empty picture. The pixel count reads the clamped members, not
// the parameters, so width and height must be declared before pixels.
Picture::Picture(int w, int h, uint8_t fill)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      pixels(static_cast<size_t>(width) * height, fill) {}

uint8_t Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return pixels[static_cast<size_t>(y) * width + x];
}

void Picture::Set(int x, int y, uint8_t value) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  pixels[static_cast<size_t>(y) * width + x] = value;
}

// The rectangle is cut to the picture first, so the loops need no test per pixel: x = -2 with w =
// 5 fills columns 0..2. A zero or negative size fills nothing.
void Picture::Fill(int x, int y, int w, int h, uint8_t value) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + w, width), y1 = std::min(y + h, height);
  for (int j = y0; j < y1; ++j) {
    for (int i = x0; i < x1; ++i) pixels[static_cast<size_t>(j) * width + i] = value;
  }
}

void Picture::Frame(int x, int y, int w, int h, uint8_t value) {
  // Without this, a width of 0 would still paint columns at x and x - 1.
  if (w <= 0 || h <= 0) return;
  Fill(x, y, w, 1, value);
  Fill(x, y + h - 1, w, 1, value);
  Fill(x, y, 1, h, value);
  Fill(x + w - 1, y, 1, h, value);
}

void Picture::Disc(int cx, int cy, int radius, uint8_t value) {
  for (int j = -radius; j <= radius; ++j) {
    for (int i = -radius; i <= radius; ++i) {
      if (i * i + j * j <= radius * radius) Set(cx + i, cy + j, value);
    }
  }
}

// Steps along the longer axis, so consecutive stamps leave no gaps. Thickness 2 covers x - 1 and
// x. Equal end points give zero steps and a single stamp, without a division by zero.
void Picture::Line(int x0, int y0, int x1, int y1, int thickness, uint8_t value) {
  const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
  const int half = thickness / 2;
  for (int s = 0; s <= steps; ++s) {
    const int x = steps ? x0 + (x1 - x0) * s / steps : x0;
    const int y = steps ? y0 + (y1 - y0) * s / steps : y0;
    Fill(x - half, y - half, thickness, thickness, value);
  }
}

void Picture::Text(int x, int y, const std::string& text, uint8_t value, int scale) {
  if (scale < 1) scale = 1;
  int penX = x;
  for (char c : text) {
    const Glyph* g = FindGlyph(c);
    for (int row = 0; row < 7; ++row) {
      for (int col = 0; col < 5; ++col) {
        // Unknown characters show as a solid block so a gap is not mistaken for a space.
        const bool on = g ? ((g->rows[row] >> (4 - col)) & 1) != 0 : true;
        if (on) Fill(penX + col * scale, y + row * scale, scale, scale, value);
      }
    }
    penX += 6 * scale;
  }
}

int Picture::TextWidth(const std::string& text, int scale) {
  if (text.empty()) return 0;
  // The gap after the last letter is not counted: "ROUND" at scale 4 is 5 * 24 - 4 = 116.
  return static_cast<int>(text.size()) * 6 * scale - scale;
}

void AppendRawRecord(Bytes& out, const Picture& picture) {
  Put16(out, static_cast<uint32_t>(picture.width));
  Put16(out, static_cast<uint32_t>(picture.height));
  // Bottom row first and with no padding, so the record is 4 + width * height bytes.
  for (int y = picture.height - 1; y >= 0; --y) {
    const uint8_t* row = picture.pixels.data() + static_cast<size_t>(y) * picture.width;
    out.insert(out.end(), row, row + picture.width);
  }
}

namespace {

// The stream of a run-length record. `extra` bytes beyond the smallest stream
// go into literals of the run's colour in place of run bytes: the pixels stay
// the same, the record grows.
void AppendRunLengthStream(Bytes& out, const Picture& picture, uint8_t marker, size_t extra) {
  // In the stream a byte up to marker is a literal, and a larger one repeats the last literal byte
  // - marker more times. Marker 81 writes 200 pixels of colour 5 as 5, 255, 106: one literal, then
  // runs of 174 and 25. A marker of 0 would clamp every pixel to 0, so 1 is used.
  if (marker == 0) marker = 1;
  const size_t maxRun = 255u - marker;  // pixels one run byte gives
  auto runBytes = [&](size_t pixels) { return (pixels + maxRun - 1) / maxRun; };
  const size_t n = picture.pixels.size();
  size_t i = 0;
  while (i < n) {
    // A pixel above the marker would read back as a run byte, so it is lowered to the marker and
    // its own colour is lost.
    const uint8_t v = std::min(picture.pixels[i], marker);
    size_t end = i + 1;
    while (end < n && std::min(picture.pixels[end], marker) == v) ++end;
    out.push_back(v);  // literal: one pixel, and the run colour from here on
    size_t left = end - i - 1;
    // marker 255 allows no runs: every pixel is a literal.
    size_t literals = maxRun == 0 ? left : 0;
    if (maxRun > 0 && extra > 0 && left > 0) {
      // The growth if the whole run becomes literals. What does not fit here is carried on to
      // later runs.
      const size_t most = left - runBytes(left);
      if (extra >= most) {
        literals = left;
        extra -= most;
      } else {
        // Each literal adds one byte, less one whenever it saves a run byte.
        literals = extra;
        while (literals - (runBytes(left) - runBytes(left - literals)) < extra) ++literals;
        // Growth rises by 0 or 1 per literal, so the loop meets extra exactly. With marker 81, 199
        // pixels left and extra 25, 25 literals save a run byte and add only 24, so 26 are taken.
        extra = 0;
      }
    }
    out.insert(out.end(), literals, v);
    left -= literals;
    while (maxRun > 0 && left > 0) {
      const size_t k = std::min(left, maxRun);
      out.push_back(static_cast<uint8_t>(marker + k));
      left -= k;
    }
    i = end;
  }
}

void PutSize(Bytes& out, const Picture& picture) {
  Put16(out, static_cast<uint32_t>(picture.width));
  Put16(out, static_cast<uint32_t>(picture.height));
}

}  // namespace

void AppendRunLengthRecord(Bytes& out, const Picture& picture, uint8_t marker) {
  PutSize(out, picture);
  AppendRunLengthStream(out, picture, marker, 0);
}

size_t RunLengthStreamBytes(const Picture& picture, uint8_t marker) {
  Bytes stream;
  AppendRunLengthStream(stream, picture, marker, 0);
  return stream.size();
}

// Reaches an exact stream size by lengthening the runs. The limits are the shortest stream and one
// literal per pixel, so 200 pixels of one colour under marker 81 accept 3..200 bytes. Outside them
// it returns false and leaves out untouched.
bool AppendRunLengthRecord(Bytes& out, const Picture& picture, uint8_t marker,
                           size_t streamBytes) {
  const size_t least = RunLengthStreamBytes(picture, marker);
  if (streamBytes < least || streamBytes > picture.pixels.size()) return false;
  PutSize(out, picture);
  AppendRunLengthStream(out, picture, marker, streamBytes - least);
  return true;
}

void AppendPaletteBlock(Bytes& out, const std::vector<Colour>& colours) {
  // The count is a single byte, so colours past 255 are dropped.
  const size_t n = std::min<size_t>(colours.size(), 255);
  out.push_back(static_cast<uint8_t>(n));
  for (size_t i = 0; i < n; ++i) {
    out.push_back(colours[i].blue);
    out.push_back(colours[i].green);
    out.push_back(colours[i].red);
  }
}

Bytes RawPictureFile(const std::vector<Colour>& colours, const Picture& picture) {
  Bytes out;
  out.reserve(1 + 3 * colours.size() + 4 + picture.pixels.size());
  AppendPaletteBlock(out, colours);
  AppendRawRecord(out, picture);
  return out;
}

// Forces the list to exactly 40 entries: extra colours are cut and missing ones keep the default
// Colour, so the file is 1 + 40 * 3 = 121 bytes.
Bytes PaletteFile(const std::vector<Colour>& colours) {
  std::vector<Colour> forty(40);
  for (size_t i = 0; i < 40 && i < colours.size(); ++i) forty[i] = colours[i];
  Bytes out;
  AppendPaletteBlock(out, forty);
  return out;
}

Bytes WavFile(const WavSpec& spec) {
  const uint16_t blockAlign = static_cast<uint16_t>(spec.channels * spec.bitsPerSample / 8);
  Bytes out;
  out.reserve(spec.data.size() + 160);
  PutTag(out, "RIFF");
  Put32(out, 0);  // patched below
  PutTag(out, "WAVE");
  // 18 bytes: a full WAVEFORMATEX, which the loader reads whole.
  PutTag(out, "fmt ");
  Put32(out, 18);
  Put16(out, 1);
  Put16(out, spec.channels);
  Put32(out, spec.rate);
  Put32(out, spec.rate * blockAlign);
  Put16(out, blockAlign);
  Put16(out, spec.bitsPerSample);
  Put16(out, 0);
  PutTag(out, "data");
  Put32(out, static_cast<uint32_t>(spec.data.size()));
  out.insert(out.end(), spec.data.begin(), spec.data.end());
  // RIFF chunks start on even offsets, so odd data gets a pad byte that its size field leaves out.
  if (spec.data.size() % 2) out.push_back(0);
  // A start of 0 counts as no loop, as does a length of 0. The start goes into a cue point, the
  // length into its label.
  if (spec.loopStart != 0 && spec.loopLength != 0) {
    PutTag(out, "cue ");
    Put32(out, 4 + 24);
    Put32(out, 1);
    Put32(out, 1);  // cue point id
    Put32(out, spec.loopStart);
    PutTag(out, "data");
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, spec.loopStart);
    static const char kLabel[] = "loop";  // with its terminating zero: 5 bytes
    const uint32_t ltxtSize = 20 + sizeof(kLabel);
    PutTag(out, "LIST");
    // List type 4, sub-chunk header 8, body 20 + 5 = 25 and one pad byte make 38; the ltxt size
    // itself stays 25.
    Put32(out, 4 + 8 + ltxtSize + (ltxtSize % 2));
    PutTag(out, "adtl");
    PutTag(out, "ltxt");
    Put32(out, ltxtSize);
    Put32(out, 1);  // the cue point it labels
    Put32(out, spec.loopLength);
    PutTag(out, "rgn ");
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, 0);
    for (char ch : kLabel) out.push_back(static_cast<uint8_t>(ch));
    if (ltxtSize % 2) out.push_back(0);
  }
  // The RIFF size leaves out its own tag and size field, and is known only once all chunks are
  // written.
  Patch32(out, 4, static_cast<uint32_t>(out.size() - 8));
  return out;
}

std::vector<uint8_t> Tone(uint32_t rate, uint16_t channels, uint32_t frames, double frequency,
                          double amplitude) {
  std::vector<uint8_t> data;
  data.reserve(static_cast<size_t>(frames) * channels * 2);
  // Each end fades over a hundredth of a second, or about a quarter of a short tone so the two
  // fades do not overlap. At 22050 Hz that is 220 frames, with frame 110 at half gain. The minimum
  // of 1 protects the divisions.
  const uint32_t fade = std::max<uint32_t>(1, std::min<uint32_t>(rate / 100, frames / 4 + 1));
  const double step = 2.0 * 3.14159265358979 * frequency / rate;
  for (uint32_t i = 0; i < frames; ++i) {
    // Amplitude has to stay within 0..1, since a larger peak does not fit 16 bits.
    double gain = amplitude;
    if (i < fade) gain *= static_cast<double>(i) / fade;
    if (frames - 1 - i < fade) gain *= static_cast<double>(frames - 1 - i) / fade;
    // Phase from the integer index keeps the bytes the same on every build.
    const int16_t s = static_cast<int16_t>(std::lround(std::sin(step * i) * gain * 32767.0));
    for (uint16_t c = 0; c < channels; ++c) {
      data.push_back(static_cast<uint8_t>(s & 0xFF));
      data.push_back(static_cast<uint8_t>((s >> 8) & 0xFF));
    }
  }
  return data;
}

Bytes KeyIniBytes() {
  // Entry order up, down, left, right, A, B, C, D; device 0 = keyboard.
  static const uint8_t kPlayer1[8] = {0x15, 0x31, 0x22, 0x24, 0x10, 0x11, 0x12, 0x20};
  static const uint8_t kPlayer2[8] = {0xC8, 0xD0, 0xCB, 0xCD, 0x19, 0x91, 0x1A, 0x1B};
  // Four sets of 38 bytes and a final byte: 4 * 38 + 1 = 153. A set holds 16 bytes of device and
  // key pairs for each player, then 6 option bytes, which only the first set fills in below.
  Bytes out(153, 0);
  for (int set = 0; set < 4; ++set) {
    const size_t base = static_cast<size_t>(38 * set);
    for (int i = 0; i < 8; ++i) {
      out[base + 2 * i] = 0;
      out[base + 2 * i + 1] = kPlayer1[i];
      out[base + 16 + 2 * i] = 0;
      out[base + 16 + 2 * i + 1] = kPlayer2[i];
    }
  }
  out[32] = 0;  // 320x240
  out[33] = 2;  // computer level
  out[34] = 2;  // draw every frame + 1
  out[35] = 2;  // effect detail + 1
  out[36] = 2;  // damage level
  out[37] = 0;  // progress
  out[152] = 0;
  return out;
}

// Writes a fixed 240 bytes: 56 of 32-bit values, 8 of 16-bit ones, 16 more of 32-bit ones and 160
// of boxes. The lists are in file order, so moving a field shifts what follows it.
void AppendPatternFrame(Bytes& out, const PatternFrame& f) {
  for (int32_t v : {f.duration, f.sprite, f.width, f.height, f.anchorX, f.anchorY, f.damage,
                    f.attackFlags, f.airHitMove, f.frameFlags, f.recoveryDelay, f.chipDamage,
                    f.meterGainHit, f.meterGainGuard}) {
    Put32(out, static_cast<uint32_t>(v));
  }
  for (int16_t v : {f.hitVy, f.hitVx, f.hitSound, f.hitEffect}) {
    Put16(out, static_cast<uint16_t>(v));
  }
  for (int32_t v : {f.attackerHitstop, f.defenderHitstop, f.prorationRate, f.groundHitMove}) {
    Put32(out, static_cast<uint32_t>(v));
  }
  // The kinds are mixed: hurt boxes take slots 1, 2, 4, 5 and 6, attack boxes 3, 7, 8 and 9, so
  // this table must keep its order.
  const Box* boxes[10] = {&f.bodyBox,       &f.hurtBoxes[0],   &f.hurtBoxes[1], &f.attackBoxes[0],
                          &f.hurtBoxes[2],  &f.hurtBoxes[3],   &f.hurtBoxes[4], &f.attackBoxes[1],
                          &f.attackBoxes[2], &f.attackBoxes[3]};
  for (const Box* b : boxes) {
    Put32(out, static_cast<uint32_t>(b->left));
    Put32(out, static_cast<uint32_t>(b->top));
    Put32(out, static_cast<uint32_t>(b->right));
    Put32(out, static_cast<uint32_t>(b->bottom));
  }
}

// A count, then each entry's 16-byte header followed directly by its frames. No offsets are
// stored, so finding an entry means walking the ones before it. An entry without frames still
// writes its header.
Bytes PatternFile(const std::vector<PatternEntryData>& entries) {
  size_t frames = 0;
  for (const PatternEntryData& e : entries) frames += e.frames.size();
  Bytes out;
  out.reserve(4 + entries.size() * 16 + frames * kPatternFrameBytes);
  Put32(out, static_cast<uint32_t>(entries.size()));
  for (const PatternEntryData& e : entries) {
    Put32(out, static_cast<uint32_t>(e.index));
    Put32(out, static_cast<uint32_t>(e.level));
    Put32(out, static_cast<uint32_t>(e.cancelLevel));
    Put32(out, static_cast<uint32_t>(e.frames.size()));
    for (const PatternFrame& f : e.frames) AppendPatternFrame(out, f);
  }
  return out;
}

}  // namespace sample_data
