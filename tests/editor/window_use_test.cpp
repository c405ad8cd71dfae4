// The real window, offscreen, used as a person would: its message boxes open
// and are answered, a colour bar is held down, keys step the bars, and every
// text fits the control that shows it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <cstdlib>
#include <deque>
#include <memory>

#include "editor/qt/form_window.h"
#include "tests/editor/editor_fixture.h"

namespace pigmora_test {
namespace {

const char* const kBackground = "システム色です。この色は変更しないでください";
const char* const kAskSave =
    "現在のパレットを、選択中のパレット番号のキャラクターカラーとして保存します。\nこの番号のパレッ"
    "トファイルが既に存在している場合、その内容は永遠に廃棄\nされますがよろしいですか？";

// One application for the program; its boxes really open (not the headless
// stand-in that writes them to stderr).
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    unsetenv("VDR_HEADLESS");
    app_ = std::make_unique<QApplication>(argc_, argv_);
  }
  void TearDown() override { app_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "pigmora";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> app_;
};
const auto* const kQt = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Each event, then what the window does once the control has handled it.
void Mouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &event);
  QCoreApplication::sendPostedEvents();
}

void Click(QWidget* widget, QPoint at) {
  Mouse(widget, QEvent::MouseButtonPress, at, Qt::LeftButton);
  Mouse(widget, QEvent::MouseButtonRelease, at, Qt::NoButton);
}

void Key(QWidget* widget, int key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  QCoreApplication::sendPostedEvents();
}

// Answers the boxes the editor opens, as a user clicks them away, and notes
// what each said and how it laid its text out.
class BoxAnswerer {
 public:
  struct Seen {
    QString caption;
    QString text;
    bool wraps;
    QSize labelSize;
    QFont font;
  };

  BoxAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }

  std::vector<Seen> seen;
  std::deque<bool> answers;  // Yes (or OK) when empty

 private:
  void Poll() {
    auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    auto* label = box->findChild<QLabel*>();
    seen.push_back({box->windowTitle(), label ? label->text() : QString(),
                    label && label->wordWrap(), label ? label->size() : QSize(),
                    label ? label->font() : QFont()});
    const bool yes = answers.empty() || answers.front();
    if (!answers.empty()) answers.pop_front();
    if (yes) {
      box->accept();
    } else {
      box->reject();
    }
  }

  QTimer timer_;
};

// Character 0 with a palette file whose entry 5 is white and entry 6 black.
struct Window {
  Window() {
    WriteCharacter(0);
    WriteSystemFile();
    Bytes pal = PaletteFileBytes();
    for (int c = 0; c < 3; ++c) {
      pal[1 + 3 * 5 + c] = 255;
      pal[1 + 3 * 6 + c] = 0;
    }
    WriteBytes("FRENDAL/FRENDAL1.pal", pal);
    started = window.Start();
    window.show();
    QApplication::processEvents();
  }
  template <typename T>
  T* Find(const char* name) {
    return window.findChild<T*>(name);
  }
  void ClickCell(int index) {
    Click(Find<QWidget>("Image_palette"), QPoint(23 * (index % 8) + 13, 20 * (index / 8) + 11));
  }

  TempFolder folder;
  pigmora::FormWindow window;
  bool started = false;
};

// Selecting the background colour and holding a bar's arrow down: the first
// step is refused with one box, while the button is still down. The box takes
// the release, so the bar never sees it; the refusal must still be the only
// box, and neither that entry nor one selected later may change by itself.
TEST(EditorWindowUse, RefusalDuringABarsRepeatShowsOnce) {
  Window w;
  ASSERT_TRUE(w.started);
  auto* bar = w.Find<QScrollBar>("ScrollBar_clR");
  auto* edit = w.Find<QLineEdit>("Edit_clR");
  ASSERT_EQ(w.window.Form().SelectedIndex(), 0);  // the background entry
  const pigmora::PaletteEntry background = w.window.Form().Entry(0);
  const QString shown = edit->text();

  BoxAnswerer boxes;
  const QPoint arrow(bar->width() - 3, bar->height() / 2);
  Mouse(bar, QEvent::MouseButtonPress, arrow, Qt::LeftButton);  // held, released in the box
  ASSERT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(boxes.seen[0].text.toStdString(), kBackground);
  EXPECT_EQ(bar->value(), background.red + 1);  // the bar keeps what the user gave it

  Wait(1200);  // well past the bar's repeat delay and many of its steps
  EXPECT_EQ(boxes.seen.size(), 1u);
  EXPECT_EQ(w.window.Form().Entry(0).packed, background.packed);
  EXPECT_EQ(edit->text(), shown);
  EXPECT_FALSE(bar->isSliderDown());

  w.ClickCell(10);
  const pigmora::PaletteEntry chosen = w.window.Form().Entry(10);
  Wait(600);
  EXPECT_EQ(w.window.Form().Entry(10).packed, chosen.packed);
  EXPECT_EQ(boxes.seen.size(), 1u);

  // After the box the bar steps as usual: one press and release, one step.
  Click(bar, arrow);
  EXPECT_EQ(w.window.Form().Entry(10).red, chosen.red + 1);
  EXPECT_EQ(boxes.seen.size(), 1u);
}

