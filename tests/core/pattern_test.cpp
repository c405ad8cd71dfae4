#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/frame_access.h"
#include "core/pattern.h"
#include "platform/file_system.h"
#include "tests/support/reshape_patterns.h"
#include "tests/support/sample_folder.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

namespace {

using sample_data::Bytes;
using sample_data::PatternEntryData;
using sample_data::PatternFrame;

struct Tables {
  std::unique_ptr<SequenceEntry[]> sequences{new SequenceEntry[kMoveTableSize]};
  std::unique_ptr<PatternEntry[]> patterns{new PatternEntry[kMoveTableSize]};
  int Load(const std::string& path) {
    return LoadPatternFile(path.c_str(), sequences.get(), patterns.get());
  }
};

void Write(const std::string& path, const Bytes& bytes) {
  ASSERT_TRUE(WriteFileAtomic(path, bytes.data(), bytes.size()));
}

PatternEntryData Entry(int index, int frames, int firstSprite = 0) {
  PatternEntryData e;
  e.index = index;
  e.level = 10 + index;
  e.cancelLevel = 20 + index;
  for (int i = 0; i < frames; ++i) {
    PatternFrame f;
    f.duration = 1 + i;
    f.sprite = firstSprite + i;
    f.width = 30;
    f.height = 40;
    e.frames.push_back(f);
  }
  return e;
}

class PatternTest : public ::testing::Test {
 protected:
  ScopedTempDir dir;
};

TEST_F(PatternTest, FighterFileRoundTripsEveryField) {
  PatternFrame f;
  f.duration = 4;
  f.sprite = 17;
  f.width = 50;
  f.height = 60;
  f.anchorX = 25;
  f.anchorY = 59;
  f.damage = 70000;  // keeps its low 16 bits
  f.attackFlags = 0x10441;
  f.airHitMove = 63;
  f.frameFlags = 0x2019;
  f.recoveryDelay = 12;
  f.chipDamage = 30;
  f.meterGainHit = 100;
  f.meterGainGuard = 50;
  f.hitVy = -300;
  f.hitVx = 250;
  f.hitSound = 0x1234;
  f.hitEffect = 0x0107;
  f.attackerHitstop = 9;
  f.defenderHitstop = 11;
  f.prorationRate = 850;
  f.groundHitMove = 52;
  f.bodyBox = {1, 2, 3, 4};
  for (int i = 0; i < 5; ++i) f.hurtBoxes[i] = {10 * i, 1, 10 * i + 5, 6};
  for (int i = 0; i < 4; ++i) f.attackBoxes[i] = {100 + i, 2, 110 + i, 7};
  PatternEntryData e;
  e.index = 230;
  e.level = 3;
  e.cancelLevel = 2;
  e.frames = {f};
  Write("a.pat", sample_data::PatternFile({e}));

  Tables t;
  EXPECT_EQ(t.Load("a.pat"), 1);
  const SequenceEntry& s = t.sequences[230];
  const PatternEntry& p = t.patterns[230];
  ASSERT_EQ(s.frameCount, 1);
  EXPECT_EQ(s.frames[0].duration, 12);  // displayed frames x3 = logic ticks
  EXPECT_EQ(s.frames[0].sprite, 17);
  EXPECT_EQ(s.frames[0].width, 50);
  EXPECT_EQ(s.frames[0].height, 60);
  EXPECT_EQ(s.frames[0].anchorX, 25);
  EXPECT_EQ(s.frames[0].anchorY, 59);
  EXPECT_EQ(p.level, 3);
  EXPECT_EQ(p.cancelLevel, 2);
  const FrameRecord& r = p.frames[0];
  EXPECT_EQ(r.damage, static_cast<int16_t>(70000 & 0xFFFF));
  EXPECT_EQ(r.attackFlags, 0x0441);
  EXPECT_EQ(r.airHitMove, 63);
  EXPECT_EQ(r.frameFlags, 0x2019);
  EXPECT_EQ(r.recoveryDelay, 12);
  EXPECT_EQ(r.chipDamage, 30);
  EXPECT_EQ(r.meterGainHit, 100);
  EXPECT_EQ(r.meterGainGuard, 50);
  EXPECT_FLOAT_EQ(r.hitVx, -2.5f);
  EXPECT_FLOAT_EQ(r.hitVy, -3.0f);
  EXPECT_EQ(r.hitSound, 0x34);
  EXPECT_EQ(r.hitEffect, 0x07);
  EXPECT_EQ(r.attackerHitstop, 9);
  EXPECT_EQ(r.defenderHitstop, 11);
  EXPECT_FLOAT_EQ(r.prorationRate, 850.0f);
  EXPECT_EQ(r.groundHitMove, 52);
  EXPECT_EQ(r.bodyBox.left, 1);
  EXPECT_EQ(r.bodyBox.bottom, 4);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(r.hurtBoxes[i].left, 10 * i) << i;
  for (int i = 0; i < 4; ++i) EXPECT_EQ(r.attackBoxes[i].left, 100 + i) << i;
}

TEST_F(PatternTest, EntriesGoToTheirSlotsAndBadIndicesAreSkipped) {
  PatternEntryData big = Entry(5, 0);
  big.frames.resize(256);  // a count of 256 is stored as 0 (so it goes last)
  const Bytes file = sample_data::PatternFile(
      {Entry(300, 2), Entry(-1, 3), Entry(0, 1), Entry(505, 2), Entry(300, 3, 40),
       Entry(504, 1), big});
  Write("a.pat", file);
  Tables t;
  EXPECT_EQ(t.Load("a.pat"), 5);  // bad indices are not stored
  EXPECT_EQ(t.sequences[0].frameCount, 1);
  EXPECT_EQ(t.sequences[1].frameCount, 0);  // a gap
  EXPECT_EQ(t.sequences[1].frames, nullptr);
  // The second entry for 300 replaced the first (the sanitizers see the freed frames).
  ASSERT_EQ(t.sequences[300].frameCount, 3);
  EXPECT_EQ(t.patterns[300].frameCount, 3);
  EXPECT_EQ(t.sequences[300].frames[0].sprite, 40);
  EXPECT_EQ(t.sequences[5].frameCount, 0);
  EXPECT_EQ(t.sequences[504].frameCount, 1);
}

TEST_F(PatternTest, MissingTruncatedAndHostileFilesStayInsideTheTables) {
  Tables missing;
  EXPECT_EQ(missing.Load("none.pat"), 0);
  EXPECT_EQ(missing.sequences[0].frameCount, 0);

  const Bytes whole = sample_data::PatternFile({Entry(1, 2), Entry(2, 3), Entry(3, 1)});
  // Every cut: entries that are whole are read, the cut one is not.
  for (size_t size = 0; size <= whole.size(); ++size) {
    Write("cut.pat", Bytes(whole.begin(), whole.begin() + static_cast<long>(size)));
    Tables t;
    const int stored = t.Load("cut.pat");
    const size_t entry1End = 4 + 16 + 2 * 240, entry2End = entry1End + 16 + 3 * 240;
    const int expected = size >= whole.size() ? 3 : size >= entry2End ? 2 : size >= entry1End ? 1 : 0;
    ASSERT_EQ(stored, expected) << "size " << size;
    EXPECT_EQ(t.sequences[2].frameCount, expected >= 2 ? 3 : 0) << "size " << size;
  }

  struct Hostile {
    const char* name;
    int32_t count;
    int32_t frames;
  };
  for (const Hostile& h : {Hostile{"negative count", -5, 1}, Hostile{"absurd count", 0x7FFFFFFF, 1},
                           Hostile{"frames past the end", 1, 200}, Hostile{"negative frames", 1, -1}}) {
    Bytes b;
    auto put = [&b](int32_t v) {
      for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    put(h.count);
    put(7);  // index
    put(0);
    put(0);
    put(h.frames);
    b.resize(b.size() + 240, 0);  // one frame's worth only
    Write("bad.pat", b);
    Tables t;
    const int stored = t.Load("bad.pat");
    const bool fits = h.count > 0 && static_cast<uint8_t>(h.frames) <= 1;
    EXPECT_EQ(stored, fits ? 1 : 0) << h.name;
    int32_t count = -1;
    std::unique_ptr<SequenceEntry[]> effects(LoadAnimationPatternFile("bad.pat", &count));
    EXPECT_LE(count, 1) << h.name;  // never sized by the hostile count
  }
}

TEST_F(PatternTest, AnimationVariantKeepsFileOrderAndDisplayedFrames) {
  Write("e.pat", sample_data::PatternFile({Entry(400, 2), Entry(-7, 1, 9), Entry(3, 0)}));
  int32_t count = 0;
  std::unique_ptr<SequenceEntry[]> table(LoadAnimationPatternFile("e.pat", &count));
  ASSERT_EQ(count, 3);
  ASSERT_EQ(table[0].frameCount, 2);
  EXPECT_EQ(table[0].frames[1].duration, 2);  // as read, not tripled
  EXPECT_EQ(table[0].frames[1].width, 30);
  ASSERT_EQ(table[1].frameCount, 1);  // index ignored
  EXPECT_EQ(table[1].frames[0].sprite, 9);
  EXPECT_EQ(table[2].frameCount, 0);

  int32_t none = -1;
  EXPECT_EQ(LoadAnimationPatternFile("missing.pat", &none), nullptr);
  EXPECT_EQ(none, 0);
}

// The file's duration is its 16-bit value taken unsigned: every value is a
// hold of that length, none a wrapped count. A fighter's frame is three
// ticks per unit, held at 65,535 where that overflows; effects and stage
// layers keep the value. Nothing about it is worth a warning.
TEST_F(PatternTest, DurationsAreTheUnsigned16BitValue) {
  struct Case {
    int32_t file;
    int fighterTicks;
    int animationFrames;
  };
  const Case cases[] = {
      {0, 0, 0},
      {1, 3, 1},
      {21845, 65535, 21845},  // the longest fighter frame that does not overflow
      {21846, 65535, 21846},  // overflows: held at the longest
      {32767, 65535, 32767},
      {32768, 65535, 32768},
      {40000, 65535, 40000},
      {65535, 65535, 65535},
      {-1, 65535, 65535},      // the same 16 bits as 65535
      {0x10005, 15, 5},        // the low 16 bits: 5
  };
  std::vector<PatternEntryData> entries;
  for (const Case& c : cases) {
    PatternEntryData e = Entry(static_cast<int>(entries.size()), 1);
    e.frames[0].duration = c.file;
    entries.push_back(e);
  }
  Write("d.pat", sample_data::PatternFile(entries));
  Tables t;
  PatternFileNotes notes;
  ASSERT_EQ(LoadPatternFile("d.pat", t.sequences.get(), t.patterns.get(), &notes),
            static_cast<int>(entries.size()));
  int32_t count = 0;
  PatternFileNotes animationNotes;
  std::unique_ptr<SequenceEntry[]> animation(
      LoadAnimationPatternFile("d.pat", &count, &animationNotes));
  ASSERT_EQ(count, static_cast<int32_t>(entries.size()));
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(t.sequences[i].frames[0].duration, cases[i].fighterTicks) << cases[i].file;
    EXPECT_EQ(FrameDurationOf(t.sequences.get(), static_cast<int>(i), 0), cases[i].fighterTicks)
        << cases[i].file;
    EXPECT_EQ(animation[i].frames[0].duration, cases[i].animationFrames) << cases[i].file;
  }
  EXPECT_EQ(PatternFileWarning("tulk\\tulk.pat", notes), "");
  EXPECT_EQ(PatternFileWarning("system\\effect\\effect.pat", animationNotes), "");
}

// A class's pattern file that cannot serve its moves is named, once, with
// what the game does; a whole file says nothing.
TEST_F(PatternTest, AClassFileThatIsMissingEmptyGarbledOrCutIsNamed) {
  const Bytes whole = sample_data::PatternFile({Entry(1, 2), Entry(2, 3), Entry(3, 1)});
  auto with = [](Bytes b, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    return b;
  };
  struct Case {
    const char* name;
    bool write;
    Bytes bytes;
    const char* said;
  };
  const Case cases[] = {
      {"whole", true, whole, ""},
      {"missing", false, {}, "cannot be read (missing or unreadable); its moves show nothing"},
      {"no bytes", true, {}, "holds no entries; its moves show nothing"},
      {"a count of 0", true, with(whole, 0, 0), "holds no entries; its moves show nothing"},
      {"a negative count", true, with(whole, 0, -3),
       "garbled (an entry count of -3); its moves show nothing"},
      {"cut in its second entry", true, Bytes(whole.begin(), whole.begin() + 600),
       "cut short: 1 of its 3 entries read; the moves of the rest show nothing"},
      {"an entry numbered 505", true, with(whole, 4, 505),
       "garbled: 1 entry numbered outside 0-504 skipped"},
  };
  for (const Case& c : cases) {
    std::remove("c.pat");
    if (c.write) Write("c.pat", c.bytes);
    Tables t;
    PatternFileNotes notes;
    LoadPatternFile("c.pat", t.sequences.get(), t.patterns.get(), &notes);
    const std::string said = PatternFileWarning("kesh\\c.pat", notes);
    EXPECT_EQ(said, *c.said ? std::string("kesh/c.pat: warning: ") + c.said : "") << c.name;
  }
}

// Entry `m` of `got` holds what entry `m` of `want` holds (its first `frames`
// frames, all of them with -1).
void ExpectEntryAsIn(const Tables& got, const Tables& want, int m, int frames = -1) {
  const int n = frames < 0 ? want.sequences[m].frameCount : frames;
  ASSERT_EQ(got.sequences[m].frameCount, n) << "entry " << m;
  ASSERT_EQ(got.patterns[m].frameCount, n) << "entry " << m;
  if (n == 0) return;
  EXPECT_EQ(got.patterns[m].level, want.patterns[m].level) << "entry " << m;
  EXPECT_EQ(got.patterns[m].cancelLevel, want.patterns[m].cancelLevel) << "entry " << m;
  for (int j = 0; j < n; ++j) {
    const SpriteFrame& s = got.sequences[m].frames[j];
    const SpriteFrame& w = want.sequences[m].frames[j];
    const FrameRecord& r = got.patterns[m].frames[j];
    const FrameRecord& wr = want.patterns[m].frames[j];
    ASSERT_TRUE(s.duration == w.duration && s.sprite == w.sprite && s.width == w.width &&
                s.height == w.height && s.anchorX == w.anchorX && s.anchorY == w.anchorY)
        << "entry " << m << " frame " << j;
    ASSERT_TRUE(r.damage == wr.damage && r.attackFlags == wr.attackFlags &&
                r.frameFlags == wr.frameFlags && r.groundHitMove == wr.groundHitMove &&
                r.airHitMove == wr.airHitMove && r.hitVx == wr.hitVx &&
                r.attackBoxes[0].right == wr.attackBoxes[0].right &&
                r.hurtBoxes[0].bottom == wr.hurtBoxes[0].bottom &&
                r.bodyBox.left == wr.bodyBox.left)
        << "entry " << m << " frame " << j;
  }
}

using test_data::PatternFileEntry;

std::vector<PatternFileEntry> EntriesOf(const Bytes& file) {
  std::vector<PatternFileEntry> entries;
  EXPECT_TRUE(test_data::SplitPatternFile(file, &entries));
  return entries;
}

Bytes Joined(const std::vector<PatternFileEntry>& entries, int raise = 0) {
  return test_data::JoinPatternFile(entries, static_cast<int32_t>(entries.size()) + raise);
}

Bytes CutBy(Bytes bytes, size_t n) {
  bytes.resize(bytes.size() - n);
  return bytes;
}

// `entries` with entry `place`'s frame count written `off` from its frames.
std::vector<PatternFileEntry> Miscounted(std::vector<PatternFileEntry> entries, int place, int off) {
  PatternFileEntry& e = entries[static_cast<size_t>(place)];
  e.countWord = static_cast<int32_t>(e.FrameCount()) + off;
  return entries;
}

// `entries` with word `word` of frame `frame` of entry `place` set to `value`.
std::vector<PatternFileEntry> WithFrameWord(std::vector<PatternFileEntry> entries, int place,
                                            int frame, int word, int32_t value) {
  uint8_t* p = entries[static_cast<size_t>(place)].frames.data() + frame * kPatternFrameSize +
               4 * word;
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(static_cast<uint32_t>(value) >> (8 * i));
  return entries;
}

// Files a modder's tools write, each read against the intact file. One that
// holds only entries the reader can read (in any order, repeated, numbered
// outside the table, its count too high, its last entry cut) reads every
// one of them as they stand: a repeat replaces the earlier entry, an
// outside number is skipped; so does one whose frame bytes read as a header
// by chance behind an outside number, named as maybe miscounted. One with an
// entry's frame count written a few off, whether the file still fits or
// not, reads as the intact file and is named miscounted at that entry.
TEST_F(PatternTest, ReadableFilesReadAsTheyStandAndMiscountsReadInStep) {
  const Bytes intact = sample_data::PatternFile(sample_data::CharacterPattern("pelm"));
  Write("intact.pat", intact);
  Tables want;
  ASSERT_EQ(want.Load("intact.pat"), kMoveTableSize);
  const std::vector<PatternFileEntry> entries = EntriesOf(intact);
  ASSERT_EQ(entries.size(), static_cast<size_t>(kMoveTableSize));

  std::vector<PatternFileEntry> repeatEarly = entries;
  repeatEarly.insert(repeatEarly.begin(), entries[0]);
  std::vector<PatternFileEntry> repeatAtEnd = entries;
  repeatAtEnd.push_back(entries[200]);
  repeatAtEnd.back().frames.resize(240);  // a later 200 of one frame replaces the first
  repeatAtEnd.back().countWord = 1;
  std::vector<PatternFileEntry> outside = entries;
  outside.insert(outside.begin() + 3, entries[7]);
  outside[3].index = 505;
  std::vector<PatternFileEntry> reversed(entries.rbegin(), entries.rend());
  std::vector<PatternFileEntry> emptyStandAgain = entries;  // four zero words again
  emptyStandAgain.insert(emptyStandAgain.begin() + 250, entries[0]);
  emptyStandAgain[250].header.assign(16, 0);
  emptyStandAgain[250].frames.clear();
  emptyStandAgain[250].countWord = 0;
  std::vector<PatternFileEntry> emptyStandFirst = entries;  // four zero words, as boxes read
  emptyStandFirst.insert(emptyStandFirst.begin(), entries[0]);
  emptyStandFirst[0].frames.clear();
  emptyStandFirst[0].countWord = 0;
  const int lastFrames = static_cast<int>(entries[504].FrameCount());

  // Frame bytes that read as a header by chance: entries 0-9 of 3 frames,
  // one numbered 505 of 5, then 11-504 of 2. Entry 9's last frame lasts 10
  // units and is 6 high, so read with 2 frames entry 9 is followed by a
  // header for move 10 of 6 frames, which ends where entry 11 begins.
  std::vector<PatternEntryData> byChance;
  for (int m = 0; m < kMoveTableSize; ++m) {
    byChance.push_back(Entry(m == 10 ? 505 : m, m < 10 ? 3 : m == 10 ? 5 : 2));
  }
  byChance[9].frames[2].duration = 10;
  byChance[9].frames[2].height = 6;
  const Bytes byChanceFile = sample_data::PatternFile(byChance);
  byChance.erase(byChance.begin() + 10);
  Write("as-it-stands.pat", sample_data::PatternFile(byChance));
  Tables byChanceWant;
  ASSERT_EQ(byChanceWant.Load("as-it-stands.pat"), kMoveTableSize - 1);

  // Entry 120 one under, its last frame lasting 121 units: read as a header,
  // it is one for move 121 whose frames end where entry 122 begins, and only
  // its count word (past 255) or a level word (past 16 bits) gives it away.
  const int last120 = static_cast<int>(entries[120].FrameCount()) - 1;
  const int32_t frames121 = static_cast<int32_t>(entries[121].FrameCount());
  const std::vector<PatternFileEntry> wideCount = WithFrameWord(
      WithFrameWord(entries, 120, last120, 0, 121), 120, last120, 3, 256 + 1 + frames121);
  const std::vector<PatternFileEntry> fits = WithFrameWord(
      WithFrameWord(entries, 120, last120, 0, 121), 120, last120, 3, 1 + frames121);
  const std::vector<PatternFileEntry> wideLevel = WithFrameWord(fits, 120, last120, 1, 0x10005);
  const std::vector<PatternFileEntry> wideCancel = WithFrameWord(fits, 120, last120, 2, -0x10040);
  Tables wideCountWant, wideLevelWant, wideCancelWant;
  Write("wide-count.pat", Joined(wideCount));
  Write("wide-level.pat", Joined(wideLevel));
  Write("wide-cancel.pat", Joined(wideCancel));
  ASSERT_EQ(wideCountWant.Load("wide-count.pat"), kMoveTableSize);
  ASSERT_EQ(wideLevelWant.Load("wide-level.pat"), kMoveTableSize);
  ASSERT_EQ(wideCancelWant.Load("wide-cancel.pat"), kMoveTableSize);

  // A file the plain reading reads whole with two repeats, whose frame bytes
  // read as a header by chance: entry 100's second frame starts with the
  // words 200, 0, 0, 2, so read with one frame it is followed by an entry for
  // move 200 of two frames, which takes the 16 empty entries 1, 1, 2, 2,
  // 3-14 and ends where 50 begins: 3 entries of the 18.
  std::vector<PatternEntryData> twoRepeats = {Entry(100, 2)};
  twoRepeats[0].frames[1].duration = 200;
  twoRepeats[0].frames[1].sprite = 0;
  twoRepeats[0].frames[1].width = 0;
  twoRepeats[0].frames[1].height = 2;
  for (int m : {1, 1, 2, 2}) twoRepeats.push_back(Entry(m, 0));
  for (int m = 3; m <= 14; ++m) twoRepeats.push_back(Entry(m, 0));
  twoRepeats.push_back(Entry(50, 1));
  ASSERT_EQ(twoRepeats.size(), 18u);
  const Bytes twoRepeatsFile = sample_data::PatternFile(twoRepeats);
  std::vector<PatternEntryData> twoRepeatsOnce = twoRepeats;
  twoRepeatsOnce.erase(twoRepeatsOnce.begin() + 3);
  twoRepeatsOnce.erase(twoRepeatsOnce.begin() + 1);
  Write("two-repeats-once.pat", sample_data::PatternFile(twoRepeatsOnce));
  Tables twoRepeatsWant;
  ASSERT_EQ(twoRepeatsWant.Load("two-repeats-once.pat"), 16);

  // The same with a level word past 16 bits in entry 5 (no writer writes
  // it): read whole, it still stands against the trial, out of step from 5.
  std::vector<PatternEntryData> twoRepeatsWide = twoRepeats;
  twoRepeatsWide[7].level = 0x10000;
  const Bytes twoRepeatsWideFile = sample_data::PatternFile(twoRepeatsWide);

  // pembrall with two copies numbered outside the table and its last entry
  // cut. Read with 2 frames, its stand is followed by frame bytes that read
  // as an entry for move 3 of 96 frames, which ends on the header of 15:
  // from there that trial reads in step to the cut, as the plain reading
  // does, and tells nothing of its step.
  std::vector<PatternFileEntry> pembrall =
      EntriesOf(sample_data::PatternFile(sample_data::CharacterPattern("pembrall")));
  ASSERT_EQ(pembrall.size(), static_cast<size_t>(kMoveTableSize));
  std::vector<PatternFileEntry> twoOutside = pembrall;
  twoOutside.insert(twoOutside.begin() + 13, pembrall[303]);
  twoOutside[13].index = -2093;
  twoOutside.insert(twoOutside.begin() + 1, pembrall[308]);
  twoOutside[1].index = 4604;
  Write("pembrall-503.pat", Joined({pembrall.begin(), pembrall.begin() + 503}));
  Tables pembrallWant;
  ASSERT_EQ(pembrallWant.Load("pembrall-503.pat"), 503);

  struct Case {
    const char* name;
    Bytes bytes;
    std::vector<std::pair<int, int>> differ;  // entries read otherwise: {entry, its first frames}
    std::vector<std::string> said;            // in the warning ("" for none)
    const Tables* as = nullptr;               // what it reads as (null: the intact file)
  };
  const std::string miscount = "miscounted: the entry for move ";
  const Case cases[] = {
      {"intact", intact, {}, {""}},
      {"a repeat early", Joined(repeatEarly), {}, {""}},
      {"a repeat early, count raised", Joined(repeatEarly, 2), {}, {"cut short: 506 of its 508"}},
      {"a repeat early, last entry cut", CutBy(Joined(repeatEarly), 100), {{504, 0}},
       {"cut short: 505 of its 506"}},
      {"a repeat at the end", Joined(repeatAtEnd), {{200, 1}}, {""}},
      {"a repeat at the end, count raised", Joined(repeatAtEnd, 2), {{200, 1}},
       {"cut short: 506 of its 508"}},
      {"a repeat at the end, cut", CutBy(Joined(repeatAtEnd), 100), {}, {"cut short: 505 of its 506"}},
      {"an outside number", Joined(outside), {}, {"1 entry numbered outside 0-504 skipped"}},
      {"an outside number, count raised", Joined(outside, 2), {},
       {"cut short: 506 of its 508", "1 entry numbered outside"}},
      {"an outside number, last entry cut", CutBy(Joined(outside), 100), {{504, 0}},
       {"cut short: 505 of its 506", "1 entry numbered outside"}},
      {"the entries in reverse", Joined(reversed), {}, {""}},
      {"an empty stand first, repeated", Joined(emptyStandFirst, 1), {}, {"cut short: 506 of its 507"}},
      {"an empty stand again, count raised", Joined(emptyStandAgain, 1), {{0, 0}},
       {"cut short: 506 of its 507"}},
      // A count too high at the last entry is a file cut in it.
      {"504 one over", Joined(Miscounted(entries, 504, 1)), {{504, 0}}, {"cut short: 504 of its 505"}},
      {"0 one under", Joined(Miscounted(entries, 0, -1)), {},
       {miscount + "0 (the file's entry 0) gives " + std::to_string(entries[0].FrameCount() - 1) +
        " frames where " + std::to_string(entries[0].FrameCount()) + " follow it"}},
      {"0 one over", Joined(Miscounted(entries, 0, 1)), {}, {miscount + "0 (the file's entry 0)"}},
      {"1 two over", Joined(Miscounted(entries, 1, 2)), {}, {miscount + "1 "}},
      {"200 one under", Joined(Miscounted(entries, 200, -1)), {}, {miscount + "200 "}},
      // Read one over, 43 takes the one-frame 44 but for its last boxes:
      // four zero words, an empty 0 written again; then 45 reads in step.
      {"43 one over, before an entry of one frame", Joined(Miscounted(entries, 43, 1)), {},
       {miscount + "43 "}},
      {"200 one over", Joined(Miscounted(entries, 200, 1)), {}, {miscount + "200 "}},
      {"400 one under", Joined(Miscounted(entries, 400, -1)), {}, {miscount + "400 "}},
      {"450 three under", Joined(Miscounted(entries, 450, -3)), {}, {miscount + "450 "}},
      {"503 one under", Joined(Miscounted(entries, 503, -1)), {}, {miscount + "503 "}},
      {"503 two over", Joined(Miscounted(entries, 503, 2)), {}, {miscount + "503 "}},
      {"504 one under", Joined(Miscounted(entries, 504, -1)), {},
       {miscount + "504 (the file's entry 504) gives " + std::to_string(lastFrames - 1) +
        " frames where " + std::to_string(lastFrames) + " follow it"}},
      {"504 two under", Joined(Miscounted(entries, 504, -2)), {}, {miscount + "504 "}},
      {"200 one under, count raised", Joined(Miscounted(entries, 200, -1), 2), {},
       {miscount + "200 ", "cut short: 505 of its 507"}},
      {"10 two over, count raised", Joined(Miscounted(entries, 10, 2), 2), {},
       {miscount + "10 ", "cut short: 505 of its 507"}},
      {"frame bytes like a header behind an outside number", byChanceFile, {},
       {"1 entry numbered outside 0-504 skipped",
        "may be miscounted: the entry for move 9 (the file's entry 9) gives 3 frames, but read "
        "with 2 the file reads in step as well; nothing tells the two readings apart, so it is "
        "read as it stands"},
       &byChanceWant},
      {"read whole with two repeats, against a trial that reads 3 entries", twoRepeatsFile, {},
       {""}, &twoRepeatsWant},
      {"the same, count raised", Joined(EntriesOf(twoRepeatsFile), 2), {},
       {"cut short: 18 of its 20 entries read"}, &twoRepeatsWant},
      {"the same, read whole with a level word past 16 bits", twoRepeatsWideFile, {},
       {"read out of step from the file's entry 7 on"}, &twoRepeatsWant},
      {"pembrall, two outside numbers and the last entry cut", CutBy(Joined(twoOutside), 1121), {},
       {"cut short: 505 of its 507 entries read", "2 entries numbered outside 0-504 skipped"},
       &pembrallWant},
      {"120 one under, a header out of frame bytes with a count word past 255",
       Joined(Miscounted(wideCount, 120, -1)), {}, {miscount + "120 "}, &wideCountWant},
      {"120 one under, a header out of frame bytes with a level word past 16 bits",
       Joined(Miscounted(wideLevel, 120, -1)), {}, {miscount + "120 "}, &wideLevelWant},
      {"120 one under, a header out of frame bytes with a cancel-level word past 16 bits",
       Joined(Miscounted(wideCancel, 120, -1)), {}, {miscount + "120 "}, &wideCancelWant},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("case.pat", c.bytes);
    Tables t;
    PatternFileNotes notes;
    LoadPatternFile("case.pat", t.sequences.get(), t.patterns.get(), &notes);
    for (int m = 0; m < kMoveTableSize; ++m) {
      int frames = -1;
      for (const auto& [entry, kept] : c.differ) {
        if (entry == m) frames = kept;
      }
      ExpectEntryAsIn(t, c.as != nullptr ? *c.as : want, m, frames);
    }
    const std::string said = PatternFileWarning("pelm\\pelm.pat", notes);
    for (const std::string& part : c.said) {
      if (part.empty()) {
        EXPECT_EQ(said, "");
      } else {
        EXPECT_NE(said.find("pelm/pelm.pat: warning: "), std::string::npos) << said;
        EXPECT_NE(said.find(part), std::string::npos) << said;
      }
    }
    for (const char* unsaid : {"miscounted", "out of step"}) {
      if (std::none_of(c.said.begin(), c.said.end(), [unsaid](const std::string& part) {
            return part.find(unsaid) != std::string::npos;
          })) {
        EXPECT_EQ(said.find(unsaid), std::string::npos) << said;
      }
    }
  }
}

// The effect and stage files, read in file order, catch a miscount too.
// A stage file whose two entries are both numbered 0 (the reader ignores the
// numbers) and whose frame bytes read as a header by chance reads as it
// stands.
TEST_F(PatternTest, AnimationFilesReadAMiscountInStep) {
  struct Case {
    const char* file;
    std::vector<sample_data::PatternEntryData> entries;
    int place;
    int off;               // 0: the file as the entries stand
    const char* said = nullptr;  // the warning after the path (null: named miscounted)
  };
  std::vector<sample_data::PatternEntryData> effects;
  for (int t = 0; t < 100; ++t) effects.push_back(Entry(t, 2 + t % 7, t));
  std::vector<sample_data::PatternEntryData> stage = {Entry(0, 29), Entry(1, 5)};
  // Two entries of one frame, their levels 0 (as the sample stage 12 has
  // them): written over, the first runs past the end; written one under,
  // its header is four zero words, as a frame's unused boxes read.
  std::vector<sample_data::PatternEntryData> twoFrames = {Entry(0, 1), Entry(1, 1, 1)};
  for (sample_data::PatternEntryData& e : twoFrames) e.level = e.cancelLevel = 0;
  // Read with 28 frames, entry 0's last frame (29 units, 30 high) would be
  // the header of an entry of 30 frames ending with the file.
  std::vector<sample_data::PatternEntryData> stageByChance = {Entry(0, 29), Entry(0, 29, 29)};
  stageByChance[0].frames[28].height = 30;
  const Case cases[] = {
      {"effect", effects, 10, 1},  {"effect", effects, 0, -1},  {"effect", effects, 98, 2},
      {"effect", effects, 99, -1}, {"stage", stage, 0, 1},      {"stage", stage, 1, -2},
      {"stage", twoFrames, 0, 2},  {"stage", twoFrames, 0, 3},  {"stage", twoFrames, 0, -1},
      {"stage", stageByChance, 0, 0,
       "may be miscounted: the file's entry 0 gives 29 frames, but read with 28 the file reads "
       "in step as well; nothing tells the two readings apart, so it is read as it stands"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.file << " entry " << c.place << " off " << c.off);
    const Bytes intact = sample_data::PatternFile(c.entries);
    Write("a.pat", Joined(Miscounted(EntriesOf(intact), c.place, c.off)));
    int32_t count = 0;
    PatternFileNotes notes;
    std::unique_ptr<SequenceEntry[]> table(LoadAnimationPatternFile("a.pat", &count, &notes));
    ASSERT_EQ(count, static_cast<int32_t>(c.entries.size()));
    for (int32_t i = 0; i < count; ++i) {
      ASSERT_EQ(table[i].frameCount, c.entries[i].frames.size()) << "entry " << i;
      for (int j = 0; j < table[i].frameCount; ++j) {
        ASSERT_EQ(table[i].frames[j].sprite, c.entries[i].frames[j].sprite) << "entry " << i;
        ASSERT_EQ(table[i].frames[j].duration, c.entries[i].frames[j].duration) << "entry " << i;
      }
    }
    const int frames = static_cast<int>(c.entries[c.place].frames.size());
    EXPECT_EQ(PatternFileWarning("system\\a.pat", notes),
              "system/a.pat: warning: " +
                  (c.said != nullptr
                       ? std::string(c.said)
                       : "miscounted: the file's entry " + std::to_string(c.place) + " gives " +
                             std::to_string(frames + c.off) + " frames where " +
                             std::to_string(frames) + " follow it; read with " +
                             std::to_string(frames) + ", so the entries after it read in step"));
  }
}

// A file whose frame bytes look like headers by chance. Entries of random
// frame bytes, numbered at random (a class file) or by their place (an
// effect or stage file); after entry `at`, `weak` entries each numbered
// outside the table or repeating an earlier number. In the frames of entry
// `at` and of those entries stand headers that, with entry `at` read `off`
// frames off, read plain for the numbers the weak entries leave out and end
// where the entry after them begins, so the file reads whole both ways.
struct Coincidence {
  bool animation;
  int at;
  int off;   // with two weak entries, below 0
  int weak;  // 1 or 2
  bool outside;
  uint32_t seed;
};

// The file, and the file as its plain reading takes it, every header plain
// (in `asItStands`).
Bytes CoincidentalFile(const Coincidence& c, Bytes* asItStands) {
  std::mt19937 random(c.seed);
  auto below = [&random](uint32_t n) { return static_cast<int32_t>(random() % n); };
  const int count = 12 + below(30);
  std::vector<int32_t> numbers(kMoveTableSize);
  for (int m = 0; m < kMoveTableSize; ++m) numbers[static_cast<size_t>(m)] = m;
  if (!c.animation) std::shuffle(numbers.begin(), numbers.end(), random);
  std::vector<PatternFileEntry> entries(static_cast<size_t>(count));
  auto put = [](std::vector<uint8_t>& bytes, size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) {
      bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    }
  };
  for (int i = 0; i < count; ++i) {
    PatternFileEntry& e = entries[static_cast<size_t>(i)];
    e.index = numbers[static_cast<size_t>(i)];
    const int frames = 4 + below(5);
    e.countWord = frames;
    e.header.assign(16, 0);
    put(e.header, 4, 1 + below(30));
    put(e.header, 8, 1 + below(30));
    e.frames.resize(static_cast<size_t>(frames) * kPatternFrameSize);
    for (uint8_t& b : e.frames) b = static_cast<uint8_t>(random());
  }
  // The numbers the weak entries leave out name the headers in frame bytes.
  std::vector<int32_t> freed;
  for (int w = 1; w <= c.weak; ++w) {
    PatternFileEntry& e = entries[static_cast<size_t>(c.at + w)];
    freed.push_back(e.index);
    const size_t earlier = static_cast<size_t>(below(static_cast<uint32_t>(c.at + 1)));
    e.index = c.outside ? (below(2) == 0 ? 505 + below(5000) : -1 - below(5000))
                        : entries[earlier].index;
  }
  const size_t n = entries[static_cast<size_t>(c.at)].FrameCount();
  const int32_t m1 = static_cast<int32_t>(entries[static_cast<size_t>(c.at) + 1].FrameCount());
  auto plant = [&](PatternFileEntry& in, size_t at, int32_t index, int32_t frames) {
    put(in.frames, at, index);
    put(in.frames, at + 4, 1 + below(30));
    put(in.frames, at + 8, 1 + below(30));
    put(in.frames, at + 12, frames);
  };
  if (c.off < 0) {
    // Read `off` short, entry `at` ends inside its own frames: the first
    // header stands at its frame n + off. With two weak entries it covers
    // the rest of entry `at` and leads to one at the first weak entry's
    // frame 0, which covers both.
    const size_t frame = n - static_cast<size_t>(-c.off);
    if (c.weak == 1) {
      plant(entries[static_cast<size_t>(c.at)], frame * kPatternFrameSize, freed[0], m1 - c.off);
    } else {
      const int32_t m2 = static_cast<int32_t>(entries[static_cast<size_t>(c.at) + 2].FrameCount());
      plant(entries[static_cast<size_t>(c.at)], frame * kPatternFrameSize, freed[0], -c.off);
      plant(entries[static_cast<size_t>(c.at) + 1], 0, freed[1], m1 + m2);
    }
  } else {
    // Read `off` over, entry `at` takes the weak entry's header and frames
    // up to the last 16 bytes of its frame off - 1.
    plant(entries[static_cast<size_t>(c.at) + 1],
          static_cast<size_t>(c.off) * kPatternFrameSize - 16, freed[0], m1 - c.off);
  }
  const Bytes file = Joined(entries);
  // As it stands: a repeat replaces the earlier entry, an outside number is
  // skipped; an animation file ignores the numbers.
  std::vector<PatternFileEntry> plain;
  for (size_t i = 0; i < entries.size(); ++i) {
    PatternFileEntry e = entries[i];
    if (c.animation) {
      e.index = static_cast<int32_t>(i);
    } else if (e.index < 0 || e.index >= kMoveTableSize) {
      continue;
    } else if (std::any_of(entries.begin() + static_cast<long>(i) + 1, entries.end(),
                           [&e](const PatternFileEntry& later) {
                             return later.index == e.index;
                           })) {
      continue;
    }
    plain.push_back(e);
  }
  *asItStands = Joined(plain);
  return file;
}

