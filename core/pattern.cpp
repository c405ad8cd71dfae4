#include "core/pattern.h"

#include <cstdio>
#include <string>

#include "platform/binary_file.h"

namespace {

constexpr int kEntryHeaderSize = 16;

int32_t Int32At(const uint8_t* p) {
  return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                              static_cast<uint32_t>(p[2]) << 16 |
                              static_cast<uint32_t>(p[3]) << 24);
}

int16_t Int16At(const uint8_t* p) {
  return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

HitBox BoxAt(const uint8_t* p) {
  return HitBox{Int32At(p), Int32At(p + 4), Int32At(p + 8), Int32At(p + 12)};
}

void ParseSprite(const uint8_t* p, SpriteFrame* s, bool ticks) {
  const int16_t duration = static_cast<int16_t>(Int32At(p));
  s->duration = static_cast<int16_t>(ticks ? 3 * duration : duration);
  s->sprite = static_cast<int16_t>(Int32At(p + 4));
  s->width = static_cast<int16_t>(Int32At(p + 8));
  s->height = static_cast<int16_t>(Int32At(p + 12));
  s->anchorX = static_cast<int16_t>(Int32At(p + 16));
  s->anchorY = static_cast<int16_t>(Int32At(p + 20));
}

void ParseRecord(const uint8_t* p, FrameRecord* r) {
  r->damage = static_cast<int16_t>(Int32At(p + 24));
  r->attackFlags = static_cast<uint16_t>(Int32At(p + 28));
  r->airHitMove = static_cast<int16_t>(Int32At(p + 32));
  r->frameFlags = static_cast<uint16_t>(Int32At(p + 36));
  r->recoveryDelay = static_cast<int16_t>(Int32At(p + 40));
  r->chipDamage = static_cast<int16_t>(Int32At(p + 44));
  r->meterGainHit = static_cast<int16_t>(Int32At(p + 48));
  r->meterGainGuard = static_cast<int16_t>(Int32At(p + 52));
  r->hitVy = static_cast<float>(Int16At(p + 56) / 100.0);
  r->hitVx = static_cast<float>(Int16At(p + 58) / -100.0);
  r->hitSound = static_cast<uint8_t>(Int16At(p + 60));
  r->hitEffect = static_cast<uint8_t>(Int16At(p + 62));
  r->attackerHitstop = static_cast<int16_t>(Int32At(p + 64));
  r->defenderHitstop = static_cast<int16_t>(Int32At(p + 68));
  r->prorationRate = static_cast<float>(Int32At(p + 72));
  r->groundHitMove = static_cast<int16_t>(Int32At(p + 76));
  r->bodyBox = BoxAt(p + 80);
  r->hurtBoxes[0] = BoxAt(p + 96);
  r->hurtBoxes[1] = BoxAt(p + 112);
  r->attackBoxes[0] = BoxAt(p + 128);
  r->hurtBoxes[2] = BoxAt(p + 144);
  r->hurtBoxes[3] = BoxAt(p + 160);
  r->hurtBoxes[4] = BoxAt(p + 176);
  r->attackBoxes[1] = BoxAt(p + 192);
  r->attackBoxes[2] = BoxAt(p + 208);
  r->attackBoxes[3] = BoxAt(p + 224);
}

struct EntryHeader {
  int32_t index;
  int32_t level;
  int32_t cancelLevel;
  int frames;  // the frame count as a byte
};

// Reads the file's entry count, or 0 when there is none to read.
int32_t OpenAndCount(BinaryFile& file, const char* path) {
  if (!file.Open(path, BinaryFile::kRead)) return 0;
  if (file.Remaining() < 4) return 0;
  const int32_t count = file.ReadInt32();
  return count > 0 ? count : 0;
}

// False at the end of the file, or when the entry's frames are not all there.
bool ReadEntryHeader(BinaryFile& file, EntryHeader* header) {
  if (file.Remaining() < kEntryHeaderSize) return false;
  uint8_t bytes[kEntryHeaderSize];
  if (file.Read(bytes, kEntryHeaderSize) != kEntryHeaderSize) return false;
  header->index = Int32At(bytes);
  header->level = Int32At(bytes + 4);
  header->cancelLevel = Int32At(bytes + 8);
  header->frames = static_cast<uint8_t>(Int32At(bytes + 12));
  return file.Remaining() >= static_cast<int64_t>(header->frames) * kPatternFrameSize;
}

bool ReadFrame(BinaryFile& file, uint8_t (&bytes)[kPatternFrameSize]) {
  return file.Read(bytes, kPatternFrameSize) == kPatternFrameSize;
}

}  // namespace

