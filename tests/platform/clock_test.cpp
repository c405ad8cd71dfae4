#include <gtest/gtest.h>

#include <set>

#include "platform/clock.h"
#include "platform/crandom.h"

namespace {

struct VirtualClockGuard {
  ~VirtualClockGuard() { UseRealClock(); }
};

}  // namespace

TEST(VirtualClock, MovesOnlyWhenAskedAndWrapsAt32Bits) {
  VirtualClockGuard guard;
  UseVirtualClock(0xFFFFFFF0u);
  EXPECT_TRUE(VirtualClockActive());
  EXPECT_EQ(TimeGetTime(), 0xFFFFFFF0u);
  EXPECT_EQ(TimeGetTime(), 0xFFFFFFF0u);

  const uint32_t last = TimeGetTime();
  AdvanceClock(10);
  WaitSince(last, 16);  // crosses 2^32: the unsigned difference still counts 16
  EXPECT_EQ(TimeGetTime(), 0u);
  EXPECT_EQ(TimeGetTime() - last, 16u);

  // A deadline already passed does not move the clock back.
  AdvanceClock(100);
  WaitSince(last, 16);
  EXPECT_EQ(TimeGetTime(), 100u);
}

TEST(RealClock, WaitReachesItsDeadline) {
  UseRealClock();
  EXPECT_FALSE(VirtualClockActive());
  AdvanceClock(1000000);  // no effect on the real clock
  const uint32_t start = TimeGetTime();
  WaitSince(start, 5);
  const uint32_t waited = TimeGetTime() - start;
  EXPECT_GE(waited, 5u);
  EXPECT_LT(waited, 1000u);
}

TEST(CRand, ClassicSequenceInRangeAndRepeatable) {
  // The classic generator's first values from seed 1.
  SeedCRand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int e : expected) EXPECT_EQ(CRand(), e);

  SeedCRand(12345);
  int first[100];
  std::set<int> distinct;
  for (int& v : first) {
    v = CRand();
    EXPECT_GE(v, 0);
    EXPECT_LE(v, kCRandMax);
    distinct.insert(v);
  }
  EXPECT_GT(distinct.size(), 90u);
  SeedCRand(12345);
  for (int v : first) EXPECT_EQ(CRand(), v);
}
