#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/frame_access.h"
#include "core/pattern.h"
#include "platform/file_system.h"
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

// A class file with one entry's frame count written one off, as a tool that
// miscounts writes it: the entries after it would be read out of frame bytes
// (the stand's picture sizes as a frame count, the boxes as empty entries
// for moves already read). The entries before it load as they are; the
// miscounted one, whose frames ran into the next entry, and the rest are
// missing, so the table blanks them as it does any missing entry; the file
// is named cut short.
TEST_F(PatternTest, AnEntryCountWrittenOneOffEndsTheReadingThere) {
  const Bytes clean = sample_data::PatternFile(sample_data::CharacterPattern("pelm"));
  Write("clean.pat", clean);
  Tables whole;
  ASSERT_EQ(whole.Load("clean.pat"), kMoveTableSize);
  struct Case {
    int entry;  // the miscounted entry (its place in the file is its number)
    int off;    // what its count is written off by
    int kept;   // its first frames kept (0: dropped)
  };
  const Case cases[] = {
      {200, 1, 0}, {200, -1, 0}, {0, 1, 0}, {450, -3, 0},
      // The stand's last frame reads as an entry for a move not yet read,
      // whose frames run into the next: that one is dropped.
      {0, -1, 3},
  };
  EntryNeeds needs;
  needs.frames[480] = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "entry " << c.entry << " off by " << c.off);
    Bytes bytes = clean;
    size_t at = 4;
    for (int i = 0; i < c.entry; ++i) at += 16 + whole.sequences[i].frameCount * 240u;
    const int count = whole.sequences[c.entry].frameCount + c.off;
    for (int b = 0; b < 4; ++b) bytes[at + 12 + b] = static_cast<uint8_t>(count >> (8 * b));
    Write("off.pat", bytes);
    Tables t;
    PatternFileNotes notes;
    const int stored = c.entry + (c.kept > 0 ? 1 : 0);
    EXPECT_EQ(LoadPatternFile("off.pat", t.sequences.get(), t.patterns.get(), &notes), stored);
    for (int m = 0; m < kMoveTableSize; ++m) {
      const int frames = m < c.entry ? whole.sequences[m].frameCount : m == c.entry ? c.kept : 0;
      ASSERT_EQ(t.sequences[m].frameCount, frames) << "entry " << m;
      ASSERT_EQ(t.patterns[m].frameCount, frames) << "entry " << m;
      EXPECT_EQ(t.patterns[m].level, frames > 0 ? whole.patterns[m].level : 0) << "entry " << m;
      for (int j = 0; j < frames; ++j) {
        const SpriteFrame& s = t.sequences[m].frames[j];
        const SpriteFrame& w = whole.sequences[m].frames[j];
        const FrameRecord& r = t.patterns[m].frames[j];
        const FrameRecord& wr = whole.patterns[m].frames[j];
        ASSERT_EQ(s.duration, w.duration) << "entry " << m << " frame " << j;
        ASSERT_EQ(s.sprite, w.sprite) << "entry " << m << " frame " << j;
        ASSERT_EQ(r.damage, wr.damage) << "entry " << m << " frame " << j;
        ASSERT_EQ(r.groundHitMove, wr.groundHitMove) << "entry " << m << " frame " << j;
        ASSERT_EQ(r.attackBoxes[0].right, wr.attackBoxes[0].right) << "entry " << m;
      }
    }
    HoldLastFrames(needs, t.sequences.get(), t.patterns.get(), &notes);
    ASSERT_EQ(t.sequences[480].frameCount, 2);
    EXPECT_EQ(t.sequences[480].frames[1].sprite, -1);
    EXPECT_TRUE(t.patterns[480].frames[1].attackBoxes[0].IsEmpty());
    const std::string said = PatternFileWarning("pelm\\pelm.pat", notes);
    EXPECT_NE(said.find("cut short: " + std::to_string(stored) + " of its 505 entries read"),
              std::string::npos)
        << said;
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
