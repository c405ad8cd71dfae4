#pragma once
// The sample data set for a test's folder. Writing it takes most of a short
// test's time (some 70 MB), so when ctest has written one copy for the whole
// run (VDR_TEST_SAMPLE_DATA) the test copies that; run on its own, a test
// writes the set itself.
#include <string>

namespace test_data {

bool WriteSampleData(const std::string& dir, std::string* error);

}  // namespace test_data
