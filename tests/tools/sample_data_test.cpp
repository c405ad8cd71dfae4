// The synthetic data set: reproducible, complete, and readable by the game's
// own decoders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "characters/roster.h"
#include "core/pattern.h"
#include "editor/pigmora_tables.h"
#include "platform/file_system.h"
#include "platform/graphics_device.h"
#include "platform/replay_stream.h"
#include "platform/sound_device.h"
#include "scenes/loading_scene.h"
#include "tests/support/temp_dir.h"
#include "tools/sample_data/record_layout.h"
#include "tools/sample_data/sample_data.h"

namespace fs = std::filesystem;
using namespace sample_data;

namespace {

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  std::vector<uint8_t> out(in ? static_cast<size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return out;
}

// Relative path -> FNV-1a of the contents, for every file of the tree.
std::map<std::string, uint64_t> HashTree(const fs::path& root) {
  std::map<std::string, uint64_t> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    if (!e.is_regular_file()) continue;
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : ReadFile(e.path())) h = (h ^ b) * 1099511628211ull;
    out[fs::relative(e.path(), root).generic_string()] = h;
  }
  return out;
}

int32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

}  // namespace

TEST(SampleData, WritesTheSameBytesOnEveryRunAndEveryFileTheGameOpens) {
  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WriteSampleData(temp / "a", &error)) << error;
  ASSERT_TRUE(WriteSampleData(temp / "b", &error)) << error;
  const auto a = HashTree(temp / "a");
  EXPECT_EQ(a, HashTree(temp / "b"));
  // Writing over an existing tree gives the same tree again.
  ASSERT_TRUE(WriteSampleData(temp / "a", &error)) << error;
  EXPECT_EQ(a, HashTree(temp / "a"));

  // A sample of the names the loaders build, spelled as the game spells them.
  for (const char* name :
       {"key.ini", "system/title.dat", "system/title_ob.dat", "system/chr_sel_bg.dat",
        "system/chr_sel_ob.dat", "system/replay_bg.dat", "system/replay.dat",
        "system/config_bg.dat", "system/config_ob.dat", "system/score.dat", "system/winner.dat",
        "system/result.dat", "system/stfr.dat", "system/object.dat",
        "system/effect/effect.dat", "system/effect/effect.pat", "system/bg/bg00.dat",
        "system/bg/bg15b.dat", "system/bg/bg01/057.dat", "system/bg/bg01/bg01.pat",
        "system/bg/bg10/004.dat", "system/bg/bg12/bg12.pat", "system/nl/nl000.dat",
        "system/nl/nl173.dat", "wave/se/00.wav", "wave/se/64.wav", "wave/bgm/bgm01.wav",
        "wave/bgm/bgm25.wav", "pelm/pelm.dat", "pelm/pelm.pat", "pelm/pelm6.pal",
        "pelm/wave/19.wav", "korrin/korrin2.pat", "EXkorrin/EXkorrin.pat",
        "woldaneB/woldaneB.dat", "system/pelm/pelm.dat", "system/pelm/03.dat",
        "system/pelm/15.dat", "system/yelbane/20.dat", "replay/data1-1.rep"}) {
    EXPECT_TRUE(a.count(name)) << name;
  }
  EXPECT_FALSE(a.count("system/nl/nl174.dat"));
  EXPECT_FALSE(a.count("system/pelm/11.dat"));  // pelm's entry 1 is unset
  EXPECT_TRUE(fs::is_directory(temp / "a/replay"));
  for (const auto& [name, hash] : a) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
  }
}

TEST(SampleData, FailsCleanlyWhereItCannotWrite) {
  ScopedTempDir temp;
  { std::ofstream(temp / "file") << "x"; }
  // A folder where a file must go, and a root below a regular file.
  fs::create_directories(temp / "blocked/key.ini");
  for (const std::string& root : {temp / "file/sub", temp / "blocked"}) {
    std::string error;
    EXPECT_FALSE(WriteSampleData(root, &error)) << root;
    EXPECT_FALSE(error.empty());
  }
  EXPECT_EQ(ReadFile(temp / "file").size(), 1u);
}

