/*
 * Steps from chunk header to chunk header through a RIFF/WAVE image to find its format and sample
 * data, and picks music loop points out of the file's tail. ParseWav stops at the first check that
 * fails, so the order of its returns decides which error, and through WavErrorMessage which text,
 * a damaged file gives. MusicLoopPoints runs ParseWav first because it needs the data size to
 * judge what ScanLoopPoints found. No state is kept between calls.
 */
#include "platform/wav.h"

#include <cstring>

namespace {

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

bool Is(const uint8_t* p, const char* id) { return std::memcmp(p, id, 4) == 0; }

// Chunks are padded to an even size.
uint64_t NextChunk(uint64_t header, uint32_t chunkSize) {
  // Summed in 64 bits, so a declared size near 4 GiB does not wrap, and the result is at least 8
  // past the header, which keeps the search loops moving. A 5-byte chunk at 12 leads to 12 + 8 + 5
  // + 1 = 26.
  return header + 8 + chunkSize + (chunkSize & 1u);
}

bool PlayableFormat(const WavFormat& f) {
  if (f.formatTag != 1) return false;
  if (f.channels < 1 || f.channels > 2) return false;
  if (f.bitsPerSample != 8 && f.bitsPerSample != 16) return false;
  // 16-bit stereo needs 2 * 16 / 8 = 4 bytes per frame.
  if (f.blockAlign != f.channels * f.bitsPerSample / 8) return false;
  return f.samplesPerSec >= 1 && f.samplesPerSec <= 200000;
}

}  // namespace

WavError ParseWav(const uint8_t* bytes, size_t size, WavInfo& info) {
  info = WavInfo{};
  // The RIFF chunk of form WAVE, searched among the top-level chunks.
  uint64_t pos = 0;
  uint64_t riffBody = 0, riffEnd = 0;
  bool found = false;
  while (pos + 8 <= size) {
    const uint32_t chunkSize = U32(bytes + pos + 4);
    if (Is(bytes + pos, "RIFF") && pos + 12 <= size && Is(bytes + pos + 8, "WAVE")) {
      riffBody = pos + 12;
      riffEnd = pos + 8 + static_cast<uint64_t>(chunkSize);
      if (riffEnd > size) riffEnd = size;  // a truncated file reads to its end
      found = true;
      break;
    }
    pos = NextChunk(pos, chunkSize);
  }
  if (!found) return WavError::NotWave;
  // A declared size below 4 ends before the form name does; the body then counts as empty and
  // gives NoFirstChunk.
  if (riffEnd < riffBody) riffEnd = riffBody;

  // The first chunk inside it, whatever its name, holds the format.
  if (riffBody + 8 > riffEnd) return WavError::NoFirstChunk;
  const uint32_t fmtSize = U32(bytes + riffBody + 4);
  const uint64_t fmtBody = riffBody + 8;
  // Cannot wrap below zero: fmtBody is at most riffEnd, which is at most size.
  uint64_t readable = size - fmtBody;
  if (readable > fmtSize) readable = fmtSize;
  if (readable > 18) readable = 18;
  // A canonical PCM format chunk has 16 bytes, without the extra size.
  if (readable < 16) return WavError::FmtRead;
  const uint8_t* f = bytes + fmtBody;
  WavFormat& format = info.format;
  format.formatTag = U16(f);
  format.channels = U16(f + 2);
  format.samplesPerSec = U32(f + 4);
  format.avgBytesPerSec = U32(f + 8);
  format.blockAlign = U16(f + 12);
  format.bitsPerSample = U16(f + 14);
  format.extraSize = readable >= 18 ? U16(f + 16) : 0;
  if (!PlayableFormat(format)) return WavError::NotPcm;
  // Tested after the fields, so an overlong chunk with an unplayable format reports NotPcm.
  if (fmtBody + fmtSize > riffEnd) return WavError::Ascend;

  // The data chunk, searched after the format chunk within the RIFF chunk.
  pos = NextChunk(riffBody, fmtSize);
  // The chunk header has to fit inside the RIFF chunk, while the data body is measured against the
  // whole buffer.
  while (pos + 8 <= riffEnd) {
    const uint32_t chunkSize = U32(bytes + pos + 4);
    if (Is(bytes + pos, "data")) {
      info.dataOffset = static_cast<size_t>(pos + 8);
      info.dataSize = chunkSize;
      if (pos + 8 + static_cast<uint64_t>(chunkSize) > size) return WavError::DataRead;
      return WavError::None;
    }
    pos = NextChunk(pos, chunkSize);
  }
  return WavError::NoData;
}

const char* WavErrorMessage(WavError error) {
  switch (error) {
    case WavError::None: return nullptr;
    case WavError::NotWave: return "WAVEファイルではありません";
    case WavError::NoFirstChunk: return "ファイルを開くことができません";
    case WavError::FmtRead: return "fmtチャンクを読み取ることができません";
    case WavError::NotPcm: return "WAVEファイルはPCMフォーマットではありません";
    case WavError::Ascend: return "アセンドできません";
    case WavError::NoData: return "WAVEファイルにdataチャンクがありません";
    case WavError::DataRead: return "dataチャンクを読み取ることができません";
  }
  return nullptr;
}

LoopPoints ScanLoopPoints(const uint8_t* block, size_t size) {
  int32_t cue = 0, label = 0;
  for (size_t p = 0; p < size; ++p) {
    const size_t left = size - p;
    // The value lies 16 bytes in and is 4 bytes long, hence 20. Every byte position is tried,
    // since the block need not start on a chunk boundary.
    if (left >= 3 && std::memcmp(block + p, "cue", 3) == 0 && left >= 20) {
      cue = static_cast<int32_t>(U32(block + p + 16));
    }
    if (left >= 4 && std::memcmp(block + p, "adtl", 4) == 0 && left >= 20) {
      label = static_cast<int32_t>(U32(block + p + 16));
    }
  }
  LoopPoints points;
  // Zero counts as not found. Cue 1000 and label 500 give an end of 6000 bytes and a length of
  // 2000, so the loop starts at byte 4000.
  if (cue != 0 && label != 0) {
    // Wrapping arithmetic: hostile values must not overflow a signed int.
    const uint32_t end = (static_cast<uint32_t>(cue) + static_cast<uint32_t>(label)) * 4u;
    points.loopEnd = static_cast<int32_t>(end);
    points.loopLength = static_cast<int32_t>(static_cast<uint32_t>(label) * 4u);
  }
  return points;
}

LoopPoints MusicLoopPoints(const uint8_t* file, size_t size) {
  WavInfo info;
  if (file == nullptr || ParseWav(file, size, info) != WavError::None) return LoopPoints{};
  const size_t tail = size < kLoopScanBytes ? size : kLoopScanBytes;
  const LoopPoints points = ScanLoopPoints(file + (size - tail), tail);
  // The jump goes back from the end to end - length: both must be in the data.
  const int64_t end = points.loopEnd, length = points.loopLength;
  // The length test also turns away the zeros of a scan without a match. Comparing in 64 bits
  // keeps a negative end from turning into a large unsigned number beside dataSize.
  if (length <= 0 || end < length || end > int64_t{info.dataSize}) return LoopPoints{};
  return points;
}
