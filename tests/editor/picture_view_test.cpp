// The picture view: decoding, refusals, zoom, pan, picking and the preview.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace pigmora_test {
namespace {

using pigmora::kShiftDouble;
using pigmora::kShiftKey;
using pigmora::kShiftLeft;
using pigmora::kShiftRight;
using pigmora::kViewWidth;

const char* const kBadSize =
    "画像サイズの指定が不正です。パレットエディタとＶＤＲ本体のバージョンが食い違っている可能性があり"
    "ます。";

struct DecodeCase {
  const char* name;
  int width;
  int height;
  Bytes stream;
  Bytes pixels;    // expected index map
  int streamUsed;  // bytes the picture takes after its size
};

TEST(EditorPictureView, DecodesRunsAndLiterals) {
  const DecodeCase cases[] = {
      {"run_first_paints_index_0", 3, 1, {130, 7}, {0, 0, 7}, 2},
      {"literal_then_run", 5, 1, {5, 131, 7}, {5, 5, 5, 5, 7}, 3},
      {"literal_128_and_run_129", 3, 1, {128, 129, 3}, {128, 128, 3}, 3},
      {"run_crosses_rows", 3, 2, {1, 133}, {1, 1, 1, 1, 1, 1}, 2},
      {"run_carries_into_next_row", 2, 2, {6, 130, 9}, {6, 6, 6, 9}, 3},
      {"run_cut_at_last_pixel", 2, 1, {4, 200}, {4, 4}, 2},
  };
  StartedEditor e;
  ASSERT_TRUE(e.started);
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    PictureFile file;
    file.Place(721, Record(c.width, c.height, c.stream));
    Bytes bytes = file.Build();
    bytes.push_back(99);  // the next picture's first byte
    WriteBytes("T.DAT", bytes);
    ASSERT_TRUE(e.form.LoadPictureFile("T.DAT"));
    ASSERT_EQ(e.form.DrawPicture(721, true), 1);
    EXPECT_EQ(e.form.PictureWidth(), c.width);
    EXPECT_EQ(e.form.PictureHeight(), c.height);
    EXPECT_EQ(Bytes(e.form.IndexMap(), e.form.IndexMap() + c.pixels.size()), c.pixels);
    EXPECT_EQ(e.form.CurrentOffset(), 721 + 4 + c.streamUsed);
  }
  EXPECT_TRUE(e.host.messages.empty());
}

// A refused picture shows the two messages and changes nothing; no read or
// write leaves the file image or the index map.
TEST(EditorPictureView, RefusesPicturesThatDoNotFit) {
  struct Case {
    const char* name;
    int32_t offset;
    Bytes record;  // placed at 721
    std::string detail;
  };
  const Case cases[] = {
      {"too_wide", 721, Record(700, 90, {}), "725 (700, 90)"},
      {"too_high", 721, Record(10, 769, {}), "725 (10, 769)"},
      {"zero_width", 721, Record(0, 5, {}), "725 (0, 5)"},
      {"more_than_the_index_map", 721, Record(640, 481, {1}), "725 (640, 481)"},
      {"stream_past_end_of_file", 721, Record(4, 4, {1, 130}), "725 (4, 4)"},
      {"size_past_end_of_file", 724, Record(1, 1, {1}), "728 (0, 0)"},
      {"offset_far_beyond", 5000000, Record(1, 1, {1}), "5000004 (0, 0)"},
      {"negative_offset", -3, Record(1, 1, {1}), "1 (0, 0)"},
  };
  StartedEditor e;
  ASSERT_TRUE(e.started);
  const Bytes before(e.form.IndexMap(), e.form.IndexMap() + 48);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PictureFile file;
    file.Place(721, c.record);
    WriteBytes("T.DAT", file.Build());
    ASSERT_TRUE(e.form.LoadPictureFile("T.DAT"));
    e.host.messages.clear();
    EXPECT_EQ(e.form.DrawPicture(c.offset, true), 0);
    ASSERT_EQ(e.host.messages.size(), 2u);
    EXPECT_EQ(e.host.messages[0].text, kBadSize);
    EXPECT_EQ(e.host.messages[1].text, c.detail);
    EXPECT_EQ(e.form.PictureWidth(), kPoseWidth);
    EXPECT_EQ(e.form.CurrentOffset(), 721);
    EXPECT_EQ(Bytes(e.form.IndexMap(), e.form.IndexMap() + 48), before);
  }
  // A picture file whose read failed draws nothing, silently.
  e.host.messages.clear();
  EXPECT_FALSE(e.form.LoadPictureFile("MISSING.DAT"));
  ASSERT_EQ(e.host.messages.size(), 1u);
  EXPECT_EQ(e.host.messages[0].text, "画像ファイルが見つかりませんでした。");
  EXPECT_EQ(e.form.DrawPicture(721, false), 0);
  EXPECT_EQ(e.host.messages.size(), 1u);
}