TEST(SampleData, KeyIniHoldsTheBuiltInMapAndDefaultSettings) {
  const Bytes ini = KeyIniBytes();
  ASSERT_EQ(ini.size(), 153u);
  // Up, down, left, right, A, B, C, D; each a keyboard entry (device byte 0).
  const uint8_t p1[8] = {0x15, 0x31, 0x22, 0x24, 0x10, 0x11, 0x12, 0x20};
  const uint8_t p2[8] = {0xC8, 0xD0, 0xCB, 0xCD, 0x19, 0x91, 0x1A, 0x1B};
  for (int set = 0; set < 4; ++set) {
    for (int i = 0; i < 8; ++i) {
      const size_t at = 38 * set + 2 * i;
      EXPECT_EQ(ini[at], 0);
      EXPECT_EQ(ini[at + 1], p1[i]) << "set " << set << " entry " << i;
      EXPECT_EQ(ini[at + 16], 0);
      EXPECT_EQ(ini[at + 17], p2[i]) << "set " << set << " entry " << i;
    }
  }
  EXPECT_EQ(ini[32], 0);  // 320x240
  EXPECT_EQ(ini[33], 2);  // computer level
  EXPECT_EQ(ini[34], 2);  // draw every frame
  EXPECT_EQ(ini[35], 2);  // effect detail 1
  EXPECT_EQ(ini[36], 2);  // damage level
  EXPECT_EQ(ini[37], 0);
  EXPECT_EQ(ini[152], 0);
}

TEST(SampleData, RunLengthRecordsDecodeThroughTheGamesDecoder) {
  // Long runs (more than one run byte), runs across rows, every stored value.
  Picture p(70, 9, 3);
  for (int x = 0; x < 70; ++x) p.Set(x, 4, static_cast<uint8_t>(x % 41));
  p.Fill(0, 6, 70, 3, 119);
  GraphicsDevice graphics;
  for (uint8_t marker : {uint8_t{81}, uint8_t{128}}) {
    Bytes rec;
    AppendRunLengthRecord(rec, p, marker);
    SurfacePtr surface;
    const int size = graphics.DecodeImage(&surface, rec.data(), rec.size(), marker, 1);
    ASSERT_EQ(size, static_cast<int>(rec.size())) << int(marker);
    ASSERT_TRUE(surface);
    for (int y = 0; y < p.height; ++y) {
      for (int x = 0; x < p.width; ++x) {
        ASSERT_EQ(surface->Row(y)[x], static_cast<uint8_t>(std::min(p.At(x, y), marker) + 1))
            << x << "," << y;
      }
    }
  }

  // Padded streams: every length from the smallest to one literal per pixel
  // gives the same pixels, and the decoder stops exactly at the end.
  const size_t least = RunLengthStreamBytes(p, 128);
  SurfacePtr reference;
  {
    Bytes rec;
    AppendRunLengthRecord(rec, p, 128);
    ASSERT_EQ(rec.size(), 4 + least);
    graphics.DecodeImage(&reference, rec.data(), rec.size(), 128, 1);
  }
  for (size_t stream = least; stream <= p.pixels.size(); ++stream) {
    Bytes rec{0xEE};  // appends after what is there
    ASSERT_TRUE(AppendRunLengthRecord(rec, p, 128, stream)) << stream;
    ASSERT_EQ(rec.size(), 1 + 4 + stream);
    SurfacePtr surface;
    ASSERT_EQ(graphics.DecodeImage(&surface, rec.data() + 1, rec.size() - 1, 128, 1),
              static_cast<int>(4 + stream));
    for (int y = 0; y < p.height; ++y) {
      ASSERT_EQ(std::memcmp(surface->Row(y), reference->Row(y), p.width), 0) << stream;
    }
  }
  for (size_t stream : {least - 1, p.pixels.size() + 1}) {
    Bytes rec;
    EXPECT_FALSE(AppendRunLengthRecord(rec, p, 128, stream)) << stream;
    EXPECT_TRUE(rec.empty());
  }
}

TEST(SampleData, FittedPicturesTakeAnyRecordSize) {
  Picture art(64, 96, 0);
  art.Disc(32, 40, 20, 12);
  art.Text(4, 70, "FIT", 31, 2);
  for (size_t stream : {size_t{1}, size_t{2}, size_t{3}, size_t{60}, size_t{700},
                        art.pixels.size(), art.pixels.size() + 1, size_t{200000},
                        kLargestRecord - 4}) {
    const Picture p = FitPicture(art, stream, 128, 17);
    EXPECT_LE(p.width, 640) << stream;
    EXPECT_LE(p.height, 480) << stream;
    EXPECT_EQ(p.At(0, 0), 0) << stream;  // the background stays the top-left pixel
    Bytes rec;
    EXPECT_TRUE(AppendRunLengthRecord(rec, p, 128, stream)) << stream;
  }
}

