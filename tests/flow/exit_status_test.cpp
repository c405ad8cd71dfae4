// The game binary run as a launcher runs it: the process status says whether
// it ended as asked or could not start.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/build_program.h"
#include "tests/support/sample_folder.h"
#include "tests/support/temp_dir.h"
#include "tests/support/xvfb_server.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path GamePath() { return BuildProgram("vdr"); }

struct Env {
  const char* name;
  const char* value;  // nullptr: unset
};

// Starts the game in `dir` with the environment changed as given; its
// standard error goes to `err`.
pid_t StartGame(const fs::path& dir, const std::vector<Env>& env, const fs::path& err) {
  const std::string game = GamePath().string();
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (chdir(dir.c_str()) != 0) _exit(120);
  for (const Env& e : env) {
    if (e.value) {
      setenv(e.name, e.value, 1);
    } else {
      unsetenv(e.name);
    }
  }
  if (!freopen(err.c_str(), "w", stderr)) _exit(121);
  execl(game.c_str(), game.c_str(), static_cast<char*>(nullptr));
  _exit(122);
}

// The raw wait status, or -1 when the game has not ended within `limit`
// (it is killed then).
int WaitForGame(pid_t pid, std::chrono::seconds limit) {
  const Clock::time_point end = Clock::now() + limit;
  int status = 0;
  while (Clock::now() < end) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return status;
    if (r < 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

class ExitStatusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string notReady = ProgramNotReady(GamePath());
    ASSERT_EQ(notReady, "");
    std::string error;
    ASSERT_TRUE(test_data::WriteSampleData(Data().string(), &error)) << error;
  }
  fs::path Data() const { return dir_.Path() / "data"; }

  ScopedTempDir dir_{false};
};

// The lines of `text` that begin with `prefix`.
std::vector<std::string> LinesStartingWith(const std::string& text, const std::string& prefix) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(prefix, 0) == 0) found.push_back(line);
  }
  return found;
}

// Starts as a launcher or a remote shell makes them. A start that shows no
// window ends at once with status 1 and one line saying why, before any
// device starts (the sound driver named here fails, so its box would show);
// a driver named in SDL_VIDEODRIVER runs, even one that shows nothing, until
// SIGTERM ends it as a session manager does: a quit, status 0. The game
// sweeps stale save temporaries once its window is up and then starts its
// devices, so the planted temporary's going and the sound device's line tell
// when to send it.
TEST_F(ExitStatusTest, StartsEndWithTheirStatusAndSayWhyAWindowFailed) {
  struct Case {
    const char* what;
    std::vector<Env> env;
    bool runs;
    const char* line;  // the one "window: " line, or nullptr for none
  };
  const Env noDisplay[] = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", nullptr}};
  const Case cases[] = {
      {"no display",
       {noDisplay[0], noDisplay[1], {"SDL_VIDEODRIVER", nullptr}},
       false,
       "window: warning: no display to show it on (SDL chose its \"offscreen\" video driver, "
       "which shows nothing); the game ends"},
      {"a display that is not there",
       {{"DISPLAY", ":77"}, noDisplay[1], {"SDL_VIDEODRIVER", nullptr}},
       false,
       "window: warning: the display \":77\" named in DISPLAY cannot be reached; the game ends"},
      {"a Wayland display that is not there",
       {noDisplay[0], {"WAYLAND_DISPLAY", "vdr-none-0"}, {"SDL_VIDEODRIVER", nullptr}},
       false,
       "window: warning: the display \"vdr-none-0\" named in WAYLAND_DISPLAY cannot be reached; "
       "the game ends"},
      {"neither display there",
       {{"DISPLAY", ":77"}, {"WAYLAND_DISPLAY", "vdr-none-0"}, {"SDL_VIDEODRIVER", nullptr}},
       false,
       "window: warning: the displays \":77\" named in DISPLAY and \"vdr-none-0\" named in "
       "WAYLAND_DISPLAY cannot be reached; the game ends"},
      {"an empty DISPLAY names none",
       {{"DISPLAY", ""}, noDisplay[1], {"SDL_VIDEODRIVER", nullptr}},
       false,
       "window: warning: no display to show it on (SDL chose its \"offscreen\" video driver, "
       "which shows nothing); the game ends"},
      {"x11 named, its display not there",
       {{"DISPLAY", ":77"}, {"SDL_VIDEODRIVER", "x11"}},
       false,
       "window: warning: cannot be opened (x11 not available); the game ends"},
      {"no such video driver",
       {{"SDL_VIDEODRIVER", "vdr-none"}},
       false,
       "window: warning: cannot be opened (vdr-none not available); the game ends"},
      {"dummy named", {noDisplay[0], noDisplay[1], {"SDL_VIDEODRIVER", "dummy"}}, true, nullptr},
      // The offscreen driver's GL libraries leak at exit, unloaded by then,
      // so no suppression can name them: under the leak checker only this
      // run is not checked for leaks.
      {"offscreen named",
       {noDisplay[0], noDisplay[1], {"SDL_VIDEODRIVER", "offscreen"},
        {"LSAN_OPTIONS", "detect_leaks=0"}},
       true,
       nullptr},
  };
  const fs::path err = dir_.Path() / "err.txt";
  const fs::path stale = Data() / ".key.ini.tmpQ7w8E9";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(stale) << "left by a killed save";
    std::vector<Env> env = {{"VDR_HEADLESS", nullptr}, {"SDL_AUDIODRIVER", "vdr-none"}};
    env.insert(env.end(), c.env.begin(), c.env.end());
    const pid_t pid = StartGame(Data(), env, err);
    ASSERT_GT(pid, 0);
    if (c.runs) {
      // Up once the stale temporary is gone and the sound device has named
      // its failure, the last device to start: a request before it (a slow
      // build's start) would find the start unfinished.
      const auto started = [&] {
        std::ifstream in(err);
        const std::string said{std::istreambuf_iterator<char>(in), {}};
        return !fs::exists(stale) && said.find("sound device: warning:") != std::string::npos;
      };
      const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
      while (!started() && Clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      ASSERT_TRUE(started()) << "the game did not start";
      // A few frames run before the request.
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      kill(pid, SIGTERM);
    }
    const int status = WaitForGame(pid, std::chrono::seconds(60));
    ASSERT_NE(status, -1) << (c.runs ? "the game did not end on SIGTERM" : "the game kept running");
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), c.runs ? 0 : 1);
    std::ifstream in(err);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    const std::vector<std::string> lines = LinesStartingWith(said, "window: ");
    if (c.line) {
      EXPECT_EQ(lines, std::vector<std::string>{c.line}) << said;
      // Nothing started after the window failed: no box, no sweep.
      EXPECT_EQ(said.find("DirectSound"), std::string::npos) << said;
      EXPECT_TRUE(fs::exists(stale));
    } else {
      EXPECT_TRUE(lines.empty()) << said;
      // The failing sound device said so and the game ran on.
      EXPECT_NE(said.find("sound device: warning: cannot be opened"), std::string::npos) << said;
    }
  }
}

