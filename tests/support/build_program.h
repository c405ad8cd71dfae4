#pragma once
// The programs of this build that tests run in their own process.
#include <filesystem>
#include <string>

// build*/bin/NAME, beside the tests' build*/tests.
std::filesystem::path BuildProgram(const char* name);

// Why `program` cannot be tested, or "" when it can: it is missing, or older
// than one of the game's libraries it is linked from, as when a test target
// was built alone without it.
std::string ProgramNotReady(const std::filesystem::path& program);
