/*
 * Keeps an 8-bit back buffer and a copy of the last frame shown, and turns picture records into
 * surfaces. Init creates the buffer; Present doubles it in mode 1, copies it with the hardware
 * palette into lastFrame_ and hands it to the window if there is one. A palette change between
 * frames goes through ShowPaletteWrite, which shows that copy again. The two image decoders differ
 * only in the colour table they build and leave the parsing to DecodeRecord. Before Init and after
 * Release, Present and DoublePixels do nothing and return 1.
 */
#include "platform/graphics_device.h"

#include <cstring>

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/picture_file.h"
#include "platform/png_writer.h"
#include "platform/system.h"

GraphicsDevice::GraphicsDevice() {
  // Quarter squares of -256..255. The largest, 65536 / 4 = 16384 at i = 0, still fits int16_t.
  for (int i = 0; i < 512; ++i) squareTable[i] = static_cast<int16_t>((i - 256) * (i - 256) / 4);
}

GraphicsDevice::~GraphicsDevice() { Release(); }

int GraphicsDevice::Init(uint8_t mode) {
  displayMode = mode;
  // Any mode other than 1 gives the plain 320x240 buffer.
  const bool doubled = displayMode == 1;
  // Without a window a real (non-headless) run has no display to show the
  // frames on: the display mode counts as failed.
  if (!platform::Headless() && !platform::HasWindow()) {
    ShowMessageBox(doubled ? "640*480の解像度の設定に失敗" : "320*240の解像度の設定に失敗",
                   "ERROR");
    RequestClose();
  }
  backBuffer_ = Surface::Create(doubled ? 640 : 320, doubled ? 480 : 240);
  for (PaletteEntry& e : hardwarePalette) e = PaletteEntry{};
  return 1;
}

void GraphicsDevice::Release() { backBuffer_.reset(); }

int GraphicsDevice::RequestClose() {
  platform::RequestClose();
  return 1;
}

// Enlarges in place: the 320x240 picture in the top left corner spreads over the whole buffer,
// pixel (319, 239) filling columns 638 and 639 of rows 478 and 479. Returns 0 only for a lost
// surface.
int GraphicsDevice::DoublePixels() {
  if (!backBuffer_) return 1;
  Rect all{0, 0, 640, 480};
  uint8_t* bits = nullptr;
  int pitch = 0;
  LockResult lock = backBuffer_->Lock(&all, &bits, &pitch);
  if (lock != LockResult::Ok) return lock == LockResult::Lost ? 0 : 1;
  // Last row and last column first, so every pixel is read before a write
  // reaches it.
  for (int y = kScreenHeight - 1; y >= 0; --y) {
    const uint8_t* src = bits + static_cast<size_t>(y) * pitch;
    uint8_t* top = bits + static_cast<size_t>(2 * y) * pitch;
    uint8_t* bottom = top + pitch;
    for (int x = kScreenWidth - 1; x >= 0; --x) {
      uint8_t p = src[x];
      top[2 * x] = p;
      top[2 * x + 1] = p;
      bottom[2 * x] = p;
      bottom[2 * x + 1] = p;
    }
  }
  backBuffer_->Unlock();
  return 1;
}

int GraphicsDevice::Present() {
  if (!backBuffer_) return 1;
  if (displayMode == 1) DoublePixels();
  const int w = backBuffer_->Width();
  const int h = backBuffer_->Height();
  lastFrame_.width = w;
  lastFrame_.height = h;
  lastFrame_.indices.resize(static_cast<size_t>(w) * h);  // allocates only on the first frame
  // Row by row, because the buffer's pitch may exceed its width while the copy has no padding.
  for (int y = 0; y < h; ++y) {
    std::memcpy(lastFrame_.indices.data() + static_cast<size_t>(y) * w, backBuffer_->Row(y), w);
  }
  std::memcpy(lastFrame_.palette, hardwarePalette, sizeof hardwarePalette);
  ++lastFrame_.presentCount;
  if (platform::HasWindow()) {
    platform::ShowFrame(backBuffer_->Pixels(), backBuffer_->Pitch(), w, h, hardwarePalette);
  }
  return 1;
}

void GraphicsDevice::ShowPaletteWrite() {
  // Before the first Present nothing is on the screen; an unchanged palette
  // changes nothing there.
  if (lastFrame_.indices.empty() ||
      std::memcmp(lastFrame_.palette, hardwarePalette, sizeof hardwarePalette) == 0) {
    return;
  }
  std::memcpy(lastFrame_.palette, hardwarePalette, sizeof hardwarePalette);
  ++lastFrame_.paletteShowCount;
  if (platform::HasWindow()) {
    // Shows the copy, not the back buffer, which may already hold part of the next frame. Its rows
    // are packed, so the width doubles as the pitch.
    platform::ShowFrame(lastFrame_.indices.data(), lastFrame_.width, lastFrame_.width,
                        lastFrame_.height, hardwarePalette);
  }
}

