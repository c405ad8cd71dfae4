// vdr-headless run as a separate program, as a user or a script runs it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "tests/support/build_program.h"
#include "tests/support/golden.h"
#include "tests/support/reshape_patterns.h"
#include "tests/support/temp_dir.h"
#include "tests/support/sample_folder.h"
#include "tools/sample_data/sample_data.h"

namespace {

namespace fs = std::filesystem;

fs::path ToolPath() { return BuildProgram("vdr-headless"); }

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string LastLine(const std::string& text) {
  std::string t = text;
  while (!t.empty() && t.back() == '\n') t.pop_back();
  const size_t nl = t.rfind('\n');
  return nl == std::string::npos ? t : t.substr(nl + 1);
}

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

class HeadlessToolTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir_ = new ScopedTempDir(false);
    std::string error;
    ASSERT_TRUE(test_data::WriteSampleData((dir_->Path() / "data").string(), &error)) << error;
  }
  static void TearDownTestSuite() {
    delete dir_;
    dir_ = nullptr;
  }
  void SetUp() override {
    const std::string notReady = ProgramNotReady(ToolPath());
    ASSERT_EQ(notReady, "");
  }

  static std::string At(const std::string& name) { return (dir_->Path() / name).string(); }
  static std::string Data() { return At("data"); }

  // `wrapper`: a command line the tool runs under (as is, not quoted).
  static ToolRun Tool(const std::vector<std::string>& args, const std::string& wrapper = {}) {
    std::string command = wrapper;
    if (!command.empty()) command += ' ';
    command += Quote(ToolPath().string());
    // Appended piece by piece: g++ 12 at -O3 warns falsely (-Wrestrict) on
    // "text" + string.
    for (const std::string& a : args) {
      command += ' ';
      command += Quote(a);
    }
    command += " >";
    command += Quote(At("out.txt"));
    command += " 2>";
    command += Quote(At("err.txt"));
    ToolRun r;
    const int raw = std::system(command.c_str());
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = ReadText(At("out.txt"));
    r.err = ReadText(At("err.txt"));
    return r;
  }

  // A bad command line: a failure status, the message on stderr, nothing on
  // stdout.
  struct Refusal {
    std::vector<std::string> args;
    const char* message;
  };
  template <size_t N>
  static void ExpectRefused(const Refusal (&cases)[N]) {
    for (const Refusal& c : cases) {
      std::string shown;
      for (const std::string& a : c.args) shown += a + " ";
      SCOPED_TRACE(shown);
      const ToolRun r = Tool(c.args);
      EXPECT_NE(r.status, 0);
      EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
      EXPECT_EQ(r.out, "");
    }
  }

  static inline ScopedTempDir* dir_ = nullptr;
};

TEST_F(HeadlessToolTest, RefusesBadArgumentsWithAMessage) {
  std::ofstream(At("bad_input.txt")) << "10 00\nzz 01\n";
  std::ofstream(At("bad.rep"), std::ios::binary)
      .write("\x63\x00\x01\x00\x68\x00\x03\x00\x00\x00\x00\x00", 12);
  const Refusal cases[] = {
      {{}, "missing DATA_DIR"},
      {{At("no_such_folder"), "--battle", "1", "2", "3"}, "data folder not found"},
      {{Data()}, "--battle is required"},
      {{Data(), "--battle", "1", "25", "3"}, "--battle takes"},
      {{Data(), "--battle", "1", "-1", "3"}, "--battle takes"},
      {{Data(), "--battle", "1", "2", "16"}, "--battle takes"},
      {{Data(), "--battle", "1", "2"}, "--battle takes"},
      {{Data(), "--battle", "1", "2", "3", "--pal", "0", "6"}, "--pal takes"},
      {{Data(), "--battle", "1", "2", "3", "--cpu", "3"}, "--cpu takes"},
      {{Data(), "--battle", "1", "2", "3", "--level", "5"}, "--level takes"},
      {{Data(), "--battle", "1", "2", "3", "--frames", "0"}, "--frames takes"},
      {{Data(), "--battle", "1", "2", "3", "--frames", "12x"}, "--frames takes"},
      {{Data(), "--battle", "1", "2", "3", "--seed"}, "--seed takes"},
      {{Data(), "--battle", "1", "2", "3", "--png"}, "--png takes"},
      {{Data(), "--battle", "1", "2", "3", "--fast"}, "unknown argument --fast"},
      {{Data(), "--battle", "1", "2", "3", "--record", At("r.rep"), "--cpu", "2"},
       "both sides human"},
      {{Data(), "--play", At("bad.rep"), "--battle", "1", "2", "3"}, "from the replay"},
      {{Data(), "--play", At("bad.rep"), "--record", At("r.rep")}, "exclude each other"},
      {{Data(), "--play", At("no_such.rep")}, "replay file not found"},
      {{Data(), "--battle", "1", "2", "3", "--input", At("bad_input.txt")}, "bad_input.txt:2"},
      {{Data(), "--play", At("bad.rep")}, "replay refused"},
  };
  ExpectRefused(cases);
  EXPECT_FALSE(fs::exists(At("r.rep")));
}

