#pragma once
// A replay file as one stream of 16-bit little-endian words.
#include <cstdint>
#include <cstdio>

class ReplayStream {
 public:
  ReplayStream() = default;
  ~ReplayStream();
  ReplayStream(const ReplayStream&) = delete;
  ReplayStream& operator=(const ReplayStream&) = delete;

  // Opens for reading, creating the file empty when missing; returns its size.
  uint32_t OpenRead(const char* path);
  void OpenWrite(const char* path);
  void Close();
  bool IsOpen() const { return handle_ != nullptr; }
  // The next word, or 0 at the end (atEnd becomes 1). A failed read shows its
  // message once and ends the playback.
  uint16_t ReadWord();
  // A failed write shows its message once and stops the recording.
  void WriteWord(int word);

  int32_t atEnd = 0;
  uint32_t bytesLeft = 0;
  uint32_t bytesTransferred = 0;
  bool writeFailed = false;

 private:
  // Closes any file and clears the counters and flags for a new one.
  void Restart(bool writing);
  void FailRead();
  void FailWrite();

  std::FILE* handle_ = nullptr;
  bool writing_ = false;
  bool readFailed_ = false;
};
