/*
 * Builds small WAV files byte by byte and checks how the parser, the sound loader and the loop
 * point scan treat them. Put16 and Put32 write the fields, Chunk wraps a body in a header, and
 * Riff puts the chunks inside the outer RIFF chunk. A chunk's declared size can differ from its
 * real one, which is how the files that lie about their length are made. The loader test starts
 * the platform headless and reads each refusal from the message log, so the log must be cleared
 * before every load.
 */
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/message_box.h"
#include "platform/sound_device.h"
#include "platform/system.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, whatever the host's byte order: 0x1234 is stored as 34 12. Put32 keeps the same
// order by writing its low half first.
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  Put16(b, static_cast<uint16_t>(v));
  Put16(b, static_cast<uint16_t>(v >> 16));
}
// `declared` goes into the header unchecked, while the padding follows the real body. An odd body
// gets one zero byte that the declared size does not count, so the next chunk starts on an even
// offset.
void Chunk(Bytes& b, const char* id, const Bytes& body, uint32_t declared) {
  b.insert(b.end(), id, id + 4);
  Put32(b, declared);
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}
void Chunk(Bytes& b, const char* id, const Bytes& body) {
  Chunk(b, id, body, static_cast<uint32_t>(body.size()));
}

struct Fmt {
  uint16_t tag = 1, channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  int size = 18;  // 16, 18, or shorter
};
Bytes FmtBody(const Fmt& f) {
  Bytes b;
  // Bytes per sample frame: the default 16-bit mono gives 2, and so a byte rate of 44100. With 0
  // channels both become 0, which still makes a complete chunk for the refusal case.
  const uint16_t align = static_cast<uint16_t>(f.channels * f.bits / 8);
  Put16(b, f.tag);
  Put16(b, f.channels);
  Put32(b, f.rate);
  Put32(b, f.rate * align);
  Put16(b, align);
  Put16(b, f.bits);
  Put16(b, 0);
  // The fields above take 18 bytes. A size of 16 cuts off the last word, the extra size; 14 cuts
  // off the bits per sample too.
  b.resize(static_cast<size_t>(f.size));
  return b;
}
// The form type is the first four bytes of the RIFF body, so the declared size is the inner bytes
// plus 4.
Bytes Riff(const Bytes& inner, const char* form = "WAVE") {
  Bytes b;
  Bytes body(form, form + 4);
  body.insert(body.end(), inner.begin(), inner.end());
  Chunk(b, "RIFF", body);
  return b;
}
Bytes Wav(const Fmt& f, const Bytes& data) {
  Bytes inner;
  Chunk(inner, "fmt ", FmtBody(f));
  Chunk(inner, "data", data);
  return Riff(inner);
}

TEST(Wav, AcceptsBothFormatChunkSizesAndSkipsOtherChunks) {
  const Bytes pcm = {1, 2, 3, 4};
  for (int fmtSize : {16, 18}) {
    Fmt f;
    f.size = fmtSize;
    Bytes inner;
    Chunk(inner, "fmt ", FmtBody(f));
    Chunk(inner, "LIST", Bytes{'I', 'N', 'F', 'O', 'x'});  // odd size: padded
    Chunk(inner, "junk", Bytes{});
    Chunk(inner, "data", pcm);
    const Bytes file = Riff(inner);
    WavInfo info;
    ASSERT_EQ(ParseWav(file.data(), file.size(), info), WavError::None) << fmtSize;
    EXPECT_EQ(info.format.channels, 1);
    EXPECT_EQ(info.format.samplesPerSec, 22050u);
    // Must be 0 for the 16-byte chunk too, where the file has no such field to read.
    EXPECT_EQ(info.format.extraSize, 0);
    ASSERT_EQ(info.dataSize, 4u);
    // dataOffset counts from the start of the file, not from the start of a chunk.
    EXPECT_EQ(std::memcmp(file.data() + info.dataOffset, pcm.data(), 4), 0);
  }
}

