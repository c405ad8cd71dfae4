/*
 * Converts between PNG data and plain RGB pixels through libpng's simplified png_image interface.
 * Writing expands palette indices to packed RGB, encodes them in memory and hands the finished
 * bytes to WriteFileAtomic. Reading runs the other way: ReadPngRgb loads the file and DecodePngRgb
 * checks and decodes it, leaving an empty picture on failure.
 */
#include "platform/png_writer.h"

#include <png.h>

#include <cstring>

#include "platform/file_system.h"

bool WritePalettedPng(const std::string& path, const uint8_t* indices, int width, int height,
                      int pitch, const PaletteEntry* palette) {
  if (!indices || !palette || width < 1 || height < 1 || pitch < width) return false;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = indices + static_cast<size_t>(y) * pitch;
    uint8_t* out = rgb.data() + static_cast<size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      // The index is used as it comes, so the palette needs an entry for each value the picture
      // holds, up to 255.
      const PaletteEntry& e = palette[row[x]];
      out[3 * x] = e.red;
      out[3 * x + 1] = e.green;
      out[3 * x + 2] = e.blue;
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  png_alloc_size_t bytes = 0;
  // First call sizes the buffer, second fills it; the file is written whole
  // afterwards so a failure never leaves a cut-off picture behind.
  if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  std::vector<uint8_t> encoded(bytes);
  if (!png_image_write_to_memory(&image, encoded.data(), &bytes, 0, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  return WriteFileAtomic(path, encoded.data(), bytes);
}

bool DecodePngRgb(const uint8_t* data, size_t size, RgbImage& out) {
  out = RgbImage{};
  if (!data || size == 0) return false;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, data, size)) return false;
  // The size is checked before the buffer is allocated: the largest picture let through takes 4096
  // * 4096 * 3 = 50331648 bytes.
  if (image.width < 1 || image.height < 1 || image.width > 4096 || image.height > 4096) {
    png_image_free(&image);
    return false;
  }
  // Set after the header is read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
  // which counts bytes from it.
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return false;
  }
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb = std::move(rgb);
  return true;
}

bool ReadPngRgb(const std::string& path, RgbImage& out) {
  std::vector<uint8_t> data;
  if (!ReadWholeFile(path, data, size_t{64} << 20)) {
    out = RgbImage{};
    return false;
  }
  return DecodePngRgb(data.data(), data.size(), out);
}
