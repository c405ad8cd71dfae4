/*
 * Checks how a fighter's files become its pictures, patterns, voices and colours, and how its
 * plays are counted. Files are written first, then PrepareForMatch reads them. Its first run loads
 * everything; later runs on the same fighter refresh only the colours and the match state, so a
 * test that needs other pictures or voices must write them before that first run. The last test
 * does the same with a generated character folder and also ticks and draws the battle.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "tests/core/test_fighter.h"
#include "tests/support/sample_folder.h"
#include "tests/support/temp_dir.h"

namespace {

using test_fighter::Battle;
using test_fighter::TestFighter;

// Compares the three colour channels only; whatever else a palette entry holds does not matter.
bool SameColour(const PaletteEntry& p, const sample_data::Colour& c) {
  return p.red == c.red && p.green == c.green && p.blue == c.blue;
}

class CharacterDataTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(test_fighter::WriteFixture()); }
  // The number is padded to two digits, so 7 becomes 07.wav. An ASSERT that fails in here leaves
  // only this helper, not the calling test.
  void WriteVoice(int n) {
    sample_data::WavSpec spec;
    spec.data = sample_data::Tone(22050, 1, 200, 440);
    const sample_data::Bytes wav = sample_data::WavFile(spec);
    char name[32];
    std::snprintf(name, sizeof name, "testman/wave/%02d.wav", n);
    ASSERT_TRUE(MakeDirectories("testman/wave"));
    ASSERT_TRUE(WriteFileAtomic(name, wav.data(), wav.size()));
  }
  ScopedTempDir dir;
};

TEST_F(CharacterDataTest, FirstPreparationLoadsEverythingLaterOnesOnlyColours) {
  WriteVoice(7);
  WriteVoice(12);
  Battle battle;
  TestFighter& f = battle[1];
  f.paletteNumber = 2;
  f.PrepareForMatch();
  EXPECT_EQ(f.dataLoaded, 1);
  ASSERT_NE(f.SpriteAt(0), nullptr);
  EXPECT_NE(f.SpriteAt(3), nullptr);
  EXPECT_EQ(f.SpriteAt(4), nullptr);  // past lastSprite
  EXPECT_EQ(f.transparentIndex, 135);  // stored 0 in side 1's colours
  EXPECT_EQ(f.sequenceTable[0].frameCount, 2);
  EXPECT_EQ(f.sequenceTable[0].frames[0].duration, 6);
  EXPECT_EQ(f.objects[59].sequenceTable, f.sequenceTable);
  for (int i = 0; i < 20; ++i) {
    // Only the two numbers with a file on disk get a channel; a missing voice keeps the no-channel
    // mark.
    EXPECT_EQ(f.voiceSounds[i] != kNoVoiceChannel, i == 7 || i == 12) << "voice " << i;
  }
  const auto colours = test_fighter::FixtureColours();
  // Each palette number owns 40 colours, so number 2 starts at 2 * 40 = 80. Side 1 receives them
  // in entries 135 to 174 of the game's palette.
  for (int i = 0; i < 40; ++i) {
    ASSERT_TRUE(SameColour(battle.game->palette[135 + i], colours[80 + i])) << i;
  }

  const Surface* first = f.SpriteAt(0);
  const SpriteFrame* frames = f.sequenceTable[0].frames;
  f.paletteNumber = 0;
  // Blanked so that the colour found after the next preparation must have been written by it.
  battle.game->palette[135] = {};
  f.x = 1;
  f.PrepareForMatch();
  EXPECT_EQ(f.SpriteAt(0), first);  // not loaded again
  EXPECT_EQ(f.sequenceTable[0].frames, frames);
  EXPECT_TRUE(SameColour(battle.game->palette[135], colours[0]));
  EXPECT_EQ(f.x, 400);  // and reset

  // An edited palette for side 1 replaces the picture file's colours; one
  // that cannot be read falls back to them; a palette number past the six
  // variants uses the first.
  std::vector<sample_data::Colour> edited(40, sample_data::Colour{1, 2, 3});
  const sample_data::Bytes pal = sample_data::PaletteFile(edited);
  // The file's number is the palette number plus one: number 0 reads testman1.pal, number 1 reads
  // testman2.pal.
  ASSERT_TRUE(WriteFileAtomic("testman/testman1.pal", pal.data(), pal.size()));
  battle.game->useEditedPalette[1] = 1;
  f.PrepareForMatch();
  EXPECT_TRUE(SameColour(battle.game->palette[174], edited[39]));
  EXPECT_TRUE(SameColour(battle.game->palette[94], {}));  // nothing outside the side's range
  f.paletteNumber = 1;  // testman2.pal is missing: silently the second colours
  // Warnings are given once and remembered. Forgetting them first makes the empty output below
  // mean that a missing file gives no warning, not that it was already reported.
  ForgetFileWarnings();
  testing::internal::CaptureStderr();
  f.PrepareForMatch();
  EXPECT_TRUE(SameColour(battle.game->palette[135], colours[40]));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // One that stands there but cannot be read is named, once for all matches.
  ASSERT_TRUE(MakeDirectories("testman/testman2.pal"));
  // The name now belongs to a directory, so it exists but cannot be read as a file. The colour is
  // blanked before each of the two preparations to show that both fall back, while only one
  // warning is printed.
  testing::internal::CaptureStderr();
  for (int match = 0; match < 2; ++match) {
    battle.game->palette[135] = {};
    f.PrepareForMatch();
    EXPECT_TRUE(SameColour(battle.game->palette[135], colours[40]));
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "testman/testman2.pal: warning: cannot be read; the fighter takes that colour's "
            "default colours instead\n");
  f.paletteNumber = 9;
  // Switched off so that the colours come from the picture file and not from the edited palette,
  // which is still on disk.
  battle.game->useEditedPalette[1] = 0;
  f.PrepareForMatch();
  EXPECT_TRUE(SameColour(battle.game->palette[135], colours[0]));
}

TEST_F(CharacterDataTest, PlaysAreCountedForHumansInTheRightModes) {
  Battle battle;
  struct Case {
    const char* name;
    int mode, match, cpu, counted;
  };
  const Case cases[] = {
      {"versus", 4, 0, 0, 1},      {"versus rematch", 4, 0, 0, 1}, {"training", 1, 3, 0, 1},
      {"story match 1", 0, 1, 0, 1}, {"story match 2", 0, 2, 0, 0},  {"score attack 1", 2, 1, 0, 1},
      {"computer", 4, 1, 1, 0},    {"replay", 5, 1, 0, 0},         {"demo", 6, 1, 0, 0},
  };
  ASSERT_TRUE(MakeDirectories("system/testman"));
  // A running total, because all cases share one fighter and one stored record: it goes 1, 2, 3,
  // 4, 4, 5 and then stays at 5 for the computer, the replay and the demo.
  int expected = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle.game->gameMode = static_cast<int8_t>(c.mode);
    battle.game->matchNumber = static_cast<int8_t>(c.match);
    battle[0].cpuControlled = c.cpu;
    battle[0].PrepareForMatch();
    expected += c.counted;
    // Loaded into a new record each time, so the stored count is tested and not one kept in
    // memory.
    CharacterRecord r;
    r.Load("testman");
    EXPECT_EQ(r.timesPlayed, expected);
  }
}

TEST_F(CharacterDataTest, ABadPictureRecordStopsThePicturesWithOneMessage) {
  std::vector<uint8_t> dat;
  ASSERT_TRUE(ReadWholeFile("testman/testman.dat", dat));
  dat.resize(dat.size() - 20);  // cuts the last picture
  ASSERT_TRUE(WriteFileAtomic("testman/testman.dat", dat.data(), dat.size()));
  ClearMessageLog();
  Battle battle;
  battle[0].PrepareForMatch();
  EXPECT_NE(battle[0].SpriteAt(2), nullptr);
  EXPECT_EQ(battle[0].SpriteAt(3), nullptr);
  EXPECT_EQ(MessageLog().size(), 1u);
  battle[0].Draw(0, 0);  // whatever is missing draws nothing
}

// The synthetic data set prepares a real character folder.
TEST(CharacterSampleDataTest, PreparesFromTheSampleData) {
  ScopedTempDir dir;
  const auto start = std::chrono::steady_clock::now();
  std::string error;
  ASSERT_TRUE(test_data::WriteSampleData(".", &error)) << error;
  const auto& info = sample_data::Characters().front();
  Battle battle(info.dir, static_cast<uint16_t>(info.lastSprite));
  ClearMessageLog();
  battle.Prepare();
  for (int side = 0; side < 2; ++side) {
    TestFighter& f = battle[side];
    int pictures = 0;
    // The last sprite number is included, so a complete folder gives one picture more than that
    // number.
    for (int i = 0; i <= info.lastSprite; ++i) pictures += f.SpriteAt(i) != nullptr;
    EXPECT_EQ(pictures, info.lastSprite + 1);
    EXPECT_GT(f.CurrentFrameCount(), 0);
    EXPECT_NE(f.sequenceTable[MoveNumber::Stand].frames, nullptr);
  }
  EXPECT_TRUE(MessageLog().empty());
  for (int tick = 0; tick < 30; ++tick) battle.Tick();
  battle[0].Draw(-160, 0);
  battle[1].Draw(-160, 0);
  // The time is only recorded with the test result; no limit is checked, so a slow machine does
  // not fail here.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
