#pragma once
// Targets that write files work in a temporary folder of their own, made at
// start-up and removed at exit.
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fuzz_support {

// A plain buffer, so it is still there when the exit handler runs.
inline char tempDir[64];

inline void RemoveTempDir() {
  std::error_code ec;
  std::filesystem::remove_all(tempDir, ec);
}

// Makes /tmp/vdr-<name>-fuzz-XXXXXX and enters it; aborts when it cannot.
inline void EnterTempDir(const char* name) {
  std::snprintf(tempDir, sizeof tempDir, "/tmp/vdr-%s-fuzz-XXXXXX", name);
  if (!mkdtemp(tempDir) || chdir(tempDir) != 0) abort();
  atexit(RemoveTempDir);
}

}  // namespace fuzz_support
