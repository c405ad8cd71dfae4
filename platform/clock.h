#pragma once
// The 32-bit millisecond clock (it wraps), real or virtual. On the virtual
// clock every wait jumps straight to its deadline, so tests never wait.
#include <cstdint>

uint32_t TimeGetTime();
void UseVirtualClock(uint32_t start);
void UseRealClock();
bool VirtualClockActive();
void AdvanceClock(uint32_t milliseconds);  // virtual clock only
// Waits until TimeGetTime() - since >= milliseconds (unsigned arithmetic).
// The real clock sleeps until about 1 ms before, then spins.
void WaitSince(uint32_t since, uint32_t milliseconds);
