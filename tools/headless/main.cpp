// vdr-headless: runs the real scenes without a window or sound device, on
// the virtual clock.
//
//   vdr-headless DATA_DIR --battle ID1 ID2 STAGE [--pal P1 P2]
//                [--cpu none|1|2|both] [--level L] [--seed N] [--frames N]
//                [--input FILE] [--record FILE] [--png FILE]
//                [--hashes FILE] [--trace FILE]
//   vdr-headless DATA_DIR --play FILE [--seed N] [--frames N] [--png FILE]
//                [--hashes FILE] [--trace FILE]
// runs one battle through the loading scene (with --play, the fighters,
// stage and inputs a replay holds); its last line is
// "frames=F ticks=T winner=W hash=H": F battle frames, T logic ticks, W 1 or
// 2 once the match is decided (else none), H the state hash after the last
// tick. --hashes writes the state hash of every tick, --trace one line per
// tick with each fighter's move, frame, position, velocity, life, meter,
// boost, attack result, hitstop and live objects (tab-separated, after a
// header line).
//
//   vdr-headless DATA_DIR --game [--seed N] [--frames N] [--keys FILE]
//                [--pads FILE] [--png FILE] [--hashes FILE] [--trace FILE]
// runs the whole program from the title. --keys: one line per frame, the
// held key codes (hexadecimal, as the key sets store them) separated by
// spaces, an empty line for none. --pads: one line per frame, two
// hexadecimal masks, one per pad: bits 0-3 right, left, down, up on the
// stick, bits 4-7 buttons 0-3 (they act where the key set names the pad).
// Its last line is "frames=F scene=S mode=M exit=E hash=H": S the scene of
// the next frame, E the exit code once the program quit (else -1), H the
// battle's state hash while one runs, else the game-wide state's. --trace
// covers the ticks of every battle the run reaches.
#include <cerrno>
#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "core/state_hash.h"
#include "platform/file_system.h"
#include "platform/input_device.h"
#include "platform/replay_stream.h"
#include "scenes/battle_scene.h"
#include "scenes/fighter_factory.h"
#include "scenes/loading_scene.h"
#include "scenes/program.h"

namespace {

constexpr uint8_t kReplayPlaying = 1;
constexpr uint8_t kReplayRecording = 2;
// A minute of the whole program; a battle gets ten, enough for two computer
// players to decide a match (it stops as soon as the battle leaves).
constexpr uint64_t kDefaultGameFrames = 3600;
constexpr uint64_t kDefaultBattleFrames = 36000;

const char* const kUsage =
    "usage: vdr-headless DATA_DIR --battle ID1 ID2 STAGE [--pal P1 P2] [--cpu none|1|2|both]\n"
    "                    [--level L] [--seed N] [--frames N] [--input FILE] [--record FILE]\n"
    "                    [--png FILE] [--hashes FILE] [--trace FILE]\n"
    "       vdr-headless DATA_DIR --play FILE [--seed N] [--frames N] [--png FILE]\n"
    "                    [--hashes FILE] [--trace FILE]\n"
    "       vdr-headless DATA_DIR --game [--seed N] [--frames N] [--keys FILE] [--pads FILE]\n"
    "                    [--png FILE] [--hashes FILE] [--trace FILE]\n";

struct Options {
  std::string dataDir;
  bool battle = false;
  bool game = false;
  int ids[2] = {0, 0};
  int stage = 0;
  int palettes[2] = {0, 0};
  bool cpu[2] = {false, false};
  bool cpuGiven = false;
  bool palGiven = false;
  int level = -1;
  uint32_t seed = 1;
  uint64_t frames = 0;  // 0: the mode's default
  std::string input, record, play, png, hashes, trace, keys, pads;
};

template <typename T>
bool ParseNumber(std::string_view text, T lo, T hi, T* out) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < lo || value > hi) return false;
  *out = value;
  return true;
}

// The options that name a file, and where each goes.
std::string* FileOption(Options* o, std::string_view arg) {
  static constexpr std::pair<std::string_view, std::string Options::*> kFiles[] = {
      {"--input", &Options::input}, {"--record", &Options::record}, {"--play", &Options::play},
      {"--png", &Options::png},     {"--hashes", &Options::hashes}, {"--trace", &Options::trace},
      {"--keys", &Options::keys},   {"--pads", &Options::pads}};
  for (const auto& [name, member] : kFiles) {
    if (arg == name) return &(o->*member);
  }
  return nullptr;
}

