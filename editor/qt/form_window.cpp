/*
 * Shows the editor form in a Qt window and feeds the user's events to it. Mouse, scroll bar, list
 * and button events become small closures that Post queues; RunPosted later hands them to Run,
 * which calls the form and ends the program if the form asks for it. The form answers through its
 * host calls: ControlsChanged copies its state into the widgets, and the two view calls repaint
 * the pictures from its pixel buffers. The syncing_ flag keeps that copying from coming back as
 * user events. The constructor must finish before Start, since the host calls use the widgets it
 * makes.
 */
#include "editor/qt/form_window.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "editor/qt/x11_colormap.h"
#include "platform/message_box.h"

namespace pigmora {
namespace {

QString Text(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString Text(const char* s) { return QString::fromUtf8(s); }

// Like the game under VDR_HEADLESS=1: messages go to stderr instead of
// blocking in a box nobody can close.
bool Headless() {
  // Just the exact value 1 counts; unset, empty or any other text leaves the boxes on.
  const char* value = std::getenv("VDR_HEADLESS");
  return value && std::strcmp(value, "1") == 0;
}

// Reads the buttons held at the time of the event, not the one that caused it, so a move during a
// drag still reports its button. A left drag with Ctrl gives 1 | 16 = 17. kShiftDouble is not set
// here: double clicks have a callback of their own.
unsigned ShiftOf(const QMouseEvent* event) {
  unsigned shift = 0;
  const Qt::MouseButtons buttons = event->buttons();
  if (buttons & Qt::LeftButton) shift |= kShiftLeft;
  if (buttons & Qt::RightButton) shift |= kShiftRight;
  if (buttons & Qt::MiddleButton) shift |= kShiftMiddle;
  const Qt::KeyboardModifiers mods = event->modifiers();
  if (mods & Qt::ShiftModifier) shift |= kShiftKey;
  if (mods & Qt::ControlModifier) shift |= kShiftCtrl;
  if (mods & Qt::AltModifier) shift |= kShiftAlt;
  return shift;
}

// The status of a run that a failed load ended.
constexpr int kExitFailed = 1;

// The palette number list, at y 232, then ends at the window's bottom edge.
constexpr int kListHeight = 19;

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect place) {
  auto* button = new QPushButton(Text(caption), parent);
  // The name is more than a label for tests: EditorWinMain finds the save button by it.
  button->setObjectName(name);
  button->setGeometry(place);
  button->setAutoDefault(false);
  return button;
}

QComboBox* MakeList(QWidget* parent, const char* name, QRect place, const QStringList& items) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(false);  // only its items, no free text
  // Filling the list moves its current index from -1 to 0. The constructor connects the change
  // signals after this, so no selection event reaches the form from here.
  list->addItems(items);
  list->setGeometry(place);
  return list;
}

void SetTextColour(QWidget* widget, QPalette::ColorRole role, QColor colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colour);
  widget->setPalette(palette);
}

// Must run before FitFonts, which copies the widget's font and changes its size alone, so that the
// width is measured with the bold or italic the control will show.
void SetBoldItalic(QWidget* widget, bool bold, bool italic) {
  QFont font = widget->font();
  font.setBold(bold);
  font.setItalic(italic);
  widget->setFont(font);
}

// The room a control gives its text, as its style lays it out.
QSize TextRoom(QWidget* widget) {
  // The result depends on the control's present size and font, as initFrom copies them into the
  // style option; set the geometry before asking.
  QStyle* style = widget->style();
  if (auto* list = qobject_cast<QComboBox*>(widget)) {
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = false;
    option.frame = true;
    // The label is drawn 1 px in from each side of the field.
    return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list)
        .size() - QSize(2, 0);
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    QStyleOptionButton option;
    option.initFrom(button);
    return style->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
  }
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
    const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit)
                               .marginsRemoved(edit->textMargins());
    // A line edit keeps 2 px on each side and scrolls its text once the text,
    // 1 px and the cursor need more than that leaves.
    const int cursor = style->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, edit);
    // With contents 21 px wide and a cursor of 1 px, 21 - 4 - 1 - 1 leaves 15 px for the digits.
    return QSize(contents.width() - 4 - 1 - cursor, contents.height());
  }
  // Labels end here: they have no frame in this window, so their text may use the whole widget.
  return widget->size();
}

