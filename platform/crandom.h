#pragma once
// The project's stand-in for the C library's generator: results 0..32767.
// Never used for anything a replay must reproduce.
#include <cstdint>

constexpr int kCRandMax = 32767;
void SeedCRand(uint32_t seed);
int CRand();
