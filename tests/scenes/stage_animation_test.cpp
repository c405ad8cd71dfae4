#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/system.h"
#include "scenes/stage_animation.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/tree_writer.h"

namespace {

using sample_data::Bytes;
using sample_data::PatternEntryData;
using sample_data::PatternFrame;
using sample_data::Picture;

constexpr uint8_t kBackground = 200;

// Stored value 0 is the border and, decoded with colour base 1, the key.
Picture Tile(int w, int h, uint8_t ink) {
  Picture p(w, h, 0);
  p.Fill(1, 1, w - 2, h - 2, ink);
  return p;
}

PatternFrame LayerFrame(int sprite, int w, int h, int anchorX, int anchorY, int duration) {
  PatternFrame f;
  f.duration = duration;
  f.sprite = sprite;
  f.width = w;
  f.height = h;
  f.anchorX = anchorX;
  f.anchorY = anchorY;
  return f;
}

std::string Folder(int stage) { return "system/bg/bg" + sample_data::Digits(stage, 2); }

class StageAnimationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Start(true);
    graphics.Init(0);
    PaletteEntry palette[256];
    for (int i = 0; i < 256; ++i) {
      const auto v = static_cast<uint8_t>(i);
      palette[i] = {v, v, v, 0};  // grey: any addition onto the background shows
    }
    graphics.BuildBlendTables(palette);
    Clear();
  }
  void TearDown() override {
    graphics.Release();
    platform::Stop();
  }

  void Clear() { graphics.FillRect(MakeRect(0, 0, 320, 240), kBackground); }
  uint8_t At(int x, int y) { return graphics.BackBuffer()->Row(y)[x]; }
  int Drawn(Rect r = MakeRect(0, 0, 320, 240)) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) n += At(x, y) != kBackground;
    }
    return n;
  }

  void WriteBytes(const std::string& path, const Bytes& bytes) {
    ASSERT_TRUE(MakeDirectories(path.substr(0, path.rfind('/'))));
    ASSERT_TRUE(WriteFileAtomic(path, bytes.data(), bytes.size()));
  }
  void WritePicture(int stage, int i, const Picture& p) {
    WriteBytes(Folder(stage) + "/" + sample_data::Digits(i, 3) + ".dat",
               sample_data::RawPictureFile({}, p));
  }
  void WritePattern(int stage, const std::vector<PatternEntryData>& entries) {
    WriteBytes(Folder(stage) + "/bg" + sample_data::Digits(stage, 2) + ".pat",
               sample_data::PatternFile(entries));
  }

  // Every stage class animated and drawn in both passes at a few cameras,
  // including ones far off the stage.
  void Exercise(StageAnimation& s) {
    for (int frame = 0; frame < 300; ++frame) s.Animate();
    for (int32_t cx : {-160, 0, -319, 5000, -5000}) {
      for (int32_t cy : {0, 240, -3000}) {
        s.Draw(cx, cy, 0);
        s.Draw(cx, cy, 1);
      }
    }
  }

  ScopedTempDir dir;
  GraphicsDevice graphics;
};

// Durations count displayed frames; 0 shows a frame once; a one-frame
// sequence stays on frame 0.
TEST_F(StageAnimationTest, FrameAnimationFollowsTheDurations) {
  for (int i = 0; i < 3; ++i) WritePicture(1, i, Tile(8, 8, static_cast<uint8_t>(10 + i)));
  PatternEntryData a, b;
  a.frames = {LayerFrame(0, 8, 8, 0, 0, 2), LayerFrame(1, 8, 8, 0, 0, 0),
              LayerFrame(2, 8, 8, 0, 0, 3)};
  b.index = 1;
  b.frames = {LayerFrame(2, 8, 8, 0, 0, 1)};
  WritePattern(1, {a, b});

  Stage1Animation stage(&graphics);
  ASSERT_EQ(stage.sequenceCount, 2);
  std::vector<int> frames, single;
  for (int n = 0; n < 7; ++n) {
    stage.Animate();
    frames.push_back(stage.layers[0].frame);
    single.push_back(stage.layers[1].frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 2, 2, 0, 0}));
  EXPECT_EQ(single, std::vector<int>(7, 0));
}