QStringList ItemTexts(const QComboBox* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  return texts;
}

constexpr int kLargestFontPx = 12;  // the usual 9 pt
constexpr int kSmallestFontPx = 8;

// A control with every text it may ever show, not just the one it shows now.
struct ShownTexts {
  QWidget* control;
  QStringList texts;
};

// One pixel size for a group of controls: the largest at which every text of
// each fits the room its control gives it, whatever fonts the system has.
void FitFont(std::initializer_list<ShownTexts> group) {
  // Tries 12, 11, 10, 9 and 8 px in turn. If even 8 px is too large, the loop runs out and the
  // group stays at 8 px, with its longest text cut.
  for (int px = kLargestFontPx; px >= kSmallestFontPx; --px) {
    bool fits = true;
    for (const ShownTexts& shown : group) {
      QFont font = shown.control->font();
      font.setPixelSize(px);
      // The font goes to the control before its room is measured, since the style may lay it out
      // by its font. The loop does not stop at the first text that fails, so the whole group has
      // the same size at the end of each round.
      shown.control->setFont(font);
      const QFontMetrics metrics(font);
      const QSize room = TextRoom(shown.control);
      for (const QString& text : shown.texts) {
        fits = fits && metrics.horizontalAdvance(text) <= room.width() &&
               metrics.height() <= room.height();
      }
    }
    if (fits) return;
  }
}

}  // namespace

// Takes a function instead of a pointer, so each paint asks for the buffer afresh and no stale
// address is kept. The buffer must hold width * height packed colours.
ImageView::ImageView(QWidget* parent, int width, int height,
                     std::function<const uint32_t*()> pixels)
    : QWidget(parent), image_(width, height, QImage::Format_RGB32), pixels_(std::move(pixels)) {
  setFixedSize(width, height);
  // paintEvent covers every pixel, so Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent*) {
  const uint32_t* src = pixels_();
  for (int y = 0; y < image_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = 0; x < image_.width(); ++x) {
      const uint32_t p = src[y * image_.width() + x];
      // The form packs red in the lowest byte, while QRgb has blue there, so the channels are
      // taken apart and put together again. The view brush (0, 120, 140) is 0x8c7800 in the form
      // and becomes 0xff00788c here.
      line[x] = qRgb(int(p & 0xff), int(p >> 8 & 0xff), int(p >> 16 & 0xff));
    }
  }
  QPainter painter(this);
  painter.drawImage(0, 0, image_);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
  if (onPress) onPress(event);
}
void ImageView::mouseMoveEvent(QMouseEvent* event) {
  if (onMove) onMove(event);
}
void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (onDoubleClick) onDoubleClick(event);
}