// Frame bytes that happen to read as headers behind a repeat or an outside
// number change nothing: the file reads as it stands, and the warning names
// the entry that may be miscounted. In an effect or stage file, whose reader
// ignores the numbers, two such entries still tell too little; in a class
// file they tell for the reading in step.
TEST_F(PatternTest, FrameBytesLikeHeadersBehindARepeatOrAnOutsideNumberChangeNothing) {
  std::vector<Coincidence> cases;
  uint32_t seed = 1;
  for (bool animation : {false, true}) {
    for (int off : {-3, -2, -1, 1, 2, 3}) {
      for (bool outside : {false, true}) {
        for (int k = 0; k < 4; ++k) {
          cases.push_back({animation, 2 + k * 2, off, 1, outside, seed++});
        }
      }
    }
    for (int off : {-3, -1}) cases.push_back({animation, 5, off, 2, false, seed++});
  }
  for (const Coincidence& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << (c.animation ? "animation" : "class") << " at " << c.at << " off " << c.off
                 << " weak " << c.weak << (c.outside ? " outside" : " repeat") << " seed "
                 << c.seed);
    Bytes asItStands;
    Write("chance.pat", CoincidentalFile(c, &asItStands));
    Write("stands.pat", asItStands);
    PatternFileNotes notes;
    const bool changed = c.weak > 1 && !c.animation;
    if (c.animation) {
      int32_t count = 0, wantCount = 0;
      std::unique_ptr<SequenceEntry[]> got(LoadAnimationPatternFile("chance.pat", &count, &notes));
      std::unique_ptr<SequenceEntry[]> want(LoadAnimationPatternFile("stands.pat", &wantCount));
      ASSERT_EQ(count, wantCount);
      for (int32_t i = 0; i < count; ++i) {
        ASSERT_EQ(got[i].frameCount, want[i].frameCount) << "entry " << i;
        for (int j = 0; j < got[i].frameCount; ++j) {
          const SpriteFrame& g = got[i].frames[j];
          const SpriteFrame& w = want[i].frames[j];
          ASSERT_TRUE(g.duration == w.duration && g.sprite == w.sprite && g.width == w.width &&
                      g.height == w.height && g.anchorX == w.anchorX && g.anchorY == w.anchorY)
              << "entry " << i << " frame " << j;
        }
      }
    } else {
      Tables got, want;
      LoadPatternFile("chance.pat", got.sequences.get(), got.patterns.get(), &notes);
      want.Load("stands.pat");
      for (int m = 0; m < kMoveTableSize && !changed; ++m) ExpectEntryAsIn(got, want, m);
    }
    const std::string said = PatternFileWarning("a.pat", notes);
    const std::string entry = "the file's entry " + std::to_string(c.at) + (c.animation ? "" : ")");
    EXPECT_NE(said.find((changed ? "warning: miscounted: " : "warning: may be miscounted: ")),
              std::string::npos)
        << said;
    EXPECT_NE(said.find(entry + " gives"), std::string::npos) << said;
  }
}

