// The battle's frames, ticks and drawing allocate nothing: two computer
// fighters of a class fight for a while with every allocation of the process
// counted.
#include <atomic>
#include <cstdlib>
#include <new>

#include "tests/characters/class_fixture.h"

// The replacements below pair malloc with free; g++ cannot see that through
// the inlined standard-library calls.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {
std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept {
  return operator new(size, t);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using class_fixture::ClassBattle;
using battle_harness::BattleHarness;
using battle_harness::BattleSetup;

// Two computer fighters of the class of character id GetParam().
class BattleAllocation : public ::testing::TestWithParam<uint8_t> {};

TEST_P(BattleAllocation, AComputerMatchAllocatesNothingPerFrame) {
  ScopedTempDir data(false);
  std::string error;
  ASSERT_TRUE(BattleHarness::WriteData(data.Path().string(), &error)) << error;
  BattleSetup setup;
  setup.characterId[0] = setup.characterId[1] = GetParam();
  setup.cpu[0] = setup.cpu[1] = true;
  ClassBattle b(setup, data.Path().string(), 3);
  ASSERT_TRUE(b.Ok());
  b.h->Reserve(20000, 20000);
  b.RunToFight();
  b.h->Run(60);  // effects and objects of the first exchanges exist once

  allocations = 0;
  counting = true;
  const uint64_t frames = b.h->Run(1500);
  counting = false;
  EXPECT_GT(frames, 300u);
  EXPECT_EQ(allocations.load(), 0) << "allocations during " << frames << " battle frames";
}

// Every class with code of its own, by roster id.
INSTANTIATE_TEST_SUITE_P(Classes, BattleAllocation,
                         ::testing::Values(uint8_t{0}  /* korrin */,
                                           uint8_t{1}  /* pelm */,
                                           uint8_t{2}  /* tulk */,
                                           uint8_t{3}  /* seldrin */,
                                           uint8_t{4}  /* rivosh */,
                                           uint8_t{5}  /* quenla */,
                                           uint8_t{6}  /* torvesk */,
                                           uint8_t{7}  /* gorvane */,
                                           uint8_t{8}  /* dralbe */,
                                           uint8_t{9}  /* pembrall */,
                                           uint8_t{10}  /* bastrel */,
                                           uint8_t{11}  /* kesh */,
                                           uint8_t{12}  /* EXkorrin */,
                                           uint8_t{18}  /* woldaneB */,
                                           uint8_t{19}  /* lisquet */,
                                           uint8_t{20}  /* huvet */,
                                           uint8_t{23}  /* frendal */,
                                           uint8_t{21}  /* yelbane */,
                                           uint8_t{24}  /* woldane */));

}  // namespace
