// The result scene seen from outside: the real loading scene builds the
// match, the result scene runs on the virtual clock with scripted buttons,
// and the test looks at the next scene, the fighter slots, the run state,
// the record files and key.ini.
#include "scenes/result_scene.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/character_base.h"
#include "platform/crandom.h"
#include "platform/file_system.h"
#include "platform/settings.h"
#include "scenes/fighter_factory.h"
#include "scenes/loading_scene.h"
#include "tests/scenes/menu_fixture.h"
#include "tests/support/golden.h"

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kPelm = static_cast<uint8_t>(CharacterId::Pelm);
constexpr uint8_t kTorvesk = static_cast<uint8_t>(CharacterId::Torvesk);

std::string Dir(const CharacterBase& f) {
  return std::string(f.dataName, strnlen(f.dataName, sizeof f.dataName));
}

CharacterRecord RecordOf(const std::string& dir) {
  CharacterRecord r;
  r.Load(dir.c_str());
  return r;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    int c;
    while ((c = std::fgetc(f)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
  }
  return bytes;
}

class ResultTest : public MenuFixture {
 protected:
  // A match as the title, the select and the real loading scene leave it;
  // the story and score-attack opponent is the loading scene's choice. The
  // battle is skipped: the next frame enters the result scene.
  void Prepare(GameMode mode, int human, uint8_t humanId, uint8_t otherId, int8_t match,
               bool skipBattle = true) {
    Program& p = Start(SceneId::Loading);
    GameSystem& g = Game();
    const bool onePlayer = mode == GameMode::Story || mode == GameMode::ScoreAttack;
    g.gameMode = static_cast<int8_t>(mode);
    g.humanSide = static_cast<int8_t>(human);
    g.cpuSide[human] = 0;
    g.cpuSide[1 - human] = onePlayer ? 1 : 0;
    g.matchNumber = match;
    g.beatenMask = 0;
    g.continueChosen = 0;
    Scene& loading = SceneAt<Scene>(SceneId::Loading);
    if (mode != GameMode::Demo) {
      CreateFighterForId(loading, &p.fighterSlots[human], &p.fighterSlots[1 - human],
                         static_cast<int8_t>(human), humanId, kLastSelectId);
    }
    if (!onePlayer && mode != GameMode::Demo) {
      CreateFighterForId(loading, &p.fighterSlots[1 - human], &p.fighterSlots[human],
                         static_cast<int8_t>(1 - human), otherId, kLastSelectId);
    }
    Run(1);
    ASSERT_EQ(Current(), SceneId::Battle);
    ASSERT_NE(p.fighterSlots[0], nullptr);
    ASSERT_NE(p.fighterSlots[1], nullptr);
    if (skipBattle) p.currentScene = static_cast<uint8_t>(SceneId::Result);
  }

  CharacterBase* Slot(int side) { return program_->fighterSlots[side]; }
  ResultScene& Result() { return SceneAt<ResultScene>(SceneId::Result); }

  // Runs until another scene is next; false when the result never leaves.
  bool RunUntilLeft(int limit = 400) {
    for (int i = 0; i < limit && Current() == SceneId::Result; ++i) Run(1);
    return Current() != SceneId::Result;
  }
};

enum class Script { Button, ButtonTwice, Continue, GiveUp, Esc, Wait };

struct LeaveCase {
  const char* name;
  GameMode mode;
  int human;
  bool humanWins;
  int8_t match;
  Script script;
  SceneId next;
  bool humanKept;
  bool cpuKept;
  int8_t matchAfter;
  bool cpuBeaten;
};

TEST_F(ResultTest, LeaveTableDecidesNextSceneFightersAndRun) {
  const LeaveCase cases[] = {
      {"story lost, continue", GameMode::Story, 0, false, 3, Script::Continue, SceneId::Loading,
       true, true, 3, false},
      {"story lost, give up", GameMode::Story, 0, false, 3, Script::GiveUp,
       SceneId::CharacterSelect, false, false, 3, false},
      {"story lost, Esc", GameMode::Story, 1, false, 2, Script::Esc, SceneId::CharacterSelect,
       false, false, 2, false},
      {"story won, match 3", GameMode::Story, 0, true, 3, Script::Button, SceneId::Loading, true,
       false, 4, true},
      {"story won, match 3, side 2", GameMode::Story, 1, true, 3, Script::Button,
       SceneId::Loading, true, false, 4, true},
      {"story won, match 3, Esc", GameMode::Story, 0, true, 3, Script::Esc, SceneId::Loading,
       true, false, 4, true},
      {"story won, match 8", GameMode::Story, 0, true, 8, Script::Button, SceneId::StaffRoll,
       false, false, 8, false},
      {"score attack won, match 5", GameMode::ScoreAttack, 0, true, 5, Script::ButtonTwice,
       SceneId::Loading, true, false, 6, true},
      {"score attack won, match 8", GameMode::ScoreAttack, 1, true, 8, Script::ButtonTwice,
       SceneId::CharacterSelect, false, false, 8, false},
      {"score attack lost", GameMode::ScoreAttack, 0, false, 2, Script::ButtonTwice,
       SceneId::CharacterSelect, false, false, 2, false},
      {"versus", GameMode::Versus, 0, true, 1, Script::Button, SceneId::CharacterSelect, false,
       false, 1, false},
      {"replay", GameMode::Replay, 0, false, 1, Script::Button, SceneId::CharacterSelect, false,
       false, 1, false},
      {"demo", GameMode::Demo, 0, true, 0, Script::Wait, SceneId::Title, false, false, 0, false},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Prepare(c.mode, c.human, kPelm, kTorvesk, c.match);
    GameSystem& g = Game();
    const int cpu = 1 - c.human;
    CharacterBase* human = Slot(c.human);
    CharacterBase* other = Slot(cpu);
    const uint8_t otherId = other->characterId;
    g.winnerSide = static_cast<int8_t>(c.humanWins ? c.human : cpu);
    human->score = 123456;
    human->scoreChain = 7;
    other->roundsWon = 0;
    const int32_t seenBefore = g.stagesSeenMask;

    Run(1);  // entry
    ASSERT_EQ(Current(), SceneId::Result);
    const int h = c.human;
    switch (c.script) {
      case Script::Button:
        Run(70);
        Tap(h, button::A);
        break;
      case Script::ButtonTwice:
        Tap(h, button::B);
        EXPECT_EQ(Result().phase, ResultPhase::ScoreTally);
        Tap(h, button::B);
        break;
      case Script::Continue:
      case Script::GiveUp:
        Tap(h, button::C);
        EXPECT_EQ(Result().phase, ResultPhase::ContinuePrompt);
        if (c.script == Script::GiveUp) Tap(h, button::Left);
        Tap(h, button::A);
        break;
      case Script::Esc:
        program_->input.ScriptKey(key::Escape, true);
        Run(1);
        program_->input.ScriptKey(key::Escape, false);
        break;
      case Script::Wait:
        break;
    }
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(Current(), c.next);
    EXPECT_EQ(Slot(h), c.humanKept ? human : nullptr);
    EXPECT_EQ(Slot(cpu), c.cpuKept ? other : nullptr);
    EXPECT_EQ(g.matchNumber, c.matchAfter);
    EXPECT_EQ((g.beatenMask >> otherId) & 1, c.cpuBeaten ? 1 : 0);
    EXPECT_EQ(g.continueChosen, c.script == Script::Continue ? 1 : 0);
    EXPECT_EQ(g.stagesSeenMask, seenBefore | (1 << g.stage));
    EXPECT_EQ(g.stageAnimation, nullptr);
    if (c.humanKept) {
      // The run's score rides on the human's fighter; the bonuses only raise the chain.
      EXPECT_EQ(human->score, 123456u);
      const int32_t chain = c.mode == GameMode::ScoreAttack
                                ? 7 + Result().bonuses[0] + Result().bonuses[1] +
                                      Result().bonuses[2] + Result().bonuses[3]
                                : 7;
      EXPECT_EQ(human->scoreChain, chain);
    }
    if (c.mode == GameMode::ScoreAttack && c.humanWins) {
      EXPECT_EQ(Result().bonuses[3], c.match * 50);
    }
    if (c.mode == GameMode::Demo) {
      // Entry is frame 1; the win picture arrives at frame 135.
      EXPECT_EQ(program_->FramesRun(), 1u + 136u);
    }
    if (testing::Test::HasFailure()) return;
  }
}

// A continue keeps both fighters and the loading scene sets up the very
// same match; the cursor moves once per press of left or right.
TEST_F(ResultTest, ContinueReplaysTheSameMatch) {
  Prepare(GameMode::Story, 1, kPelm, 0, 4);
  GameSystem& g = Game();
  CharacterBase* human = Slot(1);
  CharacterBase* cpu = Slot(0);
  const uint8_t cpuId = cpu->characterId;
  const int8_t stage = g.stage;
  g.winnerSide = 0;
  Run(30);  // inside the drop-in
  EXPECT_EQ(Result().phase, ResultPhase::DropIn);
  Tap(1, button::D);
  ResultScene& r = Result();
  EXPECT_EQ(r.phase, ResultPhase::ContinuePrompt);
  EXPECT_EQ(r.dropFrames, ResultScene::kDropFrames);
  EXPECT_EQ(r.winPictureY, 0);
  // The prompt and its answers lie on the winner's portrait.
  EXPECT_TRUE(LastFrameMatchesGolden("result_continue_prompt", program_->graphics));
  // Player 1 is the computer here: its buttons do nothing in the prompt.
  Tap(0, button::A | button::Right);
  EXPECT_EQ(Current(), SceneId::Result);
  EXPECT_EQ(r.continueCursor, 0);
  Hold(1, button::Right);
  Run(5);
  EXPECT_EQ(r.continueCursor, 1);
  Hold(1, 0);
  Run(1);
  Tap(1, button::Left);
  EXPECT_EQ(r.continueCursor, 0);
  Tap(1, button::A);
  ASSERT_TRUE(RunUntilLeft());
  ASSERT_EQ(Current(), SceneId::Loading);

  Run(1);  // the loading scene
  EXPECT_EQ(Current(), SceneId::Battle);
  EXPECT_EQ(Slot(1), human);
  EXPECT_EQ(Slot(0), cpu);
  EXPECT_EQ(cpu->characterId, cpuId);
  EXPECT_EQ(g.stage, stage);
  EXPECT_EQ(g.matchNumber, 4);
  EXPECT_EQ(g.beatenMask, 0);
}

TEST_F(ResultTest, StoryClearSetsByte37OnlyInAnExistingKeyIni) {
  for (bool present : {true, false}) {
    SCOPED_TRACE(present ? "key.ini present" : "key.ini missing");
    if (!present) {
      ASSERT_EQ(std::remove("key.ini"), 0);
    }
    const std::vector<uint8_t> before = ReadBytes("key.ini");
    Prepare(GameMode::Story, 0, kPelm, 0, 8);
    Game().progressFlags = 0x04;
    Game().winnerSide = 0;
    Run(1);
    Tap(0, button::A);
    ASSERT_TRUE(RunUntilLeft());
    EXPECT_EQ(Current(), SceneId::StaffRoll);
    EXPECT_EQ(Game().progressFlags, 0x05);
    const std::vector<uint8_t> after = ReadBytes("key.ini");
    if (present) {
      ASSERT_EQ(after.size(), before.size());
      std::vector<uint8_t> expected = before;
      expected[37] = 0x05;
      EXPECT_EQ(after, expected);
    } else {
      EXPECT_FALSE(std::filesystem::exists("key.ini"));
    }
  }
}

TEST_F(ResultTest, VersusCountsWinAndLossEvenForTheSameCharacter) {
  for (uint8_t otherId : {kTorvesk, kPelm}) {
    SCOPED_TRACE(otherId);
    Prepare(GameMode::Versus, 0, kPelm, otherId, 1);
    const std::string winnerDir = Dir(*Slot(1));
    const std::string loserDir = Dir(*Slot(0));
    const CharacterRecord winnerBefore = RecordOf(winnerDir);
    const CharacterRecord loserBefore = RecordOf(loserDir);
    Game().winnerSide = 1;
    Run(1);
    const CharacterRecord winnerAfter = RecordOf(winnerDir);
    const CharacterRecord loserAfter = RecordOf(loserDir);
    if (winnerDir == loserDir) {
      EXPECT_EQ(winnerAfter.versusWins, winnerBefore.versusWins + 1);
      EXPECT_EQ(winnerAfter.versusLosses, winnerBefore.versusLosses + 1);
    } else {
      EXPECT_EQ(winnerAfter.versusWins, winnerBefore.versusWins + 1);
      EXPECT_EQ(winnerAfter.versusLosses, winnerBefore.versusLosses);
      EXPECT_EQ(loserAfter.versusWins, loserBefore.versusWins);
      EXPECT_EQ(loserAfter.versusLosses, loserBefore.versusLosses + 1);
    }
    // A button during the drop-in leaves on the next frame, before any theme.
    Tap(0, button::A);
    EXPECT_EQ(Current(), SceneId::CharacterSelect);
    EXPECT_EQ(Game().bgmChannel, NoChannel);
  }
}

// Wins and losses at the largest int32 stay there instead of wrapping.
TEST_F(ResultTest, VersusCountsStopAtTheirLargestValue) {
  Prepare(GameMode::Versus, 0, kPelm, kPelm, 1);
  const std::string dir = Dir(*Slot(0));
  CharacterRecord full;
  full.versusWins = INT32_MAX;
  full.versusLosses = INT32_MAX - 1;
  full.Save(dir.c_str());
  Game().winnerSide = 1;
  Run(1);
  const CharacterRecord after = RecordOf(dir);
  EXPECT_EQ(after.versusWins, INT32_MAX);
  EXPECT_EQ(after.versusLosses, INT32_MAX);
}

// A record that stands there but cannot be read is left as it is by each
// of the result's counts (versus wins and losses, the best score, the best
// combo), and named once, though a mirror match reads it twice.
TEST_F(ResultTest, RecordThatCannotBeReadIsNotSavedOver) {
  struct Case {
    const char* name;
    GameMode mode;
    uint8_t otherId;
  };
  const Case cases[] = {{"versus", GameMode::Versus, kPelm},
                        {"score attack", GameMode::ScoreAttack, 0},
                        {"best combo", GameMode::Story, 0}};
  struct StandIn {
    const char* name;
    void (*make)(const std::string& path);
    fs::file_type type;
  };
  const StandIn standIns[] = {
      {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); },
       fs::file_type::fifo},
      {"looping link", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); },
       fs::file_type::symlink},
  };
  for (const Case& c : cases) {
    for (const StandIn& standIn : standIns) {
      SCOPED_TRACE(std::string(c.name) + ", " + standIn.name);
      Prepare(c.mode, 0, kPelm, c.otherId, 1);
      Game().damageLevel = 2;
      CharacterBase& h = *Slot(0);
      h.score = 900;
      h.maxCombo = 9;
      h.maxComboDamage = 800;
      const std::string record = "system/pelm/pelm.rec";
      fs::remove(record);
      standIn.make(record);
      Game().winnerSide = 0;
      testing::internal::CaptureStderr();
      Run(1);
      const std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(fs::symlink_status(record).type(), standIn.type);
      EXPECT_EQ(said,
                "system/pelm/pelm.rec: warning: cannot be read; the record is left as it is and "
                "counts nothing\n");
      fs::remove(record);
    }
  }
}

