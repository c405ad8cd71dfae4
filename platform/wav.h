#pragma once
// RIFF/WAVE parsing from memory, in the order of the checks the loader
// reports, and the music loop-point scanner. Every size is checked against
// the buffer; nothing here reads outside it.
#include <cstddef>
#include <cstdint>

struct WavFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

enum class WavError {
  None,
  NotWave,      // no RIFF chunk of form WAVE
  NoFirstChunk, // no chunk header inside it
  FmtRead,      // first chunk shorter than a PCM format
  NotPcm,       // not PCM, or a format we cannot play
  Ascend,       // first chunk runs past the RIFF chunk
  NoData,       // no "data" chunk after it
  DataRead,     // data chunk runs past the end of the file
};

struct WavInfo {
  WavFormat format;
  size_t dataOffset = 0;
  uint32_t dataSize = 0;  // as declared; only valid for the caller with None
};

// Checks up to finding the data chunk; DataRead is reported last so the
// loader can take a channel first, as the messages' order requires.
WavError ParseWav(const uint8_t* bytes, size_t size, WavInfo& info);
// The message text the loader shows for an error (nullptr for None).
const char* WavErrorMessage(WavError error);

struct LoopPoints {
  int32_t loopEnd = 0;     // bytes; 0 = no loop jump
  int32_t loopLength = 0;  // bytes
};
// Scans the tail of a music file for the "cue" position and "adtl" label
// length (16-bit stereo, 4 bytes per frame). A later match wins; a match
// whose value would reach past the block is ignored.
LoopPoints ScanLoopPoints(const uint8_t* block, size_t size);
// How many bytes at the end of a music file the scanner looks at.
constexpr size_t kLoopScanBytes = 320;
// The loop points of a whole music file: the scan of its last bytes, kept
// only when the loop lies inside the sound's data. Files whose tail merely
// looks like the loop chunks to the scan (a label before the labelled text,
// a comment saying "cue") give values outside it: no loop points then.
LoopPoints MusicLoopPoints(const uint8_t* file, size_t size);
