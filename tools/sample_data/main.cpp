// vdr-sample-data DIR: writes the synthetic data set into DIR.
// vdr-sample-data --pattern-seeds DIR: writes small pattern files into DIR.
#include <cstdio>
#include <cstring>
#include <string>

#include "tools/sample_data/sample_data.h"

// Picks one of two writers from the command line and turns its outcome into the exit status: 0
// when written, 1 when the writer fails, 2 for bad usage.
int main(int argc, char** argv) {
  const bool seeds = argc >= 2 && std::strcmp(argv[1], "--pattern-seeds") == 0;
  // The count is tested first, so argv[argc - 1] is read only once a folder argument exists;
  // "--pattern-seeds" alone gives argc 2 against 3 and ends here, not as a folder name.
  if (argc != (seeds ? 3 : 2) || argv[argc - 1][0] == '\0') {
    std::fprintf(stderr,
                 "usage: %s DIR\n  writes the synthetic game data set into DIR\n"
                 "       %s --pattern-seeds DIR\n"
                 "  writes a few small pattern files cut from the set into DIR\n",
                 argc > 0 ? argv[0] : "vdr-sample-data", argc > 0 ? argv[0] : "vdr-sample-data");
    return 2;
  }
  std::string error;
  const bool ok = seeds ? sample_data::WritePatternSeeds(argv[2], &error)
                        : sample_data::WriteSampleData(argv[1], &error);
  if (!ok) {
    std::fprintf(stderr, "vdr-sample-data: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
