// Random bytes as key.ini: every index is read, the game settings read from
// it stay in their ranges, one byte is rewritten, and the file must keep its
// length with only that byte changed.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "core/game_system.h"
#include "fuzz/fuzz_support.h"
#include "platform/file_system.h"
#include "platform/settings.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::EnterTempDir("keyini");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 4096) return 0;
  if (!WriteFileAtomic(kSettingsFile, data, size)) abort();
  for (int i = 0; i < 256; ++i) {
    uint8_t expected = size >= 32 && static_cast<size_t>(i) < size ? data[i] : 0;
    if (ReadSettingByte(i) != expected) abort();
  }
  {
    const GameSystem game(nullptr, nullptr, nullptr);
    if (game.cpuLevel < 1 || game.cpuLevel > 4 || game.drawEveryFrame < 0 ||
        game.drawEveryFrame > 1 || game.effectDetail < 0 || game.effectDetail > 1 ||
        game.damageLevel < 1 || game.damageLevel > 3 || game.progressFlags > 1) {
      abort();
    }
  }
  const int index = size ? data[0] : 0;
  const uint8_t value = static_cast<uint8_t>(~(size > 1 ? data[1] : 0));
  const int written = WriteSettingByte(index, value);
  std::vector<uint8_t> after;
  if (!ReadWholeFile(kSettingsFile, after) || after.size() != size) abort();
  for (size_t i = 0; i < size; ++i) {
    uint8_t expected = written && i == static_cast<size_t>(index) ? value : data[i];
    if (after[i] != expected) abort();
  }
  if (written != (size >= 32 && static_cast<size_t>(index) < size)) abort();
  return 0;
}
