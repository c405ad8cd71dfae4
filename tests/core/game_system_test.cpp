/*
 * Checks GameSystem from the outside: each test writes the files it needs, builds a GameSystem on
 * real devices or null ones, calls a loader or update method and reads public fields back.
 * Settings need no call beyond the constructor, while sounds, patterns and pictures arrive through
 * separate Load calls. The message log is shared by the whole process, so the fixture empties it
 * before each test and the loading tests then use it to tell a quiet load from a reported failure.
 * The last test joins the loaders, the effect update and the drawing in one run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/game_system.h"
#include "core/pattern.h"
#include "core/spawn_record.h"
#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/message_box.h"
#include "platform/sound_device.h"
#include "platform/system.h"
#include "tests/support/temp_dir.h"
#include "tests/support/sample_folder.h"
#include "tools/sample_data/sample_data.h"

namespace {

namespace sd = sample_data;

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  // A bare name such as key.ini has an empty parent path, which leaves no folder to create.
  if (!folder.empty()) std::filesystem::create_directories(folder);
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Loop points are given in sample frames. A frame here is two channels of 16 bits, 4 bytes, which
// is why the music test multiplies by 4 to compare with the device's byte positions. Leaving both
// at 0 makes a track without a loop.
std::vector<uint8_t> Wav(uint32_t frames, uint32_t loopStart = 0, uint32_t loopLength = 0) {
  sd::WavSpec spec;
  spec.channels = 2;
  spec.rate = 22050;
  spec.data = sd::Tone(spec.rate, spec.channels, frames, 440);
  spec.loopStart = loopStart;
  spec.loopLength = loopLength;
  return sd::WavFile(spec);
}

class GameSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    // Messages logged by an earlier test would upset the checks for an empty log or for exactly
    // one message.
    ClearMessageLog();
  }
  // Devices and GameSystem objects are locals of the test bodies, so they are destroyed before the
  // platform stops here.
  void TearDown() override { platform::Stop(); }

  ScopedTempDir dir;
};

// Byte 33 doubles as the marker: zero means nothing is stored and all five settings take their
// defaults, whatever bytes 34 to 37 hold. Bytes 34 and 35 are stored one higher than the setting,
// so 1 reads as 0 and 2 as 1; the other three are taken as they are.
TEST_F(GameSystemTest, SettingsComeFromKeyIniWhenByte33IsSet) {
  struct Case {
    const char* what;
    int size;  // 0: no file
    uint8_t bytes[5];  // 33..37
    int cpu, drawEvery, detail, damage, progress, stored;
  };
  // A size of 38 is the shortest file that still holds byte 37. A size of 31 ends before byte 33,
  // so none of that case's values reach the file and the defaults are expected.
  const Case cases[] = {
      {"no file", 0, {4, 1, 1, 3, 1}, 2, 1, 1, 2, 0, 0},
      {"byte 33 zero", 153, {0, 1, 1, 3, 1}, 2, 1, 1, 2, 0, 0},
      {"stored", 153, {4, 1, 1, 3, 1}, 4, 0, 0, 3, 1, 1},
      {"stored, all on", 38, {1, 2, 2, 1, 0}, 1, 1, 1, 1, 0, 1},
      {"too short", 31, {4, 1, 1, 3, 1}, 2, 1, 1, 2, 0, 0},
  };
  for (const Case& c : cases) {
    // The previous case's file would otherwise still be there for a case that wants none. Removing
    // a file that does not exist is no error.
    std::filesystem::remove("key.ini");
    if (c.size) {
      std::vector<uint8_t> ini(static_cast<size_t>(c.size), 0);
      for (int i = 0; i < 5; ++i) {
        // Keeps the 31-byte case from writing past the end of its buffer.
        if (33 + i < c.size) ini[33 + i] = c.bytes[i];
      }
      WriteFile("key.ini", ini);
    }
    GameSystem game(nullptr, nullptr, nullptr);
    EXPECT_EQ(game.cpuLevel, c.cpu) << c.what;
    EXPECT_EQ(game.drawEveryFrame, c.drawEvery) << c.what;
    EXPECT_EQ(game.effectDetail, c.detail) << c.what;
    EXPECT_EQ(game.damageLevel, c.damage) << c.what;
    EXPECT_EQ(game.progressFlags, c.progress) << c.what;
    EXPECT_EQ(game.settingsStored, c.stored) << c.what;
  }
}

// A damaged byte takes its own default; the other four keep what is stored.
TEST_F(GameSystemTest, StoredSettingOutOfRangeTakesItsDefault) {
  const uint8_t stored[5] = {4, 1, 1, 3, 1};  // 33..37, none of them a default
  struct Case {
    int byte;
    std::vector<uint8_t> damaged;
  };
  // Each list starts with the values next to the valid range. Byte 33 has no 0 because that means
  // "not stored", not "damaged", and byte 37 starts at 2 because 0 and 1 are both valid. Values
  // from 0x80 up would turn negative in a signed char and slip under a check of the upper bound
  // alone.
  const Case cases[] = {
      {33, {5, 0x7f, 0x80, 0xb2, 0xff}},
      {34, {0, 3, 0x80, 0xff}},
      {35, {0, 3, 0x80, 0xff}},
      {36, {0, 4, 0x80, 0xb2, 0xff}},
      {37, {2, 3, 0x80, 0xff}},
  };
  for (const Case& c : cases) {
    for (uint8_t value : c.damaged) {
      std::vector<uint8_t> ini(153, 0);
      for (int i = 0; i < 5; ++i) ini[33 + i] = stored[i];
      ini[c.byte] = value;
      WriteFile("key.ini", ini);
      GameSystem game(nullptr, nullptr, nullptr);
      SCOPED_TRACE("byte " + std::to_string(c.byte) + " = " + std::to_string(value));
      // With byte 34 set to 3, for example, drawEveryFrame falls back to 1 while the others stay
      // 4, 0, 3 and 1. One bad byte does not make the whole file count as unstored.
      EXPECT_EQ(game.cpuLevel, c.byte == 33 ? 2 : 4);
      EXPECT_EQ(game.drawEveryFrame, c.byte == 34 ? 1 : 0);
      EXPECT_EQ(game.effectDetail, c.byte == 35 ? 1 : 0);
      EXPECT_EQ(game.damageLevel, c.byte == 36 ? 2 : 3);
      EXPECT_EQ(game.progressFlags, c.byte == 37 ? 0 : 1);
      EXPECT_EQ(game.settingsStored, 1);
    }
  }
}

// The first four fields assigned below must survive the reset. The rest are moved off their
// starting values first, so that a field the reset forgets shows up.
TEST_F(GameSystemTest, ResetForBattleKeepsCameraBiasAndRingState) {
  GameSystem game(nullptr, nullptr, nullptr);
  EXPECT_EQ(game.roundAnnounce, 1);
  EXPECT_EQ(game.roundNumber, 1);
  game.cameraBias = -30;
  game.cameraBiasTicks = 12;
  game.requestedTicksPerFrame = 1;
  game.ringIndex = 7;
  game.roundAnnounce = 0;
  game.roundNumber = 3;
  game.roundOver = 1;
  game.shakeAmplitude = 5;
  game.fadeMode = 1;
  game.fadeLevel = 40;
  game.stageDimTicks = 9;
  game.speedChangePending = 1;
  game.dummyStance = 2;
  game.ResetForBattle();
  EXPECT_EQ(game.cameraBias, -30);
  EXPECT_EQ(game.cameraBiasTicks, 12);
  EXPECT_EQ(game.requestedTicksPerFrame, 1);
  EXPECT_EQ(game.ringIndex, 7);
  EXPECT_EQ(game.roundAnnounce, 1);
  EXPECT_EQ(game.roundNumber, 1);
  EXPECT_EQ(game.roundOver, 0);
  EXPECT_EQ(game.shakeAmplitude, 0);
  EXPECT_EQ(game.fadeMode, 0);
  EXPECT_EQ(game.fadeLevel, 0);
  EXPECT_EQ(game.stageDimTicks, 0);
  EXPECT_EQ(game.speedChangePending, 0);
  EXPECT_EQ(game.dummyStance, 0);
}

TEST_F(GameSystemTest, LogicHashFollowsWhatTheBattleReads) {
  GameSystem game(nullptr, nullptr, nullptr);
  const uint64_t start = game.LogicHash();
  game.shakeAmplitude = 8;  // drawing only
  game.fadeLevel = 50;
  game.stageDimTicks = 4;
  game.ringTiltA = 99;
  game.replayMode = 2;  // a recording and its playback must hash alike
  EXPECT_EQ(game.LogicHash(), start);
  game.roundAnnounce = 0;
  EXPECT_NE(game.LogicHash(), start);
  // Back to its starting value, so that the next difference in the hash can come only from
  // viewRect.
  game.roundAnnounce = 1;
  game.viewRect = MakeRect(-20, -240, 320, 240);
  EXPECT_NE(game.LogicHash(), start);
}

// A press is reported only by the first read that finds the key down, while held stays 1 for as
// long as it is down.
TEST_F(GameSystemTest, MenuInputReportsPressesOnceAndUpWinsOverDown) {
  InputDevice input;
  ASSERT_EQ(input.Init(), 1);
  input.LoadDefaultKeySet();
  GameSystem game(nullptr, &input, nullptr);
  input.ScriptKey(key::P, true);  // player 2's A in the built-in map
  const uint8_t expected[3] = {1, 0, 0};
  for (uint8_t e : expected) {
    game.ReadMenuInput();
    EXPECT_EQ(game.pressA[1], e);
    EXPECT_EQ(game.heldA[1], 1);
  }
  input.ScriptKey(key::P, false);
  // This read sees the key up. Without it the second press would look like the same hold and not
  // be reported.
  game.ReadMenuInput();
  EXPECT_EQ(game.heldA[1], 0);
  input.ScriptKey(key::P, true);
  game.ReadMenuInput();
  EXPECT_EQ(game.pressA[1], 1);

  // Opposite directions held together: up and left win.
  input.ClearScript();
  // All four arrows belong to player 2, index 1, so player 1's axis must stay at 0. The opposite
  // keys do not cancel out to 0.
  for (uint8_t k : {key::Up, key::Down, key::Left, key::Right}) input.ScriptKey(k, true);
  game.ReadMenuInput();
  EXPECT_EQ(game.menuY[1], -1);
  EXPECT_EQ(game.menuX[1], -1);
  EXPECT_EQ(game.pressA[1], 0);
  EXPECT_EQ(game.menuY[0], 0);
  input.ScriptKey(key::Up, false);
  input.ScriptKey(key::Left, false);
  game.ReadMenuInput();
  EXPECT_EQ(game.menuY[1], 1);
  EXPECT_EQ(game.menuX[1], 1);
}

TEST_F(GameSystemTest, MusicLoadsReadsLoopPointsAndLoops) {
  SoundDevice sound;
  sound.Init();
  WriteFile("wave/bgm/bgm05.wav", Wav(2000, 100, 50));
  WriteFile("wave/bgm/bgm07.wav", Wav(2000, 300, 400));
  WriteFile("wave/bgm/bgm03.wav", Wav(2000));  // no loop points
  GameSystem game(nullptr, nullptr, &sound);
  std::vector<int16_t> mix(2 * 8000);

  game.PlayBgm(5);
  const uint16_t five = game.bgmChannel;
  ASSERT_NE(five, NoChannel);
  EXPECT_EQ(sound.loopEnd, (100 + 50) * 4);
  EXPECT_EQ(sound.loopLength, 50 * 4);
  // Running this far past the end tells the two kinds of track apart: a looping one is still
  // playing afterwards, one without loop points has stopped.
  sound.Mix(mix.data(), 8000);  // far past the end of the 2000-frame track
  EXPECT_TRUE(sound.IsPlaying(five));

  game.PlayBgm(7);  // the old track goes first: its channel is taken again
  EXPECT_EQ(game.bgmChannel, five);
  EXPECT_EQ(sound.loopEnd, (300 + 400) * 4);
  // The channel number is the same as before, so a cursor of 0 shows that the new track starts
  // from its beginning and does not inherit the old position.
  EXPECT_EQ(sound.GetPlayCursor(game.bgmChannel), 0u);

  game.PlayBgm(3);  // plays once, and clears the loop points
  ASSERT_NE(game.bgmChannel, NoChannel);
  EXPECT_EQ(sound.loopEnd, 0);
  sound.Mix(mix.data(), 8000);
  EXPECT_FALSE(sound.IsPlaying(game.bgmChannel));

  // The old track is released even though no new one can take its place, and the missing file
  // raises no message.
  game.PlayBgm(9);  // missing: nothing plays
  EXPECT_EQ(game.bgmChannel, NoChannel);
  EXPECT_FALSE(sound.IsLoaded(five));
  game.PlayBgm(5);
  game.StopBgm();
  EXPECT_EQ(game.bgmChannel, NoChannel);
  EXPECT_FALSE(sound.IsLoaded(five));
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(GameSystemTest, SoundEffectsLoadByNumberAndIgnoreBadNumbers) {
  SoundDevice sound;
  sound.Init();
  WriteFile("wave/se/00.wav", Wav(100));
  WriteFile("wave/se/07.wav", Wav(100));
  WriteFile("wave/se/64.wav", Wav(100));
  {
    // The inner block destroys the GameSystem while the sound device is still alive, so the
    // channels can be checked after the destructor has run.
    GameSystem game(nullptr, nullptr, &sound);
    game.LoadSoundEffects();
    int loaded = 0;
    for (uint16_t channel : game.soundEffects) loaded += channel != NoChannel;
    EXPECT_EQ(loaded, 3);
    ASSERT_NE(game.soundEffects[7], NoChannel);
    game.PlaySoundEffect(7);
    EXPECT_TRUE(sound.IsPlaying(game.soundEffects[7]));
    // These three calls have no expectation of their own: the test passes if they return without
    // harm.
    game.PlaySoundEffect(65);
    game.PlaySoundEffect(255);
    game.PlaySoundEffect(3);  // not loaded
  }
  // The destructor gave every channel back.
  for (uint16_t c = 0; c < 3; ++c) EXPECT_FALSE(sound.IsLoaded(c));
}

// Effect durations stay in the file's own units: the 4 written below reads back as 4, where a
// fighter's pattern file would give 12, three ticks per unit.
TEST_F(GameSystemTest, EffectPatternsKeepDurationsAsRead) {
  sd::PatternEntryData a;
  a.index = 400;  // ignored: entries go in file order
  a.frames.resize(2);
  a.frames[0].duration = 4;
  a.frames[0].sprite = 12;
  a.frames[0].anchorX = 5;
  a.frames[1].duration = 7;
  sd::PatternEntryData b;
  b.frames.resize(1);
  b.frames[0].duration = 1;
  WriteFile("system/effect/effect.pat", sd::PatternFile({a, b}));
  GameSystem game(nullptr, nullptr, nullptr);
  game.LoadEffectPatterns();
  ASSERT_EQ(game.effectSequenceCount, 2);
  EXPECT_EQ(game.effectSequences[0].frameCount, 2);
  EXPECT_EQ(game.effectSequences[0].frames[0].duration, 4);
  EXPECT_EQ(game.effectSequences[0].frames[0].sprite, 12);
  EXPECT_EQ(game.effectSequences[0].frames[0].anchorX, 5);
  EXPECT_EQ(game.effectSequences[0].frames[1].duration, 7);

  std::filesystem::remove("system/effect/effect.pat");
  // Loading again replaces the table, so the two entries read before must not remain.
  game.LoadEffectPatterns();  // missing: an empty table, no crash
  EXPECT_EQ(game.effectSequenceCount, 0);
}

TEST_F(GameSystemTest, EffectGraphicsStopAtTheFirstBadPictureWithOneMessage) {
  GraphicsDevice graphics;
  graphics.Init(0);
  sd::Bytes effects;
  sd::AppendPaletteBlock(effects, {{1, 2, 3}});
  sd::Picture spark(3, 2, 4);
  for (int i = 0; i < 3; ++i) sd::AppendRunLengthRecord(effects, spark, 81);
  effects.push_back(0xFF);  // a cut-off fourth record
  WriteFile("system/effect/effect.dat", effects);
  sd::Picture sheet(8, 8, 6);
  sheet.Set(0, 7, 17);  // rows are stored bottom first: this is the top-left pixel
  sheet.Set(0, 0, 17);
  std::vector<sd::Colour> colours(80);
  colours[3] = {10, 20, 30};
  WriteFile("system/object.dat", sd::RawPictureFile(colours, sheet));

  GameSystem game(&graphics, nullptr, nullptr);
  game.LoadEffectGraphics();
  for (int i = 0; i < 3; ++i) EXPECT_NE(game.pictures[i], nullptr) << i;
  // The failure leaves the remaining slots null, and loading stops there: one message in total,
  // not one for each picture that is absent. Its text is the index of the picture that failed, 3
  // after the good ones 0 to 2.
  for (int i = 3; i < kEffectPictures; ++i) ASSERT_EQ(game.pictures[i], nullptr) << i;
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].text, "3");
  // The object sheet comes from its own file and still loads after the effect file has failed.
  ASSERT_NE(game.pictures[kObjectPicture], nullptr);
  // The sheet's colours sit 175 places up in the palette: the corner pixel 17 becomes key colour
  // 192, and the sheet's colour 3 is found at entry 178.
  EXPECT_EQ(game.systemKeyColour, 17 + 175);
  EXPECT_EQ(game.palette[178], (PaletteEntry{10, 20, 30, 0}));
}

// The start-up loads on the sample data set, then one round call played and
// drawn through the real effect table.
TEST_F(GameSystemTest, SampleDataLoadsAndTheRoundCallPlaysThrough) {
  std::string error;
  ASSERT_TRUE(test_data::WriteSampleData(".", &error)) << error;
  GraphicsDevice graphics;
  graphics.Init(0);
  SoundDevice sound;
  sound.Init();
  GameSystem game(&graphics, nullptr, &sound);
  game.LoadSoundEffects();
  game.LoadEffectPatterns();
  game.LoadEffectGraphics();
  EXPECT_TRUE(MessageLog().empty());
  for (int i = 0; i < kEffectPictures; ++i) ASSERT_NE(game.pictures[i], nullptr) << i;
  ASSERT_NE(game.pictures[kObjectPicture], nullptr);
  EXPECT_GT(game.effectSequenceCount, 66);

  // Any value but 0 would do: the loop below waits for the playing effect itself to bring it to 0.
  game.roundAnnounce = 99;
  SpawnRecord call;
  call.moveNumber = 27;
  call.x = 160;
  call.y = 120;
  call.screenRelative = 1;
  call.drawMode = 2;
  call.layer = 2;
  game.SpawnEffect(&call);
  int frames = 0;
  int drawnPixels = 0;
  // The limit of 600 turns a call that never finishes into a failed check instead of a hang.
  for (; game.roundAnnounce != 0 && frames < 600; ++frames) {
    game.UpdateEffects();
    Surface* back = graphics.BackBuffer();
    // Wiping the buffer each frame means a pixel counts only if this frame drew it. The total runs
    // over all frames, so a pixel lit in ten frames adds ten.
    for (int y = 0; y < kScreenHeight; ++y) std::fill_n(back->Row(y), kScreenWidth, 0);
    // Layers are drawn one call at a time, and the round call, spawned on layer 2, appears only
    // when its own layer's turn comes.
    for (int layer = 0; layer < 4; ++layer) game.DrawEffects(-100, -30, layer);
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) drawnPixels += back->Row(y)[x] != 0;
    }
  }
  EXPECT_EQ(game.roundAnnounce, 0);
  EXPECT_LT(frames, 600);
  EXPECT_GT(drawnPixels, 0);
}

}  // namespace
