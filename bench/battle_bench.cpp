// Headless pelm battles: a computer-against-computer match drawn every
// frame, and the playback of a recorded human match.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/sample_data_folder.h"
#include "characters/pelm/pelm.h"
#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/file_system.h"
#include "platform/input_device.h"
#include "scenes/battle_scene.h"
#include "scenes/program.h"
#include "scenes/tick_hashes.h"

namespace {

constexpr uint8_t kPlaying = 1;
constexpr uint8_t kRecording = 2;
// Written as the third header word of the recording and set as replayVersion for playback, so both
// ends agree on one number.
constexpr int kVersion = 104;
constexpr double kRealFramesPerSecond = 64.5;
constexpr const char* kReplayPath = "replay\\data1-1.rep";

enum class Mode { Cpu, Record, Play };

// The battle set-up of the loading scene, reduced to two pelms on stage 0.
std::unique_ptr<Program> NewBattle(Mode mode, bool drawEveryFrame) {
  // Moves the working folder to the sample data first, because the loads below use relative paths.
  EnterSampleData("vdr_battle_bench");
  auto p = std::make_unique<Program>(ReproducibleOptions(77));
  if (!p->Start()) return nullptr;
  GameSystem& g = *p->gameSystem;
  g.gameMode = static_cast<int8_t>(mode == Mode::Cpu ? GameMode::Versus : GameMode::Replay);
  g.stage = 0;
  g.drawEveryFrame = drawEveryFrame ? 1 : 0;
  for (int side = 0; side < 2; ++side) {
    // Each fighter gets the address of the other side's slot, not the other fighter, so side 0 can
    // be built while slot 1 is still to be filled. Both slots are filled before PrepareForMatch
    // runs on either.
    auto* f = new PelmCharacter(&p->fighterSlots[1 - side], &g, &p->graphics, &p->input,
                                &p->sound, static_cast<int8_t>(side));
    f->characterId = side == 0 ? 1 : 13;
    f->paletteNumber = static_cast<uint8_t>(side);
    f->cpuControlled = mode == Mode::Cpu ? 1 : 0;
    f->cpuLevel = 3;
    p->fighterSlots[side] = f;
  }
  g.LoadPicture(&g.pictures[kStagePicture], "system\\bg\\bg00.dat", 0, 1);
  p->graphics.LoadPaletteFromDat(g.palette, "system\\bg\\bg00.dat", 0, 1, 94);
  g.LoadPicture(&g.pictures[kDarkStagePicture], "system\\bg\\bg00b.dat", 0, 175);
  if (mode == Mode::Record) {
    MakeDirectories("replay");
    g.replayMode = kRecording;
    g.replay.OpenWrite(kReplayPath);
    // Six header words: the two character ids set above, the version and three more. Playback
    // discards exactly six, so the two counts have to change together.
    for (int w : {1, 13, kVersion, 0, 0, 1}) g.replay.WriteWord(w);
  } else if (mode == Mode::Play) {
    g.replayMode = kPlaying;
    g.replay.OpenRead(kReplayPath);
    for (int i = 0; i < 6; ++i) g.replay.ReadWord();
    g.replayVersion = kVersion;
  }
  p->fighterSlots[0]->PrepareForMatch();
  p->fighterSlots[1]->PrepareForMatch();
  g.ResetForBattle();
  p->graphics.BuildBlendTables(g.palette);
  p->currentScene = static_cast<uint8_t>(SceneId::Battle);
  return p;
}

// Sets all eight bindings of a player from one mask and releases those whose bit is clear, so
// nothing stays down from the frame before. Mask 5 holds bindings 0 and 2 and lets go of the other
// six. Codes outside 0..255 are skipped, as ScriptKey is given a byte.
void Hold(Program& p, int player, uint8_t mask) {
  for (int b = 0; b < 8; ++b) {
    const int16_t code = p.input.keyMap[player][b];
    if (code >= 0 && code < 256) p.input.ScriptKey(static_cast<uint8_t>(code), (mask >> b) & 1);
  }
}

// A scripted human match with supers, recorded once.
void RecordReplay() {
  static bool recorded = false;
  if (recorded) return;
  // Set before the attempt, so a program that fails to start is not tried again by later calls.
  recorded = true;
  auto p = NewBattle(Mode::Record, false);
  if (!p) return;
  static const uint8_t kP1[] = {button::Down, button::Down | button::Right, button::Right | button::A,
                                0, button::Up, 0, button::B, 0};
  static const uint8_t kP2[] = {button::Left, button::Down | button::B, 0, button::C, 0};
  constexpr uint64_t kFrames = 6000;
  for (uint64_t f = 0; f < kFrames && p->currentScene == static_cast<uint8_t>(SceneId::Battle);
       ++f) {
    if (f % 600 == 0) {
      for (CharacterBase* fighter : p->fighterSlots) fighter->superMeter = 3000;
    }
    // A mask lasts two frames here and three for player 2, so the scripts repeat after 16 and 15
    // frames, and the pair of them only after 240.
    Hold(*p, 0, kP1[(f / 2) % sizeof kP1]);
    Hold(*p, 1, kP2[(f / 3) % sizeof kP2]);
    // Esc goes down only on the last pass, f = 5999; a battle that ends sooner leaves the loop
    // without it.
    p->input.ScriptKey(kKeyEsc, f + 1 == kFrames);
    p->RunFrames(1);
  }
}

void BM_PelmCpuMatchFrames(benchmark::State& state) {
  std::unique_ptr<Program> p;
  int64_t frames = 0;
  for (auto _ : state) {
    // Sets up a match on the first pass and again whenever the last one has left the battle scene,
    // with the clock stopped so that set-up is not counted.
    if (!p || p->currentScene != static_cast<uint8_t>(SceneId::Battle)) {
      state.PauseTiming();
      p = NewBattle(Mode::Cpu, true);
      state.ResumeTiming();
      if (!p) break;
    }
    p->RunFrames(1);
    ++frames;
  }
  state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames),
                                                  benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PelmCpuMatchFrames)->Unit(benchmark::kMicrosecond);

