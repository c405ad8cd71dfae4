// Data folders left in a state the game did not make: FIFOs in place of the
// music, and the temporary files of saves that were killed before their
// rename.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/sound_device.h"
#include "tests/flow/flow_fixture.h"
#include "tests/support/file_bytes.h"

namespace {

namespace fs = std::filesystem;

class HostileFolderTest : public FlowFixture {};

TEST_F(HostileFolderTest, FifosInPlaceOfTheMusicPlayWithoutMusic) {
  int replaced = 0;
  for (const auto& e : fs::directory_iterator(dir_ / "wave/bgm")) {
    const std::string path = e.path().string();
    fs::remove(path);
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    ++replaced;
  }
  ASSERT_GT(replaced, 10);
  // A blocked open would wait for ever; the alarm ends the test instead.
  alarm(120);
  Start();
  Run(1);
  EXPECT_EQ(Game().bgmChannel, NoChannel);
  // The idle title starts the attract demo: loading and a battle.
  ASSERT_TRUE(RunUntil(SceneId::Battle, 1500));
  Run(200);
  EXPECT_EQ(Current(), SceneId::Battle);
  EXPECT_EQ(Game().bgmChannel, NoChannel);
  EXPECT_EQ(program_->sound.loopEnd, 0);
  alarm(0);
}

// The temporaries of the game's own saves go at start-up; those of other
// files, and one whose write is still going on, stay.
TEST_F(HostileFolderTest, StaleSaveTemporariesGoAtStartUp) {
  fs::create_directories(dir_ / "replay");
  const std::vector<std::string> stale = {".key.ini.tmpa8ZQ2k", "system/pelm/.pelm.rec.tmpX0x0X0",
                                          "system/torvesk/.torvesk.rec.tmp123456",
                                          "replay/.data1-1.rep.tmpAbCdEf",
                                          "replay/.DATA9-9.REP.tmpAbCdEf"};
  for (const std::string& f : stale) PutBytes(dir_ / f, {1, 2});
  const std::vector<uint8_t> settings = GetBytes(dir_ / "key.ini");
  const std::vector<uint8_t> record = GetBytes(dir_ / "system/pelm/pelm.rec");
  // Names the game never gives its temporaries, and the temporaries of files
  // that other programs (the headless tool's outputs, the editor) or the
  // game's own loaders never replace there.
  const std::vector<std::string> others = {
      "notes.tmp", "wave/.bgm01.wav.tmpAbCdEf", ".trace.txt.tmpAbCdEf",
      "replay/.mine.rep.tmpAbCdEf", "replay/.data1-10.rep.tmpAbCdEf",
      "system/pelm/.pelm.dat.tmpAbCdEf", "system/pelm/.torvesk.rec.tmpAbCdEf",
      "pelm/.pelm1.pal.tmpAbCdEf"};
  for (const std::string& f : others) PutBytes(dir_ / f, {3});
  // A recording another game is making into slot 1-2 right now.
  std::string running;
  const int writing = CreateTemporaryBeside(dir_ / "replay/data1-2.rep", &running);
  ASSERT_GE(writing, 0);

  Start();
  for (const std::string& f : stale) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
  EXPECT_EQ(GetBytes(dir_ / "key.ini"), settings);
  EXPECT_EQ(GetBytes(dir_ / "system/pelm/pelm.rec"), record);
  for (const std::string& f : others) EXPECT_EQ(GetBytes(dir_ / f), std::vector<uint8_t>{3}) << f;
  EXPECT_TRUE(fs::exists(running));
  close(writing);
  Run(2);
  EXPECT_EQ(Current(), SceneId::Title);
}

}  // namespace