// Two entries miscounted, which no one entry read otherwise reads in step:
// the reading keeps every entry it read before it ran out of step, and the
// warning says from which entry on. A class file's later entries replace
// none of them; an effect or stage file reads the rest as it stands. Out of
// step from 47, korrin's reading takes frame bytes for headers that are only
// repeats (four zero words for 0, then 3 and 18 with 96 and 92 frames) and
// ends between entries; only the entry after the first, read with one frame
// less, reading on in step to the second shows it.
TEST_F(PatternTest, AReadingOutOfStepKeepsWhatItReadBefore) {
  const Bytes intact = sample_data::PatternFile(sample_data::CharacterPattern("korrin"));
  Write("intact.pat", intact);
  Tables want;
  ASSERT_EQ(want.Load("intact.pat"), kMoveTableSize);
  struct Case {
    int first, firstOff, second, secondOff;
  };
  for (const Case& c : {Case{163, 1, 348, -2}, Case{46, 1, 59, -2}}) {
    SCOPED_TRACE(::testing::Message() << c.first << " " << c.firstOff << ", " << c.second << " "
                                      << c.secondOff);
    Write("two.pat", Joined(Miscounted(Miscounted(EntriesOf(intact), c.first, c.firstOff),
                                       c.second, c.secondOff)));
    Tables t;
    PatternFileNotes notes;
    LoadPatternFile("two.pat", t.sequences.get(), t.patterns.get(), &notes);
    for (int m = 0; m < c.first; ++m) ExpectEntryAsIn(t, want, m);
    // The entry one over takes the next header and most of a frame as its last.
    ASSERT_EQ(t.sequences[c.first].frameCount, want.sequences[c.first].frameCount + 1);
    EXPECT_EQ(t.sequences[c.first].frames[0].sprite, want.sequences[c.first].frames[0].sprite);
    // Every later move is as intact (the reading fell back in step) or empty.
    int backInStep = 0;
    for (int m = c.first + 1; m < kMoveTableSize; ++m) {
      if (t.sequences[m].frameCount == 0) continue;
      ExpectEntryAsIn(t, want, m);
      ++backInStep;
    }
    EXPECT_GT(backInStep, 0);
    EXPECT_EQ(t.sequences[504].frameCount, want.sequences[504].frameCount);
    const std::string said = PatternFileWarning("korrin\\korrin.pat", notes);
    EXPECT_EQ(said.rfind("korrin/korrin.pat: warning: read out of step from the file's entry " +
                             std::to_string(c.first + 1) +
                             " on (a frame count at or before it is written wrong): the entries "
                             "before it stand; of the later ones only entries for moves not read "
                             "before it are taken, and they may show frame bytes (",
                         0),
              0u)
        << said;
    EXPECT_NE(said.find("cut short: "), std::string::npos) << said;
  }

  std::vector<PatternEntryData> effects;
  for (int e = 0; e < 100; ++e) effects.push_back(Entry(e, 2 + e % 7, e));
  const std::vector<PatternFileEntry> effectEntries = EntriesOf(sample_data::PatternFile(effects));
  Write("effect.pat", Joined(Miscounted(Miscounted(effectEntries, 22, 1), 99, -3)));
  int32_t count = 0;
  PatternFileNotes effectNotes;
  std::unique_ptr<SequenceEntry[]> table(
      LoadAnimationPatternFile("effect.pat", &count, &effectNotes));
  ASSERT_GE(count, 23);
  for (int e = 0; e < 22; ++e) {
    ASSERT_EQ(table[e].frameCount, effects[static_cast<size_t>(e)].frames.size()) << e;
    EXPECT_EQ(table[e].frames[1].sprite, e + 1) << e;
  }
  const std::string effectSaid = PatternFileWarning("system\\effect\\effect.pat", effectNotes);
  EXPECT_EQ(effectSaid.rfind("system/effect/effect.pat: warning: read out of step from the file's "
                             "entry 23 on (a frame count at or before it is written wrong): the "
                             "entries before it stand; the animations from there on are read as "
                             "they stand and may show frame bytes",
                             0),
            0u)
      << effectSaid;
}

