#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace {

bool virtualActive = false;
uint32_t virtualNow = 0;

uint32_t RealNow() {
  using namespace std::chrono;
  // steady_clock's epoch is arbitrary; only differences matter, and they
  // survive the wrap at 2^32 in unsigned arithmetic.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

uint32_t TimeGetTime() { return virtualActive ? virtualNow : RealNow(); }

void UseVirtualClock(uint32_t start) {
  virtualActive = true;
  virtualNow = start;
}

void UseRealClock() { virtualActive = false; }

bool VirtualClockActive() { return virtualActive; }

void AdvanceClock(uint32_t milliseconds) {
  if (virtualActive) virtualNow += milliseconds;
}

void WaitSince(uint32_t since, uint32_t milliseconds) {
  if (virtualActive) {
    if (virtualNow - since < milliseconds) virtualNow = since + milliseconds;
    return;
  }
  for (;;) {
    uint32_t elapsed = RealNow() - since;
    if (elapsed >= milliseconds) return;
    uint32_t left = milliseconds - elapsed;
    // Sleep most of the wait so the game does not hold a core; spin the last
    // millisecond because sleeps overshoot.
    if (left > 1) std::this_thread::sleep_for(std::chrono::milliseconds(left - 1));
    else std::this_thread::yield();
  }
}
