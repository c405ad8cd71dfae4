#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/binary_file.h"
#include "platform/file_system.h"
#include "tests/support/file_bytes.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST(ResolvePath, MatchesMixedCaseAndBackslashes) {
  ScopedTempDir dir;
  fs::create_directories("System/Pelm");
  PutBytes("System/Pelm/Pelm.REC", {1, 2, 3});
  struct Case {
    const char* asked;
    const char* expected;
  } cases[] = {
      {"system\\pelm\\pelm.rec", "System/Pelm/Pelm.REC"},
      {"SYSTEM/PELM/PELM.REC", "System/Pelm/Pelm.REC"},
      {"System/Pelm/Pelm.REC", "System/Pelm/Pelm.REC"},
      {".\\system\\\\pelm\\pelm.rec", "./System/Pelm/Pelm.REC"},
      // A new file goes beside the existing folders under the name asked for.
      {"system\\pelm\\new.dat", "System/Pelm/new.dat"},
      {"missing\\Sub\\x.dat", "missing/Sub/x.dat"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResolvePath(c.asked), c.expected) << c.asked;
  EXPECT_TRUE(FileExists("system\\PELM\\pelm.rec"));
  EXPECT_FALSE(FileExists("system\\pelm"));  // a folder is not a file
  EXPECT_EQ(GetBytes("SYSTEM\\pelm\\PELM.rec"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST(ResolvePath, PrefersExactNameThenFirstInSortedOrder) {
  ScopedTempDir dir;
  PutBytes("data.BIN", {1});
  PutBytes("Data.bin", {2});
  PutBytes("DATA.bin", {3});
  EXPECT_EQ(ResolvePath("Data.bin"), "Data.bin");
  EXPECT_EQ(ResolvePath("data.bin"), "DATA.bin");  // byte order: uppercase first
}

TEST(WriteFileAtomic, ReplacesKeepingRealNameAndLeavesNoTemporary) {
  ScopedTempDir dir;
  fs::create_directories("Replay");
  PutBytes("Replay/Data1-1.REP", {9, 9, 9, 9});
  chmod("Replay/Data1-1.REP", 0640);
  const uint8_t bytes[] = {1, 2};
  ASSERT_TRUE(WriteFileAtomic("replay\\data1-1.rep", bytes, sizeof bytes));
  EXPECT_EQ(Entries("Replay"), std::vector<std::string>{"Data1-1.REP"});
  EXPECT_EQ(GetBytes("Replay/Data1-1.REP"), (std::vector<uint8_t>{1, 2}));
  struct stat st;
  ASSERT_EQ(stat("Replay/Data1-1.REP", &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  ASSERT_TRUE(WriteFileAtomic("replay\\fresh.bin", bytes, 0));  // empty on purpose is fine
  EXPECT_TRUE(FileExists("Replay/fresh.bin"));
}

// The replacement keeps what the old file allowed, but never less than
// its owner's read and write: a game that saved over an unreadable file
// must be able to read what it saved.
TEST(WriteFileAtomic, ReplacementCanBeReadAndWrittenByItsOwner) {
  ScopedTempDir dir;
  struct Case {
    int oldMode;  // -1: no old file
    mode_t mask;
    mode_t expected;
  } cases[] = {
      {0000, 022, 0600}, {0400, 022, 0600}, {0640, 022, 0640}, {0204, 022, 0604},
      {0755, 077, 0755}, {-1, 022, 0644},   {-1, 0277, 0600},  {-1, 0777, 0600},
  };
  const uint8_t bytes[] = {4, 5, 6};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "old " << std::oct << c.oldMode << " umask " << c.mask);
    fs::remove("slot.rep");
    if (c.oldMode >= 0) {
      PutBytes("slot.rep", {9});
      ASSERT_EQ(chmod("slot.rep", static_cast<mode_t>(c.oldMode)), 0);
    }
    const mode_t before = umask(c.mask);
    const bool written = WriteFileAtomic("slot.rep", bytes, sizeof bytes);
    umask(before);
    ASSERT_TRUE(written);
    struct stat st;
    ASSERT_EQ(stat("slot.rep", &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.expected);
    EXPECT_EQ(GetBytes("slot.rep"), (std::vector<uint8_t>{4, 5, 6}));
  }
}

TEST(WriteFileAtomic, FailureLeavesOldFileWhole) {
  ScopedTempDir dir;
  const uint8_t bytes[] = {7, 7, 7};
  // A directory in the way of the target: the rename fails.
  fs::create_directories("target.bin/inside");
  EXPECT_FALSE(WriteFileAtomic("target.bin", bytes, sizeof bytes));
  EXPECT_TRUE(fs::is_directory("target.bin"));
  // A missing folder: the temporary cannot even be made.
  EXPECT_FALSE(WriteFileAtomic("nofolder/x.bin", bytes, sizeof bytes));
  // A regular file where a folder should be.
  PutBytes("plain", {5});
  EXPECT_FALSE(WriteFileAtomic("plain/x.bin", bytes, sizeof bytes));
  EXPECT_EQ(GetBytes("plain"), std::vector<uint8_t>{5});
  EXPECT_EQ(Entries("."), (std::vector<std::string>{"plain", "target.bin"}));

  // A write cut short (here by a file size limit, as a full disk would): the
  // old contents stay and no temporary is left behind.
  PutBytes("Key.ini", std::vector<uint8_t>(10, 1));
  const std::vector<uint8_t> big(5000, 2);
  rlimit old;
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  small.rlim_cur = 1000;
  auto previous = signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteFileAtomic("key.ini", big.data(), big.size());
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(written);
  EXPECT_EQ(GetBytes("Key.ini"), std::vector<uint8_t>(10, 1));
  EXPECT_EQ(Entries("."), (std::vector<std::string>{"Key.ini", "plain", "target.bin"}));
}

TEST(Temporaries, ReplacingWritesNameTheirTemporaryOneWay) {
  ScopedTempDir dir;
  std::string made;
  const int fd = CreateTemporaryBeside("Replay/data1-1.rep", &made);
  EXPECT_LT(fd, 0);  // no such folder
  fs::create_directories("Replay");
  const int ok = CreateTemporaryBeside("Replay/data1-1.rep", &made);
  ASSERT_GE(ok, 0);
  close(ok);
  ASSERT_EQ(made.rfind("Replay/.data1-1.rep.tmp", 0), 0u) << made;
  EXPECT_TRUE(IsTemporaryName(fs::path(made).filename().string())) << made;

  struct Case {
    const char* name;
    bool temporary;
  } cases[] = {
      {".key.ini.tmpA1b2C3", true},   {".pelm.rec.tmpzzzzzz", true},
      {".x.tmp000000", true},         {"key.ini.tmpA1b2C3", false},  // no leading dot
      {"..tmpA1b2C3", false},         {".key.ini.tmpA1b2C", false},  // five characters
      {".key.ini.tmpA1b2C3D", false}, {".key.ini.tmpA1b-C3", false},
      {".key.ini.tnpA1b2C3", false},  {".key.ini", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsTemporaryName(c.name), c.temporary) << c.name;
}

TEST(Temporaries, StaleOnesOfTheNamedFilesGoAndNothingElse) {
  ScopedTempDir dir;
  fs::create_directories("System/Pelm/deeper");
  const std::vector<std::string> stale = {".key.ini.tmpA1b2C3", ".KEY.INI.tmpzzzzzz",
                                          "System/Pelm/.pelm.rec.tmpQ9q9Q9"};
  const std::vector<std::string> kept = {
      "key.ini", ".key.ini.tmp", "key.ini.tmpA1b2C3", ".notes.txt.tmpA1b2C3",
      "System/Pelm/pelm.rec", "System/Pelm/.pelm.dat.tmpQ9q9Q9",
      "System/Pelm/deeper/.pelm.rec.tmpQ9q9Q9"};  // not in the folder asked for
  for (const std::string& f : stale) PutBytes(f, {1});
  for (const std::string& f : kept) PutBytes(f, {2});
  // Neither a folder nor a link of a temporary's name is removed, nor what the
  // link points at.
  fs::create_directories(".key.ini.tmpF0lder");
  fs::create_symlink("key.ini", ".key.ini.tmpL1nk00");

  EXPECT_EQ(RemoveStaleTemporariesOf(".", {"key.ini"}), 2);
  EXPECT_EQ(SubfolderNames("system"), std::vector<std::string>{"Pelm"});
  EXPECT_EQ(RemoveStaleTemporariesOf("system/pelm", {"pelm.rec"}), 1);
  EXPECT_EQ(RemoveStaleTemporariesOf("missing", {"pelm.rec"}), 0);
  for (const std::string& f : stale) EXPECT_FALSE(fs::exists(f)) << f;
  for (const std::string& f : kept) EXPECT_EQ(GetBytes(f), std::vector<uint8_t>{2}) << f;
  EXPECT_TRUE(fs::is_directory(".key.ini.tmpF0lder"));
  EXPECT_TRUE(fs::is_symlink(".key.ini.tmpL1nk00"));
}

// A temporary whose write is still going on stays through a sweep, whether
// the sweep runs in the writing process or in another one; once its writer
// lets go it is stale like any other.
TEST(Temporaries, OneStillBeingWrittenStays) {
  ScopedTempDir dir;
  std::string writing;
  const int fd = CreateTemporaryBeside("key.ini", &writing);
  ASSERT_GE(fd, 0);
  PutBytes(".key.ini.tmpA1b2C3", {1});  // left by a killed write

  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(RemoveStaleTemporariesOf(".", {"key.ini"}));
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);  // the killed write's only
  EXPECT_TRUE(fs::exists(writing));
  EXPECT_FALSE(fs::exists(".key.ini.tmpA1b2C3"));

  EXPECT_EQ(RemoveStaleTemporariesOf(".", {"key.ini"}), 0);
  EXPECT_TRUE(fs::exists(writing));
  close(fd);
  EXPECT_EQ(RemoveStaleTemporariesOf(".", {"key.ini"}), 1);
  EXPECT_FALSE(fs::exists(writing));
}

TEST(ReadWholeFile, RefusesMissingFoldersAndOversizedFiles) {
  ScopedTempDir dir;
  std::vector<uint8_t> out{1};
  EXPECT_FALSE(ReadWholeFile("missing.bin", out));
  EXPECT_TRUE(out.empty());
  fs::create_directories("folder");
  EXPECT_FALSE(ReadWholeFile("folder", out));
  PutBytes("big.bin", std::vector<uint8_t>(100, 1));
  EXPECT_FALSE(ReadWholeFile("big.bin", out, 99));
  EXPECT_TRUE(ReadWholeFile("big.bin", out, 100));
  EXPECT_EQ(out.size(), 100u);
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_FALSE(ReadWholeFile("pipe", out));  // must not block
}

TEST(MakeDirectories, CreatesMissingLevelsThroughMixedCase) {
  ScopedTempDir dir;
  fs::create_directories("Replay");
  EXPECT_TRUE(MakeDirectories("replay\\a\\b"));
  EXPECT_TRUE(fs::is_directory("Replay/a/b"));
  EXPECT_FALSE(fs::exists("replay"));
  PutBytes("file", {1});
  EXPECT_FALSE(MakeDirectories("file/sub"));
}

TEST(BinaryFile, LittleEndianReadsAndZerosPastTheEnd) {
  ScopedTempDir dir;
  PutBytes("Pat.bin", {0x2C, 0x01, 0x00, 0x00, 0xFE, 0xFF, 0x34, 0x12});
  BinaryFile f("pat.bin", BinaryFile::kRead);
  ASSERT_TRUE(f.IsOpen());
  EXPECT_EQ(f.Remaining(), 8);
  EXPECT_EQ(f.ReadInt32(), 300);
  EXPECT_EQ(f.ReadUInt16(), 0xFFFE);
  EXPECT_EQ(static_cast<int16_t>(0xFFFE), -2);
  EXPECT_EQ(f.Remaining(), 2);
  // The last two bytes through ReadInt32 become its low half.
  EXPECT_EQ(f.ReadInt32(), 0x1234);
  EXPECT_EQ(f.ReadInt32(), 0);
  EXPECT_EQ(f.ReadUInt16(), 0);
  uint8_t buf[4];
  EXPECT_EQ(f.Read(buf, 4), 0);
  EXPECT_EQ(f.Remaining(), 0);
}

TEST(BinaryFile, OpenFlags) {
  ScopedTempDir dir;
  PutBytes("hundred.bin", std::vector<uint8_t>(100, 0xAA));
  BinaryFile f;
  f.Reset();
  // Existing file only.
  EXPECT_EQ(f.Open("missing.bin", BinaryFile::kRead), 0);
  EXPECT_FALSE(f.IsOpen());
  EXPECT_FALSE(fs::exists("missing.bin"));
  EXPECT_EQ(f.ReadInt32(), 0);
  EXPECT_EQ(f.Remaining(), 0);
  // Open-always creates.
  EXPECT_EQ(f.Open("made.bin", BinaryFile::kRead | BinaryFile::kOpenAlways), 1);
  EXPECT_TRUE(fs::exists("made.bin"));
  // Both: create or overwrite.
  EXPECT_EQ(f.Open("HUNDRED.bin", 0x31), 1);
  EXPECT_EQ(f.Remaining(), 0);
  EXPECT_EQ(fs::file_size("hundred.bin"), 0u);
  f.Close();
  EXPECT_EQ(f.Close(), 1);  // closing twice is harmless
  // Truncate alone does not create.
  EXPECT_EQ(f.Open("other.bin", BinaryFile::kWrite | BinaryFile::kTruncate), 0);
  EXPECT_FALSE(fs::exists("other.bin"));
  // Folders and FIFOs are not files (and a FIFO must not block).
  fs::create_directories("folder");
  EXPECT_EQ(f.Open("folder", BinaryFile::kRead), 0);
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_EQ(f.Open("pipe", BinaryFile::kRead), 0);
  // A write-only handle reads nothing.
  PutBytes("w.bin", {1, 2, 3, 4});
  EXPECT_EQ(f.Open("w.bin", BinaryFile::kWrite), 1);
  EXPECT_EQ(f.ReadInt32(), 0);
}
