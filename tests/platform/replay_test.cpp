#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/replay_stream.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

TEST(ReplayStream, ReadsWholeWordsThenStaysAtEnd) {
  ScopedTempDir dir;
  fs::create_directories("Replay");
  PutBytes("Replay/data1-1.rep", {1, 0, 0xFE, 0xFF, 0x34, 0x12});
  PutBytes("Replay/data1-2.rep", {1, 0, 2, 0, 9});
  struct Case {
    const char* path;
    uint32_t size;
    std::vector<uint16_t> words;
  } cases[] = {
      {"replay\\data1-1.rep", 6, {1, 0xFFFE, 0x1234}},
      {"replay\\data1-2.rep", 5, {1, 2}},  // the odd last byte is never delivered
  };
  ReplayStream s;
  for (const Case& c : cases) {
    ASSERT_EQ(s.OpenRead(c.path), c.size) << c.path;
    for (uint16_t w : c.words) {
      EXPECT_EQ(s.ReadWord(), w);
      EXPECT_EQ(s.atEnd, 0);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(s.ReadWord(), 0);
      EXPECT_EQ(s.atEnd, 1);
    }
    s.Close();
  }
}

TEST(ReplayStream, OpenReadCreatesMissingSlotEmpty) {
  ScopedTempDir dir;
  fs::create_directories("replay");
  ReplayStream s;
  EXPECT_EQ(s.OpenRead("replay\\data9-9.rep"), 0u);
  EXPECT_TRUE(s.IsOpen());
  EXPECT_EQ(s.ReadWord(), 0);
  EXPECT_EQ(s.atEnd, 1);
  s.Close();
  EXPECT_TRUE(fs::exists("replay/data9-9.rep"));
  EXPECT_EQ(fs::file_size("replay/data9-9.rep"), 0u);

  // Without the folder nothing can be opened; reads just end.
  ClearMessageLog();
  EXPECT_EQ(s.OpenRead("nofolder\\data1-1.rep"), 0u);
  EXPECT_FALSE(s.IsOpen());
  EXPECT_EQ(s.ReadWord(), 0);
  EXPECT_EQ(s.atEnd, 1);
  EXPECT_TRUE(MessageLog().empty());
}

TEST(ReplayStream, WritesLittleEndianLowWordAndRoundTrips) {
  ScopedTempDir dir;
  fs::create_directories("Replay");
  PutBytes("Replay/Data2-3.rep", std::vector<uint8_t>(50, 0xAA));
  ReplayStream s;
  s.OpenWrite("replay\\data2-3.rep");  // keeps the real name, truncated
  ASSERT_TRUE(s.IsOpen());
  for (int w : {-2, 0x12345, 0x7F, 0}) s.WriteWord(w);
  s.Close();
  EXPECT_FALSE(s.writeFailed);
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile("Replay/Data2-3.rep", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{0xFE, 0xFF, 0x45, 0x23, 0x7F, 0, 0, 0}));
  EXPECT_FALSE(fs::exists("Replay/data2-3.rep"));

  ASSERT_EQ(s.OpenRead("replay\\DATA2-3.REP"), 8u);
  EXPECT_EQ(s.ReadWord(), 0xFFFE);
  EXPECT_EQ(s.ReadWord(), 0x2345);
}

namespace {

// The temporary files of replacing writes left in `dir`.
std::vector<std::string> TempFiles(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) {
    const std::string name = e.path().filename().string();
    if (name.find(".tmp") != std::string::npos) names.push_back(name);
  }
  return names;
}

}  // namespace

// A recording goes to a temporary file beside the slot ("." + name +
// ".tmpXXXXXX", the naming of every replacing write); the slot keeps its old
// replay until the recording ends: Close (the battle left) or the stream's
// end with the game puts the new one in place, Discard (F6) drops it.
TEST(ReplayStream, RecordingReplacesTheSlotOnlyWhenItEnds) {
  ScopedTempDir dir;
  fs::create_directories("Replay");
  const std::vector<uint8_t> old = {1, 0, 2, 0, 104, 0, 3, 0, 0, 0, 1, 0, 9, 9};
  PutBytes("Replay/Data1-1.rep", old);
  ClearMessageLog();
  {
    ReplayStream s;
    s.OpenWrite("replay\\data1-1.rep");
    for (int w = 0; w < 5000; ++w) s.WriteWord(w);
    EXPECT_EQ(GetBytes("Replay/Data1-1.rep"), old);
    const std::vector<std::string> temps = TempFiles("Replay");
    ASSERT_EQ(temps.size(), 1u);
    EXPECT_EQ(temps[0].rfind(".Data1-1.rep.tmp", 0), 0u) << temps[0];

    s.Discard();  // F6: the recording so far is dropped
    EXPECT_EQ(GetBytes("Replay/Data1-1.rep"), old);
    EXPECT_TRUE(TempFiles("Replay").empty());

    s.OpenWrite("replay\\data1-1.rep");
    for (int w : {7, -2, 0x1234}) s.WriteWord(w);
    EXPECT_EQ(GetBytes("Replay/Data1-1.rep"), old);
    s.Close();
    EXPECT_EQ(GetBytes("Replay/Data1-1.rep"), (std::vector<uint8_t>{7, 0, 0xFE, 0xFF, 0x34, 0x12}));
    EXPECT_TRUE(TempFiles("Replay").empty());

    // A recording still open when the game ends is kept too.
    s.OpenWrite("replay\\data1-1.rep");
    s.WriteWord(3);
  }
  EXPECT_EQ(GetBytes("Replay/Data1-1.rep"), (std::vector<uint8_t>{3, 0}));
  EXPECT_TRUE(TempFiles("Replay").empty());
  EXPECT_TRUE(MessageLog().empty());
}

