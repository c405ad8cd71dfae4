// The real program, started as a process of its own on an X server of its own
// over the sample data, driven only from outside as a user drives it: clicks
// and a drag through XTest, the screen read back from the server. Each box
// that a list or a bar raises must stand on the screen as a drawn box, not as
// one flat rectangle, and a click on its button must answer it; what the
// answers did shows in the file the program saves, or in its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/editor/x_display.h"
#include "tests/support/sample_folder.h"
#include "tests/support/temp_dir.h"

namespace pigmora_test {
namespace {

XDisplay* screen = nullptr;

class XEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    display_ = std::make_unique<XDisplay>();
    ASSERT_TRUE(display_->Ok()) << display_->Error();
    screen = display_.get();
  }
  void TearDown() override {
    screen = nullptr;
    display_.reset();
  }

 private:
  std::unique_ptr<XDisplay> display_;
};
const auto* const kX = ::testing::AddGlobalTestEnvironment(new XEnvironment);

// Polls, so that a slow machine (or a sanitizer build) only takes longer.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

std::vector<uint8_t> FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Span {
  int from, to;  // screen x, to inclusive
};

// What a box shows on the screen, in the terms of what a black or unpainted
// rectangle cannot have. Nothing here is the box's exact drawing, which a
// font, the style or the pointer resting on a button changes.
struct BoxLook {
  int colours = 0;            // distinct colours in the box
  double spread = 0;          // standard deviation of the pixels' brightness, 0..255
  std::vector<Span> buttons;  // the button row, left to right
  int buttonY = 0;            // screen y of the row's middle
  int fewestButtonColours = 0;
  int offCentre = 0;  // how far the row's middle is from the box's middle, in pixels
};

// A button is a run of pixels unlike the box's background at least this wide;
// the strokes and gaps of a text are narrower.
constexpr int kButtonMinWidth = 30;

BoxLook Look(const WindowPlace& box) {
  BoxLook look;
  const int w = box.width, h = box.height;
  const std::vector<uint32_t> pixels = screen->Read(box.x, box.y, w, h);
  if (pixels.empty()) return look;
  std::map<uint32_t, int> counts;
  double sum = 0, squares = 0;
  for (uint32_t p : pixels) {
    ++counts[p];
    const double brightness =
        0.299 * (p >> 16 & 0xff) + 0.587 * (p >> 8 & 0xff) + 0.114 * (p & 0xff);
    sum += brightness;
    squares += brightness * brightness;
  }
  look.colours = int(counts.size());
  const double mean = sum / double(pixels.size());
  look.spread = std::sqrt(std::max(0.0, squares / double(pixels.size()) - mean * mean));
  uint32_t background = 0;
  int most = 0;
  for (const auto& [colour, n] : counts) {
    if (n > most) most = n, background = colour;
  }

  // The buttons stand side by side in the lower half, each a wide run unlike
  // the background on every row it spans.
  auto runs = [&](int y) {
    std::vector<Span> found;
    for (int x = 0; x < w;) {
      if (pixels[size_t(y) * size_t(w) + size_t(x)] == background) {
        ++x;
        continue;
      }
      int end = x;
      // A pixel or two of the background colour inside a button (its fill
      // shading, its label) does not end it.
      auto unlike = [&](int at) {
        return at < w && pixels[size_t(y) * size_t(w) + size_t(at)] != background;
      };
      while (unlike(end) || unlike(end + 1) || unlike(end + 2)) ++end;
      if (end - x >= kButtonMinWidth) found.push_back({x, end - 1});
      x = end;
    }
    return found;
  };
  // The number of buttons is the one most rows of the lower half show.
  std::vector<size_t> wide(size_t(h), 0);
  std::map<size_t, int> rowsWith;
  for (int y = h / 2; y < h; ++y) {
    wide[size_t(y)] = runs(y).size();
    if (wide[size_t(y)] > 0) ++rowsWith[wide[size_t(y)]];
  }
  size_t best = 0;
  for (const auto& [n, rows] : rowsWith) {
    if (best == 0 || rows > rowsWith[best]) best = n;
  }
  int bandTop = -1, bandHeight = 0;
  for (int y = h / 2; y < h && best > 0;) {
    if (wide[size_t(y)] != best) {
      ++y;
      continue;
    }
    int end = y;
    while (end < h && wide[size_t(end)] == best) ++end;
    if (end - y > bandHeight) bandTop = y, bandHeight = end - y;
    y = end;
  }
  if (best == 0 || bandTop < 0) return look;
  const int row = bandTop + bandHeight / 2;
  look.buttonY = box.y + row;
  look.fewestButtonColours = 1 << 30;
  for (const Span& s : runs(row)) {
    look.buttons.push_back({box.x + s.from, box.x + s.to});
    std::map<uint32_t, int> inside;
    for (int y = bandTop; y < bandTop + bandHeight; ++y) {
      for (int x = s.from; x <= s.to; ++x) ++inside[pixels[size_t(y) * size_t(w) + size_t(x)]];
    }
    look.fewestButtonColours = std::min(look.fewestButtonColours, int(inside.size()));
  }
  const int left = look.buttons.front().from - box.x;
  const int right = box.x + w - 1 - look.buttons.back().to;
  look.offCentre = std::abs(left - right) / 2;
  return look;
}

