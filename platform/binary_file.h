#pragma once
// A thin owner of one open file with little-endian reads. Reads past the end
// deliver zero bytes.
#include <cstdint>
#include <cstdio>

class BinaryFile {
 public:
  // Open flags, combined with `|`: kTruncate | kOpenAlways creates or
  // overwrites; neither opens an existing file only.
  enum Flags : int { kRead = 1, kWrite = 2, kTruncate = 0x10, kOpenAlways = 0x20 };

  BinaryFile() = default;
  BinaryFile(const char* path, int flags);
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  int Open(const char* path, int flags);
  int Close();
  int Read(void* buffer, int count);
  int32_t ReadInt32();
  uint16_t ReadUInt16();
  int IsOpen() const { return handle_ != nullptr; }
  void Reset() { handle_ = nullptr; }
  // Bytes between the current position and the end; 0 when closed. Lets
  // readers check counts before allocating.
  int64_t Remaining();

 private:
  std::FILE* handle_ = nullptr;
  bool readable_ = false;
};
