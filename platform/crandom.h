#pragma once
// The project's stand-in for the C library's generator: results 0..32767.
// Never used for anything a replay must reproduce.
#include <cstdint>

constexpr int kCRandMax = 32767;
void SeedCRand(uint32_t seed);
int CRand();

// The same classic sequence with a state of its own. The battle owns one for
// draws that decide how objects of the fighters' object rings spawn or move:
// those are logic state, so they must come out alike in a recording and its
// playback whatever the process was seeded with.
class LogicRandom {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  int Next();
  uint32_t State() const { return state_; }

 private:
  uint32_t state_ = 1;
};
