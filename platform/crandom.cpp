#include "platform/crandom.h"

namespace {

// The classic linear congruential step: the game assumes 0..32767.
int Step(uint32_t& state) {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7FFF);
}

uint32_t processState = 1;  // the C library's default seed

}  // namespace

void SeedCRand(uint32_t seed) { processState = seed; }

int CRand() { return Step(processState); }

int LogicRandom::Next() { return Step(state_); }
