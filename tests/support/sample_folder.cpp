/*
 * Fills a folder with the sample data, copying the shared set when it is marked ready and
 * generating the data otherwise.
 */
#include "tests/support/sample_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "tools/sample_data/sample_data.h"

namespace test_data {

bool WriteSampleData(const std::string& dir, std::string* error) {
  namespace fs = std::filesystem;
  const char* shared = std::getenv("VDR_TEST_SAMPLE_DATA");
  std::error_code ec;
  // The set is complete only once its writer has finished: the ready mark
  // is the last thing written.
  if (shared == nullptr || *shared == '\0' || !fs::exists(fs::path(shared) / ".ready", ec)) {
    return sample_data::WriteSampleData(dir, error);
  }
  fs::create_directories(dir, ec);
  for (const fs::directory_entry& e : fs::directory_iterator(shared, ec)) {
    // The mark speaks for the shared set and is not part of the data.
    if (e.path().filename() == ".ready") continue;
    fs::copy(e.path(), fs::path(dir) / e.path().filename(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    if (ec) break;
  }
  // A shared folder that cannot be opened gives an empty loop and leaves its error in ec, so it is
  // caught here too.
  if (ec) {
    if (error != nullptr) *error = "cannot copy the sample data from " + std::string(shared) + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace test_data
