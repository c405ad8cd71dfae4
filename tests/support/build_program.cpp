/*
 * Locates a program from the running test's own path and compares file times to tell whether it is
 * out of date, giving the reason as text.
 */
#include "tests/support/build_program.h"

#include <unistd.h>

#include <climits>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

fs::path BuildProgram(const char* name) {
  char self[PATH_MAX];
  // readlink adds no terminator, so one byte is held back for it.
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  self[n] = '\0';
  return fs::path(self).parent_path().parent_path() / "bin" / name;
}

std::string ProgramNotReady(const fs::path& program) {
  std::error_code ec;
  const fs::file_time_type built = fs::last_write_time(program, ec);
  if (ec) return "build the " + program.filename().string() + " target first: " + program.string();
  std::istringstream libraries(VDR_GAME_LIBRARIES);
  for (std::string library; std::getline(libraries, library, '|');) {
    const fs::file_time_type changed = fs::last_write_time(library, ec);
    // A library whose time cannot be read is passed over and does not block the test.
    if (!ec && changed > built) {
      return program.string() + " is older than " + library + ": build the " +
             program.filename().string() + " target";
    }
  }
  return {};
}
