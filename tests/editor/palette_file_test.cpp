// Saving palette files: the bytes, the game reading them back, and that no
// answer or failure damages a file already there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/graphics_device.h"
#include "tests/editor/editor_fixture.h"

namespace pigmora_test {
namespace {

const char* const kSaved =
    "現在のパレットを保存しました。\nパレットファイルは、選択キャラクターのフォルダ内に作成されます。";
const char* const kWriteFailed = "パレットデータのファイル書き込みに失敗しました。";
const char* const kCreateFailed = "保存用書き込みファイルハンドルの作成に失敗しました。";

std::vector<std::string> FolderNames(const char* folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// What `run` writes on standard error. Through a pipe, which the file size
// limit does not cut short as it would a file.
std::string StderrThroughPipe(const std::function<void()>& run) {
  int fds[2];
  if (pipe(fds) != 0) return "(no pipe)";
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  dup2(fds[1], STDERR_FILENO);
  close(fds[1]);
  run();
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  std::string said;
  char buffer[512];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) said.append(buffer, size_t(n));
  close(fds[0]);
  return said;
}

TEST(EditorPaletteFile, SavedFileIsWhatTheGameLoads) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  WriteCharacter(2);
  e.form.SelectCharacter(2);
  e.host.answers = {false};
  e.form.SelectPaletteNumber(2);
  e.form.PaletteWndMouseDown(23 * 3 + 10, 20 * 2 + 10);  // entry 19
  e.form.UserScroll(pigmora::kBarRed, 201);
  e.form.UserScroll(pigmora::kBarBlue, 7);
  e.host.messages.clear();
  e.form.Button_saveClick();
  ASSERT_EQ(e.host.messages.size(), 1u);
  EXPECT_EQ(e.host.messages[0].text, kSaved);
  EXPECT_EQ(e.host.messages[0].caption, "セーブ完了");
  EXPECT_EQ(e.host.questions.back(), "セーブ確認");

  const Bytes file = ReadBytes("YELBANE/YELBANE3.pal");
  ASSERT_EQ(file.size(), 121u);
  EXPECT_EQ(file[0], 40);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(file[1 + 3 * i], e.form.Entry(i).blue);
    EXPECT_EQ(file[2 + 3 * i], e.form.Entry(i).green);
    EXPECT_EQ(file[3 + 3 * i], e.form.Entry(i).red);
  }
  EXPECT_EQ(file[3 + 3 * 19], 201);

  // The game's loader takes the same 40 colours from it.
  GraphicsDevice graphics;
  ::PaletteEntry game[256] = {};
  ASSERT_EQ(graphics.LoadPaletteFromDat(game, "YELBANE/YELBANE3.pal", 0, 0, 40), 1);
  for (int i = 0; i < 40; ++i) {
    EXPECT_EQ(game[i].red, e.form.Entry(i).red) << i;
    EXPECT_EQ(game[i].green, e.form.Entry(i).green) << i;
    EXPECT_EQ(game[i].blue, e.form.Entry(i).blue) << i;
  }

  // And the editor reads it back unchanged after other colours were loaded.
  std::vector<uint32_t> saved;
  for (int i = 0; i < 40; ++i) saved.push_back(e.form.Entry(i).packed);
  e.form.Button_loadDefClick();
  ASSERT_NE(e.form.Entry(19).packed, saved[19]);
  e.form.SelectPaletteNumber(2);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(e.form.Entry(i).packed, saved[i]) << i;
}

TEST(EditorPaletteFile, NoChangesNothingOnDisk) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  e.host.answers = {false};
  e.form.Button_saveClick();
  EXPECT_FALSE(std::filesystem::exists("FRENDAL/FRENDAL1.pal"));

  const Bytes old = PaletteFileBytes();
  WriteBytes("FRENDAL/FRENDAL1.pal", old);
  e.form.PaletteWndMouseDown(40, 10);
  e.form.UserScroll(pigmora::kBarGreen, 0);
  e.host.answers = {false};
  e.form.Button_saveClick();
  EXPECT_EQ(ReadBytes("FRENDAL/FRENDAL1.pal"), old);
  EXPECT_TRUE(e.host.messages.empty());
}

