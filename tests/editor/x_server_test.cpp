// The window on a real X server of its own, used with real mouse events: each
// way of raising a box (a list's popup, a drag of a colour bar, a button) must
// put the box on the screen as it draws itself, its text and its buttons, and
// a click on its button must answer it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <memory>
#include <set>

#include "editor/qt/form_window.h"
#include "tests/editor/editor_fixture.h"
#include "tests/editor/x_display.h"

// On X, Qt starts its D-Bus thread, and libdbus leaves a read buffer behind
// at exit: not ours to free.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace pigmora_test {
namespace {

XDisplay* screen = nullptr;

// The server first, then the application on it; the boxes really open.
class XEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    display_ = std::make_unique<XDisplay>();
    ASSERT_TRUE(display_->Ok()) << display_->Error();
    screen = display_.get();
    setenv("DISPLAY", display_->Name().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("VDR_HEADLESS");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override {
    app_.reset();
    screen = nullptr;
    display_.reset();
  }

 private:
  int argc_ = 1;
  char name_[8] = "pigmora";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<XDisplay> display_;
  std::unique_ptr<QApplication> app_;
};
const auto* const kX = ::testing::AddGlobalTestEnvironment(new XEnvironment);

// Runs the events until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& done, int timeoutMs) {
  QEventLoop loop;
  QTimer poll;
  QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(10);
  if (!done()) loop.exec();
  return done();
}

void Pause(int ms) {
  WaitFor([] { return false; }, ms);
}

QPoint Centre(QWidget* widget, QRect rect) { return widget->mapToGlobal(rect.center()); }
QPoint Centre(QWidget* widget) { return Centre(widget, widget->rect()); }

void ClickAt(QPoint at) { screen->Click(at.x(), at.y()); }

// What a box showed on the screen.
struct SeenBox {
  QString caption;
  QString text;
  QStringList buttons;
  bool widgetsVisible = false;
  bool exposed = false;
  double matching = 0;  // share of the box's pixels on screen as it draws them
  int colours = 0;      // distinct colours on screen in the box
  bool answeredByClick = false;
};

// The box's pixels on the screen against the box's own drawing of itself.
void CompareWithScreen(QDialog* box, SeenBox& seen) {
  const QImage drawn = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QPoint at = box->mapToGlobal(QPoint(0, 0));
  const std::vector<uint32_t> shown = screen->Read(at.x(), at.y(), drawn.width(), drawn.height());
  if (shown.empty()) return;
  size_t same = 0;
  std::set<uint32_t> colours;
  for (int y = 0; y < drawn.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
    for (int x = 0; x < drawn.width(); ++x) {
      const uint32_t pixel = shown[size_t(y) * size_t(drawn.width()) + size_t(x)];
      same += (line[x] & 0xffffff) == pixel;
      colours.insert(pixel);
    }
  }
  seen.matching = double(same) / double(shown.size());
  seen.colours = int(colours.size());
}

// Watches for the editor's boxes; on each it looks at the screen, then
// answers with a click on the named button, as a user would.
class BoxWatcher {
 public:
  BoxWatcher() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  std::vector<SeenBox> seen;
  std::vector<QDialogButtonBox::StandardButton> answers;  // OK or Yes when none left
  std::function<void()> beforeAnswer;  // e.g. let go of the mouse held since the drag

