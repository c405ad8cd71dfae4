#include "platform/replay_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_system.h"
#include "platform/message_box.h"

namespace {

constexpr const char* kReadFailedText = "リプレイファイルの読み込みに失敗しました。";
constexpr const char* kReadFailedCaption = "確認";
constexpr const char* kWriteFailedText = "リプレイファイルの書き込みに失敗しました。";
constexpr const char* kWriteFailedCaption = "ReplaySave ERROR";

// Opens a regular file only (OpenRegularFile); when it opens nothing, `why`
// says why.
std::FILE* OpenRegular(const char* path, int oflags, const char* mode, std::string* why) {
  if (!path) {
    *why = "no file named";
    return nullptr;
  }
  const int fd = OpenRegularFile(path, oflags, why);
  if (fd < 0) return nullptr;
  std::FILE* f = fdopen(fd, mode);
  if (!f) {
    *why = std::strerror(errno);
    close(fd);
  }
  return f;
}

}  // namespace

ReplayStream::~ReplayStream() { Close(); }

void ReplayStream::Restart(bool writing) {
  Close();
  atEnd = 0;
  bytesLeft = 0;
  bytesTransferred = 0;
  writeFailed = false;
  readFailed_ = false;
  openFailure_.clear();
  writing_ = writing;
}

uint32_t ReplayStream::OpenRead(const char* path) {
  Restart(false);
  readPath_ = path ? path : "";
  // A missing slot file is created empty: the replay menu relies on it.
  handle_ = OpenRegular(path, O_RDONLY | O_CREAT, "rb", &openFailure_);
  if (!handle_) return 0;
  struct stat st;
  if (fstat(fileno(handle_), &st) != 0) return 0;
  uint64_t size = static_cast<uint64_t>(st.st_size);
  bytesLeft = size > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(size);
  return bytesLeft;
}

void ReplayStream::OpenWrite(const char* path) {
  Restart(true);
  if (!path) return;
  targetPath_ = ResolvePath(path);
  const int fd = targetPath_.empty() ? -1 : CreateTemporaryBeside(targetPath_, &tmpPath_);
  if (fd < 0) return;
  handle_ = fdopen(fd, "wb");
  if (!handle_) {
    close(fd);
    unlink(tmpPath_.c_str());
  }
}

void ReplayStream::Close() {
  if (!handle_) return;
  if (!writing_) {
    std::fclose(handle_);
    handle_ = nullptr;
    return;
  }
  // The words are buffered: a failure can first show up here.
  bool ok = !writeFailed && std::fflush(handle_) == 0 && !std::ferror(handle_);
  // Put in place while still open: the open temporary's lock keeps another
  // start's sweep off it. Its data is durable by then, so the close cannot
  // lose any.
  ok = ok && SyncReplacement(fileno(handle_), targetPath_);
  if (!ok) unlink(tmpPath_.c_str());
  ok = ok && PutReplacementInPlace(tmpPath_, targetPath_);
  std::fclose(handle_);
  handle_ = nullptr;
  writing_ = false;
  if (!ok) FailWrite();
}

void ReplayStream::Discard() {
  if (!handle_ || !writing_) {
    Close();
    return;
  }
  std::fclose(handle_);
  handle_ = nullptr;
  writing_ = false;
  unlink(tmpPath_.c_str());
}

void ReplayStream::FailRead() {
  // Once per playback, then the playback ends instead of repeating the box.
  atEnd = 1;
  if (readFailed_) return;
  readFailed_ = true;
  ShowMessageBox(kReadFailedText, kReadFailedCaption);
  if (!readPath_.empty()) {
    WarnAboutFile(readPath_, std::string("not played to its end (") + kReadFailedText +
                                 "); the playback ends here");
  }
}

void ReplayStream::FailWrite() {
  // Once per recording, then the recording stops instead of a box per word.
  if (writeFailed) return;
  writeFailed = true;
  ShowMessageBox(kWriteFailedText, kWriteFailedCaption);
  if (!targetPath_.empty()) {
    WarnAboutFile(targetPath_, std::string("not recorded (") + kWriteFailedText +
                                   "); the slot stays as it was");
  }
}

uint16_t ReplayStream::ReadWord() {
  if (atEnd || bytesLeft < 2) {
    atEnd = 1;
    return 0;
  }
  uint8_t b[2] = {0, 0};
  size_t got = handle_ ? std::fread(b, 1, 2, handle_) : 0;
  bytesTransferred = static_cast<uint32_t>(got);
  if (got != 2) {
    FailRead();
    return 0;
  }
  bytesLeft -= 2;
  return static_cast<uint16_t>(b[0] | b[1] << 8);
}

void ReplayStream::WriteWord(int word) {
  if (writeFailed) return;
  const uint8_t b[2] = {static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>((word >> 8) & 0xFF)};
  size_t put = handle_ && writing_ ? std::fwrite(b, 1, 2, handle_) : 0;
  bytesTransferred = static_cast<uint32_t>(put);
  if (put != 2) FailWrite();
}