// The form gets this window as its host before any widget exists. Loading is therefore left to
// Start, when ControlsChanged has widgets to write to.
FormWindow::FormWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      form_(this) {
  setObjectName("mainForm");
  setWindowTitle(Text(kFormCaption));
  setFixedSize(396, 251);
  move(172, 106);

  CharaWnd = new ImageView(this, kViewWidth, kViewHeight, [this] { return form_.CanvasPixels(); });
  CharaWnd->setObjectName("CharaWnd");
  CharaWnd->move(8, 24);
  CharaWnd->setCursor(Qt::CrossCursor);
  CharaWnd->setMouseTracking(true);  // the pan needs every position, pressed or not
  CharaWnd->onPress = [this](QMouseEvent* e) {
    // The position and shift state are copied now, because the event object is gone by the time
    // the posted handler runs.
    const QPoint p = e->position().toPoint();
    const unsigned shift = ShiftOf(e);
    Post([this, p, shift] { form_.CharaWndMouseDown(p.x(), p.y(), shift); });
  };
  CharaWnd->onMove = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const unsigned shift = ShiftOf(e);
    Post([this, p, shift] { form_.CharaWndMouseMove(p.x(), p.y(), shift); });
  };
  CharaWnd->onDoubleClick = [this](QMouseEvent* e) {
    // Qt sends a double click in place of the second press, so the form sees one CharaWndMouseDown
    // and then this call.
    if (e->button() == Qt::LeftButton) Post([this] { form_.CharaWndDbClick(); });
  };

  Image_palette =
      new ImageView(this, kGridWidth, kGridHeight, [this] { return form_.GridPixels(); });
  Image_palette->setObjectName("Image_palette");
  Image_palette->move(200, 112);
  Image_palette->setCursor(Qt::PointingHandCursor);
  // Every press selects, the second one of a double click too.
  Image_palette->onPress = [this](QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    Post([this, p] { form_.PaletteWndMouseDown(p.x(), p.y()); });
  };
  Image_palette->onDoubleClick = Image_palette->onPress;

  const char* barNames[3] = {"ScrollBar_clR", "ScrollBar_clG", "ScrollBar_clB"};
  const char* editNames[3] = {"Edit_clR", "Edit_clG", "Edit_clB"};
  const char* labelNames[3] = {"Label_R", "Label_G", "Label_B"};
  const char* labelTexts[3] = {"R", "G", "B"};
  const QColor labelColours[3] = {QColor(255, 0, 0), QColor(0, 232, 0), QColor(0, 0, 255)};
  // The loop index is also the ScrollBarId: red, green, blue. The rows start at y 32, 56 and 80,
  // and each bar sits 8 px lower, at 40, 64 and 88.
  for (int i = 0; i < 3; ++i) {
    const int top = 32 + 24 * i;
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(barNames[i]);
    bar->setGeometry(216, top + 8, 145, 9);
    bar->setRange(0, 255);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setFocusPolicy(Qt::StrongFocus);
    // Right and Up raise the value, Left and Down lower it, as on any
    // horizontal bar (a scroll bar steps the other way by default).
    bar->setInvertedControls(false);
    const auto id = static_cast<ScrollBarId>(i);
    connect(bar, &QScrollBar::valueChanged, this, [this, id](int value) {
      // syncing_ has to be tested here, as the signal is raised. Inside the posted handler it
      // would be too late: ControlsChanged has cleared the flag by then.
      if (!syncing_) Post([this, id, value] { form_.UserScroll(id, value); });
    });
    ScrollBar_cl[i] = bar;

    auto* edit = new QLineEdit("255", this);
    edit->setObjectName(editNames[i]);
    edit->setGeometry(368, top, 25, 20);
    // The user changes a colour with the bars; the field just repeats what ControlsChanged writes
    // into it.
    edit->setReadOnly(true);
    edit->setMaxLength(3);
    edit->setFocusPolicy(Qt::NoFocus);
    Edit_cl[i] = edit;

    auto* label = new QLabel(labelTexts[i], this);
    label->setObjectName(labelNames[i]);
    label->setGeometry(200, top, 16, 20);  // up to the bar
    SetTextColour(label, QPalette::WindowText, labelColours[i]);
    SetBoldItalic(label, true, true);
    Label_rgb[i] = label;
  }

  Button_zoomIn = MakeButton(this, "Button_zoomIn", "＋", QRect(16, 232, 33, 17));
  Button_zoomOut = MakeButton(this, "Button_zoomOut", "－", QRect(152, 232, 33, 17));
  Label_zoomLevel = new QLabel(Text("２００％"), this);
  Label_zoomLevel->setObjectName("Label_zoomLevel");
  Label_zoomLevel->setGeometry(72, 232, 60, 13);
  SetTextColour(Label_zoomLevel, QPalette::WindowText, QColor(0, 128, 128));
  SetBoldItalic(Label_zoomLevel, true, true);

  QStringList names;
  // Items keep the table order, because the item number is the character's index in every table of
  // the form.
  for (const char* name : CharDisplayName) names << Text(name);
  ComboBox_chrName = MakeList(this, "ComboBox_chrName", QRect(8, 0, 97, kListHeight), names);
  ComboBox_chrName->setMaxVisibleItems(16);
  ComboBox_chrPtn = MakeList(this, "ComboBox_chrPtn", QRect(112, 0, 81, kListHeight),
                             {Text("ポーズ１"), Text("ポーズ２"), Text("ポーズ３"),
                              Text("ポーズ４"), Text("ポーズ５")});
  ComboBox_chrPtn->setAttribute(Qt::WA_InputMethodEnabled, false);
  // Items count from 0 and palette numbers from 1: item 0 is palette number 1, item 5 is number 6.
  ComboBox_saveNo = MakeList(this, "ComboBox_saveNo", QRect(200, 232, 73, kListHeight),
                             {Text("パレット１"), Text("パレット２"), Text("パレット３"),
                              Text("パレット４"), Text("パレット５"), Text("パレット６")});
  ComboBox_chrName->installEventFilter(this);
  ComboBox_chrPtn->installEventFilter(this);
  // Raised when the index really changes; choosing the item already shown posts nothing.
  connect(ComboBox_chrName, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (!syncing_) Post([this, item] { form_.SelectCharacter(item); });
  });
  connect(ComboBox_chrPtn, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (!syncing_) Post([this, item] { form_.SelectPose(item); });
  });
  connect(ComboBox_saveNo, &QComboBox::currentIndexChanged, this, [this](int item) {
    if (!syncing_) Post([this, item] { form_.SelectPaletteNumber(item); });
  });

  Button_isanime = MakeButton(this, "Button_isanime", "ANIME ON", QRect(240, 0, 75, 25));
  SetTextColour(Button_isanime, QPalette::ButtonText, Qt::red);
  Button_loadDef = MakeButton(this, "Button_loadDef", "標準色セット", QRect(320, 0, 75, 25));
  SetBoldItalic(Button_loadDef, true, false);
  Button_save = MakeButton(this, "Button_save", "パレット保存", QRect(280, 224, 113, 25));
  Button_save->setCursor(Qt::PointingHandCursor);
  SetBoldItalic(Button_save, false, true);
  connect(Button_zoomIn, &QPushButton::clicked, this,
          [this] { Post([this] { form_.Button_zoomInClick(); }); });
  connect(Button_zoomOut, &QPushButton::clicked, this,
          [this] { Post([this] { form_.Button_zoomOutClick(); }); });
  connect(Button_isanime, &QPushButton::clicked, this,
          [this] { Post([this] { form_.Button_isanimeClick(); }); });
  connect(Button_loadDef, &QPushButton::clicked, this,
          [this] { Post([this] { form_.Button_loadDefClick(); }); });
  connect(Button_save, &QPushButton::clicked, this,
          [this] { Post([this] { form_.Button_saveClick(); }); });

  ChrTimer = new QTimer(this);
  ChrTimer->setInterval(kTimerIntervalMs);
  // A tick goes straight to Run and not through the queue, so it is not held back with the posted
  // events while a box is open.
  connect(ChrTimer, &QTimer::timeout, this, [this] { Run([&] { form_.CharacterTimer(); }); });

  QWidget* order[] = {Button_save,    Button_zoomIn,  Button_zoomOut,  Button_isanime,
                      Button_loadDef, ScrollBar_cl[0], ScrollBar_cl[1], ScrollBar_cl[2],
                      ComboBox_saveNo};
  setTabOrder(Button_save, ComboBox_chrName);
  setTabOrder(ComboBox_chrName, ComboBox_chrPtn);
  setTabOrder(ComboBox_chrPtn, Button_zoomIn);
  // Starts at 1 because the way from the save button to the zoom buttons leads through the two
  // upper lists, linked above. The seven links made here end at the palette number list.
  for (size_t i = 1; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  // Comes last, when every control has its geometry, its texts and its bold or italic font.
  FitFonts();
}