void SequenceEntry::AllocFrames(int32_t n) {
  delete[] frames;
  frames = nullptr;
  frameCount = static_cast<uint8_t>(n);
  if (frameCount > 0) frames = new SpriteFrame[frameCount]();
}

void PatternEntry::AllocFrames(int32_t n) {
  delete[] frames;
  frames = nullptr;
  frameCount = static_cast<uint8_t>(n);
  if (frameCount > 0) frames = new FrameRecord[frameCount]();
}

int LoadPatternFile(const char* path, SequenceEntry* sequences, PatternEntry* patterns) {
  if (sequences == nullptr || patterns == nullptr) return 0;
  BinaryFile file;
  const int32_t count = OpenAndCount(file, path);
  int stored = 0;
  uint8_t bytes[kPatternFrameSize];
  for (int32_t i = 0; i < count; ++i) {
    EntryHeader header;
    if (!ReadEntryHeader(file, &header)) break;
    if (header.index < 0 || header.index >= kMoveTableSize) {
      for (int j = 0; j < header.frames; ++j) ReadFrame(file, bytes);
      continue;
    }
    SequenceEntry& s = sequences[header.index];
    PatternEntry& p = patterns[header.index];
    p.level = static_cast<int16_t>(header.level);
    p.cancelLevel = static_cast<int16_t>(header.cancelLevel);
    s.AllocFrames(header.frames);
    p.AllocFrames(header.frames);
    for (int j = 0; j < header.frames; ++j) {
      if (!ReadFrame(file, bytes)) break;
      ParseSprite(bytes, &s.frames[j], true);
      ParseRecord(bytes, &p.frames[j]);
    }
    ++stored;
  }
  return stored;
}

int HoldLastFrames(const uint8_t (&needed)[kMoveTableSize], const char* path,
                   SequenceEntry* sequences, PatternEntry* patterns) {
  if (sequences == nullptr || patterns == nullptr) return 0;
  std::string held;
  int count = 0;
  for (int i = 0; i < kMoveTableSize; ++i) {
    SequenceEntry& s = sequences[i];
    PatternEntry& p = patterns[i];
    const int had = s.frameCount;
    if (had == 0 || had >= needed[i]) continue;
    SpriteFrame* sprites = s.frames;
    s.frames = nullptr;
    s.AllocFrames(needed[i]);
    for (int j = 0; j < needed[i]; ++j) s.frames[j] = sprites[j < had ? j : had - 1];
    delete[] sprites;
    // The hit records were read with the pictures; a table that holds fewer
    // repeats its own last record (none: the frames stay empty).
    const int records = p.frameCount;
    FrameRecord* hits = p.frames;
    p.frames = nullptr;
    p.AllocFrames(needed[i]);
    for (int j = 0; j < needed[i] && records > 0; ++j) {
      p.frames[j] = hits[j < records ? j : records - 1];
    }
    delete[] hits;
    held += (count++ == 0 ? " " : ", ") + std::to_string(i) + " (" + std::to_string(had) +
            " of " + std::to_string(needed[i]) + ")";
  }
  if (count > 0) {
    std::fprintf(stderr, "%s: last frame held for entries shorter than their moves read:%s\n",
                 path != nullptr ? path : "?", held.c_str());
  }
  return count;
}

SequenceEntry* LoadAnimationPatternFile(const char* path, int32_t* count) {
  *count = 0;
  BinaryFile file;
  int32_t entries = OpenAndCount(file, path);
  // Every entry takes at least its header: no allocation beyond what the file can hold.
  const int64_t fit = file.Remaining() / kEntryHeaderSize;
  if (entries > fit) entries = static_cast<int32_t>(fit);
  if (entries <= 0) return nullptr;
  auto* table = new SequenceEntry[entries];
  uint8_t bytes[kPatternFrameSize];
  int32_t read = 0;
  for (; read < entries; ++read) {
    EntryHeader header;
    if (!ReadEntryHeader(file, &header)) break;
    SequenceEntry& s = table[read];
    s.AllocFrames(header.frames);
    for (int j = 0; j < header.frames; ++j) {
      if (!ReadFrame(file, bytes)) break;
      ParseSprite(bytes, &s.frames[j], false);
    }
  }
  // A cut file yields the entries before the cut.
  if (read == 0) {
    delete[] table;
    return nullptr;
  }
  *count = read;
  return table;
}