TEST(EditorPictureView, ZoomStepsAndLimits) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  const struct {
    bool in;
    int zoom;
    const char* label;
  } steps[] = {
      {true, 3, "３００％"},  {true, 4, "４００％"},  {true, 5, "５００％"},
      {true, 6, "６００％"},  {true, 7, "７００％"},  {true, 8, "８００％"},
      {true, 9, "９００％"},  {true, 10, "１０００％"}, {true, 10, "１０００％"},
      {false, 9, "９００％"}, {false, 8, "８００％"}, {false, 7, "７００％"},
      {false, 6, "６００％"}, {false, 5, "５００％"}, {false, 4, "４００％"},
      {false, 3, "３００％"}, {false, 2, "２００％"}, {false, 1, "１００％"},
      {false, 1, "１００％"},
  };
  for (const auto& s : steps) {
    s.in ? e.form.Button_zoomInClick() : e.form.Button_zoomOutClick();
    EXPECT_EQ(e.form.Zoom(), s.zoom);
    EXPECT_EQ(e.form.ZoomLabel(), s.label);
  }
  // At zoom 1 picture pixel (1, 0) covers exactly view pixel (1, 0).
  EXPECT_EQ(e.form.CanvasPixels()[1], FileColour(10).packed);
  EXPECT_EQ(e.form.CanvasPixels()[2], FileColour(10).packed);
  EXPECT_EQ(e.form.CanvasPixels()[kPoseWidth], pigmora::kViewBrush);
}

TEST(EditorPictureView, RightDragPansByWholePicturePixels) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  e.form.Button_zoomInClick();
  e.form.Button_zoomInClick();  // zoom 4
  e.form.CharaWndMouseMove(50, 50, 0);
  const struct {
    int x, y;
    unsigned shift;
    int viewX, viewY;
  } moves[] = {
      {53, 50, kShiftRight, 0, 0},   // 3 view pixels: no pan
      {62, 59, kShiftRight, 2, 2},   // 9 view pixels: 2 picture pixels
      {53, 59, kShiftRight, 0, 2},   // 9 to the left: -2
      {40, 59, kShiftLeft, 0, 2},    // not the right button alone
      {31, 59, kShiftRight | kShiftKey, 0, 2},
      {20, 59, kShiftRight, -2, 2},  // from the last position seen, (31, 59)
  };
  for (const auto& m : moves) {
    e.form.CharaWndMouseMove(m.x, m.y, m.shift);
    EXPECT_EQ(e.form.ViewX(), m.viewX) << m.x;
    EXPECT_EQ(e.form.ViewY(), m.viewY) << m.x;
  }
  // Picture pixel (3, 0) now lies at view ((3 - 2) * 4, (0 + 2) * 4).
  EXPECT_EQ(e.form.CanvasPixels()[8 * kViewWidth + 4], FileColour(10).packed);
  e.form.CharaWndDbClick();
  EXPECT_EQ(e.form.ViewX(), 0);
  EXPECT_EQ(e.form.ViewY(), 0);
  EXPECT_EQ(e.form.Zoom(), 2);
  EXPECT_EQ(e.form.ZoomLabel(), "２００％");
}

TEST(EditorPictureView, LeftClickPicksTheIndexUnderTheMouse) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  e.form.CharaWndMouseMove(0, 0, 0);
  e.form.CharaWndMouseMove(4, 0, kShiftRight);  // picture moved right by 2
  const struct {
    int x, y;
    unsigned shift;
    int selected;
  } clicks[] = {
      {6, 0, kShiftLeft, 10},                    // picture (1, 0)
      {1, 1, kShiftLeft, 0},                     // left of the picture: background
      {19, 11, kShiftLeft, 40},                  // picture (7, 5)
      {6, 2 * kPoseHeight, kShiftLeft, 0},       // below
      {6, 0, kShiftLeft, 10},
      {2 * (2 + kPoseWidth), 0, kShiftLeft, 0},  // right of it
      {6, 0, kShiftLeft | kShiftKey, 0},         // with Shift: nothing
      {6, 0, kShiftLeft | kShiftDouble, 0},      // second press of a double click
      {6, 0, kShiftRight, 0},
  };
  for (const auto& c : clicks) {
    e.form.CharaWndMouseDown(c.x, c.y, c.shift);
    EXPECT_EQ(e.form.SelectedIndex(), c.selected) << c.x << "," << c.y;
  }
  e.form.CharaWndMouseDown(6, 0, kShiftLeft);
  EXPECT_EQ(e.form.ScrollPosition(pigmora::kBarRed), FileColour(10).red);
  EXPECT_EQ(e.form.EditText(pigmora::kBarRed), std::to_string(FileColour(10).red));
}

