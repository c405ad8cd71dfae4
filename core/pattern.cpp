#include "core/pattern.h"

#include <algorithm>
#include <bitset>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/file_system.h"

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

// A pattern file's bytes, read once: loading walks them in memory.
struct FileBytes {
  bool opened = false;
  std::vector<uint8_t> bytes;
};

FileBytes ReadPatternBytes(const char* path) {
  FileBytes file;
  file.opened = path != nullptr && ReadWholeFile(path, file.bytes);
  if (!file.opened) file.bytes.clear();
  return file;
}

// The file's entry count, or 0 when there is none to read.
int32_t DeclaredCount(const FileBytes& file, PatternFileNotes* notes) {
  if (notes != nullptr) notes->opened = file.opened;
  if (file.bytes.size() < 4) return 0;
  const int32_t count = Int32At(file.bytes.data());
  if (notes != nullptr) notes->declared = count;
  return count > 0 ? count : 0;
}

struct EntryHeader {
  size_t at = 0;  // where the header starts
  int32_t place = 0;  // its place in the file (0 = first)
  int32_t index = 0;
  int32_t level = 0;
  int32_t cancelLevel = 0;
  int32_t countWord = 0;  // the frame count as written
  int frames = 0;         // the frame count read: the word as a byte, or a correction
  bool plain = false;     // what the format's writer writes (see WalkEntries)
};

// How a walk through the entries ended.
enum class WalkEnd : uint8_t {
  Exact,  // every declared entry read, and the file ends with the last one
  AtEnd,  // the file ends between entries before the declared count
  Cut,    // a header, or the frames it gives, run past the end
  Tail,   // every declared entry read, and bytes follow the last one
  Wrong,  // (a trial walk) stopped at a header that is not plain
};

// What a walk through a file's entries found. `headers` keeps the headers up
// to the first that is not plain, that one and a cut one included: at most
// the table's size and one, as plain headers never repeat a number.
struct Walk {
  WalkEnd end = WalkEnd::Exact;
  int32_t entries = 0;       // whole entries read
  int32_t notPlain = 0;      // headers that are not plain
  int32_t firstNotPlain = -1;  // the place of the first
  // Of the headers that are not plain: those well formed but for a repeat
  // or a number outside the table, as a tool may write them; and the first
  // one no writer writes (a count or level word out of its range, or four
  // zero words repeating 0 right after another header out of place), with
  // the start of the run of headers not plain, one after the other, that
  // it stands in.
  int32_t weak = 0;
  int32_t firstStrong = -1;
  int32_t strongRunStart = -1;
  // Headers of four zero words repeating number 0, after others out of
  // place or not (counted among `weak` too), and the place of the first.
  int32_t zeroRepeats = 0;
  int32_t firstZeroRepeat = -1;
  std::vector<EntryHeader> headers;
  // A trial: whether it fell in step with the plain reading, from that one's
  // first header out of place on (met a header of it), and the places of
  // that header in both.
  bool met = false;
  int32_t metPlace = 0;
  int32_t metPlainPlace = 0;
};

// The plain reading from one of its headers on, walked alongside a trial:
// live while the entry at `at` is whole.
struct PlainCursor {
  bool live = false;
  size_t at = 0;
  int32_t place = 0;
};

PlainCursor CursorAt(const std::vector<uint8_t>& bytes, int32_t declared, size_t at,
                     int32_t place) {
  PlainCursor c{false, at, place};
  const size_t size = bytes.size();
  c.live = place < declared && at <= size && size - at >= kEntryHeaderSize &&
           size - at - kEntryHeaderSize >= static_cast<size_t>(bytes[at + 12]) * kPatternFrameSize;
  return c;
}

constexpr int kNoFix = -1;

