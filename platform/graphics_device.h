#pragma once
// The game's display: a 320x240 8-bit back buffer (640x480 with pixel doubling
// in display mode 1), a 256-entry hardware palette, off-screen pictures, the
// software blitters, the blend tables and the palette fades.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/surface.h"
#include "platform/types.h"

class GraphicsDevice {
 public:
  GraphicsDevice();
  ~GraphicsDevice();
  GraphicsDevice(const GraphicsDevice&) = delete;
  GraphicsDevice& operator=(const GraphicsDevice&) = delete;

  // Starts the display. Returns 1 in every case; a failure shows its message
  // and posts a close request. The back buffer exists afterwards in any case,
  // so drawing stays safe while the program ends.
  int Init(uint8_t displayMode);
  void Release();
  int RequestClose();
  // Doubles the picture in display mode 1, converts it through the hardware
  // palette and shows it. The back buffer keeps its contents.
  int Present();
  int DoublePixels();

  // --- pictures and palette files ---
  // `available` is the number of bytes from `record` to the end of the file
  // image. Returns the record's size, or 0 on failure with `*out` null: a
  // picture too large or empty for a surface shows its message, a record cut
  // short by the end of the file is left for the loader to report.
  int DecodeImage(SurfacePtr* out, const uint8_t* record, size_t available, uint8_t marker,
                  uint8_t colourBase);
  int DecodeImageShared(SurfacePtr* out, const uint8_t* record, size_t available, uint8_t marker,
                        uint8_t colourBase);
  // Colours outside the file or outside the 256 entries are skipped.
  int LoadPaletteFromDat(PaletteEntry* palette, const char* path, int sourceFirst,
                         int destinationFirst, int count);
  uint8_t GetKeyColour(const Surface* surface);

  // --- blitters; all draw into the back buffer's 320x240 area ---
  // A null source draws nothing and returns 1. Reads never leave the source
  // surface, whatever rectangle the caller passes.
  int Blit(Rect destination, const Surface* source, Rect sourceRect, uint8_t key, int mirror);
  int BlitBlend(Rect destination, const Surface* source, Rect sourceRect, uint8_t key, int mirror,
                int8_t table);
  int BlitAddColour(Rect destination, const Surface* source, Rect sourceRect, uint8_t key,
                    int mirror, uint8_t colour);
  int BlitShadow(Rect destination, const Surface* source, Rect sourceRect, uint8_t key, int mirror,
                 uint8_t colour);
  int BlitDistort(Rect destination, const Surface* source, Rect sourceRect, uint8_t key,
                  int mirror);
  int FillRect(Rect destination, uint8_t colour);

  // --- palette services ---
  void BuildBlendTables(const PaletteEntry* palette);
  int SetPalette(const PaletteEntry* palette);
  int SetPaletteRange(const PaletteEntry* palette, uint8_t first, uint8_t count);
  int FadeToBlack(const PaletteEntry* palette, uint8_t first, uint8_t end, uint8_t percent);
  int FadeToWhite(const PaletteEntry* palette, uint8_t first, uint8_t end, uint8_t percent);

  // --- state the game and the tests read ---
  uint8_t displayMode = 0;
  uint8_t blendHalf[256][256] = {};
  uint8_t blendAdd[256][256] = {};
  int16_t squareTable[512] = {};
  PaletteEntry hardwarePalette[256] = {};  // entry 255 stays black

  Surface* BackBuffer() { return backBuffer_.get(); }
  bool Started() const { return backBuffer_ != nullptr; }

  // What the screen shows: the last presented frame, 320x240 (640x480 in
  // mode 1) palette indices tightly packed, and the hardware palette it is
  // shown through. A hardware palette write changes the picture at once, as
  // on an 8-bit display: the frame is shown again through the new colours.
  struct Frame {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> indices;
    PaletteEntry palette[256] = {};
    uint32_t presentCount = 0;
    uint32_t paletteShowCount = 0;  // palette writes shown without a Present
  };
  const Frame& LastFrame() const { return lastFrame_; }
  // Writes the last presented frame as an RGB PNG; false on failure.
  bool WriteLastFramePng(const std::string& path) const;

 private:
  struct Span;
  bool ClipCopy(Rect destination, const Surface* source, Rect sourceRect, int mirror, int leftBound,
                Span* span) const;
  template <class Op>
  int DrawSpan(const Surface* source, const Span& span, uint8_t key, bool alwaysTestKey, Op op);
  // Shows the last frame again when a palette write changed its colours.
  void ShowPaletteWrite();

  SurfacePtr backBuffer_;
  Frame lastFrame_;
};