void FormWindow::FitFonts() {
  QStringList zoomTexts;
  // The label has to hold every zoom from 1 to 10, so the widest, １０００％, decides the size and the
  // label does not change font while zooming.
  for (int zoom = 1; zoom <= 10; ++zoom) zoomTexts << Text(ZoomText(zoom));
  FitFont({{ComboBox_chrName, ItemTexts(ComboBox_chrName)},
           {ComboBox_chrPtn, ItemTexts(ComboBox_chrPtn)},
           {ComboBox_saveNo, ItemTexts(ComboBox_saveNo)}});
  // The preview button is measured with both captions, as ControlsChanged swaps them later.
  FitFont({{Button_zoomIn, {Button_zoomIn->text()}},
           {Button_zoomOut, {Button_zoomOut->text()}},
           {Button_isanime, {"ANIME ON", "ANIME OFF"}},
           {Button_loadDef, {Button_loadDef->text()}},
           {Button_save, {Button_save->text()}}});
  FitFont({{Edit_cl[0], {"255"}}, {Edit_cl[1], {"255"}}, {Edit_cl[2], {"255"}}});
  FitFont({{Label_rgb[0], {"R"}}, {Label_rgb[1], {"G"}}, {Label_rgb[2], {"B"}}});
  FitFont({{Label_zoomLevel, zoomTexts}});
}