// A pattern file's reading entry by entry: a class file's moves 0-504, an
// effect or stage file's entries in file order; each a digest of every
// field read.
std::vector<uint64_t> ReadingOf(const std::string& path, bool classFile, PatternFileNotes* notes) {
  std::vector<uint64_t> reading;
  uint64_t h = 0;
  auto mix = [&h](int64_t v) {
    h ^= static_cast<uint64_t>(v);
    h *= 1099511628211ull;
    h ^= h >> 29;
  };
  auto sprite = [&mix](const SpriteFrame& f) {
    for (int64_t v : {f.duration + 0, f.sprite + 0, f.anchorX + 0, f.anchorY + 0, f.width + 0,
                      f.height + 0}) {
      mix(v);
    }
  };
  auto box = [&mix](const HitBox& b) {
    for (int64_t v : {b.left, b.top, b.right, b.bottom}) mix(v);
  };
  if (classFile) {
    Tables t;
    LoadPatternFile(path.c_str(), t.sequences.get(), t.patterns.get(), notes);
    for (int m = 0; m < kMoveTableSize; ++m) {
      h = 1469598103934665603ull;
      const SequenceEntry& s = t.sequences[m];
      const PatternEntry& p = t.patterns[m];
      mix(s.frameCount);
      mix(p.frameCount);
      if (s.frameCount > 0) {
        mix(p.level);
        mix(p.cancelLevel);
      }
      for (int j = 0; j < s.frameCount; ++j) sprite(s.frames[j]);
      for (int j = 0; j < p.frameCount; ++j) {
        const FrameRecord& r = p.frames[j];
        for (const HitBox& b : r.hurtBoxes) box(b);
        for (const HitBox& b : r.attackBoxes) box(b);
        box(r.bodyBox);
        for (int64_t v : {r.damage + 0, r.chipDamage + 0, r.attackFlags + 0, r.airHitMove + 0,
                          r.groundHitMove + 0, r.frameFlags + 0, r.recoveryDelay + 0,
                          r.meterGainHit + 0, r.meterGainGuard + 0, r.hitEffect + 0,
                          r.hitSound + 0, r.attackerHitstop + 0, r.defenderHitstop + 0}) {
          mix(v);
        }
        for (float v : {r.prorationRate, r.hitVx, r.hitVy}) mix(static_cast<int64_t>(v * 1000));
      }
      reading.push_back(h);
    }
  } else {
    int32_t count = 0;
    std::unique_ptr<SequenceEntry[]> table(LoadAnimationPatternFile(path.c_str(), &count, notes));
    for (int32_t i = 0; i < count; ++i) {
      h = 1469598103934665603ull;
      mix(table[i].frameCount);
      for (int j = 0; j < table[i].frameCount; ++j) sprite(table[i].frames[j]);
      reading.push_back(h);
    }
  }
  return reading;
}

