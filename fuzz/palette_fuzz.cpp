// Palette blocks and palette files of any length, with any ranges asked for.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 12) return 0;
  int32_t numbers[3];
  std::memcpy(numbers, data, sizeof numbers);
  // Keep the ranges near the interesting edges most of the time.
  const int sourceFirst = (numbers[0] & 0x100) ? numbers[0] : numbers[0] % 300;
  const int destinationFirst = (numbers[1] & 0x100) ? numbers[1] : numbers[1] % 300;
  const int count = (numbers[2] & 0x100) ? numbers[2] : numbers[2] % 300;
  PaletteEntry palette[256];
  const size_t fileSize = size - sizeof numbers;
  // An exact-size copy so that any read past the end is caught.
  auto* file = new uint8_t[fileSize ? fileSize : 1];
  if (fileSize) std::memcpy(file, data + sizeof numbers, fileSize);
  CopyPaletteColours(palette, file, fileSize, sourceFirst, destinationFirst, count);
  for (int i = 0; i < 256; ++i) {
    if (palette[i].flags != 0) __builtin_trap();  // only ever written with flags 0
  }
  delete[] file;
  return 0;
}