FormWindow::~FormWindow() = default;

bool FormWindow::Start() {
  if (!form_.Start()) return false;
  // Copies the loaded state into the widgets once more before the window is shown, whatever the
  // form reported while loading.
  ControlsChanged();
  return true;
}

void FormWindow::Run(const std::function<void()>& handler) {
  // Once the form has asked to end, later events and ticks do nothing, including those still
  // waiting in the same batch.
  if (form_.EndRequested()) return;
  handler();
  if (form_.EndRequested()) {
    // The timer is stopped and the window hidden at once, since the event loop ends only after
    // control has returned to it.
    ChrTimer->stop();
    hide();
    QCoreApplication::exit(kExitFailed);
  }
}

// Queues the handler so that the widget finishes its own event before the form reacts, perhaps
// with a box. One queued call serves a whole batch: of three events posted in a row, the first
// schedules RunPosted and the other two just join the list. While RunPosted is at work nothing is
// scheduled here; it looks for newcomers itself at its end.
void FormWindow::Post(std::function<void()> handler) {
  posted_.push_back(std::move(handler));
  if (posted_.size() == 1 && !runningPosted_) {
    QMetaObject::invokeMethod(this, [this] { RunPosted(); }, Qt::QueuedConnection);
  }
}

void FormWindow::RunPosted() {
  // Events that come while a box is open wait for it to close: boxes never
  // nest.
  runningPosted_ = true;
  std::deque<std::function<void()>> events;
  // Takes the batch out of posted_, so that events arriving during a handler gather there and do
  // not change the list being walked.
  events.swap(posted_);
  // If the second of four events opens a box, the third and fourth are dropped with this batch.
  // Events posted while the box was open are in posted_ and still run afterwards. Headless
  // messages do not pass through RunBox, so they drop nothing.
  const int opened = boxesOpened_;
  for (const std::function<void()>& handler : events) {
    // The rest came before the box and, with the box open, would have gone
    // to a window it blocks, as a bar's next steps of the same press.
    if (boxesOpened_ != opened) break;
    Run(handler);
  }
  runningPosted_ = false;
  // Schedules another call instead of looping, which lets the event loop handle repaints and other
  // work between batches.
  if (!posted_.empty()) {
    QMetaObject::invokeMethod(this, [this] { RunPosted(); }, Qt::QueuedConnection);
  }
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  // Gaining focus, by mouse or by Tab, is reported as ClickChrCB. The event is passed on below, so
  // the list still gets its focus.
  if (event->type() == QEvent::FocusIn &&
      (watched == ComboBox_chrName || watched == ComboBox_chrPtn)) {
    Post([this] { form_.ClickChrCB(); });
  }
  return QWidget::eventFilter(watched, event);
}

void FormWindow::ShowMessage(const std::string& text, const std::string& caption) {
  if (Headless()) {
    ShowMessageBox(text.c_str(), caption.c_str());
    return;
  }
  RunBox(text, caption, false);
}

bool FormWindow::AskYesNo(const std::string& text, const std::string& caption) {
  if (Headless()) {
    ShowMessageBox(text.c_str(), caption.c_str());
    return false;  // no one to answer: change nothing
  }
  return RunBox(text, caption, true);
}

