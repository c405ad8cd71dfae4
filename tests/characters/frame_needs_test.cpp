// The loader holds the last frame of a pattern entry shorter than the frames
// its class's code reads (characters/frame_needs.h) up to them, and says so
// once per file; entries that meet their row, and entries without one, load
// as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/frame_needs.h"
#include "characters/korrin/korrin.h"
#include "characters/roster.h"
#include "core/pattern.h"
#include "platform/file_system.h"
#include "tests/characters/class_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

namespace {

using sample_data::PatternEntryData;
using sample_data::PatternFrame;

// The frames an entry needs by the table, for file `file`.
int Needed(const char* file, int move) {
  int n = 0;
  for (const FrameNeed& r : FrameNeeds()) {
    if (r.move == move && FrameNeedApplies(r, file)) n = std::max(n, r.frames);
  }
  return n;
}

PatternEntryData Entry(int index, int frames) {
  PatternEntryData e;
  e.index = index;
  for (int i = 0; i < frames; ++i) {
    PatternFrame f;
    f.duration = 2 + i;
    f.sprite = 10 * index + i;
    f.damage = 100 + i;
    f.hitVy = static_cast<int16_t>(-50 - i);
    f.attackBoxes[0] = {i, -40, 20 + i, -10};
    e.frames.push_back(f);
  }
  return e;
}

struct Tables {
  std::unique_ptr<SequenceEntry[]> sequences{new SequenceEntry[kMoveTableSize]};
  std::unique_ptr<PatternEntry[]> patterns{new PatternEntry[kMoveTableSize]};
};

TEST(HoldLastFrames, EntriesAreHeldToTheirNeedsAndNamedOnce) {
  ScopedTempDir dir;
  const std::string path = (dir.Path() / "x.pat").string();
  const sample_data::Bytes bytes =
      sample_data::PatternFile({Entry(5, 2), Entry(6, 3), Entry(7, 0), Entry(8, 1), Entry(9, 4)});
  ASSERT_TRUE(WriteFileAtomic(path, bytes.data(), bytes.size()));
  Tables t;
  PatternFileNotes notes;
  ASSERT_EQ(LoadPatternFile(path.c_str(), t.sequences.get(), t.patterns.get(), &notes), 5);
  const SpriteFrame* untouched = t.sequences[6].frames;
  EntryNeeds needs;
  needs.frames[5] = 4;  // two frames: held
  needs.frames[6] = 3;  // meets its row
  needs.frames[7] = 4;  // empty: blank frames of one unit
  needs.frames[9] = 2;  // longer than its row, but its first frames are short:
  needs.ticks[9] = 12;  //   frames 0 and 1 (6 and 9 ticks) lengthened, 2 and 3 stay
  needs.frames[10] = 2;  // missing: blank frames of its duration
  needs.ticks[10] = 30;
  EXPECT_EQ(HoldLastFrames(needs, t.sequences.get(), t.patterns.get(), &notes), 4);
  EXPECT_EQ(PatternFileWarning("pelm\\pelm.pat", notes),
            "pelm/pelm.pat: warning: entries shorter than their moves need show their last frame "
            "for the frames they lack: 5 (2 of 4); entries missing or empty get blank frames (no "
            "picture, no boxes) for the frames their moves need: 7 (0 of 4), 10 (0 of 2); frames "
            "shorter than their moves need are lengthened to their need (in the file's units) in "
            "entries 9 (to 4)");

  const SequenceEntry& s = t.sequences[5];
  const PatternEntry& p = t.patterns[5];
  ASSERT_EQ(s.frameCount, 4);
  ASSERT_EQ(p.frameCount, 4);
  EXPECT_EQ(s.frames[0].sprite, 50);
  EXPECT_EQ(s.frames[0].duration, 6);
  for (int j = 1; j < 4; ++j) {
    EXPECT_EQ(s.frames[j].sprite, 51) << j;
    EXPECT_EQ(s.frames[j].duration, 9) << j;
    EXPECT_EQ(p.frames[j].damage, 101) << j;
    EXPECT_FLOAT_EQ(p.frames[j].hitVy, -0.51f) << j;
    EXPECT_EQ(p.frames[j].attackBoxes[0].left, 1) << j;
    EXPECT_EQ(p.frames[j].attackBoxes[0].right, 21) << j;
  }
  EXPECT_EQ(p.frames[0].damage, 100);
  EXPECT_EQ(t.sequences[6].frames, untouched);
  EXPECT_EQ(t.sequences[6].frameCount, 3);
  EXPECT_EQ(t.sequences[8].frameCount, 1);
  ASSERT_EQ(t.sequences[9].frameCount, 4);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(t.sequences[9].frames[j].duration, std::max(12, 6 + 3 * j));
  // Blank frames show nothing and can touch nothing.
  for (int entry : {7, 10}) {
    const SequenceEntry& b = t.sequences[entry];
    ASSERT_EQ(b.frameCount, needs.frames[entry]) << entry;
    ASSERT_EQ(t.patterns[entry].frameCount, needs.frames[entry]) << entry;
    for (int j = 0; j < b.frameCount; ++j) {
      EXPECT_EQ(b.frames[j].sprite, -1) << entry;
      EXPECT_EQ(b.frames[j].duration, entry == 7 ? 3 : 30) << entry;
      const FrameRecord& r = t.patterns[entry].frames[j];
      EXPECT_TRUE(r.bodyBox.IsEmpty()) << entry;
      for (const HitBox& box : r.hurtBoxes) EXPECT_TRUE(box.IsEmpty()) << entry;
      for (const HitBox& box : r.attackBoxes) EXPECT_TRUE(box.IsEmpty()) << entry;
      EXPECT_EQ(r.damage, 0) << entry;
      EXPECT_EQ(r.frameFlags, 0) << entry;
    }
  }

  // Held once: a second pass finds nothing to hold and says nothing.
  PatternFileNotes again;
  again.opened = true;
  EXPECT_EQ(HoldLastFrames(needs, t.sequences.get(), t.patterns.get(), &again), 0);
  EXPECT_EQ(PatternFileWarning(path.c_str(), again), "");
}

class FrameNeedsLoad : public class_fixture::ClassTest {};

// seldrin's air recovery cut to one frame is held to its row when the class
// loads; a move of its file without a row (its close A) keeps its one frame,
// and one that meets its row (its jump) keeps its frames.
TEST_F(FrameNeedsLoad, AClassHoldsItsShortEntriesToItsRows) {
  constexpr int kRecover = MoveNumber::AirRecoverForward, kCloseA = 200, kJump = 5;
  ASSERT_GT(Needed("seldrin", kRecover), 1);
  ASSERT_EQ(Needed("seldrin", kCloseA), 0);
  ASSERT_TRUE(class_fixture::WriteEditedPattern(Folder(), "seldrin", [](PatternEntryData& e) {
    if (e.index == kRecover || e.index == kCloseA) e.frames.resize(1);
  }));
  battle_harness::BattleSetup setup;
  setup.characterId[0] = 3;  // seldrin
  setup.characterId[1] = 1;
  ::testing::internal::CaptureStderr();
  class_fixture::ClassBattle b(setup, Folder());
  const std::string said = ::testing::internal::GetCapturedStderr();
  ASSERT_TRUE(b.Ok());
  const CharacterBase& f = *b.fighter[0];
  EXPECT_EQ(FrameCountOf(f.sequenceTable, kRecover), Needed("seldrin", kRecover));
  EXPECT_EQ(FrameCountOf(f.sequenceTable, kCloseA), 1);
  EXPECT_EQ(FrameCountOf(f.sequenceTable, kJump),
            static_cast<int>(sample_data::CharacterPattern("seldrin")[kJump].frames.size()));
  EXPECT_EQ(said, "seldrin/seldrin.pat: warning: entries shorter than their moves need show "
                  "their last frame for the frames they lack: 157 (1 of " +
                      std::to_string(Needed("seldrin", kRecover)) + ")\n");
  // The sample data meets every row: its other class said nothing.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
}

// korrin's second file is held to its own rows ("korrin2").
TEST_F(FrameNeedsLoad, KorrinsSecondFileHoldsToItsOwnRows) {
  constexpr int kRising = 256;
  ASSERT_GT(Needed("korrin2", kRising), 2);
  std::vector<PatternEntryData> entries = sample_data::CharacterPattern("korrin2");
  for (PatternEntryData& e : entries) {
    if (e.index == kRising) e.frames.resize(2);
  }
  const sample_data::Bytes pat = sample_data::PatternFile(entries);
  ASSERT_TRUE(WriteFileAtomic(Folder() + "/korrin/korrin2.pat", pat.data(), pat.size()));
  battle_harness::BattleSetup setup;
  setup.characterId[0] = 0;  // korrin
  setup.characterId[1] = 1;
  class_fixture::ClassBattle b(setup, Folder());
  ASSERT_TRUE(b.Ok());
  const auto& k = dynamic_cast<const KorrinCharacter&>(*b.fighter[0]);
  EXPECT_EQ(FrameCountOf(k.altSequenceTable, kRising), Needed("korrin2", kRising));
  EXPECT_EQ(FrameCountOf(k.sequenceTable, kRising),
            static_cast<int>(sample_data::CharacterPattern("korrin")[kRising].frames.size()));
}

// Every row names a file some class loads: a class's file word, or korrin's
// second file; a misspelt word would hold nothing.
TEST(FrameNeeds, EveryRowNamesAFileAClassLoads) {
  std::set<std::string> words;
  for (int c = 0; c < kRosterClassCount; ++c) words.insert(RosterOf(static_cast<RosterClass>(c)).dir);
  const std::string alt = KorrinCharacter::kAltPatternPath;
  words.insert(alt.substr(alt.find('\\') + 1, alt.rfind('.') - alt.find('\\') - 1));
  ASSERT_EQ(words.count("korrin2"), 1u);
  for (const FrameNeed& r : FrameNeeds()) {
    if (r.dir == nullptr) continue;
    EXPECT_EQ(words.count(r.dir), 1u) << r.dir << " " << r.move;
  }
}

// The sample data gives every entry of every class at least its row's
// frames, each at least its row's duration, so on it the loader changes
// nothing.
TEST(FrameNeeds, TheSampleDataMeetsEveryRow) {
  for (const FrameNeed& r : FrameNeeds()) {
    ASSERT_GE(r.move, 0);
    ASSERT_LT(r.move, kMoveTableSize);
    ASSERT_LE(r.frames, 255);
  }
  for (const char* dir : {"korrin", "korrin2", "pelm", "tulk", "seldrin", "rivosh", "quenla",
                          "torvesk", "gorvane", "dralbe", "pembrall", "bastrel", "kesh",
                          "EXkorrin", "woldaneB", "lisquet", "huvet", "yelbane", "frendal",
                          "woldane"}) {
    for (const PatternEntryData& e : sample_data::CharacterPattern(dir)) {
      EXPECT_GE(static_cast<int>(e.frames.size()), Needed(dir, e.index))
          << dir << " " << e.index;
      for (const FrameNeed& r : FrameNeeds()) {
        if (r.move != e.index || !FrameNeedApplies(r, dir)) continue;
        for (const PatternFrame& f : e.frames) {
          EXPECT_GE(f.duration, r.duration) << dir << " " << e.index;
        }
      }
    }
  }
}

}  // namespace
