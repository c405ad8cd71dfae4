#pragma once
// Scene 3: the fight. Each displayed frame reads the function keys, runs the
// logic ticks, moves the camera, draws and advances effects and the stage.
// Player 1 is fighters[0], player 2 fighters[1]; every per-fighter step runs
// for player 1 then player 2 before the next step starts.
#include <cstdint>

#include "platform/types.h"
#include "scenes/scene.h"

// F5..F8 act once per press; shared by every battle scene of the program.
extern int32_t functionKeyLatch;

// Keyboard codes of the battle keys.
constexpr uint8_t kKeyEsc = 0x01;
constexpr uint8_t kKeyF4 = 0x3E;
constexpr uint8_t kKeyF5 = 0x3F;
constexpr uint8_t kKeyF6 = 0x40;
constexpr uint8_t kKeyF7 = 0x41;
constexpr uint8_t kKeyF8 = 0x42;

constexpr int kDigitSets = 17;
constexpr int32_t kMaxPracticeValue = 2000;
constexpr int32_t kKnockoutFreezeTicks = 180;
constexpr int32_t kMatchEndFadeFrames = 200;

class BattleScene;

// Watches a battle for tests and tools (state hashes per tick, sounds). It
// must not change the battle.
class BattleObserver {
 public:
  virtual ~BattleObserver() = default;
  // After every logic tick; tick counts from 1 since the last entry or restart.
  virtual void OnTick(BattleScene& scene, uint32_t tick) { (void)scene, (void)tick; }
  // Each sound the battle starts, by sound channel.
  virtual void OnSound(uint16_t channel) { (void)channel; }
};

class BattleScene : public Scene {
 public:
  BattleScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot, GameSystem* gameSystem,
              GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  ~BattleScene() override;

  void Draw() override;
  SceneId Update() override;
  void PollKeyboard() override;

  void UpdateCamera();
  void PlayFighterSounds();
  void PlayEffectSounds();
  // 1 when the match-end fade is over, else 0.
  int StepMatchEndFade();
  void RestartRecording();

  // Round logic (round_logic.cpp).
  void StartRoundCall();
  void UpdateRounds();

  // Camera and stage view.
  void ResetCamera();

  int32_t frameCount = 0;
  uint32_t secondStart = 0;
  int32_t fps = 0;  // shown by the HUD
  int32_t baseCameraBias = 0;
  int32_t baseVerticalFactor = -50;
  int32_t cameraBias = 0;  // -50..50, 0 = midpoint
  int32_t verticalFactor = -50;
  int32_t cameraX = -160;  // -319..0
  int32_t cameraY = 0;  // 0..240
  // Origin of all battle drawing: the camera plus the screen shake.
  int32_t shakenCameraX = -160;
  int32_t shakenCameraY = 0;
  // Digit strips of the object picture, read by the HUD: {0, top, width, top + height}.
  Rect digitSets[kDigitSets] = {};
  int32_t practiceValue = 0;  // 0..2000
  uint8_t ticksPerFrame = 3;
  double endFadeCounter = 0;
  int32_t paused = 0;

  // Not of the game itself: tests and tools watch the battle through it.
  BattleObserver* observer = nullptr;
  uint32_t ticksRun = 0;  // since the last entry or restart

 private:
  void Enter();
  SceneId Leave();
  void RunTick();
  void CopyPracticeValue();
  void PlaySound(uint16_t channel);
  // Playing a replay whose words are all read.
  bool PlaybackOver() const;
};