// Single miscounts (-3..+3) on entries of every sample pattern file, and
// files with two: no entry read before the (first) miscount changes. A
// single one reads as the intact file, named miscounted at that entry; or,
// at the file's last entry written over, as a file cut in it; or as it
// stands, named maybe miscounted, where nothing tells the two readings
// apart. Two miscounts at most 4 entries apart are only counted. Every entry of the effect and stage files, every 50th of a class
// file; 30 two-miscount files of each (VDR_PATTERN_SWEEP=full: every entry,
// 400 two-miscount files each, and the figures).
TEST_F(PatternTest, MiscountsInTheSampleFilesKeepEveryEntryReadBeforeThem) {
  namespace fs = std::filesystem;
  const char* sweep = std::getenv("VDR_PATTERN_SWEEP");
  const bool full = sweep != nullptr && std::string(sweep) == "full";
  const int classStride = full ? 1 : 50;
  const int doubles = full ? 400 : 30;
  std::string error;
  ASSERT_TRUE(test_data::WriteSampleData((dir.Path() / "data").string(), &error)) << error;
  struct SampleFile {
    std::string name;
    bool classFile;
    std::vector<PatternFileEntry> entries;
    std::vector<uint64_t> intact;
  };
  std::vector<SampleFile> files;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(dir.Path() / "data")) {
    if (e.path().extension() != ".pat") continue;
    SampleFile f;
    f.name = fs::relative(e.path(), dir.Path() / "data").generic_string();
    f.classFile = f.name.rfind("system/", 0) != 0;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(ReadWholeFile(e.path().string(), bytes));
    f.entries = EntriesOf(bytes);
    PatternFileNotes notes;
    f.intact = ReadingOf(e.path().string(), f.classFile, &notes);
    ASSERT_EQ(PatternFileWarning("f.pat", notes), "") << f.name;
    files.push_back(std::move(f));
  }
  std::sort(files.begin(), files.end(),
            [](const SampleFile& a, const SampleFile& b) { return a.name < b.name; });
  ASSERT_EQ(files.size(), 24u);
  // Entries before place `p` as in the intact file.
  auto keptBefore = [](const SampleFile& f, const std::vector<uint64_t>& got, int p) {
    for (int k = 0; k < p; ++k) {
      const int m = f.classFile ? f.entries[static_cast<size_t>(k)].index : k;
      if (m >= static_cast<int>(got.size()) || got[static_cast<size_t>(m)] != f.intact[static_cast<size_t>(m)]) {
        return false;
      }
    }
    return true;
  };
  auto entryNamed = [](const SampleFile& f, int p) {
    return "the file's entry " + std::to_string(p) + (f.classFile ? ")" : "") + " gives";
  };
  // Written plainly: an atomic write's flush would cost most of the time.
  auto write = [](const Bytes& bytes) {
    std::FILE* out = std::fopen("m.pat", "wb");
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    ASSERT_EQ(std::fclose(out), 0);
  };
  int mended = 0, cut = 0, unsure = 0, cases = 0;
  int doubleCases = 0, doubleOutOfStep = 0, doubleMended = 0, doubleOther = 0, closeSpoiled = 0;
  for (const SampleFile& f : files) {
    SCOPED_TRACE(f.name);
    const int n = static_cast<int>(f.entries.size());
    const int stride = f.classFile ? classStride : 1;
    for (int p = static_cast<int>(cases % static_cast<unsigned>(stride)); p < n; p += stride) {
      for (int off = -3; off <= 3; ++off) {
        if (off == 0 || static_cast<int>(f.entries[static_cast<size_t>(p)].FrameCount()) + off < 0) {
          continue;
        }
        write(Joined(Miscounted(f.entries, p, off)));
        PatternFileNotes notes;
        const std::vector<uint64_t> got = ReadingOf("m.pat", f.classFile, &notes);
        const std::string said = PatternFileWarning("m.pat", notes);
        ++cases;
        if (said.find("warning: may be miscounted: ") != std::string::npos &&
            said.find(entryNamed(f, p)) != std::string::npos) {
          ++unsure;  // as it stands: a repeat out of frame bytes may replace an entry
          continue;
        }
        EXPECT_TRUE(keptBefore(f, got, p)) << "entry " << p << " off " << off << ": " << said;
        if (got == f.intact && said.find("warning: miscounted: ") != std::string::npos &&
            said.find(entryNamed(f, p)) != std::string::npos) {
          ++mended;
        } else if (p == n - 1 && off > 0 && said.find("cut short: ") != std::string::npos) {
          ++cut;
        } else {
          ADD_FAILURE() << "entry " << p << " off " << off << ": " << said;
        }
      }
    }
    std::mt19937 random(static_cast<uint32_t>(n) * 7919u + static_cast<uint32_t>(f.name.size()));
    for (int k = 0; k < doubles && n > 1; ++k) {
      int p1 = static_cast<int>(random() % static_cast<unsigned>(n));
      int p2 = static_cast<int>(random() % static_cast<unsigned>(n - 1));
      if (p2 >= p1) ++p2;
      if (p1 > p2) std::swap(p1, p2);
      const int off1 = (random() % 2 == 0 ? -1 : 1) * static_cast<int>(1 + random() % 3);
      const int off2 = (random() % 2 == 0 ? -1 : 1) * static_cast<int>(1 + random() % 3);
      if (static_cast<int>(f.entries[static_cast<size_t>(p1)].FrameCount()) + off1 < 0 ||
          static_cast<int>(f.entries[static_cast<size_t>(p2)].FrameCount()) + off2 < 0) {
        continue;
      }
      write(Joined(Miscounted(Miscounted(f.entries, p1, off1), p2, off2)));
      PatternFileNotes notes;
      const std::vector<uint64_t> got = ReadingOf("m.pat", f.classFile, &notes);
      ++doubleCases;
      (notes.outOfStep ? doubleOutOfStep : notes.miscounted ? doubleMended : doubleOther)++;
      // Closer than that, no entry read with its count off reads far enough
      // in step to show the reading out of step.
      if (p2 - p1 <= 4) {
        if (!keptBefore(f, got, p1)) ++closeSpoiled;
        continue;
      }
      EXPECT_TRUE(keptBefore(f, got, p1))
          << p1 << " " << off1 << ", " << p2 << " " << off2 << ": "
          << PatternFileWarning("m.pat", notes);
    }
  }
  EXPECT_GT(mended, 0);
  EXPECT_GT(cut, 0);
  EXPECT_GT(doubleOutOfStep, 0);
  if (full) {
    std::printf("single miscounts: %d, read as the intact file and named miscounted %d, cut in "
                "the last entry %d, maybe miscounted %d\n"
                "two miscounts: %d, out of step %d, named miscounted %d, other %d; at most 4 "
                "entries apart with entries before them spoiled %d\n",
                cases, mended, cut, unsure, doubleCases, doubleOutOfStep, doubleMended,
                doubleOther, closeSpoiled);
  }
}