TEST(Wav, MalformedFilesAreRefusedWithTheirMessage) {
  Fmt pcm;
  Fmt floating;
  floating.tag = 3;
  floating.bits = 32;
  Fmt noChannels;
  noChannels.channels = 0;
  Fmt threeChannels;
  threeChannels.channels = 3;
  Fmt bits24;
  bits24.bits = 24;
  Fmt shortFmt;
  shortFmt.size = 14;
  Fmt zeroRate;
  zeroRate.rate = 0;

  Bytes noData;
  Chunk(noData, "fmt ", FmtBody(pcm));
  for (int i = 0; i < 5; ++i) Chunk(noData, "junk", Bytes{});  // a chain of empty chunks
  Bytes fmtTooLong;
  // The format itself is whole and valid, but the chunk claims 4000 bytes where 18 follow. The
  // expected message therefore differs from the one for a format that is too short to read.
  Chunk(fmtTooLong, "fmt ", FmtBody(pcm), 4000);
  Bytes dataTooLong;
  Chunk(dataTooLong, "fmt ", FmtBody(pcm));
  Chunk(dataTooLong, "data", Bytes(8, 0), 9);
  Bytes hugeChunkBeforeData;
  Chunk(hugeChunkBeforeData, "fmt ", FmtBody(pcm));
  // The declared size reaches far over the data chunk that follows, so that chunk must not be
  // found. An offset that wrapped around in 32 bits could land back inside the file.
  Chunk(hugeChunkBeforeData, "junk", Bytes{}, 0xFFFFFFFFu);
  Chunk(hugeChunkBeforeData, "data", Bytes(8, 0));
  Bytes truncated = Wav(pcm, Bytes(100, 0));
  // Both headers keep their old sizes: the file shrinks from 146 to 136 bytes, and 90 of the
  // declared 100 data bytes remain.
  truncated.resize(truncated.size() - 10);

  struct Case {
    const char* name;
    Bytes file;
    const char* message;
  } cases[] = {
      {"empty", Bytes{}, "WAVEファイルではありません"},
      {"not riff", Bytes(64, 'x'), "WAVEファイルではありません"},
      {"riff of another form", Riff(Bytes{}, "AVI "), "WAVEファイルではありません"},
      {"nothing inside", Riff(Bytes{}), "ファイルを開くことができません"},
      {"short fmt", Wav(shortFmt, Bytes(4, 0)), "fmtチャンクを読み取ることができません"},
      {"float", Wav(floating, Bytes(8, 0)), "WAVEファイルはPCMフォーマットではありません"},
      {"0 channels", Wav(noChannels, Bytes(8, 0)), "WAVEファイルはPCMフォーマットではありません"},
      {"3 channels", Wav(threeChannels, Bytes(6, 0)), "WAVEファイルはPCMフォーマットではありません"},
      {"24 bit", Wav(bits24, Bytes(6, 0)), "WAVEファイルはPCMフォーマットではありません"},
      {"rate 0", Wav(zeroRate, Bytes(6, 0)), "WAVEファイルはPCMフォーマットではありません"},
      {"fmt past the end", Riff(fmtTooLong), "アセンドできません"},
      {"no data", Riff(noData), "WAVEファイルにdataチャンクがありません"},
      {"huge chunk hides data", Riff(hugeChunkBeforeData), "WAVEファイルにdataチャンクがありません"},
      {"data past the end", Riff(dataTooLong), "dataチャンクを読み取ることができません"},
      {"truncated", truncated, "dataチャンクを読み取ることができません"},
  };

  platform::Start(true);
  SoundDevice sound;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearMessageLog();
    EXPECT_EQ(sound.LoadWavFromMemory(c.file.data(), c.file.size()), NoChannel);
    // Exactly one message per load: a refusal must neither be silent nor go on to report a second
    // fault.
    ASSERT_EQ(MessageLog().size(), 1u);
    EXPECT_EQ(MessageLog()[0].text, c.message);
    EXPECT_EQ(MessageLog()[0].caption, "DS");
  }
  // None of them kept a channel.
  const Bytes good = Wav(pcm, Bytes(8, 0));
  EXPECT_EQ(sound.LoadWavFromMemory(good.data(), good.size()), 0);
  platform::Stop();
}

