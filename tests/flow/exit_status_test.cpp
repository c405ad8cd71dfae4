// The game binary run as a launcher runs it: the process status says whether
// it ended as asked or could not start.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/build_program.h"
#include "tests/support/sample_folder.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path GamePath() { return BuildProgram("vdr"); }

struct Env {
  const char* name;
  const char* value;  // nullptr: unset
};

// Starts the game in `dir` with the environment changed as given.
pid_t StartGame(const fs::path& dir, const std::vector<Env>& env) {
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
  // The game's complaints are not the test's output.
  if (!freopen("/dev/null", "w", stderr)) _exit(121);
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

// A window on SDL's dummy display, ended by SIGTERM as a session manager
// ends it: a quit, status 0. The game sweeps stale save temporaries once its
// window is up (and SIGTERM is a quit request), so the one planted here
// tells when to send it.
TEST_F(ExitStatusTest, TerminatedWindowedGameEndsWithSuccess) {
  const fs::path stale = Data() / ".key.ini.tmpQ7w8E9";
  std::ofstream(stale) << "left by a killed save";
  const pid_t pid = StartGame(Data(), {{"VDR_HEADLESS", nullptr},
                                       {"SDL_VIDEODRIVER", "dummy"},
                                       {"SDL_AUDIODRIVER", "dummy"}});
  ASSERT_GT(pid, 0);
  const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
  while (fs::exists(stale) && Clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_FALSE(fs::exists(stale)) << "the game did not start";
  // A few frames run before the request.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  kill(pid, SIGTERM);
  const int status = WaitForGame(pid, std::chrono::seconds(60));
  ASSERT_NE(status, -1) << "the game did not end on SIGTERM";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// No window can be opened: the game ends at once with a failure status.
TEST_F(ExitStatusTest, WindowThatCannotOpenEndsWithFailure) {
  const std::vector<std::pair<const char*, std::vector<Env>>> cases = {
      {"no such video driver", {{"VDR_HEADLESS", nullptr}, {"SDL_VIDEODRIVER", "vdr-none"}}},
      {"display that is not there",
       {{"VDR_HEADLESS", nullptr}, {"SDL_VIDEODRIVER", "x11"}, {"DISPLAY", ":64999"}}},
  };
  for (const auto& [what, env] : cases) {
    SCOPED_TRACE(what);
    const pid_t pid = StartGame(Data(), env);
    ASSERT_GT(pid, 0);
    const int status = WaitForGame(pid, std::chrono::seconds(60));
    ASSERT_NE(status, -1) << "the game kept running";
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_NE(WEXITSTATUS(status), 0);
  }
}

}  // namespace