// Reshaped as a modder's tools reshape them, the sample class files still
// read whole and in step.
TEST_F(PatternTest, ReshapedClassFilesAreNeverTakenForMiscounted) {
  using test_data::Reshape;
  using test_data::ReshapeMode;
  const Reshape shapes[] = {{ReshapeMode::Cut, 1, 0},      {ReshapeMode::Cut, 0, 0},
                            {ReshapeMode::RandomCut, 0, 5}, {ReshapeMode::FirstAndLast, 0, 0},
                            {ReshapeMode::Longer, 0, 0},    {ReshapeMode::EmptySome, 0, 3},
                            {ReshapeMode::NoTickFrames, 0, 0}};
  for (const char* dir : {"pelm", "tulk", "woldane", "korrin2"}) {
    const Bytes intact = sample_data::PatternFile(sample_data::CharacterPattern(dir));
    for (const Reshape& shape : shapes) {
      SCOPED_TRACE(::testing::Message() << dir << " shape " << static_cast<int>(shape.mode));
      Bytes bytes = intact;
      ASSERT_TRUE(test_data::ReshapePatternBytes(bytes, shape, std::string(dir) + ".pat"));
      Write("r.pat", bytes);
      Tables t;
      PatternFileNotes notes;
      EXPECT_EQ(LoadPatternFile("r.pat", t.sequences.get(), t.patterns.get(), &notes),
                kMoveTableSize);
      EXPECT_EQ(PatternFileWarning("r.pat", notes), "");
    }
  }
}

