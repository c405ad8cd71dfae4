#include "scenes/program.h"

#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "core/character_base.h"
#include "core/game_system.h"
#include "platform/clock.h"
#include "platform/crandom.h"
#include "platform/file_system.h"
#include "platform/settings.h"
#include "platform/system.h"
#include "scenes/battle_scene.h"
#include "scenes/character_select_scene.h"
#include "scenes/loading_scene.h"
#include "scenes/config_scene.h"
#include "scenes/pending_scene.h"
#include "scenes/replay_menu.h"
#include "scenes/result_scene.h"
#include "scenes/scene.h"
#include "scenes/staff_roll_scene.h"
#include "scenes/title_scene.h"

namespace {
constexpr int kDisplayModeByte = 32;
constexpr int kKeySetByte = 152;

// A save killed between writing its temporary file and the rename leaves the
// temporary behind; the game's own saves are swept at start-up: key.ini beside
// the game, the replay slots, system\<dir>\<dir>.rec. Another program may
// write other files there, and a temporary another running game or tool is
// still writing holds its lock, so the sweep keeps both.
void RemoveStaleSaves() {
  RemoveStaleTemporariesOf(".", {kSettingsFile});
  std::vector<std::string> slots;
  for (int page = 0; page < kReplayPages; ++page) {
    for (int entry = 0; entry < kReplayEntries; ++entry) {
      const std::string path = ReplaySlotPath(page, entry);
      slots.push_back(path.substr(path.find_last_of('\\') + 1));
    }
  }
  RemoveStaleTemporariesOf("replay", slots);
  for (const std::string& dir : SubfolderNames("system")) {
    RemoveStaleTemporariesOf("system/" + dir, {dir + ".rec"});
  }
}
}  // namespace

Program::Program(ProgramOptions options) : options_(std::move(options)) {}

Program::~Program() {
  if (platformStarted_) Shutdown();
}

Scene* Program::CreateScene(uint8_t slot) {
  if (slot == static_cast<uint8_t>(SceneId::Unused) || slot >= kSceneCount) return nullptr;
  if (slot == static_cast<uint8_t>(SceneId::CharacterSelect)) {
    return new CharacterSelectScene(&fighterSlots[0], &fighterSlots[1], gameSystem, &graphics,
                                    &input, &sound);
  }
  if (slot == static_cast<uint8_t>(SceneId::Loading)) {
    return new LoadingScene(&fighterSlots[0], &fighterSlots[1], gameSystem, &graphics, &input,
                            &sound);
  }
  if (slot == static_cast<uint8_t>(SceneId::Battle)) {
    return new BattleScene(&fighterSlots[0], &fighterSlots[1], gameSystem, &graphics, &input,
                           &sound);
  }
  if (slot == static_cast<uint8_t>(SceneId::Title)) {
    return new TitleScene(&fighterSlots[0], &fighterSlots[1], gameSystem, &graphics, &input,
                          &sound);
  }
  if (slot == static_cast<uint8_t>(SceneId::Options)) {
    return new ConfigScene(&fighterSlots[0], &fighterSlots[1], gameSystem, &graphics, &input,
                           &sound);
  }
  if (slot == static_cast<uint8_t>(SceneId::Result)) {
    return new ResultScene(&fighterSlots[0], &fighterSlots[1], gameSystem, &graphics, &input,
                           &sound);
  }
  if (slot == static_cast<uint8_t>(SceneId::StaffRoll)) {
    return new StaffRollScene(&fighterSlots[0], &fighterSlots[1], gameSystem, &graphics, &input,
                              &sound);
  }
  return new PendingScene(static_cast<SceneId>(slot), &fighterSlots[0], &fighterSlots[1],
                          gameSystem, &graphics, &input, &sound);
}