int Fail(const std::string& message, int code = 2) {
  std::fprintf(stderr, "vdr-headless: %s\n", message.c_str());
  if (code == 2) std::fputs(kUsage, stderr);
  return code;
}

// Returns an empty string when the arguments are fine, else the complaint.
std::string ParseArguments(int argc, char** argv, Options* o) {
  if (argc < 2 || std::string_view(argv[1]).starts_with("--")) return "missing DATA_DIR";
  o->dataDir = argv[1];
  auto need = [&](int i, int count) { return i + count < argc; };
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto number = [&](int at, int lo, int hi, int* out) {
      return ParseNumber<int>(argv[at], lo, hi, out);
    };
    auto file = [&](std::string* out) {
      if (!need(i, 1) || std::string_view(argv[i + 1]).empty()) return false;
      *out = argv[++i];
      return true;
    };
    if (arg == "--battle") {
      if (!need(i, 3) || !number(i + 1, 0, kLastLoadingId, &o->ids[0]) ||
          !number(i + 2, 0, kLastLoadingId, &o->ids[1]) ||
          !number(i + 3, 0, kStageCount - 1, &o->stage)) {
        return "--battle takes two character ids 0..24 and a stage 0..15";
      }
      o->battle = true;
      i += 3;
    } else if (arg == "--game") {
      o->game = true;
    } else if (arg == "--pal") {
      if (!need(i, 2) || !number(i + 1, 0, kPaletteVariantCount - 1, &o->palettes[0]) ||
          !number(i + 2, 0, kPaletteVariantCount - 1, &o->palettes[1])) {
        return "--pal takes two palette numbers 0..5";
      }
      o->palGiven = true;
      i += 2;
    } else if (arg == "--cpu") {
      if (!need(i, 1)) return "--cpu takes none, 1, 2 or both";
      const std::string_view v = argv[++i];
      if (v == "none") {
        o->cpu[0] = o->cpu[1] = false;
      } else if (v == "1") {
        o->cpu[0] = true;
      } else if (v == "2") {
        o->cpu[1] = true;
      } else if (v == "both") {
        o->cpu[0] = o->cpu[1] = true;
      } else {
        return "--cpu takes none, 1, 2 or both";
      }
      o->cpuGiven = true;
    } else if (arg == "--level") {
      if (!need(i, 1) || !number(i + 1, 1, 4, &o->level)) return "--level takes 1..4";
      ++i;
    } else if (arg == "--seed") {
      if (!need(i, 1) || !ParseNumber<uint32_t>(argv[i + 1], 0, UINT32_MAX, &o->seed)) {
        return "--seed takes a number 0..4294967295";
      }
      ++i;
    } else if (arg == "--frames") {
      if (!need(i, 1) || !ParseNumber<uint64_t>(argv[i + 1], 1, UINT32_MAX, &o->frames)) {
        return "--frames takes a number of frames, at least 1";
      }
      ++i;
    } else if (std::string* path = FileOption(o, arg)) {
      if (!file(path)) return std::string(arg) + " takes a file";
    } else {
      return "unknown argument " + std::string(arg);
    }
  }
  if (o->game) {
    if (o->battle || o->palGiven || o->cpuGiven || o->level > 0 || !o->input.empty() ||
        !o->record.empty() || !o->play.empty()) {
      return "--game runs the whole program: it takes only --seed, --frames, --keys, --pads, "
             "--png, --hashes and --trace";
    }
    return {};
  }
  if (!o->keys.empty() || !o->pads.empty()) return "--keys and --pads need --game";
  if (!o->play.empty()) {
    if (o->battle || o->palGiven) return "--play takes the fighters and stage from the replay";
    if (!o->record.empty()) return "--play and --record exclude each other";
    if (o->cpuGiven || !o->input.empty()) return "--play drives both sides from the replay";
  } else if (!o->battle) {
    return "--battle is required";
  }
  if (!o->record.empty() && (o->cpu[0] || o->cpu[1])) {
    return "--record needs both sides human (--cpu none)";
  }
  return {};
}

