#pragma once
// Scene 6, the options: a menu of four game settings stored at once in
// key.ini, a page with each character's record counters beside its portrait,
// and a viewer for the loading pictures.
#include <cstdint>

#include "platform/settings.h"
#include "platform/surface.h"
#include "scenes/scene.h"

class ConfigScene : public Scene {
 public:
  static constexpr int kMenuRows = 6;
  static constexpr int kRecordCharacters = 15;
  static constexpr int kLoadingPictures = 174;

  enum Page : int8_t { kMenuPage = 0, kRecordsPage = 1, kViewerPage = 2 };
  enum Row : int8_t {
    kDrawingRateRow = 0,
    kDamageRow = 1,
    kCpuLevelRow = 2,
    kEffectRow = 3,
    kViewerRow = 4,
    kRecordsRow = 5,
  };

  ConfigScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot, GameSystem* gameSystem,
              GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  ~ConfigScene() override;

  void Draw() override;
  SceneId Update() override;
  void PollKeyboard() override;

  // Portrait and counters of the character `recordIndex`.
  void LoadRecord();
  // Blocking: the portrait turns away and back, showing the next character.
  void FlipRecordCard();
  // Blocking: fades to black, loads picture `pictureNumber` and fades it in.
  void ShowPicture();
  // Blocking: the menu or record card slides out to the right, or back in.
  void SlideMenu(bool out);
  void FadeOutFrom(int first);
  void FadeInFrom(int first);
  // Digits of `value` from right to left; `x` is the right edge.
  void DrawNumber(int32_t x, int32_t y, uint32_t value);

  SurfacePtr background;
  SurfacePtr menuSheet;
  SurfacePtr portrait;
  SurfacePtr scoreSheet;
  SurfacePtr viewerPicture;
  int8_t menuCursor = 0;
  int8_t recordIndex = 0;
  uint8_t inputLatch[2] = {0, 0};
  int8_t page = kMenuPage;
  CharacterRecord record;
  char dataNames[kRecordCharacters][30] = {};
  uint8_t portraitKeyColour = 0;
  uint8_t scoreKeyColour = 0;
  double backgroundScroll = 0.0;
  int32_t cardOffset = 0;
  int32_t menuSlide = 0;
  int32_t pictureNumber = 0;

 private:
  void LoadMenuPalette();
  void HandleMenuPage(int player);
  void HandleRecordsPage(int player);
  void HandleViewerPage(int player);
  void ChangeSetting(int8_t step);
  void DrawMenuPage();
  void DrawRecordsPage();
  void DrawBackground();
};