 private:
  void Poll() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || busy_) return;
    busy_ = true;
    SeenBox s;
    s.caption = box->windowTitle();
    s.exposed = WaitFor([box] { return box->windowHandle() && box->windowHandle()->isExposed(); },
                        5000);
    auto* label = box->findChild<QLabel*>();
    auto* buttons = box->findChild<QDialogButtonBox*>();
    s.widgetsVisible = label && buttons && label->isVisible() && buttons->isVisible();
    if (label) s.text = label->text();
    if (buttons) {
      for (QAbstractButton* b : buttons->buttons()) {
        s.buttons << b->text();
        s.widgetsVisible = s.widgetsVisible && b->isVisible();
      }
    }
    // What a user sees once the box has settled: give the server time to
    // show what the box has drawn, and no more.
    WaitFor([&] {
      CompareWithScreen(box, s);
      return s.matching > 0.99;
    }, 5000);
    seen.push_back(s);

    if (beforeAnswer) beforeAnswer();
    QDialogButtonBox::StandardButton answer = QDialogButtonBox::NoButton;
    if (!answers.empty()) {
      answer = answers.front();
      answers.erase(answers.begin());
    }
    QAbstractButton* target = nullptr;
    if (buttons) {
      for (QAbstractButton* b : buttons->buttons()) {
        const auto which = buttons->standardButton(b);
        if (which == answer || (answer == QDialogButtonBox::NoButton &&
                                (which == QDialogButtonBox::Ok || which == QDialogButtonBox::Yes))) {
          target = b;
        }
      }
    }
    QPointer<QDialog> open(box);
    if (target) {
      ClickAt(Centre(target));
      seen.back().answeredByClick = WaitFor([&] { return !open || !open->isVisible(); }, 3000);
    }
    if (open && open->isVisible()) open->reject();  // never leave the test hanging
    busy_ = false;
  }

  QTimer timer_;
  bool busy_ = false;
};

// Character 0, its palette file and the system file, on the screen.
struct Window {
  Window() {
    WriteCharacter(0);
    WriteSystemFile();
    WriteBytes("FRENDAL/FRENDAL1.pal", PaletteFileBytes());
    started = window.Start();
    window.show();
    shown = WaitFor([this] {
      return window.windowHandle() && window.windowHandle()->isExposed();
    }, 10000);
  }
  template <typename T>
  T* Find(const char* name) {
    return window.findChild<T*>(name);
  }

  TempFolder folder;
  pigmora::FormWindow window;
  bool started = false;
  bool shown = false;
};

// Opens the list with a click and clicks the item, as on a real mouse.
void PickFromList(QComboBox* list, int item) {
  ClickAt(Centre(list));
  ASSERT_TRUE(WaitFor([] {
    QWidget* popup = QApplication::activePopupWidget();
    return popup && popup->windowHandle() && popup->windowHandle()->isExposed();
  }, 5000));
  QAbstractItemView* view = list->view();
  const QPoint at = Centre(view->viewport(), view->visualRect(list->model()->index(item, 0)));
  screen->MoveTo(at.x(), at.y());
  Pause(QApplication::doubleClickInterval() + 100);  // a second click, not a double click
  ClickAt(at);
}

// Presses the bar's handle and drags it to the right, still held.
void DragHandle(QScrollBar* bar) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  option.subControls = QStyle::SC_All;
  const QRect handle =
      bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
  const QPoint from = Centre(bar, handle);
  screen->MoveTo(from.x(), from.y());
  screen->Press();
  for (int dx = 2; dx <= 20; dx += 2) {
    screen->MoveTo(from.x() + dx, from.y());
    Pause(15);
  }
}

void ExpectDrawn(const SeenBox& box) {
  SCOPED_TRACE(box.caption.toStdString());
  EXPECT_TRUE(box.exposed);
  EXPECT_TRUE(box.widgetsVisible);
  // A box drawn as an empty (black) rectangle has one colour and matches
  // nowhere its text and buttons are.
  EXPECT_GT(box.matching, 0.99);
  EXPECT_GT(box.colours, 8);
  EXPECT_TRUE(box.answeredByClick);
}

const char* const kAskCharacter =
    "選択キャラクターを切り替えると保存していない\nパレットは消失しますが、よろしいですか？";
const char* const kAskReload = "パレット番号を変更しました。\nファイルよりパレット情報を読み直しますか？";
const char* const kBackground = "システム色です。この色は変更しないでください";

