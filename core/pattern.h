#pragma once
// Animation and hit tables and the ".pat" pattern file.
//
// Every move of a fighter, effect type and stage layer is a sequence of
// frames; a fighter also has one hit record per frame. A fighter keeps two
// tables of kMoveTableSize entries indexed by move number. Read frames only
// through core/frame_access.h: data and class code may name frames or moves
// that a table does not hold.
#include <cstdint>
#include <string>
#include <vector>

constexpr int kMoveTableSize = 505;
constexpr int kPatternFrameSize = 240;  // bytes of one frame in the file

struct SpriteFrame {
  // Fighters: logic ticks (file value x3); effects and stage layers:
  // displayed frames. The timers compare with it as unsigned 16-bit values.
  uint16_t duration = 0;
  int16_t sprite = 0;
  int16_t anchorX = 0;
  int16_t anchorY = 0;
  int16_t width = 0;
  int16_t height = 0;
};

struct SequenceEntry {
  uint8_t frameCount = 0;
  SpriteFrame* frames = nullptr;

  SequenceEntry() = default;
  ~SequenceEntry() { delete[] frames; }
  SequenceEntry(const SequenceEntry&) = delete;
  SequenceEntry& operator=(const SequenceEntry&) = delete;

  // Frees any previous frames. n is taken as a byte (the file format's rule);
  // 0 leaves the entry without frames.
  void AllocFrames(int32_t n);
};

// Right and bottom exclusive, in the picture's pixel grid.
struct HitBox {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool IsEmpty() const { return left >= right || top >= bottom; }
};

struct FrameRecord {
  HitBox hurtBoxes[5];
  HitBox attackBoxes[4];
  HitBox bodyBox;
  int16_t damage = 0;
  float prorationRate = 0;  // per mille
  int16_t chipDamage = 0;
  uint16_t attackFlags = 0;
  int16_t airHitMove = 0;
  int16_t groundHitMove = 0;
  uint16_t frameFlags = 0;
  int16_t recoveryDelay = 0;
  int16_t meterGainHit = 0;
  int16_t meterGainGuard = 0;
  float hitVx = 0;
  float hitVy = 0;
  uint8_t hitEffect = 0;
  uint8_t hitSound = 0;
  int16_t attackerHitstop = 0;
  int16_t defenderHitstop = 0;
};

struct PatternEntry {
  int16_t level = 0;
  int16_t cancelLevel = 0;
  FrameRecord* frames = nullptr;
  // Records allocated in `frames`; lets readers stay inside the array even
  // when a class pairs it with another sequence table.
  uint8_t frameCount = 0;

  PatternEntry() = default;
  ~PatternEntry() { delete[] frames; }
  PatternEntry(const PatternEntry&) = delete;
  PatternEntry& operator=(const PatternEntry&) = delete;

  void AllocFrames(int32_t n);  // as SequenceEntry::AllocFrames
};

// Bits of FrameRecord::attackFlags.
namespace AttackFlags {
constexpr uint16_t GuardStanding = 0x1;
constexpr uint16_t GuardCrouching = 0x2;
constexpr uint16_t GuardAir = 0x4;
constexpr uint16_t ReactionAlt = 0x8;
constexpr uint16_t ReactionLevel = 0x30;
constexpr int ReactionLevelShift = 4;
constexpr uint16_t Throw = 0x40;
constexpr uint16_t PiercesArmour = 0x100;
constexpr uint16_t NoAirRecovery = 0x400;
constexpr uint16_t KnockdownVariant = 0x800;
}  // namespace AttackFlags

// Bits of FrameRecord::frameFlags.
namespace FrameFlags {
constexpr uint16_t Standing = 0x1;
constexpr uint16_t Crouching = 0x2;
constexpr uint16_t Armour = 0x4;
constexpr uint16_t Cancellable = 0x8;
constexpr uint16_t MayGuard = 0x10;
constexpr uint16_t Invulnerable = 0x20;
constexpr uint16_t ThrowProtection = 0x40;
constexpr uint16_t AutoGuard = 0x200;
constexpr uint16_t CatchObjects = 0x400;
constexpr uint16_t CounterLow = 0x800;
constexpr uint16_t CounterHigh = 0x1000;
constexpr uint16_t CounterHitFrame = 0x2000;
}  // namespace FrameFlags

// Values of CharacterBase::attackResult and CharacterObject::attackResult.
// Anything above 1 means the attack connected somehow.
namespace AttackResult {
constexpr int32_t None = 0;
constexpr int32_t Guarded = 2;
constexpr int32_t Hit = 3;
constexpr int32_t Clashed = 4;
constexpr int32_t HitObject = 5;
constexpr int32_t Countered = 6;
constexpr int32_t Absorbed = 7;
}  // namespace AttackResult

// Values of drawMode of fighters, objects and effects.
namespace DrawMode {
constexpr uint8_t Plain = 0;
constexpr uint8_t Average = 1;
constexpr uint8_t Additive = 2;
constexpr uint8_t Distort = 3;
}  // namespace DrawMode

// The longest frame: the frame timers count to 65,535. A fighter's file
// value over 21,845 overflows its tripling and is held at it.
constexpr int kMaxFrameTicks = UINT16_MAX;
// Fighters show each unit of a file's duration for three logic ticks.
constexpr int kTicksPerDurationUnit = 3;