TEST(Wav, LoopPointScanner) {
  // Makes a zeroed block with tags and little-endian values at chosen offsets. The scan takes each
  // value 16 bytes after the start of its tag, so a tag at 10 has its value at 26.
  auto block = [](std::initializer_list<std::pair<size_t, const char*>> tags, size_t size,
                  std::initializer_list<std::pair<size_t, uint32_t>> values) {
    Bytes b(size, 0);
    for (auto [at, tag] : tags) std::memcpy(&b[at], tag, std::strlen(tag));
    for (auto [at, v] : values) {
      for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    return b;
  };
  struct Case {
    const char* name;
    Bytes bytes;
    // Both are in bytes, at 4 per frame: a cue of 100 and a length of 50 give an end of (100 + 50)
    // * 4 = 600 and a length of 50 * 4 = 200.
    int32_t end, length;
  } cases[] = {
      {"both", block({{10, "cue "}, {60, "adtl"}}, 320, {{26, 100}, {76, 50}}), 600, 200},
      {"no adtl", block({{10, "cue "}}, 320, {{26, 100}}), 0, 0},
      {"zero cue", block({{10, "cue "}, {60, "adtl"}}, 320, {{76, 50}}), 0, 0},
      {"later match wins", block({{10, "cue "}, {60, "adtl"}, {200, "adtl"}}, 320,
                                 {{26, 100}, {76, 50}, {216, 7}}), 428, 28},
      // The last adtl's value would reach past the block: the earlier one stays.
      {"value past the block", block({{10, "cue "}, {60, "adtl"}, {301, "adtl"}}, 320,
                                     {{26, 100}, {76, 50}}), 600, 200},
      {"short block", block({{0, "cue "}, {20, "adtl"}}, 40, {{16, 3}, {36, 4}}), 28, 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoopPoints p = ScanLoopPoints(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(p.loopEnd, c.end);
    EXPECT_EQ(p.loopLength, c.length);
  }
  const LoopPoints none = ScanLoopPoints(nullptr, 0);
  EXPECT_EQ(none.loopEnd, 0);
}

// Music files as common tools write them: the scan of the tail is kept as it
// is, and whatever it finds outside the sound's data is refused.
TEST(Wav, MusicLoopPointsOutsideTheSoundAreRefused) {
  constexpr uint32_t kFrames = 2000;  // 16-bit stereo: 8000 bytes of data
  // After the 8-byte chunk header come the count and the id, which puts the first position 16
  // bytes after the tag, where the scan looks.
  auto cue = [](uint32_t position) {
    Bytes b;
    Put32(b, 1);  // one cue point
    Put32(b, 1);  // its id
    Put32(b, position);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, position);
    return b;
  };
  // As the first entry of an adtl list, its length field also falls 16 bytes after the "adtl" tag:
  // 4 for the tag, 8 for the entry's header and 4 for the id.
  auto ltxt = [](uint32_t length) {
    Bytes b;
    Put32(b, 1);
    Put32(b, length);
    b.insert(b.end(), {'r', 'g', 'n', ' '});
    for (int i = 0; i < 4; ++i) Put16(b, 0);
    return b;
  };
  // The terminating zero is part of the text, hence the + 1.
  auto text = [](const char* t) { return Bytes(t, t + std::strlen(t) + 1); };
  auto labl = [&](const char* t) {
    Bytes b;
    Put32(b, 1);
    const Bytes body = text(t);
    b.insert(b.end(), body.begin(), body.end());
    return b;
  };
  auto list = [](const char* type, std::initializer_list<std::pair<const char*, Bytes>> subs) {
    Bytes b(type, type + 4);
    for (const auto& [id, body] : subs) Chunk(b, id, body);
    return b;
  };
  // `after` follows the adtl list, so any tag inside it is a later match for the scan and replaces
  // the earlier one.
  auto music = [&](uint32_t start, const Bytes& adtl, const Bytes& after = {}) {
    Fmt f;
    f.channels = 2;
    Bytes inner;
    Chunk(inner, "fmt ", FmtBody(f));
    Chunk(inner, "data", Bytes(kFrames * 4, 0));
    Chunk(inner, "cue ", cue(start));
    Chunk(inner, "LIST", adtl);
    inner.insert(inner.end(), after.begin(), after.end());
    return Riff(inner);
  };
  Bytes comment;
  // The comment's words contain the tag "cue " themselves, with its trailing space.
  Chunk(comment, "LIST", list("INFO", {{"ICMT", text("loop cue points set by hand, 2 bars")}}));

  struct Case {
    const char* name;
    Bytes file;
    // The data holds 8000 bytes. A loop from 1000 for 1000 frames ends at exactly 8000 and is
    // kept; one frame more ends at 8004 and is refused.
    int32_t end, length;
  } cases[] = {
      {"text only", music(100, list("adtl", {{"ltxt", ltxt(50)}})), 600, 200},
      {"loop up to the last frame", music(1000, list("adtl", {{"ltxt", ltxt(1000)}})), 8000,
       4000},
      {"loop end past the data", music(1000, list("adtl", {{"ltxt", ltxt(1001)}})), 0, 0},
      // The scan reads the label's text as the length: a negative end.
      {"label before the text",
       music(100, list("adtl", {{"labl", labl("Loop")}, {"ltxt", ltxt(50)}})), 0, 0},
      // The scan reads the comment's text as the cue position.
      {"comment saying cue", music(100, list("adtl", {{"ltxt", ltxt(50)}}), comment), 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LoopPoints p = MusicLoopPoints(c.file.data(), c.file.size());
    EXPECT_EQ(p.loopEnd, c.end);
    EXPECT_EQ(p.loopLength, c.length);
    // Every file has points to the scan; the refused ones lie outside the data.
    const size_t tail = std::min(c.file.size(), kLoopScanBytes);
    EXPECT_NE(ScanLoopPoints(c.file.data() + c.file.size() - tail, tail).loopEnd, 0);
  }
  // Only a WAV file the game can play has loop points.
  const Bytes notWave = music(100, list("adtl", {{"ltxt", ltxt(50)}}));
  // Skipping 12 bytes drops the RIFF header and the form type but leaves the cue and adtl chunks
  // whole, so the missing header alone must cause the refusal.
  const LoopPoints none = MusicLoopPoints(notWave.data() + 12, notWave.size() - 12);
  EXPECT_EQ(none.loopEnd, 0);
  EXPECT_EQ(MusicLoopPoints(nullptr, 0).loopEnd, 0);
}

}  // namespace
