#include "platform/sound_device.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <fstream>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/system.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

namespace {

using sample_data::Bytes;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    ClearMessageLog();
    EXPECT_EQ(sound.Init(), 0);
    EXPECT_FALSE(sound.HasAudioDevice());
  }
  void TearDown() override { platform::Stop(); }

  void Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(dir / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // A sound of `frames` frames holding one constant 16-bit value per side.
  uint16_t LoadConstant(int16_t left, int16_t right, uint32_t frames, uint32_t rate = 44100,
                        uint16_t channels = 2) {
    sample_data::WavSpec spec;
    spec.channels = channels;
    spec.rate = rate;
    for (uint32_t i = 0; i < frames; ++i) {
      for (int16_t v : {left, right}) {
        spec.data.push_back(static_cast<uint8_t>(v));
        spec.data.push_back(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8));
        if (channels == 1) break;
      }
    }
    const Bytes file = sample_data::WavFile(spec);
    return sound.LoadWavFromMemory(file.data(), file.size());
  }
  std::vector<int16_t> Mix(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 0x5555);
    sound.Mix(out.data(), frames);
    return out;
  }

  ScopedTempDir dir;
  SoundDevice sound;
};

TEST_F(SoundTest, VolumeIsHundredthsOfADecibel) {
  struct Case {
    int32_t volume;
    int expected;  // for a full-scale input of 10000
  } cases[] = {{0, 10000}, {-500, 5623}, {-2000, 1000}, {-4000, 100}, {-10000, 0},
               {-20000, 0}, {300, 10000}};
  const uint16_t ch = LoadConstant(10000, -10000, 1000);
  ASSERT_EQ(ch, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    sound.SetVolume(ch, c.volume);
    sound.Play(ch, 0);
    const std::vector<int16_t> out = Mix(4);
    EXPECT_NEAR(out[0], c.expected, 1);
    EXPECT_NEAR(out[1], -c.expected, 1);
  }
}

TEST_F(SoundTest, FormatsAndClipping) {
  // 8-bit stereo: unsigned samples around 128.
  sample_data::WavSpec spec;
  spec.channels = 2;
  spec.bitsPerSample = 8;
  spec.rate = 44100;
  spec.data = {0xFF, 0x00, 0xFF, 0x00, 0x80, 0x40};
  const Bytes file = sample_data::WavFile(spec);
  const uint16_t eight = sound.LoadWavFromMemory(file.data(), file.size());
  ASSERT_NE(eight, NoChannel);
  sound.Play(eight, 0);
  std::vector<int16_t> out = Mix(4);
  EXPECT_EQ(out[0], 127 * 256);
  EXPECT_EQ(out[1], -32768);
  EXPECT_EQ(out[4], 0);
  EXPECT_EQ(out[5], -64 * 256);
  EXPECT_EQ(out[6], 0);  // ended after three frames
  EXPECT_FALSE(sound.IsPlaying(eight));

  // Mono goes to both sides; two loud sounds clip instead of wrapping.
  const uint16_t a = LoadConstant(30000, 0, 100, 44100, 1);
  const uint16_t b = LoadConstant(-30000, -30000, 100);
  const uint16_t c = LoadConstant(30000, -30000, 100);
  sound.Play(a, 0);
  sound.Play(c, 0);
  out = Mix(1);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], 0);
  sound.Play(b, 0);
  sound.Stop(a);
  out = Mix(1);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], -32768);
}

TEST_F(SoundTest, PlayOnceOrLoopAtTheSoundsOwnRate) {
  // 100 frames at 22050 Hz last 200 output frames.
  const uint16_t ch = LoadConstant(1000, 1000, 100, 22050);
  for (int loop : {0, 2, 1}) {
    SCOPED_TRACE(loop);
    sound.Play(ch, loop);
    std::vector<int16_t> out = Mix(199);
    EXPECT_EQ(out[2 * 198], 1000);
    EXPECT_EQ(sound.GetPlayCursor(ch), 99u * 4);
    out = Mix(2);
    if (loop == 1) {
      EXPECT_TRUE(sound.IsPlaying(ch));
      EXPECT_EQ(out[2], 1000);
      EXPECT_EQ(sound.GetPlayCursor(ch), 0u);
    } else {
      EXPECT_FALSE(sound.IsPlaying(ch));
      EXPECT_EQ(out[2], 0);
    }
  }
  // Play always starts again from the beginning.
  sound.Play(ch, 0);
  EXPECT_EQ(sound.GetPlayCursor(ch), 0u);
}

