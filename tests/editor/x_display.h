#pragma once
// A private X server (Xvfb) for one test process: the user's display is never
// touched. Input goes in through XTest, so the program sees the events a real
// mouse makes (grabs included), and the screen is read back from the server.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace pigmora_test {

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
  const std::string& Name() const { return name_; }

  // In screen coordinates.
  void MoveTo(int x, int y);
  void Press();
  void Release();
  void Click(int x, int y);

  // The screen's pixels in the rectangle as 0xRRGGBB, row by row; empty when
  // the rectangle leaves the screen.
  std::vector<uint32_t> Read(int x, int y, int width, int height);

 private:
  void Flush();

  pid_t server_ = -1;
  void* display_ = nullptr;  // Display*, kept out of this header for its macros
  std::string name_;
  std::string error_;
};

}  // namespace pigmora_test
