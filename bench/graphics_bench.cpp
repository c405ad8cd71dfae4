/*
 * Times three jobs of the graphics device: building the blend tables, presenting a full picture
 * and a full-screen keyed blit. Each benchmark starts the platform, sets up its own device and
 * prepares its input before the loop, so only the call under test is timed. Fixed random seeds
 * give the same colours and pixels on every run.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/graphics_device.h"
#include "platform/system.h"

namespace {

std::unique_ptr<GraphicsDevice> HeadlessDevice() {
  platform::Start(true);
  auto device = std::make_unique<GraphicsDevice>();
  device->Init(0);
  return device;
}

void BM_BuildBlendTables(benchmark::State& state) {
  auto device = HeadlessDevice();
  std::mt19937 random(7);
  PaletteEntry palette[256];
  for (PaletteEntry& e : palette) {
    // Braces evaluate left to right, so the seed also fixes which draw goes to which channel.
    e = PaletteEntry{uint8_t(random()), uint8_t(random()), uint8_t(random()), 0};
  }
  for (auto _ : state) {
    device->BuildBlendTables(palette);
    benchmark::DoNotOptimize(device->blendHalf[100][50]);
  }
}
BENCHMARK(BM_BuildBlendTables)->Unit(benchmark::kMillisecond);

void BM_Present320x240(benchmark::State& state) {
  auto device = HeadlessDevice();
  // Row y is filled with palette index y, 0 to 239.
  for (int y = 0; y < 240; ++y) device->FillRect(MakeRect(0, y, 320, 1), uint8_t(y));
  for (auto _ : state) benchmark::DoNotOptimize(device->Present());
}
BENCHMARK(BM_Present320x240)->Unit(benchmark::kMicrosecond);

void BM_KeyedBlitFullScreen(benchmark::State& state) {
  auto device = HeadlessDevice();
  SurfacePtr picture = Surface::Create(320, 240);
  std::mt19937 random(3);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) picture->Row(y)[x] = uint8_t(random() % 4);  // a quarter keyed
  }
  const int mirror = static_cast<int>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        device->Blit(MakeRect(0, 0, 320, 240), picture.get(), MakeRect(0, 0, 320, 240), 1, mirror));
  }
}
BENCHMARK(BM_KeyedBlitFullScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