// The best score compares the high word first, then the low word, unsigned.
TEST_F(ResultTest, ScoreAttackKeepsTheBestScore) {
  struct Case {
    uint32_t bestLow, bestHigh, score, scoreHigh;
    uint32_t expectLow, expectHigh;
  };
  const Case cases[] = {
      {500, 0, 400, 0, 500, 0},
      {500, 0, 900, 0, 900, 0},
      {500, 2, 900, 1, 500, 2},
      {900, 0, 100, 1, 100, 1},
      {0x80000000u, 0, 0x90000000u, 0, 0x90000000u, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    Prepare(GameMode::ScoreAttack, 0, kPelm, 0, 2);
    CharacterBase& h = *Slot(0);
    CharacterRecord stored = RecordOf(Dir(h));
    stored.bestScoreLow = static_cast<int32_t>(c.bestLow);
    stored.bestScoreHigh = static_cast<int32_t>(c.bestHigh);
    stored.Save(Dir(h).c_str());
    h.score = c.score;
    h.scoreHigh = c.scoreHigh;
    Game().winnerSide = 1;
    Run(1);
    const CharacterRecord after = RecordOf(Dir(h));
    EXPECT_EQ(static_cast<uint32_t>(after.bestScoreLow), c.expectLow);
    EXPECT_EQ(static_cast<uint32_t>(after.bestScoreHigh), c.expectHigh);
  }
}

// Only at damage level 2 and only for a human side; the attract demo's
// computer fighters count for nobody.
TEST_F(ResultTest, BestComboCountsHumanSidesAtDamageLevel2) {
  struct Case {
    GameMode mode;
    int8_t damageLevel;
    bool humanCounted;
  };
  for (const Case& c : {Case{GameMode::Story, 2, true}, Case{GameMode::Story, 1, false},
                        Case{GameMode::Demo, 2, false}}) {
    SCOPED_TRACE(static_cast<int>(c.mode) * 10 + c.damageLevel);
    Prepare(c.mode, 0, kTorvesk, 0, 1);
    Game().damageLevel = c.damageLevel;
    CharacterBase& a = *Slot(0);
    CharacterBase& b = *Slot(1);
    CharacterRecord stored;
    stored.bestMaxCombo = 5;
    stored.bestMaxComboDamage = 1000;
    stored.Save(Dir(a).c_str());
    if (Dir(b) != Dir(a)) stored.Save(Dir(b).c_str());
    a.maxCombo = 9;
    a.maxComboDamage = 800;  // lower than the stored best
    b.maxCombo = 12;
    b.maxComboDamage = 3000;
    Game().winnerSide = 0;
    Run(1);
    const CharacterRecord ra = RecordOf(Dir(a));
    EXPECT_EQ(ra.bestMaxCombo, c.humanCounted ? 9 : 5);
    EXPECT_EQ(ra.bestMaxComboDamage, 1000);
    if (Dir(b) != Dir(a)) {
      const CharacterRecord rb = RecordOf(Dir(b));
      EXPECT_EQ(rb.bestMaxCombo, 5);
      EXPECT_EQ(rb.bestMaxComboDamage, 1000);
    }
  }
}

// The tally shows the score's low part as eight digits behind the high part.
TEST_F(ResultTest, ScoreTallyPadsTheLowPartToEightDigits) {
  Prepare(GameMode::ScoreAttack, 0, kPelm, 0, 3);
  CharacterBase& h = *Slot(0);
  h.score = 100;
  h.scoreHigh = 3;
  h.roundLifeTotal = 15000;  // life bonus 150
  Game().winnerSide = 0;
  Run(1);
  Tap(0, button::A);
  ASSERT_EQ(Result().phase, ResultPhase::ScoreTally);
  EXPECT_EQ(Result().bonuses[0], 150);

  SurfacePtr sheet;
  Game().LoadPicture(&sheet, "system\\result.dat", 0, 175);
  ASSERT_TRUE(sheet);
  const uint8_t key = Game().systemKeyColour;
  // The digit whose glyph shows in the cell with right edge x; neighbours
  // overlap by two columns, so only the middle columns are compared.
  auto digitAt = [&](int x, int y) {
    for (int d = 0; d < 10; ++d) {
      bool same = true, any = false;
      for (int row = 0; row < 19 && same; ++row) {
        for (int col = 2; col < 14 && same; ++col) {
          const uint8_t glyph = sheet->Row(455 + row)[16 * d + col];
          if (glyph == key) continue;
          any = true;
          same = Pixel(x - 16 + col, y + row) == glyph;
        }
      }
      if (same && any) return d;
    }
    return -1;
  };
  std::string shown;
  for (int x = 198; x <= 310; x += 14) shown += static_cast<char>('0' + digitAt(x, 215));
  EXPECT_EQ(shown, "300000100");
  EXPECT_EQ(digitAt(310, 58), 0);
  EXPECT_EQ(digitAt(296, 58), 5);
  EXPECT_EQ(digitAt(282, 58), 1);
}

// A result sheet, banner, portrait or win picture cut short, and a stage
// picture smaller than the band, are drawn clipped (the sanitizer build
// catches any read past a picture); the band shows black where the stage
// picture has no pixels.
TEST_F(ResultTest, ShortAndDamagedPicturesAreDrawnClipped) {
  sample_data::Picture tiny(20, 20, 3);
  const sample_data::Bytes small = sample_data::RawPictureFile({{10, 20, 30}}, tiny);
  ASSERT_TRUE(WriteFileAtomic("system/result.dat", small.data(), small.size()));
  auto truncate = [](const std::string& path, size_t keep) {
    std::vector<uint8_t> bytes;
    if (!ReadWholeFile(path, bytes)) return;
    bytes.resize(std::min(bytes.size(), keep));
    ASSERT_TRUE(WriteFileAtomic(path, bytes.data(), bytes.size()));
  };
  truncate("system/winner.dat", 900);
  Prepare(GameMode::Story, 0, kPelm, 0, 2);
  const std::string winner = Dir(*Slot(1));
  truncate("system/" + winner + "/" + winner + ".dat", 2000);
  for (int q = 0; q < 30; ++q) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d.dat", q);
    truncate("system/" + winner + "/" + name, 40);
  }
  GameSystem& g = Game();
  g.pictures[kStagePicture] = Surface::Create(8, 8);
  g.winnerSide = 1;

  Run(1);
  EXPECT_EQ(Pixel(5, 5), 0);
  EXPECT_EQ(Pixel(5, 200), 176);
  Run(150);  // the whole animation
  Tap(0, button::A);
  EXPECT_EQ(Result().phase, ResultPhase::ContinuePrompt);
  Tap(0, button::A);
  ASSERT_TRUE(RunUntilLeft());
  EXPECT_EQ(Current(), SceneId::Loading);
}