// A walk through a file's entries from `at`, entry `place` of the file on,
// each header's frame count as written but entry `fixed` with `fixedFrames`.
// A header is plain when it is what the format's writer writes: a number in
// the table not given before (`given` holds the ones before `at`), a frame
// count word of 0-255 and level words that fit their 16 bits. A header read
// out of frame bytes is most often not: it gives a number given already (a
// picture's duration or a box's corner), or past what a byte holds.
// A trial (`stopAtWrong`) ends at the first header that is not plain.
// Four zero words repeating number 0 are what a frame's unused boxes read
// as: after another header out of place no writer writes them; alone they
// may be an empty entry written again, though against a trial that reads
// the file as far they tell for the trial.
Walk WalkEntries(const std::vector<uint8_t>& bytes, int32_t declared, size_t at, int32_t place,
                 std::bitset<kMoveTableSize> given, int32_t fixed, int fixedFrames,
                 bool stopAtWrong, PlainCursor plain = {}) {
  Walk walk;
  walk.entries = place;
  const size_t size = bytes.size();
  int32_t runStart = -1;  // the first of the headers not plain just before this one
  for (int32_t i = place; i < declared; ++i) {
    while (plain.live && plain.at < at) {
      plain = CursorAt(bytes, declared,
                       plain.at + kEntryHeaderSize +
                           static_cast<size_t>(bytes[plain.at + 12]) * kPatternFrameSize,
                       plain.place + 1);
    }
    if (plain.live && plain.at == at && !walk.met) {
      walk.met = true;
      walk.metPlace = i;
      walk.metPlainPlace = plain.place;
    }
    if (size - at < kEntryHeaderSize) {
      walk.end = at == size ? WalkEnd::AtEnd : WalkEnd::Cut;
      return walk;
    }
    EntryHeader h;
    const uint8_t* p = bytes.data() + at;
    h.at = at;
    h.place = i;
    h.index = Int32At(p);
    h.level = Int32At(p + 4);
    h.cancelLevel = Int32At(p + 8);
    h.countWord = Int32At(p + 12);
    h.frames = i == fixed ? fixedFrames : static_cast<uint8_t>(h.countWord);
    const bool inTable = h.index >= 0 && h.index < kMoveTableSize;
    const bool repeat = inTable && given[static_cast<size_t>(h.index)];
    const bool wellFormed = h.countWord >= 0 && h.countWord <= UINT8_MAX &&
                            h.level >= INT16_MIN && h.level <= INT16_MAX &&
                            h.cancelLevel >= INT16_MIN && h.cancelLevel <= INT16_MAX;
    const bool zero = h.index == 0 && h.level == 0 && h.cancelLevel == 0 && h.countWord == 0;
    h.plain = inTable && !repeat && wellFormed;
    // In a trial, a header of four zero words is not taken for one: it is
    // what the unused boxes of a frame read as, an empty entry for free.
    // The entry on trial is the exception: the plain reading read its header
    // in step, and a count written one under a single frame leaves it so.
    if (stopAtWrong && zero && i != fixed) h.plain = false;
    if (inTable) given.set(static_cast<size_t>(h.index));
    if (!h.plain) {
      const bool inRun = runStart >= 0;
      if (!inRun) runStart = i;
      if ((!wellFormed || (zero && repeat && inRun)) && walk.firstStrong < 0) {
        walk.firstStrong = i;
        walk.strongRunStart = runStart;
      }
      if (wellFormed) ++walk.weak;
      if (zero && repeat && walk.zeroRepeats++ == 0) walk.firstZeroRepeat = i;
      if (walk.notPlain++ == 0) {
        walk.firstNotPlain = i;
        walk.headers.push_back(h);
      }
      if (stopAtWrong) {
        walk.end = WalkEnd::Wrong;
        return walk;
      }
    } else {
      runStart = -1;
      if (walk.notPlain == 0) walk.headers.push_back(h);
    }
    const size_t frameBytes = static_cast<size_t>(h.frames) * kPatternFrameSize;
    if (size - at - kEntryHeaderSize < frameBytes) {
      walk.end = WalkEnd::Cut;
      return walk;
    }
    at += kEntryHeaderSize + frameBytes;
    walk.entries = i + 1;
  }
  walk.end = at == size ? WalkEnd::Exact : WalkEnd::Tail;
  return walk;
}

// How far before the first header out of place the miscounted entry is
// looked for, and by how many frames its count may be off.
constexpr int32_t kLookBack = 10;
constexpr int kMostOff = 3;
// How many plain headers past the plain reading's first header out of place
// a trial that a later fault stops must read to show that reading out of step.
constexpr int32_t kReachPast = 4;

// How much a repeat or a number outside the table, in a header otherwise
// well formed, tells against the plain reading: a class file's numbers name
// its moves; the effect and stage readers ignore them, so a tool may write
// any. A trial that reads the file as far as the plain reading wins over it
// only when the plain reading's such headers tell more than kWeakEvidence.
constexpr int kWeakWeightClass = 2;
constexpr int kWeakWeightAnimation = 1;
constexpr int kWeakEvidence = 2;

// Where a file's entries lie: the plain reading, or a reading with one
// entry's frame count corrected.
struct EntryLayout {
  int32_t declared = 0;
  int32_t fixed = kNoFix;  // the place in the file of the miscounted entry
  int fixedFrames = 0;     // the frames that follow its header
  int writtenFrames = 0;   // the count it gives
  int32_t fixedIndex = 0;  // its entry number
  // The plain reading stands, though reading entry `unsurePlace` with
  // `unsureFrames` reads the file as far; nothing tells the two apart.
  int32_t unsurePlace = kNoFix;
  int unsureFrames = 0;
  int unsureWritten = 0;
  int32_t unsureIndex = 0;
  // The plain reading runs out of step from this place on (kNoFix: it does
  // not), and no entry read with its count off reads the file in step.
  int32_t outOfStep = kNoFix;
};