// One line per battle frame: the two players' button masks in hexadecimal.
bool ReadInputScript(const std::string& path, std::vector<uint8_t>* masks, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read the input file " + path;
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t split = line.find_first_of(" \t");
    const size_t second = line.find_first_not_of(" \t", split);
    unsigned a = 0, b = 0;
    bool ok = split != std::string::npos && second != std::string::npos;
    if (ok) {
      const std::string_view first(line.data(), split);
      std::string_view rest(line.data() + second, line.size() - second);
      rest = rest.substr(0, rest.find_last_not_of(" \t") + 1);
      ok = std::from_chars(first.data(), first.data() + first.size(), a, 16).ptr ==
               first.data() + first.size() &&
           std::from_chars(rest.data(), rest.data() + rest.size(), b, 16).ptr ==
               rest.data() + rest.size() &&
           !first.empty() && !rest.empty() && a <= 0xFF && b <= 0xFF;
    }
    if (!ok) {
      *error = path + ":" + std::to_string(lineNumber) + ": expected two hexadecimal masks 00..ff";
      return false;
    }
    masks->push_back(static_cast<uint8_t>(a));
    masks->push_back(static_cast<uint8_t>(b));
  }
  return true;
}

const char* HeaderComplaint(ReplayHeaderError e) {
  switch (e) {
    case ReplayHeaderError::Short:
      return "it ends inside its header";
    case ReplayHeaderError::BadId:
      return "it names a character id outside 0..24";
    case ReplayHeaderError::BadStage:
      return "it names a stage outside 0..15";
    case ReplayHeaderError::BadPalette:
      return "it names a palette outside 0..5";
    default:
      return "its header is not valid";
  }
}

std::string Absolute(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.string();
}

void HoldButtons(InputDevice& input, int player, uint8_t mask) {
  for (int b = 0; b < 8; ++b) {
    const int16_t code = input.keyMap[player][b];
    if (code >= 0 && code < 256) input.ScriptKey(static_cast<uint8_t>(code), (mask >> b) & 1);
  }
}

// Splits a line at spaces and tabs into hexadecimal numbers 0..`max`.
bool ParseHexLine(std::string_view line, unsigned max, std::vector<unsigned>* out) {
  out->clear();
  size_t at = 0;
  while (true) {
    at = line.find_first_not_of(" \t", at);
    if (at == std::string_view::npos) return true;
    size_t end = line.find_first_of(" \t", at);
    if (end == std::string_view::npos) end = line.size();
    unsigned value = 0;
    const auto [ptr, ec] = std::from_chars(line.data() + at, line.data() + end, value, 16);
    if (ec != std::errc() || ptr != line.data() + end || value > max) return false;
    out->push_back(value);
    at = end;
  }
}

// --keys: per frame the held key codes. --pads: per frame two pad masks.
bool ReadFrameScript(const std::string& path, bool pads,
                     std::vector<std::vector<uint8_t>>* frames, std::string* error) {
  std::ifstream in(path);
  if (!in) {
    *error = "cannot read " + path;
    return false;
  }
  std::string line;
  std::vector<unsigned> values;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const bool ok = ParseHexLine(line, 0xFF, &values);
    // An empty line holds nothing, for the pads as for the keys.
    if (ok && pads && values.empty()) values = {0, 0};
    if (!ok || (pads && values.size() != 2)) {
      *error = path + ":" + std::to_string(lineNumber) +
               (pads ? ": expected two hexadecimal masks 00..ff"
                     : ": expected hexadecimal key codes 00..ff");
      return false;
    }
    frames->emplace_back(values.begin(), values.end());
  }
  return true;
}

PadState PadFromMask(uint8_t mask) {
  PadState pad;
  if (mask & button::Right) pad.x = 1000;
  if (mask & button::Left) pad.x = -1000;
  if (mask & button::Down) pad.y = 1000;
  if (mask & button::Up) pad.y = -1000;
  for (int b = 0; b < 4; ++b) {
    if (mask & (0x10 << b)) pad.buttons[b] = 0x80;
  }
  return pad;
}

// Writes `text` to `path` whole or not at all; 0, or 1 after the complaint.
int WriteOutput(const std::string& path, const std::string& text) {
  if (WriteFileAtomic(path, reinterpret_cast<const uint8_t*>(text.data()), text.size())) return 0;
  return Fail("cannot write " + path, 1);
}

