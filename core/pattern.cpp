#include "core/pattern.h"

#include <algorithm>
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

// The file's duration is taken as an unsigned 16-bit value: every value is
// a hold of that length (the timers compare unsigned), none a wrapped count.
void ParseSprite(const uint8_t* p, SpriteFrame* s, bool ticks) {
  int duration = static_cast<uint16_t>(Int32At(p));
  if (ticks) duration = std::min(duration * kTicksPerDurationUnit, kMaxFrameTicks);
  s->duration = static_cast<uint16_t>(duration);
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
  int32_t countWord;  // the frame count as written
  int frames;         // the frame count as a byte
};

// Reads the file's entry count, or 0 when there is none to read.
int32_t OpenAndCount(BinaryFile& file, const char* path, PatternFileNotes* notes) {
  if (!file.Open(path, BinaryFile::kRead)) return 0;
  if (notes != nullptr) notes->opened = true;
  if (file.Remaining() < 4) return 0;
  const int32_t count = file.ReadInt32();
  if (notes != nullptr) notes->declared = count;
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
  header->countWord = Int32At(bytes + 12);
  header->frames = static_cast<uint8_t>(header->countWord);
  return file.Remaining() >= static_cast<int64_t>(header->frames) * kPatternFrameSize;
}

bool ReadFrame(BinaryFile& file, uint8_t (&bytes)[kPatternFrameSize]) {
  return file.Read(bytes, kPatternFrameSize) == kPatternFrameSize;
}

constexpr int32_t kReadWhole = -1;