// A frame count written a few off makes the reader take the entries after
// it out of frame bytes. Such a file shows it by what no readable file
// holds: the reading runs out of step (headers that are not plain, entries
// past the end, bytes left over, or too few entries for the count), while
// reading one entry of the few before the first header out of place with
// its count 1 to kMostOff off reads every header after it plain and ends
// with the file: with the declared count, or (when the plain reading had a
// header out of place) with fewer. A file whose entries read in step is
// read as it stands, whatever their order, repeats or numbers; so is one
// whose plain reading just ends early, as a cut or overcounted file does.
// One whose plain reading reads as far as such a trial, with nothing
// against it but a few repeats or outside numbers, is read as it stands
// too: frame bytes can look like a header by chance. So is one that the
// plain reading reads whole against a trial that does not, or one whose
// plain reading ends with the file, with nothing no writer writes, against
// a trial that reads fewer entries. A cut entry is read with fewer frames
// only where it is not the file's last and the entries after it then read
// in step to the end.
//
// With no such trial, a plain reading that meets a header no writer writes
// is out of step from the run of headers out of place, one after the
// other, in which that header stands, or from four zero words repeating 0
// before it. One not read whole is out of step from the entry after a
// trial that reads kReachPast plain headers past its first header out of
// place before a later fault (a second miscount) stops it, if that is
// earlier: a repeat out of frame bytes replaces nothing read before it.
EntryLayout FindLayout(const std::vector<uint8_t>& bytes, int32_t declared, bool classFile) {
  EntryLayout layout;
  layout.declared = declared;
  if (declared <= 0) return layout;
  const Walk plain = WalkEntries(bytes, declared, 4, 0, {}, kNoFix, 0, false);
  if (plain.notPlain == 0 && (plain.end == WalkEnd::Exact || plain.end == WalkEnd::AtEnd)) {
    return layout;
  }
  if (plain.headers.empty()) return layout;
  // The first header out of place; with none, the last one read.
  const int32_t first = plain.notPlain > 0 ? plain.firstNotPlain
                                           : static_cast<int32_t>(plain.headers.size()) - 1;
  const int32_t last = plain.notPlain > 0 ? first - 1 : first;
  struct Trial {
    bool exact;
    int32_t entries;
    int off;
    int32_t place;
    int frames;
  };
  bool found = false;
  Trial best{};
  auto better = [](const Trial& a, const Trial& b) {
    if (a.exact != b.exact) return a.exact;
    if (a.entries != b.entries) return a.entries > b.entries;
    if (a.off != b.off) return a.off < b.off;
    return a.place < b.place;
  };
  // A plain reading that reads the file whole stands against every trial
  // that does not; one with no header that no writer writes stands against
  // every trial that ends with fewer entries than it read.
  const bool plainExact = plain.end == WalkEnd::Exact;
  const bool plainEnds = plainExact || plain.end == WalkEnd::AtEnd;
  const int weakWeight = classFile ? kWeakWeightClass : kWeakWeightAnimation;
  // Of the trials that a header out of place or past the end stops: the one
  // that reads furthest, when it reads kReachPast plain headers or more past
  // the plain reading's first header out of place, and, where it falls in
  // step with the plain reading, no fewer entries up to there than that
  // (one that does read fewer took frame bytes for a header that spans
  // entries the plain reading read).
  bool reaches = false;
  Trial reach{};
  const PlainCursor cursor =
      plain.notPlain > 0
          ? CursorAt(bytes, declared, plain.headers.back().at, plain.headers.back().place)
          : PlainCursor{};
  for (int32_t e = std::max<int32_t>(0, first - kLookBack); e <= last; ++e) {
    std::bitset<kMoveTableSize> given;
    for (int32_t k = 0; k < e; ++k) {
      const int32_t index = plain.headers[static_cast<size_t>(k)].index;
      if (index >= 0 && index < kMoveTableSize) given.set(static_cast<size_t>(index));
    }
    const EntryHeader& h = plain.headers[static_cast<size_t>(e)];
    for (int off = 1; off <= kMostOff; ++off) {
      for (int sign : {-1, 1}) {
        const int frames = h.frames + sign * off;
        if (frames < 0 || frames > UINT8_MAX) continue;
        // The file's last entry running past the end with fewer frames read
        // is a file cut in it: read as it stands. An earlier one is not:
        // read with fewer, the entries after it must still read in step.
        if (plain.end == WalkEnd::Cut && e == first && plain.notPlain == 0 && frames < h.frames &&
            e == declared - 1) {
          continue;
        }
        const Walk trial = WalkEntries(bytes, declared, h.at, e, given, e, frames, true, cursor);
        const bool exact = trial.end == WalkEnd::Exact;
        const Trial t{exact, trial.entries, off, e, frames};
        if (trial.end == WalkEnd::Wrong || trial.end == WalkEnd::Cut) {
          const bool readsOn = trial.entries >= first + kReachPast &&
                               (!trial.met || trial.metPlace >= trial.metPlainPlace);
          if (plain.notPlain > 0 && readsOn && (!reaches || better(t, reach))) {
            reach = t;
            reaches = true;
          }
          continue;
        }
        if (!exact && !(trial.end == WalkEnd::AtEnd && plain.notPlain > 0)) continue;
        if (plainExact && !exact) continue;
        if (plainEnds && plain.firstStrong < 0 && trial.entries < plain.entries) continue;
        if (!found || better(t, best)) best = t;
        found = true;
      }
    }
  }
  if (found) {
    const EntryHeader& h = plain.headers[static_cast<size_t>(best.place)];
    // Against a plain reading that ends as well as the trial, headers that
    // are only repeats or outside numbers, and few, are weak evidence. Where
    // both end alike nothing tells them apart.
    const int weight = plain.weak * weakWeight;
    const bool endsAsWell = plainExact || (plain.end == WalkEnd::AtEnd && !best.exact);
    if (plain.firstStrong < 0 && plain.zeroRepeats == 0 && endsAsWell && weight <= kWeakEvidence) {
      if (plainExact == best.exact) {
        layout.unsurePlace = best.place;
        layout.unsureFrames = best.frames;
        layout.unsureWritten = h.frames;
        layout.unsureIndex = h.index;
      }
      return layout;
    }
    layout.fixed = best.place;
    layout.fixedFrames = best.frames;
    layout.writtenFrames = h.frames;
    layout.fixedIndex = h.index;
    return layout;
  }
  if (plain.firstStrong >= 0) {
    layout.outOfStep = plain.firstZeroRepeat >= 0
                           ? std::min(plain.strongRunStart, plain.firstZeroRepeat)
                           : plain.strongRunStart;
  }
  // An entry read with its count off that reads on in step where the plain
  // reading met a header out of place, though a later fault stops it, shows
  // the plain reading out of step from the entry after it: even where the
  // plain reading's headers are only repeats and outside numbers, and ends.
  if (reaches && !plainExact) {
    layout.outOfStep = layout.outOfStep == kNoFix ? reach.place + 1
                                                  : std::min(layout.outOfStep, reach.place + 1);
  }
  return layout;
}

