/*
 * Polls for the child's exit, so a quick one costs little waiting.
 */
#include "tests/support/end_child.h"

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <thread>

void EndChild(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  // 100 polls 20 ms apart make the two seconds; when waitpid returns the pid, the child is already
  // reaped.
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}
