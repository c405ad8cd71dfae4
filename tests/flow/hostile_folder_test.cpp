// Data folders left in a state the game did not make: FIFOs in place of the
// music, and the temporary files of saves that were killed before their
// rename.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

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

TEST_F(HostileFolderTest, StaleSaveTemporariesGoAtStartUp) {
  fs::create_directories(dir_ / "replay");
  const std::vector<std::string> stale = {".key.ini.tmpa8ZQ2k", "system/pelm/.pelm.rec.tmpX0x0X0",
                                          "system/torvesk/.torvesk.rec.tmp123456",
                                          "replay/.data1-1.rep.tmpAbCdEf"};
  for (const std::string& f : stale) PutBytes(dir_ / f, {1, 2});
  const std::vector<uint8_t> settings = GetBytes(dir_ / "key.ini");
  const std::vector<uint8_t> record = GetBytes(dir_ / "system/pelm/pelm.rec");
  // Names the game never gives its temporaries stay.
  PutBytes(dir_ / "notes.tmp", {3});
  PutBytes(dir_ / "wave/.bgm01.wav.tmpAbCdEf", {3});  // not a folder the game writes into

  Start();
  for (const std::string& f : stale) EXPECT_FALSE(fs::exists(dir_ / f)) << f;
  EXPECT_EQ(GetBytes(dir_ / "key.ini"), settings);
  EXPECT_EQ(GetBytes(dir_ / "system/pelm/pelm.rec"), record);
  EXPECT_TRUE(fs::exists(dir_ / "notes.tmp"));
  EXPECT_TRUE(fs::exists(dir_ / "wave/.bgm01.wav.tmpAbCdEf"));
  Run(2);
  EXPECT_EQ(Current(), SceneId::Title);
}

}  // namespace
