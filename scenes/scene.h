#pragma once
// The scene base: every screen of the game is a scene; the main loop calls
// the current scene's Update once per displayed frame.
#include <cstdint>

#include "platform/types.h"

class CharacterBase;
class GameSystem;
class GraphicsDevice;
class InputDevice;
class SoundDevice;

// The main loop's table index of a scene and the result of Update.
enum class SceneId : uint8_t {
  Title = 0,
  CharacterSelect = 1,
  Loading = 2,
  Battle = 3,
  Unused = 4,  // its table slot stays empty
  Result = 5,
  Options = 6,
  StaffRoll = 7,
};
constexpr int kSceneCount = 8;

// GameSystem::gameMode. 3 is never set; the scenes group it with Training and Replay.
enum class GameMode : int8_t {
  Story = 0,
  Training = 1,
  ScoreAttack = 2,
  Versus = 4,
  Replay = 5,
  Demo = 6,
};

enum class SceneEnterState : int8_t {
  Constructed = -1,  // 255 as a byte; every derived constructor overwrites it
  Running = 0,
  EnterPending = 1,
  ReenterPending = 2,
};

enum class SceneLeaveRequest : int8_t {
  None = 0,
  Leave = 1,
  MatchDecided = 2,  // battle only
};

class Scene {
 public:
  // The slots are the addresses of the program's two fighter pointers; a
  // scene that creates or deletes a fighter writes through them.
  Scene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot, GameSystem* gameSystem,
        GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  virtual ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Composes the whole picture into the back buffer and presents it.
  virtual void Draw() = 0;
  // One frame of the scene; the result is the scene to run next frame.
  virtual SceneId Update() = 0;
  // Reads the keyboard and acts on the scene's own keys.
  virtual void PollKeyboard() = 0;

  // Blocking 21-step fades; mode 0 to black, 1 to white, anything else does
  // nothing. FadeOut also lowers the music from volumeBase by volumeStep / 2
  // per step (hundredths of a decibel).
  void FadeOut(const PaletteEntry* palette, uint8_t mode, int32_t volumeBase, int32_t volumeStep);
  void FadeIn(const PaletteEntry* palette, uint8_t mode);

  CharacterBase* fighters[2] = {nullptr, nullptr};
  CharacterBase** fighterSlots[2] = {nullptr, nullptr};
  GameSystem* gameSystem = nullptr;
  GraphicsDevice* graphics = nullptr;
  InputDevice* input = nullptr;
  SoundDevice* sound = nullptr;
  SceneEnterState enterState = SceneEnterState::Constructed;
  SceneLeaveRequest leaveRequest = SceneLeaveRequest::None;
  PaletteEntry palette[256] = {};
  uint8_t keyColour = 0;

 protected:
  // The one keyboard read every PollKeyboard shares. A failed read leaves
  // every key up for this frame.
  bool ReadKeyboard(uint8_t state[256]);
  static bool KeyHeld(const uint8_t state[256], uint8_t code) { return (state[code] & 0x80) != 0; }

 private:
  void Fade(const PaletteEntry* palette, uint8_t mode, bool out, int32_t volumeBase,
            int32_t volumeStep);
};