bool LooksDrawn(const BoxLook& look, size_t buttons) {
  return look.colours >= 8 && look.spread >= 10 && look.buttons.size() == buttons &&
         look.fewestButtonColours >= 3 && look.offCentre <= 8;
}

// The editor over a fresh copy of the sample data, its window drawn.
class EditorOnXServer : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    ASSERT_NE(screen, nullptr);
    std::string error;
    ASSERT_TRUE(test_data::WriteSampleData(dir_ / "data", &error)) << error;
    data_ = dir_.Path() / "data";
    const std::filesystem::path runtime = dir_.Path() / "runtime";
    ASSERT_TRUE(std::filesystem::create_directory(runtime));
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    program_ = std::make_unique<ChildProgram>(PIGMORA_PROGRAM, data_.string(), screen->Name(),
                                              runtime.string());
    ASSERT_TRUE(WaitFor([&] {
      main_ = screen->Find("Valdrune 付属パレットエディタ ver2.00");
      return main_.id != 0 && Look(main_).colours >= 8;
    }, 30000)) << "the editor's window did not come up";
    EXPECT_TRUE(screen->UsesScreenColormap(main_.id));
  }

  // A test that failed mid-drag must not leave the button held for the next.
  void TearDown() override {
    if (screen) screen->Release();
  }

  int Pause() const { return GetParam(); }
  void Click(int x, int y) { screen->Click(x, y, Pause()); }

  // Opens the list with a click and clicks its item as a user does. The
  // program handles events in order: once the list is open, it has handled
  // everything before the click, and a box titled `unwanted` that any of it
  // opened would stand (keeping the list shut).
  void Pick(int listX, int listY, int item, int shown, const std::string& unwanted = "") {
    Click(main_.x + listX, main_.y + listY);
    WindowPlace popup;
    ASSERT_TRUE(WaitFor([&] {
      if (!unwanted.empty() && screen->Find(unwanted).id != 0) return true;
      popup = screen->FindPopup();
      return popup.id != 0 && Look(popup).colours >= 3;
    }, 10000)) << "the list did not open";
    ASSERT_TRUE(unwanted.empty() || screen->Find(unwanted).id == 0) << "a box \"" << unwanted
                                                                    << "\" before the list";
    EXPECT_TRUE(screen->UsesScreenColormap(popup.id)) << "the list";
    Click(popup.x + popup.width / 2, popup.y + (2 * item + 1) * popup.height / (2 * shown));
  }

  // Waits for the box, judges it as shown once it has settled, then clicks
  // the button (0 the leftmost) and waits for the box to go.
  void Answer(const std::string& title, size_t buttons, size_t button,
              const std::function<void()>& beforeClick = {}) {
    SCOPED_TRACE(title);
    WindowPlace box;
    ASSERT_TRUE(WaitFor([&] { return (box = screen->Find(title)).id != 0; }, 10000))
        << "no box";
    // As a user sees it once it has settled: drawn, and the same a moment
    // later (the first frame may still be on its way to the server).
    BoxLook look;
    std::vector<uint32_t> before;
    WaitFor([&] {
      std::vector<uint32_t> now = screen->Read(box.x, box.y, box.width, box.height);
      const bool settled = now == before;
      before = std::move(now);
      if (!settled) Sleep(40);
      return settled && LooksDrawn(look = Look(box), buttons);
    }, 5000);
    std::printf("box \"%s\" %dx%d: %d colours, spread %.1f, %zu buttons (fewest colours %d), "
                "off centre %d\n", title.c_str(), box.width, box.height, look.colours, look.spread,
                look.buttons.size(), look.buttons.empty() ? 0 : look.fewestButtonColours,
                look.offCentre);
    EXPECT_GE(look.colours, 8);
    EXPECT_GE(look.spread, 10.0);
    ASSERT_EQ(look.buttons.size(), buttons) << "no button row as a box has";
    EXPECT_GE(look.fewestButtonColours, 3) << "a button area is flat";
    EXPECT_LE(look.offCentre, 8);
    // Else a screen grab that goes window by window shows it black.
    EXPECT_TRUE(screen->UsesScreenColormap(box.id));
    if (beforeClick) beforeClick();
    const Span& target = look.buttons[button];
    Click((target.from + target.to) / 2, look.buttonY);
    EXPECT_TRUE(WaitFor([&] { return screen->Find(title).id == 0; }, 5000))
        << "the click did not answer the box";
  }

  ScopedTempDir dir_{false};
  std::filesystem::path data_;
  std::unique_ptr<ChildProgram> program_;
  WindowPlace main_;
};

