// The test support's reshaping of pattern files, which the stuck sweep's
// data shapes come from: each mode keeps the frames it names, a file it
// cannot walk whole stays as it is, and the random cut is the same for the
// same seed and path.
#include "tests/support/reshape_patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace {

using test_data::Reshape;
using test_data::ReshapeMode;

constexpr size_t kFrame = 240;

void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v) {
  std::memcpy(b.data() + at, &v, 4);
}
int32_t GetInt(const std::vector<uint8_t>& b, size_t at) {
  int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

// Entries of the given frame counts; frame j of entry e has duration 5 and
// its byte 4 holds j, byte 5 e; the frame word keeps flags above its count.
std::vector<uint8_t> File(const std::vector<int>& counts) {
  std::vector<uint8_t> b(4);
  PutInt(b, 0, static_cast<int32_t>(counts.size()));
  for (size_t e = 0; e < counts.size(); ++e) {
    const size_t at = b.size();
    b.resize(at + 16);
    PutInt(b, at, static_cast<int32_t>(200 + e));
    PutInt(b, at + 12, 0x300 | counts[e]);
    for (int j = 0; j < counts[e]; ++j) {
      const size_t f = b.size();
      b.resize(f + kFrame);
      PutInt(b, f, 5);
      b[f + 4] = static_cast<uint8_t>(j);
      b[f + 5] = static_cast<uint8_t>(e);
    }
  }
  b.push_back(0xAB);  // trailing bytes stay
  return b;
}

struct Entry {
  int flags;
  std::vector<int> frames;  // the original index of each frame kept
  std::vector<int> durations;
};

std::vector<Entry> Walk(const std::vector<uint8_t>& b) {
  std::vector<Entry> out;
  size_t off = 4;
  for (int e = 0; e < GetInt(b, 0); ++e) {
    const int word = GetInt(b, off + 12);
    Entry entry{word & ~0xFF, {}, {}};
    off += 16;
    for (int j = 0; j < (word & 0xFF); ++j, off += kFrame) {
      entry.frames.push_back(b[off + 4]);
      entry.durations.push_back(GetInt(b, off));
    }
    out.push_back(entry);
  }
  EXPECT_EQ(off + 1, b.size());
  EXPECT_EQ(b.back(), 0xAB);
  return out;
}

std::vector<int> Upto(int n) {
  std::vector<int> v;
  for (int i = 0; i < n; ++i) v.push_back(i);
  return v;
}

struct Case {
  const char* name;
  Reshape shape;
  std::vector<std::vector<int>> frames;  // per entry of File({1, 3, 10, 253})
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

std::vector<int> Plus(std::vector<int> v, std::initializer_list<int> more) {
  v.insert(v.end(), more);
  return v;
}

const Case kCases[] = {
    {"OneTickFrames", {ReshapeMode::OneTickFrames}, {{0}, {0, 1, 2}, Upto(10), Upto(253)}},
    {"NoTickFrames", {ReshapeMode::NoTickFrames}, {{0}, {0, 1, 2}, Upto(10), Upto(253)}},
    {"CutToOne", {ReshapeMode::Cut, 1}, {{0}, {0}, {0}, {0}}},
    {"CutToFour", {ReshapeMode::Cut, 4}, {{0}, {0, 1, 2}, {0, 1, 2, 3}, {0, 1, 2, 3}}},
    {"FirstAndLast", {ReshapeMode::FirstAndLast}, {{0}, {0, 2}, {0, 9}, {0, 252}}},
    {"Longer",
     {ReshapeMode::Longer},
     {{0, 0, 0, 0, 0}, {0, 1, 2, 2, 2, 2, 2}, Plus(Upto(10), {9, 9, 9, 9}), Plus(Upto(253), {252, 252})}},
};

class ReshapePatterns : public ::testing::TestWithParam<Case> {};

TEST_P(ReshapePatterns, KeepsTheFramesOfTheMode) {
  const Case& c = GetParam();
  std::vector<uint8_t> b = File({1, 3, 10, 253});
  ASSERT_TRUE(test_data::ReshapePatternBytes(b, c.shape, "x/x.pat"));
  const std::vector<Entry> entries = Walk(b);
  ASSERT_EQ(entries.size(), c.frames.size());
  for (size_t e = 0; e < entries.size(); ++e) {
    EXPECT_EQ(entries[e].frames, c.frames[e]) << "entry " << e;
    EXPECT_EQ(entries[e].flags, 0x300);
    const int duration = c.shape.mode == ReshapeMode::OneTickFrames  ? 1
                         : c.shape.mode == ReshapeMode::NoTickFrames ? 0
                                                                     : 5;
    EXPECT_EQ(entries[e].durations, std::vector<int>(entries[e].frames.size(), duration));
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, ReshapePatterns, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return i.param.name; });

// Each entry keeps a first part of 1..n frames, the same for the same seed
// and path; another seed or path cuts otherwise.
TEST(ReshapePatternsRandomCut, KeepsAFirstPartOfEachEntrySeededByPath) {
  const std::vector<int> counts(40, 12);
  const auto cut = [&](uint32_t seed, const char* path) {
    std::vector<uint8_t> b = File(counts);
    EXPECT_TRUE(test_data::ReshapePatternBytes(b, {ReshapeMode::RandomCut, 0, seed}, path));
    std::vector<size_t> lengths;
    for (const Entry& e : Walk(b)) {
      EXPECT_EQ(e.frames, Upto(static_cast<int>(e.frames.size())));
      EXPECT_GE(e.frames.size(), 1u);
      lengths.push_back(e.frames.size());
    }
    return lengths;
  };
  const std::vector<size_t> a = cut(1, "kesh/kesh.pat");
  EXPECT_EQ(cut(1, "kesh/kesh.pat"), a);
  EXPECT_EQ(cut(1, "KESH/Kesh.pat"), a);
  EXPECT_NE(cut(2, "kesh/kesh.pat"), a);
  EXPECT_NE(cut(1, "pelm/pelm.pat"), a);
  EXPECT_NE(std::count(a.begin(), a.end(), a[0]), static_cast<long>(a.size()));
}

// About one entry in four loses every frame, the same ones for the same
// seed and path; the others stay whole.
TEST(ReshapePatternsEmptySome, EmptiesAboutOneEntryInFourSeededByPath) {
  const std::vector<int> counts(200, 5);
  const auto empty = [&](uint32_t seed, const char* path) {
    std::vector<uint8_t> b = File(counts);
    EXPECT_TRUE(test_data::ReshapePatternBytes(b, {ReshapeMode::EmptySome, 0, seed}, path));
    std::vector<bool> emptied;
    for (const Entry& e : Walk(b)) {
      EXPECT_TRUE(e.frames.empty() || e.frames == Upto(5));
      emptied.push_back(e.frames.empty());
    }
    return emptied;
  };
  const std::vector<bool> a = empty(1, "kesh/kesh.pat");
  EXPECT_EQ(empty(1, "kesh/kesh.pat"), a);
  EXPECT_NE(empty(2, "kesh/kesh.pat"), a);
  const auto n = std::count(a.begin(), a.end(), true);
  EXPECT_GT(n, 25);
  EXPECT_LT(n, 75);
}

// A file cut inside an entry, or whose count runs past its end, stays.
TEST(ReshapePatternsHostile, AFileItCannotWalkStaysAsItIs) {
  const std::vector<uint8_t> whole = File({3, 3});
  for (size_t size : {size_t{0}, size_t{3}, size_t{10}, size_t{4 + 16 + 100}, whole.size() - 200}) {
    std::vector<uint8_t> b(whole.begin(), whole.begin() + static_cast<long>(size));
    const std::vector<uint8_t> before = b;
    EXPECT_FALSE(test_data::ReshapePatternBytes(b, {ReshapeMode::Cut, 1}, "a.pat")) << size;
    EXPECT_EQ(b, before);
  }
  std::vector<uint8_t> b = whole;
  PutInt(b, 0, 1000);
  const std::vector<uint8_t> before = b;
  EXPECT_FALSE(test_data::ReshapePatternBytes(b, {ReshapeMode::Cut, 1}, "a.pat"));
  EXPECT_EQ(b, before);
}

}  // namespace
