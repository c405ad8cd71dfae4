/*
 * Drives a program's real windows on an X server of the test's own: it connects to the server,
 * finds windows among the root's children, fakes the mouse through XTest and reads pixels back
 * from the screen. ChildProgram runs the program on such a display and keeps its wait status. If
 * the connection or XTest fails, the constructor sets error_ and leaves display_ null; the other
 * calls use display_ unchecked, so look for an error first.
 */
#include "tests/editor/x_display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/support/end_child.h"

namespace pigmora_test {
namespace {

Display* Dpy(void* display) { return static_cast<Display*>(display); }

// A window may go away between listing it and asking about it: that is no
// reason to end the test, which Xlib's own handler would do.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// Gives an empty string when the window is gone or has no UTF-8 _NET_WM_NAME. The length 1024
// counts 32-bit units, so a title is cut after 4096 bytes.
std::string Title(Display* d, Window w) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(d, "UTF8_STRING", False), &type, &format, &count, &after,
                         &data) == Success &&
      data && format == 8) {
    title.assign(reinterpret_cast<const char*>(data), count);
  }
  if (data) XFree(data);
  return title;
}

// The shown children of the root, bottom first, that pass the test.
template <typename Test>
WindowPlace FindTopLevel(Display* d, Test test) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  WindowPlace found;
  if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) return found;
  for (unsigned i = 0; i < count; ++i) {
    XWindowAttributes a;
    // The attributes must be fetched before the rest of the condition reads them; a window that
    // vanished fails here and is skipped.
    if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable ||
        a.c_class != InputOutput || !test(children[i], a)) {
      continue;
    }
    // The parent is the root, so x and y are already screen coordinates, as MoveTo and Read take
    // them.
    found = {children[i], a.x, a.y, a.width, a.height};  // the topmost one wins
  }
  if (children) XFree(children);
  return found;
}

// Counts the zero bits below the mask: 0xFF00 gives 8. The test for a zero mask keeps the loop
// from running forever.
int Shift(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

}  // namespace

XDisplay::XDisplay() : server_("1024x768x24") {
  if (server_.Name().empty()) {
    error_ = "Xvfb did not start (is it installed?)";
    return;
  }
  const std::string& name = server_.Name();
  // The server may not accept connections at once, so this tries up to 100 times with 50 ms
  // between, about five seconds.
  for (int i = 0; i < 100 && !display_; ++i) {
    display_ = XOpenDisplay(name.c_str());
    if (!display_) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (!display_) {
    error_ = "cannot connect to " + name;
    return;
  }
  // Xlib keeps one handler for the whole process, not one for each display.
  XSetErrorHandler(IgnoreError);
  int event, error, major, minor;
  if (!XTestQueryExtension(Dpy(display_), &event, &error, &major, &minor)) {
    XCloseDisplay(Dpy(display_));
    // Null marks the failure and keeps the destructor from closing the connection twice.
    display_ = nullptr;
    error_ = "no XTest on " + name;
  }
}

XDisplay::~XDisplay() {
  if (display_) XCloseDisplay(Dpy(display_));
}

// Waits until the server has handled every request sent so far; the program under test may still
// have to react.
void XDisplay::Flush() { XSync(Dpy(display_), False); }

void XDisplay::MoveTo(int x, int y) {
  // -1 means the screen the pointer is on. XTest's last argument is a delay, and CurrentTime is 0,
  // so the event happens at once.
  XTestFakeMotionEvent(Dpy(display_), -1, x, y, CurrentTime);
  Flush();
}

void XDisplay::Press() {
  XTestFakeButtonEvent(Dpy(display_), 1, True, CurrentTime);
  Flush();
}

void XDisplay::Release() {
  XTestFakeButtonEvent(Dpy(display_), 1, False, CurrentTime);
  Flush();
}

void XDisplay::Click(int x, int y, int pauseMs) {
  MoveTo(x, y);
  if (pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
  Press();
  Release();
}

WindowPlace XDisplay::Find(const std::string& title) {
  Display* d = Dpy(display_);
  return FindTopLevel(d, [&](Window w, const XWindowAttributes&) { return Title(d, w) == title; });
}

WindowPlace XDisplay::FindPopup() {
  return FindTopLevel(Dpy(display_), [](Window, const XWindowAttributes& a) {
    // Menus and drop-down lists set override_redirect to bypass a window manager; windows of 4
    // pixels or less either way are passed over.
    return a.override_redirect && a.width > 4 && a.height > 4;
  });
}

bool XDisplay::UsesScreenColormap(unsigned long window) {
  Display* d = Dpy(display_);
  XWindowAttributes a;
  if (window == 0 || !XGetWindowAttributes(d, Window(window), &a)) return false;
  return a.colormap == DefaultColormapOfScreen(a.screen) && a.map_installed;
}

std::vector<uint32_t> XDisplay::Read(int x, int y, int width, int height) {
  Display* d = Dpy(display_);
  const Screen* screen = DefaultScreenOfDisplay(d);
  // The rectangle must lie wholly on the screen, or the result is empty: at x 1000 on a screen
  // 1024 wide, width 24 passes and 25 does not.
  if (width <= 0 || height <= 0 || x < 0 || y < 0 || x + width > WidthOfScreen(screen) ||
      y + height > HeightOfScreen(screen)) {
    return {};
  }
  XImage* image = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(width), unsigned(height),
                            AllPlanes, ZPixmap);
  if (!image) return {};
  const int rs = Shift(image->red_mask), gs = Shift(image->green_mask),
            bs = Shift(image->blue_mask);
  std::vector<uint32_t> pixels;
  pixels.reserve(size_t(width) * size_t(height));
  for (int row = 0; row < height; ++row) {
    for (int col = 0; col < width; ++col) {
      const unsigned long p = XGetPixel(image, col, row);
      // Packs each pixel as 0xRRGGBB whatever the order of the server's masks, given 8 bits for
      // each colour.
      pixels.push_back(uint32_t((p & image->red_mask) >> rs) << 16 |
                       uint32_t((p & image->green_mask) >> gs) << 8 |
                       uint32_t((p & image->blue_mask) >> bs));
    }
  }
  XDestroyImage(image);
  return pixels;
}

ChildProgram::ChildProgram(const std::string& program, const std::string& folder,
                           const std::string& display, const std::string& runtime) {
  pid_ = fork();
  // The parent leaves here, also when fork failed and pid_ is -1. The child must never return into
  // the test's code, so each path below ends in exec or _exit, which skips the exit handlers
  // copied from the parent.
  if (pid_ != 0) return;
  if (chdir(folder.c_str()) != 0) _exit(126);
  setenv("DISPLAY", display.c_str(), 1);
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  unsetenv("VDR_HEADLESS");  // its boxes are what is under test
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
  _exit(127);
}

ChildProgram::~ChildProgram() { EndChild(pid_); }

bool ChildProgram::Running() {
  // Clearing pid_ stops later calls from waiting on a number the system may have given to another
  // process.
  if (pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) pid_ = -1;  // ended, and reaped
  return pid_ > 0;
}

// Returns the raw wait status, to be taken apart with WIFEXITED and WEXITSTATUS, or -1 if time
// runs out, which leaves the child running.
int ChildProgram::Wait(int timeoutMs) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Running()) {
    if (std::chrono::steady_clock::now() >= end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return status_;
}

}  // namespace pigmora_test