TEST(SampleData, RecordLayoutRefusesWhatCannotBeMet) {
  std::vector<RecordLimits> fixed(3);
  for (RecordLimits& l : fixed) {
    l.least = l.natural = 100;
    l.most = 200;
    l.free = false;
  }
  struct Case {
    const char* what;
    std::vector<RecordAnchor> anchors;
    bool possible;
  };
  const Case cases[] = {
      {"both ends of the room", {{1100, 1}, {1300, 1}}, true},
      {"before the first record", {{999, 1}}, false},
      {"closer than the smallest record", {{1099, 1}}, false},
      {"farther than two records reach", {{1401, 1}}, false},
      {"more frames than records", {{1100, 3}}, false},
  };
  for (const Case& c : cases) {
    const std::vector<size_t> sizes = LayOutRecords(1000, fixed, c.anchors, 100);
    EXPECT_EQ(!sizes.empty(), c.possible) << c.what;
    if (sizes.empty()) continue;
    std::vector<size_t> starts;
    size_t at = 1000;
    for (size_t i = 0; i < sizes.size(); ++i) {
      EXPECT_GE(sizes[i], fixed[i].least) << c.what;
      EXPECT_LE(sizes[i], fixed[i].most) << c.what;
      starts.push_back(at);
      at += sizes[i];
    }
    for (const RecordAnchor& a : c.anchors) {
      EXPECT_NE(std::find(starts.begin(), starts.end(), a.offset), starts.end()) << c.what;
    }
  }
}

TEST(SampleData, GeneratedFilesDecodeThroughTheGamesLoaders) {
  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WriteSampleData(temp.Path().string(), &error)) << error;
  GraphicsDevice graphics;

  // A character picture file: six palettes, then lastSprite + 1 run-length
  // pictures that end exactly at the end of the file.
  const Bytes dat = ReadFile(temp / "quenla/quenla.dat");
  ASSERT_GT(dat.size(), 721u);
  EXPECT_EQ(dat[0], 240);
  size_t offset = 721;
  for (int i = 0; i <= 329; ++i) {
    SurfacePtr s;
    const int size = graphics.DecodeImageShared(&s, dat.data() + offset, dat.size() - offset, 128,
                                                95);
    ASSERT_GT(size, 0) << "sprite " << i;
    if (i == 0) {
      EXPECT_EQ(graphics.GetKeyColour(s.get()), 95);  // stored 0 is the key
    }
    offset += static_cast<size_t>(size);
  }
  EXPECT_EQ(offset, dat.size());

  // The effect file holds exactly 704 pictures.
  const Bytes fx = ReadFile(temp / "system/effect/effect.dat");
  offset = 1 + 3 * size_t{fx[0]};
  for (int i = 0; i < 704; ++i) {
    SurfacePtr s;
    const int size = graphics.DecodeImage(&s, fx.data() + offset, fx.size() - offset, 81, 175);
    ASSERT_GT(size, 0) << "effect picture " << i;
    offset += static_cast<size_t>(size);
  }
  EXPECT_EQ(offset, fx.size());

  // Raw pictures large enough for what the scenes cut from them.
  struct Size {
    const char* path;
    int colours, width, height;
  };
  // object.dat: the editor reads 88 colours, the game 80.
  for (const Size& want : {Size{"system/object.dat", 88, 320, 432},
                           Size{"system/bg/bg07.dat", 94, 640, 480},
                           Size{"system/nl/nl042.dat", 254, 320, 240},
                           Size{"system/stfr.dat", 250, 320, 2520},
                           Size{"system/chr_sel_ob.dat", 120, 500, 1536},
                           Size{"system/tulk/tulk.dat", 240, 320, 240}}) {
    const Bytes file = ReadFile(temp / want.path);
    ASSERT_GT(file.size(), 0u) << want.path;
    EXPECT_EQ(file[0], want.colours) << want.path;
    offset = 1 + 3 * size_t{file[0]};
    SurfacePtr s;
    const int size = graphics.DecodeImage(&s, file.data() + offset, file.size() - offset, 0, 1);
    ASSERT_EQ(static_cast<size_t>(size), file.size() - offset) << want.path;
    EXPECT_GE(s->Width(), want.width) << want.path;
    EXPECT_GE(s->Height(), want.height) << want.path;
  }
}

