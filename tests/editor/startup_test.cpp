// Start-up with missing, empty and short files: the form's messages, the real
// program's exit status, and what killed saves left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "platform/file_system.h"
#include "tests/editor/editor_fixture.h"

namespace pigmora_test {
namespace {

const char* const kNoSystem = "システムパレットファイルが開けません";
const char* const kNoPalette =
    "パレットファイルが読み出せません。\nこのツールは、vdrと同じフォルダ内から起動させてください。";
const char* const kNoPicture = "画像ファイルが見つかりませんでした。";
const char* const kBadSize =
    "画像サイズの指定が不正です。パレットエディタとＶＤＲ本体のバージョンが食い違っている可能性があり"
    "ます。";

struct StartCase {
  const char* name;
  std::function<void()> setUp;
  std::vector<std::string> messages;  // empty: starts silently
  std::string said = {};              // on standard error, after the boxes
};

const char* const kSystemUnread = "SYSTEM/object.dat: warning: cannot be read; the editor ends\n";
const char* const kColoursUnread =
    "FRENDAL/FRENDAL.DAT: warning: its colours cannot be read; the editor ends\n";
const char* const kPictureUnread = "FRENDAL/FRENDAL.DAT: warning: cannot be read; the editor ends\n";
const char* const kStillUndrawn =
    "FRENDAL/FRENDAL.DAT: warning: its still picture cannot be drawn; the editor ends\n";

void Everything() {
  WriteCharacter(0);
  WriteSystemFile();
}

std::vector<StartCase> Cases() {
  return {
      {"no_system_file", [] { WriteCharacter(0); }, {kNoSystem}, kSystemUnread},
      {"empty_system_file",
       [] {
         WriteCharacter(0);
         WriteSystemFile(0);
       },
       {kNoSystem},
       kSystemUnread},
      {"no_palette_sources", [] { WriteSystemFile(); }, {kNoPalette}, kColoursUnread},
      {"palette_file_but_no_picture_file",
       [] {
         WriteSystemFile();
         WriteBytes("FRENDAL/FRENDAL1.pal", PaletteFileBytes());
       },
       {kNoPicture},
       kPictureUnread},
      {"picture_file_ends_before_pose_1",
       [] {
         WriteSystemFile();
         PictureFile file;  // the colours only
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (0, 0)"},
       kStillUndrawn},
      {"pose_1_too_wide",
       [] {
         WriteSystemFile();
         PictureFile file;
         file.Place(721, Record(700, 90, {}));
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (700, 90)"},
       kStillUndrawn},
      {"pose_1_beyond_the_index_map",  // passes 640 x 768, but not 640 x 480
       [] {
         WriteSystemFile();
         PictureFile file;
         file.Place(721, Record(640, 481, {1, 255, 255}));
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (640, 481)"},
       kStillUndrawn},
      {"pose_1_stream_cut_short",
       [] {
         WriteSystemFile();
         PictureFile file;
         file.Place(721, Record(8, 6, {1, 2, 3}));
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (8, 6)"},
       kStillUndrawn},
      {"all_present", Everything, {}},
      {"empty_palette_file_counts_as_missing",
       [] {
         Everything();
         WriteBytes("FRENDAL/FRENDAL1.pal", {});
       },
       {}},
  };
}

void ExpectStart(const StartCase& c) {
  SCOPED_TRACE(c.name);
  TempFolder folder;
  c.setUp();
  FakeHost host;
  pigmora::TmainForm form(&host);
  testing::internal::CaptureStderr();
  EXPECT_EQ(form.Start(), c.messages.empty());
  // A start that fails names the file it could not use.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
  std::vector<std::string> texts;
  for (const auto& m : host.messages) {
    texts.push_back(m.text);
    EXPECT_EQ(m.caption, "Valdrune パレットエディタ");
  }
  EXPECT_EQ(texts, c.messages);
  if (c.messages.empty()) {  // default palette 0 of the picture file
    EXPECT_EQ(form.Entry(7).packed, FileColour(7).packed);
  }
}

TEST(EditorStartup, MessagesOfEachMissingOrBadFile) {
  for (const StartCase& c : Cases()) ExpectStart(c);
}

// A file that exists but cannot be opened counts as missing: a palette file
// falls back to the default colours silently, the other files say they could
// not be found or opened (not that a read failed).
TEST(EditorStartup, FilesThatCannotBeOpened) {
  PermissionsApply permissions;
  if (!permissions.Active()) GTEST_SKIP() << "file permissions cannot be made to apply";
  const auto locked = [](const char* path) { chmod(path, 0); };
  const StartCase cases[] = {
      {"palette_file_without_read_permission",
       [&] {
         Everything();
         WriteBytes("FRENDAL/FRENDAL1.pal", PaletteFileBytes());
         locked("FRENDAL/FRENDAL1.pal");
       },
       {}},
      {"palette_file_is_a_fifo",
       [] {
         Everything();
         mkfifo("FRENDAL/FRENDAL1.pal", 0644);
       },
       {}},
      {"picture_file_without_read_permission",
       [&] {
         Everything();
         WriteBytes("FRENDAL/FRENDAL1.pal", PaletteFileBytes());
         locked("FRENDAL/FRENDAL.DAT");
       },
       {kNoPicture},
       kPictureUnread},
      {"system_file_without_read_permission",
       [&] {
         Everything();
         locked("SYSTEM/object.dat");
       },
       {kNoSystem},
       kSystemUnread},
  };
  for (const StartCase& c : cases) ExpectStart(c);
}

// The real program: every failure ends it with a non-zero status after its message.
TEST(EditorStartup, ProgramExitsWithFailureStatus) {
  for (const StartCase& c : Cases()) {
    if (c.messages.empty()) continue;  // would open its window and wait
    SCOPED_TRACE(c.name);
    TempFolder folder;
    c.setUp();
    // Its runtime folder goes with the test's folder.
    const std::filesystem::path runtime = folder.Path() / "runtime";
    std::filesystem::create_directory(runtime);
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
    const std::string command = "XDG_RUNTIME_DIR='" + runtime.string() +
                                "' VDR_HEADLESS=1 QT_QPA_PLATFORM=offscreen timeout 30 " +
                                PIGMORA_PROGRAM + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[512];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    const int status = pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::string first = c.messages[0].substr(0, c.messages[0].find('\n'));
    EXPECT_NE(output.find(first), std::string::npos) << output;
    EXPECT_NE(output.find(c.said), std::string::npos) << output;
  }
}

// What a palette save killed before its rename left behind goes at the next
// start; files of other names, links, and a save still being made stay.
TEST(EditorStartup, RemovesLeftoversOfKilledSaves) {
  TempFolder folder;
  Everything();
  const std::vector<std::string> leftovers = {
      "PELM/.PELM1.pal.tmpA1b2C3", "PELM/.pelm6.pal.tmpzzzzzz",  // either case
      "FRENDAL/.FRENDAL3.pal.tmp000000", "WOLDANEB/.WoldaneB2.pal.tmpQ9q9Q9"};
  const std::vector<std::string> kept = {
      "PELM/.PELM1.pal.tmp",          "PELM/PELM1.pal.tmpA1b2C3",
      "PELM/.PELM7.pal.tmpA1b2C3",    "PELM/.PELM.DAT.tmpA1b2C3",
      "PELM/.notes.txt.tmpA1b2C3",    "PELM/deeper/.PELM1.pal.tmpA1b2C3",
      "OTHER/.OTHER1.pal.tmpA1b2C3"};
  for (const std::string& f : leftovers) WriteBytes(f, {1});
  for (const std::string& f : kept) WriteBytes(f, {2});
  WriteBytes("outside.pal", {3});
  std::filesystem::create_symlink("../outside.pal", "PELM/.PELM2.pal.tmpL1nk00");
  // A save another editor is making right now.
  std::string saving;
  const int fd = CreateTemporaryBeside("PELM/PELM3.pal", &saving);
  ASSERT_GE(fd, 0);

  FakeHost host;
  pigmora::TmainForm form(&host);
  EXPECT_TRUE(form.Start());
  for (const std::string& f : leftovers) EXPECT_FALSE(std::filesystem::exists(f)) << f;
  for (const std::string& f : kept) EXPECT_EQ(ReadBytes(f), Bytes{2}) << f;
  EXPECT_TRUE(std::filesystem::is_symlink("PELM/.PELM2.pal.tmpL1nk00"));
  EXPECT_EQ(ReadBytes("outside.pal"), Bytes{3});
  EXPECT_TRUE(std::filesystem::exists(saving));
  close(fd);
}

TEST(EditorStartup, DefaultPaletteAndFirstView) {
  StartedEditor e;
  ASSERT_TRUE(e.started);
  EXPECT_TRUE(e.host.messages.empty());
  // No palette file: default palette 0 of the picture file, system colours behind.
  for (int i = 0; i < 40; ++i) EXPECT_EQ(e.form.Entry(i).packed, FileColour(i).packed) << i;
  for (int i = 0; i < 88; ++i) EXPECT_EQ(e.form.Entry(40 + i).packed, SystemColour(i).packed);
  EXPECT_EQ(e.form.Zoom(), 2);
  EXPECT_EQ(e.form.ZoomLabel(), "２００％");
  EXPECT_EQ(e.form.AnimeCaption(), "ANIME ON");
  EXPECT_EQ(e.form.PaletteNumberItem(), 0);
  EXPECT_EQ(e.form.SelectedIndex(), 0);
  EXPECT_EQ(e.form.EditText(pigmora::kBarGreen), std::to_string(FileColour(0).green));
  EXPECT_EQ(e.form.ScrollPosition(pigmora::kBarBlue), FileColour(0).blue);
  EXPECT_EQ(e.form.CurrentOffset(), 721);
  EXPECT_EQ(e.form.BackgroundIndex(), 0);
  // Pixel (1, 0) of the first frame, at zoom 2, in view pixels (2..3, 0..1).
  EXPECT_EQ(e.form.CanvasPixels()[3], FileColour(10).packed);
  EXPECT_EQ(e.form.CanvasPixels()[20 * pigmora::kViewWidth], pigmora::kViewBrush);
}

// Files shorter than a read take only the colours they hold whole.
TEST(EditorStartup, ShortFilesUseOnlyTheirBytes) {
  TempFolder folder;
  PictureFile picture;
  picture.PlaceCharacter(0);
  WriteBytes("frendal/frendal.dat", picture.Build());  // other case than the table's
  WriteSystemFile(1 + 3 * 10 + 2);  // ten whole colours and a part
  Bytes pal = PaletteFileBytes();
  pal.resize(1 + 3 * 20 + 1);
  WriteBytes("frendal/Frendal1.PAL", pal);
  FakeHost host;
  pigmora::TmainForm form(&host);
  ASSERT_TRUE(form.Start());
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(form.Entry(19).packed, PaletteFileColour(19).packed);
  EXPECT_EQ(form.Entry(20).packed, 0u);
  EXPECT_EQ(form.Entry(49).packed, SystemColour(9).packed);
  EXPECT_EQ(form.Entry(50).packed, 0u);
}

}  // namespace
}  // namespace pigmora_test
