#pragma once
// PNG files of palette pictures: frames for players and tests, and a reader
// that the tests use to compare frames with stored pictures.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

// Writes width x height palette indices (rows `pitch` bytes apart) as an RGB
// PNG through the palette. The file is replaced atomically; false on failure.
bool WritePalettedPng(const std::string& path, const uint8_t* indices, int width, int height,
                      int pitch, const PaletteEntry* palette);

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // width * height * 3, rows top to bottom
};

// Reads any PNG as 8-bit RGB. Files of more than 4096 pixels a side are
// refused. False when the file is missing or not a valid PNG.
bool ReadPngRgb(const std::string& path, RgbImage& out);
bool DecodePngRgb(const uint8_t* data, size_t size, RgbImage& out);