TEST_F(SoundTest, MusicJumpsBackToTheLoopPoint) {
  sample_data::WavSpec spec;
  spec.channels = 2;
  spec.rate = 44100;
  spec.data.assign(300 * 4, 0);
  spec.loopStart = 100;
  spec.loopLength = 50;
  Write("music.wav", sample_data::WavFile(spec));
  spec.loopStart = spec.loopLength = 0;
  Write("plain.wav", sample_data::WavFile(spec));

  const uint16_t ch = sound.LoadWav("music.wav");
  ASSERT_NE(ch, NoChannel);
  sound.ReadLoopPoints("music.wav");
  EXPECT_EQ(sound.loopEnd, 600);
  EXPECT_EQ(sound.loopLength, 200);
  sound.Play(ch, 1);
  sound.SetPlayCursor(ch, 600);
  sound.UpdateLoop(ch);
  EXPECT_EQ(sound.GetPlayCursor(ch), 600u);
  sound.SetPlayCursor(ch, 604);
  sound.UpdateLoop(ch);
  EXPECT_EQ(sound.GetPlayCursor(ch), 404u);
  // Mixing past the loop end and updating lands the same distance past the start.
  Mix(60);
  sound.UpdateLoop(ch);
  EXPECT_EQ(sound.GetPlayCursor(ch), 444u);  // 404 + 60 frames = 644

  sound.ReadLoopPoints("plain.wav");
  EXPECT_EQ(sound.loopEnd, 0);
  sound.SetPlayCursor(ch, 1000);
  sound.UpdateLoop(ch);
  EXPECT_EQ(sound.GetPlayCursor(ch), 1000u);

  sound.ReadLoopPoints("music.wav");
  sound.ReadLoopPoints("missing.wav");
  EXPECT_EQ(sound.loopEnd, 0);
  EXPECT_EQ(sound.loopLength, 0);
  // A FIFO in place of the music is no file: no loop points, and no hang
  // (the alarm ends a blocked test instead of letting it wait for ever).
  ASSERT_EQ(mkfifo("pipe.wav", 0600), 0);
  sound.ReadLoopPoints("music.wav");
  alarm(20);
  sound.ReadLoopPoints("pipe.wav");
  EXPECT_EQ(sound.LoadWav("pipe.wav"), NoChannel);
  alarm(0);
  EXPECT_EQ(sound.loopEnd, 0);
  // Loop points past the end of the sound: played without them.
  spec.loopStart = 250;
  spec.loopLength = 51;
  Write("past.wav", sample_data::WavFile(spec));
  sound.ReadLoopPoints("music.wav");
  sound.ReadLoopPoints("past.wav");
  EXPECT_EQ(sound.loopEnd, 0);
  EXPECT_EQ(sound.loopLength, 0);
  EXPECT_EQ(sound.LoadWav("missing.wav"), NoChannel);
  EXPECT_TRUE(MessageLog().empty());
}

