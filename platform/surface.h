#pragma once
// An 8-bit off-screen picture in system memory, the stand-in for a DirectDraw
// off-screen plain surface. The row pitch exceeds the width whenever the width
// is not a multiple of 16: callers must address row y at y * pitch.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/types.h"

enum class LockResult { Ok, Lost, Failed };

class Surface {
 public:
  static constexpr int kMaxSide = 4096;

  // Null when width or height is below 1 or above kMaxSide. Pixels start 0.
  static std::unique_ptr<Surface> Create(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Pitch() const { return pitch_; }

  // Locks `rect` (the whole surface when null). A rectangle that is empty or
  // not inside the surface fails. `bits` receives the rectangle's top-left
  // pixel, `pitch` the row pitch.
  LockResult Lock(const Rect* rect, uint8_t** bits, int* pitch);
  LockResult LockRead(const Rect* rect, const uint8_t** bits, int* pitch) const;
  void Unlock() const {}

  // Direct access for code that already checked its coordinates.
  uint8_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * pitch_; }
  const uint8_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * pitch_; }
  uint8_t* Pixels() { return pixels_.data(); }
  const uint8_t* Pixels() const { return pixels_.data(); }
  bool Contains(const Rect& rect) const;

 private:
  Surface(int width, int height);
  int width_;
  int height_;
  int pitch_;
  std::vector<uint8_t> pixels_;
};

using SurfacePtr = std::unique_ptr<Surface>;
