#pragma once
// The synthetic data set and the encoders of the game's file formats. Tests
// use the encoders to build small fixtures; `WriteSampleData` writes a whole
// data tree that the game and the palette editor can run on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sample_data {

using Bytes = std::vector<uint8_t>;

struct Colour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
};

// An 8-bit picture of stored values, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;

  Picture() = default;
  Picture(int w, int h, uint8_t fill = 0);
  uint8_t At(int x, int y) const;
  void Set(int x, int y, uint8_t value);  // clipped
  void Fill(int x, int y, int w, int h, uint8_t value);
  void Frame(int x, int y, int w, int h, uint8_t value);  // one-pixel outline
  void Disc(int cx, int cy, int radius, uint8_t value);
  void Line(int x0, int y0, int x1, int y1, int thickness, uint8_t value);
  // 5x7 glyphs on a 6x8 grid, scaled by `scale`; lower case is drawn as upper.
  void Text(int x, int y, const std::string& text, uint8_t value, int scale = 1);
  static int TextWidth(const std::string& text, int scale = 1);
};

// --- pictures (".dat") ---
// Record header (width, height) and rows bottom first.
void AppendRawRecord(Bytes& out, const Picture& picture);
// Record header and the run-length stream with run marker `marker` (1..255);
// every stored value must be <= marker.
void AppendRunLengthRecord(Bytes& out, const Picture& picture, uint8_t marker);
// Stream bytes of the record above (the smallest stream for the picture).
size_t RunLengthStreamBytes(const Picture& picture, uint8_t marker);
// The same pixels in a stream of exactly `streamBytes`, anywhere from
// RunLengthStreamBytes up to width * height (every pixel a literal): files
// whose records must start at fixed offsets are laid out with it. False, with
// nothing written, outside that range.
bool AppendRunLengthRecord(Bytes& out, const Picture& picture, uint8_t marker,
                           size_t streamBytes);
// The palette block: the colour count, then blue, green, red per colour.
// At most 255 colours are written.
void AppendPaletteBlock(Bytes& out, const std::vector<Colour>& colours);
// A one-picture file: palette block plus a raw record.
Bytes RawPictureFile(const std::vector<Colour>& colours, const Picture& picture);
// A palette file (".pal"): 121 bytes, 40 colours (missing ones black).
Bytes PaletteFile(const std::vector<Colour>& colours);

// --- sounds (".wav") ---
struct WavSpec {
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bitsPerSample = 16;
  std::vector<uint8_t> data;  // PCM bytes as they go into the "data" chunk
  // Loop points in sample frames; both non-zero adds a "cue " chunk (the
  // loop start) and a LIST/adtl chunk with an "ltxt" of the loop length.
  uint32_t loopStart = 0;
  uint32_t loopLength = 0;
};
Bytes WavFile(const WavSpec& spec);
// 16-bit PCM tone of `frames` frames: a plain sine at `frequency` Hz with a
// short fade in and out; stereo writes the same sample on both sides.
std::vector<uint8_t> Tone(uint32_t rate, uint16_t channels, uint32_t frames, double frequency,
                          double amplitude = 0.3);

// --- settings ("key.ini") ---
// 153 bytes: the built-in key map in key sets 0 to 3, 320x240, the game
// settings at their defaults, start key set 0.
Bytes KeyIniBytes();

// --- patterns (".pat") ---
struct Box {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool Empty() const { return left >= right || top >= bottom; }
};

// One 240-byte frame with its values as the file stores them.
struct PatternFrame {
  int32_t duration = 3;  // displayed frames
  int32_t sprite = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t anchorX = 0;
  int32_t anchorY = 0;
  int32_t damage = 0;
  int32_t attackFlags = 0;
  int32_t airHitMove = 0;
  int32_t frameFlags = 0;
  int32_t recoveryDelay = 0;
  int32_t chipDamage = 0;
  int32_t meterGainHit = 0;
  int32_t meterGainGuard = 0;
  int16_t hitVy = 0;  // hundredths of a pixel per tick
  int16_t hitVx = 0;  // hundredths, stored negated by the game's convention
  int16_t hitSound = 0;
  int16_t hitEffect = 0;
  int32_t attackerHitstop = 0;
  int32_t defenderHitstop = 0;
  int32_t prorationRate = 1000;  // per mille
  int32_t groundHitMove = 0;
  Box bodyBox;
  Box hurtBoxes[5];
  Box attackBoxes[4];
};

