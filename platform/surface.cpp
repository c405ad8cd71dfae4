/*
 * Holds an 8-bit picture and hands out pointers into it once the rectangle asked for is checked.
 * Create bounds the size, and Lock takes its check and address from LockRead.
 */
#include "platform/surface.h"

std::unique_ptr<Surface> Surface::Create(int width, int height) {
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) return nullptr;
  return std::unique_ptr<Surface>(new Surface(width, height));
}

// Rows are padded to 16 bytes, so any code that walks rows by width instead
// of pitch shows up at once on odd-sized pictures.
Surface::Surface(int width, int height)
    : width_(width),
      height_(height),
      pitch_((width + 15) & ~15),
      pixels_(static_cast<size_t>(pitch_) * static_cast<size_t>(height), 0) {}

// The right and bottom edges are exclusive, so they may equal the width and height.
bool Surface::Contains(const Rect& rect) const {
  return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom &&
         rect.right <= width_ && rect.bottom <= height_;
}

LockResult Surface::Lock(const Rect* rect, uint8_t** bits, int* pitch) {
  const uint8_t* read = nullptr;
  LockResult result = LockRead(rect, &read, pitch);
  *bits = result == LockResult::Ok ? const_cast<uint8_t*>(read) : nullptr;
  return result;
}

// With a width of 20 the pitch is 32, so a rectangle at left 3, top 2 starts at byte 2 * 32 + 3 =
// 67. On failure `pitch` is left unchanged.
LockResult Surface::LockRead(const Rect* rect, const uint8_t** bits, int* pitch) const {
  Rect whole{0, 0, width_, height_};
  const Rect& r = rect ? *rect : whole;
  if (!Contains(r)) {
    *bits = nullptr;
    return LockResult::Failed;
  }
  *bits = pixels_.data() + static_cast<size_t>(r.top) * pitch_ + r.left;
  if (pitch) *pitch = pitch_;
  return LockResult::Ok;
}