// The palette editor opens each character's picture file at its pose
// offsets; the game reads the same file record after record. Every offset the
// editor uses must be a record of the game's walk.
TEST(SampleData, EditorPoseOffsetsAreRecordsOfTheGamesWalk) {
  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WriteSampleData(temp.Path().string(), &error)) << error;
  GraphicsDevice graphics;
  auto lower = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
  };
  for (int c = 0; c < pigmora::kCharacterCount; ++c) {
    SCOPED_TRACE(pigmora::CharPictureFile[c]);
    // The game's sprite count for the class whose folder the editor opens.
    const std::string file = pigmora::CharPictureFile[c];
    int count = -1;
    for (int k = 0; k < kRosterClassCount; ++k) {
      const RosterEntry& e = RosterOf(static_cast<RosterClass>(k));
      if (lower(e.dir) == lower(file.substr(0, file.find('/')))) count = e.lastSprite + 1;
    }
    ASSERT_GT(count, 0);
    // Spelled as the editor spells it; both programs match names case-insensitively.
    std::vector<uint8_t> dat;
    ASSERT_TRUE(ReadWholeFile(file, dat));
    ASSERT_GT(dat.size(), size_t{pigmora::kFirstPictureOffset});
    EXPECT_EQ(dat[0], pigmora::kPictureColourCount);

    std::map<size_t, int> records;  // offset -> sprite number
    size_t offset = pigmora::kFirstPictureOffset;
    for (int i = 0; i < count; ++i) {
      SurfacePtr sprite;
      const int size = graphics.DecodeImageShared(&sprite, dat.data() + offset,
                                                  dat.size() - offset, pigmora::kRunMarker, 95);
      ASSERT_GT(size, 0) << "sprite " << i;
      // The editor's own limits on a picture.
      const int width = dat[offset] | dat[offset + 1] << 8;
      const int height = dat[offset + 2] | dat[offset + 3] << 8;
      EXPECT_TRUE(width >= 1 && width <= 640 && height >= 1 && height <= 768 &&
                  width * height <= 640 * 480)
          << "sprite " << i << ": " << width << "x" << height;
      records[offset] = i;
      offset += static_cast<size_t>(size);
    }
    EXPECT_EQ(offset, dat.size());

    for (int p = 0; p < pigmora::kPoseCount; ++p) {
      const size_t still = static_cast<size_t>(pigmora::PoseStillOffset[c][p]);
      const size_t anim = static_cast<size_t>(pigmora::PoseAnimStart[c][p]);
      EXPECT_TRUE(records.count(still)) << "pose " << p << " still at " << still;
      ASSERT_TRUE(records.count(anim)) << "pose " << p << " animation at " << anim;
      // The preview's frames are the records that follow, all of them sprites.
      EXPECT_LE(records[anim] + pigmora::PoseFrameCount[c][p], count) << "pose " << p;
    }
    // The first pose's still opens with its background, transparent 0.
    EXPECT_EQ(dat[static_cast<size_t>(pigmora::PoseStillOffset[c][0]) + 4], 0);
  }

  // The colours the editor takes from the system file.
  std::vector<uint8_t> system;
  ASSERT_TRUE(ReadWholeFile(pigmora::kSystemPaletteFile, system));
  ASSERT_GE(system.size(), size_t{1 + 3 * pigmora::kSystemColourCount});
  EXPECT_GE(system[0], pigmora::kSystemColourCount);
}

TEST(SampleData, EveryClassHasAnEmptyRecordAndTheReplaySlotPlays) {
  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WriteSampleData(temp.Path().string(), &error)) << error;
  for (int k = 0; k < kRosterClassCount; ++k) {
    const std::string dir = RosterOf(static_cast<RosterClass>(k)).dir;
    const Bytes rec = ReadFile(temp / ("system/" + dir + "/" + dir + ".rec"));
    EXPECT_EQ(rec, Bytes(36, 0)) << dir;
  }

  ReplayStream replay;
  const uint32_t size = replay.OpenRead(ReplaySlotPath(0, 0).c_str());
  EXPECT_EQ(size % 2, 0u);
  ReplayHeader header;
  ASSERT_EQ(ReadReplayHeader(replay, &header), ReplayHeaderError::None);
  EXPECT_GT(header.version, 100);  // practice words follow
  // A battle follows the header.
  EXPECT_GT(replay.bytesLeft, 0u);
  EXPECT_EQ(replay.atEnd, 0);
}