struct PatternEntryData {
  int32_t index = 0;
  int32_t level = 0;
  int32_t cancelLevel = 0;
  std::vector<PatternFrame> frames;
};

constexpr int kPatternFrameBytes = 240;
void AppendPatternFrame(Bytes& out, const PatternFrame& frame);
// Count, then the entries in the given order; the frame count is written as
// frames.size().
Bytes PatternFile(const std::vector<PatternEntryData>& entries);

// --- the characters the data set holds ---
struct CharacterInfo {
  const char* dir;   // folder and file word, as the class's dataName
  const char* name;  // shown on the portrait
  int lastSprite;
  int winQuoteCount;        // win pictures 00 .. count - 1
  uint32_t winQuoteEntries;  // bit i: win picture 10 + i exists (opponent-specific)
};
// Every character folder, in a fixed order.
const std::vector<CharacterInfo>& Characters();

// --- the per-class rows of the pattern files ---
// The generator gives every move of every class a default animation and hit
// data; these tables (frame_minimums.cpp) adjust single moves. Each row is
// one line: `dir` is the class's dataName ("korrin2" for korrin's second
// file), nullptr a row for every class. Frames count from 0; a row that names
// frame k also gives the move at least k + 1 frames.

// Frame minimums of the moves: a move that names frame k needs k + 1 frames.
struct FrameMinimum {
  const char* dir;
  int move;
  int frames;
  int duration;  // displayed frames per frame; 0 = the default
  int atLeast = 0;  // every frame lasts at least this (the loader's table)
};
const std::vector<FrameMinimum>& FrameMinimums();

// Strike frames of an attack move (200-399): frames first..last show the
// strike pose with its attack box and hit data, plus these attack flags
// (e.g. AttackFlags::Throw). A move may have several windows; frames before
// its first window show the wind-up, every other frame the recovery. A move
// whose only window has first > last never strikes (its objects hit). A move
// without windows strikes in its middle third. An object (400-495) with
// windows has its attack box only in their frames (else in every frame).
struct AttackWindow {
  const char* dir;
  int move;
  int first;
  int last;
  int32_t attackFlags;
};
const std::vector<AttackWindow>& AttackWindows();

// Flags that frames first..last of a move (any move, objects too) add to the
// generated ones: counter stances, armour, invulnerability, throw
// protection, object catching, auto guard (whose guard heights are the
// frame's own attack flags, given here), MayGuard or CounterHitFrame on an
// object's frames, Standing on the frames an air move lands onto. last =
// kToEnd: to the move's last frame.
constexpr int kToEnd = 1 << 16;
struct FrameFlagRow {
  const char* dir;
  int move;
  int first;
  int last;
  int32_t frameFlags;
  int32_t attackFlags;
};
const std::vector<FrameFlagRow>& FrameFlagRows();

// One frame of a move that lasts longer than the rest of the move.
struct FrameDuration {
  const char* dir;
  int move;
  int frame;
  int duration;  // displayed frames
};
const std::vector<FrameDuration>& FrameDurations();

// Objects first..last of a class (400-499): their clash level (the pattern
// entry's level: the weaker of two clashing objects is marked clashed, and a
// level above 1 costs the other one a hit; below 1 never clashes), or
// decorative: no boxes at all, so it never hits, is never hit and never
// clashes (decorative objects may draw from the process-wide generator).
// Objects 400-495 without a row have level 1 and boxes.
struct ObjectRow {
  const char* dir;
  int first;
  int last;
  int level;
  bool decorative;
};
const std::vector<ObjectRow>& ObjectRows();

