// The shared blocking fades: their 16/15 ms steps, the palette they leave and
// the music volume they set on every step.
#include "scenes/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_system.h"
#include "platform/clock.h"
#include "platform/sound_device.h"
#include "scenes/program.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/sample_data.h"

namespace {

// Records when it is drawn and, when a channel is given, the music's level
// at that moment (the level the previous step set).
class FadeScene : public Scene {
 public:
  explicit FadeScene(Program& p)
      : Scene(&p.fighterSlots[0], &p.fighterSlots[1], p.gameSystem, &p.graphics, &p.input,
              &p.sound) {}
  void Draw() override {
    drawTimes.push_back(TimeGetTime());
    if (measureLevel) levels.push_back(Level());
    if (present) {
      // What the screen showed while the previous step waited.
      shownRed.push_back(graphics->LastFrame().palette[200].red);
      graphics->Present();
    }
  }
  SceneId Update() override { return SceneId::Title; }
  void PollKeyboard() override {}

  // Peak of a short stretch of the mixer's output.
  double Level() {
    int16_t out[2 * 64];
    sound->Mix(out, 64);
    int peak = 0;
    for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
  }

  bool measureLevel = false;
  bool present = false;
  std::vector<int> shownRed;
  std::vector<uint32_t> drawTimes;
  std::vector<double> levels;
};

class FadeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ProgramOptions options;
    options.headless = true;
    options.virtualClock = true;
    options.virtualClockStart = 100;
    program_ = std::make_unique<Program>(options);
    ASSERT_TRUE(program_->Start());
    scene_ = std::make_unique<FadeScene>(*program_);
    for (int i = 0; i < 256; ++i) {
      palette_[i] = PaletteEntry{static_cast<uint8_t>(i), static_cast<uint8_t>(255 - i), 77, 0};
    }
  }
  void TearDown() override { scene_.reset(); }

  // A looping constant 16-bit tone as the music.
  void LoadMusic() {
    sample_data::WavSpec music;
    music.rate = SoundDevice::kOutputRate;
    for (int i = 0; i < 4096; ++i) {
      music.data.push_back(0x40);  // 16384, little-endian
      music.data.push_back(0x40);
    }
    const sample_data::Bytes wav = sample_data::WavFile(music);
    FILE* f = std::fopen("music.wav", "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(wav.data(), 1, wav.size(), f);
    std::fclose(f);
    const uint16_t channel = program_->sound.LoadWav("music.wav");
    ASSERT_NE(channel, NoChannel);
    program_->gameSystem->bgmChannel = channel;
    program_->sound.SetVolume(channel, 0);
    program_->sound.Play(channel, 1);
  }

  ScopedTempDir dir_;
  std::unique_ptr<Program> program_;
  std::unique_ptr<FadeScene> scene_;
  PaletteEntry palette_[256];
};

std::vector<uint32_t> Steps(const std::vector<uint32_t>& times) {
  std::vector<uint32_t> steps;
  for (size_t i = 1; i < times.size(); ++i) steps.push_back(times[i] - times[i - 1]);
  return steps;
}

// Each fade starts its own 16/15 alternation with 16, also right after another.
TEST_F(FadeTest, TwoFadesInARowEachStartWithSixteen) {
  scene_->FadeOut(palette_, 0, 0, 0);
  scene_->FadeIn(palette_, 0);
  ASSERT_EQ(scene_->drawTimes.size(), 42u);
  std::vector<uint32_t> expected;
  for (int fade = 0; fade < 2; ++fade) {
    for (int step = 0; step < 21; ++step) {
      if (fade == 0 && step == 0) continue;
      expected.push_back(step == 0 ? 16 : (step % 2 == 1 ? 16 : 15));
    }
  }
  // Between the fades: the first fade's last step, parity 0.
  EXPECT_EQ(Steps(scene_->drawTimes), expected);
  EXPECT_EQ(TimeGetTime() - scene_->drawTimes[0], 2u * 326);
}