// Blocks in a nested event loop until the box is closed. True means OK or Yes; No, Escape and
// closing the box all give false, so dismissing a question counts as No.
bool FormWindow::RunBox(const std::string& text, const std::string& caption, bool question) {
  // Counted before the box opens and never counted down: RunPosted compares the number with the
  // one it noted and needs to see just that it changed.
  ++boxesOpened_;
  // The box may open while the mouse still holds a bar. The release would then go elsewhere, and
  // the bar would keep repeating its step.
  EndBarPresses();
  // Before the window is shown, as when loading fails in Start, the box stands on its own instead
  // of belonging to a hidden parent.
  QDialog box(isVisible() ? this : nullptr);
  box.setObjectName(question ? "question" : "message");
  box.setWindowTitle(Text(caption));
  // The texts carry their own line breaks; a box that wraps long lines would
  // add breaks of its own.
  auto* label = new QLabel(Text(text), &box);
  // Keeps Qt from reading a text that looks like markup as rich text.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  auto* buttons = new QDialogButtonBox(&box);
  if (question) {
    buttons->addButton(QDialogButtonBox::Yes)->setDefault(true);
    buttons->addButton(QDialogButtonBox::No);
  } else {
    buttons->addButton(QDialogButtonBox::Ok)->setDefault(true);
  }
  buttons->setCenterButtons(true);
  connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
  auto* layout = new QVBoxLayout(&box);
  // Ties the box to the size its text and buttons need, so the user cannot resize it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addWidget(label);
  layout->addWidget(buttons);
  return box.exec() == QDialog::Accepted;
}

void FormWindow::EndBarPresses() {
  for (QScrollBar* bar : ScrollBar_cl) {
    // The bar's own release handling stops its repeat and lets go of the
    // arrow or handle; a bar that is not pressed ignores it.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the event may live on the stack and the bar is released
    // before the box opens.
    QCoreApplication::sendEvent(bar, &release);
  }
}

void FormWindow::ControlsChanged() {
  // Code sets these without raising the widgets' own change events; the form
  // has already run whatever the change means.
  syncing_ = true;
  for (int i = 0; i < 3; ++i) {
    const auto id = static_cast<ScrollBarId>(i);
    // A bar already in place is left alone, as is usual for the one the user has just moved.
    if (ScrollBar_cl[i]->value() != form_.ScrollPosition(id)) {
      ScrollBar_cl[i]->setValue(form_.ScrollPosition(id));
    }
    Edit_cl[i]->setText(Text(form_.EditText(id)));
  }
  Label_zoomLevel->setText(Text(form_.ZoomLabel()));
  Button_isanime->setText(Text(form_.AnimeCaption()));
  // A changed index raises currentIndexChanged inside this call. Without syncing_ it would be
  // posted as a new choice, and the form would run the selection a second time.
  ComboBox_chrName->setCurrentIndex(form_.CharacterItem());
  ComboBox_chrPtn->setCurrentIndex(form_.PoseItem());
  ComboBox_saveNo->setCurrentIndex(form_.PaletteNumberItem());
  // Starts only a stopped timer: starting a running one would begin its 150 ms anew, and frequent
  // control changes would keep putting off the next tick.
  if (form_.TimerEnabled() && !ChrTimer->isActive()) ChrTimer->start();
  if (!form_.TimerEnabled() && ChrTimer->isActive()) ChrTimer->stop();
  syncing_ = false;
}

// update just marks the view; several calls in one handler end in a single repaint, after control
// is back in the event loop.
void FormWindow::PictureViewChanged() { CharaWnd->update(); }
void FormWindow::PaletteViewChanged() { Image_palette->update(); }

int EditorWinMain(int argc, char** argv) {
  QApplication app(argc, argv);
  // Comes before the window is made, so that the setting is in place for it.
  UseDefaultColormapOnX11(app);
  FormWindow window;
  // A start it cannot make has said why in its box; the status tells a launcher.
  if (!window.Start()) return kExitFailed;
  window.show();
  window.findChild<QPushButton*>("Button_save")->setFocus();
  // 0 once the window is closed; a failed character change ends the loop
  // with kExitFailed.
  return app.exec();
}

}  // namespace pigmora
