/*
 * Takes pattern files apart, reshapes them and puts them together, in memory or for a whole
 * folder. A file is read as an entry count, then entries of a 16-byte header, whose last word
 * holds the frame count in its low byte, followed by that many 240-byte frames.
 * ReshapePatternBytes walks the entries and asks KeptFrames which frames stay, with one generator
 * per file drawing in entry order. The folder function applies this to the files it has gathered
 * and writes them back.
 */
#include "tests/support/reshape_patterns.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/file_system.h"

namespace test_data {
namespace {

constexpr size_t kFrameBytes = 240;
constexpr size_t kEntryHeader = 16;
// The count has to fit the low byte of its word; 256 would be stored as 0.
constexpr size_t kMaxFrames = 255;

// Little-endian, put together byte by byte, so neither the host's byte order nor alignment
// matters: 2C 01 00 00 reads as 300.
int32_t ReadInt(const uint8_t* p) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<int32_t>(v);
}

void WriteInt(uint8_t* p, int32_t value) {
  const auto v = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// A small seeded generator (splitmix64) keyed by the shape's seed and the
// file's lower-cased path.
class EntryRandom {
 public:
  EntryRandom(uint32_t seed, const std::string& path) {
    uint64_t h = 1469598103934665603ull;
    // The colon keeps seed and path apart: seed 1 with path "2a" and seed 12 with path "a" give
    // different keys.
    const std::string key = std::to_string(seed) + ":" + path;
    for (char c : key) {
      h ^= static_cast<uint8_t>(std::tolower(static_cast<unsigned char>(c)));
      h *= 1099511628211ull;
    }
    state_ = h;
  }
  // Uniform in 1..n (n >= 1).
  size_t OneTo(size_t n) {
    // A plain remainder would slightly favour low results, so values from the limit up are drawn
    // again. For n = 4 the limit is UINT64_MAX - 3, a multiple of 4, below which the four
    // remainders are equally frequent.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % n;
    uint64_t r;
    do {
      r = Next();
    } while (r >= limit);
    return 1 + static_cast<size_t>(r % n);
  }

 private:
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  uint64_t state_;
};

// The frame indices (into the entry's n frames) the shape keeps, in order.
std::vector<size_t> KeptFrames(size_t n, const Reshape& shape, EntryRandom& rng) {
  std::vector<size_t> kept;
  size_t count = n;
  switch (shape.mode) {
    case ReshapeMode::OneTickFrames:
    case ReshapeMode::NoTickFrames: break;
    // The draw is made even for an entry that has no frames, so such an entry still moves the
    // sequence on for those after it.
    case ReshapeMode::EmptySome: count = rng.OneTo(4) == 1 ? 0 : n; break;
    // A negative frame count is taken as 0 and empties the entry; one above n keeps all n frames.
    case ReshapeMode::Cut: count = std::min(n, static_cast<size_t>(std::max(0, shape.frames))); break;
    case ReshapeMode::RandomCut: count = n > 0 ? rng.OneTo(n) : 0; break;
    case ReshapeMode::FirstAndLast:
      if (n > 2) return {0, n - 1};
      break;
    case ReshapeMode::Longer:
      for (size_t i = 0; i < n; ++i) kept.push_back(i);
      for (int i = 0; n > 0 && i < 4; ++i) kept.push_back(n - 1);
      // An entry of 253 frames would grow to 257 and is held at 255.
      if (kept.size() > kMaxFrames) kept.resize(kMaxFrames);
      return kept;
  }
  for (size_t i = 0; i < count; ++i) kept.push_back(i);
  return kept;
}

}  // namespace

bool ReshapePatternBytes(std::vector<uint8_t>& bytes, const Reshape& shape,
                         const std::string& relativePath) {
  if (bytes.size() < 4) return false;
  const int32_t count = ReadInt(bytes.data());
  EntryRandom rng(shape.seed, relativePath);
  // The result is built aside and replaces bytes only after the whole walk, so a false return
  // leaves the caller's data untouched.
  std::vector<uint8_t> out(bytes.begin(), bytes.begin() + 4);
  size_t off = 4;
  for (int32_t e = 0; e < count; ++e) {
    // off never passes the size, because the bytes of an entry are checked before it moves on; the
    // unsigned subtraction therefore cannot wrap.
    if (bytes.size() - off < kEntryHeader) return false;
    const int32_t framesWord = ReadInt(bytes.data() + off + 12);
    const size_t n = static_cast<uint32_t>(framesWord) & 0xFF;
    const uint8_t* frames = bytes.data() + off + kEntryHeader;
    // Counts the whole frames that are left: three frames need 720 bytes, so with 719 the division
    // gives 2 and the file is refused.
    if ((bytes.size() - off - kEntryHeader) / kFrameBytes < n) return false;
    const std::vector<size_t> kept = KeptFrames(n, shape, rng);
    const size_t at = out.size();
    out.insert(out.end(), bytes.begin() + off, bytes.begin() + off + kEntryHeader);
    // Only the low byte changes and the upper 24 bits are carried over: 0x0503 cut to two frames
    // becomes 0x0502.
    WriteInt(out.data() + at + 12,
             static_cast<int32_t>((static_cast<uint32_t>(framesWord) & ~0xFFu) |
                                  static_cast<uint32_t>(kept.size())));
    for (size_t i : kept) {
      const size_t f = out.size();
      out.insert(out.end(), frames + i * kFrameBytes, frames + (i + 1) * kFrameBytes);
      if (shape.mode == ReshapeMode::OneTickFrames) WriteInt(out.data() + f, 1);
      if (shape.mode == ReshapeMode::NoTickFrames) WriteInt(out.data() + f, 0);
    }
    off += kEntryHeader + n * kFrameBytes;
  }
  // Bytes after the last counted entry are kept as they are.
  out.insert(out.end(), bytes.begin() + off, bytes.end());
  bytes = std::move(out);
  return true;
}

// On false, entries holds those split before the walk stopped.
bool SplitPatternFile(const std::vector<uint8_t>& bytes, std::vector<PatternFileEntry>* entries) {
  entries->clear();
  if (bytes.size() < 4) return false;
  const int32_t count = ReadInt(bytes.data());
  size_t off = 4;
  for (int32_t e = 0; e < count; ++e) {
    if (bytes.size() - off < kEntryHeader) return false;
    PatternFileEntry entry;
    entry.index = ReadInt(bytes.data() + off);
    entry.countWord = ReadInt(bytes.data() + off + 12);
    const size_t n = static_cast<uint32_t>(entry.countWord) & 0xFF;
    if ((bytes.size() - off - kEntryHeader) / kFrameBytes < n) return false;
    entry.header.assign(bytes.begin() + off, bytes.begin() + off + kEntryHeader);
    entry.frames.assign(bytes.begin() + off + kEntryHeader,
                        bytes.begin() + off + kEntryHeader + n * kFrameBytes);
    entries->push_back(std::move(entry));
    off += kEntryHeader + n * kFrameBytes;
  }
  return true;
}

std::vector<uint8_t> JoinPatternFile(const std::vector<PatternFileEntry>& entries, int32_t count) {
  std::vector<uint8_t> out(4);
  WriteInt(out.data(), count);
  for (const PatternFileEntry& e : entries) {
    const size_t at = out.size();
    out.insert(out.end(), e.header.begin(), e.header.end());
    // Pads a short header with zeros or trims a long one, so that the two words and the frames
    // land at their fixed offsets.
    out.resize(at + kEntryHeader);
    WriteInt(out.data() + at, e.index);
    WriteInt(out.data() + at + 12, e.countWord);
    out.insert(out.end(), e.frames.begin(), e.frames.end());
  }
  return out;
}

bool ReshapePatternFolder(const std::string& root, const Reshape& shape, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  std::vector<fs::path> files;
  // The paths are gathered before a file is rewritten, so that writing into the folder cannot
  // disturb the walk.
  for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    std::string ext = it->path().extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".pat") files.push_back(it->path());
  }
  if (ec) {
    if (error != nullptr) *error = "cannot walk " + root + ": " + ec.message();
    return false;
  }
  for (const fs::path& path : files) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path.string(), bytes)) {
      if (error != nullptr) *error = "cannot read " + path.string();
      return false;
    }
    // The key is the path below root, so the same data under another root gets the same random
    // cuts. A file that is refused does not fail the folder.
    if (!ReshapePatternBytes(bytes, shape, path.lexically_relative(root).generic_string())) {
      continue;
    }
    // After a failure, the files written earlier stay reshaped.
    if (!WriteFileAtomic(path.string(), bytes.data(), bytes.size())) {
      if (error != nullptr) *error = "cannot write " + path.string();
      return false;
    }
  }
  return true;
}

}  // namespace test_data
