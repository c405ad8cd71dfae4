#pragma once
// A file's bytes written or read whole, for tests that set up or inspect
// files on disk.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/file_system.h"

// Creates or overwrites the file at `path` with `bytes`.
inline void PutBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The whole file through the game's own reader; a failed read fails the test.
inline std::vector<uint8_t> GetBytes(const std::string& path) {
  std::vector<uint8_t> out;
  EXPECT_TRUE(ReadWholeFile(path, out));
  return out;
}
