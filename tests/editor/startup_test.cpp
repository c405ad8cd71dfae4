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
  std::vector<std::string> messages;  // empty: starts without a box
  std::string said = {};              // on standard error, after the boxes
  // What a start shows; by default palette 0 of the picture file.
  std::function<void(const pigmora::TmainForm&)> check = [](const pigmora::TmainForm& form) {
    EXPECT_EQ(form.Entry(7).packed, FileColour(7).packed);
  };
};

// Every line names the file and why, as the game's lines do.
std::string SystemUnread(const std::string& why) {
  return "SYSTEM/object.dat: warning: cannot be read (" + why + "); the editor ends\n";
}
const std::string kColoursUnread =
    "FRENDAL/FRENDAL.DAT: warning: its colours cannot be read (No such file or directory); the "
    "editor ends\n";
std::string PictureUnread(const std::string& why) {
  return "FRENDAL/FRENDAL.DAT: warning: cannot be read (" + why + "); the editor ends\n";
}
std::string StillUndrawn(const std::string& why) {
  return "FRENDAL/FRENDAL.DAT: warning: its still picture cannot be drawn (" + why +
         "); the editor ends\n";
}
std::string PaletteFileUnread(const std::string& why) {
  return "FRENDAL/FRENDAL1.pal: warning: cannot be read (" + why +
         "); the editor falls back on the default colours of palette number 1\n";
}
const char* const kOutsideTheView =
    "pixels, outside the 1 x 1 to 640 x 768 (307200 in all) that the editor takes";

void Everything() {
  WriteCharacter(0);
  WriteSystemFile();
}

