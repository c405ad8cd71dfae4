// The first replay slot: one whole match between two scripted human players,
// recorded by the game itself on the data set just written, so it plays back
// word for word as any recording does.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/input_device.h"
#include "scenes/fighter_factory.h"
#include "scenes/loading_scene.h"
#include "scenes/program.h"
#include "scenes/scene.h"
#include "tools/sample_data/tree_writer.h"

namespace sample_data {

namespace {

namespace fs = std::filesystem;

constexpr uint8_t kRecording = 2;
constexpr uint8_t kIds[2] = {1, 1};  // pelm on both sides
constexpr int kStage = 1;
constexpr uint8_t kPalettes[2] = {0, 1};
constexpr uint32_t kSeed = 1;
// Far more than the scripted match needs: a script that stops deciding it
// fails the writer rather than leaving a replay without a result.
constexpr uint64_t kFrameLimit = 36000;
constexpr const char* kSlotFile = "replay/data1-1.rep";

// One side's player: closes in, strikes within reach, jumps in now and then
// and guards the rest of the time. Its own generator, so the game's draws
// are the game's alone.
class ScriptedPlayer {
 public:
  // strikes: out of 16, how often it attacks within reach.
  ScriptedPlayer(uint32_t seed, uint32_t strikes) : state_(seed), strikes_(strikes) {}

  uint8_t Next(const CharacterBase& self, const CharacterBase& other) {
    if (at_ >= plan_.size()) Plan(self, other);
    return plan_[at_++];
  }

 private:
  uint32_t Draw(uint32_t n) {
    state_ = state_ * 1103515245u + 12345u;
    return (state_ >> 16) % n;
  }

  void Hold(uint8_t mask, int frames) { plan_.insert(plan_.end(), frames, mask); }

  void Plan(const CharacterBase& self, const CharacterBase& other) {
    using namespace button;
    plan_.clear();
    at_ = 0;
    const uint8_t forward = other.x > self.x ? Right : Left;
    const uint8_t back = forward == Right ? Left : Right;
    const double distance = std::fabs(other.x - self.x);
    if (distance > 60) {
      if (Draw(8) == 0) {
        Hold(Up | forward, 3);
        Hold(0, 8);
        Hold(Draw(2) ? B : C, 3);
        Hold(0, 6);
      } else {
        Hold(forward, 6);
      }
      return;
    }
    const uint32_t roll = Draw(16);
    if (roll < strikes_) {
      static constexpr uint8_t kButtons[] = {A, B, C, A, B};
      switch (Draw(6)) {
        case 0:  // a quarter circle forward
          Hold(Down, 2);
          Hold(Down | forward, 2);
          Hold(forward | kButtons[Draw(3)], 3);
          break;
        case 1:
          Hold(Down | kButtons[Draw(3)], 3);
          break;
        default:
          Hold(kButtons[Draw(5)], 3);
          break;
      }
      Hold(0, 5);
    } else if (roll < strikes_ + 4) {
      Hold(back, 12);
    } else {
      Hold(Down | back, 8);
    }
  }

  uint32_t state_;
  uint32_t strikes_;
  std::vector<uint8_t> plan_;
  size_t at_ = 0;
};

void HoldMask(InputDevice& input, int player, uint8_t mask) {
  for (int b = 0; b < 8; ++b) {
    const int16_t code = input.keyMap[player][b];
    if (code >= 0 && code < 256) input.ScriptKey(static_cast<uint8_t>(code), (mask >> b) & 1);
  }
}

// Runs in a process of its own: the game keeps its state in globals (the
// clock, CRand, the working folder) that the caller must not see change.
// The replay lands in its slot when the decided battle leaves for the
// result; 0 then.
int RecordMatch(const fs::path& root) {
  std::error_code ec;
  fs::current_path(root, ec);
  if (ec) return 1;
  ScriptedPlayer players[2] = {ScriptedPlayer(7, 13), ScriptedPlayer(11, 11)};
  ProgramOptions options = ReproducibleOptions(kSeed);
  options.frameHook = [&players](Program& p) {
    if (p.currentScene != static_cast<uint8_t>(SceneId::Battle)) return;
    if (!p.fighterSlots[0] || !p.fighterSlots[1]) return;
    for (int side = 0; side < 2; ++side) {
      HoldMask(p.input, side, players[side].Next(*p.fighterSlots[side], *p.fighterSlots[1 - side]));
    }
  };
  // Never shut down: the process ends as soon as the replay is in place.
  Program* p = new Program(options);
  if (!p->Start()) return 1;
  GameSystem& g = *p->gameSystem;
  auto* loading = static_cast<LoadingScene*>(p->sceneTable[static_cast<int>(SceneId::Loading)]);
  // What the replay menu and the select scene leave for the loading scene.
  g.gameMode = static_cast<int8_t>(GameMode::Replay);
  g.replayMode = kRecording;
  g.replayRow = 0;
  g.replayColumn = 0;
  g.stage = kStage;
  g.cpuSide[0] = g.cpuSide[1] = 0;
  g.useEditedPalette[0] = g.useEditedPalette[1] = 0;
  for (int side = 0; side < 2; ++side) {
    CharacterBase* f = CreateFighterForId(*loading, &p->fighterSlots[side],
                                          &p->fighterSlots[1 - side], static_cast<int8_t>(side),
                                          kIds[side], kLastLoadingId);
    if (!f) return 1;
    f->paletteNumber = kPalettes[side];
  }
  p->currentScene = static_cast<uint8_t>(SceneId::Loading);
  p->RunFrames(1);
  uint64_t frames = 0;
  while (frames < kFrameLimit && p->Running() &&
         p->currentScene == static_cast<uint8_t>(SceneId::Battle)) {
    if (p->RunFrames(1) != 1) break;
    ++frames;
  }
  return p->currentScene == static_cast<uint8_t>(SceneId::Result) ? 0 : 1;
}

}  // namespace

void WriteReplays(TreeWriter& w) {
  if (!w.Ok()) return;
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) {
    w.Fail("cannot start the recording of " + (w.Root() / kSlotFile).string());
    return;
  }
  if (child == 0) {
    int status = 1;
    try {
      status = RecordMatch(w.Root());
    } catch (...) {
    }
    _exit(status);
  }
  int status = 0;
  pid_t done;
  do {
    done = waitpid(child, &status, 0);
  } while (done < 0 && errno == EINTR);
  std::error_code ec;
  const bool landed = done == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                      fs::is_regular_file(w.Root() / kSlotFile, ec);
  if (!landed) w.Fail("cannot record the scripted match into " + (w.Root() / kSlotFile).string());
}

}  // namespace sample_data
