#pragma once
// The sample data, written once per benchmark process into a folder of its
// own (`name` and the process id) that stays the working folder.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/sample_data/sample_data.h"

inline void EnterSampleData(const char* name) {
  static bool ready = false;
  if (ready) return;
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  std::string error;
  if (!sample_data::WriteSampleData(dir.string(), &error)) std::fprintf(stderr, "%s\n", error.c_str());
  std::filesystem::current_path(dir);
  ready = true;
}