std::string HashLines(const std::vector<uint64_t>& hashes) {
  std::string text;
  char line[24];
  for (uint64_t h : hashes) {
    std::snprintf(line, sizeof line, "%016" PRIx64 "\n", h);
    text += line;
  }
  return text;
}

// Truncation toward zero that stays defined for any position.
long long Whole(double v) {
  if (!(v > -1e15)) return v > 0 ? 1000000000000000 : -1000000000000000;  // also NaN
  if (v > 1e15) return 1000000000000000;
  return static_cast<long long>(v);
}

// Three decimals, bounded so a line stays short; -0.000 is written as 0.000.
double Shown(double v) {
  if (v == 0) return 0.0;
  return v < -1e9 ? -1e9 : v > 1e9 ? 1e9 : v;
}

// Watches the battle for the result line (the hash after the last tick, the
// decision), --hashes (every tick's hash) and --trace (one line per tick).
class BattleLog : public BattleObserver {
 public:
  static constexpr const char* kTraceColumns[] = {
      "move", "frame", "x", "y", "vx", "vy", "life", "meter", "boost", "result", "hitstop",
      "objects"};

  BattleLog(bool hashEveryTick, bool trace) : hashEveryTick_(hashEveryTick), trace_(trace) {
    if (!trace_) return;
    traceText = "tick";
    for (int side = 1; side <= 2; ++side) {
      for (const char* column : kTraceColumns) {
        traceText += "\tp" + std::to_string(side) + "_" + column;
      }
    }
    traceText += '\n';
  }

  // Before every frame: the tick count of the frame starts anew.
  void StartFrame() { ticksThisFrame_ = 0; }

  void OnTick(BattleScene& scene, uint32_t tick) override {
    ++ticks;
    decided = decided || scene.leaveRequest == SceneLeaveRequest::MatchDecided;
    ++ticksThisFrame_;
    // Without per-tick hashes the result line needs only the hash after the
    // last tick: one per frame, after the frame's last tick (the frame's
    // camera step moves state the hash covers, so the tick is the place).
    if (hashEveryTick_ || ticksThisFrame_ >= scene.ticksPerFrame) {
      lastHash = HashBattleState(scene.fighters[0], scene.fighters[1], scene.gameSystem);
      if (hashEveryTick_) hashes.push_back(lastHash);
    }
    if (trace_) Trace(scene, tick);
  }

  uint64_t ticks = 0;
  bool decided = false;
  uint64_t lastHash = 0;
  std::vector<uint64_t> hashes;
  std::string traceText;

 private:
  void Trace(const BattleScene& scene, uint32_t tick) {
    char line[512];
    int n = std::snprintf(line, sizeof line, "%u", tick);
    for (const CharacterBase* f : scene.fighters) {
      if (n < 0 || static_cast<size_t>(n) >= sizeof line) break;
      int objects = 0;
      for (int32_t active : f->objectActive) objects += active != 0;
      n += std::snprintf(line + n, sizeof line - static_cast<size_t>(n),
                         "\t%u\t%u\t%lld\t%lld\t%.3f\t%.3f\t%d\t%d\t%.3f\t%d\t%d\t%d",
                         f->moveNumber, f->frame, Whole(f->x), Whole(f->y), Shown(f->vx),
                         Shown(f->vy), f->life, f->superMeter, Shown(f->boostGauge),
                         f->attackResult, f->hitstop, objects);
    }
    traceText += line;
    traceText += '\n';
  }

  bool hashEveryTick_;
  bool trace_;
  int ticksThisFrame_ = 0;
};

uint64_t GameHash(Program& p) {
  const GameSystem* g = p.gameSystem;
  if (p.currentScene == static_cast<uint8_t>(SceneId::Battle) && p.fighterSlots[0] &&
      p.fighterSlots[1]) {
    return HashBattleState(p.fighterSlots[0], p.fighterSlots[1], g);
  }
  return HashBattleState(nullptr, nullptr, g);
}

