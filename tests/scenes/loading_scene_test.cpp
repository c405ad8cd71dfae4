// The loading scene seen from outside: a headless program on the sample data
// runs the scene's one blocking Update and the battle it hands over to.
#include "tests/scenes/loading_fixture.h"

namespace {

using loading_fixture::Dir;
using loading_fixture::kPlaying;
using loading_fixture::kRecording;
using LoadingSceneTest = loading_fixture::LoadingFixture;

TEST_F(LoadingSceneTest, RefusesDamagedReplayHeadersBeforeCreatingAnything) {
  struct Case {
    const char* what;
    std::vector<uint16_t> words;
  } cases[] = {
      {"id 99", {99, 1, 104, 3, 0, 1, 0}},         {"id -1", {0, 0xFFFF, 104, 3, 0, 1, 0}},
      {"stage 200", {1, 1, 104, 200, 0, 1, 0}},    {"stage 16", {1, 1, 104, 16, 0, 1, 0}},
      {"version-0 stage 99", {1, 1, 99, 0, 1, 0}}, {"palette 9", {1, 1, 104, 3, 0, 9, 0}},
      {"cut inside the header", {1, 1, 104, 3}},   {"empty", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearMessageLog();
    PlayReplay(c.words);
    EXPECT_EQ(Loading().Update(), SceneId::CharacterSelect);
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].text, "リプレイファイルの読み込みに失敗しました。");
    EXPECT_EQ(MessageLog()[0].caption, "確認");
    EXPECT_EQ(Slot(0), nullptr);
    EXPECT_EQ(Slot(1), nullptr);
    EXPECT_EQ(G().replayMode, 0);
    EXPECT_FALSE(G().replay.IsOpen());
    EXPECT_EQ(Loading().picture, nullptr);
  }
}