// Where a fighter file read out of step would first show it: the place in
// the file (0 = first entry) of the first header no entry of such a file
// has, when the entries the file declares do not all fit in it; kReadWhole
// when they fit or no header shows it. A count written one off makes the
// reader take the next entries out of frame bytes, whose boxes and sizes
// read as empty entries of numbers already given, counts past a byte and
// frames past the end of the file. A file that fits is read whole, so
// entries in any order, repeated or numbered outside the table read as they
// always did.
int32_t FirstHeaderOutOfStep(const char* path) {
  BinaryFile file;
  const int32_t count = OpenAndCount(file, path, nullptr);
  bool given[kMoveTableSize] = {};
  int32_t first = kReadWhole;
  uint8_t bytes[kPatternFrameSize];
  for (int32_t i = 0; i < count; ++i) {
    if (file.Remaining() < kEntryHeaderSize) return first;  // the entries do not fit
    EntryHeader header;
    const bool fits = ReadEntryHeader(file, &header);
    if (first == kReadWhole) {
      const bool inTable = header.index >= 0 && header.index < kMoveTableSize;
      if (!inTable || given[header.index] || header.countWord < 0 || header.countWord > 255) {
        first = i;
      } else {
        given[header.index] = true;
      }
    }
    if (!fits) return first;
    for (int j = 0; j < header.frames; ++j) ReadFrame(file, bytes);
  }
  return kReadWhole;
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

int LoadPatternFile(const char* path, SequenceEntry* sequences, PatternEntry* patterns,
                    PatternFileNotes* notes) {
  if (notes != nullptr) *notes = PatternFileNotes{};
  if (sequences == nullptr || patterns == nullptr) return 0;
  if (notes != nullptr) notes->classFile = true;
  const int32_t stopAt = FirstHeaderOutOfStep(path);
  BinaryFile file;
  const int32_t count = OpenAndCount(file, path, notes);
  int stored = 0;
  int last = -1;  // the slot of the entry read last
  uint8_t bytes[kPatternFrameSize];
  for (int32_t i = 0; i < count; ++i) {
    if (i == stopAt) {
      // Its frame count ran into the bytes read as the next header: its
      // frames are not all its own.
      if (last >= 0) {
        sequences[last].AllocFrames(0);
        patterns[last].AllocFrames(0);
        patterns[last].level = 0;
        patterns[last].cancelLevel = 0;
        --stored;
        if (notes != nullptr) --notes->read;
      }
      break;
    }
    EntryHeader header;
    if (!ReadEntryHeader(file, &header)) break;
    if (notes != nullptr) ++notes->read;
    last = -1;
    if (header.index < 0 || header.index >= kMoveTableSize) {
      for (int j = 0; j < header.frames; ++j) ReadFrame(file, bytes);
      if (notes != nullptr) ++notes->badIndices;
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
    last = header.index;
    ++stored;
  }
  return stored;
}

namespace {

// One duration unit: the length of a blank frame whose need names none.
constexpr int kBlankFrameTicks = kTicksPerDurationUnit;

// The frames of `s` and `p` grown to n by repeating the last frame; an entry
// without frames gets n blank frames of `ticks` and `blankFlags`.
void GrowEntry(SequenceEntry& s, PatternEntry& p, int n, int ticks, uint16_t blankFlags) {
  const int had = s.frameCount;
  SpriteFrame* sprites = s.frames;
  s.frames = nullptr;
  s.AllocFrames(n);
  for (int j = 0; j < n; ++j) {
    if (had > 0) {
      s.frames[j] = sprites[j < had ? j : had - 1];
    } else {
      s.frames[j] = SpriteFrame{};
      s.frames[j].sprite = -1;
      s.frames[j].duration = static_cast<uint16_t>(ticks);
    }
  }
  delete[] sprites;
  // The hit records were read with the pictures; a table that holds fewer
  // repeats its own last record (none: the frames stay empty).
  const int records = p.frameCount;
  FrameRecord* hits = p.frames;
  p.frames = nullptr;
  p.AllocFrames(n);
  for (int j = 0; j < n && records > 0; ++j) p.frames[j] = hits[j < records ? j : records - 1];
  for (int j = 0; j < n && had == 0; ++j) p.frames[j].frameFlags = blankFlags;
  delete[] hits;
}

}  // namespace

int HoldLastFrames(const EntryNeeds& needs, SequenceEntry* sequences, PatternEntry* patterns,
                   PatternFileNotes* notes) {
  if (sequences == nullptr || patterns == nullptr) return 0;
  int changed = 0;
  for (int i = 0; i < kMoveTableSize; ++i) {
    SequenceEntry& s = sequences[i];
    PatternEntry& p = patterns[i];
    const int had = s.frameCount;
    const int needed = needs.frames[i];
    const int ticks = needs.ticks[i] < kMaxFrameTicks ? needs.ticks[i] : kMaxFrameTicks;
    bool touched = false;
    if (had < needed) {
      GrowEntry(s, p, needed, ticks > 0 ? ticks : kBlankFrameTicks, needs.blankFlags[i]);
      if (notes != nullptr) (had > 0 ? notes->held : notes->blank).push_back({i, had, needed});
      touched = true;
    }
    bool longer = false;
    for (int j = 0; j < s.frameCount; ++j) {
      if (s.frames[j].duration >= ticks) continue;
      s.frames[j].duration = static_cast<uint16_t>(ticks);
      longer = true;
    }
    if (longer && notes != nullptr) notes->lengthened.push_back({i, ticks});
    if (touched || longer) ++changed;
  }
  return changed;
}

namespace {

// At most this many entries of one list are named; the rest are counted.
constexpr size_t kNamedEntries = 24;

std::string HeldList(const std::vector<PatternFileNotes::Held>& entries) {
  std::string out;
  for (size_t k = 0; k < entries.size() && k < kNamedEntries; ++k) {
    const PatternFileNotes::Held& h = entries[k];
    out += (k == 0 ? "" : ", ") + std::to_string(h.entry) + " (" + std::to_string(h.had) +
           " of " + std::to_string(h.needed) + ")";
  }
  if (entries.size() > kNamedEntries) {
    out += " and " + std::to_string(entries.size() - kNamedEntries) + " more";
  }
  return out;
}

// A need in the file's units (a fighter's unit is kTicksPerDurationUnit
// ticks); one the file cannot hold in whole units is given in ticks.
std::string LengthenedList(const std::vector<PatternFileNotes::Lengthened>& entries) {
  std::string out;
  for (size_t k = 0; k < entries.size() && k < kNamedEntries; ++k) {
    const int ticks = entries[k].ticks;
    const std::string length = ticks % kTicksPerDurationUnit == 0
                                   ? std::to_string(ticks / kTicksPerDurationUnit)
                                   : std::to_string(ticks) + " ticks";
    out += (k == 0 ? "" : ", ") + std::to_string(entries[k].entry) + " (to " + length + ")";
  }
  if (entries.size() > kNamedEntries) {
    out += " and " + std::to_string(entries.size() - kNamedEntries) + " more";
  }
  return out;
}

// What is wrong with the file as a whole; `shown` names what its entries
// carry (a class's moves, or animations).
void FileFaults(const PatternFileNotes& notes, const std::string& shown,
                std::vector<std::string>& parts) {
  if (!notes.opened) {
    parts.push_back("cannot be read (missing or unreadable); its " + shown + " show nothing");
  } else if (notes.declared <= 0 && notes.read == 0) {
    parts.push_back(notes.declared == 0 ? "holds no entries; its " + shown + " show nothing"
                                        : "garbled (an entry count of " +
                                              std::to_string(notes.declared) + "); its " +
                                              shown + " show nothing");
  } else if (notes.read < notes.declared) {
    parts.push_back("cut short: " + std::to_string(notes.read) + " of its " +
                    std::to_string(notes.declared) + " entries read; the " + shown +
                    " of the rest show nothing");
  }
}

}  // namespace

std::string PatternFileWarning(const char* path, const PatternFileNotes& notes) {
  std::vector<std::string> parts;
  if (notes.classFile) {
    FileFaults(notes, "moves", parts);
    if (notes.badIndices > 0) {
      parts.push_back("garbled: " + std::to_string(notes.badIndices) +
                      (notes.badIndices == 1 ? " entry" : " entries") + " numbered outside 0-" +
                      std::to_string(kMoveTableSize - 1) + " skipped");
    }
  } else if (notes.animationFile) {
    FileFaults(notes, "animations", parts);
  }
  if (!notes.held.empty()) {
    parts.push_back("entries shorter than their moves need show their last frame for the "
                    "frames they lack: " + HeldList(notes.held));
  }
  if (!notes.blank.empty()) {
    parts.push_back("entries missing or empty get blank frames (no picture, no boxes) for the "
                    "frames their moves need: " + HeldList(notes.blank));
  }
  if (!notes.lengthened.empty()) {
    parts.push_back("frames shorter than their moves need are lengthened to their need (in the "
                    "file's units) in entries " + LengthenedList(notes.lengthened));
  }
  if (parts.empty()) return {};
  std::string line = path != nullptr ? path : "?";
  for (char& c : line) {
    if (c == '\\') c = '/';
  }
  line += ": warning: ";
  for (size_t k = 0; k < parts.size(); ++k) line += (k == 0 ? "" : "; ") + parts[k];
  return line;
}

void ReportPatternFile(const char* path, const PatternFileNotes& notes) {
  const std::string line = PatternFileWarning(path, notes);
  if (!line.empty()) std::fprintf(stderr, "%s\n", line.c_str());
}

int LoadClassPatterns(const char* path, const EntryNeeds& needs, SequenceEntry* sequences,
                      PatternEntry* patterns) {
  // A table read before (korrin's second set is read again every match)
  // starts empty, so entries the file lacks are held and named every time,
  // not kept from the last read.
  if (sequences != nullptr && patterns != nullptr) {
    for (int i = 0; i < kMoveTableSize; ++i) {
      sequences[i].AllocFrames(0);
      patterns[i].AllocFrames(0);
      patterns[i].level = 0;
      patterns[i].cancelLevel = 0;
    }
  }
  PatternFileNotes notes;
  const int stored = LoadPatternFile(path, sequences, patterns, &notes);
  HoldLastFrames(needs, sequences, patterns, &notes);
  ReportPatternFile(path, notes);
  return stored;
}

SequenceEntry* LoadAnimationPatternFile(const char* path, int32_t* count,
                                        PatternFileNotes* notes) {
  *count = 0;
  if (notes != nullptr) {
    *notes = PatternFileNotes{};
    notes->animationFile = true;
  }
  BinaryFile file;
  int32_t entries = OpenAndCount(file, path, notes);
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
  if (notes != nullptr) notes->read = read;
  // A cut file yields the entries before the cut.
  if (read == 0) {
    delete[] table;
    return nullptr;
  }
  *count = read;
  return table;
}