TEST(SampleData, PatternFilesHaveEveryMoveWithBoxes) {
  std::vector<PatternEntryData> one(1);
  one[0].index = 7;
  one[0].frames.resize(2);
  one[0].frames[1].attackBoxes[3] = Box{1, 2, 3, 4};
  const Bytes small = PatternFile(one);
  ASSERT_EQ(small.size(), 4u + 16u + 2u * kPatternFrameBytes);
  EXPECT_EQ(Le32(small, 4), 7);
  EXPECT_EQ(Le32(small, 16), 2);
  // attackBoxes[3] is the last 16 bytes of a frame.
  EXPECT_EQ(Le32(small, small.size() - 16), 1);
  EXPECT_EQ(Le32(small, small.size() - 4), 4);

  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WriteSampleData(temp.Path().string(), &error)) << error;
  const Bytes pat = ReadFile(temp / "kesh/kesh.pat");
  ASSERT_GE(pat.size(), 4u);
  ASSERT_EQ(Le32(pat, 0), 505);
  size_t at = 4;
  for (int entry = 0; entry < 505; ++entry) {
    ASSERT_LE(at + 16, pat.size());
    EXPECT_EQ(Le32(pat, at), entry);
    const int frames = Le32(pat, at + 12);
    EXPECT_GE(frames, 1) << "move " << entry;
    at += 16;
    bool attacks = false;
    for (int f = 0; f < frames; ++f, at += kPatternFrameBytes) {
      ASSERT_LE(at + kPatternFrameBytes, pat.size());
      const int sprite = Le32(pat, at + 4);
      EXPECT_TRUE(sprite >= 0 && sprite <= 781) << entry;
      // The shared debris and attached effect only decorate: no box at all.
      const bool decorative = entry >= 496 && entry <= 499;
      for (size_t box = 80; box < kPatternFrameBytes; box += 16) {
        const bool empty = Le32(pat, at + box) >= Le32(pat, at + box + 8) ||
                           Le32(pat, at + box + 4) >= Le32(pat, at + box + 12);
        if (decorative) {
          EXPECT_TRUE(empty) << "box at " << box << ", move " << entry;
        } else if (box == 80 || box == 96) {
          EXPECT_FALSE(empty) << (box == 80 ? "body" : "hurt") << " box, move " << entry;
        }
      }
      attacks = attacks || Le32(pat, at + 128) < Le32(pat, at + 136);
    }
    if ((entry >= 200 && entry < 400) || (entry >= 400 && entry <= 495)) {
      EXPECT_TRUE(attacks) << "move " << entry << " never strikes";
    }
    if (entry == 1) {
      EXPECT_GE(frames, 8);  // walk voice on frame 6
    }
    if (entry == 163) {
      EXPECT_GE(Le32(pat, at - frames * kPatternFrameBytes), 5);  // take-off in frame 0
    }
  }
  EXPECT_EQ(at, pat.size());

  // Round call: type 27 has at least 27 frames, type 5 at least 16.
  const Bytes fx = ReadFile(temp / "system/effect/effect.pat");
  const int count = Le32(fx, 0);
  ASSERT_GT(count, 65);
  at = 4;
  for (int t = 0; t < count; ++t) {
    const int frames = Le32(fx, at + 12);
    if (t == 27) {
      EXPECT_GE(frames, 27);
    }
    if (t == 5) {
      EXPECT_GE(frames, 16);
    }
    EXPECT_GE(frames, 1) << "effect type " << t;
    at += 16 + static_cast<size_t>(frames) * kPatternFrameBytes;
  }
  EXPECT_EQ(at, fx.size());
}

// The pattern fuzzer's seeds: small whole files, every entry read by both
// pattern loaders, between them holding strikes, hit moves and levels.
TEST(SampleData, PatternSeedsAreSmallFilesBothPatternLoadersRead) {
  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WritePatternSeeds(temp / "seeds", &error)) << error;
  int files = 0;
  bool strikes = false, hitMoves = false, levels = false;
  for (const auto& file : fs::directory_iterator(temp / "seeds")) {
    SCOPED_TRACE(file.path().filename().string());
    ++files;
    const std::string path = file.path().string();
    const std::vector<uint8_t> bytes = ReadFile(file.path());
    EXPECT_LE(bytes.size(), 4096u);
    ASSERT_GE(bytes.size(), 4u);
    const int32_t count = Le32(bytes, 0);
    EXPECT_GE(count, 1);

    std::unique_ptr<SequenceEntry[]> sequences(new SequenceEntry[kMoveTableSize]);
    std::unique_ptr<PatternEntry[]> patterns(new PatternEntry[kMoveTableSize]);
    ASSERT_EQ(LoadPatternFile(path.c_str(), sequences.get(), patterns.get()), count);
    size_t at = 4;
    for (int32_t i = 0; i < count; ++i) {
      ASSERT_LE(at + 16, bytes.size());
      const int32_t index = Le32(bytes, at);
      const int32_t frames = Le32(bytes, at + 12);
      ASSERT_TRUE(index >= 0 && index < kMoveTableSize) << index;
      const PatternEntry& e = patterns[index];
      EXPECT_GE(frames, 1) << index;
      EXPECT_EQ(e.frameCount, frames) << index;
      EXPECT_EQ(sequences[index].frameCount, frames) << index;
      levels = levels || e.level != 0 || e.cancelLevel != 0;
      for (int f = 0; f < e.frameCount; ++f) {
        strikes = strikes || !e.frames[f].attackBoxes[0].IsEmpty();
        hitMoves = hitMoves || e.frames[f].groundHitMove != 0 || e.frames[f].airHitMove != 0;
      }
      at += 16 + static_cast<size_t>(frames) * kPatternFrameBytes;
    }
    EXPECT_EQ(at, bytes.size());

    int32_t read = 0;
    std::unique_ptr<SequenceEntry[]> effects(LoadAnimationPatternFile(path.c_str(), &read));
    EXPECT_EQ(read, count);
  }
  EXPECT_GE(files, 3);
  EXPECT_TRUE(strikes);
  EXPECT_TRUE(hitMoves);
  EXPECT_TRUE(levels);
}

