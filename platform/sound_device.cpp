/*
 * Mixes up to 150 sounds into 16-bit stereo at 44100 Hz, on SDL's audio thread when a device is
 * open or on request through Mix. A load copies a WAV's samples into a free channel; the playback
 * calls then change that channel's state, and MixLocked reads and advances it. The audio thread
 * shares this state, so those calls go through Lock, which takes SDL's device lock when a device
 * is open and mutex_ otherwise. One pair of loop points serves whichever channel UpdateLoop is
 * given.
 */
#include "platform/sound_device.h"

#include <SDL.h>

#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "platform/file_system.h"
#include "platform/message_box.h"
#include "platform/system.h"
#include "platform/wav.h"

namespace {

constexpr const char* kCaption = "DS";
constexpr const char* kNoDeviceText = "DirectSoundオブジェクトが生成できません";

// Turns hundredths of a decibel into a Q15 factor, where 32768 is full volume. For -2000, 10^-1 *
// 32768 = 3276.8 rounds to 3277; -10000 and below are cut to silence.
int32_t GainFromVolume(int32_t volume) {
  if (volume >= 0) return 32768;
  if (volume <= -10000) return 0;
  return static_cast<int32_t>(std::lround(std::pow(10.0, volume / 2000.0) * 32768.0));
}

// Brings both sample widths to the signed 16-bit range. Eight-bit WAV samples are unsigned with
// silence at 128, so 255 becomes 127 * 256 = 32512 and 0 becomes -32768. A mono sound gives its
// one sample for both sides.
int32_t SampleAt(const SoundDevice::Channel& c, uint32_t frame, int side) {
  const uint32_t ch = c.channels == 2 ? static_cast<uint32_t>(side) : 0u;
  const uint8_t* p = c.data.get() + static_cast<size_t>(frame) * c.blockAlign;
  if (c.bitsPerSample == 8) return (static_cast<int32_t>(p[ch]) - 128) * 256;
  p += ch * 2;
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}

}  // namespace

SoundDevice::SoundDevice() = default;

SoundDevice::~SoundDevice() { Release(); }

// Returns 0 without opening anything when headless or when a device is already open. A failure
// leaves nothing started, so it can be called again.
int SoundDevice::Init() {
  if (platform::Headless()) return 0;
  if (audioDevice_ != 0) return 0;
  // The box waits for its answer; the line says the same where no one sees
  // the box, and why.
  const auto fail = [] {
    const std::string why = SDL_GetError();
    ShowMessageBox(kNoDeviceText, kCaption);
    WarnAboutFile("sound device", std::string("cannot be opened (") + kCaption + ": " +
                                      kNoDeviceText + (why.empty() ? "" : "; " + why) +
                                      "); the game runs silent");
    return 1;
  };
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail();
  audioStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_S16SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &SoundDevice::AudioCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  // No changes allowed: SDL converts to whatever the hardware wants.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    const std::string why = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    // Quitting the subsystem may change SDL's error text, so the reason the open failed is put
    // back for fail() to read.
    SDL_SetError("%s", why.c_str());
    return fail();
  }
  // Channels may already hold sounds; the callback takes the lock from now on.
  {
    std::lock_guard<std::mutex> guard(mutex_);
    audioDevice_ = device;
  }
  SDL_PauseAudioDevice(device, 0);
  return 0;
}

void SoundDevice::Release() {
  if (audioDevice_ != 0) {
    // After SDL_Quit the device is gone already.
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_CloseAudioDevice(audioDevice_);
    audioDevice_ = 0;
  }
  if (audioStarted_) {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
  }
  // The device is closed and audioDevice_ cleared first: no callback can then be reading the
  // samples, and mutex_ is the lock that Lock() would take.
  std::lock_guard<std::mutex> guard(mutex_);
  for (Channel& c : channels_) FreeLocked(c);
}

void SoundDevice::Lock() {
  if (audioDevice_ != 0) {
    SDL_LockAudioDevice(audioDevice_);
  } else {
    mutex_.lock();
  }
}

void SoundDevice::Unlock() {
  if (audioDevice_ != 0) {
    SDL_UnlockAudioDevice(audioDevice_);
  } else {
    mutex_.unlock();
  }
}

void SoundDevice::FreeLocked(Channel& c) { c = Channel{}; }

