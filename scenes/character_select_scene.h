#pragma once
// Scene 1: each side picks a character from a carousel of 15 portraits, then
// one of six palettes; where the mode has one, both sides pick a stage
// together. In the replay mode the replay menu (replay_menu.cpp) comes first.
#include <cstdint>

#include "platform/surface.h"
#include "platform/types.h"
#include "scenes/replay_menu.h"
#include "scenes/scene.h"

enum class CharacterSelectState : int8_t {
  Browse = 0,
  Chosen = 1,
  Cancel = 2,
  PaletteChoice = 3,
  Ready = 4,
  StepForward = 5,
  StepBack = 6,
  Intro = 7,
  RandomSpin = 8,
};

constexpr int kCarouselSlots = 15;
constexpr int kSelectableIds = 24;  // 0..23; 24 is only ever a computer opponent
constexpr int kSelectStages = 16;
// Scene palette entries of the two portraits: 170..209 and 210..249.
constexpr int kPortraitColourBase = 170;
constexpr int kPortraitColours = 40;
constexpr int8_t kPresetCpuPalette = -1;  // chosenPalettes of story's computer side

class CharacterSelectScene : public Scene {
 public:
  CharacterSelectScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot,
                       GameSystem* gameSystem, GraphicsDevice* graphics, InputDevice* input,
                       SoundDevice* sound);
  ~CharacterSelectScene() override;

  void Draw() override;
  SceneId Update() override;
  void PollKeyboard() override;

  void Enter();
  void ReloadPortraitPalette(int8_t side);
  // Creates the side's fighter for chosenIds[side] and loads its portrait.
  void CreateFighter(CharacterBase** ownSlot, CharacterBase** otherSlot, int8_t side);

  // Replay menu (replay_menu.cpp).
  void ScanReplaySlots();
  // One menu step of player i; true when playback was chosen (scene 2 follows).
  bool StepReplayMenu(int player);
  void DrawReplayMenu();

  SurfacePtr background;
  SurfacePtr replayBackground;
  SurfacePtr sheet;
  SurfacePtr replaySheet;
  SurfacePtr portraitSheets[2];
  uint8_t portraitKeyColours[2] = {};
  double backgroundScroll = 0;
  int16_t carouselSlide[2] = {200, 200};
  int16_t carouselPos[2] = {516, 516};
  int16_t panelOffsetX[2] = {};
  int16_t panelOffsetY[2] = {150, 150};
  int16_t animAngle[2] = {180, 180};
  int16_t paletteMenuSlide[2] = {300, 300};
  uint8_t inputLatch[2] = {};
  CharacterSelectState selectState[2] = {CharacterSelectState::Intro, CharacterSelectState::Intro};
  int8_t carouselIds[kCarouselSlots] = {1, 2, 3, 10, 8, 9, 6, 0, 4, 7, 11, 5, 23, 21, 20};
  // Name plate row in `sheet` by id; -1: no plate (never chosen here).
  int8_t namePlateRow[kSelectableIds] = {12, 0,  9,  2,  4,  14, 3,  13, 10, 11, 1,  5,
                                         -1, -1, -1, -1, -1, -1, 18, 16, 15, 7,  -1, 6};
  ReplayMenuState replayMenuState = ReplayMenuState::Browse;
  int8_t chosenIds[2] = {};
  int8_t chosenPalettes[2] = {};
  int16_t stageRoulette = 0;
  uint8_t replayMenuShown = 0;
  int8_t replayEntry = 0;
  int8_t subMenuCursor = 0;
  int8_t overwriteCursor = 0;
  int8_t replayPage = 0;
  int8_t carouselCursor[2] = {};
  int8_t slotPresent[kReplayPages][kReplayEntries] = {};
  int8_t slotIds[kReplayPages][kReplayEntries][2] = {};
  Rect nameLabelRects[kSelectableIds] = {};
  double subMenuAngle = 0;
  double subMenuShift = 0;

 private:
  // One step of side s's state machine; true when the battle is to start.
  bool StepSide(int s);
  // The fade to the loading scene and the run's start.
  void StartBattle();
  void LeaveTest();
  void ReleasePortraits();
  bool IsStoryLike() const;
  int CpuSideOfStory() const;
  void DrawSide(int side);
  void DrawCarousel(int side);
  void DrawSheet(int x, int y, int w, int h, int atX, int atY);
};
