// Hostile WAV bytes: the parser, the loop-point scanner over the file's tail,
// and a load and a short mix of whatever parses.
#include <cstddef>
#include <cstdint>

#include "platform/sound_device.h"
#include "platform/wav.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const LoopPoints points = MusicLoopPoints(data, size);
  (void)points;

  WavInfo info;
  if (ParseWav(data, size, info) != WavError::None || info.dataSize == 0) return 0;
  static SoundDevice sound;
  const uint16_t channel = sound.LoadWavFromMemory(data, size);
  if (channel == NoChannel) __builtin_trap();  // parsed files must load
  sound.SetVolume(channel, -500);
  sound.Play(channel, 1);
  int16_t out[2 * 512];
  sound.Mix(out, 512);
  sound.SetPlayCursor(channel, info.dataSize - 1);
  sound.Mix(out, 512);
  sound.Free(channel);
  return 0;
}
