#pragma once
// The editor's one window on Qt Widgets: it lays out the controls, mirrors the
// state of TmainForm into them and forwards the user's events to it.
#include <QImage>
#include <QWidget>
#include <deque>
#include <functional>

#include "editor/pigmora_form.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTimer;

namespace pigmora {

// A fixed-size view of a packed-colour pixel buffer with mouse events.
class ImageView : public QWidget {
 public:
  ImageView(QWidget* parent, int width, int height, std::function<const uint32_t*()> pixels);

  std::function<void(QMouseEvent*)> onPress;
  std::function<void(QMouseEvent*)> onMove;
  std::function<void(QMouseEvent*)> onDoubleClick;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QImage image_;
  std::function<const uint32_t*()> pixels_;
};

class FormWindow : public QWidget, public FormHost {
 public:
  FormWindow();
  ~FormWindow() override;

  // Loads the first character; false when the program must end.
  bool Start();
  TmainForm& Form() { return form_; }

  // FormHost
  void ShowMessage(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;
  void ControlsChanged() override;
  void PictureViewChanged() override;
  void PaletteViewChanged() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a user event on the form, then ends the program if it asked to.
  void Run(const std::function<void()>& handler);
  // Runs a control's event on the form once the control's own event handling
  // has returned, in the order the events came: a box opened from inside it
  // would run within a list popup that is closing, or within a press the
  // control still holds.
  void Post(std::function<void()> handler);
  void RunPosted();
  // A modal box with OK, or with Yes (the default) and No; true for OK or Yes.
  bool RunBox(const std::string& text, const std::string& caption, bool question);
  // A box opened during a press on a colour bar takes the mouse release, and
  // the bar would go on repeating its step behind the box, one box per step:
  // end the press first, as the release would.
  void EndBarPresses();
  // Font sizes at which every text fits its control.
  void FitFonts();

  TmainForm form_;
  bool syncing_ = false;
  std::deque<std::function<void()>> posted_;
  bool runningPosted_ = false;
  int boxesOpened_ = 0;

  ImageView* CharaWnd = nullptr;
  ImageView* Image_palette = nullptr;
  QScrollBar* ScrollBar_cl[3] = {};
  QLineEdit* Edit_cl[3] = {};
  QLabel* Label_rgb[3] = {};
  QPushButton* Button_zoomIn = nullptr;
  QPushButton* Button_zoomOut = nullptr;
  QLabel* Label_zoomLevel = nullptr;
  QComboBox* ComboBox_chrName = nullptr;
  QComboBox* ComboBox_chrPtn = nullptr;
  QComboBox* ComboBox_saveNo = nullptr;
  QPushButton* Button_isanime = nullptr;
  QPushButton* Button_loadDef = nullptr;
  QPushButton* Button_save = nullptr;
  QTimer* ChrTimer = nullptr;
};

// The program: the form, or nothing when a start-up file fails. Returns 0
// when the window was closed, 1 when a load failed (at start-up or in a
// character change) and ended it.
int EditorWinMain(int argc, char** argv);

}  // namespace pigmora
