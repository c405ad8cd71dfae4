// A recorded battle played back from its file reaches the same state on
// every tick and reads every word, also after a restart of the recording.
#include <gtest/gtest.h>

#include "core/game_system.h"
#include "platform/file_system.h"
#include "platform/input_device.h"
#include "tests/support/battle_harness.h"

namespace {

using battle_harness::BattleHarness;
using battle_harness::BattleSetup;
using battle_harness::ReplaySetup;

// Both sides walk, jump, punch, kick (a recorded random voice), throw and
// shoot, on a fixed pattern of frames.
uint8_t Pattern(int side, uint64_t frame) {
  static const uint8_t kSteps[2][10] = {
      {button::Right, button::Right, button::A, 0, button::Up | button::Right, button::B,
       button::D, 0, button::C, button::Down | button::A},
      {button::Left, button::B, 0, button::D, button::Left, button::A, button::Up, button::B,
       button::C, 0},
  };
  return kSteps[side][(frame / 7 + side) % 10];
}

struct Recording {
  std::vector<uint64_t> hashes;
  std::vector<uint16_t> words;
  std::vector<uint16_t> sounds;
  int restarts = 0;
};

// F6 held on frame `restartFrame` (none when negative), with player 1's A
// held from a few frames before it until a few after.
Recording Record(const std::string& folder, uint64_t frames, int restartFrame) {
  BattleSetup setup;
  setup.replay = ReplaySetup::Record;
  BattleHarness h(setup, folder);
  EXPECT_TRUE(h.Ok()) << h.Error();
  const auto script = [&](BattleHarness& hh, uint64_t frame) {
    const int64_t f = static_cast<int64_t>(frame);
    const bool aroundRestart = restartFrame >= 0 && f >= restartFrame - 3 && f <= restartFrame + 3;
    hh.HoldButtons(0, aroundRestart ? button::A : Pattern(0, frame));
    hh.HoldButtons(1, Pattern(1, frame));
    hh.HoldKey(kKeyF6, f == restartFrame);
    hh.HoldKey(kKeyF5, frame == 150);  // a practice word that is not 0
    hh.HoldKey(kKeyEsc, frame + 1 == frames);
  };
  h.Run(frames + 5, script);
  EXPECT_EQ(h.CurrentScene(), SceneId::CharacterSelect);
  return {h.TickHashes(), h.ReplayWords(), h.Sounds(), h.Restarts()};
}

struct Playback {
  std::vector<uint64_t> hashes;
  std::vector<uint16_t> sounds;
  battle_harness::ReplayEndWatch end;
  SceneId scene = SceneId::Battle;
};

Playback Play(const std::string& folder) {
  BattleSetup setup;
  setup.replay = ReplaySetup::Play;
  BattleHarness h(setup, folder);
  EXPECT_TRUE(h.Ok()) << h.Error();
  Playback p;
  h.OnEveryTick([&p](BattleHarness& hh, uint32_t) { p.end.OnTick(hh.Game()); });
  h.Run(5000);
  p.hashes = h.TickHashes();
  p.sounds = h.Sounds();
  p.scene = h.CurrentScene();
  return p;
}

TEST(BattleReplay, PlaybackMatchesTheRecordingOnEveryTick) {
  ScopedTempDir dir;
  std::string error;
  ASSERT_TRUE(BattleHarness::WriteData(dir.Path().string(), &error)) << error;
  const Recording rec = Record(dir.Path().string(), 450, -1);
  ASSERT_GT(rec.hashes.size(), 1000u);
  ASSERT_GT(rec.sounds.size(), 3u) << "the script should make the fighters attack";

  // Header, then the first frame: its practice word and three ticks of
  // player 1's and player 2's input words (no random draws during the call).
  ASSERT_GT(rec.words.size(), 13u);
  const std::vector<uint16_t> head(rec.words.begin(), rec.words.begin() + 13);
  const uint16_t p1 = Pattern(0, 0), p2 = Pattern(1, 0);
  EXPECT_EQ(head, (std::vector<uint16_t>{0, 1, 104, 0, 0, 1, 0, p1, p2, p1, p2, p1, p2}));

  const Playback play = Play(dir.Path().string());
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
  // The same sounds; the ticks past the end may add some.
  ASSERT_GE(play.sounds.size(), rec.sounds.size());
  EXPECT_EQ(std::vector<uint16_t>(play.sounds.begin(), play.sounds.begin() + rec.sounds.size()),
            rec.sounds);
  // Every recorded tick ran on the file's words and read them all; the end
  // shows only on the next read.
  EXPECT_EQ(play.end.ticksBeforeEnd, rec.hashes.size());
  EXPECT_EQ(play.end.bytesLeftBeforeEnd, 0u) << "words left unread";
  EXPECT_EQ(play.scene, SceneId::CharacterSelect);
}

TEST(BattleReplay, RestartWithAButtonHeldPlaysBackIdentically) {
  ScopedTempDir dir;
  std::string error;
  ASSERT_TRUE(BattleHarness::WriteData(dir.Path().string(), &error)) << error;
  // Restart in the middle of the fight, with player 1 holding A across it.
  const Recording rec = Record(dir.Path().string(), 420, 250);
  EXPECT_EQ(rec.restarts, 1);
  ASSERT_GT(rec.hashes.size(), 300u);
  const Playback play = Play(dir.Path().string());
  battle_harness::ExpectPlaybackOf(rec.hashes, play.hashes);
  EXPECT_EQ(play.end.ticksBeforeEnd, rec.hashes.size());
  EXPECT_EQ(play.end.bytesLeftBeforeEnd, 0u);
}

TEST(BattleReplay, VersionZeroFilePlaysWithPracticeValue1000) {
  ScopedTempDir dir;
  std::string error;
  ASSERT_TRUE(BattleHarness::WriteData(dir.Path().string(), &error)) << error;
  // Header without a version word, then one frame of three ticks.
  const uint8_t file[] = {0, 0, 1, 0, 3, 0, 0, 0, 1, 0, 1, 0, 2, 0, 1, 0, 2, 0, 1, 0, 2, 0};
  ASSERT_TRUE(MakeDirectories("replay"));
  ASSERT_TRUE(WriteFileAtomic("replay/data1-1.rep", file, sizeof file));
  BattleSetup setup;
  setup.replay = ReplaySetup::Play;
  BattleHarness h(setup, dir.Path().string());
  ASSERT_TRUE(h.Ok()) << h.Error();
  h.Run(1);
  EXPECT_EQ(h.Game().replayVersion, 0);
  EXPECT_EQ(h.Scene().practiceValue, 1000);
  EXPECT_EQ(h.Fighter(0)->practiceValue, 1000);
  EXPECT_EQ(h.TotalTicks(), 3u);
  EXPECT_EQ(h.Fighter(0)->inputX, 1) << "player 1 holds right in the file";
  // The end shows when the next frame's first read finds no word: that frame
  // and the next still run their ticks, on zero words; the battle leaves on
  // the frame after.
  EXPECT_EQ(h.Run(2), 2u);
  EXPECT_EQ(h.TotalTicks(), 9u);
  EXPECT_EQ(h.CurrentScene(), SceneId::Battle);
  EXPECT_EQ(h.Fighter(0)->inputX, 0) << "the ticks past the end read zero words";
  h.Run(1);
  EXPECT_EQ(h.TotalTicks(), 9u);
  EXPECT_EQ(h.CurrentScene(), SceneId::CharacterSelect);
}

}  // namespace
