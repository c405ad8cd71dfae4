// A save one vdr-headless is making survives another one starting over the
// same data folder: each start sweeps the temporaries that killed saves left,
// not those still being written.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/file_bytes.h"
#include "tests/support/sample_folder.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Tests land in build*/tests, programs in build*/bin.
fs::path ToolPath() {
  char self[PATH_MAX];
  const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return {};
  self[n] = '\0';
  return fs::path(self).parent_path().parent_path() / "bin" / "vdr-headless";
}

// Starts the tool with its standard error in `err`; the child's pid.
pid_t StartTool(const std::vector<std::string>& args, const fs::path& err) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  const int out = open("/dev/null", O_WRONLY);
  const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (out < 0 || errFd < 0 || dup2(out, 1) < 0 || dup2(errFd, 2) < 0) _exit(127);
  const std::string tool = ToolPath().string();
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(tool.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execv(tool.c_str(), argv.data());
  _exit(127);
}

// The exit status of a tool that ends on its own, -1 when it does not within
// a minute (then it is killed).
int WaitForTool(pid_t pid) {
  const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
  int status = 0;
  while (Clock::now() < end) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

std::vector<std::string> Temporaries(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (IsTemporaryName(name)) names.push_back(name);
  }
  return names;
}

bool RecordingHasWords(const fs::path& dir) {
  for (const std::string& name : Temporaries(dir)) {
    std::error_code error;
    if (fs::file_size(dir / name, error) > 0 && !error) return true;
  }
  return false;
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The issue a user met: a long recording, then another start over the same
// folder. The recording is stopped (SIGSTOP) while the second start runs, so
// it is certainly still open then, however fast the machine.
TEST(SaveInProgress, RecordingSurvivesAnotherStart) {
  ASSERT_TRUE(fs::exists(ToolPath())) << "build the vdr-headless target first: " << ToolPath();
  ScopedTempDir dir(false);
  const fs::path data = dir.Path() / "data";
  std::string error;
  ASSERT_TRUE(test_data::WriteSampleData(data.string(), &error)) << error;
  const fs::path slot = data / "replay" / "data1-2.rep";

  const pid_t recording =
      StartTool({data.string(), "--battle", "1", "2", "0", "--cpu", "none", "--frames", "6000",
                 "--record", slot.string()},
                dir.Path() / "recording.err");
  ASSERT_GT(recording, 0);
  // Stopped once words have reached its temporary: well into the recording,
  // past the moment its file was made.
  const Clock::time_point end = Clock::now() + std::chrono::seconds(60);
  while (!RecordingHasWords(data / "replay") && Clock::now() < end &&
         waitpid(recording, nullptr, WNOHANG) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(recording, SIGSTOP);
  int stopped = 0;
  ASSERT_EQ(waitpid(recording, &stopped, WUNTRACED), recording);
  ASSERT_TRUE(WIFSTOPPED(stopped)) << "the recording ended at once; "
                                   << ReadText(dir.Path() / "recording.err");
  const std::vector<std::string> writing = Temporaries(data / "replay");
  ASSERT_EQ(writing.size(), 1u) << "the recording did not start; "
                                << ReadText(dir.Path() / "recording.err");
  ASSERT_EQ(writing[0].rfind(".data1-2.rep.tmp", 0), 0u) << writing[0];

  // What killed saves left: the second start removes these.
  const std::vector<fs::path> stale = {data / "replay" / ".data1-3.rep.tmpAbCdEf",
                                       data / ".key.ini.tmpAbCdEf"};
  for (const fs::path& f : stale) PutBytes(f.string(), {1});
  const pid_t second =
      StartTool({data.string(), "--battle", "1", "2", "0", "--frames", "1"},
                dir.Path() / "second.err");
  ASSERT_GT(second, 0);
  EXPECT_EQ(WaitForTool(second), 0) << ReadText(dir.Path() / "second.err");
  for (const fs::path& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
  EXPECT_TRUE(fs::exists(data / "replay" / writing[0]));

  kill(recording, SIGCONT);
  EXPECT_EQ(WaitForTool(recording), 0) << ReadText(dir.Path() / "recording.err");
  EXPECT_EQ(ReadText(dir.Path() / "recording.err"), "");
  EXPECT_TRUE(Temporaries(data / "replay").empty());
  // The recording is whole: it plays back.
  ASSERT_TRUE(fs::exists(slot));
  EXPECT_GT(fs::file_size(slot), 6000u);
  const pid_t play = StartTool({data.string(), "--play", slot.string()}, dir.Path() / "play.err");
  EXPECT_EQ(WaitForTool(play), 0) << ReadText(dir.Path() / "play.err");
}

}  // namespace