// The last step of FadeOut shows all black (white); FadeIn ends on the palette.
TEST_F(FadeTest, FadesEndOnBlackWhiteAndThePalette) {
  for (uint8_t mode : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(mode));
    const uint8_t end = mode == 0 ? 0 : 255;
    scene_->FadeOut(palette_, mode, 0, 0);
    for (int i = 0; i < 255; ++i) {
      const PaletteEntry& e = program_->graphics.hardwarePalette[i];
      ASSERT_EQ((std::vector<int>{e.red, e.green, e.blue}), (std::vector<int>{end, end, end}))
          << "entry " << i;
    }
    scene_->FadeIn(palette_, mode);
    for (int i = 0; i < 255; ++i) {
      const PaletteEntry& e = program_->graphics.hardwarePalette[i];
      ASSERT_EQ((std::vector<int>{e.red, e.green, e.blue}),
                (std::vector<int>{palette_[i].red, palette_[i].green, palette_[i].blue}))
          << "entry " << i;
    }
  }
}

// Every step's colours are on the screen while that step waits: the last
// step of a fade-out is seen black, and a fade-in is whole when it returns.
TEST_F(FadeTest, EveryStepIsShownDuringItsWait) {
  scene_->present = true;
  scene_->FadeOut(palette_, 0, 0, 0);
  scene_->FadeIn(palette_, 0);
  // Entry 200 has red 200: each 5 % step is 10 levels.
  const std::vector<int>& shown = scene_->shownRed;
  ASSERT_EQ(shown.size(), 42u);
  for (int step = 1; step <= 20; ++step) EXPECT_EQ(shown[step], 10 * (21 - step)) << step;
  EXPECT_EQ(shown[21], 0);  // the fade-out's last step, shown before the fade-in draws
  for (int step = 1; step <= 20; ++step) EXPECT_EQ(shown[21 + step], 10 * (step - 1)) << step;
  EXPECT_EQ(program_->graphics.LastFrame().palette[200].red, 200);  // whole, with no Present
  EXPECT_EQ(program_->graphics.LastFrame().presentCount, 42u);
}

TEST_F(FadeTest, OtherModesDoNothing) {
  LoadMusic();
  const uint32_t before = TimeGetTime();
  const double level = scene_->Level();
  program_->graphics.SetPalette(palette_);
  for (uint8_t mode : {2, 255}) {
    scene_->FadeOut(palette_, mode, -3000, 500);
    scene_->FadeIn(palette_, mode);
  }
  EXPECT_TRUE(scene_->drawTimes.empty());
  EXPECT_EQ(TimeGetTime(), before);
  EXPECT_EQ(program_->graphics.hardwarePalette[10], palette_[10]);
  EXPECT_NEAR(scene_->Level(), level, 2);
}

// The music steps from the base down by half the step per step:
// base - k * step / 2 at step k, ending at base - 10 * step.
TEST_F(FadeTest, FadeOutLowersTheMusicOnEveryStep) {
  LoadMusic();
  const double full = scene_->Level();
  ASSERT_GT(full, 10000);
  struct Case {
    int32_t base;
    int32_t step;
  };
  for (const Case& c : {Case{-500, 200}, Case{0, 0}, Case{0, 100}}) {
    SCOPED_TRACE(c.base);
    SCOPED_TRACE(c.step);
    scene_->levels.clear();
    scene_->measureLevel = true;
    scene_->FadeOut(palette_, 0, c.base, c.step);
    scene_->measureLevel = false;
    scene_->levels.push_back(scene_->Level());
    ASSERT_EQ(scene_->levels.size(), 22u);
    // levels[k + 1] is heard after step k.
    for (int k = 0; k <= 20; ++k) {
      const double volume = c.base - k * c.step / 2.0;
      EXPECT_NEAR(scene_->levels[k + 1] / full, std::pow(10.0, volume / 2000.0), 0.01)
          << "step " << k;
    }
    program_->sound.SetVolume(program_->gameSystem->bgmChannel, 0);
  }
}

}  // namespace
