// The real Qt window, offscreen: a click on a colour cell fills the edit
// boxes, and a scroll bar change shows in a grab of the window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <cstdlib>

#include "editor/qt/form_window.h"
#include "tests/editor/editor_fixture.h"

namespace pigmora_test {
namespace {

// The press reports the left button as held and the release reports none, because Qt gives the
// state after the event. sendEvent delivers each one before it returns.
void Click(QWidget* widget, QPoint at) {
  const QPointF local(at);
  const QPointF global(widget->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(widget, &release);
  QCoreApplication::sendPostedEvents();  // the window acts once the control is done
}

TEST(EditorWindow, ClickingACellAndMovingABarShowInTheWindow) {
  // The 0 keeps a platform already set in the environment. QApplication reads the variable as it
  // is built, so this has to come first.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  int argc = 1;
  char name[] = "pigmora";
  char* argv[] = {name, nullptr};
  QApplication app(argc, argv);

  TempFolder folder;
  WriteCharacter(0);
  WriteSystemFile();
  WriteBytes("FRENDAL/FRENDAL1.pal", PaletteFileBytes());
  pigmora::FormWindow window;
  // Start() refuses to run without the system file or the picture file, so they are written first.
  // With FRENDAL1.pal present the colours come from PaletteFileColour, not from the picture file.
  ASSERT_TRUE(window.Start());
  window.show();
  QApplication::processEvents();

  EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Valdrune 付属パレットエディタ ver2.00"));
  EXPECT_EQ(window.size(), QSize(396, 251));
  EXPECT_EQ(window.findChild<QComboBox*>("ComboBox_chrName")->count(), 16);
  EXPECT_EQ(window.findChild<QPushButton*>("Button_isanime")->text(), "ANIME ON");

  QWidget* grid = window.findChild<QWidget*>("Image_palette");
  auto* editR = window.findChild<QLineEdit*>("Edit_clR");
  auto* editG = window.findChild<QLineEdit*>("Edit_clG");
  auto* barR = window.findChild<QScrollBar*>("ScrollBar_clR");
  ASSERT_TRUE(grid && editR && editG && barR);

  // Cell 10: row 1, column 2.
  const QPoint cell(23 * 2 + 12, 20 * 1 + 11);
  // The point is (58, 31): 58 / 23 gives column 2, 31 / 20 gives row 1, and with eight cells to a
  // row the index is 1 * 8 + 2 = 10.
  Click(grid, cell);
  EXPECT_EQ(window.Form().SelectedIndex(), 10);
  EXPECT_EQ(editR->text().toStdString(), std::to_string(PaletteFileColour(10).red));
  EXPECT_EQ(editG->text().toStdString(), std::to_string(PaletteFileColour(10).green));
  EXPECT_EQ(barR->value(), PaletteFileColour(10).red);

  // The grab covers the whole window, so the cell's point must be mapped out of the grid's own
  // coordinates.
  const QPoint inWindow = grid->mapTo(&window, cell);
  const QColor before = window.grab().toImage().pixelColor(inWindow);
  EXPECT_EQ(before.red(), PaletteFileColour(10).red);
  EXPECT_EQ(before.green(), PaletteFileColour(10).green);

  barR->setValue(222);  // as the user drags it
  QApplication::processEvents();
  EXPECT_EQ(editR->text(), "222");
  const QColor after = window.grab().toImage().pixelColor(inWindow);
  // Only red moved, so green and blue must still be the file's.
  EXPECT_EQ(after.red(), 222);
  EXPECT_EQ(after.green(), PaletteFileColour(10).green);
  EXPECT_EQ(after.blue(), PaletteFileColour(10).blue);

  // Picture pixel (1, 0) uses index 10 too, at zoom 2.
  QWidget* picture = window.findChild<QWidget*>("CharaWnd");
  // At zoom 2 that pixel covers view pixels 2 to 3 across and 0 to 1 down; (2, 0) is its top left
  // corner.
  const QColor shown = window.grab().toImage().pixelColor(picture->mapTo(&window, QPoint(2, 0)));
  EXPECT_EQ(shown.red(), 222);
}

}  // namespace
}  // namespace pigmora_test