TEST(SampleData, WavFilesLoadAndMusicLoopsAtItsCuePoints) {
  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WriteSampleData(temp.Path().string(), &error)) << error;
  SoundDevice sound;
  const uint16_t se = sound.LoadWav("wave/se/12.wav");
  ASSERT_NE(se, NoChannel);
  EXPECT_TRUE(sound.IsLoaded(se));
  ASSERT_NE(sound.LoadWav("pelm/wave/07.wav"), NoChannel);

  // Loops: the cue position and the label length, 4 bytes per frame.
  WavSpec spec;
  spec.channels = 2;
  spec.data = Tone(22050, 2, 400, 440.0);
  spec.loopStart = 100;
  spec.loopLength = 50;
  { std::ofstream("loop.wav", std::ios::binary).write(
        reinterpret_cast<const char*>(WavFile(spec).data()), WavFile(spec).size()); }
  ASSERT_NE(sound.LoadWav("loop.wav"), NoChannel);
  sound.ReadLoopPoints("loop.wav");
  EXPECT_EQ(sound.loopEnd, 600);
  EXPECT_EQ(sound.loopLength, 200);

  // Generated music loops; the win themes (2 to 4) do not.
  sound.ReadLoopPoints("wave/bgm/bgm10.wav");
  EXPECT_GT(sound.loopEnd, sound.loopLength);
  EXPECT_GT(sound.loopLength, 0);
  const auto music = ReadFile(temp / "wave/bgm/bgm10.wav");
  EXPECT_LT(static_cast<size_t>(sound.loopEnd), music.size() - 44);
  sound.ReadLoopPoints("wave/bgm/bgm03.wav");
  EXPECT_EQ(sound.loopEnd, 0);
  const uint16_t track = sound.LoadWav("wave/bgm/bgm01.wav");
  ASSERT_NE(track, NoChannel);
}

// Every strike of every class leaves a knocked-out fighter in a reaction that
// lands in a knock-down (the knock-out starts the frame's air reaction as
// stored), and a blown-away flight only ever comes down.
TEST(SampleData, EveryStrikeKnocksDownAKnockedOutFighter) {
  ScopedTempDir temp;
  std::string error;
  ASSERT_TRUE(WriteSampleData(temp.Path().string(), &error)) << error;
  const std::set<int> landing = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 71, 81, 82, 86};
  std::unique_ptr<SequenceEntry[]> sequences{new SequenceEntry[kMoveTableSize]};
  std::unique_ptr<PatternEntry[]> patterns{new PatternEntry[kMoveTableSize]};
  std::vector<std::string> files;
  for (const CharacterInfo& c : Characters()) files.push_back(std::string(c.dir) + "/" + c.dir);
  files.push_back("korrin/korrin2");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    ASSERT_EQ(LoadPatternFile((temp.Path() / (file + ".pat")).string().c_str(), sequences.get(),
                              patterns.get()),
              kMoveTableSize);
    std::set<int> air, ground;
    for (int move = 0; move < kMoveTableSize; ++move) {
      const PatternEntry& e = patterns[move];
      for (int f = 0; f < e.frameCount; ++f) {
        const FrameRecord& r = e.frames[f];
        if (r.attackBoxes[0].IsEmpty()) continue;
        EXPECT_TRUE(landing.count(r.airHitMove)) << "move " << move << ": " << r.airHitMove;
        EXPECT_TRUE(r.groundHitMove == 0 ||
                    (r.groundHitMove >= 50 && r.groundHitMove <= 86 &&
                     (r.groundHitMove < 78 || r.groundHitMove > 80)))
            << "move " << move << ": " << r.groundHitMove;
        if (r.airHitMove == 68 || r.airHitMove == 69 || r.groundHitMove == 68 ||
            r.groundHitMove == 69) {
          EXPECT_GT(r.hitVy, 0) << "move " << move;
        }
        air.insert(r.airHitMove);
        ground.insert(r.groundHitMove);
      }
    }
    // A spread, not one reaction for everything.
    EXPECT_GE(air.size(), 10u);
    EXPECT_GE(ground.size(), 10u);
  }
}

