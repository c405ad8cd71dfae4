#pragma once
// Scene 0: the title picture and a drum of seven menu items turned with left
// and right. Button A picks the game mode (or the options, or quit); nobody
// touching left or right for a while starts the attract demo.
#include <cstdint>

#include "platform/surface.h"
#include "scenes/scene.h"

class TitleScene : public Scene {
 public:
  static constexpr int kItems = 7;
  // The demo starts once this is passed; both players count, so 901 idle frames.
  static constexpr uint32_t kIdleLimit = 1800;

  TitleScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot, GameSystem* gameSystem,
             GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  ~TitleScene() override;

  void Draw() override;
  SceneId Update() override;
  void PollKeyboard() override;
  // Blocking slide of the items; +1 moves them right.
  void SlideMenu(int8_t direction);

  SurfacePtr background;
  SurfacePtr menuSheet;
  int8_t cursor = 0;
  int16_t slideOffset = 0;
  uint8_t directionLatch[2] = {0, 0};
  uint32_t idleCounter = 0;

 private:
  // Sets the run's mode for the presser; returns the next scene.
  SceneId Choose(int player);
};