TEST(EditorWindowUse, KeysStepTheBarsLikeHorizontalBars) {
  Window w;
  ASSERT_TRUE(w.started);
  w.ClickCell(10);
  const struct {
    int key;
    int step;
  } keys[] = {{Qt::Key_Right, 1}, {Qt::Key_Up, 1}, {Qt::Key_Left, -1}, {Qt::Key_Down, -1}};
  const char* const bars[3] = {"ScrollBar_clR", "ScrollBar_clG", "ScrollBar_clB"};
  for (int b = 0; b < 3; ++b) {
    auto* bar = w.Find<QScrollBar>(bars[b]);
    bar->setFocus();
    for (const auto& k : keys) {
      SCOPED_TRACE(std::string(bars[b]) + " key " + std::to_string(k.key));
      const pigmora::PaletteEntry before = w.window.Form().Entry(10);
      const uint8_t* was[3] = {&before.red, &before.green, &before.blue};
      Key(bar, k.key);
      const pigmora::PaletteEntry after = w.window.Form().Entry(10);
      const uint8_t* now[3] = {&after.red, &after.green, &after.blue};
      EXPECT_EQ(int{*now[b]}, *was[b] + k.step);
      EXPECT_EQ(bar->value(), *was[b] + k.step);
    }
  }
}

// The palette number, the full character names, "255" and every caption show
// whole inside the window's and the controls' fixed sizes.
TEST(EditorWindowUse, TextsFitTheirControls) {
  Window w;
  ASSERT_TRUE(w.started);
  const QRect client(QPoint(0, 0), w.window.size());
  EXPECT_EQ(client.size(), QSize(396, 251));
  for (QWidget* child : w.window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    EXPECT_TRUE(client.contains(child->geometry())) << child->objectName().toStdString();
  }

  const auto expectFits = [](QWidget* control, const QString& text, QRect room) {
    const QFontMetrics metrics(control->font());
    EXPECT_LE(metrics.horizontalAdvance(text), room.width())
        << control->objectName().toStdString() << ": " << text.toStdString();
    EXPECT_LE(metrics.height(), room.height())
        << control->objectName().toStdString() << ": " << text.toStdString();
  };
  const struct {
    const char* name;
    QSize size;
  } lists[] = {{"ComboBox_chrName", {97, 19}}, {"ComboBox_chrPtn", {81, 19}},
               {"ComboBox_saveNo", {73, 19}}};
  for (const auto& l : lists) {
    auto* list = w.Find<QComboBox>(l.name);
    EXPECT_EQ(list->size(), l.size) << l.name;
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.frame = true;
    // The style draws the item's text 1 px in from each side of this field.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    for (int i = 0; i < list->count(); ++i) {
      expectFits(list, list->itemText(i), field.adjusted(1, 0, -1, 0));
    }
  }
  EXPECT_EQ(w.Find<QComboBox>("ComboBox_chrName")->itemText(2), "Coriell Yelbane");

  const struct {
    const char* name;
    QStringList texts;
  } buttons[] = {{"Button_zoomIn", {"＋"}},
                 {"Button_zoomOut", {"－"}},
                 {"Button_isanime", {"ANIME ON", "ANIME OFF"}},
                 {"Button_loadDef", {"標準色セット"}},
                 {"Button_save", {"パレット保存"}}};
  for (const auto& b : buttons) {
    auto* button = w.Find<QPushButton>(b.name);
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    for (const QString& text : b.texts) expectFits(button, text, contents);
  }

  auto* zoom = w.Find<QLabel>("Label_zoomLevel");
  EXPECT_EQ(zoom->size(), QSize(60, 13));
  expectFits(zoom, "１０００％", zoom->contentsRect());
  for (const char* name : {"Label_R", "Label_G", "Label_B"}) {
    auto* label = w.Find<QLabel>(name);
    expectFits(label, label->text(), label->contentsRect());
    EXPECT_LE(label->geometry().right(), 215) << name;  // left of its bar
  }

  // A line edit scrolls its text sideways when it does not fit: "255" with
  // the cursor at its end must leave the text's start where a single digit's
  // is.
  const auto textStart = [](QLineEdit* edit) {
    edit->grab();  // lays the text out as painted
    edit->setCursorPosition(0);
    return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
  };
  for (const char* name : {"Edit_clR", "Edit_clG", "Edit_clB"}) {
    SCOPED_TRACE(name);
    auto* edit = w.Find<QLineEdit>(name);
    EXPECT_EQ(edit->size(), QSize(25, 20));
    w.ClickCell(6);
    ASSERT_EQ(edit->text(), "0");
    const int unscrolled = textStart(edit);
    w.ClickCell(5);
    ASSERT_EQ(edit->text(), "255");
    EXPECT_EQ(textStart(edit), unscrolled);
  }
}

TEST(EditorWindowUse, SaveQuestionKeepsOnlyItsOwnLineBreaks) {
  Window w;
  ASSERT_TRUE(w.started);
  const Bytes old = ReadBytes("FRENDAL/FRENDAL1.pal");
  BoxAnswerer boxes;
  boxes.answers = {false};
  Click(w.Find<QPushButton>("Button_save"), QPoint(10, 10));
  ASSERT_EQ(boxes.seen.size(), 1u);
  const BoxAnswerer::Seen& box = boxes.seen[0];
  EXPECT_EQ(box.caption, "セーブ確認");
  EXPECT_EQ(box.text.toStdString(), kAskSave);
  EXPECT_FALSE(box.wraps);
  // Room for each of its three lines whole, and for no fourth.
  const QFontMetrics metrics(box.font);
  for (const QString& line : box.text.split('\n')) {
    EXPECT_LE(metrics.horizontalAdvance(line), box.labelSize.width()) << line.toStdString();
  }
  // Measured as the font lays lines out: a font's leading may be negative.
  const auto linesHigh = [&](const QString& text) {
    return metrics.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft, text).height();
  };
  EXPECT_GE(box.labelSize.height(), linesHigh(box.text));
  EXPECT_LT(box.labelSize.height(), linesHigh(box.text + "\nX"));
  EXPECT_EQ(ReadBytes("FRENDAL/FRENDAL1.pal"), old);  // No: nothing saved
}

}  // namespace
}  // namespace pigmora_test
