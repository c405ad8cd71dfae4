/*
 * Starts Xvfb in a forked child and learns its display number through a pipe, whose end or silence
 * leaves the name empty.
 */
#include "tests/support/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/end_child.h"

namespace {

// Reads the display number Xvfb writes once it accepts connections.
std::string ReadDisplayNumber(int fd, int timeoutMs) {
  std::string number;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (std::chrono::steady_clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        end - std::chrono::steady_clock::now());
    // The cast truncates: with 0.4 ms left it gives 0, and the added 1 makes poll wait instead of
    // spinning.
    if (poll(&p, 1, int(left.count()) + 1) <= 0) continue;
    char c = 0;
    if (read(fd, &c, 1) != 1) break;  // the server ended
    if (c == '\n') return number;
    if (c >= '0' && c <= '9') number += c;
  }
  // Digits without their newline are dropped, since "12" may be the start of "123".
  return {};
}

}  // namespace

XvfbServer::XvfbServer(const char* screen, int timeoutMs) {
  int fds[2];
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    const int null = open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(null, 2);
    // pipe() sets no close-on-exec flag, so this descriptor stays open in Xvfb under the same
    // number.
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", "-screen", "0", screen,
           static_cast<char*>(nullptr));
    _exit(127);
  }
  // While the parent held a write end, a child that died would never show as end of file.
  close(fds[1]);
  if (pid_ > 0) {
    const std::string number = ReadDisplayNumber(fds[0], timeoutMs);
    if (!number.empty()) name_ = ":" + number;
  }
  close(fds[0]);
}

XvfbServer::~XvfbServer() { EndChild(pid_); }