// Playback of the recording as fast as it goes; the battle draws only every
// second frame, the least it can. With the argument 1 the state hash of
// every tick is kept, as a replay check does.
void BM_PelmReplayVerification(benchmark::State& state) {
  RecordReplay();
  const bool hashEveryTick = state.range(0) != 0;
  int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto p = NewBattle(Mode::Play, false);
    TickHashes log;
    if (p && hashEveryTick) {
      // Room for 60000 hashes up front, so up to that count the vector does not reallocate inside
      // the timed part.
      log.hashes.reserve(60000);
      static_cast<BattleScene*>(p->sceneTable[static_cast<int>(SceneId::Battle)])->observer = &log;
    }
    state.ResumeTiming();
    if (!p) break;
    while (p->currentScene == static_cast<uint8_t>(SceneId::Battle) && frames >= 0) {
      if (p->RunFrames(1) != 1) break;
      ++frames;
    }
    benchmark::DoNotOptimize(log.hashes.data());
  }
  const auto rate = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames/s"] = rate;
  // Seconds of play per measured second: 6450 frames are 100 seconds of play, so running them in
  // half a second gives 200.
  state.counters["x realtime"] =
      benchmark::Counter(static_cast<double>(frames) / kRealFramesPerSecond,
                         benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PelmReplayVerification)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The state hash of both fighters and the game-wide object, in the middle of
// a computer match with objects on screen.
void BM_BattleStateHash(benchmark::State& state) {
  auto p = NewBattle(Mode::Cpu, false);
  if (!p) return;
  // Brings the fight forward once; no frame runs in the timed loop, so each pass hashes the same
  // moment.
  p->RunFrames(900);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        HashBattleState(p->fighterSlots[0], p->fighterSlots[1], p->gameSystem));
  }
}
BENCHMARK(BM_BattleStateHash)->Unit(benchmark::kNanosecond);

}  // namespace
