/*
 * An application-wide event filter waits for a top-level widget's Show event, then asks the X
 * server for that window's attributes and swaps its colormap for the screen's default.
 */
#include "editor/qt/x11_colormap.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace pigmora {
namespace {

class DefaultColormapFilter : public QObject {
 public:
  DefaultColormapFilter(QObject* parent, Display* display) : QObject(parent), display_(display) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      // Child widgets are skipped: winId() would force a native window into being for each one.
      if (widget->isWindow()) UseDefault(static_cast<Window>(widget->winId()));
    }
    return false;
  }

 private:
  void UseDefault(Window window) {
    XWindowAttributes attributes;
    if (window == 0 || !XGetWindowAttributes(display_, window, &attributes)) return;
    Screen* screen = attributes.screen;
    // Another visual needs a colormap of its own.
    if (screen == nullptr || attributes.visual != DefaultVisualOfScreen(screen)) return;
    if (attributes.colormap == DefaultColormapOfScreen(screen)) return;
    XSetWindowColormap(display_, window, DefaultColormapOfScreen(screen));
    // Xlib buffers requests; without the flush the change could wait for later traffic.
    XFlush(display_);
  }

  Display* display_;
};

}  // namespace

void UseDefaultColormapOnX11(QApplication& app) {
  auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->display() == nullptr) return;
  // The application is the filter's QObject parent and deletes it.
  app.installEventFilter(new DefaultColormapFilter(&app, x11->display()));
}

}  // namespace pigmora
