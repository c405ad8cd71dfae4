#include "platform/settings.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/binary_file.h"
#include "platform/file_system.h"

namespace {

// key.ini is only used when it can be opened for reading and writing: a
// locked or read-only file counts as missing. Returns -1 then.
int OpenSettings(off_t& size) {
  int fd = open(ResolvePath(kSettingsFile).c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  size = st.st_size;
  return fd;
}

std::string RecordPath(const char* dir) {
  std::string d = dir ? dir : "";
  return "system\\" + d + "\\" + d + ".rec";
}

constexpr int kRecordBytes = 36;

}  // namespace

uint8_t ReadSettingByte(int index) {
  const unsigned at = static_cast<unsigned>(index) & 0xFF;
  off_t size = 0;
  int fd = OpenSettings(size);
  if (fd < 0) return 0;
  uint8_t value = 0;
  if (size >= kSettingsMinSize && static_cast<off_t>(at) < size) {
    ssize_t n;
    do {
      n = pread(fd, &value, 1, static_cast<off_t>(at));
    } while (n < 0 && errno == EINTR);
    if (n != 1) value = 0;
  }
  close(fd);
  return value;
}

namespace {

// A key.ini that stands there but cannot be written loses every change; that
// is said once, not once a byte, until a change is kept again.
bool droppingSaid = false;

int DropSettingsChange() {
  if (!droppingSaid) {
    droppingSaid = true;
    WarnAboutFile(kSettingsFile, "cannot be written; settings changes are kept for this run only");
  }
  return 0;
}

int KeptSettingsChange() {
  droppingSaid = false;
  return 1;
}

}  // namespace

int WriteSettingByte(int index, uint8_t value) {
  const unsigned at = static_cast<unsigned>(index) & 0xFF;
  off_t size = 0;
  int fd = OpenSettings(size);
  if (fd < 0) return PathIsAbsent(kSettingsFile) ? 0 : DropSettingsChange();
  close(fd);
  if (size < kSettingsMinSize) return 0;
  std::vector<uint8_t> bytes;
  // The file is a few hundred bytes; anything huge is not ours to rewrite.
  if (!ReadWholeFile(kSettingsFile, bytes, size_t{1} << 20)) return DropSettingsChange();
  if (bytes.size() < static_cast<size_t>(kSettingsMinSize) || at >= bytes.size()) return 0;
  bytes[at] = value;
  // Replaced whole through a temporary, so a failed write keeps the old file.
  return WriteFileAtomic(kSettingsFile, bytes.data(), bytes.size()) ? KeptSettingsChange()
                                                                    : DropSettingsChange();
}

void ReportUnusableSettings() {
  off_t size = 0;
  const int fd = OpenSettings(size);
  if (fd >= 0) {
    close(fd);
    return;
  }
  if (PathIsAbsent(kSettingsFile)) return;  // no settings to keep: nothing to say
  // Named here, its changes later go without another line.
  droppingSaid = true;
  std::vector<uint8_t> bytes;
  if (ReadWholeFile(kSettingsFile, bytes, size_t{1} << 20)) {
    // Read-only: its settings bytes count as missing, key set 0 still loads.
    WarnAboutFile(kSettingsFile,
                  "cannot be written; the game runs on the default settings with the file's "
                  "first key set, and settings changes are kept for this run only");
  } else {
    WarnAboutFile(kSettingsFile,
                  "cannot be read; the game runs on its built-in keys and default settings, "
                  "and settings changes are kept for this run only");
  }
}

void CharacterRecord::Save(const char* dir) const {
  const int32_t values[9] = {timesPlayed,  versusWins,   versusLosses, bestScoreLow,
                             bestScoreHigh, unusedCounter, bestMaxCombo, bestMaxComboDamage, 0};
  uint8_t bytes[kRecordBytes];
  for (int i = 0; i < 9; ++i) {
    uint32_t v = static_cast<uint32_t>(values[i]);
    for (int b = 0; b < 4; ++b) bytes[i * 4 + b] = static_cast<uint8_t>(v >> (8 * b));
  }
  const std::string path = RecordPath(dir);
  if (WriteFileAtomic(path, bytes, sizeof bytes)) return;
  // A missing folder is skipped silently; one that stands there but takes no
  // file loses what was counted, and that is said.
  const size_t slash = path.find_last_of('\\');
  if (PathIsAbsent(path.substr(0, slash))) return;
  WarnAboutFileOnce(path, "cannot be written; the record stays as it was and this run's counts "
                          "are lost");
}

bool CharacterRecord::Load(const char* dir) {
  *this = CharacterRecord{};
  const std::string path = RecordPath(dir);
  BinaryFile file(path.c_str(), BinaryFile::kRead);
  if (!file.IsOpen()) {
    if (PathIsAbsent(path)) return true;
    WarnAboutFileOnce(path, "cannot be read; the record is left as it is and counts nothing");
    return false;
  }
  uint8_t bytes[kRecordBytes] = {};
  int got = 0;
  while (got < kRecordBytes) {
    int n = file.Read(bytes + got, kRecordBytes - got);
    if (n <= 0) break;
    got += n;
  }
  int32_t* fields[8] = {&timesPlayed,   &versusWins,    &versusLosses, &bestScoreLow,
                        &bestScoreHigh, &unusedCounter, &bestMaxCombo, &bestMaxComboDamage};
  for (int i = 0; i < 8 && (i + 1) * 4 <= got; ++i) {
    const uint8_t* p = bytes + i * 4;
    *fields[i] = static_cast<int32_t>(static_cast<uint32_t>(p[0]) |
                                      static_cast<uint32_t>(p[1]) << 8 |
                                      static_cast<uint32_t>(p[2]) << 16 |
                                      static_cast<uint32_t>(p[3]) << 24);
  }
  return true;
}

void CharacterRecord::CountOne(int32_t& counter) {
  if (counter < INT32_MAX) ++counter;
}
