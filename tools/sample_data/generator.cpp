// The whole synthetic data tree.
#include <cstdio>
#include <system_error>

#include "tools/sample_data/options_menu.h"
#include "tools/sample_data/tree_writer.h"

namespace sample_data {

namespace fs = std::filesystem;

// Pads with zeros on the left up to width, so Digits(7, 3) gives "007". A negative value counts as
// 0, and a longer number is never cut: Digits(1234, 3) stays "1234".
std::string Digits(int value, int width) {
  std::string s = std::to_string(value < 0 ? 0 : value);
  while (static_cast<int>(s.size()) < width) s.insert(s.begin(), '0');
  return s;
}

// Keeps only the first message, since later failures find ok_ already false. Returns false so that
// callers can fail and return in one statement.
bool TreeWriter::Fail(const std::string& message) {
  if (ok_) error_ = message;
  ok_ = false;
  return false;
}

bool TreeWriter::Dir(const std::string& relative) {
  if (!ok_) return false;
  std::error_code ec;
  const fs::path path = relative.empty() ? root_ : root_ / relative;
  if (fs::is_directory(path, ec)) return true;
  fs::create_directories(path, ec);
  if (ec || !fs::is_directory(path, ec)) {
    return Fail("cannot create folder " + path.string() + (ec ? ": " + ec.message() : ""));
  }
  return true;
}

// Through a temporary beside the file, so a failed run leaves no short file.
bool TreeWriter::File(const std::string& relative, const Bytes& bytes) {
  if (!ok_) return false;
  const fs::path path = root_ / relative;
  // For "key.ini" the parent is empty, which Dir takes as the root itself.
  const std::string parent = fs::path(relative).parent_path().string();
  if (!Dir(parent)) return false;
  const std::string temp = path.string() + ".tmp";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return Fail("cannot write " + path.string());
  const bool written =
      bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close
  // after a good fwrite.
  const bool closed = std::fclose(f) == 0;
  std::error_code ec;
  if (!written || !closed) {
    fs::remove(temp, ec);
    return Fail("cannot write " + path.string());
  }
  // Replaces a file left by an earlier run.
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return Fail("cannot write " + path.string() + ": " + ec.message());
  }
  return true;
}

// The results of the single steps are ignored on purpose: after the first failure Dir and File
// return at once, and the check at the end reports that first error. error may be null and is set
// only on failure.
bool WriteSampleData(const std::string& dir, std::string* error) {
  TreeWriter w(dir);
  if (dir.empty()) {
    if (error) *error = "no folder given";
    return false;
  }
  w.Dir("");
  w.File("key.ini", KeyIniBytes());
  // The game records replays here but never creates the folder.
  w.Dir("replay");
  WriteSystemPictures(w);
  WriteOptionsMenu(w);
  WriteStages(w);
  WriteLoadingPictures(w);
  WriteObjectPicture(w);
  WriteEffects(w);
  WriteSounds(w);
  WriteCharacters(w);
  WriteReplays(w);
  if (!w.Ok() && error) *error = w.Error();
  return w.Ok();
}

}  // namespace sample_data
