#pragma once
// Runs the real battle scene headless on the virtual clock between two test
// fighters, with scripted input per displayed frame.
//
// Set-up (the part of the loading scene a battle needs, nothing more): the
// sample data is written into a fresh temporary folder that becomes the
// working folder; a Program is started there headless with a fixed seed;
// two TestFighters are put into its fighter slots; the stage picture (704),
// the dark stage picture (705) and the stage colours 1..94 are loaded; for a
// the stage animation of stages 1, 10 and 12; for a replay the stream is
// opened and its header written or read; both fighters run PrepareForMatch;
// GameSystem::ResetForBattle; the blend tables are built; the scene table's
// current scene becomes the battle.
//
// Per tick the harness keeps the battle state hash (with the replay mode
// left out, so a recording and its playback compare equal), and every sound
// the battle starts.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "scenes/battle_scene.h"
#include "scenes/program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_fighters.h"

namespace battle_harness {

enum class ReplaySetup : uint8_t { None, Record, Play };

struct BattleSetup {
  GameMode mode = GameMode::Versus;
  int8_t stage = 0;
  const char* fighterDir[2] = {"pelm", "torvesk"};
  uint8_t characterId[2] = {0, 1};
  uint8_t paletteNumber[2] = {0, 1};
  bool cpu[2] = {false, false};
  test_fighters::MoveTable tables[2] = {test_fighters::DefaultMoveTable(),
                                        test_fighters::DefaultMoveTable()};
  ReplaySetup replay = ReplaySetup::None;
  // Slot data<row+1>-<column+1>.rep
  uint8_t replayRow = 0;
  uint8_t replayColumn = 0;
  // Every drawn frame, or every second one.
  bool drawEveryFrame = true;
  // Process seed and effect detail. By default a playback runs under another
  // seed and effect detail than its recording, so every replay test also
  // checks that nothing the replay must reproduce draws from the process
  // generator or depends on the effects.
  uint32_t seed = 0;         // 0: kRecordSeed, or kPlaySeed for a playback
  int8_t effectDetail = -1;  // -1: 1, or 0 for a playback
  // Keep every tick's state hash (TickHashes); a long test that never reads
  // them spares the time.
  bool hashTicks = true;
  // With drawEveryFrame false: draw only one displayed frame in this many
  // (0: every second, as the game draws). Long runs that look at no picture
  // spare most of the drawing and still draw now and then; the logic reads
  // nothing the drawing writes.
  int drawOneIn = 0;
};

constexpr uint32_t kRecordSeed = 1234;
constexpr uint32_t kPlaySeed = 987654321;

class BattleHarness;
// Called at the start of each displayed frame, before the scene's Update;
// `frame` counts from 0.
using FrameScript = std::function<void(BattleHarness& harness, uint64_t frame)>;

// Called after every logic tick (tick counts from 1 since the entry or the
// last restart); a test may look but should not change the battle.
using TickScript = std::function<void(BattleHarness& harness, uint32_t tick)>;

class BattleHarness : private BattleObserver {
 public:
  // `folder`: a folder that already holds the sample data (WriteData); the
  // harness works there, so a recording and its playback can share it. Empty:
  // a fresh temporary folder with a fresh copy of the data.
  explicit BattleHarness(const BattleSetup& setup = {}, const std::string& data = {});
  ~BattleHarness() override;
  BattleHarness(const BattleHarness&) = delete;
  BattleHarness& operator=(const BattleHarness&) = delete;

  // False when the set-up failed (message in Error()).
  bool Ok() const { return ok_; }
  const std::string& Error() const { return error_; }

  // Runs up to `frames` frames while the battle stays the current scene;
  // returns the number run.
  uint64_t Run(uint64_t frames, const FrameScript& script = {});
  // Makes room for `ticks` hashes and `sounds` sounds, so that a test can
  // watch the battle allocate nothing.
  void Reserve(size_t ticks, size_t sounds) {
    tickHashes_.reserve(ticks);
    sounds_.reserve(sounds);
  }
  // Replaces the tick callback (empty clears it).
  void OnEveryTick(TickScript script) { tickScript_ = std::move(script); }
  // The scene the program runs next (3 while the battle goes on).
  SceneId CurrentScene() const { return static_cast<SceneId>(program_->currentScene); }

  // Input of the coming frames: `mask` of button:: bits held by `player`.
  void HoldButtons(int player, uint8_t mask);
  void HoldKey(uint8_t code, bool down);
  void ReleaseAll();

  BattleScene& Scene();
  GameSystem& Game();
  Program& Prog() { return *program_; }
  test_fighters::TestFighter* Fighter(int side);

  // Hashes of every tick since the battle's entry or its last restart.
  const std::vector<uint64_t>& TickHashes() const { return tickHashes_; }
  uint64_t TotalTicks() const { return totalTicks_; }
  int Restarts() const { return restarts_; }
  // Sound channels in the order the battle started them.
  const std::vector<uint16_t>& Sounds() const { return sounds_; }

  // The words of a replay file of this folder (the whole file, header too).
  std::vector<uint16_t> ReplayWords() const;
  std::string ReplayPath() const;
  // The last presented frame as a PNG.
  bool WriteFramePng(const std::string& path) const;
  const std::string& Folder() const { return folder_; }

  // Writes the sample data set into `dir`; false with a message on failure.
  static bool WriteData(const std::string& dir, std::string* error);

 private:
  void OnTick(BattleScene& scene, uint32_t tick) override;
  void OnSound(uint16_t channel) override;
  bool SetUp(const BattleSetup& setup, const std::string& data);

  std::unique_ptr<ScopedTempDir> dir_;
  std::filesystem::path previous_;
  std::string folder_;
  std::unique_ptr<Program> program_;
  FrameScript script_;
  TickScript tickScript_;
  uint64_t frame_ = 0;
  std::vector<uint64_t> tickHashes_;
  uint64_t totalTicks_ = 0;
  int restarts_ = -1;
  std::vector<uint16_t> sounds_;
  uint8_t replayRow_ = 0;
  uint8_t replayColumn_ = 0;
  bool ok_ = false;
  bool hashTicks_ = true;
  int drawOneIn_ = 0;
  std::string error_;
};

// A playback runs every recorded tick and then, on the zero words of the
// ended stream, the ticks of two frames more: the frame whose read found the
// end and the one that asks to leave. Expects `played` to be `recorded`
// followed by 2 x `ticksPerFrame` ticks; reports the first tick that differs.
void ExpectPlaybackOf(const std::vector<uint64_t>& recorded, const std::vector<uint64_t>& played,
                      int ticksPerFrame = 3);

// Watches a playback's stream tick by tick: the ticks run before a read found
// the end, and the bytes left unread at the last of them.
struct ReplayEndWatch {
  void OnTick(const GameSystem& game);
  uint64_t ticksBeforeEnd = 0;
  uint32_t bytesLeftBeforeEnd = 0;
};

}  // namespace battle_harness
