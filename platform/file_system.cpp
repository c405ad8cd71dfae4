#include "platform/file_system.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

bool SameIgnoringCase(const std::string& a, const char* b) {
  size_t n = std::strlen(b);
  if (a.size() != n) return false;
  for (size_t i = 0; i < n; ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// The entry of `dir` whose name equals `name` ignoring ASCII case; the first
// in byte order when several do, so the choice does not depend on the
// order the file system lists them in.
bool FindIgnoringCase(const std::string& dir, const std::string& name, std::string& found) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return false;
  bool any = false;
  while (dirent* e = readdir(d)) {
    if (!SameIgnoringCase(name, e->d_name)) continue;
    if (!any || std::strcmp(e->d_name, found.c_str()) < 0) found = e->d_name;
    any = true;
  }
  closedir(d);
  return any;
}

std::string Join(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  std::string out;
  size_t pos = 0;
  if (!p.empty() && p[0] == '/') {
    out.push_back('/');
    pos = 1;
  }
  bool resolving = true;
  while (pos <= p.size()) {
    size_t slash = p.find('/', pos);
    if (slash == std::string::npos) slash = p.size();
    std::string part = p.substr(pos, slash - pos);
    pos = slash + 1;
    if (part.empty()) continue;  // doubled or trailing separators
    if (resolving && part != "." && part != "..") {
      std::string exact = Join(out, part);
      std::string found;
      if (!Exists(exact)) {
        if (FindIgnoringCase(out, part, found)) {
          part = found;
        } else {
          resolving = false;  // nothing below a missing folder can match
        }
      }
    }
    out = Join(out, part);
  }
  if (out.empty()) out = p.empty() ? std::string() : ".";
  return out;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(ResolvePath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PathIsAbsent(const std::string& path) {
  struct stat st;
  if (lstat(ResolvePath(path).c_str(), &st) == 0) return false;
  return errno == ENOENT || errno == ENOTDIR;
}

bool FolderOfPathIsUnreachable(const std::string& path) {
  // lstat needs no right on the file itself: a failure other than "not
  // there" comes from the folders above it.
  struct stat st;
  if (lstat(ResolvePath(path).c_str(), &st) == 0) return false;
  return errno != ENOENT && errno != ENOTDIR;
}

namespace {
std::vector<std::string>& SaidFileWarnings() {
  static std::vector<std::string> said;
  return said;
}
}  // namespace

void WarnAboutFile(const std::string& path, const std::string& what) {
  std::string shown = path;
  std::replace(shown.begin(), shown.end(), '\\', '/');
  std::fprintf(stderr, "%s: warning: %s\n", shown.c_str(), what.c_str());
}

void WarnAboutFileOnce(const std::string& path, const std::string& what) {
  std::string key = path;
  std::replace(key.begin(), key.end(), '\\', '/');
  key += '\n';
  key += what;
  std::vector<std::string>& said = SaidFileWarnings();
  if (std::find(said.begin(), said.end(), key) != said.end()) return;
  said.push_back(key);
  WarnAboutFile(path, what);
}

void ForgetFileWarnings() { SaidFileWarnings().clear(); }

int OpenRegularFile(const std::string& path, int flags, std::string* why, int mode) {
  const int fd = open(ResolvePath(path).c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  if (fd < 0) {
    if (why) *why = std::strerror(errno);
    return -1;
  }
  struct stat st;
  const bool measured = fstat(fd, &st) == 0;
  if (!measured || !S_ISREG(st.st_mode)) {
    // A folder opens for reading; it is named as the system names it when
    // an open for writing meets one.
    if (why) {
      *why = !measured ? std::strerror(errno)
                       : S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    }
    close(fd);
    return -1;
  }
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes,
                   std::string* why) {
  out.clear();
  const int fd = OpenRegularFile(path, O_RDONLY, why);
  if (fd < 0) return false;
  struct stat st;
  const bool measured = fstat(fd, &st) == 0;
  if (!measured || static_cast<uint64_t>(st.st_size) > maxBytes) {
    if (why) {
      *why = measured ? "larger than " + std::to_string(maxBytes) + " bytes" : std::strerror(errno);
    }
    close(fd);
    return false;
  }
  out.resize(static_cast<size_t>(st.st_size));
  size_t got = 0;
  while (got < out.size()) {
    ssize_t n = read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (why) *why = std::strerror(errno);
      close(fd);
      out.clear();
      return false;
    }
    if (n == 0) break;  // the file shrank meanwhile: keep what is there
    got += static_cast<size_t>(n);
  }
  bool ok = true;
  if (got < out.size()) {
    out.resize(got);
  } else {
    // The file may have grown since fstat; take the rest up to the limit.
    uint8_t chunk[4096];
    for (;;) {
      ssize_t n = read(fd, chunk, sizeof chunk);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        if (why) *why = std::strerror(errno);
        ok = false;
        break;
      }
      if (n == 0) break;
      if (out.size() + static_cast<size_t>(n) > maxBytes) {
        if (why) *why = "larger than " + std::to_string(maxBytes) + " bytes";
        ok = false;
        break;
      }
      out.insert(out.end(), chunk, chunk + n);
    }
  }
  close(fd);
  if (!ok) out.clear();
  return ok;
}

namespace {
constexpr char kTemporaryMark[] = ".tmp";
constexpr size_t kTemporaryMarkLength = sizeof kTemporaryMark - 1;
constexpr size_t kTemporaryRandomLength = 6;  // what mkostemp fills in
}  // namespace

namespace {

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A lock a file system cannot take at all (no lock support) is no sign of
// another writer: the write goes on without one.
bool LockUnsupported(int error) { return error != EWOULDBLOCK && error != EINTR; }

}  // namespace

int CreateTemporaryBeside(const std::string& target, std::string* temporary) {
  if (target.empty() || target.back() == '/') return -1;
  const size_t slash = target.find_last_of('/');
  const size_t baseStart = slash == std::string::npos ? 0 : slash + 1;
  std::string pattern = target.substr(0, baseStart);
  pattern += '.';
  pattern.append(target, baseStart);
  pattern += kTemporaryMark;
  pattern.append(kTemporaryRandomLength, 'X');
  // A sweep may take a new temporary in the moment before its writer locks
  // it; the writer then makes another. Each try has a fresh random name, so
  // a second loss is as unlikely as the first.
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string tmp = pattern;
    const int fd = mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (LockUnsupported(errno)) {
        if (temporary) *temporary = tmp;
        return fd;
      }
      close(fd);  // the sweep that holds it removes it
      continue;
    }
    struct stat mine;
    struct stat there;
    if (fstat(fd, &mine) == 0 && lstat(tmp.c_str(), &there) == 0 && SameFile(mine, there)) {
      if (temporary) *temporary = tmp;
      return fd;
    }
    close(fd);  // a sweep removed it before the lock
  }
  return -1;
}

