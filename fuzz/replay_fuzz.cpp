// Random replay files read to the end: every whole word comes out in order,
// then zeros with atEnd set; an odd last byte is never delivered.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/replay_stream.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::EnterTempDir("replay");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!WriteFileAtomic("data1-1.rep", data, size)) abort();
  ReplayStream s;
  if (s.OpenRead("DATA1-1.REP") != size) abort();
  for (size_t i = 0; i + 1 < size; i += 2) {
    if (s.ReadWord() != (data[i] | data[i + 1] << 8) || s.atEnd) abort();
  }
  for (int i = 0; i < 3; ++i) {
    if (s.ReadWord() != 0 || s.atEnd != 1) abort();
  }
  s.Close();
  if (!MessageLog().empty()) abort();
  return 0;
}
