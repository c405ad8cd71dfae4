/*
 * Builds a Program up to the first frame of a battle, then steps it one displayed frame at a time
 * and collects what the battle does. Run leads through the frame hook to the test's frame script,
 * while the battle scene calls back into OnTick and OnSound, which fill the lists that tests
 * compare. Set-up must succeed first: without it Run returns 0, and the accessors go straight
 * through program_. A recording and its playback are two harnesses that meet only in the replay
 * file of a shared folder.
 */
#include "tests/support/battle_harness.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/file_system.h"
#include "scenes/stage_animation.h"
#include "tests/support/sample_folder.h"
#include "tools/sample_data/sample_data.h"

namespace battle_harness {

namespace {

constexpr uint8_t kReplayPlaying = 1;
constexpr uint8_t kReplayRecording = 2;
// Must stay within 101..127: the playback branch of SetUp reads it back as an int8_t and knows a
// version word by its being above 100.
constexpr uint16_t kReplayVersion = 104;

uint16_t LastSpriteOf(const char* dir) {
  for (const sample_data::CharacterInfo& c : sample_data::Characters()) {
    if (std::string(c.dir) == dir) return static_cast<uint16_t>(c.lastSprite);
  }
  return 100;
}

std::string StagePath(int stage, const char* suffix) {
  char path[40];
  std::snprintf(path, sizeof path, "system\\bg\\bg%02d%s", stage, suffix);
  return path;
}

}  // namespace

bool BattleHarness::WriteData(const std::string& dir, std::string* error) {
  return test_data::WriteSampleData(dir, error);
}

BattleHarness::BattleHarness(const BattleSetup& setup, const std::string& folder) {
  functionKeyLatch = 0;  // program-wide: an earlier test may have left it set
  if (folder.empty()) {
    dir_ = std::make_unique<ScopedTempDir>(true);
    folder_ = dir_->Path().string();
    // ok_ stays false on an early return and program_ stays null.
    if (!WriteData(folder_, &error_)) return;
  } else {
    std::error_code ec;
    previous_ = std::filesystem::current_path(ec);
    std::filesystem::current_path(folder, ec);
    if (ec) {
      error_ = "cannot enter " + folder;
      return;
    }
    folder_ = folder;
  }
  ok_ = SetUp(setup, folder);
}

BattleHarness::~BattleHarness() {
  // The program ends while the folder its relative paths refer to is still current. previous_ is
  // empty when the harness made its own temporary folder.
  program_.reset();
  if (!previous_.empty()) {
    std::error_code ec;
    std::filesystem::current_path(previous_, ec);
  }
}

bool BattleHarness::SetUp(const BattleSetup& setup, const std::string&) {
  hashTicks_ = setup.hashTicks;
  drawOneIn_ = setup.drawOneIn;
  const bool playing = setup.replay == ReplaySetup::Play;
  ProgramOptions options =
      ReproducibleOptions(setup.seed != 0 ? setup.seed : playing ? kPlaySeed : kRecordSeed);
  options.frameHook = [this](Program& p) {
    // Two frames in a row keep their phase: one of them is drawn even when
    // only every second frame is.
    if (drawOneIn_ > 2 && frame_ % static_cast<uint64_t>(drawOneIn_) > 1) {
      // With drawOneIn 10, frames 0, 1, 10 and 11 keep their phase and frames 2 to 9 have it set
      // to 0.
      p.gameSystem->framePhase = 0;
    }
    if (script_) script_(*this, frame_);
  };
  program_ = std::make_unique<Program>(options);
  if (!program_->Start()) {
    error_ = "the program did not start";
    return false;
  }
  Program& p = *program_;
  GameSystem& g = *p.gameSystem;
  g.gameMode = static_cast<int8_t>(setup.mode);
  g.stage = setup.stage;
  g.drawEveryFrame = setup.drawEveryFrame ? 1 : 0;
  g.effectDetail = setup.effectDetail >= 0 ? setup.effectDetail : playing ? 0 : 1;
  replayRow_ = setup.replayRow;
  replayColumn_ = setup.replayColumn;

  for (int side = 0; side < 2; ++side) {
    // Each fighter gets the address of the other's slot, not the fighter in it, so side 0 can be
    // built while slot 1 is still to be filled.
    auto* f = new test_fighters::TestFighter(&p.fighterSlots[1 - side], &g, &p.graphics, &p.input,
                                             &p.sound, static_cast<int8_t>(side),
                                             setup.fighterDir[side], LastSpriteOf(setup.fighterDir[side]),
                                             setup.tables[side]);
    f->characterId = setup.characterId[side];
    f->paletteNumber = setup.paletteNumber[side];
    f->cpuControlled = setup.cpu[side] ? 1 : 0;
    f->cpuLevel = static_cast<float>(g.cpuLevel);
    p.fighterSlots[side] = f;
  }

  const std::string stage = StagePath(setup.stage, ".dat");
  g.LoadPicture(&g.pictures[kStagePicture], stage.c_str(), 0, 1);
  p.graphics.LoadPaletteFromDat(g.palette, stage.c_str(), 0, 1, 94);
  const std::string dark = StagePath(setup.stage, "b.dat");
  g.LoadPicture(&g.pictures[kDarkStagePicture], dark.c_str(), 0, 175);
  // Null for a stage without an animation, which leaves g.stageAnimation as it was. Otherwise the
  // old object is deleted and the game system holds the new one.
  if (StageAnimation* animation = CreateStageAnimation(setup.stage, &p.graphics)) {
    delete g.stageAnimation;
    g.stageAnimation = animation;
  }

  if (setup.replay != ReplaySetup::None) {
    // Replaces the mode set above, so setup.mode has no effect on a recording or a playback.
    g.gameMode = static_cast<int8_t>(GameMode::Replay);
    g.replayRow = setup.replayRow;
    g.replayColumn = setup.replayColumn;
    const std::string path = ReplayPath();
    if (setup.replay == ReplaySetup::Record) {
      MakeDirectories("replay");
      g.replayMode = kReplayRecording;
      g.replay.OpenWrite(path.c_str());
      // The default set-up gives 0, 1, 104, 0, 0, 1. The playback branch below must read the same
      // order.
      const int words[6] = {setup.characterId[0], setup.characterId[1], kReplayVersion,
                            static_cast<uint8_t>(setup.stage), setup.paletteNumber[0],
                            setup.paletteNumber[1]};
      for (int w : words) g.replay.WriteWord(w);
    } else {
      g.replayMode = kReplayPlaying;
      g.replay.OpenRead(path.c_str());
      // Ids and palettes come from the set-up; the header is read past.
      g.replay.ReadWord();
      g.replay.ReadWord();
      const auto third = static_cast<int8_t>(g.replay.ReadWord() & 0xFF);
      // A header without a version has the stage as its third word. 104 is above 100, so one more
      // word, the stage, is read past; a third word of 12 is itself the stage. Either way two
      // palette words remain, and the stream then stands at the first word after the header.
      if (third > 100) {
        g.replayVersion = third;
        g.replay.ReadWord();
      } else {
        g.replayVersion = 0;
      }
      g.replay.ReadWord();
      g.replay.ReadWord();
    }
  }

  p.fighterSlots[0]->PrepareForMatch();
  p.fighterSlots[1]->PrepareForMatch();
  g.ResetForBattle();
  // Reads g.palette, so it has to come after the stage colours are loaded.
  p.graphics.BuildBlendTables(g.palette);
  Scene().observer = this;
  p.currentScene = static_cast<uint8_t>(SceneId::Battle);
  return true;
}

uint64_t BattleHarness::Run(uint64_t frames, const FrameScript& script) {
  if (!ok_) return 0;
  script_ = script;
  uint64_t run = 0;
  // Frames run singly so that the scene can be checked between them. The frame that leaves the
  // battle still counts. frame_ is not reset, so a second Run goes on numbering where the first
  // stopped.
  while (run < frames && CurrentScene() == SceneId::Battle) {
    if (program_->RunFrames(1) != 1) break;
    ++run;
    ++frame_;
  }
  script_ = nullptr;
  return run;
}

// Sets all eight buttons, so the mask replaces what the player held before, and 0 lets go of
// everything.
void BattleHarness::HoldButtons(int player, uint8_t mask) {
  InputDevice& input = program_->input;
  for (int b = 0; b < 8; ++b) {
    const int16_t code = input.keyMap[player][b];
    // A code outside 0..255 is skipped, since the cast would turn -1 into key 255.
    if (code >= 0 && code < 256) input.ScriptKey(static_cast<uint8_t>(code), (mask >> b) & 1);
  }
}

void BattleHarness::HoldKey(uint8_t code, bool down) { program_->input.ScriptKey(code, down); }

void BattleHarness::ReleaseAll() { program_->input.ClearScript(); }

BattleScene& BattleHarness::Scene() {
  return *static_cast<BattleScene*>(program_->sceneTable[static_cast<int>(SceneId::Battle)]);
}

GameSystem& BattleHarness::Game() { return *program_->gameSystem; }

// The cast is unchecked and relies on SetUp having put a TestFighter into both slots.
test_fighters::TestFighter* BattleHarness::Fighter(int side) {
  return static_cast<test_fighters::TestFighter*>(program_->fighterSlots[side]);
}

void BattleHarness::OnTick(BattleScene& scene, uint32_t tick) {
  // Tick 1 marks the entry or a restart. restarts_ begins at -1, so the entry makes it 0. After
  // 100 ticks, a restart and 50 more there are 50 hashes, 150 total ticks and 1 restart; the
  // sounds are kept throughout.
  if (tick == 1) {
    tickHashes_.clear();
    ++restarts_;
  }
  ++totalTicks_;
  if (hashTicks_) {
    tickHashes_.push_back(
        HashBattleState(scene.fighters[0], scene.fighters[1], scene.gameSystem));
  }
  // Comes after the hash is stored, so the script finds this tick's hash at the end of the list.
  if (tickScript_) tickScript_(*this, tick);
}

void BattleHarness::OnSound(uint16_t channel) { sounds_.push_back(channel); }

std::string BattleHarness::ReplayPath() const {
  char path[40];
  std::snprintf(path, sizeof path, "replay\\data%d-%d.rep", replayRow_ + 1, replayColumn_ + 1);
  return path;
}

std::vector<uint16_t> BattleHarness::ReplayWords() const {
  std::vector<uint8_t> bytes;
  std::vector<uint16_t> words;
  if (!ReadWholeFile(ReplayPath(), bytes)) return words;
  // Low byte first: 0x68, 0x00 gives 104. An odd last byte is dropped, and an unreadable file
  // gives an empty list.
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    words.push_back(static_cast<uint16_t>(bytes[i] | (bytes[i + 1] << 8)));
  }
  return words;
}

bool BattleHarness::WriteFramePng(const std::string& path) const {
  return program_->graphics.WriteLastFramePng(path);
}

void ExpectPlaybackOf(const std::vector<uint64_t>& recorded, const std::vector<uint64_t>& played,
                      int ticksPerFrame) {
  // 300 recorded ticks at 3 per frame call for 306 played. A wrong length does not stop the
  // comparison below, which covers only the ticks both lists have.
  EXPECT_EQ(played.size(), recorded.size() + 2 * static_cast<size_t>(ticksPerFrame));
  for (size_t i = 0; i < recorded.size() && i < played.size(); ++i) {
    if (played[i] != recorded[i]) {
      ADD_FAILURE() << "first difference at tick " << i + 1;
      return;
    }
  }
}

void ReplayEndWatch::OnTick(const GameSystem& game) {
  // The tick whose read finds the end is not counted, and both values stay fixed from then on. The
  // test has to call this itself on every tick.
  if (game.replay.atEnd) return;
  ++ticksBeforeEnd;
  bytesLeftBeforeEnd = game.replay.bytesLeft;
}

}  // namespace battle_harness