bool IsTemporaryName(const std::string& name) {
  const size_t suffix = kTemporaryMarkLength + kTemporaryRandomLength;
  // A dot, at least one character of the target's name, the suffix.
  if (name.size() < 2 + suffix || name[0] != '.') return false;
  const size_t mark = name.size() - suffix;
  if (name.compare(mark, kTemporaryMarkLength, kTemporaryMark) != 0) return false;
  for (size_t i = mark + kTemporaryMarkLength; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!alnum) return false;
  }
  return true;
}

namespace {

// Removes the temporary at `path` (`seen`: its lstat) unless a running
// write holds its lock. Never waits: a held lock, or one that cannot be
// taken at all, keeps the file.
bool RemoveUnlessHeld(const std::string& path, const struct stat& seen) {
  // O_NONBLOCK: a FIFO put there meanwhile cannot hang the open.
  const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  bool removed = false;
  struct stat st;
  struct stat now;
  if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && SameFile(st, seen) &&
      flock(fd, LOCK_EX | LOCK_NB) == 0 && lstat(path.c_str(), &now) == 0 && SameFile(st, now)) {
    removed = unlink(path.c_str()) == 0;
  }
  close(fd);
  return removed;
}

}  // namespace

int RemoveStaleTemporariesOf(const std::string& folder, const std::vector<std::string>& targets) {
  const std::string dir = ResolvePath(folder);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return 0;
  int removed = 0;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (!IsTemporaryName(name)) continue;
    const std::string target =
        name.substr(1, name.size() - 1 - kTemporaryMarkLength - kTemporaryRandomLength);
    const bool ours = std::any_of(targets.begin(), targets.end(), [&](const std::string& t) {
      return SameIgnoringCase(target, t.c_str());
    });
    if (!ours) continue;
    const std::string path = Join(dir, name);
    struct stat st;
    // Only files: a link or a folder of that name is nobody's temporary.
    if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (RemoveUnlessHeld(path, st)) ++removed;
  }
  closedir(d);
  return removed;
}

