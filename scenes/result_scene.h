#pragma once
// Scene 5: after a decided match the loser drops onto the stage, the
// winner's portrait and win picture slide in and the winner's theme plays.
// Entering writes the record files; a story loss asks whether to continue,
// score attack shows its tally. Leaving decides which fighters live and how
// a story or score-attack run goes on.
#include <cstdint>

#include "platform/surface.h"
#include "scenes/scene.h"

enum class ResultPhase : int8_t {
  DropIn = 0,
  Waiting = 1,
  ContinuePrompt = 2,
  ScoreTally = 3,
};

class ResultScene : public Scene {
 public:
  static constexpr int kDropFrames = 60;
  static constexpr int kLastMatch = 8;
  // Below this a second rand() lets an opponent-specific win picture win.
  static constexpr int kOpponentPictureChance = 17000;

  ResultScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot, GameSystem* gameSystem,
              GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  ~ResultScene() override;

  void Draw() override;
  SceneId Update() override;
  // Esc leaves and never counts as a continue.
  void PollKeyboard() override;

  // Per-match set-up: pictures, record files, animation start values.
  void Enter();
  // Decimal digits from the result sheet, right edge at x.
  void DrawNumber(int32_t x, int32_t y, uint32_t value);

  // The theme track of a winner id: at the natural end of the drop-in, or
  // when a button cuts it short.
  static uint16_t ThemeAtDropEnd(uint8_t characterId);
  static uint16_t ThemeOnSkip(uint8_t characterId);

  SurfacePtr winnerBanner;
  SurfacePtr resultSheet;
  SurfacePtr winPicture;
  SurfacePtr winnerPortrait;
  int16_t stageScrollX = 0;
  int16_t stageScrollStep = 0;
  int16_t stripeX0 = 0;
  int16_t stripeY0 = 0;
  int16_t stripeX1 = 0;
  int16_t stripeY1 = 0;
  int16_t panelWidth = 0;
  int16_t panelStep = 0;
  int16_t portraitX = 0;
  int16_t portraitStep = 0;
  int16_t winPictureY = 0;
  int16_t winPictureStep = 0;
  int16_t dropFrames = 0;
  ResultPhase phase = ResultPhase::DropIn;
  int8_t continueCursor = 0;  // 0 continue, 1 give up
  uint8_t cursorLatch = 0;  // kept between visits
  int32_t bonuses[4] = {};
  // The win picture number Enter chose (00..09 general, 10.. per opponent).
  int32_t winPictureNumber = 0;

 private:
  SceneId Leave();
  void UpdateRecords();
  void SkipToEnd(ResultPhase next);
  void DrawStripLayer(int rowTop, int offsetX, int offsetY);
  void DrawScoreTally();
  int HumanSide() const;
  int WinnerSide() const;
  void FreeFighter(int side);
};