TEST(EditorOnXServer, PickingAnotherCharacterAsksInADrawnBox) {
  Window w;
  ASSERT_TRUE(w.started && w.shown);
  BoxWatcher boxes;
  boxes.answers = {QDialogButtonBox::No};
  auto* list = w.Find<QComboBox>("ComboBox_chrName");
  PickFromList(list, 1);
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty() && !QApplication::activeModalWidget(); },
                      15000));
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].caption.toStdString(), "編集キャラクターを変更します");
  EXPECT_EQ(boxes.seen[0].text.toStdString(), kAskCharacter);
  EXPECT_EQ(boxes.seen[0].buttons.size(), 2);
  ExpectDrawn(boxes.seen[0]);
  // No: the first character stays.
  EXPECT_EQ(w.window.Form().CharacterItem(), 0);
  EXPECT_EQ(list->currentIndex(), 0);
}

TEST(EditorOnXServer, PickingAnotherPaletteNumberAsksInADrawnBox) {
  Window w;
  ASSERT_TRUE(w.started && w.shown);
  BoxWatcher boxes;
  boxes.answers = {QDialogButtonBox::No};
  PickFromList(w.Find<QComboBox>("ComboBox_saveNo"), 1);
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty() && !QApplication::activeModalWidget(); },
                      15000));
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].caption.toStdString(), "パレットデータをロードしますか？");
  EXPECT_EQ(boxes.seen[0].text.toStdString(), kAskReload);
  EXPECT_EQ(boxes.seen[0].buttons.size(), 2);
  ExpectDrawn(boxes.seen[0]);
  EXPECT_EQ(w.window.Form().PaletteNumberItem(), 1);
}

// The background colour is selected at the start: dragging the red bar is
// refused, once, in a box shown while the button is still held.
TEST(EditorOnXServer, DraggingABarOnTheBackgroundColourWarnsInADrawnBox) {
  Window w;
  ASSERT_TRUE(w.started && w.shown);
  ASSERT_EQ(w.window.Form().SelectedIndex(), 0);
  const pigmora::PaletteEntry background = w.window.Form().Entry(0);
  BoxWatcher boxes;
  boxes.beforeAnswer = [] { screen->Release(); };
  DragHandle(w.Find<QScrollBar>("ScrollBar_clR"));
  ASSERT_TRUE(WaitFor([&] { return !boxes.seen.empty() && !QApplication::activeModalWidget(); },
                      15000));
  Pause(300);  // a second box would open now
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].caption.toStdString(), pigmora::kApplicationTitle);
  EXPECT_EQ(boxes.seen[0].text.toStdString(), kBackground);
  EXPECT_EQ(boxes.seen[0].buttons.size(), 1);
  ExpectDrawn(boxes.seen[0]);
  EXPECT_EQ(w.window.Form().Entry(0).packed, background.packed);
}

// The boxes buttons open: the save question, the saved note and the default
// colours question.
TEST(EditorOnXServer, BoxesFromButtonsAreDrawn) {
  Window w;
  ASSERT_TRUE(w.started && w.shown);
  BoxWatcher boxes;
  boxes.answers = {QDialogButtonBox::Yes, QDialogButtonBox::Ok, QDialogButtonBox::No};
  ClickAt(Centre(w.Find<QPushButton>("Button_save")));
  ASSERT_TRUE(WaitFor([&] { return boxes.seen.size() == 2 && !QApplication::activeModalWidget(); },
                      15000));
  ClickAt(Centre(w.Find<QPushButton>("Button_loadDef")));
  ASSERT_TRUE(WaitFor([&] { return boxes.seen.size() == 3 && !QApplication::activeModalWidget(); },
                      15000));
  const char* const captions[] = {"セーブ確認", "セーブ完了", "標準パレットをロードします"};
  for (size_t i = 0; i < boxes.seen.size(); ++i) {
    EXPECT_EQ(boxes.seen[i].caption.toStdString(), captions[i]);
    ExpectDrawn(boxes.seen[i]);
  }
}

}  // namespace
}  // namespace pigmora_test