// The processes `pid` started and has not waited for.
std::vector<pid_t> ChildrenOf(pid_t pid) {
  std::vector<pid_t> children;
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) + "/children");
  for (pid_t child; in >> child;) children.push_back(child);
  return children;
}

// SIGTERM or SIGINT while a message box waits (here the sound box, which a
// sound driver that is not there brings up at the start) ends the game at
// once as a quit, status 0, without the box being answered. The box runs in
// a process of the game's own (SDL's X11 box does); that it is up shows as
// the game's child process.
TEST_F(ExitStatusTest, CloseSignalsEndTheGameWhileABoxWaits) {
  XvfbServer server("800x600x24");
  ASSERT_FALSE(server.Name().empty()) << "Xvfb did not start (is it installed?)";
  const struct {
    const char* name;
    int signal;
  } cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
  const fs::path err = dir_.Path() / "err.txt";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The GL libraries of the X11 renderer leak at exit, as the offscreen
    // driver's do.
    const pid_t pid = StartGame(Data(),
                                {{"VDR_HEADLESS", nullptr},
                                 {"DISPLAY", server.Name().c_str()},
                                 {"WAYLAND_DISPLAY", nullptr},
                                 {"SDL_VIDEODRIVER", nullptr},
                                 {"SDL_AUDIODRIVER", "vdr-none"},
                                 {"LSAN_OPTIONS", "detect_leaks=0"}},
                                err);
    ASSERT_GT(pid, 0);
    std::vector<pid_t> box;
    const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
    while ((box = ChildrenOf(pid)).empty() && Clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_EQ(box.size(), 1u) << "no box came up";
    // Long enough for the box to wait for its answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Clock::time_point sent = Clock::now();
    kill(pid, c.signal);
    const int status = WaitForGame(pid, std::chrono::seconds(20));
    ASSERT_NE(status, -1) << "the game waited for the box to be answered";
    EXPECT_LT(Clock::now() - sent, std::chrono::seconds(10));
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The box went with it, and the game said what the box said.
    EXPECT_NE(kill(box[0], 0), 0);
    std::ifstream in(err);
    const std::string said{std::istreambuf_iterator<char>(in), {}};
    EXPECT_NE(said.find("sound device: warning: cannot be opened"), std::string::npos) << said;
    EXPECT_TRUE(LinesStartingWith(said, "window: ").empty()) << said;
  }
}

}  // namespace