constexpr const char* kWarning = "Valdrune パレットエディタ";

// A drag of the red bar while the background colour is selected (as at the
// start) is refused in one box, shown while the button is still held; then
// the fourth character (Yes), palette number 2 (No: the colours stay) and
// the save, whose file shows what each answer did.
TEST_P(EditorOnXServer, BoxesFromABarAndTheListsAreDrawnAndAnsweredByClicks) {
  const std::vector<uint8_t> firstPalette = FileBytes(data_ / "pelm" / "pelm1.pal");
  const std::vector<uint8_t> secondPalette = FileBytes(data_ / "pelm" / "pelm2.pal");
  ASSERT_EQ(firstPalette.size(), 121u);
  ASSERT_NE(firstPalette, secondPalette);

  // The bar's handle sits at its left end (value 0), past the arrow.
  const int barX = main_.x + 216 + 27, barY = main_.y + 40 + 4;
  screen->MoveTo(barX, barY);
  Sleep(Pause());
  screen->Press();
  for (int dx = 2; dx <= 20; dx += 2) {
    screen->MoveTo(barX + dx, barY);
    Sleep(15);
  }
  Answer(kWarning, 1, 0, [] { screen->Release(); });
  if (HasFatalFailure()) return;

  // No second box from the rest of the press before the list opens.
  Pick(56, 9, 3, 16, kWarning);
  if (HasFatalFailure()) return;
  Answer("編集キャラクターを変更します", 2, 0);  // Yes
  if (HasFatalFailure()) return;

  Pick(236, 241, 1, 6);
  if (HasFatalFailure()) return;
  Answer("パレットデータをロードしますか？", 2, 1);  // No
  if (HasFatalFailure()) return;

  Click(main_.x + 336, main_.y + 236);
  Answer("セーブ確認", 2, 0);  // Yes
  if (HasFatalFailure()) return;
  Answer("セーブ完了", 1, 0);
  if (HasFatalFailure()) return;

  // The fourth character's file of number 2, with the colours of its file 1.
  const std::vector<uint8_t> saved = FileBytes(data_ / "pelm" / "pelm2.pal");
  ASSERT_EQ(saved.size(), 121u);
  EXPECT_EQ(saved[0], 40);
  EXPECT_TRUE(std::equal(saved.begin() + 1, saved.end(), firstPalette.begin() + 1));
  EXPECT_TRUE(program_->Running());
}

// The fourth character without its picture file: Yes to the change, OK to
// the message, and the program ends, with a status that tells a launcher it
// failed.
TEST_P(EditorOnXServer, FailedCharacterChangeEndsWithFailureStatus) {
  ASSERT_TRUE(std::filesystem::remove(data_ / "pelm" / "pelm.dat"));
  Pick(56, 9, 3, 16);
  if (HasFatalFailure()) return;
  Answer("編集キャラクターを変更します", 2, 0);  // Yes
  if (HasFatalFailure()) return;
  Answer(kWarning, 1, 0);  // the picture file was not found
  if (HasFatalFailure()) return;
  const int status = program_->Wait(10000);
  ASSERT_NE(status, -1) << "the program did not end";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
}

INSTANTIATE_TEST_SUITE_P(Clicks, EditorOnXServer, ::testing::Values(0, 300),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return info.param ? "RestingBeforeEachClick" : "AtOnce";
                         });

}  // namespace
}  // namespace pigmora_test
