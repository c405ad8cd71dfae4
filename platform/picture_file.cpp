#include "platform/picture_file.h"

#include <algorithm>
#include <string>

#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/message_box.h"

size_t FirstRecordOffset(const uint8_t* image, size_t size) {
  if (!image || size == 0) return 1;
  return 1 + 3 * static_cast<size_t>(image[0]);
}

int DecodePictureFile(GraphicsDevice& device, const uint8_t* image, size_t size, int count,
                      uint8_t marker, uint8_t colourBase, bool shared, SurfacePtr* out,
                      const char* path) {
  if (count <= 0 || !out) return 0;
  for (int i = 0; i < count; ++i) out[i].reset();
  size_t offset = FirstRecordOffset(image, size);
  for (int i = 0; i < count; ++i) {
    const uint8_t* record = offset < size ? image + offset : nullptr;
    const size_t available = offset < size ? size - offset : 0;
    const int used = shared
                         ? device.DecodeImageShared(&out[i], record, available, marker, colourBase)
                         : device.DecodeImage(&out[i], record, available, marker, colourBase);
    if (used <= 0) {
      // Retrying at the same offset would fail the same way for every later
      // picture, so one message and the rest of the file is left alone.
      ShowMessageBox(std::to_string(i).c_str(), "");
      if (path != nullptr) {
        WarnAboutFileOnce(path, "picture " + std::to_string(i) + " of " +
                                    std::to_string(count) +
                                    " cannot be decoded; it and the later ones are not shown");
      }
      return i;
    }
    offset += static_cast<size_t>(used);
  }
  return count;
}

void CopyPaletteColours(PaletteEntry* palette, const uint8_t* image, size_t size, int sourceFirst,
                        int destinationFirst, int count) {
  if (!palette || !image || size < 4 || count <= 0) return;
  // Work out the range of i up front so that huge or negative numbers never
  // loop long nor index outside either array.
  const int64_t coloursInFile = static_cast<int64_t>((size - 1) / 3);
  const int64_t src = sourceFirst;
  const int64_t dst = destinationFirst;
  const int64_t lo = std::max<int64_t>({0, -src, -dst});
  const int64_t hi = std::min<int64_t>({count, coloursInFile - src, 256 - dst});
  for (int64_t i = lo; i < hi; ++i) {
    const size_t c = 1 + 3 * static_cast<size_t>(src + i);
    PaletteEntry& e = palette[dst + i];
    e.red = image[c + 2];
    e.green = image[c + 1];
    e.blue = image[c];
    e.flags = 0;
  }
}
