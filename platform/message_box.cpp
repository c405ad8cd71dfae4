#include "platform/message_box.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/system.h"

namespace platform {
SDL_Window* WindowHandle();  // system.cpp
}

namespace {

// The processes that thread `tid` of this process started and no one has
// waited for yet (the first kMax). Reads into fixed buffers: the watch must
// not touch the allocator while SDL forks the box, whose child would find
// its lock held.
struct Children {
  static constexpr int kMax = 64;
  pid_t pid[kMax] = {};
  int count = 0;
  bool Has(pid_t p) const { return std::find(pid, pid + count, p) != pid + count; }
};

Children ChildrenOf(pid_t tid) {
  Children children;
  char path[64];
  std::snprintf(path, sizeof path, "/proc/self/task/%d/children", static_cast<int>(tid));
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return children;
  char buffer[4096];
  pid_t pid = 0;
  bool inNumber = false;
  auto add = [&] {
    if (children.count < Children::kMax) children.pid[children.count++] = pid;
    pid = 0;
    inNumber = false;
  };
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR);) {
    for (ssize_t i = 0; i < n; ++i) {
      if (buffer[i] >= '0' && buffer[i] <= '9') {
        pid = pid * 10 + (buffer[i] - '0');
        inNumber = true;
      } else if (inNumber) {
        add();
      }
    }
  }
  if (inNumber) add();
  close(fd);
  return children;
}

// SDL shows its box from a process of its own (X11: a fork of the game;
// Wayland: zenity) and waits for it where no signal gets through. After
// SIGINT or SIGTERM this watch ends that process: the box closes as if it
// were answered, and the loop then quits as on any close request, so what a
// quit keeps (a recording in progress) is kept. A box that runs inside the
// game's own process has no process to end; it waits for its answer.
class BoxWatch {
 public:
  BoxWatch() : tid_(static_cast<pid_t>(syscall(SYS_gettid))), before_(ChildrenOf(tid_)) {
    if (pipe2(done_, O_CLOEXEC) != 0) return;
    if (pipe2(ready_, O_CLOEXEC) != 0) return;
    running_ = pthread_create(&thread_, nullptr, &BoxWatch::Run, this) == 0;
    // A thread's start may allocate (the sanitizers' set-up does): SDL's
    // fork must not come before it is over.
    char byte = 0;
    while (running_ && read(ready_[0], &byte, 1) < 0 && errno == EINTR) {
    }
  }
  ~BoxWatch() { Finish(); }
  BoxWatch(const BoxWatch&) = delete;
  BoxWatch& operator=(const BoxWatch&) = delete;

  // Once the box returned: stops the watch; true when it ended the box.
  bool Finish() {
    if (running_) {
      const char byte = 1;
      while (write(done_[1], &byte, 1) < 0 && errno == EINTR) {
      }
      pthread_join(thread_, nullptr);
      running_ = false;
    }
    for (int* pair : {done_, ready_}) {
      for (int i = 0; i < 2; ++i) {
        if (pair[i] >= 0) close(pair[i]);
        pair[i] = -1;
      }
    }
    return ended_;
  }

 private:
  static void* Run(void* watch) {
    static_cast<BoxWatch*>(watch)->Watch();
    return nullptr;
  }

  void Watch() {
    const char byte = 1;
    while (write(ready_[1], &byte, 1) < 0 && errno == EINTR) {
    }
    const int signals = platform::CloseSignalFd();
    for (;;) {
      const bool signalled = platform::CloseSignalled();
      if (signalled && EndNewChildren()) ended_ = true;
      // After a signal the box's process may not have started yet: look
      // again shortly until the box returns.
      pollfd fds[2] = {{done_[0], POLLIN, 0}, {signals, POLLIN, 0}};
      const int timeout = signalled ? 10 : signals < 0 ? 100 : -1;
      if (poll(fds, signalled ? 1 : 2, timeout) < 0 && errno != EINTR) return;
      if (fds[0].revents != 0) return;
      if (fds[1].revents != 0) {
        char bytes[64];
        while (read(signals, bytes, sizeof bytes) > 0) {
        }
      }
    }
  }

  // Kills the children the box's thread started since the watch began;
  // true when it signalled any. Through a pidfd that is checked to be such
  // a child still, so a process that merely took the number of one that is
  // gone is never hit.
  bool EndNewChildren() {
    bool any = false;
    const Children children = ChildrenOf(tid_);
    for (int i = 0; i < children.count; ++i) {
      const pid_t pid = children.pid[i];
      if (before_.Has(pid)) continue;
      const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
      if (fd < 0) continue;
      if (ChildrenOf(tid_).Has(pid) &&
          syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0) == 0) {
        any = true;
      }
      close(fd);
    }
    return any;
  }

  const pid_t tid_;
  const Children before_;
  int done_[2] = {-1, -1};
  int ready_[2] = {-1, -1};
  std::atomic<bool> ended_{false};
  pthread_t thread_{};
  // Without a watch (no pipe, no thread) the box waits for its answer.
  bool running_ = false;
};

}  // namespace

void ShowMessageBox(const char* text, const char* caption) {
  const char* t = text ? text : "";
  const char* c = caption ? caption : "";
  MessageLog().push_back(ShownMessage{c, t});
  // Once SIGINT or SIGTERM came the game is on its way out: no box holds it.
  if (platform::HasWindow() && !platform::CloseSignalled()) {
    BoxWatch watch;
    const bool answered =
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, c, t, platform::WindowHandle()) == 0;
    if (watch.Finish() || answered) return;
  }
  std::fprintf(stderr, "%s: %s\n", c, t);
}

std::vector<ShownMessage>& MessageLog() {
  static std::vector<ShownMessage> log;
  return log;
}

void ClearMessageLog() { MessageLog().clear(); }