std::vector<StartCase> Cases() {
  return {
      {"no_system_file", [] { WriteCharacter(0); }, {kNoSystem},
       SystemUnread("No such file or directory")},
      {"empty_system_file",
       [] {
         WriteCharacter(0);
         WriteSystemFile(0);
       },
       {kNoSystem},
       SystemUnread("is empty")},
      {"system_file_is_a_folder",
       [] {
         WriteCharacter(0);
         std::filesystem::create_directories("SYSTEM/object.dat");
       },
       {kNoSystem},
       SystemUnread("Is a directory")},
      {"no_palette_sources", [] { WriteSystemFile(); }, {kNoPalette}, kColoursUnread},
      {"palette_file_but_no_picture_file",
       [] {
         WriteSystemFile();
         WriteBytes("FRENDAL/FRENDAL1.pal", PaletteFileBytes());
       },
       {kNoPicture},
       PictureUnread("No such file or directory")},
      {"picture_file_ends_before_pose_1",
       [] {
         WriteSystemFile();
         PictureFile file;  // the colours only
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (0, 0)"},
       StillUndrawn("the file holds 721 bytes, too few for the picture at byte 721")},
      {"pose_1_too_wide",
       [] {
         WriteSystemFile();
         PictureFile file;
         file.Place(721, Record(700, 90, {}));
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (700, 90)"},
       StillUndrawn(std::string("the picture at byte 721 gives 700 x 90 ") + kOutsideTheView)},
      {"pose_1_beyond_the_index_map",  // passes 640 x 768, but not 640 x 480
       [] {
         WriteSystemFile();
         PictureFile file;
         file.Place(721, Record(640, 481, {1, 255, 255}));
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (640, 481)"},
       StillUndrawn(std::string("the picture at byte 721 gives 640 x 481 ") + kOutsideTheView)},
      {"pose_1_stream_cut_short",
       [] {
         WriteSystemFile();
         PictureFile file;
         file.Place(721, Record(8, 6, {1, 2, 3}));
         WriteBytes("FRENDAL/FRENDAL.DAT", file.Build());
       },
       {kBadSize, "725 (8, 6)"},
       StillUndrawn("the picture at byte 721 (8 x 6 pixels) runs past the file's end at byte "
                    "728")},
      {"all_present", Everything, {}},
      // The files below are used as far as they go, as before; each is named.
      {"empty_palette_file_counts_as_missing",
       [] {
         Everything();
         WriteBytes("FRENDAL/FRENDAL1.pal", {});
       },
       {},
       PaletteFileUnread("is empty")},
      {"palette_file_is_a_folder",
       [] {
         Everything();
         std::filesystem::create_directory("FRENDAL/FRENDAL1.pal");
       },
       {},
       PaletteFileUnread("Is a directory")},
      {"palette_file_cut_to_50_bytes",
       [] {
         Everything();
         Bytes pal = PaletteFileBytes();
         pal.resize(50);
         WriteBytes("FRENDAL/FRENDAL1.pal", pal);
       },
       {},
       "FRENDAL/FRENDAL1.pal: warning: cut short (50 bytes): of the 40 colours from byte 1, only "
       "0-15 are in it; 16-39 keep the colours they had (black before any were loaded)\n",
       [](const pigmora::TmainForm& form) {
         EXPECT_EQ(form.Entry(15).packed, PaletteFileColour(15).packed);
         EXPECT_EQ(form.Entry(16).packed, 0u);
       }},
      {"system_file_cut_to_10_bytes",
       [] {
         WriteCharacter(0);
         WriteSystemFile(10);
       },
       {},
       "SYSTEM/object.dat: warning: cut short (10 bytes): of the 88 system colours 40-127, only "
       "40-42 are in it; 43-127 show as black\n",
       [](const pigmora::TmainForm& form) {
         EXPECT_EQ(form.Entry(42).packed, SystemColour(2).packed);
         EXPECT_EQ(form.Entry(43).packed, 0u);
       }},
      {"system_file_holds_no_whole_colour",
       [] {
         WriteCharacter(0);
         WriteSystemFile(3);
       },
       {},
       "SYSTEM/object.dat: warning: cut short (3 bytes): of the 88 system colours 40-127, none "
       "are in it; 40-127 show as black\n",
       [](const pigmora::TmainForm& form) { EXPECT_EQ(form.Entry(40).packed, 0u); }},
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
  if (c.messages.empty()) c.check(form);
}

TEST(EditorStartup, MessagesOfEachMissingOrBadFile) {
  for (const StartCase& c : Cases()) ExpectStart(c);
}

// A file that exists but cannot be opened counts as missing: a palette file
// falls back to the default colours without a box, the other files say they
// could not be found or opened (not that a read failed); the lines say why.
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
       {},
       PaletteFileUnread("Permission denied")},
      {"palette_file_is_a_fifo",
       [] {
         Everything();
         mkfifo("FRENDAL/FRENDAL1.pal", 0644);
       },
       {},
       PaletteFileUnread("not a regular file")},
      {"picture_file_without_read_permission",
       [&] {
         Everything();
         WriteBytes("FRENDAL/FRENDAL1.pal", PaletteFileBytes());
         locked("FRENDAL/FRENDAL.DAT");
       },
       {kNoPicture},
       PictureUnread("Permission denied")},
      {"system_file_without_read_permission",
       [&] {
         Everything();
         locked("SYSTEM/object.dat");
       },
       {kNoSystem},
       SystemUnread("Permission denied")},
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
  testing::internal::CaptureStderr();
  ASSERT_TRUE(form.Start());
  // Each is named as it is on disk.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "frendal/Frendal1.PAL: warning: cut short (62 bytes): of the 40 colours from byte 1, "
            "only 0-19 are in it; 20-39 keep the colours they had (black before any were "
            "loaded)\n"
            "SYSTEM/object.dat: warning: cut short (33 bytes): of the 88 system colours 40-127, "
            "only 40-49 are in it; 50-127 show as black\n");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(form.Entry(19).packed, PaletteFileColour(19).packed);
  EXPECT_EQ(form.Entry(20).packed, 0u);
  EXPECT_EQ(form.Entry(49).packed, SystemColour(9).packed);
  EXPECT_EQ(form.Entry(50).packed, 0u);
}

}  // namespace
}  // namespace pigmora_test