TEST(SampleData, PelmsDustDecoratesAndItsShotsClashByLevel) {
  const std::vector<PatternEntryData> pelm = CharacterPattern("pelm");
  for (int dust : {401, 402}) {
    for (const PatternFrame& f : pelm[dust].frames) {
      EXPECT_TRUE(f.bodyBox.Empty() && f.hurtBoxes[0].Empty() && f.attackBoxes[0].Empty())
          << dust;
    }
  }
  EXPECT_EQ(pelm[405].level, 1);  // the shot waves of the three super levels
  EXPECT_EQ(pelm[419].level, 2);
  EXPECT_EQ(pelm[420].level, 3);
  EXPECT_FALSE(pelm[405].frames[0].bodyBox.Empty());
}

// A class's rows: two attack windows (one a throw), a window that alone
// gives the move its frames, counter and armour flags on chosen frames,
// objects of other levels and a decorative one, and a cancel level; another
// class's rows change nothing.
TEST(SampleData, ClassRowsPlaceWindowsFlagsAndObjects) {
  const std::vector<FrameMinimum> minimums = {{"x", 250, 12, 0}};
  const std::vector<AttackWindow> windows = {
      {"x", 250, 2, 3, 0}, {"x", 250, 7, 8, AttackFlags::Throw}, {"x", 251, 9, 9, 0}};
  const std::vector<FrameFlagRow> flags = {
      {"x", 252, 2, 2, FrameFlags::CounterHigh | FrameFlags::CounterLow, 0},
      {"x", 253, 1, kToEnd, FrameFlags::AutoGuard, AttackFlags::GuardStanding},
      {"x", 430, 0, kToEnd, FrameFlags::MayGuard | FrameFlags::CounterHitFrame, 0},
      {"y", 254, 0, kToEnd, FrameFlags::Invulnerable, 0}};
  const std::vector<FrameDuration> durations = {{"x", 254, 1, 40}};
  const std::vector<ObjectRow> objects = {{"x", 430, 431, 3, false}, {"x", 432, 432, 0, true}};
  const std::vector<CancelLevelRow> cancels = {{"x", 163, 1}, {"y", 164, 0}};
  const std::vector<MoveLevelRow> levels = {{"x", 179, 2}, {"x", 430, 5}, {"y", 180, 1}};
  const std::vector<PatternEntryData> p = CharacterPattern(
      "x", PatternRows{&minimums, &windows, &flags, &durations, &objects, &cancels, &levels});
  const std::vector<FrameMinimum> noMinimums;
  const std::vector<AttackWindow> noWindows;
  const std::vector<FrameFlagRow> noFlags;
  const std::vector<FrameDuration> noDurations;
  const std::vector<ObjectRow> noObjects;
  const std::vector<PatternEntryData> plain = CharacterPattern(
      "x", PatternRows{&noMinimums, &noWindows, &noFlags, &noDurations, &noObjects});

  auto strikes = [](const PatternEntryData& e) {
    std::vector<int> out;
    for (size_t j = 0; j < e.frames.size(); ++j) {
      if (!e.frames[j].attackBoxes[0].Empty()) out.push_back(static_cast<int>(j));
    }
    return out;
  };
  ASSERT_EQ(p[250].frames.size(), 12u);
  EXPECT_EQ(strikes(p[250]), (std::vector<int>{2, 3, 7, 8}));
  for (int j : {2, 3, 7, 8}) {
    EXPECT_EQ((p[250].frames[j].attackFlags & AttackFlags::Throw) != 0, j >= 7) << j;
    EXPECT_EQ(p[250].frames[j].sprite, p[250].frames[2].sprite) << j;
  }
  // Wind-up before the first window, recovery between and after them.
  EXPECT_EQ(p[250].frames[0].sprite, p[250].frames[1].sprite);
  EXPECT_EQ(p[250].frames[4].sprite, p[250].frames[11].sprite);
  EXPECT_NE(p[250].frames[0].sprite, p[250].frames[4].sprite);
  EXPECT_NE(p[250].frames[2].sprite, p[250].frames[4].sprite);
  ASSERT_EQ(p[251].frames.size(), 10u);
  EXPECT_EQ(strikes(p[251]), (std::vector<int>{9}));

  for (size_t j = 0; j < p[252].frames.size(); ++j) {
    const int32_t added = p[252].frames[j].frameFlags & ~plain[252].frames[j].frameFlags;
    EXPECT_EQ(added, j == 2 ? FrameFlags::CounterHigh | FrameFlags::CounterLow : 0) << j;
  }
  ASSERT_EQ(p[253].frames.size(), plain[253].frames.size());
  for (size_t j = 0; j < p[253].frames.size(); ++j) {
    EXPECT_EQ((p[253].frames[j].frameFlags & FrameFlags::AutoGuard) != 0, j >= 1) << j;
    EXPECT_EQ(p[253].frames[j].attackFlags,
              plain[253].frames[j].attackFlags | (j >= 1 ? AttackFlags::GuardStanding : 0))
        << j;
  }
  EXPECT_EQ(p[254].frames[1].duration, 40);
  EXPECT_EQ(p[163].cancelLevel, 1);
  EXPECT_EQ(p[164].cancelLevel, 9);  // "y"'s row
  EXPECT_EQ(p[163].level, 0);
  EXPECT_EQ(p[179].level, 2);
  EXPECT_EQ(p[180].level, 0);  // "y"'s row
  EXPECT_EQ(p[430].level, 3);  // an object keeps its clash level
  EXPECT_EQ(p[254].frames[0].frameFlags, plain[254].frames[0].frameFlags);  // "y"'s row

  EXPECT_EQ(p[430].level, 3);
  EXPECT_EQ(p[431].level, 3);
  EXPECT_EQ(p[433].level, 1);
  for (const PatternFrame& f : p[430].frames) {
    EXPECT_EQ(f.frameFlags & (FrameFlags::MayGuard | FrameFlags::CounterHitFrame),
              FrameFlags::MayGuard | FrameFlags::CounterHitFrame);
  }
  EXPECT_EQ(p[432].level, 0);
  for (const PatternFrame& f : p[432].frames) {
    EXPECT_TRUE(f.bodyBox.Empty() && f.hurtBoxes[0].Empty() && f.attackBoxes[0].Empty());
    EXPECT_EQ(f.damage, 0);
  }
  EXPECT_FALSE(p[433].frames[0].attackBoxes[0].Empty());
}