// What a class's code needs of each entry of one of its pattern files: at
// least frames[i] frames, each lasting at least ticks[i] logic ticks (0:
// nothing needed).
struct EntryNeeds {
  uint8_t frames[kMoveTableSize] = {};
  uint16_t ticks[kMoveTableSize] = {};
  // Frame flags of the blank frames a missing or empty entry gets.
  uint16_t blankFlags[kMoveTableSize] = {};
};

// What reading one pattern file, and holding it to its needs, found and did;
// PatternFileWarning words it.
struct PatternFileNotes {
  struct Held {
    int entry;
    int had;     // frames in the file
    int needed;  // frames after the hold
  };
  struct Lengthened {
    int entry;
    int ticks;  // what its frames last at least now
  };
  bool opened = false;          // false: missing or unreadable
  int32_t declared = 0;         // the entry count the file states
  int32_t read = 0;             // entries read whole
  int32_t badIndices = 0;       // entries skipped: their number is outside the table
  std::vector<Held> held;       // short entries: their last frame repeated
  std::vector<Held> blank;      // missing or empty entries: blank frames put in
  std::vector<Lengthened> lengthened;  // entries whose frames were lengthened to their need
  // One entry's frame count was written off: the entries after it read in
  // step only with the frames that follow its header, and were read so.
  bool miscounted = false;
  int32_t miscountPlace = 0;    // its place in the file (0 = first)
  int32_t miscountIndex = 0;    // its entry number
  int miscountWritten = 0;      // the frame count it gives
  int miscountFound = 0;        // the frames that follow it
  // Reading that entry with miscountFound frames would read the file as far
  // as its plain reading does, and nothing tells the two apart: it was read
  // as it stands.
  bool mayBeMiscounted = false;
  // From the file's entry outOfStepPlace on, its headers are read out of
  // frame bytes (and no single miscount explains it): the entries before
  // stand, and a class file's later entries replace none of them.
  bool outOfStep = false;
  int32_t outOfStepPlace = 0;
  int32_t skippedOutOfStep = 0;  // later entries so skipped (or numbered outside the table)
  bool classFile = false;       // the file's entries carry a class's moves
  bool animationFile = false;   // an effect or stage file, read by LoadAnimationPatternFile
};

// Reads a fighter pattern file into tables of kMoveTableSize entries each.
// Entries go to the slot their index names; an entry for a slot that already
// has frames replaces them. Bad indices are skipped, reading stops at the
// end of the file or at an entry whose frames are not all there. A duration
// is the file's 16-bit value taken unsigned, times kTicksPerDurationUnit,
// held at kMaxFrameTicks where that overflows. The file is read once, whole.
//
// A file with one entry's frame count written a few off, whose following
// entries would be read out of frame bytes, is read with that entry's count
// set to the frames that follow its header, when so every later header reads
// in step to the end of the file (FindLayout in pattern.cpp); `notes` names
// it. Any other file, its entries in any order, repeated or numbered outside
// the table, is read as it stands; so is one that reads whole both ways with
// only a repeat or an outside number against the plain reading (`notes`
// names the entry that may be miscounted), and one that the plain reading
// reads whole, or to its end with only those against it, where a count
// corrected reads fewer entries. A file that reads out of step with no such
// mend (two counts written off, say) keeps the entries read before: later
// entries replace none of them.
//
// Returns the number of entries stored (0 when the file cannot be opened);
// `notes`, when given, gets what was wrong.
int LoadPatternFile(const char* path, SequenceEntry* sequences, PatternEntry* patterns,
                    PatternFileNotes* notes = nullptr);

// Holds every entry to `needs`: one shorter than its frames (and not empty)
// repeats its last frame, picture, duration, boxes and hit data alike; a
// missing or empty entry that needs frames gets that many blank frames (no
// picture, no boxes, no hit data) of its needed duration, or one duration
// unit; every frame shorter than its entry's needed ticks is lengthened to
// them. So a move's code finds every frame it reads, for as long as it reads
// it, on data of any shape. Returns the entries changed; `notes` gets them.
int HoldLastFrames(const EntryNeeds& needs, SequenceEntry* sequences, PatternEntry* patterns,
                   PatternFileNotes* notes = nullptr);

// The warning line for `notes` (empty when all was well): the path written
// with '/', then what was wrong and what the game does about it.
std::string PatternFileWarning(const char* path, const PatternFileNotes& notes);

// Writes PatternFileWarning to standard error, when there is one.
void ReportPatternFile(const char* path, const PatternFileNotes& notes);

// A class's pattern file as the game loads it: read, held to `needs`, and
// reported on standard error in one line. Returns the entries the file held.
int LoadClassPatterns(const char* path, const EntryNeeds& needs, SequenceEntry* sequences,
                      PatternEntry* patterns);

// Animation-only reading for effects and stage layers: entries in file order,
// durations as read (the 16-bit value taken unsigned); a miscounted entry is
// read as LoadPatternFile reads it, though the entry numbers, which this
// reading ignores, tell less against the plain reading. A file read out of
// step is read as it stands from there. Returns
// a new[] array (null when there is nothing to read) and its length in
// *count; `notes`, when given, gets what was wrong (entries by file order).
SequenceEntry* LoadAnimationPatternFile(const char* path, int32_t* count,
                                        PatternFileNotes* notes = nullptr);