// A class's heads-up pictures, one frame each: sequences firstDigit..
// firstDigit + 9 show the digits 0..9, sequence `label` a label card, and
// `gauges` sequences from firstGauge a gauge's frame, `bars` sequences from
// firstBar its bar (drawn shortened, its left part showing); -1 and 0: none.
// Without a row 45 is the gauge's frame and 46 its bar.
struct HudSequenceRow {
  const char* dir;
  int firstDigit;
  int label;
  int firstGauge = -1;
  int gauges = 0;
  int firstBar = -1;
  int bars = 0;
};
const std::vector<HudSequenceRow>& HudSequences();

// A class's side-gauge pictures (sequences 44 full, 45 empty, 46 the fill)
// narrower than the shared ones: their frames show the left `width` columns.
struct GaugeWidthRow {
  const char* dir;
  int width;
};
const std::vector<GaugeWidthRow>& GaugeWidths();

// The cancel level of a move (any move): what the next move's level must
// reach for the cancel test. Without a row: 0 below 50, 2, 3 or 9 for
// normals, specials and supers, 9 for the rest.
struct CancelLevelRow {
  const char* dir;
  int move;
  int cancelLevel;
};
const std::vector<CancelLevelRow>& CancelLevelRows();

// The level of a move (any move but an object): what it must reach against
// the current move's cancel level to cancel it. Without a row: 1, 2 or 3
// for normals, specials and supers, 0 for the rest.
struct MoveLevelRow {
  const char* dir;
  int move;
  int level;
};
const std::vector<MoveLevelRow>& MoveLevelRows();

// The posture of a class's own moves (17-20 and 179-399) in every frame with
// a hurt box: FrameFlags::Standing, FrameFlags::Crouching, or 0 for a move
// made in the air. A hit on a fighter on the ground in a frame without a
// posture leaves its move running and starts it again, so every move made
// standing or crouching needs one. A class's own row beats an every-class
// row (the last one that holds decides); a move without a row stands. The
// other moves take their pose's posture, objects none. Frames of an air move
// that lands at a fixed frame and goes on there add Standing as a
// FrameFlagRow.
struct PostureRow {
  const char* dir;
  int first;
  int last;
  int32_t posture;
};
const std::vector<PostureRow>& PostureRows();

// The rows a pattern file is built from: the tables above, or a test's own.
struct PatternRows {
  const std::vector<FrameMinimum>* minimums = &FrameMinimums();
  const std::vector<AttackWindow>* windows = &AttackWindows();
  const std::vector<FrameFlagRow>* flags = &FrameFlagRows();
  const std::vector<FrameDuration>* durations = &FrameDurations();
  const std::vector<ObjectRow>* objects = &ObjectRows();
  const std::vector<CancelLevelRow>* cancelLevels = &CancelLevelRows();
  const std::vector<MoveLevelRow>* levels = &MoveLevelRows();
  const std::vector<HudSequenceRow>* hud = &HudSequences();
  const std::vector<GaugeWidthRow>* gauges = &GaugeWidths();
  const std::vector<PostureRow>* postures = &PostureRows();
};
// The 505 entries of class `dir`'s pattern file.
std::vector<PatternEntryData> CharacterPattern(const char* dir,
                                               const PatternRows& rows = PatternRows());

// --- the whole data set ---
// Writes the tree under `dir` (created when missing). Returns false with a
// message in `*error` (when non-null) on the first failure.
bool WriteSampleData(const std::string& dir, std::string* error);

// Writes a few small pattern files into `dir` (created when missing): a few
// entries and frames cut from the class files of the set, each a whole file
// the pattern loaders read, as seeds for fuzzing them. Returns false with a
// message in `*error` (when non-null) on the first failure.
bool WritePatternSeeds(const std::string& dir, std::string* error);

}  // namespace sample_data