// The stage file's durations are displayed frames, its 16-bit values taken
// unsigned: frames of 40,000 and 65,535 hold that long.
TEST_F(StageAnimationTest, LongFramesHoldForTheirDuration) {
  WritePicture(1, 0, Tile(8, 8, 10));
  PatternEntryData a, b;
  a.frames = {LayerFrame(0, 8, 8, 0, 0, 40000), LayerFrame(0, 8, 8, 0, 0, 1)};
  b.index = 1;
  b.frames = {LayerFrame(0, 8, 8, 0, 0, 65535), LayerFrame(0, 8, 8, 0, 0, 1)};
  WritePattern(1, {a, b});

  Stage1Animation stage(&graphics);
  ASSERT_EQ(stage.sequenceCount, 2);
  int left[2] = {0, 0};
  for (int n = 1; n <= 65536; ++n) {
    stage.Animate();
    for (int l = 0; l < 2; ++l) {
      if (left[l] == 0 && stage.layers[l].frame != 0) left[l] = n;
    }
  }
  EXPECT_EQ(left[0], 40000);
  EXPECT_EQ(left[1], 65535);
}

// The start values of the layers and which pass draws them.
TEST_F(StageAnimationTest, LayersStartAtTheTopAndDrawOnlyInTheirPass) {
  // Anchor (-100, -300): the picture's corner lands at stage (100, -150),
  // screen (cx + 100, cy + 60).
  for (int i = 0; i < 58; ++i) WritePicture(1, i, Tile(8, 8, 40));
  PatternEntryData a;
  a.frames = {LayerFrame(0, 8, 8, -100, -300, 4)};
  PatternEntryData b = a;
  b.index = 1;
  b.frames[0].anchorX = -200;
  WritePattern(1, {a, b});
  for (int i = 0; i < 5; ++i) WritePicture(10, i, Tile(8, 8, 50));
  WritePattern(10, {a});
  for (int i = 0; i < 2; ++i) WritePicture(12, i, Tile(8, 8, 60));
  WritePattern(12, {a, b});

  Stage1Animation s1(&graphics);
  Stage10Animation s10(&graphics);
  Stage12Animation s12(&graphics);
  for (StageAnimation* s : {static_cast<StageAnimation*>(&s1), static_cast<StageAnimation*>(&s10),
                            static_cast<StageAnimation*>(&s12)}) {
    for (int i = 0; i < s->layerCount; ++i) {
      const EffectObject& l = s->layers[i];
      EXPECT_EQ(l.frame, 0);
      EXPECT_EQ(l.x, 0.0);
      EXPECT_EQ(l.y, -450.0);
      EXPECT_EQ(l.facing, 1);
      EXPECT_EQ(l.drawMode, 2);
    }
    EXPECT_EQ(s->keyColour, 1);
  }

  struct Case {
    StageAnimation* stage;
    uint8_t pass;
    std::vector<int> lefts;  // screen x of the pictures drawn, camera (-40, 10)
  };
  const Case cases[] = {
      {&s1, 0, {60, 160}}, {&s1, 1, {}},      {&s10, 0, {}},
      {&s10, 1, {60}},     {&s12, 1, {60}},   {&s12, 0, {160}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage->stageNumber << " pass "
                                      << int(c.pass));
    Clear();
    c.stage->Draw(-40, 10, c.pass);
    int expected = 0;
    for (int left : c.lefts) {
      // The border is the key; the 6x6 inside is added onto the background.
      EXPECT_EQ(Drawn(MakeRect(left + 1, 71, 6, 6)), 36);
      EXPECT_EQ(At(left, 70), kBackground);
      expected += 36;
    }
    EXPECT_EQ(Drawn(), expected);
  }
}

// The front band of stage 12 moves 0.75 pixels a frame and wraps at 640
// after 854 frames; with its copy 640 pixels to the left the band covers the
// screen at every step.
TEST_F(StageAnimationTest, Stage12ScrollsAndWrapsWithoutAGap) {
  for (int i = 0; i < 2; ++i) {
    Picture band(640, 4, static_cast<uint8_t>(70 + i));
    band.Set(0, 0, 0);  // key colour only in the corner of picture 0
    WritePicture(12, i, band);
  }
  PatternEntryData front, back;
  front.frames = {LayerFrame(0, 640, 4, 0, -300, 1)};
  back.index = 1;
  back.frames = {LayerFrame(1, 640, 4, 0, -310, 1)};
  WritePattern(12, {front, back});

  Stage12Animation stage(&graphics);
  for (int n = 1; n <= 854; ++n) {
    stage.Animate();
    if (n == 853) {
      EXPECT_EQ(stage.layers[0].x, 639.75);
    }
    if (n % 97 == 0 || n >= 852) {
      for (int32_t cx : {0, -160, -319}) {
        Clear();
        stage.Draw(cx, 0, 1);
        // Only the corner pixel of the band may be the key.
        EXPECT_GE(Drawn(MakeRect(0, 60, 320, 4)), 319 * 4) << "frame " << n << " camera " << cx;
        EXPECT_EQ(Drawn(MakeRect(0, 70, 320, 4)), 0);  // the back band is pass 0
      }
    }
  }
  EXPECT_EQ(stage.layers[0].x, 0.25);
  EXPECT_EQ(stage.layers[1].x, 0.25 * 854);
  EXPECT_EQ(stage.layers[0].frame, 0);
}

