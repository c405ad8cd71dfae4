/*
 * Opens a regular file through a POSIX descriptor, checks it, then wraps it in a buffered stdio
 * stream that serves the reads. Open first closes whatever was held, and a failed open leaves the
 * object closed. Reads on a closed object yield 0.
 */
#include "platform/binary_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_system.h"

BinaryFile::BinaryFile(const char* path, int flags) {
  Reset();
  Open(path, flags);
}

BinaryFile::~BinaryFile() { Close(); }

int BinaryFile::Open(const char* path, int flags) {
  Close();
  if (!path) return 0;
  const bool read = (flags & kRead) != 0;
  const bool write = (flags & kWrite) != 0;
  int oflags = O_CLOEXEC | O_NONBLOCK;  // a FIFO must not block the open
  if (read && write) oflags |= O_RDWR;
  else if (write) oflags |= O_WRONLY;
  else oflags |= O_RDONLY;
  if (flags & kTruncate) oflags |= O_TRUNC;
  if (flags & kOpenAlways) oflags |= O_CREAT;  // with Truncate: create or overwrite

  const std::string resolved = ResolvePath(path);
  int fd = open(resolved.c_str(), oflags, 0666);
  if (fd < 0) return 0;
  struct stat st;
  // A directory can be opened read-only and a FIFO has no fixed length, so only regular files
  // pass.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return 0;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  const char* mode = read && write ? "r+b" : write ? "wb" : "rb";
  // On success the stream owns the descriptor and fclose closes both; until then each failure path
  // must close fd itself. fdopen with "wb" does not truncate, so only kTruncate empties the file.
  handle_ = fdopen(fd, mode);
  if (!handle_) {
    close(fd);
    return 0;
  }
  readable_ = read;
  return 1;
}

int BinaryFile::Close() {
  if (handle_) std::fclose(handle_);
  handle_ = nullptr;
  readable_ = false;
  return 1;
}

int BinaryFile::Read(void* buffer, int count) {
  if (!handle_ || !readable_ || !buffer || count <= 0) return 0;
  return static_cast<int>(std::fread(buffer, 1, static_cast<size_t>(count), handle_));
}

int32_t BinaryFile::ReadInt32() {
  uint8_t b[4] = {0, 0, 0, 0};  // bytes not read stay zero
  Read(b, 4);
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 |
                              static_cast<uint32_t>(b[3]) << 24);
}

uint16_t BinaryFile::ReadUInt16() {
  uint8_t b[2] = {0, 0};
  Read(b, 2);
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

int64_t BinaryFile::Remaining() {
  if (!handle_) return 0;
  // ftell gives the reader's position; the descriptor's own offset may be further on because stdio
  // reads ahead.
  long pos = std::ftell(handle_);
  struct stat st;
  if (pos < 0 || fstat(fileno(handle_), &st) != 0) return 0;
  return st.st_size > pos ? static_cast<int64_t>(st.st_size) - pos : 0;
}