// A write that fails part way (here: the file size limit) leaves the old file
// whole and says so.
TEST(EditorPaletteFile, FailedWriteKeepsTheOldFile) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  const Bytes old = PaletteFileBytes();
  WriteBytes("FRENDAL/FRENDAL1.pal", old);
  e.form.PaletteWndMouseDown(40, 10);
  e.form.UserScroll(pigmora::kBarGreen, 0);

  struct rlimit saved;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct rlimit small = saved;
  small.rlim_cur = 60;
  void (*previous)(int) = signal(SIGXFSZ, SIG_IGN);
  const std::string said = StderrThroughPipe([&] {
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    e.form.Button_saveClick();
    setrlimit(RLIMIT_FSIZE, &saved);
  });
  signal(SIGXFSZ, previous);

  ASSERT_EQ(e.host.messages.size(), 1u);
  EXPECT_EQ(e.host.messages[0].text, kWriteFailed);
  // The box names no file; the line beside it does, and why.
  EXPECT_EQ(said, std::string("FRENDAL/FRENDAL1.pal: warning: cannot be written (File too large): "
                              "not saved (") +
                      kWriteFailed + "); nothing on disk was changed\n");
  EXPECT_EQ(ReadBytes("FRENDAL/FRENDAL1.pal"), old);
  // No temporary left behind.
  EXPECT_EQ(FolderNames("FRENDAL"), (std::vector<std::string>{"FRENDAL.DAT", "FRENDAL1.pal"}));

  // Without the character's folder no file can be made.
  std::filesystem::remove_all("FRENDAL");
  e.host.messages.clear();
  testing::internal::CaptureStderr();
  e.form.Button_saveClick();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            std::string("FRENDAL/FRENDAL1.pal: warning: cannot be created (its folder FRENDAL: No "
                        "such file or directory): not saved (") +
                kCreateFailed + "); nothing on disk was changed\n");
  ASSERT_EQ(e.host.messages.size(), 1u);
  EXPECT_EQ(e.host.messages[0].text, kCreateFailed);
  EXPECT_FALSE(std::filesystem::exists("FRENDAL"));
}

// Where the file (or the temporary it is written through) cannot be created,
// the save says so and leaves the folder as it was.
TEST(EditorPaletteFile, FileThatCannotBeCreated) {
  struct Case {
    const char* name;
    const char* locked;  // made read-only, or nullptr
    bool folderInPlace;  // the palette file's name is taken by a folder
    const char* why;     // as the line gives it
  };
  const Case cases[] = {
      {"folder_takes_no_new_files", "FRENDAL", false, "its folder FRENDAL: Permission denied"},
      {"old_file_is_read_only", "FRENDAL/FRENDAL1.pal", false, "Permission denied"},
      {"a_folder_has_the_name", nullptr, true, "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartedEditor e;
    ASSERT_TRUE(e.started);
    PermissionsApply permissions;
    if (!permissions.Active()) GTEST_SKIP() << "file permissions cannot be made to apply";
    const Bytes old = PaletteFileBytes();
    if (c.folderInPlace) {
      std::filesystem::create_directory("FRENDAL/FRENDAL1.pal");
    } else {
      WriteBytes("FRENDAL/FRENDAL1.pal", old);
    }
    e.form.PaletteWndMouseDown(40, 10);
    e.form.UserScroll(pigmora::kBarGreen, 0);
    const std::vector<std::string> before = FolderNames("FRENDAL");
    if (c.locked) chmod(c.locked, 0555);
    e.host.messages.clear();
    testing::internal::CaptureStderr();
    e.form.Button_saveClick();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("FRENDAL/FRENDAL1.pal: warning: cannot be created (") + c.why +
                  "): not saved (" + kCreateFailed + "); nothing on disk was changed\n");
    if (c.locked) chmod(c.locked, 0755);
    ASSERT_EQ(e.host.messages.size(), 1u);
    EXPECT_EQ(e.host.messages[0].text, kCreateFailed);
    EXPECT_EQ(FolderNames("FRENDAL"), before);
    if (!c.folderInPlace) {
      EXPECT_EQ(ReadBytes("FRENDAL/FRENDAL1.pal"), old);
    }
  }
}

// The tables spell names in their own case; the files on disk keep theirs.
TEST(EditorPaletteFile, SaveKeepsAnExistingFilesName) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  PictureFile woldana;
  woldana.PlaceCharacter(15);
  WriteBytes("woldaneb/woldaneb.dat", woldana.Build());
  WriteBytes("woldaneb/WOLDANEB1.PAL", PaletteFileBytes());
  e.form.SelectCharacter(15);
  EXPECT_EQ(e.form.Entry(1).packed, PaletteFileColour(1).packed);
  e.form.PaletteWndMouseDown(40, 10);
  e.form.UserScroll(pigmora::kBarRed, 250);
  e.form.Button_saveClick();
  EXPECT_EQ(FolderNames("woldaneb"), (std::vector<std::string>{"WOLDANEB1.PAL", "woldaneb.dat"}));
  EXPECT_EQ(ReadBytes("woldaneb/WOLDANEB1.PAL")[3 + 3 * 1], 250);
  // A new file takes the table's spelling, in the folder that exists.
  e.host.answers = {false};
  e.form.SelectPaletteNumber(1);
  e.form.Button_saveClick();
  EXPECT_TRUE(std::filesystem::exists("woldaneb/WoldaneB2.pal"));
}

}  // namespace
}  // namespace pigmora_test