int RunGame(const Options& o) {
  std::vector<std::vector<uint8_t>> keys, pads;
  std::string error;
  if (!o.keys.empty() && !ReadFrameScript(o.keys, false, &keys, &error)) return Fail(error, 1);
  if (!o.pads.empty() && !ReadFrameScript(o.pads, true, &pads, &error)) return Fail(error, 1);
  std::error_code ec;
  std::filesystem::current_path(o.dataDir, ec);
  if (ec) return Fail("cannot enter the data folder " + o.dataDir, 1);

  ProgramOptions options = ReproducibleOptions(o.seed);
  uint64_t frame = 0;
  uint8_t held[256] = {};
  BattleLog log(false, !o.trace.empty());
  options.frameHook = [&](Program& p) {
    log.StartFrame();
    if (!keys.empty()) {
      uint8_t now[256] = {};
      if (frame < keys.size()) {
        for (uint8_t code : keys[frame]) now[code] = 1;
      }
      for (int code = 0; code < 256; ++code) {
        if (now[code] != held[code]) p.input.ScriptKey(static_cast<uint8_t>(code), now[code]);
        held[code] = now[code];
      }
    }
    if (!pads.empty()) {
      for (int pad = 0; pad < 2; ++pad) {
        p.input.ScriptPad(pad, PadFromMask(frame < pads.size() ? pads[frame][pad] : 0));
      }
    }
  };
  auto program = std::make_unique<Program>(options);
  Program& p = *program;
  if (!p.Start()) return Fail("the program did not start", 1);
  if (!o.trace.empty()) {
    static_cast<BattleScene*>(p.sceneTable[static_cast<int>(SceneId::Battle)])->observer = &log;
  }

  std::vector<uint64_t> hashes;
  uint64_t hash = GameHash(p);
  int mode = p.gameSystem->gameMode;
  const uint64_t limit = o.frames != 0 ? o.frames : kDefaultGameFrames;
  while (frame < limit && p.Running()) {
    if (p.RunFrames(1) != 1) break;
    ++frame;
    if (!p.Running()) break;
    hash = GameHash(p);
    mode = p.gameSystem->gameMode;
    if (!o.hashes.empty()) hashes.push_back(hash);
  }
  const bool quit = !p.Running();
  if (!quit && p.gameSystem->replayMode > 0) p.gameSystem->replay.Close();

  int status = 0;
  if (!o.png.empty() && !p.graphics.WriteLastFramePng(o.png)) {
    status = Fail("cannot write " + o.png, 1);
  }
  if (!o.hashes.empty()) status |= WriteOutput(o.hashes, HashLines(hashes));
  if (!o.trace.empty()) status |= WriteOutput(o.trace, log.traceText);
  std::printf("frames=%" PRIu64 " scene=%d mode=%d exit=%d hash=%016" PRIx64 "\n", frame,
              p.currentScene, mode, quit ? p.ExitCode() : -1, hash);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const std::string error = ParseArguments(argc, argv, &o); !error.empty()) return Fail(error);

  std::error_code ec;
  if (!std::filesystem::is_directory(o.dataDir, ec)) {
    return Fail("data folder not found: " + o.dataDir, 1);
  }
  for (std::string* path :
       {&o.input, &o.record, &o.play, &o.png, &o.hashes, &o.trace, &o.keys, &o.pads}) {
    *path = Absolute(*path);
  }
  if (o.game) return RunGame(o);
  std::vector<uint8_t> script;
  if (!o.input.empty()) {
    std::string error;
    if (!ReadInputScript(o.input, &script, &error)) return Fail(error, 1);
  }
  if (!o.play.empty()) {
    // Only where nothing is found: the open below would create the file.
    if (std::filesystem::status(o.play, ec).type() == std::filesystem::file_type::not_found) {
      return Fail("replay file not found: " + o.play, 1);
    }
    ReplayStream stream;
    stream.OpenRead(o.play.c_str());
    // A file that cannot be opened reads as one with no words: told apart
    // here, not taken for a header cut short.
    if (!stream.IsOpen()) {
      return Fail("cannot read the replay file " + o.play + ": " + stream.OpenFailure(), 1);
    }
    const ReplayHeaderError e = ReadReplayHeader(stream, nullptr);
    if (e != ReplayHeaderError::None) {
      return Fail("replay refused: " + o.play + ": " + HeaderComplaint(e), 3);
    }
  }
  std::filesystem::current_path(o.dataDir, ec);
  if (ec) return Fail("cannot enter the data folder " + o.dataDir, 1);

  ProgramOptions options = ReproducibleOptions(o.seed);
  uint64_t battleFrames = 0;
  BattleLog log(!o.hashes.empty(), !o.trace.empty());
  options.frameHook = [&](Program& p) {
    log.StartFrame();
    if (p.currentScene != static_cast<uint8_t>(SceneId::Battle) || script.empty()) return;
    const size_t at = static_cast<size_t>(battleFrames) * 2;
    for (int player = 0; player < 2; ++player) {
      HoldButtons(p.input, player, at < script.size() ? script[at + player] : 0);
    }
  };
  auto program = std::make_unique<Program>(options);
  if (!program->Start()) return Fail("the program did not start", 1);

  Program& p = *program;
  GameSystem& g = *p.gameSystem;
  auto* loading = static_cast<LoadingScene*>(p.sceneTable[static_cast<int>(SceneId::Loading)]);
  auto* battle = static_cast<BattleScene*>(p.sceneTable[static_cast<int>(SceneId::Battle)]);
  battle->observer = &log;
  if (o.level > 0) g.cpuLevel = static_cast<int8_t>(o.level);
  g.useEditedPalette[0] = g.useEditedPalette[1] = 0;
  g.cpuSide[0] = o.cpu[0] ? 1 : 0;
  g.cpuSide[1] = o.cpu[1] ? 1 : 0;
  g.replayMode = 0;
  if (!o.play.empty()) {
    g.gameMode = static_cast<int8_t>(GameMode::Replay);
    g.replayMode = kReplayPlaying;
    loading->replayPathOverride = o.play;
  } else {
    g.gameMode = static_cast<int8_t>(o.record.empty() ? GameMode::Versus : GameMode::Replay);
    if (!o.record.empty()) {
      g.replayMode = kReplayRecording;
      loading->replayPathOverride = o.record;
    }
    g.stage = static_cast<int8_t>(o.stage);
    for (int side = 0; side < 2; ++side) {
      // As the select scene does: both fighters exist before the loading scene.
      CharacterBase* f = CreateFighterForId(*loading, &p.fighterSlots[side],
                                            &p.fighterSlots[1 - side], static_cast<int8_t>(side),
                                            static_cast<uint8_t>(o.ids[side]), kLastLoadingId);
      if (!f) return Fail("no class for character id " + std::to_string(o.ids[side]), 2);
      f->paletteNumber = static_cast<uint8_t>(o.palettes[side]);
    }
  }
  p.currentScene = static_cast<uint8_t>(SceneId::Loading);

  // The loading frame, then the battle until it leaves or the frames run out.
  p.RunFrames(1);
  if (p.currentScene != static_cast<uint8_t>(SceneId::Battle)) {
    return Fail("the loading scene refused the battle set-up", 3);
  }
  const uint64_t limit = o.frames != 0 ? o.frames : kDefaultBattleFrames;
  while (battleFrames < limit && p.Running() &&
         p.currentScene == static_cast<uint8_t>(SceneId::Battle)) {
    if (p.RunFrames(1) != 1) break;
    ++battleFrames;
  }
  // A played replay may end during the match-end fade: the decision counts
  // once the played words made it.
  const bool decided = log.decided || p.currentScene == static_cast<uint8_t>(SceneId::Result);
  g.replay.Close();

  int status = 0;
  if (!o.png.empty() && !p.graphics.WriteLastFramePng(o.png)) {
    status = Fail("cannot write " + o.png, 1);
  }
  if (!o.hashes.empty()) status |= WriteOutput(o.hashes, HashLines(log.hashes));
  if (!o.trace.empty()) status |= WriteOutput(o.trace, log.traceText);
  if (!o.record.empty() && g.replay.writeFailed) status = Fail("cannot write " + o.record, 1);

  char winner[8] = "none";
  if (decided) std::snprintf(winner, sizeof winner, "%d", g.winnerSide + 1);
  std::printf("frames=%" PRIu64 " ticks=%" PRIu64 " winner=%s hash=%016" PRIx64 "\n",
              battleFrames, log.ticks, winner, log.lastHash);
  return status;
}