// A recording over a slot its owner could not read (mode 000, answered yes
// to the overwrite question) can be played: the new replay gets the owner's
// read and write.
TEST(ReplayStream, RecordingOverAnUnreadableSlotCanBePlayed) {
  ScopedTempDir dir;
  fs::create_directories("replay");
  PutBytes("replay/data1-1.rep", {1, 0});
  ASSERT_EQ(chmod("replay/data1-1.rep", 0), 0);
  ReplayStream s;
  s.OpenWrite("replay\\data1-1.rep");
  s.WriteWord(5);
  s.Close();
  EXPECT_FALSE(s.writeFailed);
  struct stat st;
  ASSERT_EQ(stat("replay/data1-1.rep", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(GetBytes("replay/data1-1.rep"), (std::vector<uint8_t>{5, 0}));
}

// A recording that cannot be written whole (here: a file size limit, as a
// full disk) leaves the old replay as it was and no temporary file.
TEST(ReplayStream, FailedRecordingKeepsTheOldSlot) {
  ScopedTempDir dir;
  fs::create_directories("replay");
  const std::vector<uint8_t> old = {1, 0, 2, 0, 104, 0, 3, 0, 0, 0, 1, 0};
  PutBytes("replay/data2-2.rep", old);
  ClearMessageLog();
  ReplayStream s;
  s.OpenWrite("replay\\data2-2.rep");
  {
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int w = 0; w < 20000; ++w) s.WriteWord(w);
    s.Close();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
  }
  EXPECT_TRUE(s.writeFailed);
  EXPECT_EQ(GetBytes("replay/data2-2.rep"), old);
  EXPECT_TRUE(TempFiles("replay").empty());
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].caption, "ReplaySave ERROR");
  ClearMessageLog();
}

TEST(ReplayStream, WriteFailureShowsOneMessageAndStopsRecording) {
  ScopedTempDir dir;
  ClearMessageLog();
  ReplayStream s;
  testing::internal::CaptureStderr();
  s.OpenWrite("replay\\data1-1.rep");  // no replay folder
  EXPECT_FALSE(s.IsOpen());
  for (int i = 0; i < 100; ++i) s.WriteWord(i);
  s.Close();
  // The box names no file; one line does.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "ReplaySave ERROR: リプレイファイルの書き込みに失敗しました。\n"
            "replay/data1-1.rep: warning: not recorded (リプレイファイルの書き込みに失敗しました。); the "
            "slot stays as it was\n");
  EXPECT_TRUE(s.writeFailed);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].caption, "ReplaySave ERROR");
  EXPECT_EQ(MessageLog()[0].text, "リプレイファイルの書き込みに失敗しました。");
  EXPECT_FALSE(fs::exists("replay"));

  // The next recording starts clean.
  fs::create_directories("replay");
  s.OpenWrite("replay\\data1-1.rep");
  s.WriteWord(5);
  s.Close();
  EXPECT_FALSE(s.writeFailed);
  EXPECT_EQ(MessageLog().size(), 1u);
  ClearMessageLog();
}

TEST(ReplayStream, ReadFailureShowsOneMessageAndEndsPlayback) {
  ScopedTempDir dir;
  PutBytes("r.rep", std::vector<uint8_t>(20000, 1));
  ClearMessageLog();
  ReplayStream s;
  ASSERT_EQ(s.OpenRead("r.rep"), 20000u);
  EXPECT_EQ(s.ReadWord(), 0x0101);
  // The file shrinks under the playback: once the buffered part is used up,
  // the reads come up short while bytesLeft still promises more.
  fs::resize_file("r.rep", 2);
  testing::internal::CaptureStderr();
  int words = 1;
  while (s.ReadWord() != 0) ++words;
  EXPECT_LT(words, 10000);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(s.ReadWord(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "確認: リプレイファイルの読み込みに失敗しました。\n"
            "r.rep: warning: not played to its end (リプレイファイルの読み込みに失敗しました。); the "
            "playback ends here\n");
  EXPECT_EQ(s.atEnd, 1);
  ASSERT_EQ(MessageLog().size(), 1u);
  EXPECT_EQ(MessageLog()[0].caption, "確認");
  EXPECT_EQ(MessageLog()[0].text, "リプレイファイルの読み込みに失敗しました。");
  ClearMessageLog();
}