TEST_F(HeadlessToolTest, RecordedBattlePlaysBackToTheSameHashes) {
  // Player 1 walks right and jumps, player 2 walks left.
  {
    std::ofstream input(At("input.txt"));
    for (int i = 0; i < 40; ++i) input << (i < 20 ? "01" : "09") << " 02\n";
  }
  const ToolRun rec = Tool({Data(), "--battle", "3", "20", "12", "--pal", "1", "2", "--frames",
                            "40", "--input", At("input.txt"), "--record", At("r.rep"), "--hashes",
                            At("rec.txt"), "--png", At("last.png")});
  ASSERT_EQ(rec.status, 0) << rec.err;
  const std::string line = LastLine(rec.out);
  EXPECT_EQ(line.rfind("frames=40 ticks=120 winner=none hash=", 0), 0u) << line;
  const std::string hashes = ReadText(At("rec.txt"));
  EXPECT_EQ(std::count(hashes.begin(), hashes.end(), '\n'), 120);
  EXPECT_NE(line.find(LastLine(hashes)), std::string::npos);
  EXPECT_GT(fs::file_size(At("last.png")), 0u);
  // Twelve header bytes, then words for every frame and tick.
  std::vector<uint8_t> replay;
  ASSERT_TRUE(ReadWholeFile(At("r.rep"), replay));
  EXPECT_EQ(replay.size(), 12u + 40 * 2 + 120 * 2 * 2);
  EXPECT_EQ(std::vector<uint8_t>(replay.begin(), replay.begin() + 12),
            (std::vector<uint8_t>{3, 0, 20, 0, 104, 0, 12, 0, 1, 0, 2, 0}));

  // The playback runs the recorded ticks, then two frames more on the zero
  // words of the ended file, and leaves on the frame after.
  const ToolRun play = Tool({Data(), "--play", At("r.rep"), "--hashes", At("play.txt")});
  ASSERT_EQ(play.status, 0) << play.err;
  const std::string played = ReadText(At("play.txt"));
  EXPECT_EQ(std::count(played.begin(), played.end(), '\n'), 126);
  EXPECT_EQ(played.substr(0, hashes.size()), hashes);
  const std::string playLine = LastLine(play.out);
  EXPECT_EQ(playLine.rfind("frames=43 ticks=126 winner=none hash=" + LastLine(played), 0), 0u)
      << playLine;
}

// A replay stores no computer level, and two human sides read none: a
// recording made under any level hashes as its playback does, tick for tick.
TEST_F(HeadlessToolTest, RecordingUnderAnotherComputerLevelPlaysBackToTheSameHashes) {
  {
    std::ofstream input(At("level_input.txt"));
    for (int i = 0; i < 60; ++i) input << (i % 30 < 15 ? "11" : "09") << " 22\n";
  }
  for (const char* level : {"1", "3", "4"}) {
    SCOPED_TRACE(level);
    const ToolRun rec = Tool({Data(), "--battle", "23", "11", "9", "--level", level, "--seed",
                              "5", "--frames", "60", "--input", At("level_input.txt"), "--record",
                              At("level.rep"), "--hashes", At("level_rec.txt")});
    ASSERT_EQ(rec.status, 0) << rec.err;
    const ToolRun play = Tool({Data(), "--play", At("level.rep"), "--seed", "77", "--hashes",
                               At("level_play.txt")});
    ASSERT_EQ(play.status, 0) << play.err;
    const std::string recorded = ReadText(At("level_rec.txt"));
    ASSERT_EQ(std::count(recorded.begin(), recorded.end(), '\n'), 180);
    EXPECT_EQ(ReadText(At("level_play.txt")).substr(0, recorded.size()), recorded);
  }
}

// The usage shows only forms the tool takes: a replay names its own
// fighters and stage, so --play never stands beside --battle.
TEST_F(HeadlessToolTest, UsageShowsThePlayFormOnItsOwn) {
  const ToolRun r = Tool({});
  EXPECT_NE(r.status, 0);
  std::istringstream lines(r.err);
  std::string line, form;
  bool playForm = false;
  while (std::getline(lines, line)) {
    if (line.find("vdr-headless DATA_DIR") != std::string::npos) form.clear();
    form += line;
    if (form.find("--play") == std::string::npos) continue;
    EXPECT_EQ(form.find("--battle"), std::string::npos) << form;
    EXPECT_EQ(form.find("--record"), std::string::npos) << form;
    playForm = playForm || form.find("DATA_DIR --play FILE") != std::string::npos;
  }
  EXPECT_TRUE(playForm) << r.err;
}

// Lisquet, which only a replay names: its recording played back through the
// real loading scene, under another process seed, hashes alike tick by tick.
TEST_F(HeadlessToolTest, LisquetReplayPlaysBackThroughTheLoadingScene) {
  {
    // Every 200 frames: a jump held up and forward, then forward (an air
    // jump, a glide), a double tap and a quarter circle back with A after
    // the float; player 2 presses B now and then.
    std::ofstream input(At("lisquet.txt"));
    for (int i = 0; i < 900; ++i) {
      const int k = i % 200;
      const char* p1 = "00";
      if (i >= 200) {
        if (k < 22) p1 = "09";
        else if (k < 30) p1 = "01";
        else if (k == 151 || k == 153) p1 = "01";
        else if (k == 175) p1 = "04";
        else if (k == 176) p1 = "06";
        else if (k == 177) p1 = "12";
      }
      input << p1 << " " << (i % 60 == 0 ? "20" : "00") << "\n";
    }
  }
  const ToolRun rec = Tool({Data(), "--battle", "19", "19", "0", "--seed", "11", "--frames",
                            "900", "--input", At("lisquet.txt"), "--record", At("l.rep"),
                            "--hashes", At("l_rec.txt")});
  ASSERT_EQ(rec.status, 0) << rec.err;
  std::vector<uint8_t> replay;
  ASSERT_TRUE(ReadWholeFile(At("l.rep"), replay));
  ASSERT_GE(replay.size(), 4u);
  EXPECT_EQ(std::vector<uint8_t>(replay.begin(), replay.begin() + 4),
            (std::vector<uint8_t>{19, 0, 19, 0}));
  const ToolRun play =
      Tool({Data(), "--play", At("l.rep"), "--seed", "12", "--hashes", At("l_play.txt")});
  ASSERT_EQ(play.status, 0) << play.err;
  const std::string hashes = ReadText(At("l_rec.txt"));
  const std::string played = ReadText(At("l_play.txt"));
  EXPECT_EQ(std::count(hashes.begin(), hashes.end(), '\n'), 2700);
  EXPECT_EQ(played.substr(0, hashes.size()), hashes);
}