// The posture a hit finds: a class's moves made standing or crouching carry
// it in every frame (whatever pose the frame shows), its air moves carry
// none but on the frames they land onto; the skeleton keeps its poses'.
TEST(SampleData, ClassMovesCarryTheirPostureInEveryFrame) {
  constexpr int32_t kStand = FrameFlags::Standing, kCrouch = FrameFlags::Crouching;
  struct Case {
    const char* dir;
    int move;
    int32_t posture;  // of every frame but `landing` on
    int landing = -1;  // from this frame on Standing
  };
  const Case cases[] = {
      {"korrin", 202, kStand},  // a sweep's pose
      {"korrin", 204, kCrouch},  // an air kick's pose
      {"korrin", 207, 0},  // a high kick's pose
      {"korrin", 220, kStand},
      {"korrin", 233, kStand},
      {"korrin2", 233, kCrouch},
      {"kesh", 214, kCrouch},
      {"kesh", 217, 0},
      {"kesh", 253, 0, 3},
      {"rivosh", 300, kStand},
      {"rivosh", 265, 0},
      {"quenla", 230, 0},
      {"quenla", 233, kStand},
      {"torvesk", 215, kCrouch},
      {"gorvane", 300, 0},
      {"gorvane", 303, kStand},
      {"bastrel", 179, kStand},
      {"woldane", 179, 0},
      {"woldaneB", 20, 0},
      {"lisquet", 17, 0},
      {"pembrall", 259, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.dir) + " " + std::to_string(c.move));
    const std::vector<PatternEntryData> p = CharacterPattern(c.dir);
    const std::vector<PatternFrame>& frames = p[c.move].frames;
    ASSERT_GT(frames.size(), static_cast<size_t>(std::max(c.landing, 0)));
    for (size_t j = 0; j < frames.size(); ++j) {
      ASSERT_FALSE(frames[j].hurtBoxes[0].Empty()) << j;
      const bool landed = c.landing >= 0 && static_cast<int>(j) >= c.landing;
      EXPECT_EQ(frames[j].frameFlags & (kStand | kCrouch), landed ? kStand : c.posture) << j;
    }
  }

  // The rule: a class's row before an every-class one in either order, the
  // last of a kind deciding; another class's row changes nothing; without a
  // row a class move stands, the skeleton's show their pose's, objects none.
  const std::vector<PostureRow> rows = {{"x", 250, 251, 0},
                                        {nullptr, 250, 252, kCrouch},
                                        {"x", 251, 251, kCrouch},
                                        {"y", 253, 253, 0},
                                        {nullptr, 17, 17, 0},
                                        {nullptr, 3, 3, kStand},
                                        {nullptr, 400, 400, kStand}};
  PatternRows custom;
  custom.postures = &rows;
  const std::vector<PatternEntryData> x = CharacterPattern("x", custom);
  const std::pair<int, int32_t> expected[] = {{250, 0},      {251, kCrouch}, {252, kCrouch},
                                              {253, kStand}, {17, 0},        {18, kStand},
                                              {3, kCrouch},  {4, 0},         {400, 0}};
  for (const auto& [move, posture] : expected) {
    for (const PatternFrame& f : x[move].frames) {
      EXPECT_EQ(f.frameFlags & (kStand | kCrouch), posture) << move;
    }
  }
}
