#pragma once
// Scene 2: every battle is entered through it. One blocking Update shows a
// random loading picture, sets the whole battle up (fighters the select
// scene did not create, the replay header, the opponent and stage of story
// mode and score attack, the stage, the fighters' data, the blend tables),
// fades out, starts the stage music and hands over to the battle.
#include <cstdint>
#include <string>

#include "platform/surface.h"
#include "scenes/scene.h"

class ReplayStream;

constexpr int kStageCount = 16;
constexpr int kPaletteVariantCount = 6;
constexpr int kLoadingPictureCount = 174;
constexpr uint16_t kReplayVersion = 104;
constexpr const char* kReplayRefusedText = "リプレイファイルの読み込みに失敗しました。";
constexpr const char* kReplayRefusedCaption = "確認";

// A replay file's header. Files of version 0 have no version word.
struct ReplayHeader {
  uint8_t ids[2] = {0, 0};
  int8_t version = 0;
  int8_t stage = 0;
  uint8_t palettes[2] = {0, 0};
};

enum class ReplayHeaderError : uint8_t { None, Short, BadId, BadStage, BadPalette };

// Reads the header words (low bytes only) and checks them: ids 0..24, a
// stage that exists, palettes 0..5, and no end of file inside the header.
ReplayHeaderError ReadReplayHeader(ReplayStream& stream, ReplayHeader* header);

// "replay\dataR-C.rep" of the replay menu's slot (row and column from 0).
std::string ReplaySlotPath(int row, int column);

class LoadingScene : public Scene {
 public:
  LoadingScene(CharacterBase** fighter1Slot, CharacterBase** fighter2Slot, GameSystem* gameSystem,
               GraphicsDevice* graphics, InputDevice* input, SoundDevice* sound);
  ~LoadingScene() override;

  void Draw() override;
  // Always the battle, but the character select when a played replay's
  // header is refused.
  SceneId Update() override;
  void PollKeyboard() override {}

  // False only when a played replay's header was refused; nothing has been
  // created then.
  bool SetUpBattle();
  CharacterBase* CreateFighterById(CharacterBase** ownSlot, CharacterBase** otherSlot, int8_t side,
                                   uint8_t id);

  SurfacePtr picture;
  // For tools: the replay file to play or record in place of the menu's slot.
  std::string replayPathOverride;

 private:
  bool SetUpReplay();
  // Names the replay file on standard error and ends the playback.
  void RefuseReplay(const std::string& path);
  // False when no fighter could be made for the chosen id.
  bool ChooseOpponent();
  void LoadStage();
};