TEST_F(SoundTest, ChannelsRunOutAndTheLowestFreedIsReused) {
  for (int i = 0; i < SoundDevice::kChannels; ++i) ASSERT_EQ(LoadConstant(1, 1, 4), i);
  EXPECT_TRUE(MessageLog().empty());
  EXPECT_EQ(LoadConstant(1, 1, 4), NoChannel);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].text, "使用できるチャンネルがありません");
  EXPECT_EQ(MessageLog()[0].caption, "DS使用できるチャンネルがありません");

  sound.Free(7);
  sound.Free(3);
  EXPECT_FALSE(sound.IsLoaded(3));
  EXPECT_EQ(LoadConstant(1, 1, 4), 3);
  EXPECT_EQ(LoadConstant(1, 1, 4), 7);

  // The no-sound channel is ignored everywhere.
  sound.Play(NoChannel, 1);
  sound.Stop(NoChannel);
  sound.SetVolume(NoChannel, -500);
  sound.SetPlayCursor(NoChannel, 4);
  sound.UpdateLoop(NoChannel);
  sound.Free(NoChannel);
  EXPECT_FALSE(sound.IsPlaying(NoChannel));
  EXPECT_EQ(sound.GetPlayCursor(NoChannel), 0u);

  sound.Release();
  EXPECT_FALSE(sound.IsLoaded(0));
  EXPECT_EQ(LoadConstant(1, 1, 4), 0);
}

}  // namespace

namespace {

// The real audio path through SDL's dummy driver: the callback mixes under
// the device lock while the game thread loads and plays.
TEST(SoundDeviceWithDriver, OpensMixesAndReleases) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  if (!platform::Start(false)) GTEST_SKIP() << "no SDL video";
  ClearMessageLog();
  {
    SoundDevice sound;
    ASSERT_EQ(sound.Init(), 0);
    EXPECT_TRUE(sound.HasAudioDevice());
    sample_data::WavSpec spec;
    spec.channels = 1;
    spec.data = sample_data::Tone(22050, 1, 2205, 440.0);
    const Bytes file = sample_data::WavFile(spec);
    for (int i = 0; i < 20; ++i) {
      const uint16_t ch = sound.LoadWavFromMemory(file.data(), file.size());
      ASSERT_EQ(ch, 0);
      sound.SetVolume(ch, -500);
      sound.Play(ch, 1);
      SDL_Delay(2);
      sound.UpdateLoop(ch);
      sound.Free(ch);
    }
    // The device pulls samples on its own: a looping sound's cursor moves.
    const uint16_t ch = sound.LoadWavFromMemory(file.data(), file.size());
    sound.Play(ch, 1);
    uint32_t cursor = 0;
    for (int wait = 0; wait < 200 && cursor == 0; ++wait) {
      SDL_Delay(5);
      cursor = sound.GetPlayCursor(ch);
    }
    EXPECT_GT(cursor, 0u);
    sound.Release();
    EXPECT_FALSE(sound.HasAudioDevice());
  }
  EXPECT_TRUE(MessageLog().empty());
  platform::Stop();
}

// No sound device: the box shows with its text, standard error names it too
// and says the game runs silent; the device then takes sounds and plays
// nothing.
TEST(SoundDeviceWithDriver, MissingDeviceShowsTheBoxAndIsNamed) {
  setenv("SDL_AUDIODRIVER", "vdr-none", 1);
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  unsetenv("DISPLAY");  // no real box to wait for
  unsetenv("WAYLAND_DISPLAY");
  if (!platform::Start(false)) GTEST_SKIP() << "no SDL video";
  ClearMessageLog();
  {
    SoundDevice sound;
    testing::internal::CaptureStderr();
    EXPECT_NE(sound.Init(), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sound.HasAudioDevice());
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].caption, "DS");
    EXPECT_EQ(MessageLog()[0].text, "DirectSoundオブジェクトが生成できません");
    const std::string line =
        "sound device: warning: cannot be opened (DS: DirectSoundオブジェクトが生成できません";
    ASSERT_NE(said.find(line), std::string::npos) << said;
    EXPECT_NE(said.find("); the game runs silent\n", said.find(line)), std::string::npos) << said;
    sample_data::WavSpec spec;
    spec.data = sample_data::Tone(22050, 1, 200, 440.0);
    const Bytes file = sample_data::WavFile(spec);
    const uint16_t ch = sound.LoadWavFromMemory(file.data(), file.size());
    sound.Play(ch, 1);
    EXPECT_EQ(MessageLog().size(), 1u);
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ClearMessageLog();
  platform::Stop();
}

}  // namespace
