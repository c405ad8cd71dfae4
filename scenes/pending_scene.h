#pragma once
// A stand-in for a scene that is not built yet. The title stand-in shows the
// title picture and quits on Esc; every other one hands over to the title.
#include "platform/surface.h"
#include "scenes/scene.h"

class PendingScene : public Scene {
 public:
  PendingScene(SceneId id, CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
               GameSystem* gameSystem, GraphicsDevice* graphics, InputDevice* input,
               SoundDevice* sound);
  ~PendingScene() override;

  void Draw() override;
  SceneId Update() override;
  void PollKeyboard() override;

  SceneId id;

 private:
  void Enter();
  SurfacePtr picture_;
};