uint16_t SoundDevice::FindFreeChannel() {
  for (uint16_t i = 0; i < kChannels; ++i) {
    if (!channels_[i].data) return i;
  }
  ShowMessageBox("使用できるチャンネルがありません", "DS使用できるチャンネルがありません");
  // NoChannel equals kChannels, so a failed load's result can be passed to Play, Stop and the
  // others: their range check turns it away.
  return NoChannel;
}

uint16_t SoundDevice::LoadWav(const char* path) {
  if (path == nullptr) return NoChannel;
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, file)) return NoChannel;  // missing: silently none
  return LoadWavFromMemory(file.data(), file.size(), path);
}

uint16_t SoundDevice::LoadWavFromMemory(const uint8_t* bytes, size_t size, const char* path) {
  // The box's text stays; the line beside it tells which file it was about.
  const auto refuse = [path](const char* text) {
    ShowMessageBox(text, kCaption);
    if (path != nullptr) {
      WarnAboutFileOnce(path, std::string("not loaded (") + kCaption + ": " + text + ")");
    }
    return NoChannel;
  };
  WavInfo info;
  const WavError error = ParseWav(bytes, size, info);
  if (error != WavError::None && error != WavError::DataRead) return refuse(WavErrorMessage(error));
  // The channel is looked for before a short data chunk is refused, so with every channel in use
  // the message is about channels, not the file.
  const uint16_t channel = FindFreeChannel();
  if (channel == NoChannel) return NoChannel;
  // A short data chunk leaves the channel free instead of half-loaded.
  if (error == WavError::DataRead) return refuse(WavErrorMessage(error));
  // An empty sound cannot make a buffer.
  if (info.dataSize == 0) return refuse("バッファが作成できませんでした");
  std::unique_ptr<uint8_t[]> data(new (std::nothrow) uint8_t[info.dataSize]);
  if (!data) return refuse("エラー");
  std::copy(bytes + info.dataOffset, bytes + info.dataOffset + info.dataSize, data.get());

  Channel loaded;
  loaded.data = std::move(data);
  loaded.size = info.dataSize;
  // The division drops a trailing part of a frame: 10 bytes at 4 bytes a frame give 2 frames.
  loaded.frames = info.dataSize / info.format.blockAlign;
  loaded.channels = info.format.channels;
  loaded.rate = info.format.samplesPerSec;
  loaded.bitsPerSample = info.format.bitsPerSample;
  loaded.blockAlign = info.format.blockAlign;
  Lock();
  channels_[channel] = std::move(loaded);
  Unlock();
  return channel;
}

void SoundDevice::Play(uint16_t channel, int loop) {
  if (channel >= kChannels) return;
  Lock();
  Channel& c = channels_[channel];
  if (c.data) {
    c.position = 0;
    c.looping = loop == 1;
    c.playing = true;
  }
  Unlock();
}

void SoundDevice::Stop(uint16_t channel) {
  if (channel >= kChannels) return;
  Lock();
  channels_[channel].playing = false;
  Unlock();
}

void SoundDevice::Free(uint16_t channel) {
  if (channel >= kChannels) return;
  Lock();
  FreeLocked(channels_[channel]);
  Unlock();
}

void SoundDevice::SetVolume(uint16_t channel, int32_t volume) {
  if (channel >= kChannels) return;
  if (volume > 0) volume = 0;
  if (volume < -10000) volume = -10000;
  const int32_t gain = GainFromVolume(volume);
  Lock();
  Channel& c = channels_[channel];
  // A free channel ignores the volume and a load starts at full volume, so it has to be set after
  // loading.
  if (c.data) {
    c.volume = volume;
    c.gain = gain;
  }
  Unlock();
}

uint32_t SoundDevice::GetPlayCursor(uint16_t channel) {
  if (channel >= kChannels) return 0;
  Lock();
  const Channel& c = channels_[channel];
  const uint32_t cursor = c.data ? static_cast<uint32_t>(c.position >> 16) * c.blockAlign : 0;
  Unlock();
  return cursor;
}