// Pictures and pattern files may be missing, short or garbage: the stage
// draws what it has and never reads outside its data.
TEST_F(StageAnimationTest, MissingAndShortFilesDrawWhatIsThere) {
  // Nothing on disk at all.
  {
    Stage1Animation s1(&graphics);
    Stage10Animation s10(&graphics);
    Stage12Animation s12(&graphics);
    Exercise(s1);
    Exercise(s10);
    Exercise(s12);
    EXPECT_EQ(s1.sequenceCount, 0);
    EXPECT_EQ(s1.keyColour, 0);
    EXPECT_EQ(Drawn(), 0);
  }

  // Stage 10: picture 0 present, the others cut or missing; the pattern file
  // is cut inside its second entry.
  WritePicture(10, 0, Tile(8, 8, 40));
  Bytes cut = sample_data::RawPictureFile({}, Tile(8, 8, 41));
  cut.resize(cut.size() / 2);
  WriteBytes(Folder(10) + "/001.dat", cut);
  WriteBytes(Folder(10) + "/002.dat", Bytes{5});  // a palette count and nothing after
  PatternEntryData a;
  a.frames = {LayerFrame(0, 8, 8, 0, -300, 1), LayerFrame(1, 8, 8, 0, -300, 1)};
  Bytes pattern = sample_data::PatternFile({a, a});
  pattern.resize(pattern.size() - 100);
  WriteBytes(Folder(10) + "/bg10.pat", pattern);
  {
    Stage10Animation s(&graphics);
    EXPECT_EQ(s.sequenceCount, 1);
    EXPECT_TRUE(s.pictures[0] != nullptr);
    EXPECT_TRUE(s.pictures[1] == nullptr);
    EXPECT_TRUE(s.pictures[2] == nullptr);
    Clear();
    s.Draw(0, 0, 1);
    EXPECT_EQ(Drawn(), 36);
    Exercise(s);
  }

  PatternEntryData odd;
  odd.frames = {LayerFrame(999, 8, 8, 0, 0, 1), LayerFrame(-3, 8, 8, 0, 0, 1),
                LayerFrame(0, 30000, -5, 0, 0, -1), LayerFrame(0, 5000, 5000, -9999, 9999, 0)};
  PatternEntryData empty;
  empty.index = 1;
  WritePattern(10, {odd, empty});
  WritePattern(1, {empty, odd});
  WritePattern(12, {odd});
  for (int i = 0; i < 2; ++i) WritePicture(12, i, Tile(8, 8, 42));
  {
    Stage1Animation s1(&graphics);
    Stage10Animation s10(&graphics);
    Stage12Animation s12(&graphics);
    Exercise(s1);
    Exercise(s10);
    Exercise(s12);
  }

  // Random bytes and random cuts of a good pattern file.
  std::mt19937 rng(7);
  const Bytes good = sample_data::PatternFile({a, odd});
  for (int round = 0; round < 40; ++round) {
    Bytes bytes;
    if (round % 2 == 0) {
      bytes.assign(good.begin(), good.begin() + static_cast<long>(rng() % good.size()));
      if (!bytes.empty()) bytes[rng() % bytes.size()] = static_cast<uint8_t>(rng());
    } else {
      bytes.resize(rng() % 600);
      for (uint8_t& b : bytes) b = static_cast<uint8_t>(rng());
    }
    WriteBytes(Folder(12) + "/bg12.pat", bytes);
    Bytes picture(rng() % 64);
    for (uint8_t& b : picture) b = static_cast<uint8_t>(rng());
    WriteBytes(Folder(12) + "/001.dat", picture);
    Stage12Animation s(&graphics);
    Exercise(s);
  }
}

TEST_F(StageAnimationTest, OnlyStages1And10And12AreAnimated) {
  for (int stage = 0; stage < 16; ++stage) {
    std::unique_ptr<StageAnimation> s(CreateStageAnimation(stage, &graphics));
    const bool animated = stage == 1 || stage == 10 || stage == 12;
    EXPECT_EQ(s != nullptr, animated) << stage;
    if (s) {
      EXPECT_EQ(s->stageNumber, stage);
    }
  }
}

}  // namespace
