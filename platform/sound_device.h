#pragma once
// Our own mixer: 150 channels, each holding one whole PCM sound (8 or 16 bit,
// mono or stereo, any rate), played once or looping, with a volume in
// hundredths of a decibel and a play cursor in bytes of the sound's own
// format. With no audio device (or headless) nothing is heard but loading
// and the cursors still work; tests pull samples from Mix().
#include <cstdint>
#include <memory>
#include <mutex>

constexpr uint16_t NoChannel = 150;

class SoundDevice {
 public:
  static constexpr int kChannels = 150;
  static constexpr int kOutputRate = 44100;  // stereo 16-bit output
  static constexpr int kBufferFrames = 1024;

  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // 0 on success, non-zero after a failure message. Headless opens no device.
  int Init();
  void Release();
  uint16_t LoadWav(const char* path);
  // Loads a WAV file already in memory; LoadWav's checks and messages. With
  // `path` each message about the file also names it on standard error.
  uint16_t LoadWavFromMemory(const uint8_t* bytes, size_t size, const char* path = nullptr);
  // loop == 1 loops; any other value plays once.
  void Play(uint16_t channel, int loop);
  void Stop(uint16_t channel);
  void Free(uint16_t channel);
  void SetVolume(uint16_t channel, int32_t volume);
  void ReadLoopPoints(const char* path);
  void UpdateLoop(uint16_t channel);

  // Bytes into the sound's own data; setting a position outside it is
  // ignored.
  uint32_t GetPlayCursor(uint16_t channel);
  void SetPlayCursor(uint16_t channel, uint32_t position);
  bool IsPlaying(uint16_t channel);
  bool IsLoaded(uint16_t channel);
  bool HasAudioDevice() const { return audioDevice_ != 0; }

  // Mixes `frames` stereo frames at kOutputRate into `out` (interleaved) and
  // advances every playing channel. Called by the audio callback, or by tests.
  void Mix(int16_t* out, int frames);

  int32_t loopLength = 0;
  int32_t loopEnd = 0;

  struct Channel {
    std::unique_ptr<uint8_t[]> data;  // null = free
    uint32_t size = 0;                // bytes of data
    uint32_t frames = 0;              // whole sample frames in data
    uint16_t channels = 1;
    uint32_t rate = 22050;
    uint16_t bitsPerSample = 16;
    uint16_t blockAlign = 2;
    bool playing = false;
    bool looping = false;
    uint64_t position = 0;  // in 1/65536 sample frames
    int32_t volume = 0;
    int32_t gain = 32768;  // Q15 of 10^(volume/2000)
  };

 private:
  static void AudioCallback(void* self, uint8_t* stream, int length);
  uint16_t FindFreeChannel();
  void MixLocked(int16_t* out, int frames);
  void FreeLocked(Channel& c);
  void Lock();
  void Unlock();
  Channel channels_[kChannels];
  std::mutex mutex_;          // headless / no device
  uint32_t audioDevice_ = 0;  // SDL audio device id, 0 = none
  bool audioStarted_ = false;
};
