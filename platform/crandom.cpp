#include "platform/crandom.h"

namespace {
uint32_t state = 1;  // the C library's default seed
}

void SeedCRand(uint32_t seed) { state = seed; }

int CRand() {
  // The classic linear congruential generator: the game assumes 0..32767.
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}
