#pragma once
// "key.ini": the binary settings file, addressed byte by byte; and the
// character record files "system\DIR\DIR.rec".
#include <cstdint>

constexpr const char* kSettingsFile = "key.ini";
constexpr int kSettingsMinSize = 32;

uint8_t ReadSettingByte(int index);
// Replaces one byte of an existing key.ini (at least 32 bytes) atomically.
// Returns 1 when written; 0 when the file is missing, too short, or `index`
// lies beyond its end (nothing changes then).
int WriteSettingByte(int index, uint8_t value);
// At start-up: names a key.ini that stands there but cannot be used (the
// game then runs on the defaults) on standard error.
void ReportUnusableSettings();

struct CharacterRecord {
  int32_t timesPlayed = 0;
  int32_t versusWins = 0;
  int32_t versusLosses = 0;
  int32_t bestScoreLow = 0;
  int32_t bestScoreHigh = 0;
  int32_t unusedCounter = 0;
  int32_t bestMaxCombo = 0;
  int32_t bestMaxComboDamage = 0;

  // A record that cannot be written where its folder stands is named on
  // standard error (once a run); a missing folder is skipped silently.
  void Save(const char* dir) const;
  // False when a record file stands there but cannot be read (a folder, a
  // FIFO, no permission, a looping link): the counters are then 0 and the
  // file, named on standard error, must not be saved over. A missing file
  // reads as zeros and may be created.
  bool Load(const char* dir);
  // Adds one to a counter, stopping at the largest value the file holds.
  static void CountOne(int32_t& counter);
};
