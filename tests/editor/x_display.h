#pragma once
// A private X server (Xvfb) for one test process: the user's display is never
// touched. Input goes in through XTest, so the program sees the events a real
// mouse makes (grabs included), and the screen is read back from the server,
// as the user would see it; windows are found by their titles.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/xvfb_server.h"

namespace pigmora_test {

// A top-level window in screen coordinates; id 0 when none was found.
struct WindowPlace {
  unsigned long id = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

class XDisplay {
 public:
  // Starts the server on a free display number and connects to it.
  XDisplay();
  ~XDisplay();
  XDisplay(const XDisplay&) = delete;
  XDisplay& operator=(const XDisplay&) = delete;

  bool Ok() const { return display_ != nullptr; }
  // Why it is not Ok.
  const std::string& Error() const { return error_; }
  // ":N", for DISPLAY.
  const std::string& Name() const { return server_.Name(); }

  // In screen coordinates.
  void MoveTo(int x, int y);
  void Press();
  void Release();
  // Some users click at once, some rest on the spot first.
  void Click(int x, int y, int pauseMs = 0);

  // The shown top-level window with this title (UTF-8).
  WindowPlace Find(const std::string& title);
  // A shown window that bypasses the window manager, as a list's popup.
  WindowPlace FindPopup();

  // Whether the window shows through the screen's own (installed) colormap.
  // Tools that rebuild the screen window by window through each window's
  // colormap (xwd -root) show a window with a colormap of its own that lies
  // wholly inside another as black.
  bool UsesScreenColormap(unsigned long window);

  // The screen's pixels in the rectangle as 0xRRGGBB, row by row; empty when
  // the rectangle leaves the screen. Read from the root as the server holds
  // it.
  std::vector<uint32_t> Read(int x, int y, int width, int height);

 private:
  void Flush();

  XvfbServer server_;
  void* display_ = nullptr;  // Display*, kept out of this header for its macros
  std::string error_;
};

// A program started as a process of its own on the display, in a folder,
// with `runtime` as its runtime folder (XDG_RUNTIME_DIR, which must exist
// with mode 0700), so that what it makes there goes with the test's folder;
// it is ended when the object goes away.
class ChildProgram {
 public:
  ChildProgram(const std::string& program, const std::string& folder, const std::string& display,
               const std::string& runtime);
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool Running();
  // Waits for it to end: its wait status, or -1 when it still runs after
  // `timeoutMs`.
  int Wait(int timeoutMs);

 private:
  pid_t pid_ = -1;
  int status_ = -1;
};

}  // namespace pigmora_test