std::vector<int> TickFrames(pigmora::TmainForm& form, int ticks) {
  std::vector<int> frames;
  for (int i = 0; i < ticks; ++i) {
    form.CharacterTimer();
    frames.push_back(form.IndexMap()[1] - 10);
  }
  return frames;
}

TEST(EditorPictureView, PreviewCyclesThroughThePoseFrames) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  WriteCharacter(9);
  e.form.SelectCharacter(9);
  e.form.SelectPose(3);  // three frames from 340327
  ASSERT_EQ(e.form.CurrentOffset(), 340327);
  e.form.Button_isanimeClick();
  EXPECT_TRUE(e.form.TimerEnabled());
  EXPECT_EQ(e.form.AnimeCaption(), "ANIME OFF");
  EXPECT_EQ(TickFrames(e.form, 8), (std::vector<int>{0, 1, 0, 1, 2, 0, 1, 2}));
  // Panning restarts at the first frame; the next tick draws it again.
  e.form.CharaWndMouseMove(10, 10, kShiftRight);
  EXPECT_EQ(e.form.IndexMap()[1], 10);
  EXPECT_EQ(TickFrames(e.form, 2), (std::vector<int>{0, 1}));
  e.form.Button_isanimeClick();
  EXPECT_FALSE(e.form.TimerEnabled());
  EXPECT_EQ(e.form.AnimeCaption(), "ANIME ON");
  EXPECT_EQ(e.form.AnimTick(), 1);  // kept for the next start
  EXPECT_TRUE(e.host.messages.empty());
}

// A frame that fails in the preview stops the timer before its message box,
// so the boxes do not pile up every tick.
TEST(EditorPictureView, FailingFrameStopsThePreviewFirst) {
  TempFolder folder;
  PictureFile file;
  file.PlaceCharacter(0);
  int32_t at = 721;
  for (int k = 0; k < 2; ++k) at += int32_t(FrameRecord(k).size());
  file.Place(at, Record(900, 1, {}));  // frame 2 of pose 1
  WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
  WriteSystemFile();
  FakeHost host;
  pigmora::TmainForm form(&host);
  host.form = &form;
  ASSERT_TRUE(form.Start());
  form.Button_isanimeClick();
  form.CharacterTimer();
  form.CharacterTimer();
  EXPECT_TRUE(host.messages.empty());
  form.CharacterTimer();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_FALSE(host.messages[0].timerEnabled);
  EXPECT_FALSE(host.messages[1].timerEnabled);
  EXPECT_EQ(form.AnimeCaption(), "ANIME ON");
  form.CharacterTimer();  // a tick queued before the stop does nothing
  EXPECT_EQ(host.messages.size(), 2u);
}

TEST(EditorPictureView, PoseSwitchRereadsAndShowsTheStill) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  e.form.Button_isanimeClick();
  e.form.SelectPose(1);
  EXPECT_FALSE(e.form.TimerEnabled());
  EXPECT_EQ(e.form.CurrentOffset(), 350507);
  EXPECT_EQ(e.form.IndexMap()[1], 2);  // the still picture's pattern
  // Without the picture file the switch stops and draws nothing.
  std::filesystem::remove("FRENDAL/FRENDAL.DAT");
  e.form.SelectPose(2);
  ASSERT_EQ(e.host.messages.size(), 1u);
  EXPECT_EQ(e.host.messages[0].text, "画像ファイルが見つかりませんでした。");
  EXPECT_EQ(e.form.IndexMap()[1], 2);
}

}  // namespace
}  // namespace pigmora_test

namespace pigmora_test {
namespace {

// Random and cut-off picture files, drawn at the pose offsets and near their
// ends: refusals only, never a read outside the file (run under the sanitizers).
TEST(EditorPictureView, HostileFilesAreRefusedSafely) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  const Bytes good = ReadBytes("FRENDAL/FRENDAL.DAT");
  uint32_t seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
  };
  for (int round = 0; round < 300; ++round) {
    Bytes bytes;
    if (round % 2 == 0) {
      bytes.assign(good.begin(), good.begin() + next() % good.size());  // cut short
    } else {
      bytes.resize(next() % 3000);
      for (uint8_t& b : bytes) b = uint8_t(next());
    }
    WriteBytes("T.DAT", bytes);
    ASSERT_TRUE(e.form.LoadPictureFile("T.DAT"));
    const int32_t size = int32_t(bytes.size());
    for (int32_t offset : {721, 350507, size - 5, size - 4, size - 1, int32_t(next() % 3000)}) {
      e.form.DrawPicture(offset, true);
      e.form.PictureByteAt(int64_t{offset} + 4);
      e.form.CharaWndMouseDown(int(next() % 185), int(next() % 201), kShiftLeft);
    }
  }
}

}  // namespace
}  // namespace pigmora_test