// Tables read again (korrin's second file, every match) hold what the file
// holds now, and its warning names what it lacks every time.
TEST_F(PatternTest, AReadIntoTablesReadBeforeKeepsNothingFromThem) {
  EntryNeeds needs;
  needs.frames[2] = 3;
  Write("full.pat", sample_data::PatternFile({Entry(1, 2), Entry(2, 3, 40)}));
  Write("short.pat", sample_data::PatternFile({Entry(1, 2)}));
  Tables t;
  ASSERT_EQ(LoadClassPatterns("full.pat", needs, t.sequences.get(), t.patterns.get()), 2);
  ASSERT_EQ(t.sequences[2].frameCount, 3);
  for (int read = 0; read < 2; ++read) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(LoadClassPatterns("short.pat", needs, t.sequences.get(), t.patterns.get()), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("short.pat: warning:"), std::string::npos) << said;
    EXPECT_NE(said.find(" 2"), std::string::npos) << said;
    ASSERT_EQ(t.sequences[2].frameCount, 3) << "held to its need";
    EXPECT_EQ(t.sequences[2].frames[0].sprite, -1) << "blank, not the earlier file's picture";
    EXPECT_EQ(t.patterns[2].level, 0);
  }
}

TEST(FrameAccessTest, EveryIndexReadsInsideTheTable) {
  std::unique_ptr<SequenceEntry[]> seq(new SequenceEntry[kMoveTableSize]);
  std::unique_ptr<PatternEntry[]> pat(new PatternEntry[kMoveTableSize]);
  seq[10].AllocFrames(3);
  pat[10].AllocFrames(3);
  for (int i = 0; i < 3; ++i) {
    seq[10].frames[i].duration = static_cast<int16_t>(6 * (i + 1));
    seq[10].frames[i].sprite = static_cast<int16_t>(100 + i);
    pat[10].frames[i].damage = static_cast<int16_t>(1000 + i);
  }
  struct Case {
    int move, frame, count, duration, sprite, damage;
  };
  const Case cases[] = {
      {10, 1, 3, 12, 101, 1001},  // inside
      {10, 7, 3, 18, 102, 1002},  // past the end: the last frame
      {10, -2, 3, 6, 100, 1000},  // below 0: the first
      {11, 0, 1, 1, -1, 0},       // no frames: one empty frame
      {505, 0, 1, 1, -1, 0},      // move out of range: empty
      {-1, 0, 1, 1, -1, 0},
      {65535, 3, 1, 1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "move " << c.move << " frame " << c.frame);
    EXPECT_EQ(FrameCountOf(seq.get(), c.move), c.count);
    EXPECT_EQ(FrameDurationOf(seq.get(), c.move, c.frame), c.duration);
    EXPECT_EQ(SpriteFrameOf(seq.get(), c.move, c.frame).sprite, c.sprite);
    EXPECT_EQ(FrameRecordOf(pat.get(), c.move, c.frame).damage, c.damage);
  }
  EXPECT_TRUE(FrameRecordOf(nullptr, 0, 0).attackBoxes[0].IsEmpty());
  EXPECT_EQ(FrameCountOf(nullptr, 0), 1);
  HitBox flat{5, 0, 5, 10};
  EXPECT_TRUE(flat.IsEmpty());
}

}  // namespace
