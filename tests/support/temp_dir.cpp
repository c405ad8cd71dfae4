/*
 * Creates a uniquely named folder and, if asked, makes it the working folder.
 */
#include "tests/support/temp_dir.h"

#include <stdlib.h>

#include <system_error>

ScopedTempDir::ScopedTempDir(bool chdir) : chdir_(chdir) {
  std::string pattern = (std::filesystem::temp_directory_path() / "vdr-test-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
  if (chdir_) {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(path_);
  }
}

ScopedTempDir::~ScopedTempDir() {
  std::error_code ec;
  // The process goes back to its former folder first; taking error codes keeps the destructor from
  // throwing.
  if (chdir_) std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}
