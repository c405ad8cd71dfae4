// vdr-sample-data DIR: writes the synthetic data set into DIR.
#include <cstdio>
#include <string>

#include "tools/sample_data/sample_data.h"

int main(int argc, char** argv) {
  if (argc != 2 || argv[1][0] == '\0') {
    std::fprintf(stderr, "usage: %s DIR\n  writes the synthetic game data set into DIR\n",
                 argc > 0 ? argv[0] : "vdr-sample-data");
    return 2;
  }
  std::string error;
  if (!sample_data::WriteSampleData(argv[1], &error)) {
    std::fprintf(stderr, "vdr-sample-data: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
