#pragma once
// A fresh temporary folder that a test works in; the previous working folder
// comes back and the folder is removed when the object goes away.
#include <filesystem>
#include <string>

class ScopedTempDir {
 public:
  // chdir: also make the folder the current working folder (the game reads
  // every path relative to it).
  explicit ScopedTempDir(bool chdir = true);
  ~ScopedTempDir();
  ScopedTempDir(const ScopedTempDir&) = delete;
  ScopedTempDir& operator=(const ScopedTempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  bool chdir_;
};