void SoundDevice::SetPlayCursor(uint16_t channel, uint32_t position) {
  if (channel >= kChannels) return;
  Lock();
  Channel& c = channels_[channel];
  if (c.data && position < c.size) {
    // Rounded down to a whole frame, so that playback never starts inside one: 7 at 4 bytes a
    // frame lands on frame 1.
    c.position = static_cast<uint64_t>(position / c.blockAlign) << 16;
  }
  Unlock();
}

bool SoundDevice::IsPlaying(uint16_t channel) {
  if (channel >= kChannels) return false;
  Lock();
  const bool playing = channels_[channel].data && channels_[channel].playing;
  Unlock();
  return playing;
}

bool SoundDevice::IsLoaded(uint16_t channel) {
  if (channel >= kChannels) return false;
  Lock();
  const bool loaded = channels_[channel].data != nullptr;
  Unlock();
  return loaded;
}

void SoundDevice::ReadLoopPoints(const char* path) {
  // Cleared first: when the file cannot be read, loopEnd stays 0, which switches UpdateLoop off.
  loopEnd = 0;
  loopLength = 0;
  if (path == nullptr) return;
  // Read like every other file: a regular file only, opened without blocking,
  // so a FIFO in place of the music cannot hang the game.
  std::vector<uint8_t> file;
  if (!ReadWholeFile(path, file)) return;
  const LoopPoints points = MusicLoopPoints(file.data(), file.size());
  loopEnd = points.loopEnd;
  loopLength = points.loopLength;
}

// Has to be called repeatedly during playback, since the mixer knows no loop points. Going back by
// loopLength keeps the overshoot: with loopEnd 1000, loopLength 800 and the cursor at 1004, play
// goes on at 204.
void SoundDevice::UpdateLoop(uint16_t channel) {
  if (loopEnd == 0 || channel >= kChannels || !IsLoaded(channel)) return;
  const uint32_t cursor = GetPlayCursor(channel);
  if (cursor > static_cast<uint32_t>(loopEnd)) {
    SetPlayCursor(channel, cursor - static_cast<uint32_t>(loopLength));
  }
}

void SoundDevice::AudioCallback(void* self, uint8_t* stream, int length) {
  // SDL holds the device lock around the callback.
  static_cast<SoundDevice*>(self)->MixLocked(reinterpret_cast<int16_t*>(stream), length / 4);
}

void SoundDevice::Mix(int16_t* out, int frames) {
  if (out == nullptr || frames <= 0) return;
  Lock();
  MixLocked(out, frames);
  Unlock();
}

void SoundDevice::MixLocked(int16_t* out, int frames) {
  constexpr int kBlock = kBufferFrames;
  // The block size bounds this stack buffer; a longer request is mixed in several rounds. Even 150
  // channels at full level sum to about 4.9 million, well within 32 bits.
  int32_t sum[kBlock * 2];
  while (frames > 0) {
    const int n = frames < kBlock ? frames : kBlock;
    for (int i = 0; i < n * 2; ++i) sum[i] = 0;
    for (Channel& c : channels_) {
      if (!c.data || !c.playing) continue;
      const uint64_t end = static_cast<uint64_t>(c.frames) << 16;
      // Data shorter than one frame has nothing to play, and the modulo below would divide by
      // zero.
      if (end == 0) {
        c.playing = false;
        continue;
      }
      // Nearest-sample resampling: simple and the same on every machine.
      const uint64_t step = (static_cast<uint64_t>(c.rate) << 16) / kOutputRate;
      for (int i = 0; i < n; ++i) {
        if (c.position >= end) {
          if (!c.looping) {
            c.position = end;
            c.playing = false;
            break;
          }
          // The remainder keeps the fraction that ran past the end, so repeated loops do not drift
          // in time.
          c.position %= end;
        }
        const uint32_t frame = static_cast<uint32_t>(c.position >> 16);
        sum[i * 2] += SampleAt(c, frame, 0) * c.gain >> 15;
        sum[i * 2 + 1] += SampleAt(c, frame, 1) * c.gain >> 15;
        c.position += step;
      }
    }
    for (int i = 0; i < n * 2; ++i) {
      // Clamped, since a plain cast would wrap a loud sum such as 40000 to -25536.
      const int32_t v = sum[i];
      out[i] = static_cast<int16_t>(v > 32767 ? 32767 : (v < -32768 ? -32768 : v));
    }
    out += n * 2;
    frames -= n;
  }
}
