#pragma once
// An X server (Xvfb) of one test's own, on a free display number: the
// user's display is never touched. Ended with the object.
#include <sys/types.h>

#include <string>

class XvfbServer {
 public:
  // `screen` as Xvfb takes it ("1024x768x24"); waits up to `timeoutMs` for
  // the server to take connections.
  explicit XvfbServer(const char* screen, int timeoutMs = 30000);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  // ":N", for DISPLAY; empty when it did not start.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};
