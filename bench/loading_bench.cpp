// Loading a battle from the sample data: the program's start (the shared
// sounds, effect patterns and pictures) and the loading scene's frame (both
// fighters' pictures, colours, patterns and voices, and the stage), as
// `vdr-headless DATA --battle 24 13 9 --frames 1` runs them; and the read of
// one class's pattern file alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/sample_data_folder.h"
#include "characters/frame_needs.h"
#include "core/game_system.h"
#include "core/pattern.h"
#include "scenes/fighter_factory.h"
#include "scenes/loading_scene.h"
#include "scenes/program.h"

namespace {

void BM_LoadBattle(benchmark::State& state) {
  EnterSampleData("vdr_loading_bench");
  for (auto _ : state) {
    auto p = std::make_unique<Program>(ReproducibleOptions(1));
    if (!p->Start()) {
      state.SkipWithError("the program did not start");
      break;
    }
    GameSystem& g = *p->gameSystem;
    auto* loading = static_cast<LoadingScene*>(p->sceneTable[static_cast<int>(SceneId::Loading)]);
    g.gameMode = static_cast<int8_t>(GameMode::Versus);
    g.cpuSide[0] = g.cpuSide[1] = 1;
    g.stage = 9;
    const uint8_t ids[2] = {24, 13};
    for (int side = 0; side < 2; ++side) {
      CreateFighterForId(*loading, &p->fighterSlots[side], &p->fighterSlots[1 - side],
                         static_cast<int8_t>(side), ids[side], kLastLoadingId);
    }
    p->currentScene = static_cast<uint8_t>(SceneId::Loading);
    p->RunFrames(1);
    if (p->currentScene != static_cast<uint8_t>(SceneId::Battle)) {
      state.SkipWithError("the loading scene refused the battle");
      break;
    }
  }
}
BENCHMARK(BM_LoadBattle)->Unit(benchmark::kMillisecond);

void BM_LoadClassPatternFile(benchmark::State& state) {
  EnterSampleData("vdr_loading_bench");
  std::unique_ptr<SequenceEntry[]> sequences(new SequenceEntry[kMoveTableSize]);
  std::unique_ptr<PatternEntry[]> patterns(new PatternEntry[kMoveTableSize]);
  const EntryNeeds needs{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        LoadClassPatterns("woldaneB\\woldaneB.pat", needs, sequences.get(), patterns.get()));
  }
}
BENCHMARK(BM_LoadClassPatternFile)->Unit(benchmark::kMicrosecond);

}  // namespace
