// Random record files: loading takes the whole counters the file holds,
// and a save then load gives the same counters back.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz/fuzz_support.h"
#include "platform/file_system.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::EnterTempDir("record");
  // The record written for each input lives in this folder, relative to the temporary one just
  // entered.
  if (!MakeDirectories("system/fz")) abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 1024) return 0;
  if (!WriteFileAtomic("system/fz/fz.rec", data, size)) abort();
  CharacterRecord r;
  r.Load("fz");
  int32_t counters[8];
  std::memcpy(counters, &r, sizeof counters);
  for (size_t i = 0; i < 8; ++i) {
    int32_t expected = 0;
    // A counter is taken only when all four of its bytes are present: with size 7, counter 0 comes
    // from the file and counter 1 must be 0.
    if ((i + 1) * 4 <= size) {
      expected = static_cast<int32_t>(static_cast<uint32_t>(data[i * 4]) |
                                      static_cast<uint32_t>(data[i * 4 + 1]) << 8 |
                                      static_cast<uint32_t>(data[i * 4 + 2]) << 16 |
                                      static_cast<uint32_t>(data[i * 4 + 3]) << 24);
    }
    if (counters[i] != expected) abort();
  }
  r.Save("fz");
  CharacterRecord back;
  // Loading under the other letter case must reach the file that Save wrote as "fz".
  back.Load("FZ");
  if (std::memcmp(&back, &r, sizeof r) != 0) abort();
  return 0;
}
