#pragma once
// A replay file as one stream of 16-bit little-endian words.
#include <cstdint>
#include <cstdio>
#include <string>

class ReplayStream {
 public:
  ReplayStream() = default;
  ~ReplayStream();
  ReplayStream(const ReplayStream&) = delete;
  ReplayStream& operator=(const ReplayStream&) = delete;

  // Opens for reading, creating the file empty when missing; returns its size.
  uint32_t OpenRead(const char* path);
  // Starts a recording of `path`. The words go to a temporary file beside it
  // (named as every replacing write, see CreateTemporaryBeside), so the old file
  // stays whole until the recording ends.
  void OpenWrite(const char* path);
  // Ends the reading, or the recording: its file is put in place of the old
  // one when every word was written, else removed with the old file kept.
  void Close();
  // Ends a recording without keeping it: the old file stays as it was.
  void Discard();
  bool IsOpen() const { return handle_ != nullptr; }
  // Why the last OpenRead opened no file (the system's reason, or that it is
  // not a regular file); empty when it opened one. Its reads then end at
  // once, as an empty file's do, so only this tells the two apart.
  const std::string& OpenFailure() const { return openFailure_; }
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
  // While recording: the temporary file and the file it will replace.
  std::string tmpPath_;
  std::string targetPath_;
  // While reading: the file, for the message's line on standard error.
  std::string readPath_;
  bool readFailed_ = false;
  std::string openFailure_;
};
