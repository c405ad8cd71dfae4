#pragma once
// Scene 7: after a story clear, one tall picture scrolls up to its music and
// the scene returns to the title when it has run out or a button is pressed.
#include <cstdint>

#include "platform/surface.h"
#include "scenes/scene.h"

class StaffRollScene : public Scene {
 public:
  // The roll stops with rows 2280..2519 on screen and leaves after 2800.
  static constexpr double kLastTopRow = 2280.0;
  static constexpr double kEndScroll = 2800.0;
  static constexpr double kScrollStep = 0.3;

  StaffRollScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                 GameSystem* gameSystem, GraphicsDevice* graphics, InputDevice* input,
                 SoundDevice* sound);
  ~StaffRollScene() override;

  void Draw() override;
  SceneId Update() override;
  // The roll reads no keys: Esc does nothing here.
  void PollKeyboard() override {}

  SurfacePtr picture;
  // Picture row at the top of the screen; 0.0 until the scene is entered.
  double scroll = 0.0;
  int32_t leaveFlag = 0;
};