bool GraphicsDevice::WriteLastFramePng(const std::string& path) const {
  if (lastFrame_.indices.empty()) return false;
  return WritePalettedPng(path, lastFrame_.indices.data(), lastFrame_.width, lastFrame_.height,
                          lastFrame_.width, lastFrame_.palette);
}

// --- pictures ---

namespace {

// A record is width and height as 16-bit little-endian numbers, then pixels. Stored values pass
// through `colour` on the way to the surface. Returns the bytes used, header included, so a caller
// can find what follows.
int DecodeRecord(SurfacePtr* out, const uint8_t* record, size_t available, uint8_t marker,
                 const uint8_t (&colour)[256]) {
  if (!out) return 0;
  // Cleared first and set only at the end, so a failure part way leaves it null.
  out->reset();
  if (!record || available < 4) return 0;
  const int width = record[0] | (record[1] << 8);
  const int height = record[2] | (record[3] << 8);
  SurfacePtr surface = Surface::Create(width, height);
  if (!surface) {
    ShowMessageBox("オフスクリーンサーフェイスの生成に失敗", "");
    return 0;
  }
  uint8_t* bits = nullptr;
  int pitch = 0;
  if (surface->Lock(nullptr, &bits, &pitch) != LockResult::Ok) return 0;
  size_t position = 4;
  if (marker == 0) {
    // Raw rows, stored bottom row first.
    const size_t pixels = static_cast<size_t>(width) * height;
    // Cannot underflow: at least 4 bytes were checked above.
    if (available - 4 < pixels) return 0;
    for (int i = 0; i < height; ++i) {
      const uint8_t* src = record + 4 + static_cast<size_t>(i) * width;
      uint8_t* dst = bits + static_cast<size_t>(height - 1 - i) * pitch;
      for (int j = 0; j < width; ++j) dst[j] = colour[src[j]];
    }
    position += pixels;
  } else {
    // Runs carry on across row ends; a run before any literal paints index 0.
    uint8_t run = 0;
    uint8_t previous = 0;
    for (int y = 0; y < height; ++y) {
      uint8_t* dst = bits + static_cast<size_t>(y) * pitch;
      for (int x = 0; x < width; ++x) {
        if (run > 0) {
          --run;
        } else {
          if (position >= available) return 0;
          const uint8_t v = record[position++];
          if (v > marker) {
            // The current pixel counts as the run's first. With marker 200, byte 203 leaves run =
            // 2, so three pixels repeat the previous colour; byte 200 itself is still a literal.
            run = static_cast<uint8_t>(v - marker - 1);
          } else {
            previous = colour[v];
          }
        }
        dst[x] = previous;
      }
    }
  }
  surface->Unlock();
  *out = std::move(surface);
  return static_cast<int>(position);
}

}  // namespace

int GraphicsDevice::DecodeImage(SurfacePtr* out, const uint8_t* record, size_t available,
                                uint8_t marker, uint8_t colourBase) {
  uint8_t colour[256];
  // The sum wraps at 256: value 200 with base 100 becomes 44.
  for (int v = 0; v < 256; ++v) colour[v] = static_cast<uint8_t>(v + colourBase);
  return DecodeRecord(out, record, available, marker, colour);
}

int GraphicsDevice::DecodeImageShared(SurfacePtr* out, const uint8_t* record, size_t available,
                                      uint8_t marker, uint8_t colourBase) {
  // The character's own colours sit below 40; the shared ones move to 175 on.
  uint8_t colour[256];
  for (int v = 0; v < 256; ++v) {
    // 40 becomes 175 and 120 becomes 255; from 121 on the cast wraps round to 0.
    colour[v] = static_cast<uint8_t>(v < 40 ? colourBase + v : v + 135);
  }
  return DecodeRecord(out, record, available, marker, colour);
}

// A result of 1 means the file was read, even if colours were skipped.
int GraphicsDevice::LoadPaletteFromDat(PaletteEntry* palette, const char* path, int sourceFirst,
                                       int destinationFirst, int count) {
  std::vector<uint8_t> image;
  if (!path || !ReadWholeFile(path, image)) return 0;
  CopyPaletteColours(palette, image.data(), image.size(), sourceFirst, destinationFirst, count);
  return 1;
}

// Takes the top left pixel as the key. A null surface or a failed lock also gives 0, which callers
// cannot tell from a real key of 0.
uint8_t GraphicsDevice::GetKeyColour(const Surface* surface) {
  if (!surface) return 0;
  const uint8_t* bits = nullptr;
  int pitch = 0;
  if (surface->LockRead(nullptr, &bits, &pitch) != LockResult::Ok) return 0;
  const uint8_t key = bits[0];
  surface->Unlock();
  return key;
}