std::vector<std::string> SubfolderNames(const std::string& folder) {
  std::vector<std::string> names;
  const std::string dir = ResolvePath(folder);
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());
  if (!d) return names;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st;
    // Folders reached through a link count: data folders are often linked.
    if (stat(Join(dir, name).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

bool SyncReplacement(int fd, const std::string& target) {
  // mkstemp makes the file 0600; keep the permissions of the file it replaces,
  // or give a new one the usual ones, but always let its owner read and
  // write it: a file that came out unreadable would be lost to the game.
  struct stat st;
  mode_t mode;
  if (stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = umask(0);
    umask(mask);
    mode = 0666 & ~mask;
  }
  return fchmod(fd, mode | S_IRUSR | S_IWUSR) == 0 && fsync(fd) == 0;
}

bool PutReplacementInPlace(const std::string& tmp, const std::string& target) {
  if (rename(tmp.c_str(), target.c_str()) != 0) {
    const int error = errno;  // the rename's reason, for the caller
    unlink(tmp.c_str());
    errno = error;
    return false;
  }
  size_t slash = target.find_last_of('/');
  std::string dir = slash == std::string::npos ? std::string(".") : target.substr(0, slash + 1);
  int dfd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    fsync(dfd);  // makes the rename itself durable; failure changes nothing
    close(dfd);
  }
  return true;
}

bool WriteFileAtomic(const std::string& path, const uint8_t* data, size_t size,
                     std::string* why) {
  const auto fail = [why](int error) {
    if (why) *why = std::strerror(error);
    return false;
  };
  const std::string target = ResolvePath(path);
  if (target.empty()) return fail(ENOENT);
  std::string tmp;
  int fd = CreateTemporaryBeside(target, &tmp);
  if (fd < 0) return fail(errno);

  int error = 0;
  size_t done = 0;
  while (error == 0 && done < size) {
    ssize_t n = write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    else if (n == 0) error = EIO;
    else done += static_cast<size_t>(n);
  }
  // Put in place before the close: until then the lock keeps the sweep of
  // another start off the temporary.
  if (error == 0 && !SyncReplacement(fd, target)) error = errno;
  if (error != 0) unlink(tmp.c_str());
  if (error == 0 && !PutReplacementInPlace(tmp, target)) error = errno;
  close(fd);  // the data is already durable: nothing left to fail
  return error == 0 || fail(error);
}

bool MakeDirectories(const std::string& path) {
  std::string resolved = ResolvePath(path);
  if (resolved.empty()) return false;
  for (size_t pos = 1; pos <= resolved.size(); ++pos) {
    if (pos != resolved.size() && resolved[pos] != '/') continue;
    std::string prefix = resolved.substr(0, pos);
    if (mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) return false;
  }
  struct stat st;
  return stat(resolved.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