// The trace: a header line, then one line per tick with each fighter's
// state; it shows a jump's arc from outside.
TEST_F(HeadlessToolTest, TraceHasOneLinePerTick) {
  {
    std::ofstream input(At("jump.txt"));
    for (int i = 0; i < 260; ++i) input << (i >= 240 ? "08" : "00") << " 00\n";
  }
  const ToolRun r = Tool({Data(), "--battle", "1", "13", "0", "--frames", "300", "--input",
                          At("jump.txt"), "--trace", At("trace.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LastLine(r.out).rfind("frames=300 ticks=900 ", 0), 0u) << r.out;
  std::istringstream trace(ReadText(At("trace.txt")));
  std::vector<std::string> lines;
  for (std::string line; std::getline(trace, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 901u);
  std::string header = "tick";
  for (const char* side : {"p1_", "p2_"}) {
    for (const char* column : {"move", "frame", "x", "y", "vx", "vy", "life", "meter", "boost",
                               "result", "hitstop", "objects"}) {
      header += std::string("\t") + side + column;
    }
  }
  EXPECT_EQ(lines[0], header);
  // The round call: both stand at their start, the boost gauge fills.
  EXPECT_EQ(lines[1],
            "1\t0\t0\t240\t0\t0.000\t0.000\t9999\t0\t0.300\t0\t0\t0"
            "\t0\t0\t400\t0\t0.000\t0.000\t9999\t0\t0.300\t0\t0\t0");
  EXPECT_EQ(lines[2].substr(0, 2), "2\t");
  // Player 1's jump: y leaves the ground and comes back; vy has 3 decimals.
  int highest = 0;
  bool landed = false;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::istringstream fields(lines[i]);
    std::vector<std::string> f;
    for (std::string v; std::getline(fields, v, '\t');) f.push_back(v);
    ASSERT_EQ(f.size(), 25u) << lines[i];
    EXPECT_EQ(f[0], std::to_string(i));
    const int y = std::stoi(f[4]);
    EXPECT_EQ(f[6].size() - f[6].find('.'), 4u) << f[6];
    highest = std::min(highest, y);
    landed = landed || (highest < -20 && y == 0);
  }
  EXPECT_LT(highest, -20);
  EXPECT_TRUE(landed);
}

// Gorvane's crouch and crouching jab emptied: its computer player's
// crouch-jab plan presses for a jab that shows nothing, crouched in a blank
// frame no hit can reach, and the other computer cannot end it. The plan
// is given up, so the match is fought out.
TEST_F(HeadlessToolTest, ComputerPlanForAMoveThatShowsNothingIsGivenUp) {
  const fs::path data = At("no-crouch");
  fs::remove_all(data);
  fs::copy(Data(), data, fs::copy_options::recursive);
  std::vector<sample_data::PatternEntryData> entries = sample_data::CharacterPattern("gorvane");
  for (sample_data::PatternEntryData& e : entries) {
    if (e.index == 3 || e.index == 204) e.frames.clear();
  }
  const sample_data::Bytes pat = sample_data::PatternFile(entries);
  ASSERT_TRUE(WriteFileAtomic((data / "gorvane" / "gorvane.pat").string(), pat.data(), pat.size()));
  const ToolRun r = Tool({data.string(), "--battle", "7", "4", "4", "--cpu", "both", "--level",
                          "4", "--seed", "11", "--frames", "20000", "--trace", At("plan.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  std::istringstream trace(ReadText(At("plan.txt")));
  std::string line;
  std::getline(trace, line);
  int crouched = 0, longest = 0, ticks = 0;
  for (; std::getline(trace, line); ++ticks) {
    std::istringstream fields(line);
    std::string tick, move;
    std::getline(fields, tick, '\t');
    std::getline(fields, move, '\t');
    crouched = move == "3" || move == "204" ? crouched + 1 : 0;
    longest = std::max(longest, crouched);
  }
  EXPECT_GT(ticks, 3000);
  EXPECT_LT(longest, 3000) << LastLine(r.out);
  EXPECT_EQ(LastLine(r.out).find("winner=none"), std::string::npos) << LastLine(r.out);
}

// Woldane's plan to hold up and air-dash out of a jump is made in flight or
// standing and carried out only from a jump, so on the sample data it stands
// for thousands of ticks while woldane fights. Here it ends in the air dash
// of tick 17,518, and the fight goes on as the plans' own to tick 18,000.
// The lines of those ticks stand in tests/golden/computer_plan_kept.trace,
// renewed with the hash recordings (VDR_UPDATE_HASHES=1).
TEST_F(HeadlessToolTest, ComputerPlanOnSampleDataIsKeptUntilItIsCarriedOut) {
  const ToolRun r = Tool({Data(), "--battle", "24", "8", "3", "--cpu", "both", "--seed", "7",
                          "--frames", "6000", "--trace", At("kept.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(MatchesGoldenTraceLines("computer_plan_kept", ReadText(At("kept.txt")),
                                      {17517, 17518, 18000}))
      << LastLine(r.out);
}

// WoldaneB's capture scene holds woldane in pose 122, and woldane's trap
// catches woldaneB in pose 121 before the scene lets go: both are in held
// poses at once, each placed by the other's code. WoldaneB stays caught
// until the trap drops it from above, and woldane lets go only then (the
// lines in tests/golden/held_by_each_other.trace).
TEST_F(HeadlessToolTest, TwoFightersHeldByEachOthersCodeWaitForThatCode) {
  const ToolRun r = Tool({Data(), "--battle", "18", "24", "4", "--cpu", "both", "--level", "2",
                          "--seed", "12", "--frames", "3500", "--trace", At("held.txt")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(MatchesGoldenTraceLines("held_by_each_other", ReadText(At("held.txt")),
                                      {10307, 10341, 10342, 10352, 10500}))
      << LastLine(r.out);
}

// A played recording whose match was decided reports the winner that the
// recording reported.
TEST_F(HeadlessToolTest, PlayedDecidedMatchReportsItsWinner) {
  {
    // Both players press at random until the match is decided.
    std::ofstream input(At("mash.txt"));
    uint32_t state = 5;
    const char* const kMasks[] = {"00", "01", "02", "04", "08", "10", "20",
                                  "40", "80", "11", "21", "14", "24", "00"};
    std::string masks[2] = {"00", "00"};
    for (int frame = 0; frame < 20000; ++frame) {
      if (frame % 6 == 0) {
        for (std::string& m : masks) {
          state = state * 1103515245u + 12345u;
          m = kMasks[(state >> 16) % 14];
        }
      }
      input << masks[0] << ' ' << masks[1] << '\n';
    }
  }
  const ToolRun rec = Tool({Data(), "--battle", "1", "13", "0", "--frames", "20000", "--input",
                            At("mash.txt"), "--record", At("decided.rep")});
  ASSERT_EQ(rec.status, 0) << rec.err;
  const std::string line = LastLine(rec.out);
  const size_t at = line.find(" winner=");
  ASSERT_NE(at, std::string::npos);
  const std::string winner = line.substr(at, line.find(' ', at + 1) - at);
  ASSERT_NE(winner, " winner=none") << "the script should decide the match: " << line;

  const ToolRun play = Tool({Data(), "--play", At("decided.rep"), "--frames", "30000"});
  ASSERT_EQ(play.status, 0) << play.err;
  EXPECT_NE(LastLine(play.out).find(winner + " "), std::string::npos) << play.out;
}

// The sample data's first slot holds a whole match of two human players as
// the game records one: played back, it fights to a decision.
TEST_F(HeadlessToolTest, SampleReplayPlaysAWholeMatchToItsResult) {
  const std::string replay = Data() + "/replay/data1-1.rep";
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile(replay, bytes));
  ASSERT_GE(bytes.size(), 12u);
  // Ids, format version, stage, palettes.
  const uint16_t header[6] = {1, 1, 104, 1, 0, 1};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(bytes[2 * i] | bytes[2 * i + 1] << 8, header[i]) << "header word " << i;
  }
  const ToolRun r = Tool({Data(), "--play", replay});
  ASSERT_EQ(r.status, 0) << r.err;
  const std::string line = LastLine(r.out);
  EXPECT_EQ(line.find(" winner=none"), std::string::npos) << line;
  // More than a minute of fighting, not a few steps.
  EXPECT_GT(std::stoull(line.substr(line.find("frames=") + 7)), 3600u) << line;
}

// A damaged computer level in key.ini plays at the default level: the two
// computer players still decide the match.
TEST_F(HeadlessToolTest, DamagedComputerLevelStillDecidesTheMatch) {
  const std::string damaged = At("damaged");
  std::string error;
  ASSERT_TRUE(test_data::WriteSampleData(damaged, &error)) << error;
  {
    std::fstream ini(damaged + "/key.ini", std::ios::in | std::ios::out | std::ios::binary);
    ini.seekp(33);
    ini.put(static_cast<char>(0xb2));
    ASSERT_TRUE(ini.good());
  }
  const ToolRun r = Tool({damaged, "--battle", "0", "1", "0", "--cpu", "both", "--seed", "1",
                          "--frames", "60000"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LastLine(r.out).find(" winner=none"), std::string::npos) << r.out;
}

// Root reads and writes files whatever their mode; with the override
// capabilities dropped a mode of 000 (or 555) stops it too. The wrapper that
// makes `path` fail the test `flag` ("-r", "-w"); empty when not needed, "-"
// when it cannot be had here.
std::string WithoutOverride(const std::string& flag, const std::string& path) {
  if (geteuid() != 0) return {};
  const std::string drop =
      "setpriv --inh-caps=-dac_override,-dac_read_search "
      "--bounding-set=-dac_override,-dac_read_search";
  const std::string probe =
      drop + " sh -c 'test ! " + flag + " " + Quote(path) + "' 2>/dev/null";
  return std::system(probe.c_str()) == 0 ? drop : "-";
}

std::string WithoutReadOverride(const std::string& unreadable) {
  return WithoutOverride("-r", unreadable);
}

enum class StandIn { Unreadable, Folder, Fifo, LoopingLink };

// Puts `kind` in the place of the file at `path`, for as long as the object
// lives; then the file's bytes come back.
class StandInFor {
 public:
  StandInFor(const fs::path& path, StandIn kind) : path_(path) {
    EXPECT_TRUE(ReadWholeFile(path.string(), bytes_)) << path;
    switch (kind) {
      case StandIn::Unreadable:
        fs::permissions(path, fs::perms::none);
        break;
      case StandIn::Folder:
        fs::remove(path);
        fs::create_directory(path);
        break;
      case StandIn::Fifo:
        fs::remove(path);
        EXPECT_EQ(mkfifo(path.c_str(), 0644), 0);
        break;
      case StandIn::LoopingLink:
        fs::remove(path);
        fs::create_symlink(path.filename(), path);
        break;
    }
  }
  ~StandInFor() {
    fs::remove(path_);
    EXPECT_TRUE(WriteFileAtomic(path_.string(), bytes_.data(), bytes_.size()));
  }
  StandInFor(const StandInFor&) = delete;
  StandInFor& operator=(const StandInFor&) = delete;

 private:
  fs::path path_;
  std::vector<uint8_t> bytes_;
};

struct StandInCase {
  StandIn kind;
  const char* name;
};
constexpr StandInCase kStandIns[] = {{StandIn::Unreadable, "mode 000"},
                                     {StandIn::Folder, "a folder"},
                                     {StandIn::Fifo, "a FIFO"},
                                     {StandIn::LoopingLink, "a looping link"}};

// A record file that is there but cannot be read is not taken as empty and
// written over: it stays as it was, and it is named on standard error.
TEST_F(HeadlessToolTest, RecordThatCannotBeReadIsLeftAsItIs) {
  const fs::path data = At("unreadable-record");
  fs::remove_all(data);
  fs::copy(Data(), data, fs::copy_options::recursive);
  const fs::path record = data / "system" / "pelm" / "pelm.rec";
  const std::vector<uint8_t> held = {3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};
  ASSERT_TRUE(WriteFileAtomic(record.string(), held.data(), held.size()));
  for (const StandInCase& c : kStandIns) {
    SCOPED_TRACE(c.name);
    std::string wrapper;
    fs::file_status before;
    {
      StandInFor standIn(record, c.kind);
      if (c.kind == StandIn::Unreadable) wrapper = WithoutReadOverride(record.string());
      if (wrapper == "-") {
        std::printf("skipped %s: the read override of root cannot be dropped here\n", c.name);
        continue;
      }
      before = fs::symlink_status(record);
      const ToolRun r = Tool({data.string(), "--battle", "1", "2", "3", "--cpu", "none",
                              "--frames", "300"},
                             wrapper);
      ASSERT_EQ(r.status, 0) << r.err;
      EXPECT_NE(r.err.find("system/pelm/pelm.rec: warning: cannot be read"), std::string::npos)
          << r.err;
      EXPECT_EQ(fs::symlink_status(record).type(), before.type());
      EXPECT_EQ(fs::symlink_status(record).permissions(), before.permissions());
    }
    std::vector<uint8_t> after;
    ASSERT_TRUE(ReadWholeFile(record.string(), after));
    EXPECT_EQ(after, held);
  }
  // Readable again, the record counts the play on top of what it held.
  const ToolRun r = Tool({data.string(), "--battle", "1", "2", "3", "--cpu", "none", "--frames",
                          "300"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  std::vector<uint8_t> after;
  ASSERT_TRUE(ReadWholeFile(record.string(), after));
  ASSERT_EQ(after.size(), 36u);
  EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 12),
            (std::vector<uint8_t>{4, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0}));
}

// A replay that stands there but cannot be read is named as unreadable, with
// the system's reason: not as missing, nor as a header cut short.
TEST_F(HeadlessToolTest, ReplayThatCannotBeReadIsNamedAsUnreadable) {
  const fs::path replay = At("unreadable.rep");
  fs::copy_file(fs::path(Data()) / "replay" / "data1-1.rep", replay,
                fs::copy_options::overwrite_existing);
  const char* const reasons[] = {"Permission denied", "Is a directory", "not a regular file",
                                 "Too many levels of symbolic links"};
  for (size_t i = 0; i < std::size(kStandIns); ++i) {
    const StandInCase& c = kStandIns[i];
    SCOPED_TRACE(c.name);
    StandInFor standIn(replay, c.kind);
    const std::string wrapper =
        c.kind == StandIn::Unreadable ? WithoutReadOverride(replay.string()) : std::string();
    if (wrapper == "-") {
      std::printf("skipped %s: the read override of root cannot be dropped here\n", c.name);
      continue;
    }
    const fs::file_type before = fs::symlink_status(replay).type();
    const ToolRun r = Tool({Data(), "--play", replay.string()}, wrapper);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "vdr-headless: cannot read the replay file " + replay.string() + ": " +
                         reasons[i] + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(fs::symlink_status(replay).type(), before);
  }
}

// How many lines of `err` name `path`.
int LinesNaming(const std::string& err, const std::string& path) {
  int n = 0;
  std::istringstream lines(err);
  for (std::string line; std::getline(lines, line);) n += line.rfind(path + ": ", 0) == 0;
  return n;
}

// A file that stays unusable is named once, however often the run uses it:
// key.ini at the start, a record both sides of a mirror match count into, a
// picture file both fighters load.
TEST_F(HeadlessToolTest, FilesThatStayUnusableAreNamedOnce) {
  const fs::path data = At("unusable-once");
  fs::remove_all(data);
  fs::copy(Data(), data, fs::copy_options::recursive);
  const fs::path folder = data / "system" / "pelm";
  const std::vector<uint8_t> held = {3, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0};
  struct Case {
    const char* name;
    const char* file;  // under the data folder
    const char* said;  // the one line naming it, from its start
    std::function<std::string()> make;  // returns the wrapper, "-" to skip
    std::function<void()> undo;
  };
  const fs::path ini = data / "key.ini";
  constexpr fs::perms kUsual = fs::perms::owner_read | fs::perms::owner_write |
                               fs::perms::group_read | fs::perms::others_read;
  const fs::path picture = data / "pelm" / "pelm.dat";
  const Case cases[] = {
      {"key.ini a FIFO", "key.ini",
       "key.ini: warning: cannot be read; the game runs on its built-in keys and default "
       "settings, and settings changes are kept for this run only",
       [&] {
         fs::rename(ini, data / "key.ini.kept");
         EXPECT_EQ(mkfifo(ini.c_str(), 0644), 0);
         return std::string();
       },
       [&] {
         fs::remove(ini);
         fs::rename(data / "key.ini.kept", ini);
       }},
      {"key.ini mode 000", "key.ini",
       "key.ini: warning: cannot be read; the game runs on its built-in keys",
       [&] {
         fs::permissions(ini, fs::perms::none);
         return WithoutReadOverride(ini.string());
       },
       [&] { fs::permissions(ini, kUsual); }},
      {"key.ini read-only", "key.ini",
       "key.ini: warning: cannot be written; the game runs on the default settings with the "
       "file's first key set",
       [&] {
         fs::permissions(ini, fs::perms::owner_read);
         return WithoutOverride("-w", ini.string());
       },
       [&] { fs::permissions(ini, kUsual); }},
      {"record folder mode 555", "system/pelm/pelm.rec",
       "system/pelm/pelm.rec: warning: cannot be written; the record stays as it was",
       [&] {
         EXPECT_TRUE(WriteFileAtomic((folder / "pelm.rec").string(), held.data(), held.size()));
         fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                     fs::perms::group_read | fs::perms::group_exec |
                                     fs::perms::others_read | fs::perms::others_exec);
         return WithoutOverride("-w", folder.string());
       },
       [&] {
         fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
         // Nothing was written over what it held.
         std::vector<uint8_t> after;
         EXPECT_TRUE(ReadWholeFile((folder / "pelm.rec").string(), after));
         EXPECT_EQ(after, held);
       }},
      {"picture file missing", "pelm/pelm.dat",
       "pelm/pelm.dat: warning: cannot be read (missing or unreadable)",
       [&] {
         fs::rename(picture, data / "pelm.dat.kept");
         return std::string();
       },
       [&] { fs::rename(data / "pelm.dat.kept", picture); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string wrapper = c.make();
    if (wrapper == "-") {
      std::printf("skipped %s: the override of root cannot be dropped here\n", c.name);
      c.undo();
      continue;
    }
    // pelm against pelm, both human: each side loads the pictures and
    // counts into the record.
    const ToolRun r = Tool({data.string(), "--battle", "1", "1", "3", "--cpu", "none", "--frames",
                            "300"},
                           wrapper);
    c.undo();
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(LinesNaming(r.err, c.file), 1) << r.err;
    EXPECT_NE(r.err.find(std::string(c.said)), std::string::npos) << r.err;
  }
}

// A play count at the largest int32 stays there instead of wrapping to the
// most negative one.
TEST_F(HeadlessToolTest, PlayCountStopsAtItsLargestValue) {
  const fs::path data = At("full-record");
  fs::remove_all(data);
  fs::copy(Data(), data, fs::copy_options::recursive);
  const fs::path record = data / "system" / "pelm" / "pelm.rec";
  const std::vector<uint8_t> full = {0xFF, 0xFF, 0xFF, 0x7F, 0xFE, 0xFF, 0xFF, 0x7F};
  ASSERT_TRUE(WriteFileAtomic(record.string(), full.data(), full.size()));
  const ToolRun r = Tool({data.string(), "--battle", "1", "2", "3", "--cpu", "none", "--frames",
                          "300"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<uint8_t> after;
  ASSERT_TRUE(ReadWholeFile(record.string(), after));
  ASSERT_EQ(after.size(), 36u);
  EXPECT_EQ(std::vector<uint8_t>(after.begin(), after.begin() + 8), full);
}

// A file the game cannot use changes what a battle shows; it is named on
// standard error, beside the message box where there is one. The intact
// data names nothing.
TEST_F(HeadlessToolTest, FilesTheGameCannotUseAreNamed) {
  const fs::path data = At("unusable-files");
  fs::remove_all(data);
  fs::copy(Data(), data, fs::copy_options::recursive);
  struct Case {
    const char* file;   // under the data folder
    long keep;          // bytes kept; -1 removes the file, -2 makes it "garbage"
    const char* stage;  // of the battle pelm against tulk
    std::vector<const char*> said;
  };
  const Case cases[] = {
      {"", 0, "1", {}},
      {"system/effect/effect.pat", -1, "0",
       {"system/effect/effect.pat: warning: cannot be read (missing or unreadable)"}},
      {"system/effect/effect.pat", 5000, "0",
       {"system/effect/effect.pat: warning: cut short: 2 of its "}},
      {"system/bg/bg01/bg01.pat", 600, "1", {"system/bg/bg01/bg01.pat: warning: cut short: "}},
      {"system/bg/bg01/003.dat", -1, "1",
       {"system/bg/bg01/003.dat: warning: cannot be read (missing or unreadable)"}},
      {"system/bg/bg02.dat", -1, "2",
       {"system/bg/bg02.dat: warning: cannot be read (missing or unreadable)"}},
      {"pelm/pelm.dat", -1, "0",
       {"pelm/pelm.dat: warning: cannot be read (missing or unreadable)"}},
      {"pelm/pelm.dat", 3000, "0",
       {": 1\n", "pelm/pelm.dat: warning: picture 1 of 587 cannot be decoded"}},
      {"pelm/wave/00.wav", -2, "0",
       {"DS: WAVEファイルではありません\n",
        "pelm/wave/00.wav: warning: not loaded (DS: WAVEファイルではありません)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.keep));
    const fs::path file = data / c.file;
    std::vector<uint8_t> original;
    if (*c.file != '\0') {
      ASSERT_TRUE(ReadWholeFile(file.string(), original));
      std::vector<uint8_t> changed(original.begin(),
                                   original.begin() + std::max<long>(c.keep, 0));
      if (c.keep == -2) changed = {'n', 'o', 'p', 'e'};
      fs::remove(file);
      if (c.keep != -1) {
        ASSERT_TRUE(WriteFileAtomic(file.string(), changed.data(), changed.size()));
      }
    }
    const ToolRun r = Tool({data.string(), "--battle", "1", "2", c.stage, "--cpu", "both",
                            "--frames", "60"});
    EXPECT_EQ(r.status, 0);
    if (c.said.empty()) {
      EXPECT_EQ(r.err, "");
    }
    for (const char* line : c.said) EXPECT_NE(r.err.find(line), std::string::npos) << r.err;
    if (*c.file != '\0') {
      ASSERT_TRUE(WriteFileAtomic(file.string(), original.data(), original.size()));
    }
  }
}

// Pattern files a modder's tools write: a class file with its stand written
// twice and its count raised, a class file and the effect file with one
// entry's frame count written one off. Each battle plays tick for tick as
// on the intact data, and the warning says what was found.
TEST_F(HeadlessToolTest, RepeatedAndMiscountedPatternFilesPlayAsTheIntactData) {
  struct Case {
    const char* file;
    const char* battle;  // the first id: the class whose file it is
    const char* stage;
    int place;           // the entry changed
    int repeat;          // copies of it added, with the count raised by 2 beyond them
    int off;             // what its frame count is written off by
    const char* said;
  };
  const Case cases[] = {
      {"pelm/pelm.pat", "1", "0", 0, 1, 0,
       "pelm/pelm.pat: warning: cut short: 506 of its 508 entries read"},
      {"dralbe/dralbe.pat", "8", "0", 400, 0, -1,
       "dralbe/dralbe.pat: warning: miscounted: the entry for move 400 (the file's entry 400) "
       "gives 3 frames where 4 follow it"},
      {"system/effect/effect.pat", "1", "0", 10, 0, 1,
       "system/effect/effect.pat: warning: miscounted: the file's entry 10 gives 9 frames where "
       "8 follow it"},
      // Written over, stage 12's first entry runs past the end of its file;
      // written one under, its header is four zero words.
      {"system/bg/bg12/bg12.pat", "1", "12", 0, 0, 2,
       "system/bg/bg12/bg12.pat: warning: miscounted: the file's entry 0 gives 3 frames where 1 "
       "follow it"},
      {"system/bg/bg12/bg12.pat", "1", "12", 0, 0, -1,
       "system/bg/bg12/bg12.pat: warning: miscounted: the file's entry 0 gives 0 frames where 1 "
       "follow it"},
  };
  const fs::path data = At("reshaped-patterns");
  fs::remove_all(data);
  fs::copy(Data(), data, fs::copy_options::recursive);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const fs::path file = data / c.file;
    std::vector<uint8_t> original;
    ASSERT_TRUE(ReadWholeFile(file.string(), original));
    std::vector<test_data::PatternFileEntry> entries;
    ASSERT_TRUE(test_data::SplitPatternFile(original, &entries));
    const test_data::PatternFileEntry chosen = entries[static_cast<size_t>(c.place)];
    entries[static_cast<size_t>(c.place)].countWord += c.off;
    entries.insert(entries.begin() + c.place, static_cast<size_t>(c.repeat), chosen);
    const std::vector<uint8_t> changed = test_data::JoinPatternFile(
        entries, static_cast<int32_t>(entries.size()) + (c.repeat > 0 ? 2 : 0));
    ASSERT_TRUE(WriteFileAtomic(file.string(), changed.data(), changed.size()));
    const std::vector<std::string> battle = {"--battle", c.battle, "2", c.stage, "--cpu", "both",
                                             "--frames", "600", "--hashes"};
    std::vector<std::string> args = {data.string()};
    args.insert(args.end(), battle.begin(), battle.end());
    args.push_back(At("reshaped.txt"));
    const ToolRun r = Tool(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    std::vector<std::string> intactArgs = {Data()};
    intactArgs.insert(intactArgs.end(), battle.begin(), battle.end());
    intactArgs.push_back(At("intact.txt"));
    const ToolRun intact = Tool(intactArgs);
    ASSERT_EQ(intact.status, 0) << intact.err;
    const std::string hashes = ReadText(At("intact.txt"));
    EXPECT_EQ(std::count(hashes.begin(), hashes.end(), '\n'), 1800);
    EXPECT_EQ(ReadText(At("reshaped.txt")), hashes);
    EXPECT_EQ(LastLine(r.out), LastLine(intact.out));
    ASSERT_TRUE(WriteFileAtomic(file.string(), original.data(), original.size()));
  }
}

// Two entries miscounted in korrin's file and two in the effect file, which
// no one entry read otherwise reads in step. The game names each file as
// read out of step from the entry after the first, and korrin plays tick
// for tick as on a file holding only what its reading took in step: the
// moves up to the first (that one with the header and frame bytes it took
// as its last frame) and the moves from where the reading falls back in
// step (423; 95, after frame bytes read as repeats of 0, 3 and 18).
TEST_F(HeadlessToolTest, PatternFilesReadOutOfStepPlayWhatTheyReadInStep) {
  using test_data::PatternFileEntry;
  auto entriesOf = [](const fs::path& file) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(ReadWholeFile(file.string(), bytes));
    std::vector<PatternFileEntry> entries;
    EXPECT_TRUE(test_data::SplitPatternFile(bytes, &entries));
    return entries;
  };
  auto write = [](const fs::path& file, const std::vector<PatternFileEntry>& entries) {
    const std::vector<uint8_t> bytes =
        test_data::JoinPatternFile(entries, static_cast<int32_t>(entries.size()));
    ASSERT_TRUE(WriteFileAtomic(file.string(), bytes.data(), bytes.size()));
  };
  const fs::path outOfStep = At("out-of-step"), kept = At("kept-in-step");
  for (const fs::path& copy : {outOfStep, kept}) {
    fs::remove_all(copy);
    fs::copy(Data(), copy, fs::copy_options::recursive);
  }
  std::vector<PatternFileEntry> effects = entriesOf(fs::path(Data()) / "system/effect/effect.pat");
  effects[22].countWord += 1;
  effects[99].countWord -= 3;
  write(outOfStep / "system/effect/effect.pat", effects);
  write(kept / "system/effect/effect.pat", effects);
  const std::vector<PatternFileEntry> korrin = entriesOf(fs::path(Data()) / "korrin/korrin.pat");
  struct Case {
    int first, second, backInStep;  // the first written one over, the second two under
  };
  for (const Case& c : {Case{163, 348, 423}, Case{46, 59, 95}}) {
    SCOPED_TRACE(c.first);
    std::vector<PatternFileEntry> two = korrin;
    two[static_cast<size_t>(c.first)].countWord += 1;
    two[static_cast<size_t>(c.second)].countWord -= 2;
    write(outOfStep / "korrin/korrin.pat", two);
    std::vector<PatternFileEntry> inStep(korrin.begin(), korrin.begin() + c.first + 1);
    PatternFileEntry& took = inStep[static_cast<size_t>(c.first)];
    const PatternFileEntry& next = korrin[static_cast<size_t>(c.first) + 1];
    took.frames.insert(took.frames.end(), next.header.begin(), next.header.end());
    took.frames.insert(took.frames.end(), next.frames.begin(), next.frames.begin() + 224);
    took.countWord += 1;
    inStep.insert(inStep.end(), korrin.begin() + c.backInStep, korrin.end());
    write(kept / "korrin/korrin.pat", inStep);

    const std::vector<std::string> battle = {"--battle", "0", "2", "0", "--cpu", "both",
                                             "--frames", "600", "--hashes"};
    std::vector<std::string> args = {outOfStep.string()};
    args.insert(args.end(), battle.begin(), battle.end());
    args.push_back(At("out-of-step.txt"));
    const ToolRun r = Tool(args);
    ASSERT_EQ(r.status, 0) << r.err;
    for (const std::string& said :
         {"korrin/korrin.pat: warning: read out of step from the file's entry " +
              std::to_string(c.first + 1) +
              " on (a frame count at or before it is written wrong): the entries before it "
              "stand; of the later ones only entries for moves not read before it are taken, and "
              "they may show frame bytes (",
          std::string("system/effect/effect.pat: warning: read out of step from the file's entry "
                      "23 on (a frame count at or before it is written wrong): the entries before "
                      "it stand; the animations from there on are read as they stand and may "
                      "show frame bytes\n")}) {
      EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    }
    args[0] = kept.string();
    args.back() = At("kept-in-step.txt");
    const ToolRun k = Tool(args);
    ASSERT_EQ(k.status, 0) << k.err;
    const std::string hashes = ReadText(At("kept-in-step.txt"));
    EXPECT_EQ(std::count(hashes.begin(), hashes.end(), '\n'), 1800);
    EXPECT_EQ(ReadText(At("out-of-step.txt")), hashes);
    EXPECT_EQ(LastLine(r.out), LastLine(k.out));
  }
}

// Hit data naming a move the struck class cannot play (600, past the
// table) or a held pose (107) that both fighters get on one tick: computer
// matches where, on such data, a fighter was left in that move for good. No
// one stays in one move (but standing and walking) for long, nor are both
// held at once, and a knock-out decides the match.
TEST_F(HeadlessToolTest, HitDataNamingAMoveNobodyPlaysLeavesNobodyStuck) {
  struct Case {
    std::vector<const char*> dirs;  // the classes whose hits name the move
    int16_t move;
    std::vector<std::string> battle;
  };
  const Case cases[] = {
      {{"kesh"}, 600, {"11", "1", "0", "--level", "1", "--seed", "1"}},
      {{"pelm", "EXkorrin"}, 107, {"1", "12", "0", "--level", "4", "--seed", "13014"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.move);
    const fs::path data = At("hit-" + std::to_string(c.move));
    fs::remove_all(data);
    fs::copy(Data(), data, fs::copy_options::recursive);
    for (const char* dir : c.dirs) {
      std::vector<sample_data::PatternEntryData> entries = sample_data::CharacterPattern(dir);
      for (sample_data::PatternEntryData& e : entries) {
        for (sample_data::PatternFrame& f : e.frames) f.groundHitMove = c.move;
      }
      const sample_data::Bytes pat = sample_data::PatternFile(entries);
      const std::string path = (data / dir / (std::string(dir) + ".pat")).string();
      ASSERT_TRUE(WriteFileAtomic(path, pat.data(), pat.size()));
    }
    std::vector<std::string> args = {data.string(), "--battle"};
    args.insert(args.end(), c.battle.begin(), c.battle.end());
    for (const char* a : {"--cpu", "both", "--frames", "20000", "--trace"}) args.push_back(a);
    args.push_back(At("stuck.txt"));
    const ToolRun r = Tool(args);
    ASSERT_EQ(r.status, 0) << r.err;
    std::istringstream trace(ReadText(At("stuck.txt")));
    std::string line;
    std::getline(trace, line);
    int run[2] = {}, longest[2] = {}, bothHeld = 0, longestHeld = 0;
    std::string last[2];
    while (std::getline(trace, line)) {
      std::istringstream fields(line);
      std::vector<std::string> f;
      for (std::string v; std::getline(fields, v, '\t');) f.push_back(v);
      ASSERT_EQ(f.size(), 25u) << line;
      int held = 0;
      for (int p = 0; p < 2; ++p) {
        const std::string& move = f[1 + 12 * p];
        const int m = std::stoi(move);
        run[p] = move == last[p] ? run[p] + 1 : 1;
        last[p] = move;
        if (m > 2) longest[p] = std::max(longest[p], run[p]);
        held += m >= 100 && m <= 149 ? 1 : 0;
      }
      bothHeld = held == 2 ? bothHeld + 1 : 0;
      longestHeld = std::max(longestHeld, bothHeld);
    }
    EXPECT_LT(longest[0], 3000);
    EXPECT_LT(longest[1], 3000);
    EXPECT_LT(longestHeld, 300);
    EXPECT_EQ(LastLine(r.out).find(" winner=none"), std::string::npos) << LastLine(r.out);
  }
}

TEST_F(HeadlessToolTest, GameFormRefusesBadArguments) {
  std::ofstream(At("keys_bad.txt")) << "10\n\n24 100\n";
  std::ofstream(At("pads_bad.txt")) << "00 00\n10\n";
  const Refusal cases[] = {
      {{Data(), "--game", "--battle", "1", "2", "3"}, "--game runs the whole program"},
      {{Data(), "--game", "--play", At("x.rep")}, "--game runs the whole program"},
      {{Data(), "--battle", "1", "2", "3", "--keys", At("k.txt")}, "--keys and --pads need"},
      {{Data(), "--game", "--keys"}, "--keys takes a file"},
      {{Data(), "--game", "--pads", ""}, "--pads takes a file"},
      {{Data(), "--game", "--keys", At("no_such_keys.txt")}, "cannot read"},
      {{Data(), "--game", "--keys", At("keys_bad.txt")}, "keys_bad.txt:3"},
      {{Data(), "--game", "--pads", At("pads_bad.txt")}, "pads_bad.txt:2"},
  };
  ExpectRefused(cases);
}

// Player 1's right turns the title's drum to quit, A quits: the program ends
// with its exit code on the fourth frame.
TEST_F(HeadlessToolTest, GameQuitFromTheTitleByKeys) {
  std::ofstream(At("quit.txt")) << "\n24\n\n10\n";
  const ToolRun r = Tool({Data(), "--game", "--keys", At("quit.txt"), "--frames", "100"});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(LastLine(r.out).rfind("frames=4 scene=0 mode=0 exit=0 hash=", 0), 0u) << r.out;
}

// Left alone, the title starts the attract demo; the run is the same on
// every start with the same seed, frame by frame.
TEST_F(HeadlessToolTest, GameIdleTitleStartsTheDemoTheSameEveryRun) {
  std::ofstream(At("idle_pads.txt")) << "\n00 00\n";
  const std::vector<std::string> args = {Data(), "--game", "--frames", "960", "--seed", "5",
                                         "--pads", At("idle_pads.txt"), "--hashes"};
  std::vector<std::string> first = args, second = args;
  first.insert(first.end(), {At("idle1.txt"), "--trace", At("idle_trace1.txt")});
  second.insert(second.end(), {At("idle2.txt"), "--trace", At("idle_trace2.txt")});
  const ToolRun a = Tool(first);
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(LastLine(a.out).rfind("frames=960 scene=3 mode=6 exit=-1 hash=", 0), 0u) << a.out;
  const std::string hashes = ReadText(At("idle1.txt"));
  EXPECT_EQ(std::count(hashes.begin(), hashes.end(), '\n'), 960);
  EXPECT_NE(LastLine(a.out).find(LastLine(hashes)), std::string::npos);
  const ToolRun b = Tool(second);
  ASSERT_EQ(b.status, 0) << b.err;
  EXPECT_EQ(b.out, a.out);
  EXPECT_EQ(ReadText(At("idle2.txt")), hashes);
  // The demo's battle is traced, alike in both runs.
  const std::string trace = ReadText(At("idle_trace1.txt"));
  EXPECT_EQ(trace.rfind("tick\tp1_move\t", 0), 0u);
  EXPECT_NE(trace.find("\n1\t"), std::string::npos) << "no tick of the demo's battle";
  EXPECT_EQ(ReadText(At("idle_trace2.txt")), trace);
}

}  // namespace
