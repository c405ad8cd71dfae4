#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/settings.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> Counting(size_t n) {
  std::vector<uint8_t> bytes(n);
  for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
  return bytes;
}

}  // namespace

TEST(Settings, MissingOrShortFileReadsZeroAndIsNeverCreated) {
  ScopedTempDir dir;
  EXPECT_EQ(ReadSettingByte(33), 0);
  EXPECT_EQ(WriteSettingByte(33, 4), 0);
  EXPECT_FALSE(fs::exists(kSettingsFile));

  PutBytes(kSettingsFile, Counting(31));
  for (int i : {0, 5, 30}) EXPECT_EQ(ReadSettingByte(i), 0) << i;
  EXPECT_EQ(WriteSettingByte(5, 99), 0);
  EXPECT_EQ(GetBytes(kSettingsFile), Counting(31));

  fs::remove(kSettingsFile);
  fs::create_directories(kSettingsFile);  // a folder of that name is no settings file
  EXPECT_EQ(ReadSettingByte(0), 0);
  EXPECT_EQ(WriteSettingByte(0, 1), 0);
}

// What standard error shows for three changes with `setUp` in the place of
// key.ini, after a change that was kept.
std::string StderrOfThreeChanges(void (*setUp)()) {
  PutBytes(kSettingsFile, Counting(153));
  EXPECT_EQ(WriteSettingByte(33, 1), 1);
  fs::remove(kSettingsFile);
  setUp();
  testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(WriteSettingByte(33 + i, 1), 0);
  const std::string said = testing::internal::GetCapturedStderr();
  fs::remove(kSettingsFile);
  return said;
}

// A key.ini that cannot be written drops its changes, and says so once; a
// missing one drops them silently (there are no settings to keep).
TEST(Settings, ChangesThatCannotBeWrittenAreNamedOnce) {
  ScopedTempDir dir;
  const std::string once =
      "key.ini: warning: cannot be written; settings changes are kept for this run only\n";
  EXPECT_EQ(StderrOfThreeChanges([] { fs::create_directory(kSettingsFile); }), once);
  EXPECT_EQ(StderrOfThreeChanges([] { ASSERT_EQ(mkfifo(kSettingsFile, 0644), 0); }), once);
  EXPECT_EQ(StderrOfThreeChanges([] {}), "");
}

// At the start a key.ini that stands there but cannot be used is named, and
// its changes later go without another line; a missing or usable one says
// nothing.
TEST(Settings, UnusableFileIsNamedAtTheStart) {
  ScopedTempDir dir;
  const std::string unreadable =
      "key.ini: warning: cannot be read; the game runs on its built-in keys and default settings, "
      "and settings changes are kept for this run only\n";
  struct Case {
    const char* name;
    void (*make)();
    std::string said;
  };
  const Case cases[] = {
      {"missing", [] {}, ""},
      {"usable", [] { PutBytes(kSettingsFile, Counting(153)); }, ""},
      {"a folder", [] { fs::create_directory(kSettingsFile); }, unreadable},
      {"a FIFO", [] { ASSERT_EQ(mkfifo(kSettingsFile, 0644), 0); }, unreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    testing::internal::CaptureStderr();
    ReportUnusableSettings();
    WriteSettingByte(33, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
    fs::remove(kSettingsFile);
  }
}

TEST(Settings, ReadsByIndexModulo256) {
  ScopedTempDir dir;
  PutBytes("KEY.INI", Counting(153));  // written on Windows with another case
  struct Case {
    int index;
    uint8_t expected;
  } cases[] = {{0, 1}, {32, 33}, {152, 153}, {153, 0}, {255, 0}, {256 + 33, 34}, {-256 + 2, 3}};
  for (const Case& c : cases) EXPECT_EQ(ReadSettingByte(c.index), c.expected) << c.index;
}

TEST(Settings, WriteChangesOnlyThatByteAndKeepsTheName) {
  ScopedTempDir dir;
  PutBytes("Key.ini", Counting(153));
  EXPECT_EQ(WriteSettingByte(35, 0xEE), 1);
  std::vector<uint8_t> expected = Counting(153);
  expected[35] = 0xEE;
  EXPECT_EQ(GetBytes("Key.ini"), expected);
  EXPECT_FALSE(fs::exists("key.ini"));
  EXPECT_EQ(ReadSettingByte(35), 0xEE);

  // Beyond the end: nothing changes.
  EXPECT_EQ(WriteSettingByte(153, 1), 0);
  EXPECT_EQ(WriteSettingByte(200, 1), 0);
  EXPECT_EQ(GetBytes("Key.ini"), expected);
}

TEST(CharacterRecord, ShortFileGivesWholeCountersOnly) {
  ScopedTempDir dir;
  fs::create_directories("System/Pelm");
  CharacterRecord r;
  r.versusLosses = 5;
  // No file: all zero.
  r.Load("pelm");
  EXPECT_EQ(r.versusLosses, 0);

  PutBytes("System/Pelm/pelm.rec", {7, 0, 0, 0, 0x2C, 0x01, 0, 0, 0xFF, 0xFF});
  r.versusLosses = 5;
  r.bestMaxComboDamage = 5;
  r.Load("pelm");
  EXPECT_EQ(r.timesPlayed, 7);
  EXPECT_EQ(r.versusWins, 300);
  EXPECT_EQ(r.versusLosses, 0);  // two bytes are not a counter
  EXPECT_EQ(r.bestMaxComboDamage, 0);
}

TEST(CharacterRecord, RoundTripWritesThirtySixBytes) {
  ScopedTempDir dir;
  fs::create_directories("system/Kesh");
  PutBytes("system/Kesh/KESH.rec", std::vector<uint8_t>(40, 0x55));  // longer than a record
  CharacterRecord r;
  r.Load("kesh");
  EXPECT_EQ(r.bestMaxComboDamage, 0x55555555);
  r.timesPlayed = 1;
  r.versusWins = -2;
  r.versusLosses = 3;
  r.bestScoreLow = 99999999;
  r.bestScoreHigh = 4;
  r.unusedCounter = 123456;
  r.bestMaxCombo = 17;
  r.bestMaxComboDamage = 4321;
  r.Save("kesh");
  std::vector<uint8_t> bytes = GetBytes("system/Kesh/KESH.rec");
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 4, bytes.begin() + 8),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 32, bytes.end()), std::vector<uint8_t>(4, 0));
  CharacterRecord back;
  back.Load("KESH");
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);

  // No folder: skipped silently, nothing created.
  r.Save("nobody");
  EXPECT_FALSE(fs::exists("system/nobody"));
}