TEST_F(LoadingSceneTest, PlaysReplayHeadersOfBothVersions) {
  struct Case {
    std::vector<uint16_t> words;
    const char* dirs[2];
    uint8_t ids[2];
    int8_t version;
    int8_t stage;
    uint8_t palettes[2];
  } cases[] = {
      // Ids only replay files name create the class of their twin id.
      {{13, 22, 104, 15, 5, 0, 1000}, {"pelm", "bastrel"}, {13, 22}, 104, 15, {5, 0}},
      // No version word: the third word is the stage. High bytes are ignored.
      {{24, 0x0100, 5, 2, 3, 0}, {"woldane", "korrin"}, {24, 0}, 0, 5, {2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dirs[0]);
    PlayReplay(c.words);
    ASSERT_EQ(Loading().Update(), SceneId::Battle);
    EXPECT_TRUE(MessageLog().empty());
    for (int side = 0; side < 2; ++side) {
      ASSERT_NE(Slot(side), nullptr);
      EXPECT_EQ(Dir(Slot(side)), c.dirs[side]);
      EXPECT_EQ(Slot(side)->characterId, c.ids[side]);
      EXPECT_EQ(Slot(side)->paletteNumber, c.palettes[side]);
      EXPECT_EQ(Slot(side)->playerIndex, side);
    }
    EXPECT_EQ(G().replayVersion, c.version);
    EXPECT_EQ(G().stage, c.stage);
    // The stream stays open for the battle, at the first battle word.
    EXPECT_TRUE(G().replay.IsOpen());
    EXPECT_EQ(G().replay.bytesLeft, 2u);
    G().replay.Close();
  }
}

TEST_F(LoadingSceneTest, RecordingWritesTheTwelveByteHeader) {
  Select(6, 11, 2, 3);
  G().gameMode = static_cast<int8_t>(GameMode::Replay);
  G().replayMode = kRecording;
  G().replayRow = 8;
  G().replayColumn = 0;
  G().stage = 7;
  MakeDirectories("replay");
  ASSERT_EQ(Loading().Update(), SceneId::Battle);
  ASSERT_TRUE(G().replay.IsOpen());
  G().replay.Close();
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(ReadWholeFile("replay/data9-1.rep", bytes));
  EXPECT_EQ(bytes, (std::vector<uint8_t>{6, 0, 11, 0, 104, 0, 7, 0, 2, 0, 3, 0}));
}

TEST_F(LoadingSceneTest, DemoAfterAnAbandonedRecordingWritesNoReplayWords) {
  // The replay menu chose recording, then the players went back to the title.
  G().replayMode = kRecording;
  G().gameMode = static_cast<int8_t>(GameMode::Demo);
  G().cpuSide[0] = 0;
  G().cpuSide[1] = 0;
  P().currentScene = static_cast<uint8_t>(SceneId::Loading);
  P().RunFrames(20);
  EXPECT_EQ(P().currentScene, static_cast<uint8_t>(SceneId::Battle));
  EXPECT_EQ(G().replayMode, 0);
  EXPECT_FALSE(G().replay.IsOpen());
  // Unwritable words would have shown the recording's failure message.
  EXPECT_TRUE(MessageLog().empty());
  // Both demo fighters are the computer's whatever cpuSide holds.
  ASSERT_NE(Slot(0), nullptr);
  ASSERT_NE(Slot(1), nullptr);
  EXPECT_EQ(Slot(0)->cpuControlled, 1);
  EXPECT_EQ(Slot(1)->cpuControlled, 1);
  EXPECT_LT(Slot(0)->characterId, 12);
  EXPECT_LT(Slot(1)->characterId, 12);
  EXPECT_EQ(Slot(0)->paletteNumber, 0);
  EXPECT_EQ(Slot(1)->paletteNumber, Slot(0)->characterId == Slot(1)->characterId ? 1 : 0);
  EXPECT_LT(G().stage, 12);
}

TEST_F(LoadingSceneTest, ChoosesTheComputerOpponentOfARun) {
  // Every opponent but `left` beaten (ids 0..11, 20, 21, 23).
  auto allBut = [](int left) {
    int32_t mask = 0xFFF | (1 << 20) | (1 << 21) | (1 << 23);
    return left >= 0 ? mask & ~(1 << left) : mask;
  };
  struct Case {
    const char* what;
    GameMode mode;
    int8_t match;
    int32_t beaten;
    int cpuSide;
    uint8_t human;
    uint8_t humanPalette;
    uint8_t opponent;
    int8_t stage;
    uint8_t opponentPalette;
    float level;
  } cases[] = {
      {"story, only huvet left", GameMode::Story, 3, allBut(20), 1, 1, 0, 20, 14, 0, 2.0f},
      {"mirror, human on palette 0", GameMode::Story, 2, allBut(1), 1, 1, 0, 1, 7, 1, 2.0f},
      {"mirror, human on palette 2", GameMode::ScoreAttack, 3, allBut(1), 0, 1, 2, 1, 7, 0, 2.0f},
      {"match 8 is woldane", GameMode::ScoreAttack, 8, allBut(23), 1, 4, 0, 24, 12, 0, 8 / 1.5f},
      // With nobody left the redraws could never end; the first pick stands.
      {"everybody beaten", GameMode::Story, 7, allBut(-1), 1, 3, 0, 255, -1, 0, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int human = 1 - c.cpuSide;
    G().gameMode = static_cast<int8_t>(c.mode);
    G().matchNumber = c.match;
    G().beatenMask = c.beaten;
    G().continueChosen = 0;
    G().cpuLevel = 2;
    G().cpuSide[c.cpuSide] = 1;
    G().cpuSide[human] = 0;
    G().stage = 0;
    CreateFighterForId(Loading(), &P().fighterSlots[human], &P().fighterSlots[c.cpuSide],
                       static_cast<int8_t>(human), c.human, kLastSelectId)
        ->paletteNumber = c.humanPalette;
    ASSERT_EQ(Loading().Update(), SceneId::Battle);
    CharacterBase* cpu = Slot(c.cpuSide);
    ASSERT_NE(cpu, nullptr);
    EXPECT_EQ(cpu->cpuControlled, 1);
    EXPECT_EQ(Slot(human)->cpuControlled, 0);
    if (c.opponent != 255) {
      EXPECT_EQ(cpu->characterId, c.opponent);
      EXPECT_EQ(G().stage, c.stage);
    }
    EXPECT_EQ(cpu->paletteNumber, c.opponentPalette);
    EXPECT_FLOAT_EQ(cpu->cpuLevel, c.level);
    EXPECT_FLOAT_EQ(Slot(human)->cpuLevel, c.level);
  }
}

TEST_F(LoadingSceneTest, StoryContinueKeepsFightersAndStage) {
  Select(2, 9);
  G().gameMode = static_cast<int8_t>(GameMode::Story);
  G().continueChosen = 1;
  G().cpuSide[1] = 1;
  G().stage = 10;
  CharacterBase* before[2] = {Slot(0), Slot(1)};
  ASSERT_EQ(Loading().Update(), SceneId::Battle);
  EXPECT_EQ(Slot(0), before[0]);
  EXPECT_EQ(Slot(1), before[1]);
  EXPECT_EQ(G().stage, 10);
  // Stage 10 has animated layers; its pictures were loaded again.
  EXPECT_NE(G().stageAnimation, nullptr);
  EXPECT_NE(G().pictures[kStagePicture], nullptr);
  EXPECT_NE(G().pictures[kDarkStagePicture], nullptr);
}

TEST_F(LoadingSceneTest, EveryCharacterIdFightsOnEveryStage) {
  // Through the real loading and battle scenes, both sides the computer's.
  for (int id = 0; id < kCharacterIdCount; ++id) {
    SCOPED_TRACE(id);
    G().gameMode = static_cast<int8_t>(GameMode::Versus);
    G().cpuSide[0] = G().cpuSide[1] = 1;
    G().stage = static_cast<int8_t>(id % kStageCount);
    Loading().CreateFighterById(&P().fighterSlots[0], &P().fighterSlots[1], 0,
                                static_cast<uint8_t>(id));
    Loading().CreateFighterById(&P().fighterSlots[1], &P().fighterSlots[0], 1,
                                static_cast<uint8_t>(kCharacterIdCount - 1 - id));
    P().currentScene = static_cast<uint8_t>(SceneId::Loading);
    P().RunFrames(40);
    ASSERT_EQ(P().currentScene, static_cast<uint8_t>(SceneId::Battle));
    EXPECT_EQ(Slot(0)->life, kFullLife);
    EXPECT_EQ(Slot(1)->life, kFullLife);
    // Leave the battle so the next one starts from the loading scene again.
    P().input.ScriptKey(0x01, true);
    P().RunFrames(2);
    P().input.ScriptKey(0x01, false);
    EXPECT_EQ(Slot(0), nullptr);
  }
  EXPECT_TRUE(MessageLog().empty());
}

}  // namespace
