#pragma once
// Small value types shared by every layer.
#include <cstdint>

// Right and bottom are exclusive.
struct Rect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const Rect&) const = default;
};

inline Rect MakeRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  return Rect{x, y, x + width, y + height};
}

struct PaletteEntry {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t flags = 0;
  bool operator==(const PaletteEntry&) const = default;
};

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
