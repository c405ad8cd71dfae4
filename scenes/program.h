#pragma once
// The game program: start-up, the frame loop and shut-down. It owns the three
// devices, the game-wide object, the two fighter pointers and the scene table.
#include <cstdint>
#include <functional>

#include "platform/graphics_device.h"
#include "platform/input_device.h"
#include "platform/sound_device.h"

class CharacterBase;
class GameSystem;
class Program;
class Scene;

struct ProgramOptions {
  bool headless = false;
  // The virtual clock starts at virtualClockStart and moves only by waits.
  bool virtualClock = false;
  uint32_t virtualClockStart = 0;
  // Seeds CRand; without one the calendar time does.
  bool fixedSeed = false;
  uint32_t seed = 0;
  // After this many frames the program asks to close itself; 0 = no limit.
  uint64_t frameLimit = 0;
  // Called at each frame start, before the scene's Update.
  std::function<void(Program&)> frameHook;
};

// Headless on the virtual clock with a fixed seed: the same inputs give the
// same run, for tools, tests and benches.
inline ProgramOptions ReproducibleOptions(uint32_t seed) {
  ProgramOptions options;
  options.headless = true;
  options.virtualClock = true;
  options.virtualClockStart = 1000;
  options.fixedSeed = true;
  options.seed = seed;
  return options;
}

class Program {
 public:
  // The process status: a quit is a success; a window or device that cannot
  // start is not.
  static constexpr int kExitQuit = 0;
  static constexpr int kExitStartFailed = 1;

  explicit Program(ProgramOptions options = {});
  // Shuts down first when the program is still running.
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Start-up, then the loop until a close request; returns kExitQuit, or
  // kExitStartFailed when the platform or a device cannot start.
  int Run();
  // Start-up alone; false when the platform cannot start.
  bool Start();
  // Loops until `frames` more frames have run or a close request ended the
  // program. Returns the number of frames run.
  uint64_t RunFrames(uint64_t frames);
  bool Running() const { return scenesReady != 0; }
  int ExitCode() const { return exitCode_; }
  uint64_t FramesRun() const { return framesRun_; }

  // Declared in construction order: destroyed sound, input, graphics.
  GraphicsDevice graphics;
  InputDevice input;
  SoundDevice sound;

  GameSystem* gameSystem = nullptr;
  CharacterBase* fighterSlots[2] = {nullptr, nullptr};
  Scene* sceneTable[8] = {};
  uint8_t currentScene = 0;
  uint32_t lastFrameTime = 0;
  int32_t framePhase = 0;
  int32_t scenesReady = 0;

 private:
  Scene* CreateScene(uint8_t slot);
  // One pass of the loop; false once the program has shut down.
  bool Step();
  void RunFrame();
  void Shutdown();

  ProgramOptions options_;
  bool platformStarted_ = false;
  // A device posted a close request while starting.
  bool startFailed_ = false;
  uint64_t framesRun_ = 0;
  int exitCode_ = 0;
};