// A whole story run through the real battle, result and loading scenes: the
// round logic decides each match, the human's fighter lives through all
// eight, the boss comes last and the clear leads through the staff roll to
// the title with no fighter left.
TEST_F(ResultTest, StoryRunOfEightMatchesEndsAtTheStaffRoll) {
  Prepare(GameMode::Story, 0, kPelm, 0, 1, /*skipBattle=*/false);
  GameSystem& g = Game();
  CharacterBase* const human = Slot(0);
  human->score = 1000;
  for (int match = 1; match <= 8; ++match) {
    SCOPED_TRACE(match);
    ASSERT_EQ(Current(), SceneId::Battle);
    ASSERT_EQ(Slot(0), human);
    ASSERT_EQ(g.matchNumber, match);
    CharacterBase* cpu = Slot(1);
    ASSERT_NE(cpu, nullptr);
    if (match == 8) {
      EXPECT_EQ(cpu->characterId, static_cast<uint8_t>(CharacterId::Woldane));
    }
    EXPECT_EQ((g.beatenMask >> cpu->characterId) & 1, 0);
    Run(5);
    // The human takes the second round.
    human->roundsWon = 1;
    cpu->life = 0;
    cpu->koDelayTimer = 0;
    for (int i = 0; i < 400 && Current() == SceneId::Battle; ++i) Run(1);
    ASSERT_EQ(Current(), SceneId::Result);
    EXPECT_EQ(g.winnerSide, 0);
    Run(1);
    Tap(0, button::A);
    ASSERT_TRUE(RunUntilLeft());
    if (match < 8) {
      ASSERT_EQ(Current(), SceneId::Loading);
      EXPECT_EQ(Slot(1), nullptr);
      EXPECT_EQ(human->score, 1000u);
      Run(1);
    }
  }
  EXPECT_EQ(Current(), SceneId::StaffRoll);
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(__builtin_popcount(static_cast<uint32_t>(g.beatenMask)), 7);
  EXPECT_EQ(g.progressFlags & 1, 1);
  EXPECT_EQ(ReadSettingByte(37) & 1, 1);
  Run(2);
  Tap(0, button::A);
  Run(2);
  EXPECT_EQ(Current(), SceneId::Title);
}

// About half the visits show the loser's own picture; with the loser listed
// at entries 1 and 4 the later entry wins (picture 14), never picture 11.
TEST_F(ResultTest, OpponentPictureTakesTheLastMatchingEntry) {
  Prepare(GameMode::Versus, 0, kPelm, kTorvesk, 1);
  CharacterBase& winner = *Slot(0);
  Game().winnerSide = 0;
  winner.winQuoteOpponents[1] = kTorvesk;
  winner.winQuoteOpponents[4] = kTorvesk;
  Run(1);
  int general = 0, own = 0;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SeedCRand(seed);
    Result().Enter();
    const int q = Result().winPictureNumber;
    if (q == 14) {
      ++own;
    } else {
      EXPECT_LT(q, winner.winQuoteCount);
      ++general;
    }
    EXPECT_NE(Result().winPicture, nullptr) << q;
  }
  EXPECT_GT(general, 0);
  EXPECT_GT(own, 0);
}

}  // namespace