// Calls visit(header, frameBytes) for each whole entry of `layout` in file
// order; returns the entries visited.
template <typename Visit>
int32_t ForEachEntry(const std::vector<uint8_t>& bytes, const EntryLayout& layout, Visit visit) {
  size_t at = 4;
  const size_t size = bytes.size();
  int32_t i = 0;
  for (; i < layout.declared; ++i) {
    if (size < at || size - at < kEntryHeaderSize) break;
    const uint8_t* p = bytes.data() + at;
    EntryHeader h;
    h.at = at;
    h.place = i;
    h.index = Int32At(p);
    h.level = Int32At(p + 4);
    h.cancelLevel = Int32At(p + 8);
    h.countWord = Int32At(p + 12);
    h.frames = i == layout.fixed ? layout.fixedFrames : static_cast<uint8_t>(h.countWord);
    const size_t frameBytes = static_cast<size_t>(h.frames) * kPatternFrameSize;
    if (size - at - kEntryHeaderSize < frameBytes) break;
    visit(h, p + kEntryHeaderSize);
    at += kEntryHeaderSize + frameBytes;
  }
  return i;
}

void NoteLayout(const EntryLayout& layout, PatternFileNotes* notes) {
  if (notes == nullptr) return;
  if (layout.fixed != kNoFix) {
    notes->miscounted = true;
    notes->miscountPlace = layout.fixed;
    notes->miscountIndex = layout.fixedIndex;
    notes->miscountWritten = layout.writtenFrames;
    notes->miscountFound = layout.fixedFrames;
  } else if (layout.unsurePlace != kNoFix) {
    notes->mayBeMiscounted = true;
    notes->miscountPlace = layout.unsurePlace;
    notes->miscountIndex = layout.unsureIndex;
    notes->miscountWritten = layout.unsureWritten;
    notes->miscountFound = layout.unsureFrames;
  }
  if (layout.outOfStep != kNoFix) {
    notes->outOfStep = true;
    notes->outOfStepPlace = layout.outOfStep;
  }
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
  const FileBytes file = ReadPatternBytes(path);
  const EntryLayout layout = FindLayout(file.bytes, DeclaredCount(file, notes), true);
  NoteLayout(layout, notes);
  int stored = 0;
  // Moves read before the reading ran out of step: headers after it, most
  // likely frame bytes, replace none of them.
  std::bitset<kMoveTableSize> inStep;
  const int32_t read = ForEachEntry(file.bytes, layout, [&](const EntryHeader& h, const uint8_t* frames) {
    const bool inTable = h.index >= 0 && h.index < kMoveTableSize;
    if (layout.outOfStep != kNoFix && h.place >= layout.outOfStep) {
      if (!inTable || inStep[static_cast<size_t>(h.index)]) {
        if (notes != nullptr) ++notes->skippedOutOfStep;
        return;
      }
    } else if (inTable) {
      inStep.set(static_cast<size_t>(h.index));
    }
    if (!inTable) {
      if (notes != nullptr) ++notes->badIndices;
      return;
    }
    SequenceEntry& s = sequences[h.index];
    PatternEntry& p = patterns[h.index];
    p.level = static_cast<int16_t>(h.level);
    p.cancelLevel = static_cast<int16_t>(h.cancelLevel);
    s.AllocFrames(h.frames);
    p.AllocFrames(h.frames);
    for (int j = 0; j < h.frames; ++j) {
      ParseSprite(frames + j * kPatternFrameSize, &s.frames[j], true);
      ParseRecord(frames + j * kPatternFrameSize, &p.frames[j]);
    }
    ++stored;
  });
  if (notes != nullptr) notes->read = read;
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
  const std::string which =
      notes.classFile ? "the entry for move " + std::to_string(notes.miscountIndex) +
                            " (the file's entry " + std::to_string(notes.miscountPlace) + ")"
                      : "the file's entry " + std::to_string(notes.miscountPlace);
  if (notes.miscounted) {
    parts.push_back("miscounted: " + which + " gives " + std::to_string(notes.miscountWritten) +
                    " frames where " + std::to_string(notes.miscountFound) +
                    " follow it; read with " + std::to_string(notes.miscountFound) +
                    ", so the entries after it read in step");
  } else if (notes.mayBeMiscounted) {
    parts.push_back("may be miscounted: " + which + " gives " +
                    std::to_string(notes.miscountWritten) + " frames, but read with " +
                    std::to_string(notes.miscountFound) +
                    " the file reads in step as well; nothing tells the two readings apart, so "
                    "it is read as it stands");
  }
  if (notes.outOfStep) {
    std::string rest =
        notes.classFile
            ? "of the later ones only entries for moves not read before it are taken, and they "
              "may show frame bytes (" + std::to_string(notes.skippedOutOfStep) + " skipped)"
            : "the animations from there on are read as they stand and may show frame bytes";
    parts.push_back("read out of step from the file's entry " +
                    std::to_string(notes.outOfStepPlace) +
                    " on (a frame count at or before it is written wrong): the entries before "
                    "it stand; " + rest);
  }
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
  const FileBytes file = ReadPatternBytes(path);
  int32_t entries = DeclaredCount(file, notes);
  const EntryLayout layout = FindLayout(file.bytes, entries, false);
  NoteLayout(layout, notes);
  // Every entry takes at least its header: no allocation beyond what the file can hold.
  const int64_t fit = file.bytes.size() < 4 ? 0 : static_cast<int64_t>(file.bytes.size() - 4) / kEntryHeaderSize;
  if (entries > fit) entries = static_cast<int32_t>(fit);
  if (entries <= 0) return nullptr;
  auto* table = new SequenceEntry[entries];
  int32_t place = 0;
  const int32_t read = ForEachEntry(file.bytes, layout, [&](const EntryHeader& h, const uint8_t* frames) {
    if (place >= entries) return;  // cannot happen: each entry takes a header
    SequenceEntry& s = table[place++];
    s.AllocFrames(h.frames);
    for (int j = 0; j < h.frames; ++j) ParseSprite(frames + j * kPatternFrameSize, &s.frames[j], false);
  });
  if (notes != nullptr) notes->read = read;
  // A cut file yields the entries before the cut.
  if (read == 0) {
    delete[] table;
    return nullptr;
  }
  *count = read;
  return table;
}