bool Program::Start() {
  if (platformStarted_) return true;
  // Each run names the files it cannot use anew.
  ForgetFileWarnings();
  if (options_.virtualClock) {
    UseVirtualClock(options_.virtualClockStart);
  } else {
    UseRealClock();
  }
  // A close request left over from an earlier run must not end this one.
  platform::ClearCloseRequest();
  if (!platform::Start(options_.headless)) {
    exitCode_ = kExitStartFailed;
    return false;
  }
  platformStarted_ = true;

  RemoveStaleSaves();
  SeedCRand(options_.fixedSeed ? options_.seed : static_cast<uint32_t>(std::time(nullptr)));
  lastFrameTime = TimeGetTime();

  // The devices report their own failures; a failing display or keyboard
  // posts a close request, which the loop handles before the first frame.
  graphics.Init(ReadSettingByte(kDisplayModeByte));
  input.Init();
  sound.Init();
  // Nothing else can have asked to close yet: events are first pumped by
  // the loop.
  startFailed_ = platform::CloseRequested();

  ReportUnusableSettings();
  const uint8_t keySet = ReadSettingByte(kKeySetByte);
  if (keySet != 0) {
    input.LoadKeySet(keySet);
  } else {
    input.LoadDefaultKeySet();
  }

  gameSystem = new GameSystem(&graphics, &input, &sound);
  gameSystem->LoadSoundEffects();
  gameSystem->LoadEffectPatterns();
  gameSystem->LoadEffectGraphics();

  fighterSlots[0] = nullptr;
  fighterSlots[1] = nullptr;
  for (int slot = 0; slot < kSceneCount; ++slot) {
    sceneTable[slot] = CreateScene(static_cast<uint8_t>(slot));
  }
  currentScene = 0;
  framePhase = 0;
  framesRun_ = 0;
  exitCode_ = kExitQuit;
  scenesReady = 1;
  return true;
}

int Program::Run() {
  if (!Start()) return kExitStartFailed;
  while (Step()) {
  }
  return exitCode_;
}

uint64_t Program::RunFrames(uint64_t frames) {
  const uint64_t target = framesRun_ + frames;
  const uint64_t before = framesRun_;
  while (framesRun_ < target && Step()) {
  }
  return framesRun_ - before;
}

bool Program::Step() {
  if (!scenesReady) return false;
  // No frame runs while an event is waiting.
  if (platform::PumpEvents()) return true;
  if (platform::CloseRequested()) {
    Shutdown();
    return false;
  }
  const uint32_t elapsed = TimeGetTime() - lastFrameTime;
  const uint32_t interval = static_cast<uint8_t>(16 - framePhase);
  if (elapsed < interval) {
    // Events are looked at again before the frame starts.
    WaitSince(lastFrameTime, interval);
    return true;
  }
  RunFrame();
  return true;
}

void Program::RunFrame() {
  // A late frame is not made up: the next interval counts from now.
  lastFrameTime = TimeGetTime();
  framePhase = framePhase == 0 ? 1 : 0;
  gameSystem->framePhase = framePhase;
  if (options_.frameHook) options_.frameHook(*this);
  // Scenes return only table numbers; anything else counts as the empty slot.
  Scene* scene = currentScene < kSceneCount ? sceneTable[currentScene] : nullptr;
  if (scene) {
    sound.UpdateLoop(gameSystem->bgmChannel);
    currentScene = static_cast<uint8_t>(scene->Update());
  }
  ++framesRun_;
  if (options_.frameLimit != 0 && framesRun_ >= options_.frameLimit) platform::RequestClose();
}

void Program::Shutdown() {
  scenesReady = 0;
  for (Scene*& scene : sceneTable) {
    delete scene;
    scene = nullptr;
  }
  delete gameSystem;
  gameSystem = nullptr;
  for (CharacterBase*& fighter : fighterSlots) {
    delete fighter;
    fighter = nullptr;
  }
  sound.Release();
  input.Release();
  graphics.Release();
  if (platformStarted_) platform::Stop();
  platformStarted_ = false;
  exitCode_ = startFailed_ ? kExitStartFailed : kExitQuit;
}
